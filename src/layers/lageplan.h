// The layer plan: one layer of the building seen from straight above, the
// builder's instruction layer by layer. LageplanZeigen rebuilds it from the
// building every time it is drawn.
#pragma once

#include <optional>
#include <utility>

#include "programm/programm.h"

namespace q3d {

// The plan's images are drawn 35 pixels right and 15 down of the middle.
inline constexpr int LpRandX = 35;
inline constexpr int LpRandY = 15;
inline constexpr double LpScheibe = 3.125;  // height slices of the shading

// Adds LageplanBox with Lageplan, KopfLp, prevLp, NextLp and SchliessLp to Form1.
void LageplanBoxAufbauen(Formular& f);

void LageplanZeigen(Programm& P);

// The plan of AktuelleLage on the canvas as it is, without the heading
// and the stone table: the plan as the instructions set it on their pages.
// With mitte, the plan is panned so that this point (x, z in millimetres)
// lies at the middle of the image, and stones wholly beside the image are
// left out.
void LpPlanZeichnen(Programm& P, std::optional<std::pair<double, double>> mitte = std::nullopt);
// How the plan shows the stone in slot: Voll unless LpRollen says otherwise.
Steinrolle LpRolle(const Programm& P, int slot);

// The steps of a drawing, in this order. With a window (x and z in
// millimetres), only the stones that reach into it are collected.
void LpSammeln(Programm& P, const std::optional<LpGrenzen>& fenster = std::nullopt);
void LpProjektion(Programm& P);
void LpFlaechenZeichnen(Programm& P);
void LpBeschriften(Programm& P);
void LpKopfZeichnen(Programm& P);

// A point of the building in pixels of the plan.
Bildpunkt LpBildpunkt(const Programm& P, const Punkt& p);

// The front-most plan face at the pixel, or -1.
int LpFlaecheAnPunkt(const Programm& P, int x, int y);
// The vertex of plan face f nearest to the pixel (sum of the distances).
int LpNaechsteEcke(const Programm& P, int f, int x, int y);

// Buttons of the box.
void prevLpClick(Programm& P);
void NextLpClick(Programm& P);
void SchliessLpClick(Programm& P);

// What the mouse, the wheel and the keys do on the plan.
void LpRefPktSetzen(Programm& P, int x, int y);
void LpSteinSetzen(Programm& P, int x, int y);
// The long press: first the stone under the pointer is toggled, then every
// marked stone is deleted.
void LpMarkeUmschalten(Programm& P, int x, int y);
void LpMarkierteLoeschen(Programm& P);
void LpZoomen(Programm& P, double f);
void LpZentrieren(Programm& P);

}  // namespace q3d
