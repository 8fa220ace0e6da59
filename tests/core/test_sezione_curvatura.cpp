// Moment–curvature of the generic section: first yield by hand on the cracked rectangle, the
// equilibrium of every point, the confined law by hand, each end reached by a case built for it,
// the grid's independence, the symmetry of the senses, the demand and the refusals.
#include "core/sezione/curvatura.h"
#include "core/sezione/generatori.h"
#include "core/stato/errori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::sezione;

namespace {

// Column 40 × 40 with 12 bars Ø16 at 5 cm, the core 32 × 32 inside the hoops' centre lines.
Sezione Pilastro() {
    return Prepara({{Rettangolo(40, 40)}, BarreLati(Rettangolo(40, 40).contorno.vertici, 5, 16, 16)}, true);
}

NucleoConfinato NucleoPilastro(const ntc::MaterialiNTC& mat, double sigma2) {
    return {NucleoDi(false, 32, 32, 0, {20, 20}).contorno, ConfinamentoDaPressione(mat, sigma2)};
}

// Strain of the plane at (x, y).
double Eps(const Piano& p, const Integratore& in, double x, double y) {
    return p.eps0 + p.chix * (y - in.yG()) + p.chiy * (x - in.xG());
}

}  // namespace

// A rectangle 30 × 50 with 10 cm² at d = 46 and no axial force: the bar yields first, with the
// concrete on the parabola; its closed forms give x from C = As·fyd, then χ'yd = εyd/(d − x) and
// M'yd = As·fyd·(d − x + x·ξ), ξ the block's centroid from the axis.
TEST(SezioneCurvatura, PrimoSnervamentoAMano) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    const double b = 30, d = 46, As = 10;
    const SLUSezione slu(Prepara({{Rettangolo(b, 50)}, {{15, 4, As}}}, true), mat);
    const CurvaMomentoCurvatura c = MomentoCurvatura(slu, mat).Curva(0, 1, 0);

    const double fcd = 0.85 * 25 / 1.5, fyd = 450 / 1.15, eyd = fyd / 200000, C = 0.1 * As * fyd;  // kN
    double lo = 0, hi = d, x = 0, eta = 0;
    for (int i = 0; i < 200; ++i) {
        x = (lo + hi) / 2;
        eta = eyd * x / (d - x) / 0.002;
        const double forza = 0.1 * b * x * fcd * (eta - eta * eta / 3);
        (forza > C ? hi : lo) = x;
    }
    ASSERT_LT(eta, 1.0);  // the concrete still below εc2
    const double xi = (2 * eta / 3 - eta * eta / 4) / (eta - eta * eta / 3);
    EXPECT_EQ(c.snervamento, Snervamento::Acciaio);
    EXPECT_NEAR(c.chi_yd_primo, eyd / (d - x), 1e-9 * c.chi_yd_primo);
    EXPECT_NEAR(c.M_yd_primo, C * (d - x + x * xi) / 100, 1e-7 * c.M_yd_primo);
    // χyd scales χ'yd to MRd; μχ = χu/χyd.
    ASSERT_TRUE(c.MRd && c.chi_yd && c.mu);
    EXPECT_NEAR(*c.chi_yd, *c.MRd / c.M_yd_primo * c.chi_yd_primo, 1e-12);
    EXPECT_NEAR(*c.mu, c.chi_u / *c.chi_yd, 1e-12);
    ASSERT_EQ(c.bilineare.size(), 3u);
    EXPECT_DOUBLE_EQ(c.bilineare[1][0], *c.chi_yd);
    EXPECT_DOUBLE_EQ(c.bilineare[2][1], *c.MRd);
}

// Every point in equilibrium with NEd to the bending check's tolerance, χ rising from 0, at least
// 100 points; the end's strain where it says.
TEST(SezioneCurvatura, EquilibrioEFineDiOgniCaso) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    const ntc::MaterialiNTC matA = ntc::MaterialiDa("C25/30", "B450A");
    struct Caso {
        const char* nome;
        Sezione s;
        ntc::MaterialiNTC mat;
        std::optional<double> sigma2;
        double quota;  // NEd / NRd,max
        double mx, my;
        FineCurva fine;
    };
    const Regione L = SezioneL(60, 60, 25, 25);
    const Caso casi[] = {
        {"rettangolo εcu", Prepara({{Rettangolo(30, 50)}, {{15, 4, 10}, {15, 46, 4}}}, true), mat, {}, 0.2, 1, 0,
         FineCurva::Calcestruzzo},
        {"poca armatura εud", Prepara({{Rettangolo(30, 50)}, {{15, 4, 2}, {15, 46, 2}}}, true), matA, {}, 0.0, 1, 0,
         FineCurva::Acciaio},
        {"L obliqua", Prepara({{L}, BarreLati(L.contorno.vertici, 4, 15, 16)}, true), mat, {}, 0.3, 120, 70,
         FineCurva::Calcestruzzo},
        {"cerchio", Prepara({{CerchioPieno(50)}, BarreCerchio({25, 25}, 20, 16, 16)}, true), mat, {}, 0.4, 0, -1,
         FineCurva::Calcestruzzo},
        {"confinato εcu,c", Pilastro(), mat, 1.0, 0.1, 1, 0, FineCurva::CalcestruzzoConfinato},
        {"confinato caduta", Pilastro(), mat, 0.3, 0.5, 1, 0, FineCurva::Caduta},
        {"confinato εud", Pilastro(), mat, 3.0, 0.1, 1, 0, FineCurva::Acciaio},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const SLUSezione slu(k.s, k.mat);
        std::optional<NucleoConfinato> nucleo;
        if (k.sigma2) nucleo = NucleoPilastro(k.mat, *k.sigma2);
        const double NEd = k.quota * slu.NRdMax();
        const CurvaMomentoCurvatura c = MomentoCurvatura(slu, k.mat, nucleo).Curva(NEd, k.mx, k.my);
        ASSERT_GE(c.punti.size(), 100u);
        EXPECT_EQ(c.punti.front().chi, 0.0);
        const double tol = 1e-9 * (slu.NRdMax() - slu.NRdMin());
        for (std::size_t i = 0; i < c.punti.size(); ++i) {
            EXPECT_NEAR(c.punti[i].N, NEd, tol) << i;
            if (i > 0) {
                EXPECT_GT(c.punti[i].chi, c.punti[i - 1].chi) << i;
            }
        }
        EXPECT_EQ(c.fine, k.fine);
        EXPECT_EQ(c.chi_u, c.punti.back().chi);
        const Integratore& in = slu.integratore();
        const Piano& p = c.punti.back().piano;
        double eCls = -HUGE_VAL, eNucleo = -HUGE_VAL, eBarra = HUGE_VAL;
        for (const Barra& b : in.sezione().barre) eBarra = std::min(eBarra, Eps(p, in, b.x, b.y));
        const auto& reg = in.sezione().regioni[0].contorno;
        if (reg.EPoligono()) {
            for (const Punto& v : reg.vertici) eCls = std::max(eCls, Eps(p, in, v.x, v.y));
        } else {
            const double k2 = std::hypot(p.chix, p.chiy);
            eCls = Eps(p, in, reg.centro.x, reg.centro.y) + k2 * reg.raggio;
        }
        for (const double x : {4.0, 36.0})
            for (const double y : {4.0, 36.0}) eNucleo = std::max(eNucleo, Eps(p, in, x, y));
        switch (k.fine) {
            case FineCurva::Calcestruzzo: EXPECT_NEAR(eCls, k.mat.eps_cu, 1e-12); break;
            case FineCurva::CalcestruzzoConfinato:
                EXPECT_NEAR(eNucleo, ConfinamentoDaPressione(k.mat, *k.sigma2).eps_cu_c, 1e-12);
                break;
            case FineCurva::Acciaio: EXPECT_NEAR(eBarra, -k.mat.eps_ud, 1e-12); break;
            case FineCurva::Caduta: {
                EXPECT_NEAR(c.M_u, 0.85 * c.M_max, 1e-8 * c.M_max);
                // Above 85 % of the peak up to the end; the peak before it.
                for (const PuntoCurva& q : c.punti)
                    if (q.chi > c.chi_max) {
                        EXPECT_GE(q.M, c.M_u - 1e-8 * c.M_max);
                    }
                EXPECT_LT(c.chi_max, c.chi_u);
                break;
            }
        }
        // Without confinement, ended on the concrete, the last point is the bending check's MRd.
        if (k.fine == FineCurva::Calcestruzzo && c.MRd) {
            EXPECT_NEAR(c.M_u, *c.MRd, 1e-6 * *c.MRd);
        }
    }
}

// The confined law by hand: hoops Ø8 at 10 cm with 2 + 2 legs round a core 32 × 32 restraining
// 8 bars 16 cm apart; a typed σ2 above 0,05·fck; a circular core D0 = 40 with hoops Ø10 at 8.
TEST(SezioneCurvatura, ConfinamentoAMano) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    Staffe st;
    st.diametro = 8;
    st.passo = 10;
    st.distanze_barre = std::vector<double>(8, 16.0);
    const Confinamento r = ConfinamentoDaStaffe(mat, st, NucleoDi(false, 32, 32, 0, {0, 0}));
    // ρw = 0,50265·(2·32 + 2·32)/(32·32·10); αn = 1 − 8·16²/(6·32²) = 2/3; αs = (1 − 10/64)².
    EXPECT_NEAR(r.rho_w, 0.0062831853, 1e-10);
    EXPECT_NEAR(r.alfa_n, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(r.alfa_s, 0.7119140625, 1e-12);
    EXPECT_NEAR(r.sigma2, 0.58344626, 1e-8);
    EXPECT_NEAR(r.fck_c, 27.917231, 1e-6);        // 25·(1 + 5·σ2/25)
    EXPECT_NEAR(r.fcd_c, 15.819764, 1e-6);        // 0,85·fck,c/1,5
    EXPECT_NEAR(r.eps_c2_c, 0.00249399, 1e-8);    // 0,002·(fck,c/fck)²
    EXPECT_NEAR(r.eps_cu_c, 0.00816757, 1e-8);    // 0,0035 + 0,2·σ2/fck

    const Confinamento t = ConfinamentoDaPressione(mat, 2.5);  // σ2/fck = 0,1
    EXPECT_NEAR(t.fck_c, 34.375, 1e-12);                         // 25·(1,125 + 2,5·0,1)
    EXPECT_NEAR(t.eps_c2_c, 0.00378125, 1e-12);
    EXPECT_NEAR(t.eps_cu_c, 0.0235, 1e-12);
    // At σ2 = 0,05·fck both branches give 1,25·fck.
    EXPECT_NEAR(ConfinamentoDaPressione(mat, 1.25).fck_c, 31.25, 1e-12);

    Staffe sc;
    sc.diametro = 10;
    sc.passo = 8;
    const Confinamento c = ConfinamentoDaStaffe(mat, sc, NucleoDi(true, 0, 0, 40, {0, 0}));
    EXPECT_NEAR(c.rho_w, 0.0098174770, 1e-10);  // 4·0,7854/(40·8)
    EXPECT_EQ(c.alfa_n, 1.0);
    EXPECT_NEAR(c.alfa_s, 0.81, 1e-12);
    EXPECT_NEAR(c.sigma2, 1.55585669, 1e-7);
    // Wide spacing confines nothing.
    sc.passo = 100;
    EXPECT_EQ(ConfinamentoDaStaffe(mat, sc, NucleoDi(true, 0, 0, 40, {0, 0})).sigma2, 0.0);
}

// χu, χyd and μχ do not depend on the number of points; the points do.
TEST(SezioneCurvatura, IndipendenteDalNumeroDiPunti) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    const SLUSezione slu(Pilastro(), mat);
    for (const std::optional<double> sigma2 : {std::optional<double>(), std::optional<double>(0.3)}) {
        std::optional<NucleoConfinato> n;
        if (sigma2) n = NucleoPilastro(mat, *sigma2);
        const MomentoCurvatura mc(slu, mat, n);
        const CurvaMomentoCurvatura a = mc.Curva(0.5 * slu.NRdMax(), 1, 0, 100);
        const CurvaMomentoCurvatura b = mc.Curva(0.5 * slu.NRdMax(), 1, 0, 400);
        EXPECT_GE(b.punti.size(), 400u);
        ASSERT_TRUE(a.mu && b.mu);
        EXPECT_EQ(a.fine, b.fine);
        EXPECT_NEAR(*a.mu, *b.mu, 1e-6 * *a.mu);
        EXPECT_NEAR(a.chi_u, b.chi_u, 1e-6 * a.chi_u);
        EXPECT_NEAR(a.M_max, b.M_max, 1e-9 * a.M_max);
        EXPECT_DOUBLE_EQ(a.chi_yd_primo, b.chi_yd_primo);
    }
}

// A doubly symmetric section: the same curve bent either way, straight or oblique, confined or not.
TEST(SezioneCurvatura, SimmetricaNeiDueVersi) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C30/37", "B450C");
    const SLUSezione slu(Pilastro(), mat);
    for (const bool confinato : {false, true}) {
        std::optional<NucleoConfinato> n;
        if (confinato) n = NucleoPilastro(mat, 0.8);
        const MomentoCurvatura mc(slu, mat, n);
        for (const auto& [mx, my] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{1.0, 1.0}}) {
            SCOPED_TRACE(std::to_string(mx) + ", " + std::to_string(my) + (confinato ? " confinato" : ""));
            const CurvaMomentoCurvatura a = mc.Curva(0.3 * slu.NRdMax(), mx, my);
            const CurvaMomentoCurvatura b = mc.Curva(0.3 * slu.NRdMax(), -mx, -my);
            ASSERT_EQ(a.punti.size(), b.punti.size());
            for (std::size_t i = 0; i < a.punti.size(); ++i) {
                EXPECT_NEAR(a.punti[i].chi, b.punti[i].chi, 1e-7 * a.chi_u);
                EXPECT_NEAR(a.punti[i].M, b.punti[i].M, 1e-7 * a.M_max);
            }
            EXPECT_EQ(a.fine, b.fine);
            EXPECT_NEAR(*a.mu, *b.mu, 1e-7 * *a.mu);
        }
    }
}

TEST(SezioneCurvatura, DuttilitaRichiesta) {
    struct Caso {
        double q0, T1, TC, atteso;
    } casi[] = {
        {3.0, 0.8, 0.5, 6.0},                   // T1 ≥ TC: 1,2·(2·3 − 1)
        {3.0, 0.5, 0.5, 6.0},                   // at TC both forms agree
        {3.0, 0.25, 0.5, 1.2 * (1 + 2 * 2 * 2)},  // 1,2·[1 + 2·(q0 − 1)·TC/T1]
        {1.0, 0.3, 0.6, 1.2},
    };
    for (const Caso& c : casi) EXPECT_NEAR(DuttilitaRichiesta(c.q0, c.T1, c.TC), c.atteso, 1e-12);
    const auto messaggio = [](auto f) {
        try {
            f();
        } catch (const ErroreCalcolo& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(messaggio([] { DuttilitaRichiesta(0.9, 1, 0.5); }),
              "Attenzione: il fattore di comportamento di base q0 deve essere almeno 1");
    EXPECT_EQ(messaggio([] { DuttilitaRichiesta(3, 0, 0.5); }),
              "Attenzione: i periodi T1 e TC devono essere maggiori di zero");
}

TEST(SezioneCurvatura, Rifiuti) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    const SLUSezione slu(Pilastro(), mat);
    const auto messaggio = [](auto f) {
        try {
            f();
        } catch (const ErroreCalcolo& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    const std::string fuori = "Attenzione: con NEd fuori da (NRd,min; NRd,max) la sezione non ha curva momento-curvatura";
    const MomentoCurvatura mc(slu, mat);
    EXPECT_EQ(messaggio([&] { mc.Curva(slu.NRdMax(), 1, 0); }), fuori);
    EXPECT_EQ(messaggio([&] { mc.Curva(slu.NRdMin() - 1, 1, 0); }), fuori);
    EXPECT_EQ(messaggio([&] { mc.Curva(std::nan(""), 1, 0); }),
              "Attenzione: le azioni di calcolo NEd, MEdx e MEdy devono essere numeri finiti");
    // A core beyond the concrete.
    const NucleoConfinato fuoriNucleo{NucleoDi(false, 50, 30, 0, {20, 20}).contorno, ConfinamentoDaPressione(mat, 1)};
    EXPECT_EQ(messaggio([&] { MomentoCurvatura(slu, mat, fuoriNucleo); }),
              "Attenzione: il nucleo confinato deve stare dentro una regione di calcestruzzo e non contenere fori");
    EXPECT_EQ(messaggio([&] { ConfinamentoDaPressione(mat, -1); }),
              "Attenzione: la pressione laterale di confinamento σ2 deve essere un numero non negativo");
    Staffe st;
    st.diametro = 8;
    EXPECT_EQ(messaggio([&] { ConfinamentoDaStaffe(mat, st, NucleoDi(false, 30, 30, 0, {0, 0})); }),
              "Attenzione: il passo delle staffe deve essere maggiore di zero");
    // A core whose outline is no polygon: its own fault named.
    const NucleoConfinato piatto{Contorno::Poligono({{5, 5}, {30, 5}}), ConfinamentoDaPressione(mat, 1)};
    EXPECT_EQ(messaggio([&] { MomentoCurvatura(slu, mat, piatto); }),
              "Attenzione: il contorno del nucleo confinato non è valido (il poligono della regione 1 ha meno di 3 "
              "vertici)");
    // A box's core enclosing its hole.
    const Regione box = Cassone(100, 100, 20, 20);
    const Sezione sb = Prepara({{box}, BarreLati(box.contorno.vertici, 5, 20, 16)}, true);
    const SLUSezione slub(sb, mat);
    const NucleoConfinato conForo{NucleoDi(false, 90, 90, 0, {50, 50}).contorno, ConfinamentoDaPressione(mat, 1)};
    EXPECT_EQ(messaggio([&] { MomentoCurvatura(slub, mat, conForo); }),
              "Attenzione: il nucleo confinato deve stare dentro una regione di calcestruzzo e non contenere fori");
}

// Near NRd,max the curve is short and its peak's neighbours a few ulps apart: the search of the
// peak ends all the same, and every figure is finite.
TEST(SezioneCurvatura, VicinoANRdMax) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C90/105", "B450C");
    const Regione r = Rettangolo(30, 60);
    const SLUSezione slu(Prepara({{r}, BarreLati(r.contorno.vertici, 4, 15, 16)}, true), mat);
    Staffe st;
    st.diametro = 8;
    st.passo = 200;
    st.distanze_barre = {34.7, 30.0, 6.9, 16.9};
    const Nucleo n = NucleoDi(false, 28, 52, 0, {15, 30});
    const MomentoCurvatura mc(slu, mat, NucleoConfinato{n.contorno, ConfinamentoDaStaffe(mat, st, n)});
    for (const double f : {0.99, 0.9999}) {
        SCOPED_TRACE(f);
        const CurvaMomentoCurvatura c = mc.Curva(f * slu.NRdMax(), -1, 0);
        EXPECT_GE(c.punti.size(), 100u);
        for (const PuntoCurva& p : c.punti) EXPECT_TRUE(std::isfinite(p.M) && std::isfinite(p.chi));
        EXPECT_TRUE(std::isfinite(c.chi_u) && c.chi_u > 0);
    }
    try {
        mc.Curva((1 - 1e-9) * slu.NRdMax(), -1, 0);
        ADD_FAILURE() << "una curva ridotta a un punto";
    } catch (const ErroreCalcolo& e) {
        EXPECT_STREQ(e.what(), "Attenzione: NEd è così vicino a NRd,max o a NRd,min che la curva momento-curvatura si "
                               "riduce a un punto");
    }
}
