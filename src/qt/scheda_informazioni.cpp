// Information tab: its table's widgets.
#include "qt/scheda_informazioni.h"

#include "app/scheda_informazioni.h"
#include "qt/vista_tabella.h"

namespace velmor::qt {

void CostruisciSchedaInformazioni(QWidget* s, Legame& legame) {
    // Fixed texts: one model serves every window.
    static TSchedaInformazioni informazioni;
    CostruisciDaTabella(s, "TabSheet_SchedaInformazioni", Lega(TabellaSchedaInformazioni(), informazioni),
                        {legame, {}});
}

}  // namespace velmor::qt
