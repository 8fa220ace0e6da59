// The report entry of the load combinations: the section and materials as the first tab's entry
// writes them, then the table of the combinations with their results and the governing one.
#pragma once

#include "controlli/colore.h"
#include "core/formato/formato.h"
#include "core/stato/stato_calcolo.h"
#include "report/relazione.h"
#include "report/scrivi_verifica.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

// One row of the table: the actions as typed, the results panel as the first tab left it (yn,
// then its four rows, with their colours), or the message of a row that was not verified.
struct RigaRelazioneCombinazione {
    std::string Nome, M, N, T;
    bool calcolata = false;
    std::string messaggio;
    std::vector<std::pair<std::string, ColoreCampo>> valori;
    bool governante = false;
};

// Appends the entry numbered stato.NumVerifica: its title, the section, materials and
// reinforcement of stato, the table in fixed pitch (the exceeded values in red, the shear values
// needing reinforcement in orange) and the governing combination named.
void ScriviCombinazioni(Relazione& relazione, const TStatoCalcolo& stato, const ControlliRelazione& controlli,
                        const std::vector<RigaRelazioneCombinazione>& righe, const Separatori& sep = {});

}  // namespace velmor
