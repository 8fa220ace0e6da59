// NTC 2018 materials: class values, the high-strength laws, design values, options and the two laws.
#include "core/ntc/flessione_ntc.h"
#include "core/ntc/materiali_ntc.h"
#include "core/stato/errori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace velmor;
using namespace velmor::ntc;

namespace {

// Every class against the code's table values as printed (fctm to 0,1, Ecm to 1 GPa, strains to
// 0,1 ‰, n to 0,1): the formulas must land within the table's rounding.
TEST(MaterialiNTC, ClassesMatchTheTable) {
    const struct {
        const char* classe;
        double fck, Rck, fctm, Ecm_GPa, ec2_permille, ecu_permille, n;
    } casi[] = {
        {"C12/15", 12, 15, 1.6, 27, 2.0, 3.5, 2.0},   {"C16/20", 16, 20, 1.9, 29, 2.0, 3.5, 2.0},
        {"C20/25", 20, 25, 2.2, 30, 2.0, 3.5, 2.0},   {"C25/30", 25, 30, 2.6, 31, 2.0, 3.5, 2.0},
        {"C30/37", 30, 37, 2.9, 33, 2.0, 3.5, 2.0},   {"C35/45", 35, 45, 3.2, 34, 2.0, 3.5, 2.0},
        {"C40/50", 40, 50, 3.5, 35, 2.0, 3.5, 2.0},   {"C45/55", 45, 55, 3.8, 36, 2.0, 3.5, 2.0},
        {"C50/60", 50, 60, 4.1, 37, 2.0, 3.5, 2.0},   {"C55/67", 55, 67, 4.2, 38, 2.2, 3.1, 1.75},
        {"C60/75", 60, 75, 4.4, 39, 2.3, 2.9, 1.6},   {"C70/85", 70, 85, 4.6, 41, 2.4, 2.7, 1.45},
        {"C80/95", 80, 95, 4.8, 42, 2.5, 2.6, 1.4},   {"C90/105", 90, 105, 5.0, 44, 2.6, 2.6, 1.4},
    };
    for (const auto& k : casi) {
        const MaterialiNTC m = MaterialiDa(k.classe, "B450C");
        EXPECT_EQ(m.classe, k.classe);
        EXPECT_EQ(m.fck, k.fck) << k.classe;
        EXPECT_EQ(m.Rck, k.Rck) << k.classe;
        EXPECT_EQ(m.fcm, k.fck + 8) << k.classe;
        EXPECT_NEAR(m.fctm, k.fctm, 0.05 + 1e-9) << k.classe;
        EXPECT_NEAR(m.Ecm / 1000, k.Ecm_GPa, 0.5 + 1e-9) << k.classe;
        EXPECT_NEAR(m.eps_c2 * 1000, k.ec2_permille, 0.05 + 1e-9) << k.classe;
        EXPECT_NEAR(m.eps_cu * 1000, k.ecu_permille, 0.05 + 1e-9) << k.classe;
        EXPECT_NEAR(m.n, k.n, 0.05 + 1e-9) << k.classe;
        EXPECT_DOUBLE_EQ(m.fctk, 0.7 * m.fctm) << k.classe;
    }
}

// The formulas to the last digit where they change branch, and above C50/60.
TEST(MaterialiNTC, HighStrengthFormulas) {
    const struct {
        const char* classe;
        double fctm, ec2, ecu, n;
    } casi[] = {
        {"C50/60", 0.30 * std::pow(50.0, 2.0 / 3.0), 0.0020, 0.0035, 2.0},
        {"C55/67", 2.12 * std::log(1 + 6.3), 0.0020 + 0.000085 * std::pow(5.0, 0.53),
         0.0026 + 0.035 * std::pow(0.35, 4), 1.4 + 23.4 * std::pow(0.35, 4)},
        {"C60/75", 2.12 * std::log(1 + 6.8), 0.0020 + 0.000085 * std::pow(10.0, 0.53),
         0.0026 + 0.035 * std::pow(0.3, 4), 1.4 + 23.4 * std::pow(0.3, 4)},
        // εc2 by the formula is 0,26005 %, beyond εcu: capped at 0,26 %, both as EC2 tabulates them.
        {"C90/105", 2.12 * std::log(1 + 9.8), 0.0026, 0.0026, 1.4},
    };
    for (const auto& k : casi) {
        const MaterialiNTC m = MaterialiDa(k.classe, "B450A");
        EXPECT_NEAR(m.fctm, k.fctm, 1e-12) << k.classe;
        EXPECT_NEAR(m.eps_c2, k.ec2, 1e-15) << k.classe;
        EXPECT_NEAR(m.eps_cu, k.ecu, 1e-15) << k.classe;
        EXPECT_NEAR(m.n, k.n, 1e-12) << k.classe;
    }
}

TEST(MaterialiNTC, DesignValuesFollowTheOptions) {
    const struct {
        const char* nome;
        const char* classe;
        const char* acciaio;
        OpzioniNTC opz;
        double fcd, fctd, fyd, eps_ud;
    } casi[] = {
        {"defaults", "C25/30", "B450C", {}, 0.85 * 25 / 1.5, 0.7 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 1.5, 450 / 1.15,
         0.0675},
        {"B450A", "C25/30", "B450A", {}, 0.85 * 25 / 1.5, 0.7 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 1.5, 450 / 1.15,
         0.0225},
        {"accidental factors", "C30/37", "B450C", {1.0, 1.15, 1.0}, 30, 0.7 * 0.3 * std::pow(30.0, 2.0 / 3.0),
         450 / 1.15, 0.0675},
        {"upper bounds", "C40/50", "B450C", {2.0, 2.0, 0.5}, 0.5 * 40 / 2, 0.7 * 0.3 * std::pow(40.0, 2.0 / 3.0) / 2,
         225, 0.0675},
    };
    for (const auto& k : casi) {
        const MaterialiNTC m = MaterialiDa(k.classe, k.acciaio, k.opz);
        EXPECT_NEAR(m.fcd, k.fcd, 1e-12) << k.nome;
        EXPECT_NEAR(m.fctd, k.fctd, 1e-12) << k.nome;
        EXPECT_NEAR(m.fyd, k.fyd, 1e-12) << k.nome;
        EXPECT_NEAR(m.eps_yd, k.fyd / 200000, 1e-15) << k.nome;
        EXPECT_NEAR(m.eps_ud, k.eps_ud, 1e-15) << k.nome;
        EXPECT_EQ(m.fyk, 450) << k.nome;
        EXPECT_EQ(m.Es, 200000) << k.nome;
        EXPECT_EQ(m.acciaio, k.acciaio) << k.nome;
    }
}

TEST(MaterialiNTC, OptionsOutOfRangeAreRefused) {
    const std::string gc = "Attenzione: il coefficiente \u03b3c deve essere compreso tra 1 e 2";
    const std::string gs = "Attenzione: il coefficiente \u03b3s deve essere compreso tra 1,15 e 2";
    const std::string acc = "Attenzione: il coefficiente \u03b1cc deve essere maggiore di 0 e non maggiore di 1";
    const double nan = std::nan("");
    const struct {
        OpzioniNTC opz;
        std::string messaggio;
    } casi[] = {
        {{1.5, 1.15, 0.85}, ""},        {{0.99, 1.15, 0.85}, gc},  {{2.01, 1.15, 0.85}, gc},
        {{nan, 1.15, 0.85}, gc},        {{1.5, 1.14, 0.85}, gs},   {{1.5, 2.01, 0.85}, gs},
        {{1.5, INFINITY, 0.85}, gs},    {{1.5, 1.15, 0.0}, acc},   {{1.5, 1.15, 1.01}, acc},
        {{1.5, 1.15, nan}, acc},        {{0.5, 0.5, 0.0}, gc},     {{1.0, 2.0, 1.0}, ""},
    };
    for (const auto& k : casi) {
        EXPECT_EQ(ControllaOpzioni(k.opz), k.messaggio);
        if (k.messaggio.empty()) {
            EXPECT_NO_THROW(MaterialiDa("C25/30", "B450C", k.opz));
            continue;
        }
        try {
            MaterialiDa("C25/30", "B450C", k.opz);
            ADD_FAILURE() << "accepted " << k.messaggio;
        } catch (const ErroreCalcolo& e) {
            EXPECT_EQ(e.what(), k.messaggio);
        }
    }
}

TEST(MaterialiNTC, UnknownCaptionsAreRefused) {
    for (const auto& [classe, acciaio] : {std::pair{"C25/31", "B450C"}, std::pair{"C8/10", "B450C"},
                                          std::pair{"c25/30", "B450C"}, std::pair{"C25/30", "B450B"},
                                          std::pair{"", ""}})
        EXPECT_THROW(MaterialiDa(classe, acciaio), ErroreDidascalia) << classe << " " << acciaio;
    EXPECT_EQ(ClassiCalcestruzzo.size(), 16u);
    for (std::string_view c : ClassiCalcestruzzo) EXPECT_NO_THROW(MaterialiDa(c, AcciaioIniziale));
}

// The parabola–rectangle and the elastic–plastic steel, both signs and both branches.
TEST(MaterialiNTC, StressStrainLaws) {
    const MaterialiNTC c25 = MaterialiDa("C25/30", "B450C");
    const MaterialiNTC c90 = MaterialiDa("C90/105", "B450C");
    const double fcd = c25.fcd, fyd = c25.fyd;
    const struct {
        const MaterialiNTC& m;
        double eps, sigma;
    } cls[] = {
        {c25, -0.001, 0},
        {c25, 0, 0},
        {c25, 0.001, fcd * 0.75},
        {c25, 0.002, fcd},
        {c25, 0.003, fcd},
        {c25, 0.0035, fcd},
        {c90, 0.0013, c90.fcd * (1 - std::pow(1 - 0.0013 / 0.0026, 1.4))},
        {c90, 0.0026, c90.fcd},
    };
    for (const auto& k : cls) EXPECT_NEAR(k.m.SigmaCls(k.eps), k.sigma, 1e-12) << k.eps;
    const struct {
        double eps, sigma;
    } acciaio[] = {{0, 0}, {0.001, 200}, {-0.001, -200}, {0.01, fyd}, {-0.0675, -fyd}, {fyd / 200000, fyd}};
    for (const auto& k : acciaio) EXPECT_NEAR(c25.SigmaAcciaio(k.eps), k.sigma, 1e-9) << k.eps;
}

// C90/105: the domain's configurations near NRd,max never take the concrete beyond εcu.
TEST(MaterialiNTC, TheDomainOfC90StaysWithinTheUltimateStrain) {
    SezioneNTC s;
    s.bo = 40;
    s.h = 80;
    s.Asup = 8.04;
    s.Csup = 5;
    s.Ainf = 20.11;
    s.Cinf = 5;
    const MaterialiNTC m = MaterialiDa("C90/105", "B450C");
    const double NMax = NRdMax(s, m);
    for (double quota : {1.0, 0.9999, 0.999, 0.99})
        for (bool positivo : {true, false}) {
            const std::optional<ConfigurazioneUltima> c = ConfigurazioneA(s, m, quota * NMax, positivo);
            ASSERT_TRUE(c) << quota;
            EXPECT_LE(std::max(c->piano.eps_sup, c->piano.eps_inf), m.eps_cu * (1 + 1e-12)) << quota << " " << positivo;
        }
}

}  // namespace
