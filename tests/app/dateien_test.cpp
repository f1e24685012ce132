// Construction and subassembly files from the real main window: build,
// "Speichern unter", "alles löschen", "Öffnen" gives the same picture;
// "Speichern Baugruppe" and "Anbau Baugruppe" at another reference point.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/antworten.h"
#include "app/dialogbenutzer.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "support/dateigrenze.h"
#include "catalog/vektor.h"
#include "programm/zahltext.h"

using q3d::app::Hauptfenster;
using q3d::test::Antworten;
using q3d::test::DateiWaehlen;

namespace {

// Drives building, saving, opening and attaching through clicks and menu items of the real main
// window, then checks the stones, the title, the files and the picture drawn. Each test starts
// with a new, empty window in a temporary folder that is also the current folder. Answers to file
// dialogs and message boxes are queued before the action that brings them up. Pictures are
// compared by the number of pixels that differ, so that a test can ask for none or allow a few.
int Abweichend(const q3d::Rasterbild& a, const q3d::Rasterbild& b) {
    // Pictures of different size give -1, which no real count can be, so a comparison with 0 fails
    // for them too.
    if (a.Pixel.size() != b.Pixel.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.Pixel.size(); ++i) n += a.Pixel[i] != b.Pixel[i];
    return n;
}

}  // namespace

class DateienTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Hauptfenster> fenster;
    std::unique_ptr<QTemporaryDir> ordner;
    q3d::Programm& P() { return fenster->Kern(); }
    QWidget* Bau() { return fenster->findChild<QWidget*>(QStringLiteral("Bau")); }

    void Menue(const char* punkt) {
        QAction* a = fenster->Menuepunkt("&Datei", punkt);
        QVERIFY2(a && a->isEnabled(), punkt);
        a->trigger();
    }

    // Three cubes: the first where the user clicks, two more on its corners.
    void Bauen() {
        // The clicks on the drawing area lie 40 pixels apart: the first at (500, 400), the second
        // 40 above it, the third 40 to its right. They fit the view a new window starts with, so
        // Bauen has to come before anything that moves the view. The count at the end catches a
        // click that placed nothing.
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("B1")), Qt::LeftButton);
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(500, 400));
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("B4")), Qt::LeftButton);
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(500, 360));
        QTest::mouseClick(fenster->findChild<QLineEdit*>(QStringLiteral("Brot")), Qt::LeftButton);
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(540, 400));
        QCOMPARE(P().AnzSteine, 3);
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    void init() {
        ordner = std::make_unique<QTemporaryDir>();
        // Set before the window exists, so that a file written under a bare name lands here and
        // not in the folder the tests were started from.
        QDir::setCurrent(ordner->path());
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() {
        // The window goes before the folder it works in, which then removes itself with all files
        // saved by the test.
        fenster.reset();
        ordner.reset();
    }

    void SavedBuildingOpensToTheSamePicture() {
        Bauen();
        const QString datei = ordner->filePath(QStringLiteral("Turm.q3d"));
        DateiWaehlen(datei);
        Menue("Speichern unter");
        const q3d::Rasterbild vorher = P().io.bau->Abbild();  // with the new name in its title
        QVERIFY(QFile::exists(datei));
        QCOMPARE(QString::fromStdString(P().Titel), QStringLiteral("Turm"));
        // Saving empties the history; a count above 0 therefore means changes since the last save.
        QCOMPARE(P().AnzHist, 0);

        Antworten user;
        // Has to be queued before the trigger, which does not return until the question has been
        // answered.
        user.Dann("Ja");
        fenster->Menuepunkt("Bearbeiten", "alles löschen")->trigger();
        QCOMPARE(P().AnzSteine, 0);

        DateiWaehlen(datei);
        Menue("Öffnen");
        QCOMPARE(P().AnzSteine, 3);
        QCOMPARE(QString::fromStdString(P().Titel), QStringLiteral("Turm"));
        // The file keeps the view matrix to four decimals, which may move an
        // edge by a pixel; once read, the building comes back to the pixel.
        const q3d::Rasterbild nachher = P().io.bau->Abbild();
        QCOMPARE(nachher.Breite, vorher.Breite);
        QVERIFY2(Abweichend(nachher, vorher) < 600, QByteArray::number(Abweichend(nachher, vorher)).constData());
        // A second round trip. The values are already rounded now and survive another one
        // unchanged: 0.12345 is written as four decimals once, and what is read back is written
        // the same again. So the bound drops from 600 pixels to 0.
        Menue("Speichern");
        user.Dann("Ja");
        fenster->Menuepunkt("Bearbeiten", "alles löschen")->trigger();
        QCOMPARE(P().AnzSteine, 0);
        DateiWaehlen(datei);
        Menue("Öffnen");
        QCOMPARE(Abweichend(P().io.bau->Abbild(), nachher), 0);

        // "Speichern" writes under the title in the folder chosen last.
        QFile::remove(datei);
        // The file was removed just before, so finding it again proves the write. No file dialog
        // is prepared, since this item must not ask for a name.
        Menue("Speichern");
        QVERIFY(QFile::exists(datei));
    }

    // A beam tilted by a few hundredths of a degree and rolled about its
    // length through "Drehwinkel": saved and opened again, every vertex is
    // where it was, within the file's rounding.
    void ABeamTurnedJustOffTheRoundAnglesComesBackFromItsFile() {
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("B487")), Qt::LeftButton);
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(500, 400));
        QCOMPARE(P().AnzSteine, 1);
        // Turning a subassembly works on the marked stones, so the beam is marked first.
        fenster->Menuepunkt("Markieren am RefPkt", "alles")->trigger();
        // The numbers are typed with the decimal separator of the program's region, as a user
        // there would write them.
        const char trenner = P().Region.Dezimaltrenner;
        bool gezeigt = false;
        q3d::test::ImDialog(
            [trenner](QDialog& d) {
                q3d::test::Eintippen(d, "XAchse", QString::fromStdString(q3d::ZahlText(0.04, 3, trenner)));
                q3d::test::Eintippen(d, "ZAchse", QString::fromStdString(q3d::ZahlText(2.5, 3, trenner)));
                q3d::test::Druecken(d, "Ausfuehren");
            },
            &gezeigt);
        fenster->Menuepunkt("Drehen", "Baugruppe")->trigger();
        // Without the dialog no angle would have been entered, and the rest would test a beam that
        // was never turned.
        QVERIFY(gezeigt);
        // Stones count from 1, so AnzSteine is the index of the last one. The check of its state
        // confirms that this is the marked beam.
        const q3d::SBw& gedreht = P().Bauwerk[static_cast<size_t>(P().AnzSteine)];
        QCOMPARE(gedreht.Zustand, q3d::Markiert);
        // A copy, because the reference above points into the building, which is cleared and read
        // anew below.
        const q3d::Ep vorher = gedreht.Stein.Ecken;
        // Really off the round angles: the long edge leans a little.
        const double neigung = std::hypot(vorher[1].x - vorher[0].x, vorher[1].y - vorher[0].y);
        // The lean is the sideways distance between the two ends of the edge; it would be 0 for an
        // upright one. A tilt of 0.04 degrees is a slope of about 0.0007, so 0.05 to 0.5 fits an
        // edge of roughly 72 to 716 units.
        QVERIFY2(neigung > 0.05 && neigung < 0.5, QByteArray::number(neigung).constData());

        const QString datei = ordner->filePath(QStringLiteral("Balken.q3d"));
        DateiWaehlen(datei);
        Menue("Speichern unter");
        Antworten user;
        user.Dann("Ja");
        fenster->Menuepunkt("Bearbeiten", "alles löschen")->trigger();
        QCOMPARE(P().AnzSteine, 0);
        DateiWaehlen(datei);
        Menue("Öffnen");

        // Deleted stones can still take up entries, so AnzSteine alone does not tell how many are
        // left; the loop counts the others itself.
        int nichtGeloescht = 0;
        for (int i = 1; i <= P().AnzSteine; ++i) {
            const q3d::SBw& s = P().Bauwerk[static_cast<size_t>(i)];
            if (s.Zustand == q3d::Geloescht) continue;
            ++nichtGeloescht;
            // Has to hold before the loop below uses one index for both lists of corners.
            QCOMPARE(s.Stein.Ecken.size(), vorher.size());
            for (size_t j = 0; j < vorher.size(); ++j) {
                const q3d::Punkt d = q3d::Differenz(s.Stein.Ecken[j], vorher[j]);
                // The largest of the three differences, not the distance in space: (0.001, -0.002,
                // 0) gives 0.002.
                const double abstand = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
                QVERIFY2(abstand < 0.003, QByteArray::number(abstand).constData());
            }
        }
        // Also fails when the loop found no stone and so compared nothing.
        QCOMPARE(nichtGeloescht, 1);
    }

    // "Speichern unter" onto a disk that fills up: the error box says why,
    // the building keeps its name and picture, and "Speichern" then goes to
    // the file it came from.
    void AFailedSaveUnderANewNameKeepsTheName() {
        Bauen();
        const QString turm = ordner->filePath(QStringLiteral("Turm.q3d"));
        DateiWaehlen(turm);
        Menue("Speichern unter");
        QCOMPARE(QString::fromStdString(P().Titel), QStringLiteral("Turm"));
        // A file that cannot be opened gives an empty array, which the next check turns into a
        // failure.
        const QByteArray gespeichert = [&] {
            QFile f(turm);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!gespeichert.isEmpty());
        // A fourth stone after the save, so that there is an unsaved change which the failed save
        // must not mark as saved.
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("B1")), Qt::LeftButton);
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(540, 400));
        QCOMPARE(P().AnzSteine, 4);
        const q3d::Rasterbild vorher = P().io.bau->Abbild();

        const QString neu = ordner->filePath(QStringLiteral("Neu.q3d"));
        Antworten user;
        user.Dann("OK");
        DateiWaehlen(neu);
        {
            // The limit holds only inside this block; the later "Speichern" has to succeed. If it
            // could not be set, the save would go through and the test would show nothing.
            q3d::test::Dateigrenze grenze(200);
            QVERIFY(grenze.Gesetzt());
            Menue("Speichern unter");
        }
        QTRY_VERIFY(!user.offen());
        QCOMPARE(user.texte, QStringList{QStringLiteral("Zu wenig Speicherplatz (Datei %1)").arg(neu)});
        QCOMPARE(QString::fromStdString(P().Titel), QStringLiteral("Turm"));
        // The history is still there, so the program knows that the fourth stone has not been
        // saved.
        QVERIFY(P().AnzHist > 0);
        QCOMPARE(Abweichend(P().io.bau->Abbild(), vorher), 0);
        // Neither a partial Neu.q3d nor a hidden temporary file may remain.
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Turm.q3d")});

        Menue("Speichern");
        QFile f(turm);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray jetzt = f.readAll();
        // Each stone takes one line, so the file written now has exactly one line end more than
        // the one with three stones.
        QCOMPARE(jetzt.count("\r\n"), gespeichert.count("\r\n") + 1);  // the fourth stone
        QCOMPARE(P().AnzHist, 0);
    }

    // A file that fails in its third line, opened over a saved building:
    // the building stays as it was, on the screen too, and the key S
    // afterwards writes it again instead of a fragment over the good file.
    void ABrokenFileLeavesTheBuildingAndSSavesItAgain() {
        Bauen();
        const QString gut = ordner->filePath(QStringLiteral("Turm.q3d"));
        DateiWaehlen(gut);
        Menue("Speichern unter");
        QFile gutDatei(gut);
        QVERIFY(gutDatei.open(QIODevice::ReadOnly));
        const QByteArray gespeichert = gutDatei.readAll();
        // Closed here because the same object is opened again at the end, and QFile refuses to
        // open a file that is already open.
        gutDatei.close();
        const q3d::Rasterbild vorher = P().io.bau->Abbild();

        QByteArray zeilen = gespeichert;
        const qsizetype dritte = zeilen.indexOf("\r\n", zeilen.indexOf("\r\n") + 2) + 2;
        // Three bytes replace three, so the rest of the file keeps its place and only this number
        // is spoilt.
        zeilen.replace(dritte + 14, 3, "12a");  // in the first number of the second stone
        const QString kaputt = ordner->filePath(QStringLiteral("mauer.q3d"));
        QFile k(kaputt);
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write(zeilen);
        k.close();

        Antworten user;
        // Two boxes in this order: the question whether to discard the building, then the error
        // from reading.
        user.Dann("Ja").Dann("OK");
        DateiWaehlen(kaputt);
        Menue("Öffnen");
        QCOMPARE(user.texte.size(), 2);
        QCOMPARE(user.texte[0], QStringLiteral("Das aktuelle Bauwerk wird verworfen."));
        QCOMPARE(user.texte[1], QStringLiteral("Ungültige numerische Eingabe in Zeile 3 (Datei %1)").arg(kaputt));
        QCOMPARE(P().AnzSteine, 3);
        QCOMPARE(QString::fromStdString(P().Titel), QStringLiteral("Turm"));
        QCOMPARE(Abweichend(P().io.bau->Abbild(), vorher), 0);

        struct stat alt {}, neu {};
        // The content will be the same after the save, so only the time of the last change can
        // show that the file was written. Nanoseconds count too, since both writes may fall within
        // one second.
        QCOMPARE(::stat(gut.toLocal8Bit().constData(), &alt), 0);
        QTest::keyClick(fenster.get(), Qt::Key_S);
        QCOMPARE(::stat(gut.toLocal8Bit().constData(), &neu), 0);
        QVERIFY2(neu.st_mtim.tv_sec != alt.st_mtim.tv_sec || neu.st_mtim.tv_nsec != alt.st_mtim.tv_nsec,
                 "S wrote the file");
        QVERIFY(gutDatei.open(QIODevice::ReadOnly));
        QCOMPARE(gutDatei.readAll(), gespeichert);
        QCOMPARE(Abweichend(P().io.bau->Abbild(), vorher), 0);
    }

    void FileFromTheCommandLineOpensInItsFolder() {
        QDir(ordner->path()).mkdir(QStringLiteral("Bauten"));
        const QString datei = ordner->filePath(QStringLiteral("Bauten/Haus.q3d"));
        QVERIFY(QFile::copy(QStringLiteral(Q3D_TESTDATEN "/dateien/haus.q3d"), datei));
        fenster->DateiOeffnen(datei);
        QCOMPARE(P().AnzSteine, 6);
        QCOMPARE(QString::fromStdString(P().Titel), QStringLiteral("Haus"));
        // Opening has moved the current folder from the one set in init to the folder of the file.
        QCOMPARE(QDir::current().absolutePath(), QFileInfo(datei).absolutePath());
        Menue("Speichern");  // beside the file it came from
        QVERIFY(QFile::exists(datei));
        // This is where the file would have gone if the save still used the folder from init.
        QVERIFY(!QFile::exists(ordner->filePath(QStringLiteral("Haus.q3d"))));
    }

    void SubassemblyAttachedAtAnotherReferencePoint() {
        Bauen();
        const q3d::Rasterbild gebaut = P().io.bau->Abbild();
        QTest::mouseClick(Bau(), Qt::LeftButton, Qt::ControlModifier, QPoint(500, 400));  // reference point
        QVERIFY(P().RefPktGesetzt);
        // Kept as a copy, because the next click with Ctrl replaces RefPkt.
        const q3d::Punkt erster = P().RefPkt;

        Antworten user;
        // Nothing is marked, so saving the subassembly first tells the user that all stones are
        // taken.
        user.Dann("OK");
        const QString datei = ordner->filePath(QStringLiteral("Ecke.b3d"));
        DateiWaehlen(datei);
        Menue("Speichern Baugruppe");
        QCOMPARE(user.texte, QStringList{QStringLiteral("Keine Markierung, alle Steine sind Baugruppe")});
        QVERIFY(QFile::exists(datei));

        QTest::mouseClick(Bau(), Qt::LeftButton, Qt::ControlModifier, QPoint(540, 360));
        const q3d::Punkt zweiter = P().RefPkt;
        // With equal points the expected shift would be 0, and stones attached without any shift
        // would pass.
        QVERIFY(zweiter != erster);
        DateiWaehlen(datei);
        Menue("Anbau Baugruppe");
        QCOMPARE(P().AnzSteine, 6);
        // The attached stones follow the old ones in the same order, so stone 1 belongs to 4, 2 to
        // 5 and 3 to 6.
        for (int i = 1; i <= 3; ++i) {
            const q3d::Stn& alt = P().Bauwerk[static_cast<size_t>(i)].Stein;
            const q3d::Stn& neu = P().Bauwerk[static_cast<size_t>(i + 3)].Stein;
            QCOMPARE(neu.Name, alt.Name);
            QCOMPARE(neu.Farbe, alt.Farbe);
            for (size_t e = 0; e < alt.Ecken.size(); ++e) {
                // Every corner moves by the way from the first reference point to the second. With
                // x going from 0 to 2, a corner at 5 has to come out at 7: 7 - 5 - (2 - 0) = 0.
                QVERIFY(std::abs(neu.Ecken[e].x - alt.Ecken[e].x - (zweiter.x - erster.x)) < 1e-9);
                QVERIFY(std::abs(neu.Ecken[e].y - alt.Ecken[e].y - (zweiter.y - erster.y)) < 1e-9);
                QVERIFY(std::abs(neu.Ecken[e].z - alt.Ecken[e].z - (zweiter.z - erster.z)) < 1e-9);
            }
        }
        // The checks so far read only the stored stones; this one shows that the window was
        // redrawn as well.
        QVERIFY2(P().io.bau->Abbild().Pixel != gebaut.Pixel, "the attached stones are drawn");
    }
};

// Supplies main with the QApplication that widgets need. The moc file is included after it because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(DateienTest)
#include "dateien_test.moc"
