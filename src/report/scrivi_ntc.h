// The report entry of the NTC 2018 tab: materials with their design values, section, actions,
// the ultimate limit state in bending with axial force and in shear, crack control, verdicts.
#pragma once

#include "core/formato/formato.h"
#include "core/ntc/duttilita_ntc.h"
#include "core/ntc/fessurazione_ntc.h"
#include "core/ntc/flessione_ntc.h"
#include "core/ntc/taglio_ntc.h"
#include "core/stato/stato_calcolo.h"
#include "report/relazione.h"

#include <optional>
#include <string>

namespace velmor {

// The verdict of a check whose actions are all zero, in place of "verified", and the message of each.
inline constexpr const char* NessunaAzione = "Nessuna azione di calcolo";
inline constexpr const char* MessaggioFlessioneSenzaAzioni =
    "Nessuna azione di calcolo per la verifica SLU a pressoflessione: MEd = NEd = 0";
inline constexpr const char* MessaggioTaglioSenzaAzioni =
    "Nessuna azione di calcolo per la verifica SLU a taglio: MEd = NEd = VEd = 0";
inline constexpr const char* MessaggioFessSenzaAzioni =
    "Nessuna azione di calcolo per la verifica SLE di fessurazione: M = N = 0";

// One check of the tab, as the entry describes it. Each block either has its result or the message
// of why it could not be computed.
struct VerificaNTC {
    ntc::SezioneNTC sezione;
    ntc::MaterialiNTC materiali;
    double MEd = 0, NEd = 0;  // kNm, kN
    ntc::EsitoFlessioneNTC flessione;
    std::string erroreFlessione;  // non-empty: `flessione` holds nothing
    double VEd = 0;               // kN
    ntc::Staffe staffe;
    std::optional<ntc::EsitoTaglioNTC> taglio;
    std::string erroreTaglio;
    ntc::DatiFessurazione sle;
    std::optional<ntc::EsitoFessurazioneNTC> fessurazione;
    std::string erroreFessurazione;
    // The moment–curvature block, when asked: its data, and its curve or why there is none.
    bool conDuttilita = false;
    ntc::DatiDuttilita datiDuttilita;
    std::optional<ntc::EsitoDuttilita> duttilita;
    std::string erroreDuttilita;

    // A computed check whose actions are all zero: it has figures but no verdict.
    bool FlessioneSenzaAzioni() const { return erroreFlessione.empty() && MEd == 0 && NEd == 0; }
    bool TaglioSenzaAzioni() const { return taglio && MEd == 0 && NEd == 0 && VEd == 0; }
    bool FessurazioneSenzaAzioni() const { return fessurazione && sle.M == 0 && sle.N == 0; }
};

// Appends the entry numbered stato.NumVerifica, as the first tab's entries are written: blue bold
// headings, fixed-pitch dotted labels, values aligned on the right; a failed check in red.
void ScriviVerificaNTC(Relazione& relazione, const TStatoCalcolo& stato, const VerificaNTC& verifica,
                       const Separatori& sep = {});

namespace voce {
class Voce;
}
// The ductility block's part of an entry: the confinement (staffe: the hoops' ratios), the yield and
// ultimate points, μχ and its demand; or why the curve could not be made.
void ScriviDuttilita(voce::Voce& w, const std::optional<ntc::EsitoDuttilita>& esito, const std::string& errore, bool staffe);

// "Stampa" of the tab: raises the shared counter, writes the report header before entry 1 and
// appends the entry.
void StampaVerificaNTC(Relazione& relazione, TStatoCalcolo& stato, const VerificaNTC& verifica,
                       const Separatori& sep = {});

}  // namespace velmor
