// Recovery after a crash in the real window: a program (this test binary
// started again as a child, with its state folder in a temporary folder)
// builds, saves, builds on, writes its recovery copy and is killed with
// SIGKILL; the next start asks, and Yes brings the building back with its
// changes under its original title, unsaved, while No removes the copy.
// A program that still runs keeps its copy to itself, and a run of the
// command line touches no state folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cstdio>
#include <memory>

#include "app/antworten.h"
#include "app/anwendung.h"
#include "app/dialogbenutzer.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "files/bauwerk_datei.h"
#include "files/wiederherstellung.h"
#include "platform/zeichensatz.h"

using q3d::app::Hauptfenster;
using q3d::test::Antworten;

namespace {

constexpr const char* KindSchalter = "Q3D_WIEDERHERSTELLUNG_KIND";
constexpr const char* KindOrdner = "Q3D_WIEDERHERSTELLUNG_ARBEIT";

QByteArray Bytes(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Dateiinhalt(const std::vector<std::string>& zeilen) {
    QByteArray s;
    for (const std::string& z : zeilen) s += QByteArray::fromStdString(q3d::Utf8NachAnsi(z)) + "\r\n";
    return s;
}

// The copies and notes in the state folder (the locks aside).
QStringList Kopien(const QString& zustand) {
    return QDir(zustand + QStringLiteral("/quirlo3d"))
        .entryList({QStringLiteral("*.q3d"), QStringLiteral("*.info")}, QDir::Files);
}

QWidget* Bau(Hauptfenster& f) { return f.findChild<QWidget*>(QStringLiteral("Bau")); }

void Knopf(Hauptfenster& f, const char* name) {
    QTest::mouseClick(f.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

int Scheitern(const char* warum) {
    std::fprintf(stderr, "Kind: %s\n", warum);
    return 3;
}

// The child: the program as main starts it, used by hand until its copy is
// on disk; then it says so and waits to be killed.
int Kind(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    q3d::app::AnwendungEinrichten(app);
    const QString arbeit = qEnvironmentVariable(KindOrdner);
    QDir::setCurrent(arbeit);
    Hauptfenster f;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) return Scheitern("kein Fenster");
    if (f.WiederherstellungStarten()) return Scheitern("eine Kopie war schon da");
    q3d::Programm& P = f.Kern();

    // Two cubes and a beam, saved as Haus.q3d ...
    Knopf(f, "B1");
    QTest::mouseClick(Bau(f), Qt::LeftButton, {}, QPoint(500, 400));
    Knopf(f, "B4");
    QTest::mouseClick(Bau(f), Qt::LeftButton, {}, QPoint(500, 360));
    QTest::mouseClick(f.findChild<QLineEdit*>(QStringLiteral("Brot")), Qt::LeftButton);
    QTest::mouseClick(Bau(f), Qt::LeftButton, {}, QPoint(540, 400));
    if (P.AnzSteine != 3) return Scheitern("nicht gebaut");
    q3d::test::DateiWaehlen(QDir(arbeit).filePath(QStringLiteral("Haus.q3d")));
    f.Menuepunkt("&Datei", "Speichern unter")->trigger();
    if (P.Titel != "Haus" || q3d::UngespeicherteAenderungen(P)) return Scheitern("nicht gespeichert");

    // ... and a blue stone more, which only the recovery copy keeps.
    QTest::mouseClick(f.findChild<QLineEdit*>(QStringLiteral("Bblau")), Qt::LeftButton);
    Knopf(f, "B1");
    QTest::mouseClick(Bau(f), Qt::LeftButton, {}, QPoint(500, 400));
    if (P.AnzSteine != 4) return Scheitern("kein vierter Stein");

    const QByteArray erwartet = Dateiinhalt(q3d::BauwerkZeilen(P));
    const QString kopie = QFile::decodeName(q3d::KopiePfad(P).c_str());
    const QString notiz = QFile::decodeName(q3d::NotizPfad(P).c_str());
    // The note is written after the copy.
    QElapsedTimer uhr;
    uhr.start();
    while (!(QFile::exists(notiz) && Bytes(kopie) == erwartet)) {
        if (uhr.elapsed() > 60000) return Scheitern("keine Kopie geschrieben");
        QTest::qWait(20);
    }
    QFile datei(QDir(arbeit).filePath(QStringLiteral("erwartet.q3d")));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(erwartet) != erwartet.size()) return Scheitern("erwartet");
    datei.close();
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

}  // namespace

class WiederherstellungTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<QProcess> kind;
    QString arbeit, zustand;

    // Starts the child and waits until its copy is written.
    void KindStarten() {
        kind = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(KindSchalter), QStringLiteral("1"));
        env.insert(QString::fromLatin1(KindOrdner), arbeit);
        env.insert(QStringLiteral("XDG_STATE_HOME"), zustand);
        env.insert(QStringLiteral("Q3D_WIEDERHERSTELLUNG_MS"), QStringLiteral("100"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        kind->setProcessEnvironment(env);
        kind->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind->start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(kind->waitForStarted());
        QByteArray aus;
        while (!aus.contains("bereit\n") && kind->state() == QProcess::Running) {
            kind->waitForReadyRead(1000);
            aus += kind->readAllStandardOutput();
        }
        QVERIFY2(aus.contains("bereit\n"), aus.constData());
        QCOMPARE(Kopien(zustand).size(), 2);
    }

    void KindToeten() {
        kind->kill();  // SIGKILL: no closing, no clean-up
        QVERIFY(kind->waitForFinished());
        QCOMPARE(kind->exitStatus(), QProcess::CrashExit);
        QCOMPARE(Kopien(zustand).size(), 2);
    }

    QString Haus() const { return QDir(arbeit).filePath(QStringLiteral("Haus.q3d")); }

private slots:
    void initTestCase() { q3d::test::TestanwendungEinrichten(); }

    void init() {
        tmp = std::make_unique<QTemporaryDir>();
        arbeit = tmp->filePath(QStringLiteral("Garten"));
        zustand = tmp->filePath(QStringLiteral("state"));
        QVERIFY(QDir().mkpath(arbeit));
        qputenv("XDG_STATE_HOME", QFile::encodeName(zustand));
        QDir::setCurrent(tmp->path());
    }

    void cleanup() {
        if (kind && kind->state() != QProcess::NotRunning) {
            kind->kill();
            kind->waitForFinished();
        }
        kind.reset();
        QDir::setCurrent(QDir::tempPath());
        tmp.reset();
    }

    void YesAfterAKillBringsTheBuildingBack() {
        KindStarten();
        KindToeten();
        const QByteArray gespeichert = Bytes(Haus());
        const QByteArray erwartet = Bytes(QDir(arbeit).filePath(QStringLiteral("erwartet.q3d")));
        QVERIFY(!gespeichert.isEmpty());
        QVERIFY(gespeichert != erwartet);

        Hauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Antworten user;
        user.Dann(QStringLiteral("Ja"));
        QVERIFY(f.WiederherstellungStarten());
        QCOMPARE(user.texte.size(), 1);
        QVERIFY2(user.texte[0].startsWith(QStringLiteral("Es gibt eine nicht gespeicherte Fassung von „Haus“ vom ")),
                 qPrintable(user.texte[0]));
        QVERIFY(user.texte[0].endsWith(QStringLiteral(". Wiederherstellen?")));

        q3d::Programm& P = f.Kern();
        QCOMPARE(P.AnzSteine, 4);
        QCOMPARE(Dateiinhalt(q3d::BauwerkZeilen(P)), erwartet);
        QCOMPARE(QString::fromStdString(P.Titel), QStringLiteral("Haus"));
        QVERIFY(q3d::UngespeicherteAenderungen(P));
        // The original file waits for the user's save, in the folder that
        // "Speichern" writes to.
        QCOMPARE(Bytes(Haus()), gespeichert);
        QCOMPARE(QDir::current().canonicalPath(), QDir(arbeit).canonicalPath());
        // The copy is now this program's own.
        QCOMPARE(Kopien(zustand),
                 QStringList({QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".info"),
                              QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".q3d")}));

        QTest::keyClick(&f, Qt::Key_S);
        QCOMPARE(Bytes(Haus()), erwartet);
        QVERIFY(!q3d::UngespeicherteAenderungen(P));
        QVERIFY(Kopien(zustand).isEmpty());
    }

    void NoAfterAKillRemovesTheCopy() {
        KindStarten();
        KindToeten();
        const QByteArray gespeichert = Bytes(Haus());
        Hauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Antworten user;
        user.Dann(QStringLiteral("Nein"));
        QVERIFY(!f.WiederherstellungStarten());
        QCOMPARE(user.texte.size(), 1);
        QCOMPARE(f.Kern().AnzSteine, 0);
        QVERIFY(!q3d::UngespeicherteAenderungen(f.Kern()));
        QVERIFY(Kopien(zustand).isEmpty());
        QCOMPARE(Bytes(Haus()), gespeichert);
    }

    // While the other program runs, its copy is not offered and stays.
    void ARunningProgramKeepsItsCopy() {
        KindStarten();
        {
            Hauptfenster f;
            Antworten user;
            user.Dann(QStringLiteral("Nein"));  // would remove the copy if it were asked
            QVERIFY(!f.WiederherstellungStarten());
            QTest::qWait(50);
            QVERIFY2(user.texte.isEmpty(), qPrintable(user.texte.join('|')));
        }
        QCOMPARE(Kopien(zustand).size(), 2);
        KindToeten();
    }

    // A normal close of the real window removes the copy it wrote.
    void ClosingTheWindowRemovesItsCopy() {
        qputenv("Q3D_WIEDERHERSTELLUNG_MS", "50");
        Hauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!f.WiederherstellungStarten());
        qunsetenv("Q3D_WIEDERHERSTELLUNG_MS");
        Knopf(f, "B1");
        QTest::mouseClick(Bau(f), Qt::LeftButton, {}, QPoint(500, 400));
        QCOMPARE(f.Kern().AnzSteine, 1);
        QTRY_COMPARE(Kopien(zustand).size(), 2);
        Antworten user;
        user.Dann(QStringLiteral("Ja"));  // "Quirlo3D schließen?"; one stone: no save question
        QVERIFY(f.close());
        QCOMPARE(user.texte, QStringList({QStringLiteral("Quirlo3D schließen?")}));
        QVERIFY(Kopien(zustand).isEmpty());
    }

    void CommandLineRunTouchesNoStateFolder() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), zustand);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(Q3D_PROGRAMM),
                {QStringLiteral("--save"), tmp->filePath(QStringLiteral("neu.q3d")),
                 QStringLiteral(Q3D_TESTDATEN "/kommando/wuerfel.q3d")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFile::exists(tmp->filePath(QStringLiteral("neu.q3d"))));
        QVERIFY(!QFile::exists(zustand));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(KindSchalter)) return Kind(argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    WiederherstellungTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "wiederherstellung_test.moc"
