// The page's side that the program's files call, and the few helpers those files share.
#pragma once

#include "web/programma_web.h"

#include "app/combinazioni.h"
#include "dialogs/dati_output.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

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
// The report's format at its selection's first character, or the view's where nothing is selected,
// as a run's JSON (allocated with malloc); the selection kept meanwhile. Then that selection put
// back and, given a format, the format applied to it, or to the view where nothing was selected.
char* vw_js_carattere_attuale();
void vw_js_carattere_applica(const char* formato);
// How far a long command has gone: the progress line's text shown, the page painted meanwhile.
void vw_js_avanzamento(const char* testo);
// The recent files as a JSON array (allocated with malloc), and their new list.
char* vw_js_recenti_leggi();
void vw_js_recenti_scrivi(const char* json);
}

namespace velmor::web {

// A string the page allocated with malloc, taken and freed; empty for none.
std::string Preso(char* s);

// The text of an answer: a byte that is not UTF-8 (from a case file, say) shown as U+FFFD.
std::string Testo(const nlohmann::ordered_json& j);

// The drawing as an SVG document.
std::string Svg(const CanvasRegistrato& disegno);

const char* NomeColore(ColoreCampo c);

// A run's format as the page shows and reads it: face "f", size "d", colour "c" (#rrggbb), bold
// "g", raised "o" (twips), and italic "it", underline "ul", strike-out "st" where they are on. Read
// back, what the page does not give is base's.
nlohmann::ordered_json JsonFormato(const Formato& f);
Formato FormatoJson(const nlohmann::ordered_json& j, const Formato& base);

// The combinations' table: the typed columns editable, the verdicts wide and left-aligned, the
// numbers right-aligned.
GrigliaWeb GrigliaCombinazioni(TSchedaCombinazioni& m, const std::function<void(const std::function<void()>&)>& esegui);

// "Intestazione...": the header's fields, each after its caption, laid out here as a form, with
// the dialog's OK and Annulla under them.
struct IntestazioneWeb : TForm_Intestazione {
    using TForm_Intestazione::TForm_Intestazione;
    Button BitBtn_Ok{"OK"}, BitBtn_Annulla{"Annulla"};
};
constexpr int LargoIntestazione = 356, AltoRigaIntestazione = 27;

const Tabella<IntestazioneWeb>& TabellaIntestazioneWeb();

int AltezzaIntestazione();

}  // namespace velmor::web
