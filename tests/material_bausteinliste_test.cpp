// The stone list: its rows per layer, with and without a selection, and the
// text file "Textdatei erzeugen" writes of it, byte for byte.
#include <gtest/gtest.h>

#include "lagen_hilfe.h"
#include "material/bausteinliste.h"
#include "material/vorrat.h"
#include "support/arbeitsordner.h"

namespace q3d::test {
namespace {

// Yellow and red cubes on the ground, a yellow one on top; the upper layer
// is called "Oben", the lower one has no name.
Programm& ZweiLagen(Umgebung& u) {
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0, 0);
    Setzen(P, "1", 25, 0, 0, 1);
    Setzen(P, "1", 0, 25, 0, 0);
    for (int i = 1; i <= P.AnzSteine; ++i) VerbautPlus(P, P.Bauwerk[static_cast<size_t>(i)].Stein);
    BauNeuAufbauen(P);
    BausteinlisteLagen(P);
    EXPECT_EQ(P.Lagen.Lagenzahl, 3);
    P.Lagen.Lagentabelle[1].Alias = "Oben";
    return P;
}

TEST(Bausteinliste, RowsPerLayerWithoutSelection) {
    Umgebung u;
    Programm& P = ZweiLagen(u);
    EXPECT_EQ(BausteinListe(P), 3);  // n + 1 with n = 2 pairs
    const std::vector<std::vector<std::string>> erwartet = {
        {"", "", "Lage", "Oben"},
        {"Stein", "Anzahl", "  1", "  2"},
        {"1g", "2", "1", "1"},
        {"1r", "1", "1", ""},  // not in layer 2: empty, not 0
        {"Ges.", "3", "2", "1"},
    };
    EXPECT_EQ(P.Material.MatTab, erwartet);
}

TEST(Bausteinliste, SelectionAddsStockAndRestAndEveryStockedPair) {
    Umgebung u;
    Programm& P = ZweiLagen(u);
    KastenZaehlen(P, 1);  // K6
    VorratBerechnen(P);
    const int n = BausteinListe(P) - 1;
    const auto& tab = P.Material.MatTab;
    ASSERT_EQ(tab.size(), static_cast<size_t>(n + 3));
    EXPECT_EQ(tab[1], (std::vector<std::string>{"Stein", "Anzahl", "Vorrat", "Rest", "  1", "  2"}));
    long long stock = 0, paare = 0;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < 4; ++c) {
            stock += VorratVon(P, s, c);
            paare += VorratVon(P, s, c) >= 1 || VerbautVon(P, s, c) > 0;
        }
    EXPECT_EQ(n, paare);
    EXPECT_EQ(tab.back(), (std::vector<std::string>{"Ges.", "3", std::to_string(stock), std::to_string(stock - 3), "2", "1"}));
    // A stocked stone that is not built: 0 used, its whole stock left.
    const auto zeile = std::find_if(tab.begin(), tab.end(), [&](const auto& z) { return z[1] == "0"; });
    ASSERT_NE(zeile, tab.end());
    EXPECT_EQ((*zeile)[2], (*zeile)[3]);
    EXPECT_EQ((*zeile)[4], "");
}

TEST(Bausteinliste, TextFileByteForByte) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = ZweiLagen(u);
    P.Titel = "Haus";
    BausteinListe(P);
    ASSERT_EQ(BausteinlisteDateiName(P), "Bausteinliste Haus.txt");
    ASSERT_TRUE(BausteinlisteSchreiben(P, BausteinlisteDateiName(P)));
    EXPECT_EQ(DateiBytes("Bausteinliste Haus.txt"),
              "       ,       ,   Lage,   Oben,\r\n"
              "  Stein, Anzahl,      1,      2,\r\n"
              "     1g,      2,      1,      1,\r\n"
              "     1r,      1,      1,       ,\r\n"
              "   Ges.,      3,      2,      1,\r\n");
}

TEST(Bausteinliste, FileNameIsCutLikeTheProgramCutsIt) {
    Umgebung u;
    Programm& P = *u.P;
    P.Titel = std::string(101, 'x') + "ä";
    const std::string name = BausteinlisteDateiName(P);
    EXPECT_EQ(name, "Bausteinliste " + std::string(100, 'x') + ".txt");
}

TEST(Bausteinliste, FailedWriteIsReportedAndKeepsTheOldFile) {
    Arbeitsordner ordner;
    DateiAnlegen("liste.txt", "alt");
    Umgebung u;
    Programm& P = ZweiLagen(u);
    BausteinListe(P);
    u.textdatei.fehlerBeiAufruf = 5;  // a cell of the first row
    EXPECT_FALSE(BausteinlisteSchreiben(P, "liste.txt"));
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(u.meldungen.gezeigt[0], "Zu wenig Speicherplatz (Datei liste.txt)");
    EXPECT_EQ(DateiBytes("liste.txt"), "alt");
}

}  // namespace
}  // namespace q3d::test
