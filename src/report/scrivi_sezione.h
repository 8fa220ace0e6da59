// The report entry of the "Sezione generica" tab: the section's data and bars, the materials, the
// actions, the ultimate check under N, Mx, My, the stresses, the verdicts.
#pragma once

#include "core/formato/formato.h"
#include "core/ntc/duttilita_ntc.h"
#include "core/ntc/materiali_ntc.h"
#include "core/sezione/geometria.h"
#include "core/sezione/sle_sezione.h"
#include "core/sezione/slu_sezione.h"
#include "core/stato/stato_calcolo.h"
#include "report/relazione.h"

#include <optional>
#include <string>
#include <vector>

namespace velmor {

// One check of the tab, as the panel and the entry describe it. Each block either has its result
// or the message of why it could not be computed.
struct VerificaSezione {
    sezione::Sezione sezione;  // as the calculation took it
    sezione::Proprieta proprieta;
    ntc::MaterialiNTC materiali;
    double NEd = 0, MEdx = 0, MEdy = 0;  // kN, kNm
    double N = 0, Mx = 0, My = 0, n = 15;
    std::optional<sezione::Punto> riferimento;  // the pole of the moments; none: G of the concrete
    std::string normativa;  // of the stresses' check, and its materials or combination
    std::string materialiTensioni;
    std::optional<sezione::EsitoSLU> slu;
    std::string erroreSLU;
    std::optional<sezione::EsitoElastico> sle;
    double sigma_c_lim = 0;             // N/mm²
    std::optional<double> sigma_s_lim;  // none in the quasi-permanent combination
    std::string erroreSLE;
    bool sleVerificata = false;
    bool conDuttilita = false;  // the "Duttilità" block on: its curve at NEd in the plane of MEd
    ntc::DatiDuttilita datiDuttilita;
    std::optional<ntc::EsitoDuttilita> duttilita;
    std::string erroreDuttilita;
    std::vector<std::string> messaggi;  // every block's, in order

    bool SLUSenzaAzioni() const { return NEd == 0 && MEdx == 0 && MEdy == 0; }
    bool SLESenzaAzioni() const { return N == 0 && Mx == 0 && My == 0; }
};

// The neutral axis of an ultimate configuration: its angle from x (degrees, in (−90; 90]) and its
// distance from G along the normal towards the compressed side (none for a uniform strain).
double AngoloAsseNeutro(const sezione::ConfigurazioneUltima& c);
std::optional<double> DistanzaAsseNeutro(const sezione::ConfigurazioneUltima& c);

// The messages of the stresses above their limits; none when the check passes.
std::vector<std::string> SuperamentiTensioni(const sezione::EsitoElastico& e, double sigma_c_lim,
                                             const std::optional<double>& sigma_s_lim, const Separatori& sep);

// The entry, numbered by the state's NumVerifica.
void ScriviVerificaSezione(Relazione& relazione, const TStatoCalcolo& stato, const VerificaSezione& v,
                           const Separatori& sep);

}  // namespace velmor
