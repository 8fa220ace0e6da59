// Circular-section bar-area calculator: extra top and bottom bars and the uniformly spread ring.
#include "dialogs/calcolo_area_arm.h"

#include "dialogs/tabelle_calcolo_aree.h"

namespace velmor {

// The extra bars start at none: "0" is not among the first counts and shows as typed text.
TForm_CalcoloAreaArmLong::TForm_CalcoloAreaArmLong(const Separatori& s) : sep(s) {
    ImpostaPredefiniti(TabellaCalcoloAreaCircolare(), *this, sep);
}

void TForm_CalcoloAreaArmLong::Ricomincia() {
    ImpostaPredefiniti(TabellaCalcoloAreaCircolare(), *this, sep);
    ModalResult = RisultatoCalcolatore::Nessuno;
    AreaSup = AreaInf = AreaCirc = 0;
}

void TForm_CalcoloAreaArmLong::CalcolaAreaSup() {
    CalcolaRiga(ComboBox_NumPrimoDiamSup, ComboBox_PrimoDiamSup, ComboBox_NumSecondoDiamSup, ComboBox_SecondoDiamSup,
                Edit_AreaArmLongSup, AreaSup, sep);
}

void TForm_CalcoloAreaArmLong::CalcolaAreaInf() {
    CalcolaRiga(ComboBox_NumPrimoDiamInf, ComboBox_PrimoDiamInf, ComboBox_NumSecondoDiamInf, ComboBox_SecondoDiamInf,
                Edit_AreaArmLongInf, AreaInf, sep);
}

void TForm_CalcoloAreaArmLong::CalcolaAreaCirc() {
    CalcolaRiga(ComboBox_NumPrimoDiam, ComboBox_PrimoDiam, ComboBox_NumSecondoDiam, ComboBox_SecondoDiam,
                Edit_AreaArmLong, AreaCirc, sep);
}

void TForm_CalcoloAreaArmLong::FormActivate() {
    ModalResult = RisultatoCalcolatore::Nessuno;
    CalcolaAreaSup();
    CalcolaAreaInf();
    CalcolaAreaCirc();
}

void TForm_CalcoloAreaArmLong::ComboBox_NumPrimoDiamSupChange() { CalcolaAreaSup(); }
void TForm_CalcoloAreaArmLong::ComboBox_PrimoDiamSupChange() { CalcolaAreaSup(); }
void TForm_CalcoloAreaArmLong::ComboBox_NumSecondoDiamSupChange() { CalcolaAreaSup(); }
void TForm_CalcoloAreaArmLong::ComboBox_SecondoDiamSupChange() { CalcolaAreaSup(); }
void TForm_CalcoloAreaArmLong::ComboBox_NumPrimoDiamInfChange() { CalcolaAreaInf(); }
void TForm_CalcoloAreaArmLong::ComboBox_PrimoDiamInfChange() { CalcolaAreaInf(); }
void TForm_CalcoloAreaArmLong::ComboBox_NumSecondoDiamInfChange() { CalcolaAreaInf(); }
void TForm_CalcoloAreaArmLong::ComboBox_SecondoDiamInfChange() { CalcolaAreaInf(); }
void TForm_CalcoloAreaArmLong::ComboBox_NumPrimoDiamChange() { CalcolaAreaCirc(); }
void TForm_CalcoloAreaArmLong::ComboBox_PrimoDiamChange() { CalcolaAreaCirc(); }
void TForm_CalcoloAreaArmLong::ComboBox_NumSecondoDiamChange() { CalcolaAreaCirc(); }
void TForm_CalcoloAreaArmLong::ComboBox_SecondoDiamChange() { CalcolaAreaCirc(); }

void TForm_CalcoloAreaArmLong::BitBtn_OkClick(Edit& Edit_ArmSuperiore, Edit& Edit_ArmInferiore, Edit& Edit_ArmLong) {
    // The shown texts are copied, as typed if the user edited them.
    Edit_ArmSuperiore.Text = Edit_AreaArmLongSup.Text;
    Edit_ArmInferiore.Text = Edit_AreaArmLongInf.Text;
    Edit_ArmLong.Text = Edit_AreaArmLong.Text;
    ModalResult = RisultatoCalcolatore::Ok;
}

void TForm_CalcoloAreaArmLong::BitBtn_AbortClick() { ModalResult = RisultatoCalcolatore::Abort; }

void TForm_CalcoloAreaArmLong::Conferma() {
    PerOgniRigaDiBarre(TabellaCalcoloAreaCircolare(), *this, [](const auto&, const Label&, const auto& box) {
        ControllaRiga(*box[0], *box[1], *box[2], *box[3]);
    });
    ModalResult = RisultatoCalcolatore::Ok;
}

std::vector<CampoNumerico> TForm_CalcoloAreaArmLong::CampiNumerici() {
    std::vector<CampoNumerico> campi;
    PerOgniRigaDiBarre(TabellaCalcoloAreaCircolare(), *this, [&](const auto&, const Label& titolo, const auto& box) {
        CampiRiga(campi, titolo, *box[0], *box[1], *box[2], *box[3]);
    });
    return campi;
}

}  // namespace velmor
