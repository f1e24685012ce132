// The soak run's own bookkeeping over all episodes (counts of checks and of
// message wordings, the heap figures) is kept apart from the heap it
// measures: a new wording seen in the fortieth minute must not look like
// the program growing.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace q3d::soak {

// Bytes the bookkeeping holds now; the heap figures leave them out.
inline std::atomic<long> buchfuehrungBytes{0};

template <class T>
struct Buchfuehrung {
    using value_type = T;
    Buchfuehrung() = default;
    template <class U>
    Buchfuehrung(const Buchfuehrung<U>&) noexcept {}
    T* allocate(std::size_t n) {
        // malloc, not operator new: the run's own count of live bytes
        // watches operator new only.
        void* p = std::malloc(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        buchfuehrungBytes.fetch_add(static_cast<long>(n * sizeof(T)), std::memory_order_relaxed);
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        buchfuehrungBytes.fetch_sub(static_cast<long>(n * sizeof(T)), std::memory_order_relaxed);
        std::free(p);
    }
    template <class U>
    bool operator==(const Buchfuehrung<U>&) const noexcept {
        return true;
    }
};

using BText = std::basic_string<char, std::char_traits<char>, Buchfuehrung<char>>;
template <class T>
using BListe = std::vector<T, Buchfuehrung<T>>;
template <class W>
using BTabelle = std::map<BText, W, std::less<>, Buchfuehrung<std::pair<const BText, W>>>;

}  // namespace q3d::soak
