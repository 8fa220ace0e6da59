// Bending with axial force on the homogenised section: properties, load-case class, neutral axis
// and stresses. Depths are measured from the compressed edge (top when M >= 0).
#pragma once

#include "core/formato/formato.h"
#include "core/stato/controllo_dati.h"
#include "core/stato/opzioni.h"
#include "core/stato/stato_calcolo.h"

#include <string>

namespace velmor {

// The message of a neutral axis that no depth inside the section satisfies.
inline constexpr const char* MessaggioAsseNeutro =
    "Attenzione: asse neutro non determinabile: la sezione non equilibra le azioni assegnate";

// The message of actions so large that no section could carry them and no number can hold them.
inline constexpr const char* MessaggioAzioniFuoriScala =
    "Attenzione: azioni fuori da ogni intervallo significativo";

// The messages of coefficients out of range, under the names the options dialog knows them by.
inline constexpr const char* MessaggioCsiNegativo = messaggio_dati::Csi;
inline constexpr const char* MessaggioNNonPositivo = messaggio_dati::CoeffOmog;

// Copies n and csi from the PTF options into the state, with the two drawing flags; in the shear
// mode the section is always cracked (csi = 0). An n or a csi out of its range (ControllaCoeffOmog,
// ControllaCsi) is refused with ErroreCalcolo.
void LeggiCoefficientiOmog(TStatoCalcolo& st, const OpzioniPTF& opzioni, bool taglio,
                           const Separatori& sep = {});

// What the neutral-axis field shows after CalcolaAsseNeutro.
struct EsitoAsseNeutro {
    bool asse = false;  // true: yn was found and is shown with its unit
    std::string testo;  // "Sez. int. compr." / "Sez. int. tesa" when there is no axis to show
};

class CalcoloFlessione {
public:
    explicit CalcoloFlessione(TStatoCalcolo& stato) : st(stato) {}

    // Section properties, in the order the commands run them.
    void CalcolaAltezzaTotale();
    void CalcolaAcalc();
    void CalcolaAtot();
    void CalcolaAic();
    void CalcolaYGC();
    void CalcolaYG();
    void CalcolaJic();

    // Load-case classification.
    void CalcolaEccentricita();
    void CalcolaNocciolo();
    void ClassificaVerifica();

    // The properties and the classification in one call, with the state's own n; then the axis
    // and the stresses as well.
    void Proprieta();
    EsitoAsseNeutro Analizza();

    // Functions of a trial depth x of the neutral axis.
    double MomentoStaticoReagente(double x) const;
    double MomentoInerziaReagente(double x) const;
    double DistanzaCentroPressione(double x) const;

    // Roots in [a, b] of J - S·u (large eccentricity) and of S (simple bending). When [a, b] shows no
    // sign change, or the root found has the compressed edge in tension, the interval is searched for
    // the root whose compressed edge is compressed; ErroreCalcolo when there is none. With large
    // eccentricity the strip [0, a] by the compressed edge is searched last.
    double AsseNeutroPressoTensoFlessione(double a, double b) const;
    double AsseNeutroFlessione(double a, double b) const;

    EsitoAsseNeutro CalcolaAsseNeutro();

    // Stresses at the six reference fibres, by the load-case class.
    void CalcolaTensioni();
    void TensioniPFPiccolaEcc();
    void TensioniTFPiccolaEcc();
    void TensioniGrandeEcc();
    void TensioniFlessione();

private:
    TStatoCalcolo& st;
};

}  // namespace velmor
