// Menu "Material" / "Ergänzung …": which boxes to add to the selection so
// that the building's missing stones are all there, shown in a list window
// with a button that takes the addition over into the selection.
#pragma once

#include <functional>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "material/ergaenzung_suche.h"
#include "programm/programm.h"

namespace q3d {

inline constexpr const char* KeineFehlendenSteine = "Es fehlen keine Steine.";

// The search for the building and selection of P: one entry of Bedarf per
// stone type and colour that lacks stones (listed in `paare` as stone and
// colour), one box per box kind, with as many free as its check boxes leave.
ErgaenzungsAufgabe ErgaenzungsAufgabeVon(const Programm& P, std::vector<std::pair<int, int>>& paare);

// Builds the list into MatTab: the boxes to add ("Kasten", "Anzahl",
// "Steine") with the total row; stones that no box can still bring follow
// apart under "Kein Kasten hält:" ("Stein", "Manko"). When no box helps at
// all, only those stones are listed. Remembers the addition for the
// take-over; the result is Moeglich when boxes were found, with the Manko
// of the stones left over.
ErgaenzungsLoesung ErgaenzungListe(Programm& P, const std::function<bool()>& weiter = {});

// Adds the list window to the main window, hidden.
void ErgaenzungAufbauen(Formular& f);

// Said after the list when the user stopped the search.
inline constexpr const char* ErgaenzungAbgebrochen =
    "Die Suche wurde abgebrochen: die Liste zeigt die kleinste bis dahin gefundene Ergänzung.";

void Ergaenzung1Click(Programm& P);
// Button "Übernehmen": the addition joins KastenAnz, the stock is computed
// anew from the counted boxes.
void ErgUebernehmenClick(Programm& P);
void SchliessErgaenzungClick(Programm& P);

}  // namespace q3d
