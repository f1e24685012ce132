/*
 * Carries out the export commands: each handler asks the user for what it needs, then hands the
 * building, a picture or one stone to the matching writer. Cancelling a dialog or file chooser
 * ends the handler with nothing written. The glTF, STL and web page handlers share Exportieren,
 * which shows the error text their writers fill in, while pictures go through BildSchreiben.
 */
#include "ausgabe/ausgaben.h"

#include "ausgabe/anleitung.h"
#include "ausgabe/anleitung_dialog.h"
#include "ausgabe/gltf_export.h"
#include "ausgabe/stl_export.h"
#include "ausgabe/utf8_datei.h"
#include "ausgabe/webseite.h"
#include "platform/sicheres_schreiben.h"

namespace q3d {

// Uses P.io.bildausgabe untested, so a caller checks it first, as Bildexportieren1Click does.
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
    // Without a document port not even the dialog opens.
    if (!P.io.dokument || !AnleitungDialog(P)) return;
    const auto pfad = P.io.dateiwahl->Speichern({"pdf", "Bauanleitung " + P.Titel, "*.pdf|*.pdf"});
    // A failed write has already shown its error box, so the result is not needed here.
    if (pfad) AnleitungSchreiben(P, *pfad);
}

void Bauanleitungdrucken1Click(Programm& P) {
    if (P.io.dokument && AnleitungDialog(P)) AnleitungDrucken(P);
}

void Bildexportieren1Click(Programm& P) {
    if (!P.io.bildausgabe) return;
    const auto pfad = P.io.dateiwahl->Speichern({"png", P.Titel, "*.png|*.png"});
    if (pfad) BildSchreiben(P, GezeigtesBild(P), *pfad);
}

namespace {

// Asks for the file and writes it; a failure shows the reason.
template <typename Schreiben>
void Exportieren(Programm& P, const std::string& endung, const std::string& name, Schreiben schreiben) {
    const auto pfad = P.io.dateiwahl->Speichern({endung, name, "*." + endung + "|*." + endung});
    if (!pfad) return;
    std::string fehler;
    if (!schreiben(*pfad, fehler)) P.io.meldungen->Fehler(fehler);
}

}  // namespace

void GltfExportieren1Click(Programm& P) {
    Exportieren(P, "glb", P.Titel, [&](const std::string& pfad, std::string& f) { return GlbSchreiben(P, pfad, f); });
}

void StlExportieren1Click(Programm& P) {
    Exportieren(P, "stl", P.Titel, [&](const std::string& pfad, std::string& f) { return StlSchreiben(P, pfad, f); });
}

void StlSteinExportieren1Click(Programm& P) {
    // Slot 0 holds the current stone; the building's own stones start at slot 1. Without corners
    // there is no shape to write, so the message comes before a file chooser opens.
    const Stn& s = P.Bauwerk[0].Stein;
    if (s.Ecken.empty()) {
        P.io.meldungen->Meldung(KeinSteinGewaehlt);
        return;
    }
    const std::string name = Katalog()[static_cast<size_t>(KatalogIndex(s.Name))].Name;
    // Capturing s and name by reference works because Exportieren calls the lambda before it
    // returns.
    Exportieren(P, "stl", name, [&](const std::string& pfad, std::string& f) {
        return GanzeDateiSchreiben(pfad, StlDaten({&s}, name), f);
    });
}

void WebseiteExportieren1Click(Programm& P) {
    Exportieren(P, "html", P.Titel, [&](const std::string& pfad, std::string& f) { return WebseiteSchreiben(P, pfad, f); });
}

}  // namespace q3d
