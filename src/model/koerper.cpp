#include "model/koerper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace q3d {

namespace {

// Points closer than this (mm) to a plane lie on it.
constexpr double Eben = 1e-7;
// Contact over less than this area (mm²) is contact along an edge.
constexpr double Mindestflaeche = 0.05 * 0.05;
// Cosine limit of two opposite normals.
constexpr double Gegenlaeufig = 1 - 1e-6;
// A face faces down when its unit normal points down by more than this: a
// side face keeps a little of its rounding in its normal, and must not
// count as lying on the side face of a neighbour.
constexpr double Abwaerts = 0.01;

Punkt Minus(const Punkt& a, const Punkt& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Punkt Plus(const Punkt& a, const Punkt& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Punkt Mal(const Punkt& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Punktprodukt(const Punkt& a, const Punkt& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Punkt Kreuzprodukt(const Punkt& a, const Punkt& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Betrag(const Punkt& a) { return std::sqrt(Punktprodukt(a, a)); }

const Punkt& Ecke(const Stn& s, int eintrag) { return s.Ecken[static_cast<size_t>(EckeVon(eintrag))]; }

// Twice the area vector of a face by the right-hand rule of its corner
// order (Newell), also for faces that are not convex.
Punkt Flaechennormale(const Stn& s, const Ex& f) {
    Punkt n;
    for (size_t i = 0; i < f.size(); ++i) {
        const Punkt& a = Ecke(s, f[i]);
        const Punkt& b = Ecke(s, f[(i + 1) % f.size()]);
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

Punkt Schwerpunkt(const Ep& punkte) {
    Punkt m;
    for (const Punkt& p : punkte) m = Plus(m, p);
    return punkte.empty() ? m : Mal(m, 1.0 / static_cast<double>(punkte.size()));
}

// The volume by the right-hand rule of the corner order: positive when
// the faces turn counter-clockwise seen from outside in a right-handed
// view, negative for the catalog's order (counter-clockwise seen from
// outside with z pointing away from the viewer, a left-handed view).
double RechtsVolumen(const Stn& s) {
    const Punkt o = Schwerpunkt(s.Ecken);
    double v = 0;
    for (const Ex& f : s.Flaechen)
        for (size_t j = 1; j + 1 < f.size(); ++j)
            v += Punktprodukt(Minus(Ecke(s, f[0]), o),
                              Kreuzprodukt(Minus(Ecke(s, f[j]), o), Minus(Ecke(s, f[j + 1]), o))) /
                 6;
    return v;
}

// +1 or -1: the factor that turns the right-hand normals of s outward.
double Umlaufsinn(const Stn& s) { return RechtsVolumen(s) < 0 ? -1 : 1; }

// ---- volumes --------------------------------------------------------

struct Ebene {
    Punkt n;  // unit, outward
    double d;  // inside: n·p <= d
};

struct Tetraeder {
    std::array<Punkt, 4> Ecken;
    std::array<Ebene, 4> Ebenen;
    Punkt Min, Max;
    double Vorzeichen;
};

// The signed cones from the solid's centre over the fan triangles of its
// faces. As chains the triangles make up the solid's closed surface, so
// the signed cones cover every point inside once and every point outside
// not at all.
std::vector<Tetraeder> Kegel(const Stn& s) {
    std::vector<Tetraeder> kegel;
    const Punkt o = Schwerpunkt(s.Ecken);
    for (const Ex& f : s.Flaechen)
        for (size_t j = 1; j + 1 < f.size(); ++j) {
            const Punkt& a = Ecke(s, f[0]);
            const Punkt& b = Ecke(s, f[j]);
            const Punkt& c = Ecke(s, f[j + 1]);
            const double spat = Punktprodukt(Minus(a, o), Kreuzprodukt(Minus(b, o), Minus(c, o)));
            if (std::abs(spat) < 1e-9) continue;
            Tetraeder t;
            t.Ecken = {o, a, b, c};
            t.Vorzeichen = spat > 0 ? 1 : -1;
            for (int k = 0; k < 4; ++k) {
                const Punkt& p = t.Ecken[static_cast<size_t>((k + 1) % 4)];
                const Punkt& q = t.Ecken[static_cast<size_t>((k + 2) % 4)];
                const Punkt& r = t.Ecken[static_cast<size_t>((k + 3) % 4)];
                Punkt n = Kreuzprodukt(Minus(q, p), Minus(r, p));
                if (Punktprodukt(n, Minus(t.Ecken[static_cast<size_t>(k)], p)) > 0) n = Mal(n, -1);
                n = Mal(n, 1 / Betrag(n));
                t.Ebenen[static_cast<size_t>(k)] = {n, Punktprodukt(n, p)};
            }
            t.Min = t.Max = o;
            for (const Punkt& p : t.Ecken) {
                t.Min = {std::min(t.Min.x, p.x), std::min(t.Min.y, p.y), std::min(t.Min.z, p.z)};
                t.Max = {std::max(t.Max.x, p.x), std::max(t.Max.y, p.y), std::max(t.Max.z, p.z)};
            }
            kegel.push_back(t);
        }
    return kegel;
}

// True when one face plane of t has every corner of u on its far side.
bool Getrennt(const Tetraeder& t, const Tetraeder& u) {
    for (const Ebene& e : t.Ebenen) {
        bool alle = true;
        for (const Punkt& p : u.Ecken) alle = alle && Punktprodukt(e.n, p) >= e.d - Eben;
        if (alle) return true;
    }
    return false;
}

// Area of a convex polygon given by its points in any order, all in the
// plane with normal n.
double KonvexeFlaeche(std::vector<Punkt> punkte, const Punkt& n) {
    if (punkte.size() < 3) return 0;
    const Punkt m = Schwerpunkt(punkte);
    // The points sorted by their angle about the centre, measured from the
    // farthest one.
    Punkt fern = m;
    for (const Punkt& p : punkte)
        if (Betrag(Minus(p, m)) > Betrag(Minus(fern, m))) fern = p;
    const double weit = Betrag(Minus(fern, m));
    if (weit < Eben) return 0;
    const Punkt e1 = Mal(Minus(fern, m), 1 / weit);
    const Punkt e2 = Kreuzprodukt(n, e1);
    std::sort(punkte.begin(), punkte.end(), [&](const Punkt& a, const Punkt& b) {
        const Punkt da = Minus(a, m), db = Minus(b, m);
        return std::atan2(Punktprodukt(da, e2), Punktprodukt(da, e1)) <
               std::atan2(Punktprodukt(db, e2), Punktprodukt(db, e1));
    });
    Punkt summe;
    for (size_t i = 0; i < punkte.size(); ++i)
        summe = Plus(summe, Kreuzprodukt(Minus(punkte[i], m), Minus(punkte[(i + 1) % punkte.size()], m)));
    return std::abs(Punktprodukt(summe, n)) / 2;
}

// Volume of the intersection of two tetrahedra: the corners of the convex
// intersection are the points where three of the eight planes meet inside
// all eight; its volume is the sum of the cones from its centre over its
// faces.
double Schnitt(const Tetraeder& t, const Tetraeder& u) {
    std::array<Ebene, 8> e;
    for (size_t k = 0; k < 4; ++k) e[k] = t.Ebenen[k], e[k + 4] = u.Ebenen[k];
    std::vector<Punkt> ecken;
    for (size_t i = 0; i < 8; ++i)
        for (size_t j = i + 1; j < 8; ++j)
            for (size_t k = j + 1; k < 8; ++k) {
                const Punkt jk = Kreuzprodukt(e[j].n, e[k].n);
                const double det = Punktprodukt(e[i].n, jk);
                if (std::abs(det) < 1e-12) continue;
                const Punkt p = Mal(Plus(Plus(Mal(jk, e[i].d), Mal(Kreuzprodukt(e[k].n, e[i].n), e[j].d)),
                                         Mal(Kreuzprodukt(e[i].n, e[j].n), e[k].d)),
                                    1 / det);
                bool innen = true;
                for (const Ebene& h : e) innen = innen && Punktprodukt(h.n, p) <= h.d + Eben;
                if (!innen) continue;
                bool neu = true;
                for (const Punkt& q : ecken) neu = neu && Betrag(Minus(p, q)) > Eben;
                if (neu) ecken.push_back(p);
            }
    if (ecken.size() < 4) return 0;
    const Punkt m = Schwerpunkt(ecken);
    double volumen = 0;
    for (size_t i = 0; i < 8; ++i) {
        bool doppelt = false;  // the same plane once more (shared faces)
        for (size_t j = 0; j < i; ++j)
            doppelt = doppelt || (Betrag(Minus(e[i].n, e[j].n)) < 1e-9 && std::abs(e[i].d - e[j].d) < Eben);
        if (doppelt) continue;
        std::vector<Punkt> flaeche;
        for (const Punkt& p : ecken)
            if (std::abs(Punktprodukt(e[i].n, p) - e[i].d) <= Eben) flaeche.push_back(p);
        volumen += KonvexeFlaeche(flaeche, e[i].n) * (e[i].d - Punktprodukt(e[i].n, m)) / 3;
    }
    return volumen;
}

bool BoxenUeberlappen(const Tetraeder& t, const Tetraeder& u) {
    return t.Min.x < u.Max.x && u.Min.x < t.Max.x && t.Min.y < u.Max.y && u.Min.y < t.Max.y && t.Min.z < u.Max.z &&
           u.Min.z < t.Max.z;
}

// ---- contact of faces -------------------------------------------------

struct P2 {
    double x, y;
};
using Vieleck = std::vector<P2>;

double Kreuz2(const P2& o, const P2& a, const P2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double Flaeche2(const Vieleck& v) {
    double a = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const P2& p = v[i];
        const P2& q = v[(i + 1) % v.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// Area of two triangles' intersection, both counter-clockwise: t clipped
// by the three edges of u.
double DreieckSchnitt(const Vieleck& t, const Vieleck& u) {
    Vieleck v = t;
    for (size_t k = 0; k < 3 && !v.empty(); ++k) {
        const P2& a = u[k];
        const P2& b = u[(k + 1) % 3];
        Vieleck w;
        for (size_t i = 0; i < v.size(); ++i) {
            const P2& p = v[i];
            const P2& q = v[(i + 1) % v.size()];
            const double sp = Kreuz2(a, b, p), sq = Kreuz2(a, b, q);
            if (sp >= 0) w.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double s = sp / (sp - sq);
                w.push_back({p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)});
            }
        }
        v = std::move(w);
    }
    return v.size() < 3 ? 0 : Flaeche2(v);
}

// Signed fan triangles of a polygon, each counter-clockwise, with the
// sign of its turn: together they count every point inside once.
std::vector<std::pair<Vieleck, double>> Faecher(Vieleck v) {
    if (Flaeche2(v) < 0) std::reverse(v.begin(), v.end());
    std::vector<std::pair<Vieleck, double>> r;
    for (size_t j = 1; j + 1 < v.size(); ++j) {
        Vieleck d = {v[0], v[j], v[j + 1]};
        const double a = Flaeche2(d);
        if (std::abs(a) < 1e-12) continue;
        if (a < 0) std::swap(d[1], d[2]);
        r.push_back({d, a < 0 ? -1.0 : 1.0});
    }
    return r;
}

// Area of two simple polygons' intersection, convex or not.
double Flaechenschnitt(const Vieleck& a, const Vieleck& b) {
    double summe = 0;
    for (const auto& [t, st] : Faecher(a))
        for (const auto& [u, su] : Faecher(b)) summe += st * su * DreieckSchnitt(t, u);
    return summe;
}

Vieleck Projektion(const Stn& s, const Ex& f, const Punkt& e1, const Punkt& e2) {
    Vieleck v;
    for (int eintrag : f) {
        const Punkt& p = Ecke(s, eintrag);
        v.push_back({Punktprodukt(p, e1), Punktprodukt(p, e2)});
    }
    return v;
}

}  // namespace

double Volumen(const Stn& s) { return std::abs(RechtsVolumen(s)); }

double Schnittvolumen(const Stn& a, const Stn& b) {
    const std::vector<Tetraeder> ka = Kegel(a), kb = Kegel(b);
    double summe = 0;
    for (const Tetraeder& t : ka)
        for (const Tetraeder& u : kb) {
            if (!BoxenUeberlappen(t, u) || Getrennt(t, u) || Getrennt(u, t)) continue;
            summe += t.Vorzeichen * u.Vorzeichen * Schnitt(t, u);
        }
    return summe * Umlaufsinn(a) * Umlaufsinn(b);
}

bool LiegtAuf(const Stn& oben, const Stn& unten, double toleranz) {
    const double so = Umlaufsinn(oben), su = Umlaufsinn(unten);
    for (const Ex& f : oben.Flaechen) {
        const Punkt nf = Mal(Flaechennormale(oben, f), so);
        const double lf = Betrag(nf);
        if (f.size() < 3 || lf < 1e-12 || nf.y / lf > -Abwaerts) continue;
        const Punkt n = Mal(nf, 1 / lf);
        const double d = Punktprodukt(n, Ecke(oben, f[0]));
        // A basis of the face's plane, to compare the faces in it.
        const Punkt hilfs = std::abs(n.x) < 0.9 ? Punkt{1, 0, 0} : Punkt{0, 1, 0};
        const Punkt e1 = Mal(Kreuzprodukt(n, hilfs), 1 / Betrag(Kreuzprodukt(n, hilfs)));
        const Punkt e2 = Kreuzprodukt(n, e1);
        for (const Ex& g : unten.Flaechen) {
            const Punkt ng = Mal(Flaechennormale(unten, g), su);
            const double lg = Betrag(ng);
            if (g.size() < 3 || lg < 1e-12 || Punktprodukt(n, ng) / lg > -Gegenlaeufig) continue;
            bool eben = true;
            for (int eintrag : g) eben = eben && std::abs(Punktprodukt(n, Ecke(unten, eintrag)) - d) <= toleranz;
            if (!eben) continue;
            if (Flaechenschnitt(Projektion(oben, f, e1, e2), Projektion(unten, g, e1, e2)) > Mindestflaeche)
                return true;
        }
    }
    return false;
}

bool StehtAufBoden(const Stn& s, double boden, double toleranz) {
    const double sinn = Umlaufsinn(s);
    for (const Ex& f : s.Flaechen) {
        const Punkt n = Mal(Flaechennormale(s, f), sinn);
        const double l = Betrag(n);
        if (f.size() < 3 || l < 1e-12 || n.y / l > -Abwaerts) continue;
        bool unten = true;
        for (int eintrag : f) unten = unten && std::abs(Ecke(s, eintrag).y - boden) <= toleranz;
        if (unten) return true;
    }
    return false;
}

}  // namespace q3d
