/*
 * Answers two items of the Info menu: one asks the front end to show the manual, the other reports
 * the clipboard metafile's header in a series of message boxes.
 */
#include "fenster/info.h"

#include "fenster/metafile.h"

namespace q3d {

void Handbuch1Click(Programm& P) {
    if (P.io.formulare) P.io.formulare->HandbuchZeigen();
}

void Hilfe1Click(Programm& P) {
    const auto daten = P.io.zwischenablage->Metafile();
    // Without a metafile, or with a header that cannot be read, no box appears at all.
    if (!daten) return;
    const auto kopf = MetafileKopfLesen(*daten);
    if (!kopf) return;
    Meldungen& m = *P.io.meldungen;
    auto wahr = [](bool b) { return std::string(b ? "true" : "false"); };
    m.Meldung("Metafilepict");
    m.Meldung("CreatedBy = " + kopf->CreatedBy);
    m.Meldung("Description = " + kopf->Description);
    m.Meldung("Höhe in Pixel = " + std::to_string(kopf->Hoehe));
    m.Meldung("Breite in Pixel = " + std::to_string(kopf->Breite));
    m.Meldung("Empty = " + wahr(kopf->Empty));
    m.Meldung("Enhanced = " + wahr(kopf->Enhanced));
}

}  // namespace q3d
