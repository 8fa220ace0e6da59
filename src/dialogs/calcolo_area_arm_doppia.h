// Model of the top/bottom bar-area calculator of the rectangle and the T sections.
#pragma once

#include "controlli/controlli.h"
#include "core/formato/formato.h"
#include "dialogs/calcolo_area_arm_riga.h"

#include <string>
#include <vector>

namespace velmor {

class TForm_CalcoloAreaArmLongDoppia {
public:
    explicit TForm_CalcoloAreaArmLongDoppia(const Separatori& sep = {});
    // Back to the dialog as it was made: its controls from their rows' defaults, its data as new.
    void Ricomincia();

    std::string Caption = "Calcolo area armature";
    Label GroupBox_CalcolaAreaArmLong;

    Label Label_ArmSuperiore;
    ComboBox ComboBox_NumPrimoDiamSup;
    ComboBox ComboBox_PrimoDiamSup;
    ComboBox ComboBox_NumSecondoDiamSup;
    ComboBox ComboBox_SecondoDiamSup;
    Edit Edit_AreaArmLongSup;
    Label Label_SimboliSup;

    Label Label_ArmInferiore;
    ComboBox ComboBox_NumPrimoDiamInf;
    ComboBox ComboBox_PrimoDiamInf;
    ComboBox ComboBox_NumSecondoDiamInf;
    ComboBox ComboBox_SecondoDiamInf;
    Edit Edit_AreaArmLongInf;
    Label Label_SimboliInf;

    Button BitBtn_Abort;
    Button BitBtn_Ok;

    RisultatoCalcolatore ModalResult = RisultatoCalcolatore::Nessuno;
    // The status line: a typed count or diameter that does not read, with its box's name.
    Label StatusBar;
    // Every box, row by row, with its name.
    std::vector<CampoNumerico> CampiNumerici();
    double AreaSup = 0.0;  // cm², the last area computed for each row
    double AreaInf = 0.0;

    void CalcolaAreaSup();
    void CalcolaAreaInf();
    void FormActivate();

    void ComboBox_NumPrimoDiamSupChange();
    void ComboBox_PrimoDiamSupChange();
    void ComboBox_NumSecondoDiamSupChange();
    void ComboBox_SecondoDiamSupChange();
    void ComboBox_NumPrimoDiamInfChange();
    void ComboBox_PrimoDiamInfChange();
    void ComboBox_NumSecondoDiamInfChange();
    void ComboBox_SecondoDiamInfChange();

    // Copies the shown areas into the main window's fields and closes; the owner then fires the
    // fields' change handlers.
    void BitBtn_OkClick(Edit& Edit_ArmSuperiore, Edit& Edit_ArmInferiore);
    void BitBtn_AbortClick();
    // OK in the window: every box read again, a text that does not read raising the conversion
    // error (the dialog then stays open); else the close result is OK.
    void Conferma();

private:
    Separatori sep;
};

}  // namespace velmor
