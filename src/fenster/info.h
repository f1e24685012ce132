// The menu "Info": "Hilfe" tells what the clipboard's metafile picture is.
#pragma once

#include "programm/programm.h"

namespace q3d {

void Hilfe1Click(Programm& P);
// "Handbuch": the manual in a window of its own.
void Handbuch1Click(Programm& P);

}  // namespace q3d
