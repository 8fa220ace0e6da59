// The "Sezione generica" tab view: the one factory over the tab's table, and its drawing area.
#include "qt/scheda_sezione.h"

#include "app/tabella_scheda_sezione.h"
#include "qt/canvas_qt.h"
#include "qt/vista_tabella.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <vector>

namespace velmor::qt {

namespace {

// Paints the tab's drawing at the widget's own size; the mouse's presses, releases and double
// clicks go to the model's handlers.
class AreaSezione : public QWidget {
public:
    AreaSezione(TSchedaSezione& m, Esecutore esegui, QWidget* padre)
        : QWidget(padre), m_(m), esegui_(std::move(esegui)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        CanvasQt canvas(p, width(), height());
        m_.Disegna(canvas);
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton) esegui_([this, p] { m_.PaintBox_SezioneMouseDown(p.x(), p.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton) esegui_([this, p] { m_.PaintBox_SezioneMouseUp(p.x(), p.y()); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton) esegui_([this, p] { m_.PaintBox_SezioneDblClick(p.x(), p.y()); });
    }

private:
    TSchedaSezione& m_;
    Esecutore esegui_;
};

}  // namespace

std::function<void(int, int)> CostruisciSchedaSezione(QWidget* scheda, TSchedaSezione& m, Legame& legame,
                                                      const Esecutore& esegui, QWidget*& area) {
    auto controlli = std::make_shared<std::vector<ControlloLegato>>(ControlliSchedaSezione(m));
    QWidget* disegno = nullptr;
    VistaTabella vista{legame, esegui};
    vista.disegno = [&m, &disegno, esegui](const DatiControllo&, QWidget* padre) {
        return disegno = new AreaSezione(m, esegui, padre);
    };
    vista.elenchiStretti = true;
    CostruisciDaTabella(scheda, PaginaSezione, *controlli, vista);
    area = disegno;
    return [scheda, controlli](int dw, int dh) { DisponiDaTabella(scheda, PaginaSezione, *controlli, dw, dh); };
}

}  // namespace velmor::qt
