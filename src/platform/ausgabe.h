// The two ports through which pictures and documents leave the program: a
// picture file (PNG, JPEG or WebP) and a paged document (the building instructions as
// PDF). The core lays out every page; the port only paints and writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace q3d {

// The formats a picture file can take. PNG keeps every pixel; JPEG and
// WebP are for sending a picture on.
enum class Bildformat { Png, Jpeg, Webp };

class Bildausgabe {
public:
    virtual ~Bildausgabe() = default;
    // Writes the picture in the format. False on failure; Fehlertext says why.
    virtual bool Speichern(const Rasterbild& bild, const std::string& pfad, Bildformat format = Bildformat::Png) = 0;
    // Whether this port can write the format at all (WebP needs a plugin).
    virtual bool Kann(Bildformat format) const = 0;
    virtual std::string Fehlertext() const = 0;
};

struct Schriftart {
    double Punkt = 10;  // size in typographic points
    bool Fett = false;
    Farbwert Farbe = Schwarz;
};

enum class Ausrichtung { Links, Mitte, Rechts };

// The paper of a document, portrait.
enum class Seitenformat { A4, Letter };

struct Seitenmasse {
    double Breite, Hoehe;  // millimetres
};
inline constexpr Seitenmasse Papier(Seitenformat f) {
    return f == Seitenformat::Letter ? Seitenmasse{215.9, 279.4} : Seitenmasse{210, 297};
}

struct Seitenpunkt {
    double x, y;  // millimetres from the top left corner of the page
};

// A document of portrait pages. Coordinates and sizes are millimetres
// from the top left corner of the page; a text stands on its baseline y.
class Dokument {
public:
    virtual ~Dokument() = default;

    // Starts the document with its first page. Nothing reaches pfad before
    // Beenden, so a failed document never destroys the file that stood there.
    virtual bool Beginnen(const std::string& pfad, const std::string& titel,
                          Seitenformat format = Seitenformat::A4) = 0;
    // Starts the document on a printer after the print dialog; false when
    // the user cancels it or there is no printer. The pages are the same.
    virtual bool DruckBeginnen(const std::string& titel, Seitenformat format) {
        (void)titel, (void)format;
        return false;
    }
    virtual void NeueSeite() = 0;
    // The picture stretched into the rectangle, pixels kept sharp.
    virtual void Bild(const Rasterbild& bild, double x, double y, double breite, double hoehe) = 0;
    // x is the left edge, the middle or the right edge, as `a` says.
    virtual void Text(double x, double y, const std::string& text, const Schriftart& s,
                      Ausrichtung a = Ausrichtung::Links) = 0;
    virtual double TextBreite(const std::string& text, const Schriftart& s) = 0;
    // A rectangle filled and/or outlined (outline width in millimetres).
    virtual void Rechteck(double x, double y, double breite, double hoehe, std::optional<Farbwert> fuellung,
                          std::optional<Farbwert> rand, double staerke) = 0;
    virtual void Linie(double x1, double y1, double x2, double y2, Farbwert farbe, double staerke) = 0;
    // A closed polygon filled with its colour, outlined in black at the
    // width given when rand is set.
    virtual void Vieleck(const std::vector<Seitenpunkt>& punkte, Farbwert fuellung, std::optional<double> rand) = 0;
    // Limits what is painted to the rectangle until ZuschnittAufheben.
    virtual void Zuschnitt(double x, double y, double breite, double hoehe) { (void)x, (void)y, (void)breite, (void)hoehe; }
    virtual void ZuschnittAufheben() {}
    // Writes the document. False on failure; Fehlertext says why.
    virtual bool Beenden() = 0;
    // Drops the document begun: nothing is written, the old file stays.
    virtual void Verwerfen() = 0;
    virtual std::string Fehlertext() const = 0;
};

}  // namespace q3d
