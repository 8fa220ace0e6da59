// The N–M domain chart read at exact pixels on the recording canvas.
#include "graphics/canvas_registrato.h"
#include "graphics/dominio_ntc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace velmor;

namespace {

// A rectangle of a domain: N from −100 to 200 kN, M from −50 to 50 kNm, closed.
const std::vector<ntc::PuntoNM> Rettangolo{{-100, -50}, {200, -50}, {200, 50}, {-100, 50}, {-100, -50}};

std::vector<std::string> Testi(const CanvasRegistrato& c) {
    std::vector<std::string> t;
    for (const Chiamata& k : c.Di(Operazione::Testo)) t.push_back(k.testo);
    return t;
}

bool HaLinea(const CanvasRegistrato& c, Punto da, Punto a, Colore penna) {
    for (const Chiamata& k : c.Di(Operazione::LineaA))
        if (k.punti[0] == da && k.punti[1] == a && k.penna.colore == penna) return true;
    return false;
}

TEST(DominioNTC, GridStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Caso {
        double campo;
        int intervalli;
        double passo;
    };
    const Caso casi[] = {
        {324, 5, 100}, {112, 6, 20}, {10, 5, 2}, {0.3, 6, 0.05}, {4000, 5, 1000}, {0, 5, 1},
        {std::numeric_limits<double>::infinity(), 5, 1}, {std::nan(""), 5, 1},
    };
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(PassoGriglia(c.campo, c.intervalli), c.passo) << c.campo;
}

TEST(DominioNTC, TheDomainAxesAndPointAreDrawnToScale) {
    CanvasRegistrato c(375, 400);
    const ScalaDominio s =
        DisegnaDominioNTC(c, Rettangolo, {{50, 20, true, true, "Ed"}}, SeparatoriItaliani());
    // Margins of 4 % in N and 6 % in M, out to whole steps of 100 kN and 20 kNm.
    EXPECT_EQ(s.Nmin, -200);
    EXPECT_EQ(s.Nmax, 300);
    EXPECT_EQ(s.Mmin, -60);
    EXPECT_EQ(s.Mmax, 60);
    // The box: room on the left for "-60", the top for "M [kNm]", the bottom for the N values.
    EXPECT_EQ(s.sinistra, 28);
    EXPECT_EQ(s.destra, 355);
    EXPECT_EQ(s.alto, 26);
    EXPECT_EQ(s.basso, 360);

    // The area cleared first, the domain filled and outlined at its pixels.
    ASSERT_FALSE(c.Chiamate().empty());
    const auto rett = c.Di(Operazione::Rettangolo);
    EXPECT_EQ(rett.front().punti, (std::vector<Punto>{{0, 0}, {375, 400}}));
    const auto poligoni = c.Di(Operazione::Poligono);
    ASSERT_EQ(poligoni.size(), 1u);
    EXPECT_EQ(poligoni[0].punti, (std::vector<Punto>{{93, 332}, {290, 332}, {290, 54}, {93, 54}, {93, 332}}));
    EXPECT_TRUE(HaLinea(c, {290, 332}, {290, 54}, Colore{0, 0, 160}));

    // The axes through the origin, in black, across the box.
    EXPECT_TRUE(HaLinea(c, {159, 26}, {159, 360}, colori::Nero));
    EXPECT_TRUE(HaLinea(c, {28, 193}, {355, 193}, colori::Nero));

    // Values every step, and the axes' names.
    const std::vector<std::string> t = Testi(c);
    for (const char* v : {"-200", "-100", "0", "100", "200", "300", "-60", "-40", "20", "60", "N [kN]", "M [kNm]", "Ed"})
        EXPECT_NE(std::find(t.begin(), t.end(), v), t.end()) << v;

    // The governing point at (192, 137), green inside the domain, ringed.
    const auto ellissi = c.Di(Operazione::Ellisse);
    ASSERT_EQ(ellissi.size(), 2u);
    EXPECT_EQ(ellissi[0].punti, (std::vector<Punto>{{188, 133}, {197, 142}}));
    EXPECT_EQ(ellissi[0].pennello.colore, (Colore{0, 150, 0}));
    EXPECT_EQ(ellissi[0].pennello.stile, StilePennello::Pieno);
    EXPECT_EQ(ellissi[1].punti, (std::vector<Punto>{{184, 129}, {201, 146}}));
    EXPECT_EQ(ellissi[1].pennello.stile, StilePennello::Vuoto);
}

TEST(DominioNTC, APointOutsideIsRedAndStaysInTheChart) {
    CanvasRegistrato c(375, 400);
    const ScalaDominio s = DisegnaDominioNTC(c, Rettangolo, {{10, 0, false, true, ""}, {500, -80, true, false, "Ed"}});
    EXPECT_GE(s.Nmax, 500);
    EXPECT_LE(s.Mmin, -80);
    const auto ellissi = c.Di(Operazione::Ellisse);
    ASSERT_EQ(ellissi.size(), 3u);
    // The other combinations first, smaller; the governing one last.
    EXPECT_EQ(ellissi[0].punti[1].x - ellissi[0].punti[0].x, 7);
    EXPECT_EQ(ellissi[1].pennello.colore, (Colore{255, 0, 0}));
    EXPECT_EQ(ellissi[1].punti[1].x - ellissi[1].punti[0].x, 9);
    for (const Chiamata& e : ellissi) {
        EXPECT_GE(e.punti[0].x, 0);
        EXPECT_LE(e.punti[1].x, 375);
        EXPECT_GE(e.punti[0].y, 0);
        EXPECT_LE(e.punti[1].y, 400);
    }
}

TEST(DominioNTC, ResistancesBecomeVerticesOnTheChordsTheyLieOn) {
    const double nan = std::nan("");
    const std::vector<ntc::PuntoNM> curva = DominioConResistenze(
        Rettangolo, {{150, -50}, {50, -50}, {50, 50}, {-100, 10}, {-100, -20}, {300, 0}, {nan, 0}, {0, nan}});
    // Each on its chord, in the chord's direction; beyond the domain's N and not finite: left out.
    const std::vector<std::pair<double, double>> attesi{{-100, -50}, {50, -50}, {150, -50}, {200, -50}, {200, 50},
                                                        {50, 50},    {-100, 50}, {-100, 10}, {-100, -20}, {-100, -50}};
    ASSERT_EQ(curva.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_EQ(curva[i].N, attesi[i].first) << i;
        EXPECT_EQ(curva[i].M, attesi[i].second) << i;
    }
    // At an N that both sides span, each resistance goes to the side nearest to it.
    const std::vector<ntc::PuntoNM> due = DominioConResistenze(Rettangolo, {{0, 49.9}, {0, -49.9}});
    ASSERT_EQ(due.size(), Rettangolo.size() + 2);
    EXPECT_EQ(due[1].M, -49.9);
    EXPECT_EQ(due[4].M, 49.9);
    EXPECT_EQ(DominioConResistenze(Rettangolo, {}).size(), Rettangolo.size());
}

TEST(DominioNTC, WithoutAFiniteDomainOnlyTheAreaIsCleared) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Caso {
        std::vector<ntc::PuntoNM> dominio;
        std::vector<PuntoSollecitazione> punti;
    };
    const Caso casi[] = {
        {{}, {}},
        {{{0, 0}, {1, 1}}, {}},
        {{{-100, -50}, {nan, -50}, {200, 50}, {-100, -50}}, {}},
        {Rettangolo, {{inf, 0, true, true, "Ed"}}},
        {{{-1.7e308, -1}, {1.7e308, -1}, {1.7e308, 1}, {-1.7e308, -1}}, {}},  // a range beyond a double
    };
    for (const Caso& k : casi) {
        CanvasRegistrato c(375, 400);
        const ScalaDominio s = DisegnaDominioNTC(c, k.dominio, k.punti);
        SCOPED_TRACE(k.dominio.size());
        EXPECT_EQ(c.Di(Operazione::Rettangolo).size(), 1u);
        EXPECT_TRUE(c.Di(Operazione::Poligono).empty());
        EXPECT_TRUE(c.Di(Operazione::Testo).empty());
        EXPECT_EQ(s.destra, 0);
    }
}

}  // namespace
