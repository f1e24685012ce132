/*
 * Turns the building into the flat list of parts that the 3D exports walk, and mirrors a part's
 * motion into their right-handed axes.
 */
#include "ausgabe/bauteile.h"

#include <algorithm>

#include "layers/lagen.h"
#include "material/steinsuche.h"

namespace q3d {

Bauteile BauteileSammeln(Programm& P, Netzvorrat& netze) {
    Bauteile b;
    if (P.AnzSteine >= 1) LagenAuffrischen(P);
    const int lagen = std::max(1, P.Lagen.Lagenzahl - 1);
    for (int k = 1; k <= lagen; ++k) {
        const std::string& alias = P.Lagen.Lagentabelle[static_cast<size_t>(k - 1)].Alias;
        b.Lagennamen.push_back(alias.empty() ? "Lage " + std::to_string(k) : alias);
    }
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht) continue;
        Bauteil t;
        t.Typ = KatalogIndex(s.Stein.Name);
        // The building's own index goes into the name, so the numbers skip deleted stones: with
        // stone 2 deleted, _1 and _3 remain.
        t.Name = Katalog()[static_cast<size_t>(t.Typ)].Name + "_" + std::to_string(i);
        t.Farbe = s.Stein.Farbe % FarbZahl;
        t.Lage = std::clamp(LageVonHoehe(P, SteinBoden(P, i)), 1, lagen);
        // Points into P.Bauwerk, so the list holds only while those stones stay where they are.
        t.Stein = &s.Stein;
        t.Kopie = netze.IstKopie(s.Stein) && LageFinden(netze.TypVon(s.Stein).Stein.Ecken, s.Stein.Ecken, t.Bewegung);
        b.Steine.push_back(std::move(t));
    }
    return b;
}

Lage3 RechtshaendigeLage(const Lage3& l) {
    Lage3 r = l;
    const double s[3] = {1, 1, -1};
    // Just the entries with exactly one z index change sign: places 2, 5, 6 and 7.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.Drehung[static_cast<size_t>(i * 3 + j)] *= s[i] * s[j];
    r.Versatz = Rechtshaendig(l.Versatz);
    return r;
}

}  // namespace q3d
