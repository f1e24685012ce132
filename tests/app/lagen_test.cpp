// The layers in the real program: layer plans of small buildings drawn on
// the real canvas and compared pixel for pixel with the references in
// tests/data/bilder, and the layer box and the plan driven through the main
// window. With Q3D_LAGEPLANFOTO set to a path, the window with a layer plan
// is written there (the README's picture).
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/antworten.h"
#include "app/bildvergleich.h"
#include "app/bild_widget.h"
#include "app/hauptfenster_qt.h"
#include "app/qt_leinwand.h"
#include "app/testanwendung.h"
#include "fenster/hauptfenster.h"
#include "layers/lagen.h"
#include "layers/lagenbox.h"
#include "layers/lageplan.h"
#include "model/bauen.h"
#include "support/doubles.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;
using q3d::app::QtLeinwand;
using namespace q3d;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Stone `name` with its lowest, left, front corner at (x, y, z); turned by
// a quarter about the vertical when quer is set.
void Setzen(Programm& P, const std::string& name, double x, double y, double z, int farbe, bool quer = false) {
    Stn s = SteinErzeugen(KatalogIndex(name), static_cast<std::uint8_t>(farbe));
    if (quer)
        for (Punkt& p : s.Ecken) p = {p.z, p.y, -p.x};
    const Grenzen6 g = GrenzenBerechnen(s.Ecken);
    for (Punkt& p : s.Ecken) p = {p.x - g.xMin + x, p.y - g.yMin + y, p.z - g.zMin + z};
    QVERIFY(SteinAnfuegen(P, s));
    P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
}

// A roof-like stone of one face sloping up towards the back by 37.5 mm.
void Rampe(Programm& P, double x, double y0, double z, int farbe) {
    Stn s;
    s.Name = "R";
    s.Farbe = static_cast<std::uint8_t>(farbe);
    s.Ecken = {{x, y0, z}, {x + 50, y0, z}, {x + 50, y0 + 37.5, z + 25}, {x, y0 + 37.5, z + 25}};
    s.Flaechen = {{0, 1, 2, 3}};
    QVERIFY(SteinAnfuegen(P, s));
    P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
}

QString Daten(const QString& name) { return QStringLiteral(Q3D_TESTDATEN "/") + name; }

// The program with recording doubles, but the plan drawn on the real canvas,
// 420 x 300 pixels.
struct Plan {
    test::Umgebung u;
    QtLeinwand leinwand{1, 1};
    Programm& P;
    explicit Plan(double faktor = 1) : P(*u.P) {
        leinwand.Pixelfaktor(faktor);
        P.io.lageplan = &leinwand;
        FormActivate(P);
        P.Form1["Bau"].Breite = 420;
        P.Form1["Bau"].Hoehe = 300 + 32;
    }
    const QImage& Zeigen(int lage) {
        BauNeuAufbauen(P);
        LageneinteilungErneuern(P);
        P.Lagen.AktuelleLage = lage;
        LageplanZeigen(P);
        return leinwand.Bild();
    }
};

// The plans compared with their reference pictures: the building, the
// layer shown, and the layers and plan stones that come out.
struct Planvorlage {
    const char* name;
    void (*bauen)(Programm& P);
    int lage;
    int lagenzahl;  // layers plus one
    size_t steine;  // stones of the plan
};

const std::vector<Planvorlage>& Planvorlagen() {
    static const std::vector<Planvorlage> vorlagen = {
        // Two layers of a wall in bond: the stones below, flush with the
        // layer, come out white; the layer's stones are named and listed.
        {"lageplan_zwei_lagen",
         [](Programm& P) {
             Setzen(P, "5", 0, 0, 0, 0);
             Setzen(P, "4", 75, 0, 0, 1);
             Setzen(P, "1", 125, 0, 0, 0);
             Setzen(P, "4", 0, 25, 0, 2);
             Setzen(P, "5", 50, 25, 0, 1);
             Setzen(P, "19", 125, 25, 0, 0);
         },
         2, 3, 6},
        // Names on one pixel: two equal ones counted, different ones moved
        // apart, a close row moved up and down.
        {"lageplan_namen",
         [](Programm& P) {
             Setzen(P, "1", 0, 0, 0, 0);
             Setzen(P, "1", 0, 0, 0, 0);
             Setzen(P, "2", 40, 0, 0, 1);
             Setzen(P, "18", 40, 0, 0, 1);
             for (int i = 0; i < 4; ++i) Setzen(P, "83", 90 + i * 6.25, 0, 0, 2);
         },
         1, 2, 8},
        // Stones of the layer below that reach up into it: a tall column and
        // a slope, white below the layer and shaded above; and the reference
        // point. The bottoms of column, ramp and cube make layer 1; the beam
        // on the cube opens layer 2.
        {"lageplan_von_unten",
         [](Programm& P) {
             Setzen(P, "35", 0, 0, 0, 1);
             Rampe(P, 30, 0, 0, 0);
             Setzen(P, "1", 30, 0, 40, 2);
             Setzen(P, "4", 30, 25, 40, 0);
             P.RefPkt = {80, 50, 65};
             P.RefPktGesetzt = true;
         },
         2, 3, 4},
    };
    return vorlagen;
}

}  // namespace

class LagenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    q3d::test::Antworten antworten;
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

    // A click into an image at the pixel of a building point.
    void BildKlick(const std::string& bild, const Bildpunkt& p) {
        auto* w = Finde<QWidget>(bild);
        QVERIFY2(w && w->isVisible(), bild.c_str());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(p.x, p.y));
    }

    Bildpunkt BauPunkt(const Punkt& p) {
        const Punkt q = Trafo(P().Sicht.SzBau.Matrix, p);
        return {RundeGeradeInt(q.x), RundeGeradeInt(q.y)};
    }

    void ZelleKlicken(QTableWidget* t, int zeile, int spalte) {
        QTableWidgetItem* item = t->item(zeile, spalte);
        QVERIFY(item);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(item).center());
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
        const QString schrift = test::SchriftAbweichung();
        QVERIFY2(schrift.isEmpty(), qPrintable(schrift));
    }

    void init() {
        fenster = std::make_unique<Hauptfenster>();
        // The whole design size, so that every pixel of the plan can be clicked.
        fenster->resize(P().Form1.Breite, P().Form1.Hoehe + 40);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    void PlansAsTheReferences_data() {
        QTest::addColumn<int>("nummer");
        for (size_t i = 0; i < Planvorlagen().size(); ++i) QTest::newRow(Planvorlagen()[i].name) << static_cast<int>(i);
    }

    void PlansAsTheReferences() {
        QFETCH(int, nummer);
        const Planvorlage& v = Planvorlagen()[static_cast<size_t>(nummer)];
        Plan p;
        v.bauen(p.P);
        const QImage& bild = p.Zeigen(v.lage);
        QCOMPARE(p.P.Lagen.Lagenzahl, v.lagenzahl);
        QCOMPARE(p.P.Lagen.LpSteine.size(), v.steine);
        const QString abweichung = test::ReferenzAbweichung(bild, QString::fromLatin1(v.name));
        QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
    }

    // At twice the pixel ratio (NAME_2x.png): the plain plan, only sharp.
    void PlansSharpAtTwiceTheRatio_data() { PlansAsTheReferences_data(); }

    void PlansSharpAtTwiceTheRatio() {
        QFETCH(int, nummer);
        const Planvorlage& v = Planvorlagen()[static_cast<size_t>(nummer)];
        Plan p(2);
        v.bauen(p.P);
        const QImage bild = p.Zeigen(v.lage).copy();
        const QString name = QString::fromLatin1(v.name);
        const QString abweichung = test::ReferenzAbweichung(bild, name + QStringLiteral("_2x"));
        QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
        const QString unscharf = test::Unscharf(bild, QImage(Daten(QStringLiteral("bilder/") + name + QStringLiteral(".png"))), name);
        QVERIFY2(unscharf.isEmpty(), qPrintable(unscharf));
    }

    // Three layers built by clicks; the overview with an alias typed into the
    // grid; a layer shown, stepped through, and a stone placed on the plan.
    void LayersThroughTheWindow() {
        Klicken("B1");
        BildKlick("Bau", {500, 500});
        QCOMPARE(P().AnzSteine, 1);
        // Each further cube on the top left front corner of the one below.
        for (int i = 1; i < 3; ++i) {
            const double oben = 12.5 + 25 * (i - 1);
            BildKlick("Bau", BauPunkt({-11, oben, -11}));
            QCOMPARE(P().AnzSteine, i + 1);
            QCOMPARE(P().Bauwerk[static_cast<size_t>(i + 1)].Grenzen.yMin, oben);
        }

        fenster->Menuepunkt("Lagen", "Übersicht")->trigger();
        auto* box = Finde<QWidget>("LagenBox");
        auto* t = Finde<QTableWidget>("Lagen");
        QVERIFY(box && box->isVisible());
        QCOMPARE(t->rowCount(), 6);
        QCOMPARE(t->item(5, 0)->text(), QStringLiteral("Ges."));
        QCOMPARE(t->item(5, 3)->text(), QStringLiteral("3"));

        t->setCurrentCell(3, 4);
        t->editItem(t->item(3, 4));
        auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(feld);
        QTest::keyClicks(feld, "Mitte");
        QTest::keyClick(feld, Qt::Key_Tab);  // on to the next cell
        QCOMPARE(Q(P().Form1["Lagen"].Gitter.Zelle(4, 3)), QStringLiteral("Mitte"));
        QVERIFY(P().Lagen.Lagentabelle[1].Alias.empty());  // taken over on closing only
        Klicken("SchliessLagen");
        QVERIFY(!box->isVisible());
        QCOMPARE(Q(P().Lagen.Lagentabelle[1].Alias), QStringLiteral("Mitte"));

        fenster->Menuepunkt("Lagen", "Übersicht")->trigger();
        QCOMPARE(t->item(3, 4)->text(), QStringLiteral("Mitte"));
        ZelleKlicken(t, 3, 7);  // "Zeig" of layer 2
        QCOMPARE(P().Lagen.AktuelleLage, 2);
        auto* plan = Finde<QWidget>("LageplanBox");
        QVERIFY(plan && plan->isVisible());
        QCOMPARE(Finde<QWidget>("Lageplan")->size(), QSize(1105, 817 - 32));
        auto* leinwand = static_cast<q3d::app::BildWidget*>(Finde<QWidget>("Lageplan"))->Leinwand();
        QCOMPARE(leinwand->Bild().size(), QSize(1105, 817 - 32));

        Klicken("NextLp");
        QCOMPARE(P().Lagen.AktuelleLage, 3);
        Klicken("NextLp");
        QCOMPARE(P().Lagen.AktuelleLage, 3);
        Klicken("prevLp");
        Klicken("prevLp");
        QCOMPARE(P().Lagen.AktuelleLage, 1);
        Klicken("prevLp");
        QCOMPARE(P().Lagen.AktuelleLage, 1);

        // Layer 1 shows the lowest cube: a short click near the right back
        // corner of its top puts the current cube there by its reference corner.
        const Punkt ecke{12.5, 12.5, 12.5};
        const Bildpunkt b = LpBildpunkt(P(), {11, 12.5, 11});
        BildKlick("Lageplan", b);
        QCOMPARE(P().AnzSteine, 4);
        const Grenzen6& g = P().Bauwerk[4].Grenzen;
        QCOMPARE(g.xMin, ecke.x);
        QCOMPARE(g.yMin, ecke.y);
        QCOMPARE(g.zMin, ecke.z);
        QVERIFY(P().Lagen.LageplanAktiv);

        Klicken("SchliessLp");
        QVERIFY(!plan->isVisible());
        QVERIFY(!P().Lagen.LageplanAktiv);
    }

    void RemovingALayerAsksInTheWindow() {
        Klicken("B1");
        BildKlick("Bau", {500, 500});
        BildKlick("Bau", BauPunkt({-11, 12.5, -11}));
        QCOMPARE(P().AnzSteine, 2);
        fenster->Menuepunkt("Lagen", "Übersicht")->trigger();
        auto* t = Finde<QTableWidget>("Lagen");
        antworten.Dann(QStringLiteral("Ja"));
        ZelleKlicken(t, 3, 6);
        QTRY_VERIFY(!antworten.offen());
        QCOMPARE(antworten.texte.value(0), QStringLiteral("Sollen die Steine der Lage 2 der Lage 1 zugeordnet werden?"));
        QCOMPARE(P().Lagen.Lagenzahl, 2);
        QCOMPARE(t->rowCount(), 4);
    }

    // The README's picture of a layer plan: the example building's third
    // course, with the bridge over the door.
    void PictureForTheReadme() {
        const QByteArray ziel = qgetenv("Q3D_LAGEPLANFOTO");
        if (ziel.isEmpty()) QSKIP("Q3D_LAGEPLANFOTO not set");
        Programm& K = P();
        fenster->DateiOeffnen(QStringLiteral(Q3D_TESTDATEN "/../../docs/Gartenhaus.q3d"));
        QCOMPARE(K.Titel, std::string("Gartenhaus"));
        K.Lagen.AktuelleLage = 3;
        K.Lagen.LpMassstab = 2.6;
        LageplanZeigen(K);
        fenster->Abgleichen();
        QTest::qWait(50);
        QVERIFY(Finde<QWidget>("LageplanBox")->grab().save(QString::fromLocal8Bit(ziel), "PNG"));
    }
};

QTEST_MAIN(LagenTest)
#include "lagen_test.moc"
