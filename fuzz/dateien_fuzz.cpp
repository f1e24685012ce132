// libFuzzer target: one input is read as a construction file and as a
// subassembly file, each into a fresh program. Whatever the bytes, reading
// must end with a result or a message; the sanitizers catch everything else.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fenster/hauptfenster.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "model/setzen.h"
#include "support/doubles.h"

namespace {

const std::string& Pfad() {
    static const std::string pfad = [] {
        const auto ordner = std::filesystem::temp_directory_path() / ("q3d-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        return (ordner / "eingabe.q3d").string();
    }();
    return pfad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    {
        std::ofstream f(Pfad(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    }
    {
        q3d::test::Umgebung u;
        q3d::FormActivate(*u.P);
        q3d::BauwerkLesen(*u.P, Pfad());
        q3d::BauwerkZeilen(*u.P);
    }
    {
        q3d::test::Umgebung u;
        q3d::FormActivate(*u.P);
        // A stone to attach to, as a subassembly is attached to a building.
        q3d::BSteineClick(*u.P, "1");
        q3d::SteinSetzen(*u.P, 500, 400);
        u.P->RefPkt = {12.5, 12.5, -12.5};
        u.P->RefPktGesetzt = true;
        if (q3d::DateiOeffnen(*u.P, Pfad())) q3d::BaugruppeLesen(*u.P, Pfad());
        q3d::BaugruppeZeilen(*u.P);
    }
    return 0;
}
