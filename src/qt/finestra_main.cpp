// Main window view.
#include "qt/finestra_main.h"

#include "qt/canvas_qt.h"
#include "qt/icone.h"
#include "qt/scheda_informazioni.h"
#include "qt/tastierino.h"
#include "qt/scheda_combinazioni.h"
#include "qt/scheda_ntc.h"
#include "qt/scheda_sezione.h"
#include "qt/vista_dialogo.h"
#include "qt/vista_tabella.h"

#include "app/tabella_form_main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace velmor::qt {

namespace {
using Gestore = void (TFormMain::*)();
// The status bar under the tabs.
constexpr int AltezzaStato = 19;
}  // namespace

// ---- Drawing area -------------------------------------------------------------------------------

PaintBox::PaintBox(const CanvasRegistrato& disegno, QWidget* padre) : QWidget(padre), disegno_(disegno) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int w = disegno_.Larghezza(), h = disegno_.Altezza();
    if (w > 0 && h > 0 && (width() != w || height() != h)) {
        const double scala = std::min(double(width()) / w, double(height()) / h);
        p.translate((width() - scala * w) / 2, (height() - scala * h) / 2);
        p.scale(scala, scala);
    }
    CanvasQt canvas(p, w, h);
    disegno_.Riproduci(canvas);
}

// ---- Main window --------------------------------------------------------------------------------

FinestraMain::FinestraMain(TFormMain& m, const CanvasRegistrato& disegno, QWidget* padre)
    : FinestraMain(m, disegno, static_cast<const CanvasRegistrato*>(nullptr), padre) {}

FinestraMain::FinestraMain(TFormMain& m, const CanvasRegistrato& disegno, const CanvasRegistrato& disegnoNTC,
                           QWidget* padre)
    : FinestraMain(m, disegno, &disegnoNTC, padre) {}

FinestraMain::~FinestraMain() = default;

FinestraMain::FinestraMain(TFormMain& m, const CanvasRegistrato& disegno, const CanvasRegistrato* disegnoNTC,
                           QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_(m) {
    setObjectName(QStringLiteral("FormMain"));
    setFont(FontFinestra());
    setWindowIcon(IconaProgramma());
    setMinimumSize(996, 440 + AltezzaStato);
    resize(996, 440 + AltezzaStato);

    pagine_ = new QTabWidget(this);
    pagine_->setObjectName(QStringLiteral("PageControl_SchedeVerifica"));
    pagine_->setGeometry(0, 0, 996, 440);
    controlli_ = Lega(TabellaFormMain(), m);
    for (const ControlloLegato& c : controlli_) {
        if (c.riga->genere != Genere::Pagina) continue;
        auto* pagina = new QWidget;
        pagina->setObjectName(QString::fromLatin1(c.riga->nome));
        pagine_->addTab(pagina, Qs(std::get<Label*>(c.controllo)->Caption));
    }
    auto pagina = [this](const char* nome) { return pagine_->findChild<QWidget*>(QString::fromLatin1(nome)); };
    QWidget* schedaTA = pagina("TabSheet_SchedaTA");
    QWidget* schedaCombinazioni = pagina("TabSheet_SchedaCombinazioni");
    QWidget* schedaNTC = pagina("TabSheet_SchedaNTC");
    QWidget* schedaSezione = pagina("TabSheet_SchedaSezione");
    QWidget* schedaInfo = pagina("TabSheet_SchedaInformazioni");
    CostruisciDaTabella(schedaTA, "TabSheet_SchedaTA", controlli_,
                        {legame_, [this](const std::function<void()>& g) { Esegui(g); },
                         [this](const Edit& e, const std::function<void()>& g) { EseguiDigitazione(e, g); },
                         [this] { Aggiorna(); },
                         [&](const DatiControllo&, QWidget* padre) { return paintBox_ = new PaintBox(disegno, padre); },
                         {}, {}, false, true});
    if (!disegnoNTC) {
        disegnoNTCVuoto_ = std::make_unique<CanvasRegistrato>();
        disegnoNTC = disegnoNTCVuoto_.get();
    }
    disponiNTC_ = CostruisciSchedaNTC(schedaNTC, *m.SchedaNTC, legame_,
                                      [this](const std::function<void()>& g) { Esegui(g); },
                                      [&](QWidget* padre) { return paintBoxNTC_ = new PaintBox(*disegnoNTC, padre); });
    combinazioni_ = new VistaCombinazioni(*m.SchedaCombinazioni, legame_, [this](const std::function<void()>& g) { Esegui(g); },
                          schedaCombinazioni);
    disponiSezione_ = CostruisciSchedaSezione(schedaSezione, *m.SchedaSezione, legame_,
                                              [this](const std::function<void()>& g) { Esegui(g); }, areaSezione_);
    CostruisciSchedaInformazioni(schedaInfo, legame_);

    connect(pagine_, &QTabWidget::currentChanged, this, [this](int i) {
        m_.PageControl_SchedeVerifica = i;
        Esegui([this] { m_.PageControl_SchedeVerificaChange(); });
    });
    auto* barraStato = new QStatusBar(this);
    barraStato->setObjectName(QStringLiteral("StatusBar"));
    barraStato->setSizeGripEnabled(false);
    stato_ = new QLabel(barraStato);
    stato_->setObjectName(QStringLiteral("Label_StatusBar"));
    stato_->setTextFormat(Qt::PlainText);
    barraStato->addWidget(stato_, 1);
    legame_.Aggiungi(stato_, m.StatusBar);
    SeparatoreDalTastierino(*this, m.Separatori_().decimale);
    Aggiorna();
}

void FinestraMain::AggiungiBarraMenu(QMenuBar* barra) {
    barra->setParent(this);
    barra_ = barra;
    const int altezza = barra->sizeHint().height(), prima = height();
    setMinimumSize(996, 440 + AltezzaStato + altezza);
    resize(width(), prima + altezza);
    Disponi();
    barra->show();
}

void FinestraMain::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Disponi();
}

void FinestraMain::Disponi() {
    if (!pagine_ || !paintBox_) return;  // still being built
    const int menu = barra_ ? barra_->sizeHint().height() : 0;
    if (barra_) barra_->setGeometry(0, 0, width(), menu);
    pagine_->setGeometry(0, menu, width(), height() - menu - AltezzaStato);
    if (auto* barraStato = findChild<QStatusBar*>(QStringLiteral("StatusBar"), Qt::FindDirectChildrenOnly))
        barraStato->setGeometry(0, height() - AltezzaStato, width(), AltezzaStato);
    const int dw = std::max(0, pagine_->width() - 996), dh = std::max(0, pagine_->height() - 440);
    // The first tab: the drawing takes the room, the controls keep their places right of it.
    DisponiDaTabella(paintBox_->parentWidget(), "TabSheet_SchedaTA", controlli_, dw, dh);
    if (disponiNTC_) disponiNTC_(dw, dh);
    if (disponiSezione_) disponiSezione_(dw, dh);
    if (combinazioni_) combinazioni_->resize(990 + dw, 412 + dh);
}

void FinestraMain::closeEvent(QCloseEvent* evento) {
    if (primaDiChiudere_ && !primaDiChiudere_()) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

void FinestraMain::Aggiorna() {
    if (primaDiAggiornare_) primaDiAggiornare_();
    setWindowTitle(Qs(m_.Caption));
    {
        const QSignalBlocker blocco(pagine_);
        pagine_->setCurrentIndex(m_.PageControl_SchedeVerifica);
    }
    legame_.MostraTutto();
}

void FinestraMain::Esegui(const std::function<void()>& gestore) {
    m_.Esegui(gestore);
    Aggiorna();
    paintBox_->update();
    paintBoxNTC_->update();
    if (areaSezione_) areaSezione_->update();
}

void FinestraMain::EseguiDigitazione(const Edit& digitato, const std::function<void()>& gestore) {
    m_.EseguiDigitazione(digitato, gestore);
    Aggiorna();
    paintBox_->update();
    paintBoxNTC_->update();
}

void FinestraMain::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!primaVolta_) return;
    primaVolta_ = false;
    CentraSulloSchermo(*this);
    // The first drawing runs once the window is up, outside any paint event, since it may
    // raise a message box.
    QTimer::singleShot(0, this, [this] {
        Esegui([this] { m_.PaintBoxPaint(); });
        emit Disegnata();
    });
}

}  // namespace velmor::qt
