// NTC 2018 tab view: its table's widgets, placed for the page's size by the tab's model.
#include "qt/scheda_ntc.h"

#include "app/tabella_scheda_ntc.h"
#include "qt/vista_tabella.h"

#include <memory>
#include <vector>

namespace velmor::qt {

std::function<void(int, int)> CostruisciSchedaNTC(QWidget* scheda, TSchedaNTC& m, Legame& legame,
                                                  const Esecutore& esegui,
                                                  const std::function<QWidget*(QWidget* padre)>& disegno) {
    auto controlli = std::make_shared<const std::vector<ControlloLegato>>(ControlliSchedaNTC(m));
    CostruisciDaTabella(scheda, "TabSheet_SchedaNTC", *controlli,
                        {legame, esegui, {}, {}, [&](const DatiControllo&, QWidget* padre) { return disegno(padre); }});
    return [scheda, controlli](int dw, int dh) { DisponiPosti(scheda, DisponiSchedaNTC(*controlli, dw, dh)); };
}

}  // namespace velmor::qt
