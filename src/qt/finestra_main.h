// View of the main window: the two tabs, every control at its place, the drawing area. It shows
// the model and turns each user action into: control set, handler run, model shown again.
#pragma once

#include "app/form_main.h"
#include "graphics/canvas_registrato.h"
#include "controlli/tabella.h"
#include "qt/legame.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QMenuBar;
class QTabWidget;

namespace velmor::qt {

// The drawing area: replays the model's last drawing, so it survives being covered. The model draws
// on an area of the canvas's own size; a larger box shows it enlarged, centred, to scale.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(const CanvasRegistrato& disegno, QWidget* padre);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const CanvasRegistrato& disegno_;
};

class FinestraMain : public QWidget {
    Q_OBJECT
public:
    FinestraMain(TFormMain& modello, const CanvasRegistrato& disegno, QWidget* padre = nullptr);
    // With the drawing area of the "Verifiche NTC 2018" tab.
    FinestraMain(TFormMain& modello, const CanvasRegistrato& disegno, const CanvasRegistrato& disegnoNTC,
                 QWidget* padre = nullptr);
    ~FinestraMain() override;

    TFormMain& Modello() { return m_; }
    PaintBox& AreaDisegno() { return *paintBox_; }
    PaintBox& AreaDisegnoNTC() { return *paintBoxNTC_; }

    // Copies the whole model into the widgets, signals blocked.
    void Aggiorna();
    // The widgets and the drawing area from the model, in the middle of a handler too.
    void MostraModello() {
        Aggiorna();
        paintBox_->update();
        paintBoxNTC_->update();
    }
    // Runs a handler through the model (its errors go to the message boxes), then shows the
    // model again and repaints the drawing.
    void Esegui(const std::function<void()>& gestore);
    // The same for a keystroke in one of the first tab's number fields: a text that does not read
    // marks the field and goes to the status bar, with no message box.
    void EseguiDigitazione(const Edit& digitato, const std::function<void()>& gestore);

    // Run at the start of every Aggiorna: whoever keeps the caption up to date.
    void PrimaDiAggiornare(std::function<void()> aggiorna) { primaDiAggiornare_ = std::move(aggiorna); }
    // A menu bar above the tabs: the window grows by its height, the tabs keep their layout.
    void AggiungiBarraMenu(QMenuBar* barra);

    // Asked when the window is about to close: false keeps it open.
    void PrimaDiChiudere(std::function<bool()> domanda) { primaDiChiudere_ = std::move(domanda); }

signals:
    // The first drawing has run (after the first show).
    void Disegnata();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    FinestraMain(TFormMain& modello, const CanvasRegistrato& disegno, const CanvasRegistrato* disegnoNTC,
                 QWidget* padre);
    // Every widget at its place for the window's size: the smallest is 996 × 440 under the menu.
    void Disponi();

    TFormMain& m_;
    std::unique_ptr<CanvasRegistrato> disegnoNTCVuoto_;  // when the model draws no NTC area
    Legame legame_;
    QTabWidget* pagine_ = nullptr;
    PaintBox* paintBox_ = nullptr;
    PaintBox* paintBoxNTC_ = nullptr;
    QMenuBar* barra_ = nullptr;
    QLabel* stato_ = nullptr;
    QWidget* combinazioni_ = nullptr;
    // The first tab's controls at their first places: they keep them right of the drawing.
    std::vector<ControlloLegato> controlli_;  // the main window's table, bound to its model
    std::function<void(int, int)> disponiNTC_;
    std::function<void(int, int)> disponiSezione_;
    QWidget* areaSezione_ = nullptr;  // the generic section's drawing
    bool primaVolta_ = true;
    std::function<bool()> primaDiChiudere_;
    std::function<void()> primaDiAggiornare_;
};

}  // namespace velmor::qt
