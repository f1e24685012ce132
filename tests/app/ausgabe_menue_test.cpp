// "Bauanleitung als PDF …" and "Bild exportieren …" from the real main
// window: the file dialog, the files written, and what the window shows after.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/antworten.h"
#include "app/dialogbenutzer.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "layers/lagenbox.h"

using q3d::app::Hauptfenster;
using q3d::test::DateiWaehlen;

namespace {

QImage Bild(const q3d::Rasterbild& r) {
    QImage q(r.Breite, r.Hoehe, QImage::Format_RGB32);
    for (int y = 0; y < r.Hoehe; ++y)
        for (int x = 0; x < r.Breite; ++x) {
            const q3d::Farbwert c = r.Pixel[static_cast<size_t>(y * r.Breite + x)];
            q.setPixel(x, y, qRgb(q3d::RotVon(c), q3d::GruenVon(c), q3d::BlauVon(c)));
        }
    return q;
}

int Seiten(const QString& pdf) {
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

}  // namespace

class AusgabeMenueTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Hauptfenster> fenster;
    std::unique_ptr<QTemporaryDir> ordner;
    q3d::Programm& P() { return fenster->Kern(); }

    void Menue(const char* punkt) {
        QAction* a = fenster->Menuepunkt("&Datei", punkt);
        QVERIFY2(a && a->isEnabled(), punkt);
        a->trigger();
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    void init() {
        ordner = std::make_unique<QTemporaryDir>();
        const QString haus = ordner->filePath(QStringLiteral("Haus.q3d"));
        QVERIFY(QFile::copy(QStringLiteral(Q3D_TESTDATEN "/kommando/haus.q3d"), haus));
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->DateiOeffnen(haus);
        QCOMPARE(P().AnzSteine, 4);
    }

    void cleanup() {
        fenster.reset();
        ordner.reset();
    }

    void PictureOfTheViewAndThenOfThePlanShown() {
        QString vorschlag;
        const QString ansicht = ordner->filePath(QStringLiteral("ansicht.png"));
        DateiWaehlen(ansicht, &vorschlag);
        Menue("Bild exportieren …");
        QCOMPARE(vorschlag, QStringLiteral("Haus.png"));
        QImage bild(ansicht);
        QCOMPARE(bild.size(), QSize(1105, 817));
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), Bild(P().io.bau->Abbild()));

        fenster->Aufrufen([](q3d::Programm& P) {
            P.Lagen.AktuelleLage = 2;
            q3d::zurLage1Click(P);
        });
        QVERIFY(P().Form1["LageplanBox"].Sichtbar);
        const QString plan = ordner->filePath(QStringLiteral("plan.png"));
        DateiWaehlen(plan);
        Menue("Bild exportieren …");
        bild = QImage(plan);
        QCOMPARE(bild.size(), QSize(1105, 785));
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), Bild(P().io.lageplan->Abbild()));
    }

    void InstructionsWithOnePagePerLayerWhileThePlanStays() {
        fenster->Aufrufen([](q3d::Programm& P) {
            P.Lagen.AktuelleLage = 3;
            q3d::zurLage1Click(P);
        });
        const q3d::Rasterbild plan = P().io.lageplan->Abbild();
        QString vorschlag;
        const QString pdf = ordner->filePath(QStringLiteral("Anleitung.pdf"));
        DateiWaehlen(pdf, &vorschlag);
        Menue("Bauanleitung als PDF …");
        QCOMPARE(vorschlag, QStringLiteral("Bauanleitung Haus.pdf"));
        QCOMPARE(Seiten(pdf), 3 + 1);
        // The window shows the plan of layer 3 as before.
        QCOMPARE(P().Lagen.AktuelleLage, 3);
        QVERIFY(P().Lagen.LageplanAktiv);
        QVERIFY(P().io.lageplan->Abbild().Pixel == plan.Pixel);
    }

    void AFileThatCannotBeWrittenIsReported() {
        q3d::test::Antworten user;
        user.Dann("OK");
        DateiWaehlen(ordner->filePath(QStringLiteral("fehlt/a.pdf")));
        Menue("Bauanleitung als PDF …");
        QTRY_VERIFY(!user.offen());
        QCOMPARE(user.texte.size(), 1);
        QVERIFY2(user.texte[0].endsWith(QStringLiteral("fehlt/a.pdf)")), qPrintable(user.texte[0]));
    }
};

QTEST_MAIN(AusgabeMenueTest)
#include "ausgabe_menue_test.moc"
