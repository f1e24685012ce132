#include "fenster/hauptfenster.h"

#include "fenster/info.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/wiederherstellung.h"
#include "kommando/ausgaben.h"
#include "layers/lagenbox.h"
#include "material/listenfenster.h"
#include "model/bauen.h"
#include "model/distanz.h"
#include "model/drehwinkel.h"
#include "model/loeschen.h"
#include "model/markieren.h"
#include "model/pruefen.h"
#include "model/setzen.h"
#include "view/drucken.h"
#include "view/sicht.h"
#include <utility>

namespace q3d {

namespace {

std::vector<std::string> Reihe(int von, int bis) {
    std::vector<std::string> r;
    for (int i = von; i <= bis; ++i) r.push_back(std::to_string(i));
    return r;
}

constexpr int KnopfBreite = 29;
constexpr int KnopfHoehe = 16;
constexpr int PaletteLinks = 6;
constexpr int PaletteOben = 24;
constexpr int PaletteSpalten = 11;

struct Farbfeld {
    const char* name;
    int x, y;
    Farbwert farbe;
    const char* text;
};
constexpr Farbwert Blaugrau = Rgb(143, 146, 169);
const Farbfeld Farbfelder[4] = {{"Bgelb", 3, 0, Rgb(232, 229, 178), ""},
                                {"Brot", 87, 0, Rgb(207, 94, 75), ""},
                                {"Bblau", 171, -1, Blaugrau, "."},
                                {"Bschwarz", 254, -1, Rgb(0, 0, 0), "."}};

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
            if (platz == PaletteSpalten) {
                platz = 0;
                ++zeile;
            }
            bool zweiter = false;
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
            k.BeiKlick = [c](Programm& P) { BSteineClick(P, c); };
            f.Hinzufuegen(k);
            ++platz;
        }
        ++zeile;
    }
}

void FensterElemente(Formular& f) {
    f.Name = "Form1";
    f.Caption = "Quirlo3D";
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
        if (*ff.text) e.Textfarbe = Blaugrau;
        e.Rahmen = std::string(ff.name) == "Bgelb";
        const std::string name = ff.name;
        e.BeiKlick = [name](Programm& P) { FarbClick(P, name); };
        f.Hinzufuegen(e);
    }
    PaletteAufbauen(f);

    Element bau;
    bau.Name = "Bau";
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
    balken.Name = "ProgressBar1";
    balken.Art = Elementart::Fortschrittsbalken;
    balken.x = 328;
    balken.y = 783;
    balken.Breite = 1105;
    balken.Hoehe = 17;
    balken.Sichtbar = false;
    f.Hinzufuegen(balken);
}

std::vector<Menueintrag> MenueTabelle() {
    return {
        {"&Datei", "Öffnen", "Eingabe1Click", Eingabe1Click},
        {"&Datei", "Speichern unter", "Ausgabe1Click", Ausgabe1Click},
        {"&Datei", "Speichern", "SpeichernClick", SpeichernClick},
        {"&Datei", "Drucken", "Drucken1Click", Drucken1Click},
        {"&Datei", "Speichern Baugruppe", "SpeichernBaugruppe1Click", SpeichernBaugruppe1Click},
        {"&Datei", "Anbau Baugruppe", "AnbauBaugruppe1Click", AnbauBaugruppe1Click},
        {"&Datei", "Bauanleitung als PDF …", "BauanleitungalsPDF1Click", BauanleitungalsPDF1Click},
        {"&Datei", "Bild exportieren …", "Bildexportieren1Click", Bildexportieren1Click},
        {"&Datei", "Beenden", "Beenden1Click", Beenden1Click},
        {"Bearbeiten", "Kopieren", "Kopieren1Click", Kopieren1Click},
        {"Bearbeiten", "Verschieben", "Verschieben1Click", Verschieben1Click},
        {"Bearbeiten", "löschen", "lschen1Click", lschen1Click},
        {"Bearbeiten", "alles löschen", "alleslschen1Click", alleslschen1Click},
        {"Bearbeiten", "undo", "undo1Click", undo1Click},
        {"Bearbeiten", "Prüfen", "Pruefen1Click", Pruefen1Click},
        {"Markieren am RefPkt", "über", "ueber1Click", ueber1Click},
        {"Markieren am RefPkt", "unter", "unter1Click", unter1Click},
        {"Markieren am RefPkt", "vor", "vor1Click", vor1Click},
        {"Markieren am RefPkt", "hinter", "hinter1Click", hinter1Click},
        {"Markieren am RefPkt", "links", "links1Click", links1Click},
        {"Markieren am RefPkt", "rechts", "rechts1Click", rechts1Click},
        {"Markieren am RefPkt", "alles", "alles1Click", alles1Click},
        {"Markieren am RefPkt", "RefPkt zentral", "RefPktzentral1Click", RefPktzentral1Click},
        {"Drehen", "Stein", "Stein1Click", Stein1Click},
        {"Drehen", "Baugruppe", "Baugruppe1Click", Baugruppe1Click},
        {"Lagen", "Übersicht", "LagUebersiClick", {}},
        {"Lagen", "Übersicht neu", "bersichtneu1Click", {}},
        {"Lagen", "Lagen einfügen", "Lageneinfgen1Click", {}},
        {"Lagen", "Lage am Ref.Pkt", "LageamRefPkt1Click", {}},
        {"Lagen", "Lage am letzten Stn", "LageamletztenStn1Click", {}},
        {"Lagen", "zurück zur Lage", "zurLage1Click", {}},
        {"Material", "Vorgabe", "Vorgabe1Click", {}},
        {"Material", "Vorrat", "Vorrat1Click", {}},
        {"Material", "übrige Steine", "brigeSteine1Click", {}},
        {"Material", "fehlende Steine", "fehlendeSteine1Click", {}},
        {"Material", "Steinsuche", "Steinsuche1Click", {}},
        {"Material", "Verbrauch", "Verbrauch1Click", {}},
        {"Material", "Bausteinliste", "Bausteinliste1Click", {}},
        {"Material", "Ergänzung …", "Ergaenzung1Click", {}},
        {"Info", "Hilfe", "Hilfe1Click", Hilfe1Click},
        {"Info", "Version", "Version1Click", Version1Click},
    };
}

}  // namespace

const std::vector<Palettengruppe>& Palette() {
    static const std::vector<Palettengruppe> palette = [] {
        std::vector<Palettengruppe> p = {
            {"Quader", 2, {"1", "2", "3", "4", "5", "6", "8", "10", "11", "12", "15", "16", "17", "18", "19", "20"}},
            {"Balken", 2, {"21", "22", "23", "24", "25", "487", "488", "26", "28", "29", "30", "31", "32", "33",
                           "34", "35", "36", "37", "38", "39", "40", "45", "46", "49", "50", "51", "52", "53", "54",
                           "55", "56"}},
            {"Platten", 2, {"58", "59", "60", "61", "62", "63", "64", "65"}},
            {"Kleinsteine", 3, Reihe(66, 83)},
            {"1/8 Steine", 2, Reihe(84, 90)},
            {"Brücken", 2, {"95",   "95a",  "95b", "97",  "97a",  "97b", "98",  "98a", "100", "100a", "101",
                            "101a", "102",  "102a", "103a", "104a", "107", "108", "108a", "110", "110a", "112",
                            "112a", "113",  "113a", "114", "114a", "115", "115a", "118", "122", "123",  "124",
                            "126",  "127",  "130", "131", "134",  "135", "136", "137", "140", "141",  "142",
                            "144",  "145",  "146", "149", "150",  "153", "154", "159", "160", "165",  "166",
                            "167",  "168",  "169", "170", "173",  "174"}},
            {"Säulen", 2, {"179", "181", "186", "188", "192", "196", "197", "198", "199", "200", "202"}},
            {"Dachsteine", 2, {"208", "210", "211", "212", "213", "214", "215", "216", "217", "218", "220",
                               "221", "222", "223", "224", "225", "226", "227", "228", "230", "231", "232",
                               "254", "255", "256", "257", "259", "260", "262", "264", "265", "266", "267",
                               "269", "270", "272", "273", "274", "275", "276", "277", "278", "279", "280",
                               "281", "282", "284", "286", "288", "289", "290", "291", "292", "293", "297",
                               "299", "301", "302", "305", "307", "309", "310", "311", "312"}},
            {"Rund", 1, {"316", "318", "319", "320", "321", "322", "323", "324", "325", "326"}},
            {"Konsole", 2, {"332", "334", "335", "336", "337", "339"}},
            {"8Eck", 1, {"340", "342", "344", "350", "352", "354", "360", "363", "364", "365", "412", "430",
                         "448", "450", "451", "486", "487", "488", "507", "512", "523", "525", "577"}},
            {"Mosaik", 2, {"680", "682", "683"}},
            {"GB", 1, {"1305", "1326", "1437", "1438", "AF44", "AF45", "AF46", "KK25", "KK26", "KK90"}},
            {"Kisten", 2, {"10x7", "13x9", "15x11", "16x12"}},
        };
        return p;
    }();
    return palette;
}

int IndexVonKnopf(const std::string& caption) {
    const auto& k = Katalog();
    for (int i = 0; i < KatalogGroesse; ++i) {
        const std::string& n = k[static_cast<size_t>(i)].Name;
        if (n == caption || (n.size() > 1 && n[0] == 'K' && n.substr(1) == caption && i >= KatalogGroesse - 4))
            return i;
    }
    return KatalogGroesse - 1;
}

std::string KnopfName(const std::string& caption, bool zweiter) {
    return "B" + caption + (zweiter ? "_2" : "");
}

std::string VersionText() {
    return std::string("Diese Version von Quirlo3D wurde zuletzt am ") + VersionsDatum + " überarbeitet.";
}

void HauptfensterAufbauen(Programm& P) {
    FensterElemente(P.Form1);
    P.Menue = MenueTabelle();
    DrehwinkelAufbauen(P);
    DistanzAufbauen(P);
    MaterialAufbauen(P);
    LagenAufbauen(P);
}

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
    P.AnzHist = 0;
    P.RefEcke = -1;
    P.Lagen.Lagentabelle[0].Hoehe = 0;
    P.Lagen.Lagenzahl = 1;
    P.Lagen.LageplanAktiv = false;
    P.Sicht.SzBau.Bild = P.io.bau;
    P.Sicht.SzModel.Bild = P.io.model;
    P.Sicht.AktSzene = &P.Sicht.SzBau;
    BildLoeschen(P);
    P.Sicht.AktSzene = &P.Sicht.SzModel;
    BildLoeschen(P);
    P.Titel = StandardTitel;
}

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
    if (!PlanVorhanden(index)) return;
    P.Bauwerk[0].Stein = SteinErzeugen(index, P.AktFarbe);
    P.Sicht.AktSzene = &P.Sicht.SzModel;
    P.AutoRefEcke = false;
    P.Bauwerk[0].Grenzen = GrenzenBerechnen(P.Bauwerk[0].Stein.Ecken);
    RefEckeStart(P);
    ModellZeigen(P);
}

void FarbClick(Programm& P, const std::string& feld) {
    for (int i = 0; i < 4; ++i) {
        const bool gewaehlt = feld == Farbfelder[i].name;
        P.Form1[Farbfelder[i].name].Rahmen = gewaehlt;
        if (gewaehlt) P.AktFarbe = static_cast<std::uint8_t>(i);
    }
    ModellZeigen(P);
}

}  // namespace q3d
