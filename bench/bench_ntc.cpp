// NTC 2018 bending at the ultimate limit state: the check at one design point, the N–M domain and
// its chart.
#include "core/ntc/duttilita_ntc.h"
#include "core/ntc/flessione_ntc.h"
#include "graphics/canvas_registrato.h"
#include "graphics/dominio_ntc.h"

#include <benchmark/benchmark.h>

#include <string_view>

using namespace velmor;
using namespace velmor::ntc;

namespace {

// 30 × 50 rectangle, T and inverted T with an 80 × 10 flange, circle Ø 50 with a 20 cm² ring;
// 10 cm² at each edge (the circle: 5 cm²), covers 4 cm.
SezioneNTC Sezione(FormaSezione forma) {
    SezioneNTC s;
    s.forma = forma;
    s.bo = 30;
    s.h = 50;
    s.b = 80;
    s.s = 10;
    s.Diam = 50;
    const bool cerchio = forma == FormaSezione::Circolare;
    s.Asup = s.Ainf = cerchio ? 5 : 10;
    s.Csup = s.Cinf = 4;
    s.Acir = cerchio ? 20 : 0;
    s.Ccir = 4;
    return s;
}

// The whole check: NRd,min, NRd,max and the ultimate configurations at NEd on both sides.
void VerificaNTC(benchmark::State& state, FormaSezione forma, std::string_view classe, double NEd) {
    const SezioneNTC s = Sezione(forma);
    const MaterialiNTC m = MaterialiDa(classe, "B450C");
    for (auto _ : state) {
        EsitoFlessioneNTC e = VerificaFlessione(s, m, 150, NEd);
        benchmark::DoNotOptimize(e);
    }
    state.SetItemsProcessed(state.iterations());
}

// One resisting moment: the ultimate configuration at NEd on MEd's side.
void MomentoResistente(benchmark::State& state, FormaSezione forma, std::string_view classe, double NEd) {
    const SezioneNTC s = Sezione(forma);
    const MaterialiNTC m = MaterialiDa(classe, "B450C");
    for (auto _ : state) {
        auto c = ConfigurazioneA(s, m, NEd, true);
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations());
}

void Dominio(benchmark::State& state, FormaSezione forma, std::string_view classe) {
    const SezioneNTC s = Sezione(forma);
    const MaterialiNTC m = MaterialiDa(classe, "B450C");
    std::size_t punti = 0;
    for (auto _ : state) {
        const std::vector<PuntoNM> d = DominioNM(s, m);
        punti = d.size();
        benchmark::DoNotOptimize(d.data());
    }
    state.counters["punti"] = static_cast<double>(punti);
    state.SetItemsProcessed(state.iterations());
}

// The tab's chart of one design point near NRd,max: the domain drawn on the recording canvas, with
// the resistances at NEd added to its curve (or, for comparison, without them).
void GraficoDominio(benchmark::State& state, FormaSezione forma, bool conResistenze) {
    const SezioneNTC s = Sezione(forma);
    const MaterialiNTC m = MaterialiDa("C25/30", "B450C");
    const std::vector<PuntoNM> d = DominioNM(s, m);
    const double NEd = NRdMax(s, m) * 0.999;
    const EsitoFlessioneNTC e = VerificaFlessione(s, m, 0, NEd);
    const std::vector<PuntoNM> resistenze{{NEd, e.lato_pos->M}, {NEd, e.lato_neg->M}};
    CanvasRegistrato area;
    for (auto _ : state) {
        area.Svuota();
        DisegnaDominioNTC(area, conResistenze ? DominioConResistenze(d, resistenze) : d,
                          {{NEd, 0, true, true, "Ed"}});
        benchmark::DoNotOptimize(area.Chiamate().data());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(MomentoResistente, Rettangolare, FormaSezione::Rettangolare, "C25/30", 500.0);
BENCHMARK_CAPTURE(MomentoResistente, T, FormaSezione::T, "C25/30", 500.0);
BENCHMARK_CAPTURE(MomentoResistente, TRovescia, FormaSezione::TRovescia, "C25/30", 500.0);
BENCHMARK_CAPTURE(MomentoResistente, Circolare, FormaSezione::Circolare, "C25/30", 500.0);
BENCHMARK_CAPTURE(MomentoResistente, CircolareC90, FormaSezione::Circolare, "C90/105", 500.0);
BENCHMARK_CAPTURE(VerificaNTC, Rettangolare, FormaSezione::Rettangolare, "C25/30", 500.0);
BENCHMARK_CAPTURE(VerificaNTC, T, FormaSezione::T, "C25/30", 500.0);
BENCHMARK_CAPTURE(VerificaNTC, TRovescia, FormaSezione::TRovescia, "C25/30", 500.0);
BENCHMARK_CAPTURE(VerificaNTC, Circolare, FormaSezione::Circolare, "C25/30", 500.0);
BENCHMARK_CAPTURE(VerificaNTC, CircolareC90, FormaSezione::Circolare, "C90/105", 500.0);
BENCHMARK_CAPTURE(Dominio, Rettangolare, FormaSezione::Rettangolare, "C25/30");
BENCHMARK_CAPTURE(Dominio, T, FormaSezione::T, "C25/30");
BENCHMARK_CAPTURE(Dominio, TRovescia, FormaSezione::TRovescia, "C25/30");
BENCHMARK_CAPTURE(Dominio, Circolare, FormaSezione::Circolare, "C25/30");
BENCHMARK_CAPTURE(Dominio, CircolareC90, FormaSezione::Circolare, "C90/105");
BENCHMARK_CAPTURE(GraficoDominio, Rettangolare, FormaSezione::Rettangolare, true);
BENCHMARK_CAPTURE(GraficoDominio, RettangolareSenzaResistenze, FormaSezione::Rettangolare, false);
BENCHMARK_CAPTURE(GraficoDominio, Circolare, FormaSezione::Circolare, true);

namespace {

// The NTC tab's "Duttilità" block: the curve (≥ 100 points) of each shape at NEd = 500 kN,
// unconfined, and the rectangle with hoops Ø8 at 10 cm round a core 22 × 42.
void CurvaDuttilitaNTC(benchmark::State& state, FormaSezione forma, bool staffe) {
    const SezioneNTC s = Sezione(forma);
    const MaterialiNTC m = MaterialiDa("C25/30", "B450C");
    DatiDuttilita d;
    if (staffe) {
        sezione::Staffe st;
        st.diametro = 8;
        st.passo = 10;
        st.distanze_barre = {22, 22, 42, 42};
        d.staffe = st;
        d.b0 = 22;
        d.h0 = 42;
    }
    std::size_t punti = 0;
    for (auto _ : state) {
        EsitoDuttilita e = DuttilitaNTC(s, m, 500, 150, d);
        punti = e.curva.punti.size();
        benchmark::DoNotOptimize(e);
    }
    state.counters["punti"] = static_cast<double>(punti);
}

}  // namespace

BENCHMARK_CAPTURE(CurvaDuttilitaNTC, Rettangolare, FormaSezione::Rettangolare, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CurvaDuttilitaNTC, T, FormaSezione::T, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CurvaDuttilitaNTC, Circolare, FormaSezione::Circolare, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CurvaDuttilitaNTC, RettangolareStaffe, FormaSezione::Rettangolare, true)
    ->Unit(benchmark::kMicrosecond);
