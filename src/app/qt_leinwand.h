// The canvas of an image (Bau, Model, Lageplan): a QImage at the image's
// logical size, drawn with QPainter in the font DejaVu Sans so that a picture
// comes out the same on every machine.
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
    // The picture as drawn so far (ends the painting in progress).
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
    Rasterbild Abbild() const override;

private:
    // One painter stays open across the drawing calls of a handler: opening
    // one per call would cost more than drawing a face.
    QPainter& Maler();
    void StiftUndPinsel(QPainter& p) const;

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
