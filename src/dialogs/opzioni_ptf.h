// Model of the PTF options dialog: coefficients n and csi, design options, saved state.
#pragma once

#include "controlli/controlli.h"
#include "controlli/legame.h"
#include "core/formato/formato.h"
#include "core/stato/dialoghi.h"
#include "core/stato/opzioni.h"
#include "core/stato/stato_calcolo.h"

#include <string>

namespace velmor {

class TForm_OpzioniPTF {
public:
    TForm_OpzioniPTF(TStatoCalcolo& stato, Dialoghi& dialoghi, const Separatori& sep);
    // Back to the dialog as it was made: its controls from their rows' defaults, its data as new.
    void Ricomincia();

    std::string Caption = "Opzioni di calcolo per la verifica a PTF retta";
    Label GroupBox_OzioniProgetto;
    Label Label_DiamMinArm;
    ComboBox ComboBox_DiamMinArm;
    Label Label_DiamStaffa;
    ComboBox ComboBox_DiamStaffa;
    Label Label_CoprifLaterale;
    Edit Edit_CoprifLaterale;
    Label Label_UdMCoprifLaterale;
    CheckBox CheckBox_AzioneVerTeoricaFlessione;
    Label GroupBox_TipologiaVerifica;
    Label Label_IpotesiCompCalc;
    ComboBox ComboBox_IpotesiCompCalc;
    Label Label_IpotesiPeriodo;
    ComboBox ComboBox_IpotesiPeriodo;
    Label Label_CoeffOmog;
    Label Label_n;
    Edit Edit_CoeffOmog;
    Label Label_CoeffCsi;
    Edit Edit_CoeffCsi;
    Button BitBtn_Abort;
    Button BitBtn_Ok;
    Button Default;
    int SalvIpotesiCompCalc = 0;
    int SalvIpotesiPeriodo = 0;
    int SalvDiamMinArm = 0;
    int SalvDiamStaffa = 0;
    std::string SalvCoeffOmog;
    std::string SalvCoeffCsi;
    double SalvCoprifLaterale = 0;
    bool SalvVerTeoricaFlessione = false;

    void FormCreate();
    void ComboBox_IpotesiCompCalcChange();
    void ComboBox_IpotesiPeriodoChange();
    void CheckBox_AzioneVerTeoricaFlessioneClick();
    // Stores the controls; false (dialog stays open) when n, csi or the lateral cover is out of range.
    bool BitBtn_OkClick();
    void BitBtn_AbortClick();
    void FormClose();
    void DefaultClick();

    void ImpostaCoeffCsi();
    void ImpostaCoeffOmog();
    void RipristinaOpzioniPTF();

    // The options as the analysis and the design read them from the controls.
    OpzioniPTF Opzioni() const;

private:
    void Salva();
    Legame<TStatoCalcolo> st;
    Legame<Dialoghi> dialoghi;
    Separatori sep;
};

}  // namespace velmor
