// A run of the command line that writes outputs: no window, no display. The
// pictures are drawn by the same canvases as in the window, offscreen.
#pragma once

#include "kommando/kommandozeile.h"

namespace q3d::app {

// Returns the exit code.
int AusgabeLauf(int argc, char** argv, const Aufrufoptionen& o);

}  // namespace q3d::app
