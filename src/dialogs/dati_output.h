// Model of the output window: its caption and the text of its status bar, the report's header
// fields and whether "Stampa" adds the drawings. The report itself is the Relazione the window
// shows.
#pragma once

#include "controlli/controlli.h"
#include "controlli/tabella.h"
#include "report/intestazione.h"

#include <string>

namespace velmor {

struct TForm_DatiOutput {
    std::string Caption = "Dati di Output";
    std::string StatusBar;
    // The report holds entries (or the user's edits) that no save has kept yet: set by "Stampa"
    // and by editing, cleared by a successful save and by emptying the report.
    bool DaSalvare = false;
    // "Intestazione...": the fields of the report's top and of every page's header; kept in the
    // case file.
    IntestazioneRelazione Intestazione;
    // "Figure" checked: each "Stampa" appends the tab's drawing after its entry.
    bool Figure = true;
};

// "Intestazione..." of the output window: five fields, loaded from the model when shown; OK writes
// them back, "Annulla" leaves the model as it was.
class TForm_Intestazione {
public:
    Label Label_Progetto{"Progetto:"}, Label_Committente{"Committente:"}, Label_Elemento{"Elemento:"},
        Label_Progettista{"Progettista:"}, Label_Data{"Data:"};
    Edit Edit_Progetto, Edit_Committente, Edit_Elemento, Edit_Progettista, Edit_Data;
    bool Confermata = false;

    explicit TForm_Intestazione(TForm_DatiOutput& datiOutput) : datiOutput_(&datiOutput) {}
    void FormShow();
    void BitBtn_OkClick();
    void BitBtn_AnnullaClick() { Confermata = false; }

private:
    TForm_DatiOutput* datiOutput_;
};

// What the output window's commands ask of the view that shows it: its save, printer, print and
// font dialogs, hiding it, the header's dialog, the report's summary written into it, the about box.
class ComandiDatiOutput {
public:
    virtual ~ComandiDatiOutput() = default;
    virtual void SalvaConNomeClick() = 0;
    virtual void ImpostaStampanteClick() = 0;
    virtual void StampaClick() = 0;
    virtual void EsciClick() = 0;
    virtual void CarattereClick() = 0;
    virtual void IntestazioneClick() = 0;
    virtual void RiepilogoClick() = 0;
    virtual void Informazioni1Click() = 0;
};

// The output window's menus and tool bar: their captions, and the commands they run on the view.
// "Figure" shows and sets the model's choice.
class TComandiDatiOutput {
public:
    // Every item as the window's table makes it.
    TComandiDatiOutput(ComandiDatiOutput& comandi, TForm_DatiOutput& datiOutput);
    void Collega(TForm_DatiOutput& datiOutput) { datiOutput_ = &datiOutput; }

    Label File1, F, MenuRelazione, N4;
    Button Voce_SalvaConNome;
    Button Voce_ImpostaStampante;
    Button Voce_Stampa;
    Button Voce_Esci;
    Button Voce_Carattere;
    Button Voce_Intestazione;
    Button Voce_Riepilogo;
    CheckBox Voce_Figure;
    Button Voce_Informazioni;
    Button Strumento_Salva, Strumento_Stampa, Strumento_Carattere;

    void SalvaConNomeClick() { comandi_->SalvaConNomeClick(); }
    void ImpostaStampanteClick() { comandi_->ImpostaStampanteClick(); }
    void StampaClick() { comandi_->StampaClick(); }
    void EsciClick() { comandi_->EsciClick(); }
    void CarattereClick() { comandi_->CarattereClick(); }
    void IntestazioneClick() { comandi_->IntestazioneClick(); }
    void RiepilogoClick() { comandi_->RiepilogoClick(); }
    void FigureClick() { datiOutput_->Figure = Voce_Figure.Checked; }
    void Informazioni1Click() { comandi_->Informazioni1Click(); }
    // The model's choice shown.
    void Aggiorna() { Voce_Figure.Checked = datiOutput_->Figure; }

private:
    ComandiDatiOutput* comandi_;
    TForm_DatiOutput* datiOutput_;
};

// The output window's small about box: fixed texts and its OK.
struct TAboutBox {
    Label Label1{"Programma per visualizzare, modificare,  "};
    Label Label2{"stampare e salvare i dati di output"};
    Label Label3{"\u00a9 S.V. 2010"};
    Button BitBtn1{"OK"};
};

const Tabella<TComandiDatiOutput>& TabellaComandiDatiOutput();
const Tabella<TAboutBox>& TabellaAboutBox();
// "Intestazione...": each field after its caption, laid out by the view as a form.
const Tabella<TForm_Intestazione>& TabellaIntestazione();

}  // namespace velmor
