// Concrete outline, circular segment, reacting section and guarded arithmetic.
#include "core/flessione/sezione.h"

#include "core/stato/didascalie.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmor::sezione {

namespace {
double Cubo(double v) { return v * v * v; }
}  // namespace

Disposizione DisposizioneDi(const TStatoCalcolo& st) {
    switch (FormaSezioneDa(st.TipoSezione)) {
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
            const Segmento g1 = SegmentoCircolare(x, R);
            const double s1 = g1.area != 0 ? g1.area * (g1.e - R + x) : 0.0;
            const double beta = PiGreco - g1.alfa;
            const double a2 = (2 * beta - std::sin(2 * beta)) * R * R / 2;
            const double s2 = a2 != 0 ? a2 * ((2.0 / 3.0) * R * R * R * Cubo(std::sin(beta)) / a2 + R - x) : 0.0;
            c = s1 - Csi * s2;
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
            const double R4 = R * R * R * R;
            const Segmento g1 = SegmentoCircolare(x, R);
            double j1 = (4 * g1.alfa - std::sin(4 * g1.alfa)) * R4 / 16;
            if (g1.area != 0) {
                const double d1 = g1.e - R + x;
                j1 += g1.area * (d1 * d1 - g1.e * g1.e);
            }
            const double beta = PiGreco - g1.alfa;
            const double a2 = (2 * beta - std::sin(2 * beta)) * R * R / 2;
            double j2 = (4 * beta - std::sin(4 * beta)) * R4 / 16;
            if (a2 != 0) {
                const double c2 = (2.0 / 3.0) * R * R * R * Cubo(std::sin(beta)) / a2;
                const double d2 = c2 + R - x;
                j2 += a2 * (d2 * d2 - c2 * c2);
            }
            c = j1 + Csi * j2;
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
