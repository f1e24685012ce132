// Fixtures of the view tests: a canvas that records every drawing call with
// the brush, pen and font in force, and small buildings of cuboids placed
// at chosen offsets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fenster/hauptfenster.h"
#include "model/bauen.h"
#include "support/doubles.h"
#include "view/sicht.h"

namespace q3d::test {

struct Zeichnung {
    enum Art { Rechteck, Polygon, Ellipse, BewegeZu, LinieZu, Text } art;
    Farbwert pinsel;
    bool solide;
    int schrift;
    bool fett;
    std::vector<Bildpunkt> punkte;
    std::string text;
};

class AufzeichnendeLeinwand : public LeinwandDouble {
public:
    using LeinwandDouble::LeinwandDouble;
    std::vector<Zeichnung> z;

    void Rechteck(int x1, int y1, int x2, int y2) override {
        Merken(Zeichnung::Rechteck, {{x1, y1}, {x2, y2}});
        LeinwandDouble::Rechteck(x1, y1, x2, y2);
    }
    void Polygon(const std::vector<Bildpunkt>& p) override {
        Merken(Zeichnung::Polygon, p);
        LeinwandDouble::Polygon(p);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Merken(Zeichnung::Ellipse, {{x1, y1}, {x2, y2}});
        LeinwandDouble::Ellipse(x1, y1, x2, y2);
    }
    void BewegeZu(int x, int y) override {
        Merken(Zeichnung::BewegeZu, {{x, y}});
        LeinwandDouble::BewegeZu(x, y);
    }
    void LinieZu(int x, int y) override {
        Merken(Zeichnung::LinieZu, {{x, y}});
        LeinwandDouble::LinieZu(x, y);
    }
    void TextAus(int x, int y, const std::string& t) override {
        Merken(Zeichnung::Text, {{x, y}}, t);
        LeinwandDouble::TextAus(x, y, t);
    }

    std::vector<Zeichnung> Nur(Zeichnung::Art art) const {
        std::vector<Zeichnung> r;
        for (const auto& e : z)
            if (e.art == art) r.push_back(e);
        return r;
    }
    void Vergessen() {
        z.clear();
        aufrufe.clear();
    }

private:
    void Merken(Zeichnung::Art art, std::vector<Bildpunkt> p, std::string t = {}) {
        z.push_back({art, pinsel, solide, schriftGroesse, fett, std::move(p), std::move(t)});
    }
};

// A started program whose images record with the brush in force.
struct SichtUmgebung {
    Umgebung u;
    AufzeichnendeLeinwand bau{1105, 817};
    AufzeichnendeLeinwand model{326, 309};
    Programm& P;

    SichtUmgebung() : P(*u.P) {
        P.io.bau = &bau;
        P.io.model = &model;
        FormActivate(P);
        bau.Vergessen();
        model.Vergessen();
    }
};

// Appends stone `name` moved by d to the building; returns its slot.
inline int Setzen(Programm& P, const std::string& name, Punkt d, std::uint8_t farbe = 0) {
    Stn s = SteinErzeugen(KatalogIndex(name), farbe);
    TrafoListe(s.Ecken, Verschiebung(d), s.Ecken);
    EXPECT_TRUE(SteinAnfuegen(P, s));
    SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
    return P.AnzSteine;
}

// The building view as the first placement leaves it (half scale), centred.
inline void AnsichtSetzen(Programm& P, double zoom = 0.5) {
    Matrix z = Einheit;
    z(0, 0) = z(1, 1) = z(2, 2) = zoom;
    P.Sicht.SzBau.Matrix = MatMal(z, P.Sicht.Projektion);
    BauZentrieren(P);
}

// The faces of slot `slot` in a scene, by index.
inline std::vector<int> FlaechenVon(const Bfl& sz, int slot) {
    std::vector<int> r;
    for (int i = 0; i < sz.AnzFl; ++i)
        if (sz.Fl[static_cast<size_t>(i)].SteinNr == slot) r.push_back(i);
    return r;
}

inline Punkt Normale(const Area& a) { return {a.Ebene[0], a.Ebene[1], a.Ebene[2]}; }

// The face of slot `slot` whose normal is n (axis-aligned stones), or -1.
inline int FlaecheMitNormale(const Bfl& sz, int slot, Punkt n) {
    for (int i : FlaechenVon(sz, slot))
        if (Laenge(Differenz(Normale(sz.Fl[static_cast<size_t>(i)]), n)) < 1e-9) return i;
    return -1;
}

// Position of face f in the drawing order.
inline int PositionVon(const Bfl& sz, int f) {
    for (int p = 0; p < sz.AnzFl; ++p)
        if (sz.Folge[static_cast<size_t>(p)].Flaeche == f) return p;
    return -1;
}

}  // namespace q3d::test
