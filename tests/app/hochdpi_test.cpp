// The window on a screen that Qt scales by two: the images are enlarged
// pixel by pixel, never smoothed.
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include "app/anwendung.h"
#include "app/hauptfenster_qt.h"

using q3d::app::Hauptfenster;

class HochDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { q3d::app::AnwendungEinrichten(*qApp); }

    void ImagesStaySharpAtTwiceTheSize() {
        Hauptfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.Aufrufen([](q3d::Programm& P) {
            P.io.bau->PinselFarbe(q3d::Rgb(207, 94, 75));
            P.io.bau->StiftSolide(true);
            P.io.bau->Rechteck(10, 10, 40, 30);
        });
        QWidget* bau = fenster.findChild<QWidget*>(QStringLiteral("Bau"));
        QVERIFY(bau);
        QCOMPARE(bau->size(), QSize(1105, 817));
        const QImage bild = bau->grab(QRect(0, 0, 50, 40)).toImage();
        QCOMPARE(bild.devicePixelRatio(), 2.0);
        QCOMPARE(bild.size(), QSize(100, 80));
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) farben.insert(bild.pixel(x, y) & 0xffffff);
        QCOMPARE(farben, (QSet<QRgb>{0xffffff, 0x000000, qRgb(207, 94, 75) & 0xffffff}));
        // The one-pixel outline is two device pixels wide, and only two.
        QCOMPARE(bild.pixel(20, 40) & 0xffffff, QRgb(0));
        QCOMPARE(bild.pixel(21, 40) & 0xffffff, QRgb(0));
        QCOMPARE(bild.pixel(22, 40) & 0xffffff, QRgb(qRgb(207, 94, 75) & 0xffffff));
        QCOMPARE(bild.pixel(19, 40) & 0xffffff, QRgb(0xffffff));
        // The controls keep their design size in logical pixels.
        QCOMPARE(fenster.findChild<QPushButton*>(QStringLiteral("B1"))->size(), QSize(29, 16));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HochDpiTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "hochdpi_test.moc"
