// The "Sezione generica" tab's widgets, made from the tab's table and bound to its model; its
// drawing area paints the model's drawing whenever it is shown.
#pragma once

#include "app/scheda_sezione.h"
#include "qt/legame.h"

#include <functional>

class QWidget;

namespace velmor::qt {

// Returns what places the tab's widgets for a page larger than the smallest one by dw × dh; area
// is set to the drawing area's widget.
std::function<void(int dw, int dh)> CostruisciSchedaSezione(QWidget* scheda, TSchedaSezione& modello, Legame& legame,
                                                            const Esecutore& esegui, QWidget*& area);

}  // namespace velmor::qt
