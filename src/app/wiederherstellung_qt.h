// The recovery after a crash in the real program: the single-shot timer that
// writes the copy between events, the lock that tells other programs this
// one still runs, and the question at start. The rules are the core's
// (files/wiederherstellung.h); this only brings time and processes.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

class QLockFile;

namespace q3d::app {

class Hauptfenster;

class Wiederherstellung final : public QObject {
public:
    explicit Wiederherstellung(Hauptfenster& fenster);
    ~Wiederherstellung() override;

    // Turns the recovery on in the state folder the environment names
    // (Q3D_WIEDERHERSTELLUNG_MS, when set, replaces the delay of a minute)
    // and asks about the copies that programs no longer running left.
    // True when one was restored.
    bool Starten();

    // After every event: arms or stops the timer.
    void NachEreignis();

private:
    void Faellig();

    Hauptfenster& fenster_;
    QTimer timer_;
    QElapsedTimer uhr_;
    std::unique_ptr<QLockFile> sperre_;
};

}  // namespace q3d::app
