// "Hilfe" with a metafile on the real clipboard and "Drucken" through the
// real print dialog, both from the main window's menu.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPrintDialog>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/antworten.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "view/drucken.h"

using q3d::app::Hauptfenster;
using q3d::test::Antworten;

namespace {

// Triggers two menu commands of a real main window and checks what they leave behind: the texts of
// the message boxes, or a PDF written by the window's own printer. Every test gets a new window
// from init, and cleanup destroys it. Either command can open a modal window inside trigger(), so
// the answers must be queued, or a timer set, before the trigger. Testdatei gives empty bytes for
// a file it cannot open, and its caller checks for that first.
QByteArray Testdatei(const char* name) {
    QFile f(QStringLiteral(Q3D_TESTDATEN "/metafile/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class InfoDruckenTest : public QObject {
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

    // The clipboard belongs to the application and outlives the window, so without the clear one
    // test's metafile or text would still be there for the next.
    void cleanup() {
        fenster.reset();
        QGuiApplication::clipboard()->clear();
    }

    void HilfeShowsTheClipboardsMetafile() {
        const QByteArray emf = Testdatei("zeichnung.emf");
        QVERIFY(!emf.isEmpty());
        auto* daten = new QMimeData;
        daten->setData(QStringLiteral("image/x-emf"), emf);
        // The clipboard takes ownership of daten here, so the test must not delete it.
        QGuiApplication::clipboard()->setMimeData(daten);
        Antworten user;
        // One OK for each of the seven texts compared below; a further text shown by the command
        // needs a further answer.
        for (int i = 0; i < 7; ++i) user.Dann("OK");
        fenster->Menuepunkt("Info", "Hilfe")->trigger();
        QCOMPARE(user.texte, (QStringList{"Metafilepict", "CreatedBy = Quirlo-Test", "Description = Ein Turm",
                                          "Höhe in Pixel = 189", "Breite in Pixel = 378", "Empty = false",
                                          "Enhanced = true"}));
    }

    // The text equals the first message of the metafile case, so only the kind of data can make
    // the difference. The queued OK and the short wait are there for a box that comes up after
    // all, even a late one.
    void HilfeWithTextOnTheClipboardShowsNothing() {
        QGuiApplication::clipboard()->setText(QStringLiteral("Metafilepict"));
        Antworten user;
        user.Dann("OK");
        fenster->Menuepunkt("Info", "Hilfe")->trigger();
        QTest::qWait(30);
        QVERIFY(user.texte.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void DruckenPrintsOnePageAfterTheDialog() {
        QTemporaryDir dir;
        auto* drucker = dynamic_cast<q3d::app::QtDrucker*>(fenster->Kern().io.drucker);
        QVERIFY(drucker);
        const QString pdf = dir.filePath(QStringLiteral("bau.pdf"));
        drucker->Geraet().setOutputFormat(QPrinter::PdfFormat);
        drucker->Geraet().setOutputFileName(pdf);

        // Cancelled: nothing is printed.
        QTimer::singleShot(0, this, [] {
            // Runs in the dialog's own event loop, because trigger() returns only once the dialog
            // is closed. The cancelled run has to come first: after an accepted one the file would
            // exist anyway.
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        fenster->Menuepunkt("&Datei", "Drucken")->trigger();
        QVERIFY(!QFile::exists(pdf));

        bool dialog = false;
        QTimer::singleShot(0, this, [&dialog] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                dialog = true;
                d->accept();
            }
        });
        fenster->Menuepunkt("&Datei", "Drucken")->trigger();
        QVERIFY(dialog);
        QFile datei(drucker->Geraet().outputFileName());
        QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
        const QByteArray inhalt = datei.readAll();
        QVERIFY(inhalt.startsWith("%PDF"));
        // The character after "/Page" is part of each pattern, so that the page tree's "/Type
        // /Pages" is not counted as a page.
        QCOMPARE(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "), 1);
    }

    // The picture of Bau fills the page's width and 62.1 % of its height, its
    // proportions not kept, and nothing else is drawn. (The print dialog
    // settles on a standard paper size; 4800 x 6600 itself is checked in the
    // core test with the printer double.)
    void DruckenStretchesThePictureOverTheTopOfThePage() {
        QTemporaryDir dir;
        auto* drucker = dynamic_cast<q3d::app::QtDrucker*>(fenster->Kern().io.drucker);
        QVERIFY(drucker);
        QPrinter& g = drucker->Geraet();
        g.setOutputFormat(QPrinter::PdfFormat);
        g.setOutputFileName(dir.filePath(QStringLiteral("seite.pdf")));
        // The divisions by 10 below rest on this: at 600 dots per inch a page of 8 x 11 inches has
        // 4800 x 6600 dots, and pdftoppm at 60 makes 480 x 660 pixels of it.
        g.setResolution(600);
        g.setPageSize(QPageSize(QSizeF(8, 11), QPageSize::Inch));
        g.setFullPage(true);
        g.setPageMargins(QMarginsF(0, 0, 0, 0));

        // The fixture picture: Bau filled with one colour edge to edge.
        q3d::Leinwand& bau = *fenster->Kern().io.bau;
        bau.PinselFarbe(q3d::Rgb(200, 30, 40));
        bau.StiftSolide(false);
        bau.Rechteck(0, 0, bau.Breite() + 1, bau.Hoehe() + 1);

        QTimer::singleShot(0, this, [] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) d->accept();
        });
        fenster->Menuepunkt("&Datei", "Drucken")->trigger();
        // Asked only after printing, since the dialog may have changed the paper. With 6600 dots
        // of height, unten would be 409.
        const int breite = drucker->SeitenBreite() / 10, hoehe = drucker->SeitenHoehe() / 10;
        const int unten = q3d::DruckHoehe(drucker->SeitenHoehe()) / 10;

        // Rendered at a tenth of the printer's resolution.
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), g.outputFileName(),
                        dir.filePath(QStringLiteral("seite"))});
        QVERIFY(pdftoppm.waitForFinished(30000));
        QCOMPARE(pdftoppm.exitCode(), 0);
        QDir ordner(dir.path());
        // pdftoppm adds the page number to the name, hence the pattern; a single match also shows
        // that one page was printed.
        const QStringList seiten = ordner.entryList({QStringLiteral("seite*.png")});
        QCOMPARE(seiten.size(), 1);
        const QImage seite(ordner.filePath(seiten.front()));
        QCOMPARE(seite.size(), QSize(breite, hoehe));
        const QColor bild(200, 30, 40);
        auto nahe = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
                   std::abs(a.blue() - b.blue()) < 8;
        };
        const int r = breite - 1;
        for (const QPoint p : {QPoint(0, 0), QPoint(r, 0), QPoint(0, unten - 1), QPoint(r, unten - 1), QPoint(r / 2, 200)})
            QVERIFY2(nahe(seite.pixelColor(p), bild), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // The rows unten and unten + 1 are left out, because rounding to a tenth can put the
        // picture's edge there.
        for (const QPoint p : {QPoint(0, unten + 2), QPoint(r, unten + 2), QPoint(r / 2, hoehe - 1)})
            QVERIFY2(nahe(seite.pixelColor(p), Qt::white), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
};

QTEST_MAIN(InfoDruckenTest)
#include "info_drucken_test.moc"
