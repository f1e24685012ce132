/*
 * Turns pointer positions and the reference point into marks, which live in the Zustand of the
 * slots 1 to AnzSteine. A pick goes through FlaecheAmPunkt to a face of SzBau, whose SteinNr leads
 * to the stone and whose Welt holds the corner in space. Marking by side compares stones with
 * RefPkt, so a reference point must be set first, except for Richtung::Alles.
 */
#include "model/markieren.h"

#include <algorithm>
#include <cstdlib>

#include "view/sicht.h"

namespace q3d {

namespace {

constexpr double Toleranz = 0.05;  // mm

SBw& Slot(Programm& P, int i) { return P.Bauwerk[static_cast<size_t>(i)]; }

void BauZeichnen(Programm& P) {
    SzeneZeichnen(P, P.Sicht.SzBau);
}

// Compares one coordinate only, with slack towards the other side so that rounded corners flush
// with the reference still count: for Ueber and ref.y = 10, a corner at 9.96 passes and one at
// 9.94 does not.
bool Bedingung(Richtung r, const Punkt& v, const Punkt& ref) {
    switch (r) {
        case Richtung::Ueber: return v.y >= ref.y - Toleranz;
        case Richtung::Unter: return v.y <= ref.y + Toleranz;
        case Richtung::Vor: return v.z <= ref.z + Toleranz;
        case Richtung::Hinter: return v.z >= ref.z - Toleranz;
        case Richtung::Links: return v.x <= ref.x + Toleranz;
        case Richtung::Rechts: return v.x >= ref.x - Toleranz;
        case Richtung::Alles: return true;
    }
    return false;
}

}  // namespace

int NaechsteEcke(Programm& P, int f, int x, int y) {
    const Area& a = P.Sicht.SzBau.Fl[static_cast<size_t>(f)];
    int beste = 0;
    // Also the limit of the search: when no corner is nearer than this, the result stays 0.
    long long kleinste = 100000;
    for (size_t j = 0; j < a.Punkte.size(); ++j) {
        // Widened before subtracting, so that far-off image points cannot overflow int.
        const long long d = std::llabs(static_cast<long long>(a.Punkte[j].x) - x) +
                            std::llabs(static_cast<long long>(a.Punkte[j].y) - y);
        if (d < kleinste) {
            kleinste = d;
            beste = static_cast<int>(j);
        }
    }
    return beste;
}

void RefPktSetzen(Programm& P, int x, int y) {
    if (P.AnzSteine == 0) return;
    const int f = FlaecheAmPunkt(P, P.Sicht.SzBau, x, y);
    P.RefPktGesetzt = false;
    if (f >= 0) {
        P.RefPktGesetzt = true;
        const int v = NaechsteEcke(P, f, x, y);
        // Punkte and Welt share their index, so the corner found in the image also picks its
        // position in space.
        P.RefPkt = P.Sicht.SzBau.Fl[static_cast<size_t>(f)].Welt[static_cast<size_t>(v)];
    }
    BauZeichnen(P);
}

void MarkeUmschalten(Programm& P, int x, int y) {
    const int f = FlaecheAmPunkt(P, P.Sicht.SzBau, x, y);
    if (f < 0) {
        for (int i = 1; i <= P.AnzSteine; ++i)
            if (Slot(P, i).Zustand == Markiert) Slot(P, i).Zustand = Normal;
    } else {
        SBw& s = Slot(P, P.Sicht.SzBau.Fl[static_cast<size_t>(f)].SteinNr);
        s.Zustand = s.Zustand == Markiert ? Normal : Markiert;
    }
    BauZeichnen(P);
}

int AnzahlMarkierte(const Programm& P) {
    int n = 0;
    for (int i = 1; i <= P.AnzSteine; ++i)
        if (P.Bauwerk[static_cast<size_t>(i)].Zustand == Markiert) ++n;
    return n;
}

bool MarkierteVorhanden(const Programm& P) { return AnzahlMarkierte(P) > 0; }

// True does not promise a mark: with no stone in state Normal, a Yes marks nothing.
// MarkierteGrenzen therefore keeps its own gefunden.
bool AllesMarkierenFrage(Programm& P) {
    if (MarkierteVorhanden(P)) return true;
    if (!P.io.meldungen->Frage("Keine markierten Steine, alles markieren?")) return false;
    for (int i = 1; i <= P.AnzSteine; ++i)
        if (Slot(P, i).Zustand == Normal) Slot(P, i).Zustand = Markiert;
    return true;
}

bool MarkierteGrenzen(Programm& P, Punkt& pmax, Punkt& pmin) {
    if (!AllesMarkierenFrage(P)) return false;
    bool gefunden = false;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = Slot(P, i);
        if (s.Zustand != Markiert) continue;
        for (const Punkt& v : s.Stein.Ecken) {
            if (!gefunden) {
                // The first corner seeds both limits, so no made-up start value can end up in the
                // box; without any corner both stay as the caller passed them.
                pmax = pmin = v;
                gefunden = true;
            }
            pmax = {std::max(pmax.x, v.x), std::max(pmax.y, v.y), std::max(pmax.z, v.z)};
            pmin = {std::min(pmin.x, v.x), std::min(pmin.y, v.y), std::min(pmin.z, v.z)};
        }
    }
    return gefunden;
}

void MarkierenAmRefPkt(Programm& P, Richtung r) {
    if (!P.RefPktGesetzt && r != Richtung::Alles) return;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        SBw& s = Slot(P, i);
        if (s.Zustand == Geloescht) continue;
        // One corner beyond the limit rules the stone out. Stones that fail keep the mark they
        // had, so calls for several directions add up.
        const bool ganz = std::all_of(s.Stein.Ecken.begin(), s.Stein.Ecken.end(),
                                      [&](const Punkt& v) { return Bedingung(r, v, P.RefPkt); });
        if (ganz) s.Zustand = Markiert;
    }
    BauZeichnen(P);
}

void RefPktZentral(Programm& P) {
    Punkt pmax, pmin;
    if (!MarkierteGrenzen(P, pmax, pmin)) return;
    // Middle in x and z, but the top in y: a box from (0, 0, 10) to (40, 15, 50) gives (20, 15,
    // 30).
    P.RefPkt = {(pmax.x + pmin.x) / 2, pmax.y, (pmax.z + pmin.z) / 2};
    P.RefPktGesetzt = true;
    BauZeichnen(P);
}

void ueber1Click(Programm& P) { MarkierenAmRefPkt(P, Richtung::Ueber); }
void unter1Click(Programm& P) { MarkierenAmRefPkt(P, Richtung::Unter); }
void vor1Click(Programm& P) { MarkierenAmRefPkt(P, Richtung::Vor); }
void hinter1Click(Programm& P) { MarkierenAmRefPkt(P, Richtung::Hinter); }
void links1Click(Programm& P) { MarkierenAmRefPkt(P, Richtung::Links); }
void rechts1Click(Programm& P) { MarkierenAmRefPkt(P, Richtung::Rechts); }
void alles1Click(Programm& P) { MarkierenAmRefPkt(P, Richtung::Alles); }
void RefPktzentral1Click(Programm& P) { RefPktZentral(P); }

}  // namespace q3d
