// velmor-cli on a case with a long table of load combinations: 100 000 rows through "verifica"
// and "ntc", read from the case's text and answered as one line, as the command runs them.
// Targets: under 5 s and under 200 MB each (the process's peak memory is the counter MB).
#include "cli/comandi.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <sstream>
#include <stdexcept>
#include <string>

using namespace velmor::cli;

namespace {

// A beam with n rows of moments, axial forces and shears of both signs.
std::string Tabella(int n) {
    std::string t = R"({"bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 4, "Combinazioni": [)";
    for (int i = 0; i < n; ++i) {
        t += i ? ",\n" : "\n";
        t += R"({"Nome": "C)" + std::to_string(i + 1) + R"(", "M": )" + std::to_string(i % 2 ? -(50 + i % 100) : 50 + i % 100) +
             R"(, "N": )" + std::to_string((i % 7) * 10) + R"(, "T": )" + std::to_string(20 + i % 30) + "}";
    }
    return t + "]}\n";
}

// Counts what is written and keeps nothing.
class Contatore : public std::streambuf {
public:
    std::size_t scritti = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        scritti += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++scritti;
        return c;
    }
};

void Tabella100000(benchmark::State& state, bool ntc) {
    const std::string testo = Tabella(100000);
    std::size_t scritti = 0;
    for (auto _ : state) {
        std::istringstream ingresso(testo);
        Contatore conta;
        std::ostream uscita(&conta);
        std::ostringstream errori;
        const int codice = ntc ? ComandoNTC(ingresso, uscita, errori) : ComandoVerifica(ingresso, uscita, errori);
        if (codice != 0) throw std::logic_error(errori.str());
        scritti = conta.scritti;
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["MB"] = static_cast<double>(uso.ru_maxrss) / 1024;
    state.counters["MB_riga"] = static_cast<double>(scritti) / 1e6;
}

}  // namespace

BENCHMARK_CAPTURE(Tabella100000, verifica, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Tabella100000, ntc, true)->Unit(benchmark::kSecond)->Iterations(1);
