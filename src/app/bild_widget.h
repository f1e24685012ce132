// An image of the window (Bau, Model, Lageplan): shows the picture its
// canvas holds at logical size, device pixel for device pixel while the
// canvas has the screen's pixel ratio, and reports mouse presses and
// releases in logical pixels.
#pragma once

#include <QWidget>
#include <functional>

#include "fenster/interaktion.h"

namespace q3d::app {

class QtLeinwand;

class BildWidget final : public QWidget {
public:
    // runter: pressed (true) or released; x, y: pixel of the picture.
    using Maus = std::function<void(bool runter, Maustaste, Umschalt, int x, int y)>;

    BildWidget(QtLeinwand* leinwand, QWidget* eltern);
    void MausMelden(Maus m) { maus_ = std::move(m); }
    // Called after a paint that found the canvas at another pixel ratio
    // than the screen (the window moved to another screen).
    void FaktorMelden(std::function<void()> f) { faktor_ = std::move(f); }
    QtLeinwand* Leinwand() const { return leinwand_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Melden(QMouseEvent* e, bool runter);
    QtLeinwand* leinwand_;
    Maus maus_;
    std::function<void()> faktor_;
};

}  // namespace q3d::app
