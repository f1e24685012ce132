// The main menu and the keys of the main window, each as one table: every
// command with its menu, caption, handler and state, every key with what it
// does. The Qt front end builds the menu bar from the first.
#pragma once

#include <functional>
#include <vector>

#include "fenster/interaktion.h"
#include "programm/programm.h"

namespace q3d {

std::vector<Menueintrag> MenueTabelle();

// The shortcuts of the two items that take back and redo whole operations:
// Ctrl+Z and Ctrl+Y (and their Shift forms) turn the preview.
inline constexpr const char* VorgangZurueckKurzbefehl = "Ctrl+G";
inline constexpr const char* WiederholenKurzbefehl = "Ctrl+Shift+G";

// The item of a command (every command has one).
Menueintrag& MenuePunkt(Programm& P, Befehl b);

struct Tasteneintrag {
    int Taste;  // the capital letter, TasteRueck or TasteEntf
    std::function<void(Programm&, const Tastenwerte&)> Aktion;
};

// The keys that FormKeyDown acts on; any other key does nothing.
const std::vector<Tasteneintrag>& TastenTabelle();

}  // namespace q3d
