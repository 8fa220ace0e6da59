// The paint of the main window through the Qt canvas, offscreen: the drawing area's display list
// replayed by a QPainter, and a keystroke as the window runs it (model, widgets, whole repaint).
#include "applicazione_qt.h"
#include "finestra_bench.h"

#include "core/stato/didascalie.h"
#include "qt/canvas_qt.h"
#include "qt/finestra_main.h"
#include "qt/programma.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <stdexcept>

using namespace velmor;
using velmor::bench::ApplicazioneQt;
using velmor::bench::Finestra;

namespace {

// The drawing area after a shear verification (outline, zone, τ diagram) painted as the paint
// box paints it.
void DipintoAreaQt(benchmark::State& state, std::string_view forma) {
    ApplicazioneQt();
    Finestra w(forma, true);
    w.f.Button_VerificaClick();
    if (w.f.UltimoEsito != EsitoComando::Completato) throw std::logic_error("verifica non completata");
    w.area.Svuota();
    w.f.PaintBoxPaint();  // the display list holds one drawing, as the view's does
    QImage immagine(w.area.Larghezza(), w.area.Altezza(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&immagine);
        p.fillRect(immagine.rect(), Qt::white);
        qt::CanvasQt canvas(p, immagine.width(), immagine.height());
        w.area.Riproduci(canvas);
    }
    state.SetItemsProcessed(state.iterations());
}

// A keystroke in M in the running program: the handler through the view, the widgets updated, and
// the whole main window (controls and drawing area) rendered offscreen.
void BattituraFinestraQt(benchmark::State& state, std::string_view forma) {
    ApplicazioneQt();
    qt::Programma programma(SeparatoriItaliani());
    programma.Avvia();
    TFormMain& m = programma.Modello();
    qt::FinestraMain& v = programma.Vista();
    for (std::size_t i = 0; i < m.ComboBox_TipoElemento.Items.size(); ++i)
        if (m.ComboBox_TipoElemento.Items[i] == forma) {
            v.Esegui([&] {
                m.ComboBox_TipoElemento.Seleziona(static_cast<int>(i));
                m.ComboBox_TipoElementoChange();
            });
        }
    QImage immagine(v.size(), QImage::Format_ARGB32_Premultiplied);
    const char* testi[] = {"10", "100"};
    int k = 0;
    for (auto _ : state) {
        v.Esegui([&] {
            m.Edit_Momento.Text = testi[k ^= 1];
            m.Edit_MomentoChange();
        });
        v.render(&immagine);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(DipintoAreaQt, Rettangolare, didascalia::SezioneRettangolare)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DipintoAreaQt, T, didascalia::SezioneT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DipintoAreaQt, TRovescia, didascalia::SezioneTRovescia)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DipintoAreaQt, Circolare, didascalia::SezioneCircolare)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BattituraFinestraQt, Rettangolare, didascalia::SezioneRettangolare)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BattituraFinestraQt, T, didascalia::SezioneT)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BattituraFinestraQt, TRovescia, didascalia::SezioneTRovescia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BattituraFinestraQt, Circolare, didascalia::SezioneCircolare)->Unit(benchmark::kMillisecond);
