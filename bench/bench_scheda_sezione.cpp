// The "Sezione generica" tab: a keystroke in a grid of a section of 20 vertices and 40 bars (the
// edit, the section read again and drawn on the recording canvas), and "Verifica tutte" on 1000
// combinations, with the "Duttilit\u00e0" block off and on.
#include "finestra_bench.h"

#include "app/scheda_sezione.h"
#include "core/sezione/generatori.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace velmor;

namespace {

struct Scheda {
    bench::DialoghiMuti dialoghi;
    bench::FinestreOk finestre;
    CanvasRegistrato area, areaNTC, areaSezione{330, 400};
    DocumentoRelazione relazione;
    TFormMain f{dialoghi, finestre, area, areaNTC, areaSezione, relazione, SeparatoriItaliani()};
    TSchedaSezione& t = *f.SchedaSezione;

    // A 20-gon of radius 40 with 40 bars Ø20 on a ring of radius 34.
    Scheda() {
        f.Avvia();
        std::vector<sezione::Punto> v;
        for (int i = 0; i < 20; ++i)
            v.push_back({40 * std::cos(i * std::numbers::pi / 10), 40 * std::sin(i * std::numbers::pi / 10)});
        sezione::Sezione s{{{sezione::Contorno::Poligono(v), {}}}, sezione::BarreCerchio({0, 0}, 34, 40, 20)};
        t.SostituisciSezione(s);
        t.Edit_NEdSez.Text = "2000";
        t.Edit_MEdxSez.Text = "300";
        t.Edit_MEdySez.Text = "200";
    }
};

void SchedaSezioneDigitazioneInGriglia(benchmark::State& state) {
    Scheda s;
    int i = 0;
    for (auto _ : state) {
        s.areaSezione.Svuota();
        s.t.Griglia_Barre.Evento = {EventoGriglia::Tipo::Cella, 7, 0, std::to_string(10 + (i++ % 5))};
        s.t.Griglia_BarreEvento();
        benchmark::DoNotOptimize(s.t.Label_Proprieta.Caption);
    }
}
BENCHMARK(SchedaSezioneDigitazioneInGriglia)->Unit(benchmark::kMicrosecond);

// duttilita: the "Duttilit\u00e0" block on (unconfined, with the demand), each row's curve too.
void VerificaTutte(benchmark::State& state, bool duttilita) {
    Scheda s;
    if (duttilita) {
        TBloccoDuttilita& d = s.t.BloccoDuttilita;
        d.CheckBox_Duttilita.Checked = true;
        d.CheckBox_DuttilitaClick();
        d.Edit_q0.Text = "3";
        d.Edit_T1.Text = "0,6";
        d.Edit_TC.Text = "0,5";
        s.t.DuttilitaChange();
    }
    std::string blocco;
    for (int i = 0; i < 1000; ++i)
        blocco += "C" + std::to_string(i) + "\t" + std::to_string(500 + 3 * i) + "\t" + std::to_string(100 + i % 300) +
                  "\t" + std::to_string(-200 + (7 * i) % 400) + "\n";
    s.t.Griglia_Combinazioni.Evento = {EventoGriglia::Tipo::Incolla, 0, 0, blocco};
    s.t.Griglia_CombinazioniEvento();
    for (auto _ : state) {
        s.t.Button_VerificaTutteSezioneClick();
        benchmark::DoNotOptimize(s.t.GovernanteCombinazioni());
    }
    int conRapporto = 0, conMu = 0;
    for (const EsitoCombinazioneSezione& e : s.t.RisultatiCombinazioni()) {
        conRapporto += e.slu && e.slu->rapporto;
        conMu += e.duttilita && e.duttilita->curva.mu;
    }
    state.counters["righe"] = static_cast<double>(s.t.RisultatiCombinazioni().size());
    state.counters["con_rapporto"] = conRapporto;
    if (duttilita) state.counters["con_mu"] = conMu;
}

void SchedaSezioneVerificaTutte(benchmark::State& state) { VerificaTutte(state, false); }
BENCHMARK(SchedaSezioneVerificaTutte)->Unit(benchmark::kMillisecond);

void SchedaSezioneVerificaTutteConDuttilita(benchmark::State& state) { VerificaTutte(state, true); }
BENCHMARK(SchedaSezioneVerificaTutteConDuttilita)->Unit(benchmark::kMillisecond);

}  // namespace
