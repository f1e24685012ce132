// A canvas whose drawing goes onto a page of a document as vector graphics:
// the layer plan and the parts' pictures of the building instructions are
// drawn by the same code as in the window, and their names stay text that
// a reader can search. One pixel of the canvas is MmJePixel millimetres on
// the page; fonts keep the size they have on the screen's 96 dots per inch
// relative to the pixels.
#pragma once

#include "platform/ausgabe.h"

namespace q3d {

class DokumentLeinwand final : public Leinwand {
public:
    DokumentLeinwand(Dokument& d, double x, double y, int breite, int hoehe, double mmJePixel);

    // The place on the page of the canvas's top left corner.
    void Verschieben(double x, double y) { x_ = x, y_ = y; }
    double MmJePixel() const { return k_; }
    // The height in millimetres of the font groesse's letters on the page.
    double Schrifthoehe(int groesse) const;

    int Breite() const override { return breite_; }
    int Hoehe() const override { return hoehe_; }
    void Groesse(int breite, int hoehe) override { breite_ = breite, hoehe_ = hoehe; }
    void PinselFarbe(Farbwert c) override { pinsel_ = c; }
    Farbwert AktPinselFarbe() const override { return pinsel_; }
    void StiftSolide(bool solide) override { solide_ = solide; }
    void Schrift(int groesse, bool fett) override;
    void Schriftfarbe(Farbwert c) override { schrift_.Farbe = c; }
    void Rechteck(int x1, int y1, int x2, int y2) override;
    void Polygon(const std::vector<Bildpunkt>& punkte) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void BewegeZu(int x, int y) override { stift_ = {x, y}; }
    void LinieZu(int x, int y) override;
    void TextAus(int x, int y, const std::string& text) override;
    void TextHintergrund(bool deckend) override { deckend_ = deckend; }
    int TextBreite(const std::string& text) override;
    int TextHoehe(const std::string& text) override;
    Rasterbild Abbild() const override { return {}; }

private:
    Seitenpunkt Punkt(double x, double y) const { return {x_ + x * k_, y_ + y * k_}; }
    // Does the box of canvas pixels lie wholly beside the canvas? What is
    // drawn there never shows on the page (a part of a large plan is the
    // whole plan moved under its clip), so it is left out of the document.
    bool Daneben(double x0, double y0, double x1, double y1) const {
        return x1 < -1 || y1 < -1 || x0 > breite_ + 1 || y0 > hoehe_ + 1;
    }

    Dokument& d_;
    double x_, y_;
    int breite_, hoehe_;
    double k_;
    Farbwert pinsel_ = Weiss;
    bool solide_ = true;
    bool deckend_ = true;
    Schriftart schrift_;
    Bildpunkt stift_;
};

}  // namespace q3d
