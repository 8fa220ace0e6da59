// Shear: reacting section, Jourawski's stresses, their maximum, verdict and reinforcement design.
#include "core/stato/errori.h"
#include "core/taglio/taglio.h"
#include "sezioni_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace velmor;
using prova::Caso;

namespace {

constexpr auto T = didascalia::SezioneT;
constexpr auto TRov = didascalia::SezioneTRovescia;
constexpr auto Circ = didascalia::SezioneCircolare;

struct DialoghiScritti : Dialoghi {
    std::vector<bool> risposte;  // answers to the questions, in order
    std::vector<std::string> testi;
    void Avviso(const std::string& t) override { testi.push_back(t); }
    bool Domanda(const std::string& t) override {
        testi.push_back(t);
        const bool r = risposte.empty() ? true : risposte.front();
        if (!risposte.empty()) risposte.erase(risposte.begin());
        return r;
    }
    void Errore(const std::string& t) override { testi.push_back(t); }
};

TEST(SezioneReagente, PureBendingCentroidIsTheNeutralAxis) {
    const TStatoCalcolo st = prova::AnalizzaTaglio(Caso{.M = 100}, 100);
    EXPECT_NEAR(st.YGi, st.yn, 1e-6);
    EXPECT_NEAR(st.AGi, 30 * st.yn + 15 * 20, 1e-9);
}

TEST(SezioneReagente, FlangeSideLayoutsAgreeAndMZeroIsPositive) {
    const Caso base{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 15};
    Caso t = base, rov = base, zero = base;
    t.M = 150;
    rov.forma = TRov;
    rov.M = -150;
    rov.Asup = 15;  // mirrored: the compressed steel is the bottom one
    rov.Ainf = 5;
    zero.M = 0;
    zero.N = 0;
    const TStatoCalcolo a = prova::AnalizzaTaglio(t, 50), b = prova::AnalizzaTaglio(rov, 50);
    EXPECT_DOUBLE_EQ(a.AGi, b.AGi);
    EXPECT_DOUBLE_EQ(a.YGi, b.YGi);
    EXPECT_DOUBLE_EQ(a.JGi, b.JGi);
    const TStatoCalcolo z = prova::AnalizzaTaglio(zero, 50);
    EXPECT_EQ(z.TipoVerifica, "Flessione");
    EXPECT_GT(z.yn, 0);
}

TEST(SezioneReagente, SteelOnlyInTension) {
    TStatoCalcolo st = prova::AnalizzaTaglio(Caso{.M = 5, .N = -300}, 50);
    ASSERT_EQ(st.TipoVerifica, "TF piccola eccentricità");
    EXPECT_DOUBLE_EQ(st.AGi, 20);
    EXPECT_DOUBLE_EQ(st.YGi, 25);
    EXPECT_DOUBLE_EQ(st.JGi, 15 * 2 * 10 * 21 * 21);
    CalcoloTaglio t(st);
    EXPECT_DOUBLE_EQ(t.MomentoStaticoTaglio(3.9), 0);
    EXPECT_DOUBLE_EQ(t.MomentoStaticoTaglio(4), 0);
    EXPECT_DOUBLE_EQ(t.MomentoStaticoTaglio(4.1), 15 * 10 * 21);
    EXPECT_DOUBLE_EQ(t.MomentoStaticoTaglio(46), 15 * 10 * 21);
    EXPECT_NEAR(t.MomentoStaticoTaglio(46.1), 0, 1e-9);
}

TEST(SezioneReagente, WholeCircleCompressedUsesTheSevenDecimalPi) {
    TStatoCalcolo st = prova::Prepara(Caso{.forma = Circ, .Diam = 20, .Asup = 0, .Ainf = 0, .Acir = 0});
    st.TipoVerifica = ClasseVerifica::PFPiccolaEcc;
    st.AltezzaTotale = 20;
    CalcoloTaglio t(st);
    t.CalcolaAreaReagente();
    t.CalcolaBaricentroReagente();
    EXPECT_DOUBLE_EQ(st.AGi, 314.15926);
    EXPECT_DOUBLE_EQ(st.YGi, 10);
    st.yn = 3;
    t.MomentoStaticoTaglioCls(5);  // the whole depth reacts: yn becomes H at every call
    EXPECT_DOUBLE_EQ(st.yn, 20);
}

TEST(TauMax, RectangleInPureBending) {
    TStatoCalcolo st = prova::AnalizzaTaglio(Caso{.M = 100}, 100);
    CalcoloTaglio t(st);
    // Constant between the neutral axis and the tensile steel, zero below it.
    EXPECT_NEAR(t.TensioneTangenziale(st.yn + 1), t.TensioneTangenziale(45.9), 1e-12);
    EXPECT_NEAR(t.TensioneTangenziale(46.5), 0, 1e-12);
    EXPECT_DOUBLE_EQ(st.yt, st.YGi);  // the centroid wins the tie
    EXPECT_NEAR(st.TauMax, t.TensioneTangenziale(30), 1e-12);
    EXPECT_DOUBLE_EQ(st.LarghezzaTauMax, 30);
    EXPECT_NEAR(st.Tres, 0.6 * 30 * st.JGi / (10 * t.MomentoStaticoTaglio(st.YGi)), 1e-9);
}

TEST(TauMax, SignOfShearAndMirroredSections) {
    const TStatoCalcolo pos = prova::AnalizzaTaglio(Caso{.Asup = 6, .Ainf = 14, .M = 100}, 100);
    const TStatoCalcolo neg = prova::AnalizzaTaglio(Caso{.Asup = 6, .Ainf = 14, .M = 100}, -100);
    EXPECT_DOUBLE_EQ(pos.TauMax, neg.TauMax);
    EXPECT_DOUBLE_EQ(pos.Tres, neg.Tres);
    const TStatoCalcolo giu = prova::AnalizzaTaglio(Caso{.Asup = 14, .Ainf = 6, .M = -100}, 100);
    EXPECT_NEAR(giu.TauMax, pos.TauMax, 1e-12);
    EXPECT_NEAR(giu.Tres, pos.Tres, 1e-9);
    // Symmetric steel: the maximum stays at the centroid, measured from the bottom edge.
    const TStatoCalcolo sim = prova::AnalizzaTaglio(Caso{.M = -100}, 100);
    EXPECT_DOUBLE_EQ(sim.yt, 50 - sim.YGi);
}

TEST(TauMax, RefusesSectionsTooDeepToScanAndDegenerateOnes) {
    TStatoCalcolo st = prova::AnalizzaTaglio(Caso{.M = 100}, 100);
    st.AltezzaTotale = 5000.5;
    try {
        CalcoloTaglio(st).CalcolaTauMax();
        FAIL();
    } catch (const ErroreCalcolo& e) {
        EXPECT_STREQ(e.what(), "Attenzione: sezione troppo alta per la verifica a taglio (altezza massima 5000 cm)");
    }
    st.AltezzaTotale = 50;
    st.JGi = 0;
    EXPECT_THROW(CalcoloTaglio(st).CalcolaTauMax(), ErroreCalcolo);
}

// Jourawski's stresses carry the whole shear, and vanish where the reacting section ends.
TEST(TauMax, StressesCarryTheWholeShear) {
    const Caso tb{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 15};
    const Caso ci{.forma = Circ, .Diam = 50, .Asup = 5, .Ainf = 5, .Acir = 20, .Ccir = 4};
    auto con = [](Caso c, double M, double N) {
        c.M = M;
        c.N = N;
        return c;
    };
    const struct {
        Caso c;
        double T;
    } casi[] = {
        {con(Caso{}, 100, 0), 100},
        {con(Caso{.Asup = 4, .Ainf = 16}, -100, 0), -80},
        {con(Caso{}, 0, 0), 60},
        {con(Caso{}, 200, 500), 100},
        {con(Caso{}, 50, 1000), 100},
        {con(Caso{.Ainf = 15}, 5, -300), 40},
        {con(Caso{}, 200, -100), 100},
        {con(tb, 150, 300), 120},
        {con(tb, -150, 300), 120},
        {con(tb, 40, 0), 50},
        {con(tb, 10, 1500), 80},
        {con(Caso{.forma = TRov, .bo = 25, .h = 45, .b = 70, .s = 12, .Asup = 12, .Ainf = 6}, 120, 0), 90},
        {con(ci, 100, 0), 100},
        {con(ci, -100, 300), 100},
        {con(ci, 10, 2000), 100},
        {con(ci, 2, -300), 50},
    };
    for (const auto& k : casi) {
        TStatoCalcolo st = prova::AnalizzaTaglio(k.c, k.T);
        const std::string nome = std::string(k.c.forma) + " M=" + std::to_string(k.c.M) + " N=" + std::to_string(k.c.N) +
                                 " " + std::string(st.TipoVerifica.Testo());
        CalcoloTaglio t(st);
        const double H = st.AltezzaTotale;
        const int passi = 100000;
        const double dy = H / passi;
        double forza = 0;
        for (int i = 0; i < passi; ++i) {
            const double y = (i + 0.5) * dy;
            const double u = st.M < 0 ? H - y : y;
            forza += t.TensioneTangenziale(y) * t.LarghezzaSezione(u) * dy / 10;  // N/mm² · cm² → kN
        }
        EXPECT_NEAR(forza, std::fabs(k.T), 2e-3 * std::fabs(k.T)) << nome;
        EXPECT_NEAR(t.MomentoStaticoTaglio(H), 0, 1e-8 * st.JGi) << nome;
        EXPECT_GT(st.TauMax, 0) << nome;
    }
}

struct StatoVerdetto {
    double TauMax, T = 10, d = 46, b = 30;
};

TStatoCalcolo PerVerdetto(const StatoVerdetto& v) {
    TStatoCalcolo st;
    st.TauMax = v.TauMax;
    st.TauC0 = 0.6;
    st.TauC1 = 1.8;
    st.T = v.T;
    st.AltezzaUtile = v.d;
    st.SigmaS = 255;
    st.LarghezzaTauMax = v.b;
    st.DiamFerroPiegato = 7.7;
    return st;
}

TEST(VerificaTaglio, Verdicts) {
    const struct {
        const char* nome;
        double tau;
        std::vector<bool> risposte;
        GiudizioTaglio giudizio;
        std::vector<std::string> messaggi;
        bool progettate;
        std::optional<double> passo;  // cm, the stirrups designed
    } casi[] = {
        {"below TauC0", 0.5, {}, GiudizioTaglio::SenzaArmature, {}, false, {}},
        {"equal to TauC0", 0.6, {}, GiudizioTaglio::SenzaArmature, {}, false, {}},
        {"between, declined", 1.0, {false}, GiudizioTaglio::ArmatureNecessarie, {DomandaArmatureTaglio}, false, {}},
        {"between, designed", 1.0, {true}, GiudizioTaglio::ArmatureNecessarie, {DomandaArmatureTaglio}, true, 33},
        {"equal to TauC1", 1.8, {true}, GiudizioTaglio::ArmatureNecessarie, {DomandaArmatureTaglio}, true, 33},
        {"above TauC1", 1.9, {}, GiudizioTaglio::Insufficiente, {AvvisoTauMaxOltreTauC1}, false, {}},
    };
    for (const auto& c : casi) {
        TStatoCalcolo st = PerVerdetto({c.tau});
        DialoghiScritti d;
        d.risposte = c.risposte;
        EsitoVerificaTaglio e;
        CalcoloTaglio(st).VerificaTaglio(OpzioniTaglio{}, d, e);
        EXPECT_EQ(e.giudizio, c.giudizio) << c.nome;
        EXPECT_EQ(d.testi, c.messaggi) << c.nome;
        EXPECT_EQ(e.progettate, c.progettate) << c.nome;
        EXPECT_EQ(e.staffe.has_value(), c.passo.has_value()) << c.nome;
        if (e.staffe && c.passo) {
            EXPECT_EQ(e.staffe->diametro, 8) << c.nome;
            EXPECT_EQ(e.staffe->passo, *c.passo) << c.nome;
        }
        EXPECT_EQ(e.senzaPiegati, c.progettate) << c.nome;  // the default options: stirrups only
        EXPECT_FALSE(e.piegati) << c.nome;
    }
}

TEST(VerificaTaglio, StirrupSpacingAndBentBars) {
    OpzioniTaglio solo;
    OpzioniTaglio piegati;
    piegati.ArmatureTaglio = ArmaturaTaglio::StaffePiegati;
    const struct {
        const char* nome;
        StatoVerdetto v;
        OpzioniTaglio o;
        double passo;                 // cm
        std::optional<double> ferri;  // bent bars a metre
    } casi[] = {
        {"three per metre governs, d = 46", {1.0, 10, 46, 30}, solo, 33, {}},
        {"0.8·d governs, d = 37", {1.0, 10, 37, 30}, solo, 29, {}},
        {"required area governs", {1.0, 200, 46, 30}, solo, 5, {}},
        {"60/40 split with 12 mm bent bars", {1.0, 50, 46, 30}, piegati, 33, 2},
    };
    for (const auto& c : casi) {
        TStatoCalcolo st = PerVerdetto(c.v);
        DialoghiScritti d;
        EsitoVerificaTaglio e;
        CalcoloTaglio(st).VerificaTaglio(c.o, d, e);
        ASSERT_TRUE(e.staffe) << c.nome;
        EXPECT_EQ(e.staffe->diametro, 8) << c.nome;
        EXPECT_EQ(e.staffe->passo, c.passo) << c.nome;
        EXPECT_EQ(e.senzaPiegati, !c.ferri) << c.nome;
        ASSERT_EQ(e.piegati.has_value(), c.ferri.has_value()) << c.nome;
        if (e.piegati) {
            EXPECT_EQ(e.piegati->numero, *c.ferri) << c.nome;
            EXPECT_DOUBLE_EQ(e.piegati->diametro, 12) << c.nome;
        }
        EXPECT_NEAR(st.AreaStaffa, 6.2831852 * 0.64 / 4, 1e-12) << c.nome;
        if (c.o.ArmatureTaglio == "Solo staffe") {
            EXPECT_DOUBLE_EQ(st.DiamFerroPiegato, 7.7) << "left unchanged: " << c.nome;
        } else {
            EXPECT_DOUBLE_EQ(st.DiamFerroPiegato, 1.2) << c.nome;
        }
    }
    // A larger shear and stirrups of 10 mm.
    OpzioniTaglio dieci = piegati;
    dieci.DiametroStaffe = "10";
    dieci.PercAssorbTaglio = "50";
    TStatoCalcolo st = PerVerdetto({1.0, 300, 46, 30});
    DialoghiScritti d;
    EsitoVerificaTaglio e;
    CalcoloTaglio(st).VerificaTaglio(dieci, d, e);
    // Ast = 10·300·50/(0.9·46·255) = 14.21 cm²/m over 1.5708 cm² a stirrup: 9.05 a metre, 11 cm.
    ASSERT_TRUE(e.staffe && e.piegati);
    EXPECT_EQ(e.staffe->diametro, 10);
    EXPECT_EQ(e.staffe->passo, 11);
    // Af = 10·300·50/(1.2727926·46·255) = 10.05 cm²/m over 1.131 cm² a bar: 8 + 1.
    EXPECT_EQ(e.piegati->numero, 9);
}

TEST(VerificaTaglio, BadOptionsEndTheCommandKeepingWhatWasDecided) {
    OpzioniTaglio o;
    o.ArmatureTaglio = ArmaturaTaglio::StaffePiegati;
    o.PercAssorbTaglio = "sessanta";
    TStatoCalcolo st = PerVerdetto({1.0});
    DialoghiScritti d;
    EsitoVerificaTaglio e;
    EXPECT_THROW(CalcoloTaglio(st).VerificaTaglio(o, d, e), ErroreConversione);
    EXPECT_EQ(e.giudizio, GiudizioTaglio::ArmatureNecessarie);
    EXPECT_TRUE(e.progettate);
    EXPECT_FALSE(e.staffe);
    for (const char* p : {"-5", "120"}) {
        o.PercAssorbTaglio = p;
        try {
            CalcoloTaglio(st).VerificaTaglio(o, d, e);
            ADD_FAILURE() << p;
        } catch (const ErroreCalcolo& err) {
            EXPECT_STREQ(err.what(), MessaggioPercentualeStaffe);
        }
    }
}

}  // namespace
