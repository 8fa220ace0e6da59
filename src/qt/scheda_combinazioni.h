// The "Combinazioni" tab's widgets: the table editable in place, its commands and keys, the
// results of each row with the first tab's colours, the governing rows marked.
#pragma once

#include "app/combinazioni.h"
#include "qt/legame.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QTableWidget;

namespace velmor::qt {

class VistaCombinazioni : public QWidget {
    Q_OBJECT
public:
    // esegui runs a handler of the model and shows the whole window again.
    VistaCombinazioni(TSchedaCombinazioni& modello, Legame& legame, Esecutore esegui, QWidget* padre);

    // The table from the model, when it has changed since last shown.
    void MostraTabella();
    // What Ctrl+V does: the clipboard's text as a pasted block.
    void Incolla();
    // "Importa CSV...": a file chosen and its text imported.
    void ImportaCSV();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // The table takes the room; the buttons and the lines above it keep their places.
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Esegui(const std::function<void()>& gestore);
    // The progress line, in the model and on the screen at once (a long check paints meanwhile).
    void MostraAvanzamento(std::string testo);

    TSchedaCombinazioni& m_;
    Esecutore esegui_;
    std::vector<ControlloLegato> controlli_;
    QTableWidget* tabella_ = nullptr;
    QLabel* avanzamento_ = nullptr;
    Label* testoAvanzamento_ = nullptr;
    unsigned versioneMostrata_ = ~0u;
};

}  // namespace velmor::qt
