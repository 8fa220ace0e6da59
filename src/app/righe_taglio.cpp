// The shear verification's outcome turned into the panel's rows.
#include "app/righe_taglio.h"

namespace velmor {

// Formats st.Tres and st.TauMax as they stand and computes nothing, so both must already be in the
// state.
RigheTauMax RigheDiTauMax(const TStatoCalcolo& st, const Separatori& sep) {
    return {FormaRaggruppata(st.Tres, 6, 2, sep), FormaRaggruppata(st.TauMax, 6, 3, sep)};
}

RigheVerificaTaglio RigheDiVerificaTaglio(const EsitoVerificaTaglio& e, const Separatori& sep) {
    const RigaRisultato nessuna{"--", false, ColoreCampo::Finestra};
    RigheVerificaTaglio r;
    switch (e.giudizio) {
        case GiudizioTaglio::SenzaArmature:
            r.Rigo3 = r.Rigo4 = nessuna;
            return r;
        case GiudizioTaglio::Insufficiente:
            r.coloreRigo2 = ColoreCampo::Rosso;
            r.Rigo3 = r.Rigo4 = nessuna;
            return r;
        // The one verdict that goes on past the switch: the other two return with rows 3 and 4 at
        // "--", since there is nothing to design.
        case GiudizioTaglio::ArmatureNecessarie: break;
    }
    r.coloreRigo2 = ColoreCampo::Arancio;
    // Stirrups not designed yet leave row 3 empty but enabled, unlike the disabled "--". Diameter
    // 8 and spacing 33 give "staffe Ø8/33 cm".
    if (e.staffe)
        r.Rigo3.testo =
            "staffe \u00d8" + FormaGenerale(e.staffe->diametro, sep) + "/" + FormaGenerale(e.staffe->passo, sep) + " cm";
    if (e.senzaPiegati) r.Rigo4 = nessuna;
    if (e.piegati)
        r.Rigo4.testo =
            FormaGenerale(e.piegati->numero, sep) + " fp \u00d8" + FormaGenerale(e.piegati->diametro, sep) + " / m";
    return r;
}

}  // namespace velmor
