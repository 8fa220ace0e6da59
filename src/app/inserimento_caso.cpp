// Entering a case into a program as a user would: the dialogs set and confirmed, the choices
// picked, the numbers typed, each through its handler; and a program kept for many cases.
#include "app/caso_file.h"

#include "app/caso_interno.h"
#include "app/tabella_form_main.h"
#include "app/tabella_scheda_ntc.h"
#include "dialogs/tabelle_calcolo_aree.h"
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
    if (!caso.barre.empty()) {
        auto barre = [&](const DatiControllo& r, const Label&, const std::array<ComboBox*, 4>& box) {
            if (const auto it = caso.barre.find(r.chiave); it != caso.barre.end())
                for (std::size_t i = 0; i < box.size(); ++i) Imposta(*box[i], it->second[i]);
        };
        PerOgniRigaDiBarre(TabellaCalcoloAreaDoppia(), *f.Form_CalcoloAreaArmLongDoppia, barre);
        PerOgniRigaDiBarre(TabellaCalcoloAreaCircolare(), *f.Form_CalcoloAreaArmLong, barre);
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
    // The tab's lists that have a key, from its table: first those of a text, then those of a
    // number (an item of the list); each picked as the user picks it, its handler run.
    const std::vector<ControlloLegato> controlli = ControlliSchedaNTC(t);
    for (const bool numeri : {false, true}) {
        for (const ControlloLegato& k : controlli) {
            ComboBox* lista = Controllo<ComboBox>(k);
            const char* chiave = k.riga->chiave;
            if (!lista || !chiave || ChiaveDiNumero(chiave) != numeri) continue;
            if (numeri) {
                if (!caso.numeri.count(chiave)) continue;
                Seleziona(*lista, Diametro(caso, chiave, Stringhe(lista->Items)));
            } else {
                const auto it = caso.testi.find(chiave);
                if (it == caso.testi.end() || lista->Text == it->second) continue;
                Seleziona(*lista, it->second);
            }
            if (!f.Esegui(k.gestore)) return fine(chiave);
        }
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
    // The numbers typed, in the table's order, each followed by its handler.
    for (const ControlloLegato& k : controlli) {
        Edit* e = Controllo<Edit>(k);
        if (!e || !k.riga->chiave) continue;
        const auto it = caso.numeri.find(k.riga->chiave);
        if (it == caso.numeri.end()) continue;
        e->Text = FormaEsatta(it->second, f.Separatori_());
        if (!f.Esegui(k.gestore)) return fine(k.riga->chiave);
    }
    if (caso.duttilita) t.BloccoDuttilita.Imposta(*caso.duttilita);
    f.UltimoEsito = EsitoComando::Nessuno;
    return {};
}

ProgrammaCaso::ProgrammaCaso(Canvas& area)
    : FormMain(dialoghi, finestre, area, relazione, SeparatoriItaliani()) {}

ProgrammaCaso::ProgrammaCaso(Canvas& area, Relazione& r)
    : FormMain(dialoghi, finestre, area, r, SeparatoriItaliani()) {}

ProgrammaCaso::ProgrammaCaso(Canvas& area, Canvas& areaNTC)
    : FormMain(dialoghi, finestre, area, areaNTC, relazione, SeparatoriItaliani()) {}

void ProgrammaCaso::Ricomincia() {
    dialoghi = DialoghiCaso();
    finestre = FinestreCaso();
    relazione = DocumentoRelazione();
    FormMain.Ricomincia();
}

bool ProgrammaCaso::Inserisci(const Caso& caso) { return InserisciCaso(FormMain, dialoghi, finestre, caso).riuscito; }

bool ProgrammaCaso::InserisciNTC(const Caso& caso) { return InserisciCasoNTC(FormMain, finestre, caso).riuscito; }

}  // namespace velmor
