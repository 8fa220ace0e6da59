// Background colours a result field can take.
#pragma once

namespace velmor {

enum class ColoreCampo {
    Finestra,  // the system window colour
    Rosso,     // RGB(255, 0, 0): above its limit
    Arancio,   // RGB(255, 148, 41): shear reinforcement needed
};

}  // namespace velmor
