// Shear at the ultimate limit state: VRd,c, and VRsd, VRcd with the strut inclination of equal
// resistance kept within cot θ ∈ [1; 2,5].
#include "core/ntc/taglio_ntc.h"

#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor::ntc {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Nu = 0.5;  // strength reduction of concrete cracked in shear
constexpr double CotMin = 1.0, CotMax = 2.5;

// αc from the uncapped mean compression (none or tension: 1).
double AlfaC(double sigma_cp, double fcd) {
    if (sigma_cp <= 0) return 1.0;
    if (sigma_cp < 0.25 * fcd) return 1 + sigma_cp / fcd;
    if (sigma_cp <= 0.5 * fcd) return 1.25;
    return 2.5 * (1 - sigma_cp / fcd);
}

}  // namespace

EsitoTaglioNTC VerificaTaglio(const SezioneNTC& sez, const MaterialiNTC& mat, double VEd, double MEd,
                              double NEd, const Staffe& staffe) {
    for (double v : {sez.bo, sez.h, sez.b, sez.s, sez.Diam, sez.Asup, sez.Csup, sez.Ainf, sez.Cinf, sez.Acir,
                     sez.Ccir, VEd, MEd, NEd, staffe.diametro, staffe.passo})
        if (!std::isfinite(v)) throw ErroreCalcolo(MessaggioTaglioNonFinito);

    EsitoTaglioNTC e;
    const double H = sez.Altezza();
    const double Ac = sez.Area();
    const bool cerchio = sez.forma == FormaSezione::Circolare;
    const bool inferioreTeso = MEd >= 0;
    const double Abarra = inferioreTeso ? sez.Ainf : sez.Asup;
    if (cerchio) {
        e.bw = sez.Diam;
        e.d = 0.8 * sez.Diam;
        e.Asl = Abarra + sez.Acir / 2;
        e.nota = NotaTaglioCerchio;
    } else {
        e.bw = sez.bo;
        e.d = H - (inferioreTeso ? sez.Cinf : sez.Csup);
        e.Asl = Abarra;
    }
    if (!(e.bw > 0) || !(Ac > 0)) throw ErroreCalcolo(MessaggioTaglioSezione);
    if (!(e.Asl > 0)) throw ErroreCalcolo(MessaggioTaglioSenzaArmTesa);
    if (!(e.d > 0)) throw ErroreCalcolo(MessaggioTaglioAltezzaUtile);
    if (staffe.passo < 0) throw ErroreCalcolo(MessaggioTaglioPasso);
    e.con_staffe = staffe.passo > 0 && staffe.bracci != 0;
    if (staffe.bracci < 0 || (e.con_staffe && !(staffe.diametro > 0))) throw ErroreCalcolo(MessaggioTaglioStaffe);

    const double fck = mat.fck, fcd = mat.fcd, fyd = mat.fyd, gc = mat.opzioni.gamma_c;
    e.sigma_cp = 10 * NEd / Ac;  // kN/cm² → N/mm²
    if (!std::isfinite(e.sigma_cp)) throw ErroreCalcolo(MessaggioTaglioNonFinito);

    // Without shear reinforcement: stresses in N/mm² over bw·d; v·bw·d[cm²]/10 is in kN.
    const double d_mm = 10 * e.d;
    const double k = std::min(2.0, 1 + std::sqrt(200 / d_mm));
    const double rho_l = std::min(0.02, e.Asl / (e.bw * e.d));
    const double s_cp = std::clamp(e.sigma_cp, 0.0, 0.2 * fcd);
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    const double v1 = 0.18 * k * std::cbrt(100 * rho_l * fck) / gc + 0.15 * s_cp;
    const double v2 = vmin + 0.15 * s_cp;
    e.VRdc = std::max(v1, v2) * e.bw * e.d / 10;
    if (!std::isfinite(e.VRdc)) throw ErroreCalcolo(MessaggioTaglioNonFinito);

    const double V = std::fabs(VEd);
    e.armature_necessarie = V > e.VRdc;
    e.bielle_esaurite = e.sigma_cp >= fcd;
    if (!e.con_staffe) {
        e.verificata = !e.armature_necessarie;
        if (e.armature_necessarie) e.messaggio = MessaggioTaglioSenzaStaffe;
        return e;
    }
    // The struts have nothing left to give: the stirrups cannot work, VRd,c alone decides.
    if (e.bielle_esaurite) {
        e.VRd = e.VRdc;
        e.rapporto = V / e.VRd;
        e.verificata = !e.armature_necessarie;
        e.motivo_VRd = MotivoTaglioBielle;
        e.messaggio = MessaggioTaglioBielle;
        if (!std::isfinite(e.rapporto)) throw ErroreCalcolo(MessaggioTaglioNonFinito);
        return e;
    }

    // Stirrups: equal resistances at 1 + cot²θ = bw·s·αc·ν·fcd/(Asw·fyd), kept within the range.
    const double Asw = staffe.bracci * Pi * staffe.diametro * staffe.diametro / 400;  // cm²
    const double ac = AlfaC(e.sigma_cp, fcd);
    const double q = e.bw * staffe.passo * ac * Nu * fcd / (Asw * fyd) - 1;
    e.cot_theta = q <= CotMin * CotMin ? CotMin : std::min(CotMax, std::sqrt(q));
    const double c = e.cot_theta;
    e.VRsd = 0.9 * e.d * Asw / staffe.passo * fyd * c / 10;
    e.VRcd = 0.9 * e.d * e.bw * ac * Nu * fcd * c / (1 + c * c) / 10;
    // Where VEd does not pass VRd,c no calculated shear reinforcement is needed, stirrups or not:
    // VRd,c is then the resistance of the verdict and of the ratio.
    e.decide_VRdc = !e.armature_necessarie;
    e.VRd = e.decide_VRdc ? e.VRdc : std::min(e.VRsd, e.VRcd);
    if (e.decide_VRdc) e.motivo_VRd = MotivoTaglioSenzaArmature;

    e.rapporto = V / e.VRd;
    e.verificata = V <= e.VRd;
    for (double v : {e.VRsd, e.VRcd, e.VRd, e.rapporto})
        if (!std::isfinite(v)) throw ErroreCalcolo(MessaggioTaglioNonFinito);
    return e;
}

}  // namespace velmor::ntc
