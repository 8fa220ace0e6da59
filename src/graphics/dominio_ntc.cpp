// The N–M domain chart: extents and grid steps, grid and values, axes, domain, design points.
#include "graphics/dominio_ntc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <optional>
#include <tuple>

namespace velmor {

namespace {

constexpr int AltezzaTesto = 11;    // values and axis titles, px
constexpr int LarghezzaCifra = 6;   // an estimate of one character at that height, px
constexpr Colore Griglia{215, 215, 215};
constexpr Colore Campitura{214, 232, 255};
constexpr Colore Contorno{0, 0, 160};
constexpr Colore Dentro{0, 150, 0};
constexpr Colore Fuori{255, 0, 0};

int Px(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -100000.0, 100000.0)));
}

void Linea(Canvas& c, int x1, int y1, int x2, int y2) {
    c.SpostaA(x1, y1);
    c.LineaA(x2, y2);
}

int Colonne(const std::string& t) {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

// The multiples of passo from a to b (both multiples themselves), without rounding noise.
std::vector<double> Multipli(double a, double b, double passo) {
    std::vector<double> v;
    const long long i0 = std::llround(a / passo), i1 = std::llround(b / passo);
    for (long long i = i0; i <= i1 && v.size() < 100; ++i) v.push_back(static_cast<double>(i) * passo);
    return v;
}

}  // namespace

double PassoGriglia(double campo, int intervalli) {
    if (!(campo > 0) || !std::isfinite(campo) || intervalli < 1) return 1;
    const double grezzo = campo / intervalli;
    const double dieci = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0})
        if (grezzo <= m * dieci) return m * dieci;
    return 10 * dieci;
}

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
    // The area painted white with a thin black border.
    c.ColorePenna(colori::Nero);
    c.SpessorePenna(1);
    c.ColorePennello(colori::Bianco);
    c.ImpostaStilePennello(StilePennello::Pieno);
    c.Rettangolo(0, 0, c.Larghezza(), c.Altezza());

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

    const std::vector<double> valoriN = Multipli(s.Nmin, s.Nmax, s.passoN);
    const std::vector<double> valoriM = Multipli(s.Mmin, s.Mmax, s.passoM);
    int largM = 0;
    for (double M : valoriM) largM = std::max(largM, Colonne(FormaGenerale(M, sep)));
    s.sinistra = 10 + LarghezzaCifra * largM;
    s.destra = c.Larghezza() - 20;
    s.alto = 26;
    s.basso = c.Altezza() - 40;

    // The domain's fill first, so the grid shows through it.
    std::vector<Punto> poligono;
    for (const auto& p : dominio) {
        const Punto q{s.X(p.N), s.Y(p.M)};
        if (poligono.empty() || !(poligono.back() == q)) poligono.push_back(q);
    }
    c.ColorePenna(Campitura);
    c.ColorePennello(Campitura);
    c.ImpostaStilePennello(StilePennello::Pieno);
    c.Poligono(poligono);

    // Grid and values.
    c.ColorePenna(Griglia);
    for (double N : valoriN) Linea(c, s.X(N), s.alto, s.X(N), s.basso);
    for (double M : valoriM) Linea(c, s.sinistra, s.Y(M), s.destra, s.Y(M));
    c.ColorePenna(colori::Nero);
    for (double N : valoriN) {
        const std::string t = FormaGenerale(N, sep);
        c.Testo(s.X(N) - LarghezzaCifra * Colonne(t) / 2, s.basso + 6, t, AltezzaTesto);
    }
    for (double M : valoriM) {
        const std::string t = FormaGenerale(M, sep);
        c.Testo(s.sinistra - 4 - LarghezzaCifra * Colonne(t), s.Y(M) - AltezzaTesto / 2, t, AltezzaTesto);
    }
    c.Testo(s.destra - 6 * LarghezzaCifra, s.basso + 22, "N [kN]", AltezzaTesto);
    c.Testo(4, 8, "M [kNm]", AltezzaTesto);

    // Frame and the axes through the origin.
    c.ImpostaStilePennello(StilePennello::Vuoto);
    c.Rettangolo(s.sinistra, s.alto, s.destra + 1, s.basso + 1);
    Linea(c, s.X(0), s.alto, s.X(0), s.basso);
    Linea(c, s.sinistra, s.Y(0), s.destra, s.Y(0));

    // The domain's outline.
    c.ColorePenna(Contorno);
    c.SpessorePenna(2);
    c.SpostaA(poligono.front().x, poligono.front().y);
    for (std::size_t i = 1; i < poligono.size(); ++i) c.LineaA(poligono[i].x, poligono[i].y);
    c.LineaA(poligono.front().x, poligono.front().y);
    c.SpessorePenna(1);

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
