/*
 * Serves a run without a window: messages become prefixed lines on one stream, and the other ports
 * lead to objects that do nothing or to the caller's own.
 */
#include "platform/kopflos.h"

namespace q3d {

void KonsolenMeldungen::Meldung(const std::string& text) { aus_ << "quirlo3d: " << text << '\n'; }

bool KonsolenMeldungen::Frage(const std::string& text) {
    // "Weiter?" gives "quirlo3d: Weiter? Ja".
    aus_ << "quirlo3d: " << text << " Ja\n";
    return true;
}

void KonsolenMeldungen::Fehler(const std::string& text) { aus_ << "quirlo3d: " << text << '\n'; }

Ports Kopflos::Anschluesse(Leinwand* bau, Leinwand* model, Leinwand* lageplan, Bildausgabe* bilder,
                           Dokument* dokument) {
    // textdatei and prozesse stay null unless the caller sets them.
    Ports p;
    // Points into this Kopflos, which must outlive the returned Ports.
    p.meldungen = &meldungen_;
    p.dateiwahl = &wahl_;
    p.drucker = &drucker_;
    p.zeitgeber = &zeitgeber_;
    p.fortschritt = &fortschritt_;
    p.zwischenablage = &ablage_;
    p.formulare = &formulare_;
    // Passed on unchecked, null included.
    p.bau = bau;
    p.model = model;
    p.lageplan = lageplan;
    p.bildausgabe = bilder;
    p.dokument = dokument;
    return p;
}

}  // namespace q3d
