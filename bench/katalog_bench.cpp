// Building stones from the catalog and transforming their vertices: the inner
// loops of choosing, placing and turning.
#include <benchmark/benchmark.h>

#include "catalog/katalog.h"

using namespace q3d;

static void BM_SteinErzeugenAlle(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < KatalogGroesse; ++i) benchmark::DoNotOptimize(SteinErzeugen(i, 0));
}
BENCHMARK(BM_SteinErzeugenAlle);

static void BM_TrafoListe(benchmark::State& state) {
    Ep punkte(1000, Punkt{1, 2, 3});
    const Matrix m = MatMal(Verschiebung({1, 2, 3}), Drehmatrix(2, 0.6, 0.8));
    for (auto _ : state) {
        TrafoListe(punkte, m, punkte);
        benchmark::DoNotOptimize(punkte.data());
    }
}
BENCHMARK(BM_TrafoListe);
