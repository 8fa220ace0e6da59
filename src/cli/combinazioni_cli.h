// velmor-cli on a case with load combinations: each row run as the case alone with that row's
// actions, one JSON line with every row's result and the governing row.
#pragma once

#include "cli/comandi.h"

#include <ostream>

namespace velmor::cli {

// "verifica": {"combinazioni": [{"Nome", "risultato": the line of the case with the row's M, N,
// T}, ...], "governante": index from 0, or null when no row completed}, and its newline. The line
// goes out row by row as the rows are run, so that neither time nor memory grows faster than the
// table: what is kept of a row is only what decides the governing one.
void VerificaCombinazioni(const Caso& caso, std::ostream& uscita, const Osservatore& osserva = {});

// "ntc": the same, the row's actions as MEd, NEd, VEd and each result the "ntc" line.
void NTCCombinazioni(const Caso& caso, std::ostream& uscita, const Osservatore& osserva = {});

}  // namespace velmor::cli
