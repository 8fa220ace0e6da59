// Captions of shapes, codes, classes and combinations, both ways.
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"
#include "core/stato/stato_calcolo.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmor;

namespace {

TEST(Didascalie, ExactCaptionsConvertBothWays) {
    EXPECT_EQ(Didascalia(FormaSezione::TRovescia), "Sezione a T rovescia");
    EXPECT_EQ(Didascalia(Normativa::SLE2008), "SLE D.M. 14/1/2008");
    EXPECT_EQ(Didascalia(ClasseVerifica::PFGrandeEcc), "PF grande eccentricit\u00e0");
    EXPECT_EQ(Didascalia(CombinazioneAzioni::QuasiPermanente), "comb. quasi perman.");
    for (auto f : {FormaSezione::Rettangolare, FormaSezione::T, FormaSezione::TRovescia, FormaSezione::Circolare})
        EXPECT_EQ(FormaSezioneDa(Didascalia(f)), f);
    for (auto c : {ClasseVerifica::PFPiccolaEcc, ClasseVerifica::PFGrandeEcc, ClasseVerifica::TFPiccolaEcc,
                   ClasseVerifica::TFGrandeEcc, ClasseVerifica::Flessione})
        EXPECT_EQ(ClasseVerificaDa(Didascalia(c)), c);
    EXPECT_EQ(NormativaDa("TA D.M. 9/1/1996"), Normativa::TA1996);
    EXPECT_EQ(CombinazioneAzioniDa("comb. rara"), CombinazioneAzioni::Rara);
    // The options' hypotheses.
    EXPECT_EQ(Didascalia(IpotesiCalcestruzzo::ReagenteATrazione), "Sezione reagente a trazione");
    EXPECT_EQ(Didascalia(PeriodoCarico::Immediato), "Immediatamente al carico");
    EXPECT_EQ(Didascalia(ArmaturaTaglio::StaffePiegati), "Staffe e ferri piegati");
    EXPECT_EQ(IpotesiCalcestruzzoDa("Sezione parzializzata"), IpotesiCalcestruzzo::Parzializzata);
    EXPECT_EQ(PeriodoCaricoDa("A tempo differito"), PeriodoCarico::TempoDifferito);
    EXPECT_EQ(ArmaturaTaglioDa("Solo staffe"), ArmaturaTaglio::SoloStaffe);
    EXPECT_THROW(ArmaturaTaglioDa("solo staffe"), ErroreDidascalia);
}

TEST(Didascalie, UnknownCaptionIsAnErrorNamingIt) {
    EXPECT_THROW(FormaSezioneDa("sezione rettangolare"), ErroreDidascalia);  // case matters
    EXPECT_THROW(FormaSezioneDa(""), ErroreDidascalia);
    EXPECT_THROW(ClasseVerificaDa("PF piccola eccentricita"), ErroreDidascalia);  // accent matters
    EXPECT_THROW(NormativaDa("TA D.M. 9/1/1996 "), ErroreDidascalia);
    try {
        CombinazioneAzioniDa("comb. frequente");
        FAIL();
    } catch (const ErroreDidascalia& e) {
        EXPECT_EQ(std::string(e.what()), "Combinazione di azioni non riconosciuta: 'comb. frequente'");
    }
}

// The state's shape and class: the enum inside, the caption only when asked, nothing until set.
TEST(Didascalie, AChoiceHoldsTheEnumAndShowsItsCaption) {
    Scelta<ClasseVerifica> c;
    EXPECT_FALSE(c.Impostata());
    EXPECT_EQ(c.Testo(), "");
    try {
        c.Valore();
        FAIL();
    } catch (const ErroreDidascalia& e) {
        EXPECT_EQ(std::string(e.what()), "Tipo di verifica non impostato");
    }
    c = ClasseVerifica::TFGrandeEcc;
    EXPECT_EQ(c.Valore(), ClasseVerifica::TFGrandeEcc);
    EXPECT_TRUE(c == ClasseVerifica::TFGrandeEcc);
    EXPECT_FALSE(c == ClasseVerifica::PFGrandeEcc);
    EXPECT_TRUE(c == "TF grande eccentricit\u00e0");
    EXPECT_FALSE(c == "TF grande eccentricita");
    EXPECT_EQ(c.Testo(), didascalia::TFGrandeEcc);
    const Scelta<FormaSezione> f = FormaSezioneDa("Sezione Circolare");
    EXPECT_TRUE(f == FormaSezione::Circolare);
    EXPECT_THROW(Scelta<FormaSezione>{}.Valore(), ErroreDidascalia);
}

TEST(StatoCalcolo, StartsEmpty) {
    const TStatoCalcolo st;
    EXPECT_EQ(st.NumVerifica, 0);
    EXPECT_EQ(st.ScalaDisegno, 0);
    EXPECT_EQ(st.TipoVerifica, "");
    EXPECT_EQ(st.TipoSezione, "");
    EXPECT_EQ(st.CanvasDisegno, nullptr);
    EXPECT_EQ(st.ynDisegno, 0.0);
}

}  // namespace
