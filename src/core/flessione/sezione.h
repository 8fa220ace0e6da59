// Shapes seen from the compressed edge, the circular segment, and guarded arithmetic shared by
// the bending, design and shear routines.
#pragma once

#include "core/stato/stato_calcolo.h"

namespace velmor::sezione {

// π as the section formulas take it.
inline constexpr double PiGreco = 3.1415926;

// The section as seen from the compressed edge: a T has its flange there or at the far edge.
enum class Disposizione { Rettangolo, TAlaCompressa, TAlaTesa, Cerchio };

// From TipoSezione and the sign of M (M = 0 counts as positive); ErroreDidascalia if no shape is set.
Disposizione DisposizioneDi(const TStatoCalcolo& st);

// The concrete outline: width, depths and the properties of the whole concrete section.
struct Calcestruzzo {
    Disposizione disp;
    double bo, h, b, s, R;

    static Calcestruzzo Da(const TStatoCalcolo& st);
    double Altezza() const;             // H
    double Area() const;                // Ac
    double MomentoStatico() const;      // Sc about the compressed edge
    double Inerzia(double y) const;     // Jc about the line at depth y
    double Larghezza(double y) const;   // width at depth y (0 outside)
};

// Circular segment cut by the chord at depth x from the compressed edge of a circle of radius R.
struct Segmento {
    double alfa;  // half-angle
    double area;  // (2α − sin 2α)·R²/2
    double e;     // distance of its centroid from the circle's centre (0 for an empty segment)
};
Segmento SegmentoCircolare(double x, double R);

// The reacting section for a trial neutral-axis depth x: concrete above x with weight 1, below
// with weight Csi, steel with weight n. A snapshot of the state, for loops that evaluate often.
struct Reagente {
    Calcestruzzo cls;
    double Ap, As, dp, d, Acir, Ccir, n, Csi;

    static Reagente Da(const TStatoCalcolo& st);
    double S(double x) const;  // static moment about the line at depth x
    double J(double x) const;  // moment of inertia about the same line
};

// num/den, or ErroreCalcolo naming the quantity when the section is degenerate.
double Dividi(double num, double den, const char* quantita);
// The value itself, or ErroreCalcolo naming it when it is not a finite number.
double Finito(double valore, const char* quantita);

}  // namespace velmor::sezione
