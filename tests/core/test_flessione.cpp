// Bending with axial force: properties, classes, neutral axis, stresses, and the faults they guard.
#include "core/flessione/flessione.h"
#include "core/flessione/sezione.h"
#include "core/stato/errori.h"
#include "sezioni_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace velmor;
using prova::Caso;

namespace {

constexpr auto T = didascalia::SezioneT;
constexpr auto TRov = didascalia::SezioneTRovescia;
constexpr auto Circ = didascalia::SezioneCircolare;

TEST(ProprietaSezione, WorkedRectangle) {
    const struct {
        const char* nome;
        Caso c;
        double Aic, yG, Jic;
    } casi[] = {
        {"compressed", Caso{.M = 10, .N = 1}, 1800, 25, 444800},
        {"N = 0 counts as compressed", Caso{.M = 10}, 1800, 25, 444800},
        {"tension, steel only", Caso{.M = 10, .N = -1}, 20, 25, 8820},
        {"tension, concrete reacting", Caso{.M = 10, .N = -1, .Csi = 0.5}, 2100, 25, 312500 + 2 * 30 * 10 * 21 * 21},
    };
    for (const auto& k : casi) {
        TStatoCalcolo st = prova::Prepara(k.c);
        prova::Proprieta(st);
        EXPECT_DOUBLE_EQ(st.AltezzaTotale, 50) << k.nome;
        EXPECT_DOUBLE_EQ(st.Acalc, 1500) << k.nome;
        EXPECT_DOUBLE_EQ(st.Atot, 20) << k.nome;
        EXPECT_DOUBLE_EQ(st.Aic, k.Aic) << k.nome;
        EXPECT_DOUBLE_EQ(st.yG, k.yG) << k.nome;
        EXPECT_NEAR(st.Jic, k.Jic, 1e-6) << k.nome;
    }
}

TEST(ProprietaSezione, TLayoutsFollowTheSignOfM) {
    const Caso base{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 15};
    Caso pos = base, neg = base, rov = base;
    pos.M = 0;
    neg.M = -1;
    rov.forma = TRov;
    rov.M = -1;
    TStatoCalcolo a = prova::Prepara(pos), b = prova::Prepara(neg), c = prova::Prepara(rov);
    prova::Proprieta(a);
    prova::Proprieta(b);
    prova::Proprieta(c);
    EXPECT_DOUBLE_EQ(a.Acalc, 1600);
    EXPECT_DOUBLE_EQ(b.Acalc, 1600);
    EXPECT_DOUBLE_EQ(a.AltezzaTotale, 50);
    EXPECT_NEAR(a.yGC, (80 * 100 / 2.0 + 20 * 40 * 30) / 1600, 1e-12);  // flange at the compressed edge
    EXPECT_NEAR(b.yGC, (20 * 1600 / 2.0 + 800 * 45) / 1600, 1e-12);      // web at the compressed edge
    EXPECT_NEAR(a.yGC + b.yGC, 50, 1e-12);
    EXPECT_NEAR(c.yGC, a.yGC, 1e-12);  // inverted T with M < 0 is the flange-side layout again
}

TEST(ProprietaSezione, FlangeSideTWithCentroidInTheFlange) {
    // Wide, thick flange: yG lies in the flange, and the signed cubes still give the inertia.
    TStatoCalcolo st = prova::Prepara(Caso{.forma = T, .bo = 10, .h = 20, .b = 100, .s = 20, .Asup = 0, .Ainf = 0,
                                           .M = 1, .N = 1});
    prova::Proprieta(st);
    const double yG = (100 * 20 * 10 + 10 * 20 * 30) / 2200.0;
    ASSERT_LT(yG, 20);
    const double J = 100 * 20 * 20 * 20 / 12.0 + 2000 * (yG - 10) * (yG - 10) + 10 * 20 * 20 * 20 / 12.0 +
                     200 * (30 - yG) * (30 - yG);
    EXPECT_NEAR(st.yG, yG, 1e-12);
    EXPECT_NEAR(st.Jic, J, 1e-6);
}

TEST(ProprietaSezione, Circle) {
    TStatoCalcolo st = prova::Prepara(
        Caso{.forma = Circ, .Diam = 20, .Asup = 0, .Ainf = 0, .Acir = 12, .Ccir = 3, .M = 1, .N = 1});
    prova::Proprieta(st);
    EXPECT_DOUBLE_EQ(st.Acalc, 314.15926);
    EXPECT_DOUBLE_EQ(st.Atot, 12);
    EXPECT_DOUBLE_EQ(st.yG, 10);
    EXPECT_NEAR(st.Jic, 3.1415926 * 1e4 / 4 + 15 * 12 * 49 / 2.0, 1e-6);
    st.N = -1;
    prova::Proprieta(st);
    EXPECT_DOUBLE_EQ(st.Aic, 12);
    EXPECT_DOUBLE_EQ(st.yG, 10);
}

TEST(Classificazione, WorkedCases) {
    const struct {
        Caso c;
        double ex, w1, w2;
        const char* classe;
    } casi[] = {
        {Caso{.M = 50, .N = 1000}, 5, 444800 / 45000.0, 444800 / 45000.0, "PF piccola eccentricità"},
        {Caso{.M = 100, .N = 1000}, 10, 444800 / 45000.0, 444800 / 45000.0, "PF grande eccentricità"},
        {Caso{.M = 50, .N = -1000}, 5, 17.64, 17.64, "TF piccola eccentricità"},
        {Caso{.M = 20}, 1e12, 444800 / 45000.0, 444800 / 45000.0, "Flessione"},
        {Caso{.M = -20}, -1e12, 444800 / 45000.0, 444800 / 45000.0, "Flessione"},
        {Caso{.M = 200, .N = 500}, 40, 444800 / 45000.0, 444800 / 45000.0, "PF grande eccentricità"},
    };
    for (const auto& k : casi) {
        TStatoCalcolo st = prova::Prepara(k.c);
        prova::Proprieta(st);
        EXPECT_NEAR(st.ex, k.ex, 1e-9) << k.classe;
        EXPECT_NEAR(st.w1, k.w1, 1e-9) << k.classe;
        EXPECT_NEAR(st.w2, k.w2, 1e-9) << k.classe;
        EXPECT_EQ(st.TipoVerifica, k.classe);
    }
}

TEST(Classificazione, TiesAreSmallAndNoActionsKeepsTheClass) {
    TStatoCalcolo st = prova::Prepara(Caso{.M = 50, .N = 1000});
    prova::Proprieta(st);
    st.ex = st.w1;
    CalcoloFlessione(st).ClassificaVerifica();
    EXPECT_EQ(st.TipoVerifica, "PF piccola eccentricità");
    st.ex = -st.w2;
    CalcoloFlessione(st).ClassificaVerifica();
    EXPECT_EQ(st.TipoVerifica, "PF piccola eccentricità");
    st.M = 0;
    st.N = 0;
    st.TipoVerifica = ClasseVerifica::TFGrandeEcc;
    CalcoloFlessione(st).ClassificaVerifica();
    EXPECT_EQ(st.TipoVerifica, "TF grande eccentricità");
}

TEST(Classificazione, MirroredSectionsClassifyAlike) {
    TStatoCalcolo a = prova::Prepara(Caso{.Asup = 5, .Ainf = 15, .M = -50, .N = 300});
    TStatoCalcolo b = prova::Prepara(Caso{.Asup = 15, .Ainf = 5, .M = 50, .N = 300});
    prova::Proprieta(a);
    prova::Proprieta(b);
    EXPECT_DOUBLE_EQ(a.ex, b.ex);
    EXPECT_DOUBLE_EQ(a.w1, b.w1);
    EXPECT_DOUBLE_EQ(a.w2, b.w2);
    EXPECT_EQ(a.TipoVerifica, b.TipoVerifica);
}

TEST(AsseNeutro, WorkedDepths) {
    const struct {
        const char* nome;
        Caso c;
        double yn;
    } casi[] = {
        {"rectangle bending", Caso{.M = 100}, -10 + std::sqrt(600.0)},
        {"rectangle PF large", Caso{.M = 200, .N = 500}, 22.2104},
        {"rectangle TF large", Caso{.M = 200, .N = -100}, 13.1941},
        {"rectangle TF large csi", Caso{.M = 200, .N = -100, .Csi = 0.5}, 20.3870},
        {"T flange side", Caso{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 15, .M = 150, .N = 300},
         18.7555},
        {"T web side", Caso{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 15, .M = -150, .N = 300},
         17.4449},
        {"circle bending", Caso{.forma = Circ, .Diam = 50, .Asup = 5, .Ainf = 5, .Acir = 20, .Ccir = 4, .M = 100}, 16.4650},
        {"circle PF large", Caso{.forma = Circ, .Diam = 50, .Asup = 5, .Ainf = 5, .Acir = 20, .Ccir = 4, .M = 100, .N = 300},
         23.2865},
        {"no bracket: force beyond the compressed bars", Caso{.Asup = 8, .Ainf = 0, .M = 150, .N = 800}, 20.844},
    };
    for (const auto& k : casi) {
        TStatoCalcolo st = prova::Analizza(k.c);
        EXPECT_NEAR(st.yn, k.yn, 5e-4) << k.nome;
        EXPECT_DOUBLE_EQ(st.ynDisegno, st.yn) << k.nome;
    }
    TStatoCalcolo st = prova::Analizza(Caso{.M = 100});
    EXPECT_NEAR(CalcoloFlessione(st).MomentoInerziaReagente(st.yn), 195861, 1);
    EXPECT_LT(std::fabs(CalcoloFlessione(st).MomentoStaticoReagente(st.yn)), 1e-4);
}

TEST(AsseNeutro, SmallEccentricityShowsATextAndKeepsYn) {
    TStatoCalcolo st = prova::Prepara(Caso{.M = 50, .N = 1000});
    prova::Proprieta(st);
    st.yn = 12.34;
    EsitoAsseNeutro e = CalcoloFlessione(st).CalcolaAsseNeutro();
    EXPECT_FALSE(e.asse);
    EXPECT_EQ(e.testo, "Sez. int. compr.");
    EXPECT_DOUBLE_EQ(st.yn, 12.34);
    EXPECT_DOUBLE_EQ(st.ynDisegno, 50);

    st = prova::Prepara(Caso{.M = 5, .N = -300});
    prova::Proprieta(st);
    st.ynDisegno = 7;
    e = CalcoloFlessione(st).CalcolaAsseNeutro();
    EXPECT_EQ(e.testo, "Sez. int. tesa");
    EXPECT_DOUBLE_EQ(st.ynDisegno, 0);
}

TEST(AsseNeutro, UnsolvableCasesRaiseTheCalculationError) {
    const struct {
        const char* nome;
        Caso c;
    } casi[] = {
        {"tie with bottom steel only", Caso{.Asup = 0, .Ainf = 12, .M = 5, .N = -50}},
    };
    for (const auto& k : casi) {
        TStatoCalcolo st = prova::Prepara(k.c);
        prova::Proprieta(st);
        ASSERT_EQ(st.TipoVerifica, "TF grande eccentricità") << k.nome;
        st.SigmaCSup = 1.5;
        try {
            CalcoloFlessione(st).CalcolaAsseNeutro();
            ADD_FAILURE() << k.nome;
        } catch (const ErroreCalcolo& e) {
            EXPECT_STREQ(e.what(),
                         "Attenzione: asse neutro non determinabile: la sezione non equilibra le azioni assegnate");
        }
        EXPECT_DOUBLE_EQ(st.SigmaCSup, 1.5) << "no stress from a meaningless depth";
    }
}

TEST(AsseNeutro, TinyAxialForceEndsAndMatchesPureBending) {
    // |g| < 0.0001 is out of reach of any double here: the bisection must stop when it cannot shrink.
    const TStatoCalcolo st = prova::Analizza(Caso{.M = 37, .N = 0.00001});
    const TStatoCalcolo flessione = prova::Analizza(Caso{.M = 37});
    EXPECT_EQ(st.TipoVerifica, "PF grande eccentricità");
    EXPECT_NEAR(st.yn, flessione.yn, 1e-4);
    EXPECT_NEAR(st.SigmaSInf, flessione.SigmaSInf, 1e-3);
}

TEST(AsseNeutro, TensionJustBeyondTheCoreReachesTheEdge) {
    // w1 = 17,64 cm: past it the axis enters the section from the compressed edge, closer to it
    // than 0.001 cm at first, and the stresses go on from those of the stretched section.
    const struct {
        double M;
        const char* classe;
    } casi[] = {
        {17.6399, "TF piccola eccentricità"}, {17.6401, "TF grande eccentricità"},
        {17.6403, "TF grande eccentricità"},  {17.6405, "TF grande eccentricità"},
        {17.6417, "TF grande eccentricità"},  {-17.6405, "TF grande eccentricità"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.M);
        TStatoCalcolo st = prova::Prepara(Caso{.M = k.M, .N = -100});
        prova::Proprieta(st);
        ASSERT_EQ(st.TipoVerifica, k.classe);
        CalcoloFlessione f(st);
        ASSERT_NO_THROW(f.CalcolaAsseNeutro());
        f.CalcolaTensioni();
        if (st.TipoVerifica == didascalia::TFGrandeEcc) {
            EXPECT_GT(st.yn, 0);
            EXPECT_LT(st.yn, 0.003);
        }
        const double teso = k.M > 0 ? st.SigmaSSup : st.SigmaSInf;  // bars by the compressed edge
        const double lontano = k.M > 0 ? st.SigmaSInf : st.SigmaSSup;
        EXPECT_NEAR(teso, -8.00, 5e-3);
        EXPECT_NEAR(lontano, -92.00, 5e-3);
        EXPECT_NEAR(st.SigmaCSup, 0, 5e-3);
        EXPECT_NEAR(st.SigmaCInf, 0, 5e-3);
    }
}

TEST(AsseNeutro, JustBeyondTheCoreEveryShapeIsSolvedAndContinuous) {
    // An eccentricity a hair beyond the core's edge gives the stresses of the edge itself, where
    // the section is wholly compressed or wholly stretched.
    const Caso tb{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 15};
    const Caso ci{.forma = Circ, .Diam = 50, .Asup = 5, .Ainf = 5, .Acir = 20, .Ccir = 4};
    const Caso as{.Asup = 15, .Ainf = 5};
    auto con = [](Caso c, double M, double N, double csi = 0) {
        c.M = M;
        c.N = N;
        c.Csi = csi;
        return c;
    };
    const Caso casi[] = {
        con(Caso{}, 1, -100),    con(Caso{}, -1, -1000, 0.5), con(as, 1, -100), con(as, -1, -100, 0.3),
        con(tb, 1, -200),        con(tb, -1, -200, 0.5),      con(ci, 1, -300), con(ci, -1, -300, 0.5),
        con(Caso{}, 1, 1000),    con(tb, -1, 500),            con(ci, 1, 800),
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.forma) + " M " + std::to_string(c.M) + " N " + std::to_string(c.N) + " csi " +
                     std::to_string(c.Csi));
        TStatoCalcolo bordo = prova::Prepara(c);
        prova::Proprieta(bordo);
        // |100·M|/|N| that puts the force on the core's edge (ex = w1).
        const double e = c.N > 0 ? bordo.w1 + bordo.yGC - bordo.yG : bordo.w1 - bordo.yGC + bordo.yG;
        for (double oltre : {1e-9, 1e-6}) {
            Caso k = c;
            k.M = (c.M > 0 ? 1 : -1) * e * (1 + oltre) * std::fabs(c.N) / 100;
            TStatoCalcolo st = prova::Prepara(k);
            prova::Proprieta(st);
            ASSERT_TRUE(st.TipoVerifica == didascalia::PFGrandeEcc || st.TipoVerifica == didascalia::TFGrandeEcc);
            CalcoloFlessione f(st);
            ASSERT_NO_THROW(f.CalcolaAsseNeutro()) << oltre;
            f.CalcolaTensioni();
            Caso kb = k;
            kb.M = (c.M > 0 ? 1 : -1) * e * std::fabs(c.N) / 100 * (1 - 1e-12);
            const TStatoCalcolo pic = prova::Analizza(kb);
            ASSERT_TRUE(pic.TipoVerifica == didascalia::PFPiccolaEcc || pic.TipoVerifica == didascalia::TFPiccolaEcc);
            const double scala = 1e-4 * (std::fabs(pic.SigmaSSup) + std::fabs(pic.SigmaSInf));
            EXPECT_NEAR(st.SigmaCSup, pic.SigmaCSup, scala) << oltre;
            EXPECT_NEAR(st.SigmaSSup, pic.SigmaSSup, scala) << oltre;
            EXPECT_NEAR(st.SigmaSInf, pic.SigmaSInf, scala) << oltre;
            EXPECT_NEAR(st.SigmaCInf, pic.SigmaCInf, scala) << oltre;
        }
    }
}

TEST(Tensioni, NoiseLevelAxialForceIsContinuousWithPureBending) {
    // As N -> 0 the stresses tend to those of pure bending, at every scale of N down to the
    // smallest double: they move by a few N/mm² per kN at most, never by rounding noise.
    const Caso tb{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 15};
    const Caso ci{.forma = Circ, .Diam = 50, .Asup = 5, .Ainf = 5, .Acir = 20, .Ccir = 4};
    auto con = [](Caso c, double M, double csi = 0) {
        c.M = M;
        c.Csi = csi;
        return c;
    };
    const Caso sezioni[] = {con(Caso{}, 150), con(Caso{}, -150, 0.5), con(tb, 80), con(tb, -80), con(ci, 100)};
    const double forze[] = {std::numeric_limits<double>::denorm_min(), 1e-310, 1e-300, 1e-20, 3e-14, 1e-13,
                            1e-10, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2};
    for (const Caso& c : sezioni) {
        const TStatoCalcolo flessione = prova::Analizza(c);
        for (double N : forze) {
            for (double segno : {1.0, -1.0}) {
                Caso k = c;
                k.N = segno * N;
                SCOPED_TRACE(std::string(c.forma) + " M " + std::to_string(c.M) + " N " + std::to_string(k.N));
                TStatoCalcolo st = prova::Analizza(k);
                EXPECT_EQ(st.TipoVerifica, segno > 0 ? "PF grande eccentricità" : "TF grande eccentricità");
                const double tolleranza = 1e-5 + 5 * std::fabs(k.N);
                EXPECT_NEAR(st.yn, flessione.yn, 1e-6 + std::fabs(k.N));
                EXPECT_NEAR(st.SigmaCSup, flessione.SigmaCSup, tolleranza);
                EXPECT_NEAR(st.SigmaSSup, flessione.SigmaSSup, tolleranza);
                EXPECT_NEAR(st.SigmaSInf, flessione.SigmaSInf, tolleranza);
                EXPECT_NEAR(st.SigmaCInf, flessione.SigmaCInf, tolleranza);
                EXPECT_NEAR(st.SigmaCircSup, flessione.SigmaCircSup, tolleranza);
                EXPECT_NEAR(st.SigmaCircInf, flessione.SigmaCircInf, tolleranza);
            }
        }
    }
}

TEST(Tensioni, WorkedStresses) {
    const struct {
        const char* nome;
        Caso c;
        double cs, as, ai, ci;
    } casi[] = {
        {"bending", Caso{.M = 100}, 7.40, 80.37, -241.28, 0},
        {"bending M < 0", Caso{.M = -100}, 0, -241.28, 80.37, 7.40},
        {"bending csi", Caso{.M = 100, .Csi = 0.5}, 6.167, 75.42, -104.03, -4.037},
        {"PF small", Caso{.M = 50, .N = 1000}, 8.366, 118.74, 47.92, 2.745},
        {"PF large", Caso{.M = 200, .N = 500}, 16.92, 208.11, -271.87, 0},
        {"TF small", Caso{.Ainf = 15, .M = 5, .N = -300}, 0, -138.10, -107.94, 0},
        {"TF small csi", Caso{.Ainf = 15, .M = 5, .N = -300, .Csi = 0.5}, -1.300, -39.16, -40.74, -1.363},
    };
    for (const auto& k : casi) {
        const TStatoCalcolo st = prova::Analizza(k.c);
        // Two decimals as shown, three for the values the worked cases give to three.
        EXPECT_NEAR(st.SigmaCSup, k.cs, 5e-3) << k.nome;
        EXPECT_NEAR(st.SigmaSSup, k.as, 5e-3) << k.nome;
        EXPECT_NEAR(st.SigmaSInf, k.ai, 5e-3) << k.nome;
        EXPECT_NEAR(st.SigmaCInf, k.ci, 5e-3) << k.nome;
    }
    const TStatoCalcolo tf = prova::Analizza(Caso{.Ainf = 15, .M = 5, .N = -300});
    EXPECT_DOUBLE_EQ(tf.Aic, 25);
    EXPECT_NEAR(tf.yG, 29.2, 1e-12);
    EXPECT_NEAR(tf.Jic, 10584, 1e-6);
    EXPECT_NEAR(tf.ex, -2.533, 1e-3);
}

TEST(Tensioni, UnknownClassComputesNothing) {
    TStatoCalcolo st = prova::Prepara(Caso{.M = 100});
    st.SigmaCSup = 3;
    CalcoloFlessione(st).CalcolaTensioni();  // TipoVerifica still empty
    EXPECT_DOUBLE_EQ(st.SigmaCSup, 3);
}

TEST(SezioniDegeneri, ZeroDivisorsRaiseTheCalculationError) {
    const struct {
        const char* nome;
        Caso c;
    } casi[] = {
        {"no steel in tension, csi 0: Aic = 0", Caso{.Asup = 0, .Ainf = 0, .M = 10, .N = -10}},
        {"T of zero area", Caso{.forma = T, .bo = 0, .h = 40, .b = 0, .s = 10, .M = 10, .N = 10}},
        {"steel only at the compressed edge: yG = 0", Caso{.Asup = 10, .Csup = 0, .Ainf = 0, .M = 10, .N = -10}},
        {"zero depth", Caso{.bo = 30, .h = 0, .Asup = 0, .Ainf = 0, .M = 10, .N = 10}},
    };
    for (const auto& k : casi) {
        EXPECT_THROW(prova::Analizza(k.c), ErroreCalcolo) << k.nome;
    }
}

TEST(LeggiCoefficientiOmog, ReadsTheOptionsAndSetsTheDrawingFlags) {
    TStatoCalcolo st;
    OpzioniPTF o;
    o.CoeffCsi = "0,3";
    LeggiCoefficientiOmog(st, o, false);
    EXPECT_DOUBLE_EQ(st.n, 15);
    EXPECT_DOUBLE_EQ(st.Csi, 0.3);
    EXPECT_EQ(st.DisegnaZonaTesa, 1);
    EXPECT_EQ(st.DisegnaTaglio, 0);
    LeggiCoefficientiOmog(st, o, true);  // shear: always cracked
    EXPECT_DOUBLE_EQ(st.Csi, 0);
    EXPECT_EQ(st.DisegnaZonaTesa, 0);
    EXPECT_EQ(st.DisegnaTaglio, 1);
    o.CoeffCsi = "0,00";
    LeggiCoefficientiOmog(st, o, false);
    EXPECT_EQ(st.DisegnaZonaTesa, 0);
}

TEST(LeggiCoefficientiOmog, RefusesAnNOutsideItsPhysicalRange) {
    // Steel is stiffer than any concrete, and no concrete is a hundredth as stiff as steel: refused
    // in both modes, the state's n untouched.
    for (const char* testo : {"0", "0,00", "-0", "-15", "-1E-300", "1E-300", "0,99", "100,01", "1E300"}) {
        for (bool taglio : {false, true}) {
            SCOPED_TRACE(std::string(testo) + (taglio ? " shear" : " bending"));
            TStatoCalcolo st;
            st.n = 7;
            OpzioniPTF o;
            o.CoeffOmog = testo;
            try {
                LeggiCoefficientiOmog(st, o, taglio);
                ADD_FAILURE();
            } catch (const ErroreCalcolo& e) {
                EXPECT_STREQ(e.what(),
                             "Attenzione: il coefficiente di omogeneizzazione n deve essere compreso tra 1 e 100");
            }
            EXPECT_DOUBLE_EQ(st.n, 7);
        }
    }
    for (const auto& [testo, n] : {std::pair{"1", 1.0}, {"6,89", 6.89}, {"100", 100.0}}) {
        TStatoCalcolo st;
        OpzioniPTF o;
        o.CoeffOmog = testo;
        LeggiCoefficientiOmog(st, o, false);
        EXPECT_DOUBLE_EQ(st.n, n);
    }
}

TEST(LeggiCoefficientiOmog, RefusesACsiOutsideZeroToOneAndBadText) {
    TStatoCalcolo st;
    OpzioniPTF o;
    for (const char* testo : {"-0,5", "5", "1,01", "-1E-300"}) {
        SCOPED_TRACE(testo);
        o.CoeffCsi = testo;
        try {
            LeggiCoefficientiOmog(st, o, false);
            ADD_FAILURE();
        } catch (const ErroreCalcolo& e) {
            EXPECT_STREQ(e.what(), "Attenzione: il coefficiente csi deve essere compreso tra 0 e 1");
        }
        EXPECT_NO_THROW(LeggiCoefficientiOmog(st, o, true));  // shear ignores csi
    }
    o.CoeffCsi = "1";
    LeggiCoefficientiOmog(st, o, false);
    EXPECT_DOUBLE_EQ(st.Csi, 1);
    o.CoeffOmog = "15.00";
    EXPECT_THROW(LeggiCoefficientiOmog(st, o, false), ErroreConversione);
}

}  // namespace
