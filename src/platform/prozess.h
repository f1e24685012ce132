// Another program that this one runs (the renderer of photos): started with
// an argument list, never through a shell, so that names with blanks or
// umlauts reach it as they are, in a folder of its own. What it prints and
// its end arrive as calls, in the window between events; a run without a
// window waits for the end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace q3d {

struct Prozessrueckrufe {
    // A piece of what the program printed (standard output and error).
    std::function<void(const std::string&)> Ausgabe;
    // The program ended by itself: its exit code, or -1 when it crashed.
    std::function<void(int)> Ende;
};

class Prozesse {
public:
    virtual ~Prozesse() = default;
    // The full path of a program on PATH; nothing when there is none.
    virtual std::optional<std::string> Finden(const std::string& name) = 0;
    // Starts the program in the folder; false when it could not start. One
    // program at a time.
    virtual bool Starten(const std::string& programm, const std::vector<std::string>& argumente,
                         const std::string& ordner, Prozessrueckrufe rueckrufe) = 0;
    // Ends the running program and waits until it is gone; Ende is not called.
    virtual void Abbrechen() = 0;
    // Returns when the running program has ended, its calls delivered.
    virtual void Warten() = 0;
    virtual bool Laeuft() const = 0;
};

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class Prozessordner {
public:
    // Empty Pfad() when no folder could be made (Fehler says why).
    explicit Prozessordner(const std::string& vorsilbe);
    Prozessordner(const Prozessordner&) = delete;
    Prozessordner& operator=(const Prozessordner&) = delete;
    ~Prozessordner();
    const std::string& Pfad() const { return pfad_; }
    const std::string& Fehler() const { return fehler_; }
    std::string Datei(const std::string& name) const { return pfad_ + "/" + name; }

private:
    std::string pfad_;
    std::string fehler_;
};

}  // namespace q3d
