// The N–M domain chart: extents and grid steps, grid and values, axes, domain, design points.
#include "graphics/dominio_ntc.h"

#include "graphics/assi_grafico.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace velmor {

namespace {

using grafico::AltezzaTesto;
using grafico::Px;
constexpr Colore Dentro{0, 150, 0};
constexpr Colore Fuori{255, 0, 0};

}  // namespace

// The chords lie within a tenth of a pixel of the true curve at the chart's sizes; what these
// vertices add is that a point and its resistance share their abscissa and are rounded to pixels
// alike. A chord of constant N (the ends of the domain) is chosen by its M range.
std::vector<ntc::PuntoNM> DominioConResistenze(const std::vector<ntc::PuntoNM>& dominio,
                                               const std::vector<ntc::PuntoNM>& resistenze) {
    struct Inserto {
        std::size_t corda;  // inserted after dominio[corda]
        double t;           // where along the chord
        ntc::PuntoNM p;
    };
    std::vector<Inserto> inserti;
    for (const ntc::PuntoNM& p : resistenze) {
        if (!std::isfinite(p.N) || !std::isfinite(p.M)) continue;
        std::optional<Inserto> scelto;
        double distanza = INFINITY;
        for (std::size_t i = 0; i + 1 < dominio.size(); ++i) {
            const ntc::PuntoNM& a = dominio[i];
            const ntc::PuntoNM& b = dominio[i + 1];
            if (p.N < std::min(a.N, b.N) || p.N > std::max(a.N, b.N)) continue;
            double t = 0, M = 0;
            if (a.N != b.N) {
                t = (p.N - a.N) / (b.N - a.N);
                M = a.M + t * (b.M - a.M);
            } else {
                M = std::clamp(p.M, std::min(a.M, b.M), std::max(a.M, b.M));
                t = a.M != b.M ? (M - a.M) / (b.M - a.M) : 0;
            }
            if (const double d = std::fabs(M - p.M); d < distanza) {
                distanza = d;
                scelto = Inserto{i, t, p};
            }
        }
        if (scelto) inserti.push_back(*scelto);
    }
    if (inserti.empty()) return dominio;
    std::sort(inserti.begin(), inserti.end(),
              [](const Inserto& a, const Inserto& b) { return std::tie(a.corda, a.t) < std::tie(b.corda, b.t); });
    std::vector<ntc::PuntoNM> curva;
    curva.reserve(dominio.size() + inserti.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < dominio.size(); ++i) {
        curva.push_back(dominio[i]);
        for (; k < inserti.size() && inserti[k].corda == i; ++k) curva.push_back(inserti[k].p);
    }
    return curva;
}

int ScalaDominio::X(double N) const {
    return Px(sinistra + (N - Nmin) / (Nmax - Nmin) * (destra - sinistra));
}

int ScalaDominio::Y(double M) const {
    return Px(basso - (M - Mmin) / (Mmax - Mmin) * (basso - alto));
}

ScalaDominio DisegnaDominioNTC(Canvas& c, const std::vector<ntc::PuntoNM>& dominio,
                               const std::vector<PuntoSollecitazione>& punti, const Separatori& sep) {
    grafico::Sfondo(c);

    ScalaDominio s;
    const bool finiti =
        std::all_of(dominio.begin(), dominio.end(), [](const ntc::PuntoNM& p) {
            return std::isfinite(p.N) && std::isfinite(p.M);
        }) &&
        std::all_of(punti.begin(), punti.end(),
                    [](const PuntoSollecitazione& p) { return std::isfinite(p.N) && std::isfinite(p.M); });
    if (dominio.size() < 3 || !finiti) return s;

    // Extents: the domain, the points and the origin, a margin around, out to whole grid steps.
    double n0 = 0, n1 = 0, m0 = 0, m1 = 0;
    auto estendi = [&](double N, double M) {
        n0 = std::min(n0, N);
        n1 = std::max(n1, N);
        m0 = std::min(m0, M);
        m1 = std::max(m1, M);
    };
    for (const auto& p : dominio) estendi(p.N, p.M);
    for (const auto& p : punti) estendi(p.N, p.M);
    if (n1 - n0 <= 0) n1 = n0 + 1;
    if (m1 - m0 <= 0) m1 = m0 + 1;
    const double marginN = 0.04 * (n1 - n0), marginM = 0.06 * (m1 - m0);
    s.passoN = PassoGriglia(n1 - n0 + 2 * marginN, 5);
    s.passoM = PassoGriglia(m1 - m0 + 2 * marginM, 6);
    s.Nmin = std::floor((n0 - marginN) / s.passoN) * s.passoN;
    s.Nmax = std::ceil((n1 + marginN) / s.passoN) * s.passoN;
    s.Mmin = std::floor((m0 - marginM) / s.passoM) * s.passoM;
    s.Mmax = std::ceil((m1 + marginM) / s.passoM) * s.passoM;
    if (!(s.Nmax > s.Nmin) || !(s.Mmax > s.Mmin) || !std::isfinite(s.Nmax - s.Nmin) ||
        !std::isfinite(s.Mmax - s.Mmin))
        return ScalaDominio{};

    const std::vector<double> valoriN = grafico::Multipli(s.Nmin, s.Nmax, s.passoN);
    const std::vector<double> valoriM = grafico::Multipli(s.Mmin, s.Mmax, s.passoM);
    static_cast<grafico::Riquadro&>(s) = grafico::RiquadroPerValori(c, valoriM, sep);

    // The domain's fill first, so the grid shows through it.
    std::vector<Punto> vertici;
    for (const auto& p : dominio) vertici.push_back({s.X(p.N), s.Y(p.M)});
    const std::vector<Punto> poligono = grafico::Dominio(c, vertici);

    // Grid and values.
    std::vector<grafico::Tacca> taccheN, taccheM;
    for (double N : valoriN) taccheN.push_back({N, s.X(N)});
    for (double M : valoriM) taccheM.push_back({M, s.Y(M)});
    grafico::GrigliaEValori(c, s, taccheN, taccheM, sep, "N [kN]", "M [kNm]");

    // Frame and the axes through the origin.
    grafico::Cornice(c, s);
    grafico::Linea(c, s.X(0), s.alto, s.X(0), s.basso);
    grafico::Linea(c, s.sinistra, s.Y(0), s.destra, s.Y(0));

    // The domain's outline.
    grafico::ContornoDominio(c, poligono);

    // The points, the governing one last, larger, ringed and labelled.
    std::vector<const PuntoSollecitazione*> ordine;
    for (const auto& p : punti)
        if (!p.governante) ordine.push_back(&p);
    for (const auto& p : punti)
        if (p.governante) ordine.push_back(&p);
    for (const PuntoSollecitazione* p : ordine) {
        const int x = s.X(p->N), y = s.Y(p->M);
        const int r = p->governante ? 4 : 3;
        const Colore colore = p->dentro ? Dentro : Fuori;
        c.ColorePenna(colore);
        c.ColorePennello(colore);
        c.ImpostaStilePennello(StilePennello::Pieno);
        c.Ellisse(x - r, y - r, x + r + 1, y + r + 1);
        if (p->governante) {
            c.ColorePenna(colori::Nero);
            c.ImpostaStilePennello(StilePennello::Vuoto);
            c.Ellisse(x - 8, y - 8, x + 9, y + 9);
        }
        if (!p->etichetta.empty()) {
            c.ColorePenna(colori::Nero);
            c.Testo(x + 9, y - 8 - AltezzaTesto, p->etichetta, AltezzaTesto);
        }
    }
    c.ColorePenna(colori::Nero);
    c.ImpostaStilePennello(StilePennello::Vuoto);
    return s;
}

}  // namespace velmor
