// Complete shear verifications: bending chain on the cracked section, reacting section, scan.
#include "core/flessione/flessione.h"
#include "core/stato/armature.h"
#include "core/stato/didascalie.h"
#include "core/taglio/taglio.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmor;

namespace {

struct NessunDialogo : Dialoghi {
    void Avviso(const std::string&) override {}
    bool Domanda(const std::string&) override { return true; }
    void Errore(const std::string&) override {}
};

// The benchmarks' section: a 30-wide web (80 × 10 flange for the T shapes), or a circle, with
// 10 cm² at each edge and a 20 cm² ring; M = 100 kNm, T = 150 kN, Rck 30's allowable stresses.
TStatoCalcolo Sezione(std::string_view forma, double dimensione) {
    TStatoCalcolo st;
    st.TipoSezione = FormaSezioneDa(forma);
    st.bo = 30;
    st.h = dimensione;
    st.b = 80;
    st.s = 10;
    st.Diam = dimensione;
    st.Asup = 10;
    st.Csup = 4;
    st.Ainf = 10;
    st.Cinf = 4;
    st.Acir = 20;
    st.Ccir = 4;
    st.M = 100;
    st.T = 150;
    st.n = 15;
    st.TauC0 = 0.6;
    st.TauC1 = 1.83;
    st.SigmaS = 255;
    DerivaArmature(st);
    return st;
}

void VerificaTaglioCompleta(benchmark::State& state, std::string_view forma, double dimensione) {
    TStatoCalcolo st = Sezione(forma, dimensione);
    CalcoloFlessione f(st);
    CalcoloTaglio t(st);
    NessunDialogo d;
    for (auto _ : state) {
        f.Analizza();
        t.CalcolaAreaReagente();
        t.CalcolaBaricentroReagente();
        t.CalcolaInerziaReagente();
        t.CalcolaTauMax();
        benchmark::DoNotOptimize(st.TauMax);
        EsitoVerificaTaglio e;
        t.VerificaTaglio(OpzioniTaglio{}, d, e);
        benchmark::DoNotOptimize(e);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(VerificaTaglioCompleta, Rettangolare30x50, didascalia::SezioneRettangolare, 50.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VerificaTaglioCompleta, T50, didascalia::SezioneT, 50.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VerificaTaglioCompleta, TRovescia50, didascalia::SezioneTRovescia, 50.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VerificaTaglioCompleta, Circolare50, didascalia::SezioneCircolare, 50.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VerificaTaglioCompleta, Circolare5000, didascalia::SezioneCircolare, 5000.0)
    ->Unit(benchmark::kMillisecond);

namespace {

// The scan for the largest shear stress alone, on a section already analysed.
void ScansioneTauMax(benchmark::State& state, std::string_view forma, double dimensione) {
    TStatoCalcolo st = Sezione(forma, dimensione);
    CalcoloFlessione f(st);
    f.Analizza();
    CalcoloTaglio t(st);
    t.CalcolaAreaReagente();
    t.CalcolaBaricentroReagente();
    t.CalcolaInerziaReagente();
    for (auto _ : state) {
        t.CalcolaTauMax();
        benchmark::DoNotOptimize(st.TauMax);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(ScansioneTauMax, Rettangolare30x50, didascalia::SezioneRettangolare, 50.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScansioneTauMax, T50, didascalia::SezioneT, 50.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScansioneTauMax, Circolare50, didascalia::SezioneCircolare, 50.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScansioneTauMax, Circolare5000, didascalia::SezioneCircolare, 5000.0)
    ->Unit(benchmark::kMillisecond);
