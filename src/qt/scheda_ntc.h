// The "Verifiche NTC 2018" tab's widgets: summary, materials, actions, commands and results,
// bound to the tab's model; the drawing area is the main window's.
#pragma once

#include "app/form_main.h"
#include "qt/legame.h"

#include <functional>

class QWidget;

namespace velmor::qt {

// Returns what places the tab's widgets for a page larger than the smallest one by dw × dh: the
// result blocks side by side as the room allows, the drawing area over what is left.
std::function<void(int dw, int dh)> CostruisciSchedaNTC(QWidget* scheda, QWidget* areaDisegno, TSchedaNTC& modello,
                                                        Legame& legame, const Esecutore& esegui);

}  // namespace velmor::qt
