// The "Duttilità" block of a generic section: its confined core and its moment–curvature model.
#pragma once

#include "app/caso_sezione.h"
#include "core/ntc/duttilita_ntc.h"
#include "core/ntc/materiali_ntc.h"
#include "core/sezione/curvatura.h"
#include "core/sezione/slu_sezione.h"

#include <optional>

namespace velmor {

// The ductility block of a generic section: the confined core (the given outline, or b0 × h0, D0
// centred on G) and the curve's model, made once for every NEd; each curve in the plane of the
// moment's direction. ErroreCalcolo when the core cannot be made.
class DuttilitaGenerica {
public:
    // slu must outlive this model.
    DuttilitaGenerica(const sezione::SLUSezione& slu, const ntc::MaterialiNTC& mat, const DuttilitaSezione& d);
    // The curve at NEd in the plane of (MEdx, MEdy), the demand and its verdict.
    ntc::EsitoDuttilita Esito(double NEd, double MEdx, double MEdy) const;

private:
    DuttilitaSezione dati_;
    ntc::EsitoDuttilita base_;  // the confinement and its core
    std::optional<sezione::MomentoCurvatura> curvatura_;
};

}  // namespace velmor
