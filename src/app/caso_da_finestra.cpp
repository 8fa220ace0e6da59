// A case read off the window models: every input and choice of the program as the keys hold them.
#include "app/caso_file.h"

#include "app/caso_interno.h"
#include "app/tabella_form_main.h"
#include "app/tabella_scheda_ntc.h"
#include "dialogs/tabelle_opzioni.h"

#include "core/formato/formato.h"
#include "core/progetto/area_barre.h"
#include "dialogs/tabelle_calcolo_aree.h"
#include "core/stato/errori.h"

#include <array>
#include <string>

namespace velmor {

namespace {

// The number an edit holds; an action's empty field or lone minus reads as zero, as the window
// reads it.
double Numero(const std::string& testo, const std::string& chiave, const char* campo, const Separatori& sep,
              bool azione = false) {
    if (azione && (testo.empty() || testo == "-")) return 0.0;
    try {
        return LeggiNumero(testo, sep);
    } catch (const ErroreConversione&) {
        throw ErroreCaso(chiave, std::string("il campo \"") + campo + "\" non contiene un numero: '" + testo + "'");
    }
}

RigaBarre Barre(const std::array<const ComboBox*, 4>& box, const std::string& chiave) {
    RigaBarre r{};
    for (std::size_t i = 0; i < 4; ++i) {
        try {
            r[i] = LeggiIntero(box[i]->Text);
        } catch (const ErroreConversione&) {
            throw ErroreCaso(chiave, "una casella di \"Calcolo area armature\" non contiene un numero intero: '" +
                                         box[i]->Text + "'");
        }
    }
    return r;
}

// A dialog's controls that have a key, through its table: a list's item (a number where the key
// holds one), a field's number, a box's state.
template <class M>
void LeggiDaTabella(Caso& c, const M& d, const Tabella<M>& tabella, const Separatori& sep) {
    for (const RigaControllo<M>& r : tabella) {
        if (!r.chiave) continue;
        if (const ComboBox* b = Controllo<ComboBox>(r, d)) {
            if (caso_interno::ChiaveDiNumero(r.chiave)) c.numeri[r.chiave] = Numero(b->Text, r.chiave, r.campoCaso, sep);
            else c.testi[r.chiave] = b->Text;
        } else if (const Edit* e = Controllo<Edit>(r, d); e && r.campoCaso) {
            c.numeri[r.chiave] = Numero(e->Text, r.chiave, r.campoCaso, sep);
        } else if (const CheckBox* k = Controllo<CheckBox>(r, d)) {
            c.scelte[r.chiave] = k->Checked;
        }
    }
}

}  // namespace

Caso CasoDa(const TFormMain& f, bool tabella) {
    const Separatori& sep = f.Separatori_();
    Caso c;
    auto numero = [&](const char* chiave, const std::string& testo, const char* campo, bool azione = false) {
        c.numeri[chiave] = Numero(testo, chiave, campo, sep, azione);
    };
    // The main window's controls that have a key, from its table.
    for (const RigaControllo<TFormMain>& r : TabellaFormMain()) {
        if (!r.chiave) continue;
        if (const Edit* e = Controllo<Edit>(r, f)) numero(r.chiave, e->Text, r.campoCaso, r.azione);
        else if (const ComboBox* b = Controllo<ComboBox>(r, f)) c.testi[r.chiave] = b->Text;
        // A choice is the caption of its radio button checked (the first when none is).
        else if (const RadioButton* o = Controllo<RadioButton>(r, f); o && (o->Checked || !c.testi.count(r.chiave)))
            c.testi[r.chiave] = o->Caption;
    }

    // The options dialogs as their last OK left them; the lateral cover as last stored.
    LeggiDaTabella(c, f.Form_OpzioniPTF, TabellaOpzioniPTF(), sep);
    c.numeri["CoprifLaterale"] = f.Form_OpzioniPTF.SalvCoprifLaterale;
    LeggiDaTabella(c, f.Form_OpzioniT, TabellaOpzioniT(), sep);

    // The NTC tab's options as their last OK left them; its controls that have a key, from its
    // table: a list's item (a number where the key holds one), a field's number.
    const TSchedaNTC& ntc = *f.SchedaNTC;
    c.numeri["gamma_c"] = ntc.Form_OpzioniNTC.Opzioni().gamma_c;
    c.numeri["gamma_s"] = ntc.Form_OpzioniNTC.Opzioni().gamma_s;
    c.numeri["alpha_cc"] = ntc.Form_OpzioniNTC.Opzioni().alpha_cc;
    for (const ControlloLegato& k : ControlliSchedaNTC(ntc)) {
        const DatiControllo& r = *k.riga;
        if (!r.chiave) continue;
        if (const Edit* e = Controllo<Edit>(k)) numero(r.chiave, e->Text, r.campoCaso, r.azione);
        else if (const ComboBox* b = Controllo<ComboBox>(k); b && caso_interno::ChiaveDiNumero(r.chiave))
            numero(r.chiave, b->Text, r.campoCaso);
        else if (b) c.testi[r.chiave] = b->Text;
    }

    auto barre = [&](const DatiControllo& r, const Label&, const std::array<const ComboBox*, 4>& box) {
        c.barre[r.chiave] = Barre(box, r.chiave);
    };
    PerOgniRigaDiBarre(TabellaCalcoloAreaDoppia(), *f.Form_CalcoloAreaArmLongDoppia, barre);
    PerOgniRigaDiBarre(TabellaCalcoloAreaCircolare(), *f.Form_CalcoloAreaArmLong, barre);
    c.intestazione = f.Form_DatiOutput.Intestazione;
    if (ntc.BloccoDuttilita.Attivo()) {
        try {
            c.duttilita = ntc.BloccoDuttilita.Dati();
        } catch (const ErroreCalcolo& e) {
            std::string motivo = e.what();
            if (motivo.starts_with("Attenzione: ")) motivo.erase(0, 12);
            throw ErroreCaso("Duttilita", motivo);
        }
    }
    if (tabella) {
        for (const auto& r : f.SchedaCombinazioni->RigheNumeri()) c.combinazioni.push_back({r.Nome, r.M, r.N, r.T});
        // The generic section's tab, once it holds something of its own.
        if (std::optional<nlohmann::json> j = f.SchedaSezione->JsonCaso()) c.sezione = std::move(*j);
    }
    return c;
}

}  // namespace velmor
