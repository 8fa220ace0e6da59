// Which edge's steel is compressed, by the sign of M.
#include "core/stato/armature.h"

#include "core/stato/didascalie.h"
#include "core/stato/errori.h"

#include <cmath>
#include <string>

namespace velmor {

namespace {

double Finita(double v, const char* quantita) {
    if (!std::isfinite(v))
        throw ErroreCalcolo(std::string("Attenzione: sezione degenere, impossibile calcolare ") + quantita);
    return v;
}

}  // namespace

double RaggioArmaturaCircolare(double Diam, double Ccir) {
    return Finita((Diam - 2 * Ccir) / 2, "il raggio dell'armatura circonferenziale");
}

void DerivaArmature(TStatoCalcolo& st, bool raggiCircolari) {
    const FormaSezione forma = st.TipoSezione.Valore();
    double H = st.h;
    if (forma == FormaSezione::T || forma == FormaSezione::TRovescia) H = st.h + st.s;
    if (forma == FormaSezione::Circolare) H = st.Diam;
    const bool superioreCompresso = st.M >= 0;
    const double d = Finita(H - (superioreCompresso ? st.Cinf : st.Csup), "l'altezza utile");
    const bool raggi = raggiCircolari && forma == FormaSezione::Circolare;
    const double r = raggi ? RaggioArmaturaCircolare(st.Diam, st.Ccir) : 0.0;
    if (superioreCompresso) {
        st.ArmCompressa = st.Asup;
        st.ArmTesa = st.Ainf;
        st.CoprifCompresso = st.Csup;
    } else {
        st.ArmCompressa = st.Ainf;
        st.ArmTesa = st.Asup;
        st.CoprifCompresso = st.Cinf;
    }
    st.AltezzaUtile = d;
    if (raggi) {
        st.Raggio = st.Diam / 2;
        st.RaggioArmCirc = r;
    }
}

}  // namespace velmor
