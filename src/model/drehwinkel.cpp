/*
 * Builds Form2 with one column of controls per axis and applies the entered angles to the current
 * stone or the marked group. The menu handlers set the caption, from which FormActivate derives
 * DrehModus before it loads the fields. AusfuehrenClick stores the fields through FelderLesen and
 * then turns about each axis whose angle is not zero. Winkel picks the angles by DrehModus, so
 * stone and group each remember their own.
 */
#include "model/drehwinkel.h"

#include <array>
#include <cmath>
#include <numbers>

#include "model/dialogfelder.h"
#include "model/gruppe.h"
#include "model/markieren.h"
#include "view/drehen.h"

namespace q3d {

namespace {

struct Vorgabe {
    const char* name;  // button name without its axis letter
    const char* text;
    double grad;
};

// Angle in degrees of a slope that rises 1 over a run of n: n = 2 gives atan(0.5), about 26.565.
double Steigung(double n) { return std::atan(1 / n) * 180 / std::numbers::pi; }

// Only grad sets the angle; name merely becomes part of the button's name and need not match it,
// as 36stel with the slope 1:32 shows.
const std::array<Vorgabe, 11>& Vorgaben() {
    static const std::array<Vorgabe, 11> v = {{
        {"225", "22,5°", 22.5},
        {"45", "45°", 45},
        {"90", "90°", 90},
        {"180", "180°", 180},
        {"Halbe", "1:2  (26,565°)", Steigung(2)},
        {"Viertel", "1:4  (14,036°)", Steigung(4)},
        {"Achtel", "1:8 (7,125°) ", Steigung(8)},
        {"24stel", "1:24 (2,386°) ", Steigung(24)},
        {"36stel", "1:32 (1,790°) ", Steigung(32)},
        {"48stel", "1:48 (1,193°) ", Steigung(48)},
        {"60stel", "1:64 (0,895°) ", Steigung(64)},
    }};
    return v;
}

struct Spalte {
    char achse;         // 'x', 'y', 'z': prefix of the button names
    const char* feld;   // edit field
    const char* kopf1;
    const char* kopf2;
};
// The index here selects the pointer from Winkel, and index plus one is the axis number passed to
// the turning functions, so the order x, y, z must stay.
const std::array<Spalte, 3> Spalten = {{
    {'x', "XAchse", "Drehung um die X-Achse", "(Achsen-Richtung: links-rechts)"},
    {'y', "YAchse", "Drehung um die Y-Achse", "(Achsen-Richtung:  oben-unten)"},
    {'z', "ZAchse", "Drehung um die Z-Achse", "(Achsen-Richtung:  vorn-hinten)"},
}};

std::array<double*, 3> Winkel(Programm& P) {
    EditierZustand& E = P.Editieren;
    return {&E.WinkelX[E.DrehModus], &E.WinkelY[E.DrehModus], &E.WinkelZ[E.DrehModus]};
}

// Reads the three fields into the remembered angles, stopping at the first
// field that holds no number.
bool FelderLesen(Programm& P) {
    const auto ziel = Winkel(P);
    for (size_t i = 0; i < 3; ++i) {
        const auto w = FeldLesen(P, P.Form2, Spalten[i].feld);
        // Fields before the failing one have already been stored.
        if (!w) return false;
        *ziel[i] = *w;
    }
    return true;
}

}  // namespace

void DrehwinkelAufbauen(Programm& P) {
    Formular& f = P.Form2;
    f.Name = "Form2";
    f.Caption = "Drehwinkel";
    f.Breite = 620;
    f.Hoehe = 560;
    f.Elemente.clear();
    Element& kopf = Beschriftung(f, "Kopf", "Einstellung des Drehwinkels", 16, 8, 400);
    kopf.SchriftGroesse = 12;
    kopf.Fett = true;
    for (size_t c = 0; c < Spalten.size(); ++c) {
        const Spalte& s = Spalten[c];
        const std::string a(1, s.achse);
        const std::string feld = s.feld;
        const int x0 = 16 + 200 * static_cast<int>(c);
        Beschriftung(f, a + "Kopf1", s.kopf1, x0, 40, 190);
        Beschriftung(f, a + "Kopf2", s.kopf2, x0, 56, 190);
        Eingabefeld(f, feld, x0, 80, 100);
        Beschriftung(f, a + "Einheit", "in Grad", x0 + 106, 83, 60);
        Knopf(f, a + "aufNull", "auf Null setzen", x0, 108, 130, [feld](Programm& P) {
            FeldSchreiben(P, P.Form2, feld, 0);
            P.Form2.Fokus = feld;
        });
        Knopf(f, "Vzu" + a, "Vorzeichenumkehr", x0, 136, 130, [feld](Programm& P) {
            if (const auto w = FeldLesen(P, P.Form2, feld)) FeldSchreiben(P, P.Form2, feld, -*w);
        });
        Beschriftung(f, a + "Haeufig", "häufig gebraucht:", x0, 170, 130);
        for (size_t k = 0; k < Vorgaben().size(); ++k) {
            const Vorgabe& v = Vorgaben()[k];
            const double grad = v.grad;
            // Eleven rows spaced 26 apart from 188 put the last button at 448, above the bottom
            // row at 486.
            Knopf(f, a + v.name, v.text, x0, 188 + 26 * static_cast<int>(k), 130, [feld, grad](Programm& P) {
                FeldSchreiben(P, P.Form2, feld, grad);
                P.Form2.Fokus = feld;
            });
        }
    }
    Knopf(f, "Ende", "Abbrechen", 16, 486, 100, drehwinkel::EndeClick);
    Knopf(f, "Ausfuehren", "Ausführen", 496, 486, 100, drehwinkel::AusfuehrenClick);
}

void Stein1Click(Programm& P) {
    P.Form2.Caption = DrehenSteinTitel;
    DialogZeigen(P, P.Form2, drehwinkel::FormActivate);
}

void Baugruppe1Click(Programm& P) {
    if (!AllesMarkierenFrage(P)) return;
    P.Form2.Caption = DrehenGruppeTitel;
    DialogZeigen(P, P.Form2, drehwinkel::FormActivate);
}

namespace drehwinkel {

void FormActivate(Programm& P) {
    // A leading B selects the group, anything else the single stone. This must come before Winkel,
    // which would otherwise return the angles of the mode used last.
    P.Editieren.DrehModus = P.Form2.Caption.starts_with("B") ? DrehenGruppe : DrehenStein;
    const auto w = Winkel(P);
    for (size_t i = 0; i < 3; ++i) FeldSchreiben(P, P.Form2, Spalten[i].feld, *w[i]);
    P.Form2.Fokus = "XAchse";
}

void AusfuehrenClick(Programm& P) {
    if (!FelderLesen(P)) return;  // the dialog stays open
    const auto w = Winkel(P);
    const bool gruppe = P.Editieren.DrehModus == DrehenGruppe;
    if (gruppe) {
        // Each turn of the group appends a copy of every marked stone, while the source keeps its
        // slot as deleted. So 10 marked stones with the angles 30, 0 and 90 need room for 20 more.
        int schritte = 0;
        for (double* a : w) schritte += *a != 0;
        // All turns or none: a full building must not stop half-way.
        if (!GruppePasst(P, schritte)) return;
    }
    // Turns about different axes do not commute, so another order would give another result.
    for (int achse = 1; achse <= 3; ++achse) {
        const double winkel = *w[static_cast<size_t>(achse - 1)];
        // For a group, a turn by 0 would still copy every marked stone and use room that the count
        // above left out.
        if (winkel == 0) continue;
        if (gruppe)
            GruppeDrehen(P, achse, winkel);
        else
            ModellDrehen(P, achse, winkel);
    }
    P.Form2.Offen = false;
}

void EndeClick(Programm& P) {
    // Cancelling always closes; a field that holds no number keeps the
    // value remembered before.
    const auto ziel = Winkel(P);
    // The typed angles are kept for the next opening in this mode, although nothing is turned.
    for (size_t i = 0; i < 3; ++i)
        if (const auto w = ZahlLesen(P.Form2[Spalten[i].feld].Text, P.Region.Dezimaltrenner)) *ziel[i] = *w;
    P.Form2.Offen = false;
}

}  // namespace drehwinkel

}  // namespace q3d
