#include "ausgabe/obj_export.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ausgabe/netz.h"
#include "ausgabe/utf8_datei.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr double Abstand = 25;      // between stones of the catalog, mm
constexpr double ReihenBreite = 1000;  // a catalog row ends beyond this, mm

// The shortest text that reads back as the same double, in the "C" notation
// whatever the locale; no negative zero.
std::string Zahl(double x) {
    if (x == 0) x = 0;
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
    return std::string(puffer, r.ptr);
}

std::string Dateiname(const std::string& pfad) {
    const size_t trenner = pfad.find_last_of('/');
    return trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
}

// The bright value of each channel: a face turned straight to the light.
std::string Kd(int farbe) {
    const Farbwert c = FarbeBerechnen(farbe, 1, 0);
    return Zahl(std::round(RotVon(c) / 255.0 * 1e4) / 1e4) + " " + Zahl(std::round(GruenVon(c) / 255.0 * 1e4) / 1e4) +
           " " + Zahl(std::round(BlauVon(c) / 255.0 * 1e4) / 1e4);
}

}  // namespace

std::vector<ObjObjekt> BauwerkObjekte(const Programm& P) {
    std::vector<ObjObjekt> r;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht) continue;
        const std::string& typ = Katalog()[static_cast<size_t>(KatalogIndex(s.Stein.Name))].Name;
        r.push_back({typ + "_" + std::to_string(i), s.Stein});
    }
    return r;
}

std::vector<ObjObjekt> KatalogObjekte() {
    std::vector<ObjObjekt> r;
    double x = 0, z = 0, reihenTiefe = 0;
    for (int i = 0; i < KatalogGroesse; ++i) {
        if (!PlanVorhanden(i)) continue;
        Stn s = SteinErzeugen(i, 0);
        if (s.Ecken.empty()) continue;
        const Grenzen6 g = GrenzenBerechnen(s.Ecken);
        const double breite = g.xMax - g.xMin, tiefe = g.zMax - g.zMin;
        if (x > 0 && x + breite > ReihenBreite) {
            x = 0;
            z += reihenTiefe + Abstand;
            reihenTiefe = 0;
        }
        for (Punkt& p : s.Ecken) p = {p.x - g.xMin + x, p.y - g.yMin, p.z - g.zMin + z};
        x += breite + Abstand;
        reihenTiefe = std::max(reihenTiefe, tiefe);
        r.push_back({Katalog()[static_cast<size_t>(i)].Name, std::move(s)});
    }
    return r;
}

std::string MtlPfad(const std::string& objPfad) {
    const size_t n = objPfad.size();
    if (n > 4 && objPfad[n - 4] == '.' && (objPfad.compare(n - 3, 3, "obj") == 0 || objPfad.compare(n - 3, 3, "OBJ") == 0))
        return objPfad.substr(0, n - 4) + ".mtl";
    return objPfad + ".mtl";
}

std::string ObjText(const std::vector<ObjObjekt>& objekte, const std::string& mtlName, const std::string& titel) {
    std::string t = "# Quirlo3D: " + titel + ", " + std::to_string(objekte.size()) + " Steine, Millimeter\n";
    t += "mtllib " + mtlName + "\n";
    size_t basis = 1;  // OBJ counts vertices from 1 over the whole file
    Netzvorrat netze;
    for (const ObjObjekt& o : objekte) {
        t += "o " + o.Name + "\nusemtl " + FarbNamen[o.Stein.Farbe % 4] + "\n";
        for (const Punkt& p : o.Stein.Ecken) t += "v " + Zahl(p.x) + " " + Zahl(p.y) + " " + Zahl(-p.z) + "\n";
        for (const std::vector<int>& flaeche : netze.Netz(o.Stein).Flaechen) {
            t += "f";
            for (const int e : flaeche) t += " " + std::to_string(basis + static_cast<size_t>(e));
            t += "\n";
        }
        basis += o.Stein.Ecken.size();
    }
    return t;
}

std::string MtlText() {
    std::string t = "# Quirlo3D: die vier Steinfarben\n";
    for (int c = 0; c < 4; ++c)
        t += "newmtl " + FarbNamen[static_cast<size_t>(c)] + "\nKa 0 0 0\nKd " + Kd(c) + "\nKs 0 0 0\nd 1\nillum 1\n";
    return t;
}

bool ObjSchreiben(const std::string& pfad, const std::vector<ObjObjekt>& objekte, const std::string& titel,
                  std::string& fehler) {
    const std::string mtl = MtlPfad(pfad);
    // A model without its materials, or with another model's, is no use:
    // both files are replaced together or neither.
    return GanzeDateienSchreiben({{mtl, MtlText()}, {pfad, ObjText(objekte, Dateiname(mtl), titel)}}, fehler);
}

}  // namespace q3d
