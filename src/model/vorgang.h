// Operations as a whole: every history entry carries the number of the
// operation that recorded it, so that "Vorgang zurücknehmen" takes back a
// copy of 90 stones in one step, and what was taken back can be done again
// ("Wiederholen") until a new change is recorded.
#pragma once

#include <cstdint>

#include "programm/programm.h"

namespace q3d {

// Brackets one operation: every entry recorded while one is open (also by
// operations it calls) belongs to the same operation. An entry recorded
// outside any bracket is an operation of its own.
class Vorgang {
public:
    explicit Vorgang(Programm& P);
    ~Vorgang();
    Vorgang(const Vorgang&) = delete;
    Vorgang& operator=(const Vorgang&) = delete;

private:
    Programm& P_;
};

// The operation number for the next entry (used by HistorieEintragen).
std::int32_t VorgangNummer(Programm& P);

// Empties the history and with it what could be done again.
void HistorieLeeren(Programm& P);

// Takes back the last history entry without redrawing; remembers it for
// "Wiederholen" as a step of its own (einzeln) or as part of the step begun
// last. False when the history is empty.
bool EintragZuruecknehmen(Programm& P, bool einzeln);

// Menu "Vorgang zurücknehmen": every entry of the last operation, one redraw.
void VorgangZuruecknehmen(Programm& P);
// Menu "Wiederholen": the step taken back last, entry by entry as it was
// taken back, one redraw. Nothing when there is none.
void Wiederholen(Programm& P);
bool WiederholenMoeglich(const Programm& P);

void VorgangZurueck1Click(Programm& P);
void Wiederholen1Click(Programm& P);

}  // namespace q3d
