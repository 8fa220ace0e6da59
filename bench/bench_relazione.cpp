// One report entry, short and extended, after a bending and after a shear verification.
#include "finestra_bench.h"

#include "core/stato/didascalie.h"
#include "report/scrivi_verifica.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace velmor;
using velmor::bench::Finestra;

namespace {

void VoceRelazione(benchmark::State& state, std::string_view forma, bool taglio, bool estesa) {
    Finestra w(forma, taglio);
    w.f.Button_VerificaClick();
    if (w.f.UltimoEsito != EsitoComando::Completato) throw std::logic_error("verifica non completata");
    TStatoCalcolo st = w.f.Stato;
    st.NumVerifica = 1;
    const ControlliRelazione controlli{estesa,
                                       taglio,
                                       w.f.ComboBox_Normativa.Text,
                                       w.f.ComboBox_TipoAcciaio.Text,
                                       w.f.Edit_Rigo3.Text,
                                       w.f.Edit_Rigo4.Text};
    const Separatori sep = SeparatoriItaliani();
    for (auto _ : state) {
        DocumentoRelazione relazione;
        ScriviVerifica(relazione, st, controlli, sep);
        benchmark::DoNotOptimize(relazione.Righe().size());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(VoceRelazione, FlessioneBreve, didascalia::SezioneRettangolare, false, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VoceRelazione, FlessioneEstesa, didascalia::SezioneRettangolare, false, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VoceRelazione, TaglioEstesaT, didascalia::SezioneT, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VoceRelazione, TaglioEstesaCircolare, didascalia::SezioneCircolare, true, true)
    ->Unit(benchmark::kMicrosecond);
