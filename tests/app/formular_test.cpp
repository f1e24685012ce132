// The generic showing of the core's windows, driven through the real main
// window: elements added at run time, groups, grids, edit fields, check
// boxes, focus, the modal dialogs and the progress bar.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"

using namespace q3d;
using q3d::app::Hauptfenster;

namespace {

// Adds elements to the core's form data and checks that the Qt widgets and this data follow each
// other in both directions. PanelAnlegen() describes a panel, registers it with Hinzufuegen() and
// clicks a palette button so that the widgets come into being; it must run before the panel's
// widgets are looked up. User events then arrive in the elements' fields and handlers, which
// record into a shared Protokoll, while changes from the core's side go through Aufrufen(), after
// which the widgets are compared.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// What the handlers of the test elements saw.
struct Protokoll {
    int klicks = 0;
    int aenderungen = 0;
    std::vector<std::pair<int, int>> zellen;  // (column, row) of each selection
};

// The position is relative to the parent; an empty eltern puts the element on the form itself.
// Text and handlers are left to the caller, who sets them before Hinzufuegen().
Element Neu(const std::string& name, Elementart art, const std::string& eltern, int x, int y, int b, int h) {
    Element e;
    e.Name = name;
    e.Art = art;
    e.Eltern = eltern;
    e.x = x;
    e.y = y;
    e.Breite = b;
    e.Hoehe = h;
    return e;
}

}  // namespace

class FormularTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    // The handlers keep a share each, so the counters stay alive as long as a handler that writes
    // to them does.
    std::shared_ptr<Protokoll> log;
    Programm& P() { return fenster->Kern(); }

    template <class W>
    W* Finde(const std::string& name) {
        return fenster->findChild<W*>(Q(name));
    }

    // A panel as later parts of the program add them: a group with a
    // button that hides it, a check box, an edit field and a grid.
    void PanelAnlegen() {
        // A local copy for the lambdas to capture by value; naming the member there would capture
        // this instead.
        auto l = log;
        Element box = Neu("TestBox", Elementart::Gruppe, "", 400, 100, 360, 240);
        box.Text = "Testbox";
        P().Form1.Hinzufuegen(box);
        Element knopf = Neu("TestSchliess", Elementart::Knopf, "TestBox", 330, 4, 24, 20);
        knopf.Text = "X";
        knopf.BeiKlick = [](Programm& P) { P.Form1["TestBox"].Sichtbar = false; };
        P().Form1.Hinzufuegen(knopf);
        Element kreuz = Neu("TestKreuz", Elementart::Ankreuzfeld, "TestBox", 8, 20, 120, 20);
        kreuz.Text = "Kasten";
        kreuz.BeiKlick = [l](Programm&) { ++l->klicks; };
        P().Form1.Hinzufuegen(kreuz);
        Element feld = Neu("TestFeld", Elementart::Eingabe, "TestBox", 140, 20, 100, 21);
        feld.BeiAenderung = [l](Programm&) { ++l->aenderungen; };
        P().Form1.Hinzufuegen(feld);
        Element gitter = Neu("TestGitter", Elementart::Gitter, "TestBox", 8, 50, 340, 180);
        gitter.Gitter.Spalten = 3;
        gitter.Gitter.Zeilen = 4;
        gitter.Gitter.FesteZeilen = 1;
        gitter.Gitter.Editierbar = true;
        gitter.Gitter.Zeilenhoehe = 18;
        // Comes after the counts and before the first Zelle(), the same order as when the grid is
        // enlarged later.
        gitter.Gitter.Anpassen();
        gitter.Gitter.Spaltenbreiten = {28, 46, 64};
        gitter.Gitter.Zelle(0, 0) = "Lage";
        // Column first, then row: this is column 1, row 2, which Qt's table addresses the other
        // way round as item(2, 1).
        gitter.Gitter.Zelle(1, 2) = "12.500";
        gitter.BeiZellwahl = [l](Programm&, int s, int z) { l->zellen.emplace_back(s, z); };
        gitter.BeiAenderung = [l](Programm&) { ++l->aenderungen; };
        P().Form1.Hinzufuegen(gitter);
        // Any call into the core brings the window in line.
        QTest::mouseClick(Finde<QPushButton>("B1"), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    void init() {
        log = std::make_shared<Protokoll>();
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        // Active, not merely exposed: the tests read QApplication::focusWidget(), which stays null
        // while no window of the program is active.
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    void ElementsAddedLaterAppearInTheirGroup() {
        PanelAnlegen();
        auto* box = Finde<QGroupBox>("TestBox");
        QVERIFY(box);
        QCOMPARE(box->title(), QStringLiteral("Testbox"));
        QCOMPARE(box->geometry(), QRect(400, 100, 360, 240));
        for (const char* kind : {"TestSchliess", "TestKreuz", "TestFeld", "TestGitter"}) {
            QWidget* w = Finde<QWidget>(kind);
            QVERIFY2(w, kind);
            QCOMPARE(w->parentWidget(), box);
            QVERIFY2(w->isVisible(), kind);
        }
        // Still the numbers given to Neu(), although the box itself sits at (400, 100): a child's
        // geometry counts from its parent's corner.
        QCOMPARE(Finde<QWidget>("TestSchliess")->geometry(), QRect(330, 4, 24, 20));
        // The panel lies on the building view.
        QCOMPARE(box->parentWidget()->childAt(box->geometry().center() - QPoint(0, 100)), box);

        QTest::mouseClick(Finde<QPushButton>("TestSchliess"), Qt::LeftButton);
        QVERIFY(!P().Form1["TestBox"].Sichtbar);
        // The handler only clears the flag; that the widget vanishes shows that the window follows
        // the data after a click.
        QVERIFY(!box->isVisible());
    }

    void CheckBoxAndEditFieldWriteTheirData() {
        PanelAnlegen();
        auto* kreuz = Finde<QCheckBox>("TestKreuz");
        QTest::mouseClick(kreuz, Qt::LeftButton);
        QVERIFY(P().Form1["TestKreuz"].Angekreuzt);
        QCOMPARE(log->klicks, 1);

        auto* feld = Finde<QLineEdit>("TestFeld");
        feld->setFocus();
        // Letters typed into a field are text, not commands of the window.
        QTest::keyClicks(feld, "XAchse");
        QCOMPARE(Q(P().Form1["TestFeld"].Text), QStringLiteral("XAchse"));
        // One change for each letter typed, six in XAchse.
        QCOMPARE(log->aenderungen, 6);
        QCOMPARE(Q(P().Form1.Fokus), QStringLiteral("TestFeld"));

        // And the core's changes show: text, check mark, focus.
        fenster->Aufrufen([](Programm& P) {
            P.Form1["TestFeld"].Text = "0,000";
            P.Form1["TestKreuz"].Angekreuzt = false;
            P.Form1.Fokus = "B2";
        });
        QCOMPARE(feld->text(), QStringLiteral("0,000"));
        QVERIFY(!kreuz->isChecked());
        QCOMPARE(QApplication::focusWidget(), Finde<QWidget>("B2"));
    }

    void GridShowsCellsAndReportsSelectionAndEdits() {
        PanelAnlegen();
        auto* t = Finde<QTableWidget>("TestGitter");
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(t->columnCount(), 3);
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("Lage"));
        QCOMPARE(t->item(2, 1)->text(), QStringLiteral("12.500"));
        QCOMPARE(t->columnWidth(1), 46);
        QCOMPARE(t->rowHeight(3), 18);
        // Row 0 is fixed through FesteZeilen = 1 and stays read-only even though the grid is
        // Editierbar.
        QVERIFY(!(t->item(0, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(t->item(2, 1)->flags() & Qt::ItemIsEditable);

        // One press, one selection, also for the cell already selected.
        const QRect zelle = t->visualItemRect(t->item(2, 1));
        // Clicks go to the viewport, because it receives the table's mouse events and
        // visualItemRect() is given in its coordinates.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zelle.center());
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zelle.center());
        // A handler tied to changes of the current cell would report the first click only.
        QCOMPARE(log->zellen, (std::vector<std::pair<int, int>>{{1, 2}, {1, 2}}));
        QCOMPARE(P().Form1["TestGitter"].Gitter.AuswahlSpalte, 1);
        QCOMPARE(P().Form1["TestGitter"].Gitter.AuswahlZeile, 2);
        // A fixed cell is no selection.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(0, 2)).center());
        QCOMPARE(log->zellen.size(), size_t(2));

        // The user's text goes into the cell, letters included.
        t->editItem(t->item(3, 2));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, "Dach");
        QTest::keyClick(editor, Qt::Key_Return);
        // Return is handled by way of the event loop, so the editor may still be open when
        // keyClick() comes back.
        QTRY_VERIFY(!QApplication::focusWidget() || !qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(Q(P().Form1["TestGitter"].Gitter.Zelle(2, 3)), QStringLiteral("Dach"));
        // Four letters but one change: unlike the edit field, a cell reports when the edit is
        // committed, not per keystroke.
        QCOMPARE(log->aenderungen, 1);

        // The core fills and resizes the grid.
        fenster->Aufrufen([](Programm& P) {
            Gitterdaten& g = P.Form1["TestGitter"].Gitter;
            g.Zeilen = 6;
            g.Anpassen();
            g.Zelle(0, 5) = "Ges.";
            g.Zelle(1, 2) = "25.000";
        });
        QCOMPARE(t->rowCount(), 6);
        QCOMPARE(t->item(5, 0)->text(), QStringLiteral("Ges."));
        QCOMPARE(t->item(2, 1)->text(), QStringLiteral("25.000"));
        QCOMPARE(t->item(3, 2)->text(), QStringLiteral("Dach"));
        // Text the core writes is no user edit, so the count stays at 1 although two cells were
        // filled.
        QCOMPARE(log->aenderungen, 1);
    }

    void DialogIsShownModallyUntilTheCoreClosesIt() {
        Formular& f = P().Form2;
        f = Formular{};  // a dialog of the test's own, not the program's rotation dialog
        f.Name = "Form2";
        f.Caption = "Modell-Baustein drehen";
        f.Breite = 300;
        f.Hoehe = 160;
        Element feld = Neu("XAchse", Elementart::Eingabe, "", 10, 10, 80, 21);
        feld.BeiAenderung = [](Programm&) {};
        f.Hinzufuegen(feld);
        Element ende = Neu("Ausfuehren", Elementart::Knopf, "", 10, 100, 80, 25);
        ende.Text = "Ausführen";
        ende.BeiKlick = [](Programm& P) { P.Form2.Offen = false; };
        f.Hinzufuegen(ende);

        QString titel;
        // Queued before ModalZeigen(), which does not return while the dialog is open; the timer
        // fires inside the dialog's event loop. Capturing titel by reference works because this
        // function is still waiting in that call.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            titel = d->windowTitle();
            auto* x = d->findChild<QLineEdit*>(QStringLiteral("XAchse"));
            QTest::keyClicks(x, "45");
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Ausfuehren")), Qt::LeftButton);
        });
        P().io.formulare->ModalZeigen("Form2");
        QCOMPARE(titel, QStringLiteral("Modell-Baustein drehen"));
        QCOMPARE(Q(f["XAchse"].Text), QStringLiteral("45"));
        QVERIFY(!f.Offen);

        // Closed by the user: the call returns and the form is closed too.
        QTimer::singleShot(0, this, [] {
            // Escape in a QDialog ends in reject() too. No handler of the form clears Offen on
            // this path, so the closing must reach the data by itself.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        P().io.formulare->ModalZeigen("Form2");
        QVERIFY(!f.Offen);
    }

    void ProgressShowsAtOnceAndKeepsItsData() {
        auto* balken = Finde<QProgressBar>("ProgressBar1");
        QVERIFY(balken);
        QVERIFY(!balken->isVisible());
        Fortschritt& f = *P().io.fortschritt;
        f.Sichtbar(true);
        f.Maximum(10);
        f.Schrittweite(3);
        f.Position(2);
        f.Schritt();
        QVERIFY(balken->isVisible());
        QCOMPARE(balken->maximum(), 10);
        QCOMPARE(balken->value(), 5);
        f.Schritt();
        f.Schritt();  // past the end: starts again
        // The bar stood at 5: one step of 3 gives 8, the next 11, beyond the maximum of 10, so it
        // is back at 0 and not at 1.
        QCOMPARE(balken->value(), 0);
        QVERIFY(P().Form1["ProgressBar1"].Sichtbar);
        // Brings the widgets in line with the data again; the bar would disappear here if
        // Sichtbar(true) had touched the widget alone.
        fenster->Abgleichen();
        QVERIFY(balken->isVisible());

        f.Sanduhr(true);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        f.Sanduhr(true);
        f.Sanduhr(false);
        // One Sanduhr(false) ends two Sanduhr(true): the calls are not counted, though Qt stacks
        // override cursors and would need one restore for each.
        QVERIFY(!QApplication::overrideCursor());
        f.Sichtbar(false);
        QVERIFY(!balken->isVisible());
    }
};

QTEST_MAIN(FormularTest)
#include "formular_test.moc"
