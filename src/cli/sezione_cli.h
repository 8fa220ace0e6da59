// velmor-cli sezione: the generic section's properties, ultimate check and stresses per case.
#pragma once

#include "cli/sezione_lettura.h"
#include "core/sezione/curvatura.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>

namespace velmor::cli {

// The "duttilita" object of a curve (curvatures in 1/m): the confinement (its hoops' figures when
// staffe), the yield and ultimate points, μχ against the demand, the bilinear and, with curve, the
// curve as [χ, M] pairs. Shared by sezione and ntc.
nlohmann::ordered_json BloccoDuttilita(const sezione::CurvaMomentoCurvatura& curva,
                                       const std::optional<sezione::Confinamento>& confinamento, bool staffe,
                                       const sezione::Nucleo& nucleo, std::optional<double> domanda, bool curva_intera);

// The output line of a case (with contorno and meridiano when asked).
nlohmann::ordered_json RisultatoSezione(const CasoSezione& caso, bool curve = true);

// "sezione": one JSON line per case, read and answered as the other commands' cases. 0, or 1 for
// bad input (its message on errori naming the file, the line and the key; the cases before it
// answered).
int ComandoSezione(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const std::string& nome = {});

}  // namespace velmor::cli
