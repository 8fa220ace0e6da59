// Bounded work: the bisections stop at their step cap with the message of the calculation that
// called them, and return when the interval closes on a root before it. Numbers that stay numbers:
// sizes whose derived quantities overflow end the calculation and leave no infinity in the state.
#include "core/flessione/bisezione.h"
#include "core/flessione/flessione.h"
#include "core/progetto/progetto.h"
#include "core/stato/armature.h"
#include "core/stato/errori.h"
#include "sezioni_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace velmor;
using prova::Caso;

namespace {

// A jump across zero at x = 0: the value never comes near the tolerance, so only the interval
// closing (or the step cap) ends the halving. From ±1 the doubles run out after about 1075 halvings,
// from ±1e308 only after about 2100: beyond the cap.
constexpr double Stretto = 1.0;
constexpr double Largo = 1e308;
double Salto(double x) { return x < 0 ? 1.0 : -1.0; }

TEST(PassiMassimi, NeutralAxisBisectionStopsAtTheCap) {
    const struct {
        double estremo;
        bool rifiutata;
    } casi[] = {{Stretto, false}, {Largo, true}};
    static_assert(bisezione::PassiMassimi == 2000);
    for (const auto& k : casi) {
        SCOPED_TRACE(k.estremo);
        if (k.rifiutata) {
            try {
                bisezione::Bisezione(Salto, -k.estremo, k.estremo, bisezione::TolleranzaAsseNeutro, "fermo");
                FAIL();
            } catch (const ErroreCalcolo& e) {
                EXPECT_STREQ(e.what(), "fermo");
            }
        } else {
            const double r =
                bisezione::Bisezione(Salto, -k.estremo, k.estremo, bisezione::TolleranzaAsseNeutro, "fermo");
            EXPECT_LE(std::fabs(r), std::numeric_limits<double>::denorm_min());
        }
    }
}

TEST(PassiMassimi, DesignBisectionStopsWithItsMessage) {
    // The design's bisection refuses both a closed interval and the cap, with the same message.
    for (const double estremo : {Stretto, Largo}) {
        SCOPED_TRACE(estremo);
        try {
            progetto::Bisezione(Salto, -estremo, estremo);
            FAIL();
        } catch (const ErroreCalcolo& e) {
            EXPECT_STREQ(e.what(), MessaggioBisezioneFerma);
        }
    }
}

// Every numeric field of the state that a command may leave behind.
bool TuttoFinito(const TStatoCalcolo& st) {
    for (double v : {st.AltezzaUtile, st.RaggioArmCirc, st.AltezzaTotale, st.Acalc, st.Atot, st.SigmaCSup,
                     st.SigmaSSup, st.SigmaCircSup, st.SigmaSInf, st.SigmaCircInf, st.SigmaCInf})
        if (!std::isfinite(v)) return false;
    return true;
}

std::string Messaggio(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroreCalcolo& e) {
        return e.what();
    }
    return "";
}

TEST(NumeriFiniti, OverflowingDerivedQuantitiesEndTheCalculation) {
    constexpr double G = 1e308;
    const std::string degenere = "Attenzione: sezione degenere, impossibile calcolare ";
    const struct {
        const char* nome;
        Caso c;
        void (*passo)(TStatoCalcolo&);
        std::string messaggio;
    } casi[] = {
        {"T: h + s - cover", Caso{.forma = didascalia::SezioneT, .h = G, .b = 80, .s = G, .M = 10},
         [](TStatoCalcolo& st) { DerivaArmature(st); }, degenere + "l'altezza utile"},
        {"rectangle: h minus a negative cover", Caso{.h = G, .Cinf = -G, .M = 10},
         [](TStatoCalcolo& st) { DerivaArmature(st); }, degenere + "l'altezza utile"},
        {"M < 0: the top cover", Caso{.h = G, .Csup = -G, .M = -10},
         [](TStatoCalcolo& st) { DerivaArmature(st); }, degenere + "l'altezza utile"},
        {"circle: the ring's radius", Caso{.forma = didascalia::SezioneCircolare, .Diam = G, .Ccir = -G, .M = 10},
         [](TStatoCalcolo& st) { DerivaArmature(st); }, degenere + "il raggio dell'armatura circonferenziale"},
        {"T: total depth", Caso{.forma = didascalia::SezioneT, .h = G, .b = 80, .s = G, .M = 10},
         [](TStatoCalcolo& st) { CalcoloFlessione(st).CalcolaAltezzaTotale(); }, degenere + "AltezzaTotale"},
        {"concrete area", Caso{.bo = G, .h = -2 * G, .M = 10},
         [](TStatoCalcolo& st) { CalcoloFlessione(st).CalcolaAcalc(); }, degenere + "Acalc"},
        {"steel area", Caso{.Asup = G, .Ainf = G, .M = 10},
         [](TStatoCalcolo& st) { CalcoloFlessione(st).CalcolaAtot(); }, degenere + "Atot"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TStatoCalcolo st;
        st.TipoSezione = FormaSezioneDa(k.c.forma);
        st.M = k.c.M;
        DerivaArmature(st);
        // The inputs as typed; what DerivaArmature derives is left to the step under test.
        st.bo = k.c.bo;
        st.h = k.c.h;
        st.b = k.c.b;
        st.s = k.c.s;
        st.Diam = k.c.Diam;
        st.Asup = k.c.Asup;
        st.Ainf = k.c.Ainf;
        st.Csup = k.c.Csup;
        st.Cinf = k.c.Cinf;
        st.Ccir = k.c.Ccir;
        st.ArmCompressa = k.c.Asup;
        st.ArmTesa = k.c.Ainf;
        EXPECT_EQ(Messaggio([&] { k.passo(st); }), k.messaggio);
        EXPECT_TRUE(TuttoFinito(st));
    }
}

TEST(NumeriFiniti, StressesThatOverflowLeaveTheEarlierOnes) {
    // A vanishing tension steel with a huge n: the axis exists, the steel stress does not.
    TStatoCalcolo st = prova::Prepara(Caso{.Asup = 0, .Ainf = 1e-300, .M = 100, .n = 1e308});
    prova::Proprieta(st);
    ASSERT_EQ(st.TipoVerifica, "Flessione");
    CalcoloFlessione f(st);
    f.CalcolaAsseNeutro();
    st.SigmaCSup = 1.5;
    st.SigmaSInf = -2.5;
    EXPECT_EQ(Messaggio([&] { f.CalcolaTensioni(); }),
              "Attenzione: sezione degenere, impossibile calcolare le tensioni");
    EXPECT_DOUBLE_EQ(st.SigmaCSup, 1.5);
    EXPECT_DOUBLE_EQ(st.SigmaSInf, -2.5);
    EXPECT_TRUE(TuttoFinito(st));
}

}  // namespace

namespace {

TEST(NumeriFiniti, ActionsBeyondAnyMeaningfulRangeAreToldSo) {
    const Caso casi[] = {
        Caso{.M = 1e308},
        Caso{.M = -1e306},
        Caso{.M = 1, .N = 1e308},
        Caso{.M = 1, .N = -1e307},
        Caso{.forma = didascalia::SezioneCircolare, .Diam = 50, .M = 1e308, .N = 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "M=" << c.M << " N=" << c.N);
        EXPECT_EQ(Messaggio([&] { prova::Analizza(c); }), MessaggioAzioniFuoriScala);
    }
}

}  // namespace
