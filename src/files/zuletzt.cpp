/*
 * Keeps the list of recent buildings and opens one by path. ZuletztOeffnen asks, changes the
 * folder and hands over to BauwerkOeffnen, which reads the file and records it only on success.
 */
#include "files/zuletzt.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/bauwerk_datei.h"

namespace q3d {

namespace {

// Drops "." and ".." so that two spellings of a path give one entry; symbolic links are not
// resolved.
std::string Absolut(const std::string& pfad) {
    std::error_code fehler;
    const std::filesystem::path p = std::filesystem::absolute(pfad, fehler);
    return fehler ? pfad : p.lexically_normal().string();
}

}  // namespace

void ZuletztMerken(Programm& P, const std::string& pfad) {
    if (pfad.empty()) return;
    const std::string name = Absolut(pfad);
    auto& liste = P.Dateien.Zuletzt;
    liste.erase(std::remove(liste.begin(), liste.end(), name), liste.end());
    liste.insert(liste.begin(), name);
    if (liste.size() > static_cast<size_t>(ZuletztAnzahl)) liste.resize(ZuletztAnzahl);
}

bool BauwerkOeffnen(Programm& P, const std::string& pfad) {
    P.Dateien.OpenDialog1 = pfad;
    if (!BauwerkLesen(P, pfad)) return false;
    ZuletztMerken(P, pfad);
    return true;
}

void ZuletztOeffnen(Programm& P, const std::string& pfad) {
    if (P.AnzSteine > 0 && !P.io.meldungen->Frage(VerwerfenFrage)) return;
    // Resolved before the working directory changes, or a relative path would then point
    // elsewhere.
    const std::string name = Absolut(pfad);
    std::error_code fehler;
    const std::filesystem::path ordner = std::filesystem::path(name).parent_path();
    if (!ordner.empty()) std::filesystem::current_path(ordner, fehler);
    BauwerkOeffnen(P, name);
}

void Zuletzt1Click(Programm& P) {
    if (!P.Dateien.Zuletzt.empty()) ZuletztOeffnen(P, P.Dateien.Zuletzt.front());
}

}  // namespace q3d
