// Jourawski's stresses over the reacting section in shear, as the depth scan and the shear
// calculation both use them.
#pragma once

#include "core/flessione/sezione.h"
#include "core/stato/didascalie.h"
#include "core/stato/stato_calcolo.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmor::taglio_interno {

using sezione::Calcestruzzo;
using sezione::Disposizione;
using sezione::PiGreco;

// Which part of the section reacts: down to yn, all of it, or only the steel.
enum class Regime { Parzializzata, Compressa, Tesa };

inline Regime RegimeDi(const Scelta<ClasseVerifica>& tipo) {
    if (tipo == ClasseVerifica::PFPiccolaEcc) return Regime::Compressa;
    if (tipo == ClasseVerifica::TFPiccolaEcc) return Regime::Tesa;
    return Regime::Parzializzata;
}

// A snapshot of the state for Jourawski's formula, so that the scan does no string work per fibre.
struct Jourawski {
    Calcestruzzo cls;
    Regime regime;
    bool circ, Mneg;
    double H, Ap, As, dp, d, Acir, Ccir, Diam, r, n, yn, YGi, JGi, T;

    // The whole depth reacts when the section is wholly compressed: yn becomes H in the state too.
    static Jourawski Da(TStatoCalcolo& st) {
        const Regime regime = RegimeDi(st.TipoVerifica);
        if (regime == Regime::Compressa) st.yn = st.AltezzaTotale;
        const Calcestruzzo cls = Calcestruzzo::Da(st);
        return {cls,  regime,  cls.disp == Disposizione::Cerchio, st.M < 0, st.AltezzaTotale,
                st.ArmCompressa, st.ArmTesa, st.CoprifCompresso, st.AltezzaUtile, st.Acir, st.Ccir,
                st.Diam, st.RaggioArmCirc, st.n, st.yn, st.YGi, st.JGi, std::fabs(st.T)};
    }

    double Cls(double u) const {
        if (regime == Regime::Tesa) return 0.0;
        if (u < 0 || u > yn) u = yn;
        const double bo = cls.bo, h = cls.h, b = cls.b, s = cls.s, R = cls.R;
        switch (cls.disp) {
            case Disposizione::Rettangolo: return bo * u * (YGi - u / 2);
            case Disposizione::TAlaCompressa:
                if (u > s) return b * s * (YGi - s / 2) + (u - s) * bo * (YGi - (u + s) / 2);
                return b * u * (YGi - u / 2);
            case Disposizione::TAlaTesa:
                if (u > h) return bo * h * (YGi - h / 2) + (u - h) * b * (YGi - (u + h) / 2);
                return bo * u * (YGi - u / 2);
            case Disposizione::Cerchio: {
                const sezione::Segmento g = sezione::SegmentoCircolare(u, R);
                return g.area * (YGi - (R - g.e));
            }
        }
        return 0.0;
    }

    double Barre(double u) const {
        if (u <= dp) return 0.0;
        if (u <= d) return n * Ap * (YGi - dp);
        return n * (Ap * (YGi - dp) + As * (YGi - d));
    }

    double ArmCirc(double u) const {
        if (!circ || u <= Ccir) return 0.0;
        const double R = cls.R;
        if (u <= Diam - Ccir) {
            // The arc above depth u: half-angle beta, area Acir·beta/π, centroid at R − r·sinβ/β.
            const double beta = std::acos(std::clamp((R - u) / r, -1.0, 1.0));
            if (beta == 0) return 0.0;
            return n * (Acir * beta / PiGreco) * (YGi - (R - r * std::sin(beta) / beta));
        }
        return n * Acir * (YGi - R);
    }

    double S(double u) const { return Cls(u) + Barre(u) + ArmCirc(u); }

    double Larghezza(double u) const {
        switch (cls.disp) {
            case Disposizione::Rettangolo: return cls.bo;
            case Disposizione::TAlaCompressa: return u > cls.s ? cls.bo : cls.b;
            case Disposizione::TAlaTesa: return u > cls.h ? cls.b : cls.bo;
            case Disposizione::Cerchio:
                return 2 * cls.R * std::sin(std::acos(std::clamp(1 - u / cls.R, -1.0, 1.0)));
        }
        return 0.0;
    }

    double U(double y) const { return Mneg ? H - y : y; }

    double Tau(double y) const {
        const double u = U(y);
        if (cls.disp == Disposizione::Cerchio) return TauCerchio(u);
        const double larghezza = Larghezza(u);
        if (larghezza == 0) return 0.0;  // no concrete at this fibre, no stress
        return T * 10 * S(u) / (larghezza * JGi);
    }

    // The segment above depth u, from the half-angle and its sine the width already needed.
    double SegmentoCerchio(double alfa, double sena) const {
        const double R = cls.R;
        const double area = (2 * alfa - std::sin(2 * alfa)) * R * R / 2;
        const double e = area != 0 ? (2.0 / 3.0) * R * R * R * (sena * sena * sena) / area : 0.0;
        return area * (YGi - (R - e));
    }

    // τ of the circle: one arc cosine and one sine serve the width and the segment.
    double TauCerchio(double u) const {
        const double alfa = std::acos(std::clamp(1 - u / cls.R, -1.0, 1.0));
        const double sena = std::sin(alfa);
        const double larghezza = 2 * cls.R * sena;
        if (larghezza == 0) return 0.0;
        double c = 0.0;
        if (regime != Regime::Tesa) c = u < 0 || u > yn ? Cls(u) : SegmentoCerchio(alfa, sena);
        return T * 10 * (c + Barre(u) + ArmCirc(u)) / (larghezza * JGi);
    }
};

// The largest τ of a scan and the fibre where it is first reached.
struct MassimoTau {
    double tau;
    double y;
};

// The largest τ from the fibre y0 (the centroid) down the whole depth, fibre by fibre at 0.001 cm;
// a tie keeps the earlier fibre.
MassimoTau ScandisciTau(const Jourawski& j, double y0);

}  // namespace velmor::taglio_interno
