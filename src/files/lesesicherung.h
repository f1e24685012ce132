// What reading a file may change, kept while the file is read: a file that
// fails, in whatever line, leaves the program exactly as it was before,
// so that a save afterwards can never put a fragment over a good file.
#pragma once

#include <cstdint>
#include <string>

#include "files/steinzeilen.h"
#include "programm/programm.h"

namespace q3d {

class Lesesicherung {
public:
    enum class Art {
        Uebernehmen,  // opening: the building is discarded anyway, so it is taken over, not copied
        Kopieren,     // attaching: the building stays and grows
    };
    Lesesicherung(Programm& P, Art art);
    Lesesicherung(const Lesesicherung&) = delete;
    Lesesicherung& operator=(const Lesesicherung&) = delete;

    // Puts everything back and redraws the views as they were.
    void Zurueck();

private:
    Programm& P_;
    Art art_;
    BWT bauwerk_;
    std::int32_t anzSteine_, anzHist_, refEcke_;
    HistT historie_;
    VorgangZustand vorgaenge_;
    std::string titel_;
    Matrix sicht_;
    Bfl* aktSzene_;
    LagenZustand lagen_;
    MaterialZustand material_;
    bool planSichtbar_;
};

// Ends a read that did not finish (`stand` not Fertig): closes the file,
// puts everything back and then says why, naming the line and the file.
// Always false.
bool LesenZuruecknehmen(Programm& P, Lesesicherung& vorher, Lesestand stand, const std::string& grund,
                        const std::string& pfad);

}  // namespace q3d
