// The command line of the built program, run as a user runs it, without a
// display: the files it writes and its exit codes.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <csignal>
#include <sys/resource.h>

#include "catalog/katalog.h"

namespace {

// Runs the built program as a child process and judges it from outside, by its exit code, its two
// text streams and the files it leaves. Starten does the run and returns an Ergebnis; Bytes,
// Bildpunkt and Seiten then turn an output file into something that can be compared. Output names
// are relative and land in a temporary folder that is new for each test, while the input files are
// named through Daten. That path must therefore be absolute, as the program does not run in the
// test's own directory.
const QString Daten = QStringLiteral(Q3D_TESTDATEN "/kommando/");

// The default code -1 means that the program did not start or did not finish in time, and Starten
// sets -2 for a crash. Neither can be mistaken for the program's own 0, 1 and 2.
struct Ergebnis {
    int code = -1;
    QString aus, fehler;
};

// A file that cannot be opened gives the same empty array as an empty file, so a test for which
// that matters has to check for emptiness or existence as well.
QByteArray Bytes(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Image point of a world point under the view matrix of wuerfel.q3d (scale
// 1 on the fixed projection, shifted by (552, 408)), for a picture of the
// given size kept centred.
QPoint Bildpunkt(double x, double y, double z, int breite = 1105, int hoehe = 817) {
    // Half the difference in size is added to each coordinate, divided by 2.0 so that the half
    // pixel is kept until rounding. The front's centre (0, 0, -12.5) falls on 538.34, 424.28, so
    // pixel (538, 424). At 300 x 200 it moves by -402.5 and -308.5 to pixel (136, 116).
    const double px = 3.4 * x + 1.0927 * z + 552 + (breite - 1105) / 2.0;
    const double py = -3.4 * y - 1.3023 * z + 408 + (hoehe - 817) / 2.0;
    return QPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
}

// Pages of a PDF: pdfinfo where it is installed, else the page objects.
int Seiten(const QString& pdf) {
    const QByteArray text = Bytes(pdf);
    // Latin-1 maps each byte to one character, so binary streams in the PDF do no harm to the
    // search. The lookahead keeps "/Type /Pages", the node of the page tree, out of the count.
    const int gezaehlt = static_cast<int>(
        QString::fromLatin1(text).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty()) return gezaehlt;
    QProcess p;
    p.start(pdfinfo, {pdf});
    p.waitForFinished();
    const auto treffer = QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)")).match(QString::fromUtf8(p.readAll()));
    const int laut = treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
    // A disagreement gives a negative number that no expected page count equals and that still
    // shows pdfinfo's answer: 4 pages there against 3 counted returns -104. If pdfinfo printed no
    // page line, laut is -1 and the result -99.
    return laut == gezaehlt ? laut : -100 - laut;  // both ways must agree
}

}  // namespace

class KommandozeileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;

    QString Pfad(const QString& name) const { return ordner->filePath(name); }

    // The program in the temporary folder, with no display at all (and a
    // platform named that would need one).
    Ergebnis Starten(const QStringList& argumente, const QString& plattform = {}, rlim_t dateigrenze = 0) {
        QProcess p;
        // The largest file the program may write, as on a disk that is full.
        if (dateigrenze)
            p.setChildProcessModifier([dateigrenze] {
                ::signal(SIGXFSZ, SIG_IGN);
                // This runs in the child between fork and exec, so the test's own process keeps
                // its limits. SIGXFSZ would by default kill the program at the limit; ignored,
                // which exec preserves, it lets the write fail with an error the program can
                // report. The limit is read first so that only the soft value changes and the hard
                // one stays.
                rlimit r{};
                getrlimit(RLIMIT_FSIZE, &r);
                r.rlim_cur = dateigrenze;
                setrlimit(RLIMIT_FSIZE, &r);
            });
        p.setWorkingDirectory(ordner->path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is passed on, but these three are taken out, so that a run
        // within a desktop session gives the same result as one without.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!plattform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(Q3D_PROGRAMM), argumente);
        // A failed start and a run of more than two minutes both end here with code -1; the
        // destructor of p kills a program that is still running.
        if (!p.waitForFinished(120000)) return {};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    // Called before every test function and every data row. Replacing the pointer deletes the
    // previous folder with its files, so no output of an earlier test can satisfy a later check.
    void init() { ordner = std::make_unique<QTemporaryDir>(); }

    void BuildingViewOfACubeInTheColoursOfItsFaces() {
        // The xcb platform cannot start without a display, so the run succeeds only if the program
        // does not depend on the platform named in its environment. The empty error text also
        // rules out warnings from Qt.
        const Ergebnis e = Starten({"--image", "w.png", Daten + "wuerfel.q3d"}, QStringLiteral("xcb"));
        QCOMPARE(e.code, 0);
        QCOMPARE(e.fehler, QString());
        const QImage bild(Pfad("w.png"));
        QCOMPARE(bild.size(), QSize(1105, 817));
        // The cube "1" stands centred on the origin; its three visible faces
        // at the front of the building, unmarked, in yellow.
        QCOMPARE(bild.pixelColor(Bildpunkt(0, 12.5, 0)), QColor(201, 187, 130));   // top
        QCOMPARE(bild.pixelColor(Bildpunkt(0, 0, -12.5)), QColor(231, 215, 149));  // front
        QCOMPARE(bild.pixelColor(Bildpunkt(12.5, 0, 0)), QColor(170, 158, 110));   // right
        // 30 mm left of the origin is pixel column 450, while the picture of the cube begins at
        // about column 496.
        QCOMPARE(bild.pixelColor(Bildpunkt(-30, 0, 0)), QColor(Qt::white));
        QCOMPARE(bild.pixelColor(10, 810), QColor(Qt::white));
    }

    void OtherSizeKeepsTheViewCentred() {
        // A smaller picture shows a smaller part of the view and does not shrink it: the same
        // three face centres are expected at the same scale, only shifted.
        QCOMPARE(Starten({"--image", "w.png", "--width", "300", "--height", "200", Daten + "wuerfel.q3d"}).code, 0);
        const QImage bild(Pfad("w.png"));
        QCOMPARE(bild.size(), QSize(300, 200));
        QCOMPARE(bild.pixelColor(Bildpunkt(0, 12.5, 0, 300, 200)), QColor(201, 187, 130));
        QCOMPARE(bild.pixelColor(Bildpunkt(0, 0, -12.5, 300, 200)), QColor(231, 215, 149));
        QCOMPARE(bild.pixelColor(Bildpunkt(12.5, 0, 0, 300, 200)), QColor(170, 158, 110));
    }

    void LayerPlanAtTheWidthOfTheViewAndItsHeightLess32() {
        QCOMPARE(Starten({"--layer", "3", "--image", "p.png", Daten + "haus.q3d"}).code, 0);
        const QImage plan(Pfad("p.png"));
        QCOMPARE(plan.size(), QSize(1105, 785));
        QCOMPARE(plan.pixelColor(0, 0), QColor(Qt::white));
        // A yellow cube alone in the top layer: coloured pixels, none red.
        int gelb = 0, rot = 0;
        for (int y = 0; y < plan.height(); ++y)
            for (int x = 0; x < plan.width(); ++x) {
                const QColor c = plan.pixelColor(x, y);
                // Each comparison adds 0 or 1. No pixel counts for both, as green must be above
                // 140 for one and below 110 for the other, and white fails on blue and on green.
                // The house has a red stone as well, so a red pixel would mean that another layer
                // was drawn.
                gelb += c.red() > 150 && c.green() > 140 && c.blue() < 120;
                rot += c.red() > 150 && c.green() < 110;
            }
        QVERIFY(gelb > 500);
        QCOMPARE(rot, 0);
    }

    void StoneListAndStockByteForByte() {
        // Both files come from one run, so the test also covers two outputs side by side. The
        // later run writes liste.txt anew.
        const Ergebnis e = Starten({"--stone-list", "liste.txt", "--stock", "v.vor", Daten + "haus.q3d"});
        QCOMPARE(e.code, 0);
        QCOMPARE(Bytes(Pfad("liste.txt")), Bytes(Daten + "haus_liste.txt"));
        QCOMPARE(Bytes(Pfad("v.vor")), Bytes(Daten + "haus_vorrat.vor"));
        // Without layers in the file the list takes them as "Übersicht" makes them.
        QCOMPARE(Starten({"--stone-list", "liste.txt", Daten + "ohne_lagen.q3d"}).code, 0);
        QCOMPARE(Bytes(Pfad("liste.txt")), Bytes(Daten + "ohne_lagen_liste.txt"));
    }

    void BoxesReplaceTheFilesSelection() {
        QCOMPARE(Starten({"--boxes", "", "--stock", "v.vor", Daten + "haus.q3d"}).code, 1);
        // The expected stock is the one haus.q3d gives by itself, so boxes named on the command
        // line must count exactly like those stored in a file.
        QCOMPARE(Starten({"--boxes", "K6", "--stock", "v.vor", Daten + "ohne_lagen.q3d"}).code, 0);
        QCOMPARE(Bytes(Pfad("v.vor")), Bytes(Daten + "haus_vorrat.vor"));  // haus.q3d holds K6
    }

    void CsvForSpreadsheets() {
        QCOMPARE(Starten({"--csv", "liste.csv", Daten + "haus.q3d"}).code, 0);
        const QList<QByteArray> zeilen = Bytes(Pfad("liste.csv")).split('\n');
        // Splitting at the line feed leaves the carriage return on each line, which checks the CR
        // LF ends too. value() gives an empty array if the file is missing, so the comparison
        // fails instead of the test aborting.
        QCOMPARE(zeilen.value(0), QByteArray("Stein,Farbe,Anzahl,Vorrat,Rest,Lage 1 (Sockel),Lage 2,Lage 3 (Dach über Küche)\r"));
        // Two yellow stones, two in stock, none left over; the layer columns 1, 0 and 1 add up to
        // the two.
        QCOMPARE(zeilen.value(1), QByteArray("1,gelb,2,2,0,1,0,1\r"));
    }

    void InstructionsHaveOnePagePerLayerAndOneMore() {
        QCOMPARE(Starten({"--instructions", "a.pdf", Daten + "haus.q3d"}).code, 0);
        QCOMPARE(Seiten(Pfad("a.pdf")), 3 + 1);
        QVERIFY(Bytes(Pfad("a.pdf")).startsWith("%PDF-"));
        QCOMPARE(Starten({"--instructions", "b.pdf", Daten + "ohne_lagen.q3d"}).code, 0);
        // Three layers here too, although the file names none.
        QCOMPARE(Seiten(Pfad("b.pdf")), 3 + 1);
        QCOMPARE(Starten({"--instructions", "c.pdf", Daten + "wuerfel.q3d"}).code, 0);
        QCOMPARE(Seiten(Pfad("c.pdf")), 1 + 1);
    }

    void ObjOfAKnownBuilding() {
        QCOMPARE(Starten({"--export-obj", "haus.obj", Daten + "haus.q3d"}).code, 0);
        const QString obj = QString::fromUtf8(Bytes(Pfad("haus.obj")));
        QVERIFY(obj.contains(QStringLiteral("\nmtllib haus.mtl\n")));
        QStringList objekte, materialien;
        int ecken = 0, flaechen = 0;
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9, zMin = 1e9, zMax = -1e9;
        for (const QString& z : obj.split('\n')) {
            const QStringList t = z.split(' ');
            if (t[0] == "o") objekte << t.value(1);
            if (t[0] == "usemtl") materialien << t.value(1);
            if (t[0] == "f") {
                ++flaechen;
                // The letter "f" and four corners make five parts; a triangle would have four.
                QCOMPARE(t.size(), 5);  // the cuboids' quadrilaterals, not triangles
            }
            if (t[0] != "v") continue;
            ++ecken;
            const double x = t[1].toDouble(), y = t[2].toDouble(), zz = t[3].toDouble();
            // The starting values lie far outside the building, so the first vertex replaces all
            // of them.
            xMin = std::min(xMin, x), xMax = std::max(xMax, x), yMin = std::min(yMin, y), yMax = std::max(yMax, y);
            zMin = std::min(zMin, zz), zMax = std::max(zMax, zz);
        }
        QCOMPARE(objekte, (QStringList{"1_1", "1_2", "4_3", "1_4"}));
        QCOMPARE(materialien, (QStringList{"gelb", "rot", "blau", "gelb"}));
        // Eight vertices and six faces for each of the four stones: stones that touch share no
        // vertices, and faces hidden between them are written as well.
        QCOMPARE(ecken, 4 * 8);
        QCOMPARE(flaechen, 4 * 6);
        QCOMPARE(xMin, 0.0);
        QCOMPARE(xMax, 50.0);
        QCOMPARE(yMin, 0.0);
        QCOMPARE(yMax, 75.0);
        QCOMPARE(zMin, -25.0);  // OBJ's z points to the viewer
        QCOMPARE(zMax, 0.0);
        const QString mtl = QString::fromUtf8(Bytes(Pfad("haus.mtl")));
        // Four materials although the house uses only three colours: the number does not follow
        // from the stones in the file.
        QCOMPARE(mtl.count(QStringLiteral("newmtl ")), 4);
        QVERIFY(mtl.contains(QStringLiteral("newmtl blau\nKa 0 0 0\nKd 0.8431 0.8431 1\n")));
    }

    void CatalogWithoutABuilding() {
        QCOMPARE(Starten({"--export-catalog", "k.obj"}).code, 0);
        int mitPlan = 0;
        // The expected number is taken from the catalog itself, so it follows when stones are
        // added; those without a plan get no object.
        for (int i = 0; i < q3d::KatalogGroesse; ++i) mitPlan += q3d::PlanVorhanden(i);
        QCOMPARE(static_cast<int>(QString::fromUtf8(Bytes(Pfad("k.obj"))).count(QRegularExpression("(^|\n)o "))), mitPlan);
        QVERIFY(QFile::exists(Pfad("k.mtl")));
    }

    void SaveAgainAndAttach() {
        QCOMPARE(Starten({"--save", "neu.q3d", Daten + "haus.q3d"}).code, 0);
        QCOMPARE(Bytes(Pfad("neu.q3d")), Bytes(Daten + "haus.q3d"));
        QCOMPARE(Starten({"--save", "neu.q3d", "--attach", Daten + "teil.b3d", "--refpoint", "100,0,0", Daten + "haus.q3d"}).code, 0);
        const QByteArray neu = Bytes(Pfad("neu.q3d"));
        // Attaching must leave the rows already there untouched and only add the new one behind
        // them.
        QVERIFY(neu.startsWith(Bytes(Daten + "haus.q3d")));
        // The reference point's x of 100 returns in the row's third point, and the other two lie
        // one cube width further at 125. The row has to end in CR LF.
        QCOMPARE(neu.mid(Bytes(Daten + "haus.q3d").size()),
                 QByteArray("    1 blau   125.0000    25.0000     0.0000   125.0000    25.0000    25.0000   100.0000    25.0000     0.0000\r\n"));
    }

    // A picture or document that does not fit on the disk ends the run with
    // exit code 1 and the reason; the file that stood there stays.
    void AFullDiskIsAFailure_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("datei");
        QTest::newRow("picture") << "--image" << "a.png";
        QTest::newRow("instructions") << "--instructions" << "a.pdf";
    }

    void AFullDiskIsAFailure() {
        QFETCH(QString, option);
        QFETCH(QString, datei);
        {
            // The inner block destroys f, which writes "alt" to the disk before the program
            // starts.
            QFile f(Pfad(datei));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alt");
        }
        // 2000 bytes are too few for either output, so the write fails on the way. The old file
        // can survive that only if the program does not write over it before the new output is
        // complete.
        const Ergebnis e = Starten({option, datei, Daten + "haus.q3d"}, {}, 2000);
        QCOMPARE(e.code, 1);
        QCOMPARE(e.fehler, QStringLiteral("quirlo3d: Zu wenig Speicherplatz (Datei %1)\n").arg(datei));
        QCOMPARE(Bytes(Pfad(datei)), QByteArray("alt"));
        // Hidden files are listed too, so that a half-written temporary file left behind would be
        // noticed.
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden), QStringList{datei});
    }

    void ExitCodesWithTheirMessages() {
        Ergebnis e = Starten({"--image", "a.png", "fehlt.q3d"});
        QCOMPARE(e.code, 1);
        QCOMPARE(e.fehler, QStringLiteral("quirlo3d: Datei nicht gefunden (Datei fehlt.q3d)\n"));
        QVERIFY(!QFile::exists(Pfad("a.png")));

        e = Starten({"--image", "kein/ordner/a.png", Daten + "wuerfel.q3d"});
        QCOMPARE(e.code, 1);
        // Only the beginning and the file name are compared, which leaves the wording of the
        // reason open.
        QVERIFY2(e.fehler.startsWith(QStringLiteral("quirlo3d: ")) && e.fehler.contains("(Datei kein/ordner/a.png)"),
                 qPrintable(e.fehler));

        e = Starten({"--bogus", Daten + "wuerfel.q3d"});
        QCOMPARE(e.code, 2);
        // A wrong call gives code 2 and the usage after the message, whereas a file that cannot be
        // read or written gives code 1.
        QVERIFY2(e.fehler.startsWith(QStringLiteral("quirlo3d: Unbekannte Option „--bogus“.\nAufruf: quirlo3d [DATEI.q3d]\n")),
                 qPrintable(e.fehler));

        e = Starten({"--image", "a.png", "--layer", "9", Daten + "haus.q3d"});
        QCOMPARE(e.code, 2);
        QVERIFY2(e.fehler.startsWith(QStringLiteral("quirlo3d: Die Lage 9 gibt es nicht: das Bauwerk hat 3 Lagen.\nAufruf:")),
                 qPrintable(e.fehler));

        e = Starten({"--help"});
        QCOMPARE(e.code, 0);
        QVERIFY(e.aus.contains(QStringLiteral("--instructions ANLEITUNG.pdf")));
        e = Starten({"--version"});
        QCOMPARE(e.code, 0);
        const QStringList zeilen = e.aus.split('\n');
        QVERIFY2(QRegularExpression(QStringLiteral("^quirlo3d \\(Quirlo3D\\) \\d+\\.\\d+\\.\\d+$")).match(zeilen.value(0)).hasMatch(),
                 qPrintable(e.aus));
        QVERIFY2(QRegularExpression(QStringLiteral("^Commit ([0-9a-f]{12}|unbekannt)")).match(zeilen.value(1)).hasMatch(),
                 qPrintable(e.aus));
        // qVersion() is the version of the library loaded by this test, so the program has to run
        // with the same Qt.
        QCOMPARE(zeilen.value(2), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
    }

    // --stability on standard output; 0 for a report either way, 1 for a
    // file that cannot be read, 2 for a wrong call.
    void StabilityReport() {
        Ergebnis e = Starten({"--stability", Daten + "haus.q3d"});
        QCOMPARE(e.code, 0);
        QCOMPARE(e.aus, QStringLiteral("steht\n"));
        // A cube attached high above the house.
        QCOMPARE(Starten({"--attach", Daten + "teil.b3d", "--refpoint", "0,300,0", "--save", "luft.q3d",
                          Daten + "haus.q3d"}).code,
                 0);
        e = Starten({"--stability", "luft.q3d"});
        QCOMPARE(e.code, 0);
        // The house has four stones, so the attached cube is the fifth.
        QCOMPARE(e.aus, QStringLiteral("fällt: 1\nStein 5 1b\n"));
        e = Starten({"--stability", "--layer-steps", "luft.q3d"});
        QCOMPARE(e.code, 0);
        // The cube hangs far above the house, yet it makes no fourth layer: it is reported with
        // the third, and the two below stand without it.
        QCOMPARE(e.aus, QStringLiteral("Lage 1: steht\nLage 2: steht\nLage 3: fällt: 1\nStein 5 1b\n"));
        e = Starten({"--stability", "--friction", "0.2", "luft.q3d"});
        QCOMPARE(e.aus, QStringLiteral("fällt: 1\nStein 5 1b\n"));
        QCOMPARE(Starten({"--stability", "fehlt.q3d"}).code, 1);
        e = Starten({"--layer-steps", Daten + "haus.q3d"});
        QCOMPARE(e.code, 2);
        QVERIFY2(e.fehler.startsWith(QStringLiteral("quirlo3d: „--layer-steps“ gilt nur zusammen mit „--stability“.")),
                 qPrintable(e.fehler));
        e = Starten({"--stability", "--friction", "viel", Daten + "haus.q3d"});
        QCOMPARE(e.code, 2);
        QCOMPARE(Starten({"--stability"}).code, 2);
    }

    // Every output of one file goes to standard output with "-", byte for
    // byte what it writes into a file, and no file named "-" appears.
    void MinusIsStandardOutput_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("datei");
        QTest::newRow("picture") << "--image" << "a.png";
        QTest::newRow("instructions") << "--instructions" << "a.pdf";
        QTest::newRow("stone list") << "--stone-list" << "a.txt";
        QTest::newRow("stock") << "--stock" << "a.vor";
        QTest::newRow("csv") << "--csv" << "a.csv";
        QTest::newRow("csv for spreadsheets") << "--csv-excel" << "b.csv";
        QTest::newRow("save") << "--save" << "a.q3d";
    }

    void MinusIsStandardOutput() {
        QFETCH(QString, option);
        QFETCH(QString, datei);
        QCOMPARE(Starten({option, datei, Daten + "haus.q3d"}).code, 0);
        // This run serves the exit code and the error text only. Starten decodes the output as
        // UTF-8, which would replace bytes of a picture, so the program is run once more below.
        const Ergebnis e = Starten({option, "-", Daten + "haus.q3d"});
        QCOMPARE(e.code, 0);
        QCOMPARE(e.fehler, QString());
        QByteArray gesendet;
        {
            // The bytes as they came, not through a text decoding.
            QProcess p;
            p.setWorkingDirectory(ordner->path());
            p.start(QStringLiteral(Q3D_PROGRAMM), {option, "-", Daten + "haus.q3d"});
            QVERIFY(p.waitForFinished(120000));
            gesendet = p.readAllStandardOutput();
        }
        const QByteArray geschrieben = Bytes(Pfad(datei));
        QVERIFY(!geschrieben.isEmpty());
        if (option == "--instructions") {
            // A PDF carries its moment of creation; the pages are the same.
            QVERIFY(gesendet.startsWith("%PDF-"));
            QFile f(Pfad("gesendet.pdf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(gesendet);
            f.close();
            QCOMPARE(Seiten(Pfad("gesendet.pdf")), Seiten(Pfad(datei)));
            // Two failed counts could also be equal, so the number itself is checked as well.
            QCOMPARE(Seiten(Pfad(datei)), 3 + 1);
        } else {
            QCOMPARE(gesendet, geschrieben);
        }
        QVERIFY(!QFile::exists(Pfad("-")));
    }

    void CsvThatAGermanSpreadsheetOpens() {
        QCOMPARE(Starten({"--csv-excel", "liste.csv", Daten + "haus.q3d"}).code, 0);
        const QList<QByteArray> zeilen = Bytes(Pfad("liste.csv")).split('\n');
        // The byte order mark comes first, and semicolons separate the fields; the content is that
        // of the plain CSV. In this literal the letter after \xBF must not be a hexadecimal digit,
        // or it would become part of the escape.
        QCOMPARE(zeilen.value(0), QByteArray("\xEF\xBB\xBFStein;Farbe;Anzahl;Vorrat;Rest;Lage 1 (Sockel);Lage 2;Lage 3 (Dach über Küche)\r"));
        QCOMPARE(zeilen.value(1), QByteArray("1;gelb;2;2;0;1;0;1\r"));
    }

    // The picture's format follows the extension; Qt's own reader tells
    // which format the bytes are.
    void PictureFormatFromTheExtension_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "a.png" << QByteArray("png");
        QTest::newRow("jpg") << "a.jpg" << QByteArray("jpeg");
        // Capitals in the extension must work as well, and Qt's reader names both spellings
        // "jpeg".
        QTest::newRow("jpeg") << "a.JPEG" << QByteArray("jpeg");
        QTest::newRow("webp") << "a.webp" << QByteArray("webp");
    }

    void PictureFormatFromTheExtension() {
        QFETCH(QString, datei);
        QFETCH(QByteArray, format);
        const Ergebnis e = Starten({"--image", datei, Daten + "wuerfel.q3d"});
        QCOMPARE(e.code, 0);
        QImageReader leser(Pfad(datei));
        // Has to be set before the format is asked for; otherwise the reader would go by the
        // extension, which is the very thing under test.
        leser.setDecideFormatFromContent(true);
        QCOMPARE(leser.format(), format);
        const QImage bild = leser.read();
        QCOMPARE(bild.size(), QSize(1105, 817));
        // The top of the cube in its colour, as far as the lossy formats keep it.
        const QColor c = bild.pixelColor(Bildpunkt(0, 12.5, 0));
        // Differences up to 11 pass, so red may lie between 190 and 212.
        QVERIFY2(qAbs(c.red() - 201) < 12 && qAbs(c.green() - 187) < 12 && qAbs(c.blue() - 130) < 12,
                 qPrintable(c.name()));
    }

    void WrongCallsOfTheGnuKind() {
        Ergebnis e = Starten({"--image", "a.gif", Daten + "wuerfel.q3d"});
        QCOMPARE(e.code, 2);
        QVERIFY2(e.fehler.startsWith(QStringLiteral("quirlo3d: Das Bildformat von „a.gif“ ist unbekannt")), qPrintable(e.fehler));
        QVERIFY(!QFile::exists(Pfad("a.gif")));

        e = Starten({"--image", "a.png", Daten + "teil.b3d"});
        QCOMPARE(e.code, 2);
        QVERIFY2(e.fehler.contains(QStringLiteral("ist eine Baugruppendatei, kein Bauwerk")) &&
                     e.fehler.contains(QStringLiteral("quirlo3d --attach ") + Daten + "teil.b3d --refpoint X,Y,Z"),
                 qPrintable(e.fehler));
        QVERIFY(!QFile::exists(Pfad("a.png")));

        e = Starten({"--ex", "k.obj"});
        QCOMPARE(e.code, 2);
        // The message lists every option that begins with "--ex" in a fixed order, so a new option
        // of that kind changes this text.
        QVERIFY2(e.fehler.startsWith(QStringLiteral("quirlo3d: Die Option „--ex“ ist mehrdeutig; sie kann „--export-obj“, "
                                                    "„--export-catalog“, „--export-gltf“, „--export-stl“, "
                                                    "„--export-html“ oder „--export-pov“ sein.\n")),
                 qPrintable(e.fehler));
        // One letter more makes the abbreviation unique, and it works like "--export-catalog" in
        // full. A second option beginning with "--export-c" would break this.
        QCOMPARE(Starten({"--export-c", "k.obj"}).code, 0);
        QVERIFY(QFile::exists(Pfad("k.obj")));
        QCOMPARE(Starten({"--hel"}).aus, Starten({"--help"}).aus);
    }
};

// Creates only a QCoreApplication, so the test itself needs no display either; QImage and QColor
// work without a GUI application.
QTEST_GUILESS_MAIN(KommandozeileTest)
#include "kommandozeile_test.moc"
