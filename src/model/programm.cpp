/*
 * Creates slot 0 and fills in a missing textdatei before the main window is built.
 */
#include "model/programm.h"

#include "fenster/hauptfenster.h"

namespace q3d {

Programm::Programm(Ports ports) : io(ports), Bauwerk(1) {
    if (!io.textdatei) io.textdatei = &Dateisystem;
    Sicht.SzModel.Kapazitaet = ModelKapazitaet;
    HauptfensterAufbauen(*this);
}

}  // namespace q3d
