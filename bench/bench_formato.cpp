// The number forms on the values a case shows: N(6, 2) and the general form.
#include "core/formato/caratteri.h"
#include "core/formato/formato.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

using namespace velmor;

namespace {

// Inputs as typed, results as computed, a small value, halves and a carry.
constexpr double Valori[] = {9.75,   255,     123.456,    -3.2e-5, 1.8285714285714286, 14.494897427831781,
                             -241.28, 31220.185, 0.005, 4.16325, 1234.567,           2.26,
                             12.5,   0.1,     206000,     999.995};

template <typename Forma>
void Forme(benchmark::State& state, Forma forma) {
    const Separatori sep = SeparatoriItaliani();
    for (auto _ : state) {
        for (double v : Valori) {
            std::string s = forma(v, sep);
            benchmark::DoNotOptimize(s.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(Valori)));
}

void Raggruppata(benchmark::State& state) {
    Forme(state, [](double v, const Separatori& sep) { return FormaRaggruppata(v, 6, 2, sep); });
}
void Generale(benchmark::State& state) {
    Forme(state, [](double v, const Separatori& sep) { return FormaGenerale(v, sep); });
}

// The stand-in shortest form (the one the browser's module uses) on the same values.
void RiservaBreve(benchmark::State& state) {
    char buf[64];
    for (auto _ : state) {
        for (double v : Valori) {
            const auto r = riserva::ACaratteri(buf, buf + sizeof buf, v);
            benchmark::DoNotOptimize(r.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(Valori)));
}

}  // namespace

BENCHMARK(Raggruppata);
BENCHMARK(Generale);
BENCHMARK(RiservaBreve);
