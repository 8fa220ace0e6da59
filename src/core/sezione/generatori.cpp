// Common shapes and rows of bars for the generic section.
#include "core/sezione/generatori.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor::sezione {

namespace {

// Builds outlines and bar lists by plain coordinate arithmetic and returns them by value; it
// neither stores nor checks anything. Polygonal shapes list their corners counter-clockwise from
// the bottom edge, and the hollow ones append a hole to a solid shape. The bar functions turn the
// diameter into an area once, then place equal bars on a segment, an arc, a circle or the shifted
// sides of a polygon.
constexpr double Pi = std::numbers::pi;

Regione Poli(std::vector<Punto> v) { return Regione{Contorno::Poligono(std::move(v)), {}}; }

}  // namespace

Regione Rettangolo(double b, double h) { return Poli({{0, 0}, {b, 0}, {b, h}, {0, h}}); }

Regione SezioneT(double b, double s, double bo, double h) {
    // b = 100 and bo = 30 put the web between x1 = 35 and x2 = 65. Here h is the web alone, so the
    // overall depth is h + s, unlike DoppiaT, whose h includes both flanges.
    const double x1 = (b - bo) / 2, x2 = (b + bo) / 2;
    return Poli({{x1, 0}, {x2, 0}, {x2, h}, {b, h}, {b, h + s}, {0, h + s}, {0, h}, {x1, h}});
}

Regione SezioneTRovescia(double b, double s, double bo, double h) {
    const double x1 = (b - bo) / 2, x2 = (b + bo) / 2;
    return Poli({{0, 0}, {b, 0}, {b, s}, {x2, s}, {x2, s + h}, {x1, s + h}, {x1, s}, {0, s}});
}

Regione CerchioPieno(double D) { return Regione{Contorno::Cerchio({D / 2, D / 2}, D), {}}; }

Regione SezioneL(double b, double h, double ta, double tb) {
    return Poli({{0, 0}, {b, 0}, {b, tb}, {ta, tb}, {ta, h}, {0, h}});
}

Regione SezioneC(double b, double h, double tw, double tf) {
    return Poli({{0, 0}, {b, 0}, {b, tf}, {tw, tf}, {tw, h - tf}, {b, h - tf}, {b, h}, {0, h}});
}

Regione DoppiaT(double b, double h, double tw, double tf) {
    const double x1 = (b - tw) / 2, x2 = (b + tw) / 2;
    return Poli({{0, 0}, {b, 0}, {b, tf}, {x2, tf}, {x2, h - tf}, {b, h - tf}, {b, h}, {0, h}, {0, h - tf},
                 {x1, h - tf}, {x1, tf}, {0, tf}});
}

Regione Cassone(double b, double h, double t, double tf) {
    Regione r = Rettangolo(b, h);
    r.fori.push_back(Contorno::Poligono({{t, tf}, {b - t, tf}, {b - t, h - tf}, {t, h - tf}}));
    return r;
}

Regione CoronaCircolare(double D, double Di) {
    Regione r = CerchioPieno(D);
    r.fori.push_back(Contorno::Cerchio({D / 2, D / 2}, Di));
    return r;
}

Regione PareteConPilastri(double L, double t, double bc, double hc) {
    // hc = 40 and t = 20 give y1 = 10 and y2 = 30. With hc = t some consecutive corners coincide;
    // Prepara drops such repeats.
    const double y1 = (hc - t) / 2, y2 = (hc + t) / 2;
    return Poli({{0, 0}, {bc, 0}, {bc, y1}, {L - bc, y1}, {L - bc, 0}, {L, 0}, {L, hc}, {L - bc, hc}, {L - bc, y2},
                 {bc, y2}, {bc, hc}, {0, hc}});
}

std::vector<Barra> BarreSegmento(Punto a, Punto b, int n, double diametro) {
    std::vector<Barra> v;
    const double A = AreaBarra(diametro);
    if (n == 1) v.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2, A});
    for (int i = 0; n > 1 && i < n; ++i) {
        // Dividing by n − 1 puts a bar on both ends: n = 5 gives f = 0, 0.25, 0.5, 0.75, 1. One
        // bar would divide by zero, hence its own branch above; n ≤ 0 gives no bars.
        const double f = static_cast<double>(i) / (n - 1);
        v.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), A});
    }
    return v;
}

std::vector<Barra> BarreArco(Punto c, double r, double a1, double a2, int n, double diametro) {
    std::vector<Barra> v;
    const double A = AreaBarra(diametro);
    for (int i = 0; i < n; ++i) {
        const double f = n > 1 ? static_cast<double>(i) / (n - 1) : 0.5;
        const double t = (a1 + f * (a2 - a1)) * Pi / 180;
        v.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t), A});
    }
    return v;
}

std::vector<Barra> BarreCerchio(Punto c, double r, int n, double diametro, double a0) {
    std::vector<Barra> v;
    const double A = AreaBarra(diametro);
    for (int i = 0; i < n; ++i) {
        // Divided by n, not n − 1, because the full turn ends on the first bar: n = 4 from 90°
        // gives 90, 180, 270 and 360°.
        const double t = (a0 + 360.0 * i / n) * Pi / 180;
        v.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t), A});
    }
    return v;
}

std::vector<Barra> BarreLati(const std::vector<Punto>& p, double c, double passo, double diametro, bool dentro) {
    std::vector<Punto> v = p;
    // Counter-clockwise, so that the concrete of an outline lies on the left of each side.
    double area = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        area += v[i].x * v[(i + 1) % v.size()].y - v[(i + 1) % v.size()].x * v[i].y;
    if (area < 0) std::reverse(v.begin(), v.end());
    const double lato = dentro ? c : -c;
    const std::size_t n = v.size();
    // Each corner moved to where the two sides, shifted by c, meet.
    std::vector<Punto> q(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Punto a = v[(i + n - 1) % n], o = v[i], b = v[(i + 1) % n];
        const double l1 = std::hypot(o.x - a.x, o.y - a.y), l2 = std::hypot(b.x - o.x, b.y - o.y);
        const double n1x = -(o.y - a.y) / l1, n1y = (o.x - a.x) / l1, n2x = -(b.y - o.y) / l2, n2y = (b.x - o.x) / l2;
        const double bx = n1x + n2x, by = n1y + n2y, cosm = (1 + n1x * n2x + n1y * n2y) / 2;
        // n1 + n2 points along the bisector and cosm is the squared cosine of half the turn, so
        // this factor leaves the corner at distance c from both sides. At a right angle cosm = 0.5
        // and f = lato: corner (0, 0) with c = 4 moves to (4, 4). The sides must have non-zero
        // length, as l1 and l2 divide above.
        const double f = cosm > 1e-12 ? lato / (2 * cosm) : lato;
        q[i] = {o.x + f * bx, o.y + f * by};
    }
    std::vector<Barra> barre;
    const double A = AreaBarra(diametro);
    for (std::size_t i = 0; i < n; ++i) {
        const Punto a = q[i], b = q[(i + 1) % n];
        const double l = std::hypot(b.x - a.x, b.y - a.y);
        // A side of 42 at passo 20 gets 3 intervals of 14. The 1e-9 keeps rounding from turning an
        // exact 40 / 20 into 3 intervals.
        const int tratti = passo > 0 ? std::max(1, static_cast<int>(std::ceil(l / passo - 1e-9))) : 1;
        // Stops before the side's end, which is the next side's first bar; otherwise corner bars
        // would be doubled.
        for (int k = 0; k < tratti; ++k) {
            const double f = static_cast<double>(k) / tratti;
            barre.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), A});
        }
    }
    return barre;
}

std::vector<Barra> BarreLatiCerchio(const Contorno& cerchio, double c, int n, double diametro, bool dentro) {
    return BarreCerchio(cerchio.centro, cerchio.raggio + (dentro ? -c : c), n, diametro);
}

}  // namespace velmor::sezione
