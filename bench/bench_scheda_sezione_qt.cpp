// A keystroke in a grid of the "Sezione generica" tab in the running program, offscreen: the
// handler through the view, the widgets updated and the whole window rendered with the drawing.
#include "applicazione_qt.h"

#include "core/sezione/generatori.h"
#include "qt/finestra_main.h"
#include "qt/programma.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTabWidget>

#include <cmath>
#include <numbers>
#include <string>

using namespace velmor;

namespace {

// A 20-gon of radius 40 with 40 bars Ø20 on a ring of radius 34, checked; a bar's x typed.
void BattituraSchedaSezioneQt(benchmark::State& state) {
    bench::ApplicazioneQt();
    qt::Programma programma(SeparatoriItaliani());
    programma.Avvia();
    TFormMain& m = programma.Modello();
    qt::FinestraMain& v = programma.Vista();
    TSchedaSezione& t = *m.SchedaSezione;
    if (auto* schede = v.findChild<QTabWidget*>(QStringLiteral("PageControl_SchedeVerifica"))) schede->setCurrentIndex(3);
    std::vector<sezione::Punto> vertici;
    for (int i = 0; i < 20; ++i)
        vertici.push_back({40 * std::cos(i * std::numbers::pi / 10), 40 * std::sin(i * std::numbers::pi / 10)});
    v.Esegui([&] {
        t.SostituisciSezione({{{sezione::Contorno::Poligono(vertici), {}}}, sezione::BarreCerchio({0, 0}, 34, 40, 20)});
    });
    QImage immagine(v.size(), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        v.Esegui([&] {
            t.Griglia_Barre.Evento = {EventoGriglia::Tipo::Cella, 7, 0, std::to_string(10 + (i++ % 5))};
            t.Griglia_BarreEvento();
        });
        v.render(&immagine);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BattituraSchedaSezioneQt)->Unit(benchmark::kMillisecond);
