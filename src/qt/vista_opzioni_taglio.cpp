// Shear options dialog: reinforcement make-up and diameters, neutral-axis drawing, Abort/OK.
#include "qt/vista_opzioni_taglio.h"

#include "dialogs/tabelle_opzioni.h"
#include "qt/vista_tabella.h"

namespace velmor::qt {

VistaOpzioniTaglio::VistaOpzioniTaglio(TForm_OpzioniT& m, Dialoghi& dialoghi, QWidget* padre)
    : VistaDialogo(dialoghi, padre, 318, 230), m_(m) {
    setObjectName(QStringLiteral("Form_OpzioniT"));
    CostruisciDaTabella(this, "Form_OpzioniT", Lega(TabellaOpzioniT(), m),
                        {.legame = legame_,
                         .esegui = [this](const std::function<void()>& g) { Esegui(g); },
                         .conferma =
                             [this] {
                                 Esegui([this] { m_.BitBtn_OkClick(); });
                                 accept();
                             },
                         .annulla =
                             [this] {
                                 Esegui([this] { m_.BitBtn_AbortClick(); });
                                 reject();
                             },
                         .testoSenzaGestore = true});

    setWindowTitle(Qs(m.Caption));
    Aggiorna();
}

}  // namespace velmor::qt
