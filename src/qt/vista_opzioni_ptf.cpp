// PTF options dialog: design options above, coefficients n and ξ below, Abort, OK and the defaults.
#include "qt/vista_opzioni_ptf.h"

#include "dialogs/tabelle_opzioni.h"
#include "qt/vista_tabella.h"

namespace velmor::qt {

VistaOpzioniPTF::VistaOpzioniPTF(TForm_OpzioniPTF& m, Dialoghi& dialoghi, QWidget* padre)
    : VistaDialogo(dialoghi, padre, 361, 323), m_(m) {
    setObjectName(QStringLiteral("Form_OpzioniPTF"));
    CostruisciDaTabella(this, "Form_OpzioniPTF", Lega(TabellaOpzioniPTF(), m),
                        {.legame = legame_,
                         .esegui = [this](const std::function<void()>& g) { Esegui(g); },
                         .conferma = [this] { Ok(); },
                         .annulla = [this] { Abort(); },
                         .testoSenzaGestore = true});

    setWindowTitle(Qs(m.Caption));
    Aggiorna();
}

void VistaOpzioniPTF::Ok() {
    bool chiudi = true;
    try {
        chiudi = m_.BitBtn_OkClick();  // a refused csi keeps the dialog open
    } catch (const std::exception& e) {
        dialoghi_.Errore(e.what());
    }
    Aggiorna();
    if (chiudi) accept();
}

void VistaOpzioniPTF::Abort() {
    Esegui([this] { m_.BitBtn_AbortClick(); });
    reject();
}

}  // namespace velmor::qt
