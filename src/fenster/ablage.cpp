#include "fenster/ablage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "files/baugruppe_datei.h"
#include "files/zuletzt.h"

namespace q3d {

Ablageart AblageartVon(const std::string& pfad) {
    std::string endung = std::filesystem::path(pfad).extension().string();
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (endung == ".q3d") return Ablageart::Bauwerk;
    if (endung == ".b3d") return Ablageart::Baugruppe;
    return Ablageart::Keine;
}

void DateiAbgelegt(Programm& P, const std::string& pfad) {
    switch (AblageartVon(pfad)) {
        case Ablageart::Bauwerk: ZuletztOeffnen(P, pfad); break;
        case Ablageart::Baugruppe: {
            std::error_code fehler;
            std::filesystem::path voll = std::filesystem::absolute(pfad, fehler);
            if (fehler) voll = pfad;
            // As a file chosen in the dialog, the file's folder becomes the
            // working directory; without a reference point nothing happens
            // but the message, as in the menu.
            if (P.RefPktGesetzt && voll.has_parent_path()) std::filesystem::current_path(voll.parent_path(), fehler);
            BaugruppeAnbauen(P, voll.lexically_normal().string());
            break;
        }
        case Ablageart::Keine: break;
    }
}

}  // namespace q3d
