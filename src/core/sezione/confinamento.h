// Concrete confined by hoops (NTC 2018 §4.1.2.1.2.1, EN 1992-1-1 §3.1.9): the effective lateral
// pressure, typed or from the hoops, and the confined core's strength and strains.
#pragma once

#include "core/ntc/materiali_ntc.h"
#include "core/sezione/geometria.h"

#include <vector>

namespace velmor::sezione {

// The hoops of a rectangular core b0 × h0 or of a circular one of diameter D0, both measured
// between the hoops' centre lines (cm).
struct Staffe {
    double diametro = 0;  // mm
    int bracci_x = 2;     // legs parallel to x (each b0 long); ignored for circles
    int bracci_y = 2;     // legs parallel to y (each h0 long); ignored for circles
    double passo = 0;     // spacing along the member, cm
    std::vector<double> distanze_barre;  // bi: the distances between consecutive restrained bars, cm
    friend bool operator==(const Staffe&, const Staffe&) = default;
};

// The core bounded by the hoops' centre lines: a rectangle b0 × h0 or a circle D0, and its outline.
struct Nucleo {
    bool circolare = false;
    double b0 = 0, h0 = 0, D0 = 0;  // cm
    Contorno contorno;
};

struct Confinamento {
    double sigma2 = 0;  // effective lateral pressure, N/mm²
    // From the hoops only (0 when σ2 is typed):
    double rho_w = 0;   // hoops' volume over the core's
    double alfa_n = 0, alfa_s = 0;
    // The confined concrete:
    double fck_c = 0, fcd_c = 0, eps_c2_c = 0, eps_cu_c = 0;
};

// The confined law for a typed σ2 (≥ 0): fck,c = fck·(1 + 5·σ2/fck) up to σ2 = 0,05·fck,
// fck·(1,125 + 2,5·σ2/fck) above; εc2,c = εc2·(fck,c/fck)², εcu,c = εcu + 0,2·σ2/fck; fcd,c with
// the same αcc and γc as fcd; εc2,c never above εcu,c. ErroreCalcolo for a σ2 that is not a
// non-negative number.
Confinamento ConfinamentoDaPressione(const ntc::MaterialiNTC& m, double sigma2);

// σ2 = ½·α·ρw·fyd from the hoops: ρw = Asw·(nx·b0 + ny·h0)/(b0·h0·s), α = αn·αs with
// αn = 1 − Σbi²/(6·b0·h0), αs = (1 − s/(2·b0))·(1 − s/(2·h0)); circles ρw = 4·Asw/(D0·s), αn = 1,
// αs = (1 − s/(2·D0))². A factor that the formulas would make negative is taken as 0 (no
// confinement). ErroreCalcolo naming the datum that is missing or out of its range.
Confinamento ConfinamentoDaStaffe(const ntc::MaterialiNTC& m, const Staffe& staffe, const Nucleo& nucleo);

// The core's outline: the given one, or the rectangle b0 × h0 (the circle D0) centred on (xc, yc).
// ErroreCalcolo when the sizes are not positive.
Nucleo NucleoDi(bool circolare, double b0, double h0, double D0, Punto centro);

}  // namespace velmor::sezione
