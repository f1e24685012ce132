// The photo through the real renderer: its silhouette is that of the
// building view at the same size, its stones show their colours in light
// and shadow; a missing renderer gives the message; and from the real main
// window "Foto rendern …" shows its progress while the window stays usable,
// cancels without leaving a process or a file, and shows the photo in a
// window that saves it.
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "app/antworten.h"
#include "app/dialogbenutzer.h"
#include "app/foto_fenster.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "ausgabe/foto.h"
#include "fenster/hauptfenster.h"
#include "programm/elementnamen.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;

namespace {

const QString Beispiel = QStringLiteral(Q3D_TESTDATEN "/../../docs/Gartenhaus.q3d");

struct Lauf {
    int code = -1;
    QString fehler;
};

// The program in the folder; with another PATH, or another folder for
// temporary files, where they are given.
Lauf Programm(const QStringList& argumente, const QString& ordner, const QString& pfad = {},
              const QString& temp = {}) {
    QProcess p;
    p.setWorkingDirectory(ordner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!pfad.isNull()) env.insert(QStringLiteral("PATH"), pfad);
    if (!temp.isNull()) env.insert(QStringLiteral("TMPDIR"), temp);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(Q3D_PROGRAMM), argumente);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromUtf8(p.readAllStandardError())};
}

// The building view's own colours: which of the four a drawn face has, by
// the nearest point on its line from the dark to the bright value.
int Steinfarbe(QRgb c) {
    int beste = -1;
    double abstand = 1e9;
    for (int f = 0; f < 4; ++f) {
        const q3d::Farbwert h = q3d::FarbeBerechnen(f, 1, 0), d = q3d::FarbeBerechnen(f, 0, 0);
        const std::array<double, 3> a{double(q3d::RotVon(d)), double(q3d::GruenVon(d)), double(q3d::BlauVon(d))};
        const std::array<double, 3> b{double(q3d::RotVon(h)), double(q3d::GruenVon(h)), double(q3d::BlauVon(h))};
        const std::array<double, 3> p{double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
        double t = 0, n = 0;
        for (int k = 0; k < 3; ++k) {
            t += (p[k] - a[k]) * (b[k] - a[k]);
            n += (b[k] - a[k]) * (b[k] - a[k]);
        }
        t = std::clamp(t / n, 0.0, 1.0);
        double e = 0;
        for (int k = 0; k < 3; ++k) e += std::pow(p[k] - a[k] - t * (b[k] - a[k]), 2);
        if (e < abstand) {
            abstand = e;
            beste = f;
        }
    }
    return beste;
}

// A stone in the building view: not the white ground, not the frame, not
// the title line.
bool InDerAnsicht(const QImage& bild, int x, int y) {
    if (x == 0 || y == 0 || x == bild.width() - 1 || y == bild.height() - 1 || y < 30) return false;
    return bild.pixel(x, y) != qRgb(255, 255, 255);
}

// A stone in the photo: coloured, where the ground and its shadows are grey.
bool ImFoto(const QImage& bild, int x, int y) {
    const QRgb c = bild.pixel(x, y);
    if (y < 30) return false;  // as above
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 8;
}

double Helligkeit(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

}  // namespace

class FotoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    QString Pfad(const QString& name) const { return ordner->filePath(name); }

private slots:
    void initTestCase() { q3d::test::TestanwendungEinrichten(); }
    void init() { ordner = std::make_unique<QTemporaryDir>(); }

    void SilhouetteAndColoursAreThoseOfTheBuildingView_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::newRow("the view's size") << 1105 << 817;
        QTest::newRow("smaller, the view kept in the middle") << 700 << 560;
    }
    void SilhouetteAndColoursAreThoseOfTheBuildingView() {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        const QStringList groesse{"--width", QString::number(breite), "--height", QString::number(hoehe)};
        QCOMPARE(Programm(QStringList{"--image", "ansicht.png"} + groesse + QStringList{Beispiel}, ordner->path()).code, 0);
        // Blanks and umlauts in every name the renderer meets.
        const QString temp = Pfad(QString::fromUtf8("Zwischen ablage für Fotos"));
        QVERIFY(QDir().mkpath(temp));
        const Lauf foto = Programm(QStringList{"--render", "Foto mit Ä.png", "--quality", "entwurf"} + groesse +
                                       QStringList{Beispiel},
                                   ordner->path(), {}, temp);
        // The renderer's folder went with it (Qt keeps a runtime folder there).
        QCOMPARE(QDir(temp).entryList({"quirlo3d-foto-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
        QCOMPARE(foto.code, 0);
        QCOMPARE(foto.fehler, QString());
        const QImage ansicht(Pfad("ansicht.png")), bild(Pfad("Foto mit Ä.png"));
        QCOMPARE(bild.size(), QSize(breite, hoehe));
        QCOMPARE(ansicht.size(), bild.size());
        long beide = 0, eines = 0;
        std::array<std::vector<double>, 4> hell;
        std::array<long, 4> gleich{}, gezaehlt{};
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x) {
                const bool a = InDerAnsicht(ansicht, x, y), b = ImFoto(bild, x, y);
                beide += a && b;
                eines += a || b;
                // The view's black edges belong to no stone's colour.
                if (!a || !b || ansicht.pixel(x, y) == qRgb(0, 0, 0)) continue;
                const int f = Steinfarbe(ansicht.pixel(x, y));
                ++gezaehlt[f];
                gleich[f] += Steinfarbe(bild.pixel(x, y)) == f;
                hell[f].push_back(Helligkeit(bild.pixel(x, y)));
            }
        QVERIFY(eines > 10000);
        const double iou = double(beide) / double(eines);
        qInfo("IoU %.4f", iou);
        QVERIFY2(iou >= 0.95, qPrintable(QStringLiteral("IoU %1").arg(iou)));
        // Yellow, red and blue stones make the example; each keeps its colour
        // in the photo and shows it lit and in shadow.
        for (int f = 0; f < 3; ++f) {
            QVERIFY2(gezaehlt[f] > 1000, qPrintable(QString::number(f)));
            QVERIFY2(gleich[f] >= 0.9 * gezaehlt[f], qPrintable(QStringLiteral("colour %1: %2 of %3")
                                                                     .arg(f).arg(gleich[f]).arg(gezaehlt[f])));
            auto& h = hell[f];
            std::sort(h.begin(), h.end());
            // The few hundredths at either end: a roof lies wholly in the
            // sun, its gable in shadow.
            const double dunkel = h[h.size() / 50], licht = h[h.size() * 49 / 50];
            qInfo("colour %d: %zu pixels, %.0f .. %.0f", f, h.size(), dunkel, licht);
            QVERIFY2(licht - dunkel > 40, qPrintable(QStringLiteral("colour %1: %2 .. %3").arg(f).arg(dunkel).arg(licht)));
        }
        QCOMPARE(gezaehlt[3], 0L);
    }

    void WithoutPovrayTheCommandLineSaysSoAndWritesNothing() {
        const Lauf l = Programm({"--render", "foto.png", Beispiel}, ordner->path(), QStringLiteral("/nirgends"));
        QCOMPARE(l.code, 1);
        QCOMPARE(l.fehler, QString::fromUtf8("quirlo3d: ") + QString::fromUtf8(q3d::PovrayFehltText) + "\n");
        QVERIFY(!QFile::exists(Pfad("foto.png")));
    }

    void TheSceneFileIsWhatPovrayRenders() {
        QCOMPARE(Programm({"--export-pov", "szene.pov", "--quality", "hoch", Beispiel}, ordner->path()).code, 0);
        QProcess p;
        p.setWorkingDirectory(ordner->path());
        p.start(QStringLiteral("povray"), {"+Iszene.pov", "+Oszene.png", "+W110", "+H81", "-D", "+FN"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QImage(Pfad("szene.png")).size(), QSize(110, 81));
    }

    void WithoutPovrayTheMenuItemSaysSo() {
        Hauptfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.DateiOeffnen(Beispiel);
        const QByteArray pfad = qgetenv("PATH");
        qputenv("PATH", "/nirgends");
        q3d::test::Antworten user;
        user.Dann("OK");
        fenster.Menuepunkt("&Datei", "Foto rendern …")->trigger();
        qputenv("PATH", pfad);
        QCOMPARE(user.texte, QStringList{QString::fromUtf8(q3d::PovrayFehltText)});
        QVERIFY(!fenster.Ansicht().Widget(q3d::Elementname::FotoBox)->isVisible());
        QVERIFY(!fenster.Kern().Foto.Laeuft());
    }

    void TheWindowShowsProgressCancelsAndSavesThePhoto() {
        Hauptfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QString haus = Pfad("Gartenhaus.q3d");
        QVERIFY(QFile::copy(Beispiel, haus));
        fenster.DateiOeffnen(haus);
        q3d::Programm& P = fenster.Kern();
        QVERIFY(P.AnzSteine > 100);
        QAction* foto = fenster.Menuepunkt("&Datei", "Foto rendern …");
        QVERIFY(foto && foto->isEnabled());
        auto* box = fenster.Ansicht().Widget(q3d::Elementname::FotoBox);
        auto* text = qobject_cast<QLabel*>(fenster.Ansicht().Widget(q3d::Elementname::FotoText));
        auto* abbrechen = qobject_cast<QPushButton*>(fenster.Ansicht().Widget(q3d::Elementname::FotoAbbrechen));
        QVERIFY(box && text && abbrechen);
        QVERIFY(!box->isVisible());

        // Started and cancelled at once: the process goes, its folder too.
        foto->trigger();
        QVERIFY(box->isVisible());
        QCOMPARE(text->text(), QString::fromUtf8("Foto wird gerechnet … 0 %"));
        const qint64 kennung = fenster.Prozesse().Kennung();
        QVERIFY(kennung > 0);
        const std::string arbeitsordner = P.Foto.Ordner->Pfad();
        QVERIFY(std::filesystem::exists(arbeitsordner));
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        QVERIFY(!fenster.Prozesse().Laeuft());
        QCOMPARE(::kill(static_cast<pid_t>(kennung), 0), -1);
        QCOMPARE(errno, ESRCH);
        QVERIFY(!std::filesystem::exists(arbeitsordner));
        QVERIFY(!box->isVisible());
        QVERIFY(!fenster.Foto());
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{"Gartenhaus.q3d"});

        // Again, to the end: the progress shows while the window goes on
        // taking clicks (a stone chosen in the palette).
        foto->trigger();
        const QRegularExpression prozent(QString::fromUtf8("^Foto wird gerechnet … ([1-9][0-9]?|100) %$"));
        QTRY_VERIFY_WITH_TIMEOUT(prozent.match(text->text()).hasMatch(), 60000);
        QTest::mouseClick(fenster.Ansicht().Widget("B95a"), Qt::LeftButton);
        QCOMPARE(P.Bauwerk[0].Stein.Name, std::string("95a"));
        QTRY_VERIFY_WITH_TIMEOUT(fenster.Foto() && fenster.Foto()->isVisible(), 60000);
        QVERIFY(!box->isVisible());
        QCOMPARE(fenster.Foto()->Bild().size(), QSize(q3d::BauBreite, q3d::BauHoehe));
        QCOMPARE(fenster.Foto()->Speichern()->text(), QString::fromUtf8("Speichern unter …"));

        const QString ziel = Pfad("Foto im Grünen.png");
        q3d::test::DateiWaehlen(ziel);
        QTest::mouseClick(fenster.Foto()->Speichern(), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(ziel));
        QCOMPARE(QImage(ziel), fenster.Foto()->Bild());
    }
};

QTEST_MAIN(FotoTest)
#include "foto_test.moc"
