// The "Informazioni" tab: program, author, notes and bibliography. Static content, no events.
#pragma once

class QWidget;

namespace velmor::qt {

void CostruisciSchedaInformazioni(QWidget* scheda);

}  // namespace velmor::qt
