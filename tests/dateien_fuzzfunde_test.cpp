// The inputs the fuzzer of the file readers once brought down: each now
// reads to a result or one error box, as construction and as subassembly file.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "support/dateien_hilfe.h"

using namespace q3d;
using Umgebung = q3d::test::Bauumgebung;

namespace {

std::vector<std::string> Funde() {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(std::string(Q3D_TESTDATEN) + "/dateien/fuzz"))
        r.push_back(e.path().string());
    // A directory is listed in no particular order; sorting keeps the runs alike.
    std::sort(r.begin(), r.end());
    return r;
}

// What must hold after any read, failed or not: at most one error box, a stone count below
// MaxSlots, and at least three vertices for each stone. Stones count from 1.
void Pruefen(const Umgebung& u) {
    const Programm& P = *u.P;
    int fehler = 0;
    for (const std::string& m : u.meldungen.gezeigt) fehler += m.find("(Datei ") != std::string::npos;
    EXPECT_LE(fehler, 1);
    EXPECT_LT(P.AnzSteine, MaxSlots);
    for (int i = 1; i <= P.AnzSteine; ++i) EXPECT_GE(P.Bauwerk[static_cast<size_t>(i)].Stein.Ecken.size(), 3u);
}

}  // namespace

TEST(Fuzzfunde, EachReadsToAResultOrOneErrorBox) {
    const auto funde = Funde();
    // An empty folder would let the loop pass without testing anything.
    ASSERT_FALSE(funde.empty());
    for (const std::string& pfad : funde) {
        SCOPED_TRACE(pfad);
        Umgebung a;
        BauwerkLesen(*a.P, pfad);
        Pruefen(a);
        // The result is not compared; writing out whatever was read just has to come through.
        BauwerkZeilen(*a.P);

        Umgebung b;
        // Set beforehand, as attaching a subassembly needs a reference point.
        b.P->RefPktGesetzt = true;
        if (DateiOeffnen(*b.P, pfad)) BaugruppeLesen(*b.P, pfad);
        Pruefen(b);
    }
}

// Values beyond the range are held at plus or minus 2^30 before they become an int; halves go to
// the even neighbour, so 2.5 gives 2 and -3.5 gives -4.
TEST(Fuzzfunde, HugeCoordinatesGiveImagePointsInRange) {
    EXPECT_EQ(RundeGeradeInt(1.7e119), 1 << 30);
    EXPECT_EQ(RundeGeradeInt(-1.5e13), -(1 << 30));
    EXPECT_EQ(RundeGeradeInt(2.5), 2);
    EXPECT_EQ(RundeGeradeInt(-3.5), -4);
}
