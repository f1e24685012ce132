// Recording doubles of the two output ports: the pictures handed to the PNG
// port, and the pages, texts, pictures and lines of a document.
#pragma once

#include <string>
#include <vector>

#include "platform/ausgabe.h"

namespace q3d::test {

// Both classes store what the program hands to an output port in public fields, which a test reads
// afterwards, and both can be made to fail by a flag the test sets beforehand. A document fills up
// in call order: Beginnen opens the first page, NeueSeite appends another, and each drawing call
// lands on the last page. Nothing reaches the disk.
class BildausgabeDouble : public Bildausgabe {
public:
    struct Datei {
        std::string pfad;
        Rasterbild bild;
        Bildformat format = Bildformat::Png;
    };
    std::vector<Datei> geschrieben;
    bool scheitern = false;
    bool ohneWebp = false;  // as Qt without its image format plugins
    bool Speichern(const Rasterbild& bild, const std::string& pfad, Bildformat format) override {
        // A refused picture leaves no entry, so geschrieben holds only the successful calls.
        if (scheitern) return false;
        geschrieben.push_back({pfad, bild, format});
        return true;
    }
    // Only Webp can be refused here; Speichern does not consult this and would still record such a
    // picture.
    bool Kann(Bildformat format) const override { return !(ohneWebp && format == Bildformat::Webp); }
    std::string Fehlertext() const override { return "Dateizugriff verweigert"; }
};

class DokumentDouble : public Dokument {
public:
    struct Text {
        double x, y;
        std::string text;
        Schriftart art;
        Ausrichtung ausrichtung;
    };
    struct Bildchen {
        Rasterbild bild;
        double x, y, breite, hoehe;
    };
    struct Strich {
        double x1, y1, x2, y2;
        Farbwert farbe;
    };
    struct Vieleckzug {
        std::vector<Seitenpunkt> punkte;
        Farbwert farbe;
    };
    struct Seite {
        std::vector<Text> texte;
        std::vector<Bildchen> bilder;
        std::vector<Strich> linien;
        std::vector<Vieleckzug> vielecke;
        // Rectangles are only counted; their position and colours are dropped.
        int rechtecke = 0;
    };
    std::string pfad, titel;
    Seitenformat format = Seitenformat::A4;
    bool verworfen = false;
    // Empty until Beginnen; the drawing calls use seiten.back(), which needs at least one page.
    std::vector<Seite> seiten;
    bool beendet = false;
    bool scheitern = false;  // Beenden fails, as a full disk would

    bool Beginnen(const std::string& p, const std::string& t, Seitenformat f) override {
        pfad = p;
        titel = t;
        format = f;
        // Replaces the pages of an earlier document, so page 0 is always the first of the current
        // one.
        seiten.assign(1, Seite{});
        beendet = false;
        return true;
    }
    void NeueSeite() override { seiten.emplace_back(); }
    void Bild(const Rasterbild& b, double x, double y, double w, double h) override {
        seiten.back().bilder.push_back({b, x, y, w, h});
    }
    void Text(double x, double y, const std::string& t, const Schriftart& s, Ausrichtung a) override {
        seiten.back().texte.push_back({x, y, t, s, a});
    }
    // A fixed pitch: half a millimetre per point and character, a little
    // more for bold.
    double TextBreite(const std::string& t, const Schriftart& s) override {
        // Ten characters at 12 points give 6, in bold 7.2. size() counts bytes, so a character
        // stored in several bytes counts more than once.
        return static_cast<double>(t.size()) * s.Punkt * (s.Fett ? 0.06 : 0.05);
    }
    void Rechteck(double, double, double, double, std::optional<Farbwert>, std::optional<Farbwert>, double) override {
        ++seiten.back().rechtecke;
    }
    void Linie(double x1, double y1, double x2, double y2, Farbwert f, double) override {
        seiten.back().linien.push_back({x1, y1, x2, y2, f});
    }
    void Vieleck(const std::vector<Seitenpunkt>& p, Farbwert f, std::optional<double>) override {
        seiten.back().vielecke.push_back({p, f});
    }
    // The pages recorded so far stay readable.
    void Verwerfen() override { verworfen = true; }
    bool Beenden() override {
        // Set even when the call then fails, so a test can tell a failed finish from one never
        // tried.
        beendet = true;
        return !scheitern;
    }
    std::string Fehlertext() const override { return "Zu wenig Speicherplatz"; }

    // Every text of a page, in order.
    std::vector<std::string> Texte(size_t seite) const {
        std::vector<std::string> r;
        // Pages count from 0; at() throws for a page that does not exist.
        for (const auto& t : seiten.at(seite).texte) r.push_back(t.text);
        return r;
    }
    size_t Linien(size_t seite, Farbwert f) const {
        size_t n = 0;
        // The comparison adds 1 for a line of exactly this colour, else 0.
        for (const auto& l : seiten.at(seite).linien) n += l.farbe == f;
        return n;
    }
};

}  // namespace q3d::test
