// The report as plain UTF-8 text, for the terminal and for comparing reports line by line.
#pragma once

#include "report/documento.h"

#include <string>
#include <vector>

namespace velmor {

// Lines joined with "\n"; raised digits become superscript digits (cm⁴), lowered ones subscript
// digits; every other character as written. A picture shows as "[immagine W × H pixel]".
std::string TestoSemplice(const std::vector<Riga>& righe);
std::string TestoSemplice(const DocumentoRelazione& documento);

}  // namespace velmor
