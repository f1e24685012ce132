#include "material/ergaenzung_suche.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "material/deckungsschranke.h"

namespace q3d {

namespace {

constexpr double Eps = 1e-6;
// Costs are whole numbers, so a bound may be rounded up to the next one;
// this much below it still counts as the number, against the rounding of
// sums of a few million.
constexpr double Rundung = 1e-3;
constexpr int Schnittrunden = 10;

// One entry of a covering row: the row, and how much one box adds to it.
struct Eintrag {
    int Zeile;
    std::int64_t Koeff;
};

// The search works on covering rows: sum over the boxes of Koeff times the
// count >= Soll. Every missing stone gives a row, its coefficients cut to
// the missing count (a box cannot cover more than is missing); cuts add
// rows that every addition of whole boxes fulfils anyway but the linear
// relaxation does not, so that its bound comes closer to the answer.
class Suche {
public:
    explicit Suche(const ErgaenzungsAufgabe& a) : a_(a), nB_(a.Kaesten.size()), nI_(a.Bedarf.size()) {
        // One cost per box, so that a single sum orders the additions as
        // wanted: stones times a weight larger than any possible count of
        // boxes, plus one per box. Fewer stones always win; among equal
        // stones, fewer boxes.
        gewicht_ = 1;
        for (const auto& k : a.Kaesten) gewicht_ += std::max(0, k.Hoechstens);
        kosten_.resize(nB_);
        frei_.resize(nB_);
        inhalt_.resize(nB_);
        for (size_t b = 0; b < nB_; ++b) {
            kosten_[b] = a.Kaesten[b].Steine * gewicht_ + 1;
            frei_[b] = std::max(0, a.Kaesten[b].Hoechstens);
        }
        soll_.assign(a.Bedarf.begin(), a.Bedarf.end());
        traeger_.resize(nI_);
        std::vector<std::int64_t> menge(nI_, 0);
        for (size_t b = 0; b < nB_; ++b) {
            if (frei_[b] == 0) continue;
            for (const auto& p : a.Kaesten[b].Inhalt) menge[static_cast<size_t>(p.Bedarf)] += p.Anzahl;
            for (size_t i = 0; i < nI_; ++i) {
                const std::int64_t n = std::min<std::int64_t>(std::exchange(menge[i], 0), a.Bedarf[i]);
                if (n <= 0) continue;
                inhalt_[b].push_back({static_cast<int>(i), n});
                traeger_[i].push_back({b, n});
            }
        }
        // Per stone, its boxes from the cheapest per stone covered: the
        // order of the fractional bound and of the last resort branching.
        for (auto& t : traeger_)
            std::sort(t.begin(), t.end(), [&](const Traeger& x, const Traeger& y) {
                return kosten_[x.Kasten] * y.Koeff < kosten_[y.Kasten] * x.Koeff;
            });
        nachKosten_.resize(nB_);
        for (size_t b = 0; b < nB_; ++b) nachKosten_[b] = b;
        std::sort(nachKosten_.begin(), nachKosten_.end(), [&](size_t x, size_t y) { return kosten_[x] > kosten_[y]; });
        anzahl_.assign(nB_, 0);
        ZeilenAnlegen();
        VorraengeFinden();
    }

    ErgaenzungsLoesung Loesen() {
        ErgaenzungsLoesung l;
        l.Anzahl.assign(nB_, 0);
        l.Manko.assign(nI_, 0);
        bool moeglich = true;
        for (size_t i = 0; i < nI_; ++i)
            if (Rest(i) > verfuegbar_[i]) {
                l.Manko[i] = static_cast<std::int32_t>(Rest(i) - verfuegbar_[i]);
                moeglich = false;
            }
        if (!moeglich) return l;

        Gierig();
        Schneiden();
        Zweig();
        l.Moeglich = true;
        l.Anzahl = beste_;
        for (size_t b = 0; b < nB_; ++b) {
            l.Steine += beste_[b] * a_.Kaesten[b].Steine;
            l.Kaesten += beste_[b];
        }
        l.Knoten = knoten_;
        l.Abgebrochen = abgebrochen_;
        return l;
    }

private:
    struct Traeger {
        size_t Kasten;
        std::int64_t Koeff;
    };

    // ---- rows and the boxes taken ------------------------------------

    // (Re)creates what the rows need after rows were added.
    void ZeilenAnlegen() {
        const size_t nZ = soll_.size();
        gedeckt_.assign(nZ, 0);
        verfuegbar_.assign(nZ, 0);
        for (size_t b = 0; b < nB_; ++b)
            for (const Eintrag& e : inhalt_[b]) {
                verfuegbar_[static_cast<size_t>(e.Zeile)] += frei_[b] * e.Koeff;
                gedeckt_[static_cast<size_t>(e.Zeile)] += anzahl_[b] * e.Koeff;
            }
        std::vector<std::vector<std::pair<int, double>>> spalten(nB_);
        std::vector<double> c(nB_);
        for (size_t b = 0; b < nB_; ++b) {
            c[b] = static_cast<double>(kosten_[b]);
            for (const Eintrag& e : inhalt_[b]) spalten[b].push_back({e.Zeile, static_cast<double>(e.Koeff)});
        }
        lp_ = std::make_unique<Deckungsschranke>(static_cast<int>(nZ), spalten, c);
        rho_.assign(nZ, 0.0);
        u_.assign(nB_, 0.0);
    }

    std::int64_t Rest(size_t z) const { return soll_[z] - gedeckt_[z]; }

    void Nehmen(size_t b) {
        ++anzahl_[b];
        --frei_[b];
        jetzt_ += kosten_[b];
        for (const Eintrag& e : inhalt_[b]) {
            gedeckt_[static_cast<size_t>(e.Zeile)] += e.Koeff;
            verfuegbar_[static_cast<size_t>(e.Zeile)] -= e.Koeff;
        }
    }
    void Zuruecklegen(size_t b) {
        --anzahl_[b];
        ++frei_[b];
        jetzt_ -= kosten_[b];
        for (const Eintrag& e : inhalt_[b]) {
            gedeckt_[static_cast<size_t>(e.Zeile)] -= e.Koeff;
            verfuegbar_[static_cast<size_t>(e.Zeile)] += e.Koeff;
        }
    }
    // No more of box b in this branch; returns how many it still had free.
    int Sperren(size_t b) {
        const int f = frei_[b];
        for (const Eintrag& e : inhalt_[b]) verfuegbar_[static_cast<size_t>(e.Zeile)] -= f * e.Koeff;
        frei_[b] = 0;
        return f;
    }
    void Entsperren(size_t b, int f) {
        frei_[b] = f;
        for (const Eintrag& e : inhalt_[b]) verfuegbar_[static_cast<size_t>(e.Zeile)] += f * e.Koeff;
    }

    bool AllesGedeckt() const {
        for (size_t i = 0; i < nI_; ++i)
            if (Rest(i) > 0) return false;
        return true;
    }

    // One of box b can go without a missing stone lacking.
    bool Entbehrlich(size_t b) const {
        for (const Eintrag& e : inhalt_[b])
            if (static_cast<size_t>(e.Zeile) < nI_ && Rest(static_cast<size_t>(e.Zeile)) + e.Koeff > 0) return false;
        return true;
    }

    void Merken() {
        if (jetzt_ < besteKosten_) besteKosten_ = jetzt_, beste_ = anzahl_;
    }

    // ---- first additions --------------------------------------------

    // The box that covers most of what is still missing per cost, until
    // nothing is; then without the boxes that turn out superfluous.
    void Gierig() {
        std::vector<size_t> genommen;
        while (!AllesGedeckt()) {
            size_t wahl = nB_;
            double bestWert = 0;
            for (size_t b = 0; b < nB_; ++b) {
                if (frei_[b] == 0) continue;
                std::int64_t nutzen = 0;
                for (const Eintrag& e : inhalt_[b])
                    if (static_cast<size_t>(e.Zeile) < nI_)
                        nutzen += std::clamp<std::int64_t>(Rest(static_cast<size_t>(e.Zeile)), 0, e.Koeff);
                const double wert = static_cast<double>(nutzen) / static_cast<double>(kosten_[b]);
                if (wert > bestWert) bestWert = wert, wahl = b;
            }
            // Coverable rows always leave a useful box: what the free boxes
            // could add never falls below what is missing.
            Nehmen(wahl);
            genommen.push_back(wahl);
        }
        Ausduennen(genommen);
        beste_ = anzahl_;
        besteKosten_ = jetzt_;
        for (size_t b : genommen) Zuruecklegen(b);
    }

    // Takes the superfluous boxes out of a covering addition, the dearest
    // first; `genommen` keeps what is still taken.
    void Ausduennen(std::vector<size_t>& genommen) {
        for (size_t b : nachKosten_)
            while (anzahl_[b] > 0 && std::count(genommen.begin(), genommen.end(), b) > 0 && Entbehrlich(b)) {
                Zuruecklegen(b);
                genommen.erase(std::find(genommen.begin(), genommen.end(), b));
            }
    }

    // The relaxation's boxes rounded up cover what is missing; without the
    // superfluous ones they may be a better addition than the best so far.
    void Runden(const std::vector<double>& x) {
        std::vector<size_t> genommen;
        for (size_t b = 0; b < nB_; ++b)
            for (int k = std::min(frei_[b], static_cast<int>(std::ceil(x[b] - Eps))); k > 0; --k) {
                Nehmen(b);
                genommen.push_back(b);
            }
        if (AllesGedeckt()) {
            Ausduennen(genommen);
            Merken();
        }
        for (size_t b : genommen) Zuruecklegen(b);
    }

    // ---- cuts -------------------------------------------------------

    // Rounding cuts of the rows of the missing stones: dividing a row by d
    // and rounding every coefficient and the right-hand side up keeps every
    // addition of whole boxes (the left side stays an integer at least the
    // divided right-hand side). Adds those that the relaxed boxes x
    // violate; returns how many.
    size_t SchnitteFinden(const std::vector<double>& x) {
        std::vector<std::vector<Traeger>> neu;
        std::vector<std::int64_t> neuSoll;
        for (size_t i = 0; i < nI_; ++i) {
            const std::int64_t soll = soll_[i];
            if (soll <= 1) continue;
            std::vector<std::int64_t> teiler;
            for (const Traeger& t : traeger_[i])
                if (t.Koeff < soll) teiler.push_back(t.Koeff);
            for (std::int64_t k = 2; k <= 4 && k <= soll; ++k) teiler.push_back((soll + k - 1) / k);
            std::sort(teiler.begin(), teiler.end());
            teiler.erase(std::unique(teiler.begin(), teiler.end()), teiler.end());
            for (std::int64_t d : teiler) {
                const std::int64_t rechts = (soll + d - 1) / d;
                double links = 0;
                for (const Traeger& t : traeger_[i]) links += static_cast<double>((t.Koeff + d - 1) / d) * x[t.Kasten];
                if (links >= static_cast<double>(rechts) - Eps) continue;
                std::vector<Traeger> zeile;
                for (const Traeger& t : traeger_[i]) zeile.push_back({t.Kasten, (t.Koeff + d - 1) / d});
                neu.push_back(std::move(zeile));
                neuSoll.push_back(rechts);
            }
        }
        for (size_t k = 0; k < neu.size(); ++k) {
            const int z = static_cast<int>(soll_.size());
            soll_.push_back(neuSoll[k]);
            for (const Traeger& t : neu[k]) inhalt_[t.Kasten].push_back({z, t.Koeff});
        }
        if (!neu.empty()) ZeilenAnlegen();
        return neu.size();
    }

    void Schneiden() {
        for (int runde = 0; runde < Schnittrunden; ++runde) {
            std::vector<double> x;
            Relaxation(x);
            if (SchnitteFinden(x) == 0) return;
        }
    }

    // ---- bounds -----------------------------------------------------

    // The cheapest way to cover what stone i still lacks if boxes could be
    // taken in fractions and only stone i counted.
    double Bruchteil(size_t i, std::int64_t rest) const {
        double summe = 0;
        for (const Traeger& t : traeger_[i]) {
            if (frei_[t.Kasten] == 0) continue;
            const std::int64_t n = std::min<std::int64_t>(rest, frei_[t.Kasten] * t.Koeff);
            summe += static_cast<double>(n) * static_cast<double>(kosten_[t.Kasten]) / static_cast<double>(t.Koeff);
            rest -= n;
            if (rest == 0) break;
        }
        return summe;
    }

    // The linear relaxation's bound of what this branch must still add,
    // evaluated as the Lagrangian of the simplex's dual values: a valid
    // bound however far the simplex got. Each box counts for no more of a
    // row than is still missing of it. x: the relaxation's boxes.
    double Relaxation(std::vector<double>& x) {
        for (size_t z = 0; z < rho_.size(); ++z) rho_[z] = static_cast<double>(std::max<std::int64_t>(0, Rest(z)));
        for (size_t b = 0; b < nB_; ++b) u_[b] = frei_[b];
        lp_->Optimieren(rho_, u_, 8 * static_cast<int>(rho_.size() + nB_));
        const std::vector<double> y = lp_->Y();
        double l = 0;
        for (size_t z = 0; z < y.size(); ++z) l += rho_[z] * y[z];
        for (size_t b = 0; b < nB_; ++b) {
            if (frei_[b] == 0) continue;
            double wert = 0;
            for (const Eintrag& e : inhalt_[b]) {
                const size_t z = static_cast<size_t>(e.Zeile);
                wert += std::min(static_cast<double>(e.Koeff), rho_[z]) * y[z];
            }
            l += u_[b] * std::min(0.0, static_cast<double>(kosten_[b]) - wert);
        }
        x = lp_->X();
        return l;
    }

    // True when no addition below the best one can lie in this branch.
    bool Abgeschnitten(double schranke) const {
        return jetzt_ + static_cast<std::int64_t>(std::ceil(schranke - Rundung)) >= besteKosten_;
    }

    // ---- replaceable boxes ------------------------------------------

    // Boxes that one other box can replace, alone or in pairs: it covers
    // at least what they cover of the missing stones and costs less. An
    // addition that holds them while the replacement could still be added
    // is never the smallest, so no branch needs to pursue it. (Kasten 6
    // and 6A make Kasten 8; the box table is full of such sums.)
    struct Vorrang {
        size_t Erster, Zweiter;  // Zweiter == Keiner: the first alone
        size_t Statt;
    };
    static constexpr size_t Keiner = static_cast<size_t>(-1);

    void VorraengeFinden() {
        std::vector<std::vector<std::int64_t>> dicht(nB_, std::vector<std::int64_t>(nI_, 0));
        std::vector<size_t> nuetzlich;
        for (size_t b = 0; b < nB_; ++b) {
            for (const Eintrag& e : inhalt_[b]) dicht[b][static_cast<size_t>(e.Zeile)] = e.Koeff;
            if (frei_[b] > 0 && !inhalt_[b].empty()) nuetzlich.push_back(b);
        }
        // Does box `statt` cover at least n1 times box b1 plus box b2?
        auto deckt = [&](size_t statt, size_t b1, int n1, size_t b2) {
            for (size_t i = 0; i < nI_; ++i)
                if (dicht[statt][i] < n1 * dicht[b1][i] + (b2 == Keiner ? 0 : dicht[b2][i])) return false;
            return true;
        };
        for (size_t statt : nuetzlich)
            for (size_t b1 : nuetzlich) {
                if (b1 == statt) continue;
                if (kosten_[statt] < kosten_[b1] && deckt(statt, b1, 1, Keiner)) {
                    vorraenge_.push_back({b1, Keiner, statt});
                    continue;  // every pair with b1 is implied
                }
                if (frei_[b1] >= 2 && kosten_[statt] < 2 * kosten_[b1] && deckt(statt, b1, 2, Keiner))
                    vorraenge_.push_back({b1, b1, statt});
                for (size_t b2 : nuetzlich)
                    if (b2 > b1 && b2 != statt && kosten_[statt] < kosten_[b1] + kosten_[b2] &&
                        deckt(statt, b1, 1, b2))
                        vorraenge_.push_back({b1, b2, statt});
            }
    }

    // True when the boxes taken hold a replaceable set whose replacement
    // can no longer be added in this branch.
    bool Ersetzbar() const {
        for (const Vorrang& v : vorraenge_) {
            if (frei_[v.Statt] > 0 || anzahl_[v.Statt] >= a_.Kaesten[v.Statt].Hoechstens) continue;
            const bool doppelt = v.Zweiter == v.Erster;
            if (anzahl_[v.Erster] < (doppelt ? 2 : 1)) continue;
            if (!doppelt && v.Zweiter != Keiner && anzahl_[v.Zweiter] < 1) continue;
            return true;
        }
        return false;
    }

    // ---- the search -------------------------------------------------

    void Zweig() {
        if (abgebrochen_) return;
        if (++knoten_ % 256 == 0 && a_.Weiter && !a_.Weiter()) {
            abgebrochen_ = true;
            return;
        }
        if (Ersetzbar()) return;
        // The stone that is dearest to cover on its own bounds the branch.
        size_t teuerster = nI_;
        double schranke = 0;
        std::int64_t fehlend = 0;
        for (size_t i = 0; i < nI_; ++i) {
            const std::int64_t rest = Rest(i);
            if (rest <= 0) continue;
            if (verfuegbar_[i] < rest) return;
            fehlend += rest;
            const double s = Bruchteil(i, rest);
            if (teuerster == nI_ || s > schranke) schranke = s, teuerster = i;
        }
        if (teuerster == nI_) {
            Merken();
            return;
        }
        // Every stone of a box covers at most one missing stone.
        schranke = std::max(schranke, static_cast<double>(fehlend * gewicht_));
        if (Abgeschnitten(schranke)) return;
        std::vector<double> x;
        if (Abgeschnitten(Relaxation(x))) return;
        Runden(x);

        // Branch on the box that the relaxation takes most in part; when it
        // takes every box whole, on the cheapest box for the dearest stone.
        // Either one more of it, or none more.
        size_t b = nB_;
        double bruch = Eps;
        for (size_t k = 0; k < nB_; ++k) {
            if (frei_[k] == 0) continue;
            const double f = std::min(x[k] - std::floor(x[k]), std::ceil(x[k]) - x[k]);
            if (f > bruch) bruch = f, b = k;
        }
        if (b == nB_)
            for (const Traeger& t : traeger_[teuerster])
                if (frei_[t.Kasten] > 0) {
                    b = t.Kasten;
                    break;
                }
        Nehmen(b);
        Zweig();
        Zuruecklegen(b);
        const int f = Sperren(b);
        Zweig();
        Entsperren(b, f);
    }

    const ErgaenzungsAufgabe& a_;
    size_t nB_, nI_;
    std::int64_t gewicht_ = 1;  // of one stone in the cost
    std::vector<std::int64_t> kosten_;
    std::vector<std::vector<Eintrag>> inhalt_;  // per box: the rows it adds to
    std::vector<std::int64_t> soll_;            // per row: its right-hand side
    std::vector<std::vector<Traeger>> traeger_;  // per missing stone: its boxes
    std::vector<size_t> nachKosten_;            // the boxes, dearest first
    std::vector<Vorrang> vorraenge_;

    std::vector<int> frei_;    // how many of each box may still be taken here
    std::vector<int> anzahl_;  // how many of each box are taken
    std::vector<std::int64_t> gedeckt_;     // per row: what the boxes taken add
    std::vector<std::int64_t> verfuegbar_;  // per row: what the free boxes could add
    std::int64_t jetzt_ = 0;                // cost of the boxes taken

    std::unique_ptr<Deckungsschranke> lp_;
    std::vector<double> rho_, u_;

    std::vector<int> beste_;
    std::int64_t besteKosten_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t knoten_ = 0;
    bool abgebrochen_ = false;
};

// The box with its content cut to what is missing, as the search sees it.
std::vector<ErgaenzungsKasten::Posten> Geschnitten(const ErgaenzungsAufgabe& a, const ErgaenzungsKasten& k) {
    std::vector<std::int64_t> menge(a.Bedarf.size(), 0);
    for (const auto& p : k.Inhalt) menge[static_cast<size_t>(p.Bedarf)] += p.Anzahl;
    std::vector<ErgaenzungsKasten::Posten> r;
    for (size_t i = 0; i < menge.size(); ++i)
        if (const std::int64_t n = std::min<std::int64_t>(menge[i], a.Bedarf[i]); n > 0)
            r.push_back({static_cast<int>(i), static_cast<std::int32_t>(n)});
    return r;
}

}  // namespace

ErgaenzungsLoesung ErgaenzungSuchen(const ErgaenzungsAufgabe& a) {
    // Equal boxes merged into one kind that may be added as often as all
    // of them together.
    ErgaenzungsAufgabe z;
    z.Bedarf = a.Bedarf;
    z.Weiter = a.Weiter;
    std::vector<int> art(a.Kaesten.size(), -1);
    std::vector<std::vector<ErgaenzungsKasten::Posten>> inhalte;
    for (size_t b = 0; b < a.Kaesten.size(); ++b) {
        const ErgaenzungsKasten& k = a.Kaesten[b];
        std::vector<ErgaenzungsKasten::Posten> inhalt = Geschnitten(a, k);
        for (size_t j = 0; j < inhalte.size() && art[b] < 0; ++j)
            if (z.Kaesten[j].Steine == k.Steine && inhalte[j].size() == inhalt.size() &&
                std::equal(inhalt.begin(), inhalt.end(), inhalte[j].begin(), [](const auto& x, const auto& y) {
                    return x.Bedarf == y.Bedarf && x.Anzahl == y.Anzahl;
                }))
                art[b] = static_cast<int>(j);
        if (art[b] < 0) {
            art[b] = static_cast<int>(z.Kaesten.size());
            z.Kaesten.push_back({k.Steine, 0, inhalt});
            inhalte.push_back(std::move(inhalt));
        }
        z.Kaesten[static_cast<size_t>(art[b])].Hoechstens += std::max(0, k.Hoechstens);
    }
    ErgaenzungsLoesung l = Suche(z).Loesen();
    // The kinds' counts shared out again, to the first boxes first.
    std::vector<int> anzahl(a.Kaesten.size(), 0);
    if (l.Moeglich)
        for (size_t b = 0; b < a.Kaesten.size(); ++b) {
            int& rest = l.Anzahl[static_cast<size_t>(art[b])];
            anzahl[b] = std::min(rest, std::max(0, a.Kaesten[b].Hoechstens));
            rest -= anzahl[b];
        }
    l.Anzahl = std::move(anzahl);
    return l;
}

}  // namespace q3d
