/*
 * Sets up the start state; io.textdatei may point into the object itself.
 */
#include "programm/programm.h"

namespace q3d {

Programm::Programm(Ports ports) : io(ports), Bauwerk(1) {
    if (!io.textdatei) io.textdatei = &Dateisystem;
    Sicht.SzModel.Kapazitaet = ModelKapazitaet;
}

}  // namespace q3d
