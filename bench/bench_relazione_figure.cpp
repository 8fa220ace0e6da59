// A report of 50 entries, each with its drawing as a figure, saved as RTF from the output window's
// view: the lines read back from the text document with their pictures, the RTF written, the
// file saved. Its size is reported as a counter.
#include "applicazione_qt.h"
#include "finestra_bench.h"

#include "core/stato/didascalie.h"
#include "qt/finestre_qt.h"
#include "qt/relazione_qt.h"
#include "report/comandi.h"
#include "report/figura.h"
#include "report/rtf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

using namespace velmor;
using velmor::bench::ApplicazioneQt;
using velmor::bench::Finestra;

namespace {

void Relazione50ConFigure(benchmark::State& state) {
    ApplicazioneQt();
    Finestra w(didascalia::SezioneRettangolare, true);
    w.f.Button_VerificaClick();
    if (w.f.UltimoEsito != EsitoComando::Completato) throw std::logic_error("verifica non completata");
    const ControlliRelazione controlli{true, true, w.f.ComboBox_Normativa.Text, w.f.ComboBox_TipoAcciaio.Text,
                                       w.f.Edit_Rigo3.Text, w.f.Edit_Rigo4.Text};
    QTextDocument documento;
    qt::RelazioneQt relazione(documento);
    TStatoCalcolo st = w.f.Stato;
    st.NumVerifica = 0;
    for (int i = 0; i < 50; ++i) {
        StampaVerifica(relazione, st, controlli, SeparatoriItaliani(), {"Progetto", "", "Trave", "", "1/1/2027"});
        ScriviFigura(relazione, qt::ImmagineDa(w.area), TitoloFiguraTaglio);
    }
    if (relazione.NumFigura != 50) throw std::logic_error("figure mancanti");
    std::string modello = (std::filesystem::temp_directory_path() / "velmor-bench-XXXXXX").string();
    if (!mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
    const std::string file = modello + "/relazione.rtf";
    const Formato base;
    for (auto _ : state) SalvaSicuro(Rtf(qt::Righe(documento, base), base, {"Progetto", "", "Trave", "", ""}), file);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    std::filesystem::remove_all(modello);
}

}  // namespace

BENCHMARK(Relazione50ConFigure)->Unit(benchmark::kMillisecond);
