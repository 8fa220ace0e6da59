// The confined concrete of the core from a lateral pressure or from the hoops.
#include "core/sezione/confinamento.h"

#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor::sezione {

namespace {

// Turns a lateral pressure, given directly or worked out from the hoops, into the strength and
// strain limits of confined concrete. The hoop route reduces the steel ratio by two effectiveness
// factors, obtains a pressure and hands it to the pressure route, so both share one confined law.
// The core is built separately, and its sizes are checked again when the hoops are evaluated. Bad
// input throws before any result is returned.
bool Positivo(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

Confinamento ConfinamentoDaPressione(const ntc::MaterialiNTC& m, double sigma2) {
    if (!std::isfinite(sigma2) || sigma2 < 0)
        throw ErroreCalcolo("Attenzione: la pressione laterale di confinamento σ2 deve essere un numero non negativo");
    if (!Positivo(m.fck) || !Positivo(m.fcd))
        throw ErroreCalcolo("Attenzione: materiali non definiti: scegliere la classe del calcestruzzo e l'acciaio");
    Confinamento c;
    c.sigma2 = sigma2;
    const double r = sigma2 / m.fck;
    // The branches meet at r = 0.05, where both give 1.25·fck, so strength does not jump as the
    // pressure grows.
    c.fck_c = r <= 0.05 ? m.fck * (1 + 5 * r) : m.fck * (1.125 + 2.5 * r);
    c.fcd_c = m.fcd * c.fck_c / m.fck;  // the same αcc/γc
    c.eps_cu_c = m.eps_cu + 0.2 * r;
    // The inner minimum caps the unconfined strain before scaling, the outer one the result. At r
    // = 0.05 the scale is 1.25² = 1.5625.
    c.eps_c2_c = std::min(std::min(m.eps_c2, m.eps_cu) * (c.fck_c / m.fck) * (c.fck_c / m.fck), c.eps_cu_c);
    return c;
}

Nucleo NucleoDi(bool circolare, double b0, double h0, double D0, Punto centro) {
    Nucleo n;
    n.circolare = circolare;
    if (circolare) {
        if (!Positivo(D0))
            throw ErroreCalcolo("Attenzione: il diametro D0 del nucleo confinato deve essere maggiore di zero");
        n.D0 = D0;
        n.contorno = Contorno::Cerchio(centro, D0);
        return n;
    }
    if (!Positivo(b0) || !Positivo(h0))
        throw ErroreCalcolo("Attenzione: i lati b0 e h0 del nucleo confinato devono essere maggiori di zero");
    n.b0 = b0;
    n.h0 = h0;
    const double x0 = centro.x - b0 / 2, y0 = centro.y - h0 / 2;
    n.contorno = Contorno::Poligono({{x0, y0}, {x0 + b0, y0}, {x0 + b0, y0 + h0}, {x0, y0 + h0}});
    return n;
}

Confinamento ConfinamentoDaStaffe(const ntc::MaterialiNTC& m, const Staffe& st, const Nucleo& nu) {
    if (!Positivo(st.diametro))
        throw ErroreCalcolo("Attenzione: il diametro delle staffe deve essere maggiore di zero");
    if (!Positivo(st.passo))
        throw ErroreCalcolo("Attenzione: il passo delle staffe deve essere maggiore di zero");
    if (!Positivo(m.fyd))
        throw ErroreCalcolo("Attenzione: materiali non definiti: scegliere la classe del calcestruzzo e l'acciaio");
    const double Asw = AreaBarra(st.diametro), s = st.passo;
    double rho = 0, an = 1, as = 0;
    if (nu.circolare) {
        if (!Positivo(nu.D0))
            throw ErroreCalcolo("Attenzione: il diametro D0 del nucleo confinato deve essere maggiore di zero");
        const double D0 = nu.D0;
        rho = 4 * Asw / (D0 * s);
        // Clamped before squaring: with s = 3·D0 the bracket is -0.5, and its square would wrongly
        // count as 0.25 of confinement.
        const double f = std::max(0.0, 1 - s / (2 * D0));
        as = f * f;
    } else {
        if (!Positivo(nu.b0) || !Positivo(nu.h0))
            throw ErroreCalcolo("Attenzione: i lati b0 e h0 del nucleo confinato devono essere maggiori di zero");
        if (st.bracci_x < 0 || st.bracci_y < 0 || st.bracci_x + st.bracci_y == 0 || st.bracci_x > 100 ||
            st.bracci_y > 100)
            throw ErroreCalcolo("Attenzione: i bracci delle staffe in ciascuna direzione devono essere da 0 a 100, "
                                "e almeno uno in tutto");
        const double b0 = nu.b0, h0 = nu.h0;
        // Lengths are in cm, so Asw must be in cm² for a pure ratio. With b0 = h0 = 40, s = 10 and
        // two legs each way, rho = Asw·160/16000.
        rho = Asw * (st.bracci_x * b0 + st.bracci_y * h0) / (b0 * h0 * s);
        double somma = 0;
        for (const double b : st.distanze_barre) {
            if (!std::isfinite(b) || b < 0)
                throw ErroreCalcolo("Attenzione: le distanze bi fra le barre trattenute devono essere numeri non negativi");
            somma += b * b;
        }
        // Four distances of 40 in a 40 × 40 core give 1 - 6400/9600 = 1/3; an empty list leaves 1.
        // The spacing factors below are clamped one by one, since two negatives would multiply to
        // a positive.
        an = std::max(0.0, 1 - somma / (6 * b0 * h0));
        as = std::max(0.0, 1 - s / (2 * b0)) * std::max(0.0, 1 - s / (2 * h0));
    }
    // If either factor is 0 the pressure is 0 and the strength stays fck. This call also checks
    // fck and fcd.
    Confinamento c = ConfinamentoDaPressione(m, 0.5 * an * as * rho * m.fyd);
    c.rho_w = rho;
    c.alfa_n = an;
    c.alfa_s = as;
    return c;
}

}  // namespace velmor::sezione
