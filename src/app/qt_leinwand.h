// The canvas of an image (Bau, Model, Lageplan): a QImage of the image's
// logical size times the screen's pixel ratio, drawn with QPainter in
// logical pixels and in the font DejaVu Sans, so that a picture comes out
// the same on every machine and sharp on a screen of high resolution.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRegion>
#include <optional>

#include "platform/ports.h"

namespace q3d::app {

QColor QFarbe(Farbwert c);

class QtLeinwand : public Leinwand {
public:
    QtLeinwand(int breite, int hoehe);

    // A fresh white picture of the given size.
    void Groesse(int breite, int hoehe) override;
    // Device pixels per logical pixel (the screen's pixel ratio, at least
    // 1); a new ratio gives a fresh white picture of the same logical size.
    void Pixelfaktor(double faktor);
    double Pixelfaktor() const { return faktor_; }
    // The picture as drawn so far (ends the painting in progress), carrying
    // its pixel ratio.
    const QImage& Bild();
    // True when something was drawn since the last call.
    bool Geaendert();

    int Breite() const override;
    int Hoehe() const override;
    void PinselFarbe(Farbwert c) override;
    Farbwert AktPinselFarbe() const override;
    void StiftSolide(bool solide) override;
    void Schrift(int groesse, bool fett) override;
    void Schriftfarbe(Farbwert c) override;
    void Rechteck(int x1, int y1, int x2, int y2) override;
    void Polygon(const std::vector<Bildpunkt>& punkte) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void BewegeZu(int x, int y) override;
    void LinieZu(int x, int y) override;
    void TextAus(int x, int y, const std::string& text) override;
    void TextHintergrund(bool deckend) override;
    int TextBreite(const std::string& text) override;
    int TextHoehe(const std::string& text) override;
    bool Ausschnitt(const std::vector<Bildrechteck>& rechtecke) override;
    void AusschnittAufheben() override;
    // In device pixels: the logical size times the pixel ratio.
    Rasterbild Abbild() const override;
    Rasterbild Teilabbild(const Bildrechteck& box) const override;

private:
    // One painter stays open across the drawing calls of a handler: opening
    // one per call would cost more than drawing a face.
    QPainter& Maler();
    void StiftUndPinsel(QPainter& p) const;
    // Above a ratio of 1 outlines are drawn apart from fills.
    bool Fein() const { return faktor_ != 1.0; }

    int breite_ = 1, hoehe_ = 1;  // logical size
    double faktor_ = 1.0;
    QImage bild_;
    mutable QPainter maler_;  // Abbild ends it to read a finished picture
    Farbwert pinsel_ = Weiss;
    bool solide_ = true;
    QFont schrift_;
    QColor schriftfarbe_ = Qt::black;
    bool textDeckend_ = true;
    std::optional<QRegion> ausschnitt_;  // none: drawing is not limited
    QPoint stift_;
    bool geaendert_ = true;
};

}  // namespace q3d::app
