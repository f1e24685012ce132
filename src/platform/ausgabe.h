// The two ports through which pictures and documents leave the program: a
// picture file (PNG, JPEG or WebP) and a paged document (the building instructions as
// PDF). The core lays out every page; the port only paints and writes.
#pragma once

#include <optional>
#include <string>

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

// A document of A4 portrait pages. Coordinates and sizes are millimetres
// from the top left corner of the page; a text stands on its baseline y.
class Dokument {
public:
    virtual ~Dokument() = default;
    static constexpr double SeitenBreite = 210;
    static constexpr double SeitenHoehe = 297;

    // Starts the document with its first page. Nothing reaches pfad before
    // Beenden, so a failed document never destroys the file that stood there.
    virtual bool Beginnen(const std::string& pfad, const std::string& titel) = 0;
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
    // Writes the document. False on failure; Fehlertext says why.
    virtual bool Beenden() = 0;
    virtual std::string Fehlertext() const = 0;
};

}  // namespace q3d
