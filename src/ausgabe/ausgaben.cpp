#include "ausgabe/ausgaben.h"

#include "ausgabe/anleitung.h"
#include "platform/sicheres_schreiben.h"

namespace q3d {

bool BildSchreiben(Programm& P, const Leinwand& bild, const std::string& pfad, Bildformat format) {
    if (P.io.bildausgabe->Speichern(bild.Abbild(), pfad, format)) return true;
    P.io.meldungen->Fehler(P.io.bildausgabe->Fehlertext() + " (" + ZielBezeichnung(pfad) + ")");
    return false;
}

const Leinwand& GezeigtesBild(const Programm& P) {
    // The plan's box lies over the building view while it is shown, also
    // after a press that cleared LageplanAktiv.
    const Element* box = P.Form1.Suchen(Elementname::LageplanBox);
    return box && box->Sichtbar ? *P.io.lageplan : *P.io.bau;
}

void BauanleitungalsPDF1Click(Programm& P) {
    if (!P.io.dokument) return;
    const auto pfad = P.io.dateiwahl->Speichern({"pdf", "Bauanleitung " + P.Titel, "*.pdf|*.pdf"});
    if (pfad) AnleitungSchreiben(P, *pfad);
}

void Bildexportieren1Click(Programm& P) {
    if (!P.io.bildausgabe) return;
    const auto pfad = P.io.dateiwahl->Speichern({"png", P.Titel, "*.png|*.png"});
    if (pfad) BildSchreiben(P, GezeigtesBild(P), *pfad);
}

}  // namespace q3d
