// The generic section's drawings read at exact pixels on the recording canvas.
#include "core/ntc/materiali_ntc.h"
#include "core/sezione/generatori.h"
#include "graphics/canvas_registrato.h"
#include "graphics/sezione_disegno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace velmor;
namespace sz = velmor::sezione;

namespace {

// 30 × 50 cm with a Ø20 bar at each corner, 4 cm from the sides.
sz::Sezione Pilastro() {
    sz::Sezione s;
    s.regioni.push_back(sz::Rettangolo(30, 50));
    for (auto [x, y] : {std::pair{4.0, 4.0}, {26.0, 4.0}, {26.0, 46.0}, {4.0, 46.0}})
        s.barre.push_back({x, y, sz::AreaBarra(20)});
    return s;
}

bool HaTesto(const CanvasRegistrato& c, const std::string& t) {
    const auto v = c.Di(Operazione::Testo);
    return std::any_of(v.begin(), v.end(), [&](const Chiamata& k) { return k.testo == t; });
}

bool HaLinea(const CanvasRegistrato& c, Punto da, Punto a, Colore penna) {
    for (const Chiamata& k : c.Di(Operazione::LineaA))
        if (k.punti[0] == da && k.punti[1] == a && k.penna.colore == penna) return true;
    return false;
}

bool HaEllisse(const CanvasRegistrato& c, Punto a, Punto b) {
    for (const Chiamata& k : c.Di(Operazione::Ellisse))
        if (k.punti[0] == a && k.punti[1] == b) return true;
    return false;
}

}  // namespace

TEST(SezioneDisegno, TheSectionItsAxesAndItsBarsAreDrawnToScale) {
    CanvasRegistrato c(375, 400);
    const ScalaSezione f = DisegnaSezioneGenerica(c, Pilastro(), nullptr, nullptr, SeparatoriItaliani());
    // 50 cm over 400 − 2·22 px: 7,12 px/cm, the section centred.
    EXPECT_DOUBLE_EQ(f.scala, 7.12);
    EXPECT_DOUBLE_EQ(f.x0, 187.5 - 7.12 * 15);
    EXPECT_DOUBLE_EQ(f.y0, 200 + 7.12 * 25);
    const auto p = f.InCm(f.X(15), f.Y(25));
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 15, 0.1);
    EXPECT_NEAR(p->y, 25, 0.1);

    // The concrete filled grey and outlined, at its pixels.
    const auto poligoni = c.Di(Operazione::Poligono);
    ASSERT_EQ(poligoni.size(), 2u);  // filled, then outlined
    EXPECT_EQ(poligoni[0].punti, (std::vector<Punto>{{81, 378}, {294, 378}, {294, 22}, {81, 22}}));
    EXPECT_EQ(poligoni[0].pennello.colore, (Colore{205, 205, 205}));
    EXPECT_EQ(poligoni[1].pennello.stile, StilePennello::Vuoto);

    // The axes through G (15; 25), 12 px past the section, and G named.
    EXPECT_TRUE(HaLinea(c, {69, 200}, {306, 200}, Colore{0, 0, 160}));
    EXPECT_TRUE(HaLinea(c, {188, 390}, {188, 10}, Colore{0, 0, 160}));
    EXPECT_TRUE(HaTesto(c, "G") && HaTesto(c, "x") && HaTesto(c, "y"));

    // Bar 1 at (4; 4): Ø20 is a disc of radius 1 cm, 7,12 px, rounded to 7, numbered beside it.
    EXPECT_TRUE(HaEllisse(c, {102, 343}, {117, 358}));
    const auto testi = c.Di(Operazione::Testo);
    const auto uno = std::find_if(testi.begin(), testi.end(), [](const Chiamata& k) { return k.testo == "1"; });
    ASSERT_NE(uno, testi.end());
    EXPECT_EQ(uno->punti[0], (Punto{117, 334}));
    for (const char* n : {"2", "3", "4"}) EXPECT_TRUE(HaTesto(c, n)) << n;
    // Nothing of a check without one.
    EXPECT_FALSE(HaTesto(c, "asse neutro"));
}

TEST(SezioneDisegno, TheMouseFindsTheBarOrVertexUnderIt) {
    sz::Sezione s = Pilastro();
    s.regioni[0].fori.push_back(sz::Contorno::Poligono({{10, 20}, {20, 20}, {20, 30}, {10, 30}}));
    CanvasRegistrato c(375, 400);
    const ScalaSezione f = DisegnaSezioneGenerica(c, s);
    // Bar 1 at (109; 350), the corner (0; 0) at (81; 378), the hole's third corner at (223; 165).
    const auto b = ElementoSotto(f, s, 111, 348);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->tipo, ElementoSezione::Tipo::Barra);
    EXPECT_EQ(b->barra, 0);
    const auto v = ElementoSotto(f, s, 83, 376);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tipo, ElementoSezione::Tipo::Vertice);
    EXPECT_EQ(v->regione, 0);
    EXPECT_EQ(v->foro, -1);
    EXPECT_EQ(v->vertice, 0);
    const auto h = ElementoSotto(f, s, f.X(20), f.Y(30));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->foro, 0);
    EXPECT_EQ(h->vertice, 2);
    // Nothing within 6 px, nothing without a drawing.
    EXPECT_FALSE(ElementoSotto(f, s, 188, 300));
    EXPECT_FALSE(ElementoSotto(ScalaSezione{}, s, 109, 350));
}

TEST(SezioneDisegno, AnElasticSolutionShowsItsNeutralAxisZoneAndStresses) {
    // σ = 1·(y − yG) N/mm² per cm: the neutral axis through G, the top half compressed.
    sz::EsitoElastico e;
    e.stato = sz::StatoSezione::Parzializzata;
    e.gx = 1;
    e.sigma_c_max = 25;
    e.punto_c_max = {0, 50};
    e.sigma_s = {-300.5, -300.5, 315, 315};
    e.barra_tesa = 0;
    e.barra_compressa = 2;
    CanvasRegistrato c(375, 400);
    DisegnaSezioneGenerica(c, Pilastro(), nullptr, &e, SeparatoriItaliani());

    const auto poligoni = c.Di(Operazione::Poligono);
    ASSERT_EQ(poligoni.size(), 3u);
    EXPECT_EQ(poligoni[1].punti, (std::vector<Punto>{{294, 200}, {294, 22}, {81, 22}, {81, 200}}));
    EXPECT_EQ(poligoni[1].pennello.colore, (Colore{0, 255, 255}));
    // The axis across the box around the section, 2 px wide.
    bool asse = false;
    for (const Chiamata& k : c.Di(Operazione::LineaA))
        asse |= k.punti[0] == Punto{69, 200} && k.punti[1] == Punto{306, 200} && k.penna.spessore == 2 &&
                k.penna.colore == Colore{200, 0, 0};
    EXPECT_TRUE(asse);
    EXPECT_TRUE(HaTesto(c, "asse neutro"));
    EXPECT_TRUE(HaTesto(c, "Tensioni di esercizio"));
    EXPECT_TRUE(HaTesto(c, "\u03c3c,max = 25,00 N/mm\u00b2"));
    EXPECT_TRUE(HaTesto(c, "\u03c3s1 = -300,50 N/mm\u00b2"));
    EXPECT_TRUE(HaTesto(c, "\u03c3s3 = 315,00 N/mm\u00b2"));
    // The top left corner ringed for σc,max.
    EXPECT_TRUE(HaEllisse(c, {75, 16}, {88, 29}));
}

TEST(SezioneDisegno, AnUltimateCheckShowsItsGoverningConfiguration) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    const sz::Sezione s = Pilastro();
    const sz::SLUSezione slu(sz::Prepara(s, true), mat);
    const sz::EsitoSLU e = slu.Verifica(0, 100, 0, false, false, false);
    ASSERT_TRUE(e.governante);
    CanvasRegistrato c(375, 400);
    const ScalaSezione f = DisegnaSezioneGenerica(c, s, &e, nullptr, SeparatoriItaliani());
    // Bent about x: the axis horizontal at the depth x below the top, the zone above it.
    const double yn = 50 - e.governante->x;
    bool asse = false;
    for (const Chiamata& k : c.Di(Operazione::LineaA))
        asse |= k.penna.colore == Colore{200, 0, 0} && k.punti[0].y == f.Y(yn) && k.punti[1].y == f.Y(yn);
    EXPECT_TRUE(asse);
    const auto poligoni = c.Di(Operazione::Poligono);
    ASSERT_EQ(poligoni.size(), 3u);
    for (const Punto& p : poligoni[1].punti) EXPECT_LE(p.y, f.Y(yn));
    EXPECT_TRUE(HaTesto(c, "\u03b5c = 3,50 \u2030"));
    EXPECT_TRUE(HaTesto(c, "SLU, limite: calcestruzzo"));  // εcu at the top
}

TEST(SezioneDisegno, ASectionTheCalculationRefusesIsDrawnWithoutResults) {
    // A polygon that crosses itself: its outline, no G.
    sz::Sezione farfalla;
    farfalla.regioni.push_back({sz::Contorno::Poligono({{0, 0}, {30, 50}, {30, 0}, {0, 50}}), {}});
    CanvasRegistrato c(375, 400);
    EXPECT_GT(DisegnaSezioneGenerica(c, farfalla).scala, 0);
    EXPECT_FALSE(HaTesto(c, "G"));
    // A coordinate that is not a number, or nothing at all: the blank area.
    for (sz::Sezione s : {sz::Sezione{}, Pilastro()}) {
        if (!s.regioni.empty()) s.barre[1].x = std::nan("");
        CanvasRegistrato v(375, 400);
        EXPECT_EQ(DisegnaSezioneGenerica(v, s).scala, 0);
        EXPECT_EQ(v.Chiamate().size(), 5u);  // the white area only
    }
    // A stress that is not a number is not written.
    sz::EsitoElastico e;
    e.stato = sz::StatoSezione::Parzializzata;
    e.gx = 1;
    e.sigma_s = {std::nan(""), 0, 0, 0};
    e.barra_tesa = 0;
    CanvasRegistrato n(375, 400);
    DisegnaSezioneGenerica(n, Pilastro(), nullptr, &e);
    for (const Chiamata& k : n.Di(Operazione::Testo)) EXPECT_EQ(k.testo.find("\u03c3s1"), std::string::npos);
    EXPECT_TRUE(HaTesto(n, "asse neutro"));
}

TEST(SezioneDisegno, TheContourChartHasOneScaleTheRayAndThePoints) {
    sz::EsitoSLU e;
    e.contorno = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}};
    e.MRdx = 100;
    e.MRdy = 40;
    e.rapporto = 0.5;
    e.verificata = true;
    CanvasRegistrato c(375, 400);
    const std::vector<PuntoCombinazione> comb{{-80, 10, true, "C1"}, {120, 0, false, "C2"}};
    const ScalaMxMy s = DisegnaContornoMxMy(c, e, 500, 50, 20, comb, 1, SeparatoriItaliani());
    EXPECT_EQ(s.passo, 50);
    EXPECT_EQ(s.Mxmin, -150);
    EXPECT_EQ(s.Mymax, 150);
    // The box narrowed to one scale: 321 px for 300 kNm both ways.
    EXPECT_EQ(s.destra - s.sinistra, 321);
    EXPECT_EQ(s.basso - s.alto, 321);

    const auto poligoni = c.Di(Operazione::Poligono);
    ASSERT_EQ(poligoni.size(), 1u);
    EXPECT_EQ(poligoni[0].punti, (std::vector<Punto>{{88, 300}, {302, 300}, {302, 86}, {88, 86}, {88, 300}}));
    // The outline closed back on its first point.
    EXPECT_TRUE(HaLinea(c, {88, 86}, {88, 300}, Colore{0, 0, 160}));
    // The ray to MRd, MRd a square.
    EXPECT_TRUE(HaLinea(c, {195, 193}, {302, 150}, Colore{120, 120, 120}));
    const auto rett = c.Di(Operazione::Rettangolo);
    EXPECT_TRUE(std::any_of(rett.begin(), rett.end(),
                            [](const Chiamata& k) { return k.punti[0] == Punto{299, 147}; }));
    // The design point green, the governing combination red and ringed.
    EXPECT_TRUE(HaEllisse(c, {244, 167}, {253, 176}));
    const int gx = s.X(120), gy = s.Y(0);
    EXPECT_TRUE(HaEllisse(c, {gx - 8, gy - 8}, {gx + 9, gy + 9}));
    for (const Chiamata& k : c.Di(Operazione::Ellisse))
        if (k.punti[0] == Punto{gx - 3, gy - 3}) {
            EXPECT_EQ(k.pennello.colore, (Colore{255, 0, 0}));
        }
    EXPECT_TRUE(HaTesto(c, "C2") && HaTesto(c, "Ed") && HaTesto(c, "NEd = 500,0 kN"));
    EXPECT_FALSE(HaTesto(c, "C1"));

    // Without a contour (N outside its range), the blank area.
    CanvasRegistrato v(375, 400);
    EXPECT_EQ(DisegnaContornoMxMy(v, sz::EsitoSLU{}, 5000, 0, 0).destra, 0);
}

TEST(SezioneDisegno, TheMeridianCarriesTheDesignPointAlongItsDirection) {
    sz::EsitoSLU e;
    e.meridiano = {{-500, 0}, {0, -150}, {2500, 0}, {0, 150}, {-500, 0}};
    e.MRdx = 54;  // |MRd| = 90 kNm, on the chord from (2500; 0) to (0; 150)
    e.MRdy = 72;
    e.rapporto = 0.5;
    e.verificata = true;
    CanvasRegistrato c(375, 400);
    const ScalaDominio s = DisegnaMeridiano(c, e, 1000, 30, 40);
    const int x = s.X(1000), y = s.Y(50);  // |MEd| = 50 kNm
    EXPECT_TRUE(HaEllisse(c, {x - 4, y - 4}, {x + 5, y + 5}));
    // The resistance along the direction is a vertex of the curve.
    const auto p = c.Di(Operazione::Poligono);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NE(std::find(p[0].punti.begin(), p[0].punti.end(), Punto{s.X(1000), s.Y(90)}), p[0].punti.end());
}
