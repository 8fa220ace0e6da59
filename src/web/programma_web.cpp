// The program in the browser: the windows bound from their tables, the page's answers.
#include "web/programma_web.h"

#include "app/combinazioni.h"
#include "app/tabella_form_main.h"
#include "app/tabella_scheda_ntc.h"
#include "app/tabella_scheda_sezione.h"
#include "dialogs/tabelle_calcolo_aree.h"
#include "dialogs/modello_sezione.h"
#include "dialogs/tabelle_opzioni.h"
#include "graphics/canvas_svg.h"
#include "report/riepilogo.h"
#include "report/rtf.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

// The page's side (libreria.js). Those that wait for the user may suspend the module until the
// user answers (JavaScript Promise Integration); without it they answer at once.
extern "C" {
// The drawing (an SVG document) rendered as PNG: its bytes after their count (4 bytes, little
// endian), allocated with malloc; none where the browser cannot render it.
unsigned char* vw_js_figura(const char* svg, int larghezza, int altezza);
// A message box: "avviso", "domanda", "errore", "salvare" (Sì / No / Annulla), "solalettura"
// (Sì / No, No the default); the index of the button pressed.
int vw_js_messaggio(const char* tipo, const char* testo);
// Shows the modal dialog and returns once it has closed.
void vw_js_finestra(const char* nome);
// The chosen file's path in the module's files (allocated with malloc), or none.
char* vw_js_file_da_aprire();
char* vw_js_file_da_salvare(const char* proposto);
void vw_js_dati_output();
// The report handed to the browser as a download of that name; printed by the browser; the output
// window hidden.
void vw_js_scarica(const char* nome, const char* testo, const char* tipo);
void vw_js_stampa();
void vw_js_chiudi_dati_output();
// How far a long command has gone: the progress line's text shown, the page painted meanwhile.
void vw_js_avanzamento(const char* testo);
// The recent files as a JSON array (allocated with malloc), and their new list.
char* vw_js_recenti_leggi();
void vw_js_recenti_scrivi(const char* json);
}

namespace velmor::web {

namespace {

using nlohmann::ordered_json;

std::string Preso(char* s) {
    if (!s) return {};
    std::string r(s);
    std::free(s);
    return r;
}

const char* NomeGenere(Genere g) {
    switch (g) {
        case Genere::Pagina: return "pagina";
        case Genere::Gruppo: return "gruppo";
        case Genere::Etichetta: return "etichetta";
        case Genere::Campo: return "campo";
        case Genere::Elenco: return "elenco";
        case Genere::Pulsante: return "pulsante";
        case Genere::Opzione: return "opzione";
        case Genere::Casella: return "casella";
        case Genere::Disegno: return "disegno";
        case Genere::Scorrimento: return "scorrimento";
        case Genere::Riquadro: return "riquadro";
        case Genere::Cornice: return "cornice";
        case Genere::Griglia: return "griglia";
        case Genere::Menu: return "menu";
        case Genere::Voce: return "voce";
        case Genere::Separatore: return "separatore";
        case Genere::Strumento: return "strumento";
        default: return "";  // a kind the page does not make yet: left out
    }
}

const char* NomeAspetto(Aspetto a) {
    switch (a) {
        case Aspetto::Normale: return "";
        case Aspetto::Corsivo: return "corsivo";
        case Aspetto::Righe: return "righe";
        case Aspetto::Propria: return "propria";
        case Aspetto::Grassetto: return "grassetto";
        case Aspetto::ACapo: return "acapo";
        case Aspetto::Collegamento: return "collegamento";
        case Aspetto::Incassato: return "incassato";
        default: return "";
    }
}

const char* NomeColore(ColoreCampo c) {
    switch (c) {
        case ColoreCampo::Finestra: return "";
        case ColoreCampo::Rosso: return "rosso";
        case ColoreCampo::Arancio: return "arancio";
    }
    return "";
}

ordered_json RigaJson(const DatiControllo& r);

template <class M>
ordered_json Righe(const Tabella<M>& tabella) {
    ordered_json v = ordered_json::array();
    for (const DatiControllo& r : tabella) v.push_back(RigaJson(r));
    return v;
}

ordered_json Righe(const std::vector<ControlloLegato>& controlli) {
    ordered_json v = ordered_json::array();
    for (const ControlloLegato& c : controlli) v.push_back(RigaJson(*c.riga));
    return v;
}

ordered_json RigaJson(const DatiControllo& r) {
    ordered_json j = {{"nome", r.nome},
                      {"genere", NomeGenere(r.genere)},
                      {"padre", r.padre ? r.padre : ""},
                      {"posto", {r.posto.x, r.posto.y, r.posto.larghezza, r.posto.altezza, r.posto.ancore}}};
    if (r.accesso) j["accesso"] = std::string(1, r.accesso);
    if (r.invio) j["invio"] = r.invio;
    if (r.aspetto != Aspetto::Normale) j["aspetto"] = NomeAspetto(r.aspetto);
    if (r.corpo) j["corpo"] = r.corpo;
    if (r.primaDelSecondo) j["primaDelSecondo"] = r.primaDelSecondo;
    if (r.ruolo == Ruolo::Conferma) j["ruolo"] = "conferma";
    if (r.ruolo == Ruolo::Annulla) j["ruolo"] = "annulla";
    if (r.ruolo == Ruolo::ScegliFile) j["ruolo"] = "sceglifile";
    if (r.avanzamento) j["avanzamento"] = true;
    if (r.scorciatoia) j["scorciatoia"] = r.scorciatoia;
    if (r.icona) j["icona"] = r.icona;
    if (r.digitabile) j["digitabile"] = true;
    if (r.chiave) j["chiave"] = r.chiave;
    return j;
}

ordered_json StatoControllo(const ControlloVivo& v) {
    return std::visit(
        [](auto p) -> ordered_json {
            using P = decltype(p);
            if constexpr (std::is_same_v<P, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<P, Label*>) {
                return {{"c", p->Caption}};
            } else if constexpr (std::is_same_v<P, Edit*>) {
                return {{"t", p->Text}, {"e", p->Enabled}, {"ro", p->ReadOnly}, {"col", NomeColore(p->Color)},
                        {"h", p->Hint}, {"err", p->Errore}};
            } else if constexpr (std::is_same_v<P, ComboBox*>) {
                return {{"v", p->Items}, {"i", p->ItemIndex}, {"t", p->Text}, {"e", p->Enabled},
                        {"err", p->Errore}};
            } else if constexpr (std::is_same_v<P, Button*>) {
                return {{"c", p->Caption}, {"e", p->Enabled}, {"h", p->Hint}};
            } else if constexpr (std::is_same_v<P, RadioButton*> || std::is_same_v<P, CheckBox*>) {
                return {{"c", p->Caption}, {"k", p->Checked}, {"e", p->Enabled}};
            } else {
                return nullptr;  // a kind of control this view does not show yet
            }
        },
        v);
}

// The text of an answer: a byte that is not UTF-8 (from a case file, say) shown as U+FFFD.
std::string Testo(const ordered_json& j) { return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

std::string Svg(const CanvasRegistrato& disegno) {
    CanvasSvg svg(disegno.Larghezza(), disegno.Altezza());
    disegno.Riproduci(svg);
    return svg.Documento();
}

std::string Base64(const std::string& dati) {
    static constexpr char cifre[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    r.reserve((dati.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < dati.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, dati.size() - i);
        unsigned v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<unsigned char>(dati[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) r += k <= n ? cifre[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return r;
}

const char* NomeSfondo(SfondoCella s) {
    switch (s) {
        case SfondoCella::Nessuno: return "";
        case SfondoCella::Rosso: return "rosso";
        case SfondoCella::Arancio: return "arancio";
        case SfondoCella::Governante: return "governante";
    }
    return "";
}

// The combinations' table: the typed columns editable, the verdicts wide and left-aligned, the
// numbers right-aligned.
GrigliaWeb GrigliaCombinazioni(TSchedaCombinazioni& m, const std::function<void(const std::function<void()>&)>& esegui) {
    GrigliaWeb g;
    g.versione = [&m] { return m.Versione; };
    g.stato = [&m](bool tutto) {
        ordered_json j = {{"corrente", m.RigaCorrente}, {"versione", m.Versione}};
        if (!tutto) return Testo(j);
        ordered_json larghezze = ordered_json::array(), destra = ordered_json::array();
        for (int c = 0; c < ColonneTabellaCombinazioni; ++c) {
            const bool esito = c == ColonnaEsitoCombinazioni || c == ColonnaEsitoNTCCombinazioni;
            larghezze.push_back(c == 0 ? 90 : esito ? 180 : 70);
            destra.push_back(c > 0 && !esito);
        }
        ordered_json righe = ordered_json::array();
        for (std::size_t r = 0; r < m.Righe.size(); ++r) {
            ordered_json celle = ordered_json::array();
            for (const CellaCombinazioni& c : m.CelleRiga(r)) {
                ordered_json cella = {{"t", c.Testo}};
                if (c.Sfondo != SfondoCella::Nessuno) cella["s"] = NomeSfondo(c.Sfondo);
                if (c.Grassetto) cella["g"] = true;
                celle.push_back(std::move(cella));
            }
            righe.push_back(std::move(celle));
        }
        j["intestazioni"] = m.Intestazioni();
        j["larghezze"] = std::move(larghezze);
        j["destra"] = std::move(destra);
        j["modificabili"] = ColonneIngressoCombinazioni;
        j["righe"] = std::move(righe);
        return Testo(j);
    };
    g.evento = [&m, esegui](const std::string& azione, int riga, int colonna, const std::string& testo) {
        if (azione == "cella") esegui([&] { m.CellaChange(riga, colonna, testo); });
        else if (azione == "corrente") esegui([&] { m.RigaCorrenteChange(riga); });
        else if (azione == "doppio") esegui([&] { m.RigaDoppioClick(riga); });
        else if (azione == "incolla") esegui([&] { m.Incolla(testo); });
        else if (azione == "aggiungi") esegui([&] { m.Button_AggiungiRigaClick(); });
        else if (azione == "rimuovi") esegui([&] { m.Button_RimuoviRigaClick(); });
    };
    return g;
}

}  // namespace

GrigliaWeb GrigliaControllo(Griglia& g, const DatiControllo& riga, std::function<void()> gestore,
                            std::function<void(const std::function<void()>&)> esegui) {
    GrigliaWeb w;
    w.versione = [&g] { return g.Versione; };
    // The columns share the grid's width, as the desktop stretches them.
    const int colonne = std::max<int>(1, static_cast<int>(g.Colonne.size()));
    const int larga = std::max(24, (riga.posto.larghezza - 4) / colonne);
    w.stato = [&g, larga](bool tutto) {
        ordered_json j = {{"corrente", g.Riga}, {"colonna", g.Colonna}, {"versione", g.Versione}, {"e", g.Enabled}};
        if (!tutto) return Testo(j);
        const int n = static_cast<int>(g.Colonne.size());
        ordered_json righe = ordered_json::array();
        for (const auto& r : g.Righe) {
            ordered_json celle = ordered_json::array();
            for (int c = 0; c < n; ++c) {
                const CellaGriglia vuota;
                const CellaGriglia& m = c < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(c)] : vuota;
                ordered_json cella = {{"t", m.Testo}};
                if (m.Color != ColoreCampo::Finestra) cella["s"] = NomeColore(m.Color);
                if (m.Grassetto) cella["g"] = true;
                celle.push_back(std::move(cella));
            }
            righe.push_back(std::move(celle));
        }
        j["intestazioni"] = g.Colonne;
        j["larghezze"] = std::vector<int>(g.Colonne.size(), larga);
        j["destra"] = std::vector<bool>(g.Colonne.size(), false);
        j["modificabili"] = g.ColonneIngresso < 0 ? n : std::min(n, g.ColonneIngresso);
        j["doppioModifica"] = true;
        j["righe"] = std::move(righe);
        return Testo(j);
    };
    w.evento = [&g, gestore = std::move(gestore), esegui = std::move(esegui)](const std::string& azione, int r, int c,
                                                                             const std::string& testo) {
        using T = EventoGriglia::Tipo;
        if (!g.Enabled) return;
        if (azione == "corrente") {
            // The current cell moved: kept, as the desktop keeps it, no handler run.
            g.Riga = r >= 0 && r < static_cast<int>(g.Righe.size()) ? r : -1;
            g.Colonna = std::max(0, c);
            return;
        }
        T tipo = T::Nessuno;
        if (azione == "cella") tipo = T::Cella;
        else if (azione == "incolla") tipo = T::Incolla;
        else if (azione == "aggiungi") tipo = T::Inserisci;
        else if (azione == "rimuovi") tipo = T::Elimina;
        else if (azione == "annulla") tipo = T::Annulla;
        else if (azione == "ripeti") tipo = T::Ripeti;
        if (tipo == T::Nessuno || !gestore) return;
        if (tipo == T::Cella && !g.Modificabile(c)) return;
        g.Evento = {tipo, r, c, tipo == T::Cella || tipo == T::Incolla ? testo : std::string()};
        esegui(gestore);
    };
    return w;
}

namespace {

// "Intestazione...": the header's fields, each after its caption, laid out here as a form, with
// the dialog's OK and Annulla under them.
struct IntestazioneWeb : TForm_Intestazione {
    using TForm_Intestazione::TForm_Intestazione;
    Button BitBtn_Ok{"OK"}, BitBtn_Annulla{"Annulla"};
};
constexpr int LargoIntestazione = 356, AltoRigaIntestazione = 27;

const Tabella<IntestazioneWeb>& TabellaIntestazioneWeb() {
    using I = IntestazioneWeb;
    static const Tabella<I> t = [] {
        Tabella<I> v;
        int y = 12;
        for (const RigaControllo<TForm_Intestazione>& r : TabellaIntestazione()) {
            RigaControllo<I> w;
            static_cast<DatiControllo&>(w) = r;
            std::visit(
                [&](auto m) {
                    using P = decltype(m);
                    if constexpr (std::is_same_v<P, Label TForm_Intestazione::*>) w.membro = static_cast<Label I::*>(m);
                    else if constexpr (std::is_same_v<P, Edit TForm_Intestazione::*>) w.membro = static_cast<Edit I::*>(m);
                },
                r.membro);
            const bool campo = r.genere == Genere::Campo;
            w.posto = campo ? Posto{104, y, LargoIntestazione - 116, 21} : Posto{12, y, 88, 21};
            if (campo) y += AltoRigaIntestazione;
            v.push_back(std::move(w));
        }
        auto pulsante = [&](const char* nome, Button I::*m, int x, Ruolo ruolo) {
            RigaControllo<I> b;
            b.nome = nome;
            b.genere = Genere::Pulsante;
            b.padre = "Form_Intestazione";
            b.posto = {x, y + 8, 80, 25};
            b.ruolo = ruolo;
            b.membro = m;
            v.push_back(std::move(b));
        };
        pulsante("BitBtn_Ok", &I::BitBtn_Ok, LargoIntestazione - 184, Ruolo::Conferma);
        pulsante("BitBtn_Annulla", &I::BitBtn_Annulla, LargoIntestazione - 92, Ruolo::Annulla);
        return v;
    }();
    return t;
}

int AltezzaIntestazione() { return TabellaIntestazioneWeb().back().posto.y + 25 + 12; }

// Runs nothing: a control whose input the model only keeps.
const std::function<void()> Nulla = [] {};

}  // namespace

// ---- Message boxes ------------------------------------------------------------------------------

void DialoghiWeb::Avviso(const std::string& testo) { vw_js_messaggio("avviso", testo.c_str()); }

bool DialoghiWeb::Domanda(const std::string& testo) { return vw_js_messaggio("domanda", testo.c_str()) == 0; }

void DialoghiWeb::Errore(const std::string& testo) { vw_js_messaggio("errore", testo.c_str()); }

DialoghiFile::Risposta DialoghiFileWeb::SalvareModifiche() {
    switch (vw_js_messaggio("salvare", DomandaSalvareModifiche)) {
        case 0: return Risposta::Si;
        case 1: return Risposta::No;
        default: return Risposta::Annulla;
    }
}

bool DialoghiFileWeb::SostituireSolaLettura(const std::string& domanda) {
    return vw_js_messaggio("solalettura", domanda.c_str()) == 0;
}

std::string DialoghiFileWeb::FileDaAprire() { return Preso(vw_js_file_da_aprire()); }

std::string DialoghiFileWeb::FileDaSalvare(const std::string& proposto) {
    return Preso(vw_js_file_da_salvare(std::filesystem::path(proposto).filename().string().c_str()));
}

void DialoghiFileWeb::Errore(const std::string& testo) { vw_js_messaggio("errore", testo.c_str()); }

std::vector<std::string> RecentiWeb::Leggi() {
    std::vector<std::string> v;
    const auto j = nlohmann::json::parse(Preso(vw_js_recenti_leggi()), nullptr, false);
    if (j.is_array())
        for (const auto& p : j)
            if (p.is_string()) v.push_back(p.get<std::string>());
    return v;
}

void RecentiWeb::Scrivi(const std::vector<std::string>& percorsi) {
    vw_js_recenti_scrivi(Testo(ordered_json(percorsi)).c_str());
}

// ---- Modal dialogs ------------------------------------------------------------------------------

bool FinestreWeb::Esegui(const std::function<void()>& gestore) {
    try {
        gestore();
        return true;
    } catch (const std::exception& e) {
        dialoghi_.Errore(e.what());
        return false;
    }
}

namespace {

template <class M>
std::unique_ptr<FinestraWeb> Dialogo(const char* nome, const Tabella<M>& tabella, M& modello) {
    auto f = std::make_unique<FinestraWeb>();
    f->nome = nome;
    f->controlli = Lega(tabella, modello);
    f->titolo = [&modello] { return modello.Caption; };
    f->testoSenzaGestore = true;
    return f;
}

}  // namespace

void FinestreWeb::MostraOpzioniPTF(TForm_OpzioniPTF& d) {
    auto f = Dialogo("Form_OpzioniPTF", TabellaOpzioniPTF(), d);
    f->esegui = [this](const std::function<void()>& g) { Esegui(g); };
    // A refused csi keeps the dialog open.
    f->conferma = [this, &d] {
        bool chiudi = true;
        Esegui([&] { chiudi = d.BitBtn_OkClick(); });
        return chiudi;
    };
    f->annulla = [this, &d] { return Esegui([&] { d.BitBtn_AbortClick(); }), true; };
    p_.Modale(std::move(f));
    Esegui([&] { d.FormClose(); });
}

void FinestreWeb::MostraOpzioniT(TForm_OpzioniT& d) {
    auto f = Dialogo("Form_OpzioniT", TabellaOpzioniT(), d);
    f->esegui = [this](const std::function<void()>& g) { Esegui(g); };
    f->conferma = [this, &d] { return Esegui([&] { d.BitBtn_OkClick(); }), true; };
    f->annulla = [this, &d] { return Esegui([&] { d.BitBtn_AbortClick(); }), true; };
    p_.Modale(std::move(f));
    Esegui([&] { d.FormClose(); });
}

void FinestreWeb::MostraOpzioniNTC(TForm_OpzioniNTC& d) {
    auto f = Dialogo("Form_OpzioniNTC", TabellaOpzioniNTC(), d);
    f->esegui = [this](const std::function<void()>& g) { Esegui(g); };
    // A refused value keeps the dialog open; the model has said why.
    f->conferma = [this, &d] {
        bool chiudi = false;
        Esegui([&] { chiudi = d.BitBtn_OkClick(); });
        return chiudi;
    };
    f->annulla = [this, &d] { return Esegui([&] { d.BitBtn_AbortClick(); }), true; };
    p_.Modale(std::move(f));
    Esegui([&] { d.FormClose(); });
}

void FinestreWeb::MostraModelloSezione(TForm_ModelloSezione& d) {
    auto f = Dialogo("Form_ModelloSezione", TabellaModelloSezione(), d);
    f->esegui = [this](const std::function<void()>& g) { Esegui(g); };
    f->disegni["PaintBox_Anteprima"] = &d.Anteprima();
    // A refused field keeps the dialog open; the model has said why.
    f->conferma = [this, &d] {
        bool chiudi = false;
        Esegui([&] { chiudi = d.BitBtn_OkClick(); });
        return chiudi;
    };
    f->annulla = [this, &d] { return Esegui([&] { d.BitBtn_AbortClick(); }), true; };
    Esegui([&] { d.FormCreate(); });
    p_.Modale(std::move(f));
    Esegui([&] { d.FormClose(); });
}

namespace {

// The calculators: a box typed in or picked from with a text that does not read goes to the
// status line; OK only checks the boxes and sets the close result.
template <class M>
std::unique_ptr<FinestraWeb> Calcolatore(const char* nome, const Tabella<M>& tabella, M& m,
                                         const std::function<bool(const std::function<void()>&)>& esegui) {
    auto f = Dialogo(nome, tabella, m);
    f->stato = &m.StatusBar;
    f->esegui = [esegui](const std::function<void()>& g) { esegui(g); };
    f->digitaElenco = [esegui, &m](const ControlloLegato& c, const std::function<void()>& g) {
        const std::string* testo = &std::get<ComboBox*>(c.controllo)->Text;
        esegui([&] { velmor::EseguiDigitazione(m.CampiNumerici(), testo, m.StatusBar, g); });
    };
    f->conferma = [esegui, &m] { return esegui([&] { m.Conferma(); }); };
    f->annulla = [esegui, &m] { return esegui([&] { m.BitBtn_AbortClick(); }), true; };
    esegui([&] { velmor::EseguiDigitazione(m.CampiNumerici(), nullptr, m.StatusBar, [&] { m.FormActivate(); }); });
    return f;
}

}  // namespace

void FinestreWeb::MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& d) {
    p_.Modale(Calcolatore("Form_CalcoloAreaArmLong", TabellaCalcoloAreaCircolare(), d,
                          [this](const std::function<void()>& g) { return Esegui(g); }));
}

void FinestreWeb::MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& d) {
    p_.Modale(Calcolatore("Form_CalcoloAreaArmLongDoppia", TabellaCalcoloAreaDoppia(), d,
                          [this](const std::function<void()>& g) { return Esegui(g); }));
}

void FinestreWeb::MostraDatiOutput() { vw_js_dati_output(); }

// ---- The output window's commands ---------------------------------------------------------------

void ComandiDatiOutputWeb::SalvaConNomeClick() {
    std::string nome = std::filesystem::path(Preso(vw_js_file_da_salvare("relazione.rtf"))).filename().string();
    if (nome.empty()) return;
    if (std::filesystem::path(nome).extension().empty()) nome += ".rtf";
    TForm_DatiOutput& d = p_.Modello().Form_DatiOutput;
    vw_js_scarica(nome.c_str(), Rtf(p_.Documento(), d.Intestazione).c_str(), "application/rtf");
    d.DaSalvare = false;
}

// The browser chooses the printer in its own print dialog.
void ComandiDatiOutputWeb::ImpostaStampanteClick() {
    dialoghi_.Avviso("Nel browser la stampante si sceglie nella finestra di stampa (Stampa).");
}

void ComandiDatiOutputWeb::StampaClick() { vw_js_stampa(); }

void ComandiDatiOutputWeb::EsciClick() { vw_js_chiudi_dati_output(); }

// The page shows the report without editing it: there is no selection whose face would change.
void ComandiDatiOutputWeb::CarattereClick() {
    dialoghi_.Avviso("Nel browser la relazione si legge, si salva e si stampa, ma non si modifica: "
                     "il carattere resta quello del programma.");
}

void ComandiDatiOutputWeb::IntestazioneClick() {
    IntestazioneWeb m(p_.Modello().Form_DatiOutput);
    m.FormShow();
    auto f = std::make_unique<FinestraWeb>();
    f->nome = "Form_Intestazione";
    f->controlli = Lega(TabellaIntestazioneWeb(), m);
    f->titolo = [] { return std::string("Intestazione"); };
    f->testoSenzaGestore = true;
    f->esegui = [](const std::function<void()>& g) { g(); };
    f->conferma = [&m] { return m.BitBtn_OkClick(), true; };
    f->annulla = [&m] { return m.BitBtn_AnnullaClick(), true; };
    p_.Modale(std::move(f));
}

void ComandiDatiOutputWeb::RiepilogoClick() { ScriviRiepilogo(p_.Documento(), p_.Separatori_()); }

void ComandiDatiOutputWeb::Informazioni1Click() {
    TAboutBox box;
    auto f = std::make_unique<FinestraWeb>();
    f->nome = "AboutBox";
    f->controlli = Lega(TabellaAboutBox(), box);
    f->titolo = [] { return std::string("Dati Output"); };
    f->esegui = [](const std::function<void()>& g) { g(); };
    f->conferma = [] { return true; };
    f->annulla = [] { return true; };
    p_.Modale(std::move(f));
}

std::shared_ptr<const Immagine> FinestreWeb::Figura(const CanvasRegistrato& disegno) {
    const int w = disegno.Larghezza(), h = disegno.Altezza();
    if (w <= 0 || h <= 0) return nullptr;
    unsigned char* png = vw_js_figura(Svg(disegno).c_str(), w, h);
    if (!png) return nullptr;
    const std::size_t n = png[0] | (png[1] << 8) | (png[2] << 16) | (std::size_t(png[3]) << 24);
    auto i = std::make_shared<Immagine>();
    i->png.assign(reinterpret_cast<const char*>(png + 4), n);
    i->larghezza = w;
    i->altezza = h;
    std::free(png);
    return i;
}

// ---- The program --------------------------------------------------------------------------------

ProgrammaWeb::ProgrammaWeb(const Separatori& sep)
    : sep_(sep), finestre_(*this, dialoghi_), disegno_(375, 400), disegnoNTC_(375, 400), disegnoSezione_(330, 245) {
    modello_ = std::make_unique<TFormMain>(dialoghiCaso_, finestreCaso_, disegno_, disegnoNTC_, disegnoSezione_,
                                           relazione_, sep);
    TFormMain& m = *modello_;
    principale_.nome = "FormMain";
    principale_.controlli = Lega(TabellaFormMain(), m);
    principale_.esegui = [&m](const std::function<void()>& g) { m.Esegui(g); };
    principale_.digita = [&m](const ControlloLegato& c, const std::function<void()>& g) {
        m.EseguiDigitazione(*std::get<Edit*>(c.controllo), g);
    };
    principale_.titolo = [this] {
        if (file_) file_->AggiornaTitolo();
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
    combinazioni.griglie["TableWidget_Combinazioni"] = GrigliaCombinazioni(sc, combinazioni.esegui);
    combinazioni.sceltoFile = [&sc, e = combinazioni.esegui](const ControlloLegato&, const std::string& testo) {
        e([&] { sc.ImportaCSV(testo); });
    };
    // A long "Verifica tutte" shows how far it has gone and lets the page paint, every 50 ms.
    sc.Avanzamento = [inizio = std::chrono::steady_clock::time_point{}](std::size_t fatte, std::size_t tutte) mutable {
        const auto adesso = std::chrono::steady_clock::now();
        if (fatte == 1) inizio = adesso;
        if (fatte == tutte) {
            vw_js_avanzamento("");
            return;
        }
        if (adesso - inizio < std::chrono::milliseconds(50)) return;
        inizio = adesso;
        vw_js_avanzamento(TSchedaCombinazioni::TestoAvanzamento(fatte, tutte).c_str());
    };
    FinestraWeb& sezione = Parte("SchedaSezione", Lega(TabellaSchedaSezione(), *m.SchedaSezione));
    sezione.primaDiMostrare = [&s = *m.SchedaSezione] { s.Disegna(); };
    sezione.mouse["PaintBox_Sezione"] = [&s = *m.SchedaSezione, e = sezione.esegui](const std::string& a, int x, int y) {
        if (a == "giu") e([&] { s.PaintBox_SezioneMouseDown(x, y); });
        else if (a == "su") e([&] { s.PaintBox_SezioneMouseUp(x, y); });
        else if (a == "doppio") e([&] { s.PaintBox_SezioneDblClick(x, y); });
    };
    Parte("SchedaInformazioni", Lega(TabellaSchedaInformazioni(), informazioni_));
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
        menuDatiOutput_->Aggiorna();
    };
    disegni_ = {{"PaintBox", &disegno_}, {"PaintBoxNTC", &disegnoNTC_}, {"PaintBox_Sezione", &disegnoSezione_}};
    std::filesystem::create_directories(CartellaCasi);
}

void ProgrammaWeb::Avvia() {
    TFormMain& m = *modello_;
    m.Esegui([&] { m.Avvia(); });
    file_ = std::make_unique<MenuFile>(
        FinestraCaso{m, dialoghiCaso_, finestreCaso_}, dialoghiFile_, recenti_);
    // The first drawing, once the window is up: it may raise a message box.
    m.Esegui([&] { m.PaintBoxPaint(); });
}

FinestraWeb* ProgrammaWeb::Trova(const std::string& nome) {
    if (nome == principale_.nome) return &principale_;
    if (nome == datiOutput_.nome) return &datiOutput_;
    for (auto& f : aperte_)
        if (f->nome == nome) return f.get();
    for (auto& f : parti_)
        if (f->nome == nome) return f.get();
    return nullptr;
}

void ProgrammaWeb::Modale(std::unique_ptr<FinestraWeb> finestra) {
    const std::string nome = finestra->nome;
    aperte_.push_back(std::move(finestra));
    vw_js_finestra(nome.c_str());
    aperte_.pop_back();
}

std::string ProgrammaWeb::Tabelle() const {
    // Each window's size at first (the main window's: its tabs'); the calculators' with their
    // status line, two lines of text, under the buttons.
    ordered_json j;
    j["FormMain"] = {{"larghezza", 996}, {"altezza", 440}, {"righe", Righe(TabellaFormMain())}};
    for (const auto& f : parti_) {
        j[f->nome] = {{"ospite", "FormMain"}, {"righe", Righe(f->controlli)}};
        if (f->disponi) j[f->nome]["disponi"] = true;
        if (!f->radice.empty()) j[f->nome]["radice"] = {{"nome", f->radice}, {"pagina", f->paginaRadice}};
        for (const auto& [nome, m] : f->mouse) j[f->nome]["mouse"].push_back(nome);
    }
    j["DatiOutput"] = {{"righe", Righe(TabellaComandiDatiOutput())}};
    j["Form_Intestazione"] = {
        {"larghezza", LargoIntestazione}, {"altezza", AltezzaIntestazione()}, {"righe", Righe(TabellaIntestazioneWeb())}};
    j["AboutBox"] = {{"larghezza", 262}, {"altezza", 103}, {"righe", Righe(TabellaAboutBox())}};
    j["Form_OpzioniPTF"] = {{"larghezza", 361}, {"altezza", 323}, {"righe", Righe(TabellaOpzioniPTF())}};
    j["Form_OpzioniT"] = {{"larghezza", 318}, {"altezza", 230}, {"righe", Righe(TabellaOpzioniT())}};
    j["Form_OpzioniNTC"] = {{"larghezza", 330}, {"altezza", 160}, {"righe", Righe(TabellaOpzioniNTC())}};
    j["Form_ModelloSezione"] = {{"larghezza", 554}, {"altezza", 340}, {"righe", Righe(TabellaModelloSezione())}};
    j["Form_CalcoloAreaArmLong"] = {
        {"larghezza", 314}, {"altezza", 210 + 30}, {"righe", Righe(TabellaCalcoloAreaCircolare())}};
    j["Form_CalcoloAreaArmLongDoppia"] = {
        {"larghezza", 314}, {"altezza", 154 + 30}, {"righe", Righe(TabellaCalcoloAreaDoppia())}};
    return Testo(j);
}

std::string ProgrammaWeb::Stato(const std::string& nome) {
    FinestraWeb* f = Trova(nome);
    if (!f) return "null";
    if (f->primaDiMostrare) f->primaDiMostrare();
    ordered_json c = ordered_json::object();
    ordered_json disegni = ordered_json::object();
    ordered_json nascosti = ordered_json::object();
    for (const ControlloLegato& l : f->controlli) {
        if (l.riga->genere == Genere::Disegno) {
            // A drawing of the area's own model (a block's chart), or one of the window's or
            // the program's.
            if (l.disegna) {
                CanvasRegistrato proprio(l.riga->posto.larghezza, l.riga->posto.altezza);
                l.disegna(proprio);
                disegni[l.riga->nome] = Svg(proprio);
            } else {
                const CanvasRegistrato* d = nullptr;
                for (const auto* m : {&f->disegni, &disegni_})
                    if (const auto i = m->find(l.riga->nome); !d && i != m->end()) d = i->second;
                if (d) disegni[l.riga->nome] = Svg(*d);
            }
            continue;
        }
        // A group its model makes shorter hides the controls left below its height.
        if (l.altezza) {
            const int h = l.altezza();
            for (const ControlloLegato& k : f->controlli)
                if (k.riga->padre && std::string_view(k.riga->padre) == l.riga->nome)
                    nascosti[k.riga->nome] = k.riga->posto.y + k.riga->posto.altezza > h;
        }
        ordered_json s = StatoControllo(l.controllo);
        if (!s.is_null()) c[l.riga->nome] = std::move(s);
    }
    // A grid's cells only when they have changed since the page was last given them.
    ordered_json griglie = ordered_json::object();
    for (auto& [nome, g] : f->griglie) {
        const unsigned v = g.versione();
        griglie[nome] = ordered_json::parse(g.stato(!g.inviata || v != g.mostrata));
        g.mostrata = v;
        g.inviata = true;
    }
    ordered_json j = {{"titolo", f->titolo ? f->titolo() : std::string()},
                      {"stato", f->stato ? f->stato->Caption : std::string()},
                      {"controlli", std::move(c)},
                      {"disegni", std::move(disegni)},
                      {"griglie", std::move(griglie)},
                      {"nascosti", std::move(nascosti)}};
    if (f == &principale_) {
        j["pagina"] = modello_->PageControl_SchedeVerifica;
        // What closing the page would lose: the case's changes, a report not saved.
        j["modificato"] = file_ && file_->Modificato();
        j["relazioneDaSalvare"] = modello_->Form_DatiOutput.DaSalvare;
    }
    return Testo(j);
}

std::string ProgrammaWeb::Evento(const std::string& nome, const std::string& controllo, const std::string& valore) {
    FinestraWeb* f = Trova(nome);
    if (!f) return R"({"chiudi":false})";
    TFormMain& m = *modello_;
    if (f == &principale_ && controllo == "PageControl_SchedeVerifica") {
        m.PageControl_SchedeVerifica = std::atoi(valore.c_str());
        m.Esegui([&] { m.PageControl_SchedeVerificaChange(); });
        return R"({"chiudi":false})";
    }
    if (const auto i = f->mouse.find(controllo); i != f->mouse.end()) {
        const auto e = nlohmann::json::parse(valore, nullptr, false);
        if (e.is_object()) i->second(e.value("a", std::string()), e.value("x", 0), e.value("y", 0));
        return R"({"chiudi":false})";
    }
    const ControlloLegato* c = nullptr;
    for (const ControlloLegato& l : f->controlli)
        if (controllo == l.riga->nome) c = &l;
    if (!c) return R"({"chiudi":false})";
    const std::function<void()>& g = c->gestore ? c->gestore : Nulla;
    const DatiControllo& r = *c->riga;
    bool chiudi = false;
    switch (r.genere) {
        case Genere::Campo: {
            Edit& e = *std::get<Edit*>(c->controllo);
            if (!e.Enabled || e.ReadOnly || (!c->gestore && !f->testoSenzaGestore)) break;
            e.Text = valore;
            if (c->gestore && f->digita) f->digita(*c, g);
            else f->esegui(g);
            break;
        }
        case Genere::Elenco: {
            ComboBox& b = *std::get<ComboBox*>(c->controllo);
            if (!b.Enabled || valore.empty()) break;
            const std::string resto = valore.substr(1);
            if (valore[0] == 'i') {
                // An item picked: only one other than the selection changes anything.
                const int i = std::atoi(resto.c_str());
                if (i < 0 || i >= static_cast<int>(b.Items.size())) break;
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
            if (c->gestore) f->esegui(g);
            if (r.ruolo == Ruolo::Conferma && f->conferma) chiudi = f->conferma();
            if (r.ruolo == Ruolo::Annulla && f->annulla) chiudi = f->annulla();
            break;
        }
        case Genere::Opzione: {
            RadioButton& o = *std::get<RadioButton*>(c->controllo);
            if (!o.Enabled) break;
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
            k.Checked = valore == "1";
            if (c->gestore) f->esegui(g);
            break;
        }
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
        std::ifstream in(file_->Percorso(), std::ios::binary);
        std::ostringstream testo;
        testo << in.rdbuf();
        j["scarica"] = {{"nome", std::filesystem::path(file_->Percorso()).filename().string()},
                        {"testo", testo.str()}};
    }
    return Testo(j);
}

std::string ProgrammaWeb::Disponi(const std::string& nome, int dw, int dh) {
    const FinestraWeb* f = Trova(nome);
    ordered_json v = ordered_json::array();
    if (f && f->disponi)
        for (const PostoDi& p : f->disponi(dw, dh))
            v.push_back({{"nome", p.nome}, {"posto", {p.posto.x, p.posto.y, p.posto.larghezza, p.posto.altezza}}});
    return Testo(v);
}

std::string ProgrammaWeb::Relazione() const {
    ordered_json righe = ordered_json::array();
    for (const Riga& riga : relazione_.Righe()) {
        ordered_json pezzi = ordered_json::array();
        for (const Pezzo& p : riga) {
            if (p.immagine) {
                pezzi.push_back({{"png", Base64(p.immagine->png)}, {"l", p.immagine->larghezza}});
                continue;
            }
            const Formato& f = p.formato;
            char colore[8];
            std::snprintf(colore, sizeof colore, "#%02x%02x%02x", f.colore.r, f.colore.g, f.colore.b);
            pezzi.push_back({{"t", p.testo}, {"g", f.grassetto}, {"c", colore}, {"d", f.dimensione},
                             {"o", f.offsetVerticale}});
        }
        righe.push_back(std::move(pezzi));
    }
    return Testo(righe);
}

}  // namespace velmor::web
