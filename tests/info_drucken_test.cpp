/*
 * Feeds sample metafiles and mangled bytes to the header parser, then drives the help and print
 * handlers against the test doubles held by Umgebung. The help test puts bytes on the fake
 * clipboard and reads back the recorded messages. The print test sets the fake printer dialog's
 * answer before the click and inspects the recorded page afterwards. Each test builds its own
 * Umgebung, so clipboard, messages and pages never leak between tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fenster/info.h"
#include "fenster/metafile.h"
#include "support/doubles.h"
#include "view/drucken.h"

using namespace q3d;
using q3d::test::Umgebung;

namespace {
// A missing file is reported by name and yields an empty vector; ASSERT_TRUE is not possible here
// because the function returns a value. Binary mode keeps line-end translation away from the
// bytes.
std::vector<std::uint8_t> Datei(const std::string& name) {
    std::ifstream f(std::string(Q3D_TESTDATEN) + "/metafile/" + name, std::ios::binary);
    EXPECT_TRUE(f) << name;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(Metafile, HeadersOfTheSamples) {
    struct Fall {
        const char* datei;
        const char* createdBy;
        const char* description;
        int hoehe, breite;
        bool empty, enhanced;
    };
    // The numbers are height first, then width, so the tower drawing is 378 wide and 189 high.
    for (const Fall& f : {Fall{"zeichnung.emf", "Quirlo-Test", "Ein Turm", 189, 378, false, true},
                          Fall{"leer.emf", "", "", 0, 0, true, true},
                          Fall{"platzierbar.wmf", "", "", 48, 96, false, false},
                          Fall{"metafilepict.bin", "", "", 96, 192, false, false}}) {
        const auto k = MetafileKopfLesen(Datei(f.datei));
        ASSERT_TRUE(k) << f.datei;
        EXPECT_EQ(k->CreatedBy, f.createdBy) << f.datei;
        EXPECT_EQ(k->Description, f.description) << f.datei;
        EXPECT_EQ(k->Hoehe, f.hoehe) << f.datei;
        EXPECT_EQ(k->Breite, f.breite) << f.datei;
        EXPECT_EQ(k->Empty, f.empty) << f.datei;
        EXPECT_EQ(k->Enhanced, f.enhanced) << f.datei;
    }
}

TEST(Metafile, TruncatedOrForeignBytesAreNoPicture) {
    auto emf = Datei("zeichnung.emf");
    emf.resize(60);
    // Cut inside the enhanced header: no enhanced metafile any more, and no
    // metafile stands behind what would be a METAFILEPICT record.
    const auto k = MetafileKopfLesen(emf);
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->Enhanced);
    EXPECT_TRUE(k->Empty);
    // Absence differs from emptiness: the 60 bytes above still give a result with Empty set, while
    // these inputs give no result at all.
    EXPECT_FALSE(MetafileKopfLesen({}));
    EXPECT_FALSE(MetafileKopfLesen({'H', 'a', 'l', 'l', 'o'}));
    // A description that claims to run past the end is ignored, not read.
    auto lang = Datei("zeichnung.emf");
    // Offset 60 holds the description's length in the enhanced header, low byte first, so these
    // two bytes raise it to at least 65535 characters.
    lang[60] = 0xff;
    lang[61] = 0xff;
    const auto k2 = MetafileKopfLesen(lang);
    ASSERT_TRUE(k2);
    EXPECT_EQ(k2->CreatedBy, "");
}

TEST(Hilfe, ShowsTheHeaderFieldsInOrder) {
    Umgebung u;
    u.zwischenablage.inhalt = Datei("zeichnung.emf");
    Hilfe1Click(*u.P);
    const std::vector<std::string> erwartet = {"Metafilepict",          "CreatedBy = Quirlo-Test",
                                               "Description = Ein Turm", "Höhe in Pixel = 189",
                                               "Breite in Pixel = 378", "Empty = false",
                                               "Enhanced = true"};
    // Comparing the whole list fixes the order of the messages and also rules out extra ones.
    EXPECT_EQ(u.meldungen.gezeigt, erwartet);
}

TEST(Hilfe, NothingWithoutAMetafile) {
    Umgebung u;
    Hilfe1Click(*u.P);  // empty clipboard
    u.zwischenablage.inhalt = std::vector<std::uint8_t>{'T', 'e', 'x', 't'};
    Hilfe1Click(*u.P);
    // Messages accumulate over both clicks, so one check covers the empty clipboard and the text.
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
}

TEST(Drucken, PageRectangleIsSixtyTwoPercentOfTheHeight) {
    // A plain 62 percent would give 4092 and 620; the factor lies slightly above that.
    EXPECT_EQ(DruckHoehe(6600), 4099);
    EXPECT_EQ(DruckHoehe(1000), 621);
    Umgebung u;
    u.drucker.bestaetigen = true;
    u.bau.aufrufe = {"Polygon 3: 1,1 5,1 5,5"};
    Drucken1Click(*u.P);
    ASSERT_EQ(u.drucker.seiten.size(), 1u);
    const auto& s = u.drucker.seiten[0];
    EXPECT_EQ(s.x1, 0);
    EXPECT_EQ(s.y1, 0);
    EXPECT_EQ(s.x2, 4800);
    EXPECT_EQ(s.y2, 4099);
    EXPECT_EQ(s.bild.Breite, 1105);
    EXPECT_EQ(s.bild.Hoehe, 817);
    EXPECT_EQ(s.bild.Pixel[0], 1u) << "the picture of Bau, as drawn";
}

TEST(Drucken, CancelPrintsNothing) {
    Umgebung u;
    u.drucker.bestaetigen = false;
    Drucken1Click(*u.P);
    EXPECT_TRUE(u.drucker.seiten.empty());
}
