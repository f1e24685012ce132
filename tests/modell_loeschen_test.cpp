/*
 * Edits a small building and checks that deleting and undo keep slots, use counts and history in
 * step. A Baustelle places stones and takes clicks; the tests then read slot states, VerbautVon
 * and AnzHist from it. A deleted stone keeps its slot and only changes its state, so AnzSteine
 * stays as it is and undo can bring the stone back. Undo works backwards from the newest history
 * entry, one entry a call.
 */
#include <gtest/gtest.h>

#include <random>

#include "files/bauwerk_datei.h"
#include "model/gruppe.h"
#include "model/loeschen.h"
#include "modell_hilfen.h"
#include "support/dateien_hilfe.h"

using namespace q3d;
using q3d::test::Baustelle;

namespace {
const int Eins = KatalogIndex("1");
}

TEST(Loeschen, UndoOfThreePlacements) {
    Baustelle b;
    b.ErsterStein("1");
    for (int k = 0; k < 2; ++k) {
        // AnzSteine names the stone placed last, so the pixel is worked out anew in each pass and
        // the cubes stack: slot 2 on slot 1, slot 3 on slot 2.
        const Bildpunkt q = b.AufDerOberseite(b.p.AnzSteine, -12.5, -12.5);
        b.Klick(q.x, q.y);
    }
    ASSERT_EQ(b.p.AnzSteine, 3);
    for (int k = 0; k < 3; ++k) undo1Click(b.p);
    EXPECT_EQ(b.p.AnzSteine, 3);
    EXPECT_EQ(b.Sichtbare(), 0);
    EXPECT_EQ(b.p.Sicht.SzBau.AnzFl, 0);
    EXPECT_EQ(VerbautVon(b.p, Eins, 0), 0);
    EXPECT_EQ(b.p.AnzHist, 0);
    Zuruecknehmen(b.p);  // nothing left to take back
    EXPECT_EQ(VerbautVon(b.p, Eins, 0), 0);
    EXPECT_EQ(b.Sichtbare(), 0);
}

TEST(Loeschen, DeleteTwoAndBringThemBackUnmarked) {
    Baustelle b;
    b.Stein("1");
    // The last argument 2 books this stone under a use count of its own, so deleting slots 1 and 2
    // must take count 0 from 2 to 1 and count 2 from 1 to 0.
    b.Stein("1", {25, 0, 0}, 2);
    b.Stein("1", {50, 0, 0});
    b.Slot(1).Zustand = b.Slot(2).Zustand = Markiert;
    lschen1Click(b.p);
    EXPECT_EQ(b.Slot(1).Zustand, Geloescht);
    EXPECT_EQ(b.Slot(2).Zustand, Geloescht);
    EXPECT_EQ(b.Slot(3).Zustand, Normal);
    EXPECT_EQ(VerbautVon(b.p, Eins, 0), 1);
    EXPECT_EQ(VerbautVon(b.p, Eins, 2), 0);
    // Three placements and one entry for each deleted stone make 5. A deletion is stored as the
    // negated slot number.
    EXPECT_EQ(b.p.AnzHist, 5);
    EXPECT_EQ(b.p.Historie[3], -1);
    EXPECT_EQ(b.p.Historie[4], -2);
    Zuruecknehmen(b.p);
    Zuruecknehmen(b.p);
    EXPECT_EQ(b.Slot(1).Zustand, Normal);
    EXPECT_EQ(b.Slot(2).Zustand, Normal);
    EXPECT_EQ(VerbautVon(b.p, Eins, 0), 2);
    EXPECT_EQ(VerbautVon(b.p, Eins, 2), 1);
}

TEST(Loeschen, DeleteWithNothingMarkedOnlyRedraws) {
    Baustelle b;
    b.Stein("1");
    MarkierteLoeschen(b.p);
    EXPECT_EQ(b.p.AnzHist, 1);
    EXPECT_EQ(b.Sichtbare(), 1);
    EXPECT_GT(b.p.Sicht.SzBau.AnzFl, 0);
    Baustelle leer;
    MarkierteLoeschen(leer.p);
    EXPECT_EQ(leer.p.AnzHist, 0);
}

TEST(Loeschen, UndoOfAMoveTakesTwoSteps) {
    Baustelle b;
    b.Stein("1");
    b.Slot(1).Zustand = Markiert;
    // A move is a copy into a new slot followed by deleting the source, so the history grows from
    // 1 to 3 entries and the deletion is taken back first.
    DistanzAusfuehren(b.p, ModusVerschieben, 'r', 25);
    ASSERT_EQ(b.p.AnzSteine, 2);
    Zuruecknehmen(b.p);
    EXPECT_EQ(b.Slot(1).Zustand, Normal) << "the source is back";
    EXPECT_EQ(b.Slot(2).Zustand, Markiert) << "the copy is still there";
    EXPECT_EQ(b.Nachgezaehlt(), b.p.Material.VerbautTab);
    Zuruecknehmen(b.p);
    EXPECT_EQ(b.Slot(2).Zustand, Geloescht);
    EXPECT_EQ(VerbautVon(b.p, Eins, 0), 1);
    EXPECT_EQ(b.p.AnzHist, 1);
}

TEST(Loeschen, UndoAfterSavingDoesNothing) {
    q3d::test::Arbeitsordner ordner;
    Baustelle b;
    b.ErsterStein("1");
    const Bildpunkt q = b.AufDerOberseite(1, -12.5, -12.5);
    b.Klick(q.x, q.y);
    FormKeyDown(b.p, 'S', {});
    ASSERT_TRUE(b.meldungen.gezeigt.empty());
    // Saving empties the history but leaves the stones, so the undo key finds no entry.
    EXPECT_EQ(b.p.AnzHist, 0);
    FormKeyDown(b.p, TasteRueck, {});
    EXPECT_EQ(b.Sichtbare(), 2);
    EXPECT_EQ(VerbautVon(b.p, Eins, 0), 2);
}

TEST(Loeschen, TheKeysAndAfterDiscardingTheBuilding) {
    Baustelle b;
    b.Stein("1");
    b.meldungen.antworten = {true};
    alleslschen1Click(b.p);
    FormKeyDown(b.p, TasteRueck, {});
    EXPECT_EQ(b.p.AnzSteine, 0);
    EXPECT_EQ(b.p.AnzHist, 0);
}

// Random sequences of every editing operation: the use counts always equal
// a recount of the stones that are there, and undoing everything returns
// the building to where it started.
TEST(Loeschen, InvariantOverRandomEditing) {
    for (unsigned saat = 1; saat <= 6; ++saat) {
        Baustelle b;
        b.ErsterStein("1");
        b.Stein("4", {0, 25, 0}, 1);
        BauNeuAufbauen(b.p);
        std::mt19937 zufall(saat);
        auto wahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
        b.meldungen.antworten.assign(1000, true);

        // The start: every visible stone's vertices, compared without marks.
        auto bild = [&] {
            // The slot number is part of the pair, so a stone back in the wrong slot counts as a
            // difference. Marks are left out because undo returns a marked stone as Normal.
            std::vector<std::pair<int, Ep>> s;
            for (int i = 1; i <= b.p.AnzSteine; ++i)
                if (b.Slot(i).Zustand != Geloescht) s.emplace_back(i, b.Slot(i).Stein.Ecken);
            return s;
        };
        const auto start = bild();
        // The two starting stones have history entries too; undoing below this count would take
        // them away.
        const int startHist = b.p.AnzHist;

        for (int schritt = 0; schritt < 60; ++schritt) {
            // This is at least 2, since undo keeps the slots; wahl(0) would divide by zero.
            const int n = b.p.AnzSteine;
            switch (wahl(8)) {
                case 0: {  // place on top of a random visible stone
                    const int s = 1 + wahl(n);
                    if (b.Slot(s).Zustand == Geloescht) break;
                    BSteineClick(b.p, wahl(2) ? "1" : "2");
                    // Cases 1 and 2 change states directly in the slots, so the view is rebuilt
                    // before a pixel is looked up in it.
                    BauNeuAufbauen(b.p);
                    const Grenzen6& g = b.Slot(s).Grenzen;
                    const Bildpunkt q = b.AufDerOberseite(s, g.xMin, g.zMin);
                    b.Klick(q.x, q.y);
                    break;
                }
                case 1:
                case 2: {
                    SBw& s = b.Slot(1 + wahl(n));
                    if (s.Zustand != Geloescht) s.Zustand = s.Zustand == Markiert ? Normal : Markiert;
                    break;
                }
                case 3: DistanzAusfuehren(b.p, ModusKopieren, "lrouhv"[wahl(6)], 25.0 * (wahl(3) - 1)); break;
                case 4: DistanzAusfuehren(b.p, ModusVerschieben, "lrouhv"[wahl(6)], 12.5); break;
                // The axis is 1 to 3, the angle -45, 45 or 135 degrees.
                case 5: GruppeDrehen(b.p, 1 + wahl(3), 90.0 * (wahl(3) - 1) + 45); break;
                case 6: MarkierteLoeschen(b.p); break;
                case 7:  // not below the start, which is compared at the end
                    if (b.p.AnzHist > startHist) Zuruecknehmen(b.p);
                    break;
            }
            ASSERT_EQ(b.Nachgezaehlt(), b.p.Material.VerbautTab) << "seed " << saat << " step " << schritt;
        }
        while (b.p.AnzHist > startHist) Zuruecknehmen(b.p);
        const auto ende = bild();
        // Unequal sizes must stop the test here, as the loop below reads start[i] for each index
        // of ende.
        ASSERT_EQ(ende.size(), start.size()) << "seed " << saat;
        for (size_t i = 0; i < ende.size(); ++i) {
            EXPECT_EQ(ende[i].first, start[i].first);
            EXPECT_EQ(ende[i].second, start[i].second);
        }
        EXPECT_EQ(b.Nachgezaehlt(), b.p.Material.VerbautTab);
    }
}
