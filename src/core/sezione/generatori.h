// Input helpers of the generic section: common shapes as ordinary outlines, and rows of bars.
// Shapes sit with the lower left corner of their bounding box at the origin; cm, Ø in mm.
#pragma once

#include "core/sezione/geometria.h"

namespace velmor::sezione {

Regione Rettangolo(double b, double h);
// T: flange b × s on top of a web bo × h, centred; inverted T: the flange at the bottom.
Regione SezioneT(double b, double s, double bo, double h);
Regione SezioneTRovescia(double b, double s, double bo, double h);
Regione CerchioPieno(double D);
// L: legs of thickness ta (the vertical one, on the left) and tb (the horizontal one, at the bottom).
Regione SezioneL(double b, double h, double ta, double tb);
// C (or U): web of thickness tw on the left, flanges of thickness tf, open to the right.
Regione SezioneC(double b, double h, double tw, double tf);
// Double T: flanges b × tf, web of thickness tw, overall depth h.
Regione DoppiaT(double b, double h, double tw, double tf);
// Box: outer b × h, walls of thickness t (sides) and tf (top and bottom).
Regione Cassone(double b, double h, double t, double tf);
Regione CoronaCircolare(double D, double Di);
// Wall of length L and thickness t along x, with end columns bc (along the wall) × hc, centred on it.
Regione PareteConPilastri(double L, double t, double bc, double hc);

// n bars of Ø evenly from a to b, both ends included (one bar: the midpoint).
std::vector<Barra> BarreSegmento(Punto a, Punto b, int n, double diametro);
// n bars of Ø evenly on an arc of radius r from angle a1 to a2 (degrees from x), ends included.
std::vector<Barra> BarreArco(Punto centro, double r, double a1, double a2, int n, double diametro);
// n bars of Ø evenly on a circle of radius r, the first at angle a0 (degrees from x).
std::vector<Barra> BarreCerchio(Punto centro, double r, int n, double diametro, double a0 = 90);
// Bars of Ø along the sides of a polygon at cover c (to the bars' centres) into the concrete: one
// at every corner and as many between as keep the spacing within passo. dentro: the concrete lies
// inside the polygon (an outline) or outside it (a hole).
std::vector<Barra> BarreLati(const std::vector<Punto>& poligono, double c, double passo, double diametro,
                             bool dentro = true);
// The same for a circle: n bars at cover c, into the concrete.
std::vector<Barra> BarreLatiCerchio(const Contorno& cerchio, double c, int n, double diametro, bool dentro = true);

}  // namespace velmor::sezione
