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

    std::string Caption = "Opzioni di calcolo NTC 2018";
    Label GroupBox_Coefficienti{"Coefficienti dei materiali"};
    Label Label_GammaC{"Coeff. parziale calcestruzzo \u03b3c:"};
    Edit Edit_GammaC;
    Label Label_GammaS{"Coeff. parziale acciaio \u03b3s:"};
    Edit Edit_GammaS;
    Label Label_AlphaCC{"Coeff. effetti di lungo termine \u03b1cc:"};
    Edit Edit_AlphaCC;
    Button BitBtn_Abort{"Annulla"};
    Button BitBtn_Ok{"OK"};
    Button Default{"Default"};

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
