// Codes, material tables and allowable stresses.
#pragma once

#include "core/stato/didascalie.h"
#include "core/stato/stato_calcolo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// What the user picked in "Normativa e materiali".
struct SceltaMateriali {
    Normativa normativa = Normativa::TA1996;
    std::string classe = "30";         // text of ComboBox_RckCalcestruzzo
    std::string acciaio = "FeB 44 k";  // text of ComboBox_TipoAcciaio
    CombinazioneAzioni combinazione = CombinazioneAzioni::Rara;
};

// The five allowable-stress fields: a value to show, or nothing for "--".
struct TensioniLimiteMostrate {
    std::optional<double> TACalcCompr;
    std::optional<double> TACalcTeso;
    std::optional<double> TauC0Calcestruzzo;
    std::optional<double> TauC1Calcestruzzo;
    std::optional<double> TAAcciaio;
    bool TauAbilitati = true;  // the two shear fields are disabled under the 2008 code
};

// Items of the concrete and steel combo boxes under a code, and the item selected after a switch.
const std::vector<std::string>& ClassiCalcestruzzo(Normativa normativa);
const std::vector<std::string>& TipiAcciaio(Normativa normativa);
int IndiceClasseIniziale(Normativa normativa);
int IndiceAcciaioIniziale(Normativa normativa);

// Computes Rck, fck, SigmaC, SigmaCr, fctk, TauC0, TauC1 (allowable-stress code only), Ec, fyk,
// SigmaS, Es from the choice, the actions M and N, the section's shape and sizes and Csi already in
// the state, and says which fields show a value. An unknown class or steel raises ErroreDidascalia.
TensioniLimiteMostrate CalcolaMateriali(TStatoCalcolo& stato, const SceltaMateriali& scelta);

}  // namespace velmor
