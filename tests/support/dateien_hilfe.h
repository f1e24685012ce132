// Helpers of the file tests: a fresh working directory per test, whole
// files as bytes, and stones put into a building without the mouse.
#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "catalog/katalog.h"
#include "fenster/hauptfenster.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "programm/programm.h"
#include "support/doubles.h"

namespace q3d::test {

// A new empty folder that is the working directory while the object lives.
class Arbeitsordner {
public:
    Arbeitsordner() {
        alt_ = std::filesystem::current_path();
        std::random_device r;
        pfad_ = std::filesystem::temp_directory_path() / ("q3d-dateien-" + std::to_string(r()) + std::to_string(::getpid()));
        std::filesystem::create_directories(pfad_);
        std::filesystem::current_path(pfad_);
    }
    ~Arbeitsordner() {
        std::filesystem::current_path(alt_);
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    std::string operator/(const std::string& name) const { return (pfad_ / name).string(); }
    const std::filesystem::path& Pfad() const { return pfad_; }

private:
    std::filesystem::path alt_, pfad_;
};

inline std::string DateiInhalt(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void DateiAnlegen(const std::string& pfad, const std::string& inhalt) {
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f << inhalt;
}

inline std::string Testdatei(const std::string& name) { return std::string(Q3D_TESTDATEN) + "/dateien/" + name; }

inline double Tausendstel(double x) { return std::nearbyint(x * 1000) / 1000; }

// Appends a stone of the catalog type `name`, turned and moved by M, its
// coordinates rounded as placing rounds them, and counts it as used.
inline SBw& SteinHinzu(Programm& P, const std::string& name, std::uint8_t farbe, const Matrix& M = Einheit) {
    Stn s = SteinErzeugen(KatalogIndex(name.substr(0, MaxNamenLaenge)), farbe);
    TrafoListe(s.Ecken, M, s.Ecken);
    for (Punkt& p : s.Ecken) p = {Tausendstel(p.x), Tausendstel(p.y), Tausendstel(p.z)};
    SteinAnfuegen(P, s);
    SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
    VerbautPlus(P, neu.Stein);
    return neu;
}

inline Matrix Drehung(int achse, double grad, const Punkt& danach = {}) {
    const double w = grad * 3.14159265358979323846 / 180;
    return MatMal(Verschiebung(danach), Drehmatrix(achse, std::sin(w), std::cos(w)));
}

// The doubles and a program after the first activation of its window.
struct Bauumgebung : Umgebung {
    Bauumgebung() { FormActivate(*P); }
};

}  // namespace q3d::test
