// The shared text file on disk: Windows-1252 with CR LF, fields, tokens,
// and a write that never destroys the file it replaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ansi_textdatei.h"
#include "platform/zeichensatz.h"
#include "support/arbeitsordner.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::DateiAnlegen;
using q3d::test::DateiBytes;

// Windows-1252 leaves some byte values unassigned. The loop takes them in too, so AnsiNachUtf8 has
// to give those a character of their own that Utf8NachAnsi turns back into the same byte.
TEST(Zeichensatz, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string ansi(1, static_cast<char>(b));
        EXPECT_EQ(Utf8NachAnsi(AnsiNachUtf8(ansi)), ansi) << b;
    }
    EXPECT_EQ(AnsiNachUtf8("\x80\xE4\xDF"), "€äß");
    // The literal is split after \xDF because the following e is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(Utf8NachAnsi("Größe €"), "Gr\xF6\xDF" "e \x80");
    EXPECT_EQ(Utf8NachAnsi("a→b"), "a?b") << "not in Windows-1252";
    // 0xFF occurs nowhere in valid UTF-8. One bad byte becomes one question mark, and the b behind
    // it is kept.
    EXPECT_EQ(Utf8NachAnsi("a\xFF" "b"), "a?b") << "broken UTF-8";
    EXPECT_EQ(ZeichenZahl("Größe"), 5);
    // "Grö" takes four bytes, so a cut after three bytes would have split the ö.
    EXPECT_EQ(ZeichenKuerzen("Größe", 3), "Grö");
    EXPECT_EQ(ZeichenKuerzen("ab", 5), "ab");
}

TEST(Textdatei, WritesRightAlignedFieldsInWindowsTextWithCrLf) {
    Arbeitsordner ordner;
    AnsiTextdatei d;
    ASSERT_TRUE(d.Erzeugen("a.txt"));
    EXPECT_TRUE(d.Schreiben("1g", 5));
    EXPECT_TRUE(d.Schreiben("Größe", 7));  // width counts characters, not UTF-8 bytes
    EXPECT_TRUE(d.Schreiben("16x12b", 5));  // longer than its field: written whole
    EXPECT_TRUE(d.ZeileBeenden());
    EXPECT_TRUE(d.Schreiben("€"));
    EXPECT_TRUE(d.ZeileBeenden());
    ASSERT_TRUE(d.Schliessen());
    // "1g" gets three blanks to fill 5, "Größe" two to fill 7, and "16x12b" follows with no gap
    // because it overruns its field.
    EXPECT_EQ(DateiBytes("a.txt"), "   1g  Gr\xF6\xDF" "e16x12b\r\n\x80\r\n");
    EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{"a.txt"}) << "no temporary file left";
}

TEST(Textdatei, ReadsFieldsTokensAndLines) {
    Arbeitsordner ordner;
    DateiAnlegen("b.txt", "L     3\r\n    1.5000 Erdgescho\xDF \r\nK16x1  rot    12.5\t-3\r\nab\r\n");
    AnsiTextdatei d;
    ASSERT_TRUE(d.Oeffnen("b.txt"));
    std::string feld;
    std::int32_t n = 0;
    double x = 0;
    // Five characters are the L and four blanks. One blank stays in front of the 3, and
    // GanzzahlLesen skips it.
    EXPECT_TRUE(d.FeldLesen(5, feld));
    EXPECT_EQ(feld, "L    ");
    EXPECT_TRUE(d.GanzzahlLesen(n));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(d.ZeileUeberspringen());
    EXPECT_TRUE(d.ZahlLesen(x));
    EXPECT_DOUBLE_EQ(x, 1.5);
    // A width of -1 reads up to the line end and keeps the blanks on both sides. The CR LF itself
    // is not consumed, so ZeileUeberspringen is still needed to reach the next line.
    EXPECT_TRUE(d.FeldLesen(-1, feld));
    EXPECT_EQ(feld, " Erdgeschoß ") << "the rest of the line, converted";
    EXPECT_TRUE(d.ZeileUeberspringen());
    EXPECT_TRUE(d.FeldLesen(5, feld));
    EXPECT_EQ(feld, "K16x1");
    EXPECT_TRUE(d.FeldLesen(5, feld));
    EXPECT_EQ(feld, "  rot");
    EXPECT_TRUE(d.ZahlLesen(x));
    EXPECT_DOUBLE_EQ(x, 12.5);
    // The tab before -3 is skipped like a blank.
    EXPECT_TRUE(d.GanzzahlLesen(n));
    EXPECT_EQ(n, -3);
    EXPECT_TRUE(d.ZeileUeberspringen());
    EXPECT_FALSE(d.Dateiende());
    EXPECT_TRUE(d.FeldLesen(5, feld));
    EXPECT_EQ(feld, "ab") << "a field ends with its line";
    EXPECT_TRUE(d.ZeileUeberspringen());
    EXPECT_TRUE(d.Dateiende());
    EXPECT_TRUE(d.Schliessen());
}

TEST(Textdatei, ReadingFailures) {
    Arbeitsordner ordner;
    DateiAnlegen("c.txt", "  1.5x 2\r\n");
    AnsiTextdatei d;
    double x = 0;
    std::string feld;
    ASSERT_TRUE(d.Oeffnen("c.txt"));
    // The characters up to the next blank have to form a number as a whole: "1.5x" fails instead
    // of giving 1.5 and leaving the x.
    EXPECT_FALSE(d.ZahlLesen(x));
    EXPECT_EQ(d.Fehlertext(), "Ungültige numerische Eingabe");
    EXPECT_FALSE(d.FeldLesen(5, feld)) << "after a failure nothing more is read";
    // Closing reports the earlier failure again, so a caller can make a series of reads and still
    // learn from Schliessen that one of them went wrong.
    EXPECT_FALSE(d.Schliessen());

    DateiAnlegen("d.txt", "7\r\n");
    ASSERT_TRUE(d.Oeffnen("d.txt")) << "opening anew clears the failure";
    EXPECT_TRUE(d.ZahlLesen(x));
    // The search for a number runs across the CR LF after the 7 and reaches the end of the file,
    // which has an error text different from that for malformed digits.
    EXPECT_FALSE(d.ZahlLesen(x)) << "no number before the end of the file";
    EXPECT_EQ(d.Fehlertext(), "Lesen über das Dateiende hinaus");

    EXPECT_FALSE(d.Oeffnen("fehlt.txt"));
    EXPECT_EQ(d.Fehlertext(), "Datei nicht gefunden");
}

TEST(Textdatei, TheTargetChangesOnlyWhenTheWriteIsComplete) {
    Arbeitsordner ordner;
    DateiAnlegen("e.txt", "alt\r\n");
    {
        AnsiTextdatei d;
        ASSERT_TRUE(d.Erzeugen("e.txt"));
        ASSERT_TRUE(d.Schreiben("neu"));
        EXPECT_EQ(DateiBytes("e.txt"), "alt\r\n") << "the content goes beside the target first";
        // Abbrechen puts the object into the failed state with the given text. The calls after it
        // return false and leave that text in place.
        d.Abbrechen("Zu wenig Speicherplatz");
        EXPECT_FALSE(d.ZeileBeenden());
        EXPECT_FALSE(d.Schliessen());
        EXPECT_EQ(d.Fehlertext(), "Zu wenig Speicherplatz");
        EXPECT_EQ(DateiBytes("e.txt"), "alt\r\n");
        EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{"e.txt"}) << "no temporary file left";

        // Erzeugen starts afresh on the same object although the previous write was aborted. The
        // block then ends with this write still open, so the destructor has to drop it.
        ASSERT_TRUE(d.Erzeugen("e.txt"));
        ASSERT_TRUE(d.Schreiben("halb"));
    }  // dropped without closing
    EXPECT_EQ(DateiBytes("e.txt"), "alt\r\n");
    EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{"e.txt"}) << "no temporary file left";

    AnsiTextdatei d;
    ASSERT_TRUE(d.Erzeugen("e.txt"));
    ASSERT_TRUE(d.Schreiben("neu"));
    ASSERT_TRUE(d.Schliessen());
    // Schliessen adds no line end of its own; only ZeileBeenden writes CR LF.
    EXPECT_EQ(DateiBytes("e.txt"), "neu");
}

TEST(Textdatei, WritingFailures) {
    Arbeitsordner ordner;
    AnsiTextdatei d;
    EXPECT_FALSE(d.Erzeugen("fehlt/f.txt"));
    EXPECT_EQ(d.Fehlertext(), "Datei nicht gefunden");
    // With no file open after the failed Erzeugen, writing and closing return false instead of
    // passing unnoticed.
    EXPECT_FALSE(d.Schreiben("x"));
    EXPECT_FALSE(d.Schliessen());

    // A folder where the file should go: refused before anything is written.
    std::filesystem::create_directory("g.txt");
    // The inner folder makes g.txt non-empty, and its survival is checked below.
    std::filesystem::create_directory("g.txt/drin");
    EXPECT_FALSE(d.Erzeugen("g.txt"));
    EXPECT_FALSE(d.Schreiben("x"));
    EXPECT_FALSE(d.Schliessen());
    // The text still names the first cause, although Schreiben and Schliessen have failed since.
    EXPECT_EQ(d.Fehlertext(), "Keine gewöhnliche Datei");
    EXPECT_TRUE(std::filesystem::is_directory("g.txt/drin"));
    EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{"g.txt"}) << "no temporary file left";
}
