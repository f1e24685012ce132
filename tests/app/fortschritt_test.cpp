// ProgressBar1 in the real main window while a large building is turned:
// the computation steps the bar twice per face, but the bar is painted only
// a bounded number of times (not per face), nothing else of the program
// runs meanwhile, and the picture is the one the core draws.
#include <QElapsedTimer>
#include <QProgressBar>
#include <QScrollArea>
#include <QtTest>
#include <memory>

#include "app/anwendung.h"
#include "app/bildvergleich.h"
#include "app/hauptfenster_qt.h"
#include "app/qt_leinwand.h"
#include "fenster/hauptfenster.h"
#include "model/bauen.h"
#include "support/doubles.h"
#include "fenster/interaktion.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;
using q3d::app::QtFortschritt;
using namespace q3d;

namespace {

// Counts the paintings of a widget.
class Maler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++anzahl;
        return false;
    }
};

// Blocks of cubes in many layers, seen whole: a rebuild orders a few
// thousand faces.
void Aufstellen(Programm& P) {
    const Stn wuerfel = SteinErzeugen(KatalogIndex("1"), 0);
    for (int i = 0; i < 800; ++i) {
        Stn s = wuerfel;
        s.Farbe = static_cast<std::uint8_t>(i % 3);
        TrafoListe(s.Ecken, Verschiebung({(i % 20) * 25.0, (i / 100) * 25.0, ((i / 20) % 5) * 25.0}), s.Ecken);
        SteinAnfuegen(P, s);
        P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
    }
    Matrix z = Einheit;
    z(0, 0) = z(1, 1) = z(2, 2) = 0.6;
    P.Sicht.SzBau.Matrix = MatMal(z, P.Sicht.Projektion);
    BauZentrieren(P);
    BauNeuAufbauen(P);
}

}  // namespace

class FortschrittTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    Programm& P() { return fenster->Kern(); }
    QProgressBar* Balken() { return fenster->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")); }

private slots:
    void initTestCase() { app::AnwendungEinrichten(*qApp); }

    void init() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        // A small screen shows the window's picture in a scroll area: the
        // bar must be on screen to be painted at all.
        auto* rolle = fenster->findChild<QScrollArea*>();
        QVERIFY(rolle);
        rolle->ensureWidgetVisible(Balken(), 0, 0);
        QCoreApplication::processEvents();
    }

    void cleanup() { fenster.reset(); }

    void TurningPaintsTheBarAFewTimesAndShowsTheCorePicture() {
        fenster->Aufrufen(Aufstellen);
        QWidget* bau = fenster->Ansicht().Widget("Bau");
        QVERIFY(bau);
        QProgressBar* balken = Balken();
        QVERIFY(balken);
        Maler maler;
        balken->installEventFilter(&maler);

        QElapsedTimer uhr;
        uhr.start();
        QTest::mousePress(bau, Qt::RightButton, {}, QPoint(500, 400));
        const qint64 ms = uhr.elapsed();
        QTest::mouseRelease(bau, Qt::RightButton, {}, QPoint(500, 400));
        const int gemalt = maler.anzahl;  // during the turn only
        balken->removeEventFilter(&maler);

        // Ordering and sorting step the bar twice per face; it may be
        // painted when shown and at most twice per beat of each of the two.
        const int flaechen = P().Sicht.SzBau.AnzFl;
        QVERIFY2(flaechen > 2000, qPrintable(QString::number(flaechen)));
        QVERIFY2(gemalt <= 4 + 4 * ms / QtFortschritt::Takt,
                 qPrintable(QStringLiteral("%1 paintings in %2 ms").arg(gemalt).arg(ms)));
        QVERIFY2(gemalt * 50 < flaechen, qPrintable(QString::number(gemalt)));
        QVERIFY(balken->isHidden());
        QVERIFY(!QApplication::overrideCursor());

        // The same building turned by the same click in a program of its
        // own, drawn on a Qt canvas: the window shows that picture.
        test::Umgebung u;
        app::QtLeinwand bild{BauBreite, BauHoehe}, model{ModelBreite, ModelHoehe};
        Programm& Q = *u.P;
        Q.io.bau = &bild;
        Q.io.model = &model;
        FormActivate(Q);
        Aufstellen(Q);
        BauMouseDown(Q, Maustaste::Rechts, {}, 500, 400);
        BauMouseUp(Q, Maustaste::Rechts, {}, 500, 400);
        QVERIFY(P().Bauwerk[1].Stein.Ecken == Q.Bauwerk[1].Stein.Ecken);
        test::BilderGleich(bau->grab().toImage(), bild.Bild(), "gedreht");
    }

    void ALongComputationShowsTheBarMovingAndRunsNothingElse() {
        QProgressBar* balken = Balken();
        QVERIFY(balken);
        Maler maler;
        balken->installEventFilter(&maler);
        bool anderes = false;  // an event of the program ran in between
        fenster->Aufrufen([&](Programm& P) {
            QTimer::singleShot(0, fenster.get(), [&] { anderes = true; });
            Fortschritt& f = *P.io.fortschritt;
            f.Sanduhr(true);
            f.Maximum(1000000);
            f.Position(0);
            f.Schrittweite(1);
            f.Sichtbar(true);
            QElapsedTimer uhr;
            uhr.start();
            int werte = 0, zuletzt = -1;
            while (uhr.elapsed() < 400) {
                f.Schritt();
                if (balken->value() != zuletzt) ++werte, zuletzt = balken->value();
            }
            // Shown at the first beat, then moved on beat after beat.
            QVERIFY2(maler.anzahl >= 3, qPrintable(QString::number(maler.anzahl)));
            QVERIFY2(maler.anzahl <= 2 + 2 * 400 / QtFortschritt::Takt, qPrintable(QString::number(maler.anzahl)));
            QVERIFY2(werte >= 3, qPrintable(QString::number(werte)));
            QVERIFY(!anderes);
            f.Sichtbar(false);
            f.Sanduhr(false);
        });
        balken->removeEventFilter(&maler);
        QVERIFY(balken->isHidden());
        QTRY_VERIFY(anderes);
    }
};

QTEST_MAIN(FortschrittTest)
#include "fortschritt_test.moc"
