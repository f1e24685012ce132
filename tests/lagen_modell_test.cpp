/*
 * Checks how stones are sorted into layers by the height of their bottoms above the base.
 * LageneinteilungErneuern works on the table as it finds it: a stone joins a layer, lowers it or
 * adds one, so alias names survive a renewal, while bersichtneu1Click starts afresh. The base
 * comes from the scene's lower bound, which BauNeuAufbauen sets; tests that need another base
 * write yMin after the rebuild or in place of it.
 */
#include "lagen_hilfe.h"

using namespace q3d;
using namespace q3d::test;

namespace {

int Summe(const Programm& P) {
    int s = 0;
    // Runs over all possible layers, not just those in use, so a count left above the top layer
    // would show up.
    for (int k = 1; k <= MaxLagen; ++k) s += LagenSumme(P, k);
    return s;
}

}  // namespace

TEST(LagenModell, GathersBottomsWithinTheTolerance) {
    Umgebung u;
    Programm& P = Start(u);
    // 0.5 joins the layer at 0, which keeps its height, so four stones make three layers.
    Wuerfel(P, {0, 0.5, 12.5, 25});
    LageneinteilungErneuern(P);
    EXPECT_EQ(Hoehen(P), (std::vector<double>{0, 12.5, 25}));
    EXPECT_EQ(P.Lagen.Lagenzahl, 4);
    EXPECT_EQ(SteineInLage(P, 1), 2);
    EXPECT_EQ(SteineInLage(P, 2), 1);
    EXPECT_EQ(SteineInLage(P, 3), 1);
    EXPECT_EQ(StatistikZelle(P.Lagen, KatalogIndex("1"), 0, 1), 2);
}

TEST(LagenModell, ALaterStoneJustBelowALayerLowersIt) {
    Umgebung u;
    Programm& P = Start(u);
    // 24 is 1 mm below the layer at 25: it pulls that layer down instead of making a third.
    Wuerfel(P, {0, 25, 24});
    LageneinteilungErneuern(P);
    EXPECT_EQ(Hoehen(P), (std::vector<double>{0, 24}));
    EXPECT_EQ(SteineInLage(P, 2), 2);
}

TEST(LagenModell, AStoneBelowTheLowestLayerInsertsANewLayerOneWithTheOthersMovingUp) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {10, 30});
    P.Sicht.SzBau.Grenzen.yMin = 0;  // as if a lower stone had been built since
    LageneinteilungErneuern(P);
    P.Lagen.Lagentabelle[0].Alias = "Sockel";
    Setzen(P, "1", 100, 0, 0);
    BauNeuAufbauen(P);
    // The second renewal keeps the table, so the new stone at 0 pushes "Sockel" up to layer 2 with
    // its height of 10.
    LageneinteilungErneuern(P);
    EXPECT_EQ(Hoehen(P), (std::vector<double>{0, 10, 30}));
    EXPECT_EQ(P.Lagen.Lagentabelle[0].Alias, "");
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Alias, "Sockel");
    EXPECT_EQ(SteineInLage(P, 1), 1);
}

TEST(LagenModell, HeightsOutsideTheLayersFallIntoTheFirstOrTheTop) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {5, 30, 60});
    P.Sicht.SzBau.Grenzen.yMin = 0;
    LageneinteilungErneuern(P);
    ASSERT_EQ(Hoehen(P), (std::vector<double>{5, 30, 60}));
    EXPECT_EQ(LageVonHoehe(P, 1), 1);
    // A layer's lower height belongs to it: 29.99 is still layer 1, 30 is layer 2.
    EXPECT_EQ(LageVonHoehe(P, 29.99), 1);
    EXPECT_EQ(LageVonHoehe(P, 30), 2);
    EXPECT_EQ(LageVonHoehe(P, 5000), 3);
}

TEST(LagenModell, ALowerBaseMovesStonesIntoHigherLayersUntilTheDivisionIsRenewed) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25});
    LageneinteilungErneuern(P);
    // The base drops by 25 while the table keeps 0 and 25, so the old stones are measured higher
    // against unchanged layers.
    Setzen(P, "1", 100, -25, 0);
    BauNeuAufbauen(P);
    EXPECT_DOUBLE_EQ(LagenBasis(P), -25);
    EXPECT_EQ(SteineInLage(P, 1), 1);  // the new stone, 0 above the base
    EXPECT_EQ(SteineInLage(P, 2), 2);  // both old stones now lie 25 and 50 above it
}

TEST(LagenModell, RenewedOverviewAsksAndDropsTheAliasNames) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25});
    LageneinteilungErneuern(P);
    P.Lagen.Lagentabelle[1].Alias = "Dach";

    // A refusal must leave the names alone and the box closed.
    u.meldungen.antworten = {false};
    bersichtneu1Click(P);
    EXPECT_EQ(u.meldungen.gefragt, std::vector<std::string>{"Die Lagen-Einteilung des Bauwerks wird erneuert."});
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Alias, "Dach");
    EXPECT_FALSE(P.Form1["LagenBox"].Sichtbar);

    u.meldungen.antworten = {true};
    bersichtneu1Click(P);
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Alias, "");
    EXPECT_EQ(Hoehen(P), (std::vector<double>{0, 25}));
    EXPECT_TRUE(P.Form1["LagenBox"].Sichtbar);
    EXPECT_EQ(P.Form1["LagKopf"].Text, "Lagen-Übersicht");
}

TEST(LagenModell, DeletedStonesMakeNoLayerAndAreNotCounted) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25, 50});
    // The stone keeps its slot, so the scan has to skip it by its state.
    P.Bauwerk[3].Zustand = Geloescht;
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    EXPECT_EQ(Hoehen(P), (std::vector<double>{0, 25}));
    EXPECT_EQ(Summe(P), 2);
}

TEST(LagenModell, TheScanTakesTheFirstLayerFromTheTopAndNeverSorts) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 1.05, 0);
    Setzen(P, "1", 25, 0.9, 0);
    P.Sicht.SzBau.Grenzen.yMin = 0;
    P.Lagen.Lagenzahl = 3;
    P.Lagen.Lagentabelle[0].Hoehe = 1.0;
    P.Lagen.Lagentabelle[1].Hoehe = 2.6;
    // Stone 1 at 1.05 meets layer 2 first and lowers it from 2.6 to 1.05, although layer 1 at 1.0
    // is nearer; stone 2 then lowers it to 0.9, below layer 1.
    LageneinteilungErneuern(P);
    EXPECT_EQ(Hoehen(P), (std::vector<double>{1.0, 0.9}));
    // Top-down on the unsorted table: everything from 0.9 up is layer 2.
    EXPECT_EQ(LageVonHoehe(P, 0.95), 2);
    EXPECT_EQ(LageVonHoehe(P, 0.5), 1);
    EXPECT_EQ(SteineInLage(P, 2), 2);
}

TEST(LagenModell, NoStonesOnlyClearsTheCounts) {
    Umgebung u;
    Programm& P = Start(u);
    // A stale count, to show that it is cleared even without stones; Lagenzahl 1 means no layer.
    StatistikZelle(P.Lagen, 0, 0, 1) = 7;
    LageneinteilungErneuern(P);
    EXPECT_EQ(P.Lagen.Lagenzahl, 1);
    EXPECT_EQ(Summe(P), 0);
}

TEST(LagenModell, AtOneHundredFiftyLayersTheRestIsNotAddedAndTheUserIsToldOnce) {
    Umgebung u;
    Programm& P = Start(u);
    // 3.125 mm apart, the plates do not merge, so 160 plates ask for 160 layers.
    for (int i = 0; i < 160; ++i) Setzen(P, "84", 0, i * 3.125, 0);  // plates 3.125 high
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    EXPECT_EQ(P.Lagen.Lagenzahl, 151);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{LagenVollMeldung});
    EXPECT_DOUBLE_EQ(P.Lagen.Lagentabelle[149].Hoehe, 149 * 3.125);
    // The stones above count in the top layer; none is lost.
    EXPECT_EQ(Summe(P), 160);
    // Plates 150 to 160 lie at or above the top layer's 465.625 mm, which makes 11.
    EXPECT_EQ(LagenSumme(P, 150), 11);
}
