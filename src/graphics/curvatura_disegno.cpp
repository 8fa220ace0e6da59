// The moment–curvature chart: extents and grid steps, grid and values, axes, curve, bilinear, points.
#include "graphics/curvatura_disegno.h"

#include "graphics/assi_grafico.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace velmor {

namespace {

using grafico::AltezzaTesto;
using grafico::LarghezzaCifra;
using grafico::Px;
constexpr Colore Curva{0, 0, 160};
constexpr Colore Bilineare{255, 148, 41};
constexpr Colore Punti{200, 0, 0};

}  // namespace

int ScalaCurvatura::X(double chi) const { return Px(sinistra + chi / chiMax * (destra - sinistra)); }

int ScalaCurvatura::Y(double M) const { return Px(basso - (M - Mmin) / (Mmax - Mmin) * (basso - alto)); }

ScalaCurvatura DisegnaMomentoCurvatura(Canvas& c, const sezione::CurvaMomentoCurvatura& cu, const Separatori& sep) {
    grafico::Sfondo(c);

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
    const std::vector<double> valoriChi = grafico::Multipli(0, s.chiMax, s.passoChi);
    const std::vector<double> valoriM = grafico::Multipli(s.Mmin, s.Mmax, s.passoM);
    static_cast<grafico::Riquadro&>(s) = grafico::RiquadroPerValori(c, valoriM, sep);

    std::vector<grafico::Tacca> taccheChi, taccheM;
    for (double x : valoriChi) taccheChi.push_back({x, s.X(x)});
    for (double M : valoriM) taccheM.push_back({M, s.Y(M)});
    grafico::GrigliaEValori(c, s, taccheChi, taccheM, sep, "χ [1/m]", "M [kNm]");
    grafico::Cornice(c, s);
    grafico::Linea(c, s.sinistra, s.Y(0), s.destra, s.Y(0));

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
