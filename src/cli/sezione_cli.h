// velmor-cli sezione: the generic section's properties, ultimate check and stresses per case.
#pragma once

#include "app/caso_sezione.h"
#include "cli/caso.h"
#include "core/sezione/curvatura.h"
#include "graphics/canvas.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>

namespace velmor::cli {

using velmor::AiutoSezione;
using velmor::CasoSezione;
using velmor::CombinazioneSezione;
using velmor::DuttilitaSezione;
using velmor::LeggiCasoSezione;
using velmor::NormativaSLESezione;
using velmor::NormativaTASezione;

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

// The size of each of the generic section's drawings, px.
inline constexpr int LarghezzaDisegnoSezione = 375, AltezzaDisegnoSezione = 400;

// A case's drawings on area: the section (with the elastic solution when asked, else the ultimate
// check's governing configuration) and, when the ultimate check is asked and the area is three
// drawings wide, the Mx–My contour at NEd with every combination's point and the meridian N–M
// curve, side by side, for the case's actions or the governing combination's. riga gets the
// case's output line, the one "sezione" prints.
void DisegniSezione(Canvas& area, const CasoSezione& caso, nlohmann::ordered_json& riga);

// "disegna --sezione": one case, its drawings as one SVG document in svg, its output line in riga.
// 0, or 1 for bad input (its message on errori) or more than one case.
int ComandoDisegnaSezione(std::istream& ingresso, std::string& svg, nlohmann::ordered_json& riga,
                          std::ostream& errori, const std::string& nome = {});

}  // namespace velmor::cli
