// The generic section's drawings repainted: a 20-vertex section with 40 bars, with its elastic
// solution, its contour at NEd and its meridian (the curves computed once, as a check leaves them).
#include "core/ntc/materiali_ntc.h"
#include "core/sezione/generatori.h"
#include "core/sezione/sle_sezione.h"
#include "core/sezione/slu_sezione.h"
#include "graphics/canvas_finestra.h"
#include "graphics/sezione_disegno.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace velmor;
namespace sz = velmor::sezione;

namespace {

// A 20-sided polygon of radius 40 cm, 40 bars Ø20 on a circle of radius 35.
sz::Sezione Poligono20() {
    std::vector<sz::Punto> v;
    for (int i = 0; i < 20; ++i) {
        const double a = 2 * std::numbers::pi * i / 20;
        v.push_back({40 + 40 * std::cos(a), 40 + 40 * std::sin(a)});
    }
    sz::Sezione s;
    s.regioni.push_back({sz::Contorno::Poligono(v), {}});
    s.barre = sz::BarreCerchio({40, 40}, 35, 40, 20);
    return s;
}

void RidisegnoSezione(benchmark::State& state) {
    const sz::Sezione s = Poligono20();
    const sz::Sezione p = sz::Prepara(s, true);
    const sz::SLUSezione slu(p, ntc::MaterialiDa("C25/30", "B450C"));
    const double NEd = 0.3 * slu.NRdMax();
    const sz::EsitoSLU e = slu.Verifica(NEd, 300, 200, true, true, false);
    const sz::EsitoElastico el = sz::ElasticaFessurata(slu.integratore(), 15, 1000, 200, 100);
    CanvasFinestra sezione(375, 400), contorno(375, 400), meridiano(375, 400);
    for (auto _ : state) {
        DisegnaSezioneGenerica(sezione, s, &e, &el);
        DisegnaContornoMxMy(contorno, e, NEd, 300, 200);
        DisegnaMeridiano(meridiano, e, NEd, 300, 200);
        benchmark::DoNotOptimize(sezione.Chiamate().data());
    }
    state.counters["chiamate"] = static_cast<double>(sezione.Chiamate().size() + contorno.Chiamate().size() +
                                                     meridiano.Chiamate().size());
}
BENCHMARK(RidisegnoSezione)->Unit(benchmark::kMicrosecond);

}  // namespace
