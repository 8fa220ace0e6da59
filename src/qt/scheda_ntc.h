// The "Verifiche NTC 2018" tab's widgets, made from its table and bound to the tab's model; the
// drawing area is the main window's.
#pragma once

#include "app/form_main.h"
#include "qt/legame.h"

#include <functional>

class QWidget;

namespace velmor::qt {

// Makes the tab's widgets in scheda, the drawing area through disegno. Returns what places them
// for a page larger than the smallest one by dw × dh.
std::function<void(int dw, int dh)> CostruisciSchedaNTC(QWidget* scheda, TSchedaNTC& modello, Legame& legame,
                                                        const Esecutore& esegui,
                                                        const std::function<QWidget*(QWidget* padre)>& disegno);

}  // namespace velmor::qt
