// The building as one web page that opens in any current browser without
// network access: the building in 3D (three.js inside the file, with its
// licence) to turn, zoom and pan with mouse and touch; a slider from layer 1
// to the top that shows the building up to that layer with the layer's
// stones picked out in full colour (those below pale), its name and its
// stones beside it, buttons to step through the layers; the whole stone
// list and the title. The stones of a type and colour share one mesh and
// are placed by their matrices, so a large building stays a small file.
// The address may choose the layer shown first: "Bau.html#lage=3".
#pragma once

#include <string>

#include "ausgabe/bauteile.h"
#include "programm/programm.h"

namespace q3d {

// The data the page's script reads, as JSON.
std::string WebseitenDaten(const Bauteile& teile, const std::string& titel);

// The whole page.
std::string WebseiteText(Programm& P);

bool WebseiteSchreiben(Programm& P, const std::string& pfad, std::string& fehler);

}  // namespace q3d
