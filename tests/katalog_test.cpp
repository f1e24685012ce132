/*
 * Pins down the stone catalog by fixed expected values. An index ties the steps together:
 * KatalogIndex finds it from a name, SteinErzeugen builds a stone from it and a colour, and
 * GrenzenBerechnen measures that stone's corners. Moving a catalog entry therefore upsets several
 * tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalog/katalog.h"
#include "programm/bauwerk.h"

using namespace q3d;

TEST(Katalog, HasTheNamesInOrder) {
    const auto& k = Katalog();
    // Ends the test on a short catalog, before k[269] reads past its end.
    ASSERT_EQ(k.size(), 270u);
    EXPECT_EQ(k[0].Name, "1");
    EXPECT_EQ(k[79].Name, "95a");
    EXPECT_EQ(k[258].Name, "1437");
    EXPECT_EQ(k[266].Name, "K16x12");
    EXPECT_EQ(k[269].Name, "K10x7");
    std::set<std::string> namen;
    for (const auto& b : k) namen.insert(b.Name);
    EXPECT_EQ(namen.size(), 270u) << "names must be unique";
}

TEST(Katalog, CubeOneIsBuiltAsDecoded) {
    const Stn s = SteinErzeugen(0, 2);
    EXPECT_EQ(s.Name, "1");
    EXPECT_EQ(s.Farbe, 2);
    // Bits of the corner number flip signs: 1 flips z, 2 flips x, 4 flips y, so corner 6 is
    // (-12.5, -12.5, -12.5).
    const Ep erwartet = {{12.5, 12.5, -12.5},  {12.5, 12.5, 12.5},  {-12.5, 12.5, -12.5},  {-12.5, 12.5, 12.5},
                         {12.5, -12.5, -12.5}, {12.5, -12.5, 12.5}, {-12.5, -12.5, -12.5}, {-12.5, -12.5, 12.5}};
    EXPECT_EQ(s.Ecken, erwartet);
    const std::vector<Ex> flaechen = {{0, 2, 6, 4}, {0, 1, 3, 2}, {0, 4, 5, 1},
                                      {1, 5, 7, 3}, {4, 6, 7, 5}, {2, 3, 7, 6}};
    EXPECT_EQ(s.Flaechen, flaechen);
}

TEST(Katalog, CuboidScalesApply) {
    const Stn s = SteinErzeugen(KatalogIndex("K16x1"), 0);
    EXPECT_EQ(s.Name, "K16x1");
    const Grenzen6 g = GrenzenBerechnen(s.Ecken);
    EXPECT_DOUBLE_EQ(g.xMax - g.xMin, 400);
    EXPECT_DOUBLE_EQ(g.yMax - g.yMin, 300);
    EXPECT_DOUBLE_EQ(g.zMax - g.zMin, 43.75);
}

TEST(Katalog, AllNinetyTwoCuboidsHavePlans) {
    int quader = 0;
    for (int i = 0; i < KatalogGroesse; ++i) {
        const Baupln& b = Katalog()[static_cast<size_t>(i)];
        // One point mirrored three times gives 2, 4, then 8 corners: a box.
        if (b.AnzPkt == 1 && b.AnzSpiegel == 3 && b.FlaechenJeEcken[1] == 6) ++quader;
    }
    EXPECT_EQ(quader, 92);
}

TEST(Katalog, KatalogIndexCases) {
    struct Fall {
        const char* name;
        int index;
    };
    // 269 is both the index of K10x7 and the answer for an unknown name. K16x1 finds the entry
    // named K16x12, but the full name does not; case and a leading space count.
    for (const Fall& f : {Fall{"1", 0}, Fall{"95a", 79}, Fall{"K16x1", 266}, Fall{"K15x1", 267},
                          Fall{"K13x9", 268}, Fall{"K10x7", 269}, Fall{"95A", 269}, Fall{"", 269},
                          Fall{"K16x12", 269}, Fall{" 1", 269}, Fall{"487", 246}})
        EXPECT_EQ(KatalogIndex(f.name), f.index) << '"' << f.name << '"';
}

TEST(Katalog, ListennamenArePaddedExceptTheBoxPlates) {
    const auto& l = Listennamen();
    EXPECT_EQ(l[0], "1   ");
    EXPECT_EQ(l[79], "95a ");
    EXPECT_EQ(l[258], "1437");
    EXPECT_EQ(l[266], "16x12");
    EXPECT_EQ(l[267], "15x11");
    EXPECT_EQ(l[268], "13x9");
    EXPECT_EQ(l[269], "10x7");
}

TEST(Katalog, GrenzenBerechnenOfCubeOne) {
    const Grenzen6 g = GrenzenBerechnen(SteinErzeugen(0, 0).Ecken);
    // Filled by position, and the first value is a maximum, so the field order of Grenzen6 matters
    // here.
    EXPECT_EQ(g, (Grenzen6{12.5, -12.5, -12.5, 12.5, -12.5, 12.5}));
}
