// The report's header fields.
#include "report/intestazione.h"

#include "report/colonne.h"

namespace velmor {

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
        if (!t->empty()) r += (r.empty() ? "" : " - ") + *t;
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
        r.AggiungiRiga(e + " : " + testo);
    }
    r.RipristinaFormato(prima);
}

}  // namespace velmor
