// Crack control: first cracking on the uncracked homogenised section, then σs and x from the
// cracked elastic plane of the section's geometry, the effective tension area, the crack spacing
// and wk.
#include "core/ntc/fessurazione_ntc.h"

#include "core/ntc/geometria_ntc.h"
#include "core/sezione/sle_sezione.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace velmor::ntc {

std::string_view Didascalia(CombinazioneSLE combinazione) {
    return CombinazioniSLE[static_cast<std::size_t>(combinazione)];
}

std::string_view Didascalia(Ambiente ambiente) { return Ambienti[static_cast<std::size_t>(ambiente)]; }

CombinazioneSLE CombinazioneSLEDa(std::string_view testo) {
    for (std::size_t i = 0; i < CombinazioniSLE.size(); ++i)
        if (CombinazioniSLE[i] == testo) return static_cast<CombinazioneSLE>(i);
    throw ErroreDidascalia("combinazione sconosciuta: " + std::string(testo));
}

Ambiente AmbienteDa(std::string_view testo) {
    for (std::size_t i = 0; i < Ambienti.size(); ++i)
        if (Ambienti[i] == testo) return static_cast<Ambiente>(i);
    throw ErroreDidascalia("ambiente sconosciuto: " + std::string(testo));
}

double AperturaLimite(Ambiente ambiente, CombinazioneSLE combinazione) {
    constexpr double w1 = 0.2, w2 = 0.3, w3 = 0.4;
    const bool frequente = combinazione == CombinazioneSLE::Frequente;
    switch (ambiente) {
        case Ambiente::Ordinario: return frequente ? w3 : w2;
        case Ambiente::Aggressivo: return frequente ? w2 : w1;
        case Ambiente::MoltoAggressivo: return w1;
    }
    return w1;
}

namespace {

constexpr double Pi = std::numbers::pi;

// The concrete within depth t of the tension edge, on the section's own geometry.
double AreaEfficaceDi(const sezione::Integratore& geo, double H, double t, bool inferiore) {
    const double yG = geo.yG();
    const sezione::Piano striscia = inferiore ? sezione::Piano{t - yG, -1, 0} : sezione::Piano{yG - H + t, 1, 0};
    return geo.Compressa(striscia).A;
}

}  // namespace

EsitoFessurazioneNTC VerificaFessurazione(const SezioneNTC& sez, const MaterialiNTC& mat,
                                          const DatiFessurazione& dati) {
    for (double v : {sez.bo, sez.h, sez.b, sez.s, sez.Diam, sez.Asup, sez.Csup, sez.Ainf, sez.Cinf, sez.Acir,
                     sez.Ccir, dati.M, dati.N, dati.diametro, dati.n})
        if (!std::isfinite(v)) throw ErroreCalcolo(MessaggioFessNonFinito);
    if (!(dati.diametro > 0)) throw ErroreCalcolo(MessaggioFessDiametro);
    if (!(dati.n > 0)) throw ErroreCalcolo(MessaggioFessCoeffOmog);
    const bool cerchio = sez.forma == FormaSezione::Circolare;
    const bool conT = sez.forma == FormaSezione::T || sez.forma == FormaSezione::TRovescia;
    if (cerchio ? !(sez.Diam > 0) : !(sez.bo > 0 && sez.h > 0) || (conT && !(sez.b > 0 && sez.s > 0)))
        throw ErroreCalcolo(MessaggioFessSezione);

    EsitoFessurazioneNTC e;
    e.w_lim = AperturaLimite(dati.ambiente, dati.combinazione);
    e.fctm_12 = mat.fctm / 1.2;
    const double H = sez.Altezza();
    const double alfa_e = mat.Es / mat.Ecm;
    const sezione::Integratore geo = IntegratoreNTC(sez);

    // First cracking: edge stresses (N/mm², compression positive) on the uncracked section, its
    // centroid dy above the concrete's.
    const sezione::Momenti o = sezione::Omogeneizzata(geo, alfa_e);
    const double dy = o.Sx / o.A, J = o.Jxx - o.Sx * dy;
    const double yO = sez.Baricentro() - dy;  // depth of the homogenised centroid
    if (!(o.A > 0) || !(J > 0) || !std::isfinite(yO)) throw ErroreCalcolo(MessaggioFessSezione);
    // N acts at the concrete's centroid: about the homogenised centroid it adds N·(yG − yc).
    const double trasporto = -dati.N * dy / 100;  // kNm
    const double sN = 10 * dati.N / o.A;
    auto sigma = [&](double y) { return sN + 1000 * (dati.M + trasporto) * (yO - y) / J; };
    e.sigma_t = std::max({0.0, -sigma(0), -sigma(H)});
    e.fessurata = e.sigma_t > e.fctm_12;
    // The moment, about the concrete's centroid, that brings the edge on M's side to fctm/1,2; 0 when
    // N alone already does.
    const double riserva = std::max(0.0, e.fctm_12 + sN);  // the tension the edge can still take
    e.Mcr = dati.M >= 0 ? std::max(0.0, riserva * J / (1000 * (H - yO)) - trasporto)
                        : std::min(0.0, -riserva * J / (1000 * yO) - trasporto);
    if (!std::isfinite(e.sigma_t) || !std::isfinite(e.Mcr)) throw ErroreCalcolo(MessaggioFessSezione);
    if (!e.fessurata) {
        e.verificata = true;
        return e;
    }

    // The cracked elastic plane, concrete without tension and the steel weighted n.
    const bool anello = cerchio && sez.Acir > 0 && sez.Diam - 2 * sez.Ccir > 0;
    const auto senzaArmatura = [&](bool inferiore) { return !((inferiore ? sez.Ainf : sez.Asup) > 0) && !anello; };
    sezione::EsitoElastico el;
    try {
        el = sezione::ElasticaFessurata(geo, dati.n, dati.N, dati.M, 0);
    } catch (const ErroreCalcolo&) {
        // No plane carries the actions: with no steel on M's tension side, that is why.
        if (senzaArmatura(dati.M >= 0)) throw ErroreCalcolo(MessaggioFessSenzaArmTesa);
        throw;
    }
    if (el.stato == sezione::StatoSezione::InteramenteCompressa) {
        e.nota = NotaFessCompressa;
        e.verificata = true;
        return e;
    }
    const bool tuttaTesa = el.stato == sezione::StatoSezione::InteramenteTesa;
    // The plane at depth y from the top edge, in units of concrete; the steel there takes n times it.
    const auto piano = [&](double y) { return el.sigma0 + el.gx * (H - y - geo.yG()); };
    // Depth of the plane's zero from the top edge.
    const auto zero = [&] { return H - (geo.yG() - el.sigma0 / el.gx); };

    // Tension edge, x from the opposite edge, and k2. Partly compressed, the tension edge is the one
    // across from the compressed concrete.
    bool inferiore = el.gx > 0 || (el.gx == 0 && dati.M >= 0);
    double k2 = 0.5;
    if (tuttaTesa) {
        const double sSup = piano(0), sInf = piano(H);  // tension negative
        inferiore = sInf <= sSup;
        const double e1 = -(inferiore ? sInf : sSup), e2 = -(inferiore ? sSup : sInf);
        if (!(e1 > 0)) throw ErroreCalcolo(MessaggioFessSezione);
        k2 = std::clamp((e1 + e2) / (2 * e1), 0.5, 1.0);
    }
    if (el.gx != 0) {
        const double y0 = zero();
        e.x = inferiore ? y0 : H - y0;
    } else if (!tuttaTesa) {
        throw ErroreCalcolo(MessaggioFessSezione);  // a uniform plane is never partly compressed
    }

    // The tension steel: the bars on the tension side when stretched, and the ring's part in tension.
    const double Abarra = inferiore ? sez.Ainf : sez.Asup;
    const double Cbarra = inferiore ? sez.Cinf : sez.Csup;
    const double sBarra = -dati.n * piano(inferiore ? H - sez.Cinf : sez.Csup);
    if (senzaArmatura(inferiore)) throw ErroreCalcolo(MessaggioFessSenzaArmTesa);
    double As = sBarra > 0 ? Abarra : 0.0;
    double C = Cbarra, d = H - Cbarra, sigma_s = sBarra;
    if (anello) {
        const double R = sez.Diam / 2, r = R - sez.Ccir;
        const double quota = e.x ? std::clamp(-(*e.x - R) / r, -1.0, 1.0) : 1.0;
        As += sez.Acir * (1 - std::acos(quota) / Pi);
        C = sez.Ccir;
        d = sez.Diam - sez.Ccir;
        sigma_s = -dati.n * piano(inferiore ? sez.Diam - sez.Ccir : sez.Ccir);
    }
    // The steel is there but the cracked section leaves it compressed: no crack reaches it.
    if (!(As > 0) || !(sigma_s > 0)) {
        if (!std::isfinite(sigma_s) || !std::isfinite(e.x.value_or(0.0))) throw ErroreCalcolo(MessaggioFessSezione);
        e.sigma_s = sigma_s;
        e.nota = NotaFessArmaturaCompressa;
        e.verificata = true;
        return e;
    }
    const double phi = dati.diametro / 10;  // cm
    const double c = C - phi / 2;
    if (c < 0) throw ErroreCalcolo(MessaggioFessCopriferro);
    e.sigma_s = sigma_s;

    // Effective tension area.
    double hc = std::min(2.5 * (H - d), H / 2);
    if (!tuttaTesa) hc = std::min(hc, (H - *e.x) / 3);
    const double Aceff = AreaEfficaceDi(geo, H, hc, inferiore);
    if (!(Aceff > 0)) throw ErroreCalcolo(MessaggioFessSezione);
    const double rho = As / Aceff;
    e.h_c_eff = hc;
    e.rho_eff = rho;

    // Bar spacing: from the count of bars the area needs, across the width at the tension edge.
    const double Ab = Pi * dati.diametro * dati.diametro / 400;  // cm²
    auto barre = [&](double A) { return std::max(1.0, std::ceil(A / Ab - 1e-9)); };
    double passo = 0;
    bool lontane = false;
    if (anello) {
        passo = 2 * Pi * (sez.Diam / 2 - sez.Ccir) / barre(sez.Acir);
    } else {
        const double nb = barre(As);
        double larghezza = sez.bo;
        if (cerchio) {
            const double R = sez.Diam / 2;
            larghezza = 2 * std::sqrt(std::max(0.0, R * R - (R - C) * (R - C)));  // chord at the bars
        } else if (sez.forma == FormaSezione::T) {
            larghezza = inferiore ? sez.bo : sez.b;
        } else if (sez.forma == FormaSezione::TRovescia) {
            larghezza = inferiore ? sez.b : sez.bo;
        }
        if (nb <= 1) lontane = true;
        else passo = std::max(0.0, (larghezza - 2 * C) / (nb - 1));
    }
    lontane = lontane || passo > 5 * C;

    // Bars far apart: 1,3·(H − x), x negative with the whole section in tension; with a plane
    // parallel to the edges (axial tension alone) there is no x and H is taken.
    const double sr = lontane ? 1.3 * (H - e.x.value_or(0.0)) * 10
                              : 3.4 * c * 10 + 0.8 * k2 * 0.425 * dati.diametro / rho;
    const double kt = dati.combinazione == CombinazioneSLE::Frequente ? 0.6 : 0.4;
    const double deps = std::max((sigma_s - kt * mat.fctm / rho * (1 + alfa_e * rho)) / mat.Es,
                                 0.6 * sigma_s / mat.Es);
    e.sr_max = sr;
    e.eps_sm_cm = deps;
    e.wk = sr * deps;
    e.verificata = e.wk <= e.w_lim;
    for (double v : {sr, deps, e.wk, hc, rho, sigma_s, e.x.value_or(0.0)})
        if (!std::isfinite(v)) throw ErroreCalcolo(MessaggioFessSezione);
    return e;
}

}  // namespace velmor::ntc
