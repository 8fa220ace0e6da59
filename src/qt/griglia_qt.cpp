// The grid control's table widget.
#include "qt/griglia_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace velmor::qt {

// The grid is held by reference and must outlive this widget. The two connections below carry only
// the user's changes to it; what Mostra writes is kept out by inMostra_.
TabellaGriglia::TabellaGriglia(Griglia& g, std::function<void()> gestore, Esecutore esegui, QWidget* padre)
    : QTableWidget(padre), griglia_(g), gestore_(std::move(gestore)), esegui_(std::move(esegui)) {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setMinimumSectionSize(24);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (inMostra_) return;
        Invia({EventoGriglia::Tipo::Cella, i->row(), i->column(), Ss(i->text())});
    });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (inMostra_) return;
        // A move of the current cell is only noted in the model: no event is sent and no handler
        // runs.
        griglia_.Riga = r;
        griglia_.Colonna = c;
    });
}

void TabellaGriglia::Invia(EventoGriglia evento) {
    if (!gestore_) return;
    // The handler takes no arguments, so the event is left on the grid before it runs. Without a
    // handler the grid's last event stays untouched.
    griglia_.Evento = std::move(evento);
    esegui_(gestore_);
}

void TabellaGriglia::Mostra() {
    inMostra_ = true;
    const QSignalBlocker blocco(this);
    setEnabled(griglia_.Enabled);
    // The cells are refilled on a new Versione or a different number of rows. Code that changes a
    // cell's text or colour and keeps the row count must therefore change Versione too, or the old
    // cell stays on screen.
    if (griglia_.Versione != mostrata_ || rowCount() != static_cast<int>(griglia_.Righe.size())) {
        mostrata_ = griglia_.Versione;
        const int colonne = static_cast<int>(griglia_.Colonne.size());
        if (columnCount() != colonne) {
            setColumnCount(colonne);
            QStringList t;
            for (const std::string& c : griglia_.Colonne) t << Qs(c);
            setHorizontalHeaderLabels(t);
        }
        setRowCount(static_cast<int>(griglia_.Righe.size()));
        for (int r = 0; r < rowCount(); ++r) {
            const auto& riga = griglia_.Righe[static_cast<std::size_t>(r)];
            for (int c = 0; c < colonne; ++c) {
                const CellaGriglia vuota;
                // A row may hold fewer cells than there are columns: with 3 cells and 5 columns,
                // columns 3 and 4 show the default cell.
                const CellaGriglia& m = c < static_cast<int>(riga.size()) ? riga[static_cast<std::size_t>(c)] : vuota;
                QTableWidgetItem* i = item(r, c);
                if (!i) {
                    i = new QTableWidgetItem;
                    setItem(r, c, i);
                }
                const QString testo = Qs(m.Testo);
                if (i->text() != testo) i->setText(testo);
                Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                if (griglia_.Modificabile(c)) f |= Qt::ItemIsEditable;
                i->setFlags(f);
                // An empty variant removes the item's own background, so a cell that was coloured
                // goes back to the table's base colour.
                if (m.Color == ColoreCampo::Finestra)
                    i->setData(Qt::BackgroundRole, QVariant());
                else
                    i->setBackground(ColoreSfondo(m.Color, *this));
                QFont font = i->font();
                if (font.bold() != m.Grassetto) {
                    font.setBold(m.Grassetto);
                    i->setFont(font);
                }
            }
        }
    }
    // A Riga outside the table, such as -1 or a row since removed, leaves the current cell where
    // it is; a negative Colonna counts as column 0.
    if (griglia_.Riga >= 0 && griglia_.Riga < rowCount() && griglia_.Riga != currentRow())
        setCurrentCell(griglia_.Riga, std::max(0, griglia_.Colonna));
    inMostra_ = false;
}

void TabellaGriglia::keyPressEvent(QKeyEvent* e) {
    using T = EventoGriglia::Tipo;
    // With no current cell both values are -1 and go into the event as they are, so the handler
    // must expect them.
    const int r = currentRow(), c = currentColumn();
    // These keys act on the grid only while no cell is being edited; during editing they go to the
    // base class.
    if (state() != QAbstractItemView::EditingState) {
        if (e->key() == Qt::Key_Insert) return Invia({T::Inserisci, r, c, {}});
        if (e->key() == Qt::Key_Delete) return Invia({T::Elimina, r, c, {}});
        if (e->matches(QKeySequence::Paste)) return Invia({T::Incolla, r, c, Ss(QApplication::clipboard()->text())});
        if (e->matches(QKeySequence::Undo)) return Invia({T::Annulla, r, c, {}});
        // The standard redo shortcut differs between platforms, so Ctrl+Y is also tested by
        // itself.
        if (e->matches(QKeySequence::Redo) || (e->key() == Qt::Key_Y && (e->modifiers() & Qt::ControlModifier)))
            return Invia({T::Ripeti, r, c, {}});
    }
    QTableWidget::keyPressEvent(e);
}

}  // namespace velmor::qt
