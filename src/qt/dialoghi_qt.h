// The message boxes of the commands over QMessageBox.
#pragma once

#include "core/stato/dialoghi.h"

class QWidget;

namespace velmor::qt {

class DialoghiQt : public Dialoghi {
public:
    // Warning icon and OK.
    void Avviso(const std::string& testo) override;
    // Yes/No; the report question gets the question icon, the others the warning icon.
    bool Domanda(const std::string& testo) override;
    // Error icon and OK.
    void Errore(const std::string& testo) override;

private:
    static QWidget* Padre();
};

}  // namespace velmor::qt
