// Reinforcement seen from the compressed edge: A', As, d', d, and the circle's radii.
#pragma once

#include "core/stato/stato_calcolo.h"

namespace velmor {

// From Asup, Csup, Ainf, Cinf (and Ccir for the circle) as entered, the sign of M, the shape and its
// sizes: ArmCompressa, ArmTesa, CoprifCompresso, AltezzaUtile; for the circle Raggio and
// RaggioArmCirc as well. M = 0 compresses the top edge.
void DerivaArmature(TStatoCalcolo& st);

}  // namespace velmor
