// Moment–curvature at a fixed NEd and curvature ductility (NTC 2018 §4.1.2.3.4.2, §7.4.4) of the
// generic section bent in the plane of a moment's direction: design laws of the bending check, a
// confined core where the hoops are given, yield and ultimate points, μχ and the seismic demand.
#pragma once

#include "core/ntc/materiali_ntc.h"
#include "core/sezione/confinamento.h"
#include "core/sezione/integrazione.h"
#include "core/sezione/slu_sezione.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmor::sezione {

// What ends the curve.
enum class FineCurva { Calcestruzzo, CalcestruzzoConfinato, Acciaio, Caduta };
// Its Italian text.
const char* TestoFine(FineCurva f);

// Which attains the first yield χ'yd.
enum class Snervamento { Acciaio, Calcestruzzo };

struct PuntoCurva {
    double chi = 0;  // 1/cm
    double M = 0;    // kNm, along the direction, about the reference point
    Piano piano;     // the strain plane (about the concrete's centroid G)
    double N = 0;    // its axial resultant, kN
};

struct CurvaMomentoCurvatura {
    double NEd = 0;
    double vx = 1, vy = 0;  // the unit direction of the moment (Mx, My) and of the curvature
    std::vector<PuntoCurva> punti;  // from χ = 0 to χu, increasing χ
    double chi_yd_primo = 0, M_yd_primo = 0;  // first yield
    Snervamento snervamento = Snervamento::Acciaio;
    // MRd of the bending check at NEd with the curve's neutral axis (along the moment's direction for
    // a section symmetric about the plane); χyd = (MRd/M'yd)·χ'yd, μχ = χu/χyd.
    std::optional<double> MRd, chi_yd, mu;
    double chi_u = 0, M_u = 0;
    FineCurva fine = FineCurva::Calcestruzzo;
    double chi_max = 0, M_max = 0;  // the peak
    std::vector<std::array<double, 2>> bilineare;  // [χ, M]: the origin, (χyd, MRd), (χu, MRd)
    std::vector<std::string> messaggi;
};

// The confined core: its outline (inside the hoops' centre lines) and law.
struct NucleoConfinato {
    Contorno contorno;
    Confinamento confinamento;
};

class MomentoCurvatura {
public:
    // The bending check's model (the section, its laws and reference point), the materials it was
    // made with, and the confined core when the hoops confine it: ErroreCalcolo when the core does
    // not lie inside the concrete or encloses a hole.
    MomentoCurvatura(const SLUSezione& slu, const ntc::MaterialiNTC& mat,
                     std::optional<NucleoConfinato> nucleo = {});

    // The curve at NEd in the plane of (mx, my) (the x axis, Mx > 0, when both are 0), with at
    // least `punti` points (100 at least). ErroreCalcolo for NEd outside (NRd,min; NRd,max) or not
    // finite; the points' equilibrium within 1e-9·(NRd,max − NRd,min).
    CurvaMomentoCurvatura Curva(double NEd, double mx, double my, int punti = 100) const;

    // The resultants of a plane ε0 + χ·s (s along the direction's compressed side from G), about
    // the reference point: the cover by the plain law (no stress beyond εcu when a core is
    // confined), the core by the confined law, the bars.
    Risultanti RisultantiPiano(double eps0, double chi, double vx, double vy) const;

    bool Confinato() const { return nucleo_.has_value(); }

private:
    const SLUSezione& slu_;
    LeggiSLU leggi_, leggiConf_;
    double eps_cu_ = 0, eps_ud_ = 0, eps_cu_c_ = 0;
    struct Interno {
        Integratore integratore;
        double dx = 0, dy = 0;  // its centroid from G
    };
    std::optional<Interno> nucleo_;
};

// The demand of §7.4.4.1.2: 1,2·(2·q0 − 1) for T1 ≥ TC, 1,2·[1 + 2·(q0 − 1)·TC/T1] below.
// ErroreCalcolo for q0 < 1 or periods not positive.
double DuttilitaRichiesta(double q0, double T1, double TC);

}  // namespace velmor::sezione
