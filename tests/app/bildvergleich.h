// Comparing pictures pixel for pixel in the front-end tests: on a mismatch
// the actual picture and a difference picture go to a folder beside the
// test program (the build folder).
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>

namespace q3d::test {

inline QString Bilderordner(const QString& name) {
    const QString ordner = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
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

// Writes name.ist.png and, given the expected picture, name.diff.png into
// the folder; returns where the actual picture went.
inline QString AbweichungSchreiben(const QString& ordner, const QString& name, const QImage& ist, const QImage& soll) {
    const QString basis = ordner + QLatin1Char('/') + name;
    Vergleichbar(ist).save(basis + QStringLiteral(".ist.png"));
    if (!soll.isNull()) Differenzbild(ist, soll).save(basis + QStringLiteral(".diff.png"));
    return basis + QStringLiteral(".ist.png");
}

}  // namespace q3d::test
