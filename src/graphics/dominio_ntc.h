// The N–M interaction domain drawn to scale on the drawing area: framed chart with its grid, axes
// through the origin with their values in kN and kNm, the domain, and the design points.
#pragma once

#include "core/formato/formato.h"
#include "core/ntc/flessione_ntc.h"
#include "graphics/assi_grafico.h"
#include "graphics/canvas.h"

#include <string>
#include <vector>

namespace velmor {

// A design point (NEd, MEd): one per combination once there are several; the governing one is
// drawn larger, ringed and labelled.
struct PuntoSollecitazione {
    double N = 0, M = 0;  // kN, kNm
    bool governante = false;
    bool dentro = true;   // inside the domain: green; outside: red
    std::string etichetta;
};

// The chart's plotting box (px) and the values at its edges, as the drawing chose them.
struct ScalaDominio : grafico::Riquadro {
    double Nmin = 0, Nmax = 0, Mmin = 0, Mmax = 0;      // kN, kNm at the box's edges
    double passoN = 0, passoM = 0;                      // grid steps
    int X(double N) const;
    int Y(double M) const;
};

// The area painted white with a thin border; with a domain (a closed polygon of finite points)
// the chart, the domain and the points; otherwise nothing more. Returns the scale used (a zero
// box when nothing was plotted).
ScalaDominio DisegnaDominioNTC(Canvas& area, const std::vector<ntc::PuntoNM>& dominio,
                               const std::vector<PuntoSollecitazione>& punti, const Separatori& sep = {});

// The domain with exact points of its curve added as vertices, each on the chord that spans its N
// and passes nearest to it. Given the resistances at a design point's NEd on both sides (as the
// check found them), the drawn curve passes through them: whatever the rounding to pixels, the
// point is drawn inside the curve, or on it, exactly when it lies between them. Points whose N no
// chord spans are left out.
std::vector<ntc::PuntoNM> DominioConResistenze(const std::vector<ntc::PuntoNM>& dominio,
                                               const std::vector<ntc::PuntoNM>& resistenze);

}  // namespace velmor
