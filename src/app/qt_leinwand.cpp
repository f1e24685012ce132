#include "app/qt_leinwand.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <utility>

namespace q3d::app {

namespace {

// The canvas sizes fonts in points at 96 dots per inch, whatever the screen.
constexpr int BildDpm = 3780;

// At a ratio of 1 the cosmetic pen draws the pixels right of and below the
// line between two points. Above it, a line is a stroke one logical pixel
// wide along the line half a pixel further right and down, with square
// ends: it covers the same logical pixels, in steps of device pixels, and
// reaches no further than one pixel beyond its points, as a partial redraw
// of the building view expects. The stroke is filled as a polygon: Qt's
// line rasteriser gives other pixels where a clip cuts the line, a fill
// gives the same ones with and without it.
void Strich(QPainter& p, QPointF a, QPointF b) {
    const QPointF halb(0.5, 0.5);
    a += halb;
    b += halb;
    const QPointF d = b - a;
    const double laenge = std::hypot(d.x(), d.y());
    const QPointF u = laenge > 0 ? d * (0.5 / laenge) : QPointF(0.5, 0), n(-u.y(), u.x());
    const QPointF ecken[4] = {a - u + n, b + u + n, b + u - n, a - u - n};
    p.drawConvexPolygon(ecken, 4);
}

// The pen and brush for Strich.
void Striche(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
}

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
    breite_ = std::max(breite, 1);
    hoehe_ = std::max(hoehe, 1);
    // Whole device pixels that cover the logical picture.
    const auto geraet = [this](int n) { return static_cast<int>(std::ceil(n * faktor_ - 1e-9)); };
    bild_ = QImage(geraet(breite_), geraet(hoehe_), QImage::Format_RGB32);
    bild_.setDevicePixelRatio(faktor_);
    // Fonts are sized by the logical resolution, so a text is as wide in
    // logical pixels at every ratio.
    bild_.setDotsPerMeterX(BildDpm);
    bild_.setDotsPerMeterY(BildDpm);
    bild_.fill(Qt::white);
    geaendert_ = true;
}

void QtLeinwand::Pixelfaktor(double faktor) {
    faktor = std::max(faktor, 1.0);
    if (faktor == faktor_) return;
    faktor_ = faktor;
    Groesse(breite_, hoehe_);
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

int QtLeinwand::Breite() const { return breite_; }
int QtLeinwand::Hoehe() const { return hoehe_; }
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
    if (solide_ && Fein()) {
        Striche(p);
        const QPointF ecken[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        for (int j = 0; j < 4; ++j) Strich(p, ecken[j], ecken[(j + 1) % 4]);
    } else if (solide_) {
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
    if (!Fein()) {
        StiftUndPinsel(p);
        p.drawPolygon(poly, Qt::OddEvenFill);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QFarbe(pinsel_));
    p.drawPolygon(poly, Qt::OddEvenFill);
    if (!solide_) return;
    Striche(p);
    for (qsizetype j = 0; j < poly.size(); ++j) Strich(p, poly[j], poly[(j + 1) % poly.size()]);
}

void QtLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect r = Flaeche(x1, y1, x2, y2);
    if (r.isEmpty()) return;
    QPainter& p = Maler();
    StiftUndPinsel(p);
    if (!solide_)
        p.drawEllipse(r);
    else if (!Fein())
        p.drawEllipse(r.adjusted(0, 0, -1, -1));
    else {
        // The ring of a pen one pixel wide, filled for the reason of Strich.
        p.setPen(Qt::NoPen);
        p.drawEllipse(r);
        QPainterPath kreis;
        kreis.addEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        QPainterPathStroker ring;
        ring.setWidth(1.0);
        p.fillPath(ring.createStroke(kreis), Qt::black);
    }
}

void QtLeinwand::BewegeZu(int x, int y) { stift_ = QPoint(x, y); }

void QtLeinwand::LinieZu(int x, int y) {
    const QPoint ziel(x, y);
    if (solide_ && Fein()) {
        QPainter& p = Maler();
        Striche(p);
        Strich(p, stift_, ziel);
    } else if (solide_) {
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

Rasterbild QtLeinwand::Abbild() const { return QtLeinwand::Teilabbild({0, 0, bild_.width(), bild_.height()}); }

Rasterbild QtLeinwand::Teilabbild(const Bildrechteck& box) const {
    if (maler_.isActive()) maler_.end();
    const int x1 = std::clamp(box.x1, 0, bild_.width()), x2 = std::clamp(box.x2, x1, bild_.width());
    const int y1 = std::clamp(box.y1, 0, bild_.height()), y2 = std::clamp(box.y2, y1, bild_.height());
    Rasterbild b;
    b.Breite = x2 - x1;
    b.Hoehe = y2 - y1;
    b.Pixel.resize(static_cast<size_t>(b.Breite) * static_cast<size_t>(b.Hoehe));
    // Rows apart, so that the compiler may convert many pixels at once.
    for (int y = 0; y < b.Hoehe; ++y) {
        const QRgb* __restrict zeile = reinterpret_cast<const QRgb*>(bild_.constScanLine(y1 + y)) + x1;
        Farbwert* __restrict ziel = b.Pixel.data() + static_cast<size_t>(y) * static_cast<size_t>(b.Breite);
        for (int x = 0; x < b.Breite; ++x) ziel[x] = Rgb(qRed(zeile[x]), qGreen(zeile[x]), qBlue(zeile[x]));
    }
    return b;
}

}  // namespace q3d::app
