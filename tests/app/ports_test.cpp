// The Qt ports on their own: the canvas's pixels, file filters and the file
// chooser, the printer's picture, the clipboard, the message boxes.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/antworten.h"
#include "app/anwendung.h"
#include "app/qt_leinwand.h"
#include "app/qt_ports.h"

using namespace q3d;
using namespace q3d::app;

namespace {

// The mask drops the alpha byte of QRgb (0xAARRGGBB), so an opaque red pixel 0xffff0000 compares
// equal to RotQ, 0xff0000.
QRgb Pixel(QtLeinwand& l, int x, int y) { return l.Bild().pixel(x, y) & 0xffffff; }
constexpr QRgb W = 0xffffff, S = 0x000000;
constexpr QRgb RotQ = 0xff0000, BlauQ = 0x0000ff;

}  // namespace

class PortsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the tests, when QTEST_MAIN has already created the application
    // that qApp points to.
    void initTestCase() { AnwendungEinrichten(*qApp); }

    void RectangleLeavesOutItsRightAndBottomEdge() {
        QtLeinwand l(40, 30);
        l.PinselFarbe(Rgb(255, 0, 0));
        // The far corner is exclusive: from 10,10 to 20,15 the last column drawn is 19 and the
        // last row 14. No pen is set, so the black edge also pins down a new canvas's default pen.
        l.Rechteck(10, 10, 20, 15);
        QCOMPARE(Pixel(l, 10, 10), S);
        QCOMPARE(Pixel(l, 19, 14), S);
        QCOMPARE(Pixel(l, 15, 12), RotQ);
        QCOMPARE(Pixel(l, 20, 12), W);
        QCOMPARE(Pixel(l, 15, 15), W);

        // With the pen clear the brush fills the same pixels, edge included.
        l.StiftSolide(false);
        l.PinselFarbe(Rgb(0, 0, 255));
        // The x values arrive swapped, so 20 and 10 must still cover columns 10 to 19. Rows run
        // from 20 to 24, and the probes at column 20 and row 25 lie just outside.
        l.Rechteck(20, 20, 10, 25);  // corners in any order
        QCOMPARE(Pixel(l, 10, 20), BlauQ);
        QCOMPARE(Pixel(l, 19, 24), BlauQ);
        QCOMPARE(Pixel(l, 20, 24), W);
        QCOMPARE(Pixel(l, 19, 25), W);
    }

    void PolygonEllipseAndLines() {
        QtLeinwand l(60, 60);
        l.PinselFarbe(Rgb(0, 0, 255));
        l.StiftSolide(false);
        // The slanted side is x + y = 30: the probe 5,5 adds up to 10 and is inside, 25,25 adds up
        // to 50 and is outside although it lies within the bounding box.
        l.Polygon({{0, 0}, {30, 0}, {0, 30}});
        QCOMPARE(Pixel(l, 5, 5), BlauQ);
        QCOMPARE(Pixel(l, 25, 25), W);

        l.StiftSolide(true);
        l.PinselFarbe(Rgb(255, 0, 0));
        // The box covers pixels 30 to 50 with its centre at 40,40. So 40,30 is the top of the
        // outline, 31,31 is in the box's corner but outside the curve, and 51,40 is past the box.
        l.Ellipse(30, 30, 51, 51);
        QCOMPARE(Pixel(l, 40, 40), RotQ);
        QCOMPARE(Pixel(l, 40, 30), S);
        QCOMPARE(Pixel(l, 31, 31), W);
        QCOMPARE(Pixel(l, 51, 40), W);

        l.BewegeZu(0, 55);
        l.LinieZu(20, 55);
        QCOMPARE(Pixel(l, 10, 55), S);
        l.StiftSolide(false);
        l.LinieZu(20, 59);  // a clear pen draws nothing but moves on
        QCOMPARE(Pixel(l, 20, 57), W);
        l.StiftSolide(true);
        // This line starts at 20,59, where the clear pen left off. Had the position stayed at
        // 20,55, the line would slant and pass 10,57, leaving the probe at 10,59 white.
        l.LinieZu(0, 59);
        QCOMPARE(Pixel(l, 10, 59), S);
    }

    void TextStandsOnTheBrushColour() {
        QtLeinwand l(200, 40);
        l.PinselFarbe(Rgb(255, 255, 0));
        l.Schrift(8, false);
        const int breite = l.TextBreite("Bauwerk");
        const int hoehe = l.TextHoehe("Bauwerk");
        // Ranges instead of exact sizes, because text metrics depend on the font in use.
        QVERIFY(breite > 20 && breite < 80);
        QVERIFY(hoehe >= 10 && hoehe < 20);
        l.TextAus(5, 5, "Bauwerk");
        QCOMPARE(Pixel(l, 5, 5), QRgb(0xffff00));
        QCOMPARE(Pixel(l, 5 + breite - 1, 5 + hoehe - 1), QRgb(0xffff00));
        QCOMPARE(Pixel(l, 5 + breite, 5), W);
        // Counts only fully black pixels, so smoothed glyph edges don't add to the sum.
        int schwarz = 0;
        for (int y = 5; y < 5 + hoehe; ++y)
            for (int x = 5; x < 5 + breite; ++x) schwarz += Pixel(l, x, y) == S;
        QVERIFY(schwarz > 20);
        l.Schrift(12, true);
        QVERIFY(l.TextBreite("Bauwerk") > breite);
    }

    void PrinterPictureKeepsItsColours() {
        Rasterbild b;
        b.Breite = 2;
        b.Hoehe = 1;
        b.Pixel = {Rgb(255, 0, 0), Rgb(0, 0, 255)};
        const QImage q = QtBild(b);
        // Red and blue are the pair that shows a swap of colour channels between Farbwert and
        // QRgb.
        QCOMPARE(q.pixel(0, 0) & 0xffffff, RotQ);
        QCOMPARE(q.pixel(1, 0) & 0xffffff, BlauQ);
        b.Pixel.pop_back();  // too few pixels: no picture rather than a bad read
        QVERIFY(QtBild(b).isNull());
    }

    void CanvasPictureForThePrinter() {
        QtLeinwand l(3, 2);
        // With the pen on, a rectangle of one pixel would be all edge and come out black.
        l.StiftSolide(false);
        l.PinselFarbe(Rgb(255, 0, 0));
        l.Rechteck(0, 0, 1, 1);
        l.PinselFarbe(Rgb(0, 0, 255));
        l.Rechteck(2, 1, 3, 2);
        const Rasterbild b = l.Abbild();  // while the painter is still open
        QCOMPARE(b.Breite, 3);
        QCOMPARE(b.Hoehe, 2);
        // Pixels run row by row from the top, at index y * Breite + x: the blue one at 2,1 is 1 *
        // 3 + 2 = 5, the last of six.
        QCOMPARE(b.Pixel, (std::vector<Farbwert>{Rgb(255, 0, 0), Weiss, Weiss, Weiss, Weiss, Rgb(0, 0, 255)}));
        // QImage's comparison also takes the format into account, hence the conversion.
        QCOMPARE(QtBild(b), l.Bild().convertToFormat(QImage::Format_RGB32));
    }

    void PrinterPrintsOnePage() {
        QTemporaryDir dir;
        QtDrucker d(nullptr);
        d.Geraet().setOutputFormat(QPrinter::PdfFormat);
        d.Geraet().setOutputFileName(dir.filePath("seite.pdf"));
        QVERIFY(d.SeitenBreite() > 1000);
        QVERIFY(d.SeitenHoehe() > d.SeitenBreite());
        Rasterbild b{2, 2, {Weiss, Schwarz, Schwarz, Weiss}};
        QVERIFY(d.SeiteDrucken(b, 0, 0, d.SeitenBreite(), d.SeitenHoehe() / 2));
        // The drucker d still exists here, so SeiteDrucken itself has to finish the document
        // before it returns.
        QFile pdf(dir.filePath("seite.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    void FiltersInQtsForm_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("Bauwerk") << "*.q3d|*.q3d|*.*|*.*" << QStringList{"*.q3d (*.q3d)", "*.* (*.*)"};
        QTest::newRow("Baugruppe") << "*.b3d|*.b3d" << QStringList{"*.b3d (*.b3d)"};
        // Names and patterns alternate between the bars; semicolons within a pattern become
        // spaces.
        QTest::newRow("mehrere") << "Bilder|*.png;*.bmp" << QStringList{"Bilder (*.png *.bmp)"};
        QTest::newRow("ohne Muster") << "*.txt" << QStringList{"*.txt (*.txt)"};
        QTest::newRow("leer") << "" << QStringList{};
    }

    void FiltersInQtsForm() {
        QFETCH(QString, windows);
        QFETCH(QStringList, qt);
        QCOMPARE(QtFilter(windows.toStdString()), qt);
    }

    void SavingChooserAddsTheSuffixAndMovesTheWorkingFolder() {
        QTemporaryDir start, ziel;
        QDir::setCurrent(start.path());
        QtDateiwahl wahl(nullptr);
        QStringList filter;
        QString vorschlag;
        // Speichern blocks until its dialog closes, so the timer is set beforehand and fires
        // inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            filter = d->nameFilters();
            // The object name belongs to the name field of Qt's own dialog; a native dialog has no
            // such child widget.
            vorschlag = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            d->selectFile(ziel.filePath("Haus"));
            // accept is protected in QFileDialog, so it is invoked by name.
            QMetaObject::invokeMethod(d, "accept");
        });
        const auto pfad = wahl.Speichern({"q3d", "Quirlo", "*.q3d|*.q3d"});
        QCOMPARE(filter, QStringList{"*.q3d (*.q3d)"});
        QCOMPARE(vorschlag, QStringLiteral("Quirlo"));
        QVERIFY(pfad);
        QCOMPARE(QString::fromStdString(*pfad), QFileInfo(ziel.filePath("Haus.q3d")).absoluteFilePath());
        // Canonical paths on both sides, since the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QDir::current().canonicalPath(), QDir(ziel.path()).canonicalPath());

        QTimer::singleShot(0, this, [] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        // A cancelled dialog yields no path and leaves the working folder where the save put it.
        QVERIFY(!wahl.Oeffnen({"q3d", "Quirlo", "*.q3d|*.q3d|*.*|*.*"}));
        QCOMPARE(QDir::current().canonicalPath(), QDir(ziel.path()).canonicalPath());
    }

    void ClipboardGivesMetafileBytesOnly() {
        QtZwischenablage ablage;
        QClipboard* c = QGuiApplication::clipboard();
        c->setText(QStringLiteral("Bauwerk"));
        QVERIFY(!ablage.Metafile());

        for (const QString& format : MetafileFormate()) {
            auto* daten = new QMimeData;
            // The explicit length keeps the zero bytes; without it the array would end after the
            // first byte.
            daten->setData(format, QByteArray("\x01\x00\x09\x00", 4));
            // The clipboard takes ownership of the data, so each round needs a new object and
            // nothing is deleted here.
            c->setMimeData(daten);
            const auto bytes = ablage.Metafile();
            QVERIFY2(bytes, qPrintable(format));
            QCOMPARE(*bytes, (std::vector<std::uint8_t>{1, 0, 9, 0}));
        }
        auto* leer = new QMimeData;
        leer->setData(QStringLiteral("image/x-wmf"), QByteArray());
        c->setMimeData(leer);
        QVERIFY(!ablage.Metafile());
        c->clear();
    }

    void QuestionsAnswerYesNoAndEscapeIsNo() {
        QtMeldungen m(nullptr);
        q3d::test::Antworten user;
        user.Dann("Ja");
        QVERIFY(m.Frage("Quirlo3D schließen?"));
        user.Dann("Nein");
        QVERIFY(!m.Frage("Quirlo3D schließen?"));
        // Escape is sent directly, not through user, so this question is missing from the three
        // texts compared at the end.
        QTimer::singleShot(0, this, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QVERIFY(!m.Frage("Das Bauwerk wird verworfen."));
        user.Dann("OK");
        m.Fehler("Datei nicht gefunden");
        QCOMPARE(user.texte, (QStringList{"Quirlo3D schließen?", "Quirlo3D schließen?", "Datei nicht gefunden"}));
    }
};

QTEST_MAIN(PortsTest)
#include "ports_test.moc"
