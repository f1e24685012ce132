// The real main window, offscreen: every stone of the palette, the shaped
// ones included, can be chosen by its button and shows in the preview, and
// shaped stones are placed corner to corner by a click into the building.
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "fenster/hauptfenster.h"

using q3d::app::Hauptfenster;

// Drives the window with simulated mouse clicks and reads the outcome from the core behind it,
// which Kern() hands out by reference. Bauwerk[0] holds the stone chosen in the palette and placed
// stones follow from index 1, so AnzSteine is also the index of the newest one. Each test and each
// data row gets a window of its own, so no building carries over to the next.
class FormenPaletteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    void init() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    void EveryButtonChoosesItsStoneAndThePreviewShowsIt() {
        q3d::Programm& P = fenster->Kern();
        int gewaehlt = 0;
        for (const q3d::Palettengruppe& g : q3d::Palette()) {
            for (const std::string& c : g.Knoepfe) {
                auto* b = fenster->findChild<QPushButton*>(QString::fromStdString(q3d::KnopfName(c, false)));
                QVERIFY2(b && b->isEnabled(), c.c_str());
                QTest::mouseClick(b, Qt::LeftButton);
                const int index = q3d::IndexVonKnopf(c);
                // The expected stone is built afresh from the catalogue index and the current
                // colour, not read back from the window.
                QCOMPARE(P.Bauwerk[0].Stein, q3d::SteinErzeugen(index, P.AktFarbe));
                // The preview holds the stone's visible faces, all inside its image.
                const q3d::Bfl& sz = P.Sicht.SzModel;
                QVERIFY2(sz.AnzFl > 0, c.c_str());
                for (int f = 0; f < sz.AnzFl; ++f)
                    for (const q3d::Bildpunkt& p : sz.Fl[static_cast<size_t>(f)].Punkte)
                        QVERIFY2(p.x >= 0 && p.x < q3d::ModelBreite && p.y >= 0 && p.y < q3d::ModelHoehe, c.c_str());
                ++gewaehlt;
            }
        }
        // Without this total an empty or shortened palette would pass, since the loops would just
        // run less often.
        QCOMPARE(gewaehlt, 272);
    }

    void ShapedStoneIsPlacedOnACornerOfTheCube_data() {
        QTest::addColumn<QString>("stein");
        for (const char* s : {"95", "98", "102a", "130", "136", "181", "212", "289", "316", "320", "1437", "525"})
            QTest::newRow(s) << QString(s);
    }

    void ShapedStoneIsPlacedOnACornerOfTheCube() {
        QFETCH(QString, stein);
        q3d::Programm& P = fenster->Kern();
        auto* bau = fenster->findChild<QWidget*>(QStringLiteral("Bau"));
        QVERIFY(bau);
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("B1")), Qt::LeftButton);
        QTest::mouseClick(bau, Qt::LeftButton, {}, QPoint(500, 400));
        QCOMPARE(P.AnzSteine, 1);
        // the cube's top front left corner, where it shows in the view
        const q3d::Punkt ecke{-12.5, 12.5, -12.5};
        // The view's matrix turns the corner into image coordinates; only x and y, rounded to
        // whole pixels, are used for the click.
        const q3d::Punkt bild = q3d::Trafo(P.Sicht.SzBau.Matrix, ecke);
        QTest::mouseClick(fenster->findChild<QPushButton*>("B" + stein), Qt::LeftButton);
        // Taken after the stone is chosen and before it is placed: the index of the corner that
        // must land on the cube's.
        const int ref = P.RefEcke;
        QVERIFY(ref >= 0);
        QTest::mouseClick(bau, Qt::LeftButton, {}, QPoint(q3d::RundeGeradeInt(bild.x), q3d::RundeGeradeInt(bild.y)));
        QCOMPARE(P.AnzSteine, 2);
        const q3d::Stn& neu = P.Bauwerk[2].Stein;
        QCOMPARE(QString::fromStdString(neu.Name), stein);
        const q3d::Punkt r = neu.Ecken[static_cast<size_t>(ref)];
        // Each axis may differ by less than 0.0015. The click was rounded to whole pixels, so a
        // stone set at the clicked point instead of the corner itself would in general miss this.
        QVERIFY2(std::abs(r.x - ecke.x) < 0.0015 && std::abs(r.y - ecke.y) < 0.0015 && std::abs(r.z - ecke.z) < 0.0015,
                 qPrintable(stein));
    }
};

QTEST_MAIN(FormenPaletteTest)
#include "formen_palette_test.moc"
