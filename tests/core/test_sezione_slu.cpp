// The generic section at the ultimate limit state: equilibrium over a table of shapes, signs and
// levels of N; symmetry; the contour's shape; the verdict with the origin inside and outside.
#include "core/sezione/generatori.h"
#include "core/sezione/slu_sezione.h"
#include "core/stato/errori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include <numbers>

using namespace velmor;
using namespace velmor::sezione;

namespace {

constexpr double Pi = std::numbers::pi;

struct Forma {
    const char* nome;
    Sezione s;
};

std::vector<Forma> Forme() {
    std::vector<Forma> f;
    f.push_back({"rettangolo", {{Rettangolo(30, 50)}, BarreLati(Rettangolo(30, 50).contorno.vertici, 4, 15, 16)}});
    f.push_back({"L", {{SezioneL(60, 60, 25, 25)}, BarreLati(SezioneL(60, 60, 25, 25).contorno.vertici, 4, 15, 16)}});
    f.push_back({"cerchio", {{CerchioPieno(50)}, BarreCerchio({25, 25}, 20, 16, 16)}});
    const Regione box = Cassone(200, 120, 25, 20);
    auto bb = BarreLati(box.contorno.vertici, 5, 40, 20);
    const auto bi = BarreLati(box.fori[0].vertici, 5, 40, 20, false);
    bb.insert(bb.end(), bi.begin(), bi.end());
    f.push_back({"cassone", {{box}, bb}});
    f.push_back({"corona", {{CoronaCircolare(100, 60)}, BarreCerchio({50, 50}, 45, 20, 20)}});
    // Unequal steel: heavy at the bottom left.
    f.push_back({"asimmetrica", {{Rettangolo(40, 40)}, {{5, 5, 12}, {35, 5, 2}, {5, 35, 2}, {35, 35, 1}}}});
    return f;
}

// Angle swept round c along a closed polyline, and whether it always turns the same way.
double Giro(const std::vector<PuntoM>& p, PuntoM c, bool& monotono) {
    double g = 0;
    monotono = true;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double a = std::atan2(p[i + 1].My - c.My, p[i + 1].Mx - c.Mx) - std::atan2(p[i].My - c.My, p[i].Mx - c.Mx);
        const double d = std::remainder(a, 2 * Pi);
        if (d < 0) monotono = false;
        g += d;
    }
    return g;
}

}  // namespace

TEST(SezioneSLU, EquilibrioDiOgniConfigurazione) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C30/37", "B450C");
    for (const Forma& f : Forme()) {
        const SLUSezione slu(Prepara(f.s, true), mat);
        const double ampiezza = slu.NRdMax() - slu.NRdMin();
        for (double q : {0.01, 0.2, 0.5, 0.8, 0.99}) {
            const double NEd = slu.NRdMin() + q * ampiezza;
            for (int k = 0; k < 12; ++k) {
                SCOPED_TRACE(::testing::Message() << f.nome << " q " << q << " k " << k);
                const ConfigurazioneUltima c = slu.Configurazione(2 * Pi * k / 12 + 0.1, NEd);
                EXPECT_LE(std::fabs(c.r.N - NEd), 1e-9 * ampiezza);
                // The strains of an ultimate plane stay within the laws' limits.
                EXPECT_LE(c.eps_c, mat.eps_cu * (1 + 1e-12));
                EXPECT_GE(c.eps_s_min, -mat.eps_ud * (1 + 1e-12));
                // Resultants back from the plane: the same figures.
                const Risultanti r = slu.integratore().SLU(c.piano, slu.leggi());
                EXPECT_NEAR(r.N, c.r.N, 1e-12 * ampiezza);
            }
        }
    }
}

TEST(SezioneSLU, ContornoChiusoAntiorarioStellato) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    for (const Forma& f : Forme()) {
        const SLUSezione slu(Prepara(f.s, true), mat);
        for (double q : {0.15, 0.5, 0.85}) {
            SCOPED_TRACE(::testing::Message() << f.nome << " q " << q);
            const double NEd = slu.NRdMin() + q * (slu.NRdMax() - slu.NRdMin());
            const std::vector<PuntoM> c = slu.Contorno(NEd);
            ASSERT_GE(c.size(), 73u);
            EXPECT_EQ(c.front().Mx, c.back().Mx);
            EXPECT_EQ(c.front().My, c.back().My);
            // About the moment of the uniform compression (the pure axial point's axis) where the
            // steel is balanced; with unequal steel at low N the contour moves off it, and is
            // star-shaped about its own centroid.
            PuntoM centro{0, 0};
            if (std::string(f.nome) != "asimmetrica" || q > 0.5) {
                const ConfigurazioneUltima u = slu.Configurazione(0, slu.NRdMax());
                centro = {u.r.Mx, u.r.My};
            } else {
                double A = 0;
                for (std::size_t i = 0; i + 1 < c.size(); ++i) {
                    const double k = c[i].Mx * c[i + 1].My - c[i + 1].Mx * c[i].My;
                    A += k / 2;
                    centro.Mx += (c[i].Mx + c[i + 1].Mx) * k / 6;
                    centro.My += (c[i].My + c[i + 1].My) * k / 6;
                }
                centro = {centro.Mx / A, centro.My / A};
            }
            bool monotono = false;
            EXPECT_NEAR(Giro(c, centro, monotono), 2 * Pi, 1e-9);
            EXPECT_TRUE(monotono);
            // Every point lies on the surface: its direction's configuration gives it.
            const auto lungo = slu.LungoDirezione(NEd, c[10].Mx - 0, c[10].My - 0);
            if (InternoContorno(c, {0, 0})) {
                ASSERT_TRUE(lungo);
                EXPECT_NEAR(std::hypot(lungo->r.Mx, lungo->r.My), std::hypot(c[10].Mx, c[10].My),
                            1e-6 * std::hypot(c[10].Mx, c[10].My));
            }
        }
    }
}

TEST(SezioneSLU, MeridianoSullaSuperficie) {
    // Each point of the meridian is the resistance along the direction at its own N (where the
    // origin lies inside that level's contour: elsewhere the ray meets the contour twice).
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C30/37", "B450C");
    for (const Forma& f : Forme()) {
        SCOPED_TRACE(f.nome);
        const SLUSezione slu(Prepara(f.s, true), mat);
        const double vx = 120 / std::hypot(120.0, 70.0), vy = 70 / std::hypot(120.0, 70.0);
        const auto m = slu.Meridiano(120, 70);
        ASSERT_GE(m.size(), 30u);
        EXPECT_EQ(m.front(), m.back());
        int controllati = 0;
        for (std::size_t i = 1; i + 1 < m.size(); ++i) {
            const auto [N, M] = m[i];
            if (N <= slu.NRdMin() || N >= slu.NRdMax()) continue;
            if (!InternoContorno(slu.Contorno(N), {0, 0})) continue;
            const auto c = slu.LungoDirezione(N, M > 0 ? vx : -vx, M > 0 ? vy : -vy);
            ASSERT_TRUE(c);
            EXPECT_NEAR(c->r.Mx * vx + c->r.My * vy, M, 1e-7 * std::fabs(M));
            ++controllati;
        }
        EXPECT_GE(controllati, 30);
    }
}

TEST(SezioneSLU, SimmetriaDelleSezioniSimmetriche) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C35/45", "B450C");
    const Sezione r = Prepara(Sezione{{Rettangolo(40, 60)}, BarreLati(Rettangolo(40, 60).contorno.vertici, 5, 20, 18)}, true);
    const SLUSezione slu(r, mat);
    const double NEd = 0.3 * slu.NRdMax();
    const auto a = slu.LungoDirezione(NEd, 100, 60), b = slu.LungoDirezione(NEd, -100, 60),
               c = slu.LungoDirezione(NEd, 100, -60), d = slu.LungoDirezione(NEd, -100, -60);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_NEAR(a->r.Mx, -b->r.Mx, 1e-9 * std::fabs(a->r.Mx));
    EXPECT_NEAR(a->r.My, b->r.My, 1e-9 * std::fabs(a->r.Mx));
    EXPECT_NEAR(a->r.Mx, c->r.Mx, 1e-9 * std::fabs(a->r.Mx));
    EXPECT_NEAR(a->r.Mx, -d->r.Mx, 1e-9 * std::fabs(a->r.Mx));
    EXPECT_NEAR(a->x, d->x, 1e-8 * a->H);
    // The L is symmetric about its diagonal: Mx and My swap.
    const Sezione l = Prepara(Sezione{{SezioneL(60, 60, 25, 25)}, BarreLati(SezioneL(60, 60, 25, 25).contorno.vertici, 4, 15, 16)}, true);
    const SLUSezione sl(l, mat);
    const auto p = sl.LungoDirezione(NEd / 3, 30, 70), q = sl.LungoDirezione(NEd / 3, 70, 30);
    ASSERT_TRUE(p && q);
    EXPECT_NEAR(p->r.Mx, q->r.My, 1e-8 * std::fabs(p->r.Mx));
    EXPECT_NEAR(p->r.My, q->r.Mx, 1e-8 * std::fabs(p->r.Mx));
}

TEST(SezioneSLU, VerificaRapportoEOrigineEsterna) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    const Sezione r = Prepara(Sezione{{Rettangolo(30, 50)}, BarreLati(Rettangolo(30, 50).contorno.vertici, 4, 15, 16)}, true);
    const SLUSezione slu(r, mat);
    const EsitoSLU e = slu.Verifica(500, 80, 40, true, true, true);
    ASSERT_TRUE(e.rapporto && e.governante);
    EXPECT_TRUE(e.origine_interna);
    EXPECT_NEAR(*e.rapporto, std::hypot(80, 40) / std::hypot(*e.MRdx, *e.MRdy), 1e-12);
    EXPECT_NEAR(*e.MRdx * 40 - *e.MRdy * 80, 0, 1e-6 * std::hypot(*e.MRdx, *e.MRdy));
    EXPECT_EQ(e.verificata, *e.rapporto <= 1);
    EXPECT_EQ(e.verificata, InternoContorno(e.contorno, {80, 40}));
    ASSERT_TRUE(e.semplificata);
    EXPECT_GT(e.semplificata->alfa, 1);
    EXPECT_LT(e.semplificata->alfa, 1.5);
    EXPECT_GE(e.meridiano.size(), 45u);
    // Zero moments: verified inside; beyond NRd,max: the message, no resistance.
    EXPECT_TRUE(slu.Verifica(500, 0, 0, false, false, false).verificata);
    const EsitoSLU fuori = slu.Verifica(slu.NRdMax() * 1.01, 10, 0, true, false, false);
    EXPECT_FALSE(fuori.verificata);
    EXPECT_FALSE(fuori.rapporto);
    ASSERT_EQ(fuori.messaggi.size(), 1u);
    EXPECT_EQ(fuori.messaggi[0].rfind("Attenzione: lo sforzo normale NEd supera la resistenza della sezione (NRd,min = ", 0), 0u);
    // A reference point far away: the origin outside, decided by the contour.
    const SLUSezione lontano(r, mat, Punto{15, 400});
    const double N = 0.5 * lontano.NRdMax();
    const EsitoSLU o = lontano.Verifica(N, 0.01 * N * (25 - 400), 0, true, false, false);
    EXPECT_FALSE(o.origine_interna);
    EXPECT_FALSE(o.rapporto);
    EXPECT_TRUE(o.verificata);
    ASSERT_EQ(o.messaggi.size(), 1u);
    EXPECT_EQ(o.messaggi[0],
              "Attenzione: a NEd l'origine del piano Mx-My è esterna al dominio resistente: nessun rapporto lungo la "
              "direzione di MEd; la verifica dice se il punto (MEdx, MEdy) è interno al contorno");
    EXPECT_THROW(slu.Verifica(NAN, 0, 0, false, false, false), ErroreCalcolo);
}

TEST(SezioneSLU, SemplificataSoloPerRettangoliECerchi) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    const SLUSezione cer(Prepara(Sezione{{CerchioPieno(50)}, BarreCerchio({25, 25}, 20, 16, 16)}, true), mat);
    const EsitoSLU c = cer.Verifica(800, 60, 60, false, false, true);
    ASSERT_TRUE(c.semplificata);
    EXPECT_EQ(c.semplificata->alfa, 2);
    EXPECT_NEAR(c.semplificata->MRdx, c.semplificata->MRdy, 1e-6 * c.semplificata->MRdx);
    const SLUSezione l(Prepara(Sezione{{SezioneL(60, 60, 25, 25)}, BarreLati(SezioneL(60, 60, 25, 25).contorno.vertici, 4, 15, 16)}, true), mat);
    EXPECT_FALSE(l.Verifica(800, 60, 60, false, false, true).semplificata);
    // α by ν on the rectangle: 1 up to 0,1, 2 from 1,0.
    const SLUSezione r(Prepara(Sezione{{Rettangolo(30, 50)}, BarreLati(Rettangolo(30, 50).contorno.vertici, 4, 15, 16)}, true), mat);
    const double NRcd = 0.1 * 1500 * mat.fcd;
    EXPECT_EQ(r.Verifica(0.05 * NRcd, 10, 10, false, false, true).semplificata->alfa, 1);
    EXPECT_NEAR(r.Verifica(0.4 * NRcd, 10, 10, false, false, true).semplificata->alfa, 1.25, 1e-12);
    EXPECT_NEAR(r.Verifica(0.85 * NRcd, 10, 10, false, false, true).semplificata->alfa, 1.75, 1e-12);
}

TEST(SezioneSLU, AnelloContinuoComeMoltissimeBarre) {
    // The thin ring integrated round the ring against 3600 bars on its centre line, over planes of
    // every direction that leave parts of it elastic, yielded either way, and all of one sign.
    const Sezione cls = Prepara({{CerchioPieno(60)}, {}}, false);
    Sezione barre = cls;
    const double area = 40;
    for (int i = 0; i < 3600; ++i) {
        const double a = 2 * Pi * (i + 0.5) / 3600;
        barre.barre.push_back({30 + 25 * std::cos(a), 30 + 25 * std::sin(a), area / 3600});
    }
    const Integratore anello(cls, {{{30, 30}, 25, area}}), discreto(barre);
    EXPECT_DOUBLE_EQ(anello.As(), area);
    LeggiSLU l;  // steel alone: the concrete's share is the same in both
    l.Es = 200000;
    l.fyd = 391.3;
    l.fcd = 0;
    l.eps_c2 = 0.002;
    for (const Piano p : {Piano{0.001, 1e-4, 0}, Piano{-0.0005, 0, 2e-4}, Piano{0.0002, 3e-5, -4e-5},
                          Piano{0.004, 1e-5, 1e-5}, Piano{-0.01, 0, 0}, Piano{0.0015, -2e-4, 1e-4}}) {
        SCOPED_TRACE(::testing::Message() << p.eps0 << " " << p.chix << " " << p.chiy);
        const Risultanti a = anello.SLU(p, l), d = discreto.SLU(p, l);
        const double scalaN = 0.1 * l.fyd * area, scalaM = 0.001 * 25 * l.fyd * area;
        EXPECT_NEAR(a.N, d.N, 1e-4 * scalaN);
        EXPECT_NEAR(a.Mx, d.Mx, 1e-4 * scalaM);
        EXPECT_NEAR(a.My, d.My, 1e-4 * scalaM);
    }
}
