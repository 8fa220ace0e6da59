// The report's header fields.
#include "report/intestazione.h"

#include "report/colonne.h"

namespace velmor {

namespace {

// A field on one line: line breaks and other control characters (from a case file) become spaces.
std::string SuUnaRiga(std::string t) {
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return t;
}

}  // namespace

bool IntestazioneRelazione::Vuota() const {
    return Progetto.empty() && Committente.empty() && Elemento.empty() && Progettista.empty() && Data.empty();
}

std::vector<std::pair<std::string, std::string>> CampiIntestazione(const IntestazioneRelazione& i) {
    return {{"Progetto", i.Progetto},
            {"Committente", i.Committente},
            {"Elemento", i.Elemento},
            {"Progettista", i.Progettista},
            {"Data", i.Data}};
}

std::string TestataPagina(const IntestazioneRelazione& i) {
    std::string r;
    for (const std::string* t : {&i.Progetto, &i.Committente, &i.Elemento, &i.Progettista, &i.Data})
        if (!t->empty()) r += (r.empty() ? "" : " - ") + SuUnaRiga(*t);
    return r;
}

std::string PiePagina(int pagina, int pagine) {
    return "Pagina " + std::to_string(pagina) + " di " + std::to_string(pagine);
}

void ScriviIntestazione(Relazione& r, const IntestazioneRelazione& i) {
    if (i.Vuota()) return;
    const Formato prima = r.FormatoCorrente();
    Formato campi;
    r.RipristinaFormato(campi);
    for (const auto& [etichetta, testo] : CampiIntestazione(i)) {
        if (testo.empty()) continue;
        // "Progetto ............................. : text"
        std::string e = etichetta + " ";
        while (Colonne(e) < 40) e += '.';
        r.AggiungiRiga(e + " : " + SuUnaRiga(testo));
    }
    r.RipristinaFormato(prima);
}

}  // namespace velmor
