// A drawing of the program in the report: the picture after its entry, and its numbered caption.
#pragma once

#include "report/relazione.h"

#include <memory>
#include <string>

namespace velmor {

// The drawings' titles.
inline constexpr const char* TitoloFiguraFlessione = "Sezione e zona compressa";
inline constexpr const char* TitoloFiguraTaglio = "Sezione e diagramma delle \u03c4";
inline constexpr const char* TitoloFiguraNTC = "Dominio N\u2013M";

// "Figura N - titolo".
std::string Didascalia(int numero, const std::string& titolo);

// Appends the picture on a line of its own and, below it, its caption numbered after the report's
// figures so far (relazione.NumFigura, raised by one), in black regular 10-pt type; a blank line
// after. The format in force before is put back after, so the next entry starts as it would without
// the figure. Nothing without a picture.
void ScriviFigura(Relazione& relazione, std::shared_ptr<const Immagine> immagine, const std::string& titolo);

}  // namespace velmor
