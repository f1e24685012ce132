// The window as a desktop user expects it, in the real main window with the
// example building: every grid shows its whole text in the window's font,
// the palette's stock marks and the preview are right after every change of
// use or stock, the title bar names the building and its unsaved changes,
// the status line names the files written, the print dialog proposes the
// building's PDF, "Ergänzung …" keeps its caption clear of its button and
// redraws the title line. Q3D_FENSTERFOTOS=<folder> saves the README's
// pictures of the layer overview and "Verbrauch" there.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/antworten.h"
#include "app/dialogbenutzer.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "material/vorratsanzeige.h"
#include "material/vorrat.h"
#include "model/loeschen.h"
#include "programm/palette.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;
using q3d::test::Antworten;
using q3d::test::DateiWaehlen;
using namespace q3d;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QColor Farbe(Farbwert c) { return QColor(RotVon(c), GruenVon(c), BlauVon(c)); }

const QString Beispiel = QStringLiteral(Q3D_TESTDATEN "/../../docs/Gartenhaus.q3d");

}  // namespace

class FensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    std::unique_ptr<QTemporaryDir> ordner;
    QString vorher;
    Programm& P() { return fenster->Kern(); }

    template <class W>
    W* Finde(const std::string& name) {
        return fenster->findChild<W*>(Q(name));
    }

    void Menue(const char* menue, const char* punkt) {
        QAction* a = fenster->Menuepunkt(menue, punkt);
        QVERIFY2(a, punkt);
        a->trigger();
    }

    void Klicken(const std::string& knopf) {
        auto* b = Finde<QPushButton>(knopf);
        QVERIFY2(b && b->isVisible(), knopf.c_str());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // A copy of the example in the test's folder, opened there, so that
    // the files the menus write go into the test's folder.
    void BeispielOeffnen() {
        const QString kopie = ordner->filePath(QStringLiteral("Gartenhaus.q3d"));
        QFile::remove(kopie);
        QVERIFY(QFile::copy(Beispiel, kopie));
        fenster->DateiOeffnen(kopie);
        QCOMPARE(P().Titel, std::string("Gartenhaus"));
        QVERIFY(P().AnzSteine > 100);
    }

    // Every header and cell of the grid fits its column in the grid's own
    // font: the text rectangle of a cell is the column less the grid line
    // and the style's text margin on either side, and Qt elides a text
    // that is a fraction of a pixel wider.
    void GitterPasst(const std::string& name, int mindestZellen) {
        auto* t = Finde<QTableWidget>(name);
        QVERIFY2(t && t->isVisible(), name.c_str());
        const QFontMetricsF fm(t->font());
        const int rand = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
        int zellen = 0;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                const QString text = t->item(r, c) ? t->item(r, c)->text() : QString();
                if (text.isEmpty()) continue;
                ++zellen;
                const int frei = t->columnWidth(c) - 1 - 2 * rand;
                QVERIFY2(fm.horizontalAdvance(text) <= frei,
                         qPrintable(QStringLiteral("%1 (%2, %3) \"%4\": %5 > %6")
                                        .arg(Q(name))
                                        .arg(r)
                                        .arg(c)
                                        .arg(text)
                                        .arg(fm.horizontalAdvance(text))
                                        .arg(frei)));
                QVERIFY2(fm.height() <= t->rowHeight(r) - 1, qPrintable(Q(name)));
            }
        QVERIFY2(zellen >= mindestZellen, qPrintable(QStringLiteral("%1: %2 cells").arg(Q(name)).arg(zellen)));
        // The grid lies inside its box, which lies inside the window.
        auto* box = qobject_cast<QWidget*>(t->parent());
        QVERIFY(box);
        QVERIFY2(t->geometry().right() < box->width(), qPrintable(Q(name)));
        QVERIFY2(box->geometry().right() < P().Form1.Breite, qPrintable(Q(name)));
    }

    // The box's caption ends before the first of its buttons at the right.
    void KopfFrei(const std::string& box, const std::string& knopf) {
        auto* b = Finde<QGroupBox>(box);
        auto* k = Finde<QPushButton>(knopf);
        QVERIFY(b && k);
        QVERIFY2(QFontMetricsF(b->font()).horizontalAdvance(b->title()) + 8 < k->x(),
                 qPrintable(b->title() + QStringLiteral(" runs under ") + k->text()));
    }

    bool Markiert(const QPushButton* b) {
        const QPalette p = b->palette();
        return p.color(QPalette::ButtonText) == Farbe(ErschoepftText) &&
               p.color(QPalette::Button) == Farbe(ErschoepftGrund);
    }

    // Every stone button of the palette shows the mark exactly when the
    // stock of its stone in the current colour is used up; returns how many.
    int MarkenStimmen(const char* nach) {
        int marken = 0, knoepfe = 0;
        for (const Element& e : P().Form1.Elemente) {
            if (e.Art != Elementart::Knopf || !e.Eltern.empty() || e.Name.empty() || e.Name[0] != 'B') continue;
            const int stein = IndexVonKnopf(e.Text);
            if (stein < 0) continue;
            auto* b = Finde<QPushButton>(e.Name);
            if (!b) continue;
            ++knoepfe;
            const bool soll = VorratErschoepft(P(), stein, P().AktFarbe);
            if (Markiert(b) != soll) {
                QTest::qFail(qPrintable(QStringLiteral("%1 after %2").arg(Q(e.Name), QString::fromUtf8(nach))),
                             __FILE__, __LINE__);
                return -1;
            }
            marken += soll;
        }
        if (knoepfe < 270) QTest::qFail("palette buttons missing", __FILE__, __LINE__);
        return marken;
    }

    // The preview as drawn equals the preview drawn afresh for the stone,
    // colour, stock and use as they stand.
    void VorschauStimmt(const char* nach) {
        const Rasterbild gezeigt = P().io.model->Abbild();
        fenster->Aufrufen(ModellZeigen);
        QVERIFY2(P().io.model->Abbild().Pixel == gezeigt.Pixel, nach);
    }

    // The building view as drawn equals the view drawn afresh (title line
    // included).
    void BauStimmt(const char* nach) {
        const Rasterbild gezeigt = P().io.bau->Abbild();
        fenster->Aufrufen(BauNeuAufbauen);
        QVERIFY2(P().io.bau->Abbild().Pixel == gezeigt.Pixel, nach);
    }

    QString Titel() const { return fenster->windowTitle(); }

private slots:
    void initTestCase() { q3d::test::TestanwendungEinrichten(); }

    void init() {
        vorher = QDir::currentPath();
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        QDir::setCurrent(ordner->path());
        fenster = std::make_unique<Hauptfenster>();
        fenster->resize(P().Form1.Breite, P().Form1.Hoehe + 40);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() {
        fenster.reset();
        QDir::setCurrent(vorher);
        ordner.reset();
    }

    void EveryGridShowsItsWholeText() {
        BeispielOeffnen();
        const QByteArray fotos = qgetenv("Q3D_FENSTERFOTOS");

        Menue("Lagen", "Übersicht");
        GitterPasst("Lagen", 7 * 8);
        auto* lagen = Finde<QTableWidget>("Lagen");
        QCOMPARE(lagen->item(2, 5)->text(), QStringLiteral("Klck"));
        QVERIFY(lagen->item(8, 1)->text().trimmed().startsWith(QStringLiteral("13")));  // heights of 10 cm and more
        QCOMPARE(lagen->item(9, 0)->text(), QStringLiteral("Ges."));
        if (!fotos.isEmpty())
            QVERIFY(fenster->grab().save(QString::fromLocal8Bit(fotos) + QStringLiteral("/lagenuebersicht.png")));
        Klicken("SchliessLagen");
        Menue("Lagen", "Lagen einfügen");
        GitterPasst("Lagen", 7 * 7);
        Klicken("SchliessLagen");

        Menue("Material", "Verbrauch");
        GitterPasst("Verbrauch", 5 * 5);
        QCOMPARE(Finde<QTableWidget>("Verbrauch")->columnCount(), 5);
        if (!fotos.isEmpty())
            QVERIFY(fenster->grab().save(QString::fromLocal8Bit(fotos) + QStringLiteral("/verbrauch.png")));
        // "Mark" of a stone opens its search list beside the widened list.
        auto* verbrauch = Finde<QTableWidget>("Verbrauch");
        const QRect zelle = verbrauch->visualItemRect(verbrauch->item(1, 4));
        QTest::mouseClick(verbrauch->viewport(), Qt::LeftButton, {}, zelle.center());
        GitterPasst("Steinort", 2 * 5);
        QVERIFY(Finde<QWidget>("Suchen")->x() >= Finde<QWidget>("VerbrauchBox")->geometry().right());
        Klicken("SchliessSuchen");
        Klicken("SchliessVerbrauch");

        Menue("Material", "Bausteinliste");
        GitterPasst("BsListe", 20 * 9);
        KopfFrei("BsBox", "BslDatei");
        Klicken("SchliessBs");

        Klicken("B1");
        Menue("Material", "Steinsuche");
        GitterPasst("Steinort", 3 * 5);
        Klicken("SchliessSuchen");

        Menue("Material", "Vorrat");
        GitterPasst("Mat", 20 * 3);
        Klicken("SchliessMat");
        Menue("Material", "übrige Steine");
        GitterPasst("Rest", 10 * 3);
        Klicken("SchliessUebrig");
        Menue("Material", "fehlende Steine");
        GitterPasst("Fehl", 2 * 3);
        Klicken("SchliessFehlt");
        Menue("Material", "Ergänzung …");
        GitterPasst("ErgListe", 2 * 3);
        KopfFrei("ErgaenzungBox", "ErgUebernehmen");
    }

    // Open, attach, undo, delete, a box selection and "alles löschen"
    // change use or stock; the palette and the preview follow at once, and
    // the title bar says whether the building has unsaved changes.
    void MarksPreviewAndTitleAfterEveryChange() {
        QCOMPARE(Titel(), QStringLiteral("Quirlo3D"));
        Klicken("B6");  // in yellow, the colour at start
        BeispielOeffnen();
        QCOMPARE(Titel(), QString::fromUtf8("Gartenhaus \u2013 Quirlo3D"));
        const int geoeffnet = MarkenStimmen("Öffnen");
        // Yellow cubes the boxes hold more of than the house uses stay
        // unmarked; of the long yellow stones the house uses more.
        QVERIFY2(geoeffnet > 0 && geoeffnet < 250, qPrintable(QString::number(geoeffnet)));
        QVERIFY(VorratVon(P(), IndexVonKnopf("1"), 0) > VerbautVon(P(), IndexVonKnopf("1"), 0));
        QVERIFY(!Markiert(Finde<QPushButton>("B1")));
        QVERIFY(Markiert(Finde<QPushButton>("B6")));
        Klicken("B6");
        VorschauStimmt("choosing a stone");

        // A subassembly of the whole house, attached beside it.
        QTest::mouseClick(Finde<QWidget>("Bau"), Qt::LeftButton, Qt::ControlModifier, QPoint(560, 420));
        QVERIFY(P().RefPktGesetzt);
        Antworten user;
        user.Dann(QStringLiteral("OK"));
        const QString teil = ordner->filePath(QStringLiteral("Haus.b3d"));
        DateiWaehlen(teil);
        Menue("&Datei", "Speichern Baugruppe");
        QTRY_VERIFY(!user.offen());
        QVERIFY(QFile::exists(teil));
        const int steine = P().AnzSteine;
        DateiWaehlen(teil);
        Menue("&Datei", "Anbau Baugruppe");
        QCOMPARE(P().AnzSteine, 2 * steine);
        MarkenStimmen("Anbau");
        VorschauStimmt("Anbau");
        QCOMPARE(Titel(), QString::fromUtf8("Gartenhaus* \u2013 Quirlo3D"));

        // Undo takes back one stone of the attached house.
        Menue("Bearbeiten", "undo");
        MarkenStimmen("undo");
        VorschauStimmt("undo");

        // Delete every stone: nothing is used, only what the boxes lack
        // stays marked; the boxes hold red roof stones.
        Menue("Markieren am RefPkt", "alles");
        Menue("Bearbeiten", "löschen");
        QVERIFY(MarkenStimmen("löschen") < geoeffnet);
        QVERIFY(!Markiert(Finde<QPushButton>("B6")));
        VorschauStimmt("löschen");
        for (int i = 0; i < 2 * steine; ++i) fenster->Aufrufen(Zuruecknehmen);
        QVERIFY(MarkenStimmen("undo of the deletion") > 0);

        // A box selection of two "Kasten 34": enough red roof stones.
        Menue("Material", "Vorgabe");
        for (const char* n : {"C341", "C342"}) {
            auto* k = Finde<QCheckBox>(n);
            QVERIFY(k && k->isVisible());
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(4, k->height() / 2));
        }
        Klicken("Uebernehmen");
        MarkenStimmen("Vorgabe");
        VorschauStimmt("Vorgabe");
        BauStimmt("Vorgabe");

        // Saved under the name: no more star. (The copy opened goes first, so
        // that the file dialog asks nothing.)
        QVERIFY(QFile::remove(ordner->filePath(QStringLiteral("Gartenhaus.q3d"))));
        DateiWaehlen(ordner->filePath(QStringLiteral("Gartenhaus.q3d")));
        Menue("&Datei", "Speichern unter");
        QCOMPARE(Titel(), QString::fromUtf8("Gartenhaus \u2013 Quirlo3D"));

        user.Dann(QStringLiteral("Ja"));
        Menue("Bearbeiten", "alles löschen");
        QTRY_VERIFY(!user.offen());
        QCOMPARE(MarkenStimmen("alles löschen"), 0);
        VorschauStimmt("alles löschen");
        QCOMPARE(Titel(), QStringLiteral("Quirlo3D"));
    }

    void StatusLineNamesTheFilesWritten() {
        BeispielOeffnen();
        auto* zeile = Finde<QLabel>("Statuszeile");
        QVERIFY(zeile && zeile->isVisible());
        QVERIFY(zeile->text().isEmpty());
        const QString vor = QDir(ordner->path()).absoluteFilePath(QStringLiteral("Gartenhaus.vor"));
        Menue("Material", "Vorrat");
        QVERIFY(QFile::exists(vor));
        QCOMPARE(zeile->text(), QStringLiteral("Geschrieben: ") + vor);
        QVERIFY(!QApplication::activeModalWidget());

        Menue("Material", "Bausteinliste");
        Klicken("BslDatei");
        const QString txt = QDir(ordner->path()).absoluteFilePath(QStringLiteral("Bausteinliste Gartenhaus.txt"));
        QVERIFY(QFile::exists(txt));
        QCOMPARE(zeile->text(), QStringLiteral("Geschrieben: ") + txt);
        // The whole path shows.
        QVERIFY(QFontMetricsF(zeile->font()).horizontalAdvance(zeile->text()) <= zeile->contentsRect().width());
    }

    void PrintDialogProposesTheBuildingsPdf() {
        BeispielOeffnen();
        QString vorschlag;
        QTimer::singleShot(0, this, [&vorschlag] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                if (auto* feld = d->findChild<QLineEdit*>(QStringLiteral("filename"))) vorschlag = feld->text();
                d->reject();
            }
        });
        Menue("&Datei", "Drucken");
        QCOMPARE(vorschlag, QDir(ordner->path()).absoluteFilePath(QStringLiteral("Gartenhaus.pdf")));
    }

    // Stones that no box holds: the caption stays clear of "Übernehmen".
    // Stones beyond a "Kasten 6": the addition taken over is named in the
    // title line at once.
    void AdditionCaptionAndTitleLine() {
        Klicken("B192");
        QTest::mouseClick(Finde<QWidget>("Bau"), Qt::LeftButton, {}, QPoint(500, 500));
        QCOMPARE(P().AnzSteine, 1);
        Menue("Material", "Ergänzung …");
        QCOMPARE(Finde<QGroupBox>("ErgaenzungBox")->title(), QString::fromUtf8("Kein Kasten hält diese Steine"));
        KopfFrei("ErgaenzungBox", "ErgUebernehmen");
        GitterPasst("ErgListe", 3 * 2);
        Klicken("SchliessErgaenzung");
        Antworten user;
        user.Dann(QStringLiteral("Ja"));
        Menue("Bearbeiten", "alles löschen");
        QTRY_VERIFY(!user.offen());

        Menue("Material", "Vorgabe");
        auto* k = Finde<QCheckBox>("C61");
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(4, k->height() / 2));
        Klicken("Uebernehmen");
        // Three yellow cubes, one beyond the stock, and a 192 on top.
        Klicken("B1");
        QTest::mouseClick(Finde<QWidget>("Bau"), Qt::LeftButton, {}, QPoint(500, 500));
        for (int i = 0; i < 3; ++i) {
            if (i == 2) Klicken("B192");
            const Punkt q = Trafo(P().Sicht.SzBau.Matrix, {-11, 12.5 + 25 * i, -11});
            QTest::mouseClick(Finde<QWidget>("Bau"), Qt::LeftButton, {},
                              QPoint(RundeGeradeInt(q.x), RundeGeradeInt(q.y)));
        }
        QCOMPARE(P().AnzSteine, 4);
        Menue("Material", "Ergänzung …");
        // Boxes for the cubes, the 192 apart.
        QCOMPARE(Finde<QGroupBox>("ErgaenzungBox")->title(), QString::fromUtf8("Ergänzung"));
        auto* liste = Finde<QTableWidget>("ErgListe");
        QVERIFY(liste->findItems(QString::fromUtf8("Kein Kasten hält:"), Qt::MatchExactly).size() == 1);
        QVERIFY(liste->findItems(QStringLiteral("192g"), Qt::MatchExactly).size() == 1);
        GitterPasst("ErgListe", 6);
        KopfFrei("ErgaenzungBox", "ErgUebernehmen");
        Klicken("ErgUebernehmen");
        QVERIFY(P().Material.KastenAnz[1] + P().Material.KastenAnz[2] + P().Material.KastenAnz[33] > 1);
        BauStimmt("Übernehmen");
        VorschauStimmt("Übernehmen");
        MarkenStimmen("Übernehmen");
    }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
