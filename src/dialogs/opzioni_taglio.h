// Model of the shear options dialog: stirrups and bent bars, diameters, neutral-axis drawing.
#pragma once

#include "controlli/controlli.h"
#include "core/stato/opzioni.h"

#include <string>

namespace velmor {

class TForm_OpzioniT {
public:
    TForm_OpzioniT();
    // Back to the dialog as it was made: its controls from their rows' defaults, its data as new.
    void Ricomincia();

    std::string Caption = "Opzioni per la verifica a Taglio nelle travi";
    Label GroupBox_GeometriaArmature;
    Label Label_ArmatureTaglio;
    ComboBox ComboBox_ArmatureTaglio;
    Label Label_PercAssorbTaglio;
    Edit Edit_PercAssorbTaglio;
    Label Label_UdMPercAssorbTaglio;
    Label Label_DiametroStaffe;
    ComboBox ComboBox_DiametroStaffe;
    Label Label_DiametroFerriPiegati;
    ComboBox ComboBox_DiametroFerriPiegati;
    CheckBox CheckBox_AsseNeutroT;
    Label Label_Info;
    Button BitBtn_Abort;
    Button BitBtn_Ok;

    int SalvArmatureTaglio = 0;
    int SalvDiametroStaffe = 0;
    int SalvDiametroFerriPiegati = 0;
    std::string SalvPercAssorbTaglio;
    bool SalvAsseNeutroT = true;

    void FormCreate();
    void ComboBox_ArmatureTaglioChange();
    void BitBtn_OkClick();
    void BitBtn_AbortClick();
    void FormClose();
    void SalvaOpzioniT();
    void RipristinaOpzioniT();

    // The options as the shear design reads them from the controls.
    OpzioniTaglio Opzioni() const;
};

}  // namespace velmor
