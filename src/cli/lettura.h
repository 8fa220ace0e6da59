// velmor-cli's input: the program's one reading of cases, as its own names.
#pragma once

#include "app/lettura_casi.h"
#include "cli/caso.h"

namespace velmor::cli {

using velmor::CasoLetto;
using velmor::LeggiCasi;
using velmor::LettoreCasi;
using velmor::LimitiCaso;
using velmor::LimitiLettura;
using velmor::RigheChiavi;

}  // namespace velmor::cli
