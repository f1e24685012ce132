// Start-up of the real main window: the set-up has run before the window is
// first shown. Also the program's own way to its screenshot: with
// Q3D_BILDSCHIRMFOTO set to a path the test writes the whole window there.
#include <QApplication>
#include <algorithm>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "app/anwendung.h"
#include "app/hauptfenster_qt.h"
#include "fenster/hauptfenster.h"

using q3d::app::Hauptfenster;

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { q3d::app::AnwendungEinrichten(*qApp); }

    void SetUpBeforeTheFirstShow() {
        Hauptfenster fenster;
        q3d::Programm& P = fenster.Kern();
        // Before show: the activation's set-up has already bound the scenes
        // to their pictures.
        QVERIFY(P.Sicht.SzBau.Bild == P.io.bau);
        QVERIFY(P.Sicht.SzModel.Bild == P.io.model);
        QCOMPARE(P.Sicht.AktSzene, &P.Sicht.SzModel);
        QVERIFY(P.Form1["Bgelb"].Rahmen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Quirlo3D"));
        // At start the palette's buttons are the only ones on show; the panels
        // with their buttons are hidden.
        const auto alle = fenster.findChildren<QPushButton*>();
        QCOMPARE(std::count_if(alle.begin(), alle.end(), [](QPushButton* b) { return b->isVisible(); }), 272);

        const QByteArray ziel = qgetenv("Q3D_BILDSCHIRMFOTO");
        if (!ziel.isEmpty()) {
            // The whole design size, whatever the test screen's size.
            fenster.resize(P.Form1.Breite, P.Form1.Hoehe + fenster.menuBar()->height());
            QTest::qWait(50);
            QVERIFY(fenster.grab().save(QString::fromLocal8Bit(ziel), "PNG"));
        }
    }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
