// "Intestazione..." of the output window.
#include "dialogs/dati_output.h"

namespace velmor {

// Moves the report's header fields from the output window's model to the edits when shown and back
// on OK, taking the texts as they are.
void TForm_Intestazione::FormShow() {
    const IntestazioneRelazione& i = datiOutput_->Intestazione;
    Edit_Progetto.Text = i.Progetto;
    Edit_Committente.Text = i.Committente;
    Edit_Elemento.Text = i.Elemento;
    Edit_Progettista.Text = i.Progettista;
    Edit_Data.Text = i.Data;
    Confermata = false;
}

void TForm_Intestazione::BitBtn_OkClick() {
    // Filled by position, so the order must match IntestazioneRelazione.
    datiOutput_->Intestazione = {Edit_Progetto.Text, Edit_Committente.Text, Edit_Elemento.Text, Edit_Progettista.Text,
                                 Edit_Data.Text};
    Confermata = true;
}

}  // namespace velmor
