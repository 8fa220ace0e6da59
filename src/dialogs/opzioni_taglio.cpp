// Shear options: OK keeps, Abort and close restore.
#include "dialogs/opzioni_taglio.h"

#include "dialogs/tabelle_opzioni.h"

namespace velmor {

TForm_OpzioniT::TForm_OpzioniT() { ImpostaPredefiniti(TabellaOpzioniT(), *this, Separatori{}); }

void TForm_OpzioniT::Ricomincia() {
    ImpostaPredefiniti(TabellaOpzioniT(), *this, Separatori{});
    SalvArmatureTaglio = SalvDiametroStaffe = SalvDiametroFerriPiegati = 0;
    SalvPercAssorbTaglio.clear();
    SalvAsseNeutroT = true;
}

void TForm_OpzioniT::FormCreate() { SalvaOpzioniT(); }

void TForm_OpzioniT::ComboBox_ArmatureTaglioChange() {
    const bool piegati = ComboBox_ArmatureTaglio.Text != "Solo staffe";
    Edit_PercAssorbTaglio.Enabled = piegati;
    ComboBox_DiametroFerriPiegati.Enabled = piegati;
}

void TForm_OpzioniT::BitBtn_OkClick() { SalvaOpzioniT(); }

void TForm_OpzioniT::BitBtn_AbortClick() { RipristinaOpzioniT(); }

void TForm_OpzioniT::FormClose() { RipristinaOpzioniT(); }

void TForm_OpzioniT::SalvaOpzioniT() {
    SalvArmatureTaglio = ComboBox_ArmatureTaglio.ItemIndex;
    SalvDiametroStaffe = ComboBox_DiametroStaffe.ItemIndex;
    SalvDiametroFerriPiegati = ComboBox_DiametroFerriPiegati.ItemIndex;
    SalvPercAssorbTaglio = Edit_PercAssorbTaglio.Text;
    SalvAsseNeutroT = CheckBox_AsseNeutroT.Checked;
}

void TForm_OpzioniT::RipristinaOpzioniT() {
    // Setting an index fires no change: the enabled states stay as the last change left them.
    ComboBox_ArmatureTaglio.Seleziona(SalvArmatureTaglio);
    ComboBox_DiametroStaffe.Seleziona(SalvDiametroStaffe);
    ComboBox_DiametroFerriPiegati.Seleziona(SalvDiametroFerriPiegati);
    Edit_PercAssorbTaglio.Text = SalvPercAssorbTaglio;
    CheckBox_AsseNeutroT.Checked = SalvAsseNeutroT;
}

OpzioniTaglio TForm_OpzioniT::Opzioni() const {
    return {ArmaturaTaglioDa(ComboBox_ArmatureTaglio.Text), ComboBox_DiametroStaffe.Text, ComboBox_DiametroFerriPiegati.Text,
            Edit_PercAssorbTaglio.Text, CheckBox_AsseNeutroT.Checked};
}

}  // namespace velmor
