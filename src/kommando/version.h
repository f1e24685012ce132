// The program's version and the commit it was built from; the build writes
// them anew whenever they change (tools/version-schreiben.cmake).
#pragma once

namespace q3d {

extern const char* const ProgrammVersion;  // "1.0.0", the project's version
extern const char* const BauCommit;        // the commit's short hash, or "unbekannt"

}  // namespace q3d
