// The largest file this process may write, lowered for the life of the
// object: a write beyond it fails (EFBIG, its signal ignored) as on a disk
// that is full, through the real system calls.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace q3d::test {

class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        gesetzt_ = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        ::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;
    bool Gesetzt() const { return gesetzt_; }

private:
    rlimit alt_{};
    void (*signal_)(int) = SIG_DFL;
    bool gesetzt_ = false;
};

}  // namespace q3d::test
