// The 3D view in the real main window, offscreen: a palette click shows the
// stone in the preview exactly as the core draws it, captions included; and
// stones placed with the mouse, each drawing only part of the building view,
// leave on screen exactly the complete picture of the building.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/anwendung.h"
#include "app/bild_widget.h"
#include "app/bildvergleich.h"
#include "app/hauptfenster_qt.h"
#include "app/qt_leinwand.h"
#include "fenster/hauptfenster.h"
#include "support/doubles.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;
using namespace q3d;

namespace {

// What a widget shows on screen.
QImage Gezeigt(QWidget* w) { return w->grab().toImage(); }

}  // namespace

class SichtTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    Programm& P() { return fenster->Kern(); }
    QWidget* Bild(const char* name) { return fenster->Ansicht().Widget(name); }

    void Klicken(const char* name) {
        auto* w = fenster->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton);
    }

private slots:
    void initTestCase() { app::AnwendungEinrichten(*qApp); }

    void init() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    void PaletteClickShowsTheCorePictureOfTheStone() {
        Klicken("Brot");
        Klicken("B4");
        QWidget* vorschau = Bild("Model");
        QVERIFY(vorschau);
        const QImage gezeigt = Gezeigt(vorschau);
        QCOMPARE(gezeigt.size(), QSize(ModelBreite, ModelHoehe));

        // The same choice in a program of its own, drawn on a Qt canvas.
        test::Umgebung u;
        app::QtLeinwand bau{BauBreite, BauHoehe}, model{ModelBreite, ModelHoehe};
        Programm& Q = *u.P;
        Q.io.bau = &bau;
        Q.io.model = &model;
        FormActivate(Q);
        Q.AktFarbe = 1;
        BSteineClick(Q, "4");
        test::BilderGleich(gezeigt, model.Bild(), "vorschau");

        // It is the shaded red brick with its captions: the front face in
        // its colour in the middle, dark text in the name's and the count's
        // corners.
        QCOMPARE(gezeigt.pixelColor(ModelBreite / 2, ModelHoehe / 2), QColor(231, 121, 92));
        auto dunkel = [&](QRect r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qGray(gezeigt.pixel(x, y)) < 64) return true;
            return false;
        };
        QVERIFY(dunkel(QRect(ModelBreite - 40, 2, 35, 22)));  // "4"
        QVERIFY(dunkel(QRect(5, 2, 60, 12)));                  // "Verbrauch:"
        QVERIFY(!dunkel(QRect(ModelBreite - 40, 40, 35, 30)));
    }

    void PlacedStonesLeaveTheCompletePictureOnScreen() {
        Klicken("B4");
        QWidget* bau = Bild("Bau");
        QVERIFY(bau);
        QTest::mouseClick(bau, Qt::LeftButton, {}, QPoint(500, 450));
        QCOMPARE(P().AnzSteine, 1);
        // Further stones on faces of the stones before, each placement
        // drawing only the cells it changes.
        const Bfl& sz = P().Sicht.SzBau;
        for (int k = 0; k < 8; ++k) {
            const Area& a = sz.Fl[static_cast<size_t>(sz.AnzFl - 1 - k % 3)];
            QPoint p;
            for (const Bildpunkt& q : a.Punkte) p += QPoint(q.x, q.y);
            p /= static_cast<int>(a.Punkte.size());
            const int vorher = P().AnzSteine;
            QTest::mouseClick(bau, Qt::LeftButton, {}, p);
            QVERIFY2(P().AnzSteine == vorher + 1, qPrintable(QStringLiteral("a stone at %1,%2").arg(p.x()).arg(p.y())));
            QVERIFY(sz.Gezeichnet.Gueltig);
        }
        const QImage gezeigt = Gezeigt(bau);

        // The whole view drawn anew shows the same.
        SzeneZeichnen(P(), P().Sicht.SzBau);
        bau->repaint();
        test::BilderGleich(gezeigt, Gezeigt(bau), "bau");
        int vorn = 0;  // pixels of the yellow bricks' front faces
        for (int y = 0; y < gezeigt.height(); ++y)
            for (int x = 0; x < gezeigt.width(); ++x) vorn += gezeigt.pixelColor(x, y) == QColor(231, 215, 149);
        QVERIFY2(vorn > 2000, qPrintable(QString::number(vorn)));
    }
};

QTEST_MAIN(SichtTest)
#include "sicht_test.moc"
