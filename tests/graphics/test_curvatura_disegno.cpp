// The moment–curvature chart read at exact pixels on the recording canvas.
#include "core/sezione/generatori.h"
#include "graphics/canvas_registrato.h"
#include "graphics/curvatura_disegno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace velmor;
using sezione::CurvaMomentoCurvatura;
using sezione::MomentoCurvatura;
using sezione::Prepara;
using sezione::SLUSezione;

namespace {

CurvaMomentoCurvatura Curva() {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    const SLUSezione slu(Prepara({{sezione::Rettangolo(30, 50)}, {{15, 4, 10}, {15, 46, 4}}}, true), mat);
    return MomentoCurvatura(slu, mat).Curva(300, 1, 0);
}

}  // namespace

TEST(CurvaturaDisegno, CurveBilinearAndPointsToScale) {
    const CurvaMomentoCurvatura cu = Curva();
    CanvasRegistrato c(420, 320);
    const ScalaCurvatura s = DisegnaMomentoCurvatura(c, cu, SeparatoriItaliani());
    ASSERT_GT(s.destra, s.sinistra);
    EXPECT_EQ(s.X(0), s.sinistra);
    EXPECT_GE(s.chiMax, 100 * cu.chi_u);
    EXPECT_LE(s.Mmin, std::min(0.0, cu.punti.front().M));  // M at χ = 0: NEd off the steel's centroid
    EXPECT_GE(s.Mmax, cu.M_max);
    // The curve: one segment per pair of points, 2 px, from (0, M0) to (χu, Mu).
    std::vector<Chiamata> curva;
    for (const Chiamata& k : c.Di(Operazione::LineaA))
        if (k.penna.colore == Colore{0, 0, 160} && k.penna.spessore == 2) curva.push_back(k);
    ASSERT_EQ(curva.size(), cu.punti.size() - 1);
    EXPECT_EQ(curva.front().punti[0], (Punto{s.X(0), s.Y(cu.punti.front().M)}));
    EXPECT_EQ(curva.back().punti[1], (Punto{s.X(100 * cu.chi_u), s.Y(cu.M_u)}));
    // The bilinear: origin, (χyd, MRd), (χu, MRd).
    std::vector<Chiamata> bil;
    for (const Chiamata& k : c.Di(Operazione::LineaA))
        if (k.penna.colore == Colore{255, 148, 41}) bil.push_back(k);
    ASSERT_EQ(bil.size(), 2u);
    EXPECT_EQ(bil[0].punti[1], (Punto{s.X(100 * *cu.chi_yd), s.Y(*cu.MRd)}));
    // The first yield's square centred on its point; the labels.
    const Punto y1{s.X(100 * cu.chi_yd_primo), s.Y(cu.M_yd_primo)};
    const auto rett = c.Di(Operazione::Rettangolo);
    EXPECT_TRUE(std::any_of(rett.begin(), rett.end(), [&](const Chiamata& k) {
        return k.punti[0] == Punto{y1.x - 3, y1.y - 3} && k.punti[1] == Punto{y1.x + 4, y1.y + 4};
    }));
    std::vector<std::string> testi;
    for (const Chiamata& k : c.Di(Operazione::Testo)) testi.push_back(k.testo);
    for (const char* t : {"χ'yd", "χyd", "χu", "χ [1/m]", "M [kNm]"})
        EXPECT_NE(std::find(testi.begin(), testi.end(), t), testi.end()) << t;
}

TEST(CurvaturaDisegno, NothingToPlotLeavesTheFramedArea) {
    CanvasRegistrato c(200, 100);
    const ScalaCurvatura s = DisegnaMomentoCurvatura(c, CurvaMomentoCurvatura{});
    EXPECT_EQ(s.destra, 0);
    EXPECT_EQ(c.Di(Operazione::Rettangolo).size(), 1u);
    EXPECT_TRUE(c.Di(Operazione::LineaA).empty());
    // A point that is not a number draws nothing either.
    CurvaMomentoCurvatura cu = Curva();
    cu.punti[5].M = std::nan("");
    CanvasRegistrato d(200, 100);
    EXPECT_EQ(DisegnaMomentoCurvatura(d, cu).destra, 0);
    EXPECT_TRUE(d.Di(Operazione::LineaA).empty());
}
