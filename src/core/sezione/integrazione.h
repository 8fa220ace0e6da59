// Stress resultants of a strain plane over the generic section, integrated exactly: polygons by
// Green's theorem along their edges cut where the concrete law changes, circles by their circular
// segments. No fibres, no strips.
#pragma once

#include "core/sezione/geometria.h"

namespace velmor::sezione {

// ε(x, y) = eps0 + chix·(y − yG) + chiy·(x − xG), compression positive; χ in 1/cm.
struct Piano {
    double eps0 = 0, chix = 0, chiy = 0;
};

// N (kN, compression positive), Mx and My (kNm) about the concrete's centroid G.
struct Risultanti {
    double N = 0, Mx = 0, My = 0;
};

// The design laws of the ultimate limit state: parabola–rectangle concrete without tension
// (σ = fcd·[1 − (1 − ε/εc2)^n] up to εc2, fcd beyond), elastic–perfectly plastic steel.
struct LeggiSLU {
    double fcd = 0, eps_c2 = 0, n = 2;
    double Es = 0, fyd = 0;
    double SigmaCls(double eps) const;
    double SigmaAcciaio(double eps) const;
};

// A continuous thin ring of steel (the circle's steel spread on its cover): the radius of its
// centre line and its area, integrated exactly round the ring (never as bars).
struct Anello {
    Punto centro;
    double raggio = 0, area = 0;  // cm, cm²
};

// The prepared section (Prepara) about its concrete centroid, ready for repeated integration; rings
// of steel beside its bars (their area counted in As).
class Integratore {
public:
    explicit Integratore(const Sezione& preparata, const std::vector<Anello>& anelli = {});

    Risultanti SLU(const Piano& p, const LeggiSLU& leggi) const;
    // The moments about G (∫dA, ∫(y − yG) dA, ... as Momenti) of the concrete where the plane is
    // positive (ε > 0), exact.
    Momenti Compressa(const Piano& p) const;

    const Sezione& sezione() const { return sez_; }
    double xG() const { return xG_; }
    double yG() const { return yG_; }
    double Ac() const { return Ac_; }
    double As() const { return As_; }
    const std::vector<Anello>& anelli() const { return anelli_; }  // about G

private:
    struct Cerchio {
        double xc, yc, R, segno;  // about G; segno −1 for a hole
    };
    struct Poligono {
        std::vector<Punto> v;  // about G, counter-clockwise
        double segno;
    };
    Sezione sez_;
    double xG_ = 0, yG_ = 0, Ac_ = 0, As_ = 0;
    std::vector<Poligono> poligoni_;
    std::vector<Cerchio> cerchi_;
    std::vector<Barra> barre_;  // about G
    std::vector<Anello> anelli_;  // about G
};

}  // namespace velmor::sezione
