#include "ausgabe/pov_export.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "ausgabe/bauteile.h"
#include "ausgabe/gltf_export.h"
#include "ausgabe/utf8_datei.h"
#include "view/sicht.h"

namespace q3d {

namespace {

std::string Zahl(double x) {
    if (std::abs(x) < 1e-12) x = 0;
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 10);
    return std::string(puffer, r.ptr);
}

std::string Vektor(const Punkt& p) { return "<" + Zahl(p.x) + ", " + Zahl(p.y) + ", " + Zahl(p.z) + ">"; }

Punkt Plus(const Punkt& a, const Punkt& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Punkt Mal(const Punkt& a, double s) { return {a.x * s, a.y * s, a.z * s}; }

// What each quality spends: the sun's samples per side, whether the
// stones mirror their surroundings, and the rays of the sky's light that
// one point gathers (0: none, a flat ambient light instead).
struct Aufwand {
    int Sonnenproben;
    bool Spiegelung;
    int Himmelsproben;
};

Aufwand AufwandVon(Fotoguete g) {
    switch (g) {
        case Fotoguete::Entwurf: return {3, false, 0};
        case Fotoguete::Normal: return {5, true, 60};
        case Fotoguete::Hoch: return {9, true, 200};
    }
    return {5, true, 60};
}

// Light that is not the sun's: with the sky's light gathered (radiosity)
// corners and the ground under the stones darken as in daylight; the draft
// takes a flat light from everywhere and one light without shadows.
std::string Himmelslicht(Fotoguete g) {
    const Aufwand w = AufwandVon(g);
    if (w.Himmelsproben == 0) return "ambient_light rgb 1";
    return "ambient_light rgb 0\n  radiosity { pretrace_start 0.08 pretrace_end 0.01 count " +
           std::to_string(w.Himmelsproben) + " error_bound " + (g == Fotoguete::Hoch ? "0.4" : "0.8") +
           " recursion_limit " + (g == Fotoguete::Hoch ? "2" : "1") + " nearest_count 5 }";
}

// The finish's own share of light where no sky is gathered.
std::string Eigenlicht(Fotoguete g, double anteil) {
    return "ambient " + Zahl(AufwandVon(g).Himmelsproben == 0 ? anteil : 0.0);
}

// The solution x of the three equations zeile[i] . x = rechts[i].
Punkt Loesen(const std::array<Punkt, 3>& zeile, const Punkt& rechts) {
    Matrix A = Einheit;
    for (int i = 0; i < 3; ++i) {
        A(i, 0) = zeile[static_cast<size_t>(i)].x;
        A(i, 1) = zeile[static_cast<size_t>(i)].y;
        A(i, 2) = zeile[static_cast<size_t>(i)].z;
    }
    return Trafo(Inverse(A), rechts);
}

struct Kasten {
    Punkt Min, Max;
    bool Leer = true;
    void Dazu(const Ep& punkte) {
        for (const Punkt& p : punkte) {
            if (Leer) Min = Max = p;
            Min = {std::min(Min.x, p.x), std::min(Min.y, p.y), std::min(Min.z, p.z)};
            Max = {std::max(Max.x, p.x), std::max(Max.y, p.y), std::max(Max.z, p.z)};
            Leer = false;
        }
    }
    Punkt Mitte() const { return Mal(Plus(Min, Max), 0.5); }
    double Diagonale() const { return Laenge(Differenz(Max, Min)); }
};

// Stones that touch would melt into one block: each is drawn a little
// smaller about its middle, so that the joints between them show as thin
// shadowed lines, as between real stones.
constexpr double Fugenbreite = 0.5;  // mm, on each axis

std::string Fuge(const Stn& stein) {
    Kasten k;
    k.Dazu(stein.Ecken);
    const Punkt m = k.Mitte(), d = Differenz(k.Max, k.Min);
    const auto faktor = [](double laenge) { return laenge > 4 * Fugenbreite ? (laenge - Fugenbreite) / laenge : 1.0; };
    return " translate " + Vektor(Mal(m, -1)) + " scale " + Vektor({faktor(d.x), faktor(d.y), faktor(d.z)}) +
           " translate " + Vektor(m);
}

// The camera: a parallel projection whose rays fall along the building
// view's line of sight, its plane spanned so that pixel (i, j) of the photo
// sees what the view's matrix takes to the point (i + 0.5, j + 0.5), as
// POV-Ray samples the middle of a pixel. The vectors of the plane need not
// be at right angles to the rays: the view is oblique.
std::string Kamera(const Fotorahmen& r, const Kasten& bau) {
    const Matrix& M = r.Sicht;
    const Punkt a{M(0, 0), M(0, 1), M(0, 2)}, b{M(1, 0), M(1, 1), M(1, 2)};
    // Points that differ along n fall on the same pixel; n turned to the
    // viewer's side, where the view's faces look.
    Punkt n = Normiert(Kreuz(a, b));
    if (Skalar(n, r.Blick) < 0) n = Mal(n, -1);
    const double B = r.Breite, H = r.Hoehe;
    const Punkt rechts = Loesen({a, b, n}, {B, 0, 0});
    const Punkt auf = Loesen({a, b, n}, {0, -H, 0});
    // The camera's plane in front of everything the photo shows: the
    // building, and the ground over the whole picture.
    const double abstand = bau.Diagonale() + (Laenge(rechts) + Laenge(auf)) / std::max(0.05, std::abs(n.y)) + 1000;
    const Punkt mitte = bau.Leer ? Punkt{} : bau.Mitte();
    const Punkt ort = Loesen({a, b, n}, {B / 2 - M(0, 3), H / 2 - M(1, 3), Skalar(n, mitte) + abstand});
    return "camera {\n  orthographic\n  location " + Vektor(ort) + "\n  right " + Vektor(rechts) + "\n  up " +
           Vektor(auf) + "\n  direction " + Vektor(Mal(n, -1)) + "\n}\n";
}

std::string Umgebung(const Kasten& bau, Fotoguete guete) {
    const Aufwand w = AufwandVon(guete);
    const double d = std::max(bau.Diagonale(), 200.0);
    const Punkt zum = Normiert(Licht);
    const Punkt sonne = Plus(bau.Mitte(), Mal(zum, 30 * d));
    // The sun's disc at right angles to its light: about four degrees wide,
    // so that shadows are soft at their ends.
    const Punkt q1 = Normiert(Kreuz(zum, {0, 1, 0}));
    const Punkt q2 = Normiert(Kreuz(zum, q1));
    const double breite = 30 * d * 0.07;
    std::string s;
    // A grey sky: its light keeps the ground and the shadows neutral.
    s += "background { rgb 0.7 }\n";
    s += "sky_sphere { pigment { gradient y color_map { [0 rgb 0.75] [1 rgb 0.6] } } }\n";
    s += "light_source {\n  " + Vektor(sonne) + "\n  color rgb <1, 1, 1>\n  area_light " +
         Vektor(Mal(q1, breite)) + ", " + Vektor(Mal(q2, breite)) + ", " + std::to_string(w.Sonnenproben) + ", " +
         std::to_string(w.Sonnenproben) + "\n  adaptive 1\n  jitter\n  circular\n  orient\n}\n";
    // Without the sky's light gathered, one from above: shadows are dim, not black.
    if (w.Himmelsproben == 0)
        s += "light_source { " + Vektor(Plus(bau.Mitte(), {0, 30 * d, 0})) + " color rgb 0.2 shadowless }\n";
    // The ground, a light grey table top under the lowest point.
    // It lies just under the bottoms of the stones drawn smaller, so that no
    // light falls in under them.
    const double boden = bau.Leer ? 0 : bau.Min.y + Fugenbreite / 2 - 0.05;
    s += "plane { y, " + Zahl(boden) +
         "\n  texture { pigment { rgb 0.8 } finish { " + Eigenlicht(guete, 0.3) + " diffuse 0.70 } }\n}\n";
    return s;
}

std::string Material(int farbe, Fotoguete guete) {
    const auto c = LineareFarbe(farbe);
    std::string s = "#declare Farbe_" + FarbNamen[static_cast<size_t>(farbe)] + " = texture {\n  pigment { rgb <" +
                    Zahl(c[0]) + ", " + Zahl(c[1]) + ", " + Zahl(c[2]) + "> }\n" +
                    "  finish { " + Eigenlicht(guete, 0.22) + " diffuse 0.72 specular 0.30 roughness 0.012";
    if (AufwandVon(guete).Spiegelung) s += " reflection { 0.04 }";
    return s + " }\n}\n";
}

std::string Netz(const std::string& name, const Steinnetz& netz, const Ep& ecken) {
    const Ep alle = NetzEcken(netz, ecken);
    std::string s = "#declare " + name + " = mesh2 {\n  vertex_vectors { " + std::to_string(alle.size());
    for (const Punkt& p : alle) s += ", " + Vektor(p);
    size_t anzahl = 0;
    for (const auto& f : netz.Dreiecke) anzahl += f.size();
    s += " }\n  face_indices { " + std::to_string(anzahl);
    for (const auto& f : netz.Dreiecke)
        for (const auto& d : f)
            s += ", <" + std::to_string(d[0]) + ", " + std::to_string(d[1]) + ", " + std::to_string(d[2]) + ">";
    return s + " }\n}\n";
}

// POV-Ray's matrix takes row vectors: its rows are the images of x, y, z,
// then the shift; the motion's Drehung holds them as columns.
std::string Matrix12(const Lage3& l) {
    const auto& d = l.Drehung;
    return "matrix <" + Zahl(d[0]) + ", " + Zahl(d[3]) + ", " + Zahl(d[6]) + ", " + Zahl(d[1]) + ", " + Zahl(d[4]) +
           ", " + Zahl(d[7]) + ", " + Zahl(d[2]) + ", " + Zahl(d[5]) + ", " + Zahl(d[8]) + ", " + Zahl(l.Versatz.x) +
           ", " + Zahl(l.Versatz.y) + ", " + Zahl(l.Versatz.z) + ">";
}

// Type names may hold letters ("95a", "KK26"), POV-Ray's names no blanks.
std::string TypName(int typ) { return "Stein_" + std::to_string(typ); }

}  // namespace

Fotorahmen AktuellerRahmen(const Programm& P) {
    Fotorahmen r;
    r.Sicht = P.Sicht.SzBau.Matrix;
    r.Blick = P.Sicht.Blickrichtung;
    if (P.io.bau) {
        r.Breite = P.io.bau->Breite();
        r.Hoehe = P.io.bau->Hoehe();
    }
    return r;
}

std::string PovSzene(Programm& P, const Fotorahmen& rahmen, Fotoguete guete) {
    Netzvorrat netze;
    const Bauteile teile = BauteileSammeln(P, netze);
    Kasten bau;
    for (const Bauteil& t : teile.Steine) bau.Dazu(t.Stein->Ecken);

    std::string s = "// Quirlo3D: " + P.Titel +
                    "\n// POV-Ray 3.7; millimetres, x to the right, y up, z away from the viewer.\n"
                    "#version 3.7;\nglobal_settings {\n  assumed_gamma 1.0 max_trace_level 4\n  " + Himmelslicht(guete) +
                    "\n}\n";
    s += Kamera(rahmen, bau);
    s += Umgebung(bau, guete);
    bool farbe[FarbZahl] = {};
    for (const Bauteil& t : teile.Steine) farbe[t.Farbe] = true;
    for (int f = 0; f < FarbZahl; ++f)
        if (farbe[f]) s += Material(f, guete);
    std::map<int, bool> typen;
    for (const Bauteil& t : teile.Steine) {
        if (!t.Kopie || typen.count(t.Typ)) continue;
        typen[t.Typ] = true;
        const Netzvorrat::Typ& typ = netze.TypVon(*t.Stein);
        s += Netz(TypName(t.Typ), typ.Netz, typ.Stein.Ecken);
    }
    for (const Bauteil& t : teile.Steine) {
        const std::string rest = Fuge(*t.Stein) + " texture { Farbe_" + FarbNamen[static_cast<size_t>(t.Farbe)] +
                                 " } }  // " + t.Name + "\n";
        if (t.Kopie) {
            s += "object { " + TypName(t.Typ) + " " + Matrix12(t.Bewegung) + rest;
        } else {
            // A stone that is no copy of its type brings its own mesh.
            s += Netz("Einzeln", netze.Netz(*t.Stein), t.Stein->Ecken);
            s += "object { Einzeln" + rest;
        }
    }
    return s;
}

bool PovSchreiben(Programm& P, const std::string& pfad, Fotoguete guete, std::string& fehler) {
    return GanzeDateiSchreiben(pfad, PovSzene(P, AktuellerRahmen(P), guete), fehler);
}

std::vector<std::string> PovArgumente(const std::string& szene, const std::string& bild, int breite, int hoehe,
                                      Fotoguete guete) {
    std::vector<std::string> a = {"+I" + szene, "+O" + bild, "+W" + std::to_string(breite),
                                  "+H" + std::to_string(hoehe), "+FN", "-D", "-P", "+Q9"};
    // Anti-aliasing: adaptive, finer with each quality.
    switch (guete) {
        case Fotoguete::Entwurf: a.insert(a.end(), {"+A0.5", "+AM2", "+R1"}); break;
        case Fotoguete::Normal: a.insert(a.end(), {"+A0.2", "+AM2", "+R2", "+J0.5"}); break;
        case Fotoguete::Hoch: a.insert(a.end(), {"+A0.05", "+AM2", "+R3", "+J0.5"}); break;
    }
    return a;
}

std::optional<int> PovFortschritt(const std::string& ausgabe) {
    const size_t ende = ausgabe.rfind("%)");
    if (ende == std::string::npos) return std::nullopt;
    const size_t anfang = ausgabe.rfind('(', ende);
    if (anfang == std::string::npos) return std::nullopt;
    int n = 0;
    const auto r = std::from_chars(ausgabe.data() + anfang + 1, ausgabe.data() + ende, n);
    if (r.ec != std::errc{} || r.ptr != ausgabe.data() + ende) return std::nullopt;
    return std::clamp(n, 0, 100);
}

int PovDurchgaenge(Fotoguete guete) { return AufwandVon(guete).Himmelsproben > 0 ? 2 : 1; }

std::optional<Fotoguete> FotogueteAusName(const std::string& name) {
    if (name == "entwurf") return Fotoguete::Entwurf;
    if (name == "normal") return Fotoguete::Normal;
    if (name == "hoch") return Fotoguete::Hoch;
    return std::nullopt;
}

}  // namespace q3d
