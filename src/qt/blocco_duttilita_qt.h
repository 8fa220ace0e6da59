// The NTC tab's "Duttilità" block as widgets, made from its table, with its moment–curvature chart.
#pragma once

#include "app/blocco_duttilita.h"
#include "qt/legame.h"

class QWidget;

namespace velmor::qt {

// The block's group inside padre (the results column's panel), at its top left corner; its chart
// repainted whenever the bindings show the model.
QWidget* CostruisciBloccoDuttilita(QWidget* padre, TBloccoDuttilita& modello, Legame& legame, const Esecutore& esegui);

}  // namespace velmor::qt
