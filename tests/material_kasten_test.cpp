// The constant box table: what the program's stock figures rest on.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "material/vorrat.h"

using namespace q3d;

namespace {

// Looks the key up in one pass over KastenNamen(). An unknown key is a non-fatal failure and 0
// comes back, the number of "Strt", so the test runs on and later mismatches may belong to that
// wrong box: read the "no box" message first.
int Kasten(const std::string& key) {
    for (int b = 0; b < KastenZahl; ++b)
        if (KastenNamen()[static_cast<size_t>(b)] == key) return b;
    ADD_FAILURE() << "no box " << key;
    return 0;
}

// Adds the counts of all stone types and colours in box b; a wrong total shows that some cell
// changed, not which one.
int Summe(int b) {
    int n = 0;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) n += KastenInhalt(s, c, b);
    return n;
}

using Zeile = std::array<int, 4>;  // gelb, rot, blau, schw
using Kasteninhalt = std::map<std::string, Zeile>;

// Every cell of the box: the listed rows, 0 for every other stone type.
void InhaltVergleichen(const std::string& key, const Kasteninhalt& soll) {
    const int b = Kasten(key);
    for (int s = 0; s < KatalogGroesse; ++s) {
        const std::string& name = Katalog()[static_cast<size_t>(s)].Name;
        const auto it = soll.find(name);
        for (int c = 0; c < FarbZahl; ++c) {
            // The row is indexed by colour number, so {"98", {0, 1, 0, 0}} means one red 98. A
            // stone that is not listed must be 0 in all colours, which also catches stray entries
            // in the table. A key spelt unlike the catalog is not looked up; its real stone is
            // then held against 0.
            const int erwartet = it == soll.end() ? 0 : it->second[static_cast<size_t>(c)];
            EXPECT_EQ(KastenInhalt(s, c, b), erwartet) << key << ", stone " << name << ", colour " << c;
        }
    }
}

}  // namespace

// The list tests address a box by its bare number 31, so the positions of the keys matter and not
// just their presence.
TEST(KastenInhalt, KeysInBoxOrder) {
    EXPECT_EQ(KastenNamen()[0], "Strt");
    EXPECT_EQ(KastenNamen()[28], "K32B");
    EXPECT_EQ(KastenNamen()[30], "KGB");
    EXPECT_EQ(KastenNamen()[32], "MOS");
    EXPECT_EQ(KastenNamen()[46], "NS18A");
}

TEST(KastenInhalt, TellingRowsCellForCell) {
    InhaltVergleichen("K6", {{"1", {2, 4, 0, 0}},    {"3", {2, 2, 0, 0}},   {"4", {4, 2, 0, 0}},
                             {"5", {2, 2, 0, 0}},    {"15", {4, 6, 0, 0}},  {"17", {2, 4, 0, 0}},
                             {"19", {8, 8, 0, 0}},   {"31", {4, 4, 0, 0}},  {"69", {7, 0, 0, 0}},
                             {"98", {0, 1, 0, 0}},   {"101", {1, 0, 0, 0}}, {"102", {1, 0, 0, 0}},
                             {"108", {0, 3, 0, 0}},  {"110", {0, 2, 0, 0}}, {"112", {0, 1, 0, 0}},
                             {"113", {0, 1, 0, 0}},  {"181", {4, 0, 0, 0}}, {"208", {0, 0, 8, 0}},
                             {"210", {0, 4, 4, 0}},  {"212", {0, 0, 4, 0}}, {"288", {0, 0, 2, 0}},
                             {"316", {0, 0, 2, 0}}});
    InhaltVergleichen("Strt", {{"1", {2, 2, 0, 0}},
                               {"4", {2, 4, 0, 0}},
                               {"5", {2, 2, 0, 0}},
                               {"15", {2, 4, 0, 0}},
                               {"19", {4, 4, 0, 0}},
                               {"21", {0, 4, 0, 0}},
                               {"108", {0, 2, 0, 0}},
                               {"181", {4, 0, 0, 0}},
                               {"208", {0, 0, 4, 0}}});
    InhaltVergleichen("QFK", {{"98a", {1, 2, 0, 0}},
                              {"100a", {2, 2, 0, 0}},
                              {"101a", {1, 1, 0, 0}},
                              {"102a", {1, 1, 0, 0}},
                              {"103a", {1, 0, 0, 0}},
                              {"104a", {1, 0, 0, 0}}});
    InhaltVergleichen("MOS", {{"680", {38, 50, 40, 61}}, {"682", {40, 46, 40, 40}}, {"683", {64, 48, 28, 52}}});
}

// The totals back up the rows above: QFK gives 3 + 4 + 2 + 2 + 1 + 1 = 13. For boxes whose cells
// are not spelled out, such as K34 or KGB, a total notices one changed count but not two changes
// that cancel out.
TEST(KastenInhalt, TotalsPerBox) {
    const std::vector<std::pair<std::string, int>> faelle = {
        {"Strt", 42}, {"K6", 105}, {"K6A", 113}, {"K8", 218},   {"K34", 3874},  {"KGB", 5808},
        {"QFK", 13},  {"MOS", 547}, {"NS6", 109}, {"NS18", 1216}, {"NS18A", 398}};
    for (const auto& [key, summe] : faelle) EXPECT_EQ(Summe(Kasten(key)), summe) << key;
}

TEST(KastenInhalt, BasePlusSupplementIsTheNextBase) {
    std::vector<std::array<std::string, 3>> faelle;
    for (int n = 6; n <= 30; n += 2)
        faelle.push_back({"K" + std::to_string(n), "K" + std::to_string(n) + "A", "K" + std::to_string(n + 2)});
    faelle.push_back({"K32", "K32B", "K34"});
    for (int n = 6; n <= 16; n += 2)
        faelle.push_back({"NS" + std::to_string(n), "NS" + std::to_string(n) + "A", "NS" + std::to_string(n + 2)});
    // 13 steps lead from K6 to K32, one from K32 to K34 and 6 from NS6 to NS18. The count keeps a
    // slip in the loop bounds from silently dropping pairs.
    ASSERT_EQ(faelle.size(), 20u);
    for (const auto& [basis, ergaenzung, naechste] : faelle) {
        const int a = Kasten(basis), e = Kasten(ergaenzung), n = Kasten(naechste);
        int abweichungen = 0;
        // The sum binds tighter than the comparison, so each cell that does not add up counts as
        // 1. Counting first gives one message per pair instead of one per cell.
        for (int s = 0; s < KatalogGroesse; ++s)
            for (int c = 0; c < FarbZahl; ++c)
                abweichungen += KastenInhalt(s, c, a) + KastenInhalt(s, c, e) != KastenInhalt(s, c, n);
        EXPECT_EQ(abweichungen, 0) << basis << " + " << ergaenzung << " != " << naechste;
        // An empty supplement would pass the comparison if two neighbouring bases were equal, so
        // it is ruled out here.
        EXPECT_GT(Summe(e), 0) << ergaenzung;
    }
}

TEST(KastenInhalt, BlackOnlyInTheMosaicBoxAndEveryValueInRange) {
    const int mos = Kasten("MOS");
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int b = 0; b < KastenZahl; ++b) {
            for (int c = 0; c < FarbZahl; ++c) {
                // The lower bound is checked cell by cell because a total could hide a negative
                // count behind a larger one.
                EXPECT_GE(KastenInhalt(s, c, b), 0);
                EXPECT_LE(KastenInhalt(s, c, b), 224);
            }
            // Colour 3 is black; the mosaic box has 61 black 680 alone and is therefore left out.
            if (b != mos) {
                EXPECT_EQ(KastenInhalt(s, 3, b), 0) << Katalog()[static_cast<size_t>(s)].Name;
            }
        }
}

TEST(KastenInhalt, SixStoneTypesInNoBoxAllOthersInSome) {
    const std::set<std::string> inKeinem = {"192", "KK90", "K16x12", "K15x11", "K13x9", "K10x7"};
    int vorhanden = 0;
    for (int s = 0; s < KatalogGroesse; ++s) {
        int n = 0;
        for (int b = 0; b < KastenZahl; ++b)
            for (int c = 0; c < FarbZahl; ++c) n += KastenInhalt(s, c, b);
        const std::string& name = Katalog()[static_cast<size_t>(s)].Name;
        // Works both ways: a listed type that turns up in a box fails, and so does an unlisted
        // type that is in none.
        EXPECT_EQ(n == 0, inKeinem.count(name) == 1) << name;
        vorhanden += n > 0;
    }
    // Notices stone types gained or lost in the boxes, which the comparison by name would let
    // pass.
    EXPECT_EQ(vorhanden, 264);
}

TEST(KastenInhalt, SpecialStonesLiveInTheCastle) {
    const int burg = Kasten("KGB");
    for (const char* name : {"1305", "1326", "1437", "1438", "AF44", "AF45", "AF46", "KK25", "KK26"}) {
        const int s = KatalogIndex(name);
        // The index must lead back to the same name, or the counts below would be those of another
        // stone.
        ASSERT_EQ(Katalog()[static_cast<size_t>(s)].Name, name);
        for (int b = 0; b < KastenZahl; ++b) {
            // Black is left out of the sum; the test of the black stones already holds it at 0
            // outside the mosaic box.
            const int n = KastenInhalt(s, 0, b) + KastenInhalt(s, 1, b) + KastenInhalt(s, 2, b);
            if (b == burg) {
                EXPECT_GT(n, 0) << name;
            } else {
                EXPECT_EQ(n, 0) << name << " in " << KastenNamen()[static_cast<size_t>(b)];
            }
        }
    }
}
