// The two designs through the "Progetta" command: closed formulas for simple bending, and bars
// added one at a time under bending with axial force (a few bars added in each case).
#include "finestra_bench.h"

#include "core/stato/didascalie.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace velmor;
using velmor::bench::Finestra;

namespace {

void Progetto(benchmark::State& state, std::string_view forma, bool teorico, const char* M, const char* N) {
    Finestra w(forma);
    w.f.Form_OpzioniPTF.CheckBox_AzioneVerTeoricaFlessione.Checked = teorico;
    w.f.Form_OpzioniPTF.BitBtn_OkClick();
    w.Digita("M", M);
    w.Digita("N", N);
    for (auto _ : state) {
        w.area.Svuota();
        w.f.Button_ProgettaClick();
        if (w.f.UltimoEsito != EsitoComando::Completato) throw std::logic_error("progetto non completato");
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(Progetto, TeoricoRettangolare, didascalia::SezioneRettangolare, true, "100", "0")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Progetto, TeoricoT, didascalia::SezioneT, true, "100", "0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Progetto, TeoricoCircolare, didascalia::SezioneCircolare, true, "100", "0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Progetto, BarreRettangolare, didascalia::SezioneRettangolare, false, "80", "300")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Progetto, BarreT, didascalia::SezioneT, false, "100", "300")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Progetto, BarreCircolare, didascalia::SezioneCircolare, false, "100", "300")
    ->Unit(benchmark::kMicrosecond);
