// The message boxes of the commands over QMessageBox.
#pragma once

#include "core/stato/dialoghi.h"

#include <QMessageBox>

#include <functional>

namespace velmor::qt {

// Italian answers, with or without Qt's translations, each with its access key: S, N, A.
void RisposteItaliane(QMessageBox& box);

class DialoghiQt : public Dialoghi {
public:
    // Warning icon and OK.
    void Avviso(const std::string& testo) override;
    // Yes/No; the report question gets the question icon, the others the warning icon.
    bool Domanda(const std::string& testo) override;
    // Error icon and OK.
    void Errore(const std::string& testo) override;

    // Run before every message box: the windows show what the running command has decided so far.
    void PrimaDiMostrare(std::function<void()> aggiorna) { aggiorna_ = std::move(aggiorna); }

private:
    int Mostra(QMessageBox::Icon icona, const std::string& testo, QMessageBox::StandardButtons pulsanti,
               QMessageBox::StandardButton predefinito);

    std::function<void()> aggiorna_;
};

}  // namespace velmor::qt
