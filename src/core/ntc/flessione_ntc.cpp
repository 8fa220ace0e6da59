// Stress resultants of a strain plane, the ultimate configurations and the N–M domain.
#include "core/ntc/flessione_ntc.h"

#include "core/sezione/numerica.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>

namespace velmor::ntc {

namespace {

constexpr double Pi = std::numbers::pi;

// N/mm² over cm² gives 0,1 kN; times a lever arm in cm, 0,001 kNm.
constexpr double ScalaN = 0.1;
constexpr double ScalaM = 0.001;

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

constexpr const char* MessaggioSenzaArmature =
    "Attenzione: la sezione non ha armature: la verifica allo stato limite ultimo richiede almeno un'armatura";
constexpr const char* MessaggioFuoriPortata =
    "Attenzione: sezione fuori della portata del metodo: la configurazione ultima non si trova con "
    "sforzo normale entro 0,01 kN da NEd";

double Potenza(double u, double n) { return n == 2 ? u * u : std::pow(u, n); }

// ∫u^n dy and ∫u^n·(y − ym) dy over a piece of length L (ym its middle) along which u runs
// linearly from ua to ub, both in [0; 1]. Far from u = 0 (lo > hi/2) u^n is analytic well beyond
// the piece and 8-point Gauss–Legendre is exact to rounding (and exact outright for n = 2); nearer
// to it the closed forms have no cancellation.
std::pair<double, double> PotenzaLineare(double ua, double ub, double L, double n) {
    const double lo = std::min(ua, ub), hi = std::max(ua, ub);
    if (lo > 0.5 * hi) {
        static constexpr std::array<double, 4> x{0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                                 0.9602898564975363};
        static constexpr std::array<double, 4> w{0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                                 0.1012285362903763};
        const double um = (ua + ub) / 2, du = (ub - ua) / 2;
        double i0 = 0, i1 = 0;
        for (std::size_t k = 0; k < x.size(); ++k) {
            const double p = Potenza(um + du * x[k], n), m = Potenza(um - du * x[k], n);
            i0 += w[k] * (p + m);
            i1 += w[k] * x[k] * (p - m);
        }
        return {i0 * L / 2, i1 * L * L / 4};
    }
    if (hi == 0) return {0.0, 0.0};
    const double k = (ub - ua) / L;
    const double p1 = (std::pow(ub, n + 1) - std::pow(ua, n + 1)) / (n + 1);
    const double p2 = (std::pow(ub, n + 2) - std::pow(ua, n + 2)) / (n + 2);
    return {p1 / k, (p2 - (ua + ub) / 2 * p1) / (k * k)};
}

// Insertion sort of the first n of a handful of cuts (std::sort's unrolled insertion trips g++ 12's
// array-bounds analysis at -O3 on arrays this small).
template <std::size_t K>
void OrdinaPochi(std::array<double, K>& v, std::size_t n) {
    for (std::size_t i = 1; i < n && i < K; ++i) {
        const double x = v[i];
        std::size_t j = i;
        for (; j > 0 && v[j - 1] > x; --j) v[j] = v[j - 1];
        v[j] = x;
    }
}

struct Barra {
    double A, y;
};
struct Fascia {
    double y1, y2, b;
};

// The section reduced to what the integration needs, measured from the top edge.
class Modello {
public:
    // ultimi: the model will look for ultimate configurations, which need steel.
    Modello(const SezioneNTC& s, const MaterialiNTC& m, bool ultimi) : sez(s), mat(m) {
        sez.Controlla();
        const auto positivo = [](double v) { return std::isfinite(v) && v > 0; };
        if (!positivo(mat.fcd) || !positivo(mat.fyd) || !positivo(mat.Es) || !positivo(mat.eps_c2) ||
            !positivo(mat.eps_cu) || !positivo(mat.eps_ud) || !(std::isfinite(mat.n) && mat.n >= 1))
            throw ErroreCalcolo("Attenzione: materiali non definiti: scegliere la classe del calcestruzzo e l'acciaio");
        H = sez.Altezza();
        yG = sez.Baricentro();
        cerchio = sez.forma == FormaSezione::Circolare;
        switch (sez.forma) {
            case FormaSezione::Rettangolare: fasce[nFasce++] = {0, sez.h, sez.bo}; break;
            case FormaSezione::T:
                if (sez.s > 0) fasce[nFasce++] = {0, sez.s, sez.b};
                fasce[nFasce++] = {sez.s, H, sez.bo};
                break;
            case FormaSezione::TRovescia:
                fasce[nFasce++] = {0, sez.h, sez.bo};
                if (sez.s > 0) fasce[nFasce++] = {sez.h, H, sez.b};
                break;
            case FormaSezione::Circolare: R = H / 2; break;
        }
        // The steel, and the depth of the farthest steel from either edge.
        double yMin = H, yMax = 0;
        const auto aggiungi = [&](double A, double y) {
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
            if (A > 0) barre[nBarre++] = {A, y};
        };
        if (sez.Asup > 0) aggiungi(sez.Asup, sez.Csup);
        if (sez.Ainf > 0) aggiungi(sez.Ainf, H - sez.Cinf);
        if (cerchio && sez.Acir > 0) {
            Acir = sez.Acir;
            rAnello = R - sez.Ccir;
            aggiungi(0, sez.Ccir);
            aggiungi(0, H - sez.Ccir);
        }
        if (ultimi && nBarre == 0 && Acir == 0) throw ErroreCalcolo(MessaggioSenzaArmature);
        dPos = yMax;
        dNeg = H - yMin;
        double As = Acir;
        for (int i = 0; i < nBarre; ++i) As += barre[i].A;
        NMin = -ScalaN * mat.fyd * As;
        NMax = ScalaN * (mat.fcd * sez.Area() + mat.SigmaAcciaio(mat.eps_c2) * As);
        // Moments up to NRd times the depth must be numbers too.
        if (!std::isfinite(NMin * H) || !std::isfinite(NMax * H) || !(NMax > NMin))
            throw ErroreCalcolo("Attenzione: sezione degenere, impossibile calcolare la resistenza a sforzo normale");
    }

    Risultanti Integra(const PianoDeformazione& piano) const {
        const double es = piano.eps_sup, k = (piano.eps_inf - piano.eps_sup) / H;
        const auto eps = [&](double y) { return es + k * y; };
        double N = 0, S = 0;

        // Cuts: the edges, the neutral axis, the depth of εc2 and the flange's edge.
        std::array<double, 6> tagli{};
        std::size_t nt = 0;
        tagli[nt++] = 0;
        tagli[nt++] = H;
        if (k != 0) {
            for (double e : {0.0, mat.eps_c2}) {
                const double y = (e - es) / k;
                if (y > 0 && y < H) tagli[nt++] = y;
            }
        }
        for (int i = 0; i + 1 < nFasce; ++i) tagli[nt++] = fasce[i].y2;
        OrdinaPochi(tagli, nt);

        const double fcd = mat.fcd, ec2 = mat.eps_c2;
        for (std::size_t i = 0; i + 1 < nt; ++i) {
            const double a = tagli[i], b = tagli[i + 1];
            if (!(b > a)) continue;
            const double ym = (a + b) / 2, em = eps(ym);
            if (em <= 0) continue;
            const bool costante = em >= ec2;
            if (cerchio) {
                const double ta = Angolo(a), tb = Angolo(b);
                const double dA = AreaSopra(tb) - AreaSopra(ta), dS = MomentoSopra(tb) - MomentoSopra(ta);
                if (costante) {
                    N += fcd * dA;
                    S += fcd * dS;
                } else {
                    const std::array<double, 2> j = ParabolaCerchio(es, k, ta, tb);
                    N += fcd * (dA - 2 * R * R * j[0]);
                    S += fcd * (dS - 2 * R * R * R * j[1]);
                }
                continue;
            }
            double larghezza = 0;
            for (int f = 0; f < nFasce; ++f)
                if (ym >= fasce[f].y1 && ym <= fasce[f].y2) larghezza = fasce[f].b;
            const double L = b - a;
            if (costante) {
                N += larghezza * fcd * L;
                S += larghezza * fcd * L * (yG - ym);
            } else {
                const double ua = std::clamp(1 - eps(a) / ec2, 0.0, 1.0), ub = std::clamp(1 - eps(b) / ec2, 0.0, 1.0);
                const auto [i0, i1] = PotenzaLineare(ua, ub, L, mat.n);
                N += larghezza * fcd * (L - i0);
                S += larghezza * fcd * (L * (yG - ym) - ((yG - ym) * i0 - i1));
            }
        }

        for (int i = 0; i < nBarre; ++i) {
            const double sigma = mat.SigmaAcciaio(eps(barre[i].y));
            N += barre[i].A * sigma;
            S += barre[i].A * sigma * (yG - barre[i].y);
        }
        if (Acir > 0) {
            const auto [n, s] = Anello(eps(R), k * rAnello);
            N += n;
            S += s;
        }
        return {ScalaN * N, ScalaM * S};
    }

    // The strain plane of an ultimate configuration. t in [0; 1]: the farthest steel at −εud, the
    // compressed edge from −εud to εcu; [1; 2]: εcu at the compressed edge, x from the limit depth
    // to H; [2; 3]: pivot at εc2, the far edge from 0 to εc2. Every fibre that carries stress
    // strains more as t grows (above the pivot concrete and steel stay at fcd and fyd, since
    // εyd ≤ εc2), so N does not decrease along t.
    PianoDeformazione Piano(double t, bool positivo) const {
        const double ecu = mat.eps_cu, ec2 = mat.eps_c2, eud = mat.eps_ud;
        const double d = positivo ? dPos : dNeg;
        const double xLim = d * ecu / (ecu + eud);
        double eA = 0, eB = 0;
        if (t <= 1) {
            eA = -eud + t * (ecu + eud);
            eB = eA + (-eud - eA) * H / d;
        } else if (t <= 2) {
            const double x = xLim + (t - 1) * (H - xLim);
            eA = ecu;
            eB = ecu * (1 - H / x);
        } else {
            const double yc = (1 - ec2 / ecu) * H;
            eB = (t - 2) * ec2;
            eA = ec2 - (eB - ec2) * yc / (H - yc);
        }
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
    double H = 0, yG = 0, R = 0, rAnello = 0, Acir = 0;
    bool cerchio = false;
    std::array<Fascia, 2> fasce{};
    int nFasce = 0;
    std::array<Barra, 2> barre{};
    int nBarre = 0;
    double dPos = 0, dNeg = 0;
    double NMin = 0, NMax = 0;

private:
    // The circle: y = R·(1 − cos θ). The area above y, and its first moment about the centre.
    double Angolo(double y) const { return std::acos(std::clamp(1 - y / R, -1.0, 1.0)); }
    double AreaSopra(double t) const { return R * R * (t - std::sin(t) * std::cos(t)); }
    double MomentoSopra(double t) const {
        const double s = std::sin(t);
        return 2.0 / 3.0 * R * R * R * s * s * s;
    }

    // ∫u^n·sin²θ dθ and ∫u^n·sin²θ·cos θ dθ over the circle's parabolic piece, u = 1 − ε/εc2 =
    // p + q·cos θ; the width times dy is 2R²·sin²θ dθ and the lever arm R·cos θ.
    std::array<double, 2> ParabolaCerchio(double es, double k, double ta, double tb) const {
        const double ec2 = mat.eps_c2, n = mat.n;
        const double p = 1 - (es + k * R) / ec2, q = k * R / ec2;
        if (n == 2 && std::fabs(q) <= 8) {
            // Closed form: u² = p² + 2pq·cos θ + q²·cos²θ against sin²θ·cos^j θ (j = 0…3); with
            // |q| ≤ 8 the terms stay small enough for rounding to be of no account.
            const auto primitiva = [&](double t) -> std::array<double, 2> {
                const double sn = std::sin(t), s3 = sn * sn * sn;
                const double a0 = t / 2 - std::sin(2 * t) / 4, a1 = s3 / 3, a2 = t / 8 - std::sin(4 * t) / 32,
                             a3 = s3 / 3 - s3 * sn * sn / 5;
                return {p * p * a0 + 2 * p * q * a1 + q * q * a2, p * p * a1 + 2 * p * q * a2 + q * q * a3};
            };
            const std::array<double, 2> fb = primitiva(tb), fa = primitiva(ta);
            return {fb[0] - fa[0], fb[1] - fa[1]};
        }
        // Otherwise adaptive Gauss–Kronrod. At the end where u = 0 (ε = εc2) u^n with n not whole
        // is not smooth: θ = θ0 + (θ1 − θ0)·τ³ from that end makes the integrand τ^(3n+2)-like.
        const auto u = [&](double t) { return std::clamp(p + q * std::cos(t), 0.0, 1.0); };
        const bool daA = u(ta) <= u(tb);
        const double t0 = daA ? ta : tb, dt = (daA ? tb : ta) - t0;
        const auto g = [&](double tau) -> std::array<double, 2> {
            const double t = t0 + dt * tau * tau * tau, c = std::cos(t), sn = std::sin(t);
            const double v = Potenza(u(t), n) * sn * sn * 3 * tau * tau * dt;
            return {v, v * c};
        };
        const std::array<double, 2> j = sezione::GaussKronrod(g, 0.0, 1.0, 1e-10);
        return daA ? j : std::array<double, 2>{-j[0], -j[1]};
    }

    // The ring: strain εG − z·cos φ at angle φ from the top (z = κ·r), lever arm r·cos φ, steel
    // Acir/2π per radian; integrated over [0; π] exactly, split where the steel yields.
    std::pair<double, double> Anello(double eG, double z) const {
        const double Es = mat.Es, fyd = mat.fyd, eyd = mat.eps_yd > 0 ? mat.eps_yd : fyd / Es, r = rAnello;
        if (z == 0 || r == 0) return {Acir * mat.SigmaAcciaio(eG), 0.0};
        std::array<double, 4> phi{0, Pi, 0, 0};
        std::size_t np = 2;
        for (double e : {-eyd, eyd}) {
            const double c = (eG - e) / z;
            if (c > -1 && c < 1) phi[np++] = std::acos(c);
        }
        OrdinaPochi(phi, np);
        double N = 0, S = 0;
        for (std::size_t i = 0; i + 1 < np; ++i) {
            const double a = phi[i], b = phi[i + 1];
            if (!(b > a)) continue;
            const double em = eG - z * std::cos((a + b) / 2);
            const double dsin = std::sin(b) - std::sin(a);
            if (std::fabs(em) >= eyd) {
                const double sigma = std::copysign(fyd, em);
                N += sigma * (b - a);
                S += sigma * r * dsin;
            } else {
                const double cos2 = (b - a) / 2 + (std::sin(2 * b) - std::sin(2 * a)) / 4;
                N += Es * (eG * (b - a) - z * dsin);
                S += Es * r * (eG * dsin - z * cos2);
            }
        }
        return {Acir / Pi * N, Acir / Pi * S};
    }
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
