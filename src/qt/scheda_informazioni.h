// The "Informazioni" tab: program, author, notes and bibliography, from its table. Static content,
// no events.
#pragma once

#include "qt/legame.h"

class QWidget;

namespace velmor::qt {

void CostruisciSchedaInformazioni(QWidget* scheda, Legame& legame);

}  // namespace velmor::qt
