// Will it stand: the whole check (overlaps, contact search, the linear
// programs) of the example building and of walls of 1000 and 9999
// stones, and the check after every layer of a wall of 60 layers and
// 9999 stones. The figures asked for: the example and 1000 stones under
// 0.5 s, 9999 stones under 15 s with less than 1 GB, the 60 layers of
// 9999 stones under 60 s. The counter SpeicherMB is the process's peak
// resident memory after the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "fenster/hauptfenster.h"
#include "files/bauwerk_datei.h"
#include "layers/lagen.h"
#include "model/bauen.h"
#include "statik/gleichgewicht.h"
#include "support/doubles.h"

using namespace q3d;

namespace {

double SpeicherMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024;
}

void Setzen(Programm& P, const char* name, Punkt d) {
    Stn s = SteinErzeugen(KatalogIndex(name), 0);
    TrafoListe(s.Ecken, Verschiebung(d), s.Ecken);
    SteinAnfuegen(P, s);
    P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
}

// A wall one stone thick of `lagen` courses of bricks "4" in running bond,
// every other course starting and ending with a cube "1"; as long as
// `steine` stones need. Its layers divided as "Übersicht neu" divides them.
std::unique_ptr<Programm> Mauer(int steine, int lagen) {
    auto P = NeuesProgramm(Ports{});
    const int jeLage = (steine + lagen - 1) / lagen;
    for (int k = 0; k < lagen && P->AnzSteine < steine; ++k) {
        const double y = 12.5 + 25.0 * k;
        const bool versetzt = k % 2 == 1;
        double x = 0;
        // An offset course has a brick less and a cube at each end.
        for (int i = 0; i < jeLage + versetzt && P->AnzSteine < steine; ++i) {
            const bool rand = versetzt && (i == 0 || i == jeLage);
            const double laenge = rand ? 25 : 50;
            Setzen(*P, rand ? "1" : "4", {x + laenge / 2, y, 0});
            x += laenge;
        }
    }
    P->Sicht.SzBau.Grenzen.yMin = 0;
    LageneinteilungErneuern(*P);
    return P;
}

void Ganz(benchmark::State& state, Programm& P) {
    Standbefund b;
    for (auto _ : state) {
        b = StandfestigkeitBerechnen(P);
        benchmark::DoNotOptimize(b);
    }
    state.counters["Steine"] = P.AnzSteine;
    state.counters["Fallend"] = static_cast<double>(b.Fallend.size());
    state.counters["SpeicherMB"] = SpeicherMB();
}

void BM_StandfestigkeitBeispiel(benchmark::State& state) {
    // Read from the disk as "Öffnen" reads it, into a program with the
    // tests' canvases.
    test::Umgebung u;
    Programm* P = u.P.get();
    P->io.textdatei = &P->Dateisystem;
    FormActivate(*P);
    if (!BauwerkLesen(*P, Q3D_BEISPIEL)) {
        state.SkipWithError("Gartenhaus.q3d fehlt");
        return;
    }
    Ganz(state, *P);
}

void BM_Standfestigkeit(benchmark::State& state) {
    auto P = Mauer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Ganz(state, *P);
}

void BM_StandfestigkeitJeLage(benchmark::State& state) {
    auto P = Mauer(9999, 60);
    std::vector<Standbefund> r;
    for (auto _ : state) {
        r = LagenschritteBerechnen(*P);
        benchmark::DoNotOptimize(r);
    }
    state.counters["Lagen"] = static_cast<double>(r.size());
    state.counters["SpeicherMB"] = SpeicherMB();
}

}  // namespace

BENCHMARK(BM_StandfestigkeitBeispiel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Standfestigkeit)->Args({1000, 10})->Args({9999, 60})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StandfestigkeitJeLage)->Unit(benchmark::kMillisecond)->Iterations(1);
