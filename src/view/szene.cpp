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
    for (auto& zelle : r.Zellen) zelle.clear();
}

// Makes room for face index i in every per-face table of the scene.
void PlatzFuerFlaeche(Bfl& sz, int i) {
    const size_t n = static_cast<size_t>(i) + 1;
    if (sz.Fl.size() < n) sz.Fl.resize(n);
    if (sz.Verdeckt.size() < n) sz.Verdeckt.resize(n);
    if (sz.Folge.size() < n) sz.Folge.resize(n);
    if (sz.Platz.size() < n) sz.Platz.resize(n);
    if (sz.Rahmen.size() < n) sz.Rahmen.resize(n);
    if (sz.Ausdehnung.size() < n) sz.Ausdehnung.resize(n);
    if (sz.Pixelbox.size() < n) sz.Pixelbox.resize(n);
    if (sz.EckenAnfang.size() < n + 1) sz.EckenAnfang.resize(n + 1);
}

// Empties a scene. The Area objects and their arrays stay for reuse; a face
// gets its arrays sized, its covered list emptied and its place in Folge
// when it is built again, and nothing reads a face beyond AnzFl.
void SzeneLeeren(Bfl& sz) {
    sz.AnzFl = 0;
    sz.VollGemeldet = false;
    sz.RundenStand = -1;
    sz.Gezeichnet.Gueltig = false;
}

// (p2 - p1) x (p1 - p0), not yet unit length: outward for the
// counter-clockwise catalog faces.
Punkt Flaechenkreuz(const Punkt& p0, const Punkt& p1, const Punkt& p2) {
    return Kreuz(DiffGlatt(p0, p1), DiffGlatt(p1, p2));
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
    const Zellbelegung b{i, static_cast<std::int16_t>(a.Zellen[2]), static_cast<std::int16_t>(a.Zellen[0]), a.Rahmen};
    for (int s = a.Zellen[2]; s <= a.Zellen[3]; ++s)
        for (int z = a.Zellen[0]; z <= a.Zellen[1]; ++z) r.Zelle(s, z).push_back(b);
}

// Does face f of stone s face the viewer? Gives its unit normal.
bool Sichtbar(const SichtZustand& sicht, const Stn& s, int f, Punkt& normale) {
    const Ex& eintraege = s.Flaechen[static_cast<size_t>(f)];
    if (eintraege.size() < 3) return false;
    auto ecke = [&](size_t j) -> const Punkt& { return s.Ecken[static_cast<size_t>(EckeVon(eintraege[j]))]; };
    const Punkt kreuz = Flaechenkreuz(ecke(0), ecke(1), ecke(2));
    // A face turned away is known by the sign alone; the unit normal it
    // would get could not give a cosine of 0.0001 or more.
    if (!(Skalar(sicht.Blickrichtung, kreuz) > 0)) return false;
    normale = Normiert(kreuz);
    return CosWinkel(sicht.Blickrichtung, normale) > 0;
}

// Builds the visible face f of stone s (in building slot `slot`) into a.
void FlaecheBauen(const SichtZustand& sicht, const Bfl& sz, int slot, const Stn& s, int f, const Punkt& normale, Area& a) {
    const Ex& eintraege = s.Flaechen[static_cast<size_t>(f)];
    const size_t n = eintraege.size();
    auto ecke = [&](size_t j) -> const Punkt& { return s.Ecken[static_cast<size_t>(EckeVon(eintraege[j]))]; };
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
}

// The packed copies of face i for the covering search and the redraw, its
// corners at the place EckenAnfang gives. Faces are only ever appended, so
// Packen puts its corners after those of the faces before it.
void PackenAn(Bfl& sz, const Area& a, int i) {
    const size_t f = static_cast<size_t>(i);
    sz.Rahmen[f] = a.Rahmen;
    sz.Ausdehnung[f] = a.Grenzen;
    Pixelrahmen& box = sz.Pixelbox[f];
    box = {a.Punkte[0].x, a.Punkte[0].x, a.Punkte[0].y, a.Punkte[0].y};
    for (const Bildpunkt& q : a.Punkte)
        box = {std::min(box.x0, q.x), std::max(box.x1, q.x), std::min(box.y0, q.y), std::max(box.y1, q.y)};
    size_t k = static_cast<size_t>(sz.EckenAnfang[f]);
    for (size_t j = 0; j < a.Schirm.size(); ++j, ++k) {
        sz.Bildecken[k] = {a.Schirm[j].x, a.Schirm[j].y};
        sz.Bildkanten[k] = a.Randlinien[j];
    }
}

void Packen(Bfl& sz, const Area& a, int i) {
    const size_t f = static_cast<size_t>(i);
    sz.EckenAnfang[f + 1] = sz.EckenAnfang[f] + static_cast<std::int32_t>(a.Schirm.size());
    sz.Bildecken.resize(static_cast<size_t>(sz.EckenAnfang[f + 1]));
    sz.Bildkanten.resize(sz.Bildecken.size());
    PackenAn(sz, a, i);
}

bool Gebaut(const SBw& stein) { return stein.Zustand != Geloescht && !stein.Stein.Flaechen.empty(); }

// Slot 1 starts the building scene afresh, even when it is deleted, so
// that no stale face index survives in the raster.
void BauSzeneBeginnen(Programm& P) {
    Bfl& sz = P.Sicht.SzBau;
    sz.AnzFl = 0;
    sz.VollGemeldet = false;
    sz.RundenStand = -1;
    sz.Gezeichnet.Gueltig = false;
    RasterLeeren(P.Sicht.Raster);
    SBw& stein = P.Bauwerk[1];
    stein.Grenzen = GrenzenBerechnen(stein.Stein.Ecken);
    sz.Grenzen = stein.Grenzen;
}

// Keeps the face just built at AnzFl, if the scene has room for it.
void FlaecheBehalten(Programm& P, Bfl& sz, bool bau) {
    if (sz.AnzFl >= sz.Kapazitaet.Flaechen) {
        // A full scene refuses further faces; they are neither drawn nor
        // picked. The user hears of it once until the scene is emptied.
        if (!sz.VollGemeldet) P.io.meldungen->Meldung(bau ? SzeneVollMeldung : VorschauVollMeldung);
        sz.VollGemeldet = true;
        return;
    }
    const Area& a = sz.Fl[static_cast<size_t>(sz.AnzFl)];
    if (bau) InsRaster(P.Sicht.Raster, a, sz.AnzFl);
    Packen(sz, a, sz.AnzFl);
    sz.Verdeckt[static_cast<size_t>(sz.AnzFl)].clear();
    // Until the next ordering the new face is drawn at its own index, so
    // that Folge stays a permutation even when no ordering follows.
    sz.Folge[static_cast<size_t>(sz.AnzFl)] = {sz.AnzFl, 0};
    ++sz.AnzFl;
}

// From this many stones on, a rebuild computes the faces on several threads.
constexpr int ParallelAbSteinen = 1000;
constexpr int SteinBlock = 64;

// The building scene of slots 1..AnzSteine exactly as SteinInSzene builds
// it slot after slot, with the faces computed on several threads: which
// faces face the viewer, then each of those into a slot of its own; last,
// face after face in order, what depends on the faces before (dropping the
// faces off the image, the capacity, the raster). False, with nothing
// done, when the visible faces would not fit the scene: then the scene is
// built slot after slot.
bool SteineParallelAufbauen(Programm& P) {
    SichtZustand& sicht = P.Sicht;
    Bfl& sz = sicht.SzBau;
    const int n = std::min(P.AnzSteine, static_cast<int>(P.Bauwerk.size()) - 1);
    // Every face of every stone gets a number; its visibility and normal.
    Ex erste(static_cast<size_t>(n) + 2, 0);
    for (int s = 1; s <= n; ++s) {
        const SBw& stein = P.Bauwerk[static_cast<size_t>(s)];
        erste[static_cast<size_t>(s) + 1] = erste[static_cast<size_t>(s)] +
                                           (Gebaut(stein) ? static_cast<int>(stein.Stein.Flaechen.size()) : 0);
    }
    const size_t alle = static_cast<size_t>(erste[static_cast<size_t>(n) + 1]);
    std::vector<Punkt> normalen(alle);
    std::vector<char> sichtbar(alle, 0);
    P.Sicht.Faeden.Verteilen(n, SteinBlock, [&](int von, int bis) {
        for (int s = von + 1; s <= bis; ++s) {
            const SBw& stein = P.Bauwerk[static_cast<size_t>(s)];
            if (!Gebaut(stein)) continue;
            const size_t k = static_cast<size_t>(erste[static_cast<size_t>(s)]);
            for (int f = 0; f < static_cast<int>(stein.Stein.Flaechen.size()); ++f)
                sichtbar[k + static_cast<size_t>(f)] = Sichtbar(sicht, stein.Stein, f, normalen[k + static_cast<size_t>(f)]);
        }
    });
    // A slot for every visible face, in the order SteinInSzene takes them,
    // and the place of its corners in the packed copies should all of them
    // lie on Bau.
    Ex platz(alle, -1);
    int sichtbare = 0;
    for (size_t k = 0; k < alle; ++k)
        if (sichtbar[k]) platz[k] = sichtbare++;
    if (sichtbare > sz.Kapazitaet.Flaechen) return false;
    PlatzFuerFlaeche(sz, std::max(sichtbare - 1, 0));
    for (int s = 1; s <= n; ++s) {
        const SBw& stein = P.Bauwerk[static_cast<size_t>(s)];
        if (!Gebaut(stein)) continue;
        const size_t k = static_cast<size_t>(erste[static_cast<size_t>(s)]);
        for (size_t f = 0; f < stein.Stein.Flaechen.size(); ++f) {
            if (!sichtbar[k + f]) continue;
            const size_t e = static_cast<size_t>(platz[k + f]);
            sz.EckenAnfang[e + 1] = sz.EckenAnfang[e] + static_cast<std::int32_t>(stein.Stein.Flaechen[f].size());
        }
    }

    BauSzeneBeginnen(P);
    for (int s = 1; s <= n; ++s) {
        SBw& stein = P.Bauwerk[static_cast<size_t>(s)];
        if (!Gebaut(stein)) continue;
        stein.Grenzen = GrenzenBerechnen(stein.Stein.Ecken);
        sz.Grenzen = Erweitert(sz.Grenzen, stein.Grenzen);
    }
    if (sichtbare == 0) return true;
    sz.Bildecken.resize(static_cast<size_t>(sz.EckenAnfang[static_cast<size_t>(sichtbare)]));
    sz.Bildkanten.resize(sz.Bildecken.size());
    std::vector<char> drin(static_cast<size_t>(sichtbare), 0);
    std::vector<std::array<std::int32_t, 4>> zellen(static_cast<size_t>(sichtbare));
    P.Sicht.Faeden.Verteilen(n, SteinBlock, [&](int von, int bis) {
        for (int s = von + 1; s <= bis; ++s) {
            const SBw& stein = P.Bauwerk[static_cast<size_t>(s)];
            if (!Gebaut(stein)) continue;
            const size_t k = static_cast<size_t>(erste[static_cast<size_t>(s)]);
            for (int f = 0; f < static_cast<int>(stein.Stein.Flaechen.size()); ++f) {
                const int q = platz[k + static_cast<size_t>(f)];
                if (q < 0) continue;
                Area& a = sz.Fl[static_cast<size_t>(q)];
                FlaecheBauen(sicht, sz, s, stein.Stein, f, normalen[k + static_cast<size_t>(f)], a);
                drin[static_cast<size_t>(q)] = RasterRechteck(sicht.Raster, a, a.Zellen);
                zellen[static_cast<size_t>(q)] = a.Zellen;
                PackenAn(sz, a, q);
                sz.Verdeckt[static_cast<size_t>(q)].clear();
                sz.Folge[static_cast<size_t>(q)] = {q, 0};
            }
        }
    });
    if (std::find(drin.begin(), drin.end(), 0) != drin.end()) {
        // Some faces lie off Bau: the faces after them move forward.
        for (int q = 0; q < sichtbare; ++q) {
            if (!drin[static_cast<size_t>(q)]) continue;
            if (q != sz.AnzFl) std::swap(sz.Fl[static_cast<size_t>(sz.AnzFl)], sz.Fl[static_cast<size_t>(q)]);
            FlaecheBehalten(P, sz, true);
        }
        return true;
    }
    // Every face lies on Bau and keeps its slot, its packed copies are in
    // place; the raster is filled column by column, each cell still listing
    // its faces in order.
    Rast& r = sicht.Raster;
    P.Sicht.Faeden.Verteilen(r.RasterSpalten, 4, [&](int von, int bis) {
        for (int q = 0; q < sichtbare; ++q) {
            const auto& z = zellen[static_cast<size_t>(q)];
            if (z[3] < von || z[2] >= bis) continue;
            const Zellbelegung b{q, static_cast<std::int16_t>(z[2]), static_cast<std::int16_t>(z[0]), sz.Rahmen[static_cast<size_t>(q)]};
            for (int sp = std::max(z[2], von); sp <= std::min(z[3], bis - 1); ++sp)
                for (int ze = z[0]; ze <= z[1]; ++ze) r.Zelle(sp, ze).push_back(b);
        }
    });
    sz.AnzFl = sichtbare;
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
    r.Zellen.assign(static_cast<size_t>(r.RasterSpalten * r.RasterZeilen), {});
}

void SzenenTabellenAnlegen(Programm& P) {
    // The per-face tables of the building scene take their whole capacity
    // now, once: sized only as far as a rebuild needs, the first face of a
    // placement after opening a large file would move all of them. Room
    // that is reserved but never written costs no memory of the machine.
    Bfl& sz = P.Sicht.SzBau;
    const size_t n = static_cast<size_t>(sz.Kapazitaet.Flaechen);
    sz.Fl.reserve(n);
    sz.Verdeckt.reserve(n);
    sz.Folge.reserve(n);
    sz.Platz.reserve(n);
    sz.Rahmen.reserve(n);
    sz.Pixelbox.reserve(n);
    sz.Ausdehnung.reserve(n);
    sz.EckenAnfang.reserve(n + 1);
    sz.Runde.reserve(n);
    sz.Gezeichnet.Position.reserve(n);
    // Corners: four per face, as most faces of the catalog have; a building
    // of many-cornered faces grows this table at a rebuild.
    sz.Bildecken.reserve(4 * n);
    sz.Bildkanten.reserve(4 * n);
    sz.Gezeichnet.Steine.reserve(static_cast<size_t>(MaxSlots));
}

void SteinInSzene(Programm& P, int slot) {
    SichtZustand& sicht = P.Sicht;
    Bfl& sz = slot == 0 ? sicht.SzModel : sicht.SzBau;
    if (slot < 0 || static_cast<size_t>(slot) >= P.Bauwerk.size()) return;
    SBw& stein = P.Bauwerk[static_cast<size_t>(slot)];
    if (slot == 1) BauSzeneBeginnen(P);
    if (!Gebaut(stein)) return;

    stein.Grenzen = GrenzenBerechnen(stein.Stein.Ecken);
    sz.Grenzen = Erweitert(sz.Grenzen, stein.Grenzen);
    const bool bau = &sz == &sicht.SzBau;
    for (int f = 0; f < static_cast<int>(stein.Stein.Flaechen.size()); ++f) {
        // The face is built into the first free slot and only kept if it is
        // visible, lies on Bau and the scene has room for it.
        Punkt normale;
        if (!Sichtbar(sicht, stein.Stein, f, normale)) continue;
        PlatzFuerFlaeche(sz, sz.AnzFl);
        Area& a = sz.Fl[static_cast<size_t>(sz.AnzFl)];
        FlaecheBauen(sicht, sz, slot, stein.Stein, f, normale, a);
        if (bau && !RasterRechteck(sicht.Raster, a, a.Zellen)) continue;
        FlaecheBehalten(P, sz, bau);
    }
}

void BauSzeneAufbauen(Programm& P) {
    Bfl& sz = P.Sicht.SzBau;
    SzeneLeeren(sz);
    RasterLeeren(P.Sicht.Raster);
    if (P.AnzSteine < ParallelAbSteinen || !SteineParallelAufbauen(P))
        for (int s = 1; s <= P.AnzSteine; ++s) SteinInSzene(P, s);
}

void BauNeuAufbauen(Programm& P) {
    BauSzeneAufbauen(P);
    if (!P.Lagen.LageplanAktiv) {
        FlaechenOrdnen(P, P.Sicht.SzBau, 0);
        SzeneZeichnen(P, P.Sicht.SzBau);
    } else {
        LageplanZeigen(P);  // the plan is shown in place of the 3D view
    }
    // Use counts change with the stones (delete, undo, attach, open).
    VorschauZeichnen(P);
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

    BildLoeschen(sz);
    SzeneLeeren(sz);
    stein.Stein.Farbe = P.AktFarbe;
    SteinInSzene(P, 0);
    FlaechenOrdnen(P, sz, 0);
    SzeneZeichnen(P, sz);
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

Matrix BauEingepasst(const Programm& P, int breite, int hoehe) {
    bool gefunden = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 1; i <= P.AnzSteine && static_cast<size_t>(i) < P.Bauwerk.size(); ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht) continue;
        for (const Punkt& e : s.Stein.Ecken) {
            const Punkt q = Trafo(P.Sicht.Projektion, e);
            if (!gefunden) x0 = x1 = q.x, y0 = y1 = q.y;
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
            gefunden = true;
        }
    }
    if (!gefunden) return P.Sicht.Projektion;
    // A little room at the sides, as after zooming out by hand.
    const double zoom = 0.92 * std::min(breite / std::max(x1 - x0, 1.0), hoehe / std::max(y1 - y0, 1.0));
    Matrix t = Skalierung(zoom);
    t(0, 3) = breite / 2.0 - zoom * (x0 + x1) / 2;
    t(1, 3) = hoehe / 2.0 - zoom * (y0 + y1) / 2;
    return MatMal(t, P.Sicht.Projektion);
}

std::pair<double, double> SteinAusdehnung(const Programm& P, const Stn& stein) {
    if (stein.Ecken.empty()) return {0, 0};
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const Punkt& e : stein.Ecken) {
        const Punkt q = Trafo(P.Sicht.Projektion, e);
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x1 - x0, y1 - y0};
}

void SteinBildZeichnen(Programm& P, Leinwand& bild, const Stn& stein, double massstab) {
    Bfl& sz = P.Sicht.SzModel;
    SBw& slot = P.Bauwerk[0];
    const SBw vorher = slot;
    Leinwand* leinwand = std::exchange(sz.Bild, &bild);
    const Matrix matrix = sz.Matrix;
    const Grenzen6 grenzen = sz.Grenzen;
    slot.Stein = stein;
    slot.Zustand = Normal;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const Punkt& e : stein.Ecken) {
        const Punkt q = Trafo(P.Sicht.Projektion, e);
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    Matrix t = Skalierung(massstab);
    t(0, 3) = bild.Breite() / 2.0 - massstab * (x0 + x1) / 2;
    t(1, 3) = bild.Hoehe() / 2.0 - massstab * (y0 + y1) / 2;
    sz.Matrix = MatMal(t, P.Sicht.Projektion);
    SzeneLeeren(sz);
    sz.Grenzen = GrenzenBerechnen(stein.Ecken);  // the depth cue of the stone alone
    SteinInSzene(P, 0);
    FlaechenOrdnen(P, sz, 0);
    FlaechenTeilZeichnen(P, sz, {});
    slot = vorher;
    sz.Bild = leinwand;
    sz.Matrix = matrix;
    sz.Grenzen = grenzen;
}

void BauZoomen(Programm& P, double f) {
    P.Sicht.SzBau.Matrix = MatMal(Skalierung(f), P.Sicht.SzBau.Matrix);
    BauZentrieren(P);
    BauNeuAufbauen(P);
}

}  // namespace q3d
