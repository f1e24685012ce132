// The stock while building: palette buttons of stone types without stock
// left in the current colour are marked, and the preview says when the
// next stone is beyond the stock; placing goes on regardless.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "material/vorgabe.h"
#include "material/vorratsanzeige.h"
#include "model/loeschen.h"
#include "modell_hilfen.h"

using namespace q3d;
using q3d::test::Baustelle;

namespace {

bool Erschoepft(const Programm& P, const std::string& knopf) {
    const Element& e = *P.Form1.Suchen(knopf);
    EXPECT_EQ(e.Textfarbe.has_value(), e.Hintergrund.has_value()) << knopf;
    return e.Textfarbe == ErschoepftText && e.Hintergrund == ErschoepftGrund;
}

// Was the note drawn into the preview since the canvas record was cleared?
bool HinweisGezeigt(const Baustelle& b) {
    return std::any_of(b.model.aufrufe.begin(), b.model.aufrufe.end(), [](const std::string& a) {
        return a.find(UeberVorratText) != std::string::npos;
    });
}

// "Kasten 6" holds two yellow cubes "1"; a second cube goes on the first.
struct ZweiWuerfelVorrat : Baustelle {
    ZweiWuerfelVorrat() {
        p.Form1["C62"].Angekreuzt = true;
        UebernehmenClick(p);
        ErsterStein("1");
    }
    // A cube on the top one of those still there.
    void Drauf() {
        int oben = p.AnzSteine;
        while (Slot(oben).Zustand == Geloescht) --oben;
        const Bildpunkt k = AufDerOberseite(oben, -12.5, -12.5);
        model.aufrufe.clear();
        Klick(k.x, k.y);
    }
};

}  // namespace

TEST(VorratBeimBauen, TheFirstStoneBeyondTheStockShowsAndPlacingGoesOn) {
    ZweiWuerfelVorrat b;
    ASSERT_EQ(VorratVon(b.p, 0, 0), 2);
    EXPECT_FALSE(Erschoepft(b.p, "B1")) << "one of two used";
    EXPECT_FALSE(HinweisGezeigt(b));

    b.Drauf();  // exactly at the stock: the next one would be beyond it
    ASSERT_EQ(b.p.AnzSteine, 2);
    EXPECT_TRUE(Erschoepft(b.p, "B1"));
    EXPECT_TRUE(HinweisGezeigt(b));

    b.Drauf();  // beyond the stock: placed all the same
    EXPECT_EQ(b.p.AnzSteine, 3);
    EXPECT_EQ(VerbautVon(b.p, 0, 0), 3);
    EXPECT_TRUE(Erschoepft(b.p, "B1"));
    EXPECT_TRUE(HinweisGezeigt(b));
    EXPECT_TRUE(b.meldungen.gezeigt.empty()) << "no refusal, no warning box";
}

TEST(VorratBeimBauen, UndoDeleteAndColourBringTheMarksUpToDate) {
    ZweiWuerfelVorrat b;
    b.Drauf();
    ASSERT_TRUE(Erschoepft(b.p, "B1"));

    undo1Click(b.p);
    EXPECT_FALSE(Erschoepft(b.p, "B1"));
    b.Drauf();
    ASSERT_EQ(VerbautVon(b.p, 0, 0), 2);
    ASSERT_TRUE(Erschoepft(b.p, "B1"));
    b.Slot(b.p.AnzSteine).Zustand = Markiert;
    lschen1Click(b.p);
    EXPECT_FALSE(Erschoepft(b.p, "B1"));
    undo1Click(b.p);  // the deleted cube comes back
    EXPECT_TRUE(Erschoepft(b.p, "B1"));

    // Red: "Kasten 6" holds four red cubes and no yellow 2 in any colour.
    EXPECT_TRUE(Erschoepft(b.p, "B2"));
    FarbClick(b.p, "Brot");
    EXPECT_FALSE(Erschoepft(b.p, "B1"));
    EXPECT_TRUE(Erschoepft(b.p, "B2"));
    EXPECT_TRUE(Erschoepft(b.p, "B487_2")) << "the second button of a stone type as well";
}

TEST(VorratBeimBauen, WithoutSelectionNothingIsMarked) {
    Baustelle b;
    b.ErsterStein("1");
    EXPECT_FALSE(VorratErschoepft(b.p, 0, 0));
    EXPECT_FALSE(Erschoepft(b.p, "B1"));
    EXPECT_FALSE(Erschoepft(b.p, "B2"));

    // A selection taken away again takes the marks with it.
    b.p.Form1["C61"].Angekreuzt = true;
    UebernehmenClick(b.p);
    EXPECT_TRUE(Erschoepft(b.p, "B2"));
    b.p.Form1["C61"].Angekreuzt = false;
    UebernehmenClick(b.p);
    EXPECT_FALSE(Erschoepft(b.p, "B2"));
    b.p.Form1["C61"].Angekreuzt = true;
    UebernehmenClick(b.p);
    EXPECT_EQ(b.p.Form1["Bgelb"].Hintergrund, Rgb(232, 229, 178)) << "the colour fields are no stone buttons";
    EXPECT_FALSE(b.p.Form1["Uebernehmen"].Hintergrund) << "nor is the selection's button";
}
