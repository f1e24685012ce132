/*
 * Moves numbers between a dialog's edit fields and the program, shows dialogs modally, and builds
 * their controls. Writing and reading use the same decimal separator from the region settings, so
 * a text written by FeldSchreiben can be read by FeldLesen.
 */
#include "model/dialogfelder.h"

namespace q3d {

// The field keeps only three decimals: 22.12345 comes back from it as 22.123.
void FeldSchreiben(Programm& P, Formular& f, const std::string& feld, double x) {
    f[feld].Text = ZahlText(x, 3, P.Region.Dezimaltrenner);
}

std::optional<double> FeldLesen(Programm& P, Formular& f, const std::string& feld) {
    const std::string& text = f[feld].Text;
    const std::optional<double> wert = ZahlLesen(text, P.Region.Dezimaltrenner);
    // Tests for a missing number, not for zero, so an entered 0 is accepted.
    if (!wert) {
        P.io.meldungen->Fehler(KeineZahlMeldung(text, P.Region.Dezimaltrenner));
        // Puts the user back into the field that has to be corrected.
        f.Fokus = feld;
    }
    return wert;
}

void DialogZeigen(Programm& P, Formular& f, void (*aktivierung)(Programm&)) {
    f.Offen = true;
    // The activation runs before the modal call, which returns only after closing; run later, it
    // would fill the fields too late.
    aktivierung(P);
    P.io.formulare->ModalZeigen(f.Name);
    f.Offen = false;
}

Element& Beschriftung(Formular& f, const std::string& name, const std::string& text, int x, int y, int breite) {
    Element e;
    e.Name = name;
    e.Art = Elementart::Beschriftung;
    e.Text = text;
    e.x = x;
    e.y = y;
    e.Breite = breite;
    e.Hoehe = 16;
    return f.Hinzufuegen(std::move(e));
}

Element& Knopf(Formular& f, const std::string& name, const std::string& text, int x, int y, int breite, Handler h) {
    Element e;
    e.Name = name;
    e.Art = Elementart::Knopf;
    e.Text = text;
    e.x = x;
    e.y = y;
    e.Breite = breite;
    e.Hoehe = 24;
    e.BeiKlick = std::move(h);
    return f.Hinzufuegen(std::move(e));
}

Element& Eingabefeld(Formular& f, const std::string& name, int x, int y, int breite) {
    Element e;
    e.Name = name;
    e.Art = Elementart::Eingabe;
    e.x = x;
    e.y = y;
    e.Breite = breite;
    e.Hoehe = 21;
    e.Rahmen = true;
    return f.Hinzufuegen(std::move(e));
}

Element& Ankreuzfeld(Formular& f, const std::string& name, const std::string& text, int x, int y, int breite) {
    Element e;
    e.Name = name;
    e.Art = Elementart::Ankreuzfeld;
    e.Text = text;
    e.x = x;
    e.y = y;
    e.Breite = breite;
    e.Hoehe = 20;
    return f.Hinzufuegen(std::move(e));
}

}  // namespace q3d
