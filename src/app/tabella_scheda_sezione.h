// The "Sezione generica" tab's table of controls: every control once, placed in the tab's page.
#pragma once

#include "app/scheda_sezione.h"
#include "controlli/tabella.h"

namespace velmor {

// The page the rows lie in (the main window's tab).
inline constexpr const char* PaginaSezione = "TabSheet_SchedaSezione";

// The scroll box and panel holding the "Duttilità" block.
inline constexpr const char* ScorrimentoDuttilita = "ScrollBox_DuttilitaSezione";
inline constexpr const char* ColonnaDuttilita = "Panel_DuttilitaSezione";

const Tabella<TSchedaSezione>& TabellaSchedaSezione();
// The tab's controls bound to m, its "Duttilità" block's after them.
std::vector<ControlloLegato> ControlliSchedaSezione(TSchedaSezione& m);

}  // namespace velmor
