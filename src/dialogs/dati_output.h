// Model of the output window: its caption and the text of its status bar, the report's header
// fields and whether "Stampa" adds the drawings. The report itself is the Relazione the window
// shows.
#pragma once

#include "controlli/controlli.h"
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
    Edit Edit_Progetto, Edit_Committente, Edit_Elemento, Edit_Progettista, Edit_Data;
    bool Confermata = false;

    explicit TForm_Intestazione(TForm_DatiOutput& datiOutput) : datiOutput_(&datiOutput) {}
    void FormShow();
    void BitBtn_OkClick();
    void BitBtn_AnnullaClick() { Confermata = false; }

private:
    TForm_DatiOutput* datiOutput_;
};

}  // namespace velmor
