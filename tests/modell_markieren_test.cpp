/*
 * Sets the reference point, marks stones by where they lie from it and takes the bounds of the
 * marked ones. Where no click is needed, the tests write RefPkt, RefPktGesetzt or slot states
 * straight into the Baustelle, run the action and read the states back. Deleted stones stay
 * deleted through marking. When bounds are wanted and nothing is marked, the answer queued in
 * meldungen decides whether all stones get marked.
 */
#include <gtest/gtest.h>

#include "modell_hilfen.h"

using namespace q3d;
using q3d::test::Baustelle;
using q3d::test::ErwartePunkt;

TEST(Markieren, ShiftClickOnTheTopSetsTheNearestTopCornerAndBackgroundClearsIt) {
    Baustelle b;
    b.ErsterStein("1");
    for (auto [x, z] : {std::pair{-12.5, -12.5}, {12.5, -12.5}, {12.5, 12.5}, {-12.5, 12.5}}) {
        const Bildpunkt k = b.AufDerOberseite(1, x, z);
        RefPktSetzen(b.p, k.x, k.y);
        EXPECT_TRUE(b.p.RefPktGesetzt);
        EXPECT_EQ(b.p.RefPkt, (Punkt{x, 12.5, z}));
    }
    RefPktSetzen(b.p, 2, 2);
    EXPECT_FALSE(b.p.RefPktGesetzt);
}

TEST(Markieren, NaechsteEckeTakesTheLowerCornerOnEqualDistances) {
    Baustelle b;
    Area a;
    a.Punkte = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    b.p.Sicht.SzBau.Fl = {a};
    b.p.Sicht.SzBau.AnzFl = 1;
    // (5, 5) is equally far from all four corners and gives 0; (10, 5) is 5 away from corners 1
    // and 2 and gives 1.
    EXPECT_EQ(NaechsteEcke(b.p, 0, 5, 5), 0);
    EXPECT_EQ(NaechsteEcke(b.p, 0, 10, 5), 1);
    EXPECT_EQ(NaechsteEcke(b.p, 0, 6, 9), 2);
    EXPECT_EQ(NaechsteEcke(b.p, 0, 1, 9), 3);
    // Only distances below 100000 count.
    EXPECT_EQ(NaechsteEcke(b.p, 0, 200000, 5), 0);
}

TEST(Markieren, UeberHasATolerance) {
    Baustelle b;
    // The bottom lies at 25 - 0.04 - 12.5 = 12.46, which is 0.04 under the point and still counts
    // as above; the next cube is 0.06 under and does not.
    b.Stein("1", {0, 25 - 0.04, 0});
    b.Stein("1", {30, 25 - 0.06, 0});
    b.Stein("1");  // carries the point on its top
    b.p.RefPkt = {0, 12.5, 0};
    b.p.RefPktGesetzt = true;
    MarkierenAmRefPkt(b.p, Richtung::Ueber);
    EXPECT_EQ(b.Slot(1).Zustand, Markiert);
    EXPECT_EQ(b.Slot(2).Zustand, Normal);
    EXPECT_EQ(b.Slot(3).Zustand, Normal);
}

TEST(Markieren, EveryDirectionMarksTheStonesWhollyOnItsSide) {
    // A cube at the origin and one cube beyond each face of it; the point
    // is the middle of the central cube's face on that side.
    struct Fall {
        Richtung r;
        Punkt ref;
        Punkt nachbar;
    };
    const Fall faelle[] = {
        {Richtung::Ueber, {0, 12.5, 0}, {0, 25, 0}},   {Richtung::Unter, {0, -12.5, 0}, {0, -25, 0}},
        {Richtung::Vor, {0, 0, -12.5}, {0, 0, -25}},   {Richtung::Hinter, {0, 0, 12.5}, {0, 0, 25}},
        {Richtung::Links, {-12.5, 0, 0}, {-25, 0, 0}}, {Richtung::Rechts, {12.5, 0, 0}, {25, 0, 0}},
    };
    for (const Fall& f : faelle) {
        Baustelle b;
        b.Stein("1");
        // The neighbours fill slots 2 to 7 in the order of faelle; the deleted twin of the wanted
        // one follows in slot 8.
        for (const Fall& g : faelle) b.Stein("1", g.nachbar);
        b.Stein("1", f.nachbar);
        b.Slot(b.p.AnzSteine).Zustand = Geloescht;
        b.p.RefPkt = f.ref;
        b.p.RefPktGesetzt = true;
        MarkierenAmRefPkt(b.p, f.r);
        int markiert = 0;
        for (int i = 1; i <= b.p.AnzSteine; ++i) markiert += b.Slot(i).Zustand == Markiert;
        // Cubes beside the central one do not count: for Ueber with the point at y 12.5, the
        // right-hand cube spans y -12.5 to 12.5.
        EXPECT_EQ(markiert, 1) << static_cast<int>(f.r);
        // f must stay a reference, because its address minus the start of the array gives the
        // index 0 to 5.
        EXPECT_EQ(b.Slot(2 + static_cast<int>(&f - faelle)).Zustand, Markiert);
        EXPECT_EQ(b.Slot(b.p.AnzSteine).Zustand, Geloescht) << "deleted stones stay deleted";
    }
}

TEST(Markieren, DirectionsNeedTheReferencePointButAllesDoesNot) {
    Baustelle b;
    b.Stein("1");
    b.Stein("1", {25, 0, 0});
    b.Slot(2).Zustand = Geloescht;
    MarkierenAmRefPkt(b.p, Richtung::Ueber);
    EXPECT_EQ(b.Slot(1).Zustand, Normal);
    alles1Click(b.p);
    EXPECT_EQ(b.Slot(1).Zustand, Markiert);
    EXPECT_EQ(b.Slot(2).Zustand, Geloescht);
}

TEST(Markieren, RefPktZentralOnTwoStonesSideBySide) {
    Baustelle b;
    b.Stein("1");
    b.Stein("4", {37.5, 12.5, 0});  // 50 long, standing 12.5 higher
    b.Slot(1).Zustand = b.Slot(2).Zustand = Markiert;
    RefPktZentral(b.p);
    EXPECT_TRUE(b.p.RefPktGesetzt);
    // Together the stones span x -12.5 to 62.5, whose middle is 25; y is the top of the higher
    // stone, not a middle.
    EXPECT_EQ(b.p.RefPkt, (Punkt{25, 25, 0}));
    EXPECT_TRUE(b.meldungen.gefragt.empty());
}

TEST(Markieren, WithNothingMarkedTheQuestionDecides) {
    Baustelle b;
    b.Stein("1");
    b.Stein("1", {25, 0, 0});
    b.Slot(2).Zustand = Geloescht;
    Punkt pmax, pmin;
    // No answer is queued, which acts as a no: nothing is marked and no bounds are given.
    EXPECT_FALSE(MarkierteGrenzen(b.p, pmax, pmin));
    EXPECT_EQ(b.meldungen.gefragt, std::vector<std::string>{"Keine markierten Steine, alles markieren?"});
    EXPECT_EQ(b.Slot(1).Zustand, Normal);
    RefPktzentral1Click(b.p);
    EXPECT_FALSE(b.p.RefPktGesetzt);

    b.meldungen.antworten = {true};
    ASSERT_TRUE(MarkierteGrenzen(b.p, pmax, pmin));
    EXPECT_EQ(b.Slot(1).Zustand, Markiert);
    EXPECT_EQ(b.Slot(2).Zustand, Geloescht);
    // The deleted cube is left out, otherwise pmax.x would be 37.5.
    ErwartePunkt(pmax, {12.5, 12.5, 12.5});
    ErwartePunkt(pmin, {-12.5, -12.5, -12.5});

    Baustelle leer;
    leer.meldungen.antworten = {true};
    EXPECT_FALSE(MarkierteGrenzen(leer.p, pmax, pmin));
}

TEST(Markieren, TheMenuItemsAreActive) {
    Baustelle b;
    for (const char* h : {"ueber1Click", "unter1Click", "vor1Click", "hinter1Click", "links1Click", "rechts1Click",
                          "alles1Click", "RefPktzentral1Click", "Kopieren1Click", "Verschieben1Click", "lschen1Click",
                          "undo1Click", "Stein1Click", "Baugruppe1Click"}) {
        const auto it = std::find_if(b.p.Menue.begin(), b.p.Menue.end(),
                                     [&](const Menueintrag& m) { return m.HandlerName == h; });
        // A missing entry must stop the test, since the next check dereferences the iterator.
        ASSERT_NE(it, b.p.Menue.end()) << h;
        EXPECT_TRUE(static_cast<bool>(it->Aktion)) << h;
    }
    // "vor" from the menu marks the stone in front of the point.
    b.Stein("1");
    b.Stein("1", {0, 0, 25});
    b.p.RefPkt = {0, 0, 12.5};
    b.p.RefPktGesetzt = true;
    for (const Menueintrag& m : b.p.Menue)
        if (m.Punkt == "vor") m.Aktion(b.p);
    // Front is towards smaller z: the first cube ends at z 12.5, where the second begins.
    EXPECT_EQ(b.Slot(1).Zustand, Markiert);
    EXPECT_EQ(b.Slot(2).Zustand, Normal);
}
