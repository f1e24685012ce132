/*
 * Finds the layers that contain a given stone type and colour, lists them with counts, and marks
 * the stones or opens the layer plan from there. The search target lives in P.Material as SuchName
 * and SuchFarbe. It is set either from the current stone by Steinsuche1Click or from a list label
 * by SucheAusLabel, and must be set before SteinortZeigen or SuchsteineMarkieren runs. The result
 * window is filled directly and not through MatTab, so an open list's table stays untouched.
 * Clicks in its grid arrive at SteinortSelectCell.
 */
#include "material/steinsuche.h"

#include <optional>

#include "files/felder.h"
#include "layers/lagen.h"
#include "layers/lageplan.h"
#include "material/listen.h"
#include "material/listenfenster.h"
#include "programm/zahltext.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr int SucheBreite = 212;
const std::vector<int> SucheSpalten{38, 47, 33, 29, 27};
// These indices must match the cell order in which SteinortZeigen writes its rows.
constexpr int SpalteNr = 0, SpalteAnzahl = 2, SpalteMark = 3, SpalteZeige = 4;
// Box h + 64 high, or the building view less 46 when it is below h + 96.
constexpr Hoehenregel SucheRegel{96, 64, 46, 66};

int FarbeVonBuchstabe(char c) {
    for (size_t f = 0; f < FarbKuerzel.size(); ++f)
        if (FarbKuerzel[f][0] == c) return static_cast<int>(f);
    return -1;
}

Gitterdaten& Suchgitter(Programm& P) { return P.Form1[Elementname::Steinort].Gitter; }

}  // namespace

void SteinsucheAufbauen(Formular& f) {
    FensterAufbauen(f, {Elementname::Suchen, "Lagen mit Stein", Elementname::Steinort, Elementname::SchliessSuchen, 328, 152, SucheBreite, 153, 5, 38,
                        true, SchliessSuchenClick});
    Element kopf;
    kopf.Name = Elementname::SuchenKpf;
    kopf.Art = Elementart::Beschriftung;
    kopf.Eltern = Elementname::Suchen;
    kopf.x = 8;
    kopf.y = 36;
    kopf.Breite = SucheBreite - 16;
    kopf.Hoehe = 18;
    kopf.Text = "Einbauort";
    kopf.Fett = true;
    f.Hinzufuegen(kopf);

    Element& g = f[Elementname::Steinort];
    g.Gitter.Spaltenbreiten = SucheSpalten;
    // Moves the grid from y 36 down to 58 to make room for the heading, which occupies 36 to 54.
    // The height of 87 keeps the grid's end 8 pixels above the bottom of the box.
    g.y = SucheRegel.g - 8;
    g.Hoehe = 153 - SucheRegel.g;
    g.BeiZellwahl = SteinortSelectCell;
}

void LagenAuffrischen(Programm& P) {
    // A Lagenzahl of 1 means there are no layers yet, so the division is made before the
    // statistics count by it. An existing division is kept.
    if (P.Lagen.Lagenzahl == 1) LageneinteilungErneuern(P);
    LagenstatistikNeu(P);
}

// The last character is the colour and everything before it the type, so "95ar" splits into "95a"
// and "r". An empty label changes nothing and returns false. An unknown colour letter leaves
// SuchFarbe as it was.
bool SucheAusLabel(Programm& P, const std::string& label) {
    if (label.empty()) return false;
    const std::string typ = label.substr(0, label.size() - 1);
    // The list names of the box plates lack the "K" of their catalog names:
    // only the list names lead back to the type.
    const int stein = SteinVonListenname(typ);
    // A type not found in the list names is searched for under its own text. Catalog names are cut
    // to MaxNamenLaenge because SuchsteineMarkieren compares whole names for equality.
    P.Material.SuchName = stein < 0 ? typ : Katalog()[static_cast<size_t>(stein)].Name.substr(0, MaxNamenLaenge);
    if (const int f = FarbeVonBuchstabe(label.back()); f >= 0) P.Material.SuchFarbe = static_cast<std::uint8_t>(f);
    return true;
}

// A lage of 0 or less means the whole building. Stones that do not match go back to Normal, so
// marks from an earlier search or selection disappear.
void SuchsteineMarkieren(Programm& P, int lage) {
    const MaterialZustand& M = P.Material;
    // Starts at 1 because slot 0 holds the currently chosen stone, which Steinsuche1Click reads,
    // and not a built one.
    for (int i = 1; i <= P.AnzSteine; ++i) {
        SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        // Without this skip the assignment below would bring deleted stones back as Normal or
        // Markiert.
        if (s.Zustand == Geloescht) continue;
        // The layer of a stone is the one the layer statistics count it in,
        // so that the marks match the counts of the lists.
        const bool getroffen = s.Stein.Name == M.SuchName && s.Stein.Farbe == M.SuchFarbe &&
                               (lage <= 0 || LageVonHoehe(P, s.Grenzen.yMin) == lage);
        s.Zustand = getroffen ? Markiert : Normal;
    }
    SzeneZeichnen(P, P.Sicht.SzBau);
    if (P.Lagen.LageplanAktiv) LageplanZeigen(P);
}

void Steinsuche1Click(Programm& P) {
    if (P.AnzSteine < 1) {
        P.io.meldungen->Meldung(KeineGebautenSteine);
        return;
    }
    const Stn& akt = P.Bauwerk[0].Stein;
    if (akt.Name.empty()) {
        P.io.meldungen->Meldung("Es ist kein Stein gewählt.");
        return;
    }
    P.Material.SuchName = akt.Name;
    P.Material.SuchFarbe = akt.Farbe;
    SteinortZeigen(P, P.Form1[Elementname::Bau].x);
}

void SteinortZeigen(Programm& P, int links) {
    LagenAuffrischen(P);
    const MaterialZustand& M = P.Material;
    const int stein = KatalogIndex(M.SuchName);
    // Keeps the colour within 0 to 3, the valid indices for the FarbZahl of 4.
    const int farbe = M.SuchFarbe & 3;
    P.Form1[Elementname::SuchenKpf].Text = Getrimmt(M.SuchName) + FarbKuerzel[static_cast<size_t>(farbe)];

    int m = 0;
    // A first pass counts the rows so that the grid has its size before it is filled. The second
    // pass must use the same test, or the rows would no longer fit.
    for (int j = 1; j <= MaxLagen; ++j) m += StatistikZelle(P.Lagen, stein, farbe, j) > 0;
    Gitterdaten& g = Suchgitter(P);
    g.Zeilen = m + 2;
    g.Anpassen();
    // Rows that a longer list left behind must not show through.
    for (auto& zeile : g.Zellen)
        for (auto& zelle : zeile) zelle.clear();
    // With 3 layers found the grid has 5 rows, h is 6 * 18 + 5 = 113, the box 177 and the grid
    // 111, provided the building view is at least 209 high.
    FensterHoehe(P, Elementname::Suchen, Elementname::Steinort, (m + 3) * ListenZeilenhoehe + 5, SucheRegel);
    Element& box = P.Form1[Elementname::Suchen];
    box.x = links;
    box.Sichtbar = true;

    g.Zellen[0] = {"Lage Nr", "Lage", "Anzahl", "Mark", "Zeige"};
    long long summe = 0;
    int r = 1;
    for (int j = 1; j <= MaxLagen; ++j) {
        const std::int32_t n = StatistikZelle(P.Lagen, stein, farbe, j);
        if (n <= 0) continue;
        const std::string& alias = P.Lagen.Lagentabelle[static_cast<size_t>(j - 1)].Alias;
        g.Zellen[static_cast<size_t>(r++)] = {std::to_string(j), alias, std::to_string(n), "Stne", "Lage"};
        summe += n;
    }
    // After the loop r is m + 1, the last row.
    g.Zelle(0, r) = "Summe";
    g.Zelle(SpalteAnzahl, r) = std::to_string(summe);
    FensterEinpassen(P, Elementname::Suchen, Elementname::Steinort, SucheBreite, SucheSpalten, {Elementname::SchliessSuchen});
    // FensterEinpassen widens the box and the grid but not the heading, so the heading follows
    // here, once the final width is known.
    P.Form1[Elementname::SuchenKpf].Breite = box.Breite - 16;
}

void SteinortSelectCell(Programm& P, int spalte, int zeile) {
    Gitterdaten& g = Suchgitter(P);
    // The header row and the sum row carry no layer number and do not react.
    if (zeile <= 0 || zeile >= g.Zeilen - 1) return;
    if (spalte != SpalteMark && spalte != SpalteZeige) return;
    // The cells can be edited; a layer number typed over is refused as the
    // layer box refuses it.
    const std::string& nr = g.Zelle(SpalteNr, zeile);
    const std::optional<int> j = GanzzahlLesen(nr, P.Region.Dezimaltrenner);
    if (!j) {
        P.io.meldungen->Fehler(KeineGanzzahlMeldung(nr));
        return;
    }
    if (spalte == SpalteMark) {
        SuchsteineMarkieren(P, *j);
    } else {
        // Set before the call, so that the plan is drawn with the clicked layer as the current
        // one.
        P.Lagen.AktuelleLage = *j;
        LageplanZeigen(P);
    }
}

void VerbrauchSelectCell(Programm& P, int spalte, int zeile) {
    const Gitterdaten& g = P.Form1[Elementname::Verbrauch].Gitter;
    // Column 4 exists only while the list has five columns; the comparison with Spalten rejects it
    // in the three-column layout.
    if ((spalte != 2 && spalte != 4) || spalte >= g.Spalten) return;
    if (zeile <= 0 || zeile >= g.Zeilen - 1) return;
    if (!SucheAusLabel(P, g.Zellen[static_cast<size_t>(zeile)][0])) return;
    // Column 2 marks the stones in all layers at once, while column 4 opens the layer list. That
    // window is placed at the use window's width, which is its right edge because Verbrauch1Click
    // moves it to x 0.
    if (spalte == 2)
        SuchsteineMarkieren(P, 0);
    else
        SteinortZeigen(P, P.Form1[Elementname::VerbrauchBox].Breite);
}

void SchliessSuchenClick(Programm& P) { P.Form1[Elementname::Suchen].Sichtbar = false; }

}  // namespace q3d
