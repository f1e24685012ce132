// The user in front of the next modal dialog of the real window: acts on it
// as soon as it shows, from a timer, since the dialog's own event loop runs
// until it is closed.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace q3d::test {

// Calls `tun` with the next dialog; `gezeigt` tells afterwards whether it
// ever showed.
inline void ImDialog(std::function<void(QDialog&)> tun, bool* gezeigt) {
    *gezeigt = false;
    auto* pruefen = new QTimer;
    pruefen->setInterval(10);
    QObject::connect(pruefen, &QTimer::timeout, pruefen, [pruefen, tun, gezeigt] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        pruefen->stop();
        pruefen->deleteLater();
        *gezeigt = true;
        tun(*d);
    });
    pruefen->start();
}

// In the next file dialog: notes the name it proposes, types the path and
// accepts.
inline void DateiWaehlen(const QString& pfad, QString* vorschlag = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pfad, vorschlag] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        if (vorschlag) *vorschlag = QFileInfo(d->selectedFiles().value(0)).fileName();
        d->selectFile(pfad);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    });
    timer->start();
}

// Replaces the text of a field of the dialog, typed key by key.
inline void Eintippen(QDialog& d, const char* feld, const QString& text) {
    auto* f = d.findChild<QLineEdit*>(feld);
    QVERIFY2(f, feld);
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, text);
}

inline void Druecken(QDialog& d, const char* knopf) {
    auto* k = d.findChild<QPushButton*>(knopf);
    QVERIFY2(k, knopf);
    QTest::mouseClick(k, Qt::LeftButton);
}

}  // namespace q3d::test
