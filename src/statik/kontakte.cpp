/*
 * Finds the surfaces over which stones rest on each other or on the ground, and computes a stone's
 * volume, centre of gravity and winding. Each stone is first turned into a list of faces with
 * outward normals, which needs the winding from the volume sum. A grid over the bounding boxes
 * then picks the pairs worth comparing; for these, opposite faces in one plane are projected into
 * that plane, and the hull of their overlap becomes a contact in space. The steps share no state:
 * contacts are appended to a list handed down by the caller, and stones are named by their
 * position in the input.
 */
#include "statik/kontakte.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "statik/raum.h"

namespace q3d {

using namespace raum;

namespace {

// Cosine limit of two opposite normals: a turned stone keeps a trace of
// the rounding of its corners to 0.001 mm in its normals.
constexpr double Gegenlaeufig = 1 - 1e-5;
// Contact over less than this area (mm²) is contact along an edge.
constexpr double Mindestflaeche = 0.05 * 0.05;
// Points closer than this (mm) in the plane of a contact are one.
constexpr double Eps2 = 1e-6;

const Punkt& Ecke(const Stn& s, int eintrag) { return s.Ecken[static_cast<size_t>(EckeVon(eintrag))]; }

// Twice the area vector of a face by the right-hand rule (Newell).
Punkt Newell(const Stn& s, const Ex& f) {
    // Summing over all edges also copes with concave or slightly warped faces. The unit square
    // (0,0,0), (1,0,0), (1,1,0), (0,1,0) gives (0,0,2): length twice the area, direction by the
    // winding.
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

// One face of a stone, ready for comparing.
struct Seite {
    Punkt n;  // unit, outward
    double d;  // n·p on the face
    std::vector<Punkt> ecken;
    Punkt min, max;
};

std::vector<Seite> Seiten(const Stn& s) {
    // One sign for the whole stone turns all its face normals outward, whichever way round its
    // faces are listed.
    const double sinn = MasseVon(s).Umlaufsinn;
    std::vector<Seite> r;
    for (const Ex& f : s.Flaechen) {
        if (f.size() < 3) continue;
        const Punkt nf = Mal(Newell(s, f), sinn);
        // A face without area has no direction, and normalising its vector would divide by almost
        // nothing.
        if (Betrag(nf) < 1e-9) continue;
        Seite seite;
        seite.n = Einheitsvektor(nf);
        Punkt m;
        for (int e : f) {
            seite.ecken.push_back(Ecke(s, e));
            m = Plus(m, Ecke(s, e));
        }
        // The plane goes through the mean of the corners, which spreads their rounding instead of
        // trusting a single corner.
        seite.d = Punktprodukt(seite.n, Mal(m, 1.0 / static_cast<double>(f.size())));
        seite.min = seite.max = seite.ecken.front();
        for (const Punkt& p : seite.ecken) {
            seite.min = {std::min(seite.min.x, p.x), std::min(seite.min.y, p.y), std::min(seite.min.z, p.z)};
            seite.max = {std::max(seite.max.x, p.x), std::max(seite.max.y, p.y), std::max(seite.max.z, p.z)};
        }
        r.push_back(std::move(seite));
    }
    return r;
}

// ---- the plane of a contact --------------------------------------------

struct P2 {
    double u, v;
};

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when the three are
// in line.
double Kreuz2(const P2& o, const P2& a, const P2& b) { return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u); }

double AbstandZurStrecke(const P2& p, const P2& a, const P2& b) {
    const double du = b.u - a.u, dv = b.v - a.v, l2 = du * du + dv * dv;
    // An edge of length zero counts as the point a, which avoids dividing by zero.
    double t = l2 > 0 ? ((p.u - a.u) * du + (p.v - a.v) * dv) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.u - (a.u + t * du), p.v - (a.v + t * dv));
}

// Inside or on the border of a simple polygon, convex or not.
bool Innen(const P2& p, const std::vector<P2>& poly) {
    bool innen = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const P2& a = poly[i];
        const P2& b = poly[j];
        if (AbstandZurStrecke(p, a, b) <= Eps2) return true;
        // Counts the edges crossed by a ray towards larger u; an odd count means inside. The
        // strict comparison on one side only counts a corner shared by two edges correctly, and it
        // skips edges of constant v, for which the division would fail.
        if ((a.v > p.v) != (b.v > p.v) && p.u < (b.u - a.u) * (p.v - a.v) / (b.v - a.v) + a.u) innen = !innen;
    }
    return innen;
}

// The convex hull, counter-clockwise, without collinear points.
std::vector<P2> Huelle(std::vector<P2> p) {
    // The hull is built as two chains, which needs the points ordered by u and then v.
    std::sort(p.begin(), p.end(), [](const P2& a, const P2& b) { return a.u < b.u || (a.u == b.u && a.v < b.v); });
    if (p.size() < 3) return p;
    std::vector<P2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Kreuz2(h[k - 2], h[k - 1], p[i]) <= 1e-12) --k;
        h[k++] = p[i];
    }
    // The way back adds the upper chain; t keeps it from removing points of the finished lower
    // one. Duplicates and points in line drop out through the turn test, so a mere line ends with
    // two points.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Kreuz2(h[k - 2], h[k - 1], p[i - 1]) <= 1e-12) --k;
        h[k++] = p[i - 1];
    }
    // The upper chain ends on the starting point, which would otherwise be listed twice.
    h.resize(k - 1);
    return h;
}

double Flaeche(const std::vector<P2>& v) {
    double a = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const P2& p = v[i];
        const P2& q = v[(i + 1) % v.size()];
        a += p.u * q.v - q.u * p.v;
    }
    return std::abs(a) / 2;
}

// The hull of what two polygons share: their corners inside the other one
// and the crossings of their edges are the corners of the shared part.
std::vector<P2> GemeinsameHuelle(const std::vector<P2>& a, const std::vector<P2>& b) {
    std::vector<P2> punkte;
    for (const P2& p : a)
        if (Innen(p, b)) punkte.push_back(p);
    for (const P2& p : b)
        if (Innen(p, a)) punkte.push_back(p);
    for (size_t i = 0; i < a.size(); ++i) {
        const P2& p = a[i];
        const P2& q = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            const P2& r = b[j];
            const P2& s = b[(j + 1) % b.size()];
            const double d = (q.u - p.u) * (s.v - r.v) - (q.v - p.v) * (s.u - r.u);
            // Parallel edges have no single crossing. Where they overlap, the ends of the overlap
            // are corners already found by the inside tests.
            if (std::abs(d) < 1e-12) continue;
            // t and w are the positions of the crossing along pq and rs, from 0 to 1. For
            // (0,0)-(2,0) and (1,-1)-(1,1), d is 4 and both are 0.5, which gives the point (1,0).
            const double t = ((r.u - p.u) * (s.v - r.v) - (r.v - p.v) * (s.u - r.u)) / d;
            const double w = ((r.u - p.u) * (q.v - p.v) - (r.v - p.v) * (q.u - p.u)) / d;
            if (t < 0 || t > 1 || w < 0 || w > 1) continue;
            punkte.push_back({p.u + t * (q.u - p.u), p.v + t * (q.v - p.v)});
        }
    }
    return Huelle(std::move(punkte));
}

// A basis of the plane with normal n.
void Basis(const Punkt& n, Punkt& e1, Punkt& e2) {
    // The helper axis must not be nearly parallel to n, or the cross product would shrink towards
    // zero and lose its direction.
    const Punkt hilfs = std::abs(n.x) < 0.9 ? Punkt{1, 0, 0} : Punkt{0, 1, 0};
    e1 = Einheitsvektor(Kreuzprodukt(n, hilfs));
    e2 = Kreuzprodukt(n, e1);
}

std::vector<P2> Projiziert(const std::vector<Punkt>& ecken, const Punkt& e1, const Punkt& e2) {
    std::vector<P2> r;
    for (const Punkt& p : ecken) r.push_back({Punktprodukt(p, e1), Punktprodukt(p, e2)});
    return r;
}

// The contact from a hull in the plane n·p = d; `normale` from B into A.
bool Eintragen(const std::vector<P2>& huelle, const Punkt& e1, const Punkt& e2, const Punkt& n, double d, int a,
               int b, Punkt normale, std::vector<Kontakt>& aus) {
    // Stones that meet in a point or along a line leave fewer than three hull corners and give no
    // contact.
    if (huelle.size() < 3) return false;
    const double flaeche = Flaeche(huelle);
    if (flaeche <= Mindestflaeche) return false;
    Kontakt k;
    k.A = a;
    k.B = b;
    k.Normale = normale;
    k.Flaeche = flaeche;
    Punkt m;
    for (const P2& q : huelle) {
        // Undoes the projection: u and v lie along the basis, and d restores the distance along n
        // that the projection dropped. This holds only for perpendicular unit vectors.
        const Punkt p = Plus(Plus(Mal(e1, q.u), Mal(e2, q.v)), Mal(n, d));
        k.Ecken.push_back(p);
        m = Plus(m, p);
    }
    k.Mitte = Mal(m, 1.0 / static_cast<double>(k.Ecken.size()));
    // The stone above is A where there is an above: the statics asks which
    // stone a failing contact lets fall.
    if (k.Normale.y < 0 && k.B != Boden) {
        // Stones and normal must change together so that the normal still points from B into A.
        // With A = 3, B = 7 and normal (0,-1,0), stone 7 is on top; the result is A = 7, B = 3 and
        // (0,1,0).
        std::swap(k.A, k.B);
        k.Normale = Mal(k.Normale, -1);
    }
    aus.push_back(std::move(k));
    return true;
}

bool BoxenNahe(const Punkt& amin, const Punkt& amax, const Punkt& bmin, const Punkt& bmax, double t) {
    return amin.x <= bmax.x + t && bmin.x <= amax.x + t && amin.y <= bmax.y + t && bmin.y <= amax.y + t &&
           amin.z <= bmax.z + t && bmin.z <= amax.z + t;
}

void PaarKontakte(const std::vector<Seite>& sa, int a, const std::vector<Seite>& sb, int b, std::vector<Kontakt>& aus) {
    const double t = KontaktToleranz;
    for (const Seite& f : sa)
        for (const Seite& g : sb) {
            if (Punktprodukt(f.n, g.n) > -Gegenlaeufig) continue;
            // Opposite faces in one plane have offsets of opposite sign: a top face at y = 25 has
            // d = 25, the bottom face resting on it d = -25, sum 0. This is a cheap first test;
            // the corners are measured below.
            if (std::abs(f.d + g.d) > 2 * t) continue;
            if (!BoxenNahe(f.min, f.max, g.min, g.max, t)) continue;
            bool eben = true;
            // A slight tilt that passes the normal test can still lift the far corners of a long
            // face off the plane, so each corner is measured.
            for (const Punkt& p : g.ecken) eben = eben && std::abs(Punktprodukt(f.n, p) - f.d) <= t;
            if (!eben) continue;
            Punkt e1, e2;
            Basis(f.n, e1, e2);
            const std::vector<P2> h = GemeinsameHuelle(Projiziert(f.ecken, e1, e2), Projiziert(g.ecken, e1, e2));
            // b pushes a against the outward normal of a's face.
            Eintragen(h, e1, e2, f.n, f.d, a, b, Einheitsvektor(Minus(g.n, f.n)), aus);
        }
}

void BodenKontakte(const std::vector<Seite>& sa, int a, double boden, std::vector<Kontakt>& aus) {
    for (const Seite& f : sa) {
        if (f.n.y > -Gegenlaeufig) continue;
        bool unten = true;
        for (const Punkt& p : f.ecken) unten = unten && std::abs(p.y - boden) <= KontaktToleranz;
        if (!unten) continue;
        const Punkt e1{1, 0, 0}, e2{0, 0, 1}, oben{0, 1, 0};
        // The ground has no edge, so the hull of the whole face is the contact, laid exactly at
        // the ground height.
        Eintragen(Huelle(Projiziert(f.ecken, e1, e2)), e1, e2, oben, boden, a, Boden, oben, aus);
    }
}

struct Zelle {
    std::int64_t x, y, z;
    friend bool operator==(const Zelle&, const Zelle&) = default;
};
struct ZellHash {
    size_t operator()(const Zelle& c) const {
        // Different cells may share a hash value; that costs only time, since the map still
        // compares the cells themselves.
        return static_cast<size_t>(c.x * 73856093LL ^ c.y * 19349663LL ^ c.z * 83492791LL);
    }
};

}  // namespace

Masse MasseVon(const Stn& s) {
    Masse m;
    if (s.Ecken.empty()) return m;
    // Measuring from a corner of the stone keeps the numbers small wherever it stands in the
    // building, so less precision is lost.
    const Punkt o = s.Ecken.front();
    Punkt moment;
    double v = 0;
    for (const Ex& f : s.Flaechen)
        for (size_t j = 1; j + 1 < f.size(); ++j) {
            const Punkt a = Minus(Ecke(s, f[0]), o), b = Minus(Ecke(s, f[j]), o), c = Minus(Ecke(s, f[j + 1]), o);
            // Each face is split into a fan of triangles, and each triangle forms a tetrahedron
            // with o. The volumes are signed, so parts outside the stone cancel, provided all
            // faces are wound alike.
            const double t = Punktprodukt(a, Kreuzprodukt(b, c)) / 6;
            v += t;
            // The centre of a tetrahedron is the mean of its four corners; o is the zero vector
            // here, hence the quarter.
            moment = Plus(moment, Mal(Plus(Plus(a, b), c), t / 4));
        }
    if (v == 0) return m;
    m.Umlaufsinn = v < 0 ? -1 : 1;
    m.Volumen = std::abs(v);
    // Dividing by the signed volume cancels the sign in the moment, so the centre is right for
    // either winding.
    m.Schwerpunkt = Plus(o, Mal(moment, 1 / v));
    return m;
}

std::vector<std::pair<int, int>> NahePaare(const std::vector<Grenzen6>& boxen, double rand) {
    std::vector<std::pair<int, int>> paare;
    if (boxen.empty()) return paare;
    // Cells as large as a typical stone: most stones then lie in a few
    // cells, and a cell holds a few stones.
    std::vector<double> masse;
    for (const Grenzen6& g : boxen) masse.push_back(std::max({g.xMax - g.xMin, g.yMax - g.yMin, g.zMax - g.zMin}));
    std::nth_element(masse.begin(), masse.begin() + static_cast<long>(masse.size() / 2), masse.end());
    // The median is not upset by a few very large stones, and the lower limit of 1 keeps flat
    // boxes from making the cell size zero.
    const double h = std::max(1.0, masse[masse.size() / 2]);
    // Rounding down, not towards zero, keeps the cells equal in size below zero: with h = 25, -3
    // falls in cell -1.
    auto index = [&](double w) { return static_cast<std::int64_t>(std::floor(w / h)); };
    std::unordered_map<Zelle, std::vector<int>, ZellHash> zellen;
    for (size_t i = 0; i < boxen.size(); ++i) {
        const Grenzen6& g = boxen[i];
        for (std::int64_t x = index(g.xMin - rand); x <= index(g.xMax + rand); ++x)
            for (std::int64_t y = index(g.yMin - rand); y <= index(g.yMax + rand); ++y)
                for (std::int64_t z = index(g.zMin - rand); z <= index(g.zMax + rand); ++z)
                    zellen[{x, y, z}].push_back(static_cast<int>(i));
    }
    for (const auto& [zelle, steine] : zellen)
        for (size_t p = 0; p < steine.size(); ++p)
            for (size_t q = p + 1; q < steine.size(); ++q) {
                const Grenzen6& a = boxen[static_cast<size_t>(steine[p])];
                const Grenzen6& b = boxen[static_cast<size_t>(steine[q])];
                if (!BoxenNahe({a.xMin, a.yMin, a.zMin}, {a.xMax, a.yMax, a.zMax}, {b.xMin, b.yMin, b.zMin},
                               {b.xMax, b.yMax, b.zMax}, 2 * rand))
                    continue;
                // A pair shares several cells; it counts in the one that holds
                // the lower corner of what the grown boxes share.
                const Zelle eigen{index(std::max(a.xMin, b.xMin) - rand), index(std::max(a.yMin, b.yMin) - rand),
                                  index(std::max(a.zMin, b.zMin) - rand)};
                // With h = 25 and rand = 0.1, boxes from 0 to 25 and 25 to 50 along x share cells
                // 0 and 1; the lower corner 24.9 lies in cell 0, so only that one reports the
                // pair.
                if (!(eigen == zelle)) continue;
                paare.push_back({std::min(steine[p], steine[q]), std::max(steine[p], steine[q])});
            }
    // The map has no fixed order; sorting makes the order of the contacts, and so of the columns
    // built from them, repeatable.
    std::sort(paare.begin(), paare.end());
    return paare;
}

std::vector<Kontakt> KontakteSuchen(const std::vector<const Stn*>& steine, double boden,
                                    const std::function<bool()>& weiter) {
    std::vector<std::vector<Seite>> seiten;
    std::vector<Grenzen6> boxen;
    for (const Stn* s : steine) {
        seiten.push_back(Seiten(*s));
        boxen.push_back(GrenzenBerechnen(s->Ecken));
    }
    std::vector<Kontakt> kontakte;
    for (size_t i = 0; i < steine.size(); ++i) BodenKontakte(seiten[i], static_cast<int>(i), boden, kontakte);
    // Both boxes of a pair grow by this margin, so half the tolerance on each allows a gap of the
    // whole.
    const std::vector<std::pair<int, int>> paare = NahePaare(boxen, KontaktToleranz / 2);
    for (size_t k = 0; k < paare.size(); ++k) {
        // A stop leaves the list incomplete without marking it, so a caller must remember the
        // refusal itself, as Standmodell does. With fewer than 4096 pairs the question is not
        // asked.
        if (weiter && k % 4096 == 4095 && !weiter()) break;
        const auto [a, b] = paare[k];
        PaarKontakte(seiten[static_cast<size_t>(a)], a, seiten[static_cast<size_t>(b)], b, kontakte);
    }
    return kontakte;
}

std::vector<Kontakt> KontakteZwischen(const Stn& a, const Stn& b) {
    std::vector<Kontakt> k;
    // The first stone enters as 0 and the second as 1, but a contact may name them the other way
    // round when the second lies on top.
    PaarKontakte(Seiten(a), 0, Seiten(b), 1, k);
    return k;
}

}  // namespace q3d
