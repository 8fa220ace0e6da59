// The moment–curvature curve drawn to scale on the drawing area: framed chart with its grid and
// values (χ in 1/m, M in kNm), the curve, the bilinear idealisation, the yield and ultimate points.
#pragma once

#include "core/formato/formato.h"
#include "core/sezione/curvatura.h"
#include "graphics/assi_grafico.h"
#include "graphics/canvas.h"

namespace velmor {

// The chart's plotting box (px) and the values at its edges.
struct ScalaCurvatura : grafico::Riquadro {
    double chiMax = 0, Mmin = 0, Mmax = 0;               // 1/m, kNm at the box's edges (χ from 0)
    double passoChi = 0, passoM = 0;
    int X(double chi) const;  // chi in 1/m
    int Y(double M) const;
};

// The area painted white with a thin border; with a curve of finite points the chart, the curve
// (blue), the bilinear (orange) and the points χ'yd (square), χyd (ring) and χu (disc), labelled.
// Returns the scale used (a zero box when nothing was plotted).
ScalaCurvatura DisegnaMomentoCurvatura(Canvas& area, const sezione::CurvaMomentoCurvatura& curva,
                                       const Separatori& sep = {});

}  // namespace velmor
