// The other windows as the models open them: modal dialog views, and the output window.
#pragma once

#include "app/finestre.h"
#include "core/formato/formato.h"
#include "core/stato/dialoghi.h"

#include <QPointer>
#include <memory>

namespace velmor::qt {

class FinestraDatiOutput;
class VistaOpzioniPTF;
class VistaOpzioniTaglio;
class VistaOpzioniNTC;
class VistaModelloSezione;
class VistaCalcoloAreaDoppia;
class VistaCalcoloAreaCircolare;

// A recorded drawing painted through the QPainter canvas on white, as PNG; none for an empty area.
std::shared_ptr<const Immagine> ImmagineDa(const CanvasRegistrato& disegno);

class FinestreQt : public Finestre {
public:
    // sep: the separators the models read numbers with.
    explicit FinestreQt(Dialoghi& dialoghi, const Separatori& sep = SeparatoriItaliani());
    ~FinestreQt() override;

    void ImpostaDatiOutput(FinestraDatiOutput* finestra);

    // Each runs its view modally; the options dialogs' close handler runs on every close, the
    // calculators close with their ModalResult set.
    void MostraOpzioniPTF(TForm_OpzioniPTF& dialogo) override;
    void MostraOpzioniT(TForm_OpzioniT& dialogo) override;
    void MostraOpzioniNTC(TForm_OpzioniNTC& dialogo) override;
    void MostraModelloSezione(TForm_ModelloSezione& dialogo) override;
    void MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& dialogo) override;
    void MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& dialogo) override;
    void MostraDatiOutput() override;
    // The drawing painted as the window paints it, on white, as PNG.
    std::shared_ptr<const Immagine> Figura(const CanvasRegistrato& disegno) override;

private:
    Dialoghi& dialoghi_;
    Separatori sep_;
    QPointer<FinestraDatiOutput> datiOutput_;
    // Made at first use, kept for the run, as the dialogs live for the whole run.
    std::unique_ptr<VistaOpzioniPTF> ptf_;
    std::unique_ptr<VistaOpzioniTaglio> taglio_;
    std::unique_ptr<VistaOpzioniNTC> ntc_;
    std::unique_ptr<VistaModelloSezione> modello_;
    std::unique_ptr<VistaCalcoloAreaDoppia> doppia_;
    std::unique_ptr<VistaCalcoloAreaCircolare> circolare_;
};

}  // namespace velmor::qt
