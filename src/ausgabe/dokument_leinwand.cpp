#include "ausgabe/dokument_leinwand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q3d {

namespace {

constexpr double MmJePunkt = 25.4 / 72;
constexpr double PixelJePunkt = 96.0 / 72;  // the screen's font size in pixels
// DejaVu Sans: the line's height and the ascent, in units of the font size.
constexpr double Zeilenhoehe = 1.164;
constexpr double Oberlaenge = 0.928;
// The one-pixel pen of the screen as a hairline on paper.
constexpr double Strich = 0.12;

}  // namespace

DokumentLeinwand::DokumentLeinwand(Dokument& d, double x, double y, int breite, int hoehe, double mmJePixel)
    : d_(d), x_(x), y_(y), breite_(breite), hoehe_(hoehe), k_(mmJePixel) {
    Schrift(8, false);
}

void DokumentLeinwand::Schrift(int groesse, bool fett) {
    schrift_.Punkt = (groesse > 0 ? groesse : 8) * PixelJePunkt * k_ / MmJePunkt;
    schrift_.Fett = fett;
}

double DokumentLeinwand::Schrifthoehe(int groesse) const { return groesse * PixelJePunkt * k_; }

void DokumentLeinwand::Rechteck(int x1, int y1, int x2, int y2) {
    if (Daneben(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) return;
    const Seitenpunkt a = Punkt(std::min(x1, x2), std::min(y1, y2));
    d_.Rechteck(a.x, a.y, std::abs(x2 - x1) * k_, std::abs(y2 - y1) * k_, pinsel_,
                solide_ ? std::optional<Farbwert>(Schwarz) : std::nullopt, Strich);
}

void DokumentLeinwand::Polygon(const std::vector<Bildpunkt>& punkte) {
    if (punkte.size() < 3) return;
    const auto [links, rechts] = std::minmax_element(punkte.begin(), punkte.end(), [](auto& a, auto& b) { return a.x < b.x; });
    const auto [oben, unten] = std::minmax_element(punkte.begin(), punkte.end(), [](auto& a, auto& b) { return a.y < b.y; });
    if (Daneben(links->x, oben->y, rechts->x, unten->y)) return;
    std::vector<Seitenpunkt> p;
    p.reserve(punkte.size());
    for (const Bildpunkt& b : punkte) p.push_back(Punkt(b.x, b.y));
    d_.Vieleck(p, pinsel_, solide_ ? std::optional<double>(Strich) : std::nullopt);
}

void DokumentLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
    if (Daneben(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) return;
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0, rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
    std::vector<Seitenpunkt> p;
    for (int i = 0; i < 24; ++i) {
        const double w = i * std::numbers::pi / 12;
        p.push_back(Punkt(mx + rx * std::cos(w), my + ry * std::sin(w)));
    }
    d_.Vieleck(p, pinsel_, solide_ ? std::optional<double>(Strich) : std::nullopt);
}

void DokumentLeinwand::LinieZu(int x, int y) {
    if (solide_ && !Daneben(std::min(x, stift_.x), std::min(y, stift_.y), std::max(x, stift_.x), std::max(y, stift_.y))) {
        const Seitenpunkt a = Punkt(stift_.x, stift_.y), b = Punkt(x, y);
        d_.Linie(a.x, a.y, b.x, b.y, Schwarz, Strich);
    }
    stift_ = {x, y};
}

void DokumentLeinwand::TextAus(int x, int y, const std::string& text) {
    // The screen gives names a white rim so that they read on dark stones;
    // on paper the rim would only be the same text four times more.
    if (schrift_.Farbe == Weiss && !deckend_) return;
    const double em = schrift_.Punkt * MmJePunkt;
    // No letter is wider than the font's size: the byte count bounds the width.
    if (Daneben(x, y, x + static_cast<double>(text.size()) * em / k_, y + em * Zeilenhoehe / k_)) return;
    const Seitenpunkt a = Punkt(x, y);
    if (deckend_) d_.Rechteck(a.x, a.y, TextBreite(text) * k_, em * Zeilenhoehe, pinsel_, std::nullopt, 0);
    d_.Text(a.x, a.y + em * Oberlaenge, text, schrift_);
}

int DokumentLeinwand::TextBreite(const std::string& text) {
    return static_cast<int>(std::ceil(d_.TextBreite(text, schrift_) / k_));
}

int DokumentLeinwand::TextHoehe(const std::string&) {
    return static_cast<int>(std::ceil(schrift_.Punkt * MmJePunkt * Zeilenhoehe / k_));
}

}  // namespace q3d
