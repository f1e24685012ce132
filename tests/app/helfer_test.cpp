// The builder's helpers in the real main window: the palette marks a stone
// type whose stock is used up, "Material" / "Ergänzung …" lists the boxes
// to add and takes them over, "Bearbeiten" / "Prüfen" marks the floating
// stone and says so, "Bearbeiten" / "Standfestigkeit …" marks the stones
// that would fall. With Q3D_STANDFOTO set to a path, the building view
// with the stones that would fall marked is written there (the README's
// picture).
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/antworten.h"
#include "app/hauptfenster_qt.h"
#include "app/testanwendung.h"
#include "material/vorrat.h"
#include "material/vorratsanzeige.h"
#include "model/bauen.h"
#include "model/pruefen.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;
using q3d::test::Antworten;
using namespace q3d;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor Farbe(Farbwert c) { return QColor(RotVon(c), GruenVon(c), BlauVon(c)); }

}  // namespace

class HelferTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    Programm& P() { return fenster->Kern(); }

    template <class W>
    W* Finde(const std::string& name) {
        return fenster->findChild<W*>(Q(name));
    }

    void Klicken(const std::string& knopf) {
        auto* b = Finde<QPushButton>(knopf);
        QVERIFY2(b && b->isVisible(), knopf.c_str());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void BauKlick(const Punkt& p) {
        const Punkt q = Trafo(P().Sicht.SzBau.Matrix, p);
        QTest::mouseClick(Finde<QWidget>("Bau"), Qt::LeftButton, {}, QPoint(RundeGeradeInt(q.x), RundeGeradeInt(q.y)));
    }

    // A cube by a click: the first anywhere, each further one on the top
    // left front corner of the one below.
    void Wuerfel() {
        const int n = P().AnzSteine;
        if (n == 0) {
            Klicken("B1");
            QTest::mouseClick(Finde<QWidget>("Bau"), Qt::LeftButton, {}, QPoint(500, 500));
        } else {
            BauKlick({-11, 12.5 + 25 * (n - 1), -11});
        }
        QCOMPARE(P().AnzSteine, n + 1);
    }

    Punkt Mitte(int slot) {
        const Grenzen6 g = P().Bauwerk[static_cast<size_t>(slot)].Grenzen;
        return {(g.xMin + g.xMax) / 2, (g.yMin + g.yMax) / 2, (g.zMin + g.zMax) / 2};
    }

    bool Gezeichnet(const std::string& knopf) {
        const QPalette p = Finde<QPushButton>(knopf)->palette();
        return p.color(QPalette::ButtonText) == Farbe(ErschoepftText) &&
               p.color(QPalette::Button) == Farbe(ErschoepftGrund);
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
    }

    void init() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->resize(P().Form1.Breite, P().Form1.Hoehe + 40);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    // "Kasten 6" holds two yellow cubes; the third is one beyond. The
    // addition is one more "Kasten 6", which frees the palette button.
    void UsedUpStockIsMarkedAndTheAdditionTakenOver() {
        fenster->Menuepunkt("Material", "Vorgabe")->trigger();
        auto* kreuz = Finde<QCheckBox>("C62");
        QVERIFY(kreuz && kreuz->isVisible());
        QTest::mouseClick(kreuz, Qt::LeftButton, {}, QPoint(4, kreuz->height() / 2));
        QVERIFY(kreuz->isChecked());
        Klicken("Uebernehmen");
        QVERIFY(!Gezeichnet("B1"));
        QVERIFY2(Gezeichnet("B2"), "no yellow 2 in Kasten 6");

        Wuerfel();
        QVERIFY(!Gezeichnet("B1"));
        Wuerfel();
        QVERIFY2(Gezeichnet("B1"), "the stock is used up");
        Wuerfel();
        QVERIFY2(Gezeichnet("B1"), "placed beyond the stock all the same");

        fenster->Menuepunkt("Material", "Ergänzung …")->trigger();
        auto* box = Finde<QGroupBox>("ErgaenzungBox");
        auto* liste = Finde<QTableWidget>("ErgListe");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->title(), QStringLiteral("Ergänzung"));
        QCOMPARE(liste->rowCount(), 3);
        QCOMPARE(liste->item(1, 0)->text(), QStringLiteral("Kasten 6"));
        QCOMPARE(liste->item(1, 1)->text(), QStringLiteral("1"));
        QCOMPARE(liste->item(2, 2)->text(), QStringLiteral("105"));

        Klicken("ErgUebernehmen");
        QVERIFY(!box->isVisible());
        QCOMPARE(P().Material.KastenAnz[1], 2);
        QVERIFY2(!Gezeichnet("B1"), "four cubes in stock now, three built");

        // The selection group shows both check boxes of "Kasten 6" ticked.
        fenster->Menuepunkt("Material", "Vorgabe")->trigger();
        QVERIFY(Finde<QCheckBox>("C61")->isChecked());
        QVERIFY(Finde<QCheckBox>("C62")->isChecked());
    }

    // Stone `name` moved by d into the building, as a file brings it.
    int Stein(const char* name, Punkt d) {
        Stn s = SteinErzeugen(KatalogIndex(name), 1);
        TrafoListe(s.Ecken, Verschiebung(d), s.Ecken);
        if (!SteinAnfuegen(P(), s)) return 0;
        P().Bauwerk[static_cast<size_t>(P().AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
        return P().AnzSteine;
    }

    // A wall of cubes with a beam on it that reaches far out, a cube on the
    // beam's end and one on its back; a second beam across two columns.
    void StabilityMarksTheStonesThatWouldFall() {
        Wuerfel();
        const Punkt o = Mitte(1);
        for (int i = 1; i < 3; ++i) Stein("1", {o.x + 25 * i, o.y, o.z});
        const int balken = Stein("5", {o.x + 60, o.y + 25, o.z});
        const int drauf = Stein("1", {o.x + 85, o.y + 50, o.z});
        for (int i = 0; i < 3; ++i) Stein("1", {o.x - 100, o.y + 25 * i, o.z + 75}), Stein("1", {o.x, o.y + 25 * i, o.z + 75});
        Stein("6", {o.x - 50, o.y + 75, o.z + 75});
        Stein("4", {o.x - 50, o.y + 100, o.z + 75});
        for (int i = 1; i <= P().AnzSteine; ++i) VerbautPlus(P(), P().Bauwerk[static_cast<size_t>(i)].Stein);
        P().Bauwerk[2].Zustand = Markiert;  // an old mark goes
        fenster->Aufrufen(BauNeuAufbauen);
        const QImage vorher = Finde<QWidget>("Bau")->grab().toImage();

        Antworten user;
        user.Dann(QStringLiteral("OK"));
        fenster->Menuepunkt("Bearbeiten", "Standfestigkeit …")->trigger();
        QTRY_VERIFY(!user.offen());
        QCOMPARE(user.texte, QStringList{QStringLiteral("2 Steine würden fallen oder rutschen; sie sind markiert.")});
        for (int i = 1; i <= P().AnzSteine; ++i)
            QCOMPARE(P().Bauwerk[static_cast<size_t>(i)].Zustand, int(i == balken || i == drauf ? Markiert : Normal));
        QVERIFY(Finde<QWidget>("Bau")->grab().toImage() != vorher);  // the marks are drawn
        QVERIFY(!Finde<QWidget>("ProgressBar1")->isVisible());

        const QByteArray ziel = qgetenv("Q3D_STANDFOTO");
        if (!ziel.isEmpty()) QVERIFY(Finde<QWidget>("Bau")->grab().save(QString::fromLocal8Bit(ziel), "PNG"));
    }

    // Escape pressed while the check runs stops it; the marks stay.
    void EscapeStopsTheStabilityCheck() {
        Wuerfel();
        const Punkt o = Mitte(1);
        for (int i = 1; i < 60; ++i) Stein("1", {o.x, o.y + 25 * i, o.z});
        P().Bauwerk[5].Zustand = Markiert;
        fenster->Aufrufen(BauNeuAufbauen);
        QCoreApplication::postEvent(fenster.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        Antworten user;
        user.Dann(QStringLiteral("OK"));
        fenster->Menuepunkt("Bearbeiten", "Standfestigkeit …")->trigger();
        QTRY_VERIFY(!user.offen());
        QCOMPARE(user.texte, QStringList{QStringLiteral("Die Prüfung der Standfestigkeit wurde abgebrochen.")});
        QCOMPARE(P().Bauwerk[5].Zustand, int(Markiert));
        QCOMPARE(P().Bauwerk[6].Zustand, int(Normal));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A tower of two cubes and a cube in the air beside it.
    void CheckingMarksTheFloatingStone() {
        Wuerfel();
        Wuerfel();
        Stn schwebt = P().Bauwerk[1].Stein;
        for (Punkt& e : schwebt.Ecken) e = {e.x + 50, e.y + 30, e.z};
        QVERIFY(SteinAnfuegen(P(), schwebt));
        fenster->Aufrufen(BauNeuAufbauen);

        Antworten user;
        user.Dann(QStringLiteral("OK"));
        fenster->Menuepunkt("Bearbeiten", "Prüfen")->trigger();
        QTRY_VERIFY(!user.offen());
        QCOMPARE(user.texte,
                 QStringList{QStringLiteral("1 Stein schwebt, kein Stein überschneidet sich mit einem anderen. Sie "
                                            "sind markiert. ") +
                             QString::fromUtf8(SchwebtErklaerung)});
        QCOMPARE(P().Bauwerk[3].Zustand, int(Markiert));
        QCOMPARE(P().Bauwerk[1].Zustand, int(Normal));
        QCOMPARE(P().Bauwerk[2].Zustand, int(Normal));
    }
};

QTEST_MAIN(HelferTest)
#include "helfer_test.moc"
