// The dispatch tables of mouse, wheel, keys and timer. Each entry calls its
// operation once the operation exists in the program; until then the input
// does nothing.
#include "view/interaktion.h"

namespace q3d {

void BauMouseDown(Programm&, Maustaste, Umschalt, int, int) {}
void BauMouseUp(Programm&, Maustaste, Umschalt, int, int) {}
void ModelMouseDown(Programm&, Maustaste, Umschalt, int, int) {}
void ModelMouseUp(Programm&, Maustaste, Umschalt, int, int) {}
void LageplanMouseDown(Programm&, Maustaste, Umschalt, int, int) {}
void LageplanMouseUp(Programm&, Maustaste, Umschalt, int, int) {}
void Timer1Timer(Programm&) {}
void FormKeyDown(Programm&, int, Umschalt) {}
void FormMouseWheel(Programm&, int, Umschalt) {}

}  // namespace q3d
