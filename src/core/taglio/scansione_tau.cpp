// The 0.001-cm depth scan for the largest shear stress, with what does not change along the depth
// worked out once.
#include "core/taglio/jourawski.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmor::taglio_interno {


namespace {

// The depth scan of CalcolaTauMax: the same fibres and, at each of them, the same τ as
// Jourawski::Tau, bit for bit, with all that does not change along the depth worked out once.
// For the circle the stress needs trigonometry at every fibre, so the depth is first cut into
// stretches where every part of the static moment is monotonic and the width is too: a stretch
// whose bound stays below a stress already reached is left out, the others are scanned fibre by
// fibre as before.
class ScansioneTau {
public:
    explicit ScansioneTau(const Jourawski& jo) : j(jo) {
        const double YGi = j.YGi;
        T10 = j.T * 10;
        barre1 = j.n * j.Ap * (YGi - j.dp);
        barre2 = j.n * (j.Ap * (YGi - j.dp) + j.As * (YGi - j.d));
        clsYn = j.Cls(j.yn);
        const auto& c = j.cls;
        switch (c.disp) {
            case Disposizione::Rettangolo: l1 = l2 = c.bo; break;
            case Disposizione::TAlaCompressa:
                l1 = c.b;
                l2 = c.bo;
                flangia = c.b * c.s * (YGi - c.s / 2);
                break;
            case Disposizione::TAlaTesa:
                l1 = c.bo;
                l2 = c.b;
                flangia = c.bo * c.h * (YGi - c.h / 2);
                break;
            case Disposizione::Cerchio: break;
        }
        den1 = l1 * j.JGi;
        den2 = l2 * j.JGi;
        R2 = 2 * c.R;
    }

    // Starting from the fibre y0 (the centroid), as the plain scan does.
    MassimoTau Massimo(double y0) const {
        switch (j.cls.disp) {
            case Disposizione::Rettangolo: return Rettilinea<Disposizione::Rettangolo>(y0);
            case Disposizione::TAlaCompressa: return Rettilinea<Disposizione::TAlaCompressa>(y0);
            case Disposizione::TAlaTesa: return Rettilinea<Disposizione::TAlaTesa>(y0);
            case Disposizione::Cerchio: return j.Mneg ? Cerchio<true>(y0) : Cerchio<false>(y0);
        }
        return {0.0, y0};
    }

private:
    const Jourawski& j;
    double T10 = 0, barre1 = 0, barre2 = 0, clsYn = 0;
    double l1 = 0, l2 = 0, den1 = 0, den2 = 0, flangia = 0;  // rectangle and T
    double R2 = 0;                                           // circle

    double Barre(double u) const { return u <= j.dp ? 0.0 : (u <= j.d ? barre1 : barre2); }

    // τ at depth u of the circle: one arc cosine and its sine for the width and the segment.
    double TauCerchio(double u) const {
        const double alfa = std::acos(std::clamp(1 - u / j.cls.R, -1.0, 1.0));
        const double sena = std::sin(alfa);
        const double l = R2 * sena;
        if (l == 0) return 0.0;
        double c = 0.0;
        if (j.regime != Regime::Tesa) {
            c = u < 0 || u > j.yn ? clsYn : j.SegmentoCerchio(alfa, sena);
        }
        const double S = c + Barre(u) + j.ArmCirc(u);
        return T10 * S / (l * j.JGi);
    }

    template <bool Mneg, class Tau>
    MassimoTau Scorri(const Tau& tau, double y0) const {
        const double H = j.H;
        MassimoTau m{tau(Mneg ? H - y0 : y0), y0};
        for (double y = 0.001; y < H; y += 0.001) {
            const double t = tau(Mneg ? H - y : y);
            if (t > m.tau) {
                m.tau = t;
                m.y = y;
            }
        }
        return m;
    }

    // A rectangle or a T: widths, flange and bars are constants by stretches of depth, kept in
    // registers for the whole scan.
    template <Disposizione D>
    MassimoTau Rettilinea(double y0) const {
        const double YGi = j.YGi, bo = j.cls.bo, b = j.cls.b, s = j.cls.s, h = j.cls.h, yn = j.yn;
        const double dp = j.dp, d = j.d, B1 = barre1, B2 = barre2, Cyn = clsYn, F = flangia;
        const double L1 = l1, L2 = l2, D1 = den1, D2 = den2, T = T10;
        const bool tesa = j.regime == Regime::Tesa;
        const auto tau = [=](double u) {
            bool oltre = false;  // past the flange (for the rectangle, never)
            if constexpr (D == Disposizione::TAlaCompressa) oltre = u > s;
            if constexpr (D == Disposizione::TAlaTesa) oltre = u > h;
            if ((oltre ? L2 : L1) == 0) return 0.0;
            double c = 0.0;
            if (!tesa) {
                if (u < 0 || u > yn) {
                    c = Cyn;
                } else if constexpr (D == Disposizione::Rettangolo) {
                    c = bo * u * (YGi - u / 2);
                } else if constexpr (D == Disposizione::TAlaCompressa) {
                    c = oltre ? F + (u - s) * bo * (YGi - (u + s) / 2) : b * u * (YGi - u / 2);
                } else {
                    c = oltre ? F + (u - h) * b * (YGi - (u + h) / 2) : bo * u * (YGi - u / 2);
                }
            }
            const double S = c + (u <= dp ? 0.0 : (u <= d ? B1 : B2)) + 0.0;  // no ring steel
            return T * S / (oltre ? D2 : D1);
        };
        // Where the concrete's static moment is clamped (below the neutral axis, or none at all)
        // τ keeps one value while the bars and the width stay the same: only the first fibre of
        // such a stretch can go past the maximum, the next ones give the very same τ. The end of
        // the stretch, in the direction the depth runs: past it τ is evaluated again.
        constexpr double inf = std::numeric_limits<double>::infinity();
        const bool mneg = j.Mneg;
        const auto fine = [=](double u) {
            const bool costante = tesa || u > yn;
            if (!mneg) {
                if (!costante) return -inf;
                double f = inf;
                if (D == Disposizione::TAlaCompressa && u <= s) f = std::min(f, s);
                if (D == Disposizione::TAlaTesa && u <= h) f = std::min(f, h);
                if (u <= dp) f = std::min(f, dp);
                if (u <= d) f = std::min(f, d);
                return f;
            }
            if (!costante) return inf;
            double f = tesa ? -inf : yn;
            if (D == Disposizione::TAlaCompressa && u > s) f = std::max(f, s);
            if (D == Disposizione::TAlaTesa && u > h) f = std::max(f, h);
            if (u > dp) f = std::max(f, dp);
            if (u > d) f = std::max(f, d);
            return f;
        };
        return j.Mneg ? ScorriTratti<true>(tau, fine, y0) : ScorriTratti<false>(tau, fine, y0);
    }

    template <bool Mneg, class Tau, class Fine>
    MassimoTau ScorriTratti(const Tau& tau, const Fine& fine, double y0) const {
        const double H = j.H;
        MassimoTau m{tau(Mneg ? H - y0 : y0), y0};
        double f = Mneg ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        for (double y = 0.001; y < H; y += 0.001) {
            const double u = Mneg ? H - y : y;
            if (Mneg ? u > f : u <= f) continue;
            f = fine(u);
            const double t = tau(u);
            if (t > m.tau) {
                m.tau = t;
                m.y = y;
            }
        }
        return m;
    }

    // The parts of τ at one depth: concrete, bars and ring static moments, width.
    struct Parti {
        double u, C, B, A, W;
    };
    Parti PartiDi(double u) const { return {u, j.Cls(u), j.Barre(u), j.ArmCirc(u), j.Larghezza(u)}; }

    // A stretch of depth [a.u, b.u] with its parts at the ends.
    struct Tratto {
        Parti a, b;
    };

    // Relative and absolute allowances that cover, with a wide margin, the rounding of the
    // fibre-by-fibre evaluation away from the edges of the circle and of the ring.
    static constexpr double Eps = 1e-7;
    static constexpr double Bordo = 1e-4;

    // The largest τ any fibre of the stretch can take: within one stretch the concrete's and the
    // ring's static moments grow up to the centroid and shrink after it, the bars' are constant
    // and the width is monotonic, so the ends bound them all.
    double Limite(const Tratto& t, double deltaS) const {
        const Parti &a = t.a, &b = t.b;
        const double Slo = std::min(a.C, b.C) + std::min(a.B, b.B) + std::min(a.A, b.A) - deltaS;
        const double Shi = std::max(a.C, b.C) + std::max(a.B, b.B) + std::max(a.A, b.A) + deltaS;
        const double Wlo = std::min(a.W, b.W) * (1 - Eps), Whi = std::max(a.W, b.W) * (1 + Eps);
        if (!(Wlo > 0)) return std::numeric_limits<double>::infinity();
        const double JGi = j.JGi;
        const double lim = std::max(std::max(T10 * Slo / (Wlo * JGi), T10 * Slo / (Whi * JGi)),
                                    std::max(T10 * Shi / (Wlo * JGi), T10 * Shi / (Whi * JGi)));
        return lim + std::fabs(lim) * Eps;
    }

    template <bool Mneg>
    MassimoTau Cerchio(double y0) const {
        const auto tau = [this](double u) { return TauCerchio(u); };
        const double H = j.H, R = j.cls.R, r = j.r, YGi = j.YGi;
        const bool anello = j.n * j.Acir != 0;
        const double costanti[] = {H, R, r, YGi, j.yn, j.dp, j.d, j.n, j.Ap, j.As, j.Acir, j.Ccir, j.Diam, T10,
                                   j.JGi, clsYn, barre1, barre2};
        bool adatta = R > 0 && !(anello && !(r > 0 && 100 * r >= R));
        for (double v : costanti) adatta = adatta && std::isfinite(v);
        if (!adatta) return Scorri<Mneg>(tau, y0);

        MassimoTau m{tau(Mneg ? H - y0 : y0), y0};
        if (T10 == 0) return m;  // every fibre ±0: none goes past the start

        // A first pass only for the depths of a few fibres, whose stresses bound the maximum
        // from below.
        constexpr int NumSonde = 128;
        std::array<double, NumSonde + 1> sonde{};
        int quante = 0;
        const double stima = H / 0.001;
        const long passo = stima > NumSonde ? static_cast<long>(stima / NumSonde) + 1 : 1;
        long conta = 0;
        double ultima = 0.0;
        bool fibre = false;
        for (double y = 0.001; y < H; y += 0.001) {
            if (--conta <= 0 && quante < NumSonde) {
                sonde[quante++] = y;
                conta = passo;
            }
            ultima = y;
            fibre = true;
        }
        if (!fibre) return m;
        sonde[quante++] = ultima;
        double L = m.tau;
        for (int i = 0; i < quante; ++i) L = std::max(L, tau(Mneg ? H - sonde[i] : sonde[i]));

        // Stretches where each part is monotonic; near the edges of the circle and of the ring
        // every fibre is evaluated.
        const double zc = Bordo * R, za = Bordo * r;
        std::array<double, 32> punti{};
        int np = 0;
        auto punto = [&](double u) {
            if (u > 0 && u < H) punti[np++] = u;
        };
        punto(zc);
        punto(H - zc);
        punto(R);
        punto(YGi);
        punto(j.yn);
        punto(j.dp);
        punto(j.d);
        const double bordiAnello[] = {j.Ccir, j.Diam - j.Ccir, R - r, R + r};
        if (anello)
            for (double e : bordiAnello) {
                punto(e - za);
                punto(e);
                punto(e + za);
            }
        punti[np++] = 0.0;
        punti[np++] = H;
        std::sort(punti.begin(), punti.begin() + np);
        auto forzato = [&](double a, double b) {
            const double c = (a + b) / 2;
            if (c < zc || c > H - zc) return true;
            if (anello)
                for (double e : bordiAnello)
                    if (c > e - za && c < e + za) return true;
            return false;
        };

        const double scalaS = 3.2 * R * R * (std::fabs(YGi) + 2 * R) + std::fabs(barre1) + std::fabs(barre2) +
                              1.01 * std::fabs(j.n * j.Acir) * (std::fabs(YGi) + 2 * R);
        const double deltaS = Eps * scalaS;

        // Stretches kept, in order of depth, joined where they touch.
        struct Campo {
            double a, b;
        };
        constexpr int MaxCampi = 512;
        std::array<Campo, MaxCampi> campi{};
        int nc = 0;
        auto tieni = [&](double a, double b) {
            if (nc > 0 && a <= campi[nc - 1].b) {
                campi[nc - 1].b = std::max(campi[nc - 1].b, b);
            } else if (nc == MaxCampi) {
                campi[nc - 1].b = b;  // no room: the gap is scanned too
            } else {
                campi[nc++] = {a, b};
            }
        };

        constexpr int MaxPila = 96;
        std::array<Tratto, MaxPila> pila{};
        Parti sinistra = PartiDi(punti[0]);
        for (int i = 1; i < np; ++i) {
            const Parti destra = PartiDi(punti[i]);
            if (!(destra.u > sinistra.u)) continue;
            int n = 0;
            pila[n++] = {sinistra, destra};
            sinistra = destra;
            while (n > 0) {
                const Tratto t = pila[--n];
                const double a = t.a.u, b = t.b.u;
                if (forzato(a, b)) {
                    tieni(a, b);
                    continue;
                }
                if (Limite(t, deltaS) < L) continue;
                const double c = a + (b - a) / 2;
                if (b - a > 0.05 && n + 2 <= MaxPila && c > a && c < b) {
                    const Parti mezzo = PartiDi(c);
                    pila[n++] = {mezzo, t.b};
                    pila[n++] = {t.a, mezzo};
                } else {
                    tieni(a, b);
                }
            }
        }

        // The plain scan over the stretches kept, in the order of the fibres.
        if constexpr (!Mneg) {
            int k = 0;
            for (double y = 0.001; y < H; y += 0.001) {
                const double u = y;
                while (k < nc && u > campi[k].b) ++k;
                if (k == nc || u < campi[k].a) continue;
                const double t = tau(u);
                if (t > m.tau) {
                    m.tau = t;
                    m.y = y;
                }
            }
        } else {
            int k = nc;
            for (double y = 0.001; y < H; y += 0.001) {
                const double u = H - y;
                while (k > 0 && u < campi[k - 1].a) --k;
                if (k == 0 || u > campi[k - 1].b) continue;
                const double t = tau(u);
                if (t > m.tau) {
                    m.tau = t;
                    m.y = y;
                }
            }
        }
        return m;
    }
};

}  // namespace

MassimoTau ScandisciTau(const Jourawski& j, double y0) { return ScansioneTau(j).Massimo(y0); }

}  // namespace velmor::taglio_interno
