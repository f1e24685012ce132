#include "app/qt_leinwand.h"

#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>
#include <utility>

namespace q3d::app {

namespace {

// The canvas sizes fonts in points at 96 dots per inch, whatever the screen.
constexpr int BildDpm = 3780;

QFont Bildschrift(int groesse, bool fett) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(groesse > 0 ? groesse : 8);
    f.setBold(fett);
    // Unsmoothed, fully hinted glyphs: crisp like the rest of the picture and
    // the same pixels wherever the font's rasteriser is the same.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The rectangle a GDI-style call (x1, y1)-(x2, y2) covers, right and bottom
// edge excluded; corners given in any order.
QRect Flaeche(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

}  // namespace

QColor QFarbe(Farbwert c) { return QColor(RotVon(c), GruenVon(c), BlauVon(c)); }

QtLeinwand::QtLeinwand(int breite, int hoehe) : schrift_(Bildschrift(8, false)) { Groesse(breite, hoehe); }

void QtLeinwand::Groesse(int breite, int hoehe) {
    if (maler_.isActive()) maler_.end();
    bild_ = QImage(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32);
    bild_.setDotsPerMeterX(BildDpm);
    bild_.setDotsPerMeterY(BildDpm);
    bild_.fill(Qt::white);
    geaendert_ = true;
}

const QImage& QtLeinwand::Bild() {
    if (maler_.isActive()) maler_.end();
    return bild_;
}

bool QtLeinwand::Geaendert() { return std::exchange(geaendert_, false); }

QPainter& QtLeinwand::Maler() {
    if (!maler_.isActive()) {
        maler_.begin(&bild_);
        maler_.setRenderHint(QPainter::Antialiasing, false);
        if (ausschnitt_) maler_.setClipRegion(*ausschnitt_);
    }
    geaendert_ = true;
    return maler_;
}

void QtLeinwand::StiftUndPinsel(QPainter& p) const {
    if (solide_)
        p.setPen(QPen(Qt::black, 0));  // cosmetic: one pixel at any scale
    else
        p.setPen(Qt::NoPen);
    p.setBrush(QFarbe(pinsel_));
}

int QtLeinwand::Breite() const { return bild_.width(); }
int QtLeinwand::Hoehe() const { return bild_.height(); }
void QtLeinwand::PinselFarbe(Farbwert c) { pinsel_ = c; }
Farbwert QtLeinwand::AktPinselFarbe() const { return pinsel_; }
void QtLeinwand::StiftSolide(bool solide) { solide_ = solide; }
void QtLeinwand::Schrift(int groesse, bool fett) { schrift_ = Bildschrift(groesse, fett); }
void QtLeinwand::Schriftfarbe(Farbwert c) { schriftfarbe_ = QFarbe(c); }

void QtLeinwand::Rechteck(int x1, int y1, int x2, int y2) {
    const QRect r = Flaeche(x1, y1, x2, y2);
    if (r.isEmpty()) return;
    QPainter& p = Maler();
    p.fillRect(r, QFarbe(pinsel_));
    if (solide_) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline of a w x h rectangle spans w + 1 pixels in Qt.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void QtLeinwand::Polygon(const std::vector<Bildpunkt>& punkte) {
    if (punkte.empty()) return;
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(punkte.size()));
    for (const Bildpunkt& b : punkte) poly << QPoint(b.x, b.y);
    QPainter& p = Maler();
    StiftUndPinsel(p);
    p.drawPolygon(poly, Qt::OddEvenFill);
}

void QtLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect r = Flaeche(x1, y1, x2, y2);
    if (r.isEmpty()) return;
    QPainter& p = Maler();
    StiftUndPinsel(p);
    p.drawEllipse(solide_ ? r.adjusted(0, 0, -1, -1) : r);
}

void QtLeinwand::BewegeZu(int x, int y) { stift_ = QPoint(x, y); }

void QtLeinwand::LinieZu(int x, int y) {
    const QPoint ziel(x, y);
    if (solide_) {
        QPainter& p = Maler();
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(stift_, ziel);
    }
    stift_ = ziel;
}

void QtLeinwand::TextAus(int x, int y, const std::string& text) {
    const QString t = QString::fromStdString(text);
    QPainter& p = Maler();
    p.setFont(schrift_);
    const QFontMetrics m(schrift_, &bild_);
    if (textDeckend_) p.fillRect(QRect(x, y, m.horizontalAdvance(t), m.height()), QFarbe(pinsel_));
    p.setPen(schriftfarbe_);
    p.drawText(QPoint(x, y + m.ascent()), t);
}

void QtLeinwand::TextHintergrund(bool deckend) { textDeckend_ = deckend; }

int QtLeinwand::TextBreite(const std::string& text) {
    return QFontMetrics(schrift_, &bild_).horizontalAdvance(QString::fromStdString(text));
}

int QtLeinwand::TextHoehe(const std::string&) { return QFontMetrics(schrift_, &bild_).height(); }

// The raster engine clips spans and pixels, so what is drawn inside the
// region is what would be drawn there without it. A painter that is open
// is ended, so that the region is in force from its next beginning: a new
// region set on an open painter whose clipping was switched off left
// parts of the picture unclipped.
bool QtLeinwand::Ausschnitt(const std::vector<Bildrechteck>& rechtecke) {
    QRegion r;
    for (const Bildrechteck& b : rechtecke) r += Flaeche(b.x1, b.y1, b.x2, b.y2);
    ausschnitt_ = r;
    if (maler_.isActive()) maler_.end();  // the next painting begins with the region
    return true;
}

void QtLeinwand::AusschnittAufheben() {
    ausschnitt_.reset();
    if (maler_.isActive()) maler_.setClipping(false);
}

Rasterbild QtLeinwand::Abbild() const {
    if (maler_.isActive()) maler_.end();
    Rasterbild b;
    b.Breite = bild_.width();
    b.Hoehe = bild_.height();
    b.Pixel.resize(static_cast<size_t>(b.Breite) * static_cast<size_t>(b.Hoehe));
    Farbwert* ziel = b.Pixel.data();
    for (int y = 0; y < b.Hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild_.constScanLine(y));
        for (int x = 0; x < b.Breite; ++x) *ziel++ = Rgb(qRed(zeile[x]), qGreen(zeile[x]), qBlue(zeile[x]));
    }
    return b;
}

}  // namespace q3d::app
