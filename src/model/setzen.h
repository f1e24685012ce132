// Placing stones: the reference vertex of the current stone, placing a copy
// of it at a picked corner, and rebuilding a stored stone from three points.
#pragma once

#include "programm/programm.h"

namespace q3d {

// Default reference vertex of a freshly chosen stone: its left, lower, front
// corner where it has one.
void RefEckeStart(Programm& P);

// Steps the reference vertex round the corners of the stone's box on its
// level; keeps it when no other corner of that level carries a vertex.
void RefEckeWeiter(Programm& P);

// Places a copy of the current stone at the image point (x, y) of Bau.
void SteinSetzen(Programm& P, int x, int y);

// After a placement by mouse: moves the reference vertex on while
// AutoRefEcke is set, and shows it in the preview.
void AutoRefEckeWeiter(Programm& P);

// The newest slot gets the vertices of slot 0 moved by d, rounded to 0.001 mm.
void SteinVersetzen(Programm& P, const Punkt& d);

// Turns slot 0 so that its vertices 0, 1, 2 point as q0, q1, q2 do, counts it
// and appends it. Returns false (and changes nothing) when the building is full.
bool SteinEinpassen(Programm& P, const Punkt& q0, const Punkt& q1, const Punkt& q2);

// The rotation about the axis a by the angle with cosine c that takes p onto z.
Matrix DrehungFinden(Programm& P, const Punkt& a, const Punkt& p, const Punkt& z, double c);

// Rotation about the axis through the origin along a, by the angle with sine
// s and cosine c, in the sense of Drehmatrix about a positive axis.
Matrix Achsdrehung(const Punkt& a, double s, double c);

double SinAusCos(double c);

}  // namespace q3d
