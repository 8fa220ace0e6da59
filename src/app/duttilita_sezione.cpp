// The generic section's ductility: the confined core, given or centred on G, and the curve at each NEd.
#include "app/duttilita_sezione.h"

#include <algorithm>
#include <cmath>

namespace velmor {

// The constructor prepares what stays the same for every axial force: the confined core, its
// confinement and the moment–curvature model. Esito then copies that base and adds the curve, the
// demand and the verdict for one set of actions.
DuttilitaGenerica::DuttilitaGenerica(const sezione::SLUSezione& slu, const ntc::MaterialiNTC& mat,
                                     const DuttilitaSezione& d)
    : dati_(d) {
    std::optional<sezione::NucleoConfinato> confinato;
    if (d.Confinato()) {
        sezione::Nucleo& nucleo = base_.nucleo;
        if (d.nucleo) {
            nucleo.contorno = *d.nucleo;
            nucleo.circolare = !d.nucleo->EPoligono();
            if (nucleo.circolare) {
                nucleo.D0 = 2 * d.nucleo->raggio;
            } else {
                // The sides come from the outline's bounding box: vertices between x = -10 and x =
                // 10 give b0 = 20, whatever the shape in between. The infinite starting values let
                // the first vertex set all four bounds.
                double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
                for (const sezione::Punto& p : d.nucleo->vertici) {
                    x0 = std::min(x0, p.x);
                    x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y);
                    y1 = std::max(y1, p.y);
                }
                nucleo.b0 = x1 - x0;
                nucleo.h0 = y1 - y0;
            }
        } else {
            const sezione::Integratore& in = slu.integratore();
            nucleo = sezione::NucleoDi(d.D0.has_value(), d.b0.value_or(0), d.h0.value_or(0), d.D0.value_or(0),
                                       {in.xG(), in.yG()});
        }
        // A given sigma2 wins over the stirrups; without it, staffe must hold a value.
        base_.confinamento = d.sigma2 ? sezione::ConfinamentoDaPressione(mat, *d.sigma2)
                                      : sezione::ConfinamentoDaStaffe(mat, *d.staffe, nucleo);
        confinato = sezione::NucleoConfinato{nucleo.contorno, *base_.confinamento};
    }
    curvatura_.emplace(slu, mat, confinato);
}

ntc::EsitoDuttilita DuttilitaGenerica::Esito(double NEd, double MEdx, double MEdy) const {
    ntc::EsitoDuttilita e = base_;
    e.curva = curvatura_->Curva(NEd, MEdx, MEdy, dati_.punti);
    if (dati_.q0) {
        e.mu_dom = sezione::DuttilitaRichiesta(*dati_.q0, *dati_.T1, *dati_.TC);
        // A curve without mu leaves verificata as it is in the base, while mu_dom is still
        // reported. With q0 set, T1 and TC must be set too.
        if (e.curva.mu) e.verificata = *e.curva.mu >= *e.mu_dom;
    }
    return e;
}

}  // namespace velmor
