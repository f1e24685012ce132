// The real main window, offscreen: every stone of the palette, the shaped
// ones included, can be chosen by its button and shows in the preview.
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/anwendung.h"
#include "app/hauptfenster_qt.h"
#include "fenster/hauptfenster.h"

using q3d::app::Hauptfenster;

class FormenPaletteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;

private slots:
    void initTestCase() {
        q3d::app::AnwendungEinrichten(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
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
        QCOMPARE(gewaehlt, 272);
    }
};

QTEST_MAIN(FormenPaletteTest)
#include "formen_palette_test.moc"
