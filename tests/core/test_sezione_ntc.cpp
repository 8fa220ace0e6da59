// The generic section bent in one plane against the NTC tab's own calculation: rectangles and Ts
// with their steel placed symmetrically about the vertical axis.
#include "core/ntc/flessione_ntc.h"
#include "core/sezione/generatori.h"
#include "core/sezione/slu_sezione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velmor;
using namespace velmor::sezione;

namespace {

struct CasoPiano {
    const char* nome;
    FormaSezione forma;
    double bo, h, b, s;
    double Asup, Csup, Ainf, Cinf;
    const char* classe;
    const char* acciaio;
};

// The NTC tab's section and the same as regions and bars (each steel as two bars at ±bo/4).
Sezione Generica(const CasoPiano& c) {
    Sezione g;
    double H = c.h, larghezza = c.bo;
    switch (c.forma) {
        case FormaSezione::T:
            g.regioni.push_back(SezioneT(c.b, c.s, c.bo, c.h));
            H = c.h + c.s;
            larghezza = c.b;
            break;
        case FormaSezione::TRovescia:
            g.regioni.push_back(SezioneTRovescia(c.b, c.s, c.bo, c.h));
            H = c.h + c.s;
            larghezza = c.b;
            break;
        default: g.regioni.push_back(Rettangolo(c.bo, c.h));
    }
    const double xm = larghezza / 2, dx = c.bo / 4;
    for (const auto& [A, y] : {std::pair{c.Asup, H - c.Csup}, std::pair{c.Ainf, c.Cinf}}) {
        if (A <= 0) continue;
        g.barre.push_back({xm - dx, y, A / 2});
        g.barre.push_back({xm + dx, y, A / 2});
    }
    return Prepara(g, true);
}

ntc::SezioneNTC NTC(const CasoPiano& c) {
    ntc::SezioneNTC s;
    s.forma = c.forma;
    s.bo = c.bo;
    s.h = c.h;
    s.b = c.b;
    s.s = c.s;
    s.Asup = c.Asup;
    s.Csup = c.Csup;
    s.Ainf = c.Ainf;
    s.Cinf = c.Cinf;
    return s;
}

const CasoPiano Casi[] = {
    {"rettangolo", FormaSezione::Rettangolare, 30, 50, 0, 0, 6.28, 4, 15.7, 4, "C25/30", "B450C"},
    {"rettangolo_asimmetrico", FormaSezione::Rettangolare, 40, 60, 0, 0, 2.26, 5, 20.1, 5, "C32/40", "B450A"},
    {"rettangolo_C60", FormaSezione::Rettangolare, 30, 50, 0, 0, 9.42, 4, 9.42, 4, "C60/75", "B450C"},
    {"rettangolo_C80", FormaSezione::Rettangolare, 25, 40, 0, 0, 4.02, 3.5, 12.06, 3.5, "C80/95", "B450C"},
    {"T", FormaSezione::T, 30, 50, 100, 15, 4.02, 4, 18.85, 5, "C28/35", "B450C"},
    {"T_C55", FormaSezione::T, 25, 45, 80, 12, 6.03, 4, 12.56, 4, "C55/67", "B450A"},
    {"T_rovescia", FormaSezione::TRovescia, 30, 50, 80, 15, 12.56, 4, 6.28, 4, "C30/37", "B450C"},
};

// Relative agreement of two figures, on the scale of the larger of them and of a reference.
::testing::AssertionResult Vicini(double a, double b, double scala, double tol) {
    if (std::fabs(a - b) <= tol * std::max({std::fabs(a), std::fabs(b), scala})) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " (scala " << scala << ")";
}

}  // namespace

TEST(SezioneGenericaNTC, PianoVerticaleComeLaSchedaNTC) {
    for (const CasoPiano& c : Casi) {
        SCOPED_TRACE(c.nome);
        const ntc::MaterialiNTC mat = ntc::MaterialiDa(c.classe, c.acciaio);
        const ntc::SezioneNTC sn = NTC(c);
        const SLUSezione slu(Generica(c), mat);
        const double NMax = ntc::NRdMax(sn, mat), NMin = ntc::NRdMin(sn, mat);
        EXPECT_TRUE(Vicini(slu.NRdMax(), NMax, 0, 1e-12));
        EXPECT_TRUE(Vicini(slu.NRdMin(), NMin, 0, 1e-12));
        const double scalaM = std::fabs(ntc::ConfigurazioneA(sn, mat, 0, true)->M);
        for (double f : {0.001, 0.02, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 0.999}) {
            const double NEd = NMin + f * (NMax - NMin);
            for (bool positivo : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "f " << f << (positivo ? " +" : " -"));
                const auto attesa = ntc::ConfigurazioneA(sn, mat, NEd, positivo);
                ASSERT_TRUE(attesa);
                // The NTC tab's root at its own N, and the generic one at the same N.
                const ConfigurazioneUltima g = slu.Configurazione(positivo ? 0.0 : std::numbers::pi, attesa->N);
                EXPECT_TRUE(Vicini(g.r.N, attesa->N, NMax - NMin, 1e-9));
                EXPECT_TRUE(Vicini(g.r.Mx, attesa->M, scalaM, 1e-9));
                EXPECT_TRUE(Vicini(g.x, attesa->x, 0, 1e-9));
                EXPECT_NEAR(g.r.My, 0, 1e-9 * scalaM);
                EXPECT_EQ(g.limite == Limite::Acciaio, attesa->limite == ntc::Limite::Acciaio);
                // Along the direction of a moment in the vertical plane: the same resistance (when
                // the tab's resistance on that side has the side's sign, the origin inside).
                if ((attesa->M > 0) != positivo) continue;
                const auto lungo = slu.LungoDirezione(NEd, positivo ? 1 : -1, 0);
                ASSERT_TRUE(lungo);
                const auto atteso = ntc::ConfigurazioneA(sn, mat, NEd, positivo);
                EXPECT_TRUE(Vicini(lungo->r.Mx, atteso->M, scalaM, 1e-9));
                EXPECT_NEAR(lungo->r.My, 0, 1e-9 * scalaM);
            }
        }
    }
}

TEST(SezioneGenericaNTC, DeformazioneDiPiccoNonOltreQuellaUltima) {
    // C90/105: the formula gives εc2 = 0,26005 % against εcu = 0,26 %; both are 0,26 %.
    const ntc::MaterialiNTC m = ntc::MaterialiDa("C90/105", "B450C");
    const LeggiSLU l = LeggiDa(m);
    EXPECT_EQ(l.eps_c2, m.eps_cu);
    EXPECT_NEAR(m.eps_cu, 0.0026, 1e-15);
    // The whole section at εc2 = εcu: the pivot configurations stay within the laws' limits.
    Sezione s{{Rettangolo(30, 50)}, {{5, 5, 3}, {25, 5, 3}, {5, 45, 3}, {25, 45, 3}}};
    const SLUSezione slu(Prepara(s, true), m);
    EXPECT_NEAR(slu.NRdMax(), 0.1 * (m.fcd * 1500 + m.fyd * 12), 1e-9);
    const ConfigurazioneUltima c = slu.Configurazione(0.3, 0.95 * slu.NRdMax());
    EXPECT_LE(c.eps_c, m.eps_cu * (1 + 1e-12));
    EXPECT_LE(std::fabs(c.r.N - 0.95 * slu.NRdMax()), 1e-9 * (slu.NRdMax() - slu.NRdMin()));
}
