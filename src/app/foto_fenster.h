// The finished photo in a window of its own, with "Speichern unter …".
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace q3d::app {

class FotoFenster final : public QWidget {
public:
    // speichern: the button's call into the core.
    FotoFenster(QWidget* eltern, std::function<void()> speichern);
    void Zeigen(const std::string& png, const QString& titel);
    const QImage& Bild() const { return bild_; }
    QPushButton* Speichern() const { return knopf_; }

private:
    QImage bild_;
    QLabel* flaeche_;
    QPushButton* knopf_;
};

}  // namespace q3d::app
