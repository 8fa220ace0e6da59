// What the charts on the drawing area share: the white area, the plotting box sized to the widest
// value, the grid with its values and axis titles, the frame, and the grid steps.
#pragma once

#include "core/formato/formato.h"
#include "graphics/canvas.h"

#include <string>
#include <vector>

namespace velmor::grafico {

constexpr int AltezzaTesto = 11;   // values and axis titles, px
constexpr int LarghezzaCifra = 6;  // an estimate of one character at that height, px

// A coordinate rounded to a pixel, kept within the canvas' reach (NaN to 0).
int Px(double v);

// The characters of a UTF-8 text, as columns of the estimate above.
int Colonne(const std::string& t);

// The multiples of passo from a to b (both multiples themselves), without rounding noise.
std::vector<double> Multipli(double a, double b, double passo);

void Linea(Canvas& c, int x1, int y1, int x2, int y2);

// The whole area painted white with a thin black border.
void Sfondo(Canvas& c);

// The plotting box, px.
struct Riquadro {
    int sinistra = 0, alto = 0, destra = 0, basso = 0;
};

// The box on the canvas, wide enough on the left for the widest of the values on the vertical axis.
Riquadro RiquadroPerValori(const Canvas& c, const std::vector<double>& valoriY, const Separatori& sep);

// A grid line: its value and where it falls, px.
struct Tacca {
    double valore = 0;
    int px = 0;
};

// The grid (light grey), the values under the box and to its left, the axis titles (the
// horizontal one at the box's right end, the vertical one at the top left), the pen left black.
void GrigliaEValori(Canvas& c, const Riquadro& r, const std::vector<Tacca>& x, const std::vector<Tacca>& y,
                    const Separatori& sep, const std::string& titoloX, const std::string& titoloY);

// A resistance domain: its inside light blue, its outline dark blue.
constexpr Colore Campitura{214, 232, 255};
constexpr Colore ContornoBlu{0, 0, 160};

// A domain's inside filled, its vertices given in px; the polygon drawn, without repeated
// vertices, for its outline once the grid is over it. The brush left full.
std::vector<Punto> Dominio(Canvas& c, const std::vector<Punto>& vertici);
// The closed outline of that polygon, 2 px wide; the pen left 1 px wide.
void ContornoDominio(Canvas& c, const std::vector<Punto>& poligono);

// The box's frame, the brush left empty.
void Cornice(Canvas& c, const Riquadro& r);

}  // namespace velmor::grafico

namespace velmor {

// Nice grid step (1, 2 or 5 × 10^k) giving about `intervalli` intervals over `campo`.
double PassoGriglia(double campo, int intervalli);

}  // namespace velmor
