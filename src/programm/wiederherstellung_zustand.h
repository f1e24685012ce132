// What the recovery after a crash keeps about the building: the fingerprint
// of its state in its file (or none), that of the recovery copy on disk, and
// when the next copy is due.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace q3d {

// The fingerprint of an empty building (see Bauwerksmerkmal).
inline constexpr std::uint64_t LeeresMerkmal = 14695981039346656037ull;
inline constexpr std::int64_t StandardVerzoegerungMs = 60000;

struct WiederherstellungZustand {
    // Off unless the window turns it on: runs without a window and tests
    // never write into the user's state folder.
    bool Aktiv = false;
    std::string Ordner;   // $XDG_STATE_HOME/quirlo3d
    std::string Kennung;  // this program's name of its copy and note
    std::int64_t VerzoegerungMs = StandardVerzoegerungMs;

    // The building as its file holds it; none after a recovery, whose file
    // is unknown, so that the building counts as changed until it is saved.
    std::optional<std::uint64_t> GespeichertMerkmal = LeeresMerkmal;
    std::optional<std::uint64_t> KopieMerkmal;  // the state of the copy on disk; none: no copy
    std::optional<std::int64_t> FaelligAb;      // monotonic ms at which the next copy is due
    bool FehlerGemeldet = false;                // a failed copy is reported once, not every minute
};

}  // namespace q3d
