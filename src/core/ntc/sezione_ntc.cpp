// The NTC section's depth, area, centroid and the checks that make it a section at all.
#include "core/ntc/sezione_ntc.h"

#include "core/stato/errori.h"

#include <cmath>
#include <numbers>
#include <string>

namespace velmor::ntc {

double SezioneNTC::Altezza() const {
    switch (forma) {
        case FormaSezione::Rettangolare: return h;
        case FormaSezione::T:
        // h is the web alone, so the flange thickness adds to it whether the flange lies above or
        // below.
        case FormaSezione::TRovescia: return h + s;
        case FormaSezione::Circolare: return Diam;
    }
    return 0.0;
}

double SezioneNTC::Area() const {
    switch (forma) {
        case FormaSezione::Rettangolare: return bo * h;
        case FormaSezione::T:
        // Web and flange don't overlap, so the two rectangles simply add up.
        case FormaSezione::TRovescia: return bo * h + b * s;
        case FormaSezione::Circolare: return std::numbers::pi * Diam * Diam / 4;
    }
    return 0.0;
}

double SezioneNTC::Baricentro() const {
    switch (forma) {
        case FormaSezione::Rettangolare: return h / 2;
        // First moments about the top edge over the area: bo = 30, h = 40, b = 80, s = 10 give
        // (4000 + 36000) / 2000 = 20 cm.
        case FormaSezione::T: return (b * s * s / 2 + bo * h * (s + h / 2)) / Area();
        // With the web on top, the same sizes give (24000 + 36000) / 2000 = 30 cm, the mirror of
        // 20 in a depth of 50.
        case FormaSezione::TRovescia: return (bo * h * h / 2 + b * s * (h + s / 2)) / Area();
        case FormaSezione::Circolare: return Diam / 2;
    }
    return 0.0;
}

void SezioneNTC::Controlla() const {
    if (const std::string messaggio = ControllaSezione(Dati()); !messaggio.empty()) throw ErroreCalcolo(messaggio);
    // Sizes whose area or moments no double holds.
    if (!std::isfinite(Area()) || !std::isfinite(Altezza()) || !std::isfinite(Baricentro()))
        throw ErroreCalcolo("Attenzione: dimensioni della sezione fuori da ogni intervallo significativo");
}

}  // namespace velmor::ntc
