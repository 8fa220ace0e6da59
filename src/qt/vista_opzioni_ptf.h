// View of the PTF options dialog.
#pragma once

#include "dialogs/opzioni_ptf.h"
#include "qt/vista_dialogo.h"

namespace velmor::qt {

class VistaOpzioniPTF : public VistaDialogo {
    Q_OBJECT
public:
    VistaOpzioniPTF(TForm_OpzioniPTF& modello, Dialoghi& dialoghi, QWidget* padre = nullptr);

    TForm_OpzioniPTF& Modello() { return m_; }

private:
    void Ok();
    void Abort();

    TForm_OpzioniPTF& m_;
};

}  // namespace velmor::qt
