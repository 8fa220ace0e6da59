// Stress resultants of a strain plane, the ultimate configurations and the N–M domain.
#include "core/ntc/flessione_ntc.h"

#include "core/ntc/geometria_ntc.h"
#include "core/sezione/numerica.h"
#include "core/sezione/slu_sezione.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

namespace velmor::ntc {

namespace {

// N/mm² over cm² gives 0,1 kN.
constexpr double ScalaN = 0.1;

// The root search: the rounding band of N at either end of its range, relative to the forces at
// play (NEd and the steel's yield force, whatever the concrete's size) and never wider than the
// stated tolerance on N that every configuration must meet.
constexpr double BandaRelativaN = 1e-12;
constexpr double TolleranzaN = 0.01;  // kN

// The domain: at least this many distinct points, refined until the midpoint of every chord lies
// within this fraction of the domain's size from it, and never more than the cap.
constexpr std::size_t PuntiMinimiDominio = 200;
constexpr double ScartoDominio = 5e-4;
constexpr std::size_t PuntiMassimiDominio = 2000;

constexpr const char* MessaggioFuoriPortata =
    "Attenzione: sezione fuori della portata del metodo: la configurazione ultima non si trova con "
    "sforzo normale entro 0,01 kN da NEd";

// The section as the generic library integrates it, its depths measured from the top edge.
class Modello {
public:
    // ultimi: the model will look for ultimate configurations, which need steel.
    Modello(const SezioneNTC& s, const MaterialiNTC& m, bool ultimi)
        : sez(Controllata(s)), mat(m), int_(IntegratoreNTC(sez)), leggi_(sezione::LeggiDa(m)) {
        const auto positivo = [](double v) { return std::isfinite(v) && v > 0; };
        if (!positivo(mat.fcd) || !positivo(mat.fyd) || !positivo(mat.Es) || !positivo(mat.eps_c2) ||
            !positivo(mat.eps_cu) || !positivo(mat.eps_ud) || !(std::isfinite(mat.n) && mat.n >= 1))
            throw ErroreCalcolo("Attenzione: materiali non definiti: scegliere la classe del calcestruzzo e l'acciaio");
        H = sez.Altezza();
        yG = sez.Baricentro();
        // The steel, and the depth of the farthest steel from either edge.
        double yMin = H, yMax = 0, As = 0;
        const auto aggiungi = [&](double A, double y) {
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
            As += A;
        };
        if (sez.Asup > 0) aggiungi(sez.Asup, sez.Csup);
        if (sez.Ainf > 0) aggiungi(sez.Ainf, H - sez.Cinf);
        const bool anello = sez.forma == FormaSezione::Circolare && sez.Acir > 0;
        if (anello) {
            aggiungi(sez.Acir, sez.Ccir);
            aggiungi(0, H - sez.Ccir);
        }
        if (ultimi && !(As > 0)) throw ErroreCalcolo(MessaggioSenzaArmature);
        dPos = yMax;
        dNeg = H - yMin;
        NMin = -ScalaN * mat.fyd * As;
        NMax = ScalaN * (mat.fcd * sez.Area() + mat.SigmaAcciaio(mat.eps_c2) * As);
        // Moments up to NRd times the depth must be numbers too.
        if (!std::isfinite(NMin * H) || !std::isfinite(NMax * H) || !(NMax > NMin))
            throw ErroreCalcolo("Attenzione: sezione degenere, impossibile calcolare la resistenza a sforzo normale");
    }

    // The plane's resultants on the generic section (y up from the bottom edge), the moment taken
    // about the centroid from the top edge.
    Risultanti Integra(const PianoDeformazione& piano) const {
        const double chi = (piano.eps_sup - piano.eps_inf) / H;
        const sezione::Risultanti r =
            int_.SLU({piano.eps_inf + chi * int_.yG(), chi, 0}, leggi_);
        return {r.N, r.Mx + 0.01 * r.N * (int_.yG() - (H - yG))};
    }

    // The strain plane of an ultimate configuration t (see sezione::PianoUltimoLungo); with
    // εyd ≤ εc2, above the pivot concrete and steel stay at fcd and fyd.
    PianoDeformazione Piano(double t, bool positivo) const {
        const auto [eA, eB] =
            sezione::PianoUltimoLungo(t, H, positivo ? dPos : dNeg, mat.eps_cu, mat.eps_c2, mat.eps_ud);
        return positivo ? PianoDeformazione{eA, eB} : PianoDeformazione{eB, eA};
    }

    ConfigurazioneUltima Configurazione(double t, bool positivo) const {
        ConfigurazioneUltima c;
        c.piano = Piano(t, positivo);
        const Risultanti r = Integra(c.piano);
        c.N = r.N;
        c.M = r.M;
        const double eA = positivo ? c.piano.eps_sup : c.piano.eps_inf;
        const double eB = positivo ? c.piano.eps_inf : c.piano.eps_sup;
        c.x = eA != eB ? H * eA / (eA - eB) : std::copysign(std::numeric_limits<double>::max(), eA);
        c.d = positivo ? dPos : dNeg;
        const double k = (c.piano.eps_inf - c.piano.eps_sup) / H;
        c.eps_s_sup = c.piano.eps_sup + k * sez.Csup;
        c.eps_s_inf = c.piano.eps_sup + k * (H - sez.Cinf);
        c.sigma_s_sup = mat.SigmaAcciaio(c.eps_s_sup);
        c.sigma_s_inf = mat.SigmaAcciaio(c.eps_s_inf);
        c.limite = t < 1 ? Limite::Acciaio : Limite::Calcestruzzo;
        return c;
    }

    // The parameter of the configuration with axial resultant NEd (within [NMin; NMax]).
    // Inside the range the search runs until the bracket cannot shrink: with a trace of steel, or
    // NEd a hair above NRd,min, the forces that balance are tiny beside the concrete's, and any
    // tolerance on N short of the arithmetic's own would move the resisting moment visibly.
    double Parametro(double NEd, bool positivo) const {
        const double banda = std::min(TolleranzaN, BandaRelativaN * (std::fabs(NEd) + std::fabs(NMin)));
        const auto f = [&](double t) { return Integra(Piano(t, positivo)).N - NEd; };
        // At either end N may stay put over a stretch (all steel yielded, no concrete): take the
        // stretch's inner end, where the plane is not the uniform one.
        if (NEd - NMin <= banda) return sezione::Margine(f, banda, true);
        if (NMax - NEd <= banda) return sezione::Margine(f, banda, false);
        return sezione::Brent(f, 0.0, 3.0, f(0.0), f(3.0), 0.0);
    }

    // The ultimate configuration whose axial resultant is NEd, on the given side. Where the last
    // representable step still misses NEd by more than the stated tolerance (a section kilometres
    // deep) the case is refused, never answered with a configuration elsewhere.
    ConfigurazioneUltima ConfigurazioneA(double NEd, bool positivo) const {
        ConfigurazioneUltima c = Configurazione(Parametro(NEd, positivo), positivo);
        if (!(std::fabs(c.N - NEd) <= TolleranzaN)) throw ErroreCalcolo(MessaggioFuoriPortata);
        return c;
    }

    const SezioneNTC& sez;
    const MaterialiNTC& mat;
    double H = 0, yG = 0;
    double dPos = 0, dNeg = 0;
    double NMin = 0, NMax = 0;

private:
    static const SezioneNTC& Controllata(const SezioneNTC& s) {
        s.Controlla();
        return s;
    }

public:
    const sezione::Integratore int_;
    const sezione::LeggiSLU leggi_;
};

void ControllaAzione(double v) {
    if (!std::isfinite(v))
        throw ErroreCalcolo("Attenzione: le azioni di calcolo MEd e NEd devono essere numeri finiti");
}

}  // namespace

Risultanti RisultantiDi(const SezioneNTC& sez, const MaterialiNTC& mat, const PianoDeformazione& piano) {
    if (!std::isfinite(piano.eps_sup) || !std::isfinite(piano.eps_inf))
        throw ErroreCalcolo("Attenzione: deformazioni non numeriche");
    return Modello(sez, mat, false).Integra(piano);
}

double NRdMax(const SezioneNTC& sez, const MaterialiNTC& mat) { return Modello(sez, mat, false).NMax; }

double NRdMin(const SezioneNTC& sez, const MaterialiNTC& mat) { return Modello(sez, mat, false).NMin; }

std::optional<ConfigurazioneUltima> ConfigurazioneA(const SezioneNTC& sez, const MaterialiNTC& mat, double NEd,
                                                    bool positivo) {
    ControllaAzione(NEd);
    const Modello m(sez, mat, true);
    if (NEd < m.NMin || NEd > m.NMax) return std::nullopt;
    return m.ConfigurazioneA(NEd, positivo);
}

EsitoFlessioneNTC VerificaFlessione(const SezioneNTC& sez, const MaterialiNTC& mat, double MEd, double NEd,
                                    const Separatori& sep) {
    ControllaAzione(MEd);
    ControllaAzione(NEd);
    const Modello m(sez, mat, true);
    EsitoFlessioneNTC esito;
    esito.NRd_min = m.NMin;
    esito.NRd_max = m.NMax;
    esito.N_entro = NEd >= m.NMin && NEd <= m.NMax;
    if (!esito.N_entro) {
        esito.messaggio = "Attenzione: lo sforzo normale NEd supera la resistenza della sezione (NRd,min = " +
                          FormaRaggruppata(m.NMin, 6, 2, sep) + " kN, NRd,max = " +
                          FormaRaggruppata(m.NMax, 6, 2, sep) + " kN)";
        return esito;
    }
    esito.lato_pos = m.ConfigurazioneA(NEd, true);
    esito.lato_neg = m.ConfigurazioneA(NEd, false);
    esito.governante = MEd >= 0 ? esito.lato_pos : esito.lato_neg;
    const double MRd = esito.governante->M;
    esito.MRd = MRd;
    if ((MEd >= 0 && MRd > 0) || (MEd < 0 && MRd < 0)) {
        const double rapporto = MEd / MRd;
        if (std::isfinite(rapporto)) esito.rapporto = rapporto;
    }
    esito.verificata = esito.lato_neg->M <= MEd && MEd <= esito.lato_pos->M;
    return esito;
}

std::vector<PuntoNM> DominioNM(const SezioneNTC& sez, const MaterialiNTC& mat) {
    const Modello m(sez, mat, true);
    struct Tratto {
        bool positivo;
        double ta, tb;
        PuntoNM pa, pb, pm;
        double scarto;
    };
    const auto punto = [&](double t, bool positivo) {
        const Risultanti r = m.Integra(m.Piano(t, positivo));
        // The uniform planes at the ends are NRd,min and NRd,max themselves.
        return PuntoNM{t == 0 ? m.NMin : t == 3 ? m.NMax : r.N, r.M};
    };

    // Coarse start: each region in four, on both sides.
    std::vector<Tratto> tratti;
    double Mmax = 0;
    for (bool positivo : {false, true}) {
        for (int i = 0; i < 12; ++i) {
            const double ta = i / 4.0, tb = (i + 1) / 4.0;
            Tratto tr{positivo, ta, tb, punto(ta, positivo), punto(tb, positivo), punto((ta + tb) / 2, positivo), 0};
            Mmax = std::max({Mmax, std::fabs(tr.pa.M), std::fabs(tr.pm.M)});
            tratti.push_back(tr);
        }
    }
    const double scalaN = m.NMax - m.NMin, scalaM = Mmax > 0 ? Mmax : 1.0;
    // How far the midpoint strays from the chord, plus a small share of the chord's length, in
    // units of the domain's size: the worst piece is halved first.
    const auto misura = [&](Tratto& tr) {
        const double ax = tr.pa.N / scalaN, ay = tr.pa.M / scalaM, bx = tr.pb.N / scalaN, by = tr.pb.M / scalaM;
        const double mx = tr.pm.N / scalaN, my = tr.pm.M / scalaM;
        const double lx = bx - ax, ly = by - ay, corda = std::hypot(lx, ly);
        const double scarto =
            corda > 0 ? std::fabs((mx - ax) * ly - (my - ay) * lx) / corda : std::hypot(mx - ax, my - ay);
        tr.scarto = scarto + 0.01 * corda;
    };
    for (Tratto& tr : tratti) misura(tr);

    std::priority_queue<std::pair<double, std::size_t>> coda;
    for (std::size_t i = 0; i < tratti.size(); ++i) coda.emplace(tratti[i].scarto, i);
    while (tratti.size() < PuntiMassimiDominio && !coda.empty()) {
        const auto [scarto, peggiore] = coda.top();
        coda.pop();
        if (scarto != tratti[peggiore].scarto) continue;  // a piece halved since
        // A flat stretch gives coinciding points: keep a margin of the starting pieces' count.
        if (tratti.size() >= PuntiMinimiDominio + 24 && scarto < ScartoDominio) break;
        if (scarto == 0) break;
        const Tratto tr = tratti[peggiore];
        const double tm = (tr.ta + tr.tb) / 2;
        Tratto sx{tr.positivo, tr.ta, tm, tr.pa, tr.pm, punto((tr.ta + tm) / 2, tr.positivo), 0};
        Tratto dx{tr.positivo, tm, tr.tb, tr.pm, tr.pb, punto((tm + tr.tb) / 2, tr.positivo), 0};
        misura(sx);
        misura(dx);
        tratti[peggiore] = sx;
        tratti.push_back(dx);
        coda.emplace(sx.scarto, peggiore);
        coda.emplace(dx.scarto, tratti.size() - 1);
    }

    // Counter-clockwise: the negative side from NRd,min to NRd,max, then the positive side back.
    std::sort(tratti.begin(), tratti.end(), [](const Tratto& a, const Tratto& b) {
        if (a.positivo != b.positivo) return !a.positivo;
        return a.positivo ? a.ta > b.ta : a.ta < b.ta;
    });
    std::vector<PuntoNM> dominio;
    dominio.reserve(tratti.size() + 2);
    const auto aggiungi = [&](const PuntoNM& p) {
        if (dominio.empty() || dominio.back().N != p.N || dominio.back().M != p.M) dominio.push_back(p);
    };
    for (const Tratto& tr : tratti) {
        aggiungi(tr.positivo ? tr.pb : tr.pa);
        aggiungi(tr.positivo ? tr.pa : tr.pb);
    }
    if (dominio.front().N != dominio.back().N || dominio.front().M != dominio.back().M)
        dominio.push_back(dominio.front());
    return dominio;
}

}  // namespace velmor::ntc
