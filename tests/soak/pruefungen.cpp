/*
 * Recomputes from the stones themselves what the program keeps as derived state, such as use
 * counts, undo history and scenes with their drawing order, and throws Befund at the first
 * difference. The checks read the Programm and change nothing in it; their results are the
 * exception, the counter raised in the Zaehler and the largest deviation. PruefeGrundwerte has to
 * come first, because the others index slots without testing the bounds. Festhalten and
 * PruefeZurueck are a pair around a stretch of edits, while the two round trip checks load a file
 * the caller has already written into a second program and compare both.
 */
#include "pruefungen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/felder.h"
#include "files/steinzeilen.h"
#include "model/markieren.h"
#include "programm/lagen_zustand.h"
#include "view/sicht.h"
#include "welt.h"

namespace q3d::soak {

namespace {

// The single way out of a failed check: all parts are streamed into one message by the fold
// expression and thrown as Befund. It does not return, so code after a failed test may rely on the
// condition that was tested.
template <typename... T>
[[noreturn]] void Melden(const T&... teile) {
    std::ostringstream s;
    // 17 significant digits tell any two different doubles apart, so a deviation in the last bit
    // still shows in the message.
    s.precision(17);
    (s << ... << teile);
    throw Befund(s.str());
}

std::string Text(const Punkt& p) {
    std::ostringstream s;
    s.precision(17);
    s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return s.str();
}

// No bounds test here: i must lie below Bauwerk.size(). Slot 0 is the current stone shown in the
// preview; the building's stones are 1 to AnzSteine.
const SBw& Slot(const Programm& P, int i) { return P.Bauwerk[static_cast<size_t>(i)]; }

// One face of a reference scene: which face of which stone, and its corners.
struct Referenz {
    int stein, flaeche;
    Ep welt;
    std::vector<Bildpunkt> punkte;
};

// The faces of stone `slot` that face the viewer, as the scene must hold
// them; with a raster, only those whose image touches the picture.
void SichtbareFlaechen(const Programm& P, const Bfl& sz, int slot, const Rast* raster, std::vector<Referenz>& aus) {
    // Faces are appended in ascending face order, and the callers go through the slots in
    // ascending order. SzeneVergleichen compares position by position, so this order is part of
    // what is checked.
    const Stn& s = Slot(P, slot).Stein;
    for (int f = 0; f < static_cast<int>(s.Flaechen.size()); ++f) {
        const Ex& e = s.Flaechen[static_cast<size_t>(f)];
        if (e.size() < 3) continue;
        Referenz r{slot, f, {}, {}};
        for (int eintrag : e) r.welt.push_back(s.Ecken[static_cast<size_t>(EckeVon(eintrag))]);
        // The normal comes from the first three corners alone, which is why faces with fewer than
        // three entries are skipped above.
        const Punkt n = Normiert(Kreuz(DiffGlatt(r.welt[0], r.welt[1]), DiffGlatt(r.welt[1], r.welt[2])));
        // Written as a negated comparison so that a NaN drops the face too. A face seen exactly
        // edge-on has cosine 0 and is not visible either.
        if (!(CosWinkel(P.Sicht.Blickrichtung, n) > 0)) continue;
        int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        for (size_t j = 0; j < r.welt.size(); ++j) {
            const Punkt b = Trafo(sz.Matrix, r.welt[j]);
            const Bildpunkt q{RundeGeradeInt(b.x), RundeGeradeInt(b.y)};
            r.punkte.push_back(q);
            // The first corner sets the bounds and the later ones widen them. Starting from the
            // zeros would stretch the box to the origin: x values 300 and 340 must give xmin 300,
            // not 0.
            xmin = j ? std::min(xmin, q.x) : q.x;
            xmax = j ? std::max(xmax, q.x) : q.x;
            ymin = j ? std::min(ymin, q.y) : q.y;
            ymax = j ? std::max(ymax, q.y) : q.y;
        }
        // A raster cell is 16 pixels wide and high. Integer division rounds toward zero, so xmax =
        // -15 gives cell 0 and the face stays, while xmax = -16 gives -1 and it is dropped. With
        // 40 columns, xmin = 639 is still column 39 and 640 is outside.
        if (raster && (xmax / 16 < 0 || xmin / 16 >= raster->RasterSpalten || ymax / 16 < 0 ||
                       ymin / 16 >= raster->RasterZeilen))
            continue;
        aus.push_back(std::move(r));
    }
}

void SzeneVergleichen(const Bfl& sz, std::vector<Referenz> soll, const char* name) {
    // A full scene stops at its capacity, so the expected list is cut to the same length; the
    // faces beyond it are not reported as missing.
    if (static_cast<int>(soll.size()) > sz.Kapazitaet.Flaechen) soll.resize(static_cast<size_t>(sz.Kapazitaet.Flaechen));
    // The common part is compared before the counts, so that one lost face in the middle is
    // reported where the lists first part and not just as a wrong total.
    for (size_t i = 0; i < soll.size() && i < static_cast<size_t>(sz.AnzFl); ++i) {
        const Area& a = sz.Fl[i];
        const Referenz& r = soll[i];
        if (a.SteinNr != r.stein || a.FlaecheNr != r.flaeche)
            Melden(name, ": face ", i, " is face ", a.FlaecheNr, " of stone ", a.SteinNr, ", expected face ",
                   r.flaeche, " of stone ", r.stein);
        if (a.AnzEcken != static_cast<int>(r.welt.size()) || a.Welt != r.welt)
            Melden(name, ": face ", i, " (stone ", r.stein, ") has stale corners");
        if (a.Punkte != r.punkte) Melden(name, ": face ", i, " (stone ", r.stein, ") has a stale image");
    }
    if (static_cast<size_t>(sz.AnzFl) != soll.size())
        Melden(name, ": ", sz.AnzFl, " faces, expected ", soll.size(),
               soll.size() > static_cast<size_t>(sz.AnzFl) ? " (missing)" : " (too many)");
}

// Hashes raw bytes, with the multiplication wrapping modulo 2^64. Equality is therefore bitwise:
// 0.0 and -0.0 compare equal as numbers but give different results.
std::uint64_t Fnv(std::uint64_t h, const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    return h;
}

// What the view says of a large building (a full scene, a face covering
// more faces than its list holds) belongs to the building, not to the file.
bool Ansichtsmeldung(const std::string& m) {
    return m == SzeneVollMeldung || m == VorschauVollMeldung || m == TopologieMeldung;
}

// The alias as it should come back from the file: line breaks turned into spaces first, then
// trimmed, so that a break at either end goes the way of a space there.
std::string Erwarteter(std::string alias) {
    for (char& c : alias)
        if (c == '\r' || c == '\n') c = ' ';
    return Getrimmt(alias);
}

}  // namespace

std::vector<Steinbild> Steinbilder(const Programm& P, bool nurMarkierte) {
    std::vector<Steinbild> b;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = Slot(P, i);
        // Marked stones count as present, so they are included when nurMarkierte is false. Slot
        // order matters, since PruefeGleicheSteine pairs the two lists by position.
        if (s.Zustand == Geloescht || (nurMarkierte && s.Zustand != Markiert)) continue;
        b.push_back({s.Stein.Name, s.Stein.Farbe, s.Stein.Ecken});
    }
    return b;
}

bool AufRaster(double c) {
    const double t = c * 1000;
    // The limit applies after scaling, so a coordinate may be off by about 1e-8. For example 0.1 +
    // 0.2 scales to 300 plus a tiny error and passes, 12.3456 scales to 12345.6 and fails with
    // 0.4. NaN and infinity fail as well.
    return std::abs(t - std::round(t)) < 1e-5;
}

bool AufRaster(const Ep& ecken) {
    return std::all_of(ecken.begin(), ecken.end(),
                       [](const Punkt& p) { return AufRaster(p.x) && AufRaster(p.y) && AufRaster(p.z); });
}

Stand Festhalten(const Programm& P) {
    Stand s;
    s.gueltig = true;
    s.anzSteine = P.AnzSteine;
    s.basis = P.AnzHist;
    // One entry more than there are stones, so that slot numbers index directly; entry 0 stays
    // unused.
    s.da.assign(static_cast<size_t>(P.AnzSteine) + 1, false);
    s.ecken.resize(static_cast<size_t>(P.AnzSteine) + 1);
    for (int i = 1; i <= P.AnzSteine; ++i) {
        s.da[static_cast<size_t>(i)] = Slot(P, i).Zustand != Geloescht;
        // Deleted slots are copied too, but PruefeZurueck compares vertices only where da is true.
        // The flag geometrie keeps its default, true, and is left to the caller to clear.
        s.ecken[static_cast<size_t>(i)] = Slot(P, i).Stein.Ecken;
    }
    s.verbaut = P.Material.VerbautTab;
    return s;
}

void PruefeGrundwerte(const Programm& P, Zaehler& z) {
    ++z["Grundwerte"];
    // The upper limit is MaxSlots - 1 because slot 0 is taken by the current stone. This test and
    // the next one must precede the loop, which reaches up to Slot(P, AnzSteine).
    if (P.AnzSteine < 0 || P.AnzSteine > MaxSlots - 1) Melden("AnzSteine ", P.AnzSteine, " beyond the building");
    if (P.Bauwerk.size() <= static_cast<size_t>(P.AnzSteine)) Melden("Bauwerk has fewer slots than AnzSteine");
    if (Slot(P, 0).Zustand != Normal) Melden("the current stone is marked or deleted");
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const std::int32_t zs = Slot(P, i).Zustand;
        if (zs != Normal && zs != Geloescht && zs != Markiert) Melden("slot ", i, " has Zustand ", zs);
        if (Slot(P, i).Stein.Name.size() > MaxNamenLaenge) Melden("slot ", i, " has a name of more than 5 characters");
    }
    if (P.AnzHist < 0 || static_cast<size_t>(P.AnzHist) > P.Historie.size()) Melden("AnzHist ", P.AnzHist, " beyond Historie");
    // A click on an empty preview gives 0, which names no vertex until a
    // stone is chosen; placing then does nothing, as with -1.
    const size_t ecken = Slot(P, 0).Stein.Ecken.size();
    if (P.RefEcke < -1 || (P.RefEcke >= 0 && ecken > 0 && static_cast<size_t>(P.RefEcke) >= ecken))
        Melden("RefEcke ", P.RefEcke, " names no vertex of the current stone");
    // Lagenzahl is one more than the number of layers: 1 means none, and MaxLagen + 1 is a full
    // table.
    if (P.Lagen.Lagenzahl < 1 || P.Lagen.Lagenzahl > MaxLagen + 1) Melden("Lagenzahl ", P.Lagen.Lagenzahl);
    if (P.Sicht.SzBau.AnzFl > BauKapazitaet.Flaechen) Melden("the building scene holds ", P.Sicht.SzBau.AnzFl, " faces");
    if (P.Sicht.SzModel.AnzFl > ModelKapazitaet.Flaechen) Melden("the preview holds ", P.Sicht.SzModel.AnzFl, " faces");
    if (P.Sicht.AktSzene != &P.Sicht.SzBau && P.Sicht.AktSzene != &P.Sicht.SzModel) Melden("AktSzene names no scene");
}

void PruefeVerbaut(const Programm& P, Zaehler& z) {
    ++z["Verbrauch = Nachzählung"];
    SteinFarbTabelle t{};
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = Slot(P, i);
        // The recount starts from zero and includes marked stones. The colour is folded with %
        // FarbZahl, so it always stays inside the table.
        if (s.Zustand != Geloescht) ++t[static_cast<size_t>(KatalogIndex(s.Stein.Name))][s.Stein.Farbe % FarbZahl];
    }
    for (int k = 0; k < KatalogGroesse; ++k)
        for (int f = 0; f < FarbZahl; ++f)
            if (t[static_cast<size_t>(k)][static_cast<size_t>(f)] !=
                P.Material.VerbautTab[static_cast<size_t>(k)][static_cast<size_t>(f)])
                Melden("use count of ", Katalog()[static_cast<size_t>(k)].Name, " colour ", f, " is ",
                       P.Material.VerbautTab[static_cast<size_t>(k)][static_cast<size_t>(f)], ", recount ",
                       t[static_cast<size_t>(k)][static_cast<size_t>(f)]);
}

void PruefeHistorie(const Programm& P, Zaehler& z) {
    ++z["Historie umkehrbar"];
    // Walking back from the building as it stands, every entry must find its
    // stone in the state that taking it back expects.
    std::vector<bool> da(static_cast<size_t>(P.AnzSteine) + 1);
    for (int i = 1; i <= P.AnzSteine; ++i) da[static_cast<size_t>(i)] = Slot(P, i).Zustand != Geloescht;
    // Newest entry first, as undo would take them; anything in Historie from AnzHist on is
    // ignored.
    for (int h = P.AnzHist - 1; h >= 0; --h) {
        const std::int32_t e = P.Historie[static_cast<size_t>(h)];
        const std::int32_t k = e < 0 ? -e : e;
        if (k < 1 || k > P.AnzSteine) Melden("history entry ", h, " = ", e, " names no slot");
        // A positive entry must find its stone present, a negative one must find it deleted. With
        // the history 3, -3 and slot 3 deleted, -3 fits and flips the slot to present, then 3 fits
        // and flips it back. Were slot 3 present at the end, -3 would be reported.
        if (da[static_cast<size_t>(k)] != (e > 0))
            Melden("history entry ", h, " = ", e, " finds slot ", k, da[static_cast<size_t>(k)] ? " present" : " deleted");
        da[static_cast<size_t>(k)] = !da[static_cast<size_t>(k)];
    }
}

void PruefeSzeneBau(const Programm& P, Zaehler& z) {
    ++z["Bauszene = sichtbare Flächen"];
    std::vector<Referenz> soll;
    const Bfl& sz = P.Sicht.SzBau;
    for (int i = 1; i <= P.AnzSteine; ++i)
        if (Slot(P, i).Zustand != Geloescht) SichtbareFlaechen(P, sz, i, &P.Sicht.Raster, soll);
    SzeneVergleichen(sz, std::move(soll), "SzBau");
}

void PruefeSzeneModel(const Programm& P, Zaehler& z) {
    ++z["Vorschau = sichtbare Flächen"];
    std::vector<Referenz> soll;
    // Slot 0 alone, and without a raster: faces of the preview are expected even where their image
    // lies outside the picture.
    SichtbareFlaechen(P, P.Sicht.SzModel, 0, nullptr, soll);
    SzeneVergleichen(P.Sicht.SzModel, std::move(soll), "SzModel");
}

void PruefeOrdnung(const Bfl& sz, const char* name, Zaehler& z) {
    ++z["Zeichenfolge achtet Verdeckung"];
    const int n = sz.AnzFl;
    // The tables may be longer than n; only the first n entries are in use and looked at.
    if (sz.Folge.size() < static_cast<size_t>(n) || sz.Verdeckt.size() < static_cast<size_t>(n))
        Melden(name, ": tables shorter than the faces in use");
    // The inverse of Folge: the position at which each face stands. n entries, all in range and
    // none repeated, can only be a permutation, so no separate search for absent faces is needed.
    std::vector<int> platz(static_cast<size_t>(n), -1);
    for (int p = 0; p < n; ++p) {
        const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
        if (f < 0 || f >= n || platz[static_cast<size_t>(f)] >= 0) Melden(name, ": Folge is no permutation at ", p);
        platz[static_cast<size_t>(f)] = p;
    }
    // Must run before the graph walk, which uses these numbers as indices unchecked. It also rules
    // out a face covering itself, so later a component of one face is known to be on no cycle.
    for (int f = 0; f < n; ++f)
        for (int g : sz.Verdeckt[static_cast<size_t>(f)])
            if (g < 0 || g >= n || g == f) Melden(name, ": face ", f, " covers ", g, ", no face in use");

    // Faces on a cycle of relations, and every face they cover directly or
    // through others, may be placed out of order by the cycle fallback; any
    // other face must come after every face that covers it.
    std::vector<int> index(static_cast<size_t>(n), -1), tief(static_cast<size_t>(n), 0), komp(static_cast<size_t>(n), -1);
    // Tarjan's search for strongly connected components, with its recursion unrolled so that long
    // chains of faces cannot exhaust the call stack. aufruf holds the open faces, kante the next
    // relation to follow for each of them, and stapel the faces not yet assigned to a component.
    std::vector<int> stapel, aufruf, kante;
    int zaehler = 0, komponenten = 0;
    std::vector<int> groesse;
    for (int s = 0; s < n; ++s) {
        if (index[static_cast<size_t>(s)] >= 0) continue;
        aufruf.push_back(s);
        kante.push_back(0);
        index[static_cast<size_t>(s)] = tief[static_cast<size_t>(s)] = zaehler++;
        stapel.push_back(s);
        while (!aufruf.empty()) {
            const int v = aufruf.back();
            const Ex& nach = sz.Verdeckt[static_cast<size_t>(v)];
            // A reference into kante, which the push_back below may invalidate; k is therefore
            // advanced before the push and not touched after it.
            int& k = kante.back();
            if (k < static_cast<int>(nach.size())) {
                const int w = nach[static_cast<size_t>(k++)];
                if (index[static_cast<size_t>(w)] < 0) {
                    index[static_cast<size_t>(w)] = tief[static_cast<size_t>(w)] = zaehler++;
                    stapel.push_back(w);
                    aufruf.push_back(w);
                    kante.push_back(0);
                } else if (komp[static_cast<size_t>(w)] < 0) {
                    // Only faces still on stapel may lower the value. One whose component is
                    // finished cannot lead back here, and counting it would join separate
                    // components.
                    tief[static_cast<size_t>(v)] = std::min(tief[static_cast<size_t>(v)], index[static_cast<size_t>(w)]);
                }
                continue;
            }
            // v is the first face reached of its component, and everything above it on stapel
            // belongs to it. With relations 0 to 1, 1 to 2 and 2 to 1, face 2 takes the value 1
            // from face 1; at face 1 both numbers agree, so 2 and 1 come off as a component of
            // size 2, and 0 later forms one of size 1.
            if (tief[static_cast<size_t>(v)] == index[static_cast<size_t>(v)]) {
                int anzahl = 0;
                for (;;) {
                    const int w = stapel.back();
                    stapel.pop_back();
                    komp[static_cast<size_t>(w)] = komponenten;
                    ++anzahl;
                    if (w == v) break;
                }
                groesse.push_back(anzahl);
                ++komponenten;
            }
            aufruf.pop_back();
            kante.pop_back();
            if (!aufruf.empty()) {
                const int u = aufruf.back();
                // What a recursive call would do on return: the caller takes over the lowest index
                // its successor could reach.
                tief[static_cast<size_t>(u)] = std::min(tief[static_cast<size_t>(u)], tief[static_cast<size_t>(v)]);
            }
        }
    }
    std::vector<bool> frei(static_cast<size_t>(n), true);
    std::vector<int> offen;
    for (int f = 0; f < n; ++f)
        if (groesse[static_cast<size_t>(komp[static_cast<size_t>(f)])] > 1) {
            frei[static_cast<size_t>(f)] = false;
            offen.push_back(f);
        }
    // Spreads the exemption from the cycles along the relations. Each face enters offen at most
    // once because frei is cleared at the push, so this ends even on cycles.
    while (!offen.empty()) {
        const int f = offen.back();
        offen.pop_back();
        for (int g : sz.Verdeckt[static_cast<size_t>(f)])
            if (frei[static_cast<size_t>(g)]) {
                frei[static_cast<size_t>(g)] = false;
                offen.push_back(g);
            }
    }
    // The covering face f must have the lower position in Folge: 2 for f and 5 for g passes, 5 and
    // 2 is reported. Testing frei for g is enough, because an exempt f has already exempted all it
    // covers.
    for (int f = 0; f < n; ++f)
        for (int g : sz.Verdeckt[static_cast<size_t>(f)])
            if (frei[static_cast<size_t>(g)] && platz[static_cast<size_t>(f)] > platz[static_cast<size_t>(g)])
                Melden(name, ": face ", f, " covers face ", g, " but is drawn before it (positions ",
                       platz[static_cast<size_t>(f)], ", ", platz[static_cast<size_t>(g)], ")");
}

void PruefeRaster(const Programm& P, int von, int bis, Zaehler& z) {
    // Both ends are included, and von > bis checks nothing. Zustand is not consulted, so deleted
    // slots in the range must be on the grid as well.
    for (int i = von; i <= bis; ++i) {
        ++z["Koordinaten auf 0,001"];
        for (const Punkt& p : Slot(P, i).Stein.Ecken)
            if (!AufRaster(p.x) || !AufRaster(p.y) || !AufRaster(p.z))
                Melden("slot ", i, " (", Slot(P, i).Stein.Name, ") has the vertex ", Text(p), " off the 0.001 grid");
    }
}

void PruefeZurueck(const Programm& P, const Stand& s, Zaehler& z) {
    ++z["undo bis zum Speicherstand"];
    if (P.AnzHist != s.basis) Melden("undo ended at AnzHist ", P.AnzHist, ", expected ", s.basis);
    if (P.AnzSteine < s.anzSteine) Melden("AnzSteine went down to ", P.AnzSteine);
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const bool da = Slot(P, i).Zustand != Geloescht;
        // Undoing does not have to shrink the building. Saved with 5 stones and then 3 placed and
        // undone, AnzSteine may still be 8, but slots 6 to 8 must be deleted. The comparison with
        // anzSteine comes first because s.da ends there.
        const bool soll = i <= s.anzSteine && s.da[static_cast<size_t>(i)];
        if (da != soll) Melden("after undoing, slot ", i, da ? " is there" : " is deleted", ", as saved it was not");
        if (soll && s.geometrie && Slot(P, i).Stein.Ecken != s.ecken[static_cast<size_t>(i)])
            Melden("after undoing, slot ", i, " stands elsewhere than saved");
    }
    if (P.Material.VerbautTab != s.verbaut) Melden("after undoing, the use counts differ from the saved ones");
}

std::vector<std::uint64_t> Fingerabdruecke(const Programm& P) {
    // Entry 0 stays 0, so the current stone is not covered; deleted slots are. The index is the
    // slot number, which lets two lists taken at different times be compared slot by slot.
    std::vector<std::uint64_t> f(static_cast<size_t>(P.AnzSteine) + 1);
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const Ep& e = Slot(P, i).Stein.Ecken;
        f[static_cast<size_t>(i)] = Fnv(1469598103934665603ULL, e.data(), e.size() * sizeof(Punkt));
    }
    return f;
}

void PruefeGleicheSteine(const std::vector<Steinbild>& soll, const std::vector<Steinbild>& ist,
                         const std::string& wo, Abweichungen& abweichung) {
    if (soll.size() != ist.size()) Melden(wo, ": ", ist.size(), " stones, expected ", soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
        const Steinbild& a = soll[i];
        const Steinbild& b = ist[i];
        if (a.Name != b.Name || a.Farbe != b.Farbe)
            Melden(wo, ": stone ", i + 1, " is ", b.Name, "/", int(b.Farbe), ", expected ", a.Name, "/", int(a.Farbe));
        if (a.Ecken.size() != b.Ecken.size()) Melden(wo, ": stone ", i + 1, " has another number of vertices");
        // Placing rounds each vertex by itself, and reading rebuilds the
        // stone rigidly from three stored vertices, turned so that their two
        // edges point as stored. So a vertex may move by the rounding plus
        // its distance from vertex 0 times the angle those rounded edges can
        // be off: what a file of three vertices can keep, and no more.
        const double eps = 0.00055 * std::sqrt(3.0);  // 0.001 grid and 4 decimals
        const Ep& e = a.Ecken;
        const double l1 = Laenge(Differenz(e[0], e[1])), l2 = Laenge(Differenz(e[2], e[1]));
        // Rounding can push the squared cosine slightly above 1; the max keeps the square root
        // from turning into NaN. Vertices 0 to 2 are read without a test, so a stone needs at
        // least three.
        const double sinus = std::sqrt(std::max(0.0, 1 - std::pow(CosWinkel(Differenz(e[0], e[1]), Differenz(e[2], e[1])), 2)));
        // Both ends of an edge may be off by eps, hence 2 * eps over its length. Nearly parallel
        // edges fix the turn poorly, so the second term grows with 1 / sinus, limited at 1e-3 to
        // avoid dividing by zero.
        const double winkel = 2 * eps / l1 + 2 * eps / (l2 * std::max(sinus, 1e-3));
        for (size_t j = 0; j < a.Ecken.size(); ++j) {
            const Punkt d = Differenz(a.Ecken[j], b.Ecken[j]);
            const double m = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
            const double r = Laenge(Differenz(e[j], e[0]));
            // With both edges 10 long and at right angles, winkel is about 0.00038. A vertex 100
            // away from vertex 0 may then move by about 0.078, vertex 0 itself by only 0.00155.
            const double toleranz = 0.0006 + eps + 2 * winkel * r;
            // Recorded before it is judged, so the statistics also include a deviation that fails.
            abweichung.groesste = std::max(abweichung.groesste, m);
            if (m <= toleranz) continue;
            Melden(wo, ": stone ", i + 1, " (", a.Name, ") vertex ", j, " at ", Text(b.Ecken[j]), ", expected ",
                   Text(a.Ecken[j]), "; vertices 0, 1, 2 at ", Text(b.Ecken[0]), Text(b.Ecken[1]), Text(b.Ecken[2]),
                   ", expected ", Text(e[0]), Text(e[1]), Text(e[2]));
        }
    }
}

void PruefeBauwerkRundlauf(const Programm& P, const std::string& pfad, Zaehler& z, Abweichungen& abweichung) {
    ++z["Speichern + Öffnen = gleiche Steine"];
    // A random source of its own with a fixed seed: the second program takes no numbers from the
    // caller's source.
    Zufall zufall(1);
    Welt w(zufall);
    Programm& Q = *w.P;
    if (!BauwerkLesen(Q, pfad)) Melden("the file ", pfad, " just written does not open: ", w.meldungen.gezeigt.back());
    for (const std::string& m : w.meldungen.gezeigt)
        if (!Ansichtsmeldung(m)) Melden("opening ", pfad, " says: ", m);
    PruefeGleicheSteine(Steinbilder(P, false), Steinbilder(Q, false), "reopened " + pfad, abweichung);
    if (Q.Titel != NameAusPfad(pfad)) Melden("reopened title ", Q.Titel);
    if (Q.Lagen.Lagenzahl != P.Lagen.Lagenzahl) Melden("reopened with ", Q.Lagen.Lagenzahl - 1, " layers");
    // Runs over the Lagenzahl - 1 layers in use: a Lagenzahl of 4 compares entries 0 to 2.
    for (int k = 0; k + 1 < P.Lagen.Lagenzahl; ++k) {
        const Lgg& a = P.Lagen.Lagentabelle[static_cast<size_t>(k)];
        const Lgg& b = Q.Lagen.Lagentabelle[static_cast<size_t>(k)];
        // Half a unit of the fourth decimal, plus a small relative share for the error of the
        // double: 9.60004 may come back as 9.6. The negated <= makes a NaN height fail.
        if (!(std::abs(a.Hoehe - b.Hoehe) <= 0.00005 + 1e-9 * std::abs(a.Hoehe)) || b.Alias != Erwarteter(a.Alias))
            Melden("reopened layer ", k + 1, " is ", b.Hoehe, " '", b.Alias, "', expected ", a.Hoehe, " '", a.Alias, "'");
    }
    const bool vorgabe = P.Material.VorgabeAktiv == 1;
    // The box counts are compared only while the selection is active; without it they may differ.
    if ((Q.Material.VorgabeAktiv == 1) != vorgabe || (vorgabe && Q.Material.KastenAnz != P.Material.KastenAnz))
        Melden("reopened with another box selection");
    for (size_t i = 0; i < 16; ++i)
        if (!(std::abs(Q.Sicht.SzBau.Matrix.m[i] - P.Sicht.SzBau.Matrix.m[i]) <=
              0.00005 + 1e-12 * std::abs(P.Sicht.SzBau.Matrix.m[i])))
            Melden("reopened view matrix entry ", i, " is ", Q.Sicht.SzBau.Matrix.m[i], ", expected ",
                   P.Sicht.SzBau.Matrix.m[i]);
    if (Q.Material.VerbautTab != P.Material.VerbautTab) Melden("reopened use counts differ");
}

void PruefeBaugruppeRundlauf(const Programm& P, const std::string& pfad, Zaehler& z, Abweichungen& abweichung) {
    ++z["Baugruppe speichern + anbauen = gleiche Steine"];
    Zufall zufall(1);
    Welt w(zufall);
    Programm& Q = *w.P;
    // The subassembly is attached at the same reference point it has in P, so its stones should
    // land on their old coordinates and can be compared without any shift.
    Q.RefPkt = P.RefPkt;
    Q.RefPktGesetzt = true;
    if (!DateiOeffnen(Q, pfad) || !BaugruppeLesen(Q, pfad))
        Melden("the subassembly ", pfad, " just written does not attach");
    for (const std::string& m : w.meldungen.gezeigt)
        if (!Ansichtsmeldung(m)) Melden("attaching ", pfad, " says: ", m);
    // If P has marked stones, just those are expected in the file, otherwise all that are not
    // deleted. Q started fresh, so everything it holds now must have come from the file.
    PruefeGleicheSteine(Steinbilder(P, MarkierteVorhanden(P)), Steinbilder(Q, false), "attached " + pfad, abweichung);
}

}  // namespace q3d::soak
