// PTF options: the hypotheses propose n and csi, OK keeps, Abort and close restore.
#include "dialogs/opzioni_ptf.h"

#include "dialogs/tabelle_opzioni.h"

#include "core/flessione/flessione.h"
#include "core/stato/controllo_dati.h"
#include "core/stato/errori.h"

#include <cmath>
#include <optional>
#include <utility>

namespace velmor {

TForm_OpzioniPTF::TForm_OpzioniPTF(TStatoCalcolo& stato, Dialoghi& d, const Separatori& s)
    : st(stato), dialoghi(d), sep(s) {
    ImpostaPredefiniti(TabellaOpzioniPTF(), *this, sep);
}

void TForm_OpzioniPTF::Ricomincia() {
    ImpostaPredefiniti(TabellaOpzioniPTF(), *this, sep);
    SalvIpotesiCompCalc = SalvIpotesiPeriodo = SalvDiamMinArm = SalvDiamStaffa = 0;
    SalvCoeffOmog.clear();
    SalvCoeffCsi.clear();
    SalvCoprifLaterale = 0;
    SalvVerTeoricaFlessione = false;
}

void TForm_OpzioniPTF::Salva() {
    SalvIpotesiCompCalc = ComboBox_IpotesiCompCalc.ItemIndex;
    SalvIpotesiPeriodo = ComboBox_IpotesiPeriodo.ItemIndex;
    SalvDiamMinArm = ComboBox_DiamMinArm.ItemIndex;
    SalvDiamStaffa = ComboBox_DiamStaffa.ItemIndex;
    SalvCoeffOmog = Edit_CoeffOmog.Text;
    SalvCoeffCsi = Edit_CoeffCsi.Text;
    SalvCoprifLaterale = LeggiNumero(Edit_CoprifLaterale.Text, sep);
    SalvVerTeoricaFlessione = CheckBox_AzioneVerTeoricaFlessione.Checked;
}

void TForm_OpzioniPTF::FormCreate() { Salva(); }

void TForm_OpzioniPTF::ComboBox_IpotesiCompCalcChange() { ImpostaCoeffCsi(); }

void TForm_OpzioniPTF::ComboBox_IpotesiPeriodoChange() { ImpostaCoeffOmog(); }

void TForm_OpzioniPTF::CheckBox_AzioneVerTeoricaFlessioneClick() {
    const bool abilitati = !CheckBox_AzioneVerTeoricaFlessione.Checked;
    ComboBox_DiamMinArm.Enabled = abilitati;
    ComboBox_DiamStaffa.Enabled = abilitati;
    Edit_CoprifLaterale.Enabled = abilitati;
}

bool TForm_OpzioniPTF::BitBtn_OkClick() {
    // Coefficients out of their physical range and a negative lateral cover are refused here, with
    // the commands' own messages. Text that is not a number is reported by the analysis when it
    // reads the coefficient (the lateral cover's by the store below).
    auto numero = [&](const Edit& e) -> std::optional<double> {
        try {
            return LeggiNumero(e.Text, sep);
        } catch (const ErroreConversione&) {
            return std::nullopt;
        }
    };
    const std::pair<const Edit*, std::string (*)(double)> controlli[] = {
        {&Edit_CoeffOmog, ControllaCoeffOmog},
        {&Edit_CoeffCsi, ControllaCsi},
        {&Edit_CoprifLaterale, ControllaCoprifLaterale},
    };
    for (const auto& [campo, controlla] : controlli) {
        const auto v = numero(*campo);
        if (!v) continue;
        if (const std::string m = controlla(*v); !m.empty()) {
            dialoghi->Avviso(m);
            return false;
        }
    }
    Salva();
    return true;
}

void TForm_OpzioniPTF::BitBtn_AbortClick() { RipristinaOpzioniPTF(); }

void TForm_OpzioniPTF::FormClose() { RipristinaOpzioniPTF(); }

void TForm_OpzioniPTF::DefaultClick() {
    ImpostaCoeffCsi();
    ImpostaCoeffOmog();
    ComboBox_DiamMinArm.Seleziona(0);
    ComboBox_DiamStaffa.Seleziona(0);
    Edit_CoprifLaterale.Text = FormaGenerale(2.5, sep);
    CheckBox_AzioneVerTeoricaFlessione.Checked = false;
    CheckBox_AzioneVerTeoricaFlessioneClick();
}

void TForm_OpzioniPTF::ImpostaCoeffCsi() {
    if (ComboBox_IpotesiCompCalc.Text == "Sezione parzializzata")
        Edit_CoeffCsi.Text = FormaRaggruppata(0, 6, 2, sep);
    else if (ComboBox_IpotesiCompCalc.Text == "Sezione reagente a trazione")
        Edit_CoeffCsi.Text = FormaRaggruppata(0.5, 6, 2, sep);
}

void TForm_OpzioniPTF::ImpostaCoeffOmog() {
    if (ComboBox_IpotesiPeriodo.Text == "A tempo differito") {
        Edit_CoeffOmog.Text = FormaRaggruppata(15, 6, 2, sep);
    } else if (ComboBox_IpotesiPeriodo.Text == "Immediatamente al carico") {
        // Modulus of the concrete at loading; the steel's over it is n.
        const long double ec = 9500.0L * std::pow(static_cast<long double>(st->fck) + 8.0L, 1.0L / 3.0L);
        st->Ec = static_cast<double>(ec);
        Edit_CoeffOmog.Text = FormaRaggruppata(st->Es / st->Ec, 6, 2, sep);
    }
}

void TForm_OpzioniPTF::RipristinaOpzioniPTF() {
    ComboBox_IpotesiCompCalc.Seleziona(SalvIpotesiCompCalc);
    ComboBox_IpotesiPeriodo.Seleziona(SalvIpotesiPeriodo);
    ComboBox_DiamMinArm.Seleziona(SalvDiamMinArm);
    ComboBox_DiamStaffa.Seleziona(SalvDiamStaffa);
    Edit_CoeffOmog.Text = SalvCoeffOmog;
    Edit_CoeffCsi.Text = SalvCoeffCsi;
    Edit_CoprifLaterale.Text = FormaGenerale(SalvCoprifLaterale, sep);
    CheckBox_AzioneVerTeoricaFlessione.Checked = SalvVerTeoricaFlessione;
    CheckBox_AzioneVerTeoricaFlessioneClick();
}

OpzioniPTF TForm_OpzioniPTF::Opzioni() const {
    OpzioniPTF o;
    o.IpotesiCompCalc = IpotesiCalcestruzzoDa(ComboBox_IpotesiCompCalc.Text);
    o.IpotesiPeriodo = PeriodoCaricoDa(ComboBox_IpotesiPeriodo.Text);
    o.DiamMinArm = ComboBox_DiamMinArm.Text;
    o.DiamStaffa = ComboBox_DiamStaffa.Text;
    o.CoeffOmog = Edit_CoeffOmog.Text;
    o.CoeffCsi = Edit_CoeffCsi.Text;
    o.CoprifLaterale = SalvCoprifLaterale;
    o.VerTeoricaFlessione = CheckBox_AzioneVerTeoricaFlessione.Checked;
    return o;
}

}  // namespace velmor
