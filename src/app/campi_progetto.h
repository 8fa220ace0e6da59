// The reinforcement fields "Progetta" writes: a designed area in the form its field shows.
#pragma once

#include "core/formato/formato.h"
#include "core/progetto/progetto.h"

#include <string>

namespace velmor {

// N(6, decimals) with no thousands separator, which a field does not read back; it reads back as
// the area's value.
std::string TestoArea(const AreaProgetto& area, const Separatori& sep);

}  // namespace velmor
