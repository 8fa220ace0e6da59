// Exact integration of the concrete and steel laws over the generic section cut by a strain plane.
#include "core/sezione/integrazione.h"

#include "core/sezione/numerica.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace velmor::sezione {

namespace {

constexpr double Pi = std::numbers::pi;

// N/mm² over cm² gives 0,1 kN; times a lever arm in cm, 0,001 kNm.
constexpr double ScalaN = 0.1;
constexpr double ScalaM = 0.001;

double Potenza(double u, double n) { return n == 2 ? u * u : std::pow(u, n); }

// ∫₀¹ u(λ)^n·λ^k dλ, k = 0, 1, 2, with u running linearly from ua to ub, both in [0; 1]. n = 2: the
// polynomial's own terms. Otherwise, far from u = 0 (lo > hi/2) u^n is analytic well beyond the
// piece and 8-point Gauss–Legendre is exact to rounding; nearer to it the closed forms, written
// from the small end, have no cancellation.
std::array<double, 3> PotenzaMomenti(double ua, double ub, double n) {
    if (n == 2) {
        // (ua + d·λ)² against λ^k: a polynomial, integrated term by term.
        const double d = ub - ua, a2 = ua * ua, ad = 2 * ua * d, d2 = d * d;
        return {a2 + ad / 2 + d2 / 3, a2 / 2 + ad / 3 + d2 / 4, a2 / 3 + ad / 4 + d2 / 5};
    }
    const double lo = std::min(ua, ub), hi = std::max(ua, ub);
    if (lo > 0.5 * hi) {
        static constexpr std::array<double, 4> x{0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                                 0.9602898564975363};
        static constexpr std::array<double, 4> w{0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                                 0.1012285362903763};
        std::array<double, 3> q{0, 0, 0};
        for (std::size_t i = 0; i < x.size(); ++i) {
            for (const double l : {(1 - x[i]) / 2, (1 + x[i]) / 2}) {
                const double f = w[i] / 2 * Potenza(ua + (ub - ua) * l, n);
                q[0] += f;
                q[1] += f * l;
                q[2] += f * l * l;
            }
        }
        return q;
    }
    if (hi == 0) return {0, 0, 0};
    const double D = hi - lo;
    const double h1 = std::pow(hi, n + 1), l1 = std::pow(lo, n + 1);
    const double m0 = (h1 - l1) / ((n + 1) * D);
    const double m1 = (hi * h1 / (n + 2) - lo * h1 / (n + 1) + lo * l1 / ((n + 1) * (n + 2))) / (D * D);
    const double m2 = (hi * hi * h1 / (n + 3) - 2 * lo * hi * h1 / (n + 2) + lo * lo * h1 / (n + 1) -
                       lo * lo * l1 * 2 / ((n + 1) * (n + 2) * (n + 3))) /
                      (D * D * D);
    if (ua <= ub) return {m0, m1, m2};
    return {m0, m0 - m1, m0 - 2 * m1 + m2};  // λ = 1 − μ from the small end
}

// The circle in the frame of the plane: s along the compressed direction from the centre, the
// point at angle φ from the least compressed end at s = −R·cos φ, chord 2R·sin φ. The area with
// φ' < φ, its first moment ∫s dA and second moment ∫s² dA.
double AreaSeg(double R, double f) { return R * R * (f - std::sin(f) * std::cos(f)); }
double MomSeg(double R, double f) {
    const double s = std::sin(f);
    return -2.0 / 3.0 * R * R * R * s * s * s;
}
double InerSeg(double R, double f) { return 2 * R * R * R * R * (f / 8 - std::sin(4 * f) / 32); }
// ∫t² dA over the same part, t across the plane from the centre.
double InerTrasv(double R, double f) {
    return 2.0 / 3.0 * R * R * R * R * (3 * f / 8 - std::sin(2 * f) / 4 + std::sin(4 * f) / 32);
}
double AngoloSeg(double R, double s) { return std::acos(std::clamp(-s / R, -1.0, 1.0)); }

}  // namespace

double LeggiSLU::SigmaCls(double eps) const {
    if (eps <= 0) return 0.0;
    if (eps >= eps_c2) return fcd;
    return fcd * (1 - Potenza(1 - eps / eps_c2, n));
}

double LeggiSLU::SigmaAcciaio(double eps) const { return std::clamp(Es * eps, -fyd, fyd); }

Integratore::Integratore(const Sezione& preparata, const std::vector<Anello>& anelli) : sez_(preparata) {
    const Proprieta p = ProprietaLorde(sez_);
    xG_ = p.xG;
    yG_ = p.yG;
    Ac_ = p.A;
    const auto aggiungi = [&](const Contorno& c, double segno) {
        if (c.EPoligono()) {
            Poligono q{c.vertici, segno};
            for (Punto& v : q.v) v = {v.x - xG_, v.y - yG_};
            poligoni_.push_back(std::move(q));
        } else {
            cerchi_.push_back({c.centro.x - xG_, c.centro.y - yG_, c.raggio, segno});
        }
    };
    for (const Regione& r : sez_.regioni) {
        aggiungi(r.contorno, 1);
        for (const Contorno& f : r.fori) aggiungi(f, -1);
    }
    for (const Barra& b : sez_.barre) {
        barre_.push_back({b.x - xG_, b.y - yG_, b.area});
        As_ += b.area;
    }
    for (const Anello& a : anelli) {
        anelli_.push_back({{a.centro.x - xG_, a.centro.y - yG_}, a.raggio, a.area});
        As_ += a.area;
    }
}

Risultanti Integratore::SLU(const Piano& p, const LeggiSLU& l) const {
    const double k = std::sqrt(p.chix * p.chix + p.chiy * p.chiy);
    // s along the compressed direction u, t across it: x = ux·s − uy·t, y = uy·s + ux·t.
    const double ux = k > 0 ? p.chiy / k : 1.0, uy = k > 0 ? p.chix / k : 0.0;
    const double e0 = p.eps0, ec2 = l.eps_c2, fcd = l.fcd;
    // Where the law changes: ε = 0 and ε = εc2.
    const double s0 = k > 0 ? -e0 / k : 0, s2 = k > 0 ? (ec2 - e0) / k : 0;
    const auto eps = [&](double s) { return e0 + k * s; };

    double N = 0, Ss = 0, St = 0;
    // ∫ₐᵇ σ(s)·(s − a)^j ds, j = 0, 1, 2, on a piece where the law is one formula.
    const auto pezzo = [&](double a, double b) -> std::array<double, 3> {
        const double L = b - a, em = eps((a + b) / 2);
        if (em <= 0) return {0, 0, 0};
        const double L1 = L, L2 = L * L / 2, L3 = L * L * L / 3;
        if (em >= ec2) return {fcd * L1, fcd * L2, fcd * L3};
        const double ua = std::clamp(1 - eps(a) / ec2, 0.0, 1.0), ub = std::clamp(1 - eps(b) / ec2, 0.0, 1.0);
        const std::array<double, 3> q = PotenzaMomenti(ua, ub, l.n);
        return {fcd * (L1 - L * q[0]), fcd * (L2 - L * L * q[1]), fcd * (L3 - L * L * L * q[2])};
    };

    for (const Poligono& poli : poligoni_) {
        const auto& v = poli.v;
        double n = 0, ss = 0, st = 0;
        // One edge from (sa, ta) to (sb, tb), its strains at the ends ea and eb.
        const auto lato = [&](double sa, double ta, double ea, double sb, double tb, double eb) {
            const double ds = sb - sa;
            if (!(std::fabs(ds) > 1e-13 * std::fabs(tb - ta))) return;  // across the plane: nothing along s
            if (ea <= 0 && eb <= 0) return;                              // in tension: no stress
            const double r = (tb - ta) / ds;
            std::array<double, 4> tagli{sa, 0, 0, 0};
            std::size_t nt = 1;
            if (k > 0) {
                if ((s0 - sa) * (s0 - sb) < 0) tagli[nt++] = s0;
                if ((s2 - sa) * (s2 - sb) < 0) tagli[nt++] = s2;
            }
            if (nt == 3 && (tagli[2] - tagli[1]) * ds < 0) std::swap(tagli[1], tagli[2]);
            tagli[nt++] = sb;
            for (std::size_t j = 0; j + 1 < nt; ++j) {
                const double a = tagli[j], b = tagli[j + 1];
                const std::array<double, 3> J = pezzo(a, b);
                if (J[0] == 0 && J[1] == 0) continue;
                const double t = ta + r * (a - sa);
                // Green: ∫∫f dA = −∮f·t ds, ∫∫f·t dA = −∮f·t²/2 ds, ∫∫f·s dA = −∮f·s·t ds.
                n -= t * J[0] + r * J[1];
                st -= (t * t * J[0] + 2 * t * r * J[1] + r * r * J[2]) / 2;
                ss -= a * t * J[0] + (a * r + t) * J[1] + r * J[2];
            }
        };
        // Each vertex along u and across it once, carried to the next edge.
        const double s00 = ux * v[0].x + uy * v[0].y, t00 = -uy * v[0].x + ux * v[0].y, e00 = eps(s00);
        double sa = s00, ta = t00, ea = e00;
        for (std::size_t i = 1, m = v.size(); i <= m; ++i) {
            double sb = s00, tb = t00, eb = e00;
            if (i < m) {
                const Punto Q = v[i];
                sb = ux * Q.x + uy * Q.y;
                tb = -uy * Q.x + ux * Q.y;
                eb = eps(sb);
            }
            lato(sa, ta, ea, sb, tb, eb);
            sa = sb;
            ta = tb;
            ea = eb;
        }
        N += poli.segno * n;
        Ss += poli.segno * ss;
        St += poli.segno * st;
    }

    for (const Cerchio& c : cerchi_) {
        const double R = c.R, sc = ux * c.xc + uy * c.yc, tc = -uy * c.xc + ux * c.yc;
        // Cuts in φ: the ends and where the law changes.
        std::array<double, 4> f{0, 0, 0, Pi};
        std::size_t nf = 1;
        for (const double s : {s0, s2})
            if (k > 0 && s > sc - R && s < sc + R) f[nf++] = AngoloSeg(R, s - sc);
        if (nf == 3 && f[2] < f[1]) std::swap(f[1], f[2]);
        f[nf++] = Pi;
        double n = 0, sl = 0;  // N and ∫σ·(s − sc) dA
        for (std::size_t j = 0; j + 1 < nf; ++j) {
            const double fa = f[j], fb = f[j + 1];
            if (!(fb > fa)) continue;
            const double em = eps(sc - R * std::cos((fa + fb) / 2));
            if (em <= 0) continue;
            const double dA = AreaSeg(R, fb) - AreaSeg(R, fa), dS = MomSeg(R, fb) - MomSeg(R, fa);
            if (em >= ec2) {
                n += fcd * dA;
                sl += fcd * dS;
                continue;
            }
            // u = 1 − ε/εc2 = pp + qq·cos φ; width·ds = 2R²·sin²φ dφ, lever arm −R·cos φ.
            const double pp = 1 - (e0 + k * sc) / ec2, qq = k * R / ec2;
            std::array<double, 2> jj{};
            if (l.n == 2 && std::fabs(qq) <= 8) {
                const auto primitiva = [&](double t) -> std::array<double, 2> {
                    const double sn = std::sin(t), s3 = sn * sn * sn;
                    const double a0 = t / 2 - std::sin(2 * t) / 4, a1 = s3 / 3, a2 = t / 8 - std::sin(4 * t) / 32,
                                 a3 = s3 / 3 - s3 * sn * sn / 5;
                    return {pp * pp * a0 + 2 * pp * qq * a1 + qq * qq * a2, pp * pp * a1 + 2 * pp * qq * a2 + qq * qq * a3};
                };
                const std::array<double, 2> pb = primitiva(fb), pa = primitiva(fa);
                jj = {pb[0] - pa[0], pb[1] - pa[1]};
            } else {
                // At the end where u = 0 u^n is not smooth: φ = φ0 + (φ1 − φ0)·τ³ from that end.
                const auto u = [&](double t) { return std::clamp(pp + qq * std::cos(t), 0.0, 1.0); };
                const bool daA = u(fa) <= u(fb);
                const double t0 = daA ? fa : fb, dt = (daA ? fb : fa) - t0;
                const auto g = [&](double tau) -> std::array<double, 2> {
                    const double t = t0 + dt * tau * tau * tau, sn = std::sin(t);
                    const double val = Potenza(u(t), l.n) * sn * sn * 3 * tau * tau * dt;
                    return {val, val * std::cos(t)};
                };
                jj = GaussKronrod(g, 0.0, 1.0, 1e-10);
                if (!daA) jj = {-jj[0], -jj[1]};
            }
            n += fcd * (dA - 2 * R * R * jj[0]);
            sl += fcd * (dS + 2 * R * R * R * jj[1]);
        }
        N += c.segno * n;
        Ss += c.segno * (sc * n + sl);
        St += c.segno * tc * n;
    }

    double Mx = uy * Ss + ux * St, My = ux * Ss - uy * St;
    for (const Barra& b : barre_) {
        const double sigma = l.SigmaAcciaio(e0 + p.chix * b.y + p.chiy * b.x);
        N += b.area * sigma;
        Mx += b.area * sigma * b.y;
        My += b.area * sigma * b.x;
    }
    for (const Anello& a : anelli_) {
        // ε = εC + z·cos φ at angle φ from u (z = χ·r), lever arm r·cos φ along u, the steel A/2π a
        // radian; over [0; π] (the other half its mirror), split where the steel yields.
        const double eC = e0 + p.chix * a.centro.y + p.chiy * a.centro.x, z = k * a.raggio;
        double n = 0, m = 0;
        if (z == 0 || a.raggio == 0) {
            n = a.area * l.SigmaAcciaio(eC);
        } else {
            const double Es = l.Es, fyd = l.fyd, eyd = fyd / Es, r = a.raggio;
            // The angles where |ε| = εyd, in order (acos decreases: +εyd comes first).
            std::array<double, 4> phi{0, 0, 0, 0};
            std::size_t np = 1;
            for (const double e : {eyd, -eyd}) {
                const double c = (e - eC) / z;
                if (c > -1 && c < 1) phi[np++] = std::acos(c);
            }
            phi[np++] = Pi;
            for (std::size_t i = 0; i + 1 < np; ++i) {
                const double fa = phi[i], fb = phi[i + 1];
                if (!(fb > fa)) continue;
                const double em = eC + z * std::cos((fa + fb) / 2);
                const double dsin = std::sin(fb) - std::sin(fa);
                if (std::fabs(em) >= eyd) {
                    const double sigma = std::copysign(fyd, em);
                    n += sigma * (fb - fa);
                    m += sigma * r * dsin;
                } else {
                    const double cos2 = (fb - fa) / 2 + (std::sin(2 * fb) - std::sin(2 * fa)) / 4;
                    n += Es * (eC * (fb - fa) + z * dsin);
                    m += Es * r * (eC * dsin + z * cos2);
                }
            }
            n *= a.area / Pi;
            m *= a.area / Pi;
        }
        N += n;
        Mx += n * a.centro.y + m * uy;
        My += n * a.centro.x + m * ux;
    }
    return {ScalaN * N, ScalaM * Mx, ScalaM * My};
}

Momenti Integratore::Compressa(const Piano& p) const {
    Momenti m;
    const auto eps = [&](Punto q) { return p.eps0 + p.chix * q.y + p.chiy * q.x; };
    std::vector<Punto> taglio;  // one buffer for every polygon's clipped outline
    for (const Poligono& poli : poligoni_) {
        // The polygon clipped to ε ≥ 0 (one half-plane: the clipped outline may run along the cut
        // twice, which leaves its area integrals right).
        taglio.clear();
        const auto& v = poli.v;
        taglio.reserve(v.size() + 2);
        for (std::size_t i = 0, n = v.size(); i < n; ++i) {
            const Punto P = v[i], Q = v[(i + 1) % n];
            const double eP = eps(P), eQ = eps(Q);
            if (eP >= 0) taglio.push_back(P);
            if ((eP >= 0) != (eQ >= 0)) {
                const double f = eP / (eP - eQ);
                taglio.push_back({P.x + f * (Q.x - P.x), P.y + f * (Q.y - P.y)});
            }
        }
        if (taglio.size() < 3) continue;
        m.Aggiungi(MomentiPoligono(taglio), poli.segno);
    }
    const double k = std::hypot(p.chix, p.chiy);
    const double ux = k > 0 ? p.chiy / k : 1.0, uy = k > 0 ? p.chix / k : 0.0;
    for (const Cerchio& c : cerchi_) {
        const double R = c.R, sc = ux * c.xc + uy * c.yc;
        // The part with ε ≥ 0: φ from the cut to π.
        double f0 = 0;
        if (k > 0) f0 = AngoloSeg(R, -p.eps0 / k - sc);
        else if (p.eps0 < 0) continue;
        const double A = AreaSeg(R, Pi) - AreaSeg(R, f0), S = MomSeg(R, Pi) - MomSeg(R, f0);
        const double Jss = InerSeg(R, Pi) - InerSeg(R, f0), Jtt = InerTrasv(R, Pi) - InerTrasv(R, f0);
        const double xc = c.xc, yc = c.yc;
        Momenti q;
        q.A = A;
        q.Sx = yc * A + uy * S;
        q.Sy = xc * A + ux * S;
        q.Jxx = yc * yc * A + 2 * yc * uy * S + uy * uy * Jss + ux * ux * Jtt;
        q.Jyy = xc * xc * A + 2 * xc * ux * S + ux * ux * Jss + uy * uy * Jtt;
        q.Jxy = xc * yc * A + (xc * uy + yc * ux) * S + ux * uy * (Jss - Jtt);
        m.Aggiungi(q, c.segno);
    }
    return m;
}

}  // namespace velmor::sezione
