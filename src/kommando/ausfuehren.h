// A run of the command line that writes its outputs and ends: the building
// is opened, given the boxes and the subassembly asked for, and then every
// output is written in a fixed order (--save first, so that the others show
// the building under its new name, then the lists, the OBJ files and the
// pictures). The first failure ends the run.
#pragma once

#include "kommando/kommandozeile.h"
#include "programm/programm.h"

namespace q3d {

// P is fresh, its canvases and outputs connected; messages go to
// P.io.meldungen. Returns the exit code: 0, 1 when a file could not be read
// or written (or has nothing to list), 2 for a layer the building lacks or
// a picture format the picture port cannot write.
int AusgabenSchreiben(Programm& P, const Aufrufoptionen& o);

// Text of a picture format the Qt at hand cannot write.
std::string FormatFehltText(Bildformat format);

// Text of a layer number the building does not have.
std::string LageFehltText(int lage, int lagen);

}  // namespace q3d
