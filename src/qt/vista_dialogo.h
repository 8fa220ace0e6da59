// What the dialog views share: fixed size, centred on the screen, a model shown through its
// bindings, handlers run with their errors sent to the message boxes.
#pragma once

#include "core/stato/dialoghi.h"
#include "qt/legame.h"

#include <QDialog>

#include <exception>

namespace velmor::qt {

class VistaDialogo : public QDialog {
    Q_OBJECT
public:
    VistaDialogo(Dialoghi& dialoghi, QWidget* padre, int larghezza, int altezza);

    // Copies the model into the widgets.
    void Aggiorna() { legame_.MostraTutto(); }

    // Runs a model handler as the event loop would: an error ends it and goes to the message box.
    // The model is then shown again.
    template <class F>
    bool Esegui(F&& gestore) {
        bool riuscito = true;
        try {
            gestore();
        } catch (const std::exception& e) {
            riuscito = false;
            dialoghi_.Errore(e.what());
        }
        Aggiorna();
        return riuscito;
    }

protected:
    void showEvent(QShowEvent* evento) override;

    Legame legame_;
    Dialoghi& dialoghi_;
};

// Centres a top-level window on its screen.
void CentraSulloSchermo(QWidget& finestra);

}  // namespace velmor::qt
