// The pieces of the visibility ordering: which faces' images overlap, which
// of two overlapping faces lies in front, the covering relations and the
// sort that turns them into the drawing order. FlaechenOrdnen (sicht.h)
// strings them together; they are declared here for the tests.
#pragma once

#include "programm/programm.h"

namespace q3d {

// The hourglass and ProgressBar1 (both the port and the window's element,
// which the front end shows from the form data), for every long computation.
void BalkenZeigen(Programm& P, int maximum);
void BalkenVerbergen(Programm& P);

// Records the relations between face i of sz and the faces before it.
void VerdeckungSuchen(Programm& P, Bfl& sz, int i);

// Do the images of the two faces overlap? Faces that only touch along an
// edge or at a corner do not.
bool Ueberlappen(const Area& a, const Area& b);

// Is face a in front of face b, given that their images overlap?
// B is the direction towards the viewer.
bool Davor(const Area& a, const Area& b, const Punkt& B);

// Do all corners of p lie on one side of q's plane? seite becomes the side
// (true: the positive, viewer's side of a visible face).
bool EineSeite(const Area& p, const Area& q, bool& seite);

// Is a corner of q seen through the parallelogram of p? seite becomes true
// when such a corner lies behind p.
bool Durchstoss(const Area& p, const Area& q, const Punkt& B, bool& seite);

// Does an edge of b pass behind an edge of a where their images cross?
bool Kreuzung(const Area& a, const Area& b, const Punkt& B);

// Records that face vorn covers face hinten in sz.
void VerdeckungEintragen(Programm& P, Bfl& sz, int hinten, int vorn);

// Sorts Folge of sz from the recorded relations, front-most first.
void TopoSortieren(Programm& P, Bfl& sz);

// Another drawing order of the same faces for pictures of a building that
// grows: among the faces free to be drawn, those of stones of a lower rank
// (rang per slot of Bauwerk; slots beyond it last) first, each relation
// kept that the present order keeps. The stones of a step then come after
// those built before them wherever nothing in front forces otherwise, so
// that few faces lie over a step in the drawing and need painting again
// when the step comes in.
void FolgeNachRang(Bfl& sz, const std::vector<int>& rang);

// The same order after faces erste..AnzFl-1 were added, when the last sort
// of the faces before them met no cycle: only the faces that the new ones
// cover, directly or through others, are counted again. Reads the relations
// recorded since in NeueRelationen. False, with Folge untouched, when it
// cannot serve; then TopoSortieren must sort.
bool RundenNachtragen(Programm& P, Bfl& sz, int erste);

}  // namespace q3d
