// Comparing pictures pixel for pixel in the front-end tests, with one rule
// for every test: on a mismatch the picture drawn (NAME.ist.png) and a
// difference picture (NAME.diff.png) go to the folder `bilder` beside the
// test programs, where tools/referenzen-annehmen finds them.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <QtTest>
#include <algorithm>

namespace q3d::test {

inline QString Abweichungsordner() {
    const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/bilder");
    QDir().mkpath(ordner);
    return ordner;
}

// Both pictures in one format without alpha, so that == compares colours.
inline QImage Vergleichbar(const QImage& b) { return b.convertToFormat(QImage::Format_RGB32); }

// The number of pixels that differ; pictures of different size differ in all.
inline qsizetype Unterschiede(const QImage& ist, const QImage& soll) {
    const QImage a = Vergleichbar(ist), b = Vergleichbar(soll);
    if (a.size() != b.size()) return qsizetype(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    qsizetype n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The expected picture faded, with every differing pixel in pure red.
inline QImage Differenzbild(const QImage& ist, const QImage& soll) {
    const QImage a = Vergleichbar(ist), b = Vergleichbar(soll);
    QImage d(b.size().expandedTo(a.size()), QImage::Format_RGB32);
    d.fill(Qt::white);
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            const bool inA = a.valid(x, y), inB = b.valid(x, y);
            if (inA && inB && a.pixel(x, y) == b.pixel(x, y)) {
                const QRgb p = b.pixel(x, y);
                d.setPixel(x, y, qRgb(192 + qRed(p) / 4, 192 + qGreen(p) / 4, 192 + qBlue(p) / 4));
            } else {
                d.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    return d;
}

// Empty when the pictures are equal; otherwise writes the picture drawn and
// the difference (none without an expected picture) and says where:
//   QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
inline QString Abweichung(const QImage& ist, const QImage& soll, const QString& name) {
    const qsizetype anders = soll.isNull() ? -1 : Unterschiede(ist, soll);
    if (anders == 0) return {};
    const QString basis = Abweichungsordner() + QLatin1Char('/') + name;
    Vergleichbar(ist).save(basis + QStringLiteral(".ist.png"));
    if (soll.isNull()) return QStringLiteral("%1: nothing to compare with; the picture drawn is %2.ist.png").arg(name, basis);
    Differenzbild(ist, soll).save(basis + QStringLiteral(".diff.png"));
    return QStringLiteral("%1: %2 pixels differ (%3x%4 drawn, %5x%6 expected); see %7.ist.png and .diff.png")
        .arg(name)
        .arg(anders)
        .arg(ist.width())
        .arg(ist.height())
        .arg(soll.width())
        .arg(soll.height())
        .arg(basis);
}

// Against the reference picture tests/data/bilder/NAME.png.
inline QString ReferenzAbweichung(const QImage& ist, const QString& name) {
    return Abweichung(ist, QImage(QStringLiteral(Q3D_TESTDATEN "/bilder/") + name + QStringLiteral(".png")), name);
}

// A test that two drawings of one run are the same picture.
inline void BilderGleich(const QImage& ist, const QImage& soll, const char* name) {
    const QString abweichung = Abweichung(ist, soll, QString::fromLatin1(name));
    QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
}

// A picture of pixel ratio 1 enlarged by a whole factor, every pixel a
// block of faktor x faktor: what a scaled screen shows of a picture drawn
// for a plain one.
inline QImage Vergroessert(const QImage& b, int faktor) {
    QImage g = Vergleichbar(b).scaled(b.size() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    g.setDevicePixelRatio(1);
    return g;
}

// The blocks of faktor x faktor pixels, counted from the top left, whose
// pixels are not all of one colour: edges finer than a logical pixel. An
// enlarged picture has none.
inline qsizetype FeineBloecke(const QImage& bild, int faktor) {
    const QImage b = Vergleichbar(bild);
    qsizetype n = 0;
    for (int y = 0; y + faktor <= b.height(); y += faktor)
        for (int x = 0; x + faktor <= b.width(); x += faktor) {
            bool gleich = true;
            for (int j = 0; j < faktor && gleich; ++j)
                for (int i = 0; i < faktor && gleich; ++i) gleich = b.pixel(x + i, y + j) == b.pixel(x, y);
            n += !gleich;
        }
    return n;
}

// The colours a picture uses.
inline QSet<QRgb> Farben(const QImage& bild) {
    const QImage b = Vergleichbar(bild);
    QSet<QRgb> f;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) f.insert(b.pixel(x, y));
    return f;
}

// The smallest rectangle within `bereich` that holds every pixel of the
// colour; empty when there is none.
inline QRect Farbrahmen(const QImage& bild, const QRect& bereich, QRgb farbe) {
    const QImage b = Vergleichbar(bild);
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (b.valid(x, y) && b.pixel(x, y) == (farbe | 0xff000000u)) r |= QRect(x, y, 1, 1);
    return r;
}

// Empty when `zwei`, drawn at twice the pixel ratio of `eins`, is the same
// picture, only sharp; otherwise says what is wrong. The same colours, no
// smoothing: every colour of the plain picture, and beyond them only the
// few pixels of a sliver of a face that the finer raster catches. The same
// geometry: the pixels differ from the enlarged plain picture only along
// slanted edges and in the glyphs, which are drawn anew at the finer
// raster. Lines as wide: four times the black pixels, as many as the
// plain picture's lines and glyphs cover. Sharp: edges in steps of device
// pixels, not of two.
inline QString Unscharf(const QImage& zwei, const QImage& eins, const QString& name) {
    if (zwei.size() != eins.size() * 2)
        return QStringLiteral("%1: %2x%3 is not twice %4x%5").arg(name).arg(zwei.width()).arg(zwei.height()).arg(eins.width()).arg(eins.height());
    const QSet<QRgb> farben = Farben(eins);
    if (!Farben(zwei).contains(farben)) return QStringLiteral("%1: colours of the plain picture are missing").arg(name);
    const QImage z = Vergleichbar(zwei);
    const double pixel = double(z.width()) * z.height();
    qsizetype fremd = 0;
    for (int y = 0; y < z.height(); ++y)
        for (int x = 0; x < z.width(); ++x) fremd += !farben.contains(z.pixel(x, y));
    if (fremd > pixel / 10000) return QStringLiteral("%1: %2 pixels in colours of their own").arg(name).arg(fremd);
    const double anders = double(Unterschiede(zwei, Vergroessert(eins, 2))) / pixel;
    if (anders >= 0.03) return QStringLiteral("%1: %2 of the pixels differ from the enlarged picture").arg(name).arg(anders);
    qsizetype schwarz = 0, schwarzEins = 0;
    const QImage e = Vergleichbar(eins);
    for (int y = 0; y < z.height(); ++y)
        for (int x = 0; x < z.width(); ++x) schwarz += z.pixel(x, y) == 0xff000000u;
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x) schwarzEins += e.pixel(x, y) == 0xff000000u;
    if (schwarz < 3.5 * schwarzEins || schwarz > 4.5 * schwarzEins)
        return QStringLiteral("%1: %2 black pixels, the plain picture %3").arg(name).arg(schwarz).arg(schwarzEins);
    const qsizetype fein = FeineBloecke(zwei, 2);
    if (fein < 20) return QStringLiteral("%1: only %2 blocks finer than a logical pixel").arg(name).arg(fein);
    return {};
}

// The reference pictures are drawn with DejaVu Sans (tools/install-deps
// installs it). Empty when the application's font really is that font;
// otherwise says which font the system gave instead, so that a test fails
// for the font and not with a count of differing pixels.
inline QString SchriftAbweichung() {
    const QString gegeben = QFontInfo(QGuiApplication::font()).family();
    if (gegeben == QStringLiteral("DejaVu Sans")) return {};
    return QStringLiteral("the reference pictures need the font \"DejaVu Sans\" (fonts-dejavu-core), "
                          "but the system gives \"%1\"")
        .arg(gegeben);
}

}  // namespace q3d::test
