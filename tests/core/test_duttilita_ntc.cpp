// Moment–curvature of the NTC tab's shapes: the rectangle's curve is the generic rectangle's, each
// shape's MRd is the bending check's, the circle's ring steel ends the curve at εud where it
// should, the confined core is centred, and the refusals.
#include "core/ntc/duttilita_ntc.h"

#include "core/ntc/flessione_ntc.h"
#include "core/sezione/generatori.h"
#include "core/stato/errori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace velmor;
using namespace velmor::ntc;

namespace {

// A 30 × 50 cm rectangle with 4 cm² of steel at the top and 10 cm² at the bottom, each 4 cm from
// its edge. The first test writes the same section out again as polygon and bars, so a change here
// must be made there too.
SezioneNTC Rettangolo() {
    SezioneNTC s;
    s.forma = FormaSezione::Rettangolare;
    s.bo = 30;
    s.h = 50;
    s.Asup = 4;
    s.Csup = 4;
    s.Ainf = 10;
    s.Cinf = 4;
    return s;
}

// Runs f and returns the text of its ErroreCalcolo, or an empty string when nothing is thrown, so
// a missing refusal fails the comparison with the expected message. Other exceptions pass through
// and fail the test.
std::string Messaggio(auto f) {
    try {
        f();
    } catch (const ErroreCalcolo& e) {
        return e.what();
    }
    return {};
}

}  // namespace

// Both senses, with and without a confined core: the same points, the same yield, end and μχ.
TEST(DuttilitaNTC, RettangoloComeSezioneGenerica) {
    const MaterialiNTC mat = MaterialiDa("C25/30", "B450C");
    // Origin at the bottom left corner, y upwards: the top bars lie at y = 50 − 4 = 46, the bottom
    // ones at 4, both on the axis x = 15.
    const sezione::Sezione g = sezione::Prepara({{sezione::Rettangolo(30, 50)}, {{15, 46, 4}, {15, 4, 10}}}, true);
    const sezione::SLUSezione slu(g, mat);
    // −1 stands for no core: the condition on sigma2 below is then false, d keeps its defaults and
    // nucleo stays empty.
    for (const double sigma2 : {-1.0, 0.8}) {
        DatiDuttilita d;
        std::optional<sezione::NucleoConfinato> nucleo;
        if (sigma2 >= 0) {
            d.sigma2 = sigma2;
            d.b0 = 24;
            d.h0 = 44;
            // The centre is given by hand as (30/2, 50/2); DuttilitaNTC has to find it from the
            // section itself.
            nucleo = sezione::NucleoConfinato{sezione::NucleoDi(false, 24, 44, 0, {15, 25}).contorno,
                                              sezione::ConfinamentoDaPressione(mat, sigma2)};
        }
        const sezione::MomentoCurvatura mc(slu, mat, nucleo);
        for (const double MEd : {120.0, -80.0}) {
            SCOPED_TRACE(std::to_string(sigma2) + " " + std::to_string(MEd));
            const double NEd = 300;
            const sezione::CurvaMomentoCurvatura a = DuttilitaNTC(Rettangolo(), mat, NEd, MEd, d).curva;
            const sezione::CurvaMomentoCurvatura b = mc.Curva(NEd, MEd < 0 ? -1 : 1, 0);
            // Stops on a mismatch, since the loop indexes both vectors with the same i.
            ASSERT_EQ(a.punti.size(), b.punti.size());
            for (std::size_t i = 0; i < a.punti.size(); ++i) {
                EXPECT_NEAR(a.punti[i].chi, b.punti[i].chi, 1e-12 * b.chi_u) << i;
                EXPECT_NEAR(a.punti[i].M, b.punti[i].M, 1e-9 * b.M_max) << i;
            }
            EXPECT_EQ(a.fine, b.fine);
            EXPECT_EQ(a.snervamento, b.snervamento);
            ASSERT_TRUE(a.mu && b.mu);
            EXPECT_NEAR(*a.mu, *b.mu, 1e-9 * *b.mu);
            EXPECT_NEAR(*a.MRd, *b.MRd, 1e-9 * std::fabs(*b.MRd));
        }
    }
}

// Every shape: MRd is the bending check's on MEd's side, every point balances NEd, χ'yd < χu.
TEST(DuttilitaNTC, OgniFormaConLaVerificaAFlessione) {
    const MaterialiNTC mat = MaterialiDa("C30/37", "B450C");
    SezioneNTC t;
    t.forma = FormaSezione::T;
    t.bo = 30, t.h = 50, t.b = 100, t.s = 15, t.Asup = 6, t.Csup = 4, t.Ainf = 15, t.Cinf = 5;
    SezioneNTC tr = t;
    tr.forma = FormaSezione::TRovescia;
    SezioneNTC c;
    c.forma = FormaSezione::Circolare;
    c.Diam = 60, c.Acir = 30, c.Ccir = 5;
    SezioneNTC cb = c;
    cb.Asup = 4, cb.Csup = 6, cb.Ainf = 8, cb.Cinf = 6;
    const struct {
        const char* nome;
        SezioneNTC s;
        double NEd, MEd;
    } casi[] = {{"rettangolo", Rettangolo(), 100, 50},  {"T", t, 500, 200},       {"T negativo", t, 500, -100},
                {"T rovescia", tr, 0, -150},            {"cerchio", c, 1500, 300}, {"cerchio e barre", cb, 800, -50}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const EsitoDuttilita e = DuttilitaNTC(k.s, mat, k.NEd, k.MEd, {});
        // The arguments swap places: VerificaFlessione takes MEd before NEd, DuttilitaNTC takes
        // NEd before MEd. Both are plain doubles, so a mix-up would still compile.
        const EsitoFlessioneNTC v = VerificaFlessione(k.s, mat, k.MEd, k.NEd);
        ASSERT_TRUE(v.MRd && e.curva.MRd);
        // The curve gives MRd as positive in its own sense of bending, so the sign of the check's
        // value is dropped.
        EXPECT_NEAR(*e.curva.MRd, std::fabs(*v.MRd), 0.01) << *v.MRd;
        EXPECT_GE(e.curva.punti.size(), 100u);
        // A billionth of the whole resisting range of N. A tolerance relative to NEd would be zero
        // for the inverted T, where NEd = 0.
        const double tol = 1e-9 * (NRdMax(k.s, mat) - NRdMin(k.s, mat));
        for (const sezione::PuntoCurva& p : e.curva.punti) EXPECT_NEAR(p.N, k.NEd, tol);
        EXPECT_LT(e.curva.chi_yd_primo, e.curva.chi_u);
        EXPECT_FALSE(e.confinamento);
        EXPECT_FALSE(e.mu_dom);
    }
}

// A circle lightly reinforced by its ring alone, no axial force: the ring's farthest point reaches
// εud, as a bar there would.
TEST(DuttilitaNTC, AnelloFinoAEpsUd) {
    const MaterialiNTC mat = MaterialiDa("C25/30", "B450A");
    SezioneNTC c;
    c.forma = FormaSezione::Circolare;
    // 4 cm² in a circle of about 2827 cm², with no axial force, need just a small compressed zone,
    // so the steel reaches its limit strain before the concrete does.
    c.Diam = 60, c.Acir = 4, c.Ccir = 5;
    const EsitoDuttilita e = DuttilitaNTC(c, mat, 0, 10, {});
    EXPECT_EQ(e.curva.fine, sezione::FineCurva::Acciaio);
    const sezione::Piano& p = e.curva.punti.back().piano;
    // The plane about G, the centre: the ring's lowest point at −(30 − 5).
    EXPECT_NEAR(p.eps0 - p.chix * 25, -mat.eps_ud, 1e-12);
    EXPECT_EQ(e.curva.snervamento, sezione::Snervamento::Acciaio);
}

// The core centred on the mid-depth of the web's axis, the demand and the verdict, the refusals.
TEST(DuttilitaNTC, NucleoDomandaERifiuti) {
    const MaterialiNTC mat = MaterialiDa("C25/30", "B450C");
    DatiDuttilita d;
    d.q0 = 3;
    d.T1 = 0.8;
    d.TC = 0.5;
    sezione::Staffe st;
    st.diametro = 8;
    st.passo = 10;
    // One entry for each side of the 22 × 42 core, as with bars held at its four corners.
    st.distanze_barre = {22, 22, 42, 42};
    // No sigma2 is given: the confining pressure has to come from the stirrups, which the check on
    // sigma2 > 0 confirms.
    d.staffe = st;
    d.b0 = 22;
    d.h0 = 42;
    const EsitoDuttilita e = DuttilitaNTC(Rettangolo(), mat, 400, 60, d);
    ASSERT_TRUE(e.confinamento && e.mu_dom && e.verificata && e.curva.mu);
    // T1 = 0.8 is beyond TC = 0.5, so the demand is 1.2·(2·q0 − 1) = 1.2·5 = 6.
    EXPECT_DOUBLE_EQ(*e.mu_dom, 6.0);
    EXPECT_EQ(*e.verificata, *e.curva.mu >= 6.0);
    EXPECT_GT(e.confinamento->sigma2, 0);
    EXPECT_DOUBLE_EQ(e.nucleo.b0, 22);
    EXPECT_EQ(e.nucleo.contorno.vertici.size(), 4u);
    double xmin = 1e9, ymin = 1e9;
    for (const sezione::Punto& v : e.nucleo.contorno.vertici) {
        xmin = std::min(xmin, v.x);
        ymin = std::min(ymin, v.y);
    }
    // (30 − 22)/2 = 4 across and (50 − 42)/2 = 4 in depth: the core is centred both ways.
    EXPECT_DOUBLE_EQ(xmin, 4);
    EXPECT_DOUBLE_EQ(ymin, 4);

    DatiDuttilita senzaNucleo;
    senzaNucleo.sigma2 = 1;
    EXPECT_EQ(Messaggio([&] { DuttilitaNTC(Rettangolo(), mat, 0, 1, senzaNucleo); }),
              "Attenzione: il nucleo confinato vuole b0 e h0 fra gli assi delle staffe");
    SezioneNTC c;
    c.forma = FormaSezione::Circolare;
    c.Diam = 50, c.Acir = 10, c.Ccir = 4;
    EXPECT_EQ(Messaggio([&] { DuttilitaNTC(c, mat, 0, 1, senzaNucleo); }),
              "Attenzione: il nucleo confinato vuole il diametro D0 fra gli assi delle staffe");
    SezioneNTC nuda = Rettangolo();
    nuda.Asup = nuda.Ainf = 0;
    EXPECT_EQ(Messaggio([&] { DuttilitaNTC(nuda, mat, 0, 1, {}); }), MessaggioSenzaArmature);
    // Inherits sigma2 = 1. Centred, a width of 40 runs from x = −5 to 35 and leaves the 30 cm
    // section, while the depth of 40 would fit in 50.
    DatiDuttilita largo = senzaNucleo;
    largo.b0 = 40;
    largo.h0 = 40;
    EXPECT_EQ(Messaggio([&] { DuttilitaNTC(Rettangolo(), mat, 0, 1, largo); }),
              "Attenzione: il nucleo confinato deve stare dentro una regione di calcestruzzo e non contenere fori");
    // 1e6 kN is far beyond the few thousand this section can carry.
    EXPECT_EQ(Messaggio([&] { DuttilitaNTC(Rettangolo(), mat, 1e6, 1, {}); }),
              "Attenzione: con NEd fuori da (NRd,min; NRd,max) la sezione non ha curva momento-curvatura");
}
