// The builder of the soak test: one random user action per call, through
// the same handlers the window calls (palette, colour fields, mouse on the
// three images with their timer, keys, wheel, menu, panels and dialogs).
#pragma once

#include <string>
#include <vector>

#include "fenster/interaktion.h"
#include "soak_ports.h"
#include "welt.h"

namespace q3d::soak {

// What an action may do to the stones, as far as the checks need to know.
enum class Wirkung {
    Sonst,
    Setzen,     // places stones: each new one lies on the 0.001 grid
    Lesen,      // reads stones from a file: the same
    Versetzen,  // copies or moves the marked group by a shift
    Drehen,     // turns the marked group
    Ganzes,     // may turn or shift the whole building (not recorded for undo)
};

struct Schritt {
    std::string text;  // what the user did, for the account of a failure
    Wirkung wirkung = Wirkung::Sonst;
    bool modell = false;    // ends in a fresh preview
    bool beendet = false;   // the program was closed
    bool aktuellBleibt = false;  // the current stone stays (attaching a subassembly)
};

class Fahrer {
public:
    // maxSteine: above this many stones the builder clears up more often.
    Fahrer(Welt& w, Zufall& z, int maxSteine);
    Schritt Naechster();
    // n steps back, by the key and the menu item in turn.
    void Zuruecknehmen(int n);

private:
    Schritt Stein();
    Schritt Farbe();
    Schritt BauKlick();
    Schritt BauHalten();
    Schritt BauMaus();
    Schritt ModelMaus();
    Schritt Taste();
    Schritt Rad();
    Schritt Menue(const std::string& nur = {});
    Schritt Panel();
    Schritt Lageplan();
    Schritt Aufraeumen();
    Schritt Aktivieren();

    Umschalt Modifikatoren();
    Bildpunkt Zielpunkt(const Bfl& sz, int breite, int hoehe);
    Bildpunkt PlanZielpunkt();
    bool PlanSichtbar() const;
    int NichtGeloescht() const;

    Welt& w_;
    Programm& P;
    Zufall& z_;
    int maxSteine_;
    std::vector<std::string> knoepfe_;  // palette buttons of stones with a plan
};

}  // namespace q3d::soak
