// The two report commands of the main window: "Stampa" appends a numbered entry under the report
// header, "Canc" empties the report after confirmation.
#pragma once

#include "core/formato/formato.h"
#include "core/stato/dialoghi.h"
#include "core/stato/stato_calcolo.h"
#include "report/intestazione.h"
#include "report/relazione.h"
#include "report/scrivi_verifica.h"

#include <string_view>

namespace velmor {

// Captions of the output window: at creation, and from the first "Stampa" on.
inline constexpr std::string_view TitoloDatiOutput = "Dati di Output";
inline constexpr std::string_view TitoloDatiOutputStampa = "Dati di Output per PTFlessione/Taglio";

inline constexpr const char* DomandaCancellaStampe = "Sei sicuro di voler cancellare le stampe registrate?";

// Raises NumVerifica and writes the report header before entry 1 (with the fields of intestazione
// below the title, when any is given): what every entry starts with.
void NuovaVoce(Relazione& relazione, TStatoCalcolo& stato, const IntestazioneRelazione& intestazione = {});

// Raises NumVerifica, writes the header before entry 1 and appends the entry. A state the entry
// cannot describe (see ControllaVerifica) is refused before the counter or the report change.
// The caller sets the output window's caption to TitoloDatiOutputStampa (before the call), then
// enables "Canc" and shows the output window.
void StampaVerifica(Relazione& relazione, TStatoCalcolo& stato, const ControlliRelazione& controlli,
                    const Separatori& sep = {}, const IntestazioneRelazione& intestazione = {});

// Asks DomandaCancellaStampe; on Yes empties the report and sets NumVerifica to 0 and returns true.
// On No nothing changes.
bool CancellaStampe(Relazione& relazione, TStatoCalcolo& stato, Dialoghi& dialoghi);

}  // namespace velmor
