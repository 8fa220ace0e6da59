// velmor-cli sezione: the generic section's properties, ultimate check and stresses per case.
#pragma once

#include "cli/sezione_lettura.h"

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace velmor::cli {

// The output line of a case (with contorno and meridiano when asked).
nlohmann::ordered_json RisultatoSezione(const CasoSezione& caso, bool curve = true);

// "sezione": one JSON line per case, as the other commands read and answer them. 0, or 1 for bad
// input (its message on errori naming the line and the key; the cases before it answered).
int ComandoSezione(std::istream& ingresso, std::ostream& uscita, std::ostream& errori);

}  // namespace velmor::cli
