#include "app/bild_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/eingabe.h"
#include "app/qt_leinwand.h"

namespace q3d::app {

BildWidget::BildWidget(QtLeinwand* leinwand, QWidget* eltern) : QWidget(eltern), leinwand_(leinwand) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BildWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!leinwand_) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    // The picture at its logical size; until it is drawn anew at the
    // screen's ratio Qt scales it without smoothing.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPoint(0, 0), leinwand_->Bild());
    if (faktor_ && leinwand_->Pixelfaktor() != std::max(devicePixelRatioF(), 1.0))
        QTimer::singleShot(0, this, [this] { faktor_(); });
}

void BildWidget::Melden(QMouseEvent* e, bool runter) {
    const auto taste = MaustasteVon(e->button());
    if (!taste || !maus_) return;
    const QPointF p = e->position();
    maus_(runter, *taste, UmschaltVon(e->modifiers()), static_cast<int>(std::floor(p.x())),
          static_cast<int>(std::floor(p.y())));
    e->accept();
}

void BildWidget::mousePressEvent(QMouseEvent* e) { Melden(e, true); }

// The second press of a double click is a press like any other.
void BildWidget::mouseDoubleClickEvent(QMouseEvent* e) { Melden(e, true); }

void BildWidget::mouseReleaseEvent(QMouseEvent* e) { Melden(e, false); }

}  // namespace q3d::app
