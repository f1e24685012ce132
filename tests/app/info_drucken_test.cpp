// "Hilfe" with a metafile on the real clipboard and "Drucken" through the
// real print dialog, both from the main window's menu.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/anwendung.h"
#include "app/antworten.h"
#include "app/hauptfenster_qt.h"

using q3d::app::Hauptfenster;
using q3d::test::Antworten;

namespace {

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
        q3d::app::AnwendungEinrichten(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() {
        fenster.reset();
        QGuiApplication::clipboard()->clear();
    }

    void HilfeShowsTheClipboardsMetafile() {
        const QByteArray emf = Testdatei("zeichnung.emf");
        QVERIFY(!emf.isEmpty());
        auto* daten = new QMimeData;
        daten->setData(QStringLiteral("image/x-emf"), emf);
        QGuiApplication::clipboard()->setMimeData(daten);
        Antworten user;
        for (int i = 0; i < 7; ++i) user.Dann("OK");
        fenster->Menuepunkt("Info", "Hilfe")->trigger();
        QCOMPARE(user.texte, (QStringList{"Metafilepict", "CreatedBy = Quirlo-Test", "Description = Ein Turm",
                                          "Höhe in Pixel = 189", "Breite in Pixel = 378", "Empty = false",
                                          "Enhanced = true"}));
    }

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
        QCOMPARE(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "), 1);
    }
};

QTEST_MAIN(InfoDruckenTest)
#include "info_drucken_test.moc"
