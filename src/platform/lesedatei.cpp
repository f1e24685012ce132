#include "platform/lesedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ansi_textdatei.h"

namespace q3d {

namespace {

// Closes the descriptor on every way out.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string Grund(int nummer, const char* sonst) { return DateiFehlerGrund(nummer, "Datei nicht gefunden", sonst); }

}  // namespace

bool DateiEinlesen(const std::string& name, std::string& inhalt, std::string& grund) {
    inhalt.clear();
    // Without O_NONBLOCK opening a pipe waits for a writer for ever; the
    // type is known only once it is open, and a regular file ignores it.
    const Deskriptor d(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (d.fd() < 0) {
        grund = Grund(errno, "Datei kann nicht geöffnet werden");
        return false;
    }
    struct stat st {};
    if (::fstat(d.fd(), &st) != 0) {
        grund = Grund(errno, "Datei kann nicht geöffnet werden");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        grund = KeineDateiText;
        return false;
    }
    if (st.st_size > GroessteLesedatei) {
        grund = ZuGrossText;
        return false;
    }
    inhalt.reserve(static_cast<size_t>(st.st_size));
    // A file that grows while it is read is still held to the limit.
    char puffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(d.fd(), puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            grund = Grund(errno, "Fehler beim Lesen der Datei");
            inhalt.clear();
            return false;
        }
        if (n == 0) break;
        if (static_cast<long long>(inhalt.size()) + n > GroessteLesedatei) {
            grund = ZuGrossText;
            inhalt.clear();
            return false;
        }
        inhalt.append(puffer, static_cast<size_t>(n));
    }
    return true;
}

}  // namespace q3d
