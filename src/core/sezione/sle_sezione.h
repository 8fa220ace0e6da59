// The generic section's cracked elastic solution under N, Mx, My (allowable stresses and SLE):
// concrete linear without tension, every bar and ring of steel weighted n on top of the whole
// concrete. Stresses N/mm², compression positive; N kN, Mx and My kNm about the reference point.
#pragma once

#include "core/sezione/integrazione.h"

#include <optional>
#include <vector>

namespace velmor::sezione {

enum class StatoSezione { Parzializzata, InteramenteCompressa, InteramenteTesa, Scarica };

struct EsitoElastico {
    // σ(x, y) = sigma0 + gx·(y − yG) + gy·(x − xG) in the concrete where positive; n·σ in the bars.
    double sigma0 = 0, gx = 0, gy = 0;
    StatoSezione stato = StatoSezione::Scarica;
    std::optional<double> angolo;    // of the neutral axis from x, degrees in (−90; 90]
    std::optional<double> distanza;  // of the neutral axis from G along the compressed direction, cm
    double sigma_c_max = 0;          // at the most compressed concrete point (0 when none is)
    Punto punto_c_max;
    std::vector<double> sigma_s;     // every bar's stress, in the order of the bars
    int barra_tesa = -1, barra_compressa = -1;  // the largest tension and compression (−1: none)
    Risultanti residuo;              // actions minus the stresses' resultants
};

// The uncracked homogenised section about G: the whole concrete and n times the steel, bars and
// rings, as Momenti.
Momenti Omogeneizzata(const Integratore& sezione, double n);

// The plane whose resultants are (N, Mx, My) about rif (G when not given): Newton's method on the
// convex energy of the no-tension section, with a line search and a cap of 100 steps; equilibrium
// within 1e-6 of |N| + |M|/H. ErroreCalcolo (the first tab's neutral-axis message) when no plane
// carries the actions (bars alone in tension along a line) or n is not positive.
EsitoElastico ElasticaFessurata(const Integratore& sezione, double n, double N, double Mx, double My,
                                std::optional<Punto> rif = {});

}  // namespace velmor::sezione
