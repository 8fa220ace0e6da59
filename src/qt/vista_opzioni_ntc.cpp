// NTC 2018 options dialog: γc, γs, αcc; cancel, OK and the defaults.
#include "qt/vista_opzioni_ntc.h"

#include "dialogs/tabelle_opzioni.h"
#include "qt/vista_tabella.h"

namespace velmor::qt {

VistaOpzioniNTC::VistaOpzioniNTC(TForm_OpzioniNTC& m, Dialoghi& dialoghi, QWidget* padre)
    : VistaDialogo(dialoghi, padre, 330, 160), m_(m) {
    setObjectName(QStringLiteral("Form_OpzioniNTC"));
    CostruisciDaTabella(this, "Form_OpzioniNTC", Lega(TabellaOpzioniNTC(), m),
                        {.legame = legame_,
                         .esegui = [this](const std::function<void()>& g) { Esegui(g); },
                         .conferma = [this] { Ok(); },
                         .annulla = [this] { Annulla(); },
                         .testoSenzaGestore = true});

    setWindowTitle(Qs(m.Caption));
    Aggiorna();
}

void VistaOpzioniNTC::Ok() {
    // A refused value keeps the dialog open; the model has said why.
    bool chiudi = false;
    Esegui([&] { chiudi = m_.BitBtn_OkClick(); });
    if (chiudi) accept();
}

void VistaOpzioniNTC::Annulla() {
    Esegui([this] { m_.BitBtn_AbortClick(); });
    reject();
}

}  // namespace velmor::qt
