// The "Duttilità" block's widgets, through the one factory, and its chart painted from the model.
#include "qt/blocco_duttilita_qt.h"

#include "qt/canvas_qt.h"
#include "qt/vista_tabella.h"

#include <QCheckBox>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace velmor::qt {

namespace {

constexpr int Chiuso = 42;  // the group's height with the check box alone

// The chart: the block's drawing on a QPainter canvas the widget's size.
class DisegnoDuttilita : public QWidget {
public:
    DisegnoDuttilita(const TBloccoDuttilita& m, QWidget* padre) : QWidget(padre), m_(m) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        CanvasQt c(p, width(), height());
        m_.Disegna(c);
    }

private:
    const TBloccoDuttilita& m_;
};

}  // namespace

QWidget* CostruisciBloccoDuttilita(QWidget* padre, TBloccoDuttilita& m, Legame& legame, const Esecutore& esegui) {
    QWidget* grafico = nullptr;
    CostruisciDaTabella(padre, TabellaBloccoDuttilita().front().padre, Lega(TabellaBloccoDuttilita(), m),
                        {.legame = legame,
                         .esegui = esegui,
                         .disegno = [&](const DatiControllo& r, QWidget* in) -> QWidget* {
                             auto* w = new DisegnoDuttilita(m, in);
                             w->setObjectName(QString::fromLatin1(r.nome));
                             grafico = w;
                             return w;
                         }});
    if (grafico) legame.Aggiungi([grafico] { grafico->update(); });
    QWidget* gruppo =
        padre->findChild<QWidget*>(QString::fromLatin1(TabellaBloccoDuttilita().front().nome), Qt::FindDirectChildrenOnly);
    // Off, the block is its check box alone: the column keeps its room for the other checks.
    const int piena = gruppo->height();
    legame.Aggiungi([gruppo, piena, padre, &m] {
        const bool aperto = m.Attivo();
        for (QWidget* w : gruppo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QCheckBox*>(w)) w->setVisible(aperto);
        gruppo->resize(gruppo->width(), aperto ? piena : Chiuso);
        padre->resize(padre->width(), std::max(padre->height(), gruppo->y() + gruppo->height() + 2));
    });
    return gruppo;
}

}  // namespace velmor::qt
