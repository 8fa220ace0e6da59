// The first tab's four shapes as regions, bars and a ring of the generic section.
#include "core/ntc/geometria_ntc.h"

#include "core/sezione/generatori.h"

namespace velmor::ntc {

GeometriaNTC GeometriaDi(const SezioneNTC& sez) {
    GeometriaNTC g;
    const double H = sez.Altezza();
    g.asse = sez.bo / 2;
    switch (sez.forma) {
        case FormaSezione::Rettangolare: g.sezione.regioni = {sezione::Rettangolo(sez.bo, sez.h)}; break;
        case FormaSezione::T:
        case FormaSezione::TRovescia:
            if (sez.s > 0) {
                // The web centred on the flange, also when the flange is the narrower.
                g.sezione.regioni = {sez.forma == FormaSezione::T
                                         ? sezione::SezioneT(sez.b, sez.s, sez.bo, sez.h)
                                         : sezione::SezioneTRovescia(sez.b, sez.s, sez.bo, sez.h)};
                g.asse = sez.b / 2;
            } else {
                g.sezione.regioni = {sezione::Rettangolo(sez.bo, sez.h)};
            }
            break;
        case FormaSezione::Circolare:
            g.sezione.regioni = {sezione::CerchioPieno(H)};
            g.asse = H / 2;
            break;
    }
    if (sez.Asup > 0) g.sezione.barre.push_back({g.asse, H - sez.Csup, sez.Asup});
    if (sez.Ainf > 0) g.sezione.barre.push_back({g.asse, sez.Cinf, sez.Ainf});
    if (sez.forma == FormaSezione::Circolare && sez.Acir > 0)
        g.anelli.push_back({{H / 2, H / 2}, H / 2 - sez.Ccir, sez.Acir});
    return g;
}

sezione::Integratore IntegratoreNTC(const SezioneNTC& sez) {
    const GeometriaNTC g = GeometriaDi(sez);
    return sezione::Integratore(g.sezione, g.anelli);
}

}  // namespace velmor::ntc
