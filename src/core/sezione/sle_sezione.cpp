// The cracked elastic plane of the generic section by Newton's method on its energy.
#include "core/sezione/sle_sezione.h"

#include "core/flessione/flessione.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace velmor::sezione {

namespace {

// The whole section's share in the stiffness of a step where the cracked one is singular.
constexpr double Irrigidimento = 1e-6;

using Vettore = std::array<double, 3>;
using Matrice = std::array<Vettore, 3>;

// The stiffness of the section for a plane: the compressed concrete's moments and n times the bars'.
Matrice Rigidezza(const Integratore& s, double n, const Vettore& e, bool tutta) {
    Momenti m;
    if (tutta) {
        // The whole concrete: any plane compressing everything.
        m = s.Compressa({1, 0, 0});
    } else {
        m = s.Compressa({e[0], e[1], e[2]});
    }
    Matrice K{{{m.A, m.Sx, m.Sy}, {m.Sx, m.Jxx, m.Jxy}, {m.Sy, m.Jxy, m.Jyy}}};
    for (const Barra& b : s.sezione().barre) {
        const double A = n * b.area, y = b.y - s.yG(), x = b.x - s.xG();
        const Vettore r{1, y, x};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) K[i][j] += A * r[i] * r[j];
    }
    for (const Anello& a : s.anelli()) {
        // The whole ring, elastic: its centre's transport plus its own inertia about a diameter.
        const double A = n * a.area, y = a.centro.y, x = a.centro.x, r2 = a.raggio * a.raggio / 2;
        K[0][0] += A;
        K[0][1] += A * y;
        K[0][2] += A * x;
        K[1][1] += A * (y * y + r2);
        K[1][2] += A * x * y;
        K[2][2] += A * (x * x + r2);
        K[1][0] = K[0][1];
        K[2][0] = K[0][2];
        K[2][1] = K[1][2];
    }
    return K;
}

Vettore Per(const Matrice& K, const Vettore& e) {
    Vettore r{};
    for (int i = 0; i < 3; ++i) r[i] = K[i][0] * e[0] + K[i][1] * e[1] + K[i][2] * e[2];
    return r;
}

double Scalare(const Vettore& a, const Vettore& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// K⁻¹·t by elimination with partial pivoting on the scaled system; nothing when K is singular.
std::optional<Vettore> Risolvi(Matrice K, Vettore t) {
    // Scaled to unit diagonal, so that pivots compare across cm² and cm⁴.
    Vettore d{};
    for (int i = 0; i < 3; ++i) {
        if (!(K[i][i] > 0)) return std::nullopt;
        d[i] = 1 / std::sqrt(K[i][i]);
    }
    for (int i = 0; i < 3; ++i) {
        t[i] *= d[i];
        for (int j = 0; j < 3; ++j) K[i][j] *= d[i] * d[j];
    }
    for (int c = 0; c < 3; ++c) {
        int p = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(K[r][c]) > std::fabs(K[p][c])) p = r;
        if (!(std::fabs(K[p][c]) > 1e-12)) return std::nullopt;
        std::swap(K[p], K[c]);
        std::swap(t[p], t[c]);
        for (int r = c + 1; r < 3; ++r) {
            const double f = K[r][c] / K[c][c];
            for (int j = c; j < 3; ++j) K[r][j] -= f * K[c][j];
            t[r] -= f * t[c];
        }
    }
    Vettore x{};
    for (int c = 2; c >= 0; --c) {
        double v = t[c];
        for (int j = c + 1; j < 3; ++j) v -= K[c][j] * x[j];
        x[c] = v / K[c][c];
    }
    for (int i = 0; i < 3; ++i) x[i] *= d[i];
    return x;
}

// The concrete's points where a plane is largest: polygons' vertices, circles' far points.
double MassimoCls(const Integratore& s, const Vettore& e, Punto& dove) {
    double mx = -HUGE_VAL;
    const auto valuta = [&](double x, double y) {
        const double v = e[0] + e[1] * (y - s.yG()) + e[2] * (x - s.xG());
        if (v > mx) {
            mx = v;
            dove = {x, y};
        }
    };
    const double g = std::hypot(e[1], e[2]);
    for (const Regione& r : s.sezione().regioni) {
        const Contorno& c = r.contorno;
        if (c.EPoligono()) {
            for (const Punto& p : c.vertici) valuta(p.x, p.y);
        } else if (g > 0) {
            valuta(c.centro.x + c.raggio * e[2] / g, c.centro.y + c.raggio * e[1] / g);
        } else {
            valuta(c.centro.x, c.centro.y);
        }
    }
    return mx;
}

double MinimoCls(const Integratore& s, const Vettore& e) {
    Punto p;
    return -MassimoCls(s, {-e[0], -e[1], -e[2]}, p);
}

}  // namespace

Momenti Omogeneizzata(const Integratore& s, double n) {
    const Matrice K = Rigidezza(s, n, {1, 0, 0}, true);
    Momenti m;
    m.A = K[0][0];
    m.Sx = K[0][1];
    m.Sy = K[0][2];
    m.Jxx = K[1][1];
    m.Jxy = K[1][2];
    m.Jyy = K[2][2];
    return m;
}

EsitoElastico ElasticaFessurata(const Integratore& s, double n, double N, double Mx, double My,
                                std::optional<Punto> rif) {
    if (!(std::isfinite(n) && n > 0)) throw ErroreCalcolo(MessaggioNNonPositivo);
    if (!std::isfinite(N) || !std::isfinite(Mx) || !std::isfinite(My))
        throw ErroreCalcolo("Attenzione: le azioni N, Mx e My devono essere numeri finiti");
    const Punto o = rif.value_or(Punto{s.xG(), s.yG()});
    // Moments about G, in N/mm²·cm² and N/mm²·cm³.
    const double MxG = Mx - 0.01 * N * (s.yG() - o.y), MyG = My - 0.01 * N * (s.xG() - o.x);
    const Vettore T{N / 0.1, MxG / 0.001, MyG / 0.001};
    double smin = 0, smax = 0, tmin = 0, tmax = 0;
    Estensione(s.sezione(), 1, 0, 0, 0, smin, smax);
    Estensione(s.sezione(), 0, 1, 0, 0, tmin, tmax);
    const double H = std::max(smax - smin, tmax - tmin);
    const double scala = std::fabs(T[0]) + (std::fabs(T[1]) + std::fabs(T[2])) / H;

    EsitoElastico esito;
    Vettore e{0, 0, 0};
    Matrice K{};  // the stiffness of the plane e, kept from the line search's last trial
    if (scala > 0) {
        const auto energia = [&](const Vettore& v, Matrice& Kv) {
            Kv = Rigidezza(s, n, v, false);
            return 0.5 * Scalare(v, Per(Kv, v)) - Scalare(T, v);
        };
        // From the uncracked homogenised section.
        const Matrice intera = Rigidezza(s, n, e, true);
        const auto iniziale = Risolvi(intera, T);
        if (!iniziale) throw ErroreCalcolo(MessaggioAsseNeutro);
        e = *iniziale;
        K = Rigidezza(s, n, e, false);
        for (int passo = 0; passo < 100; ++passo) {
            const Vettore r = Per(K, e);
            const Vettore g{r[0] - T[0], r[1] - T[1], r[2] - T[2]};
            if (std::fabs(g[0]) + (std::fabs(g[1]) + std::fabs(g[2])) / H <= 1e-13 * scala) break;
            Vettore d{};
            if (const auto nuovo = Risolvi(K, T)) {
                d = {(*nuovo)[0] - e[0], (*nuovo)[1] - e[1], (*nuovo)[2] - e[2]};
            } else {
                // No concrete compressed and the bars along a line: the stiffness is singular. The
                // step on it stiffened by a trace of the whole section's is still downhill, and
                // long where the energy is flat: the line search finds the concrete there.
                Matrice rigida = K;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) rigida[i][j] += Irrigidimento * intera[i][j];
                const auto passo = Risolvi(rigida, {-g[0], -g[1], -g[2]});
                if (!passo) throw ErroreCalcolo(MessaggioAsseNeutro);
                d = *passo;
            }
            const double f0 = 0.5 * Scalare(e, r) - Scalare(T, e), pendenza = Scalare(g, d);
            // Near the solution the energy's change drowns in the rounding of its terms, which are
            // large where the stresses are large beside the actions: within it the step is taken.
            const double arrotondamento = 1e-14 * (0.5 * std::fabs(Scalare(e, r)) + std::fabs(Scalare(T, e)));
            // Where even that drowns (stresses thousands of times the actions' scale), the step
            // is also taken when it brings the plane nearer to equilibrium.
            const auto squilibrio = [&](const Vettore& v, const Matrice& Kv) {
                const Vettore rv = Per(Kv, v);
                return std::fabs(rv[0] - T[0]) + (std::fabs(rv[1] - T[1]) + std::fabs(rv[2] - T[2])) / H;
            };
            const double squilibrioAttuale = std::fabs(g[0]) + (std::fabs(g[1]) + std::fabs(g[2])) / H;
            double a = 1;
            Vettore prova{};
            for (int i = 0; i < 60; ++i, a /= 2) {
                prova = {e[0] + a * d[0], e[1] + a * d[1], e[2] + a * d[2]};
                if (energia(prova, K) <= f0 + 1e-4 * a * pendenza + arrotondamento || pendenza >= 0 ||
                    squilibrio(prova, K) < squilibrioAttuale)
                    break;
            }
            if (prova == e) break;
            e = prova;
        }
    } else {
        K = Rigidezza(s, n, e, false);
    }
    // What the plane carries, against the actions.
    const Vettore r = Per(K, e);
    esito.residuo = {0.1 * (T[0] - r[0]), 0.001 * (T[1] - r[1]), 0.001 * (T[2] - r[2])};
    if (std::fabs(T[0] - r[0]) + (std::fabs(T[1] - r[1]) + std::fabs(T[2] - r[2])) / H > 1e-6 * scala ||
        !std::isfinite(e[0] + e[1] + e[2]))
        throw ErroreCalcolo(MessaggioAsseNeutro);

    esito.sigma0 = e[0];
    esito.gx = e[1];
    esito.gy = e[2];
    const double g = std::hypot(e[1], e[2]);
    if (g > 0) {
        // The axis runs across u = (gy, gx)/|g|, along (−gx, gy)/|g|.
        double a = std::atan2(e[2], -e[1]) * 180 / std::numbers::pi;
        if (a <= -90) a += 180;
        if (a > 90) a -= 180;
        esito.angolo = a;
        esito.distanza = -e[0] / g;
    }
    const double massimo = MassimoCls(s, e, esito.punto_c_max), minimo = MinimoCls(s, e);
    esito.sigma_c_max = std::max(massimo, 0.0);
    if (scala == 0) esito.stato = StatoSezione::Scarica;
    else if (minimo >= 0) esito.stato = StatoSezione::InteramenteCompressa;
    else if (massimo <= 0) esito.stato = StatoSezione::InteramenteTesa;
    else esito.stato = StatoSezione::Parzializzata;
    const auto& barre = s.sezione().barre;
    double smn = 0, smx = 0;
    for (std::size_t i = 0; i < barre.size(); ++i) {
        const double v = n * (e[0] + e[1] * (barre[i].y - s.yG()) + e[2] * (barre[i].x - s.xG()));
        esito.sigma_s.push_back(v);
        if (v < smn) {
            smn = v;
            esito.barra_tesa = static_cast<int>(i);
        }
        if (v > smx) {
            smx = v;
            esito.barra_compressa = static_cast<int>(i);
        }
    }
    return esito;
}

}  // namespace velmor::sezione
