// "Drucken": the picture of the building view on one page.
#pragma once

#include "programm/programm.h"

namespace q3d {

// Bottom of the printed picture: 62.1 % of the page height.
int DruckHoehe(int seitenHoehe);

void Drucken1Click(Programm& P);

}  // namespace q3d
