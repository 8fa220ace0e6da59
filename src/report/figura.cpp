// Figures of the report.
#include "report/figura.h"

#include <utility>

namespace velmor {

std::string Didascalia(int numero, const std::string& titolo) {
    return "Figura " + std::to_string(numero) + " - " + titolo;
}

void ScriviFigura(Relazione& r, std::shared_ptr<const Immagine> immagine, const std::string& titolo) {
    if (!immagine) return;
    const Formato prima = r.FormatoCorrente();
    r.RipristinaFormato(Formato{});
    r.AggiungiRiga("");
    r.AggiungiImmagine(std::move(immagine));
    r.NumFigura += 1;
    r.AggiungiRiga(Didascalia(r.NumFigura, titolo));
    r.RipristinaFormato(prima);
}

}  // namespace velmor
