// Ultimate limit state in shear (NTC 2018): resistance without shear reinforcement and with
// vertical stirrups on a variable strut inclination. cm, cm², kN, N/mm² at the interface.
#pragma once

#include "core/ntc/materiali_ntc.h"
#include "core/ntc/sezione_ntc.h"

#include <array>
#include <string>
#include <string_view>

namespace velmor::ntc {

// The usual stirrup diameters, mm, as the tab offers them.
inline constexpr std::array<std::string_view, 6> DiametriStaffe{"6", "8", "10", "12", "14", "16"};

// Vertical stirrups: bar diameter (mm), number of legs, spacing along the member (cm). A spacing
// or a number of legs of 0 means no stirrups.
struct Staffe {
    double diametro = 8;
    int bracci = 2;
    double passo = 0;
};

struct EsitoTaglioNTC {
    double d = 0;          // effective depth, cm
    double bw = 0;         // web width, cm
    double Asl = 0;        // longitudinal tension steel, cm²
    double sigma_cp = 0;   // NEd/Ac, N/mm², compression positive (uncapped)
    double VRdc = 0;       // without shear reinforcement, kN
    double cot_theta = 0;  // strut inclination chosen, in [1; 2,5]
    double VRsd = 0;       // stirrups yielding, kN
    double VRcd = 0;       // web concrete crushing, kN
    double VRd = 0;        // the resistance of the verdict with stirrups: min(VRsd, VRcd), or VRd,c
                           // where VRd,c decides; kN
    double rapporto = 0;   // |VEd|/VRd
    bool con_staffe = true;            // false: no stirrups, cot θ, VRsd, VRcd, VRd and the ratio are 0
    bool armature_necessarie = false;  // |VEd| > VRd,c
    bool decide_VRdc = true;           // VRd,c is the resistance of the verdict: no stirrups, no
                                       // reinforcement needed, or struts with no resistance left
    bool bielle_esaurite = false;      // σcp ≥ fcd: with stirrups cot θ, VRsd and VRcd are 0
    bool verificata = false;           // |VEd| within the resistance that decides
    std::string nota;      // the circle's convention for bw, d and Asl; empty otherwise
    std::string motivo_VRd;  // with stirrups, why VRd,c decides; empty otherwise
    std::string messaggio; // reinforcement needed and no stirrups given, or struts with no resistance
                           // left under stirrups; empty otherwise
};

// The messages of what cannot be computed.
inline constexpr const char* MessaggioTaglioNonFinito =
    "Attenzione: dati non numerici o non finiti: impossibile eseguire la verifica a taglio";
inline constexpr const char* MessaggioTaglioSezione =
    "Attenzione: sezione degenere: larghezza dell'anima o area del calcestruzzo non positive";
inline constexpr const char* MessaggioTaglioSenzaArmTesa =
    "Attenzione: manca l'armatura longitudinale tesa: impossibile calcolare VRd,c";
inline constexpr const char* MessaggioTaglioAltezzaUtile =
    "Attenzione: l'altezza utile d non è positiva: impossibile eseguire la verifica a taglio";
inline constexpr const char* MessaggioTaglioPasso =
    "Attenzione: il passo delle staffe non pu\u00f2 essere negativo (0: senza staffe)";
inline constexpr const char* MessaggioTaglioStaffe =
    "Attenzione: il diametro delle staffe deve essere maggiore di zero e il numero dei bracci non "
    "negativo (0: senza staffe)";
inline constexpr const char* MessaggioTaglioSenzaStaffe =
    "Attenzione: VEd supera VRd,c e servono armature a taglio, ma le staffe mancano (passo o numero "
    "dei bracci nullo)";
inline constexpr const char* MessaggioTaglioBielle =
    "Attenzione: la tensione media di compressione \u03c3cp raggiunge fcd: le bielle compresse non "
    "hanno resistenza residua, le staffe non contano e decide VRd,c";
// Why VRd,c decides although there are stirrups.
inline constexpr const char* MotivoTaglioSenzaArmature =
    "VEd \u2264 VRd,c: armature a taglio di calcolo non necessarie, esito e VEd/VRd riferiti a VRd,c";
inline constexpr const char* MotivoTaglioBielle =
    "\u03c3cp \u2265 fcd: bielle senza resistenza residua, esito e VEd/VRd riferiti a VRd,c";

// The circle's convention, shown with its results.
inline constexpr const char* NotaTaglioCerchio =
    "Sezione circolare: bw = D, d = 0,8\u00b7D, Asl = armatura del lato teso + met\u00e0 "
    "dell'armatura circonferenziale";

// The check for VEd (kN, sign irrelevant), MEd (kNm, its sign picks the tension steel; 0: the
// bottom) and NEd (kN, compression positive). VRd,c alone decides without stirrups, where VEd does
// not pass it (no calculated shear reinforcement needed) and where σcp ≥ fcd leaves the struts
// nothing; `messaggio` says when no stirrups are there to take a VEd beyond it. What cannot be
// computed raises ErroreCalcolo.
EsitoTaglioNTC VerificaTaglio(const SezioneNTC& sez, const MaterialiNTC& mat, double VEd, double MEd,
                              double NEd, const Staffe& staffe);

}  // namespace velmor::ntc
