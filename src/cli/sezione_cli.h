// velmor-cli sezione: the generic section's properties, ultimate check and stresses per case.
#pragma once

#include "app/caso_sezione.h"
#include "cli/caso.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>

namespace velmor::cli {

using velmor::AiutoSezione;
using velmor::CasoSezione;
using velmor::CombinazioneSezione;
using velmor::DuttilitaSezione;
using velmor::LeggiCasoSezione;
using velmor::NormativaSLESezione;
using velmor::NormativaTASezione;

// The output line of a case (with contorno and meridiano when asked).
nlohmann::ordered_json RisultatoSezione(const CasoSezione& caso, bool curve = true);

// "sezione": one JSON line per case, read and answered as the other commands' cases. 0, or 1 for
// bad input (its message on errori naming the file, the line and the key; the cases before it
// answered).
int ComandoSezione(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const std::string& nome = {});

}  // namespace velmor::cli
