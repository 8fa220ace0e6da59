// The module's exports to the page: one program, its tables, its state, the user's inputs.
#include "web/programma_web.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <exception>

#include <memory>
#include <string>

namespace {

std::unique_ptr<velmor::web::ProgrammaWeb> programma;

// Each answer lives until the next call of the same export: the page copies it at once. An error
// that no handler caught (none should reach here) becomes an answer the page shows as an error.
template <class F>
const char* Risposta(std::string& dove, F&& risposta) {
    try {
        dove = risposta();
    } catch (const std::exception& e) {
        dove = nlohmann::json{{"errore", e.what()}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return dove.c_str();
}

}  // namespace

extern "C" {

// The program made with the browser's separators; then, once the page has built its windows from
// the tables, started.
EMSCRIPTEN_KEEPALIVE void vw_crea(const char* decimale, const char* migliaia) {
    programma = std::make_unique<velmor::web::ProgrammaWeb>(velmor::Separatori{decimale, migliaia});
}

EMSCRIPTEN_KEEPALIVE void vw_avvia() { programma->Avvia(); }

EMSCRIPTEN_KEEPALIVE const char* vw_tabelle() {
    static std::string r;
    return Risposta(r, [&] { return programma->Tabelle(); });
}

EMSCRIPTEN_KEEPALIVE const char* vw_stato(const char* finestra) {
    static std::string r;
    return Risposta(r, [&] { return programma->Stato(finestra); });
}

EMSCRIPTEN_KEEPALIVE const char* vw_evento(const char* finestra, const char* nome, const char* valore) {
    static std::string r;
    return Risposta(r, [&] { return programma->Evento(finestra, nome, valore); });
}

EMSCRIPTEN_KEEPALIVE const char* vw_menu(const char* comando, const char* percorso) {
    static std::string r;
    return Risposta(r, [&] { return programma->Menu(comando, percorso); });
}

EMSCRIPTEN_KEEPALIVE const char* vw_disponi(const char* finestra, int dw, int dh) {
    static std::string r;
    return Risposta(r, [&] { return programma->Disponi(finestra, dw, dh); });
}

EMSCRIPTEN_KEEPALIVE const char* vw_misura(const char* finestra, const char* disegno, int larghezza, int altezza) {
    static std::string r;
    return Risposta(r, [&] { return programma->Misura(finestra, disegno, larghezza, altezza); });
}

EMSCRIPTEN_KEEPALIVE const char* vw_relazione() {
    static std::string r;
    return Risposta(r, [&] { return programma->Relazione(); });
}

EMSCRIPTEN_KEEPALIVE const char* vw_relazione_modificata(const char* righe) {
    static std::string r;
    return Risposta(r, [&] { return programma->RelazioneModificata(righe), std::string("{}"); });
}

}  // extern "C"
