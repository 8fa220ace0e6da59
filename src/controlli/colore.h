// Background colours a result field can take: the windows' decision, shown by each view.
#pragma once

namespace velmor {

enum class ColoreCampo {
    Finestra,  // the system window colour
    Rosso,     // RGB(255, 0, 0): above its limit
    Arancio,   // RGB(255, 148, 41): shear reinforcement needed
};

}  // namespace velmor
