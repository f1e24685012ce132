/*
 * Keeps a copy of an unsaved building on disk and offers the copies that earlier runs left behind.
 * The decisions compare fingerprints held in P.Wiederherstellung: that of the building now, that
 * of its file state and that of the copy on disk. An event sets a due time, and once it has passed
 * WiederherstellungFaellig writes the copy and then its note. At the start the notes in the folder
 * are read, sorted and offered in turn. WiederherstellungEinschalten has to come first, since
 * nothing is written while Aktiv is false.
 */
#include "files/wiederherstellung.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "platform/zeichensatz.h"
#include "view/sicht.h"

namespace q3d {

namespace fs = std::filesystem;

namespace {

constexpr const char* KopieEndung = ".q3d";
constexpr const char* NotizEndung = ".info";

// FNV-1a: small, stable across runs, and good enough to tell two states of
// one building apart.
class Merkmal {
public:
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    // Callers cast to std::int64_t because an int or a size_t would be ambiguous between this
    // overload and the one for double.
    void Zahl(std::int64_t n) { Bytes(&n, sizeof n); }
    // +0 and -0 are the same coordinate.
    void Zahl(double x) { Zahl(std::bit_cast<std::int64_t>(x == 0 ? 0.0 : x)); }
    void Text(const std::string& s) {
        // The length goes in first so that neighbouring texts cannot run together: "AB", "C" and
        // "A", "BC" give different bytes.
        Zahl(static_cast<std::int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    std::uint64_t Wert() const { return h_; }

private:
    std::uint64_t h_ = LeeresMerkmal;
};

// The note is plain ASCII whatever the title and the path hold, so that it
// passes the shared text file's code page unchanged.
std::string Kodiert(const std::string& s) {
    std::string r;
    // The bytes must be unsigned: a negative char would be widened and print as FFFFFFC3 instead
    // of C3.
    for (unsigned char c : s) {
        if (c > ' ' && c < 0x7F && c != '%') {
            r += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing zero. A blank becomes %20, so
            // "Haus 1" is stored as "Haus%201" and a percent sign itself as %25.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            r += hex;
        }
    }
    return r;
}

// Reverses Kodiert: "Haus%201" gives "Haus 1" again. The text must have passed IstHex, since
// std::stoi throws on a pair that does not start with a hex digit.
std::string Dekodiert(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            r += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            r += s[i];
        }
    }
    return r;
}

// True when each percent sign is followed by two hex digits; "%2" and "%G0" fail, a text without
// percent signs passes.
bool IstHex(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '%' && (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
                            !std::isxdigit(static_cast<unsigned char>(s[i + 2]))))
            return false;
    return true;
}

// Writes whole lines through the shared text file without a message: the
// reason of a failure goes to `grund`, and the file that stood there stays.
bool Ablegen(Textdatei& d, const std::string& pfad, const std::vector<std::string>& zeilen, std::string& grund) {
    bool ok = d.Erzeugen(pfad);
    // The first failure ends the loop, and the file is then closed on the failure path below.
    for (size_t i = 0; ok && i < zeilen.size(); ++i) ok = d.Schreiben(zeilen[i]) && d.ZeileBeenden();
    if (ok && d.Schliessen()) return true;
    grund = d.Fehlertext();
    d.Schliessen();
    return false;
}

// The error code keeps fs::remove from throwing; a file that is already gone counts as removed.
void Entfernen(const std::string& pfad) {
    std::error_code ec;
    fs::remove(pfad, ec);
}

void EigeneKopieEntfernen(Programm& P) {
    WiederherstellungZustand& W = P.Wiederherstellung;
    // KopieMerkmal is set only after a complete pair was written, so without it there is nothing
    // of this run to delete.
    if (!W.Aktiv || !W.KopieMerkmal) return;
    // The note first: a copy without its note is never offered.
    Entfernen(NotizPfad(P));
    Entfernen(KopiePfad(P));
    W.KopieMerkmal.reset();
}

// Where "Speichern" writes the building: its title in the working directory.
std::string SpeichernZiel(const Programm& P) {
    std::error_code ec;
    // A relative title is resolved against the working directory of this moment, so the note still
    // names the right folder when the next start runs elsewhere.
    const fs::path ziel = fs::absolute(P.Titel + ".q3d", ec);
    return ec ? P.Titel + ".q3d" : ziel.string();
}

// `merkmal` must be the fingerprint of the building as it stands, because it is recorded as the
// content of the copy on disk.
bool KopieSchreiben(Programm& P, std::uint64_t merkmal, std::int64_t wanduhr) {
    WiederherstellungZustand& W = P.Wiederherstellung;
    std::error_code ec;
    // create_directories returns true only when it made the folder, so an existing folder keeps
    // its permissions.
    if (fs::create_directories(W.Ordner, ec))
        fs::permissions(W.Ordner, fs::perms::owner_all, fs::perm_options::replace, ec);
    const std::vector<std::string> notiz = {
        "Titel " + Kodiert(P.Titel),
        "Pfad " + Kodiert(SpeichernZiel(P)),
        "Zeit " + std::to_string(wanduhr),
    };
    std::string grund, pfad = KopiePfad(P);
    // The copy is written before the note, and the note only if the copy succeeded: a note
    // announces a copy that is complete. `pfad` follows along so that the message names the file
    // that failed.
    bool ok = Ablegen(Datei(P), pfad, BauwerkZeilen(P), grund);
    if (ok) {
        pfad = NotizPfad(P);
        ok = Ablegen(Datei(P), pfad, notiz, grund);
    }
    if (!ok) {
        if (!W.FehlerGemeldet)
            P.io.meldungen->Fehler("Die Wiederherstellungskopie kann nicht geschrieben werden: " + grund + " (Datei " +
                                   pfad + ")");
        W.FehlerGemeldet = true;
        return false;
    }
    W.FehlerGemeldet = false;
    W.KopieMerkmal = merkmal;
    return true;
}

// Reads one note and finds its copy by the shared stem: "a.info" belongs to "a.q3d". All three
// keys have to be present; unknown keys are passed over, and of a repeated key the last line
// counts.
std::optional<Wiederherstellungskopie> NotizLesen(const fs::path& notiz) {
    std::ifstream ein(notiz, std::ios::binary);
    if (!ein) return std::nullopt;
    Wiederherstellungskopie k;
    k.Kennung = notiz.stem().string();
    k.Notiz = notiz.string();
    k.Kopie = (notiz.parent_path() / (k.Kennung + KopieEndung)).string();
    bool titel = false, pfad = false, zeit = false;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const size_t blank = zeile.find(' ');
        if (blank == std::string::npos) continue;
        const std::string schluessel = zeile.substr(0, blank), wert = zeile.substr(blank + 1);
        // Checked before Dekodiert, which would otherwise throw on a damaged value.
        if (!IstHex(wert)) return std::nullopt;
        if (schluessel == "Titel") k.Titel = Dekodiert(wert), titel = true;
        if (schluessel == "Pfad") k.Pfad = Dekodiert(wert), pfad = true;
        if (schluessel == "Zeit") {
            try {
                size_t ende = 0;
                k.Zeit = std::stoll(wert, &ende);
                // The whole value must be a number: "12x" leaves `zeit` false and the note is
                // rejected below. An empty or too large value throws and is rejected at once.
                zeit = ende == wert.size();
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
    }
    if (!titel || !pfad || !zeit) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(k.Kopie, ec)) return std::nullopt;
    return k;
}

}  // namespace

std::string WiederherstellungsOrdner(const char* xdgState, const char* home) {
    // Relative values of the XDG variables are to be ignored.
    if (xdgState && xdgState[0] == '/') return (fs::path(xdgState) / "quirlo3d").string();
    // Without a usable folder the result is empty, and WiederherstellungEinschalten then leaves
    // the recovery off.
    if (home && home[0] != '\0') return (fs::path(home) / ".local" / "state" / "quirlo3d").string();
    return {};
}

std::uint64_t Bauwerksmerkmal(const Programm& P) {
    Merkmal m;
    // Stones are counted from 1, slot 0 is left out. The order counts too: the same stones in
    // another order give another fingerprint.
    for (int i = 1; i <= P.AnzSteine && static_cast<size_t>(i) < P.Bauwerk.size(); ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht) continue;
        m.Text(s.Stein.Name);
        m.Zahl(static_cast<std::int64_t>(s.Stein.Farbe));
        for (size_t e = 0; e < 3 && e < s.Stein.Ecken.size(); ++e) {
            m.Zahl(s.Stein.Ecken[e].x);
            m.Zahl(s.Stein.Ecken[e].y);
            m.Zahl(s.Stein.Ecken[e].z);
        }
    }
    // Lagenzahl is one more than the number of layers: 4 means the entries 0 to 2, and 1 means no
    // layers, which adds nothing to the fingerprint.
    const std::int32_t lagen = std::min(P.Lagen.Lagenzahl - 1, MaxLagen);
    if (lagen > 0) {
        m.Text("L");
        for (std::int32_t k = 0; k < lagen; ++k) {
            const Lgg& l = P.Lagen.Lagentabelle[static_cast<size_t>(k)];
            m.Zahl(l.Hoehe);
            m.Text(l.Alias);
        }
    }
    // Box counts matter only while the selection is active. The letters mark where layers and
    // boxes begin, so that numbers of one part are not taken for the other.
    if (P.Material.VorgabeAktiv == 1) {
        m.Text("M");
        for (std::int32_t n : P.Material.KastenAnz) m.Zahl(static_cast<std::int64_t>(n));
    }
    return m.Wert();
}

bool UngespeicherteAenderungen(const Programm& P) {
    // An empty GespeichertMerkmal equals no fingerprint, so a restored building counts as changed
    // until BauwerkUnveraendert is called.
    return P.Wiederherstellung.GespeichertMerkmal != Bauwerksmerkmal(P);
}

void BauwerkUnveraendert(Programm& P) {
    P.Wiederherstellung.GespeichertMerkmal = Bauwerksmerkmal(P);
    P.Wiederherstellung.FaelligAb.reset();
    EigeneKopieEntfernen(P);
}

// Forgets the earlier state without touching the disk; a pair written under a previous Kennung
// stays there.
void WiederherstellungEinschalten(Programm& P, const std::string& ordner, const std::string& kennung) {
    WiederherstellungZustand& W = P.Wiederherstellung;
    W.Ordner = ordner;
    W.Kennung = kennung;
    W.Aktiv = !ordner.empty() && !kennung.empty();
    W.KopieMerkmal.reset();
    W.FaelligAb.reset();
}

void WiederherstellungBeenden(Programm& P) {
    // Has to come before Aktiv is cleared, since EigeneKopieEntfernen does nothing once the
    // recovery is off.
    EigeneKopieEntfernen(P);
    P.Wiederherstellung.Aktiv = false;
    P.Wiederherstellung.FaelligAb.reset();
}

std::string KopiePfad(const Programm& P) {
    return (fs::path(P.Wiederherstellung.Ordner) / (P.Wiederherstellung.Kennung + KopieEndung)).string();
}

std::string NotizPfad(const Programm& P) {
    return (fs::path(P.Wiederherstellung.Ordner) / (P.Wiederherstellung.Kennung + NotizEndung)).string();
}

std::optional<std::int64_t> WiederherstellungNachEreignis(Programm& P, std::int64_t jetzt) {
    WiederherstellungZustand& W = P.Wiederherstellung;
    if (!W.Aktiv) return std::nullopt;
    const std::uint64_t m = Bauwerksmerkmal(P);
    if (W.GespeichertMerkmal == m) {
        // Undone back to the file's state: nothing is left to recover.
        W.FaelligAb.reset();
        EigeneKopieEntfernen(P);
        return std::nullopt;
    }
    // The copy already holds this state, for example after a further change was undone, so a
    // pending write is dropped.
    if (W.KopieMerkmal == m) {
        W.FaelligAb.reset();
        return std::nullopt;
    }
    // Only the first change sets the due time. With a delay of 2000, a change at 1000 is due at
    // 3000, and another at 2500 returns 500. An overdue copy returns 0, not a negative wait.
    if (!W.FaelligAb) W.FaelligAb = jetzt + W.VerzoegerungMs;
    return std::max<std::int64_t>(0, *W.FaelligAb - jetzt);
}

bool WiederherstellungFaellig(Programm& P, std::int64_t jetzt, std::int64_t wanduhr) {
    WiederherstellungZustand& W = P.Wiederherstellung;
    if (!W.Aktiv || !W.FaelligAb || jetzt < *W.FaelligAb) return false;
    // Cleared before writing, so that a failed write is not repeated at once; the next event sets
    // a new due time.
    W.FaelligAb.reset();
    const std::uint64_t m = Bauwerksmerkmal(P);
    if (W.GespeichertMerkmal == m || W.KopieMerkmal == m) return false;
    return KopieSchreiben(P, m, wanduhr);
}

std::vector<Wiederherstellungskopie> Wiederherstellungskopien(const std::string& ordner,
                                                               const std::function<bool(const std::string&)>& laeuft) {
    std::vector<Wiederherstellungskopie> kopien;
    std::error_code ec;
    if (ordner.empty() || !fs::is_directory(ordner, ec)) return kopien;
    // An error while moving on ends the loop, and the copies found so far are still returned.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != NotizEndung) continue;
        std::optional<Wiederherstellungskopie> k = NotizLesen(p);
        if (k && !laeuft(k->Kennung)) kopien.push_back(std::move(*k));
    }
    // Equal times are ordered by Kennung, because the order of a directory listing is not defined.
    std::sort(kopien.begin(), kopien.end(), [](const auto& a, const auto& b) {
        return a.Zeit != b.Zeit ? a.Zeit > b.Zeit : a.Kennung < b.Kennung;
    });
    return kopien;
}

std::string DatumUhrzeit(std::int64_t wanduhr) {
    const std::time_t t = static_cast<std::time_t>(wanduhr);
    std::tm ortszeit{};
    // One thread only, so the shared result of localtime is safe to copy.
    if (const std::tm* z = std::localtime(&t)) ortszeit = *z;
    char text[32];
    if (std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &ortszeit) == 0) return {};
    return text;
}

std::string WiederherstellungsFrage(const Wiederherstellungskopie& k) {
    return "Es gibt eine nicht gespeicherte Fassung von \u201E" + k.Titel + "\u201C vom " + DatumUhrzeit(k.Zeit) +
           ". Wiederherstellen?";
}

// On a failed read title, folder and files are left alone here. Otherwise title and working
// directory are set before KopieSchreiben, which puts both into the new note.
bool WiederherstellungLaden(Programm& P, const Wiederherstellungskopie& k, std::int64_t wanduhr) {
    if (!BauwerkLesen(P, k.Kopie)) return false;
    P.Titel = ZeichenKuerzen(k.Titel, MaxTitelLaenge);
    // "Speichern" writes the title into the working directory: the folder of
    // the original, where it still exists.
    std::error_code ec;
    const fs::path ordner = fs::path(k.Pfad).parent_path();
    if (!ordner.empty() && fs::is_directory(ordner, ec)) fs::current_path(ordner, ec);
    P.Wiederherstellung.GespeichertMerkmal.reset();
    BauNeuAufbauen(P);  // the header shows the title
    WiederherstellungZustand& W = P.Wiederherstellung;
    if (!W.Aktiv) return true;
    // The old pair is the only safe version until this program's own copy
    // holds the building.
    if (KopieSchreiben(P, Bauwerksmerkmal(P), wanduhr) && k.Kopie != KopiePfad(P)) KopieEntfernen(k);
    return true;
}

// A copy that is declined is deleted and the next one offered; one that was accepted but could not
// be read is kept.
bool WiederherstellungAnbieten(Programm& P, const std::vector<Wiederherstellungskopie>& kopien,
                               std::int64_t wanduhr) {
    for (const Wiederherstellungskopie& k : kopien) {
        if (P.io.meldungen->Frage(WiederherstellungsFrage(k))) {
            if (WiederherstellungLaden(P, k, wanduhr)) return true;
            // A copy that cannot be read stays where the error box names it.
            continue;
        }
        KopieEntfernen(k);
    }
    return false;
}

void KopieEntfernen(const Wiederherstellungskopie& k) {
    // Note before copy, so that an interruption in between leaves no note pointing to a missing
    // copy.
    Entfernen(k.Notiz);
    Entfernen(k.Kopie);
}

}  // namespace q3d
