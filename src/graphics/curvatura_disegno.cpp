// The moment–curvature chart: extents and grid steps, grid and values, axes, curve, bilinear, points.
#include "graphics/curvatura_disegno.h"

#include "graphics/dominio_ntc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace velmor {

namespace {

constexpr int AltezzaTesto = 11;   // values and axis titles, px
constexpr int LarghezzaCifra = 6;  // an estimate of one character at that height, px
constexpr Colore Griglia{215, 215, 215};
constexpr Colore Curva{0, 0, 160};
constexpr Colore Bilineare{255, 148, 41};
constexpr Colore Punti{200, 0, 0};

int Px(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -100000.0, 100000.0)));
}

int Colonne(const std::string& t) {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

std::vector<double> Multipli(double a, double b, double passo) {
    std::vector<double> v;
    const long long i0 = std::llround(a / passo), i1 = std::llround(b / passo);
    for (long long i = i0; i <= i1 && v.size() < 100; ++i) v.push_back(static_cast<double>(i) * passo);
    return v;
}

}  // namespace

int ScalaCurvatura::X(double chi) const { return Px(sinistra + chi / chiMax * (destra - sinistra)); }

int ScalaCurvatura::Y(double M) const { return Px(basso - (M - Mmin) / (Mmax - Mmin) * (basso - alto)); }

ScalaCurvatura DisegnaMomentoCurvatura(Canvas& c, const sezione::CurvaMomentoCurvatura& cu, const Separatori& sep) {
    c.ColorePenna(colori::Nero);
    c.SpessorePenna(1);
    c.ColorePennello(colori::Bianco);
    c.ImpostaStilePennello(StilePennello::Pieno);
    c.Rettangolo(0, 0, c.Larghezza(), c.Altezza());

    ScalaCurvatura s;
    std::vector<std::array<double, 2>> pt;  // [χ 1/m, M]
    for (const sezione::PuntoCurva& p : cu.punti) pt.push_back({100 * p.chi, p.M});
    std::vector<std::array<double, 2>> bil;
    for (const auto& p : cu.bilineare) bil.push_back({100 * p[0], p[1]});
    const auto finito = [](const std::array<double, 2>& p) { return std::isfinite(p[0]) && std::isfinite(p[1]); };
    if (pt.size() < 2 || !std::all_of(pt.begin(), pt.end(), finito) || !std::all_of(bil.begin(), bil.end(), finito))
        return s;

    double x1 = 0, m0 = 0, m1 = 0;
    for (const auto* v : {&pt, &bil})
        for (const auto& p : *v) {
            x1 = std::max(x1, p[0]);
            m0 = std::min(m0, p[1]);
            m1 = std::max(m1, p[1]);
        }
    if (!(x1 > 0)) return s;
    if (!(m1 - m0 > 0)) m1 = m0 + 1;
    s.passoChi = PassoGriglia(1.04 * x1, 5);
    s.passoM = PassoGriglia(1.12 * (m1 - m0), 6);
    s.chiMax = std::ceil(1.04 * x1 / s.passoChi) * s.passoChi;
    s.Mmin = m0 >= 0 ? 0.0 : std::floor((m0 - 0.06 * (m1 - m0)) / s.passoM) * s.passoM;  // from 0 when all positive
    s.Mmax = std::ceil((m1 + 0.06 * (m1 - m0)) / s.passoM) * s.passoM;
    if (!(s.chiMax > 0) || !(s.Mmax > s.Mmin) || !std::isfinite(s.chiMax) || !std::isfinite(s.Mmax - s.Mmin))
        return ScalaCurvatura{};
    const std::vector<double> valoriChi = Multipli(0, s.chiMax, s.passoChi);
    const std::vector<double> valoriM = Multipli(s.Mmin, s.Mmax, s.passoM);
    int largM = 0;
    for (double M : valoriM) largM = std::max(largM, Colonne(FormaGenerale(M, sep)));
    s.sinistra = 10 + LarghezzaCifra * largM;
    s.destra = c.Larghezza() - 20;
    s.alto = 26;
    s.basso = c.Altezza() - 40;

    const auto linea = [&](int xa, int ya, int xb, int yb) {
        c.SpostaA(xa, ya);
        c.LineaA(xb, yb);
    };
    c.ColorePenna(Griglia);
    for (double x : valoriChi) linea(s.X(x), s.alto, s.X(x), s.basso);
    for (double M : valoriM) linea(s.sinistra, s.Y(M), s.destra, s.Y(M));
    c.ColorePenna(colori::Nero);
    for (double x : valoriChi) {
        const std::string t = FormaGenerale(x, sep);
        c.Testo(s.X(x) - LarghezzaCifra * Colonne(t) / 2, s.basso + 6, t, AltezzaTesto);
    }
    for (double M : valoriM) {
        const std::string t = FormaGenerale(M, sep);
        c.Testo(s.sinistra - 4 - LarghezzaCifra * Colonne(t), s.Y(M) - AltezzaTesto / 2, t, AltezzaTesto);
    }
    c.Testo(s.destra - 7 * LarghezzaCifra, s.basso + 22, "χ [1/m]", AltezzaTesto);
    c.Testo(4, 8, "M [kNm]", AltezzaTesto);
    c.ImpostaStilePennello(StilePennello::Vuoto);
    c.Rettangolo(s.sinistra, s.alto, s.destra + 1, s.basso + 1);
    linea(s.sinistra, s.Y(0), s.destra, s.Y(0));

    // The bilinear under the curve, the curve over it.
    const auto spezzata = [&](const std::vector<std::array<double, 2>>& v) {
        c.SpostaA(s.X(v.front()[0]), s.Y(v.front()[1]));
        for (std::size_t i = 1; i < v.size(); ++i) c.LineaA(s.X(v[i][0]), s.Y(v[i][1]));
    };
    if (bil.size() >= 2) {
        c.ColorePenna(Bilineare);
        spezzata(bil);
    }
    c.ColorePenna(Curva);
    c.SpessorePenna(2);
    spezzata(pt);
    c.SpessorePenna(1);

    // The points: first yield (square), yield scaled to MRd (ring), ultimate (disc).
    c.ColorePenna(Punti);
    c.ColorePennello(Punti);
    const int xy1 = s.X(100 * cu.chi_yd_primo), yy1 = s.Y(cu.M_yd_primo);
    c.ImpostaStilePennello(StilePennello::Pieno);
    c.Rettangolo(xy1 - 3, yy1 - 3, xy1 + 4, yy1 + 4);
    c.Testo(xy1 + 5, yy1 + 4, "χ'yd", AltezzaTesto);
    if (cu.chi_yd && cu.MRd) {
        const int x = s.X(100 * *cu.chi_yd), y = s.Y(*cu.MRd);
        c.ImpostaStilePennello(StilePennello::Vuoto);
        c.Ellisse(x - 4, y - 4, x + 5, y + 5);
        c.Testo(x - 4 * LarghezzaCifra, y - 6 - AltezzaTesto, "χyd", AltezzaTesto);
    }
    const int xu = s.X(100 * cu.chi_u), yu = s.Y(cu.M_u);
    c.ImpostaStilePennello(StilePennello::Pieno);
    c.Ellisse(xu - 4, yu - 4, xu + 5, yu + 5);
    c.Testo(xu - 3 * LarghezzaCifra, yu + 6, "χu", AltezzaTesto);
    c.ColorePenna(colori::Nero);
    c.ImpostaStilePennello(StilePennello::Vuoto);
    return s;
}

}  // namespace velmor
