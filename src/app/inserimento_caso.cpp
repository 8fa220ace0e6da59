// Entering a case into a program as a user would: the dialogs set and confirmed, the choices
// picked, the numbers typed, each through its handler; and a program kept for many cases.
#include "app/caso_file.h"

#include "app/caso_interno.h"
#include "app/tabella_form_main.h"
#include "dialogs/tabelle_opzioni.h"
#include "core/formato/formato.h"
#include "core/ntc/taglio_ntc.h"
#include "core/stato/controllo_dati.h"
#include "core/stato/didascalie.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace velmor {

using namespace caso_interno;

void DialoghiCaso::Avviso(const std::string& t) {
    if (!registra && inoltro_) return inoltro_->Avviso(t);
    messaggi.push_back(t);
}

bool DialoghiCaso::Domanda(const std::string& t) {
    if (!registra && inoltro_) return inoltro_->Domanda(t);
    messaggi.push_back(t);
    return t.find("TauC0<TauMax<TauC1") != std::string::npos ? rispostaTaglio : rispostaCancella;
}

void DialoghiCaso::Errore(const std::string& t) {
    if (!registra && inoltro_) return inoltro_->Errore(t);
    messaggi.push_back(t);
}

namespace {

// A dialog set as the case asks, through its table and in its order (a hypothesis before the
// coefficient it proposes, which a given one then replaces): an item picked (a number as its
// item), a number typed, a box checked, each followed by its handler.
template <class M>
void ImpostaDaTabella(M& d, const Tabella<M>& tabella, const Caso& caso, const Separatori& sep) {
    for (const RigaControllo<M>& r : tabella) {
        if (!r.chiave) continue;
        const auto numero = caso.numeri.find(r.chiave);
        const bool conNumero = numero != caso.numeri.end();
        bool impostato = true;
        if (ComboBox* c = Controllo<ComboBox>(r, d)) {
            if (const auto t = caso.testi.find(r.chiave); t != caso.testi.end()) Seleziona(*c, t->second);
            else if (conNumero) Seleziona(*c, Diametro(caso, r.chiave, Stringhe(c->Items)));
            else impostato = false;
        } else if (Edit* e = Controllo<Edit>(r, d)) {
            if (conNumero) e->Text = FormaEsatta(numero->second, sep);
            impostato = conNumero;
        } else if (CheckBox* k = Controllo<CheckBox>(r, d)) {
            const auto s = caso.scelte.find(r.chiave);
            impostato = s != caso.scelte.end();
            if (impostato) k->Checked = s->second;
        }
        if (impostato && r.gestore) (d.*r.gestore)();
    }
}

}  // namespace

void FinestreCaso::MostraOpzioniPTF(TForm_OpzioniPTF& d) {
    if (!caso && inoltro_) return inoltro_->MostraOpzioniPTF(d);
    if (caso) ImpostaDaTabella(d, TabellaOpzioniPTF(), *caso, sep);
    if (!d.BitBtn_OkClick()) rifiutata = true;
    d.FormClose();
}

void FinestreCaso::MostraOpzioniT(TForm_OpzioniT& d) {
    if (!caso && inoltro_) return inoltro_->MostraOpzioniT(d);
    if (caso) ImpostaDaTabella(d, TabellaOpzioniT(), *caso, sep);
    d.BitBtn_OkClick();
    d.FormClose();
}

void FinestreCaso::MostraOpzioniNTC(TForm_OpzioniNTC& d) {
    if (!caso && inoltro_) return inoltro_->MostraOpzioniNTC(d);
    if (caso) ImpostaDaTabella(d, TabellaOpzioniNTC(), *caso, sep);
    if (!d.BitBtn_OkClick()) rifiutata = true;
    d.FormClose();
}

void FinestreCaso::MostraModelloSezione(TForm_ModelloSezione& d) {
    // A case gives the section itself: the dialog is the user's only.
    if (!caso && inoltro_) return inoltro_->MostraModelloSezione(d);
    d.FormClose();
}

void FinestreCaso::MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& d) {
    if (!caso && inoltro_) return inoltro_->MostraCalcoloAreaArmLong(d);
    if (calcolatore) calcolatore(d);
}

void FinestreCaso::MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& d) {
    if (!caso && inoltro_) return inoltro_->MostraCalcoloAreaArmLongDoppia(d);
    if (calcolatoreDoppio) calcolatoreDoppio(d);
}

void FinestreCaso::MostraDatiOutput() {
    if (!caso && inoltro_) return inoltro_->MostraDatiOutput();
    ++datiOutputMostrati;
}

std::shared_ptr<const Immagine> FinestreCaso::Figura(const CanvasRegistrato& disegno) {
    if (figura) return figura(disegno);
    return inoltro_ ? inoltro_->Figura(disegno) : nullptr;
}

EsitoInserimento InserisciCaso(TFormMain& f, DialoghiCaso& dialoghi, FinestreCaso& finestre, const Caso& caso) {
    finestre.caso = &caso;
    finestre.sep = f.Separatori_();
    finestre.rifiutata = false;
    if (caso.scelte.count("ProgettaTaglio")) dialoghi.rispostaTaglio = caso.scelte.at("ProgettaTaglio");
    const Separatori& sep = f.Separatori_();
    auto testo = [&](const char* k) -> const std::string* {
        const auto it = caso.testi.find(k);
        return it == caso.testi.end() ? nullptr : &it->second;
    };
    // The user picks an item: its change handler runs only when the selection changes.
    auto scegli = [&](ComboBox& c, const std::string& voce, void (TFormMain::*gestore)()) {
        if (c.Text == voce) return true;
        Seleziona(c, voce);
        return f.Esegui([&] { (f.*gestore)(); });
    };
    auto fine = [&](const std::string& chiave) {
        if (finestre.rifiutata) f.UltimoEsito = EsitoComando::Rifiutato;
        return EsitoInserimento{false, chiave};
    };
    // The user clicks the radio button whose caption the key gives (or, when the case has none and
    // primaSenza, the first): it becomes checked, its partners unchecked, and its handler runs if
    // it has one and was not checked.
    auto scegliOpzione = [&](const char* chiave, bool primaSenza) {
        const std::string* t = testo(chiave);
        if (!t && !primaSenza) return true;
        const RigaControllo<TFormMain>* scelta = nullptr;
        for (const RigaControllo<TFormMain>& r : TabellaFormMain())
            if (r.genere == Genere::Opzione && r.chiave && std::string_view(r.chiave) == chiave &&
                !scelta && (!t || Controllo<RadioButton>(r, f)->Caption == *t))
                scelta = &r;
        if (!scelta) return true;
        if (scelta->gestore) {
            if (Controllo<RadioButton>(*scelta, f)->Checked) return true;
            return f.Esegui([&] { (f.*scelta->gestore)(); });
        }
        for (const RigaControllo<TFormMain>& r : TabellaFormMain())
            if (r.genere == Genere::Opzione && r.chiave && std::string_view(r.chiave) == chiave)
                Controllo<RadioButton>(r, f)->Checked = &r == scelta;
        return true;
    };

    f.Avvia();
    if (!f.Esegui([&] { f.PaintBoxPaint(); })) return fine("");

    const Tabella<TFormMain>& tabella = TabellaFormMain();
    auto scegliChiave = [&](const char* chiave) {
        const auto* t = testo(chiave);
        const RigaControllo<TFormMain>& r = *RigaDiChiave(tabella, chiave);
        return !t || scegli(*Controllo<ComboBox>(r, f), *t, r.gestore);
    };
    // The code first: it sets the lists of the others.
    for (const char* chiave : {"Normativa", "Classe", "Acciaio", "Combinazione"})
        if (!scegliChiave(chiave)) return fine(chiave);

    // The options dialogs, through the main window's buttons.
    if (!f.Esegui([&] { f.Button_OpzioniPTFClick(); }) || finestre.rifiutata) {
        // A refusal names the first value out of its range.
        std::string chiave;
        const std::pair<const char*, std::string (*)(double)> controlli[] = {
            {"n", ControllaCoeffOmog}, {"Csi", ControllaCsi}, {"CoprifLaterale", ControllaCoprifLaterale}};
        for (const auto& [k, controlla] : controlli) {
            const auto it = caso.numeri.find(k);
            if (finestre.rifiutata && chiave.empty() && it != caso.numeri.end() && !controlla(it->second).empty())
                chiave = k;
        }
        return fine(chiave);
    }
    // With the allowable stresses the shear options are confirmed too, through their button.
    if (NormativaDa(Controllo<ComboBox>(*RigaDiChiave(tabella, "Normativa"), f)->Text) == Normativa::TA1996) {
        if (!f.Esegui([&] { f.ScegliTaglio(); })) return fine("");
        if (!f.Esegui([&] { f.Button_OpzioniTClick(); })) return fine("");
    }
    // The kind of verification: the radio button of that caption clicked (a case without it is in
    // bending, the first).
    if (!scegliOpzione("Verifica", true)) return fine("Verifica");

    if (!scegliChiave("TipoSezione")) return fine("TipoSezione");

    // The numbers typed, in the table's order: geometry first, then actions, then steel.
    for (const RigaControllo<TFormMain>& r : tabella) {
        if (r.genere != Genere::Campo || !r.chiave) continue;
        const auto it = caso.numeri.find(r.chiave);
        if (it == caso.numeri.end()) continue;
        Controllo<Edit>(r, f)->Text = FormaEsatta(it->second, sep);
        if (!f.Esegui([&] { (f.*r.gestore)(); })) return fine(r.chiave);
    }

    // The calculators' rows as the user left them; nothing else follows from them until "OK".
    auto barre = [&](const char* chiave, std::array<ComboBox*, 4> box) {
        if (const auto it = caso.barre.find(chiave); it != caso.barre.end())
            for (std::size_t i = 0; i < 4; ++i) Imposta(*box[i], it->second[i]);
    };
    if (!caso.barre.empty()) {
        TForm_CalcoloAreaArmLongDoppia& d = *f.Form_CalcoloAreaArmLongDoppia;
        barre("BarreSup", {&d.ComboBox_NumPrimoDiamSup, &d.ComboBox_PrimoDiamSup, &d.ComboBox_NumSecondoDiamSup,
                           &d.ComboBox_SecondoDiamSup});
        barre("BarreInf", {&d.ComboBox_NumPrimoDiamInf, &d.ComboBox_PrimoDiamInf, &d.ComboBox_NumSecondoDiamInf,
                           &d.ComboBox_SecondoDiamInf});
        TForm_CalcoloAreaArmLong& k = *f.Form_CalcoloAreaArmLong;
        barre("BarreSupCircolare", {&k.ComboBox_NumPrimoDiamSup, &k.ComboBox_PrimoDiamSup,
                                    &k.ComboBox_NumSecondoDiamSup, &k.ComboBox_SecondoDiamSup});
        barre("BarreInfCircolare", {&k.ComboBox_NumPrimoDiamInf, &k.ComboBox_PrimoDiamInf,
                                    &k.ComboBox_NumSecondoDiamInf, &k.ComboBox_SecondoDiamInf});
        barre("BarreCircolare",
              {&k.ComboBox_NumPrimoDiam, &k.ComboBox_PrimoDiam, &k.ComboBox_NumSecondoDiam, &k.ComboBox_SecondoDiam});
    }

    // The combinations table, its actions written as the program writes numbers.
    if (!caso.combinazioni.empty()) {
        TSchedaCombinazioni& tab = *f.SchedaCombinazioni;
        tab.Righe.clear();
        for (const CombinazioneCaso& r : caso.combinazioni)
            tab.Righe.push_back({r.Nome, FormaEsatta(r.M, sep), FormaEsatta(r.N, sep), FormaEsatta(r.T, sep)});
        tab.RigaCorrente = -1;
        tab.AzzeraRisultati();
    }

    f.Form_DatiOutput.Intestazione = caso.intestazione;
    // Short or extended report: the radio buttons have no event of their own.
    scegliOpzione("Stampa", false);
    // The generic section's tab, as a case file of its own fills it.
    if (!caso.sezione.is_null() &&
        !f.Esegui([&] { f.SchedaSezione->ImpostaCaso(LeggiCasoSezione(caso.sezione)); }))
        return fine("SezioneGenerica");
    f.UltimoEsito = EsitoComando::Nessuno;
    return {};
}

EsitoInserimento InserisciCasoNTC(TFormMain& f, FinestreCaso& finestre, const Caso& caso) {
    TSchedaNTC& t = *f.SchedaNTC;
    finestre.caso = &caso;
    finestre.sep = f.Separatori_();
    finestre.rifiutata = false;
    auto fine = [&](const std::string& chiave) {
        if (finestre.rifiutata) f.UltimoEsito = EsitoComando::Rifiutato;
        return EsitoInserimento{false, chiave};
    };
    f.PageControl_SchedeVerifica = 2;
    if (!f.Esegui([&] { f.PageControl_SchedeVerificaChange(); })) return fine("");
    const std::pair<const char*, std::pair<ComboBox TSchedaNTC::*, void (TSchedaNTC::*)()>> liste[] = {
        {"ClasseNTC", {&TSchedaNTC::ComboBox_ClasseNTC, &TSchedaNTC::ComboBox_ClasseNTCChange}},
        {"AcciaioNTC", {&TSchedaNTC::ComboBox_AcciaioNTC, &TSchedaNTC::ComboBox_AcciaioNTCChange}},
        {"CombinazioneSLE", {&TSchedaNTC::ComboBox_CombinazioneSLE, &TSchedaNTC::AzioneChange}},
        {"Ambiente", {&TSchedaNTC::ComboBox_Ambiente, &TSchedaNTC::AzioneChange}},
    };
    for (const auto& [chiave, lista] : liste) {
        const auto it = caso.testi.find(chiave);
        if (it == caso.testi.end() || (t.*lista.first).Text == it->second) continue;
        Seleziona(t.*lista.first, it->second);
        const auto gestore = lista.second;
        if (!f.Esegui([&] { (t.*gestore)(); })) return fine(chiave);
    }
    if (caso.numeri.count("StaffeDiam")) {
        Seleziona(t.ComboBox_DiamStaffe, Diametro(caso, "StaffeDiam", Stringhe(ntc::DiametriStaffe)));
        if (!f.Esegui([&] { t.AzioneChange(); })) return fine("StaffeDiam");
    }
    // The options dialog opened and confirmed, as for the first tab's options. A refusal names the
    // first coefficient out of its range.
    if (!f.Esegui([&] { t.Button_OpzioniNTCClick(); }) || finestre.rifiutata) {
        std::string chiave;
        for (const char* k : {"gamma_c", "gamma_s", "alpha_cc"}) {
            ntc::OpzioniNTC o;
            const auto it = caso.numeri.find(k);
            if (it == caso.numeri.end()) continue;
            (std::string(k) == "gamma_c" ? o.gamma_c : std::string(k) == "gamma_s" ? o.gamma_s : o.alpha_cc) =
                it->second;
            if (!ntc::ControllaOpzioni(o).empty()) {
                chiave = k;
                break;
            }
        }
        return fine(chiave);
    }
    const std::pair<const char*, std::pair<Edit TSchedaNTC::*, void (TSchedaNTC::*)()>> campi[] = {
        {"MEd", {&TSchedaNTC::Edit_MEd, &TSchedaNTC::Edit_MEdChange}},
        {"NEd", {&TSchedaNTC::Edit_NEd, &TSchedaNTC::Edit_NEdChange}},
        {"VEd", {&TSchedaNTC::Edit_VEd, &TSchedaNTC::AzioneChange}},
        {"StaffeBracci", {&TSchedaNTC::Edit_BracciStaffe, &TSchedaNTC::AzioneChange}},
        {"StaffePasso", {&TSchedaNTC::Edit_PassoStaffe, &TSchedaNTC::AzioneChange}},
        {"M_SLE", {&TSchedaNTC::Edit_MSLE, &TSchedaNTC::AzioneChange}},
        {"N_SLE", {&TSchedaNTC::Edit_NSLE, &TSchedaNTC::AzioneChange}},
        {"DiamBarre", {&TSchedaNTC::Edit_DiamBarre, &TSchedaNTC::AzioneChange}},
    };
    for (const auto& [chiave, campo] : campi) {
        const auto it = caso.numeri.find(chiave);
        if (it == caso.numeri.end()) continue;
        (t.*campo.first).Text = FormaEsatta(it->second, f.Separatori_());
        const auto gestore = campo.second;
        if (!f.Esegui([&] { (t.*gestore)(); })) return fine(chiave);
    }
    f.UltimoEsito = EsitoComando::Nessuno;
    return {};
}

ProgrammaCaso::ProgrammaCaso(Canvas& area)
    : FormMain(dialoghi, finestre, area, relazione, SeparatoriItaliani()), area_(area), relazioneUsata_(relazione) {}

ProgrammaCaso::ProgrammaCaso(Canvas& area, Relazione& r)
    : FormMain(dialoghi, finestre, area, r, SeparatoriItaliani()), area_(area), relazioneUsata_(r) {}

ProgrammaCaso::ProgrammaCaso(Canvas& area, Canvas& areaNTC)
    : FormMain(dialoghi, finestre, area, areaNTC, relazione, SeparatoriItaliani()),
      area_(area),
      areaNTC_(&areaNTC),
      relazioneUsata_(relazione) {}

void ProgrammaCaso::Ricomincia() {
    // Copying a window's state keeps each window's own ties, so the copy of a program made over
    // the same message boxes, dialogs, areas and report is this program as it was made.
    if (!fresco_) {
        const Separatori sep = SeparatoriItaliani();
        fresco_ = areaNTC_ ? std::make_unique<TFormMain>(dialoghi, finestre, area_, *areaNTC_, relazioneUsata_, sep)
                           : std::make_unique<TFormMain>(dialoghi, finestre, area_, relazioneUsata_, sep);
    }
    dialoghi = DialoghiCaso();
    finestre = FinestreCaso();
    relazione = DocumentoRelazione();
    FormMain = *fresco_;
}

bool ProgrammaCaso::Inserisci(const Caso& caso) { return InserisciCaso(FormMain, dialoghi, finestre, caso).riuscito; }

bool ProgrammaCaso::InserisciNTC(const Caso& caso) { return InserisciCasoNTC(FormMain, finestre, caso).riuscito; }

}  // namespace velmor
