// Combinations tab view: the table bound to the model's rows and results.
#include "qt/scheda_combinazioni.h"

#include "app/form_main.h"
#include "qt/vista_tabella.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace velmor::qt {

namespace {

constexpr int ColonneIngresso = ColonneIngressoCombinazioni;
constexpr int ColonnaEsito = ColonnaEsitoCombinazioni;
constexpr int ColonneTotali = ColonneTabellaCombinazioni;

QBrush Sfondo(SfondoCella s, const QWidget& w) {
    switch (s) {
        case SfondoCella::Rosso: return ColoreSfondo(ColoreCampo::Rosso, w);
        case SfondoCella::Arancio: return ColoreSfondo(ColoreCampo::Arancio, w);
        case SfondoCella::Governante: return QColor(255, 255, 160);  // a pale yellow
        case SfondoCella::Nessuno: break;
    }
    return QBrush();
}

}  // namespace

VistaCombinazioni::VistaCombinazioni(TSchedaCombinazioni& m, Legame& legame, Esecutore esegui, QWidget* padre)
    : QWidget(padre), m_(m), esegui_(std::move(esegui)), controlli_(Lega(TabellaSchedaCombinazioni(), m)) {
    setObjectName(QStringLiteral("Panel_Combinazioni"));
    setGeometry(0, 0, 990, 412);
    VistaTabella vista{legame, [this](const std::function<void()>& g) { Esegui(g); }};
    vista.griglia = [this](const DatiControllo&, QWidget* p) {
        return tabella_ = new QTableWidget(0, ColonneTotali, p);
    };
    vista.scegliFile = [this](const DatiControllo&) { ImportaCSV(); };
    CostruisciDaTabella(this, "Panel_Combinazioni", controlli_, vista);
    for (const ControlloLegato& c : controlli_)
        if (c.riga->avanzamento) {
            avanzamento_ = findChild<QLabel*>(QString::fromLatin1(c.riga->nome));
            testoAvanzamento_ = Controllo<Label>(c);
        }

    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click belongs to the row (copied into the first tab): a cell is edited by typing,
    // F2 or a click on the selected cell.
    tabella_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                              QAbstractItemView::SelectedClicked);
    tabella_->verticalHeader()->setDefaultSectionSize(20);
    tabella_->horizontalHeader()->setDefaultSectionSize(70);
    tabella_->setColumnWidth(0, 90);
    tabella_->setColumnWidth(ColonnaEsito, 180);
    tabella_->setColumnWidth(ColonnaEsitoNTCCombinazioni, 180);
    tabella_->installEventFilter(this);

    connect(tabella_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() >= ColonneIngresso) return;
        const int riga = item->row(), colonna = item->column();
        const std::string testo = Ss(item->text());
        // The table is shown again after the handler, outside the signal of the item changed.
        QTimer::singleShot(0, this, [this, riga, colonna, testo] {
            Esegui([this, riga, colonna, testo] { m_.CellaChange(riga, colonna, testo); });
        });
    });
    connect(tabella_, &QTableWidget::currentCellChanged, this, [this](int riga, int, int, int) {
        m_.RigaCorrenteChange(riga);
        esegui_([] {});
    });
    connect(tabella_, &QTableWidget::cellDoubleClicked, this,
            [this](int riga, int) { Esegui([this, riga] { m_.RigaDoppioClick(riga); }); });
    legame.Aggiungi([this] { MostraTabella(); });

    // A long table keeps the window painting itself; no input is taken until it ends.
    m_.Avanzamento = [this, orologio = std::make_shared<QElapsedTimer>()](std::size_t fatte, std::size_t tutte) {
        if (fatte == 1) orologio->start();
        if (fatte == tutte) {
            MostraAvanzamento({});
            return;
        }
        if (orologio->elapsed() < 50) return;
        orologio->restart();
        MostraAvanzamento(TSchedaCombinazioni::TestoAvanzamento(fatte, tutte));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

void VistaCombinazioni::MostraAvanzamento(std::string testo) {
    testoAvanzamento_->Caption = std::move(testo);
    avanzamento_->setText(Qs(testoAvanzamento_->Caption));
}

void VistaCombinazioni::Esegui(const std::function<void()>& gestore) {
    esegui_(gestore);
    MostraAvanzamento({});
}

void VistaCombinazioni::MostraTabella() {
    if (versioneMostrata_ == m_.Versione && tabella_->rowCount() == static_cast<int>(m_.Righe.size())) return;
    versioneMostrata_ = m_.Versione;
    const QSignalBlocker blocco(tabella_);
    QStringList intestazioni;
    for (const std::string& t : m_.Intestazioni()) intestazioni << Qs(t);
    tabella_->setHorizontalHeaderLabels(intestazioni);

    const int righe = static_cast<int>(m_.Righe.size());
    tabella_->setRowCount(righe);
    for (int r = 0; r < righe; ++r) {
        const std::vector<CellaCombinazioni> celle = m_.CelleRiga(static_cast<std::size_t>(r));
        for (int c = 0; c < ColonneTotali; ++c) {
            QTableWidgetItem* item = tabella_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (c >= ColonneIngresso) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                if (c > 0 && c != ColonnaEsito && c != ColonnaEsitoNTCCombinazioni)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tabella_->setItem(r, c, item);
            }
            const CellaCombinazioni& cella = celle[static_cast<std::size_t>(c)];
            item->setText(Qs(cella.Testo));
            item->setBackground(Sfondo(cella.Sfondo, *tabella_));
            QFont f = item->font();
            f.setBold(cella.Grassetto);
            item->setFont(f);
            // The verdicts are long: the whole text on hovering.
            if (c == ColonnaEsito || c == ColonnaEsitoNTCCombinazioni) item->setToolTip(Qs(cella.Testo));
        }
    }
    if (m_.RigaCorrente >= 0 && m_.RigaCorrente < righe && tabella_->currentRow() != m_.RigaCorrente)
        tabella_->setCurrentCell(m_.RigaCorrente, std::max(tabella_->currentColumn(), 0));
}

void VistaCombinazioni::Incolla() {
    const std::string testo = Ss(QApplication::clipboard()->text());
    Esegui([this, testo] { m_.Incolla(testo); });
}

void VistaCombinazioni::ImportaCSV() {
    const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Importa CSV"), QString(),
                                                      QStringLiteral("File CSV (*.csv *.txt);;Tutti i file (*)"));
    if (nome.isEmpty()) return;
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly)) {
        const std::string messaggio = "Impossibile leggere il file: " + Ss(nome);
        Esegui([messaggio] { throw std::runtime_error(messaggio); });
        return;
    }
    const std::string testo = file.readAll().toStdString();
    Esegui([this, testo] { m_.ImportaCSV(testo); });
}

void VistaCombinazioni::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    DisponiDaTabella(this, "Panel_Combinazioni", controlli_, width() - 990, height() - 412);
}

bool VistaCombinazioni::eventFilter(QObject* oggetto, QEvent* evento) {
    // While a cell is edited its editor has the keys: these reach the table only between edits.
    if (oggetto == tabella_ && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->matches(QKeySequence::Paste)) {
            Incolla();
            return true;
        }
        if (tasto->key() == Qt::Key_Insert) {
            Esegui([this] { m_.Button_AggiungiRigaClick(); });
            return true;
        }
        if (tasto->key() == Qt::Key_Delete) {
            Esegui([this] { m_.Button_RimuoviRigaClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

}  // namespace velmor::qt
