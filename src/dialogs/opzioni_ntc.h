// Model of the NTC 2018 options dialog: the partial factors γc, γs and the coefficient αcc.
#pragma once

#include "controlli/controlli.h"
#include "controlli/legame.h"
#include "core/formato/formato.h"
#include "core/ntc/materiali_ntc.h"
#include "core/stato/dialoghi.h"

#include <string>

namespace velmor {

class TForm_OpzioniNTC {
public:
    TForm_OpzioniNTC(Dialoghi& dialoghi, const Separatori& sep);
    // Back to the dialog as it was made: its controls from their rows' defaults, its data as new.
    void Ricomincia();

    std::string Caption = "Opzioni di calcolo NTC 2018";
    Label GroupBox_Coefficienti;
    Label Label_GammaC;
    Edit Edit_GammaC;
    Label Label_GammaS;
    Edit Edit_GammaS;
    Label Label_AlphaCC;
    Edit Edit_AlphaCC;
    Button BitBtn_Abort;
    Button BitBtn_Ok;
    Button Default;

    void FormCreate();
    // Reads and checks the three values; a text that is not a number or a value out of its range
    // is refused with its message and the dialog stays open (false). Otherwise they are kept.
    bool BitBtn_OkClick();
    void BitBtn_AbortClick();
    // Every close puts back the values last kept.
    void FormClose();
    void DefaultClick();

    // The values last confirmed with OK.
    const ntc::OpzioniNTC& Opzioni() const { return salvate; }
    // Whether an OK was accepted since the owner last cleared it (a dialog closed by "Annulla"
    // leaves it false).
    bool Confermato = false;

private:
    void Mostra(const ntc::OpzioniNTC& o);

    ntc::OpzioniNTC salvate;
    Legame<Dialoghi> dialoghi;
    Separatori sep;
};

}  // namespace velmor
