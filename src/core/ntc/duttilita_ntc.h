// Moment–curvature and curvature ductility of the NTC tab's section (the first tab's four shapes)
// in the vertical plane: the shape made of the generic section's pieces, the circle's steel a ring.
#pragma once

#include "core/ntc/materiali_ntc.h"
#include "core/ntc/sezione_ntc.h"
#include "core/sezione/confinamento.h"
#include "core/sezione/curvatura.h"
#include "core/sezione/integrazione.h"

#include <optional>
#include <vector>

namespace velmor::ntc {

// What the ductility check is given: the demand's data (all three or none), the confinement (σ2
// typed or the hoops) and the confined core between the hoops' centre lines.
struct DatiDuttilita {
    std::optional<double> q0, T1, TC;  // s for the periods
    std::optional<double> sigma2;      // N/mm²
    std::optional<sezione::Staffe> staffe;
    std::optional<double> b0, h0, D0;  // cm
    int punti = 100;
    bool Confinato() const { return sigma2 || staffe; }
    friend bool operator==(const DatiDuttilita&, const DatiDuttilita&) = default;
};

struct EsitoDuttilita {
    sezione::CurvaMomentoCurvatura curva;
    std::optional<sezione::Confinamento> confinamento;
    sezione::Nucleo nucleo;             // when confined
    std::optional<double> mu_dom;       // the demand, when asked
    std::optional<bool> verificata;     // μχ ≥ μχ,dom, when both are known
};

// The curve at NEd bent in MEd's sense (MEd = 0: compressing the top), the core b0 × h0 (D0 for the
// circle) centred on the section's mid-depth on its axis of symmetry. ErroreCalcolo with the
// bending check's messages for a section it refuses, and the curve's own.
EsitoDuttilita DuttilitaNTC(const SezioneNTC& sez, const MaterialiNTC& mat, double NEd, double MEd,
                            const DatiDuttilita& dati);

}  // namespace velmor::ntc
