// Top/bottom bar-area calculator: two rows of two bar groups each.
#include "dialogs/calcolo_area_arm_doppia.h"

#include "dialogs/tabelle_calcolo_aree.h"

namespace velmor {

TForm_CalcoloAreaArmLongDoppia::TForm_CalcoloAreaArmLongDoppia(const Separatori& s) : sep(s) {
    ImpostaPredefiniti(TabellaCalcoloAreaDoppia(), *this, sep);
}

void TForm_CalcoloAreaArmLongDoppia::Ricomincia() {
    ImpostaPredefiniti(TabellaCalcoloAreaDoppia(), *this, sep);
    ModalResult = RisultatoCalcolatore::Nessuno;
    AreaSup = AreaInf = 0;
}

void TForm_CalcoloAreaArmLongDoppia::CalcolaAreaSup() {
    CalcolaRiga(ComboBox_NumPrimoDiamSup, ComboBox_PrimoDiamSup, ComboBox_NumSecondoDiamSup, ComboBox_SecondoDiamSup,
                Edit_AreaArmLongSup, AreaSup, sep);
}

void TForm_CalcoloAreaArmLongDoppia::CalcolaAreaInf() {
    CalcolaRiga(ComboBox_NumPrimoDiamInf, ComboBox_PrimoDiamInf, ComboBox_NumSecondoDiamInf, ComboBox_SecondoDiamInf,
                Edit_AreaArmLongInf, AreaInf, sep);
}

void TForm_CalcoloAreaArmLongDoppia::FormActivate() {
    ModalResult = RisultatoCalcolatore::Nessuno;
    CalcolaAreaSup();
    CalcolaAreaInf();
}

void TForm_CalcoloAreaArmLongDoppia::ComboBox_NumPrimoDiamSupChange() { CalcolaAreaSup(); }
void TForm_CalcoloAreaArmLongDoppia::ComboBox_PrimoDiamSupChange() { CalcolaAreaSup(); }
void TForm_CalcoloAreaArmLongDoppia::ComboBox_NumSecondoDiamSupChange() { CalcolaAreaSup(); }
void TForm_CalcoloAreaArmLongDoppia::ComboBox_SecondoDiamSupChange() { CalcolaAreaSup(); }
void TForm_CalcoloAreaArmLongDoppia::ComboBox_NumPrimoDiamInfChange() { CalcolaAreaInf(); }
void TForm_CalcoloAreaArmLongDoppia::ComboBox_PrimoDiamInfChange() { CalcolaAreaInf(); }
void TForm_CalcoloAreaArmLongDoppia::ComboBox_NumSecondoDiamInfChange() { CalcolaAreaInf(); }
void TForm_CalcoloAreaArmLongDoppia::ComboBox_SecondoDiamInfChange() { CalcolaAreaInf(); }

void TForm_CalcoloAreaArmLongDoppia::BitBtn_OkClick(Edit& Edit_ArmSuperiore, Edit& Edit_ArmInferiore) {
    // The shown text is copied, as typed if the user edited it.
    Edit_ArmSuperiore.Text = Edit_AreaArmLongSup.Text;
    Edit_ArmInferiore.Text = Edit_AreaArmLongInf.Text;
    ModalResult = RisultatoCalcolatore::Ok;
}

void TForm_CalcoloAreaArmLongDoppia::BitBtn_AbortClick() { ModalResult = RisultatoCalcolatore::Abort; }

void TForm_CalcoloAreaArmLongDoppia::Conferma() {
    PerOgniRigaDiBarre(TabellaCalcoloAreaDoppia(), *this, [](const auto&, const Label&, const auto& box) {
        ControllaRiga(*box[0], *box[1], *box[2], *box[3]);
    });
    ModalResult = RisultatoCalcolatore::Ok;
}

std::vector<CampoNumerico> TForm_CalcoloAreaArmLongDoppia::CampiNumerici() {
    std::vector<CampoNumerico> campi;
    PerOgniRigaDiBarre(TabellaCalcoloAreaDoppia(), *this, [&](const auto&, const Label& titolo, const auto& box) {
        CampiRiga(campi, titolo, *box[0], *box[1], *box[2], *box[3]);
    });
    return campi;
}

}  // namespace velmor
