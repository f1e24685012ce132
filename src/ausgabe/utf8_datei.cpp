#include "ausgabe/utf8_datei.h"

#include <cerrno>
#include <cstdio>

#include "platform/ansi_textdatei.h"

namespace q3d {

bool GanzeDateiSchreiben(const std::string& pfad, const std::string& inhalt, std::string& fehler) {
    const std::string temp = AnsiTextdatei::TemporaerName(pfad);
    int nummer = 0;
    if (std::FILE* f = std::fopen(temp.c_str(), "wb")) {
        const bool geschrieben = std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size();
        if (!geschrieben) nummer = errno;
        if (std::fclose(f) != 0 && nummer == 0) nummer = errno;
        if (!geschrieben && nummer == 0) nummer = EIO;
        if (nummer == 0 && std::rename(temp.c_str(), pfad.c_str()) != 0) nummer = errno;
        if (nummer != 0) std::remove(temp.c_str());
    } else {
        nummer = errno;
    }
    if (nummer == 0) return true;
    // Writing only finds a file missing when its folder is.
    fehler = DateiFehlerGrund(nummer, "Ordner nicht gefunden", "Fehler beim Schreiben der Datei") + " (Datei " + pfad +
             ")";
    return false;
}

}  // namespace q3d
