// Small buildings and previews drawn by the core on the Qt canvas and
// compared pixel for pixel with the references in tests/data/bilder, on a
// plain screen and at twice its pixel ratio (NAME_2x.png), where they must
// be the plain pictures, only sharp. On a
// mismatch the picture drawn and a difference picture go to the folder of
// app/bildvergleich.h; tools/referenzen-annehmen makes them the new
// references.
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "app/anwendung.h"
#include "app/bildvergleich.h"
#include "app/qt_leinwand.h"
#include "fenster/hauptfenster.h"
#include "model/bauen.h"
#include "support/doubles.h"
#include "view/sicht.h"

using namespace q3d;

namespace {

// A program drawing on Qt canvases: Bau smaller than in the window, so the
// references stay small; the preview at its own size.
struct Zeichenplatz {
    test::Umgebung u;
    app::QtLeinwand bau{400, 300};
    app::QtLeinwand model{ModelBreite, ModelHoehe};
    Programm& P;
    explicit Zeichenplatz(double faktor = 1) : P(*u.P) {
        bau.Pixelfaktor(faktor);
        model.Pixelfaktor(faktor);
        P.io.bau = &bau;
        P.io.model = &model;
        FormActivate(P);
    }
};

// Stone `name` in colour `farbe`, moved by d; returns its slot.
int Setzen(Programm& P, const std::string& name, Punkt d, int farbe) {
    Stn s = SteinErzeugen(KatalogIndex(name), static_cast<std::uint8_t>(farbe));
    TrafoListe(s.Ecken, Verschiebung(d), s.Ecken);
    if (!SteinAnfuegen(P, s)) return 0;
    P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
    return P.AnzSteine;
}

// The building view at scale `zoom` around the building, drawn anew.
void Zeigen(Programm& P, double zoom) {
    Matrix z = Einheit;
    z(0, 0) = z(1, 1) = z(2, 2) = zoom;
    P.Sicht.SzBau.Matrix = MatMal(z, P.Sicht.Projektion);
    BauZentrieren(P);
    BauNeuAufbauen(P);
}

struct Vorlage {
    const char* name;
    std::function<QImage(Zeichenplatz&)> zeichnen;
};

const std::vector<Vorlage>& Vorlagen() {
    static const std::vector<Vorlage> v = {
        {"wuerfel",
         [](Zeichenplatz& z) {
             // Top, front and right face, each in its own shade of yellow.
             Setzen(z.P, "1", {0, 0, 0}, 0);
             Zeigen(z.P, 1.5);
             return z.bau.Bild();
         }},
        {"zwei_wuerfel",
         [](Zeichenplatz& z) {
             // The upper cube's front covers the lower one's top.
             Setzen(z.P, "1", {0, 0, 0}, 1);
             Setzen(z.P, "1", {0, 25, 0}, 2);
             Zeigen(z.P, 1.0);
             return z.bau.Bild();
         }},
        {"markiert",
         [](Zeichenplatz& z) {
             // Three bricks in a row, the middle one marked: half as bright.
             for (int i = 0; i < 3; ++i) Setzen(z.P, "4", {50.0 * i, 0, 0}, 0);
             z.P.Bauwerk[2].Zustand = Markiert;
             Zeigen(z.P, 0.6);
             return z.bau.Bild();
         }},
        {"titel_und_marke",
         [](Zeichenplatz& z) {
             // A small wall with the building's name and the reference mark
             // on the top corner of its right end.
             for (int i = 0; i < 3; ++i) Setzen(z.P, "4", {50.0 * i, 0, 0}, 1);
             Setzen(z.P, "4", {25, 25, 0}, 3);
             z.P.Titel = "Burg Quirlo";
             z.P.RefPktGesetzt = true;
             z.P.RefPkt = {125, 12.5, -12.5};
             Zeigen(z.P, 0.6);
             return z.bau.Bild();
         }},
        {"formen",
         [](Zeichenplatz& z) {
             // Shaped stones: a column, an arch and a roof stone on a brick.
             Setzen(z.P, "181", {-50, 0, 0}, 1);
             Setzen(z.P, "95", {0, -12.5, 0}, 2);
             Setzen(z.P, "4", {60, 0, 0}, 0);
             Setzen(z.P, "212", {60, 12.5, 12.5}, 1);
             Zeigen(z.P, 0.6);
             return z.bau.Bild();
         }},
        {"vorschau_4",
         [](Zeichenplatz& z) {
             // The preview of a brick with its name and count.
             BSteineClick(z.P, "4");
             return z.model.Bild();
         }},
        {"vorschau_181",
         [](Zeichenplatz& z) {
             // A blue column in the preview, its reference vertex filled
             // while it moves on by itself after every placement.
             z.P.AktFarbe = 2;
             BSteineClick(z.P, "181");
             z.P.AutoRefEcke = true;
             SzeneZeichnen(z.P, z.P.Sicht.SzModel);
             return z.model.Bild();
         }},
    };
    return v;
}

}  // namespace

class ReferenzbilderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        app::AnwendungEinrichten(*qApp);
        const QString schrift = test::SchriftAbweichung();
        QVERIFY2(schrift.isEmpty(), qPrintable(schrift));
    }

    void PicturesAsTheReferences_data() {
        QTest::addColumn<int>("nummer");
        for (size_t i = 0; i < Vorlagen().size(); ++i) QTest::newRow(Vorlagen()[i].name) << static_cast<int>(i);
    }

    void PicturesAsTheReferences() {
        QFETCH(int, nummer);
        const Vorlage& v = Vorlagen()[static_cast<size_t>(nummer)];
        Zeichenplatz z;
        const QImage ist = v.zeichnen(z).copy();
        const QString abweichung = test::ReferenzAbweichung(ist, QString::fromLatin1(v.name));
        QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
    }

    void SharpAtTwiceTheRatio_data() { PicturesAsTheReferences_data(); }

    void SharpAtTwiceTheRatio() {
        QFETCH(int, nummer);
        const Vorlage& v = Vorlagen()[static_cast<size_t>(nummer)];
        Zeichenplatz z(2);
        const QImage ist = v.zeichnen(z).copy();
        const QString name = QString::fromLatin1(v.name);
        const QString abweichung = test::ReferenzAbweichung(ist, name + QStringLiteral("_2x"));
        QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
        const QString unscharf =
            test::Unscharf(ist, QImage(QStringLiteral(Q3D_TESTDATEN "/bilder/") + name + QStringLiteral(".png")), name);
        QVERIFY2(unscharf.isEmpty(), qPrintable(unscharf));
    }
};

QTEST_MAIN(ReferenzbilderTest)
#include "referenzbilder_test.moc"
