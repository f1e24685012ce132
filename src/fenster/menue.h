// The main menu as one table: every command with its menu, caption, handler
// and state. The Qt front end builds the menu bar from it.
#pragma once

#include <vector>

#include "programm/programm.h"

namespace q3d {

std::vector<Menueintrag> MenueTabelle();

// The item of a command (every command has one).
Menueintrag& MenuePunkt(Programm& P, Befehl b);

}  // namespace q3d
