// What the window does at once: the full refresh of a keystroke (model and drawing on a recording
// canvas), the repaint that shows a shear diagram, the "Verifica" command per shape.
#include "finestra_bench.h"

#include "core/stato/didascalie.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace velmor;
using velmor::bench::Finestra;

namespace {

// A keystroke in the moment field: the full refresh sequence.
void Battitura(benchmark::State& state, std::string_view forma) {
    Finestra w(forma);
    const char* testi[] = {"10", "100"};
    int i = 0;
    for (auto _ : state) {
        w.area.Svuota();
        w.Digita("M", testi[i ^= 1]);
        benchmark::DoNotOptimize(w.area.Chiamate().size());
    }
    state.SetItemsProcessed(state.iterations());
}

// The repaint of the drawing area after a shear verification: outline, zone and the τ diagram.
void RidisegnoTaglio(benchmark::State& state, std::string_view forma) {
    Finestra w(forma, true);
    w.f.Button_VerificaClick();
    if (w.f.UltimoEsito != EsitoComando::Completato) throw std::logic_error("verifica non completata");
    for (auto _ : state) {
        w.area.Svuota();
        w.f.PaintBoxPaint();
        benchmark::DoNotOptimize(w.area.Chiamate().size());
    }
    state.SetItemsProcessed(state.iterations());
}

// The whole command as the button runs it: refresh, analysis, panel and drawing.
void ComandoVerifica(benchmark::State& state, std::string_view forma, bool taglio) {
    Finestra w(forma, taglio);
    for (auto _ : state) {
        w.area.Svuota();
        w.f.Button_VerificaClick();
        if (w.f.UltimoEsito != EsitoComando::Completato) throw std::logic_error("verifica non completata");
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(Battitura, Rettangolare, didascalia::SezioneRettangolare)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Battitura, T, didascalia::SezioneT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Battitura, TRovescia, didascalia::SezioneTRovescia)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Battitura, Circolare, didascalia::SezioneCircolare)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(RidisegnoTaglio, Rettangolare, didascalia::SezioneRettangolare)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RidisegnoTaglio, T, didascalia::SezioneT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RidisegnoTaglio, TRovescia, didascalia::SezioneTRovescia)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RidisegnoTaglio, Circolare, didascalia::SezioneCircolare)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(ComandoVerifica, FlessioneRettangolare, didascalia::SezioneRettangolare, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComandoVerifica, FlessioneCircolare, didascalia::SezioneCircolare, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComandoVerifica, TaglioRettangolare, didascalia::SezioneRettangolare, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComandoVerifica, TaglioT, didascalia::SezioneT, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComandoVerifica, TaglioTRovescia, didascalia::SezioneTRovescia, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComandoVerifica, TaglioCircolare, didascalia::SezioneCircolare, true)
    ->Unit(benchmark::kMillisecond);
