// Information tab: its table's widgets, the program's icon drawn here.
#include "qt/scheda_informazioni.h"

#include "app/scheda_informazioni.h"
#include "qt/icone.h"
#include "qt/vista_tabella.h"

#include <QLabel>

namespace velmor::qt {

void CostruisciSchedaInformazioni(QWidget* s, Legame& legame) {
    // Fixed texts: one model serves every window.
    static TSchedaInformazioni informazioni;
    CostruisciDaTabella(s, "TabSheet_SchedaInformazioni", Lega(TabellaSchedaInformazioni(), informazioni),
                        {legame, {}, {}, {}, [](const DatiControllo&, QWidget* padre) {
                             auto* icona = new QLabel(padre);
                             icona->setPixmap(Caschetto(32));
                             return icona;
                         }});
}

}  // namespace velmor::qt
