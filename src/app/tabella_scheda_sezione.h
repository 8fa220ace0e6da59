// The "Sezione generica" tab's table of controls: every control once, placed in the tab's page.
#pragma once

#include "app/scheda_sezione.h"
#include "controlli/tabella.h"

namespace velmor {

// The page the rows lie in (the main window's tab).
inline constexpr const char* PaginaSezione = "TabSheet_SchedaSezione";

const Tabella<TSchedaSezione>& TabellaSchedaSezione();

}  // namespace velmor
