// Allowable stresses of the two codes for every load case.
#include "core/materiali/materiali.h"
#include "core/stato/errori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace velmor;

namespace {

TStatoCalcolo Sezione(std::string_view forma, double bo, double h, double b, double s, double diam, double M,
                      double N, double csi = 0) {
    TStatoCalcolo st;
    st.TipoSezione = FormaSezioneDa(forma);
    st.bo = bo;
    st.h = h;
    st.b = b;
    st.s = s;
    st.Diam = diam;
    st.M = M;
    st.N = N;
    st.Csi = csi;
    return st;
}

constexpr auto Rett = didascalia::SezioneRettangolare;
constexpr auto T = didascalia::SezioneT;
constexpr auto TRov = didascalia::SezioneTRovescia;
constexpr auto Circ = didascalia::SezioneCircolare;

SceltaMateriali TA(const char* rck, const char* acciaio = "FeB 44 k") {
    return {Normativa::TA1996, rck, acciaio, CombinazioneAzioni::Rara};
}
SceltaMateriali SLE(const char* classe, CombinazioneAzioni comb = CombinazioneAzioni::Rara,
                    const char* acciaio = "B450C") {
    return {Normativa::SLE2008, classe, acciaio, comb};
}

// One load case: which section, which choice, what SigmaCr and fctk end in the state and what the
// two concrete fields show (nullopt = "--").
struct Caso {
    const char* nome;
    TStatoCalcolo st;
    SceltaMateriali scelta;
    double SigmaCr;
    double fctk;
    std::optional<double> compr;
    std::optional<double> teso;
};

TEST(CalcolaMateriali, LoadCaseBranches) {
    const double fctk25 = 0.21 * std::pow(25.0, 2.0 / 3.0);
    const double fctk20 = 0.21 * std::pow(20.0, 2.0 / 3.0);
    const Caso casi[] = {
        {"no actions", Sezione(Rett, 12, 16, 50, 4, 25, 0, 0), TA("30"), 9.75, fctk25, std::nullopt, std::nullopt},
        {"bending csi 0", Sezione(Rett, 30, 50, 50, 4, 25, 100, 0), TA("30"), 9.75, fctk25, 9.75, std::nullopt},
        {"bending csi 0.5", Sezione(Rett, 30, 50, 50, 4, 25, 100, 0, 0.5), TA("30"), 9.75, 1.2 * fctk25, 9.75,
         1.2 * fctk25},
        {"negative bending csi 0.5", Sezione(Rett, 30, 50, 50, 4, 25, -100, 0, 0.5), TA("30"), 9.75, 1.2 * fctk25,
         9.75, 1.2 * fctk25},
        {"thin flange compressed", Sezione(T, 20, 40, 80, 4, 25, 10, 0), TA("25"), 0.7 * 8.5, fctk20, 0.7 * 8.5,
         std::nullopt},
        {"thin flange in tension", Sezione(T, 20, 40, 80, 4, 25, -10, 0), TA("25"), 8.5, fctk20, 8.5, std::nullopt},
        {"inverted T thin flange compressed", Sezione(TRov, 20, 40, 80, 4, 25, -10, 0), TA("25"), 0.7 * 8.5, fctk20,
         0.7 * 8.5, std::nullopt},
        {"inverted T flange in tension", Sezione(TRov, 20, 40, 80, 4, 25, 10, 0), TA("25"), 8.5, fctk20, 8.5,
         std::nullopt},
        {"shallow rectangle", Sezione(Rett, 30, 4.9, 0, 0, 0, 10, 0), TA("30"), 0.7 * 9.75, fctk25, 0.7 * 9.75,
         std::nullopt},
        {"rectangle 5 cm deep is not thin", Sezione(Rett, 30, 5, 0, 0, 0, 10, 0), TA("30"), 9.75, fctk25, 9.75,
         std::nullopt},
        {"column 12x16", Sezione(Rett, 12, 16, 0, 0, 0, 0, 100), TA("30"), 4.16325, fctk25, 4.16325, std::nullopt},
        {"column 30x40", Sezione(Rett, 30, 40, 0, 0, 0, 0, 100), TA("30"), 6.825, fctk25, 6.825, std::nullopt},
        {"column 25 cm", Sezione(Rett, 25, 40, 0, 0, 0, 0, 100), TA("30"), 6.825, fctk25, 6.825, std::nullopt},
        {"T column takes the smallest of four", Sezione(T, 30, 40, 80, 20, 0, 0, 100), TA("30"),
         0.7 * 9.75 * (1 - 0.03 * 5), fctk25, 0.7 * 9.75 * (1 - 0.03 * 5), std::nullopt},
        {"circular column", Sezione(Circ, 0, 0, 0, 0, 20, 0, 100), TA("30"), 0.7 * 9.75 * (1 - 0.03 * 5), fctk25,
         0.7 * 9.75 * (1 - 0.03 * 5), std::nullopt},
        {"tie csi 0", Sezione(Rett, 30, 50, 0, 0, 0, 0, -100), TA("30"), 9.75, fctk25, std::nullopt, std::nullopt},
        {"tie csi 0.5 (no 1.2)", Sezione(Rett, 30, 50, 0, 0, 0, 0, -100, 0.5), TA("30"), 9.75, fctk25, std::nullopt,
         fctk25},
        {"SLE bending", Sezione(Rett, 30, 50, 0, 0, 0, 10, 0), SLE("C25/30"), 15, fctk25, 15, std::nullopt},
        {"SLE quasi permanent", Sezione(Rett, 30, 50, 0, 0, 0, 10, 0),
         SLE("C25/30", CombinazioneAzioni::QuasiPermanente), 11.25, fctk25, 11.25, std::nullopt},
        {"SLE thin flange", Sezione(T, 20, 40, 80, 4, 0, 10, 0), SLE("C25/30"), 12, fctk25, 12, std::nullopt},
        {"SLE column keeps SigmaC", Sezione(Rett, 12, 16, 0, 0, 0, 0, 100), SLE("C25/30"), 15, fctk25, 15,
         std::nullopt},
        {"SLE thin column", Sezione(Rett, 4, 16, 0, 0, 0, 0, 100), SLE("C25/30"), 12, fctk25, 12, std::nullopt},
        {"SLE bending csi", Sezione(Rett, 30, 50, 0, 0, 0, 10, 0, 0.5), SLE("C25/30"), 15, 1.2 * fctk25, 15,
         1.2 * fctk25},
    };
    for (const auto& c : casi) {
        TStatoCalcolo st = c.st;
        const auto m = CalcolaMateriali(st, c.scelta);
        EXPECT_NEAR(st.SigmaCr, c.SigmaCr, 1e-12) << c.nome;
        EXPECT_NEAR(st.fctk, c.fctk, 1e-12) << c.nome;
        EXPECT_EQ(m.TACalcCompr.has_value(), c.compr.has_value()) << c.nome;
        if (m.TACalcCompr && c.compr) {
            EXPECT_NEAR(*m.TACalcCompr, *c.compr, 1e-12) << c.nome;
        }
        EXPECT_EQ(m.TACalcTeso.has_value(), c.teso.has_value()) << c.nome;
        if (m.TACalcTeso && c.teso) {
            EXPECT_NEAR(*m.TACalcTeso, *c.teso, 1e-12) << c.nome;
        }
    }
}

TEST(CalcolaMateriali, DefaultMaterialsOfTheAllowableStressCode) {
    TStatoCalcolo st = Sezione(Rett, 12, 16, 50, 4, 25, 0, 0);
    const auto m = CalcolaMateriali(st, TA("30"));
    EXPECT_EQ(st.Rck, 30);
    EXPECT_EQ(st.fck, 25);
    EXPECT_DOUBLE_EQ(st.SigmaC, 9.75);
    EXPECT_DOUBLE_EQ(st.TauC0, 0.6);
    EXPECT_NEAR(st.TauC1, 1.828571428571, 1e-12);
    EXPECT_NEAR(st.Ec, 31220.186, 1e-3);
    EXPECT_DOUBLE_EQ(st.SigmaS, 255);
    EXPECT_DOUBLE_EQ(st.Es, 206000);
    EXPECT_TRUE(m.TauAbilitati);
    EXPECT_DOUBLE_EQ(*m.TauC0Calcestruzzo, 0.6);
    EXPECT_DOUBLE_EQ(*m.TAAcciaio, 255);
}

TEST(CalcolaMateriali, TablesOfBothCodes) {
    const struct {
        SceltaMateriali scelta;
        int Rck, fck;
        double SigmaS, Es;
    } casi[] = {
        {TA("15", "FeB 22 k"), 15, 12, 115, 206000}, {TA("20", "FeB 32 k"), 20, 16, 155, 206000},
        {TA("35", "FeB 38 k"), 35, 28, 215, 206000}, {TA("40"), 40, 32, 255, 206000},
        {TA("45"), 45, 35, 255, 206000},             {TA("50"), 50, 40, 255, 206000},
        {SLE("C8/10", CombinazioneAzioni::Rara, "B450A"), 10, 8, 360, 210000},
        {SLE("C12/15"), 15, 12, 360, 210000},        {SLE("C16/20"), 20, 16, 360, 210000},
        {SLE("C20/25"), 25, 20, 360, 210000},        {SLE("C28/35"), 35, 28, 360, 210000},
        {SLE("C32/40"), 40, 32, 360, 210000},        {SLE("C35/45"), 45, 35, 360, 210000},
        {SLE("C40/50"), 50, 40, 360, 210000},        {SLE("C45/55"), 55, 45, 360, 210000},
    };
    for (const auto& c : casi) {
        TStatoCalcolo st = Sezione(Rett, 30, 50, 0, 0, 0, 10, 0);
        CalcolaMateriali(st, c.scelta);
        EXPECT_EQ(st.Rck, c.Rck) << c.scelta.classe;
        EXPECT_EQ(st.fck, c.fck) << c.scelta.classe;
        EXPECT_DOUBLE_EQ(st.SigmaS, c.SigmaS) << c.scelta.classe;
        EXPECT_DOUBLE_EQ(st.Es, c.Es) << c.scelta.classe;
    }
}

TEST(CalcolaMateriali, SecondCodeKeepsShearStressesAndUsesItsOwnModulus) {
    TStatoCalcolo st = Sezione(Rett, 30, 50, 0, 0, 0, 10, 0);
    st.TauC0 = 0.123;
    st.TauC1 = 4.56;
    const auto m = CalcolaMateriali(st, SLE("C25/30"));
    EXPECT_DOUBLE_EQ(st.TauC0, 0.123);
    EXPECT_DOUBLE_EQ(st.TauC1, 4.56);
    EXPECT_FALSE(m.TauC0Calcestruzzo.has_value());
    EXPECT_FALSE(m.TauC1Calcestruzzo.has_value());
    EXPECT_FALSE(m.TauAbilitati);
    EXPECT_NEAR(st.Ec, 31475.8, 0.05);
    EXPECT_DOUBLE_EQ(st.fyk, 450);
    EXPECT_DOUBLE_EQ(*m.TAAcciaio, 360);
}

TEST(CalcolaMateriali, RepeatedCallsDoNotAccumulateTheBendingFactor) {
    TStatoCalcolo st = Sezione(Rett, 30, 50, 0, 0, 0, 10, 0, 0.5);
    CalcolaMateriali(st, TA("30"));
    const double prima = st.fctk;
    CalcolaMateriali(st, TA("30"));
    CalcolaMateriali(st, TA("30"));
    EXPECT_DOUBLE_EQ(st.fctk, prima);
    EXPECT_NEAR(st.fctk, 2.1546, 1e-4);
}

TEST(CalcolaMateriali, UnknownChoicesAreErrorsThatChangeNothing) {
    TStatoCalcolo st = Sezione(Rett, 30, 50, 0, 0, 0, 10, 0);
    st.Rck = 99;
    EXPECT_THROW(CalcolaMateriali(st, TA("C25/30")), ErroreDidascalia);  // a class of the other code
    EXPECT_THROW(CalcolaMateriali(st, TA("30", "B450C")), ErroreDidascalia);
    EXPECT_THROW(CalcolaMateriali(st, SLE("30")), ErroreDidascalia);
    EXPECT_THROW(CalcolaMateriali(st, SLE("C25/30", CombinazioneAzioni::Rara, "FeB 44 k")), ErroreDidascalia);
    EXPECT_EQ(st.Rck, 99);
    st.TipoSezione = {};  // no shape set
    EXPECT_THROW(CalcolaMateriali(st, TA("30")), ErroreDidascalia);
    try {
        TStatoCalcolo ok = Sezione(Rett, 30, 50, 0, 0, 0, 10, 0);
        CalcolaMateriali(ok, TA("55"));
        FAIL();
    } catch (const ErroreDidascalia& e) {
        EXPECT_EQ(std::string(e.what()), "Classe del calcestruzzo non prevista da TA D.M. 9/1/1996: '55'");
    }
}

TEST(CalcolaMateriali, ComboItemsAfterACodeSwitch) {
    EXPECT_EQ(ClassiCalcestruzzo(Normativa::TA1996)[IndiceClasseIniziale(Normativa::TA1996)], "30");
    EXPECT_EQ(ClassiCalcestruzzo(Normativa::SLE2008)[IndiceClasseIniziale(Normativa::SLE2008)], "C25/30");
    EXPECT_EQ(TipiAcciaio(Normativa::TA1996)[IndiceAcciaioIniziale(Normativa::TA1996)], "FeB 44 k");
    EXPECT_EQ(TipiAcciaio(Normativa::SLE2008)[IndiceAcciaioIniziale(Normativa::SLE2008)], "B450C");
    EXPECT_EQ(ClassiCalcestruzzo(Normativa::SLE2008).size(), 10u);
    EXPECT_EQ(TipiAcciaio(Normativa::SLE2008).size(), 2u);
}

}  // namespace
