// Concrete outline, circular segment, reacting section and guarded arithmetic.
#include "core/flessione/sezione.h"

#include "core/stato/didascalie.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace velmor::sezione {

namespace {
double Cubo(double v) { return v * v * v; }

// Below this half-angle a segment's static moment and inertia about its chord are taken from their
// power series: the closed forms subtract terms of order t³ to leave results of order t⁵ and t⁷
// (at t = 0,3 they are still good to 1e-13; at t = 0,005 the inertia keeps no digit).
constexpr double AngoloSerie = 0.3;

// Σ c[k]·t^(p + 2k), the ten terms Horner-wise: beyond them at t ≤ 0,3 nothing reaches rounding.
template <std::size_t K>
double Serie(const std::array<double, K>& c, int p, double t) {
    const double t2 = t * t;
    double somma = 0;
    for (std::size_t k = K; k-- > 0;) somma = somma * t2 + c[k];
    return somma * std::pow(t, p);
}

// Static moment/R³ and inertia/R⁴ about the chord of the segment of half-angle t:
// (2/3)·sin³t − cos t·(t − sin t·cos t) and (4t − sin 4t)/16 − (4/3)·cos t·sin³t +
// cos²t·(t − sin t·cos t), expanded.
constexpr std::array<double, 10> SerieStatico{2.0 / 15.0,
                                              -11.0 / 315.0,
                                              17.0 / 3780.0,
                                              -461.0 / 1247400.0,
                                              8303.0 / 389188800.0,
                                              -24911.0 / 27243216000.0,
                                              168151.0 / 5557616064000.0,
                                              -1513361.0 / 1900704693888000.0,
                                              7913.0 / 463788509184000.0,
                                              -98065811.0 / 323150209236062208000.0};
constexpr std::array<double, 10> SerieInerzia{4.0 / 105.0,
                                              -4.0 / 315.0,
                                              4.0 / 1925.0,
                                              -64.0 / 289575.0,
                                              1208.0 / 70945875.0,
                                              -404.0 / 402026625.0,
                                              29116.0 / 618718975875.0,
                                              -12944.0 / 7218388051875.0,
                                              6904.0 / 121750145141625.0,
                                              -372824.0 / 246544043911790625.0};

// A segment's static moment and moment of inertia about its own chord.
struct SullaCorda {
    double S, J;
};

// The segment of half-angle t of a circle of radius R whose chord lies at (e + a) + b from its
// centroid, e being the centroid's distance from the centre (a, b: −R, x for the segment above the
// chord at depth x; R, −x for the one below it). Closed forms as written: the area, e =
// (2/3)·R³·sin³t/area, the inertia about the diameter (4t − sin 4t)·R⁴/16 moved to the centroid
// and on to the chord; for small t the series.
SullaCorda SegmentoSullaCorda(double t, double R, double a, double b) {
    const double R4 = R * R * R * R;
    if (std::fabs(t) < AngoloSerie) return {Serie(SerieStatico, 5, t) * R * R * R, Serie(SerieInerzia, 7, t) * R4};
    const double area = (2 * t - std::sin(2 * t)) * R * R / 2;
    SullaCorda g{0.0, (4 * t - std::sin(4 * t)) * R4 / 16};
    if (area != 0) {
        const double e = (2.0 / 3.0) * R * R * R * Cubo(std::sin(t)) / area;
        const double d = e + a + b;
        g.S = area * d;
        g.J += area * (d * d - e * e);
    }
    return g;
}

// The compressed segment's half-angle: arccos(1 − x/R), or, where it is small enough for the
// series, 2·arcsin√(x/2R), which keeps the digits 1 − x/R rounds away.
double AngoloCompresso(double x, double R) {
    const double t = std::acos(std::clamp(1 - x / R, -1.0, 1.0));
    return t < AngoloSerie ? 2 * std::asin(std::sqrt(std::max(0.0, x / (2 * R)))) : t;
}
}  // namespace

Disposizione DisposizioneDi(const TStatoCalcolo& st) {
    switch (st.TipoSezione.Valore()) {
        case FormaSezione::Rettangolare: return Disposizione::Rettangolo;
        case FormaSezione::T: return st.M >= 0 ? Disposizione::TAlaCompressa : Disposizione::TAlaTesa;
        case FormaSezione::TRovescia: return st.M < 0 ? Disposizione::TAlaCompressa : Disposizione::TAlaTesa;
        case FormaSezione::Circolare: return Disposizione::Cerchio;
    }
    return Disposizione::Rettangolo;
}

Calcestruzzo Calcestruzzo::Da(const TStatoCalcolo& st) {
    return {DisposizioneDi(st), st.bo, st.h, st.b, st.s, st.Raggio};
}

double Calcestruzzo::Altezza() const {
    switch (disp) {
        case Disposizione::Rettangolo: return h;
        case Disposizione::TAlaCompressa:
        case Disposizione::TAlaTesa: return h + s;
        case Disposizione::Cerchio: return 2 * R;
    }
    return 0.0;
}

double Calcestruzzo::Area() const {
    switch (disp) {
        case Disposizione::Rettangolo: return bo * h;
        case Disposizione::TAlaCompressa:
        case Disposizione::TAlaTesa: return b * s + bo * h;
        case Disposizione::Cerchio: return PiGreco * R * R;
    }
    return 0.0;
}

double Calcestruzzo::MomentoStatico() const {
    switch (disp) {
        case Disposizione::Rettangolo: return bo * h * h / 2;
        case Disposizione::TAlaCompressa: return b * s * s / 2 + bo * h * (s + h / 2);
        case Disposizione::TAlaTesa: return bo * h * h / 2 + b * s * (h + s / 2);
        case Disposizione::Cerchio: return PiGreco * R * R * R;
    }
    return 0.0;
}

double Calcestruzzo::Inerzia(double y) const {
    // The cubes keep their sign, so each T expression holds in the flange and in the web.
    switch (disp) {
        case Disposizione::Rettangolo: return bo * Cubo(y) / 3 + bo * Cubo(h - y) / 3;
        case Disposizione::TAlaCompressa:
            return b * Cubo(y) / 3 - (b - bo) * Cubo(y - s) / 3 + bo * Cubo(h + s - y) / 3;
        case Disposizione::TAlaTesa:
            return bo * Cubo(y) / 3 + b * Cubo(h + s - y) / 3 - (b - bo) * Cubo(h - y) / 3;
        case Disposizione::Cerchio: return PiGreco * R * R * R * R / 4 + PiGreco * R * R * (R - y) * (R - y);
    }
    return 0.0;
}

double Calcestruzzo::Larghezza(double y) const {
    if (y < 0 || y > Altezza()) return 0.0;
    switch (disp) {
        case Disposizione::Rettangolo: return bo;
        case Disposizione::TAlaCompressa: return y <= s ? b : bo;
        case Disposizione::TAlaTesa: return y <= h ? bo : b;
        case Disposizione::Cerchio: return 2 * std::sqrt(std::max(0.0, R * R - (y - R) * (y - R)));
    }
    return 0.0;
}

Segmento SegmentoCircolare(double x, double R) {
    Segmento g{};
    g.alfa = std::acos(std::clamp(1 - x / R, -1.0, 1.0));
    g.area = (2 * g.alfa - std::sin(2 * g.alfa)) * R * R / 2;
    g.e = g.area != 0 ? (2.0 / 3.0) * R * R * R * Cubo(std::sin(g.alfa)) / g.area : 0.0;
    return g;
}

Reagente Reagente::Da(const TStatoCalcolo& st) {
    Reagente r{Calcestruzzo::Da(st), st.ArmCompressa, st.ArmTesa, st.CoprifCompresso, st.AltezzaUtile, 0.0,
               st.Ccir, st.n, st.Csi};
    if (r.cls.disp == Disposizione::Cerchio) r.Acir = st.Acir;
    return r;
}

double Reagente::S(double x) const {
    const double bo = cls.bo, h = cls.h, b = cls.b, s = cls.s, R = cls.R;
    double c = 0.0;
    switch (cls.disp) {
        case Disposizione::Rettangolo: c = bo * x * x / 2 - Csi * bo * (h - x) * (h - x) / 2; break;
        case Disposizione::TAlaCompressa:
            if (x <= s)
                c = b * x * x / 2 - Csi * (bo * (h + s - x) * (h + s - x) / 2 + (b - bo) * (s - x) * (s - x) / 2);
            else
                c = b * x * x / 2 - (b - bo) * (x - s) * (x - s) / 2 - Csi * bo * (h + s - x) * (h + s - x) / 2;
            break;
        case Disposizione::TAlaTesa:
            if (x <= h)
                c = bo * x * x / 2 - Csi * (b * (h + s - x) * (h + s - x) / 2 - (b - bo) * (h - x) * (h - x) / 2);
            else
                c = bo * x * x / 2 + (b - bo) * (x - h) * (x - h) / 2 - Csi * b * (h + s - x) * (h + s - x) / 2;
            break;
        case Disposizione::Cerchio: {
            // The compressed segment above the chord, the other one below it (β with the section's π).
            const double alfa = AngoloCompresso(x, R);
            c = SegmentoSullaCorda(alfa, R, -R, x).S - Csi * SegmentoSullaCorda(PiGreco - alfa, R, R, -x).S;
            break;
        }
    }
    double acciaio = Ap * (x - dp) - As * (d - x);
    if (cls.disp == Disposizione::Cerchio) acciaio += Acir * (x - cls.R);
    return c + n * acciaio;
}

double Reagente::J(double x) const {
    const double bo = cls.bo, h = cls.h, b = cls.b, s = cls.s, R = cls.R;
    double c = 0.0;
    switch (cls.disp) {
        case Disposizione::Rettangolo: c = bo * Cubo(x) / 3 + Csi * bo * Cubo(h - x) / 3; break;
        case Disposizione::TAlaCompressa:
            if (x <= s)
                c = b * Cubo(x) / 3 + Csi * (bo * Cubo(h + s - x) / 3 + (b - bo) * Cubo(s - x) / 3);
            else
                c = b * Cubo(x) / 3 - (b - bo) * Cubo(x - s) / 3 + Csi * bo * Cubo(h + s - x) / 3;
            break;
        case Disposizione::TAlaTesa:
            if (x <= h)
                c = bo * Cubo(x) / 3 + Csi * (b * Cubo(h + s - x) / 3 - (b - bo) * Cubo(h - x) / 3);
            else
                c = bo * Cubo(x) / 3 + (b - bo) * Cubo(x - h) / 3 + Csi * b * Cubo(h + s - x) / 3;
            break;
        case Disposizione::Cerchio: {
            const double alfa = AngoloCompresso(x, R);
            c = SegmentoSullaCorda(alfa, R, -R, x).J + Csi * SegmentoSullaCorda(PiGreco - alfa, R, R, -x).J;
            break;
        }
    }
    double acciaio = Ap * (x - dp) * (x - dp) + As * (d - x) * (d - x);
    if (cls.disp == Disposizione::Cerchio)
        acciaio += Acir * ((cls.R - Ccir) * (cls.R - Ccir) / 2 + (x - cls.R) * (x - cls.R));
    return c + n * acciaio;
}

double Dividi(double num, double den, const char* quantita) {
    if (den == 0) throw ErroreCalcolo(std::string("Attenzione: sezione degenere, impossibile calcolare ") + quantita);
    return Finito(num / den, quantita);
}

double Finito(double valore, const char* quantita) {
    if (!std::isfinite(valore))
        throw ErroreCalcolo(std::string("Attenzione: sezione degenere, impossibile calcolare ") + quantita);
    return valore;
}

}  // namespace velmor::sezione
