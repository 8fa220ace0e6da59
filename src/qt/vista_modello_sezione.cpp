// The section model dialog: shape, dimensions, bars, preview; cancel and OK.
#include "qt/vista_modello_sezione.h"

#include "qt/finestra_main.h"
#include "qt/vista_tabella.h"

namespace velmor::qt {

VistaModelloSezione::VistaModelloSezione(TForm_ModelloSezione& m, Dialoghi& dialoghi, QWidget* padre)
    : VistaDialogo(dialoghi, padre, 554, 340), m_(m) {
    setObjectName(QStringLiteral("Form_ModelloSezione"));
    CostruisciDaTabella(this, "Form_ModelloSezione", Lega(TabellaModelloSezione(), m),
                        {.legame = legame_,
                         .esegui =
                             [this](const std::function<void()>& g) {
                                 Esegui(g);
                                 Ridisegna();
                             },
                         .disegno = [this](const DatiControllo&, QWidget* p) -> QWidget* {
                             return anteprima_ = new PaintBox(m_.Anteprima(), p);
                         },
                         .conferma = [this] { Ok(); },
                         .annulla = [this] { Annulla(); }});
    setWindowTitle(Qs(m.Caption));
    Esegui([this] { m_.FormCreate(); });
}

void VistaModelloSezione::Ridisegna() {
    if (anteprima_) anteprima_->update();
}

void VistaModelloSezione::Ok() {
    // A refused field keeps the dialog open; the model has said why.
    bool chiudi = false;
    Esegui([&] { chiudi = m_.BitBtn_OkClick(); });
    if (chiudi) accept();
}

void VistaModelloSezione::Annulla() {
    Esegui([this] { m_.BitBtn_AbortClick(); });
    Ridisegna();
    reject();
}

}  // namespace velmor::qt
