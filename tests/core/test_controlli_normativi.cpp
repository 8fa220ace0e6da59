// Code limits on the steel of members under centred compression.
#include "core/progetto/controlli_normativi.h"
#include "core/stato/didascalie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmor;

namespace {

struct DialoghiRegistrati : Dialoghi {
    std::vector<std::string> avvisi;
    void Avviso(const std::string& t) override { avvisi.push_back(t); }
    bool Domanda(const std::string&) override { return true; }
    void Errore(const std::string& t) override { avvisi.push_back("ERRORE: " + t); }
};

const std::string Min4 = "ERRORE NORMATIVO: armatura minima 4Ø12";
const std::string Min6 = "ERRORE NORMATIVO: armatura minima 6Ø12";
const std::string Min08 =
    "ERRORE NORMATIVO: armatura inferiore allo 0.8% di quella del conglomerato strettamente necessaria";
const std::string Min03 = "ERRORE NORMATIVO: armatura inferiore allo 0.3% della sezione effettiva";
const std::string Max6 = "ERRORE NORMATIVO: armatura superiore al 6% della sezione effettiva";

TStatoCalcolo Pilastro(std::string_view forma, double Acalc, double Atot, double N, double M = 0) {
    TStatoCalcolo st;
    st.TipoSezione = FormaSezioneDa(forma);
    st.Acalc = Acalc;
    st.Atot = Atot;
    st.N = N;
    st.M = M;
    st.SigmaCr = 9.75;
    return st;
}

TEST(ControlliNormativi, EachBrokenLimitWarnsInOrder) {
    const auto Rett = didascalia::SezioneRettangolare;
    const auto Circ = didascalia::SezioneCircolare;
    const struct {
        const char* nome;
        TStatoCalcolo st;
        std::vector<std::string> attesi;
    } casi[] = {
        {"4.52 cm² on 30x30 under 1000 kN", Pilastro(Rett, 900, 4.52, 1000), {Min08}},
        {"just below four bars", Pilastro(Rett, 900, 4.50, 100), {Min4}},
        {"exactly 4.51 passes", Pilastro(Rett, 900, 4.51, 100), {}},
        {"circle 6.78 passes", Pilastro(Circ, 900, 6.78, 100), {}},
        {"circle 6.77 fails", Pilastro(Circ, 900, 6.77, 100), {Min6}},
        {"circle is not held to four bars", Pilastro(Circ, 900, 7, 100), {}},
        {"exactly 6 % passes", Pilastro(Rett, 900, 54, 100), {}},
        {"above 6 %", Pilastro(Rett, 900, 54.01, 100), {Max6}},
        {"all three minima", Pilastro(Rett, 2500, 2, 1000), {Min4, Min08, Min03}},
        {"with a moment nothing is checked", Pilastro(Rett, 900, 1, 1000, 0.01), {}},
        {"tension is not checked", Pilastro(Rett, 900, 1, -1000), {}},
        {"no axial force", Pilastro(Rett, 900, 1, 0), {}},
    };
    for (const auto& c : casi) {
        DialoghiRegistrati d;
        ControlliNormativi(c.st, Normativa::TA1996, true, d);
        EXPECT_EQ(d.avvisi, c.attesi) << c.nome;
    }
}

TEST(ControlliNormativi, OnlyUnderTheAllowableStressCodeInBendingMode) {
    const TStatoCalcolo st = Pilastro(didascalia::SezioneRettangolare, 2500, 2, 1000);
    DialoghiRegistrati sle, taglio;
    ControlliNormativi(st, Normativa::SLE2008, true, sle);
    ControlliNormativi(st, Normativa::TA1996, false, taglio);
    EXPECT_TRUE(sle.avvisi.empty());
    EXPECT_TRUE(taglio.avvisi.empty());
}

}  // namespace
