#include "statik/gleichgewicht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "layers/lagen.h"
#include "model/pruefen.h"
#include "statik/lp.h"
#include "statik/raum.h"

namespace q3d {

using namespace raum;

namespace {

// Lengths in modules and weights in cubes "1", so that the program's
// numbers are near 1.
constexpr double Modul = 25;
constexpr double Wuerfelvolumen = Modul * Modul * Modul;
// Prices of what real stones cannot do: pull at a contact corner or rub
// beyond the friction cone (per weight of a cube), and, as the last
// resort that keeps every program solvable, a hand holding a stone.
constexpr double PreisZug = 1;
constexpr double PreisHand = 100;
// Less than this of a cube's weight is the solver's rounding.
constexpr double Schwelle = 1e-5;
// A contact whose normal rises by more than this carries the stone above.
constexpr double Steigend = 0.01;

// The friction directions of a contact: along the slope's fall line, so
// that the cone is exact where a stone would slide, and across it.
std::array<Punkt, 4> Reibrichtungen(const Punkt& n) {
    Punkt t1 = Minus(Punkt{0, -1, 0}, Mal(n, -n.y));
    if (Betrag(t1) < 1e-6) t1 = Kreuzprodukt(n, Punkt{1, 0, 0});
    if (Betrag(t1) < 1e-6) t1 = Kreuzprodukt(n, Punkt{0, 0, 1});
    t1 = Einheitsvektor(t1);
    const Punkt t2 = Kreuzprodukt(n, t1);
    return {t1, Mal(t1, -1), t2, Mal(t2, -1)};
}

// Which stones hang together, by union and find.
struct Zusammenhang {
    std::vector<int> eltern;
    explicit Zusammenhang(size_t n) : eltern(n) { std::iota(eltern.begin(), eltern.end(), 0); }
    int Wurzel(int i) {
        while (eltern[static_cast<size_t>(i)] != i) i = eltern[static_cast<size_t>(i)] = eltern[static_cast<size_t>(eltern[static_cast<size_t>(i)])];
        return i;
    }
    void Vereinen(int a, int b) { eltern[static_cast<size_t>(Wurzel(a))] = Wurzel(b); }
};

}  // namespace

// One part of the building and its program.
struct Standmodell::Teil {
    std::vector<int> steine;    // model indices
    std::vector<int> kontakte;  // indices into kontakte_
    std::unique_ptr<LinearesProgramm> lp;
    std::vector<int> zeileVon;  // per stone of the part: its first row
    // Per contact of the part: its columns, and which of them are paid for.
    struct Spalten {
        int erste = 0, anzahl = 0;
        std::vector<int> bezahlt;
    };
    std::vector<Spalten> spalten;
    std::vector<std::array<int, 12>> hand;  // per stone: the hand's columns
    std::vector<char> vorher;               // presence at the last solve
};

std::vector<int> GebauteSteine(const Programm& P) {
    std::vector<int> r;
    for (int i = 1; i <= P.AnzSteine && static_cast<size_t>(i) < P.Bauwerk.size(); ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand != Geloescht && !s.Stein.Ecken.empty()) r.push_back(i);
    }
    return r;
}

Standmodell::Standmodell(const Programm& P, std::vector<int> slots, double reibung,
                         const std::function<bool()>& weiter)
    : slots_(std::move(slots)), reibung_(reibung) {
    std::sort(slots_.begin(), slots_.end());
    std::vector<const Stn*> steine;
    double boden = LpUnendlich;
    for (int slot : slots_) {
        const Stn& s = P.Bauwerk[static_cast<size_t>(slot)].Stein;
        steine.push_back(&s);
        massen_.push_back(MasseVon(s));
        for (const Punkt& p : s.Ecken) boden = std::min(boden, p.y);
    }
    bool weiterMachen = true;
    kontakte_ = KontakteSuchen(steine, boden, [&] { return weiterMachen = !weiter || weiter(); });
    abgebrochen_ = !weiterMachen;
    Zusammenhang k(slots_.size());
    for (const Kontakt& c : kontakte_)
        if (c.B != Boden) k.Vereinen(c.A, c.B);
    teilVon_.assign(slots_.size(), -1);
    std::vector<int> teilDerWurzel(slots_.size(), -1);
    for (size_t i = 0; i < slots_.size(); ++i) {
        int& t = teilDerWurzel[static_cast<size_t>(k.Wurzel(static_cast<int>(i)))];
        if (t < 0) {
            t = static_cast<int>(teile_.size());
            teile_.push_back(std::make_unique<Teil>());
        }
        teilVon_[i] = t;
        teile_[static_cast<size_t>(t)]->steine.push_back(static_cast<int>(i));
    }
    for (size_t c = 0; c < kontakte_.size(); ++c)
        teile_[static_cast<size_t>(teilVon_[static_cast<size_t>(kontakte_[c].A)])]->kontakte.push_back(static_cast<int>(c));
}

Standmodell::~Standmodell() = default;

void Standmodell::Aufbauen(Teil& t) {
    t.lp = ClpProgramm();
    LinearesProgramm& lp = *t.lp;
    std::vector<int> zeile(slots_.size(), -1);
    for (int s : t.steine) {
        zeile[static_cast<size_t>(s)] = lp.Zeilen();
        for (int r = 0; r < 6; ++r) lp.Zeile(0, 0);
    }
    // A force f at p on stone s, with the sign of the side it acts on.
    auto kraft = [&](std::vector<std::pair<int, double>>& e, int s, double vz, const Punkt& f, const Punkt& p) {
        const int z = zeile[static_cast<size_t>(s)];
        const Punkt m = Kreuzprodukt(Mal(Minus(p, massen_[static_cast<size_t>(s)].Schwerpunkt), 1 / Modul), f);
        const double w[6] = {f.x, f.y, f.z, m.x, m.y, m.z};
        for (int r = 0; r < 6; ++r)
            if (w[r] != 0) e.push_back({z + r, vz * w[r]});
    };
    auto spalte = [&](const Kontakt& c, const Punkt& f, const Punkt& p, double preis) {
        std::vector<std::pair<int, double>> e;
        kraft(e, c.A, 1, f, p);
        if (c.B != Boden) kraft(e, c.B, -1, f, p);
        return lp.Spalte(preis, 0, LpUnendlich, e);
    };
    // A pull is done by a hand on the stone the contact carries, not by the
    // contact: a pull that held the stone above would also lift the one
    // below, which would then seem to fall as well. Friction beyond the
    // cone stays a force between the two stones: as a hand it could hold a
    // whole leaning tower at its top, and the stones that fall would not be
    // the ones named.
    auto hand = [&](int s, const Punkt& f, const Punkt& p) {
        std::vector<std::pair<int, double>> e;
        kraft(e, s, 1, f, p);
        return lp.Spalte(PreisZug, 0, LpUnendlich, e);
    };
    for (int ci : t.kontakte) {
        const Kontakt& c = kontakte_[static_cast<size_t>(ci)];
        const Punkt& n = c.Normale;
        const std::array<Punkt, 4> richtungen = Reibrichtungen(n);
        const int getragen = Getragen(c);
        // The pull towards the other stone.
        const Punkt zug = getragen == c.A ? Mal(n, -1) : n;
        Teil::Spalten sp;
        sp.erste = lp.Spalten();
        for (const Punkt& p : c.Ecken) {
            for (const Punkt& d : richtungen) spalte(c, Plus(n, Mal(d, reibung_)), p, 0);
            sp.bezahlt.push_back(hand(getragen, zug, p));
        }
        for (const Punkt& d : richtungen) sp.bezahlt.push_back(spalte(c, d, c.Mitte, PreisZug));
        sp.anzahl = lp.Spalten() - sp.erste;
        t.spalten.push_back(std::move(sp));
    }
    for (int s : t.steine) {
        std::array<int, 12> h{};
        for (int r = 0; r < 6; ++r)
            for (int vz = 0; vz < 2; ++vz)
                h[static_cast<size_t>(2 * r + vz)] =
                    lp.Spalte(PreisHand, 0, LpUnendlich, {{zeile[static_cast<size_t>(s)] + r, vz ? -1.0 : 1.0}});
        t.hand.push_back(h);
    }
    t.zeileVon.clear();
    for (int s : t.steine) t.zeileVon.push_back(zeile[static_cast<size_t>(s)]);
    t.vorher.assign(t.steine.size(), 1);
}

bool Standmodell::VonObenNachUnten(const Teil& t, const std::vector<char>& da, const std::function<bool()>& weiter) const {
    auto daIst = [&](int s) { return s == Boden || da[static_cast<size_t>(s)]; };
    // Per stone: the contacts that carry it, and how many stones it
    // carries that are not yet done.
    std::vector<std::vector<int>> traeger(slots_.size());
    std::vector<std::vector<int>> last(slots_.size());
    std::vector<int> offen(slots_.size(), 0);
    for (int ci : t.kontakte) {
        const Kontakt& c = kontakte_[static_cast<size_t>(ci)];
        if (!daIst(c.A) || !daIst(c.B)) continue;
        const int g = Getragen(c), u = g == c.A ? c.B : c.A;
        traeger[static_cast<size_t>(g)].push_back(ci);
        if (u != Boden) {
            last[static_cast<size_t>(u)].push_back(ci);
            ++offen[static_cast<size_t>(u)];
        }
    }
    std::vector<int> bereit;
    size_t anwesend = 0;
    for (int s : t.steine)
        if (da[static_cast<size_t>(s)]) {
            ++anwesend;
            if (offen[static_cast<size_t>(s)] == 0) bereit.push_back(s);
        }
    // Per contact: the force on the stone it carries, and its moment about
    // the origin.
    std::vector<Punkt> kraft(kontakte_.size()), moment(kontakte_.size());
    size_t fertig = 0;
    while (!bereit.empty()) {
        const int s = bereit.back();
        bereit.pop_back();
        if (++fertig % 16 == 1 && weiter && !weiter()) return false;
        const Punkt& m = massen_[static_cast<size_t>(s)].Schwerpunkt;
        // What the stone must pass on: its weight and what it carries.
        Punkt f{0, massen_[static_cast<size_t>(s)].Volumen / Wuerfelvolumen, 0}, mo;
        for (int ci : last[static_cast<size_t>(s)]) {
            f = Plus(f, kraft[static_cast<size_t>(ci)]);
            mo = Plus(mo, Minus(moment[static_cast<size_t>(ci)], Kreuzprodukt(m, kraft[static_cast<size_t>(ci)])));
        }
        mo = Mal(mo, 1 / Modul);
        auto lp = ClpProgramm();
        for (double r : {f.x, f.y, f.z, mo.x, mo.y, mo.z}) lp->Zeile(r, r);
        struct Spalte {
            int kontakt;
            Punkt f, p;
        };
        std::vector<Spalte> spalten;
        for (int ci : traeger[static_cast<size_t>(s)]) {
            const Kontakt& c = kontakte_[static_cast<size_t>(ci)];
            // The force on s: along the normal into A, the other way for B.
            const Punkt n = s == c.A ? c.Normale : Mal(c.Normale, -1);
            // Friction only where it is needed, or what it pushes sideways
            // gathers from stone to stone on the way down.
            const std::array<Punkt, 4> reib = Reibrichtungen(n);
            for (const Punkt& p : c.Ecken)
                for (int j = 0; j < 5; ++j) {
                    const Punkt g = j == 0 ? n : Plus(n, Mal(reib[static_cast<size_t>(j - 1)], reibung_));
                    const Punkt r = Kreuzprodukt(Mal(Minus(p, m), 1 / Modul), g);
                    std::vector<std::pair<int, double>> e;
                    const double w[6] = {g.x, g.y, g.z, r.x, r.y, r.z};
                    for (int z = 0; z < 6; ++z)
                        if (w[z] != 0) e.push_back({z, w[z]});
                    lp->Spalte(j == 0 ? 0 : 1, 0, LpUnendlich, e);
                    spalten.push_back({ci, g, p});
                }
        }
        if (spalten.empty() || lp->Loesen({}) != LpErgebnis::Optimal) return false;
        for (size_t j = 0; j < spalten.size(); ++j) {
            const double x = lp->Wert(static_cast<int>(j));
            if (x <= 0) continue;
            const Spalte& sp = spalten[j];
            // Stored as the force on the stone the contact carries.
            kraft[static_cast<size_t>(sp.kontakt)] = Plus(kraft[static_cast<size_t>(sp.kontakt)], Mal(sp.f, x));
            moment[static_cast<size_t>(sp.kontakt)] =
                Plus(moment[static_cast<size_t>(sp.kontakt)], Kreuzprodukt(sp.p, Mal(sp.f, x)));
        }
        for (int ci : traeger[static_cast<size_t>(s)]) {
            const Kontakt& c = kontakte_[static_cast<size_t>(ci)];
            const int u = s == c.A ? c.B : c.A;
            if (u != Boden && --offen[static_cast<size_t>(u)] == 0) bereit.push_back(u);
        }
    }
    return fertig == anwesend;
}

int Standmodell::Getragen(const Kontakt& c) const {
    if (c.B != Boden && std::abs(c.Normale.y) <= Steigend &&
        massen_[static_cast<size_t>(c.B)].Schwerpunkt.y > massen_[static_cast<size_t>(c.A)].Schwerpunkt.y)
        return c.B;
    return c.A;
}

Standbefund Standmodell::Pruefen(const std::function<bool()>& weiter) { return Pruefen(slots_, weiter); }

Standbefund Standmodell::Pruefen(const std::vector<int>& gesetzt, const std::function<bool()>& weiter) {
    Standbefund b;
    if (abgebrochen_) {
        b.Abgebrochen = true;
        return b;
    }
    std::vector<char> da(slots_.size(), 0);
    for (int slot : gesetzt) {
        const auto it = std::lower_bound(slots_.begin(), slots_.end(), slot);
        if (it != slots_.end() && *it == slot) da[static_cast<size_t>(it - slots_.begin())] = 1;
    }
    auto daIst = [&](int s) { return s == Boden || da[static_cast<size_t>(s)]; };

    std::vector<double> last(slots_.size(), 0);
    std::vector<double> schlimmste(slots_.size(), 0);
    std::vector<int> gegenueber(slots_.size(), -1);
    std::vector<Punkt> ort(slots_.size());
    for (const auto& tz : teile_) {
        Teil& t = *tz;
        bool irgendwer = false;
        for (int s : t.steine) irgendwer = irgendwer || da[static_cast<size_t>(s)];
        if (!irgendwer) continue;
        if (VonObenNachUnten(t, da, weiter)) continue;
        if (weiter && !weiter()) {
            b.Abgebrochen = true;
            return b;
        }
        if (!t.lp) Aufbauen(t);
        LinearesProgramm& lp = *t.lp;
        // Who is there carries its weight; who is not has no row to fill
        // and no contact to push at.
        for (size_t k = 0; k < t.steine.size(); ++k) {
            const int s = t.steine[k];
            const bool d = da[static_cast<size_t>(s)];
            const double w = d ? massen_[static_cast<size_t>(s)].Volumen / Wuerfelvolumen : 0;
            lp.ZeileGrenzen(t.zeileVon[k] + 1, w, w);
            if (static_cast<bool>(t.vorher[k]) != d)
                for (int h : t.hand[k]) lp.SpalteGrenzen(h, 0, d ? LpUnendlich : 0);
            t.vorher[k] = d;
        }
        for (size_t k = 0; k < t.kontakte.size(); ++k) {
            const Kontakt& c = kontakte_[static_cast<size_t>(t.kontakte[k])];
            const double oben = daIst(c.A) && daIst(c.B) ? LpUnendlich : 0;
            const Teil::Spalten& sp = t.spalten[k];
            for (int j = 0; j < sp.anzahl; ++j) lp.SpalteGrenzen(sp.erste + j, 0, oben);
        }
        const LpErgebnis e = lp.Loesen(weiter);
        if (e == LpErgebnis::Abgebrochen || (weiter && !weiter())) {
            b.Abgebrochen = true;
            return b;
        }
        if (e != LpErgebnis::Optimal) {
            // The hand makes every program solvable; a solver that still
            // fails leaves the part unjudged, which must not read as standing.
            for (int s : t.steine)
                if (da[static_cast<size_t>(s)]) last[static_cast<size_t>(s)] = LpUnendlich;
            continue;
        }
        for (size_t k = 0; k < t.kontakte.size(); ++k) {
            const Kontakt& c = kontakte_[static_cast<size_t>(t.kontakte[k])];
            if (!(daIst(c.A) && daIst(c.B))) continue;
            double zug = 0;
            for (int j : t.spalten[k].bezahlt) zug += lp.Wert(j);
            if (zug <= Schwelle) continue;
            const int s = Getragen(c);
            last[static_cast<size_t>(s)] += zug;
            if (zug > schlimmste[static_cast<size_t>(s)]) {
                schlimmste[static_cast<size_t>(s)] = zug;
                const int anderer = s == c.A ? c.B : c.A;
                gegenueber[static_cast<size_t>(s)] = anderer == Boden ? 0 : slots_[static_cast<size_t>(anderer)];
                ort[static_cast<size_t>(s)] = c.Mitte;
            }
        }
        for (size_t k = 0; k < t.steine.size(); ++k) {
            double hand = 0;
            for (int h : t.hand[k]) hand += lp.Wert(h);
            if (hand > Schwelle) last[static_cast<size_t>(t.steine[k])] += hand;
        }
    }

    // Stones that hang only on stones that fall fall with them: what is
    // still held reaches the ground through contacts of stones that stay.
    std::vector<char> faellt(slots_.size(), 0), gehalten(slots_.size(), 0);
    for (size_t s = 0; s < slots_.size(); ++s) faellt[s] = da[s] && last[s] > Schwelle;
    std::vector<std::vector<int>> nachbarn(slots_.size());
    std::vector<int> stapel;
    for (const Kontakt& c : kontakte_) {
        if (!daIst(c.A) || !daIst(c.B) || faellt[static_cast<size_t>(c.A)]) continue;
        if (c.B == Boden) {
            if (!gehalten[static_cast<size_t>(c.A)]) stapel.push_back(c.A);
            gehalten[static_cast<size_t>(c.A)] = 1;
        } else if (!faellt[static_cast<size_t>(c.B)]) {
            nachbarn[static_cast<size_t>(c.A)].push_back(c.B);
            nachbarn[static_cast<size_t>(c.B)].push_back(c.A);
        }
    }
    while (!stapel.empty()) {
        const int s = stapel.back();
        stapel.pop_back();
        for (int n : nachbarn[static_cast<size_t>(s)])
            if (!gehalten[static_cast<size_t>(n)]) gehalten[static_cast<size_t>(n)] = 1, stapel.push_back(n);
    }
    for (size_t s = 0; s < slots_.size(); ++s)
        if (da[s] && (faellt[s] || !gehalten[s]))
            b.Fallend.push_back({slots_[s], faellt[s] ? last[s] : 0, gegenueber[s], ort[s]});
    std::stable_sort(b.Fallend.begin(), b.Fallend.end(),
                     [](const FallenderStein& x, const FallenderStein& y) { return x.Last > y.Last; });
    return b;
}

Standbefund StandfestigkeitBerechnen(const Programm& P, double reibung, const std::function<bool()>& weiter) {
    Standbefund b;
    b.Ueberschneidend = BauwerkPruefen(P).Ueberschneidend;
    if (!b.Ueberschneidend.empty()) return b;
    Standmodell m(P, GebauteSteine(P), reibung, weiter);
    return m.Pruefen(weiter);
}

std::vector<Standbefund> SchritteBerechnen(const Programm& P, const std::vector<std::vector<int>>& schritte,
                                           double reibung, const std::function<bool()>& weiter) {
    std::vector<int> gesetzt;
    std::vector<size_t> bis;
    for (const std::vector<int>& neu : schritte) {
        gesetzt.insert(gesetzt.end(), neu.begin(), neu.end());
        bis.push_back(gesetzt.size());
    }
    std::vector<Standbefund> r(schritte.size());
    Standmodell m(P, GebauteSteine(P), reibung, weiter);
    for (size_t k = schritte.size(); k-- > 0;) {
        gesetzt.resize(bis[k]);
        r[k] = m.Pruefen(gesetzt, weiter);
        if (r[k].Abgebrochen) break;
    }
    return r;
}

std::vector<Standbefund> LagenschritteBerechnen(const Programm& P, double reibung,
                                                const std::function<bool()>& weiter) {
    std::vector<std::vector<int>> lagen(1);
    for (int slot : GebauteSteine(P)) {
        const size_t j = static_cast<size_t>(std::max(1, LageVonHoehe(P, SteinBoden(P, slot))));
        if (lagen.size() < j) lagen.resize(j);
        lagen[j - 1].push_back(slot);
    }
    return SchritteBerechnen(P, lagen, reibung, weiter);
}

}  // namespace q3d
