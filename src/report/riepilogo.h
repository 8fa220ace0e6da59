// The summary of the report's checks: each entry records its checks as it is written, and
// "Riepilogo" appends them as one table.
#pragma once

#include "core/formato/formato.h"
#include "core/stato/stato_calcolo.h"
#include "report/relazione.h"
#include "report/scrivi_ntc.h"
#include "report/scrivi_sezione.h"
#include "report/scrivi_verifica.h"

#include <string>
#include <vector>

namespace velmor {

// Verdicts of the summary.
inline constexpr const char* EsitoRiepilogoOk = "OK";
inline constexpr const char* EsitoRiepilogoNo = "NON OK";
inline constexpr const char* EsitoRiepilogoArmature = "ARM.";     // verified with shear reinforcement
inline constexpr const char* EsitoRiepilogoNonCalcolata = "N.C.";  // not computable

// NTC 2018 paragraphs of the checks.
inline constexpr const char* ParagrafoPressoflessione = "4.1.2.3.4";
inline constexpr const char* ParagrafoTaglio = "4.1.2.3.5";
inline constexpr const char* ParagrafoFessurazione = "4.1.2.2.4";

// The checks of a first-tab entry numbered stato.NumVerifica, from the verified state: the
// concrete's compression (and, where the concrete is stretched, its tension) and the steel against
// their allowable stresses, the same limits that mark the results red; in the shear mode TauMax
// against TauC0 and TauC1. Under "TA D.M. 9/1/1996" the checks are named "TA ...", under
// "SLE D.M. 14/1/2008" "SLE ...".
std::vector<VerificaRiepilogo> VerificheDi(const TStatoCalcolo& stato, const ControlliRelazione& controlli,
                                           const std::string& elemento, const Separatori& sep = {});

// The checks of an NTC 2018 entry numbered voce: bending with axial force, shear and cracking,
// each where it was asked for (computed, or its reason for not being computable).
std::vector<VerificaRiepilogo> VerificheDi(int voce, const VerificaNTC& verifica, const std::string& elemento,
                                           const Separatori& sep = {});

// The checks of a generic-section entry numbered voce: bending with axial force about both axes
// (|MEd| against |MRd| along its direction) and the stresses (σc,max and the largest |σs| against
// their limits), each computed or its reason for not being computable.
std::vector<VerificaRiepilogo> VerificheDi(int voce, const VerificaSezione& verifica, const std::string& elemento,
                                           const Separatori& sep = {});

// Appends the table "RIEPILOGO DELLE VERIFICHE" of relazione.Riepilogo: one row per check, in
// fixed pitch, the rows of an exceeded limit in red; an element's name wider than its column on a
// line of its own above its row. The format in force before is put back after.
void ScriviRiepilogo(Relazione& relazione, const Separatori& sep = {});

}  // namespace velmor
