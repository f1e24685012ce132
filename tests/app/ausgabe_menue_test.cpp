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
#include "support/dateigrenze.h"
#include "layers/lagenbox.h"
#include "ausgabe/ausgaben.h"
#include "ausgabe/gltf_export.h"
#include "ausgabe/stl_export.h"
#include "ausgabe/webseite.h"
#include "fenster/hauptfenster.h"
#include <QMenu>

using q3d::app::Hauptfenster;
using q3d::test::DateiWaehlen;

namespace {

// Runs the export items of the real main window and holds the files they write against the
// pictures and bytes the program core gives in memory. Each test gets a new window with a copy of
// a four-stone house, opened from a temporary folder. The answers to dialogs and message boxes are
// arranged before Menue triggers an item, because the boxes appear while the trigger is still
// running. After that the tests look at the suggested name, the file on disk and the state of the
// window.
QImage Bild(const q3d::Rasterbild& r) {
    QImage q(r.Breite, r.Hoehe, QImage::Format_RGB32);
    for (int y = 0; y < r.Hoehe; ++y)
        for (int x = 0; x < r.Breite; ++x) {
            // Pixels lie row by row: in a picture 1105 wide, the point x = 3, y = 2 is entry 2 *
            // 1105 + 3 = 2213.
            const q3d::Farbwert c = r.Pixel[static_cast<size_t>(y * r.Breite + x)];
            q.setPixel(x, y, qRgb(q3d::RotVon(c), q3d::GruenVon(c), q3d::BlauVon(c)));
        }
    return q;
}

int Seiten(const QString& pdf) {
    QFile f(pdf);
    // -1 keeps an unreadable file apart from one with 0 pages.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 turns each byte into one character, so binary parts of the file cannot upset the
    // search. The lookahead keeps "/Type /Pages", the node of the page tree, out of the count.
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

}  // namespace

class AusgabeMenueTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Hauptfenster> fenster;
    std::unique_ptr<QTemporaryDir> ordner;
    q3d::Programm& P() { return fenster->Kern(); }

    // A failed check in here leaves only this helper; the test that called it goes on with its
    // next line.
    void Menue(const char* punkt) {
        // The instructions ask for their step size and paper first.
        bool dialog = false;
        if (QString::fromUtf8(punkt).startsWith(QStringLiteral("Bauanleitung")))
            q3d::test::ImDialog([](QDialog& d) { q3d::test::Druecken(d, "Weiter"); }, &dialog);
        QAction* a = fenster->Menuepunkt("&Datei", punkt);
        QVERIFY2(a && a->isEnabled(), punkt);
        a->trigger();
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    // Runs before every test and every data row. The building is opened from a copy, so that
    // saving could not touch the test data, and the copy's name, Haus, comes back in the suggested
    // file names.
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
        // The window goes first, while its folder still exists; the folder then deletes itself
        // with all its files.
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
        // Both sides are RGB32, so that only colours are compared, whatever format the PNG was
        // read into.
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), Bild(P().io.bau->Abbild()));

        // The layer is set first: the click shows the plan of the layer already set and does not
        // go back to 1.
        fenster->Aufrufen([](q3d::Programm& P) {
            P.Lagen.AktuelleLage = 2;
            q3d::zurLage1Click(P);
        });
        QVERIFY(P().Form1["LageplanBox"].Sichtbar);
        const QString plan = ordner->filePath(QStringLiteral("plan.png"));
        DateiWaehlen(plan);
        Menue("Bild exportieren …");
        bild = QImage(plan);
        // 32 rows fewer than the 817 of the view, so an export of the wrong area already fails on
        // its size.
        QCOMPARE(bild.size(), QSize(1105, 785));
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), Bild(P().io.lageplan->Abbild()));
    }

    // The items of "Datei" → "Exportieren": each asks for its file under
    // the building's (or the stone's) name and writes what the command
    // line writes.
    void ThreeDExportsFromTheSubmenu_data() {
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<QString>("vorschlagSoll");
        QTest::newRow("glTF") << "glTF (.glb) …" << "Haus.glb";
        QTest::newRow("STL") << "STL …" << "Haus.stl";
        QTest::newRow("STL of the stone") << "STL des aktuellen Steins …" << "95a.stl";
        QTest::newRow("web page") << "Als Webseite …" << "Haus.html";
    }

    void ThreeDExportsFromTheSubmenu() {
        QFETCH(QString, punkt);
        QFETCH(QString, vorschlagSoll);
        QAction* a = fenster->Menuepunkt("&Datei", punkt.toStdString());
        QVERIFY(a);
        // The submenu is the parent of its action, which leads the test from the item to the menu
        // around it.
        auto* menue = qobject_cast<QMenu*>(a->parent());
        QVERIFY(menue);
        QCOMPARE(menue->title(), QStringLiteral("Exportieren"));
        QVERIFY(menue->menuAction()->isVisible());
        // Makes 95a the current stone, which the row for the single stone needs for its suggested
        // name and its content.
        fenster->Aufrufen([](q3d::Programm& P) { q3d::BSteineClick(P, "95a"); });
        QString vorschlag;
        // For Haus.glb this is aus.glb: the name chosen differs from the one suggested, so a file
        // found here was written under the user's choice.
        const QString pfad = ordner->filePath(QStringLiteral("aus.") + QFileInfo(vorschlagSoll).suffix());
        DateiWaehlen(pfad, &vorschlag);
        Menue(punkt.toUtf8().constData());
        QCOMPARE(vorschlag, vorschlagSoll);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ist = f.readAll();
        std::string soll;
        fenster->Aufrufen([&](q3d::Programm& P) {
            q3d::Netzvorrat netze;
            // The order of the cases matters: both STL captions begin with "STL", so the whole
            // building is matched by its full caption before the prefix stands for the single
            // stone.
            if (punkt.startsWith("glTF")) soll = q3d::GlbDaten(q3d::BauteileSammeln(P, netze), P.Titel);
            else if (punkt == "STL …") {
                std::vector<const q3d::Stn*> steine;
                // The stones of the building have the numbers 1 to AnzSteine; entry 0 holds the
                // current stone, which the next case exports.
                for (int i = 1; i <= P.AnzSteine; ++i) steine.push_back(&P.Bauwerk[static_cast<size_t>(i)].Stein);
                soll = q3d::StlDaten(steine, P.Titel);
            } else if (punkt.startsWith("STL")) soll = q3d::StlDaten({&P.Bauwerk[0].Stein}, "95a");
            else soll = q3d::WebseiteText(P);
        });
        // Two empty results would also be equal, so the file must have some length first.
        QVERIFY(ist.size() > 84);
        QVERIFY(ist == QByteArray::fromStdString(soll));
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
        // One page for each of the three layers and one more, 4 in all.
        QCOMPARE(Seiten(pdf), 3 + 1);
        // The window shows the plan of layer 3 as before.
        QCOMPARE(P().Lagen.AktuelleLage, 3);
        QVERIFY(P().Lagen.LageplanAktiv);
        // The layer number and the flag could be right while the plan area still showed another
        // layer, so the pixels are compared too.
        QVERIFY(P().io.lageplan->Abbild().Pixel == plan.Pixel);
    }

    void AFileThatCannotBeWrittenIsReported() {
        q3d::test::Antworten user;
        user.Dann("OK");
        DateiWaehlen(ordner->filePath(QStringLiteral("fehlt/a.pdf")));
        Menue("Bauanleitung als PDF …");
        // Turns the event loop until the scripted answer has been used up, which happens when the
        // box is answered.
        QTRY_VERIFY(!user.offen());
        // A box without an "OK" button would have added a second entry.
        QCOMPARE(user.texte.size(), 1);
        QVERIFY2(user.texte[0].endsWith(QStringLiteral("fehlt/a.pdf)")), qPrintable(user.texte[0]));
    }

    // A picture or the instructions that cannot be written: the error box
    // gives the reason and the file, the old file stays, nothing is left.
    void AFailedExportIsReportedWithItsReason_data() {
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("voll");
        QTest::addColumn<QString>("grund");
        QTest::newRow("picture, disk full") << "Bild exportieren …" << "alt.png" << true << "Zu wenig Speicherplatz";
        QTest::newRow("picture, write-protected")
            << "Bild exportieren …" << "alt.png" << false << "Dateizugriff verweigert";
        QTest::newRow("instructions, disk full")
            << "Bauanleitung als PDF …" << "alt.pdf" << true << "Zu wenig Speicherplatz";
        QTest::newRow("instructions, write-protected")
            << "Bauanleitung als PDF …" << "alt.pdf" << false << "Dateizugriff verweigert";
    }

    void AFailedExportIsReportedWithItsReason() {
        QFETCH(QString, punkt);
        QFETCH(QString, datei);
        QFETCH(bool, voll);
        QFETCH(QString, grund);
        // A folder of its own, so that the listing at the end holds just the target and whatever
        // the export left behind, not Haus.q3d.
        QDir ausgabe(ordner->filePath(QStringLiteral("aus")));
        QVERIFY(ausgabe.mkpath(QStringLiteral(".")));
        const QString pfad = ausgabe.filePath(datei);
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alt");
        }
        if (!voll) QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        q3d::test::Antworten user;
        // The file dialog asks before it replaces a file, in German where
        // Qt's translations are installed.
        user.Dann(QCoreApplication::translate("QPlatformTheme", "&Yes")).Dann("OK");
        DateiWaehlen(pfad);
        {
            std::unique_ptr<q3d::test::Dateigrenze> grenze;
            // The limit lives only in this block, around the export. In the write-protected rows
            // the pointer stays empty and the permissions set above make the export fail.
            if (voll) grenze = std::make_unique<q3d::test::Dateigrenze>(1000);
            Menue(punkt.toUtf8().constData());
        }
        QTRY_VERIFY(!user.offen());
        // The question about replacing the file is among the texts too, so the error is searched
        // for and not expected at a fixed place.
        QVERIFY2(user.texte.contains(QStringLiteral("%1 (Datei %2)").arg(grund, pfad)), qPrintable(user.texte.join('|')));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("alt"));
        // Hidden files are listed as well, so a leftover temporary file with a leading dot would
        // show.
        QCOMPARE(ausgabe.entryList(QDir::Files | QDir::Hidden), QStringList{datei});
    }
};

QTEST_MAIN(AusgabeMenueTest)
#include "ausgabe_menue_test.moc"
