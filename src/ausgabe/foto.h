// "Datei" → "Foto rendern …" and --render: the photo of the building, as
// the building view frames it, computed by POV-Ray in a process of its own
// from the scene of pov_export.h. The window stays usable meanwhile and
// shows how far it is, with a button that cancels; the finished photo is
// shown in a window of its own, from which "Speichern unter …" saves it.
#pragma once

#include <string>

#include "ausgabe/pov_export.h"
#include "programm/programm.h"

namespace q3d {

inline constexpr const char* PovrayProgramm = "povray";
inline constexpr const char* PovrayFehltText =
    "Für ein Foto braucht Quirlo3D das Programm POV-Ray, und das ist nicht installiert. "
    "Es kommt mit dem Debian-Paket „povray“ (sudo apt install povray).";
inline constexpr const char* FotoLaeuftText = "Es wird schon ein Foto gerechnet.";
inline constexpr const char* FotoSpeichernText = "Speichern unter …";
inline constexpr const char* FotoAbbrechenText = "Abbrechen";

// "Foto wird gerechnet … 37 %"
std::string FotoFortschrittText(int prozent);

// The box under the building view that shows the progress.
void FotoAufbauen(Formular& f);

void FotoRendern1Click(Programm& P);   // "Foto rendern …": the view's size, quality normal
void FotoAbbrechenClick(Programm& P);  // the box's "Abbrechen"
void FotoSpeichernClick(Programm& P);  // "Speichern unter …" of the photo's window

// Starts the renderer on the scene of the frame; false, after a message,
// when it cannot run. When it is done, P.Foto.Bild holds the photo and the
// photo's window shows it.
bool FotoStarten(Programm& P, const Fotorahmen& rahmen, Fotoguete guete);

// --render: computes the photo of the building view as it stands and
// writes it as PNG; false after a message.
bool FotoSchreiben(Programm& P, const std::string& pfad, Fotoguete guete);

}  // namespace q3d
