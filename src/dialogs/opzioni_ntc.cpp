// NTC 2018 options: OK checks and keeps, Annulla and every close put back, Default proposes.
#include "dialogs/opzioni_ntc.h"

#include "dialogs/tabelle_opzioni.h"

#include "core/stato/errori.h"

namespace velmor {

TForm_OpzioniNTC::TForm_OpzioniNTC(Dialoghi& d, const Separatori& s) : dialoghi(d), sep(s) {
    ImpostaPredefiniti(TabellaOpzioniNTC(), *this, sep);
}

void TForm_OpzioniNTC::Ricomincia() {
    ImpostaPredefiniti(TabellaOpzioniNTC(), *this, sep);
    salvate = ntc::OpzioniNTC();
    Confermato = false;
}

void TForm_OpzioniNTC::Mostra(const ntc::OpzioniNTC& o) {
    Edit_GammaC.Text = FormaGenerale(o.gamma_c, sep);
    Edit_GammaS.Text = FormaGenerale(o.gamma_s, sep);
    Edit_AlphaCC.Text = FormaGenerale(o.alpha_cc, sep);
}

void TForm_OpzioniNTC::FormCreate() { Mostra(salvate); }

bool TForm_OpzioniNTC::BitBtn_OkClick() {
    ntc::OpzioniNTC o;
    try {
        o.gamma_c = LeggiNumero(Edit_GammaC.Text, sep);
        o.gamma_s = LeggiNumero(Edit_GammaS.Text, sep);
        o.alpha_cc = LeggiNumero(Edit_AlphaCC.Text, sep);
    } catch (const ErroreConversione& e) {
        dialoghi->Errore(e.what());
        return false;
    }
    if (const std::string msg = ntc::ControllaOpzioni(o); !msg.empty()) {
        dialoghi->Avviso(msg);
        return false;
    }
    salvate = o;
    Confermato = true;
    return true;
}

void TForm_OpzioniNTC::BitBtn_AbortClick() { Mostra(salvate); }

void TForm_OpzioniNTC::FormClose() { Mostra(salvate); }

void TForm_OpzioniNTC::DefaultClick() { Mostra(ntc::OpzioniNTC{}); }

}  // namespace velmor
