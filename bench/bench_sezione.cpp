// The generic section: resistance along the moment's direction, the Mx–My contour, the cracked
// elastic solution, and velmor-cli sezione on one case and on 10 000 combinations.
#include "cli/sezione_cli.h"
#include "core/sezione/curvatura.h"
#include "core/sezione/generatori.h"
#include "core/sezione/sle_sezione.h"
#include "core/sezione/slu_sezione.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

using namespace velmor;
using namespace velmor::sezione;

namespace {

// Rectangle 30 × 50 with 12 bars Ø16, L 60 × 60 (legs 25) with 16, circle Ø 50 with 16; cover 4.
Sezione Prova(int quale) {
    Sezione s;
    if (quale == 0) {
        s.regioni = {Rettangolo(30, 50)};
        // The third argument is the largest spacing. Inside cover 4 the sides are 22 and 42: 22/12
        // rounds up to 2 gaps and 42/12 to 4, so 1 and 3 bars lie between corners, 2 × (1 + 3) =
        // 8.
        s.barre = BarreLati(s.regioni[0].contorno.vertici, 4, 12, 16);  // 4 corners, 8 between
    } else if (quale == 1) {
        s.regioni = {SezioneL(60, 60, 25, 25)};
        // At spacing 17 these sides take 3, 0, 2, 2, 0 and 3 bars between corners, 10 in all, and
        // the 6 corners make 16.
        s.barre = BarreLati(s.regioni[0].contorno.vertici, 4, 17, 16);  // sides 52, 17, 35, 35, 17, 52
    } else {
        // Any index other than 0 or 1 gives the circle. The ring's radius is 25 − 4 = 21.
        s.regioni = {CerchioPieno(50)};
        s.barre = BarreCerchio({25, 25}, 21, 16, 16);
    }
    return Prepara(s, true);
}

void MRdLungoDirezione(benchmark::State& state, int quale) {
    const Sezione s = Prova(quale);
    // Counted after Prepara, so the report shows whether the section still has the number of bars
    // in the case's name.
    state.counters["barre"] = static_cast<double>(s.barre.size());
    const SLUSezione slu(s, ntc::MaterialiDa("C25/30", "B450C"));
    // Tying NEd to the section's own NRd,max keeps the three shapes at the same relative
    // compression.
    const double NEd = 0.3 * slu.NRdMax();
    for (auto _ : state) {
        auto c = slu.LungoDirezione(NEd, 120, 70);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK_CAPTURE(MRdLungoDirezione, rettangolo_12_barre, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MRdLungoDirezione, L_16_barre, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MRdLungoDirezione, cerchio_16_barre, 2)->Unit(benchmark::kMicrosecond);

// The check without curves: both senses along the direction (the origin's test) and the ratio.
void VerificaSenzaCurve(benchmark::State& state, int quale) {
    // Section, NEd and moments match MRdLungoDirezione, so the two timings can be compared case by
    // case.
    const SLUSezione slu(Prova(quale), ntc::MaterialiDa("C25/30", "B450C"));
    const double NEd = 0.3 * slu.NRdMax();
    for (auto _ : state) {
        auto e = slu.Verifica(NEd, 120, 70, false, false, false);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK_CAPTURE(VerificaSenzaCurve, rettangolo_12_barre, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerificaSenzaCurve, L_16_barre, 1)->Unit(benchmark::kMicrosecond);

void ContornoMxMy(benchmark::State& state, int quale) {
    const SLUSezione slu(Prova(quale), ntc::MaterialiDa("C25/30", "B450C"));
    const double NEd = 0.3 * slu.NRdMax();
    std::size_t punti = 0;
    for (auto _ : state) {
        auto c = slu.Contorno(NEd);
        // The count is that of the last iteration; input never changes between iterations. Read
        // the time together with it, since a contour with more points costs more.
        punti = c.size();
        benchmark::DoNotOptimize(c);
    }
    state.counters["punti"] = static_cast<double>(punti);
}
BENCHMARK_CAPTURE(ContornoMxMy, rettangolo_12_barre, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ContornoMxMy, L_16_barre, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ContornoMxMy, cerchio_16_barre, 2)->Unit(benchmark::kMicrosecond);

void MeridianoNM(benchmark::State& state, int quale) {
    const SLUSezione slu(Prova(quale), ntc::MaterialiDa("C25/30", "B450C"));
    for (auto _ : state) {
        // Takes no NEd, unlike the contour: only the moments' direction is fixed, about 30° from
        // the first axis for 120 and 70.
        auto m = slu.Meridiano(120, 70);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK_CAPTURE(MeridianoNM, L_16_barre, 1)->Unit(benchmark::kMicrosecond);

void ElasticaFessurataNMxMy(benchmark::State& state, int quale) {
    // The elastic solution needs only the integrator, built once outside the timing; no SLUSezione
    // is involved.
    const Integratore in(Prova(quale));
    for (auto _ : state) {
        auto e = ElasticaFessurata(in, 15, 600, 60, 40);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK_CAPTURE(ElasticaFessurataNMxMy, rettangolo_12_barre, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ElasticaFessurataNMxMy, L_16_barre, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ElasticaFessurataNMxMy, cerchio_16_barre, 2)->Unit(benchmark::kMicrosecond);

// The same L as Prova(1): legs 25, cover 4, Ø16, spacing 17. N, Mx and My repeat the forces of
// ElasticaFessurataNMxMy.
const char* CasoL =
    "{\"modello\": {\"tipo\": \"L\", \"b\": 60, \"h\": 60, \"ta\": 25, \"tb\": 25, \"diametro\": 16, "
    "\"copriferro\": 4, \"passo\": 17}, \"NEd\": 800, \"MEdx\": 120, \"MEdy\": 80, \"N\": 600, \"Mx\": 60, \"My\": 40}\n";

// One case of velmor-cli sezione with its contour and meridian, read and written.
void CliSezione(benchmark::State& state) {
    for (auto _ : state) {
        // Reading consumes the stream, so each iteration needs a new one; its construction is part
        // of the time.
        std::istringstream in(CasoL);
        std::ostringstream out, err;
        cli::ComandoSezione(in, out, err);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(CliSezione)->Unit(benchmark::kMicrosecond);

// 10 000 combinations in one case.
void CliCombinazioni(benchmark::State& state) {
    std::string caso =
        "{\"modello\": {\"tipo\": \"L\", \"b\": 60, \"h\": 60, \"ta\": 25, \"tb\": 25, \"diametro\": 16, "
        "\"copriferro\": 4, \"passo\": 17}, \"N\": 600, \"Mx\": 60, \"My\": 40, \"Combinazioni\": [";
    // The remainders spread NEd over 200 to 3199, MEdx over −200 to 199 and MEdy over −150 to 149.
    // Row 100 gets 900, −100 and 50. The forces repeat after 6000 rows, the least common multiple
    // of 3000, 400 and 300, while the names stay distinct.
    for (int i = 0; i < 10000; ++i) {
        // The explicit std::string is needed: two plain literals cannot be joined with +.
        caso += (i ? ", " : "") + std::string("{\"Nome\": \"C") + std::to_string(i) + "\", \"NEd\": " +
                std::to_string(200 + (i * 37) % 3000) + ", \"MEdx\": " + std::to_string((i * 53) % 400 - 200) +
                ", \"MEdy\": " + std::to_string((i * 29) % 300 - 150) + "}";
    }
    caso += "]}\n";
    for (auto _ : state) {
        std::istringstream in(caso);
        std::ostringstream out, err;
        cli::ComandoSezione(in, out, err);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(CliCombinazioni)->Unit(benchmark::kMillisecond);

}  // namespace

// The moment–curvature curve (at least 100 points) at 0,3·NRd,max: a rectangle 30 × 50 with two
// bars, an L of 20 bars bent obliquely, a column 50 × 50 of 20 bars with its core confined.
void CurvaMomentoCurvaturaSezione(benchmark::State& state, int quale) {
    const ntc::MaterialiNTC mat = ntc::MaterialiDa("C25/30", "B450C");
    Sezione s;
    if (quale == 0) {
        // Both bars sit at mid-width, x = 15, each 4 from its end of the 50 side.
        s = Prepara({{Rettangolo(30, 50)}, {{15, 4, 10}, {15, 46, 4}}}, true);
    } else if (quale == 1) {
        // Spacing 12 instead of Prova's 17 puts 4, 1, 2, 2, 1 and 4 bars between the 6 corners:
        // 20.
        s = Prepara({{SezioneL(60, 60, 25, 25)}, BarreLati(SezioneL(60, 60, 25, 25).contorno.vertici, 4, 12, 16)}, true);
    } else {
        // Each side is 40 long inside cover 5, so spacing 8 gives 5 gaps and 4 bars between
        // corners: 4 × 4 + 4 = 20.
        s = Prepara({{Rettangolo(50, 50)}, BarreLati(Rettangolo(50, 50).contorno.vertici, 5, 8, 20)}, true);
    }
    state.counters["barre"] = static_cast<double>(s.barre.size());
    const SLUSezione slu(s, mat);
    std::optional<NucleoConfinato> nucleo;
    // The core is centred in the column, 4 in from each face, so the bars at 5 lie inside it. The
    // other cases leave nucleo empty and run unconfined.
    if (quale == 2) nucleo = NucleoConfinato{NucleoDi(false, 42, 42, 0, {25, 25}).contorno, ConfinamentoDaPressione(mat, 1)};
    const MomentoCurvatura mc(slu, mat, nucleo);
    const double NEd = 0.3 * slu.NRdMax();
    std::size_t punti = 0;
    for (auto _ : state) {
        // The two-bar rectangle is bent about one axis only, with a zero second component; the L
        // and the column get the oblique pair 120 and 70.
        auto c = mc.Curva(NEd, quale == 0 ? 1 : 120, quale == 0 ? 0 : 70);
        punti = c.punti.size();
        benchmark::DoNotOptimize(c);
    }
    state.counters["punti"] = static_cast<double>(punti);
}
BENCHMARK_CAPTURE(CurvaMomentoCurvaturaSezione, rettangolo_2_barre, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CurvaMomentoCurvaturaSezione, L_20_barre, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CurvaMomentoCurvaturaSezione, pilastro_20_barre_confinato, 2)->Unit(benchmark::kMicrosecond);
