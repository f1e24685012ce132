// Files dragged onto the main window: construction and subassembly files
// are taken, every other drag is refused, so the pointer tells at once.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace q3d::app {

class DateiAblage final : public QObject {
public:
    // abgelegt: handles one dropped file (the window's road into the core).
    DateiAblage(QWidget* fenster, std::function<void(const std::string&)> abgelegt);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<void(const std::string&)> abgelegt_;
};

}  // namespace q3d::app
