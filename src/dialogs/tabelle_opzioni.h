// The options dialogs' tables of controls.
#pragma once

#include "controlli/tabella.h"
#include "dialogs/opzioni_ntc.h"
#include "dialogs/opzioni_ptf.h"
#include "dialogs/opzioni_taglio.h"

namespace velmor {

const Tabella<TForm_OpzioniPTF>& TabellaOpzioniPTF();
const Tabella<TForm_OpzioniT>& TabellaOpzioniT();
const Tabella<TForm_OpzioniNTC>& TabellaOpzioniNTC();

}  // namespace velmor
