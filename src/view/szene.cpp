// The fixed oblique projection and the construction of the two scenes from
// the stones: which faces face the viewer, and everything the ordering and
// the drawing need of each face, computed once when the face is built.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "layers/lageplan.h"
#include "material/vorrat.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr double Fluchtwinkel = 50;   // degrees, the receding depth axis
constexpr double Verkuerzung = 0.5;   // the depth axis at half length
constexpr double Massstab = 3.4;      // pixels per millimetre
constexpr double LageplanTeiler = 2.5;
constexpr int ZellGroesse = 16;       // pixels per raster cell
constexpr int RasterBudget = 2000000; // entries shared by all raster cells

Grenzen6 Erweitert(const Grenzen6& a, const Grenzen6& b) {
    return {std::max(a.yMax, b.yMax), std::min(a.yMin, b.yMin), std::min(a.xMin, b.xMin),
            std::max(a.xMax, b.xMax), std::min(a.zMin, b.zMin), std::max(a.zMax, b.zMax)};
}

Matrix Skalierung(double s) {
    Matrix m = Einheit;
    m(0, 0) = m(1, 1) = m(2, 2) = s;
    return m;
}

void RasterLeeren(Rast& r) {
    for (Ex& zelle : r.Zellen) zelle.clear();
}

// Makes room for face index i in every per-face table of the scene.
void PlatzFuerFlaeche(Bfl& sz, int i) {
    const size_t n = static_cast<size_t>(i) + 1;
    if (sz.Fl.size() < n) sz.Fl.resize(n);
    if (sz.Verdeckt.size() < n) sz.Verdeckt.resize(n);
    if (sz.Folge.size() < n) sz.Folge.resize(n);
    if (sz.Platz.size() < n) sz.Platz.resize(n);
    if (sz.Marke.size() < n) sz.Marke.resize(n);
    if (sz.Rahmen.size() < n) sz.Rahmen.resize(n);
}

// Empties a scene; the Area objects stay for reuse.
void SzeneLeeren(Bfl& sz) {
    for (int i = 0; i < sz.AnzFl; ++i) {
        Area& a = sz.Fl[static_cast<size_t>(i)];
        a.Welt.clear();
        a.Schirm.clear();
        a.Punkte.clear();
        a.Kanten.clear();
        a.Randlinien.clear();
        sz.Verdeckt[static_cast<size_t>(i)].clear();
        sz.Folge[static_cast<size_t>(i)] = {i, 0};
    }
    sz.AnzFl = 0;
    sz.VollGemeldet = false;
}

Punkt Flaechennormale(const Punkt& p0, const Punkt& p1, const Punkt& p2) {
    // (p2 - p1) x (p1 - p0): outward for the counter-clockwise catalog faces.
    return Normiert(Kreuz(DiffGlatt(p0, p1), DiffGlatt(p1, p2)));
}

// The raster rectangle of a face of the building scene (first row, last
// row, first column, last column); false when its image lies wholly
// outside Bau.
bool RasterRechteck(const Rast& r, const Area& a, std::array<std::int32_t, 4>& zellen) {
    int xmin = a.Punkte[0].x, xmax = xmin, ymin = a.Punkte[0].y, ymax = ymin;
    for (const Bildpunkt& q : a.Punkte) {
        xmin = std::min(xmin, q.x);
        xmax = std::max(xmax, q.x);
        ymin = std::min(ymin, q.y);
        ymax = std::max(ymax, q.y);
    }
    // Integer division rounds toward zero, as the cells are counted.
    const int s0 = xmin / ZellGroesse, s1 = xmax / ZellGroesse;
    const int z0 = ymin / ZellGroesse, z1 = ymax / ZellGroesse;
    if (s1 < 0 || s0 >= r.RasterSpalten || z1 < 0 || z0 >= r.RasterZeilen) return false;
    zellen = {std::clamp(z0, 0, r.RasterZeilen - 1), std::clamp(z1, 0, r.RasterZeilen - 1),
              std::clamp(s0, 0, r.RasterSpalten - 1), std::clamp(s1, 0, r.RasterSpalten - 1)};
    return true;
}

void InsRaster(Rast& r, const Area& a, int i) {
    for (int s = a.Zellen[2]; s <= a.Zellen[3]; ++s)
        for (int z = a.Zellen[0]; z <= a.Zellen[1]; ++z) r.Zelle(s, z).push_back(i);
}

// Builds face f of stone s into slot AnzFl of the scene; false when the
// face is not visible.
bool FlaecheAufbauen(const SichtZustand& sicht, Bfl& sz, int slot, const Stn& s, int f) {
    const Ex& eintraege = s.Flaechen[static_cast<size_t>(f)];
    const size_t n = eintraege.size();
    if (n < 3) return false;
    auto ecke = [&](size_t j) { return s.Ecken[static_cast<size_t>(EckeVon(eintraege[j]))]; };
    const Punkt normale = Flaechennormale(ecke(0), ecke(1), ecke(2));
    if (!(CosWinkel(sicht.Blickrichtung, normale) > 0)) return false;

    Area& a = sz.Fl[static_cast<size_t>(sz.AnzFl)];
    a.SteinNr = slot;
    a.FlaecheNr = f;
    a.AnzEcken = static_cast<std::int32_t>(n);
    a.Welt.resize(n);
    a.Schirm.resize(n);
    a.Punkte.resize(n);
    a.Kanten.resize(n);
    a.Randlinien.resize(n);
    Punkt mitte;
    for (size_t j = 0; j < n; ++j) {
        a.Welt[j] = ecke(j);
        a.Schirm[j] = Trafo(sz.Matrix, a.Welt[j]);
        a.Schirm[j].z = 0;
        a.Punkte[j] = {RundeGeradeInt(a.Schirm[j].x), RundeGeradeInt(a.Schirm[j].y)};
        mitte = Summe(mitte, a.Welt[j]);
    }
    // Tiefe: the distance of the face's centre from the viewer along the
    // direction of view (smaller is nearer). The centre rather than the
    // nearest corner, because the faces of a cycle usually share corner
    // depths while their centres still tell which one lies in front.
    a.Tiefe = -Skalar(Skaliert(mitte, 1.0 / static_cast<double>(n)), sicht.Blickrichtung);
    a.Ebene = {normale.x, normale.y, normale.z, -Skalar(normale, a.Welt[0])};
    for (size_t j = 0; j < n; ++j) {
        a.Kanten[j] = KantencodeVon(eintraege[j]);
        const Punkt& p = a.Schirm[j];
        const Punkt& q = a.Schirm[(j + 1) % n];
        const double nx = p.y - q.y, ny = q.x - p.x;
        a.Randlinien[j] = {nx, ny, nx * p.x + ny * p.y - 0.001};
    }
    a.Grenzen = GrenzenBerechnen(a.Welt);
    a.Rahmen = {a.Schirm[0].x, a.Schirm[0].x, a.Schirm[0].y, a.Schirm[0].y};
    for (const Punkt& q : a.Schirm)
        a.Rahmen = {std::min(a.Rahmen[0], q.x), std::max(a.Rahmen[1], q.x), std::min(a.Rahmen[2], q.y),
                    std::max(a.Rahmen[3], q.y)};
    return true;
}

}  // namespace

void ProjektionSetzen(Programm& P) {
    SichtZustand& s = P.Sicht;
    const double alpha = Fluchtwinkel * std::numbers::pi / 180;
    Matrix schraeg = Einheit;
    schraeg(0, 2) = Verkuerzung * std::cos(alpha);
    schraeg(1, 2) = Verkuerzung * std::sin(alpha);
    schraeg(2, 2) = 0;
    Matrix skala = Einheit;
    skala(0, 0) = Massstab;
    skala(1, 1) = -Massstab;
    skala(2, 2) = Massstab;
    s.Projektion = MatMal(skala, schraeg);
    s.Blickrichtung = Normiert({Verkuerzung * std::cos(alpha), Verkuerzung * std::sin(alpha), -1});
    s.LageplanSkala = Massstab / LageplanTeiler;
    P.Lagen.LpMassstab = s.LageplanSkala;

    Rast& r = s.Raster;
    r.RasterSpalten = P.io.bau->Breite() / ZellGroesse + 1;
    r.RasterZeilen = P.io.bau->Hoehe() / ZellGroesse + 1;
    r.ZellKapazitaet = RasterBudget / (r.RasterSpalten * r.RasterZeilen);
    r.Zellen.assign(static_cast<size_t>(r.RasterSpalten * r.RasterZeilen), Ex{});
}

void SteinInSzene(Programm& P, int slot) {
    SichtZustand& sicht = P.Sicht;
    Bfl& sz = slot == 0 ? sicht.SzModel : sicht.SzBau;
    sicht.AktSzene = &sz;
    if (slot < 0 || static_cast<size_t>(slot) >= P.Bauwerk.size()) return;
    SBw& stein = P.Bauwerk[static_cast<size_t>(slot)];
    if (slot == 1) {
        // Slot 1 starts the building scene afresh, even when it is deleted,
        // so that no stale face index survives in the raster.
        sz.AnzFl = 0;
        sz.VollGemeldet = false;
        RasterLeeren(sicht.Raster);
        stein.Grenzen = GrenzenBerechnen(stein.Stein.Ecken);
        sz.Grenzen = stein.Grenzen;
    }
    if (stein.Zustand == Geloescht || stein.Stein.Flaechen.empty()) return;

    stein.Grenzen = GrenzenBerechnen(stein.Stein.Ecken);
    sz.Grenzen = Erweitert(sz.Grenzen, stein.Grenzen);
    const bool bau = &sz == &sicht.SzBau;
    for (int f = 0; f < static_cast<int>(stein.Stein.Flaechen.size()); ++f) {
        // The face is built into the first free slot and only kept if it is
        // visible, lies on Bau and the scene has room for it.
        PlatzFuerFlaeche(sz, sz.AnzFl);
        if (!FlaecheAufbauen(sicht, sz, slot, stein.Stein, f)) continue;
        Area& a = sz.Fl[static_cast<size_t>(sz.AnzFl)];
        if (bau && !RasterRechteck(sicht.Raster, a, a.Zellen)) continue;
        if (sz.AnzFl >= sz.Kapazitaet.Flaechen) {
            // A full scene refuses further faces; they are neither drawn nor
            // picked. The user hears of it once until the scene is emptied.
            if (!sz.VollGemeldet) P.io.meldungen->Meldung(bau ? SzeneVollMeldung : VorschauVollMeldung);
            sz.VollGemeldet = true;
            continue;
        }
        if (bau) InsRaster(sicht.Raster, a, sz.AnzFl);
        sz.Rahmen[static_cast<size_t>(sz.AnzFl)] = a.Rahmen;
        sz.Verdeckt[static_cast<size_t>(sz.AnzFl)].clear();
        // Until the next ordering the new face is drawn at its own index, so
        // that Folge stays a permutation even when no ordering follows.
        sz.Folge[static_cast<size_t>(sz.AnzFl)] = {sz.AnzFl, 0};
        ++sz.AnzFl;
    }
}

void BauNeuAufbauen(Programm& P) {
    Bfl& sz = P.Sicht.SzBau;
    P.Sicht.AktSzene = &sz;
    SzeneLeeren(sz);
    RasterLeeren(P.Sicht.Raster);
    for (int s = 1; s <= P.AnzSteine; ++s) SteinInSzene(P, s);
    if (!P.Lagen.LageplanAktiv) {
        FlaechenOrdnen(P, 0);
        SzeneZeichnen(P);
    } else {
        LageplanZeigen(P);  // the plan is shown in place of the 3D view
    }
    ModellText(P);
}

void ModellZeigen(Programm& P) {
    SBw& stein = P.Bauwerk[0];
    if (stein.Stein.Ecken.empty()) return;
    const Leinwand& bild = *P.io.model;
    const Grenzen6 g = GrenzenBerechnen(stein.Stein.Ecken);
    const Punkt p0 = Trafo(P.Sicht.Projektion, {g.xMax, g.yMax, g.zMax});
    const Punkt p1 = Trafo(P.Sicht.Projektion, {g.xMin, g.yMin, g.zMin});
    const double w = p0.x - p1.x;
    const double h = p1.y - p0.y;
    const double breite = bild.Breite(), hoehe = bild.Hoehe();
    // A stone that is both too wide and too tall takes the smaller of the
    // two factors, so that it is never cut off at the sides.
    double s = 1;
    if (breite < w) s = breite / w * 0.95;
    if (hoehe < h) s = std::min(s, hoehe / h * 0.95);
    Matrix t = Skalierung(s);
    t(0, 3) = (breite - (p0.x + p1.x)) / 2;
    t(1, 3) = (hoehe - (p0.y + p1.y)) / 2;
    Bfl& sz = P.Sicht.SzModel;
    sz.Matrix = MatMal(t, P.Sicht.Projektion);

    P.Sicht.AktSzene = &sz;
    BildLoeschen(P);
    SzeneLeeren(sz);
    stein.Stein.Farbe = P.AktFarbe;
    SteinInSzene(P, 0);
    FlaechenOrdnen(P, 0);
    SzeneZeichnen(P);
    ModellText(P);
}

void BauZentrieren(Programm& P) {
    bool gefunden = false;
    Grenzen6 box;
    for (int i = 1; i <= P.AnzSteine && static_cast<size_t>(i) < P.Bauwerk.size(); ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht || s.Stein.Ecken.empty()) continue;
        const Grenzen6 g = GrenzenBerechnen(s.Stein.Ecken);
        box = gefunden ? Erweitert(box, g) : g;
        gefunden = true;
    }
    if (!gefunden) return;
    Matrix& m = P.Sicht.SzBau.Matrix;
    const Punkt p0 = Trafo(m, {box.xMax, box.yMax, box.zMax});
    const Punkt p1 = Trafo(m, {box.xMin, box.yMin, box.zMin});
    m(0, 3) += (P.io.bau->Breite() - p0.x - p1.x) / 2;
    m(1, 3) += (P.io.bau->Hoehe() - p0.y - p1.y) / 2;
}

void BauZoomen(Programm& P, double f) {
    P.Sicht.SzBau.Matrix = MatMal(Skalierung(f), P.Sicht.SzBau.Matrix);
    BauZentrieren(P);
    BauNeuAufbauen(P);
}

}  // namespace q3d
