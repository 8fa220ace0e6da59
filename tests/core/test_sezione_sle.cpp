// The generic section's cracked elastic solution: the first tab's stresses in one plane, the
// continuous ring against 36 bars, equilibrium and symmetry over a table of cases.
#include "core/sezione/generatori.h"
#include "core/sezione/sle_sezione.h"
#include "core/stato/errori.h"
#include "sezioni_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace velmor;
using namespace velmor::sezione;

namespace {

// A rectangle or T of the first tab with its steel as two bars each side.
Sezione DaPrimaScheda(const prova::Caso& c) {
    Sezione s;
    double H = c.h, larghezza = c.bo;
    if (c.forma == didascalia::SezioneT) {
        s.regioni.push_back(SezioneT(c.b, c.s, c.bo, c.h));
        H += c.s;
        larghezza = c.b;
    } else {
        s.regioni.push_back(Rettangolo(c.bo, c.h));
    }
    for (const auto& [A, y] : {std::pair{c.Asup, H - c.Csup}, std::pair{c.Ainf, c.Cinf}}) {
        if (A <= 0) continue;
        s.barre.push_back({larghezza / 2 - c.bo / 4, y, A / 2});
        s.barre.push_back({larghezza / 2 + c.bo / 4, y, A / 2});
    }
    return Prepara(s, false);
}

}  // namespace

TEST(SezioneElastica, TensioniDellaPrimaScheda) {
    const prova::Caso casi[] = {
        {.M = 120, .N = 0},
        {.M = 120, .N = 300},
        {.M = -80, .N = 150},
        {.M = 60, .N = -40},
        {.Asup = 4, .Ainf = 16, .M = 150, .N = 100},
        {.forma = didascalia::SezioneT, .bo = 30, .h = 50, .b = 100, .s = 12, .Asup = 4, .Ainf = 18, .M = 250, .N = 0},
        {.forma = didascalia::SezioneT, .bo = 30, .h = 50, .b = 100, .s = 12, .Asup = 4, .Ainf = 18, .M = 200, .N = 500},
        {.forma = didascalia::SezioneT, .bo = 25, .h = 40, .b = 80, .s = 10, .Asup = 6, .Ainf = 12, .M = -90, .N = 50},
    };
    for (const prova::Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.forma << " M " << c.M << " N " << c.N);
        const TStatoCalcolo st = prova::Analizza(c);
        const Integratore in(DaPrimaScheda(c));
        const EsitoElastico e = ElasticaFessurata(in, c.n, c.N, c.M, 0);
        ASSERT_EQ(e.sigma_s.size(), 4u);
        // The first tab shows stresses with two decimals; top steel first in its fields.
        const double Ht = c.forma == didascalia::SezioneT ? c.h + c.s : c.h;
        const double top = e.sigma0 + e.gx * (Ht - in.yG()), bot = e.sigma0 + e.gx * (0 - in.yG());
        EXPECT_NEAR(std::max(top, 0.0), std::max(st.SigmaCSup, 0.0), 0.005);
        EXPECT_NEAR(std::max(bot, 0.0), std::max(st.SigmaCInf, 0.0), 0.005);
        EXPECT_NEAR(e.sigma_c_max, std::max({st.SigmaCSup, st.SigmaCInf, 0.0}), 0.005);
        EXPECT_NEAR(std::fabs(e.sigma_s[0]), std::fabs(st.SigmaSSup), 0.005);
        EXPECT_NEAR(std::fabs(e.sigma_s[2]), std::fabs(st.SigmaSInf), 0.005);
        EXPECT_NEAR(e.sigma_s[0], e.sigma_s[1], 1e-9);
        EXPECT_NEAR(e.gy, 0, 1e-12);
    }
}

TEST(SezioneElastica, AnelloContinuoControTrentaseiBarre) {
    // The first tab's circle with its continuous ring, and 36 bars of the same total area.
    for (const auto& [M, N] : {std::pair{60.0, 0.0}, std::pair{60.0, 400.0}, std::pair{30.0, 900.0}}) {
        SCOPED_TRACE(::testing::Message() << "M " << M << " N " << N);
        prova::Caso c{.forma = didascalia::SezioneCircolare, .Diam = 50, .Asup = 0, .Ainf = 0, .Acir = 24,
                      .Ccir = 5, .M = M, .N = N};
        const TStatoCalcolo st = prova::Analizza(c);
        Sezione s{{CerchioPieno(50)}, BarreCerchio({25, 25}, 20, 36, 0, 90)};
        for (Barra& b : s.barre) b.area = 24.0 / 36;
        const Integratore in(Prepara(s, false));
        const EsitoElastico e = ElasticaFessurata(in, 15, N, M, 0);
        EXPECT_NEAR(e.sigma_c_max, std::max(st.SigmaCSup, 0.0), 0.005 * std::fabs(st.SigmaCSup));
        // The ring's most tensioned point against the lowest bar (the ring's bottom at angle 270°).
        EXPECT_NEAR(std::fabs(e.sigma_s[18]), std::fabs(st.SigmaCircInf), 0.005 * std::fabs(st.SigmaCircInf) + 0.005);
        EXPECT_DOUBLE_EQ(*std::min_element(e.sigma_s.begin(), e.sigma_s.end()), e.sigma_s[18]);
    }
}

TEST(SezioneElastica, EquilibrioESimmetria) {
    struct Caso {
        const char* nome;
        Sezione s;
    };
    std::vector<Caso> casi;
    casi.push_back({"L", Sezione{{SezioneL(60, 60, 25, 25)}, BarreLati(SezioneL(60, 60, 25, 25).contorno.vertici, 4, 15, 16)}});
    const Regione box = Cassone(200, 120, 25, 20);
    auto bb = BarreLati(box.contorno.vertici, 5, 40, 20);
    const auto bi = BarreLati(box.fori[0].vertici, 5, 40, 20, false);
    bb.insert(bb.end(), bi.begin(), bi.end());
    casi.push_back({"cassone", Sezione{{box}, bb}});
    casi.push_back({"corona", Sezione{{CoronaCircolare(100, 60)}, BarreCerchio({50, 50}, 45, 20, 20)}});
    casi.push_back({"parete", Sezione{{PareteConPilastri(400, 25, 50, 50)},
                                      BarreLati(PareteConPilastri(400, 25, 50, 50).contorno.vertici, 4, 20, 14)}});
    for (const Caso& c : casi) {
        const Integratore in(Prepara(c.s, false));
        double a = 0, b = 0;
        Estensione(in.sezione(), 1, 0, 0, 0, a, b);
        for (double N : {-800.0, -100.0, 0.0, 200.0, 2000.0, 20000.0})
            for (const auto& [Mx, My] : {std::pair{100.0, 0.0}, std::pair{0.0, -150.0}, std::pair{80.0, 60.0},
                                         std::pair{-300.0, 40.0}, std::pair{0.0, 0.0}}) {
                SCOPED_TRACE(::testing::Message() << c.nome << " N " << N << " Mx " << Mx << " My " << My);
                if (N == 0 && Mx == 0 && My == 0) continue;
                EsitoElastico e;
                try {
                    e = ElasticaFessurata(in, 15, N, Mx, My);
                } catch (const ErroreCalcolo&) {
                    ADD_FAILURE() << "non risolto";
                    continue;
                }
                const double scala = std::fabs(N) + (std::fabs(Mx) + std::fabs(My)) / (0.01 * (b - a));
                EXPECT_LE(std::fabs(e.residuo.N) + (std::fabs(e.residuo.Mx) + std::fabs(e.residuo.My)) / (0.01 * (b - a)),
                          1e-7 * scala);
            }
    }
    // A symmetric section: mirrored actions give mirrored stresses.
    const Integratore r(Prepara(Sezione{{Rettangolo(40, 60)}, BarreLati(Rettangolo(40, 60).contorno.vertici, 5, 20, 18)}, false));
    const EsitoElastico p = ElasticaFessurata(r, 15, 300, 120, 70), q = ElasticaFessurata(r, 15, 300, 120, -70);
    EXPECT_NEAR(p.sigma_c_max, q.sigma_c_max, 1e-9);
    EXPECT_NEAR(p.gy, -q.gy, 1e-12);
    EXPECT_NEAR(*p.angolo, -*q.angolo, 1e-9);
}

TEST(SezioneElastica, CasiLimite) {
    const Integratore in(Prepara(Sezione{{Rettangolo(30, 50)}, {{5, 5, 3}, {25, 5, 3}, {5, 45, 3}, {25, 45, 3}}}, false));
    // One bar on the bottom edge cannot carry a tension whose resultant lies above it.
    const Integratore uno(Prepara(Sezione{{Rettangolo(30, 50)}, {{15, 0, 3}}}, false));
    try {
        ElasticaFessurata(uno, 15, -100, -10, 0);
        ADD_FAILURE();
    } catch (const ErroreCalcolo& e) {
        EXPECT_EQ(std::string(e.what()), MessaggioAsseNeutro);
    }
    EXPECT_THROW(ElasticaFessurata(in, 0, 10, 0, 0), ErroreCalcolo);
    const EsitoElastico z = ElasticaFessurata(in, 15, 0, 0, 0);
    EXPECT_EQ(z.stato, StatoSezione::Scarica);
    const EsitoElastico c = ElasticaFessurata(in, 15, 1000, 0, 0);
    EXPECT_EQ(c.stato, StatoSezione::InteramenteCompressa);
    const EsitoElastico t = ElasticaFessurata(in, 15, -100, 0, 0);
    EXPECT_EQ(t.stato, StatoSezione::InteramenteTesa);
    EXPECT_NEAR(t.sigma_s[0], -100 / 0.1 / 12, 1e-9);
}

namespace {

// Bars on one line leave the stiffness singular while no concrete is compressed: steel alone in
// tension, one layer pulling the concrete below it into compression, and a tiny T whose stresses
// run thousands of times its actions.
TEST(SezioneElastica, BarreSuUnaRetta) {
    const Integratore due(Prepara(Sezione{{Rettangolo(30, 50)}, {{15, 46, 10}, {15, 4, 10}}}, false));
    const EsitoElastico t = ElasticaFessurata(due, 15, -300, 10, 0);
    EXPECT_EQ(t.stato, StatoSezione::InteramenteTesa);
    // (Fbot − Ftop)·0,21 m = 10 kNm, Fbot + Ftop = 300 kN.
    EXPECT_NEAR(t.sigma_s[0], -(150 - 10 / 0.42) / 1.0, 1e-9);
    EXPECT_NEAR(t.sigma_s[1], -(150 + 10 / 0.42) / 1.0, 1e-9);
    EXPECT_EQ(t.gy, 0);

    const Integratore uno(Prepara(Sezione{{Rettangolo(30, 50)}, {{15, 4, 10}}}, false));
    const EsitoElastico p = ElasticaFessurata(uno, 15, -600, 0, 0);
    EXPECT_EQ(p.stato, StatoSezione::Parzializzata);
    EXPECT_GT(p.sigma0 - 25 * p.gx, 0);  // the bottom edge compressed
    EXPECT_LT(p.sigma_s[0], 0);
    EXPECT_LE(std::fabs(p.residuo.N) + std::fabs(p.residuo.Mx) / 0.5, 1e-7 * 600);

    Sezione t3{{SezioneT(8.555, 0.3449, 2.084, 1.021)}, {{4.2775, 1.3659 - 0.1096, 0.5329}, {4.2775, 0.2303, 0.0004352}}};
    const EsitoElastico q = ElasticaFessurata(Integratore(Prepara(t3, false)), 15, 0.09581, 0.038, 0);
    EXPECT_EQ(q.stato, StatoSezione::Parzializzata);
    EXPECT_LT(q.sigma_s[1], -1e4);
    EXPECT_LE(std::fabs(q.residuo.N) + std::fabs(q.residuo.Mx) / 0.013659, 1e-6 * (0.09581 + 0.038 / 0.013659));
}

}  // namespace

namespace {

// 0,0044 cm² of tension steel under a web 39 cm wide: the stresses run ten thousand times the
// actions' scale, and the energy's rounding hides the last steps to equilibrium.
TEST(SezioneElastica, TensioniMoltoMaggioriDelleAzioni) {
    const double b = 48.165303488234478, s = 19.325011259789399, bo = 38.806367446303234, h = 7.9048619540528682;
    const Sezione t{{SezioneTRovescia(b, s, bo, h)},
                    {{b / 2, s + h - 1.5280645956872241, 2.7286737657909375}, {b / 2, 3.3541772890334478, 0.0043718398685798727}}};
    const EsitoElastico e = ElasticaFessurata(Integratore(Prepara(t, false)), 15, 15.371390010869277, 44.763500716093617, 0);
    EXPECT_EQ(e.stato, StatoSezione::Parzializzata);
    EXPECT_LT(e.sigma_s[1], -1e5);
    EXPECT_LE(std::fabs(e.residuo.N) + std::fabs(e.residuo.Mx) / 0.27, 1e-6 * (15.37 + 44.76 / 0.27));
}

}  // namespace
