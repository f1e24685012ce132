// The menu "Material" in the real main window: boxes ticked in
// "Materialvorgabe" and taken over with "X", the lists of missing stones,
// of consumption and per layer, their clicks, the stone search, and the
// stone list's text file written into a temporary working directory.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/antworten.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "catalog/vektor.h"
#include "programm/programm.h"

using q3d::app::Hauptfenster;
using namespace q3d;

namespace {

// Relative name, so it resolves inside the temporary folder that init() makes the working
// directory; the last test also uses it for the folder that blocks the write.
const QString Datei = QStringLiteral("Bausteinliste Bauwerk aus Quirlosteinen.txt");

}  // namespace

// Each test gets a new folder and a new window from init(), builds its own tower with real clicks
// and then reads results from both the widgets and the program core behind P(). No test depends on
// what another left behind.
class MaterialTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;
    // P() dereferences this, so the core can be reached only between init() and cleanup().
    std::unique_ptr<Hauptfenster> fenster;
    q3d::test::Antworten antworten;
    Programm& P() { return fenster->Kern(); }

    template <class W>
    W* Finde(const char* name) {
        // Type and name must both match, which keeps the group box "Vorgabe" apart from anything
        // else of that name; nullptr if there is no such child.
        return fenster->findChild<W*>(QString::fromLatin1(name));
    }

    void Klicken(const char* knopf) {
        auto* b = Finde<QAbstractButton>(knopf);
        // A failed check leaves only this helper, not the calling test, which runs on to its next
        // check.
        QVERIFY2(b && b->isVisible(), knopf);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void Menue(const char* punkt) {
        // The action is triggered directly without opening the menu, so whether a user could
        // choose it has to be checked here.
        QAction* a = fenster->Menuepunkt("Material", punkt);
        QVERIFY2(a && a->isEnabled(), punkt);
        a->trigger();
    }

    QTableWidget* Tabelle(const char* name) {
        auto* t = Finde<QTableWidget>(name);
        // Missing and hidden both give nullptr, so `!Tabelle(...)` is how the tests check that a
        // list has been closed.
        return t && t->isVisible() ? t : nullptr;
    }

    // The row whose first cell shows `label`, or -1.
    static int Zeile(QTableWidget* t, const QString& label) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text() == label) return r;
        return -1;
    }

    void ZelleKlicken(QTableWidget* t, int zeile, int spalte) {
        QTableWidgetItem* item = t->item(zeile, spalte);
        QVERIFY(item);
        // visualItemRect() is relative to the viewport; a row scrolled out of view would put the
        // click outside it.
        t->scrollToItem(item);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(item).center());
    }

    std::vector<int> Markierte() {
        std::vector<int> m;
        // Stones are numbered from 1. The result is in ascending order, so it can be compared
        // directly with a literal list.
        for (int i = 1; i <= P().AnzSteine; ++i)
            if (P().Bauwerk[static_cast<size_t>(i)].Zustand == Markiert) m.push_back(i);
        return m;
    }

    // Three yellow cubes, each on the top left front corner of the one
    // below: three layers.
    void Turm() {
        Klicken("B1");
        auto* bau = Finde<QWidget>("Bau");
        QTest::mouseClick(bau, Qt::LeftButton, {}, QPoint(500, 500));
        for (int i = 1; i < 3; ++i) {
            // The point lies just inside the corner at -12.5, on the top face of the stone below:
            // y is 12.5 for the second cube and 37.5 for the third. Stone n thus ends up in layer
            // n, which the later checks rely on.
            const Punkt q = Trafo(P().Sicht.SzBau.Matrix, {-11, 12.5 + 25 * (i - 1), -11});
            QTest::mouseClick(bau, Qt::LeftButton, {}, QPoint(RundeGeradeInt(q.x), RundeGeradeInt(q.y)));
        }
        QCOMPARE(P().AnzSteine, 3);
    }

    // "Kasten 6" and "25 J. QFK" ticked and taken over.
    void Auswaehlen() {
        Menue("Vorgabe");
        auto* gruppe = Finde<QGroupBox>("Vorgabe");
        QVERIFY(gruppe && gruppe->isVisible());
        QCOMPARE(gruppe->title(), QStringLiteral("Materialvorgabe"));
        auto* k6 = Finde<QCheckBox>("C62");
        QVERIFY(k6 && k6->isVisible());
        QCOMPARE(k6->text(), QStringLiteral("Kasten 6"));
        QTest::mouseClick(k6, Qt::LeftButton);
        QTest::mouseClick(Finde<QCheckBox>("CQFK"), Qt::LeftButton);
        Klicken("Uebernehmen");
        QVERIFY(!gruppe->isVisible());
        // Read from the core after the box has closed, so this shows that the ticks arrived there
        // and not merely that they were drawn.
        QCOMPARE(P().Material.VorgabeAktiv, 1);
        QCOMPARE(P().Material.KastenAnz[1], 1);
        QCOMPARE(P().Material.KastenAnz[31], 1);
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    void init() {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        // Must come before any export, since the list is written under a relative name; the
        // setting holds for the whole process.
        QDir::setCurrent(ordner->path());
        fenster = std::make_unique<Hauptfenster>();
        fenster->resize(P().Form1.Breite, P().Form1.Hoehe + 40);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() {
        // The window goes first, so that it is gone when the folder is deleted.
        fenster.reset();
        ordner.reset();
    }

    void MissingStonesAfterTheSelection() {
        Turm();
        Auswaehlen();
        Menue("fehlende Steine");
        QTableWidget* t = Tabelle("Fehl");
        QVERIFY(t);
        QCOMPARE(Finde<QGroupBox>("Fehlt")->title(), QStringLiteral("Fehlende Steine"));
        // Heading, the one missing kind and the total; kinds that are not short get no row.
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->item(1, 0)->text(), QStringLiteral("1g"));
        QCOMPARE(t->item(1, 1)->text(), QStringLiteral("1"));  // three built, two in the box
        QCOMPARE(t->item(2, 0)->text(), QStringLiteral("Ges."));
        Klicken("SchliessFehlt");
        QVERIFY(!Tabelle("Fehl"));
    }

    void ConsumptionClicksMarkAndSearch() {
        Turm();
        Auswaehlen();
        Menue("Verbrauch");
        QTableWidget* t = Tabelle("Verbrauch");
        QVERIFY(t);
        QCOMPARE(t->columnCount(), 5);
        const int gelb = Zeile(t, QStringLiteral("1g"));
        // Rules out both -1 for not found and the heading in row 0.
        QVERIFY(gelb > 0);
        // Two in stock less three used.
        QCOMPARE(t->item(gelb, 3)->text(), QStringLiteral("-1"));

        ZelleKlicken(t, gelb, 2);
        QCOMPARE(Markierte(), (std::vector<int>{1, 2, 3}));

        ZelleKlicken(t, gelb, 4);  // "Klck": the search beside the list
        QTableWidget* s = Tabelle("Steinort");
        QVERIFY(s);
        QCOMPARE(Finde<QLabel>("SuchenKpf")->text(), QStringLiteral("1g"));
        QCOMPARE(Finde<QWidget>("Suchen")->x(), Finde<QWidget>("VerbrauchBox")->width());
        // One heading row, three layers and the sum, so layer n stands in row n.
        QCOMPARE(s->rowCount(), 5);
        QCOMPARE(s->item(4, 0)->text(), QStringLiteral("Summe"));
        QCOMPARE(s->item(4, 2)->text(), QStringLiteral("3"));

        // The new marking replaces the three stones marked before instead of adding to them.
        ZelleKlicken(s, 2, 3);  // "Stne" of layer 2
        QCOMPARE(Markierte(), std::vector<int>{2});
        ZelleKlicken(s, 3, 4);  // "Lage" of layer 3
        QCOMPARE(P().Lagen.AktuelleLage, 3);
        QVERIFY(Finde<QWidget>("LageplanBox")->isVisible());
    }

    void StoneSearchOfTheCurrentStone() {
        Turm();
        // Without a list click the search takes the current stone, here the cube chosen in Turm();
        // no material selection is needed.
        Menue("Steinsuche");
        QTableWidget* s = Tabelle("Steinort");
        QVERIFY(s);
        QCOMPARE(Finde<QGroupBox>("Suchen")->title(), QStringLiteral("Lagen mit Stein"));
        QCOMPARE(s->item(0, 0)->text(), QStringLiteral("Lage Nr"));
        QCOMPARE(s->item(1, 3)->text(), QStringLiteral("Stne"));
        QCOMPARE(s->rowCount(), 5);
        Klicken("SchliessSuchen");
        QVERIFY(!Tabelle("Steinort"));
    }

    void StoneListAndItsTextFile() {
        Turm();
        Auswaehlen();
        Menue("Bausteinliste");
        QTableWidget* t = Tabelle("BsListe");
        QVERIFY(t);
        QCOMPARE(Finde<QLabel>("BsKopf")->text(), QStringLiteral("Bausteinliste Bauwerk aus Quirlosteinen"));
        // Four fixed columns, then one for each layer.
        QCOMPARE(t->columnCount(), 4 + 3);
        QCOMPARE(t->item(1, 4)->text(), QStringLiteral("  1"));
        const int gelb = Zeile(t, QStringLiteral("1g"));
        // This list has two heading rows, the second holding the layer numbers.
        QVERIFY(gelb > 1);

        ZelleKlicken(t, gelb, 0);  // a fixed cell
        QVERIFY(Markierte().empty());
        // Layer n is in column 3 + n, so column 6 is layer 3.
        ZelleKlicken(t, gelb, 6);  // 1g in layer 3
        QCOMPARE(Markierte(), std::vector<int>{3});

        QCOMPARE(Finde<QPushButton>("BslDatei")->text(), QStringLiteral("Textdatei erzeugen"));
        Klicken("BslDatei");
        QFile f(Datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Opened without text mode and split at the line feed, so each line keeps its carriage
        // return, as the expected strings show.
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        QCOMPARE(zeilen.size(), t->rowCount() + 1);  // after the last line end nothing
        QCOMPARE(zeilen[0], QByteArray("       ,       ,       ,       ,   Lage,   Lage,   Lage,\r"));
        QCOMPARE(zeilen[1], QByteArray("  Stein, Anzahl, Vorrat,   Rest,      1,      2,      3,\r"));
        // The file has one line per table row, so the table's row number also finds the line.
        // Fields are right-aligned to seven characters: three used, two in stock, -1 left, one in
        // each layer.
        QCOMPARE(zeilen[gelb], QByteArray("     1g,      3,      2,     -1,      1,      1,      1,\r"));
        QCOMPARE(zeilen[t->rowCount() - 1], QByteArray("   Ges.,      3,    118,    115,      1,      1,      1,\r"));
        QVERIFY(zeilen.last().isEmpty());
    }

    void AFailedWriteIsReportedAndTheListStays() {
        Turm();
        Menue("Bausteinliste");
        // A folder of the same name makes opening the file for writing fail.
        QVERIFY(QDir().mkdir(Datei));  // a folder where the file should go
        // Queued before the click that brings up the message.
        antworten.Dann(QStringLiteral("OK"));
        Klicken("BslDatei");
        QTRY_VERIFY(!antworten.offen());
        QCOMPARE(antworten.texte.size(), 1);
        QVERIFY2(antworten.texte[0].endsWith(QStringLiteral("(Datei ") + Datei + ")"), qPrintable(antworten.texte[0]));
        QVERIFY(Tabelle("BsListe"));
        QVERIFY(QFileInfo(Datei).isDir());
        // Only files are listed, so the blocking folder does not count; a partly written or
        // temporary file would show up here.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{});
    }
};

QTEST_MAIN(MaterialTest)
#include "material_test.moc"
