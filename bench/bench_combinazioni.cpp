// The "Combinazioni" tab: a 200-row block pasted from a spreadsheet and "Verifica tutte", each row in
// a program of its own, as the tab runs it.
#include "finestra_bench.h"

#include "core/stato/didascalie.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

using namespace velmor;
using velmor::bench::Finestra;

namespace {

// 200 rows as a spreadsheet copies them: header, tabs, decimal commas; moments of both signs.
std::string Blocco200() {
    std::string t = "Nome\tM (kNm)\tN (kN)\tT (kN)\n";
    for (int i = 0; i < 200; ++i)
        t += "C" + std::to_string(i + 1) + "\t" + std::to_string(i % 2 ? -(20 + i) : 20 + i) + ",5\t" +
             std::to_string((i % 7) * 25) + "\t" + std::to_string(40 + i % 90) + ",25\n";
    return t;
}

void IncollaEVerificaTutte(benchmark::State& state, std::string_view forma, bool taglio) {
    Finestra w(forma, taglio);
    const std::string blocco = Blocco200();
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    for (auto _ : state) {
        t.Righe.clear();
        if (!t.Incolla(blocco)) throw std::logic_error("blocco rifiutato");
        t.Button_VerificaTutteClick();
        if (t.Risultati.size() != 200 || !t.Governante) throw std::logic_error("verifiche non eseguite");
    }
    state.SetItemsProcessed(state.iterations() * 200);
}

// The same 200 rows through the NTC 2018 tab's check.
void IncollaEVerificaTutteNTC(benchmark::State& state, std::string_view forma) {
    Finestra w(forma);
    const std::string blocco = Blocco200();
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    for (auto _ : state) {
        t.Righe.clear();
        if (!t.Incolla(blocco)) throw std::logic_error("blocco rifiutato");
        t.VerificaTutteNTC();
        if (t.RisultatiNTC.size() != 200 || !t.GovernanteNTC) throw std::logic_error("verifiche non eseguite");
    }
    state.SetItemsProcessed(state.iterations() * 200);
}

}  // namespace

BENCHMARK_CAPTURE(IncollaEVerificaTutte, FlessioneRettangolare, didascalia::SezioneRettangolare, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IncollaEVerificaTutte, FlessioneT, didascalia::SezioneT, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IncollaEVerificaTutte, FlessioneCircolare, didascalia::SezioneCircolare, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IncollaEVerificaTutte, TaglioRettangolare, didascalia::SezioneRettangolare, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IncollaEVerificaTutte, TaglioCircolare, didascalia::SezioneCircolare, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IncollaEVerificaTutteNTC, Rettangolare, didascalia::SezioneRettangolare)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IncollaEVerificaTutteNTC, Circolare, didascalia::SezioneCircolare)->Unit(benchmark::kMillisecond);
