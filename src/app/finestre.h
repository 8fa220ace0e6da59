// Showing the other windows: modal dialogs return once closed; the output window is not modal.
#pragma once

#include <memory>

namespace velmor {

class CanvasRegistrato;
struct Immagine;

class TForm_OpzioniPTF;
class TForm_OpzioniT;
class TForm_OpzioniNTC;
class TForm_ModelloSezione;
class TForm_CalcoloAreaArmLong;
class TForm_CalcoloAreaArmLongDoppia;

class Finestre {
public:
    virtual ~Finestre() = default;
    // Each runs the dialog modally: the user's actions go through the dialog's handlers, and the
    // call returns after its close handler has run.
    virtual void MostraOpzioniPTF(TForm_OpzioniPTF& dialogo) = 0;
    virtual void MostraOpzioniT(TForm_OpzioniT& dialogo) = 0;
    virtual void MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& dialogo) = 0;
    virtual void MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& dialogo) = 0;
    // The NTC 2018 options; without a view of its own the dialog closes at once, unchanged.
    virtual void MostraOpzioniNTC(TForm_OpzioniNTC& dialogo);
    // The generic section's "Modello..."; without a view of its own the dialog closes at once.
    virtual void MostraModelloSezione(TForm_ModelloSezione& dialogo);
    // Shows the output window, or brings it to the front.
    virtual void MostraDatiOutput() = 0;
    // A drawing as a picture for the report, rendered as the program paints it; none where the
    // program has no way to render one (then "Stampa" adds no figure).
    virtual std::shared_ptr<const Immagine> Figura(const CanvasRegistrato& disegno);
};

}  // namespace velmor
