// The visibility ordering for the painter's method: for every pair of faces
// whose images overlap, decide which one covers the other, then sort the
// faces so that each is drawn after every face it lies behind.
#include "view/ordnung.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "view/sicht.h"

namespace q3d {

namespace {

bool IstBau(const Programm& P, const Bfl& sz) { return &sz == &P.Sicht.SzBau; }

// The hourglass and ProgressBar1 (both the port and the window's element,
// which the front end shows from the form data).
void BalkenZeigen(Programm& P, int maximum) {
    Fortschritt& f = *P.io.fortschritt;
    f.Sanduhr(true);
    f.Maximum(maximum);
    f.Position(0);
    f.Schrittweite(1);
    f.Sichtbar(true);
    if (Element* e = P.Form1.Suchen("ProgressBar1")) e->Sichtbar = true;
}

void BalkenVerbergen(Programm& P) {
    P.io.fortschritt->Sanduhr(false);
    P.io.fortschritt->Sichtbar(false);
    if (Element* e = P.Form1.Suchen("ProgressBar1")) e->Sichtbar = false;
}

// The side of plane q on which the point lies: positive on the viewer's side
// of a visible face.
double Abstand(const Area& q, const Punkt& v) {
    return q.Ebene[0] * v.x + q.Ebene[1] * v.y + q.Ebene[2] * v.z + q.Ebene[3];
}

// True when the edge line separates: every corner of the other face lies
// outside it or less than 2.001 inside.
bool Trennt(const Randlinie& l, const Area& punkte) {
    for (const Punkt& q : punkte.Schirm)
        if (!(l.nx * q.x + l.ny * q.y + 2 > l.c)) return false;
    return true;
}

// Image boxes with a gap between them: such faces cannot overlap, and the
// cheap test spares the edge tests for most candidates.
bool RahmenGetrennt(const Bildrahmen& a, const Bildrahmen& b) {
    return a[1] < b[0] || b[1] < a[0] || a[3] < b[2] || b[3] < a[2];
}

bool KanteTrennt(const Area& kanten, const Area& punkte) {
    for (const Randlinie& l : kanten.Randlinien)
        if (Trennt(l, punkte)) return true;
    return false;
}

}  // namespace

bool Ueberlappen(const Area& a, const Area& b) {
    if (a.Schirm.empty() || b.Schirm.empty() || RahmenGetrennt(a.Rahmen, b.Rahmen)) return false;
    return !KanteTrennt(b, a) && !KanteTrennt(a, b);
}

bool EineSeite(const Area& p, const Area& q, bool& seite) {
    double vorher = 0;
    bool erste = true;
    for (const Punkt& v : p.Welt) {
        const double s = Abstand(q, v);
        if (std::abs(s) < 0.05) continue;  // on the plane
        if (erste) {
            seite = s > 0;
            erste = false;
        } else if (s * vorher < 0) {
            return false;
        }
        vorher = s;
    }
    return true;
}

bool Durchstoss(const Area& p, const Area& q, const Punkt& B, bool& seite) {
    seite = false;
    bool ergebnis = false;
    const Punkt e1 = DiffGlatt(p.Welt[1], p.Welt[0]);
    const Punkt e2 = DiffGlatt(p.Welt[1], p.Welt[2]);
    const double D = Spat(e1, e2, B);
    if (D == 0) return false;
    for (const Punkt& v : q.Welt) {
        const Punkt w = DiffGlatt(p.Welt[1], v);
        const double alpha = Spat(w, e2, B) / D;
        const double beta = Spat(e1, w, B) / D;
        const double gamma = Spat(e1, e2, w) / D;
        if (alpha >= 0 && alpha <= 1 && beta >= 0 && beta <= 1 && gamma != 0) {
            ergebnis = true;
            if (gamma < 0) seite = true;
        }
    }
    return ergebnis;
}

bool Kreuzung(const Area& a, const Area& b, const Punkt& B) {
    const size_t n = a.Welt.size(), m = b.Welt.size();
    for (size_t k = 0; k < n; ++k) {
        const Punkt& ak = a.Welt[k];
        const Punkt e = DiffGlatt(ak, a.Welt[(k + 1) % n]);
        for (size_t l = 0; l < m; ++l) {
            const Punkt& bl = b.Welt[l];
            const Punkt f = DiffGlatt(b.Welt[(l + 1) % m], bl);
            const Punkt g = DiffGlatt(ak, bl);
            const double D = Spat(e, f, B);
            if (D == 0) continue;
            const double s = Spat(g, f, B) / D;
            const double t = Spat(e, g, B) / D;
            const double u = Spat(e, f, g) / D;
            if (s >= 0 && s <= 1 && t >= 0 && t <= 1 && u < 0) return true;
        }
    }
    return false;
}

bool Davor(const Area& a, const Area& b, const Punkt& B) {
    const Grenzen6& ga = a.Grenzen;
    const Grenzen6& gb = b.Grenzen;
    if (ga.yMin >= gb.yMax) return true;  // wholly above: the viewer looks from above
    if (ga.xMin >= gb.xMax) return true;  // wholly to the right
    if (ga.zMax <= gb.zMin) return true;  // wholly in front
    if (gb.yMin >= ga.yMax || gb.xMin >= ga.xMax || gb.zMax <= ga.zMin) return false;
    bool seite = false;
    if (EineSeite(a, b, seite)) return seite;
    if (EineSeite(b, a, seite)) return !seite;
    if (Durchstoss(a, b, B, seite)) return seite;
    if (Durchstoss(b, a, B, seite)) return !seite;
    return Kreuzung(a, b, B);
}

void VerdeckungEintragen(Programm& P, int hinten, int vorn) {
    Bfl& sz = *P.Sicht.AktSzene;
    Ex& liste = sz.Verdeckt[static_cast<size_t>(vorn)];
    if (static_cast<int>(liste.size()) >= sz.Kapazitaet.VerdecktEintraege - 1) {
        // The relation is lost; the user is told once per ordering, since a
        // box per relation could ask for thousands of clicks.
        if (!sz.TopologieGemeldet) P.io.meldungen->Meldung(TopologieMeldung);
        sz.TopologieGemeldet = true;
        return;
    }
    liste.push_back(hinten);
}

void VerdeckungSuchen(Programm& P, int i) {
    Bfl& sz = *P.Sicht.AktSzene;
    const Area& neu = sz.Fl[static_cast<size_t>(i)];
    Ex& kandidaten = sz.Kandidaten;
    kandidaten.clear();
    if (IstBau(P, sz)) {
        // Only faces that share a raster cell can overlap. Every search
        // stamps its own number, so the marks never need clearing.
        if (sz.MarkenStand == std::numeric_limits<int>::max()) {
            std::fill(sz.Marke.begin(), sz.Marke.end(), 0);
            sz.MarkenStand = 0;
        }
        const int marke = ++sz.MarkenStand;
        Rast& r = P.Sicht.Raster;
        for (int s = neu.Zellen[2]; s <= neu.Zellen[3]; ++s)
            for (int z = neu.Zellen[0]; z <= neu.Zellen[1]; ++z)
                // Faces enter the cells in the order they are built, so each
                // cell lists the earlier faces first.
                for (int g : r.Zelle(s, z)) {
                    if (g >= i) break;
                    if (sz.Marke[static_cast<size_t>(g)] == marke) continue;
                    sz.Marke[static_cast<size_t>(g)] = marke;
                    if (!RahmenGetrennt(neu.Rahmen, sz.Rahmen[static_cast<size_t>(g)])) kandidaten.push_back(g);
                }
        std::sort(kandidaten.begin(), kandidaten.end());
    } else {
        for (int j = 0; j < i; ++j) kandidaten.push_back(j);
    }
    for (int j : kandidaten) {
        const Area& alt = sz.Fl[static_cast<size_t>(j)];
        if (!Ueberlappen(alt, neu)) continue;
        if (Davor(neu, alt, P.Sicht.Blickrichtung))
            VerdeckungEintragen(P, j, i);
        else
            VerdeckungEintragen(P, i, j);
    }
}

void FlaechenOrdnen(Programm& P, int erste) {
    Bfl& sz = *P.Sicht.AktSzene;
    const bool bau = IstBau(P, sz);
    sz.TopologieGemeldet = false;
    if (bau) BalkenZeigen(P, sz.AnzFl - erste);
    for (int i = erste; i < sz.AnzFl; ++i) {
        sz.Folge[static_cast<size_t>(i)].Flaeche = i;
        sz.Platz[static_cast<size_t>(i)] = i;
        VerdeckungSuchen(P, i);
        if (bau) P.io.fortschritt->Schritt();
    }
    if (bau) BalkenVerbergen(P);
    TopoSortieren(P);
}

// The sort places the faces in rounds: each round takes every unplaced face
// that no unplaced face covers. When none is left although faces remain,
// the relations hold a cycle; then the faces covered by the fewest unplaced
// faces are placed together, nearest first (ascending Tiefe). Counts are
// lowered as faces are placed instead of being counted again per round, so
// the sort takes time in proportion to faces and relations. Within a round
// the faces keep their previous order.
void TopoSortieren(Programm& P) {
    Bfl& sz = *P.Sicht.AktSzene;
    const bool bau = IstBau(P, sz);
    const int n = sz.AnzFl;
    P.io.fortschritt->Sanduhr(true);
    if (bau) BalkenZeigen(P, n);

    // Only relations among the faces in use count.
    auto inSzene = [n](int g) { return g >= 0 && g < n; };
    Ex eingang(static_cast<size_t>(n), 0);
    for (int f = 0; f < n; ++f)
        for (int g : sz.Verdeckt[static_cast<size_t>(f)])
            if (inSzene(g)) ++eingang[static_cast<size_t>(g)];
    // The previous position of every face: the tie order within a round.
    for (int p = 0; p < n; ++p) sz.Platz[static_cast<size_t>(sz.Folge[static_cast<size_t>(p)].Flaeche)] = p;
    auto vorherigeFolge = [&](int a, int b) { return sz.Platz[static_cast<size_t>(a)] < sz.Platz[static_cast<size_t>(b)]; };

    std::vector<FolgeEintrag> neu;
    neu.reserve(static_cast<size_t>(n));
    std::vector<char> platziert(static_cast<size_t>(n), 0);
    Ex offen;  // unplaced faces in their previous order, compacted on demand
    Ex runde;
    offen.reserve(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) {
        const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
        offen.push_back(f);
        if (eingang[static_cast<size_t>(f)] == 0) runde.push_back(f);
    }

    Ex naechste;
    while (static_cast<int>(neu.size()) < n) {
        bool zyklus = false;
        if (runde.empty()) {
            std::erase_if(offen, [&](int f) { return platziert[static_cast<size_t>(f)] != 0; });
            int c = eingang[static_cast<size_t>(offen.front())];
            for (int f : offen) c = std::min(c, eingang[static_cast<size_t>(f)]);
            for (int f : offen)
                if (eingang[static_cast<size_t>(f)] == c) runde.push_back(f);
            std::stable_sort(runde.begin(), runde.end(), [&](int a, int b) {
                return sz.Fl[static_cast<size_t>(a)].Tiefe < sz.Fl[static_cast<size_t>(b)].Tiefe;
            });
            zyklus = true;
        }
        for (int f : runde) {
            platziert[static_cast<size_t>(f)] = 1;
            neu.push_back({f, eingang[static_cast<size_t>(f)]});
            if (bau && !zyklus) P.io.fortschritt->Schritt();
        }
        if (bau && zyklus) P.io.fortschritt->Schritt();
        naechste.clear();
        for (int f : runde)
            for (int g : sz.Verdeckt[static_cast<size_t>(f)])
                if (inSzene(g) && !platziert[static_cast<size_t>(g)] && --eingang[static_cast<size_t>(g)] == 0)
                    naechste.push_back(g);
        std::sort(naechste.begin(), naechste.end(), vorherigeFolge);
        runde.swap(naechste);
    }

    for (int p = 0; p < n; ++p) {
        sz.Folge[static_cast<size_t>(p)] = neu[static_cast<size_t>(p)];
        sz.Platz[static_cast<size_t>(neu[static_cast<size_t>(p)].Flaeche)] = p;
    }
    P.io.fortschritt->Sanduhr(false);
    if (bau) BalkenVerbergen(P);
}

bool PunktInFlaeche(const Area& a, int x, int y) {
    const size_t n = a.Schirm.size();
    for (size_t j = 0; j < n; ++j) {
        const Punkt& p = a.Schirm[j];
        const Punkt& q = a.Schirm[(j + 1) % n];
        const double nx = p.y - q.y, ny = q.x - p.x;
        if (nx * x + ny * y > nx * p.x + ny * p.y) return false;
    }
    return n > 0;
}

bool PunktInFlaeche(const Programm& P, int f, int x, int y) {
    const Area& a = P.Sicht.AktSzene->Fl[static_cast<size_t>(f)];
    const size_t slot = static_cast<size_t>(a.SteinNr);
    if (slot >= P.Bauwerk.size() || P.Bauwerk[slot].Zustand == Geloescht) return false;
    return PunktInFlaeche(a, x, y);
}

int FlaecheAmPunkt(Programm& P, int x, int y) {
    const Bfl& sz = *P.Sicht.AktSzene;
    for (int p = 0; p < sz.AnzFl; ++p) {
        const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
        if (PunktInFlaeche(P, f, x, y)) return f;
    }
    return -1;
}

}  // namespace q3d
