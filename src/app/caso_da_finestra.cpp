// A case read off the window models: every input and choice of the program as the keys hold them.
#include "app/caso_file.h"

#include "app/caso_interno.h"
#include "app/tabella_form_main.h"
#include "dialogs/tabelle_opzioni.h"

#include "core/formato/formato.h"
#include "core/progetto/area_barre.h"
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

RigaBarre Barre(const ComboBox* const (&box)[4], const std::string& chiave) {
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

    const TSchedaNTC& ntc = *f.SchedaNTC;
    c.testi["ClasseNTC"] = ntc.ComboBox_ClasseNTC.Text;
    c.testi["AcciaioNTC"] = ntc.ComboBox_AcciaioNTC.Text;
    c.numeri["gamma_c"] = ntc.Form_OpzioniNTC.Opzioni().gamma_c;
    c.numeri["gamma_s"] = ntc.Form_OpzioniNTC.Opzioni().gamma_s;
    c.numeri["alpha_cc"] = ntc.Form_OpzioniNTC.Opzioni().alpha_cc;
    numero("MEd", ntc.Edit_MEd.Text, "MEd (Verifiche NTC 2018)", true);
    numero("NEd", ntc.Edit_NEd.Text, "NEd (Verifiche NTC 2018)", true);
    numero("VEd", ntc.Edit_VEd.Text, "VEd (Verifiche NTC 2018)", true);
    numero("StaffeDiam", ntc.ComboBox_DiamStaffe.Text, "Staffe: diametro (Verifiche NTC 2018)");
    numero("StaffeBracci", ntc.Edit_BracciStaffe.Text, "Staffe: bracci (Verifiche NTC 2018)");
    numero("StaffePasso", ntc.Edit_PassoStaffe.Text, "Staffe: passo (Verifiche NTC 2018)");
    numero("M_SLE", ntc.Edit_MSLE.Text, "M SLE (Verifiche NTC 2018)", true);
    numero("N_SLE", ntc.Edit_NSLE.Text, "N SLE (Verifiche NTC 2018)", true);
    c.testi["CombinazioneSLE"] = ntc.ComboBox_CombinazioneSLE.Text;
    c.testi["Ambiente"] = ntc.ComboBox_Ambiente.Text;
    numero("DiamBarre", ntc.Edit_DiamBarre.Text, "Diametro barre tese (Verifiche NTC 2018)");

    const TForm_CalcoloAreaArmLongDoppia& d = *f.Form_CalcoloAreaArmLongDoppia;
    c.barre["BarreSup"] = Barre({&d.ComboBox_NumPrimoDiamSup, &d.ComboBox_PrimoDiamSup, &d.ComboBox_NumSecondoDiamSup,
                                 &d.ComboBox_SecondoDiamSup},
                                "BarreSup");
    c.barre["BarreInf"] = Barre({&d.ComboBox_NumPrimoDiamInf, &d.ComboBox_PrimoDiamInf, &d.ComboBox_NumSecondoDiamInf,
                                 &d.ComboBox_SecondoDiamInf},
                                "BarreInf");
    const TForm_CalcoloAreaArmLong& k = *f.Form_CalcoloAreaArmLong;
    c.barre["BarreSupCircolare"] = Barre({&k.ComboBox_NumPrimoDiamSup, &k.ComboBox_PrimoDiamSup,
                                          &k.ComboBox_NumSecondoDiamSup, &k.ComboBox_SecondoDiamSup},
                                         "BarreSupCircolare");
    c.barre["BarreInfCircolare"] = Barre({&k.ComboBox_NumPrimoDiamInf, &k.ComboBox_PrimoDiamInf,
                                          &k.ComboBox_NumSecondoDiamInf, &k.ComboBox_SecondoDiamInf},
                                         "BarreInfCircolare");
    c.barre["BarreCircolare"] = Barre(
        {&k.ComboBox_NumPrimoDiam, &k.ComboBox_PrimoDiam, &k.ComboBox_NumSecondoDiam, &k.ComboBox_SecondoDiam},
        "BarreCircolare");
    c.intestazione = f.Form_DatiOutput.Intestazione;
    if (tabella) {
        for (const auto& r : f.SchedaCombinazioni->RigheNumeri()) c.combinazioni.push_back({r.Nome, r.M, r.N, r.T});
        // The generic section's tab, once it holds something of its own.
        if (std::optional<nlohmann::json> j = f.SchedaSezione->JsonCaso()) c.sezione = std::move(*j);
    }
    return c;
}

}  // namespace velmor
