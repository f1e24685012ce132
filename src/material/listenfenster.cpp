/*
 * Builds the material list windows and runs the menu clicks that fill them. A click first checks
 * its precondition, then has a builder from listen.cpp fill MatTab, copies it into the grid with
 * ListeZeigen and finally widens the window with FensterEinpassen. That order matters: the copy
 * needs the finished table, and the fitting measures the cells just copied. The windows are
 * created hidden at start and afterwards merely resized, shown and hidden. FensterAufbauen,
 * FensterHoehe and FensterEinpassen also serve the stone search window.
 */
#include "material/listenfenster.h"

#include <algorithm>
#include <string>

#include "material/bausteinliste.h"
#include "material/ergaenzung.h"
#include "material/listen.h"
#include "material/steinsuche.h"
#include "material/textexport.h"
#include "material/vorgabe.h"

namespace q3d {

namespace {

// The values stand in the order t, m, d, g of Hoehenregel.
constexpr Hoehenregel DreiSpaltenRegel{41, 41, 10, 44};
constexpr Hoehenregel UebrigRegel{41, 64, 10, 44};
constexpr Hoehenregel VerbrauchRegel{41, 41, 10, 41};
// Design widths, used at layout and again at each fitting. Because fitting starts from them and
// not from the current width, a window widened by one list shrinks again for a list with shorter
// texts.
constexpr int DreiSpaltenBreite = 185;
const std::vector<int> DreiSpalten{50, 50, 50};
constexpr int VerbrauchBreite = 196;

}  // namespace

void FensterAufbauen(Formular& f, const Fensterplan& p) {
    Element box;
    box.Name = p.Box;
    box.Art = Elementart::Gruppe;
    box.x = p.x;
    box.y = p.y;
    box.Breite = p.Breite;
    box.Hoehe = p.Hoehe;
    box.Text = p.Caption;
    box.Fett = true;
    box.Sichtbar = false;
    f.Hinzufuegen(box);

    Element x;
    x.Name = p.Schliess;
    x.Art = Elementart::Knopf;
    x.Eltern = p.Box;
    // The button is 21 wide, so its right edge lies 8 pixels inside the box.
    x.x = p.Breite - 29;
    x.y = 8;
    x.Breite = 21;
    x.Hoehe = 21;
    x.Text = "X";
    x.BeiKlick = p.Schliessen;
    f.Hinzufuegen(x);

    Element g;
    g.Name = p.Gitter;
    g.Art = Elementart::Gitter;
    g.Eltern = p.Box;
    g.x = 8;
    g.y = 36;
    g.Breite = p.Breite - 16;
    // With the top at 36 the grid ends at Hoehe - 8, the same margin as at the sides.
    g.Hoehe = p.Hoehe - 44;
    g.Gitter.Spalten = p.Spalten;
    g.Gitter.Zeilen = 2;
    g.Gitter.FesteZeilen = 1;
    g.Gitter.FesteSpalten = 0;
    g.Gitter.Editierbar = p.Editierbar;
    g.Gitter.Zeilenhoehe = ListenZeilenhoehe;
    g.Gitter.Spaltenbreiten.assign(static_cast<size_t>(p.Spalten), p.Spaltenbreite);
    // Called after the row and column counts are set, as everywhere these counts change, and
    // before cells are written.
    g.Gitter.Anpassen();
    f.Hinzufuegen(g);
}

void FensterHoehe(Programm& P, const char* box, const char* gitter, int h, Hoehenregel r) {
    Element& b = P.Form1[box];
    Element& g = P.Form1[gitter];
    const int bau = P.Form1[Elementname::Bau].Hoehe;
    // For three stone rows in the stock list h is 5 * 18 + 20 = 110. In a view 500 high the box
    // becomes 151 and the grid 107, starting at y 36. In a view 120 high the box becomes 110 and
    // the grid 66.
    b.Hoehe = bau < h + r.t ? bau - r.d : h + r.m;
    g.Hoehe = b.Hoehe - r.g;
    g.y = r.g - 8;
}

// Shows whatever MatTab holds, so the matching list builder must have run just before. An empty
// table gives a grid without columns.
void ListeZeigen(Programm& P, const char* box, const char* gitter, int h, Hoehenregel r, bool linksOben) {
    const auto& tab = P.Material.MatTab;
    Element& b = P.Form1[box];
    Element& g = P.Form1[gitter];
    g.Gitter.Zeilen = static_cast<int>(tab.size());
    g.Gitter.Spalten = tab.empty() ? 0 : static_cast<int>(tab.front().size());
    g.Gitter.Anpassen();
    FensterHoehe(P, box, gitter, h, r);
    if (linksOben) b.x = b.y = 0;
    b.Sichtbar = true;
    for (size_t z = 0; z < tab.size(); ++z)
        for (size_t s = 0; s < tab[z].size(); ++s) g.Gitter.Zellen[z][s] = tab[z][s];
}

void FensterEinpassen(Programm& P, const char* box, const char* gitter, int boxBreite, const std::vector<int>& spalten,
                      std::initializer_list<const char*> rechts) {
    Element& b = P.Form1[box];
    Element& g = P.Form1[gitter];
    Gitterdaten& d = g.Gitter;
    d.Spaltenbreiten.resize(static_cast<size_t>(d.Spalten), StandardSpaltenbreite);
    Formulare* mass = P.io.formulare;
    int mehr = 0;
    for (size_t c = 0; c < d.Spaltenbreiten.size(); ++c) {
        // Starts from the design width, not from the width left by the last list. Without a
        // measuring object the loop therefore just restores the design widths.
        int breite = c < spalten.size() ? spalten[c] : StandardSpaltenbreite;
        if (mass)
            for (const auto& zeile : d.Zellen)
                if (c < zeile.size()) breite = std::max(breite, mass->Zellbreite(zeile[c]));
        // Collects only the gain over the design. If the first of three 50-wide columns needs 72,
        // mehr is 22 and a box of 185 becomes 207.
        mehr += breite - (c < spalten.size() ? spalten[c] : StandardSpaltenbreite);
        d.Spaltenbreiten[c] = breite;
    }
    int neu = boxBreite + mehr;
    // The caption (of the box itself) must end before the first button at
    // the right edge.
    if (mass && b.Art == Elementart::Gruppe && !b.Text.empty()) {
        int knoepfe = 0;
        // Finds the distance from the right edge to the leftmost of the named buttons, 29 for a
        // lone close button. It relies on the old box width and the old button positions, so it
        // must come before both are changed. Names without an element are skipped.
        for (const char* name : rechts)
            if (const Element* k = P.Form1.Suchen(name)) knoepfe = std::max(knoepfe, b.Breite - k->x);
        neu = std::max(neu, mass->Textbreite(b.Text, b.Fett) + 16 + knoepfe);
    }
    // The limit of the main window is applied first and the design width last, so the box is never
    // narrower than its design even where the main window is too small for it.
    neu = std::max(boxBreite, std::min(neu, P.Form1.Breite - b.x - 30));
    // Margin and shift are taken before the widths change. The shift is relative to the current
    // width, so repeated fitting keeps the buttons at the same distance from the right edge
    // instead of letting them drift.
    const int rand = b.Breite - g.Breite;
    const int verschiebung = neu - b.Breite;
    for (const char* name : rechts)
        if (Element* k = P.Form1.Suchen(name)) k->x += verschiebung;
    b.Breite = neu;
    g.Breite = neu - rand;
}

namespace {

void Hinweis(Programm& P, const char* text) { P.io.meldungen->Meldung(text); }

// Lets the caller go on only while a selection is in force; otherwise it shows the given message
// and the list stays as it was.
bool VorgabePruefen(Programm& P, const char* meldung) {
    if (P.Material.VorgabeAktiv != 0) return true;
    Hinweis(P, meldung);
    return false;
}

void Verbergen(Programm& P, const char* box) { P.Form1[box].Sichtbar = false; }

}  // namespace

void MaterialAufbauen(Programm& P) {
    Formular& f = P.Form1;
    VorgabeAufbauen(f);
    FensterAufbauen(f, {Elementname::MatBox, "Steinevorrat", Elementname::Mat, Elementname::SchliessMat, 664, 152, 185, 177, 3, 50, false,
                        SchliessMatClick});
    FensterAufbauen(f, {Elementname::Uebrig, "Übrige Steine", Elementname::Rest, Elementname::SchliessUebrig, 0, 0, 185, 153, 3, 50, false,
                        SchliessUebrigClick});
    FensterAufbauen(f, {Elementname::Fehlt, "Fehlende Steine", Elementname::Fehl, Elementname::SchliessFehlt, 329, 35, 185, 153, 3, 50, false,
                        SchliessFehltClick});
    FensterAufbauen(f, {Elementname::VerbrauchBox, "Verbrauch", Elementname::Verbrauch, Elementname::SchliessVerbrauch, 554, 0, VerbrauchBreite, 153, 5, 34,
                        true, SchliessVerbrauchClick});
    // FensterAufbauen gives all columns one width, so the narrower last column is set afterwards.
    // Verbrauch1Click repeats the 27 for its five-column layout.
    f[Elementname::Verbrauch].Gitter.Spaltenbreiten.back() = 27;
    f[Elementname::Verbrauch].BeiZellwahl = VerbrauchSelectCell;
    BausteinlisteAufbauen(f);
    SteinsucheAufbauen(f);
    ErgaenzungAufbauen(f);

}

void Vorrat1Click(Programm& P) {
    if (!VorgabePruefen(P, "Für die Auflistung des Steineevorrats ist eine Materialvorgabe notwendig.")) return;
    const int n = VorratListe(P);
    // The 2 added rows are the header and the total.
    ListeZeigen(P, Elementname::MatBox, Elementname::Mat, (n + 2) * ListenZeilenhoehe + 20, DreiSpaltenRegel, true);
    FensterEinpassen(P, Elementname::MatBox, Elementname::Mat, DreiSpaltenBreite, DreiSpalten, {Elementname::SchliessMat});
    // Reached only when the selection check has passed, so a refused click does not write
    // anything.
    VorratsdateiSchreiben(P);
}

void brigeSteine1Click(Programm& P) {
    if (!VorgabePruefen(P, "Für die Auflistung der übrigen Steine ist eine Materialvorgabe notwendig.")) return;
    const int n = RestListe(P);
    // Unlike the stock and use windows, this one and the window of missing stones keep their
    // position when shown.
    ListeZeigen(P, Elementname::Uebrig, Elementname::Rest, (n + 2) * ListenZeilenhoehe + 20, UebrigRegel, false);
    FensterEinpassen(P, Elementname::Uebrig, Elementname::Rest, DreiSpaltenBreite, DreiSpalten, {Elementname::SchliessUebrig});
}

void fehlendeSteine1Click(Programm& P) {
    if (!VorgabePruefen(P, "Für die Auflistung der fehlenden Steine ist eine Materialvorgabe notwendig.")) return;
    const int n = FehlListe(P);
    ListeZeigen(P, Elementname::Fehlt, Elementname::Fehl, (n + 2) * ListenZeilenhoehe + 20, DreiSpaltenRegel, false);
    FensterEinpassen(P, Elementname::Fehlt, Elementname::Fehl, DreiSpaltenBreite, DreiSpalten, {Elementname::SchliessFehlt});
}

void Verbrauch1Click(Programm& P) {
    if (P.AnzSteine < 1) {
        Hinweis(P, KeineGebautenSteine);
        return;
    }
    // VerbrauchListe returns the index of the total row, so 1 less is the number of stone rows.
    // For 4 stone rows it returns 5, n is 4 and the needed height is 7 * 18 + 5 = 131.
    const int n = VerbrauchListe(P) - 1;
    ListeZeigen(P, Elementname::VerbrauchBox, Elementname::Verbrauch, (n + 3) * ListenZeilenhoehe + 5, VerbrauchRegel, true);
    std::vector<int> breiten(P.Form1[Elementname::Verbrauch].Gitter.Spaltenbreiten.size(), 34);
    if (breiten.size() == 5) breiten.back() = 27;
    FensterEinpassen(P, Elementname::VerbrauchBox, Elementname::Verbrauch, VerbrauchBreite, breiten, {Elementname::SchliessVerbrauch});
}

// Closing just hides the box. The grid keeps its texts until the next menu click builds the list
// anew.
void SchliessMatClick(Programm& P) { Verbergen(P, Elementname::MatBox); }
void SchliessUebrigClick(Programm& P) { Verbergen(P, Elementname::Uebrig); }
void SchliessFehltClick(Programm& P) { Verbergen(P, Elementname::Fehlt); }
void SchliessVerbrauchClick(Programm& P) { Verbergen(P, Elementname::VerbrauchBox); }

}  // namespace q3d
