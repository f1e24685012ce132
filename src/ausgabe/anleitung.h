// The building instructions: a first page with the building view, the title
// and the whole stone list (with the selection's stock and the missing
// stones while a selection is in force), then one page per layer from the
// bottom with the layer plan as the program draws it, the layer's stones,
// "Lage N von M" and the alias name; the stones new in the layer are
// outlined. The pages are laid out here and painted through the Dokument port.
#pragma once

#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

// The outline of the stones new in a layer.
inline constexpr Farbwert NeuFarbe = Rgb(200, 0, 0);
// Missing stones in the stone list.
inline constexpr Farbwert FehltFarbe = Rgb(200, 0, 0);

struct Listenzeile {
    std::string Stein;  // "95ar"
    int Farbe = 0;
    std::vector<std::string> Zahlen;
    bool Fehlt = false;  // the last number counts missing stones
};

struct Steintabelle {
    std::vector<std::string> Kopf;
    std::vector<Listenzeile> Zeilen;
    std::vector<std::string> Summe;
};

// Every stone type and colour in the building with its count, and with a
// selection its stock and how many are missing.
Steintabelle Gesamtliste(const Programm& P);
// The stones whose bottom lies in layer j, by Lagenstatistik as it stands.
Steintabelle Lagenliste(const Programm& P, int j);

// The building view as it stands once layer j is built: the stones of the
// layers above are left out of the scene for the picture, then come back.
Rasterbild BauBisLage(Programm& P, int j);

// Writes the instructions through P.io.dokument. Layers are made as
// "Übersicht" makes them when the building has none. The window keeps what
// it showed. False (after the error box) when the file could not be written.
bool AnleitungSchreiben(Programm& P, const std::string& pfad);

}  // namespace q3d
