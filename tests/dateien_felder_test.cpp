/*
 * Pins down the text fields from which the file lines are built, and the title taken from a path.
 * Numbers are right-aligned to a fixed width; one that would fill its field or overrun it gets a
 * leading blank, so neighbours never run together. The tests call the functions directly with
 * values at the edges of width and rounding.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "files/bauwerk_datei.h"
#include "files/felder.h"

using namespace q3d;

TEST(DateiFelder, NumbersFillElevenCharactersWithFourDecimals) {
    struct Fall {
        double x;
        const char* text;
    };
    // 99999.99994 rounds to ten characters and just fits with its blank; 100000.0000 has eleven,
    // so the field grows to twelve. A value that rounds to zero loses its minus sign: -0.00004
    // does, -0.00006 gives -0.0001.
    const Fall faelle[] = {
        {0, "     0.0000"},         {-12.5, "   -12.5000"},      {1.7, "     1.7000"},
        {0.12345678, "     0.1235"}, {99999.99994, " 99999.9999"}, {-9999.5, " -9999.5000"},
        {-0.00004, "     0.0000"},   {-0.0, "     0.0000"},     {-0.00006, "    -0.0001"},
        // Too wide for the field: a blank keeps it apart from the field before.
        {100000, " 100000.0000"},    {-10000, " -10000.0000"},   {1234567.5, " 1234567.5000"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZahlFeld(f.x), f.text) << f.x;
}

TEST(DateiFelder, IntegersRightAlignedAndApartWhenTheyFillTheField) {
    EXPECT_EQ(GanzzahlFeld(0, 2), " 0");
    EXPECT_EQ(GanzzahlFeld(9, 2), " 9");
    EXPECT_EQ(GanzzahlFeld(10, 2), " 10");
    EXPECT_EQ(GanzzahlFeld(-1, 2), " -1");
    EXPECT_EQ(GanzzahlFeld(150, 4), " 150");
    // Plain text gets no extra blank: a name of five characters fills its field.
    EXPECT_EQ(FeldRechts("rot", 5), "  rot");
    EXPECT_EQ(FeldRechts("K10x7", 5), "K10x7");
}

TEST(DateiFelder, TheUsersLocaleDoesNotChangeTheDecimalPoint) {
    // The German locale of the C library, which printf would obey, and a
    // comma facet in the global C++ locale, which stream output would obey.
    // tools/install-deps generates the locale, so it is never skipped.
    struct Komma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    const char* c = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    ASSERT_NE(c, nullptr) << "the locale de_DE.UTF-8 is missing (tools/install-deps generates it)";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the locale must write a decimal comma";
    // The locale takes ownership of the facet and deletes it.
    const std::locale alt = std::locale::global(std::locale(std::locale::classic(), new Komma));
    EXPECT_EQ(ZahlFeld(-12.5), "   -12.5000");
    EXPECT_EQ(ZahlFeld(0.12345678), "     0.1235");
    std::locale::global(alt);
    // Comes last, since setting a named global C++ locale also sets the C locale.
    std::setlocale(LC_NUMERIC, vorher.c_str());
}

TEST(DateiFelder, NameAusPfadTakesTheFileNameUpToItsFirstDot) {
    struct Fall {
        const char* pfad;
        const char* name;
    };
    // Both slashes separate folders, even mixed in one path.
    const Fall faelle[] = {
        {"C:\\Bauten\\Haus.q3d", "Haus"},   {"/home/anna/Burg.v2.q3d", "Burg"},
        {"Haus.q3d", "Haus"},               {"ordner.neu/Haus", ""},
        {"a/b\\Turm.q3d", "Turm"},          {"c:\\x/y\\Brücke.alt.q3d", "Brücke"},
        {"", ""},                           {"/tmp/.q3d", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(NameAusPfad(f.pfad), f.name) << f.pfad;
}
