// The program in the browser: the windows bound from their tables, the page's answers.
#include "web/interno.h"

#include "app/tabella_form_main.h"
#include "app/tabella_scheda_ntc.h"
#include "app/tabella_scheda_sezione.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace velmor::web {

using nlohmann::ordered_json;

namespace {

// Runs nothing: a control whose input the model only keeps.
const std::function<void()> Nulla = [] {};

}  // namespace

// ---- The program --------------------------------------------------------------------------------

ProgrammaWeb::ProgrammaWeb(const Separatori& sep)
    : sep_(sep), finestre_(*this, dialoghi_), disegno_(375, 400), disegnoNTC_(375, 400) {
    // The bindings and lambdas below keep references into this model, so it must not be replaced
    // while the windows are in use.
    modello_ = std::make_unique<TFormMain>(dialoghiCaso_, finestreCaso_, disegno_, disegnoNTC_, relazione_, sep);
    TFormMain& m = *modello_;
    principale_.nome = "FormMain";
    principale_.controlli = Lega(TabellaFormMain(), m);
    principale_.esegui = [&m](const std::function<void()>& g) { m.Esegui(g); };
    // Typed text takes its own route into the model, which needs the Edit itself. std::get throws
    // if the control holds another type; Evento calls this for Campo controls, which it has
    // already read as Edit.
    principale_.digita = [&m](const ControlloLegato& c, const std::function<void()>& g) {
        m.EseguiDigitazione(*std::get<Edit*>(c.controllo), g);
    };
    // file_ is null until Avvia has made it, so the test lets the title be asked for earlier.
    // AggiornaTitolo must run before Caption is read, and its result is kept in modificato_.
    principale_.titolo = [this] {
        modificato_ = file_ && file_->AggiornaTitolo();
        return modello_->Caption;
    };
    principale_.stato = &m.StatusBar;
    // The tabs whose models have tables of their own go here, one line each:
    //     Parte(its name on the page, Lega(its table, its model));
    Parte("SchedaNTC", ControlliSchedaNTC(*m.SchedaNTC), DisponiSchedaNTC);
    TSchedaCombinazioni& sc = *m.SchedaCombinazioni;
    FinestraWeb& combinazioni = Parte("SchedaCombinazioni", Lega(TabellaSchedaCombinazioni(), sc));
    combinazioni.radice = "Panel_Combinazioni";
    combinazioni.paginaRadice = "TabSheet_SchedaCombinazioni";
    // The grid takes a copy of esegui as it stands now; assigning another one to the window later
    // would not reach the grid.
    combinazioni.griglie["TableWidget_Combinazioni"] = GrigliaCombinazioni(sc, combinazioni.esegui);
    combinazioni.sceltoFile = [&sc, e = combinazioni.esegui](const ControlloLegato&, const std::string& testo) {
        e([&] { sc.ImportaCSV(testo); });
    };
    // A long "Verifica tutte" shows how far it has gone and lets the page paint, every 50 ms.
    sc.Avanzamento = [inizio = std::chrono::steady_clock::time_point{}](std::size_t fatte, std::size_t tutte) mutable {
        // The start time lives in the lambda, hence mutable, and is reset at the first combination
        // of each run. The last one clears the line whatever the time elapsed, so a run shorter
        // than 50 ms shows no progress text.
        const auto adesso = std::chrono::steady_clock::now();
        if (fatte == 1) inizio = adesso;
        if (fatte == tutte) {
            vw_js_avanzamento("");
            return;
        }
        if (adesso - inizio < std::chrono::milliseconds(50)) return;
        // The wait starts again from each text shown. With one call every 20 ms, the first call
        // sets the clock, the second and third (20 and 40 ms) are skipped, and the fourth (60 ms)
        // shows its text.
        inizio = adesso;
        vw_js_avanzamento(TSchedaCombinazioni::TestoAvanzamento(fatte, tutte).c_str());
    };
    FinestraWeb& sezione = Parte("SchedaSezione", ControlliSchedaSezione(*m.SchedaSezione));
    // The section's drawing made at the area's own size, as the desktop paints it.
    for (ControlloLegato& l : sezione.controlli)
        if (std::string_view(l.riga->nome) == "PaintBox_Sezione")
            l.disegna = [&s = *m.SchedaSezione](Canvas& c) { s.Disegna(c); };
    // Evento looks here before it searches the controls, so a mouse input on this area never
    // reaches the switch on the control's kind. An action other than these three is ignored.
    sezione.mouse["PaintBox_Sezione"] = [&s = *m.SchedaSezione, e = sezione.esegui](const std::string& a, int x, int y) {
        if (a == "giu") e([&] { s.PaintBox_SezioneMouseDown(x, y); });
        else if (a == "su") e([&] { s.PaintBox_SezioneMouseUp(x, y); });
        else if (a == "doppio") e([&] { s.PaintBox_SezioneDblClick(x, y); });
    };
    Parte("SchedaInformazioni", Lega(TabellaSchedaInformazioni(), informazioni_));
    // This object must exist before Lega binds to it below.
    menuDatiOutput_ = std::make_unique<TComandiDatiOutput>(comandiDatiOutput_, m.Form_DatiOutput);
    datiOutput_.nome = "DatiOutput";
    datiOutput_.controlli = Lega(TabellaComandiDatiOutput(), *menuDatiOutput_);
    datiOutput_.titolo = [&m] { return m.Form_DatiOutput.Caption; };
    datiOutput_.primaDiMostrare = [this] { menuDatiOutput_->Aggiorna(); };
    // A command's error goes to a message box, as a dialog's does.
    datiOutput_.esegui = [this](const std::function<void()>& g) {
        try {
            g();
        } catch (const std::exception& e) {
            dialoghi_.Errore(e.what());
        }
        // This runs after a failed command too, since the error has been caught by then.
        menuDatiOutput_->Aggiorna();
    };
    // The map points at members of this object, which must therefore stay where it is in memory.
    disegni_ = {{"PaintBox", &disegno_}, {"PaintBoxNTC", &disegnoNTC_}};
    // A folder already there is no error; one that cannot be made throws.
    std::filesystem::create_directories(CartellaCasi);
}

// Must run once after construction and before Menu, which uses file_ without testing it. The model
// starts first, then the file menu is made on it, then the first drawing.
void ProgrammaWeb::Avvia() {
    TFormMain& m = *modello_;
    m.Esegui([&] { m.Avvia(); });
    file_ = std::make_unique<MenuFile>(
        FinestraCaso{m, dialoghiCaso_, finestreCaso_}, dialoghiFile_, recenti_);
    // The first drawing, once the window is up: it may raise a message box.
    m.Esegui([&] { m.PaintBoxPaint(); });
}

// Dialogs are found here just while Modale is waiting on them. An unknown name gives null, which
// the callers must test.
FinestraWeb* ProgrammaWeb::Trova(const std::string& nome) {
    if (nome == principale_.nome) return &principale_;
    if (nome == datiOutput_.nome) return &datiOutput_;
    for (auto& f : aperte_)
        if (f->nome == nome) return f.get();
    for (auto& f : parti_)
        if (f->nome == nome) return f.get();
    return nullptr;
}

// The window is listed before the page shows it, because the page's inputs reach it through Trova
// while this call waits. The name is copied first, as the pointer is empty after the move.
// pop_back removes the last window, so nested dialogs must close in reverse order of opening.
void ProgrammaWeb::Modale(std::unique_ptr<FinestraWeb> finestra) {
    const std::string nome = finestra->nome;
    aperte_.push_back(std::move(finestra));
    vw_js_finestra(nome.c_str());
    aperte_.pop_back();
}

// Finds the window, then the control, stores the input in the model and runs the handler. The
// answer's "chiudi" tells whether the window is to close; it can become true just through a button
// that confirms or cancels. Inputs for unknown windows or controls are answered with false and
// change nothing.
std::string ProgrammaWeb::Evento(const std::string& nome, const std::string& controllo, const std::string& valore) {
    FinestraWeb* f = Trova(nome);
    if (!f) return R"({"chiudi":false})";
    TFormMain& m = *modello_;
    if (f == &principale_ && controllo == "PageControl_SchedeVerifica") {
        // The new tab index is stored first because the change handler takes no argument.
        m.PageControl_SchedeVerifica = std::atoi(valore.c_str());
        m.Esegui([&] { m.PageControl_SchedeVerificaChange(); });
        return R"({"chiudi":false})";
    }
    if (const auto i = f->mouse.find(controllo); i != f->mouse.end()) {
        // With exceptions turned off, malformed JSON gives a discarded value, which is not an
        // object and so is ignored. Missing keys take the defaults given below.
        const auto e = nlohmann::json::parse(valore, nullptr, false);
        if (e.is_object()) i->second(e.value("a", std::string()), e.value("x", 0), e.value("y", 0));
        return R"({"chiudi":false})";
    }
    // This must point into f->controlli itself, not at a copy: the radio buttons below are told
    // apart by address.
    const ControlloLegato* c = nullptr;
    for (const ControlloLegato& l : f->controlli)
        if (controllo == l.riga->nome) c = &l;
    if (!c) return R"({"chiudi":false})";
    // Calling an empty std::function throws, so a control without a handler gets Nulla instead.
    const std::function<void()>& g = c->gestore ? c->gestore : Nulla;
    const DatiControllo& r = *c->riga;
    bool chiudi = false;
    switch (r.genere) {
        case Genere::Campo: {
            Edit& e = *std::get<Edit*>(c->controllo);
            // A field without a handler takes text just where the window allows it with
            // testoSenzaGestore.
            if (!e.Enabled || e.ReadOnly || (!c->gestore && !f->testoSenzaGestore)) break;
            // Stored before the handler runs, so that the handler finds the new text in the model.
            e.Text = valore;
            if (c->gestore && f->digita) f->digita(*c, g);
            else f->esegui(g);
            break;
        }
        case Genere::Elenco: {
            ComboBox& b = *std::get<ComboBox*>(c->controllo);
            // An empty value must stop here, since substr(1) on an empty string throws.
            if (!b.Enabled || valore.empty()) break;
            const std::string resto = valore.substr(1);
            // The first character tells the kind of input: "i3" picks Items[3], while any other
            // first character marks the rest as typed text, taken just by a list that allows
            // typing.
            if (valore[0] == 'i') {
                // An item picked: only one other than the selection changes anything.
                const int i = std::atoi(resto.c_str());
                if (i < 0 || i >= static_cast<int>(b.Items.size())) break;
                // In a list that allows typing, the same item may be picked again after its text
                // was edited: the index is unchanged but the text differs, so the pick goes on and
                // selects the item again.
                if (i == b.ItemIndex && (!r.digitabile || b.Text == b.Items[static_cast<std::size_t>(i)])) break;
                b.Seleziona(i);
            } else if (r.digitabile) {
                b.Digita(resto);
            } else {
                break;
            }
            if (r.digitabile && f->digitaElenco) f->digitaElenco(*c, g);
            else f->esegui(g);
            break;
        }
        case Genere::Pulsante: {
            if (!std::get<Button*>(c->controllo)->Enabled) break;
            // A file chosen by the page: its text handed to the model.
            if (r.ruolo == Ruolo::ScegliFile && f->sceltoFile) f->sceltoFile(*c, valore);
            // The order matters: the chosen file is handed over first, then the handler runs, and
            // conferma or annulla comes last, so that it sees what they changed and decides
            // whether the window closes.
            if (c->gestore) f->esegui(g);
            if (r.ruolo == Ruolo::Conferma && f->conferma) chiudi = f->conferma();
            if (r.ruolo == Ruolo::Annulla && f->annulla) chiudi = f->annulla();
            break;
        }
        case Genere::Opzione: {
            RadioButton& o = *std::get<RadioButton*>(c->controllo);
            if (!o.Enabled) break;
            // A group is the radio buttons with the same padre. Without a handler, clicking B
            // among A, B and C sets B and clears A and C here. With one, a button already checked
            // is ignored.
            if (c->gestore) {
                // A click makes it checked, its partners unchecked, then runs its handler.
                if (!o.Checked) f->esegui(g);
            } else {
                // No event: the model only keeps the choice.
                for (const ControlloLegato& l : f->controlli)
                    if (l.riga->genere == Genere::Opzione && l.riga->padre == r.padre)
                        std::get<RadioButton*>(l.controllo)->Checked = &l == c;
            }
            break;
        }
        case Genere::Casella: {
            CheckBox& k = *std::get<CheckBox*>(c->controllo);
            if (!k.Enabled) break;
            // Any value but "1" unchecks it, and the new state is in place before the handler
            // runs.
            k.Checked = valore == "1";
            if (c->gestore) f->esegui(g);
            break;
        }
        // A menu or toolbar item is bound to a CheckBox or to a Button. One bound to neither
        // leaves b null and stops at the second test, as a disabled one does.
        case Genere::Voce:
        case Genere::Strumento: {
            // An item that is a choice: the page says whether it is now on.
            if (CheckBox* k = Controllo<CheckBox>(*c)) {
                if (!k->Enabled) break;
                k->Checked = valore == "1";
            } else if (Button* b = Controllo<Button>(*c); !b || !b->Enabled) {
                break;
            }
            if (c->gestore) f->esegui(g);
            break;
        }
        case Genere::Griglia: {
            // The grid runs its own handlers through the esegui it was given, so none is run here.
            // A missing row or column is passed as -1.
            const auto i = f->griglie.find(r.nome);
            const auto e = nlohmann::json::parse(valore, nullptr, false);
            if (i == f->griglie.end() || !e.is_object()) break;
            i->second.evento(e.value("a", std::string()), e.value("r", -1), e.value("c", -1), e.value("t", std::string()));
            break;
        }
        default: break;
    }
    return Testo(ordered_json{{"chiudi", chiudi}});
}

// An unknown command leaves fatto false, yet the answer still carries the current path and the
// recent files.
std::string ProgrammaWeb::Menu(const std::string& comando, const std::string& percorso) {
    bool fatto = false;
    if (comando == "Nuovo") fatto = file_->Nuovo();
    else if (comando == "Apri") fatto = file_->Apri();
    else if (comando == "Recente") fatto = file_->Apri(percorso);
    else if (comando == "Salva") fatto = file_->Salva();
    else if (comando == "SalvaConNome") fatto = file_->SalvaConNome();
    ordered_json j = {{"fatto", fatto}, {"percorso", file_->Percorso()}, {"recenti", file_->Recenti()}};
    // A case saved is handed to the browser as a download.
    if (fatto && (comando == "Salva" || comando == "SalvaConNome")) {
        // Read back after the save, so that Salva con nome gives the new path. Binary mode keeps
        // the line ends as written, and just the last part of the path becomes the download's
        // name.
        std::ifstream in(file_->Percorso(), std::ios::binary);
        std::ostringstream testo;
        testo << in.rdbuf();
        j["scarica"] = {{"nome", std::filesystem::path(file_->Percorso()).filename().string()},
                        {"testo", testo.str()}};
    }
    return Testo(j);
}

// Each place goes out as x, y, width, height, in that order. An unknown window, or one without a
// layout function, gives an empty array.
std::string ProgrammaWeb::Disponi(const std::string& nome, int dw, int dh) {
    const FinestraWeb* f = Trova(nome);
    ordered_json v = ordered_json::array();
    if (f && f->disponi)
        for (const PostoDi& p : f->disponi(dw, dh))
            v.push_back({{"nome", p.nome}, {"posto", {p.posto.x, p.posto.y, p.posto.larghezza, p.posto.altezza}}});
    return Testo(v);
}

std::string ProgrammaWeb::Misura(const std::string& nome, const std::string& disegno, int larghezza, int altezza) {
    // A size no screen gives is bounded, so that no drawing is ever empty or huge.
    constexpr int Massima = 8192;
    // A zero or negative size is ignored and the earlier measure stays. 10000 by 500 is kept as
    // 8192 by 500, each side bounded on its own, and just for a control that has a drawing
    // function.
    if (FinestraWeb* f = Trova(nome); f && larghezza > 0 && altezza > 0)
        for (const ControlloLegato& l : f->controlli)
            if (l.disegna && disegno == l.riga->nome)
                f->misure[disegno] = {std::min(larghezza, Massima), std::min(altezza, Massima)};
    return "{}";
}

}  // namespace velmor::web
