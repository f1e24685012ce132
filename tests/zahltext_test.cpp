/*
 * Pins how numbers become text and text becomes numbers under a caller-chosen decimal separator,
 * plus the German message for unreadable input.
 */
#include <gtest/gtest.h>

#include "programm/zahltext.h"

using namespace q3d;

TEST(Zahltext, WritesThreeDecimalsWithTheRegionalSeparator) {
    EXPECT_EQ(ZahlText(22.5, 3, ','), "22,500");
    EXPECT_EQ(ZahlText(-0.895174, 3, ','), "-0,895");
    EXPECT_EQ(ZahlText(0.390625, 3, ','), "0,391");
    // A negative value that rounds to zero must lose its minus sign: -0.0004 gives "0,000", not
    // "-0,000".
    EXPECT_EQ(ZahlText(-0.0004, 3, ','), "0,000");
    EXPECT_EQ(ZahlText(-0.0, 3, '.'), "0.000");
    EXPECT_EQ(ZahlText(1234567.25, 3, '.'), "1234567.250");
}

TEST(Zahltext, ReadsOnlyNumbersWrittenWithTheSeparator) {
    struct Fall {
        const char* text;
        char trenner;
        std::optional<double> wert;
    };
    // An empty wert means rejection: "22.5" under ',' must fail rather than stop at 22, and
    // "1e999" exceeds double's range.
    const Fall faelle[] = {
        {"22,5", ',', 22.5},    {" -0,895 ", ',', -0.895}, {"+3", ',', 3},        {",5", ',', 0.5},
        {"7,", ',', 7},         {"1e2", ',', 100},         {"2,5E-1", ',', 0.25}, {"22.5", '.', 22.5},
        {"22.5", ',', {}},      {"1,000.5", ',', {}},      {"1,2,3", ',', {}},    {"", ',', {}},
        {"  ", ',', {}},        {"zehn", ',', {}},         {"-", ',', {}},        {",", ',', {}},
        {"inf", ',', {}},       {"nan", ',', {}},          {"0x10", ',', {}},     {"1e", ',', {}},
        {"1e999", ',', {}},     {"5 mm", ',', {}},         {"--5", ',', {}},
    };
    // Equality is exact, so -0,895 must parse to the same double as the literal.
    for (const Fall& f : faelle) EXPECT_EQ(ZahlLesen(f.text, f.trenner), f.wert) << "\"" << f.text << "\"";
}

TEST(Zahltext, TheMessageNamesTheTextAndShowsTheSeparator) {
    EXPECT_EQ(KeineZahlMeldung("zehn", ','), "„zehn“ ist keine gültige Zahl (Beispiel: 22,5).");
}
