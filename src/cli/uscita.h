// What velmor-cli prints: the outcome, the messages, the whole state and the results panel.
#pragma once

#include "cli/caso.h"
#include "cli/lettura.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace velmor::cli {

// Every field of the calculation state by its name; a non-finite number as null.
nlohmann::ordered_json StatoJson(const TStatoCalcolo& st);

// "ok", "rifiutata" or "errore" from how the program ended the case.
std::string Esito(const Programma& p, bool inserito);

// The output line of a verification.
nlohmann::ordered_json RisultatoVerifica(const Programma& p, bool inserito);
// The same line written straight into riga (appended, no newline).
void ScriviVerifica(std::string& riga, const Programma& p, bool inserito);

// The output line of the NTC 2018 tab: outcome, messages, materials, bending check, domain; null
// where a value does not exist. Without dominio, the line leaves the domain out (a table gives it
// once for all its rows).
nlohmann::ordered_json RisultatoNTC(const Programma& p, bool inserito, bool dominio = true);
// The domain as the line gives it: [[N, M], ...].
nlohmann::ordered_json DominioJson(const std::vector<ntc::PuntoNM>& dominio);

// The output line of a design: outcome, messages, state and the three reinforcement fields.
nlohmann::ordered_json RisultatoProgetto(const Programma& p, bool inserito);
void ScriviProgetto(std::string& riga, const Programma& p, bool inserito);

}  // namespace velmor::cli
