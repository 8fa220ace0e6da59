// Sections for the tests: inputs as a user types them, and the analysis chain the commands run.
#pragma once

#include "core/flessione/flessione.h"
#include "core/stato/armature.h"
#include "core/stato/didascalie.h"
#include "core/stato/stato_calcolo.h"
#include "core/taglio/taglio.h"

#include <string>
#include <string_view>

namespace velmor::prova {

struct Caso {
    std::string_view forma = didascalia::SezioneRettangolare;
    double bo = 30, h = 50, b = 0, s = 0, Diam = 0;
    double Asup = 10, Csup = 4, Ainf = 10, Cinf = 4, Acir = 0, Ccir = 4;
    double M = 0, N = 0;
    double n = 15, Csi = 0;
};

inline TStatoCalcolo Prepara(const Caso& c) {
    TStatoCalcolo st;
    st.TipoSezione = FormaSezioneDa(c.forma);
    st.bo = c.bo;
    st.h = c.h;
    st.b = c.b;
    st.s = c.s;
    st.Diam = c.Diam;
    st.M = c.M;
    st.N = c.N;
    st.Asup = c.Asup;
    st.Csup = c.Csup;
    st.Ainf = c.Ainf;
    st.Cinf = c.Cinf;
    st.Acir = c.Acir;
    st.Ccir = c.Ccir;
    DerivaArmature(st);
    st.n = c.n;
    st.Csi = c.Csi;
    return st;
}

// Properties and classification, as the verification command runs them.
inline void Proprieta(TStatoCalcolo& st) {
    CalcoloFlessione f(st);
    f.Proprieta();
}

// The whole bending verification: properties to stresses.
inline TStatoCalcolo Analizza(const Caso& c) {
    TStatoCalcolo st = Prepara(c);
    CalcoloFlessione(st).Analizza();
    return st;
}

// The shear verification of the command: cracked section, class ("Flessione" without actions),
// neutral axis, stresses, reacting section, maximum shear stress. Allowable stresses of Rck 30.
inline TStatoCalcolo AnalizzaTaglio(Caso c, double T) {
    c.Csi = 0;
    TStatoCalcolo st = Prepara(c);
    st.T = T;
    st.TauC0 = 0.6;
    st.TauC1 = 1.4 + 15 / 35.0;
    st.SigmaS = 255;
    Proprieta(st);
    if (st.M == 0 && st.N == 0) st.TipoVerifica = ClasseVerifica::Flessione;
    CalcoloFlessione f(st);
    f.CalcolaAsseNeutro();
    f.CalcolaTensioni();
    CalcoloTaglio t(st);
    t.CalcolaAreaReagente();
    t.CalcolaBaricentroReagente();
    t.CalcolaInerziaReagente();
    t.CalcolaTauMax();
    return st;
}

}  // namespace velmor::prova
