// "Ergänzung …": the smallest addition of boxes for the missing stones, on
// hand-made boxes against an exhaustive search and on the real box table,
// and its list window with the take-over into the selection.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "material/ergaenzung.h"
#include "material/listen.h"
#include "material/vorgabe.h"
#include "material/vorrat.h"
#include "support/doubles.h"

using namespace q3d;
using q3d::test::Umgebung;

namespace {

using Tabelle = std::vector<std::vector<std::string>>;

ErgaenzungsKasten Kasten(std::int64_t steine, int hoechstens, std::vector<ErgaenzungsKasten::Posten> inhalt) {
    return {steine, hoechstens, std::move(inhalt)};
}

// Every addition there is, for the few boxes of a hand-made case: the one
// with the fewest stones, then the fewest boxes.
struct Bester {
    bool Moeglich = false;
    std::int64_t Steine = 0;
    int Kaesten = 0;
};

Bester AlleVersuchen(const ErgaenzungsAufgabe& a) {
    Bester b;
    std::vector<int> x(a.Kaesten.size(), 0);
    for (;;) {
        std::vector<std::int64_t> gedeckt(a.Bedarf.size(), 0);
        std::int64_t steine = 0;
        int kaesten = 0;
        for (size_t k = 0; k < x.size(); ++k) {
            steine += x[k] * a.Kaesten[k].Steine;
            kaesten += x[k];
            for (const auto& p : a.Kaesten[k].Inhalt) gedeckt[static_cast<size_t>(p.Bedarf)] += x[k] * p.Anzahl;
        }
        bool deckt = true;
        for (size_t i = 0; i < a.Bedarf.size(); ++i) deckt = deckt && gedeckt[i] >= a.Bedarf[i];
        if (deckt && (!b.Moeglich || steine < b.Steine || (steine == b.Steine && kaesten < b.Kaesten)))
            b = {true, steine, kaesten};
        size_t k = 0;
        while (k < x.size() && x[k] == a.Kaesten[k].Hoechstens) x[k++] = 0;
        if (k == x.size()) return b;
        ++x[k];
    }
}

// What the addition covers must be all that is missing, within the limits.
void DecktAlles(const ErgaenzungsAufgabe& a, const ErgaenzungsLoesung& l) {
    std::vector<std::int64_t> gedeckt(a.Bedarf.size(), 0);
    std::int64_t steine = 0;
    int kaesten = 0;
    for (size_t k = 0; k < a.Kaesten.size(); ++k) {
        EXPECT_GE(l.Anzahl[k], 0);
        EXPECT_LE(l.Anzahl[k], a.Kaesten[k].Hoechstens);
        steine += l.Anzahl[k] * a.Kaesten[k].Steine;
        kaesten += l.Anzahl[k];
        for (const auto& p : a.Kaesten[k].Inhalt) gedeckt[static_cast<size_t>(p.Bedarf)] += l.Anzahl[k] * p.Anzahl;
    }
    for (size_t i = 0; i < a.Bedarf.size(); ++i) EXPECT_GE(gedeckt[i], a.Bedarf[i]) << "stone " << i;
    EXPECT_EQ(steine, l.Steine);
    EXPECT_EQ(kaesten, l.Kaesten);
}

// Random boxes, some of them the sum of two others as base and supplement
// boxes are, and random missing counts.
ErgaenzungsAufgabe Zufallsaufgabe(unsigned saat) {
    std::mt19937 zufall(saat);
    ErgaenzungsAufgabe a;
    const int steine = 1 + static_cast<int>(zufall() % 6), kaesten = 2 + static_cast<int>(zufall() % 7);
    for (int i = 0; i < steine; ++i) a.Bedarf.push_back(static_cast<std::int32_t>(zufall() % 9));
    for (int k = 0; k < kaesten; ++k) {
        ErgaenzungsKasten kasten;
        kasten.Hoechstens = static_cast<int>(zufall() % 3);
        for (int i = 0; i < steine; ++i)
            if (zufall() % 2) {
                kasten.Inhalt.push_back({i, static_cast<std::int32_t>(1 + zufall() % 4)});
                kasten.Steine += kasten.Inhalt.back().Anzahl;
            }
        kasten.Steine += zufall() % 2 ? 0 : zufall() % 4;  // stones nobody misses
        a.Kaesten.push_back(kasten);
    }
    if (kaesten >= 3 && zufall() % 2) {
        ErgaenzungsKasten& summe = a.Kaesten[2];
        summe.Inhalt = a.Kaesten[0].Inhalt;
        summe.Inhalt.insert(summe.Inhalt.end(), a.Kaesten[1].Inhalt.begin(), a.Kaesten[1].Inhalt.end());
        summe.Steine = a.Kaesten[0].Steine + a.Kaesten[1].Steine;
    }
    return a;
}

int KastenNr(const std::string& key) {
    for (int b = 0; b < KastenZahl; ++b)
        if (KastenNamen()[static_cast<size_t>(b)] == key) return b;
    ADD_FAILURE() << "no box " << key;
    return 0;
}

// Stones of the building as the use counts see them.
void Bauen(Programm& P, const std::string& name, int farbe, int anzahl) {
    for (int i = 0; i < anzahl; ++i) VerbautPlus(P, KatalogIndex(name), farbe);
    P.AnzSteine += anzahl;
}

void Auswaehlen(Programm& P, std::initializer_list<const char*> kreuze) {
    for (const char* n : kreuze) P.Form1[n].Angekreuzt = true;
    UebernehmenClick(P);
}

Tabelle Gitter(const Programm& P) { return P.Form1.Suchen("ErgListe")->Gitter.Zellen; }

}  // namespace

TEST(ErgaenzungSuche, FindsWhatTryingEveryAdditionFinds) {
    for (unsigned saat = 0; saat < 3000; ++saat) {
        const ErgaenzungsAufgabe a = Zufallsaufgabe(saat);
        const Bester soll = AlleVersuchen(a);
        const ErgaenzungsLoesung l = ErgaenzungSuchen(a);
        ASSERT_EQ(l.Moeglich, soll.Moeglich) << "seed " << saat;
        if (!soll.Moeglich) continue;
        EXPECT_EQ(l.Steine, soll.Steine) << "seed " << saat;
        EXPECT_EQ(l.Kaesten, soll.Kaesten) << "seed " << saat;
        DecktAlles(a, l);
    }
}

TEST(ErgaenzungSuche, TheCheaperLookingPairIsNotEnough) {
    // Three of stone 0 and one of stone 1 are missing. Two cheap boxes
    // (12 + 10 stones) bring only two of stone 0; twice the first and the
    // second make 34 stones; the big box alone brings all with 30.
    ErgaenzungsAufgabe a;
    a.Bedarf = {3, 1};
    a.Kaesten = {Kasten(12, 2, {{0, 2}}), Kasten(10, 1, {{1, 1}}), Kasten(30, 1, {{0, 3}, {1, 1}})};
    const ErgaenzungsLoesung l = ErgaenzungSuchen(a);
    ASSERT_TRUE(l.Moeglich);
    EXPECT_EQ(l.Anzahl, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(l.Steine, 30);
    EXPECT_EQ(l.Kaesten, 1);

    // Without the big box the cheap ones have to do it twice over.
    a.Kaesten[2].Hoechstens = 0;
    const ErgaenzungsLoesung ohne = ErgaenzungSuchen(a);
    EXPECT_EQ(ohne.Anzahl, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ohne.Steine, 34);
}

TEST(ErgaenzungSuche, AmongEqualStonesFewerBoxesWin) {
    // Box 2 holds exactly boxes 0 and 1, as Kasten 8 holds Kasten 6 and 6A.
    ErgaenzungsAufgabe a;
    a.Bedarf = {1, 1};
    a.Kaesten = {Kasten(10, 2, {{0, 1}}), Kasten(10, 1, {{1, 1}}), Kasten(20, 2, {{0, 1}, {1, 1}})};
    const ErgaenzungsLoesung l = ErgaenzungSuchen(a);
    EXPECT_EQ(l.Anzahl, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(l.Kaesten, 1);
}

TEST(ErgaenzungSuche, WhatNoBoxCanBringIsTheShortfall) {
    ErgaenzungsAufgabe a;
    a.Bedarf = {5, 2, 1};
    a.Kaesten = {Kasten(10, 2, {{0, 2}}), Kasten(10, 0, {{1, 4}})};
    const ErgaenzungsLoesung l = ErgaenzungSuchen(a);
    EXPECT_FALSE(l.Moeglich);
    EXPECT_EQ(l.Manko, (std::vector<std::int32_t>{1, 2, 1}));
}

TEST(Ergaenzung, BoxesMayBeAddedAsOftenAsTheirCheckBoxesLeave) {
    Umgebung u;
    Programm& P = *u.P;
    Auswaehlen(P, {"C61", "C8A", "CQFK"});
    P.Material.KastenAnz[static_cast<size_t>(KastenNr("K10"))] = 3;  // as a file may bring
    std::vector<std::pair<int, int>> paare;
    const ErgaenzungsAufgabe a = ErgaenzungsAufgabeVon(P, paare);
    auto frei = [&](const char* key) { return a.Kaesten[static_cast<size_t>(KastenNr(key))].Hoechstens; };
    EXPECT_EQ(frei("Strt"), 0);
    EXPECT_EQ(frei("K6"), 1);
    EXPECT_EQ(frei("K8"), 2);
    EXPECT_EQ(frei("K8A"), 0);
    EXPECT_EQ(frei("K10"), 0);
    EXPECT_EQ(frei("K6A"), 1);
    EXPECT_EQ(frei("QFK"), 0);
    EXPECT_EQ(frei("KGB"), 1);
    EXPECT_EQ(frei("NS6"), 2);
    EXPECT_EQ(a.Kaesten[static_cast<size_t>(KastenNr("K6"))].Steine, 105);
}

TEST(Ergaenzung, TwoOf107NeedKasten6AAndKasten8) {
    // Of the boxes that hold a yellow 107 (one each up to "Kasten 18"),
    // "Kasten 6A" is the smallest but may be added once only; "Kasten 8"
    // is the next smallest.
    Umgebung u;
    Programm& P = *u.P;
    Bauen(P, "107", 0, 2);
    Ergaenzung1Click(P);
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
    EXPECT_TRUE(P.Form1["ErgaenzungBox"].Sichtbar);
    EXPECT_EQ(P.Form1["ErgaenzungBox"].Text, "Ergänzung");
    EXPECT_EQ(Gitter(P), (Tabelle{{"Kasten", "Anzahl", "Steine"},
                                  {"Kasten 6A", "1", "113"},
                                  {"Kasten 8", "1", "218"},
                                  {"Ges.", "2", "331"}}));
    EXPECT_TRUE(P.Form1["ErgUebernehmen"].Aktiv);
}

TEST(Ergaenzung, OneBoxForTwoStonesWhenItIsTheSmallest) {
    // "Neue Serie 6" (109 stones) holds a yellow 2 and a yellow 31; the
    // smallest other box with a 2 has 113 stones already.
    Umgebung u;
    Programm& P = *u.P;
    Bauen(P, "2", 0, 1);
    Bauen(P, "31", 0, 1);
    ErgaenzungListe(P);
    EXPECT_EQ(P.Material.MatTab,
              (Tabelle{{"Kasten", "Anzahl", "Steine"}, {"Neue Serie 6", "1", "109"}, {"Ges.", "1", "109"}}));
}

TEST(Ergaenzung, StonesInNoBoxAreListed) {
    Umgebung u;
    Programm& P = *u.P;
    Bauen(P, "192", 0, 2);
    Bauen(P, "1", 0, 1);
    Bauen(P, "K16x1", 2, 1);
    Ergaenzung1Click(P);
    // The cube is in boxes: the smallest that holds a yellow cube is
    // proposed, the two stones that no box holds are listed apart.
    EXPECT_EQ(P.Form1["ErgaenzungBox"].Text, "Ergänzung");
    EXPECT_EQ(Gitter(P), (Tabelle{{"Kasten", "Anzahl", "Steine"},
                                  {"Kasten 6", "1", "105"},
                                  {"Ges.", "1", "105"},
                                  {"", "", ""},
                                  {"Kein Kasten hält:", "", ""},
                                  {"Stein", "Manko", ""},
                                  {"192g", "2", ""},
                                  {"16x12b", "1", ""},
                                  {"Ges.", "3", ""}}));
    EXPECT_TRUE(P.Form1["ErgUebernehmen"].Aktiv);
    ErgUebernehmenClick(P);
    EXPECT_EQ(P.Material.KastenAnz[1], 1);
}

TEST(Ergaenzung, OnlyStonesInNoBoxGiveNoAddition) {
    Umgebung u;
    Programm& P = *u.P;
    Bauen(P, "192", 0, 2);
    Bauen(P, "K16x1", 2, 1);
    Ergaenzung1Click(P);
    EXPECT_EQ(P.Form1["ErgaenzungBox"].Text, "Kein Kasten hält diese Steine");
    EXPECT_EQ(Gitter(P), (Tabelle{{"Stein", "Manko"}, {"192g", "2"}, {"16x12b", "1"}, {"Ges.", "3"}}));
    EXPECT_FALSE(P.Form1["ErgUebernehmen"].Aktiv);
}

TEST(Ergaenzung, ABoxAlreadyInTheSelectionCannotBeAddedAgain) {
    // Only the anniversary box holds red 98a; it is selected already.
    Umgebung u;
    Programm& P = *u.P;
    Auswaehlen(P, {"CQFK"});
    Bauen(P, "98a", 1, 3);
    ErgaenzungListe(P);
    EXPECT_EQ(P.Material.MatTab, (Tabelle{{"Stein", "Manko"}, {"98ar", "1"}, {"Ges.", "1"}}));
}

TEST(Ergaenzung, NothingMissingSaysSo) {
    Umgebung u;
    Programm& P = *u.P;
    Auswaehlen(P, {"C61"});
    Bauen(P, "1", 0, 2);
    Ergaenzung1Click(P);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Es fehlen keine Steine."});
    EXPECT_FALSE(P.Form1["ErgaenzungBox"].Sichtbar);
}

TEST(Ergaenzung, TakingOverAddsTheBoxesAndTheStock) {
    Umgebung u;
    Programm& P = *u.P;
    Auswaehlen(P, {"C61"});
    Bauen(P, "107", 0, 2);
    Bauen(P, "1", 0, 5);
    Ergaenzung1Click(P);
    ASSERT_EQ(Gitter(P).back(), (std::vector<std::string>{"Ges.", "2", "331"}));
    P.Form1["Vorgabe"].Sichtbar = true;  // the selection group is open meanwhile
    ErgUebernehmenClick(P);
    EXPECT_FALSE(P.Form1["ErgaenzungBox"].Sichtbar);
    EXPECT_EQ(P.Material.KastenAnz[static_cast<size_t>(KastenNr("K6"))], 1);
    EXPECT_EQ(P.Material.KastenAnz[static_cast<size_t>(KastenNr("K6A"))], 1);
    EXPECT_EQ(P.Material.KastenAnz[static_cast<size_t>(KastenNr("K8"))], 1);
    EXPECT_EQ(P.Material.VorgabeAktiv, 1);
    EXPECT_EQ(VorratVon(P, KatalogIndex("107"), 0), 2);
    EXPECT_EQ(VorratVon(P, KatalogIndex("1"), 0), 2 + 2 + 4);
    EXPECT_EQ(FehlListe(P), 0) << "nothing is missing any more";
    // The open group shows the new counts, so that its "X" keeps them.
    EXPECT_TRUE(P.Form1["C6A"].Angekreuzt);
    EXPECT_TRUE(P.Form1["C81"].Angekreuzt);
    EXPECT_FALSE(P.Form1["C82"].Angekreuzt);
    UebernehmenClick(P);
    EXPECT_EQ(VorratVon(P, KatalogIndex("107"), 0), 2);
    EXPECT_EQ(VorgabeText(P), "GKNF 6 + GKNF 6A + GKNF 8");

    // Pressed once more, the button adds nothing twice.
    ErgUebernehmenClick(P);
    EXPECT_EQ(P.Material.KastenAnz[static_cast<size_t>(KastenNr("K8"))], 1);
}

TEST(Ergaenzung, MenuItemAndWindow) {
    Umgebung u;
    Programm& P = *u.P;
    const Menueintrag* punkt = nullptr;
    std::vector<std::string> material;
    for (const Menueintrag& m : P.Menue)
        if (m.Menue == "Material") material.push_back(m.Punkt), punkt = m.Punkt == "Ergänzung …" ? &m : punkt;
    ASSERT_TRUE(punkt);
    EXPECT_EQ(material.back(), "Ergänzung …");
    Bauen(P, "1", 0, 1);
    punkt->Aktion(P);
    const Element& box = P.Form1["ErgaenzungBox"];
    const Element& gitter = P.Form1["ErgListe"];
    EXPECT_TRUE(box.Sichtbar);
    EXPECT_EQ(gitter.Gitter.Zeilen, 3);
    EXPECT_EQ(box.Hoehe, 3 * 18 + 20 + 41);
    EXPECT_EQ(gitter.Hoehe, box.Hoehe - 44);
    SchliessErgaenzungClick(P);
    EXPECT_FALSE(box.Sichtbar);
}

TEST(ErgaenzungSuche, EqualBoxesAreOneKindToTheSearch) {
    // Twelve rows of one box (the same content and size) beside two other
    // boxes: the answer of one row that may be added twelve times, found by
    // the same search, and shared out to the first rows.
    std::mt19937 zufall(11);
    ErgaenzungsAufgabe viele, eine;
    for (int i = 0; i < 8; ++i) viele.Bedarf.push_back(3 + static_cast<std::int32_t>(zufall() % 9));
    eine.Bedarf = viele.Bedarf;
    std::vector<ErgaenzungsKasten::Posten> gleich;
    for (int i = 0; i < 8; ++i) gleich.push_back({i, 1 + static_cast<std::int32_t>(zufall() % 3)});
    const ErgaenzungsKasten a = Kasten(40, 2, {{0, 5}, {1, 6}, {2, 4}});
    const ErgaenzungsKasten b = Kasten(55, 1, {{3, 9}, {4, 8}, {5, 7}, {6, 9}, {7, 2}});
    viele.Kaesten = {a};
    for (int k = 0; k < 12; ++k) viele.Kaesten.push_back(Kasten(30, 1, gleich));
    viele.Kaesten.push_back(b);
    eine.Kaesten = {a, Kasten(30, 12, gleich), b};

    const ErgaenzungsLoesung lv = ErgaenzungSuchen(viele), le = ErgaenzungSuchen(eine);
    ASSERT_TRUE(lv.Moeglich && le.Moeglich);
    EXPECT_EQ(lv.Steine, le.Steine);
    EXPECT_EQ(lv.Kaesten, le.Kaesten);
    EXPECT_EQ(lv.Knoten, le.Knoten) << "the twelve rows are searched as one";
    DecktAlles(viele, lv);
    const int gleiche = le.Anzahl[1];
    for (int k = 0; k < 12; ++k) EXPECT_EQ(lv.Anzahl[static_cast<size_t>(1 + k)], k < gleiche ? 1 : 0) << k;
    EXPECT_EQ(lv.Anzahl.front(), le.Anzahl.front());
    EXPECT_EQ(lv.Anzahl.back(), le.Anzahl.back());
    const Bester soll = AlleVersuchen(eine);
    EXPECT_EQ(le.Steine, soll.Steine);
    EXPECT_EQ(le.Kaesten, soll.Kaesten);
}

TEST(ErgaenzungSuche, TheUserCanStopTheSearch) {
    // Stopped at once, the search answers with the first addition it
    // found, which covers what is missing, and says it stopped.
    std::mt19937 zufall(5);
    ErgaenzungsAufgabe a;
    for (int i = 0; i < 30; ++i) a.Bedarf.push_back(1 + static_cast<std::int32_t>(zufall() % 20));
    for (int k = 0; k < 25; ++k) {
        std::vector<ErgaenzungsKasten::Posten> inhalt;
        for (int i = 0; i < 30; ++i)
            if (zufall() % 3 == 0) inhalt.push_back({i, 1 + static_cast<std::int32_t>(zufall() % 9)});
        inhalt.push_back({k % 30, 3});
        a.Kaesten.push_back(Kasten(20 + static_cast<std::int64_t>(zufall() % 80), 3, inhalt));
    }
    int gefragt = 0;
    a.Weiter = [&gefragt] { return ++gefragt < 1; };
    const ErgaenzungsLoesung l = ErgaenzungSuchen(a);
    ASSERT_TRUE(l.Moeglich);
    DecktAlles(a, l);
    EXPECT_GE(l.Knoten, 256) << "a search long enough to be asked";
    EXPECT_TRUE(l.Abgebrochen);
    EXPECT_EQ(gefragt, 1);
    a.Weiter = {};
    const ErgaenzungsLoesung ganz = ErgaenzungSuchen(a);
    EXPECT_FALSE(ganz.Abgebrochen);
    EXPECT_LE(ganz.Steine, l.Steine);
    EXPECT_GT(ganz.Knoten, l.Knoten);
}
