#include "ausgabe/utf8_datei.h"

namespace q3d {

namespace {

// Writing only finds a file missing when its folder is.
constexpr const char* OrdnerFehlt = "Ordner nicht gefunden";

}  // namespace

bool GanzeDateiSchreiben(const std::string& pfad, const std::string& inhalt, std::string& fehler) {
    return GanzeDateienSchreiben({{pfad, inhalt}}, fehler);
}

bool GanzeDateienSchreiben(const std::vector<Dateiinhalt>& dateien, std::string& fehler) {
    std::string grund;
    size_t bei = 0;
    if (DateienSchreiben(dateien, grund, bei, OrdnerFehlt)) return true;
    fehler = grund + " (" + ZielBezeichnung(dateien[bei].Pfad) + ")";
    return false;
}

}  // namespace q3d
