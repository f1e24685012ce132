/*
 * Builds the main window from element records and handles its start-up, closing, stone choice and
 * colour choice. NeuesProgramm makes a program and lets HauptfensterAufbauen fill Form1, the menu
 * table and the other windows; the views are set up later, on the first FormActivate. Palette
 * buttons and colour fields carry their handler as a closure in BeiKlick, leading to BSteineClick
 * and FarbClick, which change the current stone or colour and show the model again. Closing takes
 * two steps: Beenden1Click only raises a flag in the program, and FormClose asks the questions and
 * lowers it.
 */
#include "fenster/hauptfenster.h"

#include "ausgabe/anleitung_dialog.h"
#include "ausgabe/foto.h"
#include "fenster/menue.h"
#include "files/bauwerk_datei.h"
#include "files/wiederherstellung.h"
#include "layers/lagenbox.h"
#include "material/listenfenster.h"
#include "material/vorratsanzeige.h"
#include "material/textexport.h"
#include "model/distanz.h"
#include "model/drehwinkel.h"
#include "model/setzen.h"
#include "model/vorgang.h"
#include "view/sicht.h"
#include <utility>

namespace q3d {

namespace {

constexpr const char* ProgrammName = "Quirlo3D";

constexpr int KnopfBreite = 29;
constexpr int KnopfHoehe = 16;
constexpr int PaletteLinks = 6;
constexpr int PaletteOben = 24;
// Eleven columns of 29 pixels starting at x 6 end at x 325, just left of the building view at x
// 328. Wider buttons or one more column would run under that view.
constexpr int PaletteSpalten = 11;

struct Farbfeld {
    const char* name;
    int x, y;
    Farbwert farbe;
    const char* text;
    const char* tipp;
};
constexpr Farbwert Blaugrau = Rgb(143, 146, 169);
// The order matters: FarbClick stores a field's index as the current colour, so Bgelb is 0 and
// Bschwarz is 3. The names are the keys under which the fields are found in Form1.
const Farbfeld Farbfelder[4] = {{"Bgelb", 3, 0, Rgb(232, 229, 178), "", "gelb"},
                                {"Brot", 87, 0, Rgb(207, 94, 75), "", "rot"},
                                {"Bblau", 171, -1, Blaugrau, ".", "blau"},
                                {"Bschwarz", 254, -1, Rgb(0, 0, 0), ".", "schwarz"}};

// The label takes the first Plaetze columns of its group's row and the buttons follow on the grid.
// With Plaetze 2 the label is 58 pixels wide and the first button stands at x 64. Continuation
// rows start at column 0, below the label.
void PaletteAufbauen(Formular& f) {
    int zeile = 0;
    bool schon487 = false, schon488 = false;
    for (const Palettengruppe& g : Palette()) {
        Element label;
        label.Name = "L" + g.Beschriftung;
        label.Art = Elementart::Beschriftung;
        label.Text = g.Beschriftung;
        label.x = PaletteLinks;
        label.y = PaletteOben + zeile * KnopfHoehe;
        label.Breite = g.Plaetze * KnopfBreite;
        label.Hoehe = KnopfHoehe;
        f.Hinzufuegen(label);
        int platz = g.Plaetze;
        for (const std::string& c : g.Knoepfe) {
            // The wrap is tested before a button is placed, so a group that exactly fills its row
            // leaves no blank row behind it.
            if (platz == PaletteSpalten) {
                platz = 0;
                ++zeile;
            }
            bool zweiter = false;
            // These two captions can occur twice in the palette. exchange returns the old flag, so
            // the first button gets false and the next one true, which lets KnopfName tell them
            // apart.
            if (c == "487") zweiter = std::exchange(schon487, true);
            if (c == "488") zweiter = std::exchange(schon488, true);
            Element k;
            k.Name = KnopfName(c, zweiter);
            k.Art = Elementart::Knopf;
            k.Text = c;
            k.x = PaletteLinks + platz * KnopfBreite;
            k.y = PaletteOben + zeile * KnopfHoehe;
            k.Breite = KnopfBreite;
            k.Hoehe = KnopfHoehe;
            k.Aktiv = PlanVorhanden(IndexVonKnopf(c));
            // The caption is captured by value because the closure is kept in the element and runs
            // long after this loop has ended.
            k.BeiKlick = [c](Programm& P) { BSteineClick(P, c); };
            f.Hinzufuegen(k);
            ++platz;
        }
        ++zeile;
    }
}

void FensterElemente(Formular& f) {
    f.Name = "Form1";
    f.Caption = ProgrammName;
    f.Breite = 1436;
    f.Hoehe = 833;
    for (const Farbfeld& ff : Farbfelder) {
        Element e;
        e.Name = ff.name;
        e.Art = Elementart::Eingabe;
        e.x = ff.x;
        e.y = ff.y;
        e.Breite = 70;
        e.Hoehe = 21;
        e.Hintergrund = ff.farbe;
        e.Text = ff.text;
        // Blaugrau is also the background of the blue field, so the dot vanishes there, while on
        // the black field it stands out.
        if (*ff.text) e.Textfarbe = Blaugrau;
        // The comparison goes through std::string because two const char pointers would be
        // compared by address.
        e.Rahmen = std::string(ff.name) == "Bgelb";
        e.Tipp = ff.tipp;
        const std::string name = ff.name;
        e.BeiKlick = [name](Programm& P) { FarbClick(P, name); };
        f.Hinzufuegen(e);
    }
    PaletteAufbauen(f);

    Element bau;
    bau.Name = Elementname::Bau;
    bau.Art = Elementart::Bild;
    bau.x = 328;
    bau.y = 0;
    bau.Breite = BauBreite;
    bau.Hoehe = BauHoehe;
    f.Hinzufuegen(bau);

    Element model;
    model.Name = "Model";
    model.Art = Elementart::Bild;
    model.x = 1;
    // The 31 palette rows end at y 520 with the fonts of this platform, so the
    // preview sits just below them instead of under the last row.
    model.y = 522;
    model.Breite = ModelBreite;
    model.Hoehe = ModelHoehe;
    f.Hinzufuegen(model);

    Element balken;
    balken.Name = Elementname::ProgressBar1;
    balken.Art = Elementart::Fortschrittsbalken;
    balken.x = 328;
    balken.y = 783;
    balken.Breite = 1105;
    balken.Hoehe = 17;
    balken.Sichtbar = false;
    f.Hinzufuegen(balken);

    // Under the building view: a line that tells where files went, so
    // that no box has to be clicked away.
    Element status;
    status.Name = StatuszeileName;
    status.Art = Elementart::Beschriftung;
    status.x = 330;
    status.y = BauHoehe;
    status.Breite = BauBreite - 2;
    status.Hoehe = f.Hoehe - BauHoehe;
    f.Hinzufuegen(status);
}

}  // namespace

std::string Fenstertitel(const Programm& P) {
    const bool geaendert = UngespeicherteAenderungen(P);
    if (P.Titel == StandardTitel && !geaendert) return ProgrammName;
    return P.Titel + (geaendert ? "*" : "") + " \u2013 " + ProgrammName;
}

std::string VersionText() {
    return std::string("Diese Version von Quirlo3D wurde zuletzt am ") + VersionsDatum + " überarbeitet.";
}

// The elements of Form1 come first, since PaletteMarkieren works on the palette buttons that
// FensterElemente has added.
void HauptfensterAufbauen(Programm& P) {
    FensterElemente(P.Form1);
    P.Menue = MenueTabelle();
    PaletteMarkieren(P);  // the buttons' tooltips
    DrehwinkelAufbauen(P);
    DistanzAufbauen(P);
    AnleitungDialogAufbauen(P);
    MaterialAufbauen(P);
    LagenAufbauen(P);
    FotoAufbauen(P.Form1);
}

std::unique_ptr<Programm> NeuesProgramm(const Ports& ports) {
    auto P = std::make_unique<Programm>(ports);
    HauptfensterAufbauen(*P);
    return P;
}

// A program that already holds stones is not reset, so a building present before the first
// activation survives it.
void FormActivate(Programm& P) {
    // Only the first activation sets up. Later ones (after every message box
    // or dialog) leave everything alone, also while the building is still
    // empty: repeating the set-up would move the colour fields' border back
    // to yellow without changing the colour, and forget the reference vertex.
    if (P.Eingerichtet || P.AnzSteine != 0) return;
    P.Eingerichtet = true;
    ProjektionSetzen(P);
    SzenenTabellenAnlegen(P);
    for (const Farbfeld& ff : Farbfelder) P.Form1[ff.name].Rahmen = std::string(ff.name) == "Bgelb";
    P.AnzSteine = 0;
    P.Sicht.SzBau.AnzFl = 0;
    P.Sicht.SzModel.AnzFl = 0;
    HistorieLeeren(P);
    P.RefEcke = -1;
    P.Lagen.Lagentabelle[0].Hoehe = 0;
    P.Lagen.Lagenzahl = 1;
    P.Lagen.LageplanAktiv = false;
    // The scenes get their images from the ports before BildLoeschen is called on them.
    P.Sicht.SzBau.Bild = P.io.bau;
    P.Sicht.SzModel.Bild = P.io.model;
    BildLoeschen(P.Sicht.SzBau);
    BildLoeschen(P.Sicht.SzModel);
    P.Sicht.AktSzene = &P.Sicht.SzModel;
    P.Titel = StandardTitel;
}

// A No to closing, or a failed save, returns before WiederherstellungBeenden, so that step is
// reached only when the window may close. The question about saving comes only with AnzSteine
// above 1; a No to it closes without saving.
bool FormClose(Programm& P) {
    P.SchliessenAngefordert = false;
    if (!P.io.meldungen->Frage("Quirlo3D schließen?")) return false;
    // A save that fails keeps the window open: closing now would lose the
    // building, and the error box has told the builder why.
    if (P.AnzSteine > 1 && P.io.meldungen->Frage(P.Titel + " speichern?") && !BauwerkSpeichern(P)) return false;
    // A normal end: the building is saved or the builder chose not to.
    WiederherstellungBeenden(P);
    return true;
}

void Beenden1Click(Programm& P) { P.SchliessenAngefordert = true; }

void Version1Click(Programm& P) { P.io.meldungen->Meldung(VersionText()); }

void BSteineClick(Programm& P, const std::string& caption) {
    const int index = IndexVonKnopf(caption);
    // Buttons without a plan are already inactive, but the handler can be called with any caption,
    // so the same test guards it.
    if (!PlanVorhanden(index)) return;
    // Slot 0 of Bauwerk holds the stone shown in the model view. Its bounds are computed from the
    // new corners, so they have to follow SteinErzeugen.
    P.Bauwerk[0].Stein = SteinErzeugen(index, P.AktFarbe);
    P.Sicht.AktSzene = &P.Sicht.SzModel;
    P.AutoRefEcke = false;
    P.Bauwerk[0].Grenzen = GrenzenBerechnen(P.Bauwerk[0].Stein.Ecken);
    RefEckeStart(P);
    ModellZeigen(P);
}

// The loop visits all four fields so that the border leaves the old one as it reaches the new one.
// An unknown name would clear every border and keep the current colour.
void FarbClick(Programm& P, const std::string& feld) {
    for (int i = 0; i < 4; ++i) {
        const bool gewaehlt = feld == Farbfelder[i].name;
        P.Form1[Farbfelder[i].name].Rahmen = gewaehlt;
        if (gewaehlt) P.AktFarbe = static_cast<std::uint8_t>(i);
    }
    ModellZeigen(P);
}

}  // namespace q3d
