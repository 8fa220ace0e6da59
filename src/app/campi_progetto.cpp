// A designed area as its field shows it.
#include "app/campi_progetto.h"

namespace velmor {

std::string TestoArea(const AreaProgetto& area, const Separatori& sep) {
    return FormaRaggruppata(area.valore, 6, area.decimali, Separatori{sep.decimale, ""});
}

}  // namespace velmor
