// The bar-area calculators' tables of controls.
#pragma once

#include "controlli/tabella.h"
#include "dialogs/calcolo_area_arm.h"
#include "dialogs/calcolo_area_arm_doppia.h"

namespace velmor {

const Tabella<TForm_CalcoloAreaArmLongDoppia>& TabellaCalcoloAreaDoppia();
const Tabella<TForm_CalcoloAreaArmLong>& TabellaCalcoloAreaCircolare();

}  // namespace velmor
