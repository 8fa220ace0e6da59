// The generic section's outlines: properties in closed form, every refusal's message, and the
// exact integration against a fine fibre sum over random polygons.
#include "core/sezione/generatori.h"
#include "core/sezione/integrazione.h"
#include "core/ntc/materiali_ntc.h"
#include "core/stato/errori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::sezione;

namespace {

constexpr double Pi = std::numbers::pi;

// Nothing is checked here: the regions and bars are moved in as given, so a test can hold an
// invalid section and leave the refusal to Prepara.
Sezione Con(std::vector<Regione> r, std::vector<Barra> b = {}) { return Sezione{std::move(r), std::move(b)}; }

}  // namespace

TEST(SezioneProprieta, RettangoloInFormaChiusa) {
    // Clockwise on purpose, away from the origin.
    Sezione s = Con({Regione{Contorno::Poligono({{10, 20}, {10, 70}, {40, 70}, {40, 20}}), {}}},
                    {{15, 25, 3}, {35, 25, 3}, {15, 65, 2}, {35, 65, 2}});
    s = Prepara(s, true);
    // The outline was given clockwise, so a positive area of 1500 also shows that the direction of
    // travel does not reach the sign of the properties.
    const Proprieta p = ProprietaLorde(s);
    EXPECT_NEAR(p.A, 1500, 1e-9);
    EXPECT_NEAR(p.xG, 25, 1e-12);
    EXPECT_NEAR(p.yG, 45, 1e-12);
    // The base is 40 − 10 = 30 and the height 70 − 20 = 50, so Ixx = 30·50³/12 = 312500 about the
    // centroid, not about the origin.
    EXPECT_NEAR(p.Ixx, 30.0 * 50 * 50 * 50 / 12, 1e-6);
    EXPECT_NEAR(p.Iyy, 50.0 * 30 * 30 * 30 / 12, 1e-6);
    EXPECT_NEAR(p.Ixy, 0, 1e-6);
    EXPECT_NEAR(p.I1, p.Ixx, 1e-6);
    EXPECT_NEAR(p.angolo, 0, 1e-12);
    // The steel counts 15 times its area and the concrete it displaces is not deducted: 1500 +
    // 15·10 = 1650, with 6 cm² at y = 25 and 4 cm² at y = 65.
    const Proprieta o = ProprietaOmogeneizzate(s, 15);
    EXPECT_NEAR(o.A, 1500 + 15 * 10, 1e-9);
    // (67500 + 15·410)/1650 = 44.636: the heavier lower bars pull the centroid just below the
    // gross one at 45.
    const double yo = (1500 * 45 + 15 * (6 * 25 + 4 * 65)) / o.A;
    EXPECT_NEAR(o.yG, yo, 1e-12);
    // The concrete is carried to the new centroid by the parallel axis theorem; the bars count as
    // points, with no second moment of their own.
    const double Ixx = 30.0 * 50 * 50 * 50 / 12 + 1500 * std::pow(45 - yo, 2) +
                       15 * (6 * std::pow(25 - yo, 2) + 4 * std::pow(65 - yo, 2));
    EXPECT_NEAR(o.Ixx, Ixx, 1e-6);
}

TEST(SezioneProprieta, FormeNoteEAssiPrincipali) {
    // A hollow circle, a box and an L: areas and second moments in closed form.
    const Sezione c = Prepara(Con({CoronaCircolare(60, 40)}), false);
    const Proprieta pc = ProprietaLorde(c);
    // The generator takes diameters, 60 outside and 40 inside, hence the radii 30 and 20 here. Its
    // bounding box starts at the origin, which puts the centre at x = 30.
    EXPECT_NEAR(pc.A, Pi * (900 - 400), 1e-9);
    EXPECT_NEAR(pc.Ixx, Pi * (std::pow(30, 4) - std::pow(20, 4)) / 4, 1e-6);
    EXPECT_NEAR(pc.xG, 30, 1e-12);
    const Sezione b = Prepara(Con({Cassone(100, 60, 15, 10)}), false);
    const Proprieta pb = ProprietaLorde(b);
    // The side walls are 15 and the top and bottom 10, so the hole is 100 − 2·15 = 70 wide and 60
    // − 2·10 = 40 high.
    EXPECT_NEAR(pb.A, 6000 - 70 * 40, 1e-9);
    EXPECT_NEAR(pb.Ixx, (100.0 * 216000 - 70.0 * 64000) / 12, 1e-6);
    // L 40 × 40, legs 10: Ixy of the two rectangles about the centroid, principal axes at ±45°.
    const Sezione l = Prepara(Con({SezioneL(40, 40, 10, 10)}), false);
    const Proprieta pl = ProprietaLorde(l);
    EXPECT_NEAR(pl.A, 700, 1e-9);
    // The L is split into the full upright leg, 10 × 40 centred at (5, 20), and the rest of the
    // foot, 30 × 10 centred at (25, 5), so the corner is counted once: g = 9500/700 = 13.571.
    const double g = (400 * 20 + 300 * 5) / 700.0;  // both coordinates of G
    // Each rectangle has its sides parallel to the axes and so no product of inertia of its own;
    // only the transport terms remain, about −51429 in all.
    const double Ixy = 400 * (20 - g) * (5 - g) + 300 * (5 - g) * (25 - g);
    EXPECT_NEAR(pl.xG, g, 1e-12);
    EXPECT_NEAR(pl.Ixy, Ixy, 1e-6);
    // Equal legs make Ixx = Iyy, which fixes the axes at 45° but not which of the two is the
    // first. The sign is left open here and settled by the check on I1 below.
    EXPECT_NEAR(std::fabs(pl.angolo), 45, 1e-9);
    // The principal moments are the extremes of I over the axis' angle.
    const double t = pl.angolo * Pi / 180;
    // At ±45° this reduces to Ixx ∓ Ixy, so an angle with the wrong sign would return the other
    // principal moment, about 102857 away.
    const double I = pl.Ixx * std::cos(t) * std::cos(t) + pl.Iyy * std::sin(t) * std::sin(t) -
                     2 * pl.Ixy * std::sin(t) * std::cos(t);
    EXPECT_NEAR(I, pl.I1, 1e-6);
}

TEST(SezioneControlli, OgniRifiutoHaIlSuoMessaggio) {
    const Regione quadrato{Contorno::Poligono({{0, 0}, {40, 0}, {40, 40}, {0, 40}}), {}};
    // A bar that passes, put before the faulty one so that the message must name the right
    // position, counted from 1.
    const Barra dentro{20, 20, 3};
    struct Caso {
        const char* nome;
        Sezione s;
        // Passed on as Prepara's second argument; with true a section without bars is refused as
        // well.
        bool slu;
        const char* messaggio;
    };
    // Some cases pin down the order of the checks. "due vertici" lists three points, but the last
    // repeats the first and is dropped, leaving two. "troppi vertici" repeats one point 10001
    // times and must still be refused for the count, not for its shape. In "regioni uguali" and
    // "cerchio dentro" no sides cross properly, so a crossing test alone would not find the
    // overlap.
    const Caso casi[] = {
        {"nessuna regione", Con({}), false, "Attenzione: la sezione non ha regioni di calcestruzzo"},
        {"due vertici", Con({Regione{Contorno::Poligono({{0, 0}, {1, 0}, {0, 0}}), {}}}), false,
         "Attenzione: il poligono della regione 1 ha meno di 3 vertici"},
        {"farfalla", Con({Regione{Contorno::Poligono({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), {}}}), false,
         "Attenzione: il poligono della regione 1 interseca se stesso"},
        {"lato ripiegato", Con({Regione{Contorno::Poligono({{0, 0}, {10, 0}, {5, 0}, {5, 5}}), {}}}), false,
         "Attenzione: il poligono della regione 1 interseca se stesso"},
        {"allineati", Con({Regione{Contorno::Poligono({{0, 0}, {5, 0}, {10, 0}}), {}}}), false,
         "Attenzione: il poligono della regione 1 interseca se stesso"},
        {"coordinate", Con({quadrato, Regione{Contorno::Poligono({{50, 0}, {NAN, 0}, {60, 10}}), {}}}), false,
         "Attenzione: le coordinate della regione 2 devono essere numeri finiti"},
        {"diametro", Con({Regione{Contorno::Cerchio({0, 0}, 0), {}}}), false,
         "Attenzione: il diametro del cerchio della regione 1 deve essere maggiore di zero"},
        {"foro fuori", Con({Regione{quadrato.contorno, {Contorno::Cerchio({45, 20}, 20)}}}), false,
         "Attenzione: il foro 1 della regione 1 non è interno alla regione"},
        {"foro a cavallo", Con({Regione{quadrato.contorno, {Contorno::Poligono({{10, 10}, {50, 10}, {50, 30}, {10, 30}})}}}),
         false, "Attenzione: il foro 1 della regione 1 non è interno alla regione"},
        {"foro che si interseca",
         Con({Regione{quadrato.contorno, {Contorno::Poligono({{10, 10}, {20, 20}, {20, 10}, {10, 20}})}}}), false,
         "Attenzione: il poligono del foro 1 della regione 1 interseca se stesso"},
        {"fori sovrapposti",
         Con({Regione{quadrato.contorno, {Contorno::Cerchio({15, 15}, 10), Contorno::Cerchio({20, 15}, 10)}}}), false,
         "Attenzione: i fori 1 e 2 della regione 1 si sovrappongono"},
        {"regioni sovrapposte", Con({quadrato, Regione{Contorno::Poligono({{30, 30}, {60, 30}, {60, 60}, {30, 60}}), {}}}),
         false, "Attenzione: le regioni 1 e 2 si sovrappongono"},
        {"regioni uguali", Con({quadrato, quadrato}), false, "Attenzione: le regioni 1 e 2 si sovrappongono"},
        {"cerchio dentro", Con({quadrato, Regione{Contorno::Cerchio({20, 20}, 10), {}}}), false,
         "Attenzione: le regioni 1 e 2 si sovrappongono"},
        {"barra fuori", Con({quadrato}, {dentro, {41, 20, 3}}), false,
         "Attenzione: la barra 2 è fuori dal calcestruzzo"},
        {"barra nel foro", Con({Regione{quadrato.contorno, {Contorno::Cerchio({20, 20}, 10)}}}, {{20, 22, 3}}), false,
         "Attenzione: la barra 1 cade in un foro"},
        {"barra senza area", Con({quadrato}, {dentro, dentro, {5, 5, 0}}), false,
         "Attenzione: l'area della barra 3 deve essere maggiore di zero"},
        {"barra senza coordinate", Con({quadrato}, {{INFINITY, 5, 1}}), false,
         "Attenzione: le coordinate della barra 1 devono essere numeri finiti"},
        {"troppi vertici", Con({Regione{Contorno::Poligono(std::vector<Punto>(10001, Punto{0, 0})), {}}}), false,
         "Attenzione: il poligono della regione 1 ha più di 10000 vertici"},
        {"troppe barre", Con({quadrato}, std::vector<Barra>(10001, dentro)), false,
         "Attenzione: la sezione ha più di 10000 barre"},
        {"senza barre", Con({quadrato}), true,
         "Attenzione: la sezione non ha barre: la verifica allo stato limite ultimo richiede almeno una barra"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        try {
            Prepara(c.s, c.slu);
            // Reached only if Prepara does not throw; the failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << "accettata";
        } catch (const ErroreCalcolo& e) {
            // The whole text is compared, so the region, hole and bar numbers in it are tested
            // too.
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
    }
}

TEST(SezioneControlli, AccettaCioCheSiToccaSoltanto) {
    // Touching regions (a wall between columns), a core in another's hole, bars on the edge, a
    // closing vertex repeated, a hole touching its outline.
    const Sezione p = Prepara(Con({Rettangolo(40, 40), Regione{Contorno::Poligono({{40, 10}, {200, 10}, {200, 30}, {40, 30}}), {}},
                                   Regione{Contorno::Poligono({{0, 40}, {40, 40}, {40, 80}, {0, 80}, {0, 40}}), {}}},
                                  {{0, 0, 1}, {40, 20, 1}, {120, 30, 1}}),
                              true);
    // Five vertices went in and the closing one, equal to the first, is removed; the regions keep
    // their order.
    EXPECT_EQ(p.regioni[2].contorno.vertici.size(), 4u);
    // The second bar lies in the ring's hole but inside the core that fills it, so it is accepted:
    // a hole rules a bar out only where no other region covers the point.
    EXPECT_NO_THROW(Prepara(Con({CoronaCircolare(100, 60), Regione{Contorno::Cerchio({50, 50}, 60), {}}}, {{50, 5, 1}, {50, 50, 1}}), true));
    EXPECT_NO_THROW(Prepara(Con({Regione{Contorno::Poligono({{0, 0}, {40, 0}, {40, 40}, {0, 40}}),
                                         {Contorno::Poligono({{0, 10}, {10, 10}, {10, 20}, {0, 20}})}}}),
                            false));
    // Every generator gives an accepted outline.
    for (const Regione& r : {Rettangolo(30, 50), SezioneT(100, 15, 30, 50), SezioneTRovescia(80, 15, 30, 50),
                             CerchioPieno(50), SezioneL(60, 40, 20, 15), SezioneC(40, 60, 12, 10), DoppiaT(40, 80, 10, 12),
                             Cassone(200, 120, 25, 20), CoronaCircolare(120, 80), PareteConPilastri(400, 25, 40, 40)})
        EXPECT_NO_THROW(Prepara(Con({r}), false));
}

TEST(SezioneGeneratori, BarreLungoLatiArchiESegmenti) {
    const auto lati = BarreLati(SezioneL(60, 40, 20, 15).contorno.vertici, 4, 20, 16);
    const Sezione l = Prepara(Con({SezioneL(60, 40, 20, 15)}, lati), true);
    // Each side is divided into the fewest equal parts not above 20, giving 3 + 1 + 2 + 2 + 1 + 2
    // = 11. The path is closed and a corner bar is shared by its two sides, so there are as many
    // bars as parts.
    ASSERT_EQ(l.barre.size(), 11u);  // sides 52, 7, 40, 25, 12, 32 at most 20 apart
    EXPECT_NEAR(l.barre[0].x, 4, 1e-12);
    EXPECT_NEAR(l.barre[0].y, 4, 1e-12);
    // The diameter is in millimetres and the area in cm²: π·1.6²/4 = π·256/400.
    EXPECT_NEAR(l.barre[0].area, Pi * 256 / 400, 1e-15);
    // The re-entrant corner at cover 4 from both legs.
    bool angolo = false;
    // The outline's inner corner is at (20, 15), so the bar belongs at (20 − 4, 15 − 4) = (16,
    // 11).
    for (const Barra& b : l.barre) angolo = angolo || (std::fabs(b.x - 16) < 1e-12 && std::fabs(b.y - 11) < 1e-12);
    EXPECT_TRUE(angolo);
    const auto seg = BarreSegmento({0, 0}, {10, 0}, 3, 20);
    EXPECT_NEAR(seg[1].x, 5, 1e-15);
    const auto arco = BarreArco({0, 0}, 10, 0, 90, 3, 12);
    // Both ends of the arc carry a bar, so the second of three falls at 45°.
    EXPECT_NEAR(arco[1].x, 10 / std::sqrt(2.0), 1e-12);
    const auto cer = BarreCerchio({25, 25}, 20, 4, 10);
    // The first bar is at the top of the circle, 25 + 20 = 45, not on the x axis.
    EXPECT_NEAR(cer[0].y, 45, 1e-12);
    // A box: bars in the walls both outside and round the hole.
    const Regione box = Cassone(200, 120, 25, 20);
    auto barre = BarreLati(box.contorno.vertici, 5, 50, 20);
    // The last argument, false, offsets the bars away from the hole and into the walls; the
    // default would put them inside the hole, where Prepara refuses them.
    const auto interne = BarreLati(box.fori[0].vertici, 5, 50, 20, false);
    barre.insert(barre.end(), interne.begin(), interne.end());
    EXPECT_NO_THROW(Prepara(Con({box}, barre), true));
    // The hole starts at x = 25, the wall's thickness, and the cover of 5 is taken outwards: 25 −
    // 5 = 20.
    EXPECT_NEAR(interne[0].x, 20, 1e-12);
}

// The resultants of a plane over random polygons (and circles with holes), against a fibre sum
// on a fine grid: an independent method, to its own accuracy.
TEST(SezioneIntegrazione, PoligoniCasualiControFibre) {
    // The fixed seed repeats the same cases at each run with a given standard library; the
    // distribution's algorithm is not set by the standard, so another library may draw other
    // polygons.
    std::mt19937 gen(20260101);
    std::uniform_real_distribution<double> u01(0, 1);
    // Above C50/60 the parabola's exponent is no longer 2, so the second class tests the
    // integration with a non-integer power.
    const char* classi[] = {"C25/30", "C70/85"};
    for (int caso = 0; caso < 12; ++caso) {
        SCOPED_TRACE(caso);
        // A star-shaped polygon about (20, 20): simple by construction, often non-convex.
        const int nv = 3 + caso % 7;
        std::vector<Punto> v;
        for (int i = 0; i < nv; ++i) {
            // The random part covers at most 0.8 of a step, so the vertices keep their order by
            // angle and stay at least 0.2 of a step apart. The radius lies between 8 and 20, which
            // keeps x within 0 and 40.
            const double t = 2 * Pi * (i + 0.8 * u01(gen)) / nv, r = 8 + 12 * u01(gen);
            v.push_back({20 + r * std::cos(t), 20 + r * std::sin(t)});
        }
        Sezione s = Con({Regione{Contorno::Poligono(v), {}}});
        if (caso % 3 == 0) s.regioni.push_back(CoronaCircolare(16, 8 * u01(gen) + 2));
        // The ring, of radius 8, moves to x = 60 and so starts at 52, clear of the polygon. Its
        // hole is 1 cm off centre with a radius of at most 5, so it stays inside: 5 + 1 < 8.
        if (caso % 3 == 0) s.regioni.back().contorno.centro = {60, 20}, s.regioni.back().fori[0].centro = {61, 20};
        s = Prepara(s, false);
        const Integratore in(s);
        LeggiSLU l;
        const ntc::MaterialiNTC m = ntc::MaterialiDa(classi[caso % 2], "B450C");
        l.fcd = m.fcd;
        l.eps_c2 = m.eps_c2;
        l.n = m.n;
        l.Es = m.Es;
        l.fyd = m.fyd;
        const double a = 2 * Pi * u01(gen), k = 0.0035 / 30 * (0.3 + u01(gen));
        // The strain at the centroid runs from −0.0006 to 0.0014, compression positive, and the
        // curvature takes any direction, so planes with part of the section in tension can occur.
        const Piano p{0.002 * (u01(gen) - 0.3), k * std::cos(a), k * std::sin(a)};
        const Risultanti r = in.SLU(p, l);
        // Fibres: cells of 0,03 cm over each region's box, centre tested against the region.
        const double h = 0.03;
        double N = 0, Mx = 0, My = 0, A = 0;
        for (const Regione& reg : s.regioni) {
            double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
            // The extent along (1, 0) from the origin gives the range in x, and along (0, 1) the
            // range in y.
            Estensione(Sezione{{reg}, {}}, 1, 0, 0, 0, x0, x1);
            Estensione(Sezione{{reg}, {}}, 0, 1, 0, 0, y0, y1);
            for (double x = x0 + h / 2; x < x1; x += h) {
                for (double y = y0 + h / 2; y < y1; y += h) {
                    bool dentro = DentroContorno(reg.contorno, {x, y});
                    for (const Contorno& f : reg.fori) dentro = dentro && !DentroContorno(f, {x, y});
                    if (!dentro) continue;
                    // The strain is taken about the centroid of the whole section, not of the
                    // region in hand, as the integrator's plane is.
                    const double e = p.eps0 + p.chix * (y - in.yG()) + p.chiy * (x - in.xG());
                    const double sg = l.SigmaCls(e) * h * h;
                    N += sg;
                    Mx += sg * (y - in.yG());
                    My += sg * (x - in.xG());
                    if (e > 0) A += h * h;
                }
            }
        }
        // The tolerances refer to the full concrete at fcd and to that force on a 20 cm arm, since
        // a resultant may itself be near zero. With fcd = 14.17 and Ac = 600, scalaN is 850 kN and
        // the margin 0.26 kN.
        const double scalaN = 0.1 * l.fcd * in.Ac(), scalaM = scalaN * 0.01 * 20;
        // N/mm² times cm² is 0.1 kN; for the moments the arm in cm brings a further 0.01, hence
        // 0.001 for kNm. The section has no bars, so the concrete sum is the whole resultant.
        EXPECT_NEAR(r.N, 0.1 * N, 3e-4 * scalaN);
        EXPECT_NEAR(r.Mx, 0.001 * Mx, 3e-4 * scalaM);
        EXPECT_NEAR(r.My, 0.001 * My, 3e-4 * scalaM);
        // The moments of the compressed part, by clipping, against the same cells.
        const Momenti c = in.Compressa(p);
        EXPECT_NEAR(c.A, A, 3e-4 * in.Ac());
    }
}
