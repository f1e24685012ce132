// Building with the mouse in the real main window, offscreen: placing stones
// on the view and on each other, marking by holding the button, moving the
// marked stones with the "Distanz" dialog, turning them with "Drehwinkel",
// deleting and undoing with the keys, zooming with the wheel, turning the
// preview with X, Y and Z. With Q3D_BILDSCHIRMFOTO set to a path, the test
// of the wall writes the window with its ten stones there (the README's
// picture).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/antworten.h"
#include "app/bild_widget.h"
#include "app/dialogbenutzer.h"
#include "app/hauptfenster_qt.h"
#include "app/qt_leinwand.h"
#include "app/testanwendung.h"
#include "catalog/vektor.h"
#include "programm/programm.h"

using q3d::Punkt;
using q3d::app::Hauptfenster;
using q3d::test::Druecken;
using q3d::test::Eintippen;
using q3d::test::ImDialog;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class ModellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    q3d::Programm& P() { return fenster->Kern(); }
    q3d::SBw& Slot(int i) { return P().Bauwerk[static_cast<size_t>(i)]; }
    QWidget* Bau() { return fenster->Ansicht().Widget("Bau"); }
    QWidget* Model() { return fenster->Ansicht().Widget("Model"); }

    void Oeffnen() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void Klicken(const std::string& knopf) {
        auto* b = fenster->findChild<QPushButton*>(Q(knopf));
        QVERIFY2(b, knopf.c_str());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The pixel of Bau where a world point is drawn.
    QPoint Pixel(const Punkt& w) {
        const Punkt b = q3d::Trafo(P().Sicht.SzBau.Matrix, w);
        return {q3d::RundeGeradeInt(b.x), q3d::RundeGeradeInt(b.y)};
    }

    // A pixel a little inside a face of stone `slot`, near its corner `ecke`,
    // towards the point `mitte` of that face.
    QPoint Nahe(const Punkt& ecke, const Punkt& mitte) {
        return Pixel(q3d::Summe(ecke, q3d::Skaliert(q3d::Differenz(mitte, ecke), 0.2)));
    }
    QPoint OberseiteLinksVorn(int slot) {
        const q3d::Grenzen6& g = Slot(slot).Grenzen;
        return Nahe({g.xMin, g.yMax, g.zMin}, {(g.xMin + g.xMax) / 2, g.yMax, (g.zMin + g.zMax) / 2});
    }
    QPoint VorderseiteRechtsUnten(int slot) {
        const q3d::Grenzen6& g = Slot(slot).Grenzen;
        return Nahe({g.xMax, g.yMin, g.zMin}, {(g.xMin + g.xMax) / 2, (g.yMin + g.yMax) / 2, g.zMin});
    }

    QColor Farbe(QWidget* bild, QPoint p) {
        return static_cast<q3d::app::BildWidget*>(bild)->Leinwand()->Bild().pixelColor(p);
    }

    // A key as the user types it: it arrives at the focused widget.
    void Taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget();
        QTest::keyClick(ziel ? ziel : fenster.get(), k, m);
    }

    void Menue(const std::string& menue, const std::string& punkt) {
        QAction* a = fenster->Menuepunkt(menue, punkt);
        QVERIFY2(a && a->isEnabled(), punkt.c_str());
        a->trigger();
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    void init() {
        QLocale::setDefault(QLocale::c());
        Oeffnen();
    }

    void cleanup() { fenster.reset(); }

    void PlaceMarkMoveAndUndo() {
        Klicken("B1");
        QCOMPARE(P().RefEcke, 6);
        // The first stone goes where the click is.
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(500, 400));
        QCOMPARE(P().AnzSteine, 1);
        QCOMPARE(Pixel(P().Bauwerk[1].Stein.Ecken[6]), QPoint(500, 400));
        QVERIFY(Farbe(Bau(), QPoint(510, 390)) != QColor(Qt::white));

        // A click on its top near the left front corner puts the next on top.
        const QPoint oben = OberseiteLinksVorn(1);
        const QPoint ueber = Pixel({0, 30, -12.5});
        QCOMPARE(Farbe(Bau(), ueber), QColor(Qt::white));
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, oben);
        QCOMPARE(P().AnzSteine, 2);
        QCOMPARE(Slot(2).Grenzen.yMin, 12.5);
        QCOMPARE(Slot(2).Grenzen.yMax, 37.5);
        QVERIFY2(Farbe(Bau(), ueber) != QColor(Qt::white), "the second stone is drawn");

        // Holding the button on it marks it and places nothing.
        const QColor vorher = Farbe(Bau(), ueber);
        const QPoint zweiter = OberseiteLinksVorn(2);
        QTest::mousePress(Bau(), Qt::LeftButton, {}, zweiter);
        QTest::qWait(400);
        QTest::mouseRelease(Bau(), Qt::LeftButton, {}, zweiter);
        QCOMPARE(P().AnzSteine, 2);
        QCOMPARE(Slot(2).Zustand, q3d::Markiert);
        QVERIFY2(Farbe(Bau(), ueber).lightness() < vorher.lightness(), "marked stones are drawn darker");

        // "Bearbeiten" / "Verschieben": 25 mm to the right.
        bool gezeigt = false;
        ImDialog(
            [this](QDialog& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Verschieben Baugruppe (markierte Steine)"));
                QCOMPARE(d.findChild<QLineEdit*>("XAchse")->text(), QStringLiteral("0.000"));
                Eintippen(d, "XAchse", "25");
                // Letters typed into the field are text, not the window's keys.
                Eintippen(d, "YAchse", "r");
                QCOMPARE(P().AnzSteine, 2);
                // "r" is no number: a message, and the dialog stays open.
                q3d::test::Antworten antworten;
                antworten.Dann("OK");
                Druecken(d, "Ausfuehren");
                QCOMPARE(antworten.texte.size(), 1);
                QVERIFY(antworten.texte[0].startsWith(QStringLiteral("„r“ ist keine gültige Zahl")));
                QVERIFY(d.isVisible());
                QCOMPARE(P().AnzSteine, 2);
                Eintippen(d, "YAchse", "0");
                Druecken(d, "Ausfuehren");
            },
            &gezeigt);
        Menue("Bearbeiten", "Verschieben");
        QVERIFY(gezeigt);
        QCOMPARE(P().AnzSteine, 3);
        QCOMPARE(Slot(2).Zustand, q3d::Geloescht);
        QCOMPARE(Slot(3).Zustand, q3d::Markiert);
        QCOMPARE(Slot(3).Grenzen.xMin, 12.5);
        QCOMPARE(Slot(3).Grenzen.yMin, 12.5);
        QVERIFY2(Farbe(Bau(), ueber) == QColor(Qt::white), "nothing is left above the first stone's left half");

        // Undo with Backspace: the move takes two steps.
        Taste(Qt::Key_Backspace);
        QCOMPARE(Slot(2).Zustand, q3d::Normal);
        QCOMPARE(Slot(3).Zustand, q3d::Markiert);
        Taste(Qt::Key_Backspace);
        QCOMPARE(Slot(3).Zustand, q3d::Geloescht);
        QVERIFY(Farbe(Bau(), ueber) != QColor(Qt::white));
        // The menu's "undo" takes back the placement of the second stone.
        Menue("Bearbeiten", "undo");
        QCOMPARE(Slot(2).Zustand, q3d::Geloescht);
        QCOMPARE(Farbe(Bau(), ueber), QColor(Qt::white));
    }

    void CopyWithAPresetTurnAndDeleteWithTheKey() {
        Klicken("B4");
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(400, 500));
        P().Bauwerk[1].Zustand = q3d::Markiert;
        bool gezeigt = false;
        ImDialog(
            [](QDialog& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Kopieren Baugruppe (markierte Steine)"));
                Druecken(d, "y1o");  // "1 Stein" up
                QCOMPARE(d.findChild<QLineEdit*>("YAchse")->text(), QStringLiteral("25.000"));
                Druecken(d, "Ausfuehren");
            },
            &gezeigt);
        Menue("Bearbeiten", "Kopieren");
        QVERIFY(gezeigt);
        QCOMPARE(P().AnzSteine, 2);
        QCOMPARE(Slot(1).Zustand, q3d::Normal);
        QCOMPARE(Slot(2).Grenzen.yMin, 12.5);

        ImDialog(
            [](QDialog& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Baugruppe (markierte Steine) drehen"));
                Druecken(d, "y90");
                Druecken(d, "Ausfuehren");
            },
            &gezeigt);
        Menue("Drehen", "Baugruppe");
        QVERIFY(gezeigt);
        QCOMPARE(P().AnzSteine, 3);
        QVERIFY(qAbs(Slot(3).Grenzen.zMax - Slot(3).Grenzen.zMin - 50) < 1e-9);

        Taste(Qt::Key_Delete);
        QCOMPARE(Slot(3).Zustand, q3d::Geloescht);
        QCOMPARE(P().AnzHist, 5);  // placed, copied, turned (two), deleted
    }

    void DialogFieldsShowGermanDecimals() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Oeffnen();
        QCOMPARE(P().Region.Dezimaltrenner, ',');
        Klicken("B5");
        const q3d::Ep vorher = P().Bauwerk[0].Stein.Ecken;
        bool gezeigt = false;
        ImDialog(
            [](QDialog& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Modell-Baustein drehen"));
                QCOMPARE(d.findChild<QLineEdit*>("ZAchse")->text(), QStringLiteral("0,000"));
                Druecken(d, "z60stel");
                QCOMPARE(d.findChild<QLineEdit*>("ZAchse")->text(), QStringLiteral("0,895"));
                Druecken(d, "Vzuz");
                QCOMPARE(d.findChild<QLineEdit*>("ZAchse")->text(), QStringLiteral("-0,895"));
                Eintippen(d, "XAchse", "22,5");
                Druecken(d, "Ausfuehren");
            },
            &gezeigt);
        Menue("Drehen", "Stein");
        QVERIFY(gezeigt);
        QCOMPARE(P().Editieren.WinkelX[q3d::DrehenStein], 22.5);
        QCOMPARE(P().Editieren.WinkelZ[q3d::DrehenStein], -0.895);
        QVERIFY(P().Bauwerk[0].Stein.Ecken != vorher);
    }

    void TypingIntoATextFieldOfTheWindowIsNoCommand() {
        // An edit field of the main window (as the layer grid's alias cells
        // are): letters typed into it are text.
        q3d::Element feld;
        feld.Name = "Probe";
        feld.Art = q3d::Elementart::Eingabe;
        feld.x = 10;
        feld.y = 600;
        feld.Breite = 100;
        feld.Hoehe = 21;
        feld.BeiAenderung = [](q3d::Programm&) {};
        P().Form1.Hinzufuegen(feld);
        fenster->Abgleichen();
        Klicken("B1");
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(500, 400));
        P().Bauwerk[1].Zustand = q3d::Markiert;
        auto* probe = fenster->findChild<QLineEdit*>("Probe");
        QVERIFY(probe);
        probe->setFocus();
        QTest::keyClicks(probe, "Obergeschoss");
        QCOMPARE(P().Form1["Probe"].Text, std::string("Obergeschoss"));
        QTest::keyClick(probe, Qt::Key_Backspace);
        QTest::keyClick(probe, Qt::Key_Delete);
        QCOMPARE(P().AnzSteine, 1);
        QCOMPARE(P().AnzHist, 1);
        QCOMPARE(Slot(1).Zustand, q3d::Markiert);
        // On a button the same letter is the window's command.
        fenster->findChild<QPushButton*>("B1")->setFocus();
        Taste(Qt::Key_O);
        QCOMPARE(P().AnzSteine, 2);
        QCOMPARE(Slot(2).Grenzen.yMin, -12.5 + 3.125);
    }

    void WheelZoomsAndKeysTurnThePreview() {
        Klicken("B4");
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(500, 400));
        const double z = P().Sicht.SzBau.Matrix(0, 0);
        QWheelEvent rad(QPointF(50, 50), Bau()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Bau(), &rad);
        QVERIFY(qAbs(P().Sicht.SzBau.Matrix(0, 0) - 2 * z) < 1e-12);

        // X, Y and Z turn the preview's stone by a quarter turn each.
        const QImage anfang = static_cast<q3d::app::BildWidget*>(Model())->Leinwand()->Bild().copy();
        const q3d::Grenzen6 g0 = q3d::GrenzenBerechnen(P().Bauwerk[0].Stein.Ecken);
        QCOMPARE(g0.xMax - g0.xMin, 50.0);
        Taste(Qt::Key_Y);
        const q3d::Grenzen6 g1 = q3d::GrenzenBerechnen(P().Bauwerk[0].Stein.Ecken);
        QVERIFY(qAbs(g1.zMax - g1.zMin - 50) < 1e-9);
        QVERIFY(static_cast<q3d::app::BildWidget*>(Model())->Leinwand()->Bild() != anfang);
        Taste(Qt::Key_X);
        const q3d::Grenzen6 g2 = q3d::GrenzenBerechnen(P().Bauwerk[0].Stein.Ecken);
        QVERIFY(qAbs(g2.yMax - g2.yMin - 50) < 1e-9);
        Taste(Qt::Key_Z);
        const q3d::Grenzen6 g3 = q3d::GrenzenBerechnen(P().Bauwerk[0].Stein.Ecken);
        QVERIFY(qAbs(g3.xMax - g3.xMin - 50) < 1e-9);
    }

    void AWallOfTenStones() {
        // Five beams in a row, then a cube and four beams on top, each
        // stone placed by one click on the stone before it.
        auto* rot = fenster->findChild<QLineEdit*>("Brot");
        QVERIFY(rot);
        QTest::mouseClick(rot, Qt::LeftButton);
        Klicken("B4");
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(340, 470));
        for (int k = 2; k <= 5; ++k) QTest::mouseClick(Bau(), Qt::LeftButton, {}, VorderseiteRechtsUnten(k - 1));
        Klicken("B1");
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, OberseiteLinksVorn(1));
        Klicken("B4");
        for (int k = 7; k <= 10; ++k) QTest::mouseClick(Bau(), Qt::LeftButton, {}, VorderseiteRechtsUnten(k - 1));
        QCOMPARE(P().AnzSteine, 10);
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(Slot(k).Grenzen.yMin, -12.5);
            QCOMPARE(Slot(k).Grenzen.xMin, -25.0 + 50 * (k - 1));
        }
        QCOMPARE(Slot(6).Grenzen.xMin, -25.0);
        for (int k = 6; k <= 10; ++k) {
            QCOMPARE(Slot(k).Grenzen.yMin, 12.5);
            QCOMPARE(Slot(k).Grenzen.zMin, -12.5);
        }
        for (int k = 1; k <= 10; ++k) QCOMPARE(Slot(k).Stein.Farbe, std::uint8_t{1});
        QCOMPARE(Slot(10).Grenzen.xMax, 200.0);

        const QByteArray ziel = qgetenv("Q3D_BILDSCHIRMFOTO");
        if (!ziel.isEmpty()) {
            fenster->resize(P().Form1.Breite, P().Form1.Hoehe + fenster->menuBar()->height());
            QTest::qWait(50);
            QVERIFY(fenster->grab().save(QString::fromLocal8Bit(ziel), "PNG"));
        }
    }
};

QTEST_MAIN(ModellTest)
#include "modell_test.moc"
