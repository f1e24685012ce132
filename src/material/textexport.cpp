#include "material/textexport.h"

#include "platform/zeichensatz.h"

namespace q3d {

namespace {

// Closes the file in any case and reports the first failure.
bool Abschliessen(Programm& P, bool ok) {
    Textdatei& datei = *P.io.textdatei;
    ok = datei.Schliessen() && ok;
    if (!ok) P.io.meldungen->Fehler(datei.Fehlertext());
    return ok;
}

}  // namespace

std::string VorratsdateiName(const Programm& P) { return ZeichenKuerzen(P.Titel + ".vor", 104); }

bool VorratsdateiSchreiben(Programm& P) { return VorratsdateiSchreiben(P, VorratsdateiName(P)); }

bool VorratsdateiSchreiben(Programm& P, const std::string& name) {
    Textdatei& datei = *P.io.textdatei;
    const auto& tab = P.Material.MatTab;
    bool ok = datei.Erzeugen(name);
    for (size_t r = 1; ok && r < tab.size(); ++r) {
        for (size_t c = 0; ok && c < 3; ++c) ok = datei.Schreiben(c < tab[r].size() ? tab[r][c] : "", 5);
        ok = ok && datei.ZeileBeenden();
    }
    return Abschliessen(P, ok);
}

}  // namespace q3d
