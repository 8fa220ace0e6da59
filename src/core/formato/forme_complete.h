// The number forms worked out the long way, on the value's shortest decimal digits, for every
// double: the public forms take shortcuts where they are sure to give the very same text.
#pragma once

#include "core/formato/formato.h"

#include <string>

namespace velmor::dettaglio {

std::string FormaGeneraleCompleta(double valore, const Separatori& sep);
std::string FormaRaggruppataCompleta(double valore, int p, int d, const Separatori& sep);

}  // namespace velmor::dettaglio
