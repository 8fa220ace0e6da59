// Reinforcement design: closed formulas, bar-by-bar loop and its stops, and the designs checked by
// the verification itself. Bar areas of the calculators.
#include "core/flessione/flessione.h"
#include "core/materiali/materiali.h"
#include "core/progetto/area_barre.h"
#include "core/progetto/progetto.h"
#include "core/stato/errori.h"
#include "sezioni_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace velmor;
using prova::Caso;

namespace {

// A designed area in the form its field shows (the main window writes it so), and its value; none
// and zero for a field the design leaves as it is.
std::optional<std::string> Testo(const std::optional<AreaProgetto>& a) {
    if (!a) return std::nullopt;
    return FormaRaggruppata(a->valore, 6, a->decimali, Separatori{",", ""});
}
double Area(const std::optional<AreaProgetto>& a) { return a ? a->valore : 0.0; }

constexpr auto T = didascalia::SezioneT;
constexpr auto TRov = didascalia::SezioneTRovescia;
constexpr auto Circ = didascalia::SezioneCircolare;

struct DialoghiRegistrati : Dialoghi {
    std::vector<std::string> avvisi;
    void Avviso(const std::string& t) override { avvisi.push_back(t); }
    bool Domanda(const std::string&) override { return true; }
    void Errore(const std::string& t) override { avvisi.push_back("ERRORE: " + t); }
};

// The state as the window leaves it before the command: inputs read, materials computed.
TStatoCalcolo Stato(const Caso& c, Normativa norma = Normativa::TA1996) {
    TStatoCalcolo st = prova::Prepara(c);
    SceltaMateriali scelta;
    if (norma == Normativa::SLE2008) scelta = {Normativa::SLE2008, "C25/30", "B450C", CombinazioneAzioni::Rara};
    CalcolaMateriali(st, scelta);
    return st;
}

OpzioniPTF Opzioni(bool teorica, std::string diam = "12", double coprifLaterale = 2.5) {
    OpzioniPTF o;
    o.VerTeoricaFlessione = teorica;
    o.DiamMinArm = std::move(diam);
    o.CoprifLaterale = coprifLaterale;
    return o;
}

// The designed areas typed back into the window and verified.
TStatoCalcolo Verifica(Caso c, const EsitoProgetto& e, Normativa norma) {
    c.Asup = Area(e.Superiore);
    c.Ainf = Area(e.Inferiore);
    c.Acir = Area(e.Circ);
    TStatoCalcolo st = Stato(c, norma);
    prova::Proprieta(st);
    CalcoloFlessione f(st);
    f.CalcolaAsseNeutro();
    f.CalcolaTensioni();
    return st;
}

// Largest ratio of a stress to its allowable value, over the stresses the results panel marks (for
// the circle, a side's bar stress counts only where there is a bar, the ring's only with a ring).
double Utilizzo(const TStatoCalcolo& st) {
    double u = 0;
    for (double c : {st.SigmaCSup, st.SigmaCInf}) u = std::max(u, c > 0 ? c / st.SigmaCr : -c / st.fctk);
    auto acciaio = [&](double area, double s, double circ) {
        if (st.TipoSezione == Circ) {
            if (area == 0) s = 0;
            if (st.Acir == 0) circ = 0;
            if (area != 0 || st.Acir != 0) u = std::max({u, std::fabs(s) / st.SigmaS, std::fabs(circ) / st.SigmaS});
        } else if (area != 0) {
            u = std::max(u, std::fabs(s) / st.SigmaS);
        }
    };
    acciaio(st.Asup, st.SigmaSSup, st.SigmaCircSup);
    acciaio(st.Ainf, st.SigmaSInf, st.SigmaCircInf);
    return u;
}

const Caso Trave{.bo = 30, .h = 50, .Asup = 0, .Ainf = 0};  // d = 46, d' = 4

TEST(ProgettoTeorico, WorkedRectangle) {
    // ynb = 16,77, Mbal = 99,09: below it tension steel only, above it a couple of bars at the limits.
    const struct {
        double M;
        const char *sup, *inf;
        double yn;
    } casi[] = {
        // The areas rounded up to the last digit shown (7,67294… and 10,88473…).
        {80, "0,0000", "7,6730", 15.34},
        {99.08, "0,0000", nullptr, 16.77},
        {150, "10,8848", "14,3694", 16.77},
    };
    for (const auto& k : casi) {
        Caso c = Trave;
        c.M = k.M;
        TStatoCalcolo st = Stato(c);
        ASSERT_DOUBLE_EQ(st.SigmaCr, 9.75);
        DialoghiRegistrati d;
        const EsitoProgetto e = ProgettaArmature(st, Opzioni(true), Normativa::TA1996, d);
        ASSERT_TRUE(e.eseguito) << k.M;
        EXPECT_EQ(Testo(e.Superiore), k.sup) << k.M;
        if (k.inf) {
            EXPECT_EQ(Testo(e.Inferiore), k.inf) << k.M;
        }
        EXPECT_FALSE(Testo(e.Circ)) << k.M;
        EXPECT_NEAR(st.yn, k.yn, 0.005) << k.M;
        EXPECT_TRUE(d.avvisi.empty());
        // The closed formulas of the rectangle write the fields only.
        EXPECT_EQ(st.ArmCompressa, 0);
        EXPECT_EQ(st.ArmTesa, 0);
    }
    // Just above the balanced moment compression steel appears.
    Caso c = Trave;
    c.M = 99.10;
    TStatoCalcolo st = Stato(c);
    DialoghiRegistrati d;
    EXPECT_GT(LeggiNumero(*Testo(ProgettaArmature(st, Opzioni(true), Normativa::TA1996, d).Superiore)), 0);
}

TEST(ProgettoTeorico, NegativeMomentPutsTheTensionSteelOnTop) {
    Caso c = Trave;
    c.M = -100;
    TStatoCalcolo st = Stato(c);
    DialoghiRegistrati d;
    const EsitoProgetto e = ProgettaArmature(st, Opzioni(true), Normativa::TA1996, d);
    ASSERT_TRUE(e.eseguito);
    // Mbal + (100 − 99,09) gives As ≈ 9,70 on top and a little compression steel at the bottom.
    EXPECT_NEAR(LeggiNumero(*Testo(e.Superiore)), 9.70, 0.005);
    EXPECT_NEAR(LeggiNumero(*Testo(e.Inferiore)), 0.19, 0.005);
}

TEST(ProgettaArmature, RefusalsLeaveTheFieldsAlone) {
    const struct {
        const char* nome;
        double M, N;
        bool teorica;
        const char* avviso;
    } casi[] = {
        {"no actions, theoretical", 0, 0, true, MessaggioAzioniMancanti},
        {"no actions, bar by bar", 0, 0, false, MessaggioAzioniMancanti},
        {"theoretical design with an axial force", 100, 200, true, MessaggioTeoricaConN},
    };
    for (const auto& k : casi) {
        Caso c = Trave;
        c.Asup = c.Ainf = 3;
        c.M = k.M;
        c.N = k.N;
        TStatoCalcolo st = Stato(c);
        DialoghiRegistrati d;
        const EsitoProgetto e = ProgettaArmature(st, Opzioni(k.teorica), Normativa::TA1996, d);
        EXPECT_FALSE(e.eseguito) << k.nome;
        EXPECT_FALSE(Testo(e.Superiore) || Testo(e.Inferiore) || Testo(e.Circ)) << k.nome;
        EXPECT_EQ(d.avvisi, std::vector<std::string>{k.avviso}) << k.nome;
        EXPECT_EQ(st.ArmCompressa, 3) << k.nome;
    }
}

TEST(ProgettoTeorico, BisectionFaultsEndTheCommand) {
    Caso c = Trave;
    c.M = 80;
    TStatoCalcolo st = Stato(c);
    LeggiCoefficientiOmog(st, OpzioniPTF{}, false);
    CalcoloProgetto p(st);
    EXPECT_NEAR(p.BisezioneProgetto(0, 46), 15.34, 0.005);
    try {
        p.BisezioneProgetto(0, 10);  // the root lies beyond
        FAIL();
    } catch (const ErroreCalcolo& e) {
        EXPECT_STREQ(e.what(), MessaggioSenzaCambioSegno);
    }

    // A jump across zero: the interval closes on it without the value ever reaching the tolerance.
    auto salto = [](double x) { return x < 1.0 / 3 ? 1.0 : -1.0; };
    try {
        progetto::Bisezione(salto, 0, 1);
        FAIL();
    } catch (const ErroreCalcolo& e) {
        EXPECT_STREQ(e.what(), MessaggioBisezioneFerma);
    }
    auto nan = [](double x) { return x < 0.3 ? 1.0 : x < 0.6 ? std::nan("") : -1.0; };
    EXPECT_THROW(progetto::Bisezione(nan, 0, 1), ErroreCalcolo);
}

TEST(ProgettoTeorico, CircleRootHasPositiveRingSteel) {
    // A small ring (cover 20 on R = 25) and a soft n: beyond the centre the equilibrium ring would be
    // negative and the raw equation has a second root there; the design keeps the physical one.
    const Caso c{.forma = Circ, .Diam = 50, .Asup = 0, .Ainf = 0, .Acir = 0, .Ccir = 20, .M = 200};
    TStatoCalcolo st = Stato(c);
    st.n = 30;
    CalcoloProgetto p(st);
    const double yn = p.BisezioneProgetto(0.001, 30);
    EXPECT_LT(yn, 25);
    EXPECT_NEAR(p.EquazioneProgetto(yn), 0, 0.001);
    EXPECT_GT(st.Acir, 0);
}

TEST(ProgettoBarre, StopsWarnAndWriteNothing) {
    const Caso pilastro{.bo = 20, .h = 20, .Asup = 1, .Ainf = 1, .N = 2000};
    Caso stretta = Trave;
    stretta.bo = 12;
    stretta.M = 100;
    Caso alaLarga{.forma = T, .bo = 20, .h = 40, .b = 10000, .s = 10, .Asup = 1, .Ainf = 1, .M = -150};
    const struct {
        const char* nome;
        Caso c;
        OpzioniPTF o;
        std::vector<std::string> avvisi;
    } casi[] = {
        {"narrow web: the first bar breaks the spacing", stretta, Opzioni(false), {MessaggioInterferro}},
        {"column: 6 % of the section", pilastro, Opzioni(false, "30"), {MessaggioArmaturaMassima}},
        {"both stops in one pass", pilastro, Opzioni(false, "30", 3), {MessaggioInterferro, MessaggioArmaturaMassima}},
        // Bars of 0,1 mm never carry the moment, and the wide flange never runs out of room.
        {"bars that never suffice", alaLarga, Opzioni(false, "1"), {MessaggioTroppeBarre}},
    };
    for (const auto& k : casi) {
        TStatoCalcolo st = Stato(k.c);
        DialoghiRegistrati d;
        const EsitoProgetto e = ProgettaArmature(st, k.o, Normativa::TA1996, d);
        EXPECT_FALSE(e.eseguito) << k.nome;
        EXPECT_FALSE(Testo(e.Superiore) || Testo(e.Inferiore) || Testo(e.Circ)) << k.nome;
        EXPECT_EQ(d.avvisi, k.avvisi) << k.nome;
    }
}

TEST(ProgettoBarre, SixPerCentDoesNotStopUnderTheLimitStates) {
    const Caso pilastro{.bo = 30, .h = 30, .Asup = 1, .Ainf = 1, .N = 2500};
    TStatoCalcolo st = Stato(pilastro, Normativa::SLE2008);
    DialoghiRegistrati d;
    const EsitoProgetto e = ProgettaArmature(st, Opzioni(false, "30"), Normativa::SLE2008, d);
    ASSERT_TRUE(e.eseguito);
    EXPECT_TRUE(d.avvisi.empty());
    EXPECT_GT(Area(e.Superiore) + Area(e.Inferiore), 0.06 * 900);

    // The same column under the allowable-stress code stops at 6 %.
    TStatoCalcolo ta = Stato(pilastro);
    DialoghiRegistrati dta;
    EXPECT_FALSE(ProgettaArmature(ta, Opzioni(false, "30"), Normativa::TA1996, dta).eseguito);
    EXPECT_NE(std::find(dta.avvisi.begin(), dta.avvisi.end(), MessaggioArmaturaMassima), dta.avvisi.end());
}

TEST(ProgettoBarre, CircleGrowsTheRingFromSixBars) {
    const Caso cerchio{.forma = Circ, .Diam = 50, .Asup = 3, .Ainf = 3, .Acir = 0};
    const struct {
        double M;
        int barre;  // ring bars of 12 mm expected
    } casi[] = {{20, 6}, {100, 0}};
    for (const auto& k : casi) {
        Caso c = cerchio;
        c.M = k.M;
        TStatoCalcolo st = Stato(c);
        DialoghiRegistrati d;
        const EsitoProgetto e = ProgettaArmature(st, Opzioni(false), Normativa::TA1996, d);
        ASSERT_TRUE(e.eseguito) << k.M;
        EXPECT_EQ(Testo(e.Superiore), "0,00");
        EXPECT_EQ(Testo(e.Inferiore), "0,00");
        // The state keeps the bars; the field shows their area rounded up.
        const double barre = st.Acir / (3.14159 * 1.2 * 1.2 / 4);
        EXPECT_NEAR(barre, std::round(barre), 1e-9) << k.M;
        if (k.barre) {
            EXPECT_EQ(std::lround(barre), k.barre);
            EXPECT_EQ(Testo(e.Circ), "6,79");
        } else {
            EXPECT_GT(barre, 6.5) << k.M;
            EXPECT_EQ(Testo(e.Circ), FormaRaggruppata(Area(e.Circ), 6, 2));
            EXPECT_GE(Area(e.Circ), st.Acir);
            EXPECT_LT(Area(e.Circ), st.Acir + 0.01);
        }
    }
}

TEST(ProgettoBarre, AnalysisErrorEndsTheDesign) {
    // A T without concrete: its centroid has no divisor.
    const Caso vuota{.forma = T, .bo = 0, .h = 40, .b = 0, .s = 10, .Asup = 0, .Ainf = 0, .M = 50};
    TStatoCalcolo st = Stato(vuota);
    DialoghiRegistrati d;
    try {
        ProgettaArmature(st, Opzioni(false), Normativa::TA1996, d);
        FAIL();
    } catch (const ErroreCalcolo& e) {
        EXPECT_STREQ(e.what(), "Attenzione: sezione degenere, impossibile calcolare yGC");
    }
    EXPECT_TRUE(d.avvisi.empty());
}

// Every design the program returns passes its own verification; the theoretical one is exactly at
// the limit of its governing stress.
TEST(ProgettoVerificato, DesignsMeetTheAllowableStresses) {
    const Caso ti{.forma = T, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 0, .Ainf = 0};
    Caso tiSpessa = ti;
    tiSpessa.h = 30;
    tiSpessa.s = 20;
    Caso tr = ti;
    tr.forma = TRov;
    const Caso cerchio{.forma = Circ, .Diam = 50, .Asup = 0, .Ainf = 0};
    auto con = [](Caso c, double M, double N) {
        c.M = M;
        c.N = N;
        return c;
    };
    const struct {
        Caso c;
        bool teorica;
        Normativa norma = Normativa::TA1996;
    } casi[] = {
        {con(Trave, 60, 0), true},
        {con(Trave, 150, 0), true},
        {con(Trave, -120, 0), true},
        {con(ti, 150, 0), true},
        {con(ti, 400, 0), true},
        {con(ti, -60, 0), true},
        {con(ti, -150, 0), true},
        {con(tiSpessa, 200, 0), true},
        {con(tr, 100, 0), true},
        {con(tr, -300, 0), true},
        {con(tr, -100, 0), true},
        {con(cerchio, 50, 0), true},
        {con(cerchio, 200, 0), true},
        {con(cerchio, -80, 0), true},
        {con(Trave, 100, 0), true, Normativa::SLE2008},
        {con(Trave, 100, 0), false},
        {con(Trave, -120, 0), false},
        {con(Trave, 120, 200), false},
        {con(Trave, 80, -100), false},
        {con(Trave, 0, 1150), false},
        {con(Trave, 5, -300), false},
        {con(Trave, 150, 300), false, Normativa::SLE2008},
        {con(ti, 100, 200), false},
        {con(ti, -100, 0), false},
        {con(tr, 100, 0), false},
        {con(tr, -100, 200), false},
        {con(cerchio, 150, 0), false},
        {con(cerchio, 100, 300), false},
        {con(cerchio, 30, -200), false},
        {con(cerchio, 0, 2000), false},
    };
    for (const auto& k : casi) {
        const std::string nome = std::string(k.c.forma) + " M=" + std::to_string(k.c.M) + " N=" +
                                 std::to_string(k.c.N) + (k.teorica ? " teorica" : " a barre");
        TStatoCalcolo st = Stato(k.c, k.norma);
        DialoghiRegistrati d;
        const EsitoProgetto e = ProgettaArmature(st, Opzioni(k.teorica, "16"), k.norma, d);
        ASSERT_TRUE(e.eseguito) << nome;
        EXPECT_TRUE(d.avvisi.empty()) << nome;
        // The texts are the areas as the fields show them.
        const double tolleranza = k.teorica ? 0.00005 : 0.005;
        EXPECT_NEAR(LeggiNumero(*Testo(e.Superiore)), Area(e.Superiore), tolleranza) << nome;
        EXPECT_NEAR(LeggiNumero(*Testo(e.Inferiore)), Area(e.Inferiore), tolleranza) << nome;
        if (k.c.forma == Circ) {
            EXPECT_NEAR(LeggiNumero(*Testo(e.Circ)), Area(e.Circ), tolleranza) << nome;
        }

        const TStatoCalcolo v = Verifica(k.c, e, k.norma);
        if (k.teorica) {
            // At the limit but for the steel the rounding up of the areas shown adds.
            EXPECT_LE(Utilizzo(v), 1.0) << nome;
            EXPECT_GT(Utilizzo(v), 1.0 - 1e-4) << nome;
        } else {
            EXPECT_LE(Utilizzo(v), 1.0 + 1e-9) << nome;
        }
    }
}

TEST(AreaBarre, FormulaAndWholeNumbers) {
    EXPECT_NEAR(AreaBarre(2, 12, 0, 12), 2.26195, 1e-5);
    EXPECT_NEAR(AreaBarre(6, 12, 0, 12), 6.78584, 1e-5);
    EXPECT_NEAR(AreaBarre(2, 14, 1, 20), 3.078758 + 3.14159, 1e-5);

    const struct {
        const char* testo;
        int valore;
    } validi[] = {{"12", 12}, {" 7\t", 7}, {"+3", 3}, {"-2", -2}, {"0", 0}, {"2147483647", 2147483647}};
    for (const auto& k : validi) EXPECT_EQ(LeggiIntero(k.testo), k.valore) << k.testo;

    for (const char* t : {"", " ", "1,5", "1.0", "1e2", "12a", "--1", "+-1", "- 1", "2147483648", "99999999999999999999"}) {
        try {
            LeggiIntero(t);
            ADD_FAILURE() << t;
        } catch (const ErroreConversione& e) {
            EXPECT_EQ(e.what(), "'" + std::string(t) + "' is not a valid integer value");
        }
    }
}

// The areas as the fields show them, read back as the verification reads them.
TStatoCalcolo VerificaMostrata(Caso c, const EsitoProgetto& e, Normativa norma) {
    c.Asup = LeggiNumero(*Testo(e.Superiore));
    c.Ainf = LeggiNumero(*Testo(e.Inferiore));
    c.Acir = c.forma == Circ ? LeggiNumero(*Testo(e.Circ)) : 0;
    return Verifica(c, e, norma);
}

// Random sections of every shape, from centimetres to tens of metres, designed both ways and
// verified back with the areas exactly as shown: rounding to the digits shown may only add steel,
// so no stress passes its limit; what the design keeps is what it shows.
TEST(ProgettoVerificato, AreasAsShownPassTheirVerification) {
    std::mt19937_64 gen(20270101);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto decadi = [&](double a, double b) { return std::pow(10.0, u(a, b)); };
    const std::string_view forme[] = {didascalia::SezioneRettangolare, T, TRov, Circ};
    int progetti = 0;
    for (int i = 0; i < 240; ++i) {
        const bool teorica = i % 3 != 0;
        Caso c;
        c.forma = forme[i % 4];
        const double L = teorica ? decadi(1, 3.5) : decadi(1.3, 2);
        c.bo = L * u(0.3, 1);
        c.h = L * u(1, 2.5);
        c.b = c.bo * u(1.5, 4);
        c.s = c.h * u(0.1, 0.3);
        c.Diam = L * u(1, 2);
        const double H = c.forma == Circ ? c.Diam : c.forma == didascalia::SezioneRettangolare ? c.h : c.h + c.s;
        // The circle's bars at the ring's cover: the closed formulas put the couple's tension bar at d.
        c.Csup = c.Cinf = c.Ccir = H * u(0.05, 0.1);
        c.Asup = c.Ainf = c.Acir = 0;
        // A moment from a concrete stress of 1–12 N/mm² over the section, and for the bars an axial
        // force now and then.
        const double Ac = c.forma == Circ ? c.Diam * c.Diam * 0.785 : c.bo * c.h;
        c.M = (i % 2 ? 1 : -1) * u(1, 12) * Ac * H / 6 / 1000 * (teorica ? 1 : 0.3);
        c.N = !teorica && i % 4 == 1 ? u(-0.5, 1) * Ac / 10 : 0;
        const Normativa norma = i % 5 == 0 ? Normativa::SLE2008 : Normativa::TA1996;
        TStatoCalcolo st = Stato(c, norma);
        DialoghiRegistrati d;
        EsitoProgetto e;
        try {
            e = ProgettaArmature(st, Opzioni(teorica, "16"), norma, d);
        } catch (const ErroreCalcolo&) {
            continue;
        }
        if (!e.eseguito) continue;
        ++progetti;
        const std::string nome = std::string(c.forma) + " L=" + std::to_string(L) + " M=" + std::to_string(c.M) +
                                 " N=" + std::to_string(c.N) + (teorica ? " teorica" : " a barre");
        EXPECT_EQ(LeggiNumero(*Testo(e.Superiore)), Area(e.Superiore)) << nome;
        EXPECT_EQ(LeggiNumero(*Testo(e.Inferiore)), Area(e.Inferiore)) << nome;
        if (c.forma == Circ) {
            EXPECT_EQ(LeggiNumero(*Testo(e.Circ)), Area(e.Circ)) << nome;
        }
        EXPECT_LE(Utilizzo(VerificaMostrata(c, e, norma)), 1.0) << nome << " " << *Testo(e.Superiore) << " "
                                                                << *Testo(e.Inferiore);
    }
    EXPECT_GT(progetti, 150);
}

}  // namespace
