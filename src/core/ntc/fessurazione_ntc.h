// Crack control at the serviceability limit state (NTC 2018): first cracking on the uncracked
// homogenised section, then the crack width from the cracked elastic plane of the generic section
// (concrete without tension, the steel weighted n), on the geometry the bending check integrates.
// cm, cm², kN, kNm, N/mm² at the interface; crack widths and spacings in mm.
#pragma once

#include "core/ntc/materiali_ntc.h"
#include "core/ntc/sezione_ntc.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmor::ntc {

enum class CombinazioneSLE { Frequente, QuasiPermanente };
enum class Ambiente { Ordinario, Aggressivo, MoltoAggressivo };

namespace didascalia_sle {
inline constexpr std::string_view Frequente = "frequente";
inline constexpr std::string_view QuasiPermanente = "quasi permanente";
inline constexpr std::string_view Ordinario = "ordinario";
inline constexpr std::string_view Aggressivo = "aggressivo";
inline constexpr std::string_view MoltoAggressivo = "molto aggressivo";
}  // namespace didascalia_sle

// The items of the two combo boxes, in their order.
inline constexpr std::array<std::string_view, 2> CombinazioniSLE{didascalia_sle::Frequente,
                                                                 didascalia_sle::QuasiPermanente};
inline constexpr std::array<std::string_view, 3> Ambienti{
    didascalia_sle::Ordinario, didascalia_sle::Aggressivo, didascalia_sle::MoltoAggressivo};

std::string_view Didascalia(CombinazioneSLE combinazione);
std::string_view Didascalia(Ambiente ambiente);
// Caption to enum; an unknown caption raises ErroreDidascalia naming it.
CombinazioneSLE CombinazioneSLEDa(std::string_view testo);
Ambiente AmbienteDa(std::string_view testo);

// The crack-width limit (mm) for an environment and a combination: 0,2, 0,3 or 0,4.
double AperturaLimite(Ambiente ambiente, CombinazioneSLE combinazione);

struct DatiFessurazione {
    double M = 0;  // kNm, positive when it compresses the top edge
    double N = 0;  // kN, compression positive
    CombinazioneSLE combinazione = CombinazioneSLE::Frequente;
    Ambiente ambiente = Ambiente::Ordinario;
    double diametro = 16;  // of the tension bars, mm
    double n = 15;         // the first tab's homogenisation coefficient for the cracked analysis
};

struct EsitoFessurazioneNTC {
    // First cracking, on the uncracked section homogenised with αe = Es/Ecm.
    double sigma_t = 0;   // largest tensile stress, N/mm² (0 when the whole section is compressed)
    double fctm_12 = 0;   // fctm/1,2
    double Mcr = 0;       // cracking moment for the given N on M's side (M = 0: positive), kNm;
                          // 0 when N alone cracks the section
    bool fessurata = false;  // sigma_t > fctm/1,2
    // Cracked section; absent when uncracked.
    std::optional<double> sigma_s;    // tension steel stress, N/mm², tension positive (negative:
                                      // the cracked analysis leaves it compressed, wk = 0)
    std::optional<double> x;          // neutral-axis depth from the edge opposite the tension edge, cm;
                                      // negative with the whole section in tension, absent when the
                                      // plane is parallel to the edges (axial tension alone)
    std::optional<double> h_c_eff;    // cm
    std::optional<double> rho_eff;    // As/Ac,eff
    std::optional<double> sr_max;     // mm
    std::optional<double> eps_sm_cm;  // εsm − εcm
    double wk = 0;        // mm
    double w_lim = 0;     // mm
    bool verificata = false;  // wk ≤ w_lim
    std::string nota;     // why there is no crack width on a cracked section; empty otherwise
};

// The messages of what cannot be computed.
inline constexpr const char* MessaggioFessNonFinito =
    "Attenzione: dati non numerici o non finiti: impossibile eseguire la verifica a fessurazione";
inline constexpr const char* MessaggioFessSezione =
    "Attenzione: sezione degenere: impossibile eseguire la verifica a fessurazione";
inline constexpr const char* MessaggioFessDiametro =
    "Attenzione: il diametro delle barre tese deve essere maggiore di zero";
inline constexpr const char* MessaggioFessCoeffOmog =
    "Attenzione: il coefficiente di omogeneizzazione n deve essere maggiore di zero";
inline constexpr const char* MessaggioFessSenzaArmTesa =
    "Attenzione: manca l'armatura tesa: impossibile calcolare l'ampiezza delle fessure";
inline constexpr const char* MessaggioFessCopriferro =
    "Attenzione: il copriferro delle barre tese è minore della metà del loro diametro";
// The note of a section cracked on the uncracked check whose cracked analysis stretches no steel.
inline constexpr const char* NotaFessCompressa =
    "La sezione parzializzata risulta tutta compressa: nessuna fessura aperta, wk = 0";
// And of one whose cracked analysis leaves the steel on the tension side compressed.
inline constexpr const char* NotaFessArmaturaCompressa =
    "Nella sezione parzializzata l'armatura del lato teso risulta compressa: nessuna fessura la "
    "raggiunge, wk = 0";

// The whole check. What cannot be computed raises ErroreCalcolo (the cracked plane that carries no
// actions, the first tab's neutral-axis message); no field is ever NaN or infinite.
EsitoFessurazioneNTC VerificaFessurazione(const SezioneNTC& sez, const MaterialiNTC& mat,
                                          const DatiFessurazione& dati);

}  // namespace velmor::ntc
