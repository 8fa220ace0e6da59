// The option records that stand in for the two options dialogs when there is no window.
#pragma once

#include "core/stato/didascalie.h"

#include <string>

namespace velmor {

// "Opzioni di calcolo per la verifica a PTF retta": the eight values the dialog keeps.
struct OpzioniPTF {
    Scelta<IpotesiCalcestruzzo> IpotesiCompCalc = IpotesiCalcestruzzo::Parzializzata;
    Scelta<PeriodoCarico> IpotesiPeriodo = PeriodoCarico::TempoDifferito;
    std::string DiamMinArm = "12";                          // mm
    std::string DiamStaffa = "8";                           // mm
    std::string CoeffOmog = "15,00";                        // text of the n edit
    std::string CoeffCsi = "0,00";                          // text of the csi edit
    double CoprifLaterale = 2.5;                            // cm
    bool VerTeoricaFlessione = false;
};

// "Opzioni per la verifica a Taglio nelle travi": the five values the dialog keeps.
struct OpzioniTaglio {
    Scelta<ArmaturaTaglio> ArmatureTaglio = ArmaturaTaglio::SoloStaffe;
    std::string DiametroStaffe = "8";            // mm
    std::string DiametroFerriPiegati = "12";     // mm
    std::string PercAssorbTaglio = "60";         // per cent taken by the stirrups
    bool AsseNeutroT = true;                     // draw the neutral axis with the shear diagram
};

}  // namespace velmor
