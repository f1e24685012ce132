/*
 * Fills the form P.Form4, shows it and carries the chosen step size, paper and stability check
 * back to P.Anleitung. AnleitungDialogAufbauen has to make the controls first, since Aktivieren
 * and WeiterClick look them up by the keys in anleitung_feld. Settings change only in WeiterClick,
 * after the number has passed its check, so cancelling leaves them as they were.
 */
#include "ausgabe/anleitung_dialog.h"

#include <charconv>

#include "model/dialogfelder.h"

namespace q3d {

namespace {

void Aktivieren(Programm& P) {
    Formular& f = P.Form4;
    f[anleitung_feld::Schrittgroesse].Text = std::to_string(P.Anleitung.Schrittgroesse);
    f[anleitung_feld::Letter].Angekreuzt = P.Anleitung.Letter;
    f[anleitung_feld::Standfestigkeit].Angekreuzt = P.Anleitung.Standfestigkeit;
    f.Fokus = anleitung_feld::Schrittgroesse;
    // Only WeiterClick turns this to true, so leaving the dialog any other way counts as
    // cancelled.
    f.Ergebnis = false;
}

void WeiterClick(Programm& P) {
    Formular& f = P.Form4;
    const std::string& text = f[anleitung_feld::Schrittgroesse].Text;
    // std::from_chars skips no blanks, so spaces at both ends are cut off here. Text of blanks
    // alone gives an empty range, which from_chars reports as an error.
    size_t a = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    int n = 0;
    const char* anfang = a == std::string::npos ? text.data() : text.data() + a;
    const char* ende = e == std::string::npos ? text.data() : text.data() + e + 1;
    const auto [rest, fehler] = std::from_chars(anfang, ende, n);
    // The number must fill the whole range: "12 3" stops at the blank and is refused, as is a
    // value too large for int. The form stays open.
    if (fehler != std::errc() || rest != ende || n < 1 || n > MaxSchrittgroesse) {
        P.io.meldungen->Meldung(SchrittgroesseFehlerText(text));
        f.Fokus = anleitung_feld::Schrittgroesse;
        return;
    }
    P.Anleitung.Schrittgroesse = n;
    P.Anleitung.Letter = f[anleitung_feld::Letter].Angekreuzt;
    P.Anleitung.Standfestigkeit = f[anleitung_feld::Standfestigkeit].Angekreuzt;
    f.Ergebnis = true;
    f.Offen = false;
}

void AbbrechenClick(Programm& P) {
    P.Form4.Ergebnis = false;
    P.Form4.Offen = false;
}

}  // namespace

std::string SchrittgroesseFehlerText(const std::string& eingabe) {
    return "„" + eingabe + "“ ist keine ganze Zahl von 1 bis " + std::to_string(MaxSchrittgroesse) + ".";
}

void AnleitungDialogAufbauen(Programm& P) {
    Formular& f = P.Form4;
    f.Name = "Form4";
    f.Caption = "Bauanleitung";
    f.Breite = 360;
    f.Hoehe = 150;
    // Without this a second call would add the controls twice.
    f.Elemente.clear();
    Beschriftung(f, "SchrittText", "Höchstens so viele neue Steine je Schritt:", 16, 16, 260);
    Eingabefeld(f, anleitung_feld::Schrittgroesse, 280, 12, 60);
    Ankreuzfeld(f, anleitung_feld::Letter, "Papier US Letter statt A4", 16, 44, 320);
    Ankreuzfeld(f, anleitung_feld::Standfestigkeit, "Nach jedem Schritt prüfen, ob der Bau steht", 16, 68, 320);
    Knopf(f, anleitung_feld::Weiter, "Weiter …", 16, 100, 110, WeiterClick);
    Knopf(f, anleitung_feld::Abbrechen, "Abbrechen", 234, 100, 110, AbbrechenClick);
}

bool AnleitungDialog(Programm& P) {
    DialogZeigen(P, P.Form4, Aktivieren);
    return P.Form4.Ergebnis;
}

}  // namespace q3d
