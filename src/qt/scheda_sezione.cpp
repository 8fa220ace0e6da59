// The "Sezione generica" tab view: the one factory over the tab's table, and its drawing area.
#include "qt/scheda_sezione.h"

#include "app/tabella_scheda_sezione.h"
#include "qt/canvas_qt.h"
#include "qt/vista_tabella.h"

#include <QPainter>
#include <QWidget>

#include <memory>
#include <vector>

namespace velmor::qt {

namespace {

// Paints the tab's drawing at the widget's own size.
class AreaSezione : public QWidget {
public:
    AreaSezione(const TSchedaSezione& m, QWidget* padre) : QWidget(padre), m_(m) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        CanvasQt canvas(p, width(), height());
        m_.Disegna(canvas);
    }

private:
    const TSchedaSezione& m_;
};

}  // namespace

std::function<void(int, int)> CostruisciSchedaSezione(QWidget* scheda, TSchedaSezione& m, Legame& legame,
                                                      const Esecutore& esegui, QWidget*& area) {
    auto controlli = std::make_shared<std::vector<ControlloLegato>>(Lega(TabellaSchedaSezione(), m));
    QWidget* disegno = nullptr;
    VistaTabella vista{legame, esegui};
    vista.disegno = [&m, &disegno](const DatiControllo&, QWidget* padre) {
        return disegno = new AreaSezione(m, padre);
    };
    vista.elenchiStretti = true;
    CostruisciDaTabella(scheda, PaginaSezione, *controlli, vista);
    area = disegno;
    return [scheda, controlli](int dw, int dh) { DisponiDaTabella(scheda, PaginaSezione, *controlli, dw, dh); };
}

}  // namespace velmor::qt
