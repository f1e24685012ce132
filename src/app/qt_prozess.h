// Other programs run with QProcess: started with an argument list (no
// shell), their output and end delivered from Qt's event loop through the
// given call, so that the window brings itself in line after each.
#pragma once

#include <QProcess>
#include <functional>
#include <memory>

#include "platform/prozess.h"

namespace q3d::app {

class QtProzesse final : public Prozesse {
public:
    // durch: runs a call of the core (the main window's Aufrufen); empty:
    // the call runs at once.
    explicit QtProzesse(std::function<void(std::function<void()>)> durch = {});
    ~QtProzesse() override;
    std::optional<std::string> Finden(const std::string& name) override;
    bool Starten(const std::string& programm, const std::vector<std::string>& argumente, const std::string& ordner,
                 Prozessrueckrufe rueckrufe) override;
    void Abbrechen() override;
    void Warten() override;
    bool Laeuft() const override;
    // The running program's process id; 0 when none runs.
    qint64 Kennung() const;

private:
    void Lesen();
    std::function<void(std::function<void()>)> durch_;
    std::unique_ptr<QProcess> prozess_;
    Prozessrueckrufe rueckrufe_;
};

}  // namespace q3d::app
