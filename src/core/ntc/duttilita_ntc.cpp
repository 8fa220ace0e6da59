// Moment–curvature and curvature ductility of the NTC tab's section.
#include "core/ntc/duttilita_ntc.h"

#include "core/ntc/flessione_ntc.h"
#include "core/ntc/geometria_ntc.h"
#include "core/sezione/slu_sezione.h"
#include "core/stato/errori.h"

#include <cmath>

namespace velmor::ntc {

EsitoDuttilita DuttilitaNTC(const SezioneNTC& sez, const MaterialiNTC& mat, double NEd, double MEd,
                            const DatiDuttilita& dati) {
    sez.Controlla();
    const GeometriaNTC g = GeometriaDi(sez);
    if (g.sezione.barre.empty() && g.anelli.empty()) throw ErroreCalcolo(MessaggioSenzaArmature);
    if (!std::isfinite(MEd)) throw ErroreCalcolo("Attenzione: le azioni di calcolo MEd e NEd devono essere numeri finiti");
    const sezione::SLUSezione slu(sezione::Prepara(g.sezione, false), mat, std::nullopt, g.anelli);
    EsitoDuttilita e;
    std::optional<sezione::NucleoConfinato> confinato;
    if (dati.Confinato()) {
        const bool cerchio = sez.forma == FormaSezione::Circolare;
        if (cerchio ? !dati.D0 : !(dati.b0 && dati.h0))
            throw ErroreCalcolo(cerchio ? "Attenzione: il nucleo confinato vuole il diametro D0 fra gli assi delle staffe"
                                        : "Attenzione: il nucleo confinato vuole b0 e h0 fra gli assi delle staffe");
        e.nucleo = sezione::NucleoDi(cerchio, dati.b0.value_or(0), dati.h0.value_or(0), dati.D0.value_or(0),
                                     {g.asse, sez.Altezza() / 2});
        e.confinamento = dati.sigma2 ? sezione::ConfinamentoDaPressione(mat, *dati.sigma2)
                                     : sezione::ConfinamentoDaStaffe(mat, *dati.staffe, e.nucleo);
        confinato = sezione::NucleoConfinato{e.nucleo.contorno, *e.confinamento};
    }
    const sezione::MomentoCurvatura mc(slu, mat, confinato);
    e.curva = mc.Curva(NEd, MEd < 0 ? -1 : 1, 0, dati.punti);
    if (dati.q0 && dati.T1 && dati.TC) {
        e.mu_dom = sezione::DuttilitaRichiesta(*dati.q0, *dati.T1, *dati.TC);
        if (e.curva.mu) e.verificata = *e.curva.mu >= *e.mu_dom;
    }
    return e;
}

}  // namespace velmor::ntc
