// The ports through which the core talks to the world instead of a window
// toolkit. The Qt front end implements them; the tests implement them with
// recording doubles (tests/support/). Nothing here may include a Qt header.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace q3d {

// A colour as the core computes it: red in the lowest byte, green in the
// second, blue in the third.
using Farbwert = std::uint32_t;

constexpr Farbwert Rgb(int r, int g, int b) {
    return static_cast<Farbwert>(r & 0xff) | (static_cast<Farbwert>(g & 0xff) << 8) |
           (static_cast<Farbwert>(b & 0xff) << 16);
}
constexpr int RotVon(Farbwert c) { return static_cast<int>(c & 0xff); }
constexpr int GruenVon(Farbwert c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int BlauVon(Farbwert c) { return static_cast<int>((c >> 16) & 0xff); }

constexpr Farbwert Weiss = Rgb(255, 255, 255);
constexpr Farbwert Schwarz = Rgb(0, 0, 0);
// The window colour that texts on the images have as background.
constexpr Farbwert Fensterfarbe = Rgb(240, 240, 240);

struct Bildpunkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Bildpunkt&, const Bildpunkt&) = default;
};

// A rectangle of an image in pixels, right and bottom edge excluded.
struct Bildrechteck {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Bildrechteck&, const Bildrechteck&) = default;
};

// A picture handed to the printer: rows of colours, red in the lowest byte.
struct Rasterbild {
    int Breite = 0;
    int Hoehe = 0;
    std::vector<Farbwert> Pixel;  // Breite * Hoehe, row after row
};

// The pixels of b within the box (as far as it lies within b).
inline Rasterbild Bildausschnitt(const Rasterbild& b, const Bildrechteck& box) {
    const int x1 = std::clamp(box.x1, 0, b.Breite), x2 = std::clamp(box.x2, x1, b.Breite);
    const int y1 = std::clamp(box.y1, 0, b.Hoehe), y2 = std::clamp(box.y2, y1, b.Hoehe);
    Rasterbild t{x2 - x1, y2 - y1, {}};
    t.Pixel.reserve(static_cast<size_t>(t.Breite) * static_cast<size_t>(t.Hoehe));
    for (int y = y1; y < y2 && t.Breite > 0; ++y) {
        const auto zeile = b.Pixel.begin() + static_cast<std::ptrdiff_t>(y) * b.Breite;
        t.Pixel.insert(t.Pixel.end(), zeile + x1, zeile + x2);
    }
    return t;
}

// One drawing surface (the images Bau, Model, Lageplan). The pen is always
// black and one pixel wide; only its style switches between solid and clear.
class Leinwand {
public:
    virtual ~Leinwand() = default;
    virtual int Breite() const = 0;
    virtual int Hoehe() const = 0;
    // The image got a new size (the layer plan takes the building view's):
    // a fresh white picture of that size. A canvas of fixed size keeps its own.
    virtual void Groesse(int breite, int hoehe) {
        (void)breite;
        (void)hoehe;
    }
    virtual void PinselFarbe(Farbwert c) = 0;
    virtual Farbwert AktPinselFarbe() const = 0;
    virtual void StiftSolide(bool solide) = 0;
    virtual void Schrift(int groesse, bool fett) = 0;
    virtual void Schriftfarbe(Farbwert c) = 0;
    // Rectangle from (x1, y1) to (x2, y2), right and bottom edge excluded,
    // filled with the brush and outlined with the pen when it is solid.
    virtual void Rechteck(int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(const std::vector<Bildpunkt>& punkte) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void BewegeZu(int x, int y) = 0;
    virtual void LinieZu(int x, int y) = 0;
    // Text with its top left corner at (x, y) on the brush colour, or with
    // no background at all while the text background is switched off.
    virtual void TextAus(int x, int y, const std::string& text) = 0;
    virtual void TextHintergrund(bool deckend) { (void)deckend; }
    virtual int TextBreite(const std::string& text) = 0;
    virtual int TextHoehe(const std::string& text) = 0;
    // Limits all drawing to the union of the rectangles until
    // AusschnittAufheben; the pixels inside come out exactly as without the
    // limit. False when the canvas cannot limit its drawing: it then keeps
    // drawing everywhere.
    virtual bool Ausschnitt(const std::vector<Bildrechteck>& rechtecke) {
        (void)rechtecke;
        return false;
    }
    virtual void AusschnittAufheben() {}
    // The picture drawn so far (printing hands it to the printer).
    virtual Rasterbild Abbild() const = 0;
    // The part of that picture within the box, in the picture's own pixels
    // (a finer screen's picture has more than the canvas's units).
    virtual Rasterbild Teilabbild(const Bildrechteck& box) const { return Bildausschnitt(Abbild(), box); }
};

// Message boxes. Questions have Yes and No; No cancels.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    virtual void Meldung(const std::string& text) = 0;
    virtual bool Frage(const std::string& text) = 0;
    // The application's standard error box (input/output and conversion errors).
    virtual void Fehler(const std::string& text) = 0;
};

struct Dateifilter {
    std::string Erweiterung;  // default extension without the dot, e.g. "q3d"
    std::string Dateiname;    // proposed name, e.g. "Quirlo"
    std::string Filter;       // "*.q3d|*.q3d|*.*|*.*"
};

// File choosers. The chosen file's folder becomes the working directory.
class Dateiwahl {
public:
    virtual ~Dateiwahl() = default;
    virtual std::optional<std::string> Oeffnen(const Dateifilter& f) = 0;
    virtual std::optional<std::string> Speichern(const Dateifilter& f) = 0;
};

class Drucker {
public:
    virtual ~Drucker() = default;
    // The print dialog; false when the user cancels.
    virtual bool Dialog() = 0;
    // The file the dialog proposes when the user prints into a file.
    virtual void Dateivorschlag(const std::string& pfad) { (void)pfad; }
    virtual int SeitenBreite() const = 0;  // device pixels
    virtual int SeitenHoehe() const = 0;
    // One page with the picture stretched into the rectangle (x1, y1)-(x2, y2).
    virtual bool SeiteDrucken(const Rasterbild& bild, int x1, int y1, int x2, int y2) = 0;
};

// The one 250 ms timer. The front end calls Timer1Timer on each tick.
class Zeitgeber {
public:
    virtual ~Zeitgeber() = default;
    virtual void Ein(bool an) = 0;
    virtual bool IstEin() const = 0;
};

// Hourglass cursor and ProgressBar1.
class Fortschritt {
public:
    virtual ~Fortschritt() = default;
    virtual void Sanduhr(bool an) = 0;
    virtual void Maximum(int m) = 0;
    virtual void Position(int p) = 0;
    virtual void Schrittweite(int s) = 0;
    virtual void Schritt() = 0;
    virtual void Sichtbar(bool s) = 0;
    // True once the user asked to stop the computation that shows the bar
    // (the Escape key); asked now and then by computations that can stop.
    virtual bool Abbruch() { return false; }
    // The pages of a long output: "Seite N von M" with a cancel button.
    // Returns false once the user has cancelled; Seiten(0, 0) closes it.
    virtual bool Seiten(int seite, int seiten) {
        (void)seite, (void)seiten;
        return true;
    }
};

// Progress nobody watches: a run without a window, a benchmark, a long test.
class OhneFortschritt final : public Fortschritt {
public:
    void Sanduhr(bool) override {}
    void Maximum(int) override {}
    void Position(int) override {}
    void Schrittweite(int) override {}
    void Schritt() override {}
    void Sichtbar(bool) override {}
};

// The raw bytes of a metafile picture on the clipboard, if there is one.
class Zwischenablage {
public:
    virtual ~Zwischenablage() = default;
    virtual std::optional<std::vector<std::uint8_t>> Metafile() = 0;
};

// Shows a dialog of the core (Form2, Form3) modally; returns when the core
// closes it (Formular::Offen becomes false) or the user closes its window.
class Formulare {
public:
    virtual ~Formulare() = default;
    virtual void ModalZeigen(const std::string& formularName) = 0;
    // The manual in a window of its own; without a screen there is none.
    virtual void HandbuchZeigen() {}
    // The finished photo (PNG) in a window of its own with "Speichern unter …";
    // without a screen there is none.
    virtual void FotoZeigen(const std::string& png) { (void)png; }
    // The width in pixels that a grid column needs to show this text whole
    // in the window's font, the cell's padding and grid line included; 0
    // where nothing is measured (no window): the design widths stay.
    virtual int Zellbreite(const std::string& text) {
        (void)text;
        return 0;
    }
    // The width of a caption in the window's font, bold or not; 0 where
    // nothing is measured.
    virtual int Textbreite(const std::string& text, bool fett) {
        (void)text;
        (void)fett;
        return 0;
    }
};

// The shared text file through which every file of the program is written
// and read, one operation at a time. Inside the program texts are UTF-8; the
// file itself is Windows-1252 with CR LF line ends. Every call returns false
// when it fails; Fehlertext then gives the reason in the user's language.
// After a failure nothing more is read or written until the file is opened
// or created anew.
// No number in the program's files lies beyond this magnitude: a building
// a thousand kilometres wide is no building, and below it the four decimals
// of a file survive in a double exactly.
inline constexpr double GroessteDateizahl = 1e9;

class Textdatei {
public:
    virtual ~Textdatei() = default;

    // Writing. The content goes the program's one safe way
    // (platform/sicheres_schreiben.h): a temporary file beside the file the
    // name really names, which only a successful Schliessen puts in the
    // target's place, so a failed write never destroys the file that stood
    // there. Erzeugen refuses a write-protected target and one that is no
    // regular file.
    virtual bool Erzeugen(const std::string& name) = 0;
    // The text right-aligned in a field of `breite` characters; a longer text
    // is written whole.
    virtual bool Schreiben(const std::string& text, int breite = 0) = 0;
    virtual bool ZeileBeenden() = 0;

    // Reading.
    virtual bool Oeffnen(const std::string& name) = 0;
    // Up to `anzahl` characters of the current line, fewer where the line
    // ends sooner (anzahl < 0: the rest of the line); the line end stays.
    virtual bool FeldLesen(int anzahl, std::string& feld) = 0;
    // Numbers are tokens: blanks, tabs and line ends before them are
    // skipped; a token ends at a blank, a tab or a line end.
    virtual bool ZahlLesen(double& zahl) = 0;
    virtual bool GanzzahlLesen(std::int32_t& zahl) = 0;
    // Skips the rest of the current line and its line end.
    virtual bool ZeileUeberspringen() = 0;
    virtual bool Dateiende() const = 0;
    // The line (from 1) that reading stands in, or where it failed, so that
    // a message can name it; 0 when it is not known.
    virtual int Zeile() const { return 0; }

    // Ends reading or writing. A written file replaces its target here;
    // after an earlier failure the temporary file is removed instead and the
    // result is false.
    virtual bool Schliessen() = 0;
    virtual std::string Fehlertext() const = 0;
};

}  // namespace q3d
