// The NTC checks' section as the generic library integrates it: the first tab's shape with its
// lower left corner at the origin (y up, the top edge at y = H), the top and bottom steel on the
// vertical axis of symmetry, the circle's steel a continuous ring of its own.
#pragma once

#include "core/ntc/sezione_ntc.h"
#include "core/sezione/geometria.h"
#include "core/sezione/integrazione.h"

#include <vector>

namespace velmor::ntc {

// The shape, its bars and its ring, not yet prepared; asse is the vertical axis of symmetry's x.
struct GeometriaNTC {
    sezione::Sezione sezione;
    std::vector<sezione::Anello> anelli;
    double asse = 0;
};
GeometriaNTC GeometriaDi(const SezioneNTC& sez);

sezione::Integratore IntegratoreNTC(const SezioneNTC& sez);

}  // namespace velmor::ntc
