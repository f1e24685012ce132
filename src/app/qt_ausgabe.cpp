/*
 * Encodes raster pictures as image files and draws paged documents, measured in millimetres, into
 * a PDF or onto a printer. A picture is encoded in memory first and reaches the disk only when
 * that worked. A document starts with Beginnen (PDF) or DruckBeginnen (printer), which choose the
 * device, set the scale einheit_ and start the shared painter maler_. The drawing calls need that
 * start, and Beenden or Verwerfen closes the run. PDF bytes collect in puffer_ and go to datei_
 * only in Beenden.
 */
#include "app/qt_ausgabe.h"

#include <QFontMetricsF>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QBuffer>
#include <QPolygonF>
#include <QPrintDialog>
#include <algorithm>

#include "app/qt_leinwand.h"
#include "app/qt_ports.h"

namespace q3d::app {

namespace {

constexpr int Aufloesung = 600;  // device units per inch of the PDF writer

constexpr const char* Schreibfehler = "Fehler beim Schreiben der Datei";

// The lossy formats at a quality that keeps the thin edges and small
// letters of the plans readable.
constexpr int Qualitaet = 90;

// The names are lower case because Kann looks them up, case-sensitively, in Qt's own list.
QByteArray FormatName(Bildformat format) {
    switch (format) {
        case Bildformat::Jpeg: return "jpeg";
        case Bildformat::Webp: return "webp";
        case Bildformat::Png: break;
    }
    return "png";
}

}  // namespace

// Qt loads some formats as plugins, so the answer can differ between installations.
bool QtBildausgabe::Kann(Bildformat format) const {
    return QImageWriter::supportedImageFormats().contains(FormatName(format));
}

bool QtBildausgabe::Speichern(const Rasterbild& bild, const std::string& pfad, Bildformat format) {
    fehler_.clear();
    QByteArray bytes;
    QBuffer puffer(&bytes);
    QImageWriter schreiber(&puffer, FormatName(format));
    // For PNG, Qt takes the quality as a compression level, so it keeps its default.
    if (format != Bildformat::Png) schreiber.setQuality(Qualitaet);
    // JPEG has no alpha channel; the pictures are opaque anyway.
    const QImage q = format == Bildformat::Jpeg ? QtBild(bild).convertToFormat(QImage::Format_RGB32) : QtBild(bild);
    if (!puffer.open(QIODevice::WriteOnly) || !schreiber.write(q)) {
        fehler_ = Schreibfehler;
        return false;
    }
    puffer.close();
    return DateiSchreiben(pfad, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), fehler_);
}

QtDokument::QtDokument() = default;
QtDokument::QtDokument(QWidget* fenster) : fenster_(fenster) {}

QtDokument::~QtDokument() {
    // A painter has to end while its device still exists.
    if (maler_.isActive()) maler_.end();
}

namespace {

QPageLayout Seitenlayout(Seitenformat format) {
    // With zero margins the origin is the corner of the paper, so page coordinates count from
    // there.
    return QPageLayout(QPageSize(format == Seitenformat::Letter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

// The printer wins if both devices exist, so each start drops the other kind. Before a start the
// result is null.
QPagedPaintDevice* QtDokument::Geraet() const {
    if (drucker_) return drucker_.get();
    return schreiber_.get();
}

bool QtDokument::Malen(QPagedPaintDevice* geraet, Seitenformat format) {
    geraet->setPageLayout(Seitenlayout(format));
    // Device units per millimetre: at 600 per inch this is 600 / 25.4, about 23.62, so 10 mm
    // become about 236 units.
    einheit_ = geraet->logicalDpiX() / 25.4;
    return maler_.begin(geraet);
}

bool QtDokument::Beginnen(const std::string& pfad, const std::string& titel, Seitenformat format) {
    pfad_ = pfad;
    fehler_.clear();
    if (maler_.isActive()) maler_.end();
    drucker_.reset();
    if (!datei_.Beginnen(pfad)) {
        fehler_ = datei_.Fehlertext();
        return false;
    }
    // The writer points at puffer_, so it goes before the buffer is emptied. QBuffer accepts new
    // data only while closed, hence close, setData, open.
    schreiber_.reset();
    puffer_.close();
    puffer_.setData(QByteArray());
    puffer_.open(QIODevice::WriteOnly);
    schreiber_ = std::make_unique<QPdfWriter>(&puffer_);
    schreiber_->setResolution(Aufloesung);
    schreiber_->setTitle(QString::fromStdString(titel));
    schreiber_->setCreator(QStringLiteral("Quirlo3D"));
    if (!Malen(schreiber_.get(), format)) {
        fehler_ = Schreibfehler;
        datei_.Verwerfen();
        return false;
    }
    return true;
}

bool QtDokument::DruckBeginnen(const std::string& titel, Seitenformat format) {
    fehler_.clear();
    if (maler_.isActive()) maler_.end();
    schreiber_.reset();
    drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker_->setDocName(QString::fromStdString(titel));
    drucker_->setFullPage(true);
    drucker_->setPageLayout(Seitenlayout(format));
    QPrintDialog dialog(drucker_.get(), fenster_);
    // Malen applies the layout once more because the dialog may have changed it. A cancelled
    // dialog never starts the painter.
    if (dialog.exec() != QDialog::Accepted || !Malen(drucker_.get(), format)) {
        drucker_.reset();
        return false;
    }
    return true;
}

void QtDokument::NeueSeite() { Geraet()->newPage(); }

double QtDokument::Punkte(double mm) const { return mm * einheit_; }

QFont QtDokument::Schrift(const Schriftart& s) const {
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is in points, which Qt scales to the device itself, so it does not pass through
    // Punkte.
    f.setPointSizeF(s.Punkt);
    f.setBold(s.Fett);
    return f;
}

void QtDokument::Bild(const Rasterbild& bild, double x, double y, double breite, double hoehe) {
    // The program's pictures are drawn pixel for pixel; smoothing would
    // blur their edges and letters.
    maler_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler_.setRenderHint(QPainter::LosslessImageRendering, false);
    // Equal pictures are drawn from one QImage, whose cache key lets Qt's PDF engine store them
    // once. The size is compared too: 2 x 8 and 4 x 4 pictures can hold the same pixels.
    auto alt = std::find_if(gezeigt_.begin(), gezeigt_.end(), [&](const Gezeigt& g) {
        return g.bild.Breite == bild.Breite && g.bild.Hoehe == bild.Hoehe && g.bild.Pixel == bild.Pixel;
    });
    if (alt == gezeigt_.end()) {
        constexpr size_t Behalten = 32;  // more than the pieces of one picture
        // New entries go in front and a hit does not move its entry, so the 33rd different picture
        // pushes out the one added first.
        if (gezeigt_.size() == Behalten) gezeigt_.pop_back();
        gezeigt_.push_front({bild, QtBild(bild)});
        alt = gezeigt_.begin();
    }
    maler_.drawImage(QRectF(Punkte(x), Punkte(y), Punkte(breite), Punkte(hoehe)), alt->qbild);
}

void QtDokument::Text(double x, double y, const std::string& text, const Schriftart& s, Ausrichtung a) {
    const QString t = QString::fromStdString(text);
    const QFont f = Schrift(s);
    maler_.setFont(f);
    maler_.setPen(QFarbe(s.Farbe));
    double links = Punkte(x);
    // x is the left end, the middle or the right end of the text. For a text 20 mm wide at x =
    // 100, drawing starts at 100, 90 or 80 mm; y is the baseline.
    if (a != Ausrichtung::Links) {
        const double breite = QFontMetricsF(f, Geraet()).horizontalAdvance(t);
        links -= a == Ausrichtung::Mitte ? breite / 2 : breite;
    }
    maler_.drawText(QPointF(links, Punkte(y)), t);
}

double QtDokument::TextBreite(const std::string& text, const Schriftart& s) {
    // Measured on the current device and divided back to millimetres: about 472.4 units at 600 per
    // inch give 20 mm.
    return QFontMetricsF(Schrift(s), Geraet()).horizontalAdvance(QString::fromStdString(text)) / einheit_;
}

void QtDokument::Rechteck(double x, double y, double breite, double hoehe, std::optional<Farbwert> fuellung,
                          std::optional<Farbwert> rand, double staerke) {
    const QRectF r(Punkte(x), Punkte(y), Punkte(breite), Punkte(hoehe));
    // The filling comes first so that it cannot cover the inner half of the border, which is
    // centred on the edge.
    if (fuellung) maler_.fillRect(r, QFarbe(*fuellung));
    if (rand) {
        maler_.setPen(QPen(QFarbe(*rand), Punkte(staerke)));
        // Vieleck leaves its brush set, and drawRect would fill with it.
        maler_.setBrush(Qt::NoBrush);
        maler_.drawRect(r);
    }
}

void QtDokument::Linie(double x1, double y1, double x2, double y2, Farbwert farbe, double staerke) {
    QPen stift(QFarbe(farbe), Punkte(staerke));
    // Round ends close the corners where lines meet, and reach half the width beyond both end
    // points.
    stift.setCapStyle(Qt::RoundCap);
    maler_.setPen(stift);
    maler_.drawLine(QPointF(Punkte(x1), Punkte(y1)), QPointF(Punkte(x2), Punkte(y2)));
}

// rand is the width of a black outline; without it only the area is filled. Where the outline
// crosses itself, areas enclosed twice stay empty.
void QtDokument::Vieleck(const std::vector<Seitenpunkt>& punkte, Farbwert fuellung, std::optional<double> rand) {
    QPolygonF p;
    p.reserve(static_cast<qsizetype>(punkte.size()));
    for (const Seitenpunkt& q : punkte) p << QPointF(Punkte(q.x), Punkte(q.y));
    if (rand) {
        QPen stift(Qt::black, Punkte(*rand));
        stift.setJoinStyle(Qt::RoundJoin);
        maler_.setPen(stift);
    } else {
        maler_.setPen(Qt::NoPen);
    }
    maler_.setBrush(QFarbe(fuellung));
    maler_.drawPolygon(p, Qt::OddEvenFill);
}

void QtDokument::Zuschnitt(double x, double y, double breite, double hoehe) {
    // Replaces an earlier clip instead of narrowing it, and holds until ZuschnittAufheben.
    maler_.setClipRect(QRectF(Punkte(x), Punkte(y), Punkte(breite), Punkte(hoehe)));
}

void QtDokument::ZuschnittAufheben() { maler_.setClipping(false); }

void QtDokument::Verwerfen() {
    gezeigt_.clear();
    // Abort comes before the painter's end, which would otherwise complete the print job.
    if (drucker_) drucker_->abort();
    if (maler_.isActive()) maler_.end();
    drucker_.reset();
    schreiber_.reset();
    puffer_.close();
    datei_.Verwerfen();
}

bool QtDokument::Beenden() {
    gezeigt_.clear();
    if (drucker_) {
        const bool gedruckt = maler_.end();
        drucker_.reset();
        if (!gedruckt) fehler_ = "Fehler beim Drucken";
        return gedruckt;
    }
    // Ending the painter completes the PDF, so puffer_ may be read only after this.
    const bool gemalt = maler_.end();
    schreiber_.reset();
    puffer_.close();
    if (!gemalt) {
        fehler_ = Schreibfehler;
        datei_.Verwerfen();
        return false;
    }
    const QByteArray& pdf = puffer_.data();
    // Success needs both steps, the bytes written and the file completed; if either fails, datei_
    // supplies the error text.
    if (datei_.Schreiben(std::string_view(pdf.constData(), static_cast<size_t>(pdf.size()))) && datei_.Abschliessen())
        return true;
    fehler_ = datei_.Fehlertext();
    return false;
}

}  // namespace q3d::app
