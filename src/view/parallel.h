// Sharing out work among threads: the building view's rebuild computes the
// faces and their covering relations of many stones at once. Only work that
// reads shared data and writes its own results goes through here; the
// callers record the results in order afterwards, so that nothing depends
// on which thread did what.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace q3d {

inline constexpr unsigned MaxFaeden = 8;

// Calls arbeit(von, bis) for the blocks [0, block), [block, 2 block), ...
// of [0, anzahl) on up to MaxFaeden threads, the calling one among them;
// returns when all blocks are done.
template <class Arbeit>
void Verteilen(int anzahl, int block, const Arbeit& arbeit) {
    const int bloecke = (anzahl + block - 1) / block;
    std::atomic<int> naechster{0};
    auto faden = [&] {
        for (int b = naechster++; b < bloecke; b = naechster++) arbeit(b * block, std::min(anzahl, (b + 1) * block));
    };
    const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, MaxFaeden);
    std::vector<std::jthread> helfer;
    for (unsigned t = 1; t < faeden && static_cast<int>(t) < bloecke; ++t) helfer.emplace_back(faden);
    faden();
}

}  // namespace q3d
