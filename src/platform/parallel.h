// Sharing out work among threads: the building view's rebuild computes the
// faces and their covering relations of many stones at once. Only work that
// reads shared data and writes its own results goes through here; the
// callers record the results in order afterwards, so that nothing depends
// on which thread did what.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace q3d {

// A few threads kept for one program, started when first needed: starting
// threads for every rebuild would cost more than some of its steps.
class Helfer {
public:
    static constexpr unsigned MaxFaeden = 8;  // the calling thread included

    Helfer() = default;
    Helfer(const Helfer&) = delete;
    Helfer& operator=(const Helfer&) = delete;
    ~Helfer() {
        {
            std::lock_guard<std::mutex> l(m_);
            ende_ = true;
        }
        wach_.notify_all();
    }

    // At most this many threads, the calling one included, take part from
    // now on (1: the calling thread alone); a benchmark measures one core so.
    void Begrenzen(unsigned faeden) { grenze_ = std::clamp(faeden, 1u, MaxFaeden); }

    // Calls arbeit(von, bis) for the blocks [0, block), [block, 2 block), ...
    // of [0, anzahl), on the helpers and the calling thread; returns when
    // all blocks are done. A helper that wakes only after all blocks are
    // taken does nothing, so nobody waits for it.
    template <class Arbeit>
    void Verteilen(int anzahl, int block, const Arbeit& arbeit) {
        const int bloecke = (anzahl + block - 1) / block;
        if (bloecke <= 0) return;
        auto a = std::make_shared<Auftrag>();
        a->bloecke = bloecke;
        a->block = [&arbeit, anzahl, block](int b) { arbeit(b * block, std::min(anzahl, (b + 1) * block)); };
        if (bloecke > 1 && grenze_ > 1) Ausgeben(a);
        Abarbeiten(*a);
        std::unique_lock<std::mutex> l(m_);
        fertig_.wait(l, [&] { return a->erledigt.load() == bloecke; });
    }

private:
    struct Auftrag {
        int bloecke = 0;
        std::function<void(int)> block;
        std::atomic<int> naechster{0};
        std::atomic<int> erledigt{0};
    };

    void Abarbeiten(Auftrag& a) {
        for (int b = a.naechster++; b < a.bloecke; b = a.naechster++) {
            a.block(b);
            if (++a.erledigt == a.bloecke) {
                std::lock_guard<std::mutex> l(m_);
                fertig_.notify_all();
            }
        }
    }

    void Ausgeben(const std::shared_ptr<Auftrag>& a) {
        std::lock_guard<std::mutex> l(m_);
        if (faeden_.empty()) {
            const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, grenze_);
            for (unsigned t = 1; t < n; ++t) faeden_.emplace_back([this] { Helfen(); });
        }
        auftrag_ = a;
        ++nummer_;
        wach_.notify_all();
    }

    void Helfen() {
        unsigned gesehen = 0;
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            wach_.wait(l, [&] { return ende_ || nummer_ != gesehen; });
            if (ende_) return;
            gesehen = nummer_;
            const std::shared_ptr<Auftrag> a = auftrag_;
            l.unlock();
            Abarbeiten(*a);
            l.lock();
        }
    }

    std::mutex m_;
    std::condition_variable wach_, fertig_;
    std::shared_ptr<Auftrag> auftrag_;
    unsigned nummer_ = 0;
    bool ende_ = false;
    unsigned grenze_ = MaxFaeden;
    std::vector<std::jthread> faeden_;  // last: joined before the rest goes
};

}  // namespace q3d
