// Main window view.
#include "qt/finestra_main.h"

#include "qt/canvas_qt.h"
#include "qt/icone.h"
#include "qt/scheda_informazioni.h"
#include "qt/tastierino.h"
#include "qt/scheda_combinazioni.h"
#include "qt/scheda_ntc.h"
#include "qt/vista_dialogo.h"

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

    pagine_ = Piazza(new QTabWidget(this), "PageControl_SchedeVerifica", 0, 0, 996, 440);
    auto* schedaTA = new QWidget;
    schedaTA->setObjectName(QStringLiteral("TabSheet_SchedaTA"));
    auto* schedaCombinazioni = new QWidget;
    schedaCombinazioni->setObjectName(QStringLiteral("TabSheet_SchedaCombinazioni"));
    auto* schedaNTC = new QWidget;
    schedaNTC->setObjectName(QStringLiteral("TabSheet_SchedaNTC"));
    auto* schedaInfo = new QWidget;
    schedaInfo->setObjectName(QStringLiteral("TabSheet_SchedaInformazioni"));
    pagine_->addTab(schedaTA, Qs(m.TabSheet_SchedaTA.Caption));
    pagine_->addTab(schedaCombinazioni, Qs(m.TabSheet_SchedaCombinazioni.Caption));
    pagine_->addTab(schedaNTC, Qs(m.TabSheet_SchedaNTC.Caption));
    pagine_->addTab(schedaInfo, Qs(m.TabSheet_SchedaInformazioni.Caption));
    paintBox_ = Piazza(new PaintBox(disegno, schedaTA), "PaintBox", 3, 8, 375, 400);
    CostruisciSchedaTA(schedaTA);
    if (!disegnoNTC) {
        disegnoNTCVuoto_ = std::make_unique<CanvasRegistrato>();
        disegnoNTC = disegnoNTCVuoto_.get();
    }
    for (QWidget* w : schedaTA->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != paintBox_) controlliTA_.emplace_back(w, w->pos());
    paintBoxNTC_ = Piazza(new PaintBox(*disegnoNTC, schedaNTC), "PaintBoxNTC", 3, 8, 375, 400);
    disponiNTC_ = CostruisciSchedaNTC(schedaNTC, paintBoxNTC_, *m.SchedaNTC, legame_,
                                      [this](const std::function<void()>& g) { Esegui(g); });
    combinazioni_ = new VistaCombinazioni(*m.SchedaCombinazioni, legame_, [this](const std::function<void()>& g) { Esegui(g); },
                          schedaCombinazioni);
    CostruisciSchedaInformazioni(schedaInfo);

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
    CollegaComandi();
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
    paintBox_->resize(375 + dw, 400 + dh);
    for (auto [w, p] : controlliTA_) w->move(p.x() + dw, p.y());
    if (disponiNTC_) disponiNTC_(dw, dh);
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

void FinestraMain::CostruisciSchedaTA(QWidget* scheda) {
    TFormMain& m = m_;
    const Esecutore esegui = [this](const std::function<void()>& g) { Esegui(g); };
    auto gestore = [this](Gestore g) -> std::function<void()> {
        if (!g) return {};
        return [this, g] { (m_.*g)(); };
    };

    // A group's access key takes the focus to its first field.
    auto gruppo = [&](const char* nome, int x, int y, int w, int h, const Label& titolo, char accesso = 0) {
        return Piazza(new QGroupBox(ConAccesso(titolo.Caption, accesso), scheda), nome, x, y, w, h);
    };
    auto etichetta = [&](QWidget* p, const char* nome, int x, int y, int w, const Label& l, int h = 21) {
        auto* e = Piazza(new QLabel(p), nome, x, y, w, h);
        e->setTextFormat(Qt::PlainText);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        legame_.Aggiungi(e, l);
        return e;
    };
    auto edit = [&](QWidget* p, const char* nome, int x, int y, int w, Edit& e, Gestore g) {
        auto* l = Piazza(new QLineEdit(p), nome, x, y, w, 21);
        legame_.Aggiungi(l, e);
        if (g)
            AllaDigitazione(l, e, gestore(g), [this, &e](const std::function<void()>& h) { EseguiDigitazione(e, h); });
        return l;
    };
    auto combo = [&](QWidget* p, const char* nome, int x, int y, int w, ComboBox& c, Gestore g) {
        auto* b = Piazza(new QComboBox(p), nome, x, y, w, 21);
        // A narrow list keeps room for its text with a slimmer arrow.
        if (w < 100)
            b->setStyleSheet(QStringLiteral("QComboBox { padding-left: 3px; padding-right: 0px; }"
                                            " QComboBox::drop-down { width: 14px; }"));
        legame_.Aggiungi(b, c);
        AllaScelta(b, c, gestore(g), esegui);
        return b;
    };
    // Buttons and radio buttons with their access keys, one letter each across the tab.
    auto pulsante = [&](QWidget* p, const char* nome, int x, int y, int w, int h, const Button& b, char accesso) {
        auto* q = Piazza(new QPushButton(p), nome, x, y, w, h);
        legame_.Aggiungi(q, b, accesso);
        return q;
    };
    auto radio = [&](QWidget* p, const char* nome, int x, int y, int w, const RadioButton& r, char accesso) {
        auto* q = Piazza(new QRadioButton(p), nome, x, y, w, 17);
        legame_.Aggiungi(q, r, accesso);
        return q;
    };

    // A row of label, edit and unit, as the geometry, the actions and the results have it.
    struct RigaCampo {
        const char *etichetta, *edit, *udm;
        Label& l;
        Edit& e;
        Label& u;
        Gestore g;
        int y;
    };

    // Section geometry.
    auto* geo = gruppo("GroupBox_GeometriaSezione", 390, 3, 294, 191, m.GroupBox_GeometriaSezione, 'G');
    etichetta(geo, "Label_TipoElemento", 11, 21, 105, m.Label_TipoElemento);
    combo(geo, "ComboBox_TipoElemento", 120, 21, 161, m.ComboBox_TipoElemento, &TFormMain::ComboBox_TipoElementoChange);
    for (const RigaCampo& r : {
             RigaCampo{"Label_LarghezzaAnima", "Edit_LarghAnima", "Label_UdMLarghAnima", m.Label_LarghezzaAnima,
                       m.Edit_LarghAnima, m.Label_UdMLarghAnima, &TFormMain::Edit_LarghAnimaChange, 52},
             RigaCampo{"Label_AltezzaAnima", "Edit_AltAnima", "Label_UdMAltAnima", m.Label_AltezzaAnima,
                       m.Edit_AltAnima, m.Label_UdMAltAnima, &TFormMain::Edit_AltAnimaChange, 79},
             RigaCampo{"Label_LarghezzaAla", "Edit_LarghAla", "Label_UdMLarghAla", m.Label_LarghezzaAla,
                       m.Edit_LarghAla, m.Label_UdMLarghAla, &TFormMain::Edit_LarghAlaChange, 106},
             RigaCampo{"Label_SpessoreAla", "Edit_SpessAla", "Label_UdMSpessAla", m.Label_SpessoreAla, m.Edit_SpessAla,
                       m.Label_UdMSpessAla, &TFormMain::Edit_SpessAlaChange, 133},
             RigaCampo{"Label_Diametro", "Edit_Diametro", "Label_UdMDiametro", m.Label_Diametro, m.Edit_Diametro,
                       m.Label_UdMDiametro, &TFormMain::Edit_DiametroChange, 160},
         }) {
        etichetta(geo, r.etichetta, 11, r.y, 138, r.l);
        edit(geo, r.edit, 152, r.y, 110, r.e, r.g);
        etichetta(geo, r.udm, 268, r.y, 22, r.u);
    }

    // Code and materials.
    auto* mat = gruppo("GroupBox_NormativaMateriali", 390, 196, 294, 75, m.GroupBox_NormativaMateriali, 'N');
    combo(mat, "ComboBox_Normativa", 11, 19, 125, m.ComboBox_Normativa, &TFormMain::ComboBox_NormativaChange);
    combo(mat, "ComboBox_CombinazioneAzioni", 141, 19, 140, m.ComboBox_CombinazioneAzioni,
          &TFormMain::ComboBox_CombinazioneAzioniChange);
    etichetta(mat, "Label_Materiali", 11, 46, 88, m.Label_Materiali);
    etichetta(mat, "Label_RckCalcestruzzo", 100, 46, 40, m.Label_RckCalcestruzzo);
    combo(mat, "ComboBox_RckCalcestruzzo", 141, 46, 68, m.ComboBox_RckCalcestruzzo,
          &TFormMain::ComboBox_RckCalcestruzzoChange);
    combo(mat, "ComboBox_TipoAcciaio", 213, 46, 68, m.ComboBox_TipoAcciaio, &TFormMain::ComboBox_TipoAcciaioChange);

    // Design actions.
    auto* az = gruppo("GroupBox_AzioneCalcolo", 390, 273, 105, 104, m.GroupBox_AzioneCalcolo, 'A');
    for (const RigaCampo& r : {
             RigaCampo{"Label_Momento", "Edit_Momento", "Label_UdMMomento", m.Label_Momento, m.Edit_Momento,
                       m.Label_UdMMomento, &TFormMain::Edit_MomentoChange, 21},
             RigaCampo{"Label_AzioneNormale", "Edit_AzioneNormale", "Label_UdMAzioneNormale", m.Label_AzioneNormale,
                       m.Edit_AzioneNormale, m.Label_UdMAzioneNormale, &TFormMain::Edit_AzioneNormaleChange, 48},
             RigaCampo{"Label_Taglio", "Edit_Taglio", "Label_UdMTaglio", m.Label_Taglio, m.Edit_Taglio,
                       m.Label_UdMTaglio, &TFormMain::Edit_TaglioChange, 75},
         }) {
        etichetta(az, r.etichetta, 11, r.y, 13, r.l);
        edit(az, r.edit, 25, r.y, 46, r.e, r.g);
        etichetta(az, r.udm, 77, r.y, 26, r.u);
    }

    // Allowable stresses: a Greek letter, then its subscripts in a smaller face.
    auto* ten = gruppo("GroupBox_TensioniMateriali", 504, 273, 180, 104, m.GroupBox_TensioniMateriali);
    const QFont greco = FontFinestra(13);
    const QFont pedice = FontFinestra(9);
    const QFontMetrics fmPedice(pedice);
    auto simbolo = [&](const char* nome, int x, int y, const Label& l) {
        auto* e = etichetta(ten, nome, x, y, 12, l);
        e->setFont(greco);
        return e;
    };
    auto pedici = [&](const char* nome, int y, const Label& l) {
        auto* e = Piazza(new QLabel(ten), nome, 19, y + 9, 60, 13);
        e->setTextFormat(Qt::PlainText);
        e->setFont(pedice);
        legame_.Aggiungi(e, l);
        return e;
    };
    // The second letter stands just before the second subscript, in the gap of blanks.
    auto primaDelSecondo = [&](const Label& l, const QString& lettera, const QFont& f) {
        const QString t = Qs(l.Caption);
        const qsizetype fine = t.lastIndexOf(QLatin1Char(' '));
        return 19 + fmPedice.horizontalAdvance(t.left(fine + 1)) - QFontMetrics(f).horizontalAdvance(lettera);
    };
    simbolo("Label_TACalcCompr", 11, 21, m.Label_TACalcCompr);
    pedici("Label_TACalc", 21, m.Label_TACalc);
    etichetta(ten, "Label_TACalcTeso", primaDelSecondo(m.Label_TACalc, Qs(m.Label_TACalcTeso.Caption), font()), 21, 8,
              m.Label_TACalcTeso);
    edit(ten, "Edit_TACalcCompr", 81, 21, 41, m.Edit_TACalcCompr, nullptr);
    edit(ten, "Edit_TACalcTeso", 130, 21, 41, m.Edit_TACalcTeso, nullptr);
    simbolo("Label_TauC0Calcestruzzo", 11, 48, m.Label_TauC0Calcestruzzo);
    pedici("Label_TACalcTau", 48, m.Label_TACalcTau);
    simbolo("Label_TauC1calcestruzzo",
            primaDelSecondo(m.Label_TACalcTau, Qs(m.Label_TauC1calcestruzzo.Caption), greco), 48,
            m.Label_TauC1calcestruzzo);
    edit(ten, "Edit_TauC0Calcestruzzo", 81, 48, 41, m.Edit_TauC0Calcestruzzo, nullptr);
    edit(ten, "Edit_TauC1Calcestruzzo", 130, 48, 41, m.Edit_TauC1Calcestruzzo, nullptr);
    etichetta(ten, "Label_TAAcciaio", 11, 75, 66, m.Label_TAAcciaio);
    edit(ten, "Edit_TAAcciaio", 81, 75, 41, m.Edit_TAAcciaio, nullptr);
    etichetta(ten, "Label_UdMAcciaio", 130, 75, 45, m.Label_UdMAcciaio);

    pulsante(scheda, "Button_CalcoloAreeArmature", 390, 382, 294, 26, m.Button_CalcoloAreeArmature, 'l');

    // Reinforcement.
    auto* arm = gruppo("GroupBox_GeometriaArmature", 690, 3, 294, 106, m.GroupBox_GeometriaArmature, 'r');
    struct RigaArm {
        const char *etichetta, *area, *udmArea, *copr, *udmCopr;
        Label& l;
        Edit& a;
        Label& ua;
        Edit& c;
        Label& uc;
        Gestore ga, gc;
        int y;
    };
    for (const RigaArm& r : {
             RigaArm{"Label_ArmSuperiore", "Edit_ArmSuperiore", "Label_UdMArmSuperiore", "Edit_CoprifSup",
                     "Label_UdMCoprifSup", m.Label_ArmSuperiore, m.Edit_ArmSuperiore, m.Label_UdMArmSuperiore,
                     m.Edit_CoprifSup, m.Label_UdMCoprifSup, &TFormMain::Edit_ArmSuperioreChange,
                     &TFormMain::Edit_CoprifSupChange, 21},
             RigaArm{"Label_ArmInferiore", "Edit_ArmInferiore", "Label_UdMArmInferiore", "Edit_CoprifInf",
                     "Label_UdMCoprifInf", m.Label_ArmInferiore, m.Edit_ArmInferiore, m.Label_UdMArmInferiore,
                     m.Edit_CoprifInf, m.Label_UdMCoprifInf, &TFormMain::Edit_ArmInferioreChange,
                     &TFormMain::Edit_CoprifInfChange, 48},
             RigaArm{"Label_ArmLongit", "Edit_ArmLong", "Label_UdMArmLong", "Edit_CoprifLong",
                     "Label_UdMCoprifArmLong", m.Label_ArmLongit, m.Edit_ArmLong, m.Label_UdMArmLong,
                     m.Edit_CoprifLong, m.Label_UdMCoprifArmLong, &TFormMain::Edit_ArmLongChange,
                     &TFormMain::Edit_CoprifLongChange, 75},
         }) {
        etichetta(arm, r.etichetta, 11, r.y, 128, r.l);
        edit(arm, r.area, 140, r.y, 41, r.a, r.ga);
        etichetta(arm, r.udmArea, 187, r.y, 30, r.ua);
        edit(arm, r.copr, 222, r.y, 41, r.c, r.gc);
        etichetta(arm, r.udmCopr, 268, r.y, 22, r.uc);
    }

    // Kind of verification. The radio buttons come first, so the buttons lie above them.
    auto* opz = gruppo("GroupBox_OpzioniCalcolo", 690, 112, 187, 82, m.GroupBox_OpzioniCalcolo);
    auto* ptf = radio(opz, "RadioButton_PTFlessione", 11, 24, 113, m.RadioButton_PTFlessione, 'o');
    auto* taglio = radio(opz, "RadioButton_Taglio", 11, 52, 113, m.RadioButton_Taglio, 'i');
    connect(ptf, &QRadioButton::clicked, this, [this] {
        if (m_.RadioButton_PTFlessione.Checked) return Aggiorna();
        Esegui([this] { m_.ScegliPTFlessione(); });
    });
    connect(taglio, &QRadioButton::clicked, this, [this] {
        if (m_.RadioButton_Taglio.Checked) return Aggiorna();
        Esegui([this] { m_.ScegliTaglio(); });
    });
    pulsante(opz, "Button_OpzioniPTF", 103, 20, 75, 25, m.Button_OpzioniPTF, 'F');
    pulsante(opz, "Button_OpzioniT", 103, 48, 75, 25, m.Button_OpzioniT, 'T');

    auto* calc = gruppo("GroupBox_Calcolo", 883, 112, 101, 82, m.GroupBox_Calcolo);
    pulsante(calc, "Button_Progetta", 11, 20, 81, 25, m.Button_Progetta, 'P');
    pulsante(calc, "Button_Verifica", 11, 48, 81, 25, m.Button_Verifica, 'V');

    // Results.
    auto* ris = gruppo("GroupBox_RisultatiCalcolo", 690, 196, 294, 159, m.GroupBox_RisultatiCalcolo);
    for (const RigaCampo& r : {
             RigaCampo{"Label_AsseNeutro", "Edit_AsseNeutro", "Label_UdMAsseNeutro", m.Label_AsseNeutro,
                       m.Edit_AsseNeutro, m.Label_UdMAsseNeutro, nullptr, 21},
             RigaCampo{"Label_Rigo1", "Edit_Rigo1", "Label_UdMRigo1", m.Label_Rigo1, m.Edit_Rigo1, m.Label_UdMRigo1,
                       nullptr, 48},
             RigaCampo{"Label_Rigo2", "Edit_Rigo2", "Label_UdMRigo2", m.Label_Rigo2, m.Edit_Rigo2, m.Label_UdMRigo2,
                       nullptr, 75},
             RigaCampo{"Label_Rigo3", "Edit_Rigo3", "Label_UdMRigo3", m.Label_Rigo3, m.Edit_Rigo3, m.Label_UdMRigo3,
                       nullptr, 102},
             RigaCampo{"Label_Rigo4", "Edit_Rigo4", "Label_UdMRigo4", m.Label_Rigo4, m.Edit_Rigo4, m.Label_UdMRigo4,
                       nullptr, 129},
         }) {
        etichetta(ris, r.etichetta, 11, r.y, 140, r.l);
        edit(ris, r.edit, 152, r.y, 96, r.e, r.g);
        etichetta(ris, r.udm, 254, r.y, 38, r.u);
    }

    // Report commands. Short or extended has no event: the model only keeps the choice.
    auto* out = gruppo("GroupBox_DatiOutput", 690, 357, 294, 51, m.GroupBox_DatiOutput, 'D');
    auto* breve = radio(out, "RadioButton_StampaBreve", 11, 23, 54, m.RadioButton_StampaBreve, 'B');
    auto* estesa = radio(out, "RadioButton_StampaEstesa", 72, 23, 57, m.RadioButton_StampaEstesa, 'E');
    for (QRadioButton* r : {breve, estesa}) {
        connect(r, &QRadioButton::clicked, this, [this, breve, estesa] {
            m_.RadioButton_StampaBreve.Checked = breve->isChecked();
            m_.RadioButton_StampaEstesa.Checked = estesa->isChecked();
        });
    }
    pulsante(out, "Button_CancellaStampe", 150, 19, 60, 25, m.Button_CancellaStampe, 'C');
    pulsante(out, "Button_Stampa", 215, 19, 70, 25, m.Button_Stampa, 'S');
}

// Every command button in one place.
void FinestraMain::CollegaComandi() {
    const Esecutore esegui = [this](const std::function<void()>& g) { Esegui(g); };
    auto collega = [&](const char* nome, Gestore g) {
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(nome))) AlClic(b, [this, g] { (m_.*g)(); }, esegui);
    };
    collega("Button_Verifica", &TFormMain::Button_VerificaClick);
    collega("Button_Progetta", &TFormMain::Button_ProgettaClick);
    collega("Button_OpzioniPTF", &TFormMain::Button_OpzioniPTFClick);
    collega("Button_OpzioniT", &TFormMain::Button_OpzioniTClick);
    collega("Button_CalcoloAreeArmature", &TFormMain::Button_CalcoloAreeArmatureClick);
    collega("Button_Stampa", &TFormMain::Button_StampaClick);
    collega("Button_CancellaStampe", &TFormMain::Button_CancellaStampeClick);

    // Enter in an action field runs "Verifica", as its button would.
    auto* verifica = findChild<QPushButton*>(QStringLiteral("Button_Verifica"));
    for (const char* nome : {"Edit_Momento", "Edit_AzioneNormale", "Edit_Taglio"}) {
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome))) {
            connect(e, &QLineEdit::returnPressed, this, [verifica] {
                if (verifica && verifica->isEnabled()) verifica->click();
            });
        }
    }
}

}  // namespace velmor::qt
