// A small building site for the editing tests: a fresh program with its
// doubles, stones placed directly or by mouse, and the image points of the
// building view.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "fenster/hauptfenster.h"
#include "fenster/interaktion.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/markieren.h"
#include "support/doubles.h"
#include "view/sicht.h"

namespace q3d::test {

struct Baustelle : Umgebung {
    Programm& p;

    Baustelle() : p(*P) { FormActivate(p); }

    SBw& Slot(int i) { return p.Bauwerk[static_cast<size_t>(i)]; }

    // Appends stone `name` moved by d, counted as used, without a redraw.
    int Stein(const std::string& name, Punkt d = {}, std::uint8_t farbe = 0) {
        Stn s = SteinErzeugen(KatalogIndex(name), farbe);
        TrafoListe(s.Ecken, Verschiebung(d), s.Ecken);
        EXPECT_TRUE(SteinAnfuegen(p, s));
        Slot(p.AnzSteine).Grenzen = GrenzenBerechnen(s.Ecken);
        VerbautPlus(p, s);
        return p.AnzSteine;
    }

    // The first stone placed by a click at (x, y); the view then fits it.
    void ErsterStein(const std::string& name, int x = 500, int y = 500) {
        BSteineClick(p, name);
        Klick(x, y);
    }

    void Klick(int x, int y, Umschalt u = {}) {
        BauMouseDown(p, Maustaste::Links, u, x, y);
        BauMouseUp(p, Maustaste::Links, u, x, y);
    }

    // A left press on Bau held for ms milliseconds (one timer tick per 250 ms).
    void Halten(int x, int y, int ms) {
        BauMouseDown(p, Maustaste::Links, {}, x, y);
        for (int t = 250; t <= ms && zeitgeber.an; t += 250) Timer1Timer(p);
        BauMouseUp(p, Maustaste::Links, {}, x, y);
    }

    Bildpunkt Bild(const Punkt& w) const {
        const Punkt b = Trafo(p.Sicht.SzBau.Matrix, w);
        return {RundeGeradeInt(b.x), RundeGeradeInt(b.y)};
    }

    // A pixel a little inside the top face of stone slot, near its corner
    // (x, z) at the top: nearer to that corner than to any other.
    Bildpunkt AufDerOberseite(int slot, double x, double z) {
        const Grenzen6 g = GrenzenBerechnen(Slot(slot).Stein.Ecken);
        const Punkt ecke{x, g.yMax, z};
        const Punkt mitte{(g.xMin + g.xMax) / 2, g.yMax, (g.zMin + g.zMax) / 2};
        return Bild(Summe(ecke, Skaliert(Differenz(mitte, ecke), 0.2)));
    }

    int Sichtbare() const {
        int n = 0;
        for (int i = 1; i <= p.AnzSteine; ++i) n += p.Bauwerk[static_cast<size_t>(i)].Zustand != Geloescht;
        return n;
    }

    // The use counts recounted from the stones that are there.
    SteinFarbTabelle Nachgezaehlt() const {
        SteinFarbTabelle t{};
        for (int i = 1; i <= p.AnzSteine; ++i) {
            const SBw& s = p.Bauwerk[static_cast<size_t>(i)];
            if (s.Zustand != Geloescht) ++t[static_cast<size_t>(KatalogIndex(s.Stein.Name))][s.Stein.Farbe];
        }
        return t;
    }
};

inline void ErwartePunkt(const Punkt& ist, const Punkt& soll, double tol = 1e-9) {
    EXPECT_NEAR(ist.x, soll.x, tol);
    EXPECT_NEAR(ist.y, soll.y, tol);
    EXPECT_NEAR(ist.z, soll.z, tol);
}

}  // namespace q3d::test
