// The set of ports one program talks through, wired by whoever builds the
// program: the Qt front end, the run without a window, or a test.
#pragma once

#include "platform/ausgabe.h"
#include "platform/ports.h"
#include "platform/prozess.h"

namespace q3d {

// The ports this program talks through. The front end (or a test) owns the
// objects; every pointer is set before the first handler runs.
struct Ports {
    Meldungen* meldungen = nullptr;
    Dateiwahl* dateiwahl = nullptr;
    Drucker* drucker = nullptr;
    Zeitgeber* zeitgeber = nullptr;
    Fortschritt* fortschritt = nullptr;
    Zwischenablage* zwischenablage = nullptr;
    Formulare* formulare = nullptr;
    Textdatei* textdatei = nullptr;  // null: the program's own file on disk
    Leinwand* bau = nullptr;       // image Bau, 1105 x 817
    Leinwand* model = nullptr;     // image Model, 326 x 309
    Leinwand* lageplan = nullptr;  // image Lageplan of the layer plan box
    Bildausgabe* bildausgabe = nullptr;  // PNG files ("Bild exportieren", --image)
    Dokument* dokument = nullptr;        // the building instructions as PDF
    Prozesse* prozesse = nullptr;        // other programs (the photo renderer); null: none can run
};

}  // namespace q3d
