/*
 * Shows the stone list of the whole building in a grid with one column per layer, behind the
 * columns that describe the stone. BausteinlisteAufbauen must have run first, since the click
 * handlers look up its elements by name. Opening the list refreshes the layers, has the table
 * built in MatTab and keeps a copy in BsTab, from which the text file is written. A click on a
 * count goes the other way, from the cell back to the stones in the building.
 */
#include "material/bausteinliste.h"

#include "material/listen.h"
#include "material/listenfenster.h"
#include "material/steinsuche.h"
#include "material/textexport.h"
#include "platform/zeichensatz.h"

namespace q3d {

namespace {

constexpr Hoehenregel BsRegel{41, 41, 10, 41};
constexpr int BsStartBreite = 400, BsStartHoehe = 153;

}  // namespace

void BausteinlisteAufbauen(Formular& f) {
    FensterAufbauen(f, {Elementname::BsBox, "", Elementname::BsListe, Elementname::SchliessBs, 0, 0, BsStartBreite, BsStartHoehe, 2,
                        StandardSpaltenbreite, true, SchliessBsClick});
    Element& g = f[Elementname::BsListe];
    g.x = 3;
    g.Breite = BsStartBreite - 6;
    g.y = BsRegel.g - 8;
    g.Hoehe = BsStartHoehe - BsRegel.g;
    g.Gitter.Zeilen = 3;
    g.Gitter.FesteZeilen = 2;
    g.Gitter.Anpassen();
    g.BeiZellwahl = BsListeSelectCell;

    Element& x = f[Elementname::SchliessBs];
    x.x = g.Breite - x.Breite;

    Element knopf;
    knopf.Name = Elementname::BslDatei;
    knopf.Art = Elementart::Knopf;
    knopf.Eltern = Elementname::BsBox;
    knopf.Breite = 113;
    knopf.Hoehe = x.Hoehe;
    knopf.x = x.x - 3 - knopf.Breite;
    knopf.y = x.y;
    knopf.Text = "Textdatei erzeugen";
    knopf.BeiKlick = BslDateiClick;
    f.Hinzufuegen(knopf);

    Element kopf;
    kopf.Name = Elementname::BsKopf;
    kopf.Art = Elementart::Beschriftung;
    kopf.Eltern = Elementname::BsBox;
    kopf.x = 8;
    kopf.y = 8;
    kopf.Breite = knopf.x - 12;
    kopf.Hoehe = 20;
    kopf.Text = "Bausteinliste";
    kopf.Fett = true;
    f.Hinzufuegen(kopf);
}

void Bausteinliste1Click(Programm& P) {
    if (P.AnzSteine < 1) {
        P.io.meldungen->Meldung(KeineGebautenSteine);
        return;
    }
    Formular& f = P.Form1;
    f[Elementname::BsKopf].Text = ZeichenKuerzen("Bausteinliste " + P.Titel, 114);
    LagenAuffrischen(P);
    const int n = BausteinListe(P) - 1;
    // The layer plan's heading reads its own table from MatTab, so the export needs a copy that
    // stays as this list was opened.
    P.Material.BsTab = P.Material.MatTab;

    Element& g = f[Elementname::BsListe];
    ListeZeigen(P, Elementname::BsBox, Elementname::BsListe, (n + 5) * ListenZeilenhoehe + 5, BsRegel, true);
    // BsListeSelectCell derives the layer from this number, so it must match the columns in front
    // of layer 1.
    g.Gitter.FesteSpalten = P.Material.VorgabeAktiv != 0 ? 4 : 2;
    const std::vector<int> spalten(static_cast<size_t>(g.Gitter.Spalten), StandardSpaltenbreite);
    g.Gitter.Spaltenbreiten = spalten;

    Element& box = f[Elementname::BsBox];
    const int w = (g.Gitter.Spalten + 1) * StandardSpaltenbreite + 50;
    // With w = 500, a form 600 wide gives a box of 500, one 450 wide a box of 420.
    box.Breite = f.Breite < w + 60 ? f.Breite - 30 : w;
    g.Breite = box.Breite - 6;
    Element& x = f[Elementname::SchliessBs];
    x.x = g.Breite - x.Breite;
    Element& datei = f[Elementname::BslDatei];
    datei.x = x.x - 3 - datei.Breite;
    FensterEinpassen(P, Elementname::BsBox, Elementname::BsListe, box.Breite, spalten, {Elementname::SchliessBs, Elementname::BslDatei});
    // Set last, because the fitting is handed the buttons too and the heading must end left of
    // BslDatei.
    f[Elementname::BsKopf].Breite = datei.x - 12;
}

void BslDateiClick(Programm& P) { BausteinlisteSchreiben(P, P.Material.BsTab); }

void BsListeSelectCell(Programm& P, int spalte, int zeile) {
    const Gitterdaten& g = P.Form1[Elementname::BsListe].Gitter;
    // With 4 fixed columns, column 4 gives layer 1 and column 6 layer 3; a fixed column gives 0 or
    // less and is ignored.
    const int lage = spalte - g.FesteSpalten + 1;
    if (lage < 1 || spalte >= g.Spalten) return;
    if (zeile < g.FesteZeilen || zeile >= g.Zeilen - 1) return;  // header rows and the total row
    if (!SucheAusLabel(P, g.Zellen[static_cast<size_t>(zeile)][0])) return;
    SuchsteineMarkieren(P, lage);
}

void SchliessBsClick(Programm& P) { P.Form1[Elementname::BsBox].Sichtbar = false; }

}  // namespace q3d
