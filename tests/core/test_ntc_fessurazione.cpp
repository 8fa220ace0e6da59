// NTC 2018 crack control: first cracking, the cracked quantities from the cracked elastic plane,
// each branch of hc,eff, the strain floor, kt, the wide-spacing rule, the whole section in tension,
// the limits and the messages. Expected figures: independent hand calculation from the formulas,
// C25/30 (fctm = 2,5650, Ecm = 31 475,8, αe = 6,3541, fctm/1,2 = 2,1375 N/mm²), B450C, n = 15.
#include "core/ntc/fessurazione_ntc.h"
#include "core/ntc/materiali_ntc.h"
#include "core/stato/errori.h"
#include "sezioni_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>

using namespace velmor;
using namespace velmor::ntc;

namespace {

const MaterialiNTC Mat = MaterialiDa("C25/30", "B450C");

// 30 × 50 with 10 cm² at the bottom, both covers 4 cm.
SezioneNTC Trave() {
    SezioneNTC s;
    s.bo = 30;
    s.h = 50;
    s.Ainf = 10;
    s.Cinf = 4;
    s.Csup = 4;
    return s;
}

SezioneNTC Con(SezioneNTC s, auto modifica) {
    modifica(s);
    return s;
}

DatiFessurazione Azioni(double M, double N, double phi,
                        CombinazioneSLE comb = CombinazioneSLE::Frequente) {
    DatiFessurazione d;
    d.M = M;
    d.N = N;
    d.diametro = phi;
    d.combinazione = comb;
    return d;
}

struct CasoFessurato {
    const char* nome;
    SezioneNTC sez;
    DatiFessurazione dati;
    double x, sigma_s, hc, rho, sr, deps, wk;
};

constexpr auto QP = CombinazioneSLE::QuasiPermanente;

// The beam under 150 kNm, by hand: 15·x² + 150·x − 6900 = 0 → x = 17,0227 cm;
// Jr = 30·x³/3 + 15·10·(46 − x)² = 212 350 cm⁴; σs = 15·15 000·28,977/Jr = 371,97 N/mm².
// hc,eff = min(2,5·4; 32,98/3; 25) = 10; ρeff = 10/300; φ16: 5 bars at 5,5 cm ≤ 5·4 → close;
// sr,max = 3,4·32 + 0,8·0,5·0,425·16/0,0333 = 190,4 mm;
// εsm − εcm = (371,97 − 0,6·2,565·30·(1 + 6,354/30))/200 000 = 1,5801‰; wk = 0,3009 mm.
const CasoFessurato Casi[] = {
    {"flessione, hc = 2,5(H - d), frequente", Trave(), Azioni(150, 0, 16), 17.0227, 371.9707, 10, 1.0 / 30, 190.4,
     1.580113e-3, 0.30085},
    {"quasi permanente: kt = 0,4", Trave(), Azioni(150, 0, 16, QP), 17.0227, 371.9707, 10, 1.0 / 30, 190.4,
     1.673359e-3, 0.31861},
    {"hc = (H - x)/3", Con(Trave(), [](SezioneNTC& s) { s.Cinf = 6; }), Azioni(150, 0, 16), 16.5639, 389.8259,
     11.1454, 0.029908, 267.7463, 1.642948e-3, 0.43989},
    {"minimo 0,6 sigma_s/Es", Trave(), Azioni(40, 0, 16), 17.0227, 99.1922, 10, 1.0 / 30, 190.4, 2.975765e-4,
     0.05666},
    // φ32: 2 bars 22 cm apart > 20: sr,max = 1,3·(50 − 17,0227)·10.
    {"barre distanti", Trave(), Azioni(150, 0, 32), 17.0227, 371.9707, 10, 1.0 / 30, 428.7047, 1.580113e-3,
     0.67740},
    // Web 30 × 42 above, flange 80 × 8 below: Ac,eff = 80·8 + 30·2; 5 bars 18 cm apart across 80.
    {"T rovescia: ala tesa", Con(Trave(), [](SezioneNTC& s) { s.forma = FormaSezione::TRovescia; s.h = 42; s.b = 80; s.s = 8; }),
     Azioni(150, 0, 16), 17.0227, 371.9707, 10, 10.0 / 700, 299.2, 1.2723169e-3, 0.38068},
    // Steel alone: 126,19 and 173,81 N/mm² in the bars, 121,66 and 178,34 at the edges:
    // k2 = 300/(2·178,34) = 0,8411, plane's zero 107,3 cm above the top.
    {"tutta tesa", Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; }), Azioni(10, -300, 16), -107.3, 173.8095, 10,
     1.0 / 30, 246.0623, 5.893069e-4, 0.14501},
    // The same with φ32: 2 bars 22 cm apart > 5·(c + φ/2) = 20, sr,max = 1,3·(H − x) with the plane's
    // signed depth: 1,3·(50 + 107,3)·10 = 2 044,9 mm.
    {"tutta tesa, barre distanti", Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; }), Azioni(10, -300, 32), -107.3,
     173.8095, 10, 1.0 / 30, 2044.9, 5.893069e-4, 1.20507},
    // 100 × 20, 5 cm² at 5 cm on each side: hc,eff = min(12,5; 10) = H/2; k2 = 800/1120.
    {"tutta tesa, hc = H/2", Con(Trave(), [](SezioneNTC& s) { s.bo = 100; s.h = 20; s.Asup = 5; s.Csup = 5; s.Ainf = 5; s.Cinf = 5; }),
     Azioni(4, -400, 12, QP), -15, 480, 10, 0.005, 732.4571, 1.44e-3, 1.05474},
    // Heavier bottom steel, the tension passing above its centroid: the top is the tension edge even
    // with M > 0. Bars 370,73 (top) and 107,32 N/mm²; edges 402,86 and 81,62; k2 = 0,6013;
    // hc,eff = 2,5·5; 3 bars of φ16 10 cm apart.
    {"tesa in alto con M > 0", Con(Trave(), [](SezioneNTC& s) { s.Asup = 5; s.Csup = 5; s.Ainf = 20; }),
     Azioni(8, -400, 16), -12.7037, 370.7317, 12.5, 5.0 / 375, 388.1302, 1.227648e-3, 0.47649},
    // Equal bars, axial tension alone: a plane parallel to the edges, k2 = 1, σs = 400/20 cm².
    {"trazione centrata", Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; }), Azioni(0, -400, 16),
     std::numeric_limits<double>::quiet_NaN(), 200, 10, 1.0 / 30, 272, 7.202592e-4, 0.19591},
};

TEST(FessurazioneNTC, SezioniFessurateCalcolateAMano) {
    for (const CasoFessurato& c : Casi) {
        SCOPED_TRACE(c.nome);
        const EsitoFessurazioneNTC e = VerificaFessurazione(c.sez, Mat, c.dati);
        ASSERT_TRUE(e.fessurata);
        ASSERT_TRUE(e.sigma_s && e.h_c_eff && e.rho_eff && e.sr_max && e.eps_sm_cm);
        if (std::isnan(c.x)) EXPECT_FALSE(e.x);
        else EXPECT_NEAR(e.x.value_or(1e9), c.x, 1e-3);
        EXPECT_NEAR(*e.sigma_s, c.sigma_s, 2e-3);
        EXPECT_NEAR(*e.h_c_eff, c.hc, 1e-3);
        EXPECT_NEAR(*e.rho_eff, c.rho, 1e-6);
        EXPECT_NEAR(*e.sr_max, c.sr, 1e-3);
        EXPECT_NEAR(*e.eps_sm_cm, c.deps, 2e-9);
        EXPECT_NEAR(e.wk, c.wk, 1e-5);
        EXPECT_DOUBLE_EQ(e.w_lim, 0.4 - (c.dati.combinazione == QP ? 0.1 : 0.0));
        EXPECT_EQ(e.verificata, e.wk <= e.w_lim);
        EXPECT_TRUE(e.nota.empty());
    }
}

TEST(FessurazioneNTC, PrimaFessurazione) {
    struct Caso {
        const char* nome;
        SezioneNTC sez;
        double M, N;
        double sigma_t, Mcr;
        bool fessurata;
    };
    // Uncracked beam: A = 1563,54 cm², yG = 25,853 cm, J = 339 383 cm⁴; Mcr = 2,1375·J/(1000·24,147);
    // with 10 cm² on top as well: A = 1627,08, yG = 25, J = 368 543.
    const Caso casi[] = {
        {"appena sotto Mcr", Trave(), 30.0, 0, 2.134455, 30.0424, false},
        {"appena sopra Mcr", Trave(), 30.1, 0, 2.141570, 30.0424, true},
        // N at the concrete's centroid, 0,853 cm above the homogenised one: 0,853 kNm more on the
        // bottom; Mcr = (2,1375 + 0,6396)·J/(1000·24,147) − 0,853.
        {"compressione: Mcr cresce", Trave(), 30.1, 100, 1.562716, 38.1782, false},
        {"M negativo, armature uguali", Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; }), -32, 0, 2.170709, -31.5100, true},
        {"tutta compressa", Trave(), 0, 100, 0, 38.1782, false},
        // 2 cm² on top, 20 at the bottom: A = 1639,79, yG = 26,464, J = 370 690; N 300 kN at 25 cm
        // adds 4,39 kNm: σ = 1,8295 − 64,39·23,536/J·1000 = −2,2596 at the bottom.
        {"N al baricentro del solo calcestruzzo",
         Con(Trave(), [](SezioneNTC& s) { s.Asup = 2; s.Ainf = 20; }), 60, 300, 2.259582, 58.0770, true},
        // The axial force alone passes fctm/1,2: no moment left to crack it.
        {"trazione che fessura da sola", Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; }), 0, -400, 2.458389, 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoFessurazioneNTC e = VerificaFessurazione(c.sez, Mat, Azioni(c.M, c.N, 16));
        EXPECT_NEAR(e.fctm_12, 2.137470, 1e-6);
        EXPECT_NEAR(e.sigma_t, c.sigma_t, 1e-5);
        EXPECT_NEAR(e.Mcr, c.Mcr, 1e-4);
        EXPECT_EQ(e.fessurata, c.fessurata);
        if (!c.fessurata) {
            EXPECT_EQ(e.wk, 0);
            EXPECT_TRUE(e.verificata);
            EXPECT_FALSE(e.sigma_s || e.x || e.h_c_eff || e.rho_eff || e.sr_max || e.eps_sm_cm);
        }
    }
    // The last case, cracked: a small opening, not none.
    const EsitoFessurazioneNTC e =
        VerificaFessurazione(Con(Trave(), [](SezioneNTC& s) { s.Asup = 2; s.Ainf = 20; }), Mat, Azioni(60, 300, 16));
    EXPECT_NEAR(e.wk, 0.0108, 5e-5);
}

// The ring's cracked section beside the first tab's, whose π is 3,1415926: x agrees to 2e-9.
TEST(FessurazioneNTC, CerchioConLAnello) {
    SezioneNTC s;
    s.forma = FormaSezione::Circolare;
    s.Diam = 60;
    s.Acir = 20;
    s.Ccir = 5;
    const EsitoFessurazioneNTC e = VerificaFessurazione(s, Mat, Azioni(100, 0, 16));
    const TStatoCalcolo st = prova::Analizza(
        {.forma = didascalia::SezioneCircolare, .Diam = 60, .Asup = 0, .Ainf = 0, .Acir = 20, .Ccir = 5, .M = 100});
    ASSERT_TRUE(e.fessurata && e.x && e.sigma_s);
    const double x = *e.x;
    EXPECT_NEAR(x, st.yn, 2e-9 * st.yn);
    EXPECT_NEAR(*e.sigma_s, -st.SigmaCircInf, 2e-9 * *e.sigma_s);
    // hc,eff, the ring below the axis, the segment of depth hc,eff of a radius-30 circle.
    const double hc = std::min({2.5 * 5, (60 - x) / 3, 30.0});
    const double As = 20 * (1 - std::acos((30 - x) / 25) / std::numbers::pi);
    const double a = std::acos(1 - hc / 30);
    EXPECT_NEAR(*e.h_c_eff, hc, 1e-12);
    EXPECT_NEAR(*e.rho_eff, As / (450 * (2 * a - std::sin(2 * a))), 1e-12);
    // 10 bars of φ16 on the ring, 2π·25/10 = 15,7 cm apart ≤ 5·5: close.
    EXPECT_NEAR(*e.sr_max, 3.4 * 42 + 0.8 * 0.5 * 0.425 * 16 / *e.rho_eff, 1e-9);
}

TEST(FessurazioneNTC, LimitiPerAmbienteECombinazione) {
    struct Caso {
        const char* ambiente;
        const char* combinazione;
        double w;
    };
    const Caso casi[] = {
        {"ordinario", "frequente", 0.4},        {"ordinario", "quasi permanente", 0.3},
        {"aggressivo", "frequente", 0.3},       {"aggressivo", "quasi permanente", 0.2},
        {"molto aggressivo", "frequente", 0.2}, {"molto aggressivo", "quasi permanente", 0.2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.ambiente) + " / " + c.combinazione);
        const Ambiente a = AmbienteDa(c.ambiente);
        const CombinazioneSLE k = CombinazioneSLEDa(c.combinazione);
        EXPECT_EQ(Didascalia(a), c.ambiente);
        EXPECT_EQ(Didascalia(k), c.combinazione);
        EXPECT_DOUBLE_EQ(AperturaLimite(a, k), c.w);
    }
    EXPECT_THROW(AmbienteDa("marino"), ErroreDidascalia);
    EXPECT_THROW(CombinazioneSLEDa("rara"), ErroreDidascalia);
}

TEST(FessurazioneNTC, FessurataMaTuttaCompressaNellaSezioneParzializzata) {
    // Beyond the kern of the αe section (σ = −2,51 at the bottom) but inside that of the n section.
    const EsitoFessurazioneNTC e =
        VerificaFessurazione(Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; }), Mat, Azioni(490, 5000, 16));
    EXPECT_TRUE(e.fessurata);
    EXPECT_EQ(e.wk, 0);
    EXPECT_TRUE(e.verificata);
    EXPECT_EQ(e.nota, "La sezione parzializzata risulta tutta compressa: nessuna fessura aperta, wk = 0");
}

// Cracked on the uncracked check, but the cracked analysis puts the axis below the bars (at 40 cm):
// the steel exists and is compressed, so the crack width is 0 and the note says why.
TEST(FessurazioneNTC, FessurataConLArmaturaTesaCompressa) {
    const EsitoFessurazioneNTC e = VerificaFessurazione(
        Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; s.Cinf = 10; }), Mat, Azioni(300, 2500, 16));
    EXPECT_TRUE(e.fessurata);
    ASSERT_TRUE(e.x && e.sigma_s);
    EXPECT_GT(*e.x, 40);
    EXPECT_LT(*e.sigma_s, 0);
    EXPECT_FALSE(e.h_c_eff || e.rho_eff || e.sr_max || e.eps_sm_cm);
    EXPECT_EQ(e.wk, 0);
    EXPECT_TRUE(e.verificata);
    EXPECT_EQ(e.nota, "Nella sezione parzializzata l'armatura del lato teso risulta compressa: nessuna fessura la "
                      "raggiunge, wk = 0");
}

TEST(FessurazioneNTC, CioCheNonSiPuoCalcolare) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char* nome;
        SezioneNTC sez;
        DatiFessurazione dati;
        const char* messaggio;
    };
    DatiFessurazione senzaN = Azioni(150, 0, 16);
    senzaN.n = 0;
    const Caso casi[] = {
        {"senza armatura tesa", Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; s.Ainf = 0; }), Azioni(150, 0, 16),
         "Attenzione: manca l'armatura tesa: impossibile calcolare l'ampiezza delle fessure"},
        {"barra più grossa del copriferro", Trave(), Azioni(150, 0, 100),
         "Attenzione: il copriferro delle barre tese è minore della metà del loro diametro"},
        {"diametro nullo", Trave(), Azioni(150, 0, 0),
         "Attenzione: il diametro delle barre tese deve essere maggiore di zero"},
        {"n nullo", Trave(), senzaN, "Attenzione: il coefficiente di omogeneizzazione n deve essere maggiore di zero"},
        {"M non numerico", Trave(), Azioni(nan, 0, 16),
         "Attenzione: dati non numerici o non finiti: impossibile eseguire la verifica a fessurazione"},
        {"larghezza nulla", Con(Trave(), [](SezioneNTC& s) { s.bo = 0; }), Azioni(150, 0, 16),
         "Attenzione: sezione degenere: impossibile eseguire la verifica a fessurazione"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        try {
            VerificaFessurazione(c.sez, Mat, c.dati);
            ADD_FAILURE() << "nessun errore";
        } catch (const ErroreCalcolo& e) {
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
    }
}

}  // namespace

namespace {

SezioneNTC Rett2() {
    return Con(Trave(), [](SezioneNTC& s) { s.Asup = 6; s.Csup = 5; });
}
SezioneNTC SezT() {
    return Con(Trave(), [](SezioneNTC& s) { s.forma = FormaSezione::T; s.h = 42; s.b = 80; s.s = 8; s.Asup = 4; });
}
SezioneNTC SezTR() {
    return Con(SezT(), [](SezioneNTC& s) { s.forma = FormaSezione::TRovescia; });
}
SezioneNTC Palo() {
    SezioneNTC s;
    s.forma = FormaSezione::Circolare;
    s.Diam = 60;
    s.Acir = 20;
    s.Ccir = 5;
    return s;
}
SezioneNTC Palo2() {
    return Con(Palo(), [](SezioneNTC& s) { s.Asup = 4; s.Csup = 5; s.Ainf = 8; s.Cinf = 5; });
}

// The four shapes, both signs of M, N from tension to compression. The figures are those of the
// exact cracked plane; the first tab's analysis, which stops its neutral-axis search at 1e-4 cm³
// and takes π = 3,1415926, gives them within 1e-8.
TEST(FessurazioneNTC, QuattroFormeSulPianoFessurato) {
    struct Caso {
        const char* nome;
        SezioneNTC sez;
        double M, N;
        double x, sigma_s, hc, rho, sr, wk;
    };
    const Caso casi[] = {
        {"rettangolo, flessione", Trave(), 150, 0, 17.02271555, 371.9706572, 10, 0.03333333333, 190.4, 0.3008534246},
        {"rettangolo, M < 0 e trazione", Rett2(), -120, -80, 9.978481652, 551.8002462, 12.5, 0.016, 312.8, 0.6972864051},
        {"rettangolo, tutta tesa", Rett2(), 30, -600, -611, 390.2439024, 12.5, 0.016, 469.9406959, 0.6679712465},
        {"rettangolo, pressoflessione", Rett2(), 260, 500, 21.07358429, 427.887064, 9.642138571, 0.03457047738,
         187.4798507, 0.3502040508},
        {"T, M > 0", SezT(), 150, 100, 12.85066669, 315.5073735, 10, 0.03333333333, 190.4, 0.2471003785},
        {"T, M < 0", SezT(), -120, 0, 9.522711642, 705.6630373, 10, 0.005714285714, 526.2047487, 1.122297444},
        {"T rovescia, M > 0", SezTR(), 260, -80, 15.10531415, 679.8429342, 10, 0.01428571429, 299.2, 0.841254129},
        {"T rovescia, M < 0 e trazione", SezTR(), -60, -300, 1.025434794, 652.3099071, 10, 0.01333333333, 636.6693477,
         1.677966669},
        {"cerchio con l'anello", Palo(), 150, 100, 17.69464993, 402.5896933, 12.5, 0.03111008569, 230.2314532,
         0.3952407528},
        {"cerchio, M < 0 e trazione", Palo(), -120, -300, 11.84779166, 549.0780063, 12.5, 0.03555537202, 219.3003949,
         0.5438816625},
        {"cerchio con anello e barre, tutto teso", Palo2(), 30, -600, -190.8333333, 205.8139535, 12.5, 0.06561210599,
         215.7951996, 0.1862090782},
        {"cerchio con anello e barre", Palo2(), -220, 500, 24.08250532, 248.2395933, 11.97249823, 0.03868277493,
         213.1155346, 0.2117049242},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoFessurazioneNTC e = VerificaFessurazione(c.sez, Mat, Azioni(c.M, c.N, 16));
        ASSERT_TRUE(e.fessurata && e.x && e.sigma_s && e.h_c_eff && e.rho_eff && e.sr_max);
        const auto vicino = [](double v, double atteso) { EXPECT_NEAR(v, atteso, 1e-9 * std::fabs(atteso)); };
        vicino(*e.x, c.x);
        vicino(*e.sigma_s, c.sigma_s);
        vicino(*e.h_c_eff, c.hc);
        vicino(*e.rho_eff, c.rho);
        vicino(*e.sr_max, c.sr);
        vicino(e.wk, c.wk);
        EXPECT_TRUE(e.nota.empty());
    }
    // The beam in pure bending: 15·x² + 150·x − 6900 = 0, exactly.
    const EsitoFessurazioneNTC e = VerificaFessurazione(Trave(), Mat, Azioni(150, 0, 16));
    EXPECT_NEAR(*e.x, (std::sqrt(436500.0) - 150) / 30, 1e-12);
}

// Bottom steel only, pulled below its centroid: the plane compresses the bottom below the bars and
// stretches the top, which has no steel (the first tab found no neutral axis here).
TEST(FessurazioneNTC, TrazioneSottoLUnicaArmatura) {
    try {
        VerificaFessurazione(Trave(), Mat, Azioni(0, -600, 16));
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreCalcolo& e) {
        EXPECT_EQ(std::string(e.what()), MessaggioFessSenzaArmTesa);
    }
}

}  // namespace

namespace {

// A flange narrower than the web: the bars stay on the axis of symmetry, the plane square to it.
TEST(FessurazioneNTC, AlaPiuStrettaDellAnima) {
    for (const auto& [forma, didascaliaForma, M] :
         {std::tuple{FormaSezione::TRovescia, didascalia::SezioneTRovescia, 80.0},
          std::tuple{FormaSezione::T, didascalia::SezioneT, -80.0}}) {
        SCOPED_TRACE(didascaliaForma);
        SezioneNTC s;
        s.forma = forma;
        s.bo = 40;
        s.h = 40;
        s.b = 20;
        s.s = 10;
        s.Asup = 4;
        s.Csup = 4;
        s.Ainf = 8;
        s.Cinf = 4;
        const EsitoFessurazioneNTC e = VerificaFessurazione(s, Mat, Azioni(M, 0, 16));
        const TStatoCalcolo st = prova::Analizza({.forma = didascaliaForma, .bo = 40, .h = 40, .b = 20, .s = 10,
                                                  .Asup = 4, .Csup = 4, .Ainf = 8, .Cinf = 4, .M = M});
        ASSERT_TRUE(e.fessurata && e.x && e.sigma_s);
        EXPECT_NEAR(*e.x, st.yn, 1e-7 * st.yn);
        EXPECT_NEAR(*e.sigma_s, -(M > 0 ? st.SigmaSInf : st.SigmaSSup), 1e-7 * *e.sigma_s);
    }
}

}  // namespace
