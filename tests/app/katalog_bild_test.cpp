// Every stone type of the catalog drawn by the program's own building view
// (scene, ordering, shading, seams) on the Qt canvas, one tile per stone with
// its name under it. Also the program's way to the picture docs/catalog.png:
// with Q3D_KATALOGBILD set to a path the test writes the whole table there.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <set>

#include "app/anwendung.h"
#include "app/qt_leinwand.h"
#include "catalog/katalog.h"
#include "fenster/hauptfenster.h"
#include "model/bauen.h"
#include "support/doubles.h"
#include "view/sicht.h"

namespace {

constexpr int KachelBreite = 120;
constexpr int KachelHoehe = 112;
constexpr int NamenHoehe = 16;
constexpr int Spalten = 18;
// At most the preview's 3.4 pixels per millimetre times this: a cube fills
// about half a tile, large stones are shrunk to fit theirs.
constexpr double HoechsterZoom = 0.7;

// The program with its building view on a tile-sized Qt canvas.
struct Schaukasten {
    q3d::test::Umgebung u;
    q3d::app::QtLeinwand bau{KachelBreite, KachelHoehe};
    q3d::Programm& P;

    Schaukasten() : P(*u.P) {
        P.io.bau = &bau;
        q3d::FormActivate(P);
        P.Titel.clear();  // no caption over the stones
    }

    // Draws stone `index` alone, fitted into the tile and centred.
    const QImage& Zeichnen(int index) {
        P.Bauwerk.resize(1);
        P.AnzSteine = 0;
        P.AnzHist = 0;
        q3d::Stn s = q3d::SteinErzeugen(index, 0);
        if (!q3d::SteinAnfuegen(P, s)) qFatal("no room for a stone");
        q3d::SBw& neu = P.Bauwerk[1];
        neu.Grenzen = q3d::GrenzenBerechnen(neu.Stein.Ecken);
        const q3d::Grenzen6& g = neu.Grenzen;
        // Width and height of the stone's picture under the projection, in mm.
        const double k = 0.5 * std::cos(50 * M_PI / 180), l = 0.5 * std::sin(50 * M_PI / 180);
        const double w = (g.xMax - g.xMin) + k * (g.zMax - g.zMin);
        const double h = (g.yMax - g.yMin) + l * (g.zMax - g.zMin);
        const double zoom = std::min({HoechsterZoom, (KachelBreite - 10) / (3.4 * w), (KachelHoehe - 10) / (3.4 * h)});
        q3d::Matrix z = q3d::Einheit;
        z(0, 0) = z(1, 1) = z(2, 2) = zoom;
        P.Sicht.SzBau.Matrix = q3d::MatMal(z, P.Sicht.Projektion);
        q3d::BauZentrieren(P);
        q3d::BauNeuAufbauen(P);
        return bau.Bild();
    }
};

// The rectangle of the pixels inside the image's frame (the view clears
// its image with a framed rectangle) that are not white, or an empty one.
QRect Gezeichnet(const QImage& bild) {
    QRect r;
    for (int y = 1; y + 1 < bild.height(); ++y)
        for (int x = 1; x + 1 < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

class KatalogBildTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { q3d::app::AnwendungEinrichten(*qApp); }

    void EveryStoneIsDrawnInsideItsTile() {
        Schaukasten kasten;
        const int zeilen = (q3d::KatalogGroesse + Spalten - 1) / Spalten;
        QImage tafel(Spalten * KachelBreite, zeilen * (KachelHoehe + NamenHoehe), QImage::Format_RGB32);
        tafel.fill(Qt::white);
        QPainter maler(&tafel);
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPixelSize(11);
        maler.setFont(schrift);
        for (int i = 0; i < q3d::KatalogGroesse; ++i) {
            const std::string name = q3d::Katalog()[static_cast<size_t>(i)].Name;
            const QImage& bild = kasten.Zeichnen(i);
            QVERIFY2(kasten.P.Sicht.SzBau.AnzFl > 0, name.c_str());
            // Something is drawn, and the whole stone lies inside the tile.
            const QRect r = Gezeichnet(bild);
            QVERIFY2(!r.isEmpty(), name.c_str());
            QVERIFY2(QRect(2, 2, KachelBreite - 4, KachelHoehe - 4).contains(r), name.c_str());
            const QPoint ecke((i % Spalten) * KachelBreite, (i / Spalten) * (KachelHoehe + NamenHoehe));
            maler.drawImage(ecke, bild);
            maler.drawText(QRect(ecke + QPoint(0, KachelHoehe), QSize(KachelBreite, NamenHoehe)),
                           Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(name));
        }
        maler.end();
        const QByteArray ziel = qgetenv("Q3D_KATALOGBILD");
        if (!ziel.isEmpty()) QVERIFY(tafel.save(QString::fromLocal8Bit(ziel), "PNG"));
    }

    void ColumnOutlineIsDrawnAtItsSeams() {
        // The seams of a column are hidden except where the view's outline of
        // the cylinder runs: there one vertical line is drawn on either side,
        // at the leftmost and the rightmost point of the picture.
        Schaukasten kasten;
        kasten.Zeichnen(q3d::KatalogIndex("181"));
        const q3d::Bfl& sz = kasten.P.Sicht.SzBau;
        int links = 1 << 20, rechts = -(1 << 20);
        std::set<int> gezogen;  // several facet edges may round onto one pixel column
        for (int f = 0; f < sz.AnzFl; ++f) {
            const q3d::Area& a = sz.Fl[static_cast<size_t>(f)];
            for (int j = 0; j < a.AnzEcken; ++j) {
                const auto& p = a.Punkte[static_cast<size_t>(j)];
                const auto& q = a.Punkte[static_cast<size_t>((j + 1) % a.AnzEcken)];
                links = std::min(links, p.x);
                rechts = std::max(rechts, p.x);
                if (a.AnzEcken == 4 && p.x == q.x && p.y != q.y && a.Kanten[static_cast<size_t>(j)] != 3)
                    gezogen.insert(p.x);
            }
        }
        QCOMPARE(gezogen, (std::set<int>{links, rechts}));
    }
};

QTEST_MAIN(KatalogBildTest)
#include "katalog_bild_test.moc"
