// libFuzzer target: one input is read as a construction file and as a
// subassembly file, each into a fresh program. Whatever the bytes, reading
// must end with a result or a message, and a read that fails must leave the
// program as it was; the sanitizers catch everything else. What was read is
// written and read once more: a file the program writes, it must read back
// to the same building.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fenster/hauptfenster.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "model/setzen.h"
#include "support/doubles.h"
#include "support/rundlauf.h"

namespace {

std::string Pfad(const char* name) {
    static const std::filesystem::path ordner = [] {
        const auto o = std::filesystem::temp_directory_path() / ("q3d-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(o);
        return o;
    }();
    return (ordner / name).string();
}

[[noreturn]] void Befund(const char* was, const std::string& wie) {
    std::fprintf(stderr, "dateien_fuzz: %s: %s\n", was, wie.c_str());
    std::abort();
}

// A program with one cube placed and the reference point on its corner, as
// a subassembly is attached to a building.
void MitWuerfel(q3d::Programm& P) {
    q3d::FormActivate(P);
    q3d::BSteineClick(P, "1");
    q3d::SteinSetzen(P, 500, 400);
    P.RefPkt = {12.5, 12.5, -12.5};
    P.RefPktGesetzt = true;
}

void Bauwerk(const std::string& eingabe) {
    q3d::test::Umgebung u;
    q3d::FormActivate(*u.P);
    const bool gelesen = q3d::BauwerkLesen(*u.P, eingabe);
    const std::vector<std::string> zeilen = q3d::BauwerkZeilen(*u.P);
    if (!gelesen) {
        // Opened into an empty program: a failure leaves it empty.
        if (u.P->AnzSteine != 0 || u.P->AnzHist != 0 || u.P->Titel != q3d::StandardTitel)
            Befund("a failed open changed the program", u.P->Titel);
        return;
    }
    const std::string wieder = Pfad("wieder.q3d");
    if (!q3d::DateiErzeugen(*u.P, wieder) || !q3d::BauwerkSchreiben(*u.P, wieder))
        Befund("the building read cannot be written", u.meldungen.gezeigt.back());
    q3d::test::Umgebung v;
    q3d::FormActivate(*v.P);
    if (!q3d::BauwerkLesen(*v.P, wieder)) Befund("the file written does not open", v.meldungen.gezeigt.back());
    const std::string abweichung = q3d::test::BauwerkAbweichung(*u.P, *v.P, 1, true);
    if (!abweichung.empty()) Befund("written and read again, the building differs", abweichung);
}

void Baugruppe(const std::string& eingabe) {
    q3d::test::Umgebung u;
    MitWuerfel(*u.P);
    const q3d::SBw wuerfel = u.P->Bauwerk[1];
    const bool gelesen = q3d::DateiOeffnen(*u.P, eingabe) && q3d::BaugruppeLesen(*u.P, eingabe);
    q3d::BaugruppeZeilen(*u.P);
    if (!gelesen) {
        if (u.P->AnzSteine != 1 || u.P->AnzHist != 1 || !(u.P->Bauwerk[1].Stein == wuerfel.Stein))
            Befund("a failed attach changed the building", std::to_string(u.P->AnzSteine));
        return;
    }
    // Nothing is marked: the whole building, the cube first, goes into the
    // file, saved at the reference point it is attached at again.
    const std::string wieder = Pfad("wieder.b3d");
    if (!q3d::DateiErzeugen(*u.P, wieder) || !q3d::BaugruppeSchreiben(*u.P, wieder))
        Befund("the group read cannot be written", u.meldungen.gezeigt.back());
    q3d::test::Umgebung v;
    MitWuerfel(*v.P);
    if (!q3d::DateiOeffnen(*v.P, wieder) || !q3d::BaugruppeLesen(*v.P, wieder))
        Befund("the group written does not attach", v.meldungen.gezeigt.back());
    const std::string abweichung = q3d::test::BauwerkAbweichung(*u.P, *v.P, 2, false);
    if (!abweichung.empty()) Befund("written and attached again, the group differs", abweichung);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string eingabe = Pfad("eingabe.q3d");
    {
        std::ofstream f(eingabe, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    }
    Bauwerk(eingabe);
    Baugruppe(eingabe);
    return 0;
}
