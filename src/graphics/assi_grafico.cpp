// The charts' shared frame: area, box, grid, values, axis titles.
#include "graphics/assi_grafico.h"

#include <algorithm>
#include <cmath>

namespace velmor::grafico {

namespace {

constexpr Colore Griglia{215, 215, 215};

}  // namespace

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3. Infinities
// end at the limits of ±100000.
int Px(double v) {
    // Tested first because clamp lets NaN through, and lround has no defined result for it.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -100000.0, 100000.0)));
}

// Counts characters, not bytes, in UTF-8 text by skipping continuation bytes (10xxxxxx): "ξ" is
// two bytes and counts 1.
int Colonne(const std::string& t) {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

// Counts in whole steps and multiplies, so errors do not build up as in repeated addition. The
// ends are rounded to the nearest multiple and may fall outside a and b: 12 to 48 by 10 gives 10
// to 50. passo must not be zero; at most 100 values come back.
std::vector<double> Multipli(double a, double b, double passo) {
    std::vector<double> v;
    const long long i0 = std::llround(a / passo), i1 = std::llround(b / passo);
    for (long long i = i0; i <= i1 && v.size() < 100; ++i) v.push_back(static_cast<double>(i) * passo);
    return v;
}

void Linea(Canvas& c, int x1, int y1, int x2, int y2) {
    c.SpostaA(x1, y1);
    c.LineaA(x2, y2);
}

void Sfondo(Canvas& c) {
    c.ColorePenna(colori::Nero);
    c.SpessorePenna(1);
    c.ColorePennello(colori::Bianco);
    c.ImpostaStilePennello(StilePennello::Pieno);
    c.Rettangolo(0, 0, c.Larghezza(), c.Altezza());
}

Riquadro RiquadroPerValori(const Canvas& c, const std::vector<double>& valoriY, const Separatori& sep) {
    int larg = 0;
    for (double v : valoriY) larg = std::max(larg, Colonne(FormaGenerale(v, sep)));
    Riquadro r;
    // The widest value starts 6 from the edge, as GrigliaEValori leaves 4 between values and box.
    r.sinistra = 10 + LarghezzaCifra * larg;
    r.destra = c.Larghezza() - 20;
    r.alto = 26;
    r.basso = c.Altezza() - 40;
    return r;
}

void GrigliaEValori(Canvas& c, const Riquadro& r, const std::vector<Tacca>& x, const std::vector<Tacca>& y,
                    const Separatori& sep, const std::string& titoloX, const std::string& titoloY) {
    // The grid goes first so that the values and the curves lie over it. In a Tacca of y, px is a
    // vertical position.
    c.ColorePenna(Griglia);
    for (const Tacca& t : x) Linea(c, t.px, r.alto, t.px, r.basso);
    for (const Tacca& t : y) Linea(c, r.sinistra, t.px, r.destra, t.px);
    c.ColorePenna(colori::Nero);
    for (const Tacca& t : x) {
        const std::string s = FormaGenerale(t.valore, sep);
        c.Testo(t.px - LarghezzaCifra * Colonne(s) / 2, r.basso + 6, s, AltezzaTesto);
    }
    for (const Tacca& t : y) {
        const std::string s = FormaGenerale(t.valore, sep);
        c.Testo(r.sinistra - 4 - LarghezzaCifra * Colonne(s), t.px - AltezzaTesto / 2, s, AltezzaTesto);
    }
    c.Testo(r.destra - LarghezzaCifra * Colonne(titoloX), r.basso + 22, titoloX, AltezzaTesto);
    c.Testo(4, 8, titoloY, AltezzaTesto);
}

std::vector<Punto> Dominio(Canvas& c, const std::vector<Punto>& vertici) {
    std::vector<Punto> poligono;
    // Drops only consecutive repeats; a last point equal to the first stays.
    for (const Punto& q : vertici)
        if (poligono.empty() || !(poligono.back() == q)) poligono.push_back(q);
    c.ColorePenna(Campitura);
    c.ColorePennello(Campitura);
    c.ImpostaStilePennello(StilePennello::Pieno);
    c.Poligono(poligono);
    return poligono;
}

void ContornoDominio(Canvas& c, const std::vector<Punto>& poligono) {
    if (poligono.empty()) return;
    c.ColorePenna(ContornoBlu);
    c.SpessorePenna(2);
    c.SpostaA(poligono.front().x, poligono.front().y);
    for (std::size_t i = 1; i < poligono.size(); ++i) c.LineaA(poligono[i].x, poligono[i].y);
    c.LineaA(poligono.front().x, poligono.front().y);
    // Back to 1, or whatever is drawn next would have thick lines.
    c.SpessorePenna(1);
}

void Cornice(Canvas& c, const Riquadro& r) {
    // An empty brush, so the frame does not cover the chart already drawn inside it.
    c.ImpostaStilePennello(StilePennello::Vuoto);
    c.Rettangolo(r.sinistra, r.alto, r.destra + 1, r.basso + 1);
}

}  // namespace velmor::grafico

namespace velmor {

// Rounds the raw step up to 1, 2, 5 or 10 times a power of ten: 23 over 5 intervals is 4.6 and
// gives 5; 37 over 5 is 7.4 and gives 10.
double PassoGriglia(double campo, int intervalli) {
    // Written as !(campo > 0) so that NaN is caught too; the step is then 1, never zero, which
    // Multipli could not divide by.
    if (!(campo > 0) || !std::isfinite(campo) || intervalli < 1) return 1;
    const double grezzo = campo / intervalli;
    const double dieci = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0})
        if (grezzo <= m * dieci) return m * dieci;
    return 10 * dieci;
}

}  // namespace velmor
