// Bending verifications per shape, from the section's properties to the stresses.
#include "core/flessione/flessione.h"
#include "core/stato/armature.h"
#include "core/stato/didascalie.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmor;

namespace {

TStatoCalcolo Sezione(std::string_view forma, double M, double N) {
    TStatoCalcolo st;
    st.TipoSezione = FormaSezioneDa(forma);
    st.bo = 30;
    st.h = 50;
    st.b = 80;
    st.s = 10;
    st.Diam = 50;
    st.Asup = 10;
    st.Csup = 4;
    st.Ainf = 10;
    st.Cinf = 4;
    st.Acir = 20;
    st.Ccir = 4;
    st.M = M;
    st.N = N;
    st.n = 15;
    st.Csi = 0;
    DerivaArmature(st);
    return st;
}

void VerificaFlessione(benchmark::State& state, std::string_view forma, double M, double N) {
    TStatoCalcolo st = Sezione(forma, M, N);
    CalcoloFlessione f(st);
    for (auto _ : state) {
        f.Analizza();
        benchmark::DoNotOptimize(st.SigmaSInf);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(VerificaFlessione, Rettangolare, didascalia::SezioneRettangolare, 100.0, 0.0);
BENCHMARK_CAPTURE(VerificaFlessione, RettangolarePFGrande, didascalia::SezioneRettangolare, 200.0, 500.0);
BENCHMARK_CAPTURE(VerificaFlessione, T, didascalia::SezioneT, 150.0, 300.0);
BENCHMARK_CAPTURE(VerificaFlessione, TRovescia, didascalia::SezioneTRovescia, 150.0, 300.0);
BENCHMARK_CAPTURE(VerificaFlessione, Circolare, didascalia::SezioneCircolare, 100.0, 300.0);


