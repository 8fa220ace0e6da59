// The first tab's four shapes as regions, bars and a ring of the generic section.
#include "core/ntc/geometria_ntc.h"

#include "core/sezione/generatori.h"

#include <vector>

namespace velmor::ntc {

sezione::Integratore IntegratoreNTC(const SezioneNTC& sez) {
    sezione::Sezione g;
    const double H = sez.Altezza();
    double asse = sez.bo / 2;  // the vertical axis of symmetry
    switch (sez.forma) {
        case FormaSezione::Rettangolare: g.regioni = {sezione::Rettangolo(sez.bo, sez.h)}; break;
        case FormaSezione::T:
        case FormaSezione::TRovescia:
            if (sez.s > 0) {
                // The web centred on the flange, also when the flange is the narrower.
                g.regioni = {sez.forma == FormaSezione::T ? sezione::SezioneT(sez.b, sez.s, sez.bo, sez.h)
                                                          : sezione::SezioneTRovescia(sez.b, sez.s, sez.bo, sez.h)};
                asse = sez.b / 2;
            } else {
                g.regioni = {sezione::Rettangolo(sez.bo, sez.h)};
            }
            break;
        case FormaSezione::Circolare:
            g.regioni = {sezione::CerchioPieno(H)};
            asse = H / 2;
            break;
    }
    const double xm = asse;
    if (sez.Asup > 0) g.barre.push_back({xm, H - sez.Csup, sez.Asup});
    if (sez.Ainf > 0) g.barre.push_back({xm, sez.Cinf, sez.Ainf});
    std::vector<sezione::Anello> anelli;
    if (sez.forma == FormaSezione::Circolare && sez.Acir > 0)
        anelli.push_back({{H / 2, H / 2}, H / 2 - sez.Ccir, sez.Acir});
    return sezione::Integratore(g, anelli);
}

}  // namespace velmor::ntc
