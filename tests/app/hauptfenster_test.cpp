// The real main window, offscreen: the palette as the user finds it, stone
// and colour choice by clicks, the menu built from its table, "Version",
// "alles löschen" and closing with its questions.
#include <QAction>
#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/antworten.h"
#include "app/eingabe.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "fenster/hauptfenster.h"
#include "fenster/menue.h"
#include "model/bauen.h"

using q3d::app::Hauptfenster;
using q3d::test::Antworten;

namespace {

// fromStdString reads the bytes as UTF-8, so umlauts in names and captions compare equal to the
// QStringLiteral texts.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Counts the key and wheel events that reach a widget itself.
struct Zaehler : QObject {
    int tasten = 0, raeder = 0;
    // Returning false passes the event on, so counting changes nothing for the widget. A filter on
    // the widget runs after those on the application object: an event taken there leaves the
    // counters at 0. A key click counts once, since its release is another event type.
    bool eventFilter(QObject*, QEvent* e) override {
        tasten += e->type() == QEvent::KeyPress;
        raeder += e->type() == QEvent::Wheel;
        return false;
    }
};

// One wheel notch upwards (120 units) near the top left corner of w. sendEvent delivers before it
// returns, so the effect can be checked on the next line.
void Rad(QWidget* w) {
    QWheelEvent e(QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// QtTest calls init before and cleanup after each test slot, so each test has a window of its own
// and must bring about the state it needs.
class HauptfensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    // Goes through fenster on each call, so it may be used only between init and cleanup.
    q3d::Programm& P() { return fenster->Kern(); }

    template <class W>
    W* Finde(const std::string& name) {
        // The search covers nested children and gives null unless both name and type fit.
        return fenster->findChild<W*>(Q(name));
    }

    // A failed check in here returns from this helper only; the calling test is marked as failed
    // but runs on. A disabled button passes the check, as only its existence is asked for.
    void Klicken(const std::string& knopf) {
        auto* b = Finde<QPushButton>(knopf);
        QVERIFY2(b, knopf.c_str());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Two stones in the building, as if placed.
    void ZweiSteine() {
        // The click puts the chosen stone into slot 0, which AnzSteine does not count: appending
        // that stone twice gives 2.
        Klicken("B1");
        QVERIFY(q3d::SteinAnfuegen(P(), P().Bauwerk[0].Stein));
        QVERIFY(q3d::SteinAnfuegen(P(), P().Bauwerk[0].Stein));
        QCOMPARE(P().AnzSteine, 2);
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    void init() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        // Clicks, focus and positions need a window that is really on screen. If this fails,
        // QtTest does not run the test slot.
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    // Without the reset, the next init would build its new window while the old one still lived,
    // since the assignment destroys the old one last.
    void cleanup() { fenster.reset(); }

    void EveryPaletteButtonSitsInItsGroup() {
        const auto& gruppen = q3d::Palette();
        int knoepfe = 0;
        // These two captions occur twice in the palette. std::exchange hands back the old flag and
        // sets it, so the first occurrence gives false and the second true, which leads KnopfName
        // to the second button.
        bool schon487 = false, schon488 = false;
        for (size_t g = 0; g < gruppen.size(); ++g) {
            auto* label = Finde<QLabel>("L" + gruppen[g].Beschriftung);
            QVERIFY2(label, gruppen[g].Beschriftung.c_str());
            QCOMPARE(label->text(), Q(gruppen[g].Beschriftung));
            // A group's rows end where the next group's label stands.
            const int ende = g + 1 < gruppen.size() ? Finde<QLabel>("L" + gruppen[g + 1].Beschriftung)->y() : 1 << 20;
            // x = -1 on the label's row lets the first button stand on that row as well as below
            // it.
            QPoint vorher(-1, label->y());
            for (const std::string& c : gruppen[g].Knoepfe) {
                bool zweiter = false;
                if (c == "487") zweiter = std::exchange(schon487, true);
                if (c == "488") zweiter = std::exchange(schon488, true);
                auto* b = Finde<QPushButton>(q3d::KnopfName(c, zweiter));
                QVERIFY2(b, c.c_str());
                QCOMPARE(b->text(), Q(c));
                QVERIFY2(b->y() >= label->y() && b->y() < ende, c.c_str());
                // Reading order: right of the one before, or on a later row.
                QVERIFY2(b->y() > vorher.y() || (b->y() == vorher.y() && b->x() > vorher.x()), c.c_str());
                // A button on the label's own row must start behind the label: with a label at x =
                // 10 and 40 wide, from x = 50 on.
                if (b->y() == label->y()) QVERIFY2(b->x() >= label->x() + label->width(), c.c_str());
                vorher = b->pos();
                QCOMPARE(b->isEnabled(), q3d::PlanVorhanden(q3d::IndexVonKnopf(c)));
                // Nothing covers the button, not even the preview below.
                QCOMPARE(b->parentWidget()->childAt(b->geometry().center()), b);
                ++knoepfe;
            }
            // childAt returns the topmost child, so a button lying over the label's top left
            // corner would be found here instead.
            QCOMPARE(label->parentWidget()->childAt(label->geometry().topLeft() + QPoint(3, 3)), label);
        }
        QCOMPARE(knoepfe, 272);
        // At start the palette's buttons are the only ones on show; the panels
        // with their buttons are hidden.
        const auto alle = fenster->findChildren<QPushButton*>();
        // isVisible is false for a child of a hidden parent, so buttons in hidden panels drop out
        // without being hidden themselves.
        QCOMPARE(std::count_if(alle.begin(), alle.end(), [](QPushButton* b) { return b->isVisible(); }), 272);
    }

    void SmallScreenScrollsTheDesignLayout() {
        const QSize platz = fenster->screen()->availableGeometry().size();
        if (platz.width() > 1500 && platz.height() > 900) QSKIP("the test screen holds the whole window");
        QVERIFY(fenster->width() <= platz.width() && fenster->height() <= platz.height());
        auto* rolle = fenster->findChild<QScrollArea*>();
        QVERIFY(rolle);
        // The content keeps its full size on a small screen; only the visible part of it shrinks.
        QCOMPARE(rolle->widget()->size(), QSize(1436, 833));
        rolle->ensureVisible(1435, 819, 0, 0);
        QVERIFY(rolle->horizontalScrollBar()->value() > 0);
        QVERIFY(rolle->verticalScrollBar()->value() > 0);
        // Scrolled, the controls still answer where they are.
        QTest::mouseClick(Finde<QPushButton>("B1"), Qt::LeftButton);
        QCOMPARE(Q(P().Bauwerk[0].Stein.Name), QStringLiteral("1"));
        // The wheel over the window's own scroll bar scrolls.
        const int vorher = rolle->verticalScrollBar()->value();
        QWheelEvent e(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(rolle->verticalScrollBar(), &e);
        QVERIFY(rolle->verticalScrollBar()->value() < vorher);
    }

    void ClickedButtonsBuildTheirStone() {
        Klicken("B1");
        QCOMPARE(Q(P().Bauwerk[0].Stein.Name), QStringLiteral("1"));
        QCOMPARE(P().Bauwerk[0].Stein, q3d::SteinErzeugen(q3d::KatalogIndex("1"), 0));

        Klicken("B487");
        // A copy, because the following clicks overwrite slot 0.
        const q3d::Stn erster = P().Bauwerk[0].Stein;
        QCOMPARE(Q(erster.Name), QStringLiteral("487"));
        // Choosing another stone in between makes sure that the comparison below does not just
        // find the stone left by the first button.
        Klicken("B1");
        Klicken("B487_2");
        QCOMPARE(P().Bauwerk[0].Stein, erster);
        Klicken("B488");
        const q3d::Stn zweiter = P().Bauwerk[0].Stein;
        Klicken("B1");
        Klicken("B488_2");
        QCOMPARE(P().Bauwerk[0].Stein, zweiter);
        QCOMPARE(Q(zweiter.Name), QStringLiteral("488"));
    }

    void ButtonSwitchedOffInTheDataTakesNoClick() {
        // Gives slot 0 a known stone other than "1", so a click on B1 that got through would show.
        Klicken("B2");
        P().Form1["B1"].Aktiv = false;
        // The flag is changed in the data only; Abgleichen carries it over to the button.
        fenster->Abgleichen();
        QVERIFY(!Finde<QPushButton>("B1")->isEnabled());
        Klicken("B1");
        QCOMPARE(Q(P().Bauwerk[0].Stein.Name), QStringLiteral("2"));
    }

    void ColourFieldClickChoosesColourAndBorder() {
        auto* rot = Finde<QLineEdit>("Brot");
        auto* gelb = Finde<QLineEdit>("Bgelb");
        QVERIFY(gelb->hasFrame());
        QVERIFY(!rot->hasFrame());
        QCOMPARE(rot->palette().color(QPalette::Base), QColor(207, 94, 75));
        QCOMPARE(Finde<QLineEdit>("Bschwarz")->text(), QStringLiteral("."));
        QTest::mouseClick(rot, Qt::LeftButton);
        QCOMPARE(int(P().AktFarbe), 1);
        QVERIFY(rot->hasFrame());
        QVERIFY(!gelb->hasFrame());
        // A swatch is a control: it takes neither the focus nor typed text.
        QVERIFY(rot->isReadOnly());
        QCOMPARE(rot->focusPolicy(), Qt::NoFocus);
        // The stone chosen after the colour click takes the new colour.
        Klicken("B3");
        QCOMPARE(int(P().Bauwerk[0].Stein.Farbe), 1);
    }

    void ColourChoiceOutlivesALaterActivation() {
        QTest::mouseClick(Finde<QLineEdit>("Bblau"), Qt::LeftButton);
        // As when a message box or another program gives the window back.
        QEvent aktiv(QEvent::WindowActivate);
        QApplication::sendEvent(fenster.get(), &aktiv);
        QCOMPARE(int(P().AktFarbe), 2);
        QVERIFY(Finde<QLineEdit>("Bblau")->hasFrame());
        QVERIFY(!Finde<QLineEdit>("Bgelb")->hasFrame());
    }

    void MenuFollowsItsTable() {
        const QList<QAction*> menues = fenster->menuBar()->actions();
        // Runs on through all menus, as the table is one flat list. A plain item moves it by one,
        // a submenu with three rows in the table by three.
        int punkt = 0;
        const auto& tabelle = P().Menue;
        for (QAction* m : menues) {
            const QList<QAction*> punkte = m->menu()->actions();
            for (QAction* a : punkte) {
                // A submenu of the table holds the rows that name it, in
                // their order ("Zuletzt geöffnet" is one row whose submenu
                // lists buildings).
                QVERIFY(punkt < int(tabelle.size()));
                // A submenu whose row names no Untermenue counts as a single row, and its entries
                // are not compared.
                const bool zeilen = a->menu() && !tabelle[punkt].Untermenue.empty();
                // A plain item becomes a list of one, so the same loop checks both cases.
                const QList<QAction*> innen = zeilen ? a->menu()->actions() : QList<QAction*>{a};
                for (QAction* b : innen) {
                    QVERIFY(punkt < int(tabelle.size()));
                    QCOMPARE(m->text(), Q(tabelle[punkt].Menue));
                    QCOMPARE(zeilen ? a->text() : QString(), Q(tabelle[punkt].Untermenue));
                    QCOMPARE(b->text(), Q(tabelle[punkt].Punkt));
                    QCOMPARE(b->isEnabled(), tabelle[punkt].Aktiv);
                    ++punkt;
                }
            }
        }
        // The checks in the loops catch items beyond the table; this one catches rows that have no
        // item.
        QCOMPARE(punkt, int(tabelle.size()));
        QCOMPARE(menues.front()->text(), QStringLiteral("&Datei"));
        QVERIFY(fenster->Menuepunkt("&Datei", "Beenden")->isEnabled());
    }

    void DisabledMenuItemIsShownDisabled() {
        // The same action is looked at throughout, so Abgleichen has to update the existing item.
        QAction* version = fenster->Menuepunkt("Info", "Version");
        QVERIFY(version->isEnabled());
        q3d::MenuePunkt(P(), q3d::Befehl::Version).Aktiv = false;
        fenster->Abgleichen();
        QVERIFY(!version->isEnabled());
        q3d::MenuePunkt(P(), q3d::Befehl::Version).Aktiv = true;
        fenster->Abgleichen();
        QVERIFY(version->isEnabled());
    }

    void VersionShowsItsText() {
        Antworten user;
        // The answer has to be queued before the trigger, because the message is already answered
        // when trigger returns.
        user.Dann("OK");
        fenster->Menuepunkt("Info", "Version")->trigger();
        QCOMPARE(user.texte,
                 QStringList{QStringLiteral("Diese Version von Quirlo3D wurde zuletzt am 20.01.2012 überarbeitet.")});
    }

    void AllesLoeschenAsksFirst() {
        ZweiSteine();
        Antworten user;
        user.Dann("Nein");
        fenster->Menuepunkt("Bearbeiten", "alles löschen")->trigger();
        QCOMPARE(user.texte, QStringList{QStringLiteral("Das Bauwerk wird verworfen.")});
        QCOMPARE(P().AnzSteine, 2);

        user.Dann("Ja");
        fenster->Menuepunkt("Bearbeiten", "alles löschen")->trigger();
        // texte keeps growing over the life of user, so the second question makes it two.
        QCOMPARE(user.texte.size(), 2);
        QCOMPARE(P().AnzSteine, 0);
        QCOMPARE(P().AnzHist, 0);
    }

    void ClosingAsksAndNoKeepsTheWindow() {
        Antworten user;
        user.Dann("Nein");
        QVERIFY(!fenster->close());
        QVERIFY(fenster->isVisible());
        QCOMPARE(user.texte, QStringList{QStringLiteral("Quirlo3D schließen?")});

        user.Dann("Nein");
        fenster->Menuepunkt("&Datei", "Beenden")->trigger();
        QVERIFY(fenster->isVisible());
        QCOMPARE(user.texte.size(), 2);

        // With an empty building there is no question about saving: three attempts to close give
        // three texts.
        user.Dann("Ja");
        QVERIFY(fenster->close());
        QVERIFY(!fenster->isVisible());
        QCOMPARE(user.texte.size(), 3);
    }

    void ClosingWithTwoStonesOffersToSave() {
        ZweiSteine();
        Antworten user;
        // The answers are used in the order given: "Ja" to closing, "Nein" to saving. Declining to
        // save does not keep the window open.
        user.Dann("Ja").Dann("Nein");
        fenster->Menuepunkt("&Datei", "Beenden")->trigger();
        QVERIFY(!fenster->isVisible());
        QCOMPARE(user.texte, (QStringList{QStringLiteral("Quirlo3D schließen?"),
                                          QStringLiteral("Bauwerk aus Quirlosteinen speichern?")}));
    }

    void LettersAreCommandsExceptInTextFields() {
        using q3d::app::Kerntaste;
        QCOMPARE(Kerntaste(Qt::Key_X), std::optional<int>('X'));
        QCOMPARE(Kerntaste(Qt::Key_Backspace), std::optional<int>(q3d::TasteRueck));
        QCOMPARE(Kerntaste(Qt::Key_Delete), std::optional<int>(q3d::TasteEntf));
        // An empty result means that the key is no command.
        QCOMPARE(Kerntaste(Qt::Key_1), std::optional<int>());
        QCOMPARE(Kerntaste(Qt::Key_Return), std::optional<int>());

        using q3d::app::TippenInsFeld;
        QVERIFY(!TippenInsFeld(nullptr));
        QVERIFY(!TippenInsFeld(Finde<QPushButton>("B1")));
        QVERIFY(!TippenInsFeld(Finde<QLineEdit>("Bgelb")));  // a swatch
        QLineEdit feld;
        QVERIFY(TippenInsFeld(&feld));
        QTableWidget gitter(1, 1);
        gitter.setItem(0, 0, new QTableWidgetItem);
        gitter.show();
        // Opening the editor creates a QLineEdit inside the table, which has to count as a text
        // field like a free-standing one.
        gitter.editItem(gitter.item(0, 0));
        QVERIFY(TippenInsFeld(gitter.findChild<QLineEdit*>()));
    }

    void WindowTakesLettersAndWheelFromItsControls() {
        // A letter typed on a focused button goes to the window's key
        // handler and not to the button; a digit is none of its keys.
        auto* knopf = Finde<QPushButton>("B1");
        knopf->setFocus();
        // Focus is only given in an active window; without it the key checks below would prove
        // nothing.
        QCOMPARE(QApplication::focusWidget(), knopf);
        Zaehler z;
        knopf->installEventFilter(&z);
        QTest::keyClick(knopf, Qt::Key_X);
        QTest::keyClick(knopf, Qt::Key_Delete);
        QCOMPARE(z.tasten, 0);
        QTest::keyClick(knopf, Qt::Key_1);
        // The digit also shows that the filter does count, which gives the 0 before it its
        // meaning.
        QCOMPARE(z.tasten, 1);
        // The wheel belongs to the window everywhere.
        Rad(knopf);
        QCOMPARE(z.raeder, 0);
    }
};

QTEST_MAIN(HauptfensterTest)
#include "hauptfenster_test.moc"
