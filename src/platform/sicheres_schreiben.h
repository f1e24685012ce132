// The one way every file of the program is written: the building, the
// subassembly, the lists, the OBJ/MTL and CSV exports, the pictures and
// the instructions. The new content goes into a uniquely named temporary
// file beside the file the path really names (links followed), reaches the
// disk, takes the target's mode and owner, and only then is renamed over
// the target, so a failed write never destroys the file that stood there.
// A target that is write-protected or not a regular file is refused.
//
// The path "-" is standard output, as GNU programs take it: the content
// goes there at once when it is complete, so an output that fails while it
// is made sends nothing into the pipe. A file named "-" is reached as "./-".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3d {

// The reason a file operation failed, as the user reads it, from the
// system's error number: `fehlt` when the file or a folder on its path is
// missing, `sonst` for a reason that has no words of its own.
std::string DateiFehlerGrund(int nummer, const char* fehlt, const char* sonst);

inline constexpr const char* KeineGewoehnlicheDatei = "Keine gewöhnliche Datei";

inline constexpr const char* StandardausgabePfad = "-";

inline bool IstStandardausgabe(const std::string& pfad) { return pfad == StandardausgabePfad; }

// What a message calls the target of a write: "Datei Haus.png", or
// "Standardausgabe" for "-".
inline std::string ZielBezeichnung(const std::string& pfad) {
    return IstStandardausgabe(pfad) ? std::string("Standardausgabe") : "Datei " + pfad;
}

// One file being written. Beginnen checks the target and creates the
// temporary file; Schreiben collects the content; Abschliessen puts it in
// the target's place. A file dropped or discarded before that leaves the
// target as it was and no temporary file behind.
class SichereDatei {
public:
    SichereDatei() = default;
    SichereDatei(const SichereDatei&) = delete;
    SichereDatei& operator=(const SichereDatei&) = delete;
    ~SichereDatei() { Verwerfen(); }

    bool Beginnen(const std::string& pfad);
    bool Schreiben(std::string_view bytes);
    // The two halves of Abschliessen, so that an export of several files
    // can bring all of them to the disk before it replaces any target.
    bool Bereitstellen();
    bool Ersetzen();
    bool Abschliessen() { return Bereitstellen() && Ersetzen(); }
    void Verwerfen();

    bool Offen() const { return stand_ != Stand::Zu; }
    // The file the path names once links are followed.
    const std::string& Ziel() const { return ziel_; }
    int Fehlernummer() const { return nummer_; }
    // The reason of the failure; `fehlt` is the word for a missing file or
    // folder, which differs between the program's messages.
    std::string Fehlertext(const char* fehlt = "Datei nicht gefunden") const;

private:
    enum class Stand { Zu, Offen, Bereit };
    bool Fehlschlag(int nummer, const char* sonst, const char* grund = nullptr);
    bool TemporaerAnlegen(const std::string& ordner, const std::string& name);

    Stand stand_ = Stand::Zu;
    bool anOrt_ = false;  // the folder takes no new files: the target is written in place
    bool standardausgabe_ = false;  // "-": the content goes to standard output
    int fd_ = -1;
    std::string ziel_;
    std::string temp_;
    std::string inhalt_;
    bool gibtZiel_ = false;
    unsigned zielModus_ = 0;
    unsigned zielBesitzer_ = 0;
    unsigned zielGruppe_ = 0;
    int nummer_ = 0;
    const char* sonst_ = "";
    const char* grund_ = nullptr;
};

// Writes one whole file; false with the reason in `grund` on failure.
bool DateiSchreiben(const std::string& pfad, std::string_view inhalt, std::string& grund,
                    const char* fehlt = "Datei nicht gefunden");

struct Dateiinhalt {
    std::string Pfad;
    std::string Inhalt;
};

// Writes several files that belong together (OBJ and its MTL): every one
// goes to the disk beside its target first, and the targets are replaced
// only when all of them were written. On failure `fehlerbei` is the index
// of the file that failed and `grund` its reason; no target has changed.
// Standard output is refused among several files: they cannot share it.
bool DateienSchreiben(const std::vector<Dateiinhalt>& dateien, std::string& grund, size_t& fehlerbei,
                      const char* fehlt = "Datei nicht gefunden");

// For tests: every file written from now on fails with the error number
// `nummer` once it holds `grenze` bytes, as on a full disk; nummer 0 ends it.
void SchreibstoerungSetzen(std::uint64_t grenze, int nummer);

}  // namespace q3d
