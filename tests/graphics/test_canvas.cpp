// The recording canvas as a display list, and the SVG canvas.
#include "graphics/canvas_finestra.h"
#include "graphics/canvas_registrato.h"
#include "graphics/canvas_svg.h"
#include "graphics/disegno.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmor;

namespace {

bool operator==(const Chiamata& a, const Chiamata& b) {
    return a.op == b.op && a.punti == b.punti && a.colore == b.colore && a.valore == b.valore && a.stile == b.stile &&
           a.testo == b.testo && a.penna == b.penna && a.pennello == b.pennello;
}

// A verified-looking T: hatch, zone and outline, so every kind of call is in the list.
TStatoCalcolo StatoT() {
    TStatoCalcolo st;
    st.SchedaCorrente = "SchedaTA";
    st.TipoSezione = FormaSezione::T;
    st.bo = 12;
    st.h = 16;
    st.b = 50;
    st.s = 4;
    st.M = 10;
    st.ynDisegno = 9.5;
    st.DisegnaZonaTesa = 1;
    return st;
}

TEST(CanvasRegistrato, ReplayRebuildsTheSameListAndSvuotaStartsAfresh) {
    TStatoCalcolo st = StatoT();
    CanvasRegistrato tela;
    DisegnaAreaSezione(st, tela, FormaSezione::T, true, false, false);
    DisegnaAreaSezione(st, tela, FormaSezione::T, true, false, false);  // with the frame just set
    tela.Riempi(colori::Arancio);

    CanvasRegistrato copia;
    tela.Riproduci(copia);
    ASSERT_EQ(copia.Chiamate().size(), tela.Chiamate().size());
    for (std::size_t i = 0; i < tela.Chiamate().size(); ++i)
        EXPECT_TRUE(copia.Chiamate()[i] == tela.Chiamate()[i]) << i;

    // After Svuota the same drawing records the same list as a fresh canvas does.
    tela.ColorePenna(colori::Acqua);
    tela.SpessorePenna(7);
    tela.SpostaA(5, 5);
    tela.Svuota();
    EXPECT_TRUE(tela.Chiamate().empty());
    EXPECT_EQ(tela.Penna(), StatoPenna{});
    EXPECT_EQ(tela.Pennello(), StatoPennello{});
    CanvasRegistrato nuova;
    tela.LineaA(1, 2);
    nuova.LineaA(1, 2);
    EXPECT_TRUE(tela.Chiamate()[0] == nuova.Chiamate()[0]);
    EXPECT_EQ(tela.Chiamate()[0].punti, (std::vector<Punto>{{0, 0}, {1, 2}}));
}

// The window's display list: a solid rectangle over the whole area starts it again with the pen and
// brush in force, so drawing again and again keeps it as long as one drawing.
TEST(CanvasFinestra, ListRestartsAtASolidRectangleOverTheWholeArea) {
    TStatoCalcolo st = StatoT();
    CanvasFinestra area;
    DisegnaAreaSezione(st, area, FormaSezione::T, true, false, false);
    DisegnaAreaSezione(st, area, FormaSezione::T, true, false, false);  // with the frame just set
    const std::vector<Chiamata> una = area.Chiamate();
    ASSERT_FALSE(una.empty());
    for (int volta = 0; volta < 3; ++volta) DisegnaAreaSezione(st, area, FormaSezione::T, true, false, false);
    ASSERT_EQ(area.Chiamate().size(), una.size());
    for (std::size_t i = 0; i < una.size(); ++i) EXPECT_TRUE(area.Chiamate()[i] == una[i]) << i;

    // The pen and brush in force before the restart are the first calls of the new list.
    CanvasFinestra tela(100, 50);
    tela.ColorePenna(colori::Acqua);
    tela.SpessorePenna(3);
    tela.ColorePennello(colori::Arancio);
    tela.Rettangolo(10, 10, 20, 20);  // a part of the area: kept
    tela.Rettangolo(0, 0, 100, 50);
    ASSERT_EQ(tela.Chiamate().size(), 5u);
    EXPECT_EQ(tela.Chiamate()[0].op, Operazione::ColorePenna);
    EXPECT_EQ(tela.Chiamate()[0].colore, colori::Acqua);
    EXPECT_EQ(tela.Chiamate()[1].valore, 3);
    EXPECT_EQ(tela.Chiamate()[2].colore, colori::Arancio);
    EXPECT_EQ(tela.Chiamate()[4].op, Operazione::Rettangolo);
    EXPECT_EQ(tela.Penna(), (StatoPenna{colori::Acqua, 3}));

    // A hollow brush hides nothing: the list goes on.
    tela.ImpostaStilePennello(StilePennello::Vuoto);
    tela.Rettangolo(0, 0, 100, 50);
    EXPECT_EQ(tela.Chiamate().size(), 7u);
}

// Tags open and close in order, attributes are quoted, and nothing but entities follows '&'.
bool BenFormato(const std::string& doc) {
    std::vector<std::string> aperti;
    std::size_t i = doc.find("<svg");
    if (i == std::string::npos) return false;
    while (i < doc.size()) {
        const std::size_t lt = doc.find('<', i);
        const std::string testo = doc.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
        for (std::size_t a = testo.find('&'); a != std::string::npos; a = testo.find('&', a + 1))
            if (testo.find(';', a) == std::string::npos || testo.find(';', a) - a > 5) return false;
        if (lt == std::string::npos) break;
        const std::size_t gt = doc.find('>', lt);
        if (gt == std::string::npos) return false;
        std::string tag = doc.substr(lt + 1, gt - lt - 1);
        if (tag.find('<') != std::string::npos) return false;
        std::size_t virgolette = 0;
        for (char c : tag) virgolette += c == '"';
        if (virgolette % 2) return false;
        if (tag[0] == '/') {
            if (aperti.empty() || aperti.back() != tag.substr(1)) return false;
            aperti.pop_back();
        } else if (tag.back() != '/') {
            aperti.push_back(tag.substr(0, tag.find_first_of(" \n")));
        }
        i = gt + 1;
    }
    return aperti.empty();
}

TEST(CanvasSvg, DrawingIsAWellFormedDocumentWithTheOutline) {
    TStatoCalcolo st;
    st.SchedaCorrente = "SchedaTA";
    st.bo = 12;
    st.h = 16;
    CanvasSvg svg;
    DisegnaAreaSezione(st, svg, FormaSezione::Rettangolare, true, false, false);
    const std::string doc = svg.Documento();
    EXPECT_EQ(doc.rfind("<?xml", 0), 0u);
    EXPECT_NE(doc.find("width=\"375\" height=\"400\""), std::string::npos);
    EXPECT_TRUE(BenFormato(doc)) << doc;
    // The outline (91, 59)–(283, 315) through pixel centres, 2 px, unfilled; the dimensions.
    EXPECT_NE(doc.find("<rect x=\"91.5\" y=\"59.5\" width=\"191\" height=\"255\" fill=\"none\" stroke=\"#000000\" "
                       "stroke-width=\"2\"/>"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("font-size=\"16px\""), std::string::npos);
    EXPECT_NE(doc.find(">12</text>"), std::string::npos);
    EXPECT_NE(doc.find(">16</text>"), std::string::npos);
    EXPECT_EQ(doc.find("nan"), std::string::npos);
}

TEST(CanvasSvg, HatchIsOnePatternPerColourTextIsEscaped) {
    TStatoCalcolo st = StatoT();
    CanvasSvg svg;
    DisegnaAreaSezione(st, svg, FormaSezione::T, true, false, false);
    DisegnaAreaSezione(st, svg, FormaSezione::T, true, false, false);
    svg.Testo(3, 4, "a<b & \"c\"\x01", 11);
    const std::string doc = svg.Documento();
    EXPECT_TRUE(BenFormato(doc)) << doc;
    const std::string id = "id=\"croce00ffff\"";
    ASSERT_NE(doc.find(id), std::string::npos);
    EXPECT_EQ(doc.find(id, doc.find(id) + 1), std::string::npos);
    EXPECT_NE(doc.find("<polygon points=\"62.5,137.5 312.5,137.5"), std::string::npos);
    EXPECT_NE(doc.find("fill=\"url(#croce00ffff)\""), std::string::npos);
    EXPECT_NE(doc.find(">a&lt;b &amp; &quot;c&quot;</text>"), std::string::npos);
}

TEST(CanvasSvg, StraightLinesLeaveOutTheirLastPixel) {
    struct Caso {
        Punto da, a;
        int spessore;
        std::string rett;  // the pixels covered
    };
    const std::vector<Caso> casi{
        {{10, 20}, {15, 20}, 1, "x=\"10\" y=\"20\" width=\"5\" height=\"1\""},
        {{15, 20}, {10, 20}, 1, "x=\"11\" y=\"20\" width=\"5\" height=\"1\""},
        {{7, 30}, {7, 40}, 1, "x=\"7\" y=\"30\" width=\"1\" height=\"10\""},
        {{7, 40}, {7, 30}, 1, "x=\"7\" y=\"31\" width=\"1\" height=\"10\""},
        {{10, 20}, {11, 20}, 1, "x=\"10\" y=\"20\" width=\"1\" height=\"1\""},
        {{10, 20}, {15, 20}, 2, "x=\"9\" y=\"19\" width=\"7\" height=\"2\""},  // thick: reaches past the ends
    };
    for (const Caso& c : casi) {
        CanvasSvg svg;
        svg.SpessorePenna(c.spessore);
        svg.SpostaA(c.da.x, c.da.y);
        svg.LineaA(c.a.x, c.a.y);
        EXPECT_NE(svg.Documento().find("<rect " + c.rett + " fill=\"#000000\"/>"), std::string::npos)
            << c.rett << "\n" << svg.Documento();
    }
    CanvasSvg vuota;
    vuota.SpostaA(4, 4);
    vuota.LineaA(4, 4);  // no length, nothing drawn
    EXPECT_EQ(vuota.Documento(), CanvasSvg().Documento());
}

}  // namespace
