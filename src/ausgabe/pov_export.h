// The building as a scene of the ray tracer POV-Ray (3.7), from which the
// photo is rendered: every stone type once as a mesh of its watertight
// triangles, each stone that mesh placed by its matrix; the program's four
// colours as a plastic; a ground under the building, the sun from the
// building view's light with soft shadows, a sky; and a camera that sees
// exactly what the building view shows at the same size: the same parallel
// projection, the same framing, pixel for pixel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

// The building view as the camera takes it: its matrix and its size.
struct Fotorahmen {
    Matrix Sicht = Einheit;  // world to image, as SzBau.Matrix
    Punkt Blick;             // towards the viewer, as Blickrichtung
    int Breite = BauBreite;
    int Hoehe = BauHoehe;
};

// The frame of the building view as it stands.
Fotorahmen AktuellerRahmen(const Programm& P);

// The scene file's text.
std::string PovSzene(Programm& P, const Fotorahmen& rahmen, Fotoguete guete);

// --export-pov: writes the scene; false with the reason in fehler.
bool PovSchreiben(Programm& P, const std::string& pfad, Fotoguete guete, std::string& fehler);

// The renderer's command line for the scene and picture in its folder.
std::vector<std::string> PovArgumente(const std::string& szene, const std::string& bild, int breite, int hoehe,
                                      Fotoguete guete);

// The last percentage in what the renderer printed ("Rendered 512 of 2048
// pixels (25%)"); nothing before it prints one.
std::optional<int> PovFortschritt(const std::string& ausgabe);

// How often the renderer counts from 0 to 100 % for the quality: once
// more before the picture where it first gathers the sky's light.
int PovDurchgaenge(Fotoguete guete);

// "entwurf", "normal", "hoch" (--quality); nothing for another word.
std::optional<Fotoguete> FotogueteAusName(const std::string& name);

}  // namespace q3d
