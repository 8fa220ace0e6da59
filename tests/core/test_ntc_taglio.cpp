// NTC 2018 shear: VRd,c and its caps, αc, the strut inclination, the stirrups, the verdict and the
// messages. Expected figures: independent hand calculation from the formulas, C25/30 and B450C
// with γc = 1,5, αcc = 0,85, γs = 1,15 (fcd = 14,1667, fyd = 391,304 N/mm²).
#include "core/ntc/materiali_ntc.h"
#include "core/ntc/taglio_ntc.h"
#include "core/stato/errori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace velmor;
using namespace velmor::ntc;

namespace {

const MaterialiNTC Mat = MaterialiDa("C25/30", "B450C");
constexpr double Fcd = 0.85 * 25 / 1.5;

// 30 × 50, 10 cm² at the bottom at 4 cm: d = 46 cm, Ac = 1500 cm².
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

struct CasoTaglio {
    const char* nome;
    SezioneNTC sez;
    double MEd, NEd;
    Staffe staffe;
    double d, bw, sigma_cp, VRdc, cot, VRsd, VRcd;
};

// The 30 × 50 beam, by hand: k = 1 + √(200/460) = 1,6594; ρl = 10/(30·46) = 0,007246;
// vRd,c = 0,18·1,6594·(100·0,007246·25)^(1/3)/1,5 = 0,5230 > vmin = 0,035·1,6594^1,5·5 = 0,3741;
// VRd,c = 0,5230·300·460 = 72,17 kN. φ8 × 2 at 20 cm: Asw = 100,5 mm²;
// 1 + cot²θ = 300·200·0,5·14,1667/(100,5·391,3) = 10,80 → cot θ = 3,13 → 2,5;
// VRsd = 0,9·460·100,5/200·391,3·2,5 = 203,58 kN; VRcd = 0,9·460·300·0,5·14,1667·2,5/7,25 = 303,36 kN.
const CasoTaglio Casi[] = {
    {"trave", Trave(), 100, 0, {8, 2, 20}, 46, 30, 0, 72.171, 2.5, 203.575, 303.362},
    {"k limitato a 2 (d = 170 mm)", Con(Trave(), [](SezioneNTC& s) { s.bo = 100; s.h = 20; s.Cinf = 3; }),
     10, 0, {8, 2, 20}, 17, 100, 0, 99.959, 2.5, 75.234, 373.707},
    {"rho_l limitato a 0,02", Con(Trave(), [](SezioneNTC& s) { s.Ainf = 40; }), 100, 0, {8, 2, 20}, 46, 30, 0,
     101.235, 2.5, 203.575, 303.362},
    {"vmin governa", Con(Trave(), [](SezioneNTC& s) { s.bo = 100; s.Ainf = 4; }), 100, 0, {8, 2, 20}, 46, 100, 0,
     172.074, 2.5, 203.575, 1011.207},
    {"MEd negativo: armatura superiore", Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; s.Csup = 5; s.Ainf = 2; }),
     -100, 0, {8, 2, 20}, 45, 30, 0, 71.433, 2.5, 199.150, 296.767},
    {"sezione a T: bw = anima", Con(Trave(), [](SezioneNTC& s) { s.forma = FormaSezione::T; s.h = 40; s.b = 80; s.s = 10; }),
     100, 0, {8, 2, 20}, 46, 30, 0, 72.171, 2.5, 203.575, 303.362},
    {"T rovescia: bw = anima", Con(Trave(), [](SezioneNTC& s) { s.forma = FormaSezione::TRovescia; s.h = 40; s.b = 80; s.s = 10; }),
     100, 0, {8, 2, 20}, 46, 30, 0, 72.171, 2.5, 203.575, 303.362},
    // σcp: tension counts as 0 in VRd,c and gives αc = 1.
    {"trazione", Trave(), 100, -200, {8, 2, 20}, 46, 30, -1.3333, 72.171, 2.5, 203.575, 303.362},
    // αc = 1 + σcp/fcd below 0,25·fcd.
    {"alfa_c primo ramo", Trave(), 100, 0.1 * Fcd * 150, {8, 2, 20}, 46, 30, 1.4167, 101.496, 2.5, 203.575, 333.698},
    // 0,3·fcd: σcp capped at 0,2·fcd in VRd,c, αc = 1,25.
    {"sigma_cp limitata a 0,2 fcd", Trave(), 100, 0.3 * Fcd * 150, {8, 2, 20}, 46, 30, 4.25, 130.821, 2.5, 203.575,
     379.203},
    {"alfa_c ramo costante", Trave(), 100, 0.4 * Fcd * 150, {8, 2, 20}, 46, 30, 5.6667, 130.821, 2.5, 203.575, 379.203},
    // αc = 2,5·(1 − 0,7) = 0,75.
    {"alfa_c ultimo ramo", Trave(), 100, 0.7 * Fcd * 150, {8, 2, 20}, 46, 30, 9.9167, 130.821, 2.5, 203.575, 227.522},
    // 1 + cot²θ = 5,402: cot θ = 2,0981 inside the range, where VRsd = VRcd.
    {"cot theta interno", Trave(), 100, 0, {8, 2, 10}, 46, 30, 0, 72.171, 2.0981, 341.691, 341.691},
    // 1 + cot²θ = 0,60 < 2: the lower end.
    {"cot theta = 1", Trave(), 100, 0, {12, 4, 5}, 46, 30, 0, 72.171, 1.0, 1465.741, 439.875},
    // bw = 90, d = 72, Asl = 5 + 20/2 = 15 cm².
    {"cerchio", Con(SezioneNTC{}, [](SezioneNTC& s) { s.forma = FormaSezione::Circolare; s.Diam = 90; s.Ainf = 5; s.Cinf = 5; s.Acir = 20; s.Ccir = 5; }),
     100, 0, {8, 2, 20}, 72, 90, 0, 213.989, 2.5, 318.639, 1424.483},
};

TEST(TaglioNTC, ResistenzeCalcolateAMano) {
    for (const CasoTaglio& c : Casi) {
        SCOPED_TRACE(c.nome);
        const EsitoTaglioNTC e = VerificaTaglio(c.sez, Mat, 100, c.MEd, c.NEd, c.staffe);
        EXPECT_NEAR(e.d, c.d, 1e-9);
        EXPECT_NEAR(e.bw, c.bw, 1e-9);
        EXPECT_NEAR(e.sigma_cp, c.sigma_cp, 1e-4);
        EXPECT_NEAR(e.VRdc, c.VRdc, 2e-3);
        EXPECT_NEAR(e.cot_theta, c.cot, 1e-4);
        EXPECT_NEAR(e.VRsd, c.VRsd, 2e-3);
        EXPECT_NEAR(e.VRcd, c.VRcd, 2e-3);
        // VEd = 100: above VRd,c the stirrups decide, below it VRd,c does.
        EXPECT_DOUBLE_EQ(e.VRd, 100 > e.VRdc ? std::min(e.VRsd, e.VRcd) : e.VRdc);
        EXPECT_EQ(e.nota.empty(), c.sez.forma != FormaSezione::Circolare);
    }
}

TEST(TaglioNTC, EsitoSecondoVEd) {
    struct Caso {
        double VEd, passo, diam;
        bool necessarie, verificata;
        double VRd;
    };
    // VRd,c = 72,17; the stirrups give 203,58 with φ8/20, 57,256 with φ6/40 (less than VRd,c). Up to
    // VRd,c no calculated reinforcement is needed: VRd,c is the resistance, whatever the stirrups.
    const Caso casi[] = {
        {50, 20, 8, false, true, 72.171},    {150, 20, 8, true, true, 203.575}, {-150, 20, 8, true, true, 203.575},
        {250, 20, 8, true, false, 203.575},  {65, 40, 6, false, true, 72.171},  {80, 40, 6, true, false, 57.256},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.VEd);
        const EsitoTaglioNTC e = VerificaTaglio(Trave(), Mat, c.VEd, 100, 0, {c.diam, 2, c.passo});
        EXPECT_EQ(e.armature_necessarie, c.necessarie);
        EXPECT_EQ(e.decide_VRdc, !c.necessarie);
        EXPECT_EQ(e.verificata, c.verificata);
        EXPECT_NEAR(e.VRd, c.VRd, 2e-3);
        EXPECT_NEAR(e.rapporto, std::fabs(c.VEd) / e.VRd, 1e-12);
        // The ratio and the verdict tell the same thing.
        EXPECT_EQ(e.verificata, e.rapporto <= 1);
        EXPECT_EQ(e.motivo_VRd, c.necessarie ? "" : MotivoTaglioSenzaArmature);
        EXPECT_TRUE(e.messaggio.empty());
    }
}

// The cases that showed it: C90/105, 40 × 80, NEd 5226,5 kN, VEd 570,5 kN with φ10/20 × 2: the
// stirrups alone give 518,6 kN, VRd,c 645,0 kN (σcp capped at 0,2·fcd); a ratio of 1,10 beside
// "verified" becomes VEd/VRd,c = 0,88.
TEST(TaglioNTC, SottoVRdcLaVerificaSiRiferisceAVRdc) {
    SezioneNTC s = Trave();
    s.bo = 40;
    s.h = 80;
    s.Asup = 8.04;
    s.Csup = 5;
    s.Ainf = 20.11;
    s.Cinf = 5;
    const EsitoTaglioNTC e = VerificaTaglio(s, MaterialiDa("C90/105", "B450C"), 570.5, -1535.9, 5226.5, {10, 2, 20});
    EXPECT_NEAR(e.VRsd, 518.62, 5e-3);
    EXPECT_NEAR(e.VRdc, 645.01, 5e-3);
    EXPECT_FALSE(e.armature_necessarie);
    EXPECT_TRUE(e.decide_VRdc);
    EXPECT_DOUBLE_EQ(e.VRd, e.VRdc);
    EXPECT_NEAR(e.rapporto, 570.5 / 645.0074, 1e-5);
    EXPECT_TRUE(e.verificata);
}

// σcp ≥ fcd: VRd,c still exists, with σcp capped at 0,2·fcd. C20/25, 40 × 40, 9,42 cm² each side at
// 5 cm, NEd 2423 kN: σcp = 15,14 ≥ fcd = 11,33; MEd < 0: d = 35 cm, k = 1,7559, ρl = 0,006729;
// 0,18·1,7559·(100·0,006729·20)^(1/3)/1,5 + 0,15·2,2667 = 0,8412 (vmin = 0,3642 below);
// VRd,c = 0,8412·400·350 = 117,77 kN.
TEST(TaglioNTC, BielleSenzaResistenzaResidua) {
    SezioneNTC s = Trave();
    s.bo = 40;
    s.h = 40;
    s.Asup = 9.42;
    s.Csup = 5;
    s.Ainf = 9.42;
    s.Cinf = 5;
    const MaterialiNTC m = MaterialiDa("C20/25", "B450C");
    struct Caso {
        const char* nome;
        double VEd;
        Staffe staffe;
        bool verificata;
        const char* messaggio;
    };
    const std::string manca = MessaggioTaglioSenzaStaffe;
    const Caso casi[] = {
        {"senza staffe", 106, {8, 2, 0}, true, ""},
        {"senza staffe, VEd oltre VRd,c", 130, {8, 2, 0}, false, manca.c_str()},
        {"con staffe: decide VRd,c", 106, {10, 2, 20}, true, MessaggioTaglioBielle},
        {"con staffe, VEd oltre VRd,c", 130, {10, 2, 20}, false, MessaggioTaglioBielle},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoTaglioNTC e = VerificaTaglio(s, m, c.VEd, -11.3, 2423, c.staffe);
        EXPECT_TRUE(e.bielle_esaurite);
        EXPECT_NEAR(e.sigma_cp, 15.14375, 1e-5);
        EXPECT_NEAR(e.VRdc, 117.77, 5e-3);
        EXPECT_TRUE(e.decide_VRdc);
        EXPECT_EQ(e.verificata, c.verificata);
        EXPECT_EQ(e.messaggio, c.messaggio);
        for (double v : {e.cot_theta, e.VRsd, e.VRcd}) EXPECT_EQ(v, 0);
        if (e.con_staffe) {
            EXPECT_DOUBLE_EQ(e.VRd, e.VRdc);
            EXPECT_DOUBLE_EQ(e.rapporto, c.VEd / e.VRdc);
            EXPECT_EQ(e.motivo_VRd, MotivoTaglioBielle);
        }
    }
}

TEST(TaglioNTC, SenzaStaffeDecideVRdc) {
    struct Caso {
        double VEd;
        Staffe staffe;
        bool verificata;
        const char* messaggio;
    };
    // VRd,c = 72,17 as above; passo 0 or no legs: no stirrups, whatever the diameter.
    const std::string manca = "Attenzione: VEd supera VRd,c e servono armature a taglio, ma le staffe mancano "
                              "(passo o numero dei bracci nullo)";
    const Caso casi[] = {
        {50, {8, 2, 0}, true, ""}, {-72, {0, 0, 20}, true, ""}, {80, {8, 2, 0}, false, manca.c_str()},
        {-80, {8, 0, 20}, false, manca.c_str()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.VEd);
        const EsitoTaglioNTC e = VerificaTaglio(Trave(), Mat, c.VEd, 100, 0, c.staffe);
        EXPECT_FALSE(e.con_staffe);
        EXPECT_NEAR(e.VRdc, 72.17, 5e-3);
        EXPECT_EQ(e.armature_necessarie, !c.verificata);
        EXPECT_EQ(e.verificata, c.verificata);
        EXPECT_EQ(e.messaggio, c.messaggio);
        for (double v : {e.cot_theta, e.VRsd, e.VRcd, e.VRd, e.rapporto}) EXPECT_EQ(v, 0);
    }
}

TEST(TaglioNTC, CerchioDichiaraLaConvenzione) {
    SezioneNTC s;
    s.forma = FormaSezione::Circolare;
    s.Diam = 60;
    s.Acir = 20;
    s.Ccir = 5;
    const EsitoTaglioNTC e = VerificaTaglio(s, Mat, 50, -30, 0, {8, 2, 20});
    EXPECT_EQ(e.nota, "Sezione circolare: bw = D, d = 0,8·D, Asl = armatura del lato teso + metà "
                      "dell'armatura circonferenziale");
    EXPECT_DOUBLE_EQ(e.Asl, 10);  // no bars: half the ring
}

TEST(TaglioNTC, CioCheNonSiPuoCalcolare) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char* nome;
        SezioneNTC sez;
        double VEd, MEd, NEd;
        Staffe staffe;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"senza armatura tesa", Con(Trave(), [](SezioneNTC& s) { s.Asup = 10; s.Ainf = 0; }), 100, 50, 0, {8, 2, 20},
         "Attenzione: manca l'armatura longitudinale tesa: impossibile calcolare VRd,c"},
        {"MEd negativo senza armatura superiore", Trave(), 100, -50, 0, {8, 2, 20},
         "Attenzione: manca l'armatura longitudinale tesa: impossibile calcolare VRd,c"},
        {"d nulla", Con(Trave(), [](SezioneNTC& s) { s.Cinf = 50; }), 100, 50, 0, {8, 2, 20},
         "Attenzione: l'altezza utile d non è positiva: impossibile eseguire la verifica a taglio"},
        {"passo negativo", Trave(), 100, 50, 0, {8, 2, -20},
         "Attenzione: il passo delle staffe non può essere negativo (0: senza staffe)"},
        {"bracci negativi", Trave(), 100, 50, 0, {8, -2, 20},
         "Attenzione: il diametro delle staffe deve essere maggiore di zero e il numero dei bracci non negativo "
         "(0: senza staffe)"},
        {"diametro nullo", Trave(), 100, 50, 0, {0, 2, 20},
         "Attenzione: il diametro delle staffe deve essere maggiore di zero e il numero dei bracci non negativo "
         "(0: senza staffe)"},
        {"anima nulla", Con(Trave(), [](SezioneNTC& s) { s.bo = 0; }), 100, 50, 0, {8, 2, 20},
         "Attenzione: sezione degenere: larghezza dell'anima o area del calcestruzzo non positive"},
        {"VEd non numerico", Trave(), nan, 50, 0, {8, 2, 20},
         "Attenzione: dati non numerici o non finiti: impossibile eseguire la verifica a taglio"},
        {"sforzo di trazione che trabocca", Con(Trave(), [](SezioneNTC& s) { s.bo = 1e-3; s.h = 1e-3; s.Cinf = 5e-4; }),
         100, 50, -1e308, {8, 2, 20}, "Attenzione: dati non numerici o non finiti: impossibile eseguire la verifica a taglio"},
        {"altezza infinita", Con(Trave(), [](SezioneNTC& s) { s.h = std::numeric_limits<double>::infinity(); }), 100, 50, 0, {8, 2, 20},
         "Attenzione: dati non numerici o non finiti: impossibile eseguire la verifica a taglio"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        try {
            VerificaTaglio(c.sez, Mat, c.VEd, c.MEd, c.NEd, c.staffe);
            ADD_FAILURE() << "nessun errore";
        } catch (const ErroreCalcolo& e) {
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
    }
}

}  // namespace
