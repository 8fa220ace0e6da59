// A grid control shown as a table widget: the model's cells copied in when they change, a cell
// typed, Ins, Canc, Ctrl+V, Ctrl+Z and Ctrl+Y forwarded as the grid's events.
#pragma once

#include "controlli/controlli.h"
#include "qt/legame.h"

#include <QTableWidget>

#include <functional>

namespace velmor::qt {

class TabellaGriglia : public QTableWidget {
public:
    // gestore: the grid's handler on its window (none: the grid only shows).
    TabellaGriglia(Griglia& griglia, std::function<void()> gestore, Esecutore esegui, QWidget* padre);

    // The model shown: the cells rebuilt only when its rows changed since last shown.
    void Mostra();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Invia(EventoGriglia evento);

    Griglia& griglia_;
    std::function<void()> gestore_;
    Esecutore esegui_;
    unsigned mostrata_ = ~0u;
    bool inMostra_ = false;
};

}  // namespace velmor::qt
