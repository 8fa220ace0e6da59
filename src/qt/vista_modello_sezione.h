// View of the generic section's "Modello..." dialog: its controls from its table, the preview
// repainted after every change.
#pragma once

#include "dialogs/modello_sezione.h"
#include "qt/vista_dialogo.h"

namespace velmor::qt {

class PaintBox;

class VistaModelloSezione : public VistaDialogo {
    Q_OBJECT
public:
    VistaModelloSezione(TForm_ModelloSezione& modello, Dialoghi& dialoghi, QWidget* padre = nullptr);

    TForm_ModelloSezione& Modello() { return m_; }

private:
    void Ok();
    void Annulla();
    void Ridisegna();

    TForm_ModelloSezione& m_;
    PaintBox* anteprima_ = nullptr;
};

}  // namespace velmor::qt
