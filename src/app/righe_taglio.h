// The first tab's shear results as its panel shows them: the resisting shear and TauMax in rows 1
// and 2, row 2's colour by the verdict, the stirrups and the bent bars in rows 3 and 4.
#pragma once

#include "controlli/colore.h"
#include "core/formato/formato.h"
#include "core/stato/stato_calcolo.h"
#include "core/taglio/taglio.h"

#include <string>

namespace velmor {

// One result row: its text, whether it is enabled, its background.
struct RigaRisultato {
    std::string testo;
    bool abilitato = true;
    ColoreCampo colore = ColoreCampo::Finestra;
};

// Rows 1 and 2 after CalcolaTauMax: Tres in N(6, 2), TauMax in N(6, 3).
struct RigheTauMax {
    std::string Rigo1, Rigo2;
};
RigheTauMax RigheDiTauMax(const TStatoCalcolo& st, const Separatori& sep);

// What a shear verification decided, as far as it went: row 2's colour (orange where reinforcement
// is needed, red beyond TauC1), rows 3 and 4 as "--" disabled where there is nothing to design,
// the stirrups "staffe Ø8/33 cm" and the bent bars "2 fp Ø12 / m" once designed, empty before.
struct RigheVerificaTaglio {
    ColoreCampo coloreRigo2 = ColoreCampo::Finestra;
    RigaRisultato Rigo3, Rigo4;
};
RigheVerificaTaglio RigheDiVerificaTaglio(const EsitoVerificaTaglio& esito, const Separatori& sep);

}  // namespace velmor
