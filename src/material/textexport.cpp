/*
 * Writes two material lists as text, both through TabelleSchreiben, which takes a table's rows to
 * the shared text file and closes it whatever happens. Each list has a form that makes its own
 * file name and then passes the outcome to the status line, and a form with a given name that
 * leaves the status line alone.
 */
#include "material/textexport.h"

#include <filesystem>
#include <system_error>

#include "files/steinzeilen.h"
#include "platform/zeichensatz.h"

namespace q3d {

namespace {

using Tabelle = std::vector<std::vector<std::string>>;

// Writes rows `ab` to the end, `spalten` cells each (cells a row lacks are
// empty), then closes the file. Stops at the first failure and reports it;
// closing then discards what was written.
bool TabelleSchreiben(Programm& P, const std::string& name, const Tabelle& tab, size_t ab, size_t spalten, int breite,
                      const std::string& hinter) {
    Textdatei& datei = Datei(P);
    bool ok = datei.Erzeugen(name);
    for (size_t r = ab; ok && r < tab.size(); ++r) {
        // With `spalten` at 0 every row keeps its own length; otherwise short rows are padded and
        // longer ones cut.
        const size_t n = spalten ? spalten : tab[r].size();
        for (size_t c = 0; ok && c < n; ++c)
            ok = datei.Schreiben((c < tab[r].size() ? tab[r][c] : "") + hinter, breite);
        ok = ok && datei.ZeileBeenden();
    }
    // Schliessen stands first so that it also runs after a failure; with `ok` in front, the short
    // circuit would skip it.
    ok = datei.Schliessen() && ok;
    if (!ok) DateiFehler(P, name);
    return ok;
}

}  // namespace

void DateiGemeldet(Programm& P, const std::string& name, bool geschrieben) {
    Element* zeile = P.Form1.Suchen(StatuszeileName);
    if (!zeile) return;
    if (!geschrieben) {
        zeile->Text.clear();
        return;
    }
    std::error_code ec;
    const std::filesystem::path voll = std::filesystem::absolute(name, ec);
    // When the path can't be made absolute, the name is shown as it was given.
    zeile->Text = GeschriebenText + (ec ? name : voll.lexically_normal().string());
}

std::string VorratsdateiName(const Programm& P) { return ZeichenKuerzen(P.Titel + ".vor", 104); }

bool VorratsdateiSchreiben(Programm& P) {
    const std::string name = VorratsdateiName(P);
    const bool ok = VorratsdateiSchreiben(P, name);
    DateiGemeldet(P, name, ok);
    return ok;
}

bool VorratsdateiSchreiben(Programm& P, const std::string& name) {
    return TabelleSchreiben(P, name, P.Material.MatTab, 1, 3, 5, "");
}

std::string BausteinlisteDateiName(const Programm& P) {
    // The heading takes 14 characters, leaving 100 for the title; the cut at 114 comes before
    // ".txt" is added, so a long title can't push the ending off.
    return ZeichenKuerzen(ZeichenKuerzen("Bausteinliste " + P.Titel, 114) + ".txt", 118);
}

bool BausteinlisteSchreiben(Programm& P, const Tabelle& liste) {
    const std::string name = BausteinlisteDateiName(P);
    const bool ok = BausteinlisteSchreiben(P, liste, name);
    DateiGemeldet(P, name, ok);
    return ok;
}

bool BausteinlisteSchreiben(Programm& P, const Tabelle& liste, const std::string& name) {
    return TabelleSchreiben(P, name, liste, 0, 0, 8, ",");
}

}  // namespace q3d
