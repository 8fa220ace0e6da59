// Physics check: the stresses of every solved case, integrated over the reacting section, give back
// N and the moment 100·|M| about the concrete centroid.
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"
#include "sezioni_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

using namespace velmor;
using prova::Caso;

namespace {

constexpr auto Rett = didascalia::SezioneRettangolare;
constexpr auto T = didascalia::SezioneT;
constexpr auto TRov = didascalia::SezioneTRovescia;
constexpr auto Circ = didascalia::SezioneCircolare;

// Width at depth y below the compressed edge, written out independently of the program.
double Larghezza(const TStatoCalcolo& st, double y) {
    const bool alaCompressa = (st.TipoSezione == T && st.M >= 0) || (st.TipoSezione == TRov && st.M < 0);
    if (st.TipoSezione == Rett) return st.bo;
    if (st.TipoSezione == Circ) {
        const double R = st.Diam / 2;
        return 2 * std::sqrt(std::max(0.0, R * R - (y - R) * (y - R)));
    }
    if (alaCompressa) return y < st.s ? st.b : st.bo;
    return y < st.h ? st.bo : st.b;
}

struct Risultante {
    double N = 0;  // kN
    double M = 0;  // kN·cm about yGC, positive when it compresses the compressed edge
    double assolutoN = 0, assolutoM = 0;  // the same of the terms' magnitudes: the rounding's scale
    void Forza(double kN, double y, double yGC) {
        N += kN;
        M += kN * (yGC - y);
        assolutoN += std::fabs(kN);
        assolutoM += std::fabs(kN * (yGC - y));
    }
};

// The field σ(y) of the reference material, the weight of concrete at a stress, and the factor that
// turns σ into a steel stress.
struct Campo {
    std::function<double(double)> sigma;
    std::function<double(double)> pesoCls;
    double fattoreAcciaio;
};

Campo CampoDi(const TStatoCalcolo& st) {
    const double H = st.AltezzaTotale;
    const double bordoCompresso = st.M >= 0 ? st.SigmaCSup : st.SigmaCInf;
    const double bordoOpposto = st.M >= 0 ? st.SigmaCInf : st.SigmaCSup;
    const double csi = st.Csi;
    auto lineare = [](double y0, double s0, double y1, double s1) {
        return [=](double y) { return s0 + (s1 - s0) * (y - y0) / (y1 - y0); };
    };
    const std::string tipo(st.TipoVerifica.Testo());
    if (tipo == didascalia::PFPiccolaEcc)
        return {lineare(0, bordoCompresso, H, bordoOpposto), [](double) { return 1.0; }, st.n};
    if (tipo == didascalia::TFPiccolaEcc) {
        if (csi == 0) {
            const double ySup = st.M >= 0 ? st.CoprifCompresso : st.AltezzaUtile;
            const double yInf = st.M >= 0 ? st.AltezzaUtile : st.CoprifCompresso;
            return {lineare(ySup, st.SigmaSSup, yInf, st.SigmaSInf), [](double) { return 0.0; }, 1.0};
        }
        return {lineare(0, bordoCompresso, H, bordoOpposto), [](double) { return 1.0; }, st.n / csi};
    }
    const double yn = st.yn;
    return {[=](double y) { return bordoCompresso * (1 - y / yn); },
            [=](double s) { return s >= 0 ? 1.0 : csi; }, st.n};
}

// Bars, with the stresses the program reports; they must lie on the field.
void IntegraArmature(const TStatoCalcolo& st, const Campo& c, Risultante& r) {
    const double yTop = st.M >= 0 ? st.CoprifCompresso : st.AltezzaUtile;
    const double yBot = st.M >= 0 ? st.AltezzaUtile : st.CoprifCompresso;
    EXPECT_NEAR(st.SigmaSSup, c.fattoreAcciaio * c.sigma(yTop), 1e-6 * (1 + std::fabs(st.SigmaSSup)));
    EXPECT_NEAR(st.SigmaSInf, c.fattoreAcciaio * c.sigma(yBot), 1e-6 * (1 + std::fabs(st.SigmaSInf)));
    r.Forza(st.SigmaSSup * st.Asup / 10, yTop, st.yGC);
    r.Forza(st.SigmaSInf * st.Ainf / 10, yBot, st.yGC);
    if (st.TipoSezione == Circ && st.Acir != 0) {
        const double R = st.Diam / 2, rr = R - st.Ccir;
        const double yCircTop = st.M >= 0 ? st.Ccir : st.Diam - st.Ccir;
        EXPECT_NEAR(st.SigmaCircSup, c.fattoreAcciaio * c.sigma(yCircTop), 1e-6 * (1 + std::fabs(st.SigmaCircSup)));
        // Equally spaced bars integrate a field linear in cos θ exactly.
        const int k = 20000;
        for (int i = 0; i < k; ++i) {
            const double theta = (i + 0.5) * 2 * std::numbers::pi / k;
            const double y = R - rr * std::cos(theta);
            r.Forza(c.fattoreAcciaio * c.sigma(y) * st.Acir / k / 10, y, st.yGC);
        }
    }
}

Risultante Integra(const TStatoCalcolo& st) {
    const Campo c = CampoDi(st);
    Risultante r;
    const double H = st.AltezzaTotale;
    const int passi = 200000;
    const double dy = H / passi;
    for (int i = 0; i < passi; ++i) {
        const double y = (i + 0.5) * dy;
        const double s = c.sigma(y);
        r.Forza(c.pesoCls(s) * s * Larghezza(st, y) * dy / 10, y, st.yGC);
    }
    IntegraArmature(st, c, r);
    return r;
}

// The same integral to rounding: the concrete cut where its width or its weight jumps, each piece
// by five-point Gauss–Legendre, which is exact on a straight edge; the circle in the angle θ from
// the compressed edge, y = R·(1 − cos θ), where the integrand is smooth.
Risultante IntegraEsatto(const TStatoCalcolo& st) {
    static constexpr double nodi[] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                      0.9061798459386640};
    static constexpr double pesi[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                      0.2369268850561891, 0.2369268850561891};
    const Campo c = CampoDi(st);
    Risultante r;
    const double H = st.AltezzaTotale;
    const bool asse = st.TipoVerifica != didascalia::PFPiccolaEcc && st.TipoVerifica != didascalia::TFPiccolaEcc;
    // f(t) integrated over [t0, t1] in n pieces: t -> (y, dy/dt·width).
    auto pezzo = [&](double t0, double t1, int n, auto&& mappa) {
        const double dt = (t1 - t0) / n;
        for (int i = 0; i < n; ++i) {
            const double centro = t0 + (i + 0.5) * dt;
            for (int g = 0; g < 5; ++g) {
                const auto [y, peso] = mappa(centro + nodi[g] * dt / 2);
                const double s = c.sigma(y);
                r.Forza(c.pesoCls(s) * s * peso * pesi[g] * dt / 2 / 10, y, st.yGC);
            }
        }
    };
    if (st.TipoSezione == Circ) {
        const double R = st.Diam / 2;
        std::vector<double> tagli{0.0, std::numbers::pi};
        if (asse && st.yn > 0 && st.yn < H) tagli.insert(tagli.begin() + 1, std::acos(1 - st.yn / R));
        for (std::size_t i = 0; i + 1 < tagli.size(); ++i)
            pezzo(tagli[i], tagli[i + 1], 64, [&](double t) {
                return std::pair{R * (1 - std::cos(t)), 2 * R * std::sin(t) * R * std::sin(t)};
            });
    } else {
        std::vector<double> tagli{0.0, H};
        if (asse && st.yn > 0 && st.yn < H) tagli.push_back(st.yn);
        const bool alaCompressa = (st.TipoSezione == T && st.M >= 0) || (st.TipoSezione == TRov && st.M < 0);
        if (st.TipoSezione == T || st.TipoSezione == TRov) tagli.push_back(alaCompressa ? st.s : st.h);
        std::sort(tagli.begin(), tagli.end());
        for (std::size_t i = 0; i + 1 < tagli.size(); ++i) {
            if (!(tagli[i + 1] > tagli[i])) continue;
            const double mezzo = (tagli[i] + tagli[i + 1]) / 2;
            const double w = Larghezza(st, mezzo);
            pezzo(tagli[i], tagli[i + 1], 1, [&](double y) { return std::pair{y, w}; });
        }
    }
    IntegraArmature(st, c, r);
    return r;
}

// The stresses of a solved section give back N and 100·|M| to a millionth of the larger of
// 100·|M| and |N|·H, beyond the rounding of the integral's own terms.
void ControllaEquilibrio(const TStatoCalcolo& st, const Caso& k, const std::string& nome) {
    const Risultante r = IntegraEsatto(st);
    const double H = st.AltezzaTotale;
    const double scala = std::max(100 * std::fabs(k.M), std::fabs(k.N) * H);
    EXPECT_NEAR(r.N, k.N, 1e-6 * scala / H + 1e-12 * r.assolutoN) << nome;
    EXPECT_NEAR(r.M, 100 * std::fabs(k.M), 1e-6 * scala + 1e-12 * r.assolutoM) << nome;
}

std::string Nome(const Caso& c) {
    std::ostringstream o;
    o.precision(17);
    o << c.forma << " bo=" << c.bo << " h=" << c.h << " b=" << c.b << " s=" << c.s << " D=" << c.Diam
      << " Asup=" << c.Asup << " Csup=" << c.Csup << " Ainf=" << c.Ainf << " Cinf=" << c.Cinf << " Acir=" << c.Acir
      << " Ccir=" << c.Ccir << " M=" << c.M << " N=" << c.N << " n=" << c.n << " csi=" << c.Csi;
    return o.str();
}

TEST(Equilibrio, StressesIntegrateBackToTheActions) {
    const Caso tb{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 15};
    const Caso tr{.forma = TRov, .bo = 25, .h = 45, .b = 70, .s = 12, .Asup = 12, .Csup = 3, .Ainf = 6, .Cinf = 5};
    const Caso ci{.forma = Circ, .Diam = 50, .Asup = 5, .Ainf = 5, .Acir = 20, .Ccir = 4};
    auto con = [](Caso c, double M, double N, double csi = 0) {
        c.M = M;
        c.N = N;
        c.Csi = csi;
        return c;
    };
    const struct {
        Caso c;
        const char* classe;
    } casi[] = {
        {con(Caso{}, 100, 0), "Flessione"},
        {con(Caso{.Asup = 4, .Ainf = 16}, -100, 0), "Flessione"},
        {con(Caso{}, 100, 0, 0.5), "Flessione"},
        {con(Caso{}, 200, 500), "PF grande eccentricità"},
        {con(Caso{.Asup = 4, .Ainf = 16}, -200, 500, 0.5), "PF grande eccentricità"},
        {con(Caso{}, 50, 1000), "PF piccola eccentricità"},
        {con(Caso{.Asup = 4, .Ainf = 16}, -30, 1500), "PF piccola eccentricità"},
        {con(Caso{}, 200, -100), "TF grande eccentricità"},
        {con(Caso{}, -200, -100, 0.5), "TF grande eccentricità"},
        {con(Caso{.Ainf = 15}, 5, -300), "TF piccola eccentricità"},
        {con(Caso{.Ainf = 15}, -5, -300, 0.5), "TF piccola eccentricità"},
        {con(Caso{.Asup = 8, .Ainf = 0}, 150, 800), "PF grande eccentricità"},
        {con(Caso{}, 150, 1e-13), "PF grande eccentricità"},
        {con(Caso{}, -150, -3e-14, 0.5), "TF grande eccentricità"},
        {con(Caso{}, 17.6405, -100), "TF grande eccentricità"},
        {con(Caso{}, -17.6417, -100, 0.5), "TF grande eccentricità"},
        {con(tb, 150, 300), "PF grande eccentricità"},
        {con(tb, -150, 300), "PF grande eccentricità"},
        {con(tb, 80, 0), "Flessione"},
        {con(tb, -80, 0, 0.5), "Flessione"},
        {con(tb, 10, 1500), "PF piccola eccentricità"},
        {con(tb, 100, -200), "TF grande eccentricità"},
        {con(tb, 2, -300, 0.5), "TF piccola eccentricità"},
        {con(tr, 120, 0), "Flessione"},
        {con(tr, -120, 200, 0.5), "PF grande eccentricità"},
        {con(tr, 60, -150), "TF grande eccentricità"},
        {con(ci, 100, 0), "Flessione"},
        {con(ci, -100, 0, 0.5), "Flessione"},
        {con(ci, 100, 300), "PF grande eccentricità"},
        {con(ci, 10, 2000), "PF piccola eccentricità"},
        {con(ci, 60, -200), "TF grande eccentricità"},
        {con(ci, 100, 1e-12), "PF grande eccentricità"},
        {con(ci, 2, -300), "TF piccola eccentricità"},
        {con(ci, -2, -300, 0.5), "TF piccola eccentricità"},
    };
    for (const auto& k : casi) {
        const TStatoCalcolo st = prova::Analizza(k.c);
        const std::string nome = std::string(k.c.forma) + " M=" + std::to_string(k.c.M) + " N=" +
                                 std::to_string(k.c.N) + " csi=" + std::to_string(k.c.Csi);
        ASSERT_EQ(st.TipoVerifica, k.classe) << nome;
        const Risultante r = Integra(st);
        const double scala = std::fabs(k.c.N) + 100 * std::fabs(k.c.M) / st.AltezzaTotale;
        EXPECT_NEAR(r.N, k.c.N, 2e-4 * scala) << nome;
        EXPECT_NEAR(r.M, 100 * std::fabs(k.c.M), 2e-4 * scala * st.AltezzaTotale) << nome;
    }
}

}  // namespace

namespace {

// Sections where an absolute tolerance on the axis' function means nothing: centimetre sizes, steel
// far larger than the concrete, a noise-level force beside a huge moment, a vanishing n or steel
// that put the axis a hair below the compressed edge.
TEST(Equilibrio, SectionsAtTheEdgesOfScaleAreSolvedOrRefused) {
    const Caso piccola{.bo = 1, .h = 1.5, .Asup = 0.02, .Csup = 0.2, .Ainf = 0.05, .Cinf = 0.2};
    const Caso acciaio{.bo = 5, .h = 8, .Asup = 400, .Csup = 1, .Ainf = 400, .Cinf = 1};
    const Caso cerchio{.forma = Circ, .Diam = 2, .Asup = 0, .Ainf = 0, .Acir = 0.1, .Ccir = 0.3};
    auto con = [](Caso c, double M, double N, double csi = 0) {
        c.M = M;
        c.N = N;
        c.Csi = csi;
        return c;
    };
    const Caso casi[] = {
        con(piccola, 0.01, 0),
        con(piccola, 0.003, 0.5),
        con(piccola, -0.002, -0.3, 0.5),
        con(acciaio, 5, 0),
        con(acciaio, 5, 1000),
        con(acciaio, -8, -500),
        con(cerchio, 0.01, 0),
        con(cerchio, 0.01, 0.2),
        con(Caso{}, 1e6, 1e-3),
        con(Caso{}, 1e9, -1e-2, 0.5),
        con(Caso{.n = 1e-9}, 100, 0),
        con(Caso{.Asup = 0, .Ainf = 1e-9}, 100, 0),
        con(Caso{.Asup = 0, .Ainf = 1e-9}, 100, 10),
        con(Caso{.forma = T, .bo = 0.5, .h = 2, .b = 3, .s = 0.3, .Asup = 0.01, .Csup = 0.1, .Ainf = 0.5,
                 .Cinf = 0.1},
            0.02, 0.1),
    };
    for (const Caso& k : casi) {
        const std::string nome = Nome(k);
        TStatoCalcolo st;
        try {
            st = prova::Analizza(k);
        } catch (const ErroreCalcolo& e) {
            // A refusal must say the axis cannot be found, not hand out a wrong one.
            EXPECT_STREQ(e.what(), MessaggioAsseNeutro) << nome;
            continue;
        }
        ControllaEquilibrio(st, k, nome);
    }
}

// Random sections over every shape and five decades of size, steel, actions and n; every one that
// is solved must be in equilibrium.
TEST(Equilibrio, RandomSectionsThatAreSolvedAreInEquilibrium) {
    std::mt19937_64 gen(20261215);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto decadi = [&](double a, double b) { return std::pow(10.0, u(a, b)); };
    const std::string_view forme[] = {Rett, T, TRov, Circ};
    for (int i = 0; i < 400; ++i) {
        Caso c;
        c.forma = forme[i % 4];
        const double L = decadi(-0.5, 2.5);  // cm
        c.bo = L * u(0.2, 1.5);
        c.h = L * u(0.5, 3);
        c.b = c.bo * u(1, 5);
        c.s = c.h * u(0.05, 0.5);
        c.Diam = L * u(0.5, 3);
        const double H = c.forma == Circ ? c.Diam : c.forma == Rett ? c.h : c.h + c.s;
        const double Ac = c.forma == Circ ? c.Diam * c.Diam * 0.785 : c.bo * c.h;
        c.Csup = H * u(0.02, 0.2);
        c.Cinf = H * u(0.02, 0.2);
        c.Ccir = c.Diam * u(0.05, 0.2);
        c.Asup = i % 7 == 0 ? 0 : Ac * decadi(-4, 1);
        c.Ainf = Ac * decadi(-4, 1);
        c.Acir = c.forma == Circ ? Ac * decadi(-4, 0.5) : 0;
        c.n = decadi(-1, 1.5);
        c.Csi = i % 3 == 0 ? 0 : u(0, 1);
        // Moment as kN·m from a stress of 0.01–1000 N/mm² over the section, and N from a millionth
        // of that to a hundred times it.
        const double sigma = decadi(-2, 3);
        c.M = (i % 2 ? 1 : -1) * sigma * Ac * H / 1000 / 100 * 10;
        c.N = i % 5 == 0 ? 0 : (u(0, 1) < 0.5 ? 1 : -1) * sigma * Ac / 10 * decadi(-6, 2);
        const std::string nome = Nome(c);
        TStatoCalcolo st;
        try {
            st = prova::Analizza(c);
        } catch (const ErroreCalcolo&) {
            continue;
        }
        ControllaEquilibrio(st, c, nome);
    }
}

}  // namespace

namespace {

// The neutral axis a hair below the compressed edge (a trace of steel, a tiny n, a force just beyond
// the core): the compressed zone is a sliver whose static moment and inertia about the axis are
// many orders below the terms that make them up. The stresses still integrate back to the actions.
TEST(Equilibrio, AxisAHairBelowTheCompressedEdge) {
    auto cerchio = [](double Diam, double Acir, double Asup, double Ainf, double n) {
        return Caso{.forma = Circ, .Diam = Diam, .Asup = Asup, .Csup = Diam / 10, .Ainf = Ainf, .Cinf = Diam / 10,
                    .Acir = Acir, .Ccir = Diam / 10, .n = n};
    };
    auto con = [](Caso c, double M, double N, double csi = 0) {
        c.M = M;
        c.N = N;
        c.Csi = csi;
        return c;
    };
    const Caso casi[] = {
        con(cerchio(100, 1e-7, 0, 0, 15), 10, 0),
        con(cerchio(100, 1e-4, 0, 0, 0.01), -50, 0),
        con(cerchio(3, 0, 2e-8, 5e-11, 0.002), 0.0084, 7e-6),
        con(cerchio(1000, 3e-6, 0, 0, 0.008), 8.8e4, -0.18),
        con(cerchio(300, 4e-5, 3e-6, 3e-6, 0.01), 8e4, 0.48),
        con(cerchio(1, 1e-11, 0, 0, 1), 1e-6, 0),
        con(Caso{.Asup = 0, .Ainf = 1e-7}, 100, 0),
        con(Caso{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 0, .Ainf = 1e-7}, -30, 0),
        con(Caso{.bo = 1e4, .h = 1e4, .Asup = 0, .Csup = 50, .Ainf = 1e-3, .Cinf = 50}, 1e3, 0),
    };
    for (const Caso& k : casi) {
        const std::string nome = Nome(k);
        const TStatoCalcolo st = prova::Analizza(k);
        EXPECT_LT(st.yn, 2e-4 * st.AltezzaTotale) << nome;
        ControllaEquilibrio(st, k, nome);
    }
}

}  // namespace
