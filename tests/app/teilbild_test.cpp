// Placing a stone redraws only part of the building view: after every
// placement of a long series the picture on the Qt canvas equals, pixel for
// pixel, the complete drawing of the same scene, also on a canvas of a
// screen's higher pixel ratio.
#include <QtTest>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/anwendung.h"
#include "app/bildvergleich.h"
#include "app/qt_leinwand.h"
#include "app/qt_ports.h"
#include "ausgabe/anleitung.h"
#include "ausgabe/bauschritte.h"
#include "fenster/hauptfenster.h"
#include "model/setzen.h"
#include "support/ausgabe_doubles.h"
#include "support/doubles.h"
#include "view/ordnung.h"
#include "view/sicht.h"

using namespace q3d;

namespace {

// The Qt canvas, counting the drawings limited to part of the picture and
// the polygons painted.
class ZaehlendeLeinwand : public app::QtLeinwand {
public:
    using QtLeinwand::QtLeinwand;
    int begrenzt = 0;
    long vielecke = 0;
    // The whole picture whenever a picture or part of one is taken of it.
    mutable std::vector<Rasterbild> abbilder;
    Rasterbild Abbild() const override {
        abbilder.push_back(QtLeinwand::Abbild());
        return abbilder.back();
    }
    Rasterbild Teilabbild(const Bildrechteck& box) const override {
        abbilder.push_back(QtLeinwand::Abbild());
        return QtLeinwand::Teilabbild(box);
    }
    bool Ausschnitt(const std::vector<Bildrechteck>& r) override {
        ++begrenzt;
        return QtLeinwand::Ausschnitt(r);
    }
    void Polygon(const std::vector<Bildpunkt>& p) override {
        ++vielecke;
        QtLeinwand::Polygon(p);
    }
};

// A started program drawing on Qt canvases, the other ports as doubles.
struct QtProgramm {
    test::Umgebung u;
    ZaehlendeLeinwand bau{BauBreite, BauHoehe};
    app::QtLeinwand model{ModelBreite, ModelHoehe};
    Programm& P;
    explicit QtProgramm(double faktor) : P(*u.P) {
        bau.Pixelfaktor(faktor);
        P.io.bau = &bau;
        P.io.model = &model;
        FormActivate(P);
    }
};

// The faces before `erste` in their drawing order.
std::vector<int> AlteFolge(const Bfl& sz, int erste) {
    std::vector<int> r;
    for (int p = 0; p < sz.AnzFl; ++p)
        if (sz.Folge[static_cast<size_t>(p)].Flaeche < erste) r.push_back(sz.Folge[static_cast<size_t>(p)].Flaeche);
    return r;
}

// A pixel within the image of face f where the building shows some face.
std::optional<QPoint> PunktAuf(Programm& P, int f) {
    const Area& a = P.Sicht.SzBau.Fl[static_cast<size_t>(f)];
    long x = 0, y = 0;
    for (const Bildpunkt& q : a.Punkte) x += q.x, y += q.y;
    const int n = static_cast<int>(a.Punkte.size());
    const QPoint p(static_cast<int>(x / n), static_cast<int>(y / n));
    if (p.x() < 0 || p.y() < 0 || p.x() >= BauBreite || p.y() >= BauHoehe) return std::nullopt;
    if (FlaecheAmPunkt(P, P.Sicht.SzBau, p.x(), p.y()) < 0) return std::nullopt;
    return p;
}

// n stones placed one on another by clicks on faces of the building.
void Bauen(QtProgramm& q, int n, std::mt19937& zufall) {
    Programm& P = q.P;
    const std::vector<std::string> steine = {"1", "4", "6", "15", "21", "208", "212", "95", "181", "316", "2"};
    auto eins = [&](int k) { return std::uniform_int_distribution<int>(0, k - 1)(zufall); };
    BSteineClick(P, "4");
    SteinSetzen(P, 200, 420);
    while (P.AnzSteine < n) {
        P.AktFarbe = static_cast<std::uint8_t>(eins(4));
        BSteineClick(P, steine[static_cast<size_t>(eins(static_cast<int>(steine.size())))]);
        if (eins(3) == 0) RefEckeWeiter(P);
        if (const std::optional<QPoint> klick = PunktAuf(P, eins(P.Sicht.SzBau.AnzFl)))
            SteinSetzen(P, klick->x(), klick->y());
    }
}

}  // namespace

class TeilbildTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::AnwendungEinrichten(*qApp); }

    void EveryPlacementLeavesTheCompletePicture_data() {
        QTest::addColumn<double>("faktor");
        QTest::newRow("plain screen") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
        QTest::newRow("ratio 1.5") << 1.5;
    }

    void EveryPlacementLeavesTheCompletePicture() {
        QFETCH(double, faktor);
        QtProgramm q(faktor);
        Programm& P = q.P;
        Bfl& sz = P.Sicht.SzBau;
        // A long title over the corner where the building starts.
        P.Titel = "Teilweise gezeichnet: ein Bauwerk aus vielen Steinen";
        BSteineClick(P, "4");
        SteinSetzen(P, 200, 420);
        QCOMPARE(P.AnzSteine, 1);

        std::mt19937 zufall(31);
        const std::vector<std::string> steine = {"1", "4", "6", "15", "21", "208", "212", "95", "181", "316", "2"};
        auto eins = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
        int gesetzt = 0, teilweise = 0, umgestellt = 0;
        for (int k = 0; k < 160; ++k) {
            if (k % 4 == 0) {
                P.AktFarbe = static_cast<std::uint8_t>(eins(4));
                BSteineClick(P, steine[static_cast<size_t>(eins(static_cast<int>(steine.size())))]);
            }
            if (eins(3) == 0) RefEckeWeiter(P);
            // Larger faces once the building has grown a little, and the
            // building moved under the title.
            if (k == 40) {
                BauZoomen(P, 2.0);
                sz.Matrix(0, 3) -= 60;
                sz.Matrix(1, 3) -= 150;
                BauNeuAufbauen(P);
            }
            // Now and then the mark or a marked stone changes, and the view
            // is drawn again as those operations draw it.
            if (k % 11 == 5 || k % 13 == 7) {
                const int s = 1 + eins(P.AnzSteine);
                if (k % 11 == 5) {
                    P.RefPkt = P.Bauwerk[static_cast<size_t>(s)].Stein.Ecken[0];
                    P.RefPktGesetzt = true;
                } else {
                    P.Bauwerk[static_cast<size_t>(s)].Zustand = Markiert;
                }
                SzeneZeichnen(P, sz);
            }
            const std::optional<QPoint> klick = PunktAuf(P, eins(sz.AnzFl));
            if (!klick) continue;
            const int vorher = sz.AnzFl, steineVorher = P.AnzSteine, begrenzt = q.bau.begrenzt;
            const std::vector<int> alt = AlteFolge(sz, vorher);
            SteinSetzen(P, klick->x(), klick->y());
            QCOMPARE(P.AnzSteine, steineVorher + 1);
            ++gesetzt;
            if (q.bau.begrenzt > begrenzt) {
                ++teilweise;
                umgestellt += AlteFolge(sz, vorher) != alt;
            }

            const QImage teil = q.bau.Bild().copy();
            SzeneZeichnen(P, sz);
            const QImage ganz = q.bau.Bild();
            const QString abweichung = test::Abweichung(teil, ganz, QStringLiteral("teilbild"));
            QVERIFY2(abweichung.isEmpty(),
                     qPrintable(QStringLiteral("placement %1 differs from the complete picture: %2").arg(k).arg(abweichung)));
        }
        qInfo("%d placed, %d partly drawn, %d with old faces in another order", gesetzt, teilweise, umgestellt);
        if (qEnvironmentVariableIsSet("Q3D_TEILBILD")) q.bau.Bild().save(qEnvironmentVariable("Q3D_TEILBILD"));
        QVERIFY2(gesetzt > 80, qPrintable(QString::number(gesetzt)));
        // Most placements drew only part of the picture, among them some
        // that put old faces into another order.
        QVERIFY2(teilweise > gesetzt / 2, qPrintable(QString::number(teilweise)));
        QVERIFY2(umgestellt > 0, qPrintable(QString::number(umgestellt)));
    }

    // The pictures after the steps of the instructions, each painted over
    // the one before, equal the complete drawing of the building so far;
    // so does a step taken back, which must fill the hole from behind.
    void EveryStepPictureIsTheCompletePictureOfTheBuildingSoFar_data() {
        QTest::addColumn<double>("faktor");
        QTest::newRow("plain screen") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    void EveryStepPictureIsTheCompletePictureOfTheBuildingSoFar() {
        QFETCH(double, faktor);
        QtProgramm q(faktor);
        Programm& P = q.P;
        Bfl& sz = P.Sicht.SzBau;
        std::mt19937 zufall(77);
        Bauen(q, 90, zufall);
        // Steps of seven stones from the bottom up.
        std::vector<int> unten;
        for (int i = 1; i <= P.AnzSteine; ++i) unten.push_back(i);
        std::stable_sort(unten.begin(), unten.end(), [&](int a, int b) {
            return P.Bauwerk[static_cast<size_t>(a)].Grenzen.yMin < P.Bauwerk[static_cast<size_t>(b)].Grenzen.yMin;
        });
        std::vector<Bauschritt> schritte;
        for (size_t k = 0; k < unten.size(); k += 7)
            schritte.push_back({1, 1, 1, {unten.begin() + static_cast<std::ptrdiff_t>(k),
                                          unten.begin() + static_cast<std::ptrdiff_t>(std::min(k + 7, unten.size()))}, {}});
        std::vector<int> rang(P.Bauwerk.size(), static_cast<int>(schritte.size()));
        for (size_t k = 0; k < schritte.size(); ++k)
            for (int i : schritte[k].Slots) rang[static_cast<size_t>(i)] = static_cast<int>(k);
        FolgeNachRang(sz, rang);
        const Teilbilder teilbilder(sz);

        auto vergleichen = [&](const std::vector<Steinrolle>& rollen, const QString& was) {
            const QImage teil = q.bau.Bild().copy();
            BildLoeschen(sz);
            FlaechenTeilZeichnen(P, sz, rollen);
            const QString abweichung = test::Abweichung(teil, q.bau.Bild(), QStringLiteral("schritt"));
            QVERIFY2(abweichung.isEmpty(), qPrintable(was + QStringLiteral(" differs: ") + abweichung));
        };
        // Every pixel that a step changes lies in the box it returns (in the
        // canvas's units; the picture has the finer screen's pixels).
        auto gehalten = [&](const QImage& vorher, const Bildrechteck& r, size_t k) {
            const QImage& nachher = q.bau.Bild();
            for (int y = 0; y < nachher.height(); ++y)
                for (int x = 0; x < nachher.width(); ++x)
                    if (vorher.pixel(x, y) != nachher.pixel(x, y) &&
                        (x < r.x1 * faktor - 1 || x >= r.x2 * faktor + 1 || y < r.y1 * faktor - 1 || y >= r.y2 * faktor + 1))
                        QFAIL(qPrintable(QStringLiteral("step %1 changed (%2, %3) outside its box").arg(k).arg(x).arg(y)));
        };
        BildLoeschen(sz);
        const int begrenzt = q.bau.begrenzt;
        long nachgetragen = 0, ganz = 0;
        for (size_t k = 0; k < schritte.size(); ++k) {
            const std::vector<Steinrolle> rollen = SchrittRollen(P, schritte, k);
            std::vector<int> geaendert = schritte[k].Slots;
            if (k > 0) geaendert.insert(geaendert.end(), schritte[k - 1].Slots.begin(), schritte[k - 1].Slots.end());
            const long vorher = q.bau.vielecke;
            const QImage bildVorher = q.bau.Bild().copy();
            const Bildrechteck kasten = teilbilder.Nachtragen(P, sz, rollen, geaendert);
            nachgetragen += q.bau.vielecke - vorher;
            gehalten(bildVorher, kasten, k);
            const long ganzVorher = q.bau.vielecke;
            vergleichen(rollen, QStringLiteral("step %1").arg(k));
            ganz += q.bau.vielecke - ganzVorher;
        }
        QCOMPARE(q.bau.begrenzt, begrenzt);  // stones that come in need no clip
        // Each picture paints about its two steps' faces, under half of what
        // a complete drawing of each step paints.
        QVERIFY2(nachgetragen * 2 < ganz, qPrintable(QStringLiteral("%1 of %2").arg(nachgetragen).arg(ganz)));

        // A step taken back: its stones go, the step before is in colour again.
        const size_t k = schritte.size() / 2;
        teilbilder.Nachtragen(P, sz, SchrittRollen(P, schritte, k), schritte[k].Slots);
        std::vector<int> geaendert = schritte[k].Slots;
        geaendert.insert(geaendert.end(), schritte[k - 1].Slots.begin(), schritte[k - 1].Slots.end());
        BildLoeschen(sz);
        FlaechenTeilZeichnen(P, sz, SchrittRollen(P, schritte, k));
        teilbilder.Nachtragen(P, sz, SchrittRollen(P, schritte, k - 1), geaendert);
        QCOMPARE(q.bau.begrenzt, begrenzt + 1);  // the hole is filled within its cells
        vergleichen(SchrittRollen(P, schritte, k - 1), QStringLiteral("the step taken back"));
    }

    // The building after each step on the pages of the instructions: the
    // pieces of a page, laid over each other in their places in the
    // picture's frame, give the picture that the step left on the canvas.
    void EachPageShowsThePictureOfItsStepFromItsPieces_data() {
        QTest::addColumn<double>("faktor");
        QTest::newRow("plain screen") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    void EachPageShowsThePictureOfItsStepFromItsPieces() {
        QFETCH(double, faktor);
        QtProgramm q(faktor);
        Programm& P = q.P;
        test::DokumentDouble dokument;
        P.io.dokument = &dokument;
        std::mt19937 zufall(5);
        Bauen(q, 120, zufall);
        P.Anleitung.Schrittgroesse = 4;
        q.bau.abbilder.clear();
        QVERIFY(AnleitungSchreiben(P, "bau.pdf"));
        // The cover's picture first, then one per step.
        const std::vector<Rasterbild> abbilder(q.bau.abbilder.begin() + 1, q.bau.abbilder.end());

        // The frame: 15 mm from the left edge, 62 mm high, on the foot's line.
        const double links = 15, oben = Papier(Seitenformat::A4).Hoehe - 20 - 62;
        size_t schritt = 0, stuecke = 0, gross = 0;
        for (const auto& seite : dokument.seiten) {
            if (std::none_of(seite.texte.begin(), seite.texte.end(), [](const auto& t) { return t.text == "Danach"; }))
                continue;
            QVERIFY(schritt < abbilder.size());
            const Rasterbild& soll = abbilder[schritt++];
            QImage bild(soll.Breite, soll.Hoehe, QImage::Format_RGB32);
            bild.fill(Qt::white);
            for (const auto& b : seite.bilder) {
                const double mmJePixel = b.breite / b.bild.Breite;
                const int x0 = static_cast<int>(std::lround((b.x - links) / mmJePixel));
                const int y0 = static_cast<int>(std::lround((b.y - oben) / mmJePixel));
                QVERIFY(x0 >= 0 && y0 >= 0 && x0 + b.bild.Breite <= soll.Breite && y0 + b.bild.Hoehe <= soll.Hoehe);
                for (int y = 0; y < b.bild.Hoehe; ++y)
                    for (int x = 0; x < b.bild.Breite; ++x) {
                        const Farbwert c = b.bild.Pixel[static_cast<size_t>(y * b.bild.Breite + x)];
                        bild.setPixel(x0 + x, y0 + y, qRgb(RotVon(c), GruenVon(c), BlauVon(c)));
                    }
                ++stuecke;
                gross += b.bild.Breite * b.bild.Hoehe * 2 > soll.Breite * soll.Hoehe;
            }
            const QString abweichung = test::Abweichung(bild, app::QtBild(soll), QStringLiteral("seite"));
            QVERIFY2(abweichung.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(abweichung)));
        }
        QCOMPARE(schritt, abbilder.size());
        QVERIFY2(schritt > 20, qPrintable(QString::number(schritt)));
        // Most pages lay small pieces over a picture shown before.
        QVERIFY2(stuecke > 2 * schritt, qPrintable(QStringLiteral("%1 pieces").arg(stuecke)));
        QVERIFY2(gross < schritt / 2, qPrintable(QStringLiteral("%1 large").arg(gross)));
    }
};

QTEST_MAIN(TeilbildTest)
#include "teilbild_test.moc"
