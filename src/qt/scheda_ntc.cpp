// NTC 2018 tab view: its table's widgets, placed for the page's size by the tab's model.
#include "qt/scheda_ntc.h"

#include "app/tabella_scheda_ntc.h"
#include "qt/vista_tabella.h"

#include <memory>
#include <utility>
#include <vector>

namespace velmor::qt {

std::function<void(int, int)> CostruisciSchedaNTC(QWidget* scheda, TSchedaNTC& m, Legame& legame,
                                                  const Esecutore& esegui,
                                                  const std::function<QWidget*(QWidget* padre)>& disegno) {
    auto controlli = std::make_shared<const std::vector<ControlloLegato>>(ControlliSchedaNTC(m));
    CostruisciDaTabella(scheda, "TabSheet_SchedaNTC", *controlli,
                        {legame, esegui, {}, {}, [&](const DatiControllo&, QWidget* padre) { return disegno(padre); }});
    // The page's last growth: a block opened or shut moves those under it at the same size.
    auto misura = std::make_shared<std::pair<int, int>>(0, 0);
    legame.Aggiungi([scheda, controlli, misura] {
        DisponiPosti(scheda, DisponiSchedaNTC(*controlli, misura->first, misura->second));
    });
    return [scheda, controlli, misura](int dw, int dh) {
        *misura = {dw, dh};
        DisponiPosti(scheda, DisponiSchedaNTC(*controlli, dw, dh));
    };
}

}  // namespace velmor::qt
