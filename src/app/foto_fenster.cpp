/*
 * Shows a PNG held in memory at its full size in a scroll area, above a button that calls the
 * function given at construction. Zeigen can be called again and then replaces the picture in the
 * same window.
 */
#include "app/foto_fenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ausgabe/foto.h"

namespace q3d::app {

FotoFenster::FotoFenster(QWidget* eltern, std::function<void()> speichern) : QWidget(eltern, Qt::Window) {
    setObjectName("FotoFenster");
    flaeche_ = new QLabel;
    auto* rolle = new QScrollArea;
    rolle->setWidget(flaeche_);
    rolle->setAlignment(Qt::AlignCenter);
    knopf_ = new QPushButton(QString::fromUtf8(FotoSpeichernText));
    connect(knopf_, &QPushButton::clicked, this, [speichern] { speichern(); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(knopf_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(rolle);
    spalte->addLayout(knoepfe);
}

void FotoFenster::Zeigen(const std::string& png, const QString& titel) {
    // Data that cannot be read as PNG gives a null image with width and height 0, so the resize
    // below asks for 40 by 80.
    bild_ = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
    flaeche_->setPixmap(QPixmap::fromImage(bild_));
    flaeche_->adjustSize();
    setWindowTitle(titel);
    resize(bild_.width() + 40, bild_.height() + 80);
    show();
    raise();
    activateWindow();
}

}  // namespace q3d::app
