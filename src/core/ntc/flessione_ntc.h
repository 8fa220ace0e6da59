// Ultimate limit state in bending with axial force (NTC 2018): stress resultants of a strain plane,
// axial resistances, resisting moment at a given axial force, and the N–M interaction domain.
// N positive in compression (kN); M positive when it compresses the top edge (kNm), about the
// centroid of the concrete section alone.
#pragma once

#include "core/formato/formato.h"
#include "core/ntc/materiali_ntc.h"
#include "core/ntc/sezione_ntc.h"

#include <optional>
#include <string>
#include <vector>

namespace velmor::ntc {

// A strain plane: strains at the top (y = 0) and bottom (y = H) edges, compression positive.
struct PianoDeformazione {
    double eps_sup = 0, eps_inf = 0;
};

struct Risultanti {
    double N = 0;  // kN
    double M = 0;  // kNm about the concrete centroid
};

// The stress resultants of a strain plane, integrated exactly by the generic section's library (the
// shape as a polygon or a circle, the circle's steel as a thin ring; the circle's parabolic part,
// when n is not whole, by adaptive Gauss–Kronrod far below display precision); no strips. A section
// without steel is accepted here.
Risultanti RisultantiDi(const SezioneNTC& sez, const MaterialiNTC& mat, const PianoDeformazione& piano);

inline constexpr const char* MessaggioSenzaArmature =
    "Attenzione: la sezione non ha armature: la verifica allo stato limite ultimo richiede almeno un'armatura";

// Which ultimate strain governs a configuration.
enum class Limite { Calcestruzzo, Acciaio };

// An ultimate configuration and what it gives.
struct ConfigurazioneUltima {
    PianoDeformazione piano;
    double N = 0, M = 0;         // its resultants
    double x = 0;                // neutral-axis depth from the compressed edge, cm (beyond H when
                                 // the whole section is compressed, negative when it is all in
                                 // tension; always a finite number)
    double d = 0;                // depth of the most tensioned steel from the compressed edge
    double eps_s_sup = 0, eps_s_inf = 0;     // strains of the top and bottom steel
    double sigma_s_sup = 0, sigma_s_inf = 0; // their stresses, N/mm²
    Limite limite = Limite::Calcestruzzo;
};

// Outcome of the check of one design point (MEd, NEd).
struct EsitoFlessioneNTC {
    double NRd_min = 0, NRd_max = 0;
    bool N_entro = false;  // NRd_min ≤ NEd ≤ NRd_max; otherwise there is no resisting moment
    // The ultimate configurations at NEd on the positive and negative side (when N_entro).
    std::optional<ConfigurazioneUltima> lato_pos, lato_neg;
    // The one on MEd's side (MEd = 0: positive), its moment MRd, and MEd/MRd when they share a sign.
    std::optional<ConfigurazioneUltima> governante;
    std::optional<double> MRd;
    std::optional<double> rapporto;
    bool verificata = false;  // NEd within its bounds and MRd,− ≤ MEd ≤ MRd,+
    std::string messaggio;    // why there is no MRd, when there is none; empty otherwise
};

// NRd,max (whole section at εc2) and NRd,min (every bar at −fyd, no concrete).
double NRdMax(const SezioneNTC& sez, const MaterialiNTC& mat);
double NRdMin(const SezioneNTC& sez, const MaterialiNTC& mat);

// The ultimate configuration whose axial resultant is NEd, on the side that compresses the top
// (positivo) or the bottom edge. Bracketed root search (Brent) along the ultimate configurations,
// ordered by the neutral-axis depth; it runs until the bracket cannot shrink, at most 200 steps.
// nullopt outside [NRd,min; NRd,max]; ErroreCalcolo when the configuration found still misses NEd
// by more than 0,01 kN (a section too large for the arithmetic to resolve that).
std::optional<ConfigurazioneUltima> ConfigurazioneA(const SezioneNTC& sez, const MaterialiNTC& mat,
                                                    double NEd, bool positivo);

// The whole check. A degenerate section (no concrete, non-finite sizes, covers outside the
// section, no steel at all) or non-finite actions raise ErroreCalcolo with an Italian message, as
// the first tab does. The separators are those of the NRd figures in the message.
EsitoFlessioneNTC VerificaFlessione(const SezioneNTC& sez, const MaterialiNTC& mat, double MEd, double NEd,
                                    const Separatori& sep = {});

struct PuntoNM {
    double N = 0, M = 0;  // kN, kNm
};

// The N–M domain: a closed polygon (the last point repeats the first), ordered counter-clockwise in
// the (N, M) plane, at least 200 points, denser where the curve bends. ErroreCalcolo as
// VerificaFlessione.
std::vector<PuntoNM> DominioNM(const SezioneNTC& sez, const MaterialiNTC& mat);

}  // namespace velmor::ntc
