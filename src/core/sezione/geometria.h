// The generic section: concrete regions (polygons or circles) with holes, bars, their checks and
// their properties. Axes x to the right and y up, cm; areas cm²; bars' diameters mm.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmor::sezione {

struct Punto {
    double x = 0, y = 0;
};

// A simple polygon (either orientation) or a circle: the outline of a region or of a hole.
struct Contorno {
    enum class Tipo { Poligono, Cerchio };
    Tipo tipo = Tipo::Poligono;
    std::vector<Punto> vertici;  // polygon
    Punto centro;                // circle
    double raggio = 0;

    static Contorno Poligono(std::vector<Punto> v) { return {Tipo::Poligono, std::move(v), {}, 0}; }
    static Contorno Cerchio(Punto c, double diametro) { return {Tipo::Cerchio, {}, c, diametro / 2}; }
    bool EPoligono() const { return tipo == Tipo::Poligono; }
};

struct Regione {
    Contorno contorno;
    std::vector<Contorno> fori;
};

struct Barra {
    double x = 0, y = 0;
    double area = 0;  // cm²
};

// Area of a bar of diameter Ø mm, cm².
double AreaBarra(double diametro_mm);

struct Sezione {
    std::vector<Regione> regioni;
    std::vector<Barra> barre;
};

// The section made ready for the calculation: polygons counter-clockwise, a repeated closing
// vertex and repeated consecutive vertices dropped, holes clockwise. ErroreCalcolo with an Italian
// message naming what is wrong: a region or hole with fewer than 3 vertices, of no area or whose
// polygon crosses itself; a circle without a positive diameter; a coordinate that is not a number;
// a hole not inside its region or overlapping another; regions overlapping; a bar outside the
// concrete, in a hole or without a positive area (named by its number, from 1); with slu, no bars;
// more than 10 000 vertices in a polygon, 1000 regions or holes of a region, 10 000 bars.
Sezione Prepara(const Sezione& s, bool slu);

// Area and moments of a set of regions (signed: holes subtract), about the origin.
struct Momenti {
    double A = 0, Sx = 0, Sy = 0;     // ∫dA, ∫y dA, ∫x dA
    double Jxx = 0, Jyy = 0, Jxy = 0; // ∫y² dA, ∫x² dA, ∫xy dA

    // Another area's moments about the same point, added (segno 1) or taken away (−1, a hole).
    void Aggiungi(const Momenti& m, double segno) {
        A += segno * m.A;
        Sx += segno * m.Sx;
        Sy += segno * m.Sy;
        Jxx += segno * m.Jxx;
        Jyy += segno * m.Jyy;
        Jxy += segno * m.Jxy;
    }
};
Momenti MomentiDi(const Contorno& c);
// The same of a polygon given by its vertices (counter-clockwise: positive area).
Momenti MomentiPoligono(const std::vector<Punto>& vertici);

// Properties about the centroid, and the principal axes.
struct Proprieta {
    double A = 0, xG = 0, yG = 0;
    double Ixx = 0, Iyy = 0, Ixy = 0;  // ∫(y − yG)² dA, ∫(x − xG)² dA, ∫(x − xG)(y − yG) dA
    double I1 = 0, I2 = 0;             // principal moments, I1 ≥ I2
    double angolo = 0;                 // of the axis of I1 from x, degrees in (−90; 90]
};

// The concrete alone (holes out, bars not deducted).
Proprieta ProprietaLorde(const Sezione& s);
// The homogenised section: n·As of every bar on top of the whole concrete.
Proprieta ProprietaOmogeneizzate(const Sezione& s, double n);

// The extent of the concrete along a unit direction (ux, uy): the smallest and largest of
// ux·(x − x0) + uy·(y − y0) over the concrete.
void Estensione(const Sezione& s, double ux, double uy, double x0, double y0, double& smin, double& smax);

// Point tests used by the checks; exposed for the tests.
bool DentroContorno(const Contorno& c, Punto p);   // strictly inside
bool SulBordo(const Contorno& c, Punto p, double tol);

}  // namespace velmor::sezione
