// Program assembly.
#include "qt/programma.h"

#include "qt/finestra_dati_output.h"
#include "qt/finestra_main.h"

namespace velmor::qt {

std::unique_ptr<TFormMain> NuovoModello(Dialoghi& d, Finestre& f, Canvas& c, Relazione& r, const Separatori& s) {
    return std::make_unique<TFormMain>(d, f, c, r, s);
}

std::unique_ptr<TFormMain> NuovoModello(Dialoghi& d, Finestre& f, Canvas& c, Canvas& cNTC, Relazione& r,
                                        const Separatori& s) {
    return std::make_unique<TFormMain>(d, f, c, cNTC, r, s);
}

Programma::Programma(const Separatori& sep)
    : finestre_(dialoghi_, sep), disegno_(375, 400), disegnoNTC_(375, 400) {
    datiOutput_ = std::make_unique<FinestraDatiOutput>(dialoghi_);
    modello_ = NuovoModello(dialoghiCaso_, finestreCaso_, disegno_, disegnoNTC_, datiOutput_->RelazioneVista(), sep);
    vista_ = std::make_unique<FinestraMain>(*modello_, disegno_, disegnoNTC_);
    finestre_.ImpostaDatiOutput(datiOutput_.get());
    datiOutput_->Collega(modello_->Form_DatiOutput);
    // A message shown in the middle of a command finds the panel as the command has left it
    // (the shear question with TauMax on the panel and its row coloured).
    dialoghi_.PrimaDiMostrare([this] { vista_->MostraModello(); });
    dialoghiFile_.ImpostaPadre(vista_.get());
    // A case with unsaved changes, then a report with entries not yet saved, are not thrown away
    // without a word.
    vista_->PrimaDiChiudere([this] { return file_->PuoChiudere() && datiOutput_->ChiudiRelazione(); });
}

Programma::~Programma() = default;

void Programma::Avvia() {
    modello_->Esegui([this] { modello_->Avvia(); });
    file_ = std::make_unique<MenuFile>(
        FinestraCaso{*modello_, dialoghiCaso_, finestreCaso_}, dialoghiFile_,
        recenti_);
    new MenuFileQt(*vista_, *file_);
    vista_->Aggiorna();
    vista_->show();
}

void Programma::ApriAllAvvio(const std::string& percorso) {
    QObject::connect(vista_.get(), &FinestraMain::Disegnata, vista_.get(), [this, percorso] {
        file_->Apri(percorso);
        vista_->MostraModello();
    });
}

}  // namespace velmor::qt
