// The numerical routines shared by the ultimate limit state of the NTC tab and of the generic
// section: a bracketed root search, the inner end of a flat stretch, adaptive quadrature.
#pragma once

#include "core/stato/errori.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace velmor::sezione {

inline constexpr int PassiMassimiRicerca = 200;

// The strains of an ultimate configuration at the most compressed point and at the far edge, over
// the depth H along the plane's direction, d the depth of the farthest bar. t in [0; 1]: the
// farthest bar at −εud, the compressed point from −εud to εcu; [1; 2]: εcu at the compressed
// point, x from the limit depth to H; [2; 3]: pivot at εc2, the far edge from 0 to εc2. Every
// fibre that carries stress strains more as t grows, so N does not decrease along t.
struct DeformazioniUltime {
    double compresso, opposto;
};

inline DeformazioniUltime PianoUltimoLungo(double t, double H, double d, double ecu, double ec2, double eud) {
    const double xLim = d * ecu / (ecu + eud);
    if (t <= 1) {
        const double eA = -eud + t * (ecu + eud);
        return {eA, eA + (-eud - eA) * H / d};
    }
    if (t <= 2) {
        const double x = xLim + (t - 1) * (H - xLim);
        return {ecu, ecu * (1 - H / x)};
    }
    const double yc = (1 - ec2 / ecu) * H;
    const double eB = (t - 2) * ec2;
    return {ec2 - (eB - ec2) * yc / (H - yc), eB};
}

// Brent's method on a bracket where f changes sign; ends when |f| ≤ tol or the bracket cannot shrink.
template <typename F>
double Brent(F&& f, double a, double b, double fa, double fb, double tol) {
    double c = b, fc = fb, d = b - a, e = d;
    for (int passi = 0; passi < PassiMassimiRicerca; ++passi) {
        if (!std::isfinite(fb)) break;
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(b), 1.0);
        const double xm = (c - b) / 2;
        if (std::fabs(fb) <= tol || std::fabs(xm) <= tol1) return b;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qq = fa / fc, r = fb / fc;
                p = s * (2 * xm * qq * (qq - r) - (b - a) * (r - 1));
                q = (qq - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : std::copysign(tol1, xm);
        fb = f(b);
    }
    throw ErroreCalcolo("Attenzione: la ricerca della configurazione ultima non converge per questa sezione");
}

// The inner end of the stretch where N stays within tol of its extreme (all steel yielded, no
// concrete; or all at fcd and fyd): the configuration there is not the uniform one.
template <typename F>
double Margine(F&& f, double tol, bool minimo) {
    double a = 0, b = 3;
    for (int i = 0; i < PassiMassimiRicerca; ++i) {
        const double m = (a + b) / 2;
        if (m == a || m == b) break;
        const double fm = f(m);
        if (minimo ? fm <= tol : fm < -tol) a = m;
        else b = m;
    }
    if (minimo) return a > 0 ? a : b;
    return b < 3 ? b : a;
}

// Adaptive Gauss–Kronrod (7–15) of a pair of smooth functions over [a; b]; a panel is accepted
// when the two rules agree within its share of the absolute tolerance.
template <typename F>
std::array<double, 2> GaussKronrod(F&& f, double a, double b, double tolleranza) {
    static constexpr std::array<double, 8> xk{0.991455371120812639, 0.949107912342758525, 0.864864423359769073,
                                              0.741531185599394440, 0.586087235467691130, 0.405845151377397167,
                                              0.207784955007898468, 0.0};
    static constexpr std::array<double, 8> wk{0.022935322010529225, 0.063092092629978553, 0.104790010322250184,
                                              0.140653259715525919, 0.169004726639267903, 0.190350578064785410,
                                              0.204432940075298892, 0.209482141084727828};
    static constexpr std::array<double, 4> wg{0.129484966168869693, 0.279705391489276668, 0.381830050505118945,
                                              0.417959183673469388};
    const double ampiezza = b - a;
    std::array<double, 2> totale{0.0, 0.0};
    if (!(ampiezza > 0)) return totale;
    std::array<std::array<double, 2>, 64> pila{};
    std::size_t cima = 0;
    pila[cima++] = {a, b};
    int pannelli = 0;
    while (cima > 0) {
        const auto [pa, pb] = pila[--cima];
        const double c = (pa + pb) / 2, h = (pb - pa) / 2;
        std::array<double, 2> k{0, 0}, g{0, 0};
        for (std::size_t i = 0; i + 1 < xk.size(); ++i) {
            const std::array<double, 2> v1 = f(c - h * xk[i]), v2 = f(c + h * xk[i]);
            for (int q = 0; q < 2; ++q) {
                k[q] += wk[i] * (v1[q] + v2[q]);
                if (i % 2 == 1) g[q] += wg[i / 2] * (v1[q] + v2[q]);
            }
        }
        const std::array<double, 2> v = f(c);
        for (int q = 0; q < 2; ++q) {
            k[q] += wk[7] * v[q];
            g[q] += wg[3] * v[q];
        }
        const double errore = std::max(std::fabs(k[0] - g[0]), std::fabs(k[1] - g[1])) * h;
        ++pannelli;
        if (errore <= tolleranza * (pb - pa) / ampiezza || cima + 2 > pila.size() || pannelli > 2000 ||
            h < 1e-14 * ampiezza) {
            totale[0] += k[0] * h;
            totale[1] += k[1] * h;
        } else {
            pila[cima++] = {c, pb};
            pila[cima++] = {pa, c};
        }
    }
    return totale;
}

}  // namespace velmor::sezione
