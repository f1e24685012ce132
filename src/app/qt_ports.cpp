#include "app/qt_ports.h"
#include "app/zuletzt_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "programm/programm.h"

namespace q3d::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

int Kasten(QWidget* fenster, QMessageBox::Icon art, const QString& titel, const std::string& text,
           QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(art, titel, Q(text), knoepfe, fenster);
    if (knoepfe.testFlag(QMessageBox::Yes)) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
        box.setDefaultButton(QMessageBox::Yes);
        // Closing the box or Escape is the cancelling answer.
        box.setEscapeButton(QMessageBox::No);
    }
    return box.exec();
}

}  // namespace

void QtMeldungen::Meldung(const std::string& text) {
    Kasten(fenster_, QMessageBox::NoIcon, QStringLiteral("Quirlo3D"), text, QMessageBox::Ok);
}

bool QtMeldungen::Frage(const std::string& text) {
    return Kasten(fenster_, QMessageBox::Question, QStringLiteral("Bestätigen"), text,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMeldungen::Fehler(const std::string& text) {
    Kasten(fenster_, QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok);
}

QStringList QtFilter(const std::string& filter) {
    const QStringList teile = Q(filter).split(QLatin1Char('|'));
    QStringList ergebnis;
    for (qsizetype i = 0; i < teile.size(); i += 2) {
        const QString name = teile[i].trimmed();
        // A description without a pattern is its own pattern; several
        // patterns are separated by ';' there and by blanks in Qt.
        QString muster = (i + 1 < teile.size() ? teile[i + 1] : teile[i]).trimmed();
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (name.isEmpty() && muster.isEmpty()) continue;
        ergebnis << QStringLiteral("%1 (%2)").arg(name.isEmpty() ? muster : name, muster);
    }
    return ergebnis;
}

std::optional<std::string> QtDateiwahl::Oeffnen(const Dateifilter& f) { return Waehlen(f, false); }
std::optional<std::string> QtDateiwahl::Speichern(const Dateifilter& f) { return Waehlen(f, true); }

std::optional<std::string> QtDateiwahl::Waehlen(const Dateifilter& f, bool speichern) {
    QFileDialog d(fenster_, speichern ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen"),
                  DialogOrdner());
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filter = QtFilter(f.Filter);
    if (!filter.isEmpty()) d.setNameFilters(filter);
    d.setDefaultSuffix(Q(f.Erweiterung));
    if (!f.Dateiname.empty()) d.selectFile(Q(f.Dateiname));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QFileInfo datei(d.selectedFiles().constFirst());
    // Files the program writes without asking go to the last chosen folder.
    QDir::setCurrent(datei.absolutePath());
    DialogOrdnerMerken(datei.absolutePath());
    return QFile::encodeName(datei.absoluteFilePath()).toStdString();
}

QtDrucker::QtDrucker(QWidget* fenster) : fenster_(fenster) {}
QtDrucker::~QtDrucker() = default;

QPrinter& QtDrucker::Geraet() const {
    if (!drucker_) drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drucker_;
}

void QtDrucker::Dateivorschlag(const std::string& pfad) { vorschlag_ = QFile::decodeName(pfad.c_str()); }

bool QtDrucker::Dialog() {
    QPrinter& p = Geraet();
    // A file the user named himself stays named; otherwise the building's
    // own name in the working directory is proposed. A printer the user
    // chose stays chosen; without one the dialog prints into the file.
    const bool vorschlagen =
        !vorschlag_.isEmpty() && (p.outputFileName().isEmpty() || p.outputFileName() == vorgeschlagen_);
    if (vorschlagen) {
        if (p.outputFormat() == QPrinter::PdfFormat || p.printerName().isEmpty()) p.setOutputFileName(vorschlag_);
        vorgeschlagen_ = vorschlag_;
    }
    QPrintDialog d(&p, fenster_);
    // Qt's own proposal is print.pdf in the home folder, also when a printer
    // is chosen and the user switches to a file.
    if (vorschlagen)
        if (auto* feld = d.findChild<QLineEdit*>(QStringLiteral("filename"))) feld->setText(vorschlag_);
    return d.exec() == QDialog::Accepted;
}

int QtDrucker::SeitenBreite() const { return Geraet().width(); }
int QtDrucker::SeitenHoehe() const { return Geraet().height(); }

bool QtDrucker::SeiteDrucken(const Rasterbild& bild, int x1, int y1, int x2, int y2) {
    QPainter p;
    if (!p.begin(&Geraet())) return false;
    p.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), QtBild(bild));
    return p.end();
}

QImage QtBild(const Rasterbild& bild) {
    if (bild.Breite <= 0 || bild.Hoehe <= 0 ||
        bild.Pixel.size() < static_cast<size_t>(bild.Breite) * static_cast<size_t>(bild.Hoehe))
        return QImage();
    QImage q(bild.Breite, bild.Hoehe, QImage::Format_RGB32);
    // Rows apart, so that the compiler may convert many pixels at once.
    for (int y = 0; y < bild.Hoehe; ++y) {
        const Farbwert* __restrict quelle = bild.Pixel.data() + static_cast<size_t>(y) * static_cast<size_t>(bild.Breite);
        QRgb* __restrict zeile = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < bild.Breite; ++x) zeile[x] = qRgb(RotVon(quelle[x]), GruenVon(quelle[x]), BlauVon(quelle[x]));
    }
    return q;
}

QtZeitgeber::QtZeitgeber(std::function<void()> tick) {
    timer_.setInterval(250);
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
}

void QtZeitgeber::Ein(bool an) {
    // Switching on a running timer does not start its interval anew.
    if (!an)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

bool QtZeitgeber::IstEin() const { return timer_.isActive(); }

void QtFortschritt::Verbinden(Programm* P, std::function<QProgressBar*()> balken) {
    P_ = P;
    balken_ = std::move(balken);
    if (QProgressBar* b = Balken()) {
        maximum_ = b->maximum();
        wert_ = b->value();
        sichtbar_ = !b->isHidden();
    }
}

QtFortschritt::~QtFortschritt() {
    if (sanduhr_) QApplication::restoreOverrideCursor();
}

QProgressBar* QtFortschritt::Balken() const { return balken_ ? balken_() : nullptr; }

void QtFortschritt::Zeigen(bool malen) {
    seit_.start();
    ungezaehlt_ = 0;
    QProgressBar* b = Balken();
    if (!b) return;
    // Hidden first, so that the last values cost no painting of a bar that
    // is going away.
    if (!sichtbar_ && !b->isHidden()) b->setVisible(false);
    if (b->maximum() != maximum_) b->setRange(0, maximum_);
    // QProgressBar paints itself at once when the change shows.
    if (b->value() != wert_) b->setValue(wert_);
    if (!sichtbar_) return;
    if (b->isHidden()) b->setVisible(true);
    // A bar just shown during a computation has not been painted yet: the
    // window gets no event to do it until the computation ends.
    if (malen && !gemalt_) b->repaint();
    gemalt_ = gemalt_ || malen;
}

void QtFortschritt::Weiter() {
    if (!sanduhr_) {
        Zeigen(false);
        return;
    }
    // Reading the clock costs more than a step; it is read every few steps.
    if (++ungezaehlt_ < 64) return;
    ungezaehlt_ = 0;
    if (seit_.isValid() && seit_.elapsed() < Takt) return;
    Zeigen(true);
}

namespace {

// Holds back the user's input while a computation lets the events through;
// notes the Escape key.
class Eingabesperre final : public QObject {
public:
    explicit Eingabesperre(bool* abbruch) : abbruch_(abbruch) { qApp->installEventFilter(this); }
    ~Eingabesperre() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) *abbruch_ = true;
                return true;
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Close:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            default:
                return false;
        }
    }

private:
    bool* abbruch_;
};

}  // namespace

bool QtFortschritt::Abbruch() {
    if (!sanduhr_ || abbruch_) return abbruch_;
    if (gefragt_.isValid() && gefragt_.elapsed() < Takt) return false;
    gefragt_.start();
    const Eingabesperre sperre(&abbruch_);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return abbruch_;
}

void QtFortschritt::Sanduhr(bool an) {
    if (an == sanduhr_) return;
    sanduhr_ = an;
    if (an) {
        abbruch_ = false;
        gefragt_.invalidate();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        seit_.start();
        ungezaehlt_ = 0;
    } else {
        QApplication::restoreOverrideCursor();
        Zeigen(false);
    }
}

void QtFortschritt::Maximum(int m) {
    maximum_ = std::max(m, 0);
    wert_ = std::clamp(wert_, 0, maximum_);
    Weiter();
}

void QtFortschritt::Position(int p) {
    if (p < 0 || p > maximum_) return;  // as the bar ignores a value out of its range
    wert_ = p;
    Weiter();
}

void QtFortschritt::Schrittweite(int s) { schrittweite_ = s; }

void QtFortschritt::Schritt() {
    // Like a stepped progress bar of the original platform, a step past the
    // end starts again from the beginning.
    int p = wert_ + schrittweite_;
    if (p > maximum_) p = 0;
    Position(p);
}

void QtFortschritt::Sichtbar(bool s) {
    // The element's data says the same, so the next window sync keeps it.
    if (P_)
        if (Element* e = P_->Form1.Suchen(Elementname::ProgressBar1)) e->Sichtbar = s;
    if (s == sichtbar_) return;
    sichtbar_ = s;
    gemalt_ = false;
    // Hiding costs no painting of the bar; showing it during a computation
    // waits for the next beat, so that a short computation paints nothing.
    if (!s || !sanduhr_) {
        Zeigen(!sanduhr_);
        return;
    }
    seit_.start();
    ungezaehlt_ = 0;
}

bool QtFortschritt::Seiten(int seite, int seiten) {
    if (seiten <= 0) {
        seitenDialog_.reset();
        return true;
    }
    if (!seitenDialog_) {
        QProgressBar* b = Balken();
        seitenDialog_ = std::make_unique<QProgressDialog>(b ? b->window() : nullptr);
        seitenDialog_->setWindowTitle(QStringLiteral("Bauanleitung"));
        seitenDialog_->setCancelButtonText(QStringLiteral("Abbrechen"));
        seitenDialog_->setWindowModality(Qt::WindowModal);
        seitenDialog_->setAutoClose(false);
        seitenDialog_->setAutoReset(false);
        seitenDialog_->setMinimumDuration(0);
    }
    seitenDialog_->setRange(0, seiten);
    seitenDialog_->setLabelText(QStringLiteral("Seite %1 von %2").arg(std::max(seite, 1)).arg(seiten));
    seitenDialog_->setValue(seite);
    QCoreApplication::processEvents();
    return !seitenDialog_->wasCanceled();
}

QStringList MetafileFormate() {
    return {
        QStringLiteral("application/x-qt-windows-mime;value=\"MetaFilePict\""),
        QStringLiteral("application/x-qt-windows-mime;value=\"Enhanced Metafile\""),
        QStringLiteral("image/x-wmf"),
        QStringLiteral("image/x-emf"),
        QStringLiteral("image/wmf"),
        QStringLiteral("image/emf"),
    };
}

std::optional<std::vector<std::uint8_t>> QtZwischenablage::Metafile() {
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    if (!daten) return std::nullopt;
    for (const QString& format : MetafileFormate()) {
        if (!daten->hasFormat(format)) continue;
        const QByteArray b = daten->data(format);
        if (!b.isEmpty()) return std::vector<std::uint8_t>(b.begin(), b.end());
    }
    return std::nullopt;
}

}  // namespace q3d::app
