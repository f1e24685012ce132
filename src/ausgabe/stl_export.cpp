/*
 * Turns stone solids into the bytes of a binary STL file. StlSchreiben and StlSteinSchreiben
 * gather pointers to stones and hand them to StlDaten, which works in two passes: the first finds
 * the smallest printer coordinates over all stones, the second writes the triangles shifted by
 * them. The count stands before the triangles in the file, so these grow in a string of their own
 * and are joined on at the end.
 */
#include "ausgabe/stl_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "ausgabe/netz.h"
#include "ausgabe/utf8_datei.h"

namespace q3d {

namespace {

// Swapping two axes is a reflection and reverses the sense in which a triangle runs, so it must be
// applied exactly once to each point.
Punkt DruckerAchsen(const Punkt& p) { return {p.x, p.z, p.y}; }

// Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void Wort(std::string& s, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((w >> (8 * i)) & 0xff);
}

void Gleitzahl(std::string& s, double x) {
    const float f = static_cast<float>(x);
    std::uint32_t w;
    std::memcpy(&w, &f, sizeof w);
    Wort(s, w);
}

}  // namespace

std::string StlDaten(const std::vector<const Stn*>& steine, const std::string& titel) {
    Netzvorrat netze;
    constexpr double gross = std::numeric_limits<double>::max();
    Punkt lo{gross, gross, gross};
    for (const Stn* s : steine)
        for (const Punkt& p : s->Ecken) {
            const Punkt d = DruckerAchsen(p);
            lo = {std::min(lo.x, d.x), std::min(lo.y, d.y), std::min(lo.z, d.z)};
        }
    std::string dreiecke;
    std::uint32_t anzahl = 0;
    for (const Stn* s : steine) {
        const Steinnetz& netz = netze.Netz(*s);
        Ep e = NetzEcken(netz, s->Ecken);
        for (Punkt& p : e) {
            const Punkt d = DruckerAchsen(p);
            p = {d.x - lo.x, d.y - lo.y, d.z - lo.z};
        }
        for (const auto& flaeche : netz.Dreiecke)
            for (const auto& d : flaeche) {
                const Punkt& a = e[static_cast<size_t>(d[0])];
                const Punkt& b = e[static_cast<size_t>(d[1])];
                const Punkt& c = e[static_cast<size_t>(d[2])];
                // The normal is u x v: a = (0,0,0), b = (1,0,0), c = (0,1,0) give (0,0,1).
                const Punkt u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
                Punkt n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
                const double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
                // A triangle without area keeps the normal (0,0,0) instead of dividing by zero.
                if (l > 0) n = {n.x / l, n.y / l, n.z / l};
                for (const Punkt& p : {n, a, b, c}) {
                    Gleitzahl(dreiecke, p.x);
                    Gleitzahl(dreiecke, p.y);
                    Gleitzahl(dreiecke, p.z);
                }
                // The attribute field closes the 50-byte record. A literal "\0\0" would append
                // nothing, since it ends at its first zero.
                dreiecke += std::string(2, '\0');
                ++anzahl;
            }
    }
    // Readers take a header that begins with "solid" for the text form.
    std::string kopf = "Quirlo3D, Millimeter: " + titel;
    // The header is exactly 80 bytes: a short title is padded, a long one cut.
    kopf.resize(80, ' ');
    std::string r = kopf;
    Wort(r, anzahl);
    return r + dreiecke;
}

bool StlSchreiben(Programm& P, const std::string& pfad, std::string& fehler) {
    std::vector<const Stn*> steine;
    // Bauwerk counts its stones from 1.
    for (int i = 1; i <= P.AnzSteine; ++i)
        if (P.Bauwerk[static_cast<size_t>(i)].Zustand != Geloescht) steine.push_back(&P.Bauwerk[static_cast<size_t>(i)].Stein);
    return GanzeDateiSchreiben(pfad, StlDaten(steine, P.Titel), fehler);
}

std::string SteinFehltText(const std::string& name) {
    return "Einen Stein „" + name + "“ gibt es im Katalog nicht.";
}

namespace {

// Compares whole names, unlike KatalogIndex with its five characters; -1 also stands for a type
// without a plan.
int Steinart(const std::string& name) {
    for (int i = 0; i < KatalogGroesse; ++i)
        if (Katalog()[static_cast<size_t>(i)].Name == name && PlanVorhanden(i)) return i;
    return -1;
}

}  // namespace

bool SteinartVorhanden(const std::string& name) { return Steinart(name) >= 0; }

bool StlSteinSchreiben(const std::string& name, const std::string& pfad, std::string& fehler) {
    const int index = Steinart(name);
    if (index < 0) {
        fehler = SteinFehltText(name);
        return false;
    }
    const Stn s = SteinErzeugen(index, 0);
    return GanzeDateiSchreiben(pfad, StlDaten({&s}, name), fehler);
}

}  // namespace q3d
