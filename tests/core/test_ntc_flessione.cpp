// Ultimate limit state in bending with axial force: resultants of a strain plane, axial
// resistances, resisting moments, the check and the N–M domain.
#include "core/ntc/flessione_ntc.h"
#include "core/stato/errori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::ntc;

namespace {

SezioneNTC Rettangolo(double bo, double h, double Asup, double Ainf, double c = 4) {
    SezioneNTC s;
    s.bo = bo;
    s.h = h;
    s.Asup = Asup;
    s.Csup = c;
    s.Ainf = Ainf;
    s.Cinf = c;
    return s;
}

SezioneNTC ConAla(FormaSezione forma, double Asup, double Ainf) {
    SezioneNTC s = Rettangolo(30, 50, Asup, Ainf);
    s.forma = forma;
    s.b = 80;
    s.s = 10;
    return s;
}

SezioneNTC Cerchio(double Diam, double Acir, double Asup = 0, double Ainf = 0) {
    SezioneNTC s;
    s.forma = FormaSezione::Circolare;
    s.Diam = Diam;
    s.Acir = Acir;
    s.Ccir = 5;
    s.Asup = Asup;
    s.Csup = 5;
    s.Ainf = Ainf;
    s.Cinf = 5;
    return s;
}

SezioneNTC Coperture(SezioneNTC s, double Csup, double Cinf) {
    s.Csup = Csup;
    s.Cinf = Cinf;
    return s;
}

const MaterialiNTC C25 = MaterialiDa("C25/30", "B450C");

// Parabola–rectangle block over a compressed depth x with εcu at the edge, independently of the
// code: the area coefficient α and the depth coefficient β of its resultant (α·x·fcd at β·x).
struct Blocco {
    double alfa, beta;
};
Blocco BloccoDi(const MaterialiNTC& m) {
    const double rho = m.eps_c2 / m.eps_cu, n = m.n;
    double area = 0, momentoAsse = 0;  // per unit x and fcd; moment about the neutral axis
    if (rho <= 1) {
        area = 1 - rho / (n + 1);
        momentoAsse = 0.5 - rho * rho / ((n + 1) * (n + 2));
    } else {  // the edge does not reach εc2: the parabola alone, cut at ξ = 1/ρ of its length
        const double q = 1 - 1 / rho;
        area = 1 - rho * (1 - std::pow(q, n + 1)) / (n + 1);
        const double parte =
            (1.0 / (n + 1) - 1.0 / (n + 2)) - (std::pow(q, n + 1) / (n + 1) - std::pow(q, n + 2) / (n + 2));
        momentoAsse = 0.5 - rho * rho * parte;
    }
    return {area, 1 - momentoAsse / area};
}

// The block against its classic values, then the resultants of plain concrete planes with the
// edge at εcu, for every shape that is a rectangle over the compressed depth.
TEST(RisultantiNTC, ParabolaRectangleClosedForm) {
    const Blocco b25 = BloccoDi(C25);
    EXPECT_NEAR(b25.alfa, 17.0 / 21.0, 1e-15);  // 0,8095
    EXPECT_NEAR(b25.beta, 99.0 / 238.0, 1e-15);  // 0,416

    const struct {
        const char* classe;
        SezioneNTC sez;
        double larghezza, x;
        bool dalBasso;
    } casi[] = {
        {"C25/30", Rettangolo(30, 50, 0, 0), 30, 20, false},
        {"C25/30 shallow", Rettangolo(30, 50, 0, 0), 30, 0.3, false},
        {"C25/30 from below", Rettangolo(30, 50, 0, 0), 30, 35, true},
        {"C45/55 T flange", ConAla(FormaSezione::T, 0, 0), 80, 8, false},
        {"C60/75 T web", ConAla(FormaSezione::T, 0, 0), 30, 12, true},
        {"C80/95 inverted T flange", ConAla(FormaSezione::TRovescia, 0, 0), 80, 9.5, true},
        {"C90/105", Rettangolo(25, 60, 0, 0), 25, 40, false},
    };
    for (const auto& k : casi) {
        const std::string classe = std::string(k.classe).substr(0, std::string(k.classe).find(' '));
        const MaterialiNTC m = MaterialiDa(classe, "B450C");
        const Blocco bl = BloccoDi(m);
        const double H = k.sez.Altezza(), yG = k.sez.Baricentro();
        const double lontano = m.eps_cu * (1 - H / k.x);
        const PianoDeformazione p =
            k.dalBasso ? PianoDeformazione{lontano, m.eps_cu} : PianoDeformazione{m.eps_cu, lontano};
        const Risultanti r = RisultantiDi(k.sez, m, p);
        const double N = bl.alfa * k.larghezza * k.x * m.fcd / 10;
        const double braccio = k.dalBasso ? yG - (H - bl.beta * k.x) : yG - bl.beta * k.x;
        EXPECT_NEAR(r.N, N, 1e-12 * N) << k.classe;
        EXPECT_NEAR(r.M, N * braccio / 100, 1e-11 * N * H / 100) << k.classe;
    }
}

// Reference by brute force: the concrete in thin strips, the ring as many bars. Independent of the
// closed forms and of the adaptive quadrature; agreement to a few parts in a million.
Risultanti ForzaBruta(const SezioneNTC& s, const MaterialiNTC& m, const PianoDeformazione& p) {
    const double H = s.Altezza(), yG = s.Baricentro();
    const auto eps = [&](double y) { return p.eps_sup + (p.eps_inf - p.eps_sup) * y / H; };
    const auto larghezza = [&](double y) {
        switch (s.forma) {
            case FormaSezione::Rettangolare: return s.bo;
            case FormaSezione::T: return y < s.s ? s.b : s.bo;
            case FormaSezione::TRovescia: return y < s.h ? s.bo : s.b;
            case FormaSezione::Circolare: return 2 * std::sqrt(std::max(0.0, y * (H - y)));
        }
        return 0.0;
    };
    double N = 0, S = 0;
    const int strisce = 400000;
    for (int i = 0; i < strisce; ++i) {
        const double y = (i + 0.5) * H / strisce;
        const double f = m.SigmaCls(eps(y)) * larghezza(y) * H / strisce;
        N += f;
        S += f * (yG - y);
    }
    const auto barra = [&](double A, double y) {
        N += A * m.SigmaAcciaio(eps(y));
        S += A * m.SigmaAcciaio(eps(y)) * (yG - y);
    };
    barra(s.Asup, s.Csup);
    barra(s.Ainf, H - s.Cinf);
    if (s.forma == FormaSezione::Circolare) {
        const int barre = 200000;
        for (int i = 0; i < barre; ++i)
            barra(s.Acir / barre, H / 2 - (H / 2 - s.Ccir) * std::cos(2 * std::numbers::pi * (i + 0.5) / barre));
    }
    return {N / 10, S / 1000};
}

TEST(RisultantiNTC, AgreeWithBruteForceOnEveryShape) {
    const MaterialiNTC c90 = MaterialiDa("C90/105", "B450A");
    const MaterialiNTC c60 = MaterialiDa("C60/75", "B450C");
    const struct {
        const char* nome;
        SezioneNTC sez;
        const MaterialiNTC& m;
        PianoDeformazione p;
    } casi[] = {
        {"rectangle, bending", Rettangolo(30, 50, 10, 15), C25, {0.0035, -0.01}},
        {"rectangle, all in the parabola", Rettangolo(30, 50, 10, 15), C25, {0.0015, 0.0005}},
        {"rectangle, gentle gradient", Rettangolo(30, 50, 10, 15), C25, {0.0008, 0.0004}},
        {"T, gentle gradient, high strength", ConAla(FormaSezione::T, 5, 15), c60, {0.0004, 0.0009}},
        {"T, neutral axis in the web", ConAla(FormaSezione::T, 5, 15), C25, {0.0035, -0.004}},
        {"inverted T, hogging", ConAla(FormaSezione::TRovescia, 5, 15), c60, {-0.003, 0.0028}},
        {"circle, ring and bars", Cerchio(50, 20, 5, 8), C25, {0.0035, -0.008}},
        {"circle, deep compression", Cerchio(60, 30), C25, {0.003, 0.0011}},
        {"circle, high strength, hogging", Cerchio(40, 12, 3, 0), c90, {-0.02, 0.0026}},
        {"circle, ring only elastic", Cerchio(80, 40), c60, {0.0009, -0.0012}},
        {"circle, whole tension", Cerchio(50, 20, 5, 8), C25, {-0.001, -0.03}},
        {"circle, steep plane", Cerchio(50, 20, 5, 8), C25, {0.0035, -0.06}},
        {"circle, steep plane from below", Cerchio(50, 20, 5, 8), c60, {-0.0675, 0.0028}},
    };
    for (const auto& k : casi) {
        const Risultanti r = RisultantiDi(k.sez, k.m, k.p);
        const Risultanti f = ForzaBruta(k.sez, k.m, k.p);
        const double scalaN = k.m.fcd * k.sez.Area() / 10;
        EXPECT_NEAR(r.N, f.N, 2e-6 * scalaN) << k.nome;
        EXPECT_NEAR(r.M, f.M, 2e-6 * scalaN * k.sez.Altezza() / 100) << k.nome;
    }
}

TEST(ResistenzaAssialeNTC, ByHand) {
    const MaterialiNTC c60 = MaterialiDa("C60/75", "B450A", {1.5, 1.3, 1.0});
    const double fyd = 450 / 1.15, pi = std::numbers::pi;
    const struct {
        const char* nome;
        SezioneNTC sez;
        const MaterialiNTC& m;
        double NMax, NMin;
    } casi[] = {
        {"rectangle", Rettangolo(30, 50, 10, 10), C25, (0.85 * 25 / 1.5 * 1500 + 20 * fyd) / 10, -20 * fyd / 10},
        {"T", ConAla(FormaSezione::T, 5, 15), C25, (0.85 * 25 / 1.5 * 2300 + 20 * fyd) / 10, -20 * fyd / 10},
        {"inverted T", ConAla(FormaSezione::TRovescia, 0, 15), C25, (0.85 * 25 / 1.5 * 2300 + 15 * fyd) / 10,
         -15 * fyd / 10},
        {"circle", Cerchio(50, 20, 3, 3), C25, (0.85 * 25 / 1.5 * pi * 625 + 26 * fyd) / 10, -26 * fyd / 10},
        // γs = 1,3: εyd = 1,73 ‰ < εc2 = 2,29 ‰, still yielded at NRd,max
        {"C60/75 with its own factors", Rettangolo(40, 40, 8, 8), c60, (40 * 1600 + 16 * 450 / 1.3) / 10,
         -16 * 450 / 1.3 / 10},
        {"plain concrete", Rettangolo(30, 50, 0, 0), C25, 0.85 * 25 / 1.5 * 1500 / 10, 0},
    };
    for (const auto& k : casi) {
        EXPECT_NEAR(NRdMax(k.sez, k.m), k.NMax, 1e-9 * k.NMax) << k.nome;
        EXPECT_NEAR(NRdMin(k.sez, k.m), k.NMin, 1e-9 * std::fabs(k.NMax)) << k.nome;
    }
}

// Is the configuration ultimate, and does it give back what it claims?
void ControllaUltima(const ConfigurazioneUltima& c, const SezioneNTC& s, const MaterialiNTC& m, bool positivo,
                     const std::string& nome) {
    const double H = s.Altezza();
    const double eA = positivo ? c.piano.eps_sup : c.piano.eps_inf;
    const double eB = positivo ? c.piano.eps_inf : c.piano.eps_sup;
    const Risultanti r = RisultantiDi(s, m, c.piano);
    EXPECT_DOUBLE_EQ(r.N, c.N) << nome;
    EXPECT_DOUBLE_EQ(r.M, c.M) << nome;
    const double eD = eA + (eB - eA) * c.d / H;  // the farthest steel
    const double yc = (1 - m.eps_c2 / m.eps_cu) * H;
    const double ePerno = eA + (eB - eA) * yc / H;
    const double tol = 1e-12;
    EXPECT_LE(eA, std::max(m.eps_cu, m.eps_c2) + tol) << nome;
    EXPECT_GE(eD, -m.eps_ud - tol) << nome;
    if (c.limite == Limite::Acciaio) {
        EXPECT_NEAR(eD, -m.eps_ud, tol) << nome;
    } else {
        const bool bordo = std::fabs(eA - m.eps_cu) < tol && eB <= tol;
        const bool perno = std::fabs(ePerno - m.eps_c2) < tol && eB >= -tol;
        EXPECT_TRUE(bordo || perno) << nome << " eA " << eA << " eB " << eB;
    }
    EXPECT_LT(std::fabs(c.x), 1e12 * H) << nome;  // far, but never the uniform plane's infinity
    if (eA != eB) {
        EXPECT_NEAR(c.x, H * eA / (eA - eB), 1e-9 * std::max(1.0, std::fabs(c.x))) << nome;
    }
    const double k = (c.piano.eps_inf - c.piano.eps_sup) / H;
    EXPECT_NEAR(c.eps_s_sup, c.piano.eps_sup + k * s.Csup, tol) << nome;
    EXPECT_NEAR(c.eps_s_inf, c.piano.eps_sup + k * (H - s.Cinf), tol) << nome;
    EXPECT_DOUBLE_EQ(c.sigma_s_sup, m.SigmaAcciaio(c.eps_s_sup)) << nome;
    EXPECT_DOUBLE_EQ(c.sigma_s_inf, m.SigmaAcciaio(c.eps_s_inf)) << nome;
}

// Every shape, both signs, axial forces across the whole range: the configuration found is an
// ultimate one whose axial resultant is NEd within the stated tolerance.
TEST(ConfigurazioneNTC, EquilibriumOverTheRange) {
    const MaterialiNTC c90 = MaterialiDa("C90/105", "B450A");
    const MaterialiNTC c60 = MaterialiDa("C60/75", "B450C");
    const struct {
        const char* nome;
        SezioneNTC sez;
        const MaterialiNTC& m;
        double d_pos, d_neg;
    } casi[] = {
        {"rectangle, symmetric", Rettangolo(30, 50, 10, 10), C25, 46, 46},
        {"rectangle, bottom steel only", Rettangolo(30, 50, 0, 12), C25, 46, 4},
        {"T, covers 3 and 5", Coperture(ConAla(FormaSezione::T, 5, 15), 3, 5), C25, 55, 57},
        {"inverted T, C60/75", ConAla(FormaSezione::TRovescia, 12, 4), c60, 56, 56},
        {"circle, ring and bars", Cerchio(50, 20, 5, 8), C25, 45, 45},
        {"circle, ring only, C90/105 B450A", Cerchio(60, 30), c90, 55, 55},
        {"circle, one bar", Cerchio(40, 0, 6, 0), C25, 5, 35},
    };
    for (const auto& k : casi) {
        const double NMin = NRdMin(k.sez, k.m), NMax = NRdMax(k.sez, k.m), tol = 1e-9 * (NMax - NMin);
        for (double f : {0.0, 1e-12, 0.02, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 1 - 1e-12, 1.0}) {
            const double NEd = f == 1 ? NMax : NMin + f * (NMax - NMin);
            for (bool positivo : {true, false}) {
                const std::string nome = std::string(k.nome) + (positivo ? " +" : " -") + " at " + std::to_string(f);
                const auto c = ConfigurazioneA(k.sez, k.m, NEd, positivo);
                ASSERT_TRUE(c.has_value()) << nome;
                EXPECT_NEAR(c->N, NEd, tol) << nome;
                EXPECT_DOUBLE_EQ(c->d, positivo ? k.d_pos : k.d_neg) << nome;
                ControllaUltima(*c, k.sez, k.m, positivo, nome);
            }
        }
        EXPECT_FALSE(ConfigurazioneA(k.sez, k.m, NMax + 1e-6 * NMax, true).has_value()) << k.nome;
        EXPECT_FALSE(ConfigurazioneA(k.sez, k.m, NMin - 1e-6 * NMax - 1e-9, false).has_value()) << k.nome;
    }
}

// Hand calculations, the textbook parabola–rectangle method (made here, not copied from a book,
// since no printed example's figures could be checked): a singly reinforced beam whose steel
// yields, x from α·b·x·fcd = As·fyd and MRd = As·fyd·(d − β·x); and a doubly reinforced
// section where the top steel stays elastic, x from the quadratic of equilibrium.
TEST(VerificaFlessioneNTC, HandCalculatedResistingMoments) {
    const double fcd = 0.85 * 25 / 1.5, fyd = 450 / 1.15, alfa = 17.0 / 21.0, beta = 99.0 / 238.0;
    {
        // 30 × 50, 3Ø20 = 9,42 cm² at d = 46 cm, N = 0.
        const double As = 9.42, b = 30, d = 46;
        const double x = As * fyd / (alfa * b * fcd);  // 10,71 cm: x/d = 0,23, steel at 11,5 ‰
        const double MRd = As * fyd * (d - beta * x) / 1000;
        EXPECT_NEAR(MRd, 153.1, 0.05);  // rounded as a hand calculation would be
        const EsitoFlessioneNTC e = VerificaFlessione(Rettangolo(30, 50, 0, As), C25, 150, 0);
        ASSERT_TRUE(e.MRd.has_value());
        EXPECT_NEAR(*e.MRd, MRd, 1e-5);
        EXPECT_NEAR(e.governante->x, x, 1e-6);
        EXPECT_EQ(e.governante->limite, Limite::Calcestruzzo);
        EXPECT_NEAR(*e.rapporto, 150 / MRd, 1e-9);
        EXPECT_TRUE(e.verificata);
    }
    {
        // 30 × 50, 8 cm² at the top and 12 cm² at the bottom, covers 4 cm, NEd = 0: the top steel
        // strain εcu·(x − 4)/x stays below εyd, so
        // α·b·fcd·x + As'·Es·εcu·(x − 4)/x − As·fyd = NEd, a quadratic in x
        // (x = 6,86 cm, σs' = 291,9 N/mm², MRd = 199,9 kNm).
        const double b = 30, As1 = 8, As = 12, c = 4, d = 46, NEd = 0;
        const double qa = alfa * b * fcd, qb = As1 * 200000 * 0.0035 - As * fyd - NEd, qc = -As1 * 200000 * 0.0035 * c;
        const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
        const double sigma1 = 200000 * 0.0035 * (x - c) / x;
        ASSERT_LT(sigma1, fyd);
        const double MRd = (qa * x * (25 - beta * x) + As1 * sigma1 * (25 - c) + As * fyd * (d - 25)) / 1000;
        EXPECT_NEAR(x, 6.86, 0.005);
        const EsitoFlessioneNTC e = VerificaFlessione(Rettangolo(b, 50, As1, As), C25, -50, NEd);
        ASSERT_TRUE(e.lato_pos.has_value());
        EXPECT_NEAR(MRd, 199.9, 0.05);
        EXPECT_NEAR(e.lato_pos->M, MRd, 1e-5);
        EXPECT_NEAR(e.lato_pos->x, x, 1e-6);
        EXPECT_NEAR(e.lato_pos->sigma_s_sup, sigma1, 1e-6);
        EXPECT_NEAR(e.lato_pos->sigma_s_inf, -fyd, 1e-9);
    }
}

// Cross-check against the rectangular stress block (depth 0,8·x, stress fcd), a different model of
// the same concrete: the two agree within about one per cent for under-reinforced beams.
TEST(VerificaFlessioneNTC, CloseToTheStressBlock) {
    const double fcd = 0.85 * 25 / 1.5, fyd = 450 / 1.15;
    for (const auto& [b, h, As] :
         {std::tuple{30.0, 50.0, 9.42}, std::tuple{25.0, 60.0, 12.57}, std::tuple{40.0, 70.0, 6.28}}) {
        const double d = h - 4;
        const double y = As * fyd / (b * fcd);
        const double MRdBlocco = As * fyd * (d - y / 2) / 1000;
        const auto e = VerificaFlessione(Rettangolo(b, h, 0, As), C25, 0, 0);
        EXPECT_NEAR(*e.MRd / MRdBlocco, 1.0, 0.01) << b << "x" << h;
    }
}

TEST(VerificaFlessioneNTC, SymmetricSectionsResistAlikeBothWays) {
    const struct {
        const char* nome;
        SezioneNTC sez;
    } casi[] = {
        {"rectangle", Rettangolo(30, 50, 10, 10)},
        {"circle, ring", Cerchio(50, 20)},
        {"circle, ring and equal bars", Cerchio(50, 20, 6, 6)},
    };
    for (const auto& k : casi) {
        const double NMin = NRdMin(k.sez, C25), NMax = NRdMax(k.sez, C25);
        for (double f : {0.05, 0.3, 0.6, 0.95}) {
            const EsitoFlessioneNTC e = VerificaFlessione(k.sez, C25, 1, NMin + f * (NMax - NMin));
            EXPECT_NEAR(e.lato_neg->M, -e.lato_pos->M, 1e-7 * std::fabs(e.lato_pos->M) + 1e-9) << k.nome << f;
            EXPECT_NEAR(e.lato_neg->x, e.lato_pos->x, 1e-6 * e.lato_pos->x) << k.nome << f;
        }
    }
}

// The T seen upside down is the inverted T with the steel swapped; a T whose flange is as wide as
// the web is a rectangle of the whole depth.
TEST(VerificaFlessioneNTC, ShapesThatAreTheSame) {
    for (double NEd : {-300.0, 0.0, 800.0, 2500.0}) {
        const EsitoFlessioneNTC t = VerificaFlessione(ConAla(FormaSezione::T, 5, 15), C25, 100, NEd);
        const EsitoFlessioneNTC r = VerificaFlessione(ConAla(FormaSezione::TRovescia, 15, 5), C25, -100, NEd);
        EXPECT_NEAR(t.lato_pos->M, -r.lato_neg->M, 1e-7 * std::fabs(t.lato_pos->M)) << NEd;
        EXPECT_NEAR(t.lato_neg->M, -r.lato_pos->M, 1e-7 * std::fabs(t.lato_neg->M)) << NEd;
        EXPECT_NEAR(t.lato_pos->x, r.lato_neg->x, 1e-6 * t.lato_pos->x) << NEd;

        SezioneNTC largo = ConAla(FormaSezione::T, 5, 15);
        largo.b = largo.bo;
        const EsitoFlessioneNTC a = VerificaFlessione(largo, C25, 100, NEd);
        const EsitoFlessioneNTC b = VerificaFlessione(Rettangolo(30, 60, 5, 15), C25, 100, NEd);
        EXPECT_NEAR(a.lato_pos->M, b.lato_pos->M, 1e-7 * std::fabs(b.lato_pos->M)) << NEd;
        EXPECT_NEAR(a.lato_neg->M, b.lato_neg->M, 1e-7 * std::fabs(b.lato_neg->M)) << NEd;
    }
}

// With much more steel at the bottom, near NRd,max both resisting moments compress the bottom: the
// check is on the interval, and MEd = 0 is outside it.
TEST(VerificaFlessioneNTC, UnequalSteelNearTheAxialLimit) {
    const SezioneNTC s = Rettangolo(30, 50, 0, 25);
    const double NEd = NRdMax(s, C25) - 1;
    const EsitoFlessioneNTC zero = VerificaFlessione(s, C25, 0, NEd);
    ASSERT_TRUE(zero.N_entro);
    EXPECT_LT(zero.lato_pos->M, 0);
    EXPECT_LT(zero.lato_neg->M, zero.lato_pos->M);
    EXPECT_FALSE(zero.verificata);
    EXPECT_EQ(*zero.MRd, zero.lato_pos->M);
    EXPECT_FALSE(zero.rapporto.has_value());  // MEd and MRd of opposite sign

    const double inMezzo = (zero.lato_pos->M + zero.lato_neg->M) / 2;
    const EsitoFlessioneNTC dentro = VerificaFlessione(s, C25, inMezzo, NEd);
    EXPECT_TRUE(dentro.verificata);
    EXPECT_EQ(*dentro.MRd, dentro.lato_neg->M);
    EXPECT_NEAR(*dentro.rapporto, inMezzo / dentro.lato_neg->M, 1e-12);
    EXPECT_TRUE(dentro.messaggio.empty());
}

TEST(VerificaFlessioneNTC, VerdictAndRatioAtTheBounds) {
    const SezioneNTC s = Rettangolo(30, 50, 10, 10);
    const EsitoFlessioneNTC base = VerificaFlessione(s, C25, 0, 500);
    const double MRd = base.lato_pos->M;
    EXPECT_TRUE(base.verificata);
    EXPECT_EQ(*base.rapporto, 0);  // MEd = 0 takes the positive side
    EXPECT_EQ(*base.MRd, MRd);
    const struct {
        double MEd;
        bool verificata;
        double rapporto;
    } casi[] = {
        {MRd, true, 1},          {MRd * (1 + 1e-9), false, 1 + 1e-9}, {-MRd * (1 - 1e-6), true, 1 - 1e-6},
        {-MRd * 1.5, false, 1.5}, {MRd / 2, true, 0.5}};
    for (const auto& k : casi) {
        const EsitoFlessioneNTC e = VerificaFlessione(s, C25, k.MEd, 500);
        EXPECT_EQ(e.verificata, k.verificata) << k.MEd;
        EXPECT_NEAR(*e.rapporto, k.rapporto, 1e-9) << k.MEd;
        EXPECT_EQ(*e.MRd, k.MEd >= 0 ? e.lato_pos->M : e.lato_neg->M) << k.MEd;
    }
}

TEST(VerificaFlessioneNTC, AxialForceOutsideTheRangeHasNoMoment) {
    const SezioneNTC s = Rettangolo(30, 50, 10, 10);
    const double NMin = NRdMin(s, C25), NMax = NRdMax(s, C25);
    const std::string messaggio =
        "Attenzione: lo sforzo normale NEd supera la resistenza della sezione (NRd,min = -782,61 kN, NRd,max = "
        "2.907,61 kN)";
    for (double NEd : {NMax + 0.01, NMin - 0.01, 1e300}) {
        const EsitoFlessioneNTC e = VerificaFlessione(s, C25, 0, NEd);
        EXPECT_FALSE(e.N_entro) << NEd;
        EXPECT_FALSE(e.verificata) << NEd;
        EXPECT_FALSE(e.MRd || e.rapporto || e.governante || e.lato_pos || e.lato_neg) << NEd;
        EXPECT_EQ(e.messaggio, messaggio) << NEd;
        EXPECT_EQ(e.NRd_min, NMin);
        EXPECT_EQ(e.NRd_max, NMax);
    }
    for (double NEd : {NMin, NMax}) {
        const EsitoFlessioneNTC e = VerificaFlessione(s, C25, 0, NEd);
        EXPECT_TRUE(e.N_entro) << NEd;
        EXPECT_TRUE(std::isfinite(e.governante->x) && std::isfinite(*e.MRd)) << NEd;
        EXPECT_NEAR(*e.MRd, 0, 1e-6) << NEd;
    }
}

TEST(VerificaFlessioneNTC, DegenerateInputsAreRefused) {
    namespace m = messaggio_dati;
    const std::string fuoriScala = "Attenzione: dimensioni della sezione fuori da ogni intervallo significativo";
    const std::string azioni = "Attenzione: le azioni di calcolo MEd e NEd devono essere numeri finiti";
    const std::string senzaArmature =
        "Attenzione: la sezione non ha armature: la verifica allo stato limite ultimo richiede almeno un'armatura";
    const double nan = std::nan(""), inf = INFINITY;
    const auto con = [](SezioneNTC s, auto f) {
        f(s);
        return s;
    };
    const SezioneNTC r = Rettangolo(30, 50, 10, 10);
    const struct {
        const char* nome;
        SezioneNTC sez;
        double MEd, NEd;
        std::string messaggio;
    } casi[] = {
        {"zero width", con(r, [](SezioneNTC& s) { s.bo = 0; }), 0, 0, m::LarghezzaAnima},
        {"negative depth", con(r, [](SezioneNTC& s) { s.h = -50; }), 0, 0, m::AltezzaAnima},
        {"infinite depth", con(r, [&](SezioneNTC& s) { s.h = inf; }), 0, 0, m::AltezzaAnima},
        {"NaN width", con(r, [&](SezioneNTC& s) { s.bo = nan; }), 0, 0, m::LarghezzaAnima},
        {"T, negative flange", con(ConAla(FormaSezione::T, 5, 5), [](SezioneNTC& s) { s.b = -1; }), 0, 0,
         m::LarghezzaAla},
        {"T, flange without width", con(ConAla(FormaSezione::T, 5, 5), [](SezioneNTC& s) { s.b = 0; }), 0, 0,
         m::LarghezzaAla},
        {"T, flange narrower than the web", con(ConAla(FormaSezione::T, 5, 5), [](SezioneNTC& s) { s.b = 29.99; }), 0,
         0, m::LarghezzaAla},
        {"inverted T, negative flange depth",
         con(ConAla(FormaSezione::TRovescia, 5, 5), [](SezioneNTC& s) { s.s = -1; }), 0, 0, m::SpessoreAla},
        {"zero circle", Cerchio(0, 10), 0, 0, m::Diametro},
        {"huge sizes", con(r, [](SezioneNTC& s) { s.bo = s.h = 1e300; }), 0, 0, fuoriScala},
        {"sizes whose moments overflow", con(r, [](SezioneNTC& s) { s.bo = s.h = 1e150; }), 0, 0,
         "Attenzione: sezione degenere, impossibile calcolare la resistenza a sforzo normale"},
        {"negative steel", con(r, [](SezioneNTC& s) { s.Ainf = -1; }), 0, 0, m::ArmInferiore},
        {"NaN steel", con(r, [&](SezioneNTC& s) { s.Asup = nan; }), 0, 0, m::ArmSuperiore},
        {"negative ring", con(Cerchio(50, 10), [](SezioneNTC& s) { s.Acir = -1; }), 0, 0, m::ArmCircolare},
        {"cover beyond the depth", con(r, [](SezioneNTC& s) { s.Cinf = 50; }), 0, 0, m::CoprifInf},
        {"zero cover", con(r, [](SezioneNTC& s) { s.Csup = 0; }), 0, 0, m::CoprifSup},
        {"NaN cover of no steel", con(r, [&](SezioneNTC& s) { s.Asup = 0, s.Csup = nan; }), 0, 0, m::CoprifSup},
        {"negative cover of no steel", con(r, [&](SezioneNTC& s) { s.Ainf = 0, s.Cinf = -1; }), 0, 0, m::CoprifInf},
        {"ring at the centre", con(Cerchio(50, 10), [](SezioneNTC& s) { s.Ccir = 25; }), 0, 0, m::CoprifCircolare},
        {"no steel", Rettangolo(30, 50, 0, 0), 0, 0, senzaArmature},
        {"circle without steel", Cerchio(50, 0), 0, 0, senzaArmature},
        {"NaN NEd", r, 0, nan, azioni},
        {"infinite MEd", r, -inf, 0, azioni},
    };
    for (const auto& k : casi) {
        const auto atteso = [&](auto&& chiamata, const char* cosa) {
            try {
                chiamata();
                ADD_FAILURE() << k.nome << ": " << cosa << " accepted it";
            } catch (const ErroreCalcolo& e) {
                EXPECT_EQ(e.what(), k.messaggio) << k.nome << ": " << cosa;
            }
        };
        atteso([&] { VerificaFlessione(k.sez, C25, k.MEd, k.NEd); }, "VerificaFlessione");
        if (k.messaggio == azioni) continue;
        atteso([&] { DominioNM(k.sez, C25); }, "DominioNM");
        if (k.messaggio != senzaArmature) atteso([&] { NRdMax(k.sez, C25); }, "NRdMax");
        atteso([&] { ConfigurazioneA(k.sez, C25, 0, true); }, "ConfigurazioneA");
    }
    // Materials never set up.
    EXPECT_THROW(VerificaFlessione(r, MaterialiNTC{}, 0, 0), ErroreCalcolo);
}

// The domain: closed, counter-clockwise, ends at NRd,min and NRd,max, every point on the boundary
// traced by the resisting moments, and the safe points inside it.
TEST(DominioNTC, ClosedPolygonOnTheResistingMoments) {
    const MaterialiNTC c90 = MaterialiDa("C90/105", "B450A");
    const struct {
        const char* nome;
        SezioneNTC sez;
        const MaterialiNTC& m;
    } casi[] = {
        {"rectangle", Rettangolo(30, 50, 10, 10), C25},
        {"T, unequal steel", ConAla(FormaSezione::T, 5, 15), C25},
        {"inverted T", ConAla(FormaSezione::TRovescia, 15, 5), C25},
        {"circle", Cerchio(50, 20, 5, 8), C25},
        {"circle, C90/105 B450A", Cerchio(60, 30), c90},
    };
    for (const auto& k : casi) {
        const std::vector<PuntoNM> d = DominioNM(k.sez, k.m);
        const double NMin = NRdMin(k.sez, k.m), NMax = NRdMax(k.sez, k.m);
        ASSERT_GE(d.size(), 201u) << k.nome;
        EXPECT_EQ(d.front().N, d.back().N) << k.nome;
        EXPECT_EQ(d.front().M, d.back().M) << k.nome;
        double area = 0, nLo = d[0].N, nHi = d[0].N, mHi = 0;
        for (std::size_t i = 0; i + 1 < d.size(); ++i) {
            ASSERT_TRUE(std::isfinite(d[i].N) && std::isfinite(d[i].M)) << k.nome;
            EXPECT_FALSE(d[i].N == d[i + 1].N && d[i].M == d[i + 1].M) << k.nome << " repeats point " << i;
            area += d[i].N * d[i + 1].M - d[i + 1].N * d[i].M;
            nLo = std::min(nLo, d[i].N);
            nHi = std::max(nHi, d[i].N);
            mHi = std::max(mHi, std::fabs(d[i].M));
        }
        EXPECT_GT(area, 0) << k.nome;  // counter-clockwise
        EXPECT_NEAR(nLo, NMin, 1e-12 * (NMax - NMin)) << k.nome;
        EXPECT_NEAR(nHi, NMax, 1e-12 * (NMax - NMin)) << k.nome;
        // Every tenth point lies on one of the two resisting-moment curves.
        for (std::size_t i = 1; i + 1 < d.size(); i += 10) {
            if (d[i].N <= NMin || d[i].N >= NMax) continue;
            const EsitoFlessioneNTC e = VerificaFlessione(k.sez, k.m, 0, d[i].N);
            const double sopra = std::fabs(d[i].M - e.lato_pos->M), sotto = std::fabs(d[i].M - e.lato_neg->M);
            EXPECT_LT(std::min(sopra, sotto), 1e-6 * mHi + 1e-9) << k.nome << " point " << i;
        }
        // The chords stay close to the curve: the polygon is a faithful drawing of the domain.
        for (std::size_t i = 0; i + 1 < d.size(); ++i) {
            const double N = (d[i].N + d[i + 1].N) / 2, M = (d[i].M + d[i + 1].M) / 2;
            if (N <= NMin || N >= NMax) continue;
            const EsitoFlessioneNTC e = VerificaFlessione(k.sez, k.m, 0, N);
            const double scarto = std::min(std::fabs(M - e.lato_pos->M), std::fabs(M - e.lato_neg->M));
            EXPECT_LT(scarto, 2e-3 * mHi) << k.nome << " chord " << i;
        }
        // Points between the two curves are verified, points beyond them are not.
        for (double f : {0.1, 0.5, 0.9}) {
            const double N = NMin + f * (NMax - NMin);
            const EsitoFlessioneNTC e = VerificaFlessione(k.sez, k.m, 0, N);
            const double lo = e.lato_neg->M, hi = e.lato_pos->M;
            EXPECT_TRUE(VerificaFlessione(k.sez, k.m, (lo + hi) / 2, N).verificata) << k.nome << f;
            EXPECT_FALSE(VerificaFlessione(k.sez, k.m, hi + 0.01 * mHi + 1e-6, N).verificata) << k.nome << f;
            EXPECT_FALSE(VerificaFlessione(k.sez, k.m, lo - 0.01 * mHi - 1e-6, N).verificata) << k.nome << f;
        }
    }
}

// The ultimate plane with its neutral axis at depth x (0 ≤ x ≤ H) from the compressed edge, built
// here from the two limits that govern there: the farthest steel (depth d) at −εud up to the limit
// depth, then the concrete at εcu.
PianoDeformazione PianoConAsse(double x, double H, double d, const MaterialiNTC& m, bool positivo) {
    const double xLim = d * m.eps_cu / (m.eps_cu + m.eps_ud);
    double eA = m.eps_cu, eB = m.eps_cu * (1 - H / x);
    if (x <= xLim) {
        eA = m.eps_ud * x / (d - x);
        eB = eA - (eA + m.eps_ud) * H / d;
    }
    return positivo ? PianoDeformazione{eA, eB} : PianoDeformazione{eB, eA};
}

// The resisting moment at NEd by plain bisection on x over [0; H], halving until the interval
// cannot shrink: slow and sure, the yardstick for the search of the code.
double MomentoPerBisezione(const SezioneNTC& s, const MaterialiNTC& m, double NEd, double d, bool positivo) {
    const double H = s.Altezza();
    const auto N = [&](double x) { return RisultantiDi(s, m, PianoConAsse(x, H, d, m, positivo)).N; };
    double a = 0, b = H;
    EXPECT_LE(N(a), NEd);
    EXPECT_GE(N(b), NEd);
    for (int i = 0; i < 2000; ++i) {
        const double c = a + (b - a) / 2;
        if (c <= a || c >= b) break;
        (N(c) < NEd ? a : b) = c;
    }
    return RisultantiDi(s, m, PianoConAsse(b, H, d, m, positivo)).M;
}

// A trace of steel, or an axial force a hair above NRd,min, leaves a compressed zone a hair thin:
// the configuration still gives back NEd within 0,01 kN, its moment is the one found by bisection,
// and the verdict on either side of both resisting moments is the one the bisection gives.
TEST(VerificaFlessioneNTC, HairThinCompressedZones) {
    const MaterialiNTC c90 = MaterialiDa("C90/105", "B450C");
    const auto con = [](SezioneNTC s, auto f) {
        f(s);
        return s;
    };
    const struct {
        const char* nome;
        SezioneNTC sez;
        const MaterialiNTC& m;
        double sopraNMin;  // NEd − NRd,min, kN; negative: NEd = 0
    } casi[] = {
        {"100 m square, 6e-9 cm² of steel, N = 0", Rettangolo(1e4, 1e4, 0, 6.4e-9, 500), C25, -1},
        {"76 m T, 5e-8 cm² at both edges, N = 0", con(Rettangolo(7e3, 7.6e3, 5e-8, 5e-8, 300),
                                                    [](SezioneNTC& s) { s.forma = FormaSezione::T, s.b = 2e4, s.s = 800; }),
         C25, -1},
        {"76 m T, 5e-8 cm², a hair above NRd,min", con(Rettangolo(7e3, 7.6e3, 0, 5e-8, 300),
                                                     [](SezioneNTC& s) { s.forma = FormaSezione::T, s.b = 2e4, s.s = 800; }),
         C25, 9e-7},
        {"98 m inverted T, ordinary steel, a hair above NRd,min",
         con(Rettangolo(5e3, 9.8e3, 5e3, 1.5e4, 400),
             [](SezioneNTC& s) { s.forma = FormaSezione::TRovescia, s.b = 1.2e4, s.s = 2e3; }),
         C25, 1e-3},
        {"30 × 50, 1e-3 cm², N = 0", Rettangolo(30, 50, 0, 1e-3), C25, -1},
        {"30 × 50, ordinary steel, 1e-7 kN above NRd,min", Rettangolo(30, 50, 10, 10), C25, 1e-7},
        {"1 cm square, 1e-9 cm²", Rettangolo(1, 1, 0, 1e-9, 0.1), C25, -1},
        {"60 m circle, C90/105, 1e-4 cm² ring, N = 0", Cerchio(6e3, 1e-4), c90, -1},
    };
    for (const auto& k : casi) {
        const double NMin = NRdMin(k.sez, k.m), NEd = k.sopraNMin < 0 ? 0 : NMin + k.sopraNMin;
        double Mref[2]{};
        for (bool positivo : {true, false}) {
            const std::string nome = std::string(k.nome) + (positivo ? " +" : " -");
            const auto c = ConfigurazioneA(k.sez, k.m, NEd, positivo);
            ASSERT_TRUE(c.has_value()) << nome;
            EXPECT_LE(std::fabs(c->N - NEd), 0.01) << nome;
            const double M = MomentoPerBisezione(k.sez, k.m, NEd, c->d, positivo);
            EXPECT_NEAR(c->M, M, 1e-5 * std::fabs(M)) << nome;
            Mref[positivo ? 0 : 1] = M;
        }
        const double Mpos = Mref[0], Mneg = Mref[1], margine = 1e-3 * (Mpos - Mneg);
        ASSERT_GT(margine, 0) << k.nome;
        for (double MEd : {Mpos - margine, Mpos + margine, Mneg - margine, Mneg + margine}) {
            const EsitoFlessioneNTC e = VerificaFlessione(k.sez, k.m, MEd, NEd);
            EXPECT_EQ(e.verificata, Mneg <= MEd && MEd <= Mpos) << k.nome << " MEd " << MEd;
        }
    }
}

// Sections so large that one step of the arithmetic moves N by more than 0,01 kN: each case gives
// NEd back within the tolerance or is refused as beyond the method, never answered elsewhere.
TEST(VerificaFlessioneNTC, BeyondTheArithmeticIsRefused) {
    const std::string oltre =
        "Attenzione: sezione fuori della portata del metodo: la configurazione ultima non si trova con sforzo "
        "normale entro 0,01 kN da NEd";
    const SezioneNTC s = Rettangolo(1e7, 1e7, 1e11, 1e11, 5e5);  // 100 km square
    const double NMin = NRdMin(s, C25), NMax = NRdMax(s, C25);
    int rifiutati = 0;
    for (double f : {0.05, 0.2, 0.3, 0.45, 0.5, 0.65, 0.8, 0.95}) {
        const double NEd = NMin + f * (NMax - NMin);
        try {
            const EsitoFlessioneNTC e = VerificaFlessione(s, C25, 0, NEd);
            EXPECT_LE(std::fabs(e.lato_pos->N - NEd), 0.01) << f;
            EXPECT_LE(std::fabs(e.lato_neg->N - NEd), 0.01) << f;
        } catch (const ErroreCalcolo& e) {
            EXPECT_EQ(e.what(), oltre) << f;
            ++rifiutati;
        }
    }
    EXPECT_GT(rifiutati, 0);
    // At the ends the uniform planes are there to be found, whatever the size.
    for (double NEd : {NMin, NMax}) EXPECT_NO_THROW(VerificaFlessione(s, C25, 0, NEd)) << NEd;
}

}  // namespace
