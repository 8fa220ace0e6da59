// The cells of a grid read as numbers, with messages naming the grid, the row and the column.
#pragma once

#include "controlli/controlli.h"
#include "core/formato/formato.h"
#include "core/stato/errori.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace velmor {

// The cells of one grid read as numbers, naming the grid, the row and the column.
struct Lettore {
    const Griglia& g;
    const char* nome;
    const Separatori& sep;

    std::string Dove(std::size_t r) const {
        return std::string("Attenzione: ") + nome + ", riga " + std::to_string(r + 1);
    }
    bool Data(std::size_t r, std::size_t c) const { return c < g.Righe[r].size() && !g.Righe[r][c].Testo.empty(); }
    double Numero(std::size_t r, std::size_t c) const {
        if (!Data(r, c)) throw ErroreCalcolo(Dove(r) + ": manca \"" + g.Colonne[c] + "\"");
        const std::string& t = g.Righe[r][c].Testo;
        try {
            const double v = LeggiNumero(t, sep);
            if (std::isfinite(v)) return v;
        } catch (const ErroreConversione&) {
        }
        throw ErroreCalcolo(Dove(r) + ", colonna \"" + g.Colonne[c] + "\": '" + t + "' non \u00e8 un numero");
    }
    // A region's or hole's number: a whole number from 1 to 1000; empty, the row above's.
    int Intero(std::size_t r, std::size_t c, int sopra) const {
        if (!Data(r, c)) return sopra;
        const double v = Numero(r, c);
        if (!(v >= 1 && v <= 1000 && v == std::floor(v)))
            throw ErroreCalcolo(Dove(r) + ", colonna \"" + g.Colonne[c] +
                                "\": deve essere un numero intero da 1 a 1000");
        return static_cast<int>(v);
    }
};

}  // namespace velmor
