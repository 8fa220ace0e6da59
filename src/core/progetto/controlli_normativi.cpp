// Minimum and maximum longitudinal steel of compressed members.
#include "core/progetto/controlli_normativi.h"

namespace velmor {

void ControlliNormativi(const TStatoCalcolo& st, Normativa normativa, bool ptFlessione, Dialoghi& dialoghi) {
    if (normativa != Normativa::TA1996 || !ptFlessione || st.M != 0 || !(st.N > 0)) return;
    // 4.51 and 6.78 cm² stand for four and six bars of 12 mm.
    if (st.TipoSezione != FormaSezione::Circolare && st.Atot < 4.51)
        dialoghi.Avviso("ERRORE NORMATIVO: armatura minima 4Ø12");
    if (st.TipoSezione == FormaSezione::Circolare && st.Atot < 6.78)
        dialoghi.Avviso("ERRORE NORMATIVO: armatura minima 6Ø12");
    // 10·N/SigmaCr is the concrete area that carries N at the allowable stress.
    if (st.Atot < 0.008 * (10 * st.N / st.SigmaCr))
        dialoghi.Avviso(
            "ERRORE NORMATIVO: armatura inferiore allo 0.8% di quella del conglomerato strettamente necessaria");
    if (st.Atot < 0.003 * st.Acalc)
        dialoghi.Avviso("ERRORE NORMATIVO: armatura inferiore allo 0.3% della sezione effettiva");
    if (st.Atot > 0.06 * st.Acalc)
        dialoghi.Avviso("ERRORE NORMATIVO: armatura superiore al 6% della sezione effettiva");
}

}  // namespace velmor
