// The lines of the NTC entries of the report: blue bold titles, "label ....... symbol: value" rows
// with the value aligned on the right, messages in a colour of their own.
#pragma once

#include "core/formato/formato.h"
#include "report/colonne.h"
#include "report/relazione.h"

#include <cmath>
#include <string>
#include <string_view>

namespace velmor::voce {

inline constexpr std::size_t LarghezzaEtichetta = 66;
inline const std::string Rientro(22, ' ');

class Voce {
public:
    Voce(Relazione& r, const Separatori& sep) : r_(r), sep_(sep) {}

    void NuovaRiga() { r_.AggiungiRiga(""); }
    void Titolo(const std::string& t) {
        r_.ImpostaColore(colori_testo::Blu);
        r_.ImpostaGrassetto(true);
        r_.AggiungiRiga(t);
        r_.ImpostaColore(colori_testo::Nero);
        r_.ImpostaGrassetto(false);
    }
    // "testo ........ simbolo:" over the label's width, the value aligned on the right after it.
    void Valore(std::string_view testo, std::string_view simbolo, const std::string& valore,
                ColoreTesto colore = colori_testo::Nero) {
        std::string etichetta(testo);
        etichetta += ' ';
        // A value as wide as its column or wider takes its room, and a space, from the dots.
        const std::size_t largo = Colonne(valore) >= 14 ? Colonne(valore) + 1 - 14 : 0;
        const std::size_t usate = Colonne(etichetta) + Colonne(simbolo) + 2 + largo;
        if (usate < LarghezzaEtichetta) etichetta += std::string(LarghezzaEtichetta - usate, '.');
        etichetta += ' ';
        etichetta += simbolo;
        etichetta += ':';
        r_.ScriviTesto(etichetta);
        r_.ImpostaColore(colore);
        r_.ScriviTesto(largo > 0 ? " " + valore : ADestra(valore, 14));
        r_.ImpostaColore(colori_testo::Nero);
        NuovaRiga();
    }

    std::string G(double v) const { return FormaGenerale(v, sep_); }
    std::string N(double v, int p = 6, int d = 2) const {
        return std::isfinite(v) ? FormaRaggruppata(v, p, d, sep_) : std::string("--");
    }
    std::string Millesimi(double eps) const { return N(eps * 1000) + " \u2030"; }
    // A line of its own, in the given colour.
    void Messaggio(const std::string& testo, ColoreTesto colore) {
        r_.ImpostaColore(colore);
        r_.AggiungiRiga(testo);
        r_.ImpostaColore(colori_testo::Nero);
    }

private:
    Relazione& r_;
    const Separatori& sep_;
};

}  // namespace velmor::voce
