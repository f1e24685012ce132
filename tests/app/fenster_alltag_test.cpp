// The window as a desktop user works with it, driven in the real window:
// "Vorgang zurücknehmen" and "Wiederholen" of a 90-stone copy, the list of
// recent buildings across two runs, files dropped on the window, tooltips,
// and the manual with its check against the key table.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QtTest>
#include <memory>
#include <set>

#include "app/antworten.h"
#include "app/dialogbenutzer.h"
#include "app/handbuch_qt.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "app/zuletzt_qt.h"
#include "catalog/vektor.h"
#include "fenster/menue.h"
#include "files/bauwerk_datei.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;
using q3d::test::Antworten;
using q3d::test::DateiWaehlen;

namespace {

// The settings of this test live in a folder of its own, made before the
// application reads any.
QTemporaryDir* einstellungen = nullptr;

void Stein(q3d::Programm& P, const char* name, q3d::Punkt mitte, std::uint8_t farbe = 0) {
    q3d::Stn s = q3d::SteinErzeugen(q3d::KatalogIndex(name), farbe);
    q3d::TrafoListe(s.Ecken, q3d::Verschiebung(mitte), s.Ecken);
    QVERIFY(q3d::SteinAnfuegen(P, s));
    P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = q3d::GrenzenBerechnen(s.Ecken);
    q3d::VerbautPlus(P, s);
}

QPoint Bildpunkt(const q3d::Programm& P, const q3d::Punkt& w) {
    const q3d::Punkt b = q3d::Trafo(P.Sicht.SzBau.Matrix, w);
    return QPoint(static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)));
}

int Sichtbare(const q3d::Programm& P) {
    int n = 0;
    for (int i = 1; i <= P.AnzSteine; ++i) n += P.Bauwerk[static_cast<size_t>(i)].Zustand != q3d::Geloescht;
    return n;
}

void Ablegen(QWidget& ziel, const QString& pfad, bool* angenommen = nullptr) {
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(pfad)});
    QDragEnterEvent rein(QPoint(700, 400), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &rein);
    if (angenommen) *angenommen = rein.isAccepted();
    if (!rein.isAccepted()) return;
    QDropEvent fallen(QPointF(700, 400), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &fallen);
}

QAction* InMenue(QMenu* m, const QString& text) {
    for (QAction* a : m->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// "Strg+Umschalt+G" as Qt's portable text.
QString Portabel(QString k) {
    k.replace(QStringLiteral("Strg"), QStringLiteral("Ctrl")).replace(QStringLiteral("Umschalt"), QStringLiteral("Shift"));
    return k;
}

// The rows of the table under a heading of the manual: the first cell of
// every row, without its backticks.
QStringList ErsteSpalte(const QString& text, const QString& ueberschrift) {
    QStringList zellen;
    const qsizetype start = text.indexOf(ueberschrift);
    if (start < 0) return zellen;
    const QStringList zeilen = text.mid(start).split('\n');
    bool inTabelle = false;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QString z = zeilen[i].trimmed();
        if (z.startsWith('#')) break;
        if (!z.startsWith('|')) {
            if (inTabelle) break;
            continue;
        }
        inTabelle = true;
        const QString erste = z.section('|', 1, 1).trimmed();
        if (erste.startsWith(QStringLiteral("---")) || !erste.startsWith('`')) continue;
        zellen << QString(erste).remove('`');
    }
    return zellen;
}

}  // namespace

class FensterAlltagTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<Hauptfenster> fenster;
    q3d::Programm& P() { return fenster->Kern(); }
    QWidget* Bau() { return fenster->findChild<QWidget*>(QStringLiteral("Bau")); }
    QImage BauBild() { return Bau()->grab().toImage(); }

    void Neu() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    // A key as the user presses it: to the widget that has the focus.
    void Taste(Qt::Key k, Qt::KeyboardModifiers u = {}) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : fenster.get(), k, u);
    }

    QMenu* DateiMenue() {
        for (QAction* a : fenster->menuBar()->actions())
            if (a->text() == QStringLiteral("&Datei")) return a->menu();
        return nullptr;
    }

    // A wall of 9 x 10 cubes, every one marked, the reference point at its
    // bottom left front corner.
    void Wand() {
        fenster->Aufrufen([](q3d::Programm& P) {
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 10; ++x) Stein(P, "1", {25.0 * x, 12.5 + 25.0 * y, 0}, static_cast<std::uint8_t>((x + y) % 3));
            P.RefPkt = {-12.5, 0, -12.5};
            P.RefPktGesetzt = true;
            q3d::BauZentrieren(P);
            q3d::BauNeuAufbauen(P);
        });
        fenster->Menuepunkt("Markieren am RefPkt", "alles")->trigger();
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
        QVERIFY(q3d::app::EinstellungenDatei().startsWith(einstellungen->path()));
    }

    void init() {
        ordner = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(ordner->path());
        Neu();
    }

    void cleanup() {
        fenster.reset();
        QDir::setCurrent(QDir::tempPath());
        ordner.reset();
    }

    void UndoOfANinetyStoneCopyInOneStepAndRedoOfIt() {
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("B21")), Qt::LeftButton);
        Wand();
        QCOMPARE(P().AnzSteine, 90);
        // The copy goes on top of the wall: the middle button on the top
        // face of the top left stone, near its left front corner.
        const QPoint ziel = Bildpunkt(P(), {-12.5 + 5, 225, -12.5 + 5});
        QTest::mouseClick(Bau(), Qt::MiddleButton, {}, ziel);
        QCOMPARE(P().AnzSteine, 180);
        QCOMPARE(Sichtbare(P()), 180);
        const QImage kopiert = BauBild();
        const int hist = P().AnzHist;

        // Ctrl+Z still turns the preview, as the key table says.
        const q3d::Ep stein = P().Bauwerk[0].Stein.Ecken;
        Taste(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(P().Bauwerk[0].Stein.Ecken != stein);
        QCOMPARE(P().AnzHist, hist);

        QAction* zurueck = fenster->Menuepunkt("Bearbeiten", "Vorgang zurücknehmen");
        QVERIFY(zurueck);
        QCOMPARE(zurueck->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        Taste(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(P().AnzHist, hist - 90);
        QCOMPARE(Sichtbare(P()), 90);
        const QImage zurueckgenommen = BauBild();
        QVERIFY(zurueckgenommen != kopiert);

        Taste(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(P().AnzHist, hist);
        QCOMPARE(Sichtbare(P()), 180);
        QCOMPARE(BauBild(), kopiert);  // the copies marked again, as they were

        // What 90 presses of Backspace take back, one step for one stone.
        for (int i = 0; i < 90; ++i) Taste(Qt::Key_Backspace);
        QCOMPARE(P().AnzHist, hist - 90);
        QCOMPARE(BauBild(), zurueckgenommen);
        // Those come back as they were taken back: one by one.
        QAction* wieder = fenster->Menuepunkt("Bearbeiten", "Wiederholen");
        wieder->trigger();
        QCOMPARE(Sichtbare(P()), 91);
        for (int i = 1; i < 90; ++i) wieder->trigger();
        QCOMPARE(BauBild(), kopiert);
        wieder->trigger();  // nothing more
        QCOMPARE(P().AnzHist, hist);

        // Through the menu, and a new change ends the redo.
        zurueck->trigger();
        QCOMPARE(Sichtbare(P()), 90);
        Taste(Qt::Key_Delete);  // the group is unmarked: records nothing
        QCOMPARE(P().AnzHist, hist - 90);
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, ziel);  // a beam on top
        QCOMPARE(Sichtbare(P()), 91);
        wieder->trigger();
        QCOMPARE(Sichtbare(P()), 91);
        Taste(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(Sichtbare(P()), 90);
    }

    void RecentBuildingsAcrossTwoRuns() {
        const QString a = ordner->filePath(QStringLiteral("Alpha.q3d"));
        const QString b = ordner->filePath(QStringLiteral("Beta.q3d"));
        fenster->Aufrufen([](q3d::Programm& P) { Stein(P, "1", {0, 12.5, 0}); });
        DateiWaehlen(a);
        fenster->Menuepunkt("&Datei", "Speichern unter")->trigger();
        QVERIFY(QFile::exists(a));
        DateiWaehlen(b);
        fenster->Menuepunkt("&Datei", "Speichern unter")->trigger();
        QVERIFY(QFile::exists(b));
        fenster.reset();  // the end of the first run

        // The list is in the settings file of the test folder.
        const QSettings s(q3d::app::EinstellungenDatei(), QSettings::NativeFormat);
        QCOMPARE(s.value(QStringLiteral("Zuletzt/Bauwerke")).toStringList(), (QStringList{b, a}));

        // The second run starts elsewhere.
        QTemporaryDir anderswo;
        QDir::setCurrent(anderswo.path());
        QVERIFY(QFile::remove(a));
        Neu();
        QMenu* datei = DateiMenue();
        QVERIFY(datei);
        QAction* zuletzt = InMenue(datei, QStringLiteral("Zuletzt geöffnet"));
        QVERIFY(zuletzt && zuletzt->menu());
        QMenu* liste = zuletzt->menu();
        emit liste->aboutToShow();
        QCOMPARE(liste->actions().size(), 2);
        QCOMPARE(liste->actions()[0]->text(), QStringLiteral("&1 Beta.q3d"));
        QVERIFY(liste->actions()[0]->isEnabled());
        QCOMPARE(liste->actions()[1]->text(), QStringLiteral("&2 Alpha.q3d"));
        QVERIFY(!liste->actions()[1]->isEnabled());  // gone from the disk

        // The file dialog starts in the folder used last, not where the
        // program was started.
        QString startOrdner;
        bool gezeigt = false;
        q3d::test::ImDialog(
            [&startOrdner](QDialog& d) {
                startOrdner = static_cast<QFileDialog&>(d).directory().absolutePath();
                d.reject();
            },
            &gezeigt);
        fenster->Menuepunkt("&Datei", "Öffnen")->trigger();
        QVERIFY(gezeigt);
        QCOMPARE(startOrdner, QDir(ordner->path()).absolutePath());
        QCOMPARE(QDir::currentPath(), QDir(anderswo.path()).absolutePath());

        liste->actions()[0]->trigger();
        QCOMPARE(QString::fromStdString(P().Titel), QStringLiteral("Beta"));
        QCOMPARE(P().AnzSteine, 1);
        // Opened from the list, its folder is the working directory, as after
        // choosing it in "Öffnen".
        QCOMPARE(QDir::currentPath(), QDir(ordner->path()).absolutePath());
    }

    void DroppedConstructionAndSubassemblyFiles() {
        // Files to drop, written by a program of their own.
        const QString haus = ordner->filePath(QStringLiteral("Haus.q3d"));
        const QString erker = ordner->filePath(QStringLiteral("Erker.b3d"));
        fenster->Aufrufen([&](q3d::Programm& P) {
            Stein(P, "1", {0, 12.5, 0}, 1);
            Stein(P, "4", {12.5, 37.5, 0}, 2);
            QVERIFY(q3d::BauwerkSpeichernUnter(P, QFile::encodeName(haus).toStdString()));
            P.RefPkt = {-12.5, 0, -12.5};
            P.RefPktGesetzt = true;
        });
        fenster->Aufrufen([&](q3d::Programm&) {});
        QVERIFY(QFile::exists(haus));
        DateiWaehlen(erker);
        Antworten hinweis;
        hinweis.Dann(QStringLiteral("OK"));  // "Keine Markierung, alle Steine sind Baugruppe"
        fenster->Menuepunkt("&Datei", "Speichern Baugruppe")->trigger();
        QVERIFY(QFile::exists(erker));
        fenster.reset();

        Neu();
        bool angenommen = true;
        Ablegen(*fenster, ordner->filePath(QStringLiteral("Liste.txt")), &angenommen);
        QVERIFY(!angenommen);  // no file of the program

        // A subassembly without a reference point: the message of the menu.
        Antworten ohne;
        ohne.Dann(QStringLiteral("OK"));
        Ablegen(*fenster, erker, &angenommen);
        QVERIFY(angenommen);
        QTRY_VERIFY(!ohne.offen());
        QCOMPARE(ohne.texte, QStringList{QStringLiteral("Der Referenzpunkt für den Anbau fehlt!")});
        QCOMPARE(P().AnzSteine, 0);

        // A building into the empty window: opened without a question.
        Ablegen(*fenster, haus, &angenommen);
        QVERIFY(angenommen);
        QTRY_COMPARE(P().AnzSteine, 2);
        QCOMPARE(QString::fromStdString(P().Titel), QStringLiteral("Haus"));
        QCOMPARE(QString::fromStdString(P().Dateien.Zuletzt.front()), haus);

        // The subassembly at the reference point: two stones more, one up.
        fenster->Aufrufen([](q3d::Programm& P) {
            P.RefPkt = {-12.5, 50, -12.5};
            P.RefPktGesetzt = true;
        });
        Ablegen(*fenster, erker, &angenommen);
        QTRY_COMPARE(P().AnzSteine, 4);
        for (size_t e = 0; e < P().Bauwerk[3].Stein.Ecken.size(); ++e)
            QCOMPARE(P().Bauwerk[3].Stein.Ecken[e], q3d::Summe(P().Bauwerk[1].Stein.Ecken[e], {0, 50, 0}));

        // A building over one with stones: the question of "Öffnen"; No keeps it.
        Antworten nein;
        nein.Dann(QCoreApplication::translate("QPlatformTheme", "&No"));
        Ablegen(*fenster, haus, &angenommen);
        QTRY_VERIFY(!nein.texte.isEmpty());
        QCOMPARE(nein.texte.first(), QStringLiteral("Das aktuelle Bauwerk wird verworfen."));
        QCOMPARE(P().AnzSteine, 4);
    }

    void Tooltips() {
        QCOMPARE(fenster->findChild<QPushButton*>(QStringLiteral("B21"))->toolTip(),
                 QStringLiteral("Balken, 1 × 0,5 × 3 Steine"));
        QCOMPARE(fenster->findChild<QPushButton*>(QStringLiteral("B1"))->toolTip(),
                 QStringLiteral("Quader, 1 × 1 × 1 Steine"));
        QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("Brot"))->toolTip(), QStringLiteral("rot"));
        QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("Bschwarz"))->toolTip(), QStringLiteral("schwarz"));
        QCOMPARE(fenster->Menuepunkt("Bearbeiten", "undo")->toolTip(), QStringLiteral("Rücktaste"));
        QCOMPARE(fenster->Menuepunkt("&Datei", "Speichern")->toolTip(), QStringLiteral("Taste S"));
        QCOMPARE(fenster->Menuepunkt("Bearbeiten", "Wiederholen")->toolTip(), QStringLiteral("Strg+Umschalt+G"));

        // With a box selection: stock and use of the current colour, as
        // they change.
        fenster->Aufrufen([](q3d::Programm& P) {
            q3d::KastenZaehlen(P, 0);
            q3d::VorratBerechnen(P);
            q3d::BauNeuAufbauen(P);
        });
        const int eins = q3d::KatalogIndex("1");
        const int vorrat = q3d::VorratVon(P(), eins, 0);
        QVERIFY(vorrat > 0);
        auto* b1 = fenster->findChild<QPushButton*>(QStringLiteral("B1"));
        QCOMPARE(b1->toolTip(), QStringLiteral("Quader, 1 × 1 × 1 Steine\nVorrat %1, verbaut 0").arg(vorrat));
        QTest::mouseClick(b1, Qt::LeftButton);
        QTest::mouseClick(Bau(), Qt::LeftButton, {}, QPoint(500, 400));
        QCOMPARE(P().AnzSteine, 1);
        QCOMPARE(b1->toolTip(), QStringLiteral("Quader, 1 × 1 × 1 Steine\nVorrat %1, verbaut 1").arg(vorrat));
        QTest::mouseClick(fenster->findChild<QLineEdit*>(QStringLiteral("Brot")), Qt::LeftButton);
        QCOMPARE(b1->toolTip(), QStringLiteral("Quader, 1 × 1 × 1 Steine\nVorrat %1, verbaut 0")
                                    .arg(q3d::VorratVon(P(), eins, 1)));
    }

    void TheManualOpensSearchesAndListsOnlyKeysThatExist() {
        QAction* handbuch = fenster->Menuepunkt("Info", "Handbuch");
        QVERIFY(handbuch);
        handbuch->trigger();
        q3d::app::HandbuchFenster* h = fenster->Handbuch();
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->windowTitle(), QStringLiteral("Handbuch – Quirlo3D"));
        const QString text = h->Text()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Referenzecke")));

        // Searching: found where it is, again from the top, and not found.
        h->Suchfeld()->setText(QStringLiteral("Lageplan"));
        QVERIFY(h->Suchen());
        const int erste = h->Text()->textCursor().position();
        QVERIFY(h->Suchen());
        QVERIFY(h->Text()->textCursor().position() > erste);
        QCOMPARE(h->Text()->textCursor().selectedText(), QStringLiteral("Lageplan"));
        h->Suchfeld()->setText(QStringLiteral("Fahrradklingel"));
        QVERIFY(!h->Suchen());

        // The pictures are the program's own drawings, in the document.
        for (const QString name : {QStringLiteral("bauansicht"), QStringLiteral("vorschau"), QStringLiteral("lageplan")}) {
            const QVariant bild = h->Text()->document()->resource(QTextDocument::ImageResource,
                                                                  QUrl(QStringLiteral("bild:") + name));
            QVERIFY2(bild.isValid() && !bild.value<QImage>().isNull(), qPrintable(name));
            const QImage b = bild.value<QImage>();
            std::set<QRgb> farben;
            for (int y = 0; y < b.height(); y += 3)
                for (int x = 0; x < b.width(); x += 3) farben.insert(b.pixel(x, y));
            QVERIFY2(farben.size() > 4, qPrintable(name));  // shaded stones, not a blank
        }

        // Every key the manual lists is a key of the window, and every key of
        // the window is in the manual.
        const QString md = q3d::app::HandbuchText();
        std::set<int> imHandbuch;
        for (const QString& k : ErsteSpalte(md, QStringLiteral("## Die Tasten"))) {
            if (k == QStringLiteral("Rücktaste")) imHandbuch.insert(q3d::TasteRueck);
            else if (k == QStringLiteral("Entf")) imHandbuch.insert(q3d::TasteEntf);
            else {
                QCOMPARE(k.size(), 1);
                imHandbuch.insert(k[0].unicode());
            }
        }
        std::set<int> inTabelle;
        for (const q3d::Tasteneintrag& t : q3d::TastenTabelle()) inTabelle.insert(t.Taste);
        QCOMPARE(imHandbuch, inTabelle);

        // The menu shortcuts it names are those of the menu, and work.
        const QStringList kuerzel = ErsteSpalte(md, QStringLiteral("### Tastenkürzel der Menüs"));
        QCOMPARE(kuerzel.size(), 3);
        for (const QString& k : kuerzel) {
            bool da = false;
            for (const QAction* a : fenster->findChildren<QAction*>())
                da = da || a->shortcut() == QKeySequence(Portabel(k));
            QVERIFY2(da, qPrintable(k));
        }
        // The README's picture of the manual (make screenshot).
        if (const QByteArray foto = qgetenv("Q3D_HANDBUCHFOTO"); !foto.isEmpty()) {
            h->Suchfeld()->setText(QStringLiteral("Referenzecke und Vorschau"));
            h->Text()->moveCursor(QTextCursor::Start);
            QVERIFY(h->Suchen());
            const QString ziel = QFile::decodeName(foto);
            QVERIFY(h->grab().save(ziel));
        }
        h->close();
        QVERIFY(!h->isVisible());
        Taste(Qt::Key_F1);
        QVERIFY(h->isVisible());
    }
};

int main(int argc, char** argv) {
    QTemporaryDir ordner;
    einstellungen = &ordner;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));
    QApplication app(argc, argv);
    FensterAlltagTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "fenster_alltag_test.moc"
