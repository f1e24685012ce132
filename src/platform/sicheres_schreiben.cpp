#include "platform/sicheres_schreiben.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>

namespace q3d {

std::string DateiFehlerGrund(int nummer, const char* fehlt, const char* sonst) {
    switch (nummer) {
        case ENOENT:
        case ENOTDIR:
            return fehlt;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return "Dateizugriff verweigert";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // the largest file this process or file system allows
            return "Zu wenig Speicherplatz";
        default:
            return sonst;
    }
}

namespace {

constexpr const char* ErzeugenFehler = "Datei kann nicht erzeugt werden";
constexpr const char* SchreibFehler = "Fehler beim Schreiben der Datei";

// A temporary file older than this whose writer holds no lock on it was
// left by a writer that died; a live writer holds its lock until the rename.
constexpr auto ResteAlter = std::chrono::seconds(60);
constexpr size_t ZufallLaenge = 6;
constexpr const char* TempTrenner = ".~";

std::atomic<std::uint64_t> stoerGrenze{0};
std::atomic<int> stoerNummer{0};

std::string Verbinden(const std::string& ordner, const std::string& name) {
    if (ordner.empty()) return name;
    if (ordner.back() == '/') return ordner + name;
    return ordner + "/" + name;
}

void Teilen(const std::string& pfad, std::string& ordner, std::string& name) {
    const size_t trenner = pfad.rfind('/');
    if (trenner == std::string::npos) {
        ordner.clear();
        name = pfad;
    } else {
        ordner = trenner == 0 ? std::string("/") : pfad.substr(0, trenner);
        name = pfad.substr(trenner + 1);
    }
}

// The file a path names: symbolic links are followed to the end, also to a
// file that does not exist yet, so that a write goes through the link.
int Aufloesen(std::string pfad, std::string& ziel) {
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat st {};
        if (lstat(pfad.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            ziel = pfad;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            ziel = pfad;
            return 0;
        }
        std::string verweis(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        for (;;) {
            const ssize_t n = readlink(pfad.c_str(), verweis.data(), verweis.size());
            if (n < 0) return errno;
            if (static_cast<size_t>(n) < verweis.size()) {
                verweis.resize(static_cast<size_t>(n));
                break;
            }
            verweis.resize(verweis.size() * 2);
        }
        if (verweis.empty()) return ENOENT;
        if (verweis.front() == '/') {
            pfad = verweis;
        } else {
            std::string ordner, name;
            Teilen(pfad, ordner, name);
            pfad = Verbinden(ordner, verweis);
        }
    }
    return ELOOP;
}

bool InGruppe(gid_t gruppe) {
    if (gruppe == getegid()) return true;
    const int n = getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> gruppen(static_cast<size_t>(n));
    const int m = getgroups(n, gruppen.data());
    for (int i = 0; i < m; ++i)
        if (gruppen[static_cast<size_t>(i)] == gruppe) return true;
    return false;
}

// 0 when the process may write the file or folder, else the error number.
// The write bits decide even for the superuser, who could write anyway:
// a file the user protected from writing stays protected.
int Schreibrecht(const std::string& pfad, const struct stat& st, int art) {
    const uid_t ich = geteuid();
    mode_t bit;
    if (ich == 0)
        bit = S_IWUSR | S_IWGRP | S_IWOTH;
    else if (st.st_uid == ich)
        bit = S_IWUSR;
    else if (InGruppe(st.st_gid))
        bit = S_IWGRP;
    else
        bit = S_IWOTH;
    if ((st.st_mode & bit) == 0) return EACCES;
    // Access lists and read-only file systems.
    if (faccessat(AT_FDCWD, pfad.c_str(), art, AT_EACCESS) != 0) return errno;
    return 0;
}

// A name cut to at most `bytes` bytes without splitting a UTF-8 character.
std::string Gekuerzt(const std::string& name, size_t bytes) {
    if (name.size() <= bytes) return name;
    size_t n = bytes;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    return name.substr(0, n);
}

// The beginning of every temporary name of a target: hidden, and short
// enough that the whole name fits the folder's limit.
std::string TempAnfang(const std::string& ordner, const std::string& name) {
    long grenze = pathconf(ordner.empty() ? "." : ordner.c_str(), _PC_NAME_MAX);
    if (grenze <= 0) grenze = 255;
    const size_t rest = 1 + std::char_traits<char>::length(TempTrenner) + ZufallLaenge;
    const size_t platz = static_cast<size_t>(grenze) > rest ? static_cast<size_t>(grenze) - rest : 1;
    return "." + Gekuerzt(name, platz) + TempTrenner;
}

constexpr char Zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::uint64_t Keim() {
    std::random_device quelle;
    return (static_cast<std::uint64_t>(quelle()) << 32) ^ quelle() ^ static_cast<std::uint64_t>(getpid()) ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::string Zufall() {
    thread_local std::mt19937_64 zufall(Keim());
    // A forked process would repeat its parent's names: seeded anew.
    thread_local pid_t fuer = getpid();
    if (fuer != getpid()) {
        fuer = getpid();
        zufall.seed(Keim());
    }
    std::string s(ZufallLaenge, 'A');
    for (char& c : s) c = Zeichen[zufall() % (sizeof(Zeichen) - 1)];
    return s;
}

bool IstTempName(const std::string& eintrag, const std::string& anfang) {
    if (eintrag.size() != anfang.size() + ZufallLaenge || eintrag.compare(0, anfang.size(), anfang) != 0)
        return false;
    for (size_t i = anfang.size(); i < eintrag.size(); ++i)
        if (std::char_traits<char>::find(Zeichen, sizeof(Zeichen) - 1, eintrag[i]) == nullptr) return false;
    return true;
}

// Removes the temporary files of this target that writers which ended
// without finishing (a crash, a kill) left behind.
void ResteEntfernen(const std::string& ordner, const std::string& anfang) {
    const std::string o = ordner.empty() ? "." : ordner;
    DIR* verzeichnis = opendir(o.c_str());
    if (!verzeichnis) return;
    const int ofd = dirfd(verzeichnis);
    const auto jetzt = std::chrono::system_clock::now();
    while (const dirent* e = readdir(verzeichnis)) {
        const std::string eintrag = e->d_name;
        if (!IstTempName(eintrag, anfang)) continue;
        const int fd = openat(ofd, eintrag.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {}, jetztSt{};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec) + ResteAlter < jetzt &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(ofd, eintrag.c_str(), &jetztSt, AT_SYMLINK_NOFOLLOW) == 0 && jetztSt.st_dev == st.st_dev &&
            jetztSt.st_ino == st.st_ino)
            unlinkat(ofd, eintrag.c_str(), 0);
        close(fd);
    }
    closedir(verzeichnis);
}

// Writes all bytes, at `ab` (or at the file position when negative); 0 or
// the error number. The test disturbance cuts the write where it says.
int AllesSchreiben(int fd, std::string_view bytes, off_t ab) {
    size_t erlaubt = bytes.size();
    int stoerung = 0;
    if (const int n = stoerNummer.load(); n != 0) {
        const std::uint64_t grenze = stoerGrenze.load();
        if (grenze < bytes.size()) {
            erlaubt = static_cast<size_t>(grenze);
            stoerung = n;
        }
    }
    size_t fertig = 0;
    while (fertig < erlaubt) {
        const ssize_t n = ab < 0 ? write(fd, bytes.data() + fertig, erlaubt - fertig)
                                 : pwrite(fd, bytes.data() + fertig, erlaubt - fertig,
                                          ab + static_cast<off_t>(fertig));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        fertig += static_cast<size_t>(n);
    }
    return stoerung;
}

int Synchronisieren(int fd) {
    while (fsync(fd) != 0) {
        if (errno == EINTR) continue;
        // Some file systems (and devices) cannot sync; that is no failure.
        if (errno == EINVAL || errno == EROFS) return 0;
        return errno;
    }
    return 0;
}

int OrdnerSynchronisieren(const std::string& ordner) {
    const int fd = open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;  // the rename is done; a folder we cannot open we cannot sync
    const int n = Synchronisieren(fd);
    close(fd);
    return n;
}

}  // namespace

void SchreibstoerungSetzen(std::uint64_t grenze, int nummer) {
    stoerGrenze = grenze;
    stoerNummer = nummer;
}

bool SichereDatei::Fehlschlag(int nummer, const char* sonst, const char* grund) {
    if (nummer_ == 0 && grund_ == nullptr) {
        nummer_ = nummer != 0 ? nummer : EIO;
        sonst_ = sonst;
        grund_ = grund;
    }
    Verwerfen();
    return false;
}

std::string SichereDatei::Fehlertext(const char* fehlt) const {
    if (grund_) return grund_;
    if (nummer_ == 0) return {};
    return DateiFehlerGrund(nummer_, fehlt, sonst_);
}

void SichereDatei::Verwerfen() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temp_.empty()) unlink(temp_.c_str());
    temp_.clear();
    inhalt_.clear();
    inhalt_.shrink_to_fit();
    stand_ = Stand::Zu;
    anOrt_ = false;
    standardausgabe_ = false;
}

bool SichereDatei::TemporaerAnlegen(const std::string& ordner, const std::string& name) {
    const std::string anfang = TempAnfang(ordner, name);
    ResteEntfernen(ordner, anfang);
    for (int versuch = 0; versuch < 100; ++versuch) {
        const std::string temp = Verbinden(ordner, anfang + Zufall());
        // Created exclusively: a name that exists belongs to another writer.
        const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held until the rename: tells the cleaning of leftovers that
            // this file's writer is alive.
            flock(fd, LOCK_EX);
            fd_ = fd;
            temp_ = temp;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

bool SichereDatei::Beginnen(const std::string& pfad) {
    Verwerfen();
    nummer_ = 0;
    grund_ = nullptr;
    if (IstStandardausgabe(pfad)) {
        ziel_ = pfad;
        standardausgabe_ = true;
        stand_ = Stand::Offen;
        return true;
    }
    if (const int n = Aufloesen(pfad, ziel_)) return Fehlschlag(n, ErzeugenFehler);
    std::string ordner, name;
    Teilen(ziel_, ordner, name);
    if (name.empty() || name == "." || name == "..") return Fehlschlag(EISDIR, ErzeugenFehler, KeineGewoehnlicheDatei);

    struct stat st {};
    gibtZiel_ = lstat(ziel_.c_str(), &st) == 0;
    if (!gibtZiel_ && errno != ENOENT) return Fehlschlag(errno, ErzeugenFehler);
    if (gibtZiel_) {
        // Replacing a device, a pipe or a folder by a file would destroy it
        // or never end.
        if (!S_ISREG(st.st_mode)) return Fehlschlag(EISDIR, ErzeugenFehler, KeineGewoehnlicheDatei);
        if (const int n = Schreibrecht(ziel_, st, W_OK)) return Fehlschlag(n, ErzeugenFehler);
        zielModus_ = st.st_mode & 07777;
        zielBesitzer_ = st.st_uid;
        zielGruppe_ = st.st_gid;
    }

    struct stat ost {};
    const std::string o = ordner.empty() ? "." : ordner;
    if (stat(o.c_str(), &ost) != 0) return Fehlschlag(errno, ErzeugenFehler);
    if (!S_ISDIR(ost.st_mode)) return Fehlschlag(ENOTDIR, ErzeugenFehler);
    const int ordnerRecht = Schreibrecht(o, ost, W_OK | X_OK);
    if (ordnerRecht == 0) {
        if (TemporaerAnlegen(ordner, name)) {
            stand_ = Stand::Offen;
            return true;
        }
        if (!gibtZiel_ || (errno != EACCES && errno != EPERM)) return Fehlschlag(errno, ErzeugenFehler);
    } else if (!gibtZiel_) {
        return Fehlschlag(ordnerRecht, ErzeugenFehler);
    }
    // The folder takes no new files but the user may write the file: the
    // only way left is to write it in place.
    fd_ = open(ziel_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return Fehlschlag(errno, ErzeugenFehler);
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return Fehlschlag(EISDIR, ErzeugenFehler, KeineGewoehnlicheDatei);
    anOrt_ = true;
    stand_ = Stand::Offen;
    return true;
}

bool SichereDatei::Schreiben(std::string_view bytes) {
    if (stand_ != Stand::Offen) return nummer_ == 0 && grund_ == nullptr ? Fehlschlag(EBADF, SchreibFehler) : false;
    inhalt_.append(bytes);
    return true;
}

bool SichereDatei::Bereitstellen() {
    if (stand_ == Stand::Bereit) return true;
    if (stand_ != Stand::Offen) return nummer_ == 0 && grund_ == nullptr ? Fehlschlag(EBADF, SchreibFehler) : false;
    if (standardausgabe_) {
        // Nothing reaches the pipe before Ersetzen: a reader takes what
        // arrives at once, so only a complete content may go.
        stand_ = Stand::Bereit;
        return true;
    }
    if (anOrt_) {
        // Reserve the room first, so that a full disk shows before the old
        // content is touched.
        if (!inhalt_.empty() && fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(inhalt_.size())) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL)
            return Fehlschlag(errno, SchreibFehler);
        stand_ = Stand::Bereit;
        return true;
    }
    if (const int n = AllesSchreiben(fd_, inhalt_, -1)) return Fehlschlag(n, SchreibFehler);
    if (gibtZiel_) {
        struct stat st {};
        if (fstat(fd_, &st) == 0 && (st.st_uid != zielBesitzer_ || st.st_gid != zielGruppe_)) {
            // Owner and group as far as the user may keep them.
            if (fchown(fd_, zielBesitzer_, zielGruppe_) != 0) (void)!fchown(fd_, static_cast<uid_t>(-1), zielGruppe_);
        }
        // After the owner: changing it clears the set-id bits.
        if (fchmod(fd_, static_cast<mode_t>(zielModus_)) != 0) return Fehlschlag(errno, SchreibFehler);
    }
    if (const int n = Synchronisieren(fd_)) return Fehlschlag(n, SchreibFehler);
    inhalt_.clear();
    inhalt_.shrink_to_fit();
    stand_ = Stand::Bereit;
    return true;
}

bool SichereDatei::Ersetzen() {
    if (stand_ == Stand::Offen && !Bereitstellen()) return false;
    if (stand_ != Stand::Bereit) return nummer_ == 0 && grund_ == nullptr ? Fehlschlag(EBADF, SchreibFehler) : false;
    if (standardausgabe_) {
        const int n = AllesSchreiben(STDOUT_FILENO, inhalt_, -1);
        Verwerfen();
        return n == 0 || Fehlschlag(n, SchreibFehler);
    }
    std::string ordner, name;
    Teilen(ziel_, ordner, name);
    if (anOrt_) {
        if (const int n = AllesSchreiben(fd_, inhalt_, 0)) return Fehlschlag(n, SchreibFehler);
        if (ftruncate(fd_, static_cast<off_t>(inhalt_.size())) != 0) return Fehlschlag(errno, SchreibFehler);
        if (const int n = Synchronisieren(fd_)) return Fehlschlag(n, SchreibFehler);
    } else {
        if (rename(temp_.c_str(), ziel_.c_str()) != 0) return Fehlschlag(errno, SchreibFehler);
        temp_.clear();  // it is the target now
        if (const int n = OrdnerSynchronisieren(ordner)) return Fehlschlag(n, SchreibFehler);
    }
    const int fd = fd_;
    fd_ = -1;
    const bool zu = close(fd) == 0 || errno == EINTR;
    Verwerfen();
    if (!zu) return Fehlschlag(errno, SchreibFehler);
    return true;
}

bool DateiSchreiben(const std::string& pfad, std::string_view inhalt, std::string& grund, const char* fehlt) {
    SichereDatei d;
    if (d.Beginnen(pfad) && d.Schreiben(inhalt) && d.Abschliessen()) return true;
    grund = d.Fehlertext(fehlt);
    return false;
}

bool DateienSchreiben(const std::vector<Dateiinhalt>& dateien, std::string& grund, size_t& fehlerbei,
                      const char* fehlt) {
    std::vector<SichereDatei> d(dateien.size());
    const auto scheitern = [&](size_t i) {
        grund = d[i].Fehlertext(fehlt);
        fehlerbei = i;
        return false;  // the others are discarded with `d`
    };
    for (size_t i = 0; dateien.size() > 1 && i < dateien.size(); ++i)
        if (IstStandardausgabe(dateien[i].Pfad)) {
            grund = "Dateien, die zusammengehören, können nicht auf die Standardausgabe gehen";
            fehlerbei = i;
            return false;
        }
    for (size_t i = 0; i < dateien.size(); ++i)
        if (!(d[i].Beginnen(dateien[i].Pfad) && d[i].Schreiben(dateien[i].Inhalt) && d[i].Bereitstellen()))
            return scheitern(i);
    for (size_t i = 0; i < dateien.size(); ++i)
        if (!d[i].Ersetzen()) return scheitern(i);
    return true;
}

}  // namespace q3d
