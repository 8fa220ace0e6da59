// Superscript and subscript through the vertical offset of the current format.
#include "report/relazione.h"

namespace velmor {

void Relazione::ImpostaApicePedice(int tipo) {
    switch (tipo) {
        case 0: ImpostaOffsetVerticale(OffsetApice); break;
        case 1: ImpostaOffsetVerticale(-OffsetApice); break;
        default: ImpostaOffsetVerticale(0); break;
    }
}

void Relazione::RipristinaFormato(const Formato& f) {
    ImpostaFont(f.font);
    ImpostaDimensione(f.dimensione);
    ImpostaColore(f.colore);
    ImpostaGrassetto(f.grassetto);
    ImpostaOffsetVerticale(f.offsetVerticale);
}

}  // namespace velmor
