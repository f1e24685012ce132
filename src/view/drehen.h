// Turning the current stone and the whole building, and choosing the
// reference vertex with the mouse on the preview.
#pragma once

#include "programm/programm.h"

namespace q3d {

// Turns the current stone (slot 0) about the axis (1 x, 2 y, 3 z) through the
// origin by the angle in degrees; RefEcke keeps its index.
void ModellDrehen(Programm& P, int achse, double winkel);

// RefEcke := the vertex of the current stone whose image in the preview is
// nearest to (x, y) by the sum of the distances; the first on ties.
void RefEckeWaehlen(Programm& P, int x, int y);

// Turns every placed stone and the reference point about the vertical axis
// through the origin, then recentres and redraws. Not recorded for undo.
void BauDrehen(Programm& P, double winkel);

}  // namespace q3d
