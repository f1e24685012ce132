// The photo of the building: the one being computed by the renderer, and
// the picture of the last one that was finished.
#pragma once

#include <memory>
#include <string>

#include "platform/prozess.h"

namespace q3d {

// How long the renderer may take: a quick look, the picture to show, the
// picture to print.
enum class Fotoguete { Entwurf, Normal, Hoch };

struct FotoZustand {
    // The renderer's folder while it computes; null when none runs.
    std::unique_ptr<Prozessordner> Ordner;
    int Breite = 0, Hoehe = 0;  // of the photo being computed
    int Prozent = 0;      // shown: of the whole work
    int Durchgaenge = 1;  // the renderer's counts from 0 to 100 % for the photo
    int Durchgang = 0;    // the one it is in
    int Roh = 0;          // the renderer's last percentage of it
    std::string Ausgabe;  // what the renderer printed, its last part
    std::string Bild;     // the finished photo as PNG
    bool Laeuft() const { return Ordner != nullptr; }
};

}  // namespace q3d
