# Writes the source file that tells the program its version and the commit
# it is built from (`quirlo3d --version`). The build runs it every time; the
# file is only rewritten when its content changes, so that an unchanged
# commit rebuilds nothing. Without git (a source tarball) the commit is
# "unbekannt"; uncommitted changes are named, so that a build from a
# changed tree does not pass for the commit.
#   cmake -DQUELLE=<source dir> -DZIEL=<file> -DVERSION=<x.y.z> -P version-schreiben.cmake
set(commit "unbekannt")
find_program(q3d_git git)
if(q3d_git AND EXISTS "${QUELLE}/.git")
  execute_process(COMMAND "${q3d_git}" -C "${QUELLE}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE hash RESULT_VARIABLE fehler OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(fehler EQUAL 0)
    set(commit "${hash}")
    execute_process(COMMAND "${q3d_git}" -C "${QUELLE}" diff --quiet HEAD --
                    RESULT_VARIABLE geaendert ERROR_QUIET)
    if(NOT geaendert EQUAL 0)
      string(APPEND commit " (mit Änderungen)")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT "${ZIEL}" CONTENT [[
// Written by tools/version-schreiben.cmake at build time.
namespace q3d {
extern const char* const ProgrammVersion = "@VERSION@";
extern const char* const BauCommit = "@commit@";
}  // namespace q3d
]] @ONLY)
