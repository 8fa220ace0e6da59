// Model of the report's font dialog as the page shows it: face, style, size, effects and colour.
#pragma once

#include "controlli/controlli.h"
#include "controlli/legame.h"
#include "controlli/tabella.h"
#include "core/stato/dialoghi.h"
#include "report/relazione.h"

#include <string>
#include <vector>

namespace velmor {

// A basic colour of the font dialog, by its name.
struct ColoreNominato {
    const char* nome;
    ColoreTesto colore;
};

// The sixteen basic colours, in the font dialog's order.
const std::vector<ColoreNominato>& ColoriCarattere();
// The name of a colour that is none of them.
inline constexpr const char* ColorePersonalizzato = "Personalizzato";

// The sizes the list proposes (points); any whole size in between and up to the largest is typed.
inline constexpr int DimensioneMinima = 1, DimensioneMassima = 1638;
inline constexpr const char* MessaggioDimensione =
    "Attenzione: la dimensione del carattere deve essere un numero intero compreso tra 1 e 1638";

// Opened on the format in use (the selection's first character, or the view's); OK reads the
// size typed or picked and refuses one that is not a whole number in its range, the dialog staying
// open; otherwise the format chosen is kept. The vertical offset is not the dialog's: it stays.
class TForm_Carattere {
public:
    TForm_Carattere(Dialoghi& dialoghi, const Formato& attuale);

    std::string Caption = "Carattere";
    Label Label_Carattere, Label_Stile, Label_Dimensione, GroupBox_Effetti, Label_Colore;
    ComboBox ComboBox_Carattere, ComboBox_Stile, ComboBox_Dimensione, ComboBox_Colore;
    CheckBox CheckBox_Barrato, CheckBox_Sottolineato;
    Button BitBtn_Ok, BitBtn_Annulla;

    bool BitBtn_OkClick();
    void BitBtn_AnnullaClick() { Confermato = false; }

    bool Confermato = false;
    // The format confirmed with OK; the one the dialog opened on until then.
    const Formato& Scelto() const { return scelto_; }
    // Whether OK confirmed a format other than the one the dialog opened on.
    bool Cambiato() const { return Confermato && !(scelto_ == attuale_); }

private:
    Formato attuale_, scelto_;
    Legame<Dialoghi> dialoghi_;
};

const Tabella<TForm_Carattere>& TabellaCarattere();
inline constexpr int LargoCarattere = 390, AltoCarattere = 211;

}  // namespace velmor
