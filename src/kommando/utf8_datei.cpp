/*
 * Writes a whole file by way of a temporary file beside it, so that the old file stays until the
 * new content is complete, and turns an errno value into a German message for the caller.
 */
#include "kommando/utf8_datei.h"

#include <cerrno>
#include <cstdio>

namespace q3d {

namespace {

std::string Grund(int nummer) {
    switch (nummer) {
        case ENOENT:
        case ENOTDIR:
            return "Ordner nicht gefunden";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return "Dateizugriff verweigert";
        case ENOSPC:
        case EDQUOT:
            return "Zu wenig Speicherplatz";
        default:
            return "Fehler beim Schreiben der Datei";
    }
}

}  // namespace

bool GanzeDateiSchreiben(const std::string& pfad, const std::string& inhalt, std::string& fehler) {
    const std::string temp = pfad + ".~tmp";
    int nummer = 0;
    if (std::FILE* f = std::fopen(temp.c_str(), "wb")) {
        const bool geschrieben = std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size();
        // Kept before fclose, which may set errno itself; the first error is the one reported.
        if (!geschrieben) nummer = errno;
        if (std::fclose(f) != 0 && nummer == 0) nummer = errno;
        // A short write need not set errno, and a zero here would count as success.
        if (!geschrieben && nummer == 0) nummer = EIO;
        if (nummer == 0 && std::rename(temp.c_str(), pfad.c_str()) != 0) nummer = errno;
        if (nummer != 0) std::remove(temp.c_str());
    } else {
        nummer = errno;
    }
    if (nummer == 0) return true;
    fehler = Grund(nummer) + " (Datei " + pfad + ")";
    return false;
}

}  // namespace q3d
