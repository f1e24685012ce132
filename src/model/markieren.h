// Picking in the building view, marking stones and the reference point.
#pragma once

#include "programm/programm.h"

namespace q3d {

// Corner of face f of the building view whose image point is nearest to
// (x, y) by the sum of the horizontal and vertical distances; the first on ties.
int NaechsteEcke(Programm& P, int f, int x, int y);

// The reference point becomes the corner at the pointer, or is cleared when
// no stone is there.
void RefPktSetzen(Programm& P, int x, int y);

// Toggles the mark of the stone at the pointer; on empty space clears all marks.
void MarkeUmschalten(Programm& P, int x, int y);

bool MarkierteVorhanden(const Programm& P);
int AnzahlMarkierte(const Programm& P);

// When nothing is marked, asks whether to mark everything. False when the
// user says No; on Yes every stone that is not deleted becomes marked.
bool AllesMarkierenFrage(Programm& P);

// The box round the marked stones (after the question above); false when
// nothing is marked in the end.
bool MarkierteGrenzen(Programm& P, Punkt& pmax, Punkt& pmin);

enum class Richtung { Ueber, Unter, Vor, Hinter, Links, Rechts, Alles };

// Marks the stones that lie wholly on one side of the reference point.
void MarkierenAmRefPkt(Programm& P, Richtung r);

// The reference point goes to the centre of the top of the marked stones.
void RefPktZentral(Programm& P);

// Menu "Markieren am RefPkt".
void ueber1Click(Programm& P);
void unter1Click(Programm& P);
void vor1Click(Programm& P);
void hinter1Click(Programm& P);
void links1Click(Programm& P);
void rechts1Click(Programm& P);
void alles1Click(Programm& P);
void RefPktzentral1Click(Programm& P);

}  // namespace q3d
