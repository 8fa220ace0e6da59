// Verified sections with the materials of Rck 30 and FeB 44 k, and ways to look into a report.
#pragma once

#include "../core/sezioni_prova.h"
#include "report/colonne.h"
#include "report/documento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::prova {

inline void MaterialiRck30FeB44k(TStatoCalcolo& st) {
    st.Rck = 30;
    st.SigmaC = 9.75;
    st.SigmaCr = 9.75;
    st.fctk = 0.21 * std::pow(25.0, 2.0 / 3.0);
    st.TauC0 = 0.6;
    st.TauC1 = 1.4 + 15 / 35.0;
    st.Ec = 5700 * std::sqrt(30.0);
    st.SigmaS = 255;
    st.Es = 206000;
}

// The bending verification of c, ready for entry 1.
inline TStatoCalcolo Verificata(const Caso& c) {
    TStatoCalcolo st = Analizza(c);
    MaterialiRck30FeB44k(st);
    st.NumVerifica = 1;
    return st;
}

inline TStatoCalcolo VerificataTaglio(const Caso& c, double T) {
    TStatoCalcolo st = AnalizzaTaglio(c, T);
    MaterialiRck30FeB44k(st);
    st.NumVerifica = 1;
    return st;
}

// Index of the first line starting with inizio, from line da on.
inline std::size_t Riga(const DocumentoRelazione& d, std::string_view inizio, std::size_t da = 0) {
    const std::vector<std::string> t = d.Testi();
    for (std::size_t i = da; i < t.size(); ++i)
        if (std::string_view(t[i]).substr(0, inizio.size()) == inizio) return i;
    ADD_FAILURE() << "no line starts with '" << inizio << "'";
    return t.size() - 1;
}

// The lines after the first one starting with inizio, up to the first empty line, that included.
inline std::vector<std::string> Blocco(const DocumentoRelazione& d, std::string_view inizio) {
    const std::vector<std::string> t = d.Testi();
    std::vector<std::string> r;
    for (std::size_t i = Riga(d, inizio) + 1; i < t.size(); ++i) {
        r.push_back(t[i]);
        if (t[i].empty()) break;
    }
    return r;
}

// The format of the character at column colonna of line riga.
inline Formato FormatoAlla(const DocumentoRelazione& d, std::size_t riga, std::size_t colonna) {
    std::size_t inizio = 0;
    for (const Pezzo& p : d.Righe().at(riga)) {
        const std::size_t n = Colonne(p.testo);
        if (colonna < inizio + n) return p.formato;
        inizio += n;
    }
    ADD_FAILURE() << "line " << riga << " has no column " << colonna;
    return {};
}

}  // namespace velmor::prova
