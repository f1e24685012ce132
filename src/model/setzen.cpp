#include "model/setzen.h"

#include <array>
#include <cmath>

#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/markieren.h"
#include "view/sicht.h"

namespace q3d {

namespace {

Stn& AktStein(Programm& P) { return P.Bauwerk[0].Stein; }

bool RefEckeGueltig(const Programm& P) {
    return P.RefEcke >= 0 && static_cast<size_t>(P.RefEcke) < P.Bauwerk[0].Stein.Ecken.size();
}

}  // namespace

void RefEckeStart(Programm& P) {
    const Ep& ecken = AktStein(P).Ecken;
    const Grenzen6& g = P.Bauwerk[0].Grenzen;
    for (size_t i = 0; i < ecken.size(); ++i)
        if (ecken[i].x == g.xMin && ecken[i].y == g.yMin && ecken[i].z == g.zMin) {
            P.RefEcke = static_cast<std::int32_t>(i);
            return;
        }
    for (size_t i = 0; i < ecken.size(); ++i)
        if (ecken[i].x == g.xMin && ecken[i].z == g.zMin) {
            P.RefEcke = static_cast<std::int32_t>(i);
            return;
        }
    P.RefEcke = 1;
}

void RefEckeWeiter(Programm& P) {
    const Ep& ecken = AktStein(P).Ecken;
    const Grenzen6& g = P.Bauwerk[0].Grenzen;
    const std::array<double, 2> hoehe = {g.yMax, g.yMin};
    const std::array<double, 4> xs = {g.xMin, g.xMin, g.xMax, g.xMax};
    const std::array<double, 4> zs = {g.zMin, g.zMax, g.zMax, g.zMin};

    std::array<std::array<int, 4>, 2> ecke{};
    for (auto& ebene : ecke) ebene.fill(-1);
    int startEbene = 0, startNummer = 0;
    for (size_t i = 0; i < ecken.size(); ++i)
        for (int e = 0; e < 2; ++e)
            for (int n = 0; n < 4; ++n) {
                if (!Gleich(ecken[i], {xs[n], hoehe[e], zs[n]})) continue;
                ecke[e][n] = static_cast<int>(i);
                if (static_cast<int>(i) == P.RefEcke) {
                    startEbene = e;
                    startNummer = n;
                }
            }
    // A vertex on no corner of its level (the octagonal rings) stays put.
    for (int k = 1; k <= 4; ++k) {
        const int v = ecke[startEbene][(startNummer + k) % 4];
        if (v >= 0) {
            P.RefEcke = v;
            return;
        }
    }
}

void SteinVersetzen(Programm& P, const Punkt& d) {
    SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    TrafoListe(AktStein(P).Ecken, Verschiebung(d), neu.Stein.Ecken);
    for (Punkt& p : neu.Stein.Ecken) {
        p.x = RundeGerade(p.x * 1000) / 1000;
        p.y = RundeGerade(p.y * 1000) / 1000;
        p.z = RundeGerade(p.z * 1000) / 1000;
    }
    neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
}

void SteinSetzen(Programm& P, int x, int y) {
    Bfl& bau = P.Sicht.SzBau;
    int flaeche = -1, ecke = 0;
    if (P.AnzSteine > 0) {
        flaeche = FlaecheAmPunkt(P, bau, x, y);
        if (flaeche < 0) return;
        ecke = NaechsteEcke(P, flaeche, x, y);
    }
    if (!RefEckeGueltig(P)) return;
    // Picked before anything is appended: the face's data is read below.
    const bool erster = P.AnzSteine == 0;
    const Punkt ziel = erster ? Punkt{} : bau.Fl[static_cast<size_t>(flaeche)].Welt[static_cast<size_t>(ecke)];
    const int ersteFlaeche = erster ? 0 : bau.AnzFl;
    if (!PlatzFuer(P, 1) || !SteinAnfuegen(P, AktStein(P))) return;
    const int n = P.AnzSteine;
    const Punkt ref = AktStein(P).Ecken[static_cast<size_t>(P.RefEcke)];
    if (erster) {
        // The stone stays where the catalog puts it; the view moves instead,
        // so that its reference vertex lies under the pointer.
        const Punkt r = Trafo(P.Sicht.Projektion, ref);
        Matrix Z = Einheit;
        Z(0, 0) = Z(1, 1) = Z(2, 2) = 0.5;
        Z(0, 3) = x - 0.5 * r.x;
        Z(1, 3) = y - 0.5 * r.y;
        bau.Matrix = MatMal(Z, P.Sicht.Projektion);
        P.Bauwerk[static_cast<size_t>(n)].Grenzen = GrenzenBerechnen(P.Bauwerk[static_cast<size_t>(n)].Stein.Ecken);
    } else {
        SteinVersetzen(P, DiffGlatt(ref, ziel));
    }
    VerbautPlus(P, P.Bauwerk[static_cast<size_t>(n)].Stein);
    SteinInSzene(P, n);
    FlaechenOrdnen(P, bau, ersteFlaeche);
    ModellText(P);
    SzeneTeilweiseZeichnen(P, ersteFlaeche);
}

void AutoRefEckeWeiter(Programm& P) {
    if (!P.AutoRefEcke) return;
    RefEckeWeiter(P);
    ModellZeigen(P);
}

// Every sine that a cosine of at most 1 leaves: a cut-off for small angles
// (1 - c^2 under 0.000001, that is under 0.057 degrees) would drop a slight
// tilt a file stores, and a 200 mm beam would come back 0.2 mm off at its
// far end.
double SinAusCos(double c) {
    const double q = 1 - c * c;
    return q > 0 ? std::sqrt(q) : 0;
}

Matrix Achsdrehung(const Punkt& a, double s, double c) {
    if (c == 1) return Einheit;
    // Rodrigues' form: c I + s [k]x + (1 - c) k k^T; about +z it is
    // Drehmatrix(3, s, c), so the sense is the same.
    const Punkt k = Normiert(a);
    const double t = 1 - c;
    Matrix r = Einheit;
    r(0, 0) = c + t * k.x * k.x;
    r(0, 1) = t * k.x * k.y - s * k.z;
    r(0, 2) = t * k.x * k.z + s * k.y;
    r(1, 0) = t * k.y * k.x + s * k.z;
    r(1, 1) = c + t * k.y * k.y;
    r(1, 2) = t * k.y * k.z - s * k.x;
    r(2, 0) = t * k.z * k.x - s * k.y;
    r(2, 1) = t * k.z * k.y + s * k.x;
    r(2, 2) = c + t * k.z * k.z;
    return r;
}

Matrix DrehungFinden(Programm& P, const Punkt& a, const Punkt& p, const Punkt& z, double c) {
    const Punkt minusA = Skaliert(a, -1);
    if (c == -1) return Achsdrehung(minusA, 0, -1);
    const double s = SinAusCos(c);
    const std::array<Matrix, 4> kandidaten = {Achsdrehung(a, -s, c), Achsdrehung(a, s, c),
                                              Achsdrehung(minusA, -s, c), Achsdrehung(minusA, s, c)};
    // For a small angle the turn in the wrong sense also lands within the
    // tolerance; taking the first such candidate would put a slightly tilted
    // long stone millimetres away from where it was stored. So the candidate
    // that lands nearest wins (the first on ties).
    const Matrix* beste = nullptr;
    double kleinste = 0;
    for (const Matrix& R : kandidaten) {
        const Punkt q = Trafo(R, p);
        if (Verschieden(q, z)) continue;
        const double abstand = Laenge(Differenz(q, z));
        if (!beste || abstand < kleinste) {
            beste = &R;
            kleinste = abstand;
        }
    }
    if (beste) return *beste;
    P.io.meldungen->Meldung("innen");
    return kandidaten.back();
}

bool SteinEinpassen(Programm& P, const Punkt& q0, const Punkt& q1, const Punkt& q2) {
    if (!PlatzFuer(P, 1)) return false;
    Stn& st = AktStein(P);
    const Punkt u1 = Normiert(DiffGlatt(q1, q0));
    const Punkt u2 = Normiert(DiffGlatt(q1, q2));
    const Punkt w1 = Normiert(DiffGlatt(st.Ecken[1], st.Ecken[0]));
    const Punkt w2 = Normiert(DiffGlatt(st.Ecken[1], st.Ecken[2]));

    // First turn: the edge w1 onto u1, about the axis across both. The axis
    // is taken uncleaned: for edges nearly in line it is short, and dropping
    // its components below 0.0001 tilted it enough to leave a stone turned
    // by 177 degrees 0.1 mm off along a 50 mm edge. Cleaned, it only tells
    // whether there is an axis at all.
    Punkt a1{u1.y * w1.z - u1.z * w1.y, u1.z * w1.x - u1.x * w1.z, u1.x * w1.y - u1.y * w1.x};
    // The cosines of both turns are taken as they are: cleaned below 0.0001,
    // a turn within 0.006 degrees of a right angle would become one.
    const double c1 = Skalar(u1, w1);
    // Opposite edges have no axis between them: any axis across w1 will do.
    // A turn just short of a half turn keeps its own axis, or the stone
    // comes back tilted by what the half turn lacks.
    if (1 + c1 < 0.00005 && Kreuz(w1, u1) == Nullvektor) a1 = Kreuz(w1, w2);
    const Matrix R1 = DrehungFinden(P, a1, w1, u1, c1);

    // Second turn, about u1: the turned second edge onto u2.
    // The roll follows from the parts of both edges across u1. Taking every
    // roll within 0.02 of a half turn as a whole one (as the shortcut for
    // opposite edges did) left a stone rolled by 179 degrees up to a degree
    // off; a whole half turn comes out of the parts as well.
    const Punkt v = Trafo(R1, w2);
    const double e = SkalarGlatt(u1, u2);
    const Punkt k1 = Normiert(Differenz(v, Skaliert(u1, e)));
    const Punkt k2 = Normiert(Differenz(u2, Skaliert(u1, e)));
    const double c2 = Skalar(k2, k1);
    const Matrix R2 = DrehungFinden(P, u1, v, u2, c2);

    TrafoListe(st.Ecken, MatMal(R2, R1), st.Ecken);
    VerbautPlus(P, st);
    SteinAnfuegen(P, st);
    return true;
}

}  // namespace q3d
