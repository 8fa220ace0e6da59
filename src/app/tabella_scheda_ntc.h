// The "Verifiche NTC 2018" tab's table of controls, and where its parts go as the page grows.
#pragma once

#include "app/scheda_ntc.h"
#include "controlli/tabella.h"

#include <vector>

namespace velmor {

const Tabella<TSchedaNTC>& TabellaSchedaNTC();

// The tab's controls bound to m: those of its own table, then those of each block with a table of
// its own that lies in the results' column (its group's parent the column's panel). The views,
// the case file and the fuzzer take them from here.
std::vector<ControlloLegato> ControlliSchedaNTC(TSchedaNTC& m);
// Only read, not changed.
std::vector<ControlloLegato> ControlliSchedaNTC(const TSchedaNTC& m);

// The places of the tab's parts for a page larger than the smallest (990 × 412) by dw × dh, from
// the bound rows: the result blocks (the groups lying in the column's panel, in their order, each
// as high as its model has it now) in as many columns as the room allows, up to three, the drawing
// over what is left; with the height for it, the inputs under the drawing. Every row lying in the page itself, every block and the
// panel get a place.
std::vector<PostoDi> DisponiSchedaNTC(const std::vector<ControlloLegato>& controlli, int dw, int dh);

}  // namespace velmor
