// Main window: reading the inputs into the calculation state, the covers' warnings, the data checks.
#include "app/form_main.h"

#include "app/tabella_form_main.h"

#include "core/flessione/flessione.h"
#include "core/formato/formato.h"
#include "core/stato/armature.h"
#include "core/stato/controllo_dati.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Walks the window's control table and keeps the rows that have a campo, pairing each with its
// text box in table order. The lookup is dereferenced directly, so a row with a campo must name an
// Edit of this window.
std::vector<CampoNumerico> TFormMain::CampiNumerici() {
    std::vector<CampoNumerico> campi;
    for (const RigaControllo<TFormMain>& r : TabellaFormMain())
        if (r.campo) campi.emplace_back(r.campo, *Controllo<Edit>(r, *this));
    return campi;
}

// On a tab other than SchedaTA nothing is read and Stato keeps the geometry it had.
void TFormMain::LeggiDatiGeometria() {
    if (Stato.SchedaCorrente != std::string_view("SchedaTA")) return;
    Stato.TipoSezione = FormaSezioneDa(ComboBox_TipoElemento.Text);
    // Each field is assigned as soon as it is read: a bad text keeps those before it.
    Stato.bo = LeggiNumero(Edit_LarghAnima.Text, sep);
    Stato.h = LeggiNumero(Edit_AltAnima.Text, sep);
    Stato.b = LeggiNumero(Edit_LarghAla.Text, sep);
    Stato.s = LeggiNumero(Edit_SpessAla.Text, sep);
    Stato.Diam = LeggiNumero(Edit_Diametro.Text, sep);
}

// Text that is neither empty, a lone minus nor a number makes LeggiNumero throw, leaving the later
// actions at their previous values.
void TFormMain::LeggiAzioni() {
    // While the user types, an empty field or a lone minus reads as zero.
    auto azione = [&](const Edit& e) { return e.Text.empty() || e.Text == "-" ? 0.0 : LeggiNumero(e.Text, sep); };
    Stato.M = azione(Edit_Momento);
    Stato.N = azione(Edit_AzioneNormale);
    Stato.T = azione(Edit_Taglio);
}

// Relies on TipoSezione and Diam already in Stato, so the geometry has to be read first.
void TFormMain::LeggiDatiArmature() {
    Stato.Asup = LeggiNumero(Edit_ArmSuperiore.Text, sep);
    Stato.Csup = LeggiNumero(Edit_CoprifSup.Text, sep);
    Stato.Ainf = LeggiNumero(Edit_ArmInferiore.Text, sep);
    Stato.Cinf = LeggiNumero(Edit_CoprifInf.Text, sep);
    DerivaArmature(Stato, false);
    if (Stato.TipoSezione == FormaSezione::Circolare) {
        Stato.Acir = LeggiNumero(Edit_ArmLong.Text, sep);
        Stato.Ccir = LeggiNumero(Edit_CoprifLong.Text, sep);
        // A Diam of 400 gives a Raggio of 200.
        Stato.Raggio = Stato.Diam / 2;
        Stato.RaggioArmCirc = RaggioArmaturaCircolare(Stato.Diam, Stato.Ccir);
    }
}

// Rereads the reinforcement before comparing d' and d, but takes M, s, h and the shape from Stato
// as they stand. The warnings don't stop anything, and several can appear in one call.
void TFormMain::ControllaCopriferri() {
    LeggiDatiArmature();
    const std::string anomalia = "Attenzione, anomalia nell'inserimento dei dati: ";
    const double dp = Stato.CoprifCompresso, d = Stato.AltezzaUtile;
    if (dp >= d) dialoghi->Avviso(anomalia + "d'>=d");
    const bool T = Stato.TipoSezione == FormaSezione::T;
    const bool TRov = Stato.TipoSezione == FormaSezione::TRovescia;
    const bool Mpos = Stato.M >= 0;
    // M = 0 counts as positive. With s = 20, a d' of 25 warns "d'>s", and a d of exactly 20 warns
    // "d<=s".
    if ((T && Mpos) || (TRov && !Mpos)) {
        if (dp > Stato.s) dialoghi->Avviso(anomalia + "d'>s");
        if (d <= Stato.s) dialoghi->Avviso(anomalia + "d<=s");
    }
    // With the opposite moment sign the limit is h instead of s; shapes other than the two Ts skip
    // both blocks.
    if ((T && !Mpos) || (TRov && Mpos)) {
        if (dp > Stato.h) dialoghi->Avviso(anomalia + "d'>h");
        if (d <= Stato.h) dialoghi->Avviso(anomalia + "d<=h");
    }
}

void TFormMain::LeggiCoefficientiOmog() {
    // The qualifier is needed: unqualified, the name would find this method, which hides the free
    // function.
    velmor::LeggiCoefficientiOmog(Stato, Form_OpzioniPTF.Opzioni(), RadioButton_Taglio.Checked, sep);
}

// Returns the first objection found, section before coefficients, or an empty string when there is
// none. The section comes from Stato, the coefficients from the options' text.
std::string TFormMain::DatiNonValidi(UsoSezione uso) const {
    const TStatoCalcolo& st = Stato;
    const DatiSezione dati{st.TipoSezione.Valore(), st.bo, st.h, st.b, st.s, st.Diam,
                           st.Asup, st.Csup, st.Ainf, st.Cinf, st.Acir, st.Ccir};
    if (std::string m = ControllaSezione(dati, uso); !m.empty()) return m;
    const OpzioniPTF opzioni = Form_OpzioniPTF.Opzioni();
    auto coefficiente = [&](const std::string& testo, std::string (*controlla)(double)) -> std::string {
        try {
            return controlla(LeggiNumero(testo, sep));
        } catch (const ErroreConversione&) {
            // Text that is not a number yields no message here; only values that can be read are
            // judged.
            return {};
        }
    };
    if (std::string m = coefficiente(opzioni.CoeffOmog, ControllaCoeffOmog); !m.empty()) return m;
    // The shear mode takes the section cracked whatever csi says.
    if (!RadioButton_Taglio.Checked) return coefficiente(opzioni.CoeffCsi, ControllaCsi);
    return {};
}

}  // namespace velmor
