// The running program in the browser: the same window models as the desktop's, their tables of
// controls bound for the page, the modal dialogs and message boxes answered by the page.
#pragma once

#include "app/caso_file.h"
#include "app/form_main.h"
#include "app/menu_file.h"
#include "app/scheda_informazioni.h"
#include "dialogs/dati_output.h"
#include "controlli/tabella.h"
#include "core/formato/formato.h"
#include "graphics/canvas_finestra.h"
#include "report/documento.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmor::web {

// The message boxes: each waits for the page's answer.
class DialoghiWeb : public Dialoghi {
public:
    void Avviso(const std::string& testo) override;
    bool Domanda(const std::string& testo) override;
    void Errore(const std::string& testo) override;
};

// A grid on the page (a control of kind Griglia): what it shows, as JSON, and the user's inputs in
// it: "cella" (a cell typed), "corrente" (the cell selected), "doppio" (a row double-clicked),
// "incolla" (a block pasted), "aggiungi" and "rimuovi" (the Insert and Delete keys), "annulla" and
// "ripeti" (Ctrl+Z, Ctrl+Y), each at the selected cell.
struct GrigliaWeb {
    // tutto: the cells too, otherwise only the selected row and the version.
    std::function<nlohmann::ordered_json(bool tutto)> stato;
    std::function<unsigned()> versione;
    std::function<void(const std::string& azione, int riga, int colonna, const std::string& testo)> evento;
    unsigned mostrata = 0;  // the version the page was last given
    bool inviata = false;   // whether the page has been given the cells at all
};

// A window on the page: its table bound to its model, and how its handlers run.
struct FinestraWeb {
    std::string nome;  // the table's root, the page's window too
    std::vector<ControlloLegato> controlli;
    std::function<void(const std::function<void()>&)> esegui;
    // A keystroke in a field with a handler; a text typed into, or an item picked from, a list that
    // takes typing: empty, as any handler.
    std::function<void(const ControlloLegato&, const std::function<void()>&)> digita, digitaElenco;
    // A dialog's OK and Abort, after their handlers: true closes it.
    std::function<bool()> conferma, annulla;
    std::function<std::string()> titolo;
    Label* stato = nullptr;  // the status line, if the window has one
    std::function<void()> primaDiMostrare;  // the model's state brought up to date before it is read
    // The panel the rows lie in, filling a tab of the main window, where it is not the tab itself.
    std::string radice, paginaRadice;
    std::map<std::string, GrigliaWeb, std::less<>> griglie;
    // Its own drawings, by the drawing area's name (the main window's are the program's).
    std::map<std::string, const CanvasRegistrato*, std::less<>> disegni;
    // The size the page gives each drawing area that its model draws at the area's own size.
    std::map<std::string, std::pair<int, int>, std::less<>> misure;
    // The drawing areas that take the mouse: a press ("giu"), a release ("su") or a double click
    // ("doppio") at x, y in the drawing's pixels.
    std::map<std::string, std::function<void(const std::string& azione, int x, int y)>, std::less<>> mouse;
    // The text of the file the user chose for a push button that asks for one.
    std::function<void(const ControlloLegato&, const std::string& testo)> sceltoFile;
    // The places of its parts for a page grown by dw × dh, where they follow a function of the
    // page's size; empty where the anchors alone place them.
    std::function<std::vector<PostoDi>(int dw, int dh)> disponi;
    bool testoSenzaGestore = false;
    bool chiusa = false;
};

class ProgrammaWeb;

// A grid control on the page: its headings, cells and current cell shown; the page's inputs set
// as the grid's event and its handler run (none: the grid only shows).
GrigliaWeb GrigliaControllo(Griglia& griglia, std::function<void()> gestore,
                            std::function<void(const std::function<void()>&)> esegui);

// The other windows: each modal dialog is shown by the page and waited for.
class FinestreWeb : public Finestre {
public:
    FinestreWeb(ProgrammaWeb& programma, Dialoghi& dialoghi) : p_(programma), dialoghi_(dialoghi) {}
    void MostraOpzioniPTF(TForm_OpzioniPTF& dialogo) override;
    void MostraOpzioniT(TForm_OpzioniT& dialogo) override;
    void MostraOpzioniNTC(TForm_OpzioniNTC& dialogo) override;
    void MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& dialogo) override;
    void MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& dialogo) override;
    void MostraDatiOutput() override;
    void MostraModelloSezione(TForm_ModelloSezione& dialogo) override;
    // The drawing rendered by the browser as a PNG picture, for the report.
    std::shared_ptr<const Immagine> Figura(const CanvasRegistrato& disegno) override;

private:
    // Runs a dialog's handler: an error ends it and goes to the message box. false then.
    bool Esegui(const std::function<void()>& gestore);
    ProgrammaWeb& p_;
    Dialoghi& dialoghi_;
};

// The output window's commands, as the page answers them: the report saved as a download under
// the name the user gives, printed through the browser, the header's dialog and the about box
// modal, the summary appended.
class ComandiDatiOutputWeb : public ComandiDatiOutput {
public:
    ComandiDatiOutputWeb(ProgrammaWeb& programma, Dialoghi& dialoghi) : p_(programma), dialoghi_(dialoghi) {}
    void SalvaConNomeClick() override;
    void ImpostaStampanteClick() override;
    void StampaClick() override;
    void EsciClick() override;
    void CarattereClick() override;
    void IntestazioneClick() override;
    void RiepilogoClick() override;
    void Informazioni1Click() override;

private:
    ProgrammaWeb& p_;
    Dialoghi& dialoghi_;
};

// The File menu's questions and file dialogs: a case is opened from the browser's file picker into
// the module's own files, and saved there to be handed to the browser as a download.
class DialoghiFileWeb : public DialoghiFile {
public:
    Risposta SalvareModifiche() override;
    std::string FileDaAprire() override;
    std::string FileDaSalvare(const std::string& proposto) override;
    void Errore(const std::string& testo) override;
    bool SostituireSolaLettura(const std::string& domanda) override;
};

// The recent files, kept by the browser.
class RecentiWeb : public ArchivioRecenti {
public:
    std::vector<std::string> Leggi() override;
    void Scrivi(const std::vector<std::string>& percorsi) override;
};

// The folder of the module's files where the cases opened and saved lie.
inline constexpr const char* CartellaCasi = "/casi";

class ProgrammaWeb {
public:
    explicit ProgrammaWeb(const Separatori& sep);

    // The creation handlers in their order, then the first drawing.
    void Avvia();

    // The windows' tables: rows, places, sizes. The same for the whole run.
    std::string Tabelle() const;
    // What the window shows now: every control's state, the title, the status line, the drawings.
    std::string Stato(const std::string& finestra);
    // A user's input in a control of a window: the control set, its handler run. The answer tells
    // whether the window closed.
    std::string Evento(const std::string& finestra, const std::string& nome, const std::string& valore);
    // A File menu command ("Nuovo", "Apri", "Salva", "SalvaConNome", "Recente" with its path).
    std::string Menu(const std::string& comando, const std::string& percorso);
    // The places of a window's parts for a page grown by dw × dh, as the window's function of the
    // page's size gives them.
    std::string Disponi(const std::string& finestra, int dw, int dh);
    // The size a drawing area of a window has on the page now, where its model draws it at the
    // area's own size: the next drawings are made at that size.
    std::string Misura(const std::string& finestra, const std::string& disegno, int larghezza, int altezza);
    // The report as lines of formatted runs.
    std::string Relazione() const;
    // The report as the page has it: {"vista": the view's own format, "righe": lines of runs}.
    void RelazioneModificata(const std::string& testo);
    // The view's font, as the page last gave it: the saved file's base.
    const Formato& FormatoVista() const { return vista_; }

    // A modal dialog: bound, shown by the page, waited for, then unbound.
    void Modale(std::unique_ptr<FinestraWeb> finestra);

    // A tab of the main window whose model has a table of its own (its rows lie in the tab's
    // page), named nome for the page, its rows bound to that model (Lega): its handlers run as the
    // main window's. disponi, if any, places its parts for the page's size.
    using Disposizione = std::vector<PostoDi> (*)(const std::vector<ControlloLegato>&, int, int);
    FinestraWeb& Parte(const std::string& nome, std::vector<ControlloLegato> controlli, Disposizione disponi = nullptr) {
        auto f = std::make_unique<FinestraWeb>();
        f->nome = nome;
        f->controlli = std::move(controlli);
        f->esegui = [this](const std::function<void()>& g) { modello_->Esegui(g); };
        if (disponi) f->disponi = [c = &f->controlli, disponi](int dw, int dh) { return disponi(*c, dw, dh); };
        for (const ControlloLegato& c : f->controlli)
            if (Griglia* const* g = std::get_if<Griglia*>(&c.controllo))
                f->griglie[c.riga->nome] = GrigliaControllo(**g, c.gestore, f->esegui);
        parti_.push_back(std::move(f));
        return *parti_.back();
    }

    TFormMain& Modello() { return *modello_; }
    DocumentoRelazione& Documento() { return relazione_; }
    const Separatori& Separatori_() const { return sep_; }

private:
    FinestraWeb* Trova(const std::string& nome);

    Separatori sep_;

    DialoghiWeb dialoghi_;
    FinestreWeb finestre_;
    // A case being opened fills the dialogs itself and keeps its messages back.
    DialoghiCaso dialoghiCaso_{&dialoghi_};
    FinestreCaso finestreCaso_{&finestre_};
    CanvasFinestra disegno_;
    CanvasFinestra disegnoNTC_;
    DocumentoRelazione relazione_;
    Formato vista_ = relazione_.FormatoPredefinito();
    std::unique_ptr<TFormMain> modello_;
    DialoghiFileWeb dialoghiFile_;
    RecentiWeb recenti_;
    std::unique_ptr<MenuFile> file_;
    bool modificato_ = false;  // unsaved changes, as the title last shown says
    FinestraWeb principale_;
    ComandiDatiOutputWeb comandiDatiOutput_{*this, dialoghi_};
    std::unique_ptr<TComandiDatiOutput> menuDatiOutput_;
    FinestraWeb datiOutput_;  // the output window's menus and tool bar
    std::vector<std::unique_ptr<FinestraWeb>> aperte_;  // the modal dialogs, the top one last
    std::vector<std::unique_ptr<FinestraWeb>> parti_;   // the main window's tabs with tables of their own
    std::map<std::string, const CanvasRegistrato*, std::less<>> disegni_;
    TSchedaInformazioni informazioni_;  // fixed texts
};

}  // namespace velmor::web
