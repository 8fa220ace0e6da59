// The section as the NTC 2018 checks see it: the first tab's concrete outline and steel, in plain
// numbers. Depths are measured down from the top edge; cm and cm².
#pragma once

#include "core/stato/controllo_dati.h"
#include "core/stato/didascalie.h"

namespace velmor::ntc {

struct SezioneNTC {
    FormaSezione forma = FormaSezione::Rettangolare;
    double bo = 0, h = 0;    // web width and depth (the rectangle's width and depth)
    double b = 0, s = 0;     // flange width and thickness (T: at the top, inverted T: at the bottom)
    double Diam = 0;         // circle
    double Asup = 0, Csup = 0;  // top steel and its cover to the bars' centre
    double Ainf = 0, Cinf = 0;  // bottom steel and its cover
    double Acir = 0, Ccir = 0;  // circle: steel spread on a thin ring at cover Ccir

    double Altezza() const;  // H: h, h + s, or Diam
    double Area() const;     // Ac, the concrete alone, cm²
    // Depth of the concrete centroid from the top edge, the pole of every moment (the first tab's yGC).
    double Baricentro() const;
    // The numbers as every command's input check takes them.
    DatiSezione Dati() const { return {forma, bo, h, b, s, Diam, Asup, Csup, Ainf, Cinf, Acir, Ccir}; }
    // ErroreCalcolo with the message of ControllaSezione when the numbers are no section, or
    // when its area overflows.
    void Controlla() const;
    friend bool operator==(const SezioneNTC&, const SezioneNTC&) = default;
};

}  // namespace velmor::ntc
