// Reinforcement seen from the compressed edge: A', As, d', d, and the circle's radii.
#pragma once

#include "core/stato/stato_calcolo.h"

namespace velmor {

// From Asup, Csup, Ainf, Cinf (and Ccir for the circle) as entered, the sign of M, the shape and its
// sizes: ArmCompressa, ArmTesa, CoprifCompresso, AltezzaUtile; for the circle Raggio and
// RaggioArmCirc as well. M = 0 compresses the top edge. Sizes so large that d or the ring's radius
// overflow raise ErroreCalcolo before anything is written. Without raggiCircolari the circle's
// radii are left to the caller (the window reads Acir and Ccir after the edges).
void DerivaArmature(TStatoCalcolo& st, bool raggiCircolari = true);

// (Diam − 2·Ccir)/2, or ErroreCalcolo when it is not a finite number.
double RaggioArmaturaCircolare(double Diam, double Ccir);

}  // namespace velmor
