// The window on a screen that Qt scales by two: the building view, the
// preview and the layer plan are drawn at the screen's resolution, sharp,
// with the geometry and colours of the pictures of a plain screen, and the
// mouse picks in the same logical pixels.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/bild_widget.h"
#include "app/bildvergleich.h"
#include "app/hauptfenster_qt.h"
#include "app/qt_leinwand.h"
#include "app/testanwendung.h"
#include "fenster/hauptfenster.h"
#include "layers/lageplan.h"
#include "model/markieren.h"
#include "view/sicht.h"

using q3d::app::Hauptfenster;
using q3d::app::QtLeinwand;
using namespace q3d;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPoint Pixel(const Matrix& m, const Punkt& p) {
    const Punkt q = Trafo(m, p);
    return {RundeGeradeInt(q.x), RundeGeradeInt(q.y)};
}

QPoint Mitte(const std::vector<Bildpunkt>& punkte) {
    long x = 0, y = 0;
    for (const Bildpunkt& q : punkte) x += q.x, y += q.y;
    const long n = static_cast<long>(punkte.size());
    return {static_cast<int>(x / n), static_cast<int>(y / n)};
}

// The same picture, only sharp (test::Unscharf says what that asks).
void Scharf(const QImage& zwei, const QImage& eins, const char* name) {
    const QString abweichung = test::Unscharf(zwei, eins, QString::fromLatin1(name));
    QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
}

// Texts as wide and high as on a plain screen: the black ink of `bereich`
// (logical pixels) within two device pixels of the plain one's, enlarged.
void TextWieAufEinfachemSchirm(const QImage& zwei, const QImage& eins, const QRect& bereich) {
    const QRect e = test::Farbrahmen(eins, bereich, 0x000000);
    const QRect z = test::Farbrahmen(zwei, QRect(bereich.topLeft() * 2, bereich.size() * 2), 0x000000);
    QVERIFY(!e.isEmpty());
    const QRect soll(e.topLeft() * 2, e.size() * 2);
    const QString text = QStringLiteral("ink at (%1,%2) %3x%4, expected about (%5,%6) %7x%8")
                             .arg(z.x()).arg(z.y()).arg(z.width()).arg(z.height())
                             .arg(soll.x()).arg(soll.y()).arg(soll.width()).arg(soll.height());
    QVERIFY2(std::abs(z.left() - soll.left()) <= 2 && std::abs(z.right() - soll.right()) <= 2 &&
                 std::abs(z.top() - soll.top()) <= 2 && std::abs(z.bottom() - soll.bottom()) <= 2,
             qPrintable(text));
}

}  // namespace

class HochDpiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Hauptfenster> fenster;
    Programm& P() { return fenster->Kern(); }

    template <class W>
    W* Finde(const std::string& name) {
        return fenster->findChild<W*>(Q(name));
    }
    QWidget* Bild(const char* name) { return fenster->Ansicht().Widget(name); }
    QtLeinwand& Leinwand(const char* name) { return *static_cast<q3d::app::BildWidget*>(Bild(name))->Leinwand(); }

    void Klicken(const std::string& knopf) {
        auto* b = Finde<QPushButton>(knopf);
        QVERIFY2(b && b->isVisible(), knopf.c_str());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // A stone of the colour placed by a click: the first into the empty
    // view, each further one on the top of the stone placed last.
    void Setzen(const char* farbe, const char* stein) {
        QTest::mouseClick(Finde<QLineEdit>(farbe), Qt::LeftButton);
        Klicken(stein);
        const int vorher = P().AnzSteine;
        QPoint p(500, 560);
        if (vorher > 0) {
            const Grenzen6& g = P().Bauwerk[static_cast<size_t>(vorher)].Grenzen;
            p = Pixel(P().Sicht.SzBau.Matrix, {(g.xMin + g.xMax) / 2, g.yMax, (g.zMin + g.zMax) / 2});
        }
        QTest::mouseClick(Bild("Bau"), Qt::LeftButton, {}, p);
        QCOMPARE(P().AnzSteine, vorher + 1);
    }

    // Shaped stones in three colours, zoomed in with the wheel, the upper
    // ones marked, the reference point on a top.
    void Bauen() {
        Setzen("Bgelb", "B4");
        Setzen("Brot", "B181");
        Setzen("Bblau", "B95");
        Setzen("Bgelb", "B4");
        Setzen("Brot", "B212");
        QWheelEvent rad(QPointF(300, 300), Bild("Bau")->mapToGlobal(QPointF(300, 300)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Bild("Bau"), &rad);
        const Grenzen6& g = P().Bauwerk[2].Grenzen;
        QTest::mouseClick(Bild("Bau"), Qt::LeftButton, Qt::ShiftModifier,
                          Pixel(P().Sicht.SzBau.Matrix, {(g.xMin + g.xMax) / 2, g.yMax, (g.zMin + g.zMax) / 2}));
        QVERIFY(P().RefPktGesetzt);
        fenster->Menuepunkt("Markieren am RefPkt", "über")->trigger();
        QVERIFY(AnzahlMarkierte(P()) > 0);
        Klicken("B181");  // a preview with curved and slanted edges
    }

    // The layer of the arch, zoomed in with the wheel.
    void PlanZeigen() {
        fenster->Menuepunkt("Lagen", "Lage am Ref.Pkt")->trigger();
        for (int i = 0; i < 5; ++i) {
            QWheelEvent rad(QPointF(300, 300), Bild("Lageplan")->mapToGlobal(QPointF(300, 300)), QPoint(),
                            QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Bild("Lageplan"), &rad);
        }
        QVERIFY(Finde<QWidget>("LageplanBox")->isVisible());
        QVERIFY(!P().Lagen.LpFlaechen.empty());
    }

    // As if the window came from a plain screen: the canvases at ratio 1,
    // drawn anew there. Returns the pictures by name.
    std::map<std::string, QImage> AufEinfachemSchirm() {
        for (const char* b : {"Bau", "Model", "Lageplan"}) Leinwand(b).Pixelfaktor(1);
        fenster->Aufrufen(BilderNeuZeichnen);
        std::map<std::string, QImage> r;
        for (const char* b : {"Bau", "Model", "Lageplan"}) r[b] = Leinwand(b).Bild().copy();
        return r;
    }

    // The first paint on this screen draws every picture anew at its ratio.
    void ZurueckAufDiesemSchirm() {
        for (const char* b : {"Bau", "Model", "Lageplan"}) Bild(b)->repaint();
        for (const char* b : {"Bau", "Model", "Lageplan"}) QTRY_COMPARE(Leinwand(b).Pixelfaktor(), 2.0);
    }

private slots:
    void initTestCase() {
        q3d::test::TestanwendungEinrichten();
        const QString schrift = test::SchriftAbweichung();
        QVERIFY2(schrift.isEmpty(), qPrintable(schrift));
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void init() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->resize(P().Form1.Breite, P().Form1.Hoehe + 40);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    // Each picture has twice the pixels of its image in each direction and
    // is shown pixel for pixel; the controls keep their logical sizes.
    void PicturesAtTheScreensResolution() {
        Bauen();
        PlanZeigen();
        QCOMPARE(Bild("Bau")->size(), QSize(1105, 817));
        QCOMPARE(Finde<QPushButton>("B1")->size(), QSize(29, 16));
        for (const char* b : {"Bau", "Model", "Lageplan"}) {
            QtLeinwand& l = Leinwand(b);
            QCOMPARE(l.Pixelfaktor(), 2.0);
            QCOMPARE(QSize(l.Breite(), l.Hoehe()), Bild(b)->size());
            QCOMPARE(l.Bild().size(), Bild(b)->size() * 2);
            const QImage gezeigt = Bild(b)->grab().toImage();
            QCOMPARE(gezeigt.devicePixelRatio(), 2.0);
            test::BilderGleich(gezeigt, l.Bild(), b);
        }
    }

    // The pictures against those the same building gives at ratio 1; and
    // after the window came from such a screen, drawn anew as they were
    // (the building view whole as its partial drawings had left it, the
    // layer plan shown over it, and the view again when the plan closes).
    void SharpWithThePlainScreensGeometry() {
        Bauen();
        const QImage bau = Leinwand("Bau").Bild().copy(), model = Leinwand("Model").Bild().copy();
        std::map<std::string, QImage> eins = AufEinfachemSchirm();
        QCOMPARE(eins["Bau"].size(), QSize(1105, 817));
        ZurueckAufDiesemSchirm();
        test::BilderGleich(Leinwand("Bau").Bild(), bau, "bau_wieder");
        test::BilderGleich(Leinwand("Model").Bild(), model, "model_wieder");
        Scharf(bau, eins["Bau"], "Bau");
        Scharf(model, eins["Model"], "Model");
        // Inside the pictures' frames: the title, the preview's captions.
        TextWieAufEinfachemSchirm(bau, eins["Bau"], QRect(2, 2, 500, 28));
        TextWieAufEinfachemSchirm(model, eins["Model"], QRect(2, 2, 322, 26));

        PlanZeigen();
        const QImage plan = Leinwand("Lageplan").Bild().copy();
        eins = AufEinfachemSchirm();
        ZurueckAufDiesemSchirm();
        test::BilderGleich(Leinwand("Lageplan").Bild(), plan, "lageplan_wieder");
        QVERIFY(P().Lagen.LageplanAktiv);
        Scharf(plan, eins["Lageplan"], "Lageplan");
        Klicken("SchliessLp");
        test::BilderGleich(Leinwand("Bau").Bild(), bau, "bau_nach_plan");
    }

    // A click finds what the core finds at the same logical pixel, also
    // where twice its coordinates would lie outside the picture.
    void PicksInLogicalPixels() {
        Bauen();
        const Bfl& sz = P().Sicht.SzBau;
        int geprueft = 0, aussen = 0;
        for (int f = 0; f < sz.AnzFl; f += 3) {
            const QPoint p = Mitte(sz.Fl[static_cast<size_t>(f)].Punkte);
            const int g = FlaecheAmPunkt(P(), sz, p.x(), p.y());
            if (g < 0) continue;
            const Punkt soll = sz.Fl[static_cast<size_t>(g)].Welt[static_cast<size_t>(NaechsteEcke(P(), g, p.x(), p.y()))];
            QTest::mouseClick(Bild("Bau"), Qt::LeftButton, Qt::ShiftModifier, p);
            QVERIFY(P().RefPktGesetzt);
            QCOMPARE(P().RefPkt.x, soll.x);
            QCOMPARE(P().RefPkt.y, soll.y);
            QCOMPARE(P().RefPkt.z, soll.z);
            ++geprueft;
            aussen += 2 * p.x() >= BauBreite || 2 * p.y() >= BauHoehe;
        }
        QVERIFY2(geprueft >= 8 && aussen >= 2, qPrintable(QStringLiteral("%1 picks, %2 beyond").arg(geprueft).arg(aussen)));

        // The preview: a click on a vertex's pixel makes it the reference vertex.
        const Ep& ecken = P().Bauwerk[0].Stein.Ecken;
        for (size_t k = 0; k < ecken.size(); k += 5) {
            const QPoint p = Pixel(P().Sicht.SzModel.Matrix, ecken[k]);
            QTest::mouseClick(Bild("Model"), Qt::LeftButton, {}, p);
            QCOMPARE(Pixel(P().Sicht.SzModel.Matrix, ecken[static_cast<size_t>(P().RefEcke)]), p);
        }

        // The layer plan: the reference point from the face and corner there.
        PlanZeigen();
        const size_t flaechen = P().Lagen.LpFlaechen.size();
        for (size_t i = 0; i < flaechen; ++i) {
            const QPoint p = Mitte(P().Lagen.LpFlaechen[i].Punkte);
            const int f = LpFlaecheAnPunkt(P(), p.x(), p.y());
            if (f < 0) continue;
            const LpFl& fl = P().Lagen.LpFlaechen[static_cast<size_t>(f)];
            const Punkt soll = fl.Ecken[static_cast<size_t>(LpNaechsteEcke(P(), f, p.x(), p.y()))];
            QTest::mouseClick(Bild("Lageplan"), Qt::LeftButton, Qt::ShiftModifier, p);
            QVERIFY(P().RefPktGesetzt);
            QCOMPARE(P().RefPkt.x, soll.x);
            QCOMPARE(P().RefPkt.z, soll.z);
        }
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HochDpiTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "hochdpi_test.moc"
