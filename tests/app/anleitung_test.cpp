// The building instructions as PDF: written by the command line and read
// back with poppler's tools (pages, sizes, words and their boxes, the
// pages drawn), and from the real main window: the dialog with the step
// size and the paper, the progress by pages, and a cancelled run.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>
#include <set>

#include "app/antworten.h"
#include "app/dialogbenutzer.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "ausgabe/anleitung.h"
#include "files/bauwerk_datei.h"
#include "material/listen.h"
#include "model/bauen.h"
#include "material/vorrat.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;

namespace {

const QString Beispiel = QStringLiteral(Q3D_QUELLEN "/docs/Gartenhaus.q3d");
constexpr double MmJePunkt = 25.4 / 72;

QByteArray Lauf(const QString& programm, const QStringList& argumente, int* code = nullptr) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(120000)) return "<Zeit abgelaufen>";
    if (code) *code = p.exitCode();
    return p.readAllStandardOutput() + p.readAllStandardError();
}

QString Info(const QString& pdf, const QString& feld) {
    const QString text = QString::fromUtf8(Lauf(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpression r(QStringLiteral("^%1:\\s*(.*)$").arg(feld), QRegularExpression::MultilineOption);
    return r.match(text).captured(1).trimmed();
}

struct Wort {
    QString text;
    double x0, y0, x1, y1;  // points
};

// The words of one page with their boxes.
std::vector<Wort> Woerter(const QString& pdf, int seite) {
    const QString n = QString::number(seite);
    const QString html = QString::fromUtf8(Lauf(QStringLiteral("pdftotext"), {"-bbox", "-f", n, "-l", n, pdf, "-"}));
    const QRegularExpression r(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Wort> w;
    for (auto it = r.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        w.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return w;
}

QImage Seitenbild(const QString& pdf, int seite, const QString& ziel) {
    const QString n = QString::number(seite);
    Lauf(QStringLiteral("pdftoppm"), {"-r", "100", "-png", "-singlefile", "-f", n, "-l", n, pdf, ziel});
    return QImage(ziel + ".png");
}

// Every page of a PDF drawn, as PNG bytes.
QList<QByteArray> Seitenbilder(const QString& pdf, const QString& ordner) {
    QList<QByteArray> r;
    const int seiten = Info(pdf, QStringLiteral("Pages")).toInt();
    for (int s = 1; s <= seiten; ++s) {
        const QString ziel = ordner + "/s" + QString::number(s);
        Lauf(QStringLiteral("pdftoppm"), {"-r", "50", "-png", "-singlefile", "-f", QString::number(s), "-l",
                                          QString::number(s), pdf, ziel});
        QFile f(ziel + ".png");
        r << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return r;
}

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class AnleitungTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    QString Pfad(const char* name) const { return ordner->filePath(QString::fromUtf8(name)); }

    // The instructions of a file by the command line.
    void Schreiben(const QString& datei, const QString& pdf, QStringList mehr = {}) {
        int code = -1;
        const QByteArray aus = Lauf(QStringLiteral(Q3D_PROGRAMM), QStringList{"--instructions", pdf} + mehr + QStringList{datei}, &code);
        QVERIFY2(code == 0, aus.constData());
    }

private slots:
    void initTestCase() { q3d::test::TestanwendungEinrichten(); }
    void init() { ordner = std::make_unique<QTemporaryDir>(); }

    void PagesAreA4OrLetter() {
        Schreiben(Beispiel, Pfad("a4.pdf"));
        Schreiben(Beispiel, Pfad("letter.pdf"), {"--page-size", "letter"});
        QVERIFY2(Info(Pfad("a4.pdf"), "Page size").startsWith("595.276 x 841.89") ||
                     Info(Pfad("a4.pdf"), "Page size").startsWith("595 x 842"),
                 qPrintable(Info(Pfad("a4.pdf"), "Page size")));
        QVERIFY2(Info(Pfad("letter.pdf"), "Page size").startsWith("612 x 792"), qPrintable(Info(Pfad("letter.pdf"), "Page size")));
        QCOMPARE(Info(Pfad("letter.pdf"), "Title"), QStringLiteral("Gartenhaus"));
    }

    // Every word is at least 2.5 mm high, the plans' names included: text,
    // not pixels.
    void EveryWordOnThePlansIsTextOfAtLeastTwoAndAHalfMillimetres() {
        Schreiben(Beispiel, Pfad("g.pdf"));
        const int seiten = Info(Pfad("g.pdf"), "Pages").toInt();
        QVERIFY(seiten >= 8);
        int dachsteine = 0;
        for (int s = 1; s <= seiten; ++s)
            for (const Wort& w : Woerter(Pfad("g.pdf"), s)) {
                QVERIFY2((w.y1 - w.y0) * MmJePunkt >= 2.5, qPrintable(w.text + " on page " + QString::number(s)));
                dachsteine += s == seiten && w.text == "208";
            }
        QCOMPARE(dachsteine, 16);  // the ridge's stones each named in the plan of the last step
    }

    // A building of 160 types and colours: every row of the list, on as many
    // pages as it takes.
    void AListOfOneHundredAndSixtyRowsListsThemAll() {
        std::vector<std::string> namen;
        {
            q3d::app::Hauptfenster f;
            q3d::Programm& P = f.Kern();
            for (int i = 0; i < q3d::KatalogGroesse && namen.size() < 160; ++i)
                for (int c = 0; c < 2 && q3d::PlanVorhanden(i) && namen.size() < 160; ++c) {
                    q3d::Stn s = q3d::SteinErzeugen(i, static_cast<std::uint8_t>(c));
                    QVERIFY(q3d::SteinAnfuegen(P, s));
                    q3d::VerbautPlus(P, s);
                    namen.push_back(q3d::Steinlabel(i, c));
                }
            QVERIFY(q3d::BauwerkSpeichernUnter(P, Pfad("viele.q3d").toStdString()));
        }
        Schreiben(Pfad("viele.q3d"), Pfad("viele.pdf"), {"--step-size", "10000"});
        std::map<QString, int> gezeigt;
        int listenseiten = 0;
        for (int s = 1;; ++s) {
            const std::vector<Wort> w = Woerter(Pfad("viele.pdf"), s);
            const bool liste = std::any_of(w.begin(), w.end(), [](const Wort& x) { return x.text == "Steineliste"; });
            if (!liste) break;
            ++listenseiten;
            for (const Wort& x : w) ++gezeigt[x.text];
        }
        QVERIFY(listenseiten >= 3);
        for (const std::string& n : namen) QVERIFY2(gezeigt[QString::fromStdString(n)] == 1, n.c_str());
        QCOMPARE(gezeigt[QStringLiteral("160")], 2);  // "Bauanleitung: 160 Steine …", "Zusammen 160 Steine"
    }

    // Left of each count in a step's callout its picture: pixels of the
    // stone's colour on the page drawn.
    void EveryPartOfAStepHasItsPictureInTheCallout() {
        Schreiben(Beispiel, Pfad("g.pdf"));
        const QImage seite = Seitenbild(Pfad("g.pdf"), 3, Pfad("s3"));
        QVERIFY(!seite.isNull());
        const double px = 100.0 / 72;  // pixels per point
        int teile = 0;
        for (const Wort& w : Woerter(Pfad("g.pdf"), 3)) {
            if (!w.text.endsWith(QStringLiteral("×"))) continue;
            ++teile;
            int farbig = 0;
            for (int y = static_cast<int>(w.y0 * px); y < static_cast<int>((w.y0 + 30) * px); ++y)
                for (int x = static_cast<int>((w.x0 - 50) * px); x < static_cast<int>((w.x0 - 2) * px); ++x) {
                    const QColor c = seite.pixelColor(x, y);
                    farbig += c.saturation() > 60 && c.value() > 80;
                }
            QVERIFY2(farbig > 30, qPrintable(w.text));
        }
        QVERIFY(teile >= 4);
    }

    // A file saved zoomed in gets the same cover as one at the usual zoom.
    void TheCoverOfAZoomedFileShowsTheWholeBuilding() {
        {
            q3d::app::Hauptfenster f;
            f.DateiOeffnen(Beispiel);
            q3d::BauZoomen(f.Kern(), 6);
            QVERIFY(q3d::BauwerkSpeichernUnter(f.Kern(), Pfad("nah.q3d").toStdString()));
        }
        Schreiben(Beispiel, Pfad("normal.pdf"));
        Schreiben(Pfad("nah.q3d"), Pfad("nah.pdf"));
        const QImage a = Seitenbild(Pfad("normal.pdf"), 1, Pfad("a")), b = Seitenbild(Pfad("nah.pdf"), 1, Pfad("b"));
        QVERIFY(!a.isNull());
        // The title differs ("nah"); the picture below it is the same.
        QCOMPARE(a.copy(0, 150, a.width(), 700), b.copy(0, 150, b.width(), 700));
    }

    // From the menu: the dialog with the step size and the paper, the file,
    // the pages with their progress; stones marked by "Prüfen" or by hand
    // leave the pages as they are.
    void FromTheMenuWithTheDialogAndMarksThatNeverShow() {
        Hauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.DateiOeffnen(Beispiel);
        auto drucken = [&](const QString& pdf, const QString& groesse, bool letter, bool* fortschritt) {
            bool gezeigt = false;
            q3d::test::ImDialog([=](QDialog& d) {
                q3d::test::Eintippen(d, "Schrittgroesse", groesse);
                auto* k = d.findChild<QCheckBox*>(QStringLiteral("Letter"));
                QVERIFY(k);
                if (k->isChecked() != letter) k->click();
                q3d::test::Druecken(d, "Weiter");
            }, &gezeigt);
            q3d::test::DateiWaehlen(pdf);
            auto* beobachter = new QTimer;
            beobachter->setInterval(2);
            QObject::connect(beobachter, &QTimer::timeout, beobachter, [&f, fortschritt] {
                for (QProgressDialog* p : f.findChildren<QProgressDialog*>())
                    if (p->isVisible() && p->labelText().startsWith(QStringLiteral("Seite "))) *fortschritt = true;
            });
            beobachter->start();
            QAction* a = f.Menuepunkt("&Datei", "Bauanleitung als PDF …");
            QVERIFY(a);
            a->trigger();
            delete beobachter;
            QVERIFY(gezeigt);
        };
        bool fortschritt = false;
        drucken(Pfad("ohne.pdf"), "6", true, &fortschritt);
        QVERIFY(fortschritt);
        QVERIFY2(Info(Pfad("ohne.pdf"), "Page size").startsWith("612 x 792"), qPrintable(Info(Pfad("ohne.pdf"), "Page size")));
        QCOMPARE(f.Kern().Anleitung.Schrittgroesse, 6);
        const auto texte = QString::fromUtf8(Lauf(QStringLiteral("pdftotext"), {Pfad("ohne.pdf"), "-"}));
        QVERIFY2(texte.contains(QStringLiteral("Lage 1 · Schritt 1 von")), qPrintable(texte.left(400)));

        q3d::Programm& P = f.Kern();
        for (int i = 1; i <= P.AnzSteine; i += 7) P.Bauwerk[static_cast<size_t>(i)].Zustand = q3d::Markiert;
        f.Aufrufen([](q3d::Programm& p) { q3d::BauNeuAufbauen(p); });
        fortschritt = false;
        drucken(Pfad("mit.pdf"), "6", true, &fortschritt);
        QCOMPARE(P.Bauwerk[1].Zustand, q3d::Markiert);
        QDir().mkpath(Pfad("o"));
        QDir().mkpath(Pfad("m"));
        const QList<QByteArray> ohne = Seitenbilder(Pfad("ohne.pdf"), Pfad("o")), mit = Seitenbilder(Pfad("mit.pdf"), Pfad("m"));
        QVERIFY(ohne.size() > 8);
        QCOMPARE(mit.size(), ohne.size());
        for (int s = 0; s < ohne.size(); ++s) QVERIFY2(mit[s] == ohne[s], qPrintable(QString::number(s + 1)));
    }

    // The dialog's check box "Nach jedem Schritt prüfen, ob der Bau steht":
    // a beam reaching out beyond its cube falls until the stone of the next
    // layer weighs its back down, and the beam's page says so.
    void TheStepAfterWhichTheBuildingFallsNamesTheStonesToHold() {
        Hauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Aufrufen([](q3d::Programm& P) {
            const auto stein = [&P](const char* name, q3d::Punkt um, std::uint8_t farbe) {
                q3d::Stn s = q3d::SteinErzeugen(q3d::KatalogIndex(name), farbe);
                q3d::TrafoListe(s.Ecken, q3d::Verschiebung(um), s.Ecken);
                q3d::SteinAnfuegen(P, s);
                P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = q3d::GrenzenBerechnen(s.Ecken);
                q3d::VerbautPlus(P, s);
            };
            stein("1", {}, 0);
            stein("5", {15, 25, 0}, 1);
            stein("4", {7.5, 50, 0}, 2);
            q3d::BauNeuAufbauen(P);
        });
        auto schreiben = [&](const QString& pdf, bool pruefen) {
            bool gezeigt = false;
            q3d::test::ImDialog([=](QDialog& d) {
                auto* k = d.findChild<QCheckBox*>(QStringLiteral("Standfestigkeit"));
                QVERIFY(k);
                QVERIFY(k->text().contains(QStringLiteral("ob der Bau steht")));
                if (k->isChecked() != pruefen) k->click();
                q3d::test::Druecken(d, "Weiter");
            }, &gezeigt);
            q3d::test::DateiWaehlen(pdf);
            f.Menuepunkt("&Datei", "Bauanleitung als PDF …")->trigger();
            QVERIFY(gezeigt);
        };
        const auto text = [](const QString& pdf) { return QString::fromUtf8(Lauf(QStringLiteral("pdftotext"), {pdf, "-"})); };
        schreiben(Pfad("ohne.pdf"), false);
        QVERIFY(text(Pfad("ohne.pdf")).contains(QStringLiteral("Lage 2 von 3")));
        QVERIFY(!text(Pfad("ohne.pdf")).contains(QStringLiteral("Achtung")));
        schreiben(Pfad("mit.pdf"), true);
        const QString mit = text(Pfad("mit.pdf"));
        QVERIFY2(mit.contains(QStringLiteral("Achtung: ohne Stütze fällt 5r (Nr. 2).")), qPrintable(mit));
        QCOMPARE(mit.count(QStringLiteral("Achtung")), 1);
        QVERIFY(f.Kern().Anleitung.Standfestigkeit);
    }

    // A wall of cubes a metre wide and more than a metre high, from the
    // menu: its plan is split into two parts and each step keeps to one,
    // so every step has one page; every step's plan names its new stones,
    // the top layer's too; and the pictures after the steps are made of
    // pieces that the pages share.
    void ATallWideWallTakesOnePagePerStepAndNamesItsStonesUpToTheTop() {
        constexpr int Lagen = 45, JeLage = 36;
        {
            Hauptfenster f;
            q3d::Programm& P = f.Kern();
            for (int l = 0; l < Lagen; ++l)
                for (int x = 0; x < JeLage; ++x) {
                    q3d::Stn s = q3d::SteinErzeugen(q3d::KatalogIndex("1"), static_cast<std::uint8_t>((l + x) % 3));
                    const q3d::Grenzen6 g = q3d::GrenzenBerechnen(s.Ecken);
                    q3d::TrafoListe(s.Ecken, q3d::Verschiebung({25.0 * x - g.xMin, 25.0 * l - g.yMin, -g.zMin}), s.Ecken);
                    QVERIFY(q3d::SteinAnfuegen(P, s));
                    q3d::SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
                    neu.Grenzen = q3d::GrenzenBerechnen(neu.Stein.Ecken);
                    q3d::VerbautPlus(P, neu.Stein);
                }
            QVERIFY(q3d::BauwerkSpeichernUnter(P, Pfad("wand.q3d").toStdString()));
        }
        Hauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.DateiOeffnen(Pfad("wand.q3d"));
        QCOMPARE(f.Kern().AnzSteine, Lagen * JeLage);
        bool gezeigt = false;
        q3d::test::ImDialog([](QDialog& d) { q3d::test::Druecken(d, "Weiter"); }, &gezeigt);
        q3d::test::DateiWaehlen(Pfad("wand.pdf"));
        f.Menuepunkt("&Datei", "Bauanleitung als PDF …")->trigger();
        QVERIFY(gezeigt);

        // The words of every page with their boxes.
        const QString html = QString::fromUtf8(Lauf(QStringLiteral("pdftotext"), {"-bbox", Pfad("wand.pdf"), "-"}));
        const QStringList seiten = html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1);
        QCOMPARE(seiten.size(), 1 + Lagen * 2);
        const QRegularExpression wort(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" [^>]*>([^<]*)</word>"));
        const QRegularExpression kopf(QStringLiteral("^Lage (\\d+) · Schritt (\\d) von 2 · Planteil (\\d) von 2"));
        std::set<QString> schritte;
        for (int s = 1; s < seiten.size(); ++s) {
            QString zeile;  // the heading: the words of the first line
            int namen = 0;
            double oben = -1;
            for (auto it = wort.globalMatch(seiten[s]); it.hasNext();) {
                const auto m = it.next();
                const double y = m.captured(1).toDouble();
                if (oben < 0) oben = y;
                if (y == oben) zeile += (zeile.isEmpty() ? "" : " ") + m.captured(2);
                // The plan lies between the callout and the picture after.
                namen += m.captured(2) == QStringLiteral("1") && y > 140 && y < 560;
            }
            const auto k = kopf.match(zeile);
            QVERIFY2(k.hasMatch(), qPrintable(zeile));
            QCOMPARE(k.captured(2), k.captured(3));  // step 1 in part 1, step 2 in part 2
            QVERIFY2(schritte.insert(k.captured(1) + "/" + k.captured(2)).second, qPrintable(zeile));
            QVERIFY2(namen == JeLage / 2, qPrintable(QStringLiteral("%1: %2 names").arg(zeile).arg(namen)));
        }

        // page num type width height color comp bpc enc interp object ID ...
        const QStringList bilder = QString::fromUtf8(Lauf(QStringLiteral("pdfimages"), {"-list", Pfad("wand.pdf")}))
                                       .split('\n', Qt::SkipEmptyParts).mid(2);
        std::map<int, int> jeSeite;
        std::set<int> objekte;
        for (const QString& z : bilder) {
            const QStringList f = z.split(' ', Qt::SkipEmptyParts);
            QVERIFY(f.size() > 10);
            ++jeSeite[f[0].toInt()];
            objekte.insert(f[10].toInt());
        }
        QCOMPARE(static_cast<int>(jeSeite.size()), seiten.size());
        for (const auto& [seite, n] : jeSeite) QVERIFY2(n <= 16, qPrintable(QString::number(seite)));
        QVERIFY2(2 * objekte.size() < static_cast<size_t>(bilder.size()),
                 qPrintable(QStringLiteral("%1 pictures stored for %2 shown").arg(objekte.size()).arg(bilder.size())));
    }

    // Cancelled at its progress: nothing is written, the old file stays,
    // the window shows what it showed.
    void ACancelledRunLeavesTheOldFile() {
        Hauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.DateiOeffnen(Beispiel);
        const QString pdf = Pfad("alt.pdf");
        {
            QFile alt(pdf);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        const q3d::Rasterbild vorher = f.Kern().io.bau->Abbild();
        bool gezeigt = false;
        q3d::test::ImDialog([](QDialog& d) { q3d::test::Druecken(d, "Weiter"); }, &gezeigt);
        q3d::test::Antworten ja;
        q3d::test::DateiWaehlen(pdf);
        bool abgebrochen = false;
        auto* abbrechen = new QTimer;
        abbrechen->setInterval(1);
        QObject::connect(abbrechen, &QTimer::timeout, abbrechen, [&] {
            for (QProgressDialog* p : f.findChildren<QProgressDialog*>())
                if (p->isVisible() && !abgebrochen) {
                    abgebrochen = true;
                    p->cancel();
                }
        });
        abbrechen->start();
        // The file dialog asks before it replaces a file.
        ja.Dann(QCoreApplication::translate("QPlatformTheme", "&Yes"));
        f.Menuepunkt("&Datei", "Bauanleitung als PDF …")->trigger();
        delete abbrechen;
        QVERIFY(abgebrochen);
        QCOMPARE(Inhalt(pdf), QByteArray("alt"));
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.pdf"});
        QVERIFY(f.Kern().io.bau->Abbild().Pixel == vorher.Pixel);
    }
};

QTEST_MAIN(AnleitungTest)
#include "anleitung_test.moc"
