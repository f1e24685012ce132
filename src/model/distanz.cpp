/*
 * Fills Form3 with one column of controls per axis and turns the entered distances into steps of
 * the marked group. The menu handlers set the caption, FormActivate derives the mode from it and
 * loads the fields from P.Editieren, and AusfuehrenClick reads them back and runs one step per
 * axis that is not zero. Copying and moving remember their distances separately, so DistModus has
 * to be set before Distanzen is called.
 */
#include "model/distanz.h"

#include <array>

#include "model/dialogfelder.h"
#include "model/gruppe.h"
#include "model/markieren.h"

namespace q3d {

namespace {

struct Stufe {
    const char* name;  // middle of the button names: x64l, x1r, ...
    const char* text;  // row label
    double mm;
};
// The steps derive from a stone of 25 mm: 1/64 is 25 / 64 = 0.390625 mm, two stones are 50 mm.
const std::array<Stufe, 6> Stufen = {{
    {"64", "1/64", 0.390625},
    {"32", "1/32", 0.78125},
    {"16", "1/16", 1.5625},
    {"8", "1/8", 3.125},
    {"1", "1 Stein", 25},
    {"2", "2 Steine", 50},
}};

struct Spalte {
    char achse;       // prefix of the button names
    const char* feld;
    char richtung;    // direction letter handed to DistanzAusfuehren
    const char* kopf1;
    const char* kopf2;
    const char* minusName;  // suffix and caption of the negative button
    const char* minusText;
    const char* plusName;
    const char* plusText;
};
// The order x, y, z must match the array from Distanzen, because the handlers pair the two by
// index. One direction letter per axis is enough, as the sign of the distance picks the side.
const std::array<Spalte, 3> Spalten = {{
    {'x', "XAchse", 'l', " X-Achse", "(Achsen-Richtung: - links | rechts +)", "l", "nach links", "r", "nach rechts"},
    {'y', "YAchse", 'o', " Y-Achse", "(Achsen-Richtung:  - unten | oben +)", "u", "nach unten", "o", "nach oben"},
    {'z', "ZAchse", 'h', "Z-Achse", "(Achsen-Richtung: - vorn | hinten +)", "v", "nach vorn", "h", "nach hinten"},
}};

std::array<double*, 3> Distanzen(Programm& P) {
    EditierZustand& E = P.Editieren;
    const size_t m = static_cast<size_t>(E.DistModus);
    return {&E.DistX[m], &E.DistY[m], &E.DistZ[m]};
}

void Schreiben(Programm& P, const std::string& feld, double mm) {
    FeldSchreiben(P, P.Form3, feld, mm);
    P.Form3.Fokus = feld;
}

}  // namespace

void DistanzAufbauen(Programm& P) {
    Formular& f = P.Form3;
    f.Name = "Form3";
    f.Caption = "Distanz";
    f.Breite = 740;
    f.Hoehe = 420;
    f.Elemente.clear();
    Element& kopf = Beschriftung(f, "Kopf", "Einstellung der Distanz", 16, 8, 400);
    kopf.SchriftGroesse = 12;
    kopf.Fett = true;
    Beschriftung(f, "Richtung", "Verschiebung in Richtung ", 16, 32, 300);
    for (size_t c = 0; c < Spalten.size(); ++c) {
        const Spalte& s = Spalten[c];
        const std::string a(1, s.achse);
        const std::string feld = s.feld;
        const int x0 = 16 + 240 * static_cast<int>(c);
        Beschriftung(f, a + "Kopf1", s.kopf1, x0, 56, 230);
        Beschriftung(f, a + "Kopf2", s.kopf2, x0, 72, 230);
        Eingabefeld(f, feld, x0, 96, 100);
        Beschriftung(f, a + "Einheit", "[mm]", x0 + 106, 99, 40);
        Knopf(f, a + "0", "rücksetzen", x0, 124, 110, [feld](Programm& P) { Schreiben(P, feld, 0); });
        Knopf(f, a + "Vzw", "Vz-Wechsel", x0 + 116, 124, 110, [feld](Programm& P) {
            if (const auto w = FeldLesen(P, P.Form3, feld)) Schreiben(P, feld, -*w);
        });
        Beschriftung(f, a + "Haeufig", "häufig gebrauchte Distanzen:", x0, 158, 230);
        for (size_t r = 0; r < Stufen.size(); ++r) {
            const Stufe& st = Stufen[r];
            const double mm = st.mm;
            const int y = 178 + 28 * static_cast<int>(r);
            // Both buttons of a row share one positive step and differ in sign: x8l writes -3.125
            // and x8r writes 3.125. They replace the field's content rather than add to it.
            Knopf(f, a + st.name + s.minusName, s.minusText, x0, y, 80,
                  [feld, mm](Programm& P) { Schreiben(P, feld, -mm); });
            Beschriftung(f, a + "Stufe" + st.name, st.text, x0 + 86, y + 4, 56);
            Knopf(f, a + st.name + s.plusName, s.plusText, x0 + 146, y, 80,
                  [feld, mm](Programm& P) { Schreiben(P, feld, mm); });
        }
    }
    Knopf(f, "Ausfuehren", "Ausführen", 16, 356, 100, distanz::AusfuehrenClick);
    Knopf(f, "Ende", "Schließen", 616, 356, 100, distanz::EndeClick);
}

void VersetzenDialog(Programm& P, const std::string& titel) {
    if (!AllesMarkierenFrage(P)) return;
    P.Form3.Caption = titel;
    DialogZeigen(P, P.Form3, distanz::FormActivate);
}

void Kopieren1Click(Programm& P) { VersetzenDialog(P, KopierenTitel); }
void Verschieben1Click(Programm& P) { VersetzenDialog(P, VerschiebenTitel); }

namespace distanz {

void FormActivate(Programm& P) {
    // Only the first letter decides, so a reworded title for moving must still begin with V; any
    // other caption means copying.
    P.Editieren.DistModus = P.Form3.Caption.starts_with("V") ? DistVerschieben : DistKopieren;
    P.Form3.Fokus = "XAchse";
    const auto d = Distanzen(P);
    for (size_t i = 0; i < 3; ++i) FeldSchreiben(P, P.Form3, Spalten[i].feld, *d[i]);
}

void AusfuehrenClick(Programm& P) {
    const auto d = Distanzen(P);
    // Values are stored field by field: if the second one cannot be read, the first is already
    // remembered.
    for (size_t i = 0; i < 3; ++i) {
        const auto w = FeldLesen(P, P.Form3, Spalten[i].feld);
        if (!w) return;  // the dialog stays open, nothing is carried out
        *d[i] = *w;
    }
    // Index 0 gives 'v' and 1 gives 'k', so the values of DistVerschieben and DistKopieren must
    // keep to this order.
    const char modus = "vk"[P.Editieren.DistModus];
    int schritte = 0;
    for (double* a : d) schritte += *a != 0;
    // Each axis is a step of its own; all of them fit or none is made.
    if (!GruppePasst(P, schritte)) return;
    // Each step works on the marked copies the previous one left. When copying, 25 in x and 50 in
    // y therefore add two copies of the group: an unmarked one shifted in x only and a marked one
    // shifted in both.
    for (size_t i = 0; i < 3; ++i)
        if (*d[i] != 0) DistanzAusfuehren(P, modus, Spalten[i].richtung, *d[i]);
    P.Form3.Offen = false;
}

void EndeClick(Programm& P) {
    // Closing always works; a field that holds no number keeps the value
    // remembered before.
    const auto d = Distanzen(P);
    for (size_t i = 0; i < 3; ++i)
        if (const auto w = ZahlLesen(P.Form3[Spalten[i].feld].Text, P.Region.Dezimaltrenner)) *d[i] = *w;
    P.Form3.Offen = false;
}

}  // namespace distanz

}  // namespace q3d
