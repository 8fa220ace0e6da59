// The main window's table of controls: its first tab's controls and the tabs themselves.
#pragma once

#include "app/form_main.h"
#include "controlli/tabella.h"

namespace velmor {

const Tabella<TFormMain>& TabellaFormMain();

}  // namespace velmor
