// The module's exports to the page: one program, its tables, its state, the user's inputs.
#include "web/programma_web.h"

#include <emscripten.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<velmor::web::ProgrammaWeb> programma;

// Each answer lives until the next call of the same export: the page copies it at once.
const char* Risposta(std::string& dove, std::string testo) {
    dove = std::move(testo);
    return dove.c_str();
}

}  // namespace

extern "C" {

// The program made with the browser's separators and started.
EMSCRIPTEN_KEEPALIVE void vw_avvia(const char* decimale, const char* migliaia) {
    velmor::Separatori sep{decimale, migliaia};
    programma = std::make_unique<velmor::web::ProgrammaWeb>(sep);
    programma->Avvia();
}

EMSCRIPTEN_KEEPALIVE const char* vw_tabelle() {
    static std::string r;
    return Risposta(r, programma->Tabelle());
}

EMSCRIPTEN_KEEPALIVE const char* vw_stato(const char* finestra) {
    static std::string r;
    return Risposta(r, programma->Stato(finestra));
}

EMSCRIPTEN_KEEPALIVE const char* vw_evento(const char* finestra, const char* nome, const char* valore) {
    static std::string r;
    return Risposta(r, programma->Evento(finestra, nome, valore));
}

EMSCRIPTEN_KEEPALIVE const char* vw_menu(const char* comando, const char* percorso) {
    static std::string r;
    return Risposta(r, programma->Menu(comando, percorso));
}

EMSCRIPTEN_KEEPALIVE const char* vw_relazione() {
    static std::string r;
    return Risposta(r, programma->Relazione());
}

EMSCRIPTEN_KEEPALIVE void vw_dati_output(const char* comando, const char* valore) {
    programma->DatiOutput(comando, valore);
}

EMSCRIPTEN_KEEPALIVE const char* vw_relazione_rtf() {
    static std::string r;
    return Risposta(r, programma->RelazioneRtf());
}

}  // extern "C"
