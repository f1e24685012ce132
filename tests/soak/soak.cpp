// The soak test: long seeded random sequences of what a builder does, with
// every invariant checked after every step. Runs episodes with the seeds
// start, start + 1, ... until its time or step budget is spent.
//
//   Q3D_SOAK_SEKUNDEN (--sekunden)  time budget, default 20
//   Q3D_SOAK_SCHRITTE (--schritte)  step budget, default none
//   Q3D_SOAK_START    (--start)     first seed, default 1
//   Q3D_SOAK_SEED     (--seed)      replay this one episode (with its steps listed)
//   Q3D_SOAK_LAENGE   (--laenge)    steps per episode, default 100..1500 by seed
//   Q3D_SOAK_WEITER   (--weiter 1)  after a failure go on with the next seed
//
// A failure prints its seed and step and the command that replays it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (gcc ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>

#include <atomic>
#include <new>

// Without the sanitizers the run counts the live bytes itself: the
// allocator's own figures cover only the main thread's arena, and the
// building view allocates on its helper threads too. The aligned and
// nothrow forms of the library end up here or stay uncounted on both sides.
namespace {
std::atomic<long> lebendeBytes{0};
}
void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    lebendeBytes.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    lebendeBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

#include "lauf.h"

namespace {

using namespace q3d::soak;

std::optional<std::uint64_t> Wert(int argc, char** argv, const char* schalter, const char* umgebung) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], schalter) == 0) return std::strtoull(argv[i + 1], nullptr, 10);
    if (const char* e = std::getenv(umgebung); e && *e) return std::strtoull(e, nullptr, 10);
    return std::nullopt;
}

// Live heap bytes: what the program holds, without the allocator's caches
// and without the run's own bookkeeping.
long Heap() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes()) - buchfuehrungBytes.load();
#else
    return lebendeBytes.load();
#endif
}

long RssKb() {
    std::ifstream s("/proc/self/status");
    std::string zeile;
    while (std::getline(s, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0) return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return 0;
}

int LaengeVon(std::uint64_t seed) {
    std::uint64_t x = seed + 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return 100 + static_cast<int>((x ^ (x >> 31)) % 1400);
}

}  // namespace

int main(int argc, char** argv) {
    const auto nur = Wert(argc, argv, "--seed", "Q3D_SOAK_SEED");
    const double sekunden = static_cast<double>(Wert(argc, argv, "--sekunden", "Q3D_SOAK_SEKUNDEN").value_or(20));
    const long schritteMax = static_cast<long>(Wert(argc, argv, "--schritte", "Q3D_SOAK_SCHRITTE").value_or(0));
    const std::uint64_t start = nur.value_or(Wert(argc, argv, "--start", "Q3D_SOAK_START").value_or(1));
    const auto laenge = Wert(argc, argv, "--laenge", "Q3D_SOAK_LAENGE");
    const bool weiter = Wert(argc, argv, "--weiter", "Q3D_SOAK_WEITER").value_or(0) != 0;
    long befunde = 0;

    Bilanz bilanz;
    const auto beginn = std::chrono::steady_clock::now();
    auto vergangen = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count(); };
    auto fertig = [&] {
        if (nur) return bilanz.episoden >= 1;
        return (schritteMax > 0 ? bilanz.schritte >= schritteMax : false) || vergangen() >= sekunden;
    };
    long heapStart = -1, rssStart = 0;
    BListe<std::pair<long, long>> heapVerlauf;  // steps so far, live heap between episodes
    std::uint64_t seed = start;
    for (; !fertig(); ++seed) {
        const int n = laenge ? static_cast<int>(*laenge) : LaengeVon(seed);
        {
            Lauf lauf(seed, n, bilanz);
            try {
                while (lauf.Weiter()) {
                    if (nur) std::cout << lauf.Verlauf().back() << "\n";
                    if (!nur && fertig()) break;
                }
            } catch (const std::exception& e) {
                std::cout << "FEHLER im Soak-Test, Seed " << seed << ", Schritt " << lauf.Schritte() << ":\n  "
                          << e.what() << "\nDie letzten Schritte:\n";
                for (const std::string& s : lauf.Verlauf()) std::cout << "  " << s << "\n";
                std::cout << "Nachspielen: Q3D_SOAK_SEED=" << seed << (laenge ? " Q3D_SOAK_LAENGE=" + std::to_string(*laenge) : "")
                          << " " << argv[0] << std::endl;
                if (!weiter) return 1;
                ++befunde;
            }
        }
        // The first episode has filled the program's lasting caches; from
        // here on the heap between episodes must stay where it is.
        if (heapStart < 0) {
            heapStart = Heap();
            rssStart = RssKb();
        }
        heapVerlauf.emplace_back(bilanz.schritte, Heap());
    }
    const long heapEnde = Heap(), rssEnde = RssKb();

    std::cout << "Soak-Test: " << bilanz.episoden << " Episoden, " << bilanz.schritte << " Schritte in "
              << static_cast<long>(vergangen()) << " s (Seeds " << start << " bis " << seed - 1 << ")\n";
    long summe = 0;
    for (const auto& [name, n] : bilanz.geprueft) {
        std::cout << "  geprüft " << n << " x " << name << "\n";
        summe += n;
    }
    std::cout << "  " << summe << " Prüfungen, " << (befunde ? std::to_string(befunde) + " Befunde" : "kein Befund") << "\n";
    std::cout << "  größtes Bauwerk " << bilanz.meisteSteine << " Steine, größte Szene " << bilanz.meisteFlaechen
              << " Flächen\n  größte Abweichung eines Steins nach einem Rundlauf durch eine Datei "
              << bilanz.abweichung.groesste << " mm\n";
    for (const auto& [text, n] : bilanz.meldungen) std::cout << "  Meldung " << n << " x \"" << text << "\"\n";
    std::cout << "  Heap nach der ersten Episode " << heapStart << " Bytes, am Ende " << heapEnde << " Bytes; RSS "
              << rssStart << " kB, am Ende " << rssEnde << " kB\n";
    if (heapVerlauf.size() >= 5) {
        std::cout << "  Heap zwischen den Episoden (nach Schritt: Bytes):";
        for (int k = 0; k <= 4; ++k) {
            const auto& [n, h] = heapVerlauf[(heapVerlauf.size() - 1) * static_cast<size_t>(k) / 4];
            std::cout << " " << n << ": " << h;
        }
        long groesster = 0;
        for (const auto& [n, h] : heapVerlauf) groesster = std::max(groesster, h);
        std::cout << "; höchstens " << groesster << "\n";
    }
    return befunde ? 1 : 0;
}
