// Which edge's steel is compressed, by the sign of M.
#include "core/stato/armature.h"

#include "core/stato/didascalie.h"

namespace velmor {

void DerivaArmature(TStatoCalcolo& st) {
    const FormaSezione forma = FormaSezioneDa(st.TipoSezione);
    double H = st.h;
    if (forma == FormaSezione::T || forma == FormaSezione::TRovescia) H = st.h + st.s;
    if (forma == FormaSezione::Circolare) H = st.Diam;
    if (st.M >= 0) {
        st.ArmCompressa = st.Asup;
        st.ArmTesa = st.Ainf;
        st.CoprifCompresso = st.Csup;
        st.AltezzaUtile = H - st.Cinf;
    } else {
        st.ArmCompressa = st.Ainf;
        st.ArmTesa = st.Asup;
        st.CoprifCompresso = st.Cinf;
        st.AltezzaUtile = H - st.Csup;
    }
    if (forma == FormaSezione::Circolare) {
        st.Raggio = st.Diam / 2;
        st.RaggioArmCirc = (st.Diam - 2 * st.Ccir) / 2;
    }
}

}  // namespace velmor
