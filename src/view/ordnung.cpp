// The visibility ordering for the painter's method: for every pair of faces
// whose images overlap, decide which one covers the other, then sort the
// faces so that each is drawn after every face it lies behind.
#include "view/ordnung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "view/sicht.h"

namespace q3d {

// The hourglass and ProgressBar1 (both the port and the window's element,
// which the front end shows from the form data).
void BalkenZeigen(Programm& P, int maximum) {
    Fortschritt& f = *P.io.fortschritt;
    f.Sanduhr(true);
    f.Maximum(maximum);
    f.Position(0);
    f.Schrittweite(1);
    f.Sichtbar(true);
    if (Element* e = P.Form1.Suchen(Elementname::ProgressBar1)) e->Sichtbar = true;
}

// The bar goes before the hourglass: a front end that shows the bar's last
// value when the computation ends need not paint a bar that is going away.
void BalkenVerbergen(Programm& P) {
    P.io.fortschritt->Sichtbar(false);
    if (Element* e = P.Form1.Suchen(Elementname::ProgressBar1)) e->Sichtbar = false;
    P.io.fortschritt->Sanduhr(false);
}

namespace {

bool IstBau(const Programm& P, const Bfl& sz) { return &sz == &P.Sicht.SzBau; }

// The side of plane q on which the point lies: positive on the viewer's side
// of a visible face.
double Abstand(const Area& q, const Punkt& v) {
    return q.Ebene[0] * v.x + q.Ebene[1] * v.y + q.Ebene[2] * v.z + q.Ebene[3];
}

// Image boxes with a gap between them: such faces cannot overlap, and the
// cheap test spares the edge tests for most candidates.
bool RahmenGetrennt(const Bildrahmen& a, const Bildrahmen& b) {
    return (a[1] < b[0]) | (b[1] < a[0]) | (a[3] < b[2]) | (b[3] < a[2]);
}

// A face's image as the overlap test reads it: its corners and the lines
// of its edges (Schirm and Randlinien of the face itself, or their packed
// copies in the scene).
template <class E>
struct Bildpolygon {
    const E* ecken;
    const Randlinie* linien;
    size_t n;
};

Bildpolygon<Punkt> PolygonVon(const Area& a) { return {a.Schirm.data(), a.Randlinien.data(), a.Schirm.size()}; }

Bildpolygon<Bildecke> PolygonVon(const Bfl& sz, int f) {
    const auto anfang = static_cast<size_t>(sz.EckenAnfang[static_cast<size_t>(f)]);
    const auto ende = static_cast<size_t>(sz.EckenAnfang[static_cast<size_t>(f) + 1]);
    return {sz.Bildecken.data() + anfang, sz.Bildkanten.data() + anfang, ende - anfang};
}

// True when an edge of `kanten` separates: every corner of `punkte` lies
// outside its line or less than 2.001 inside.
template <class K, class Q>
bool KanteTrennt(const Bildpolygon<K>& kanten, const Bildpolygon<Q>& punkte) {
    for (size_t j = 0; j < kanten.n; ++j) {
        const Randlinie& l = kanten.linien[j];
        bool trennt = true;
        for (size_t k = 0; k < punkte.n && trennt; ++k) trennt = l.nx * punkte.ecken[k].x + l.ny * punkte.ecken[k].y + 2 > l.c;
        if (trennt) return true;
    }
    return false;
}

template <class A, class B>
bool BilderUeberlappen(const Bildpolygon<A>& a, const Bildpolygon<B>& b) {
    if (a.n == 0 || b.n == 0) return false;
    return !KanteTrennt(b, a) && !KanteTrennt(a, b);
}

// The extremes rules of Davor: 1 in front, 0 behind, -1 undecided.
int DavorNachGrenzen(const Grenzen6& ga, const Grenzen6& gb) {
    if (ga.yMin >= gb.yMax) return 1;  // wholly above: the viewer looks from above
    if (ga.xMin >= gb.xMax) return 1;  // wholly to the right
    if (ga.zMax <= gb.zMin) return 1;  // wholly in front
    if (gb.yMin >= ga.yMax || gb.xMin >= ga.xMax || gb.zMax <= ga.zMin) return 0;
    return -1;
}

bool DavorNachEbenen(const Area& a, const Area& b, const Punkt& B);

}  // namespace

bool Ueberlappen(const Area& a, const Area& b) {
    if (a.Schirm.empty() || b.Schirm.empty() || RahmenGetrennt(a.Rahmen, b.Rahmen)) return false;
    return BilderUeberlappen(PolygonVon(a), PolygonVon(b));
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
    const int regel = DavorNachGrenzen(a.Grenzen, b.Grenzen);
    return regel >= 0 ? regel == 1 : DavorNachEbenen(a, b, B);
}

namespace {

// The rules after the extremes: planes, parallelograms, edges.
bool DavorNachEbenen(const Area& a, const Area& b, const Punkt& B) {
    bool seite = false;
    if (EineSeite(a, b, seite)) return seite;
    if (EineSeite(b, a, seite)) return !seite;
    if (Durchstoss(a, b, B, seite)) return seite;
    if (Durchstoss(b, a, B, seite)) return !seite;
    return Kreuzung(a, b, B);
}

}  // namespace

void VerdeckungEintragen(Programm& P, Bfl& sz, int hinten, int vorn) {
    Ex& liste = sz.Verdeckt[static_cast<size_t>(vorn)];
    if (static_cast<int>(liste.size()) >= sz.Kapazitaet.VerdecktEintraege - 1) {
        // The relation is lost; the user is told once per ordering, since a
        // box per relation could ask for thousands of clicks.
        if (!sz.TopologieGemeldet) P.io.meldungen->Meldung(TopologieMeldung);
        sz.TopologieGemeldet = true;
        return;
    }
    liste.push_back(hinten);
    if (sz.RelationenMerken) sz.NeueRelationen.push_back({hinten, vorn});
}

namespace {

// What the covering search decided for one pair: the earlier face and
// whether the new face lies in front of it.
struct Befund {
    std::int32_t alt;
    bool vorn;
};

// From this many new faces on, the covering search is shared out among
// threads; the decisions are recorded afterwards in the order a single
// search would record them, so the relations come out the same.
constexpr int ParallelAb = 2048;
constexpr int BlockGroesse = 256;

// The faces before i whose image boxes meet that of face i, ascending.
void KandidatenSuchen(const Programm& P, const Bfl& sz, int i, Ex& kandidaten) {
    const size_t ni = static_cast<size_t>(i);
    const Bildrahmen& rahmen = sz.Rahmen[ni];
    kandidaten.clear();
    if (!IstBau(P, sz)) {
        for (int j = 0; j < i; ++j)
            if (!RahmenGetrennt(rahmen, sz.Rahmen[static_cast<size_t>(j)])) kandidaten.push_back(j);
        return;
    }
    // Only faces that share a raster cell can overlap.
    const std::array<std::int32_t, 4> zellen = sz.Fl[ni].Zellen;
    const Rast& r = P.Sicht.Raster;
    size_t platz = 0;
    for (int s = zellen[2]; s <= zellen[3]; ++s)
        for (int z = zellen[0]; z <= zellen[1]; ++z) platz += r.Zelle(s, z).size();
    kandidaten.resize(platz);
    size_t k = 0;
    for (int s = zellen[2]; s <= zellen[3]; ++s)
        for (int z = zellen[0]; z <= zellen[1]; ++z)
            // Faces enter the cells in the order they are built, so each
            // cell lists the earlier faces first. A face that shares several
            // cells is taken in the first of them only. Written without
            // branches: which entries pass is unforeseeable.
            for (const Zellbelegung& e : r.Zelle(s, z)) {
                if (e.Flaeche >= i) break;
                const bool erstmals =
                    (std::max<int>(e.ErsteSpalte, zellen[2]) == s) & (std::max<int>(e.ErsteZeile, zellen[0]) == z);
                kandidaten[k] = e.Flaeche;
                k += static_cast<size_t>(erstmals & !RahmenGetrennt(rahmen, e.Rahmen));
            }
    kandidaten.resize(k);
    std::sort(kandidaten.begin(), kandidaten.end());
}

// The decisions of face i against the faces before it; reads the scene only.
void BefundeSuchen(const Programm& P, const Bfl& sz, int i, Ex& kandidaten, std::vector<Befund>& befunde) {
    KandidatenSuchen(P, sz, i, kandidaten);
    const size_t ni = static_cast<size_t>(i);
    const auto neu = PolygonVon(sz, i);
    const Grenzen6& grenzen = sz.Ausdehnung[ni];
    for (int j : kandidaten) {
        if (!BilderUeberlappen(PolygonVon(sz, j), neu)) continue;
        // The extremes decide most pairs without touching the faces.
        int vorn = DavorNachGrenzen(grenzen, sz.Ausdehnung[static_cast<size_t>(j)]);
        if (vorn < 0) vorn = DavorNachEbenen(sz.Fl[ni], sz.Fl[static_cast<size_t>(j)], P.Sicht.Blickrichtung);
        befunde.push_back({j, vorn == 1});
    }
}

void BefundeEintragen(Programm& P, Bfl& sz, int i, const Befund* anfang, const Befund* ende) {
    for (const Befund* b = anfang; b != ende; ++b) {
        if (b->vorn)
            VerdeckungEintragen(P, sz, b->alt, i);
        else
            VerdeckungEintragen(P, sz, i, b->alt);
    }
}

// The covering search of the faces erste..AnzFl-1 on several threads; the
// decisions are recorded afterwards in the order of the faces.
void VerdeckungenParallelSuchen(Programm& P, Bfl& sz, int erste) {
    const int anzahl = sz.AnzFl - erste;
    struct Block {
        std::vector<Befund> befunde;
        std::vector<size_t> ende;  // per face: the end of its decisions
    };
    std::vector<Block> ergebnis(static_cast<size_t>((anzahl + BlockGroesse - 1) / BlockGroesse));
    P.Sicht.Faeden.Verteilen(anzahl, BlockGroesse, [&](int von, int bis) {
        Block& block = ergebnis[static_cast<size_t>(von / BlockGroesse)];
        Ex kandidaten;
        for (int i = erste + von; i < erste + bis; ++i) {
            BefundeSuchen(P, sz, i, kandidaten, block.befunde);
            block.ende.push_back(block.befunde.size());
        }
    });
    int i = erste;
    for (const Block& block : ergebnis) {
        size_t anfang = 0;
        for (size_t ende : block.ende) {
            BefundeEintragen(P, sz, i++, block.befunde.data() + anfang, block.befunde.data() + ende);
            anfang = ende;
            P.io.fortschritt->Schritt();
        }
    }
}

}  // namespace

void VerdeckungSuchen(Programm& P, Bfl& sz, int i) {
    std::vector<Befund> befunde;
    BefundeSuchen(P, sz, i, sz.Kandidaten, befunde);
    BefundeEintragen(P, sz, i, befunde.data(), befunde.data() + befunde.size());
}

void FlaechenOrdnen(Programm& P, Bfl& sz, int erste) {
    const bool bau = IstBau(P, sz);
    sz.TopologieGemeldet = false;
    sz.NeueRelationen.clear();
    sz.RelationenMerken = erste > 0 && sz.RundenStand == erste;
    if (bau) BalkenZeigen(P, sz.AnzFl - erste);
    for (int i = erste; i < sz.AnzFl; ++i) {
        sz.Folge[static_cast<size_t>(i)].Flaeche = i;
        sz.Platz[static_cast<size_t>(i)] = i;
    }
    if (bau && sz.AnzFl - erste >= ParallelAb) {
        VerdeckungenParallelSuchen(P, sz, erste);
    } else {
        for (int i = erste; i < sz.AnzFl; ++i) {
            VerdeckungSuchen(P, sz, i);
            if (bau) P.io.fortschritt->Schritt();
        }
    }
    if (bau) BalkenVerbergen(P);
    sz.RelationenMerken = false;
    if (!RundenNachtragen(P, sz, erste)) TopoSortieren(P, sz);
    sz.NeueRelationen.clear();
}

namespace {

// Folge from the rounds: the faces by round, within a round in their
// previous order, a cycle group by ascending Tiefe (ties in previous order).
void NachRundenOrdnen(Bfl& sz, const Ex& anzahl, const std::vector<char>& zyklus, const Ex& eingang) {
    const int n = sz.AnzFl;
    Ex anfang(anzahl.size() + 1, 0);
    for (size_t r = 0; r < anzahl.size(); ++r) anfang[r + 1] = anfang[r] + anzahl[r];
    Ex neu(static_cast<size_t>(n));
    Ex frei(anfang.begin(), anfang.end() - 1);
    for (int p = 0; p < n; ++p) {
        const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
        neu[static_cast<size_t>(frei[static_cast<size_t>(sz.Runde[static_cast<size_t>(f)])]++)] = f;
    }
    for (size_t r = 0; r < anzahl.size(); ++r)
        if (zyklus[r])
            std::stable_sort(neu.begin() + anfang[r], neu.begin() + anfang[r + 1], [&](int a, int b) {
                return sz.Fl[static_cast<size_t>(a)].Tiefe < sz.Fl[static_cast<size_t>(b)].Tiefe;
            });
    for (int p = 0; p < n; ++p) {
        const int f = neu[static_cast<size_t>(p)];
        sz.Folge[static_cast<size_t>(p)] = {f, eingang.empty() ? 0 : eingang[static_cast<size_t>(f)]};
        sz.Platz[static_cast<size_t>(f)] = p;
    }
}

}  // namespace

// The sort places the faces in rounds: each round takes every unplaced face
// that no unplaced face covers. When none is left although faces remain,
// the relations hold a cycle; then the faces covered by the fewest unplaced
// faces are placed together, nearest first (ascending Tiefe). Counts are
// lowered as faces are placed instead of being counted again per round, and
// the rounds are put in order by one pass over the previous order at the
// end, so the sort takes time in proportion to faces and relations. Within
// a round the faces keep their previous order.
void TopoSortieren(Programm& P, Bfl& sz) {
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

    sz.Runde.assign(static_cast<size_t>(n), 0);  // 0: not yet placed
    Ex anzahl{0};                                // faces per round, rounds counted from 1
    std::vector<char> zyklus{0};                 // per round: a cycle group
    Ex beimSetzen(static_cast<size_t>(n), 0);    // the in-count when placed
    Ex offen;  // unplaced faces in their previous order, compacted on demand
    Ex runde, naechste;
    offen.reserve(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) {
        const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
        offen.push_back(f);
        if (eingang[static_cast<size_t>(f)] == 0) runde.push_back(f);
    }
    int gesetzt = 0;
    while (gesetzt < n) {
        const bool ring = runde.empty();
        if (ring) {
            std::erase_if(offen, [&](int f) { return sz.Runde[static_cast<size_t>(f)] != 0; });
            int c = eingang[static_cast<size_t>(offen.front())];
            for (int f : offen) c = std::min(c, eingang[static_cast<size_t>(f)]);
            for (int f : offen)
                if (eingang[static_cast<size_t>(f)] == c) runde.push_back(f);
        }
        const int nummer = static_cast<int>(anzahl.size());
        anzahl.push_back(static_cast<int>(runde.size()));
        zyklus.push_back(ring);
        for (int f : runde) {
            sz.Runde[static_cast<size_t>(f)] = nummer;
            beimSetzen[static_cast<size_t>(f)] = eingang[static_cast<size_t>(f)];
            if (bau && !ring) P.io.fortschritt->Schritt();
        }
        if (bau && ring) P.io.fortschritt->Schritt();
        gesetzt += static_cast<int>(runde.size());
        naechste.clear();
        for (int f : runde)
            for (int g : sz.Verdeckt[static_cast<size_t>(f)])
                if (inSzene(g) && sz.Runde[static_cast<size_t>(g)] == 0 && --eingang[static_cast<size_t>(g)] == 0)
                    naechste.push_back(g);
        runde.swap(naechste);
    }
    NachRundenOrdnen(sz, anzahl, zyklus, beimSetzen);
    // Only a sort without cycles lets the next placement revisit the new
    // faces' part alone.
    sz.RundenStand = std::find(zyklus.begin(), zyklus.end(), 1) == zyklus.end() ? n : -1;
    if (bau) BalkenVerbergen(P);
    P.io.fortschritt->Sanduhr(false);
}

// Only the faces that the new ones cover, directly or through others, can
// move to a later round; every other face keeps its round.
bool RundenNachtragen(Programm& P, Bfl& sz, int erste) {
    const int n = sz.AnzFl;
    if (erste <= 0 || erste > n || sz.RundenStand != erste) return false;
    auto inSzene = [n](int g) { return g >= 0 && g < n; };
    sz.Runde.resize(static_cast<size_t>(n));
    // The new faces and everything below them.
    std::vector<char> betroffen(static_cast<size_t>(n), 0);
    Ex liste;
    for (int f = erste; f < n; ++f) {
        betroffen[static_cast<size_t>(f)] = 1;
        liste.push_back(f);
        sz.Runde[static_cast<size_t>(f)] = 1;
    }
    for (size_t k = 0; k < liste.size(); ++k)
        for (int g : sz.Verdeckt[static_cast<size_t>(liste[k])])
            if (inSzene(g) && !betroffen[static_cast<size_t>(g)]) {
                betroffen[static_cast<size_t>(g)] = 1;
                liste.push_back(g);
            }
    // A face keeps at least its old round: its covering faces outside this
    // part keep theirs. New faces start behind the old faces that cover them.
    for (auto [hinten, vorn] : sz.NeueRelationen)
        if (inSzene(hinten) && inSzene(vorn) && !betroffen[static_cast<size_t>(vorn)])
            sz.Runde[static_cast<size_t>(hinten)] =
                std::max(sz.Runde[static_cast<size_t>(hinten)], sz.Runde[static_cast<size_t>(vorn)] + 1);
    // Kahn's order over the part: each face one round behind its coverers.
    Ex eingang(static_cast<size_t>(n), 0);
    for (int f : liste)
        for (int g : sz.Verdeckt[static_cast<size_t>(f)])
            if (inSzene(g)) ++eingang[static_cast<size_t>(g)];
    Ex bereit;
    for (int f : liste)
        if (eingang[static_cast<size_t>(f)] == 0) bereit.push_back(f);
    size_t fertig = 0;
    while (!bereit.empty()) {
        const int f = bereit.back();
        bereit.pop_back();
        ++fertig;
        for (int g : sz.Verdeckt[static_cast<size_t>(f)]) {
            if (!inSzene(g)) continue;
            sz.Runde[static_cast<size_t>(g)] =
                std::max(sz.Runde[static_cast<size_t>(g)], sz.Runde[static_cast<size_t>(f)] + 1);
            if (--eingang[static_cast<size_t>(g)] == 0) bereit.push_back(g);
        }
    }
    if (fertig < liste.size()) {  // a cycle through a new face
        sz.RundenStand = -1;
        return false;
    }

    int runden = 0;
    for (int f = 0; f < n; ++f) runden = std::max(runden, sz.Runde[static_cast<size_t>(f)]);
    Ex anzahl(static_cast<size_t>(runden) + 1, 0);
    for (int f = 0; f < n; ++f) ++anzahl[static_cast<size_t>(sz.Runde[static_cast<size_t>(f)])];
    NachRundenOrdnen(sz, anzahl, std::vector<char>(anzahl.size(), 0), {});
    sz.RundenStand = n;
    return true;
}

void FolgeNachRang(Bfl& sz, const std::vector<int>& rang) {
    const int n = sz.AnzFl;
    auto inSzene = [n](int g) { return g >= 0 && g < n; };
    // A face is drawn after the faces it covers; only the relations that the
    // present order keeps count, which leaves out those of a cycle.
    auto gilt = [&](int hinten, int vorn) {
        return inSzene(hinten) && sz.Platz[static_cast<size_t>(hinten)] > sz.Platz[static_cast<size_t>(vorn)];
    };
    Ex offen(static_cast<size_t>(n), 0);     // per face: the faces it covers not yet drawn
    Ex anfang(static_cast<size_t>(n) + 1, 0);  // per face: where its covering faces begin in davor
    for (int v = 0; v < n; ++v)
        for (int h : sz.Verdeckt[static_cast<size_t>(v)])
            if (gilt(h, v)) {
                ++offen[static_cast<size_t>(v)];
                ++anfang[static_cast<size_t>(h) + 1];
            }
    for (int f = 0; f < n; ++f) anfang[static_cast<size_t>(f) + 1] += anfang[static_cast<size_t>(f)];
    Ex davor(static_cast<size_t>(anfang.back()));
    Ex frei(anfang.begin(), anfang.end() - 1);
    for (int v = 0; v < n; ++v)
        for (int h : sz.Verdeckt[static_cast<size_t>(v)])
            if (gilt(h, v)) davor[static_cast<size_t>(frei[static_cast<size_t>(h)]++)] = v;

    // The smallest rank first, ties in the present drawing order.
    using Schluessel = std::pair<int, int>;  // rank, present place in the drawing
    auto schluessel = [&](int f) {
        const size_t slot = static_cast<size_t>(sz.Fl[static_cast<size_t>(f)].SteinNr);
        return Schluessel{slot < rang.size() ? rang[slot] : std::numeric_limits<int>::max(),
                          n - 1 - sz.Platz[static_cast<size_t>(f)]};
    };
    std::priority_queue<std::pair<Schluessel, int>, std::vector<std::pair<Schluessel, int>>, std::greater<>> bereit;
    for (int f = 0; f < n; ++f)
        if (offen[static_cast<size_t>(f)] == 0) bereit.push({schluessel(f), f});
    std::vector<FolgeEintrag> folge(static_cast<size_t>(n));
    for (int gemalt = 0; !bereit.empty(); ++gemalt) {
        const int f = bereit.top().second;
        bereit.pop();
        folge[static_cast<size_t>(n - 1 - gemalt)] = sz.Folge[static_cast<size_t>(sz.Platz[static_cast<size_t>(f)])];
        for (Ex::size_type k = static_cast<size_t>(anfang[static_cast<size_t>(f)]);
             k < static_cast<size_t>(anfang[static_cast<size_t>(f) + 1]); ++k)
            if (--offen[static_cast<size_t>(davor[k])] == 0) bereit.push({schluessel(davor[k]), davor[k]});
    }
    for (int p = 0; p < n; ++p) {
        sz.Folge[static_cast<size_t>(p)] = folge[static_cast<size_t>(p)];
        sz.Platz[static_cast<size_t>(folge[static_cast<size_t>(p)].Flaeche)] = p;
    }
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

bool PunktInFlaeche(const Programm& P, const Bfl& sz, int f, int x, int y) {
    const Area& a = sz.Fl[static_cast<size_t>(f)];
    const size_t slot = static_cast<size_t>(a.SteinNr);
    if (slot >= P.Bauwerk.size() || P.Bauwerk[slot].Zustand == Geloescht) return false;
    return PunktInFlaeche(a, x, y);
}

int FlaecheAmPunkt(const Programm& P, const Bfl& sz, int x, int y) {
    for (int p = 0; p < sz.AnzFl; ++p) {
        const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
        if (PunktInFlaeche(P, sz, f, x, y)) return f;
    }
    return -1;
}

}  // namespace q3d
