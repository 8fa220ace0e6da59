// View of the shear options dialog.
#pragma once

#include "dialogs/opzioni_taglio.h"
#include "qt/vista_dialogo.h"

namespace velmor::qt {

class VistaOpzioniTaglio : public VistaDialogo {
    Q_OBJECT
public:
    VistaOpzioniTaglio(TForm_OpzioniT& modello, Dialoghi& dialoghi, QWidget* padre = nullptr);

    TForm_OpzioniT& Modello() { return m_; }

private:
    TForm_OpzioniT& m_;
};

}  // namespace velmor::qt
