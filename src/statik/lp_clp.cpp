// The linear program on COIN-OR Clp, by its dual simplex: the statics'
// programs start dual feasible (every cost is zero or positive) and their
// later solves change only bounds and right-hand sides, which keep the
// last basis dual feasible, so each solve goes on from the one before.
#include <ClpEventHandler.hpp>
#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>

#include <cmath>

#include "statik/lp.h"

namespace q3d {

namespace {

double Clp(double wert) {
    if (wert == LpUnendlich) return COIN_DBL_MAX;
    if (wert == -LpUnendlich) return -COIN_DBL_MAX;
    return wert;
}

// Asks whether to go on every few iterations; Clp copies its handler, so
// the question stays outside it.
class Nachfrage final : public ClpEventHandler {
public:
    explicit Nachfrage(const std::function<bool()>* const* weiter) : weiter_(weiter) {}
    int event(Event e) override {
        const std::function<bool()>* w = *weiter_;
        if (e != endOfIteration || !w || !*w) return -1;
        if (++zaehler_ % 64 != 0) return -1;
        return (*w)() ? -1 : 0;
    }
    ClpEventHandler* clone() const override { return new Nachfrage(*this); }

private:
    const std::function<bool()>* const* weiter_;  // the solve's question, or null
    long zaehler_ = 0;
};

class ClpLp final : public LinearesProgramm {
public:
    int Zeile(double unten, double oben) override {
        zeilenUnten_.push_back(unten);
        zeilenOben_.push_back(oben);
        geladen_ = false;
        return static_cast<int>(zeilenUnten_.size()) - 1;
    }
    int Spalte(double kosten, double unten, double oben, const std::vector<std::pair<int, double>>& e) override {
        kosten_.push_back(kosten);
        spaltenUnten_.push_back(unten);
        spaltenOben_.push_back(oben);
        anfang_.push_back(static_cast<CoinBigIndex>(zeilenIndex_.size()));
        for (const auto& [z, w] : e) {
            zeilenIndex_.push_back(z);
            werte_.push_back(w);
        }
        geladen_ = false;
        return static_cast<int>(kosten_.size()) - 1;
    }
    void ZeileGrenzen(int z, double unten, double oben) override {
        zeilenUnten_[static_cast<size_t>(z)] = unten;
        zeilenOben_[static_cast<size_t>(z)] = oben;
        if (geladen_) modell_.setRowBounds(z, Clp(unten), Clp(oben));
    }
    void SpalteGrenzen(int s, double unten, double oben) override {
        spaltenUnten_[static_cast<size_t>(s)] = unten;
        spaltenOben_[static_cast<size_t>(s)] = oben;
        if (geladen_) modell_.setColumnBounds(s, Clp(unten), Clp(oben));
    }
    LpErgebnis Loesen(const std::function<bool()>& weiter) override {
        if (!geladen_) Laden();
        weiter_ = &weiter;
        modell_.dual();
        weiter_ = nullptr;
        switch (modell_.status()) {
            case 0: return LpErgebnis::Optimal;
            case 1: return LpErgebnis::Unloesbar;
            case 5: return LpErgebnis::Abgebrochen;
            default: return LpErgebnis::Fehler;
        }
    }
    double Wert(int s) const override { return modell_.getColSolution()[s]; }
    double Zielwert() const override { return modell_.objectiveValue(); }
    int Zeilen() const override { return static_cast<int>(zeilenUnten_.size()); }
    int Spalten() const override { return static_cast<int>(kosten_.size()); }

private:
    void Laden() {
        const int nS = Spalten(), nZ = Zeilen();
        std::vector<CoinBigIndex> anfang = anfang_;
        anfang.push_back(static_cast<CoinBigIndex>(zeilenIndex_.size()));
        std::vector<int> laengen(static_cast<size_t>(nS));
        for (int s = 0; s < nS; ++s) laengen[static_cast<size_t>(s)] = anfang[static_cast<size_t>(s) + 1] - anfang[static_cast<size_t>(s)];
        CoinPackedMatrix matrix(true, nZ, nS, static_cast<CoinBigIndex>(werte_.size()), werte_.data(),
                                zeilenIndex_.data(), anfang.data(), laengen.data());
        std::vector<double> su(spaltenUnten_.size()), so(spaltenOben_.size()), zu(zeilenUnten_.size()),
            zo(zeilenOben_.size());
        for (size_t i = 0; i < su.size(); ++i) su[i] = Clp(spaltenUnten_[i]), so[i] = Clp(spaltenOben_[i]);
        for (size_t i = 0; i < zu.size(); ++i) zu[i] = Clp(zeilenUnten_[i]), zo[i] = Clp(zeilenOben_[i]);
        modell_ = ClpSimplex();
        modell_.setLogLevel(0);
        // Clp's scaling has answered these programs wrongly (a positive
        // price where a beam and a cube side by side need none); their
        // numbers are near 1 anyway.
        modell_.scaling(0);
        modell_.loadProblem(matrix, su.data(), so.data(), kosten_.data(), zu.data(), zo.data());
        const Nachfrage nachfrage(&weiter_);
        modell_.passInEventHandler(&nachfrage);
        geladen_ = true;
    }

    std::vector<double> zeilenUnten_, zeilenOben_;
    std::vector<double> kosten_, spaltenUnten_, spaltenOben_;
    std::vector<CoinBigIndex> anfang_;
    std::vector<int> zeilenIndex_;
    std::vector<double> werte_;
    ClpSimplex modell_;
    bool geladen_ = false;
    const std::function<bool()>* weiter_ = nullptr;
};

}  // namespace

std::unique_ptr<LinearesProgramm> ClpProgramm() { return std::make_unique<ClpLp>(); }

}  // namespace q3d
