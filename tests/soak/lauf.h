// One episode of the soak test: a fresh program in a fresh working
// directory, driven by one seed, with every invariant checked after every
// step. The same seed gives the same episode, so a failure can be replayed.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fahrer.h"
#include "pruefungen.h"
#include "welt.h"

namespace q3d::soak {

// What all episodes of a run add up to.
struct Bilanz {
    long episoden = 0;
    long schritte = 0;
    Zaehler geprueft;
    BTabelle<long> meldungen;  // messages shown, by wording
    int meisteSteine = 0;
    int meisteFlaechen = 0;
    Abweichungen abweichung;  // of the stones after a file round trip
};

class Lauf {
public:
    Lauf(std::uint64_t seed, int schritte, Bilanz& bilanz);
    ~Lauf();
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // One step and its checks; false when the episode is over (all steps
    // done or the program closed). Throws Befund on a violated invariant.
    bool Weiter();
    int Schritte() const { return k_; }
    // The last steps, oldest first, for the account of a failure.
    const std::deque<std::string>& Verlauf() const { return verlauf_; }

private:
    struct Vorher {
        int anzSteine;
        bool markiertAufRaster;
        std::vector<std::uint64_t> abdruecke;
        Stn aktuell;
        bool vorschauLeer;  // opening a file empties the preview until a stone is chosen
        int anzHist;
        std::vector<std::int32_t> zustaende;
        std::string titel;
        Matrix sicht;
        std::int32_t lagenzahl;
    };
    void Pruefen(const Schritt& s, const Vorher& v);
    void ZurueckPruefen();
    std::filesystem::path altOrdner_, ordner_;
    Zufall z_;
    Welt welt_;
    Programm& P;
    Fahrer fahrer_;
    Bilanz& bilanz_;
    int schritte_, k_ = 0;
    Stand stand_;
    std::map<std::string, std::vector<Steinbild>> gespeichert_;  // file -> stones as saved
    std::deque<std::string> verlauf_;
};

}  // namespace q3d::soak
