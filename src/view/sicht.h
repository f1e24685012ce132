// The operations of the 3D view that the rest of the program calls: scene
// construction, ordering, drawing, each on the scene it is given or names.
#pragma once

#include <utility>
#include <vector>

#include "programm/programm.h"

namespace q3d {

// Told once when the building view has no room for more faces.
inline constexpr const char* SzeneVollMeldung =
    "Die Bauansicht ist voll: sie kann höchstens 60000 Flächen zeigen.";
// The same for the preview (no stone of the catalog has that many faces).
inline constexpr const char* VorschauVollMeldung =
    "Die Vorschau ist voll: sie kann höchstens 150 Flächen zeigen.";
// Told once per ordering when a face covers more faces than its list holds.
inline constexpr const char* TopologieMeldung = "Topologie-Überlauf";

// The fixed light of the drawing, from the upper left front; only its
// direction matters (the photo's sun comes from there too).
inline constexpr Punkt Licht{-2, 5, -10};

// Start-up: Projektion, Blickrichtung, the raster and the plan's scale.
void ProjektionSetzen(Programm& P);
// Takes the capacity of the building scene's per-face tables once (the
// first activation of the main window).
void SzenenTabellenAnlegen(Programm& P);

// Scene construction.
void SteinInSzene(Programm& P, int slot);
// The building scene of slots 1..AnzSteine, as the rebuild builds it (large
// buildings on several threads), neither ordered nor drawn.
void BauSzeneAufbauen(Programm& P);
void BauNeuAufbauen(Programm& P);
void ModellZeigen(Programm& P);
void BauZentrieren(Programm& P);
void BauZoomen(Programm& P, double f);
// The matrix of the building view that shows the whole building in an
// image of the given size, whatever the zoom stands at.
Matrix BauEingepasst(const Programm& P, int breite, int hoehe);
// The width and height of a stone's picture in the projection at scale 1.
std::pair<double, double> SteinAusdehnung(const Programm& P, const Stn& stein);
// One stone as the preview draws it, faces only, onto bild: the projection
// scaled by massstab, the middle of the stone at the middle of bild. The
// preview's scene holds that stone afterwards until ModellZeigen.
void SteinBildZeichnen(Programm& P, Leinwand& bild, const Stn& stein, double massstab);

// Visibility ordering.
void FlaechenOrdnen(Programm& P, Bfl& sz, int erste);
int FlaecheAmPunkt(const Programm& P, const Bfl& sz, int x, int y);  // front-most face of sz, or -1
// Face f of sz: false for a face of a deleted stone.
bool PunktInFlaeche(const Programm& P, const Bfl& sz, int f, int x, int y);
// The image test alone: points on the border count as inside.
bool PunktInFlaeche(const Area& a, int x, int y);

// Drawing.
void SzeneZeichnen(Programm& P, Bfl& sz);
// The faces of sz from back to front in the colours SzeneZeichnen gives
// them, each stone as rollen[slot] says (beyond the list: Voll), with no
// background, title or mark and no stone darker for being marked: a
// picture of part of the building from one ordering of the whole.
void FlaechenTeilZeichnen(Programm& P, Bfl& sz, const std::vector<Steinrolle>& rollen);
// Pictures of parts of the building, one after the other, each made from
// the picture of sz.Bild as it stands, which showed the roles before: only
// the stones `steine` have other roles now. When none of them goes away,
// their faces are painted over the picture, and every face drawn after
// them that reaches the cells of a face painted again; else their cells
// are painted anew with every face there. A picture of each step of a
// building then costs what that step's stones and the faces over them
// cost. Made after the ordering, for as long as it stands.
class Teilbilder {
public:
    explicit Teilbilder(const Bfl& sz);
    // The same picture for rollen as FlaechenTeilZeichnen gives; returns
    // the box of what was painted again (empty when nothing was).
    Bildrechteck Nachtragen(Programm& P, Bfl& sz, const std::vector<Steinrolle>& rollen,
                            const std::vector<int>& steine) const;

private:
    // By place in the drawing, the first drawn first: face and slot.
    std::vector<std::int32_t> flaeche_, stein_;
    // Per slot, the places of its faces, from anfang_[slot] to anfang_[slot + 1].
    std::vector<std::int32_t> anfang_, plaetze_;
};
// A colour mixed with white: what a pale stone is drawn in.
Farbwert Blass(Farbwert c);
// Draws the building view after the faces from ersteNeueFlaeche on were
// added to SzBau and ordered (placing a stone): only the cells of Bau whose
// pixels can change, with exactly the picture SzeneZeichnen would give.
// Draws everything when the image does not show the scene as it was.
void SzeneTeilweiseZeichnen(Programm& P, int ersteNeueFlaeche);
void BildLoeschen(Bfl& sz);  // the image of sz
void RefMarke(Programm& P, Bfl& sz, const Punkt& p);
void TitelZeichnen(Programm& P);
void ModellText(Programm& P);
// The preview drawn anew from its faces, captions included: its captions
// are drawn over the old ones, so a figure that got shorter, or a stock
// line that went away, would otherwise leave the old text standing.
void VorschauZeichnen(Programm& P);
// After a change of the stock or the selection: the preview and, while it
// is shown, the building view with its title line drawn anew from their
// faces as they stand (nothing is rebuilt or ordered).
void VorratNeuZeichnen(Programm& P);
// The canvases were made afresh at another resolution (the window moved to
// a screen of another pixel ratio): every picture that is shown drawn again
// from what stands, and nothing else changed.
void BilderNeuZeichnen(Programm& P);
Farbwert FarbeBerechnen(int farbe, double h, double w);
void FlaecheZeichnen(Leinwand& bild, const std::vector<Bildpunkt>& punkte, const Ex& kanten, Farbwert farbe);

}  // namespace q3d
