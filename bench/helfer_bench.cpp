// The builder's helpers: the search for the smallest addition of boxes and
// the check for floating and overlapping stones.
//
// The addition is searched for the largest missing list the box table
// allows (every stone type and colour that some box holds, as many as all
// boxes together can bring), for one of every such stone, and for a mixed
// list of a twentieth of them, each up to a quarter of what all boxes
// bring (the hardest kind of list found); the figure asked for is the
// first, which must stay under a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "fenster/hauptfenster.h"
#include "material/ergaenzung.h"
#include "material/vorgabe.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/pruefen.h"

using namespace q3d;

namespace {

std::unique_ptr<Programm> Leer() { return NeuesProgramm(Ports{}); }

// The most of stone s in colour c that all addable boxes bring together.
std::int32_t Hoechstens(int s, int c) {
    std::int32_t n = 0;
    for (int b = 0; b < KastenZahl; ++b) n += KreuzeVon(b) * KastenInhalt(s, c, b);
    return n;
}

enum Liste { Groesste, JedeEinmal, Gemischt };

// A building whose use counts make the missing list, with no selection.
std::unique_ptr<Programm> Fehlend(Liste art) {
    auto P = Leer();
    std::mt19937 zufall(7);
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) {
            const std::int32_t m = Hoechstens(s, c);
            if (m == 0) continue;
            std::int32_t n = 0;
            if (art == Groesste) n = m;
            if (art == JedeEinmal) n = 1;
            if (art == Gemischt && zufall() % 20 == 0) n = 1 + static_cast<std::int32_t>(zufall() % std::max(1, m / 4));
            P->Material.VerbautTab[static_cast<size_t>(s)][static_cast<size_t>(c)] = n;
        }
    return P;
}

void Ergaenzung(benchmark::State& state, Liste art) {
    auto P = Fehlend(art);
    ErgaenzungsLoesung l;
    for (auto _ : state) {
        l = ErgaenzungListe(*P);
        benchmark::DoNotOptimize(l);
    }
    state.counters["Kaesten"] = l.Kaesten;
    state.counters["Steine"] = static_cast<double>(l.Steine);
    state.counters["Knoten"] = static_cast<double>(l.Knoten);
}

void BM_ErgaenzungGroessteFehlliste(benchmark::State& state) { Ergaenzung(state, Groesste); }
void BM_ErgaenzungJederSteinEinmal(benchmark::State& state) { Ergaenzung(state, JedeEinmal); }
void BM_ErgaenzungGemischt(benchmark::State& state) { Ergaenzung(state, Gemischt); }

// A block of cubes (20 x 25 on the ground, 10 layers: 5000 stones), every
// tenth of the top layer lifted off and a row of cubes half into the
// block's side.
void BM_Pruefen(benchmark::State& state) {
    auto P = Leer();
    auto setzen = [&](const char* name, Punkt d) {
        Stn s = SteinErzeugen(KatalogIndex(name), 0);
        TrafoListe(s.Ecken, Verschiebung(d), s.Ecken);
        SteinAnfuegen(*P, s);
        P->Bauwerk[static_cast<size_t>(P->AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
    };
    int k = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int z = 0; z < 25; ++z) setzen("1", {x * 25.0, y * 25.0 + (y == 9 && ++k % 10 == 0 ? 5 : 0), z * 25.0});
    for (int z = 0; z < 25; ++z) setzen("1", {-12.5, 0, z * 25.0});
    Pruefbefund b;
    for (auto _ : state) {
        b = BauwerkPruefen(*P);
        benchmark::DoNotOptimize(b);
    }
    state.counters["Steine"] = P->AnzSteine;
    state.counters["Schwebend"] = static_cast<double>(b.Schwebend.size());
    state.counters["Ueberschneidend"] = static_cast<double>(b.Ueberschneidend.size());
}

}  // namespace

BENCHMARK(BM_ErgaenzungGroessteFehlliste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErgaenzungJederSteinEinmal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErgaenzungGemischt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pruefen)->Unit(benchmark::kMillisecond);
