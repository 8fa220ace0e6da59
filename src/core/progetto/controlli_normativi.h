// The code's limits on the longitudinal steel of members under centred compression.
#pragma once

#include "core/stato/didascalie.h"
#include "core/stato/dialoghi.h"
#include "core/stato/stato_calcolo.h"

namespace velmor {

// Under the allowable-stress code, in the bending mode, with M = 0 and N > 0: one warning for each
// broken limit (minimum bars, 0.8 % of the concrete needed, 0.3 % and 6 % of the section).
void ControlliNormativi(const TStatoCalcolo& st, Normativa normativa, bool ptFlessione, Dialoghi& dialoghi);

}  // namespace velmor
