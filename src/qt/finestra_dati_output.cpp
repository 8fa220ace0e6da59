// Output window and about box.
#include "qt/finestra_dati_output.h"

#include "qt/dialoghi_qt.h"
#include "qt/dialogo_carattere.h"
#include "qt/canvas_qt.h"
#include "qt/icone.h"
#include "qt/vista_dialogo.h"
#include "qt/vista_tabella.h"
#include "core/formato/formato.h"
#include "report/riepilogo.h"
#include "report/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmor::qt {

namespace {

// The window's own face (menu, tool bar, status bar): Courier New 11 pixels high.
QFont FontFinestraOutput() {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(11);
    return f;
}

// "Intestazione...": the five fields of the report's header over their model.
class DialogoIntestazione : public QDialog {
public:
    DialogoIntestazione(TForm_Intestazione& modello, QWidget* padre) : QDialog(padre), m_(modello) {
        setObjectName(QStringLiteral("Form_Intestazione"));
        setWindowTitle(QStringLiteral("Intestazione"));
        auto* campi = new QFormLayout;
        m_.FormShow();
        // Each field, from the table, after the caption before it.
        const Label* didascalia = nullptr;
        char accesso = 0;
        for (const ControlloLegato& c : Lega(TabellaIntestazione(), m_)) {
            if (const Label* l = Controllo<Label>(c)) {
                didascalia = l;
                accesso = c.riga->accesso;
                continue;
            }
            Edit* campo = Controllo<Edit>(c);
            auto* e = new QLineEdit(Qs(campo->Text), this);
            e->setObjectName(QString::fromLatin1(c.riga->nome));
            e->setMinimumWidth(320);
            connect(e, &QLineEdit::textEdited, this, [campo](const QString& t) { campo->Text = t.toStdString(); });
            campi->addRow(ConAccesso(didascalia->Caption, accesso), e);
        }
        auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
        connect(pulsanti, &QDialogButtonBox::accepted, this, [this] {
            m_.BitBtn_OkClick();
            accept();
        });
        connect(pulsanti, &QDialogButtonBox::rejected, this, [this] {
            m_.BitBtn_AnnullaClick();
            reject();
        });
        auto* impaginato = new QVBoxLayout(this);
        impaginato->addLayout(campi);
        impaginato->addWidget(pulsanti);
    }

private:
    TForm_Intestazione& m_;
};

// The face of the page's header and footer in print: the view's, at 8 points.
QFont FontMargini(QPaintDevice* dispositivo) {
    QFont f(QStringLiteral("Courier New"));
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8);
    return QFont(f, dispositivo);
}

QFont FontVista() {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(10);
    return f;
}

}  // namespace

// ---- About box ----------------------------------------------------------------------------------

AboutBox::AboutBox(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Dati Output"));
    setWindowIcon(IconaProgramma());
    setFont(FontFinestra());
    setFixedSize(262, 103);
    VistaTabella vista{legame_, {}};
    vista.conferma = [this] { accept(); };
    CostruisciDaTabella(this, "AboutBox", Lega(TabellaAboutBox(), m_), vista);
    legame_.MostraTutto();
}

void AboutBox::showEvent(QShowEvent* evento) {
    CentraSulloSchermo(*this);
    QDialog::showEvent(evento);
}

// ---- Output window ------------------------------------------------------------------------------

FinestraDatiOutput::FinestraDatiOutput(Dialoghi& dialoghi, QWidget* padre)
    : QMainWindow(padre),
      dialoghi_(dialoghi),
      richEdit_(new QTextEdit(this)),
      stato_(new QLabel(this)),
      relazione_(*richEdit_->document()) {
    setObjectName(QStringLiteral("Form_DatiOutput"));
    setWindowIcon(IconaProgramma());
    // Closing only hides it, and does not end the program; the report stays for the next entries.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(FontFinestraOutput());

    richEdit_->setObjectName(QStringLiteral("RichEdit"));
    richEdit_->setAcceptRichText(true);
    richEdit_->setFont(FontVista());
    richEdit_->setLineWrapMode(QTextEdit::WidgetWidth);
    richEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    richEdit_->document()->setDocumentMargin(2);
    setCentralWidget(richEdit_);

    // The menus and the tool bar, from their table.
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar"));
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(16, 16));
    barra->setFixedHeight(23);
    addToolBar(Qt::TopToolBarArea, barra);
    VistaTabella vista{legame_, [this](const std::function<void()>& g) {
                           g();
                           Aggiorna();
                       }};
    MenuDaTabella(this, menuBar(), barra, Lega(TabellaComandiDatiOutput(), comandi_), vista);

    stato_->setObjectName(QStringLiteral("StatusBarTesto"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(stato_, 1);

    resize(998, 416 + menuBar()->sizeHint().height());
    // Whatever changes the report, the writer's entries or the user's own edits, is unsaved until
    // the next save; an emptied report has nothing to lose.
    connect(richEdit_, &QTextEdit::textChanged, this,
            [this] { m_->DaSalvare = !richEdit_->document()->isEmpty(); });
    nuovo_ = QTextCursor(richEdit_->document());
    nuovo_.setKeepPositionOnInsert(true);
    Aggiorna();
}

FinestraDatiOutput::~FinestraDatiOutput() = default;

QString FinestraDatiOutput::TestoStato() const { return stato_->text(); }

void FinestraDatiOutput::Collega(TForm_DatiOutput& modello) {
    m_ = &modello;
    comandi_.Collega(modello);
    Aggiorna();
}

void FinestraDatiOutput::Aggiorna() {
    setWindowTitle(Qs(m_->Caption));
    stato_->setText(Qs(m_->StatusBar));
    comandi_.Aggiorna();
    legame_.MostraTutto();
}

void FinestraDatiOutput::Mostra() {
    Aggiorna();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // The view shows the text written since it was last shown: its end, then its start, so a long
    // entry shows from its heading. What comes next starts at the end.
    QTextCursor fine(richEdit_->document());
    fine.movePosition(QTextCursor::End);
    richEdit_->setTextCursor(fine);
    richEdit_->ensureCursorVisible();
    QTextCursor inizio(richEdit_->document());
    inizio.setPosition(std::min(nuovo_.position(), fine.position()));
    richEdit_->setTextCursor(inizio);
    richEdit_->ensureCursorVisible();
    nuovo_ = fine;
    nuovo_.setKeepPositionOnInsert(true);
}

bool FinestraDatiOutput::ChiudiRelazione() {
    if (!m_->DaSalvare) return true;
    QMessageBox domanda(QMessageBox::Question, QStringLiteral("Velmor"), QStringLiteral("Salvare la relazione?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    domanda.setObjectName(QStringLiteral("DomandaSalvaRelazione"));
    RisposteItaliane(domanda);
    domanda.setDefaultButton(QMessageBox::Yes);
    domanda.setEscapeButton(QMessageBox::Cancel);
    switch (domanda.exec()) {
        case QMessageBox::Yes: return SalvaConNome();  // a cancelled or failed save keeps the program open
        case QMessageBox::No: return true;
        default: return false;
    }
}

void FinestraDatiOutput::showEvent(QShowEvent* evento) {
    if (!centrata_) {
        centrata_ = true;
        CentraSulloSchermo(*this);
    }
    QMainWindow::showEvent(evento);
}

Formato FinestraDatiOutput::FormatoVista() const {
    Formato f;
    const QFont font = richEdit_->document()->defaultFont();
    if (!font.families().isEmpty()) f.font = font.families().first().toStdString();
    if (font.pointSize() > 0) f.dimensione = font.pointSize();
    f.grassetto = font.bold();
    f.corsivo = font.italic();
    f.sottolineato = font.underline();
    f.barrato = font.strikeOut();
    const QColor testo = richEdit_->palette().color(QPalette::Text);
    f.colore = {static_cast<std::uint8_t>(testo.red()), static_cast<std::uint8_t>(testo.green()),
                static_cast<std::uint8_t>(testo.blue())};
    return f;
}

// ---- Commands -----------------------------------------------------------------------------------

void FinestraDatiOutput::SalvaConNomeClick() { SalvaConNome(); }

bool FinestraDatiOutput::SalvaConNome() {
    QFileDialog dialogo(this, QStringLiteral("Salva con nome"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(QStringLiteral("Rich Text Format (*.rtf)"));
    dialogo.setDefaultSuffix(QStringLiteral("doc"));  // a name without extension gets ".doc"
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
    return SalvaSu(dialogo.selectedFiles().first());
}

bool FinestraDatiOutput::SalvaSu(const QString& percorso) {
    const QString completo = QFileInfo(percorso).absoluteFilePath();
    try {
        const Formato base = FormatoVista();
        SalvaSicuro(Rtf(Righe(*richEdit_->document(), base), base, m_->Intestazione), completo.toStdString());
    } catch (const std::exception& e) {
        dialoghi_.Errore(e.what());
        return false;
    }
    m_->StatusBar = "Salvato il file: " + completo.toStdString();
    m_->DaSalvare = false;
    Aggiorna();
    return true;
}

Impaginazione ImpaginaPerStampa(const QTextDocument& documento, QPrinter& stampante, int sopra, int sotto) {
    Impaginazione r;
    r.copia.reset(documento.clone());
    r.copia->documentLayout()->setPaintDevice(&stampante);
    r.copia->setDocumentMargin(0);
    const QSizeF area(stampante.width(), std::max(1, stampante.height() - sopra - sotto));
    // Laid out unbroken first, to measure the widest line at the printer's resolution.
    r.copia->setTextWidth(-1);
    const double larghezza = std::max(area.width(), std::ceil(r.copia->size().width()));
    r.scala = area.width() / larghezza;
    r.pagina = QSizeF(larghezza, area.height() / r.scala);
    r.copia->setPageSize(r.pagina);
    return r;
}

QPrinter& FinestraDatiOutput::StampanteRelazione() {
    if (!stampante_) {
        stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        stampante_->setPageSize(QPageSize(QPageSize::A4));
        stampante_->setPageOrientation(QPageLayout::Portrait);
    }
    if (!impostataDallUtente_) {
        // The side margins that hold the report's widest line, as in the saved file.
        const Formato base = FormatoVista();
        const PaginaRtf pagina = PaginaA4(Righe(*richEdit_->document(), base));
        stampante_->setPageMargins(QMarginsF(pagina.sinistro / 20.0, pagina.sopra / 20.0, pagina.destro / 20.0,
                                             pagina.sotto / 20.0),
                                   QPageLayout::Point);
    }
    return *stampante_;
}

void FinestraDatiOutput::ImpostaStampanteClick() {
    QPageSetupDialog dialogo(&StampanteRelazione(), this);
    if (dialogo.exec() == QDialog::Accepted) impostataDallUtente_ = true;
}

void FinestraDatiOutput::StampaClick() {
    QPrintDialog dialogo(&StampanteRelazione(), this);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialogo.exec() != QDialog::Accepted) return;
    StampaSu(*stampante_);
}

bool FinestraDatiOutput::StampaSu(QPrinter& stampante) {
    stampante.setDocName(QStringLiteral("Titolo documento"));
    // A copy laid out at the printer's resolution over the printable area less a line for the
    // page's header and one for its footer, page after page; a line wider than the page makes the
    // page scale down to it. The header holds the report's fields, the footer "Pagina N di M".
    const QFont margini = FontMargini(&stampante);
    const int riga = QFontMetrics(margini, &stampante).height();
    const int riservato = 2 * riga;
    Impaginazione impaginata = ImpaginaPerStampa(*richEdit_->document(), stampante, riservato, riservato);
    QPainter p;
    if (!p.begin(&stampante)) {
        dialoghi_.Errore("Impossibile stampare: la stampante non è disponibile");
        return false;
    }
    QAbstractTextDocumentLayout* impaginazione = impaginata.copia->documentLayout();
    const QSizeF pagina = impaginata.pagina;
    const int pagine = impaginata.copia->pageCount();
    const QString testata = Qs(TestataPagina(m_->Intestazione));
    bool riuscita = true;
    for (int i = 0; i < pagine && riuscita; ++i) {
        if (i > 0 && !stampante.newPage()) {
            riuscita = false;
            break;
        }
        p.save();
        p.setFont(margini);
        p.setPen(Qt::black);
        const QRect intera(0, 0, stampante.width(), stampante.height());
        if (!testata.isEmpty()) p.drawText(QRect(0, 0, intera.width(), riga), Qt::AlignHCenter | Qt::AlignTop, testata);
        p.drawText(QRect(0, intera.height() - riga, intera.width(), riga), Qt::AlignHCenter | Qt::AlignBottom,
                   Qs(PiePagina(i + 1, pagine)));
        p.restore();
        const QRectF vista(0, i * pagina.height(), pagina.width(), pagina.height());
        p.save();
        p.translate(0, riservato);
        p.scale(impaginata.scala, impaginata.scala);
        p.translate(0, -vista.top());
        p.setClipRect(vista);
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = vista;
        contesto.palette.setColor(QPalette::Text, Qt::black);
        impaginazione->draw(&p, contesto);
        p.restore();
    }
    p.end();
    if (!riuscita || stampante.printerState() == QPrinter::Error) {
        dialoghi_.Errore("Errore durante la stampa del documento");
        return false;
    }
    m_->StatusBar = "Stampa conclusa";
    Aggiorna();
    return true;
}

void FinestraDatiOutput::EsciClick() { hide(); }

void FinestraDatiOutput::CarattereClick() {
    // The dialog opens on the font in use: the selection's (its first character's), or the view's.
    QTextCursor cursore = richEdit_->textCursor();
    QFont attuale = richEdit_->font();
    QColor coloreAttuale = richEdit_->palette().color(QPalette::Text);
    if (cursore.hasSelection()) {
        QTextCursor primo(richEdit_->document());
        primo.setPosition(cursore.selectionStart() + 1);
        const QTextCharFormat f = primo.charFormat();
        attuale = f.font().resolve(attuale);
        if (f.hasProperty(QTextFormat::ForegroundBrush)) coloreAttuale = f.foreground().color();
    }
    // The dialog lists the installed faces: it shows the one that stands in for the report's.
    const QStringList famiglie = attuale.families().isEmpty() ? QStringList{attuale.family()} : attuale.families();
    QFont mostrato = attuale;
    mostrato.setFamilies({QFontInfo(attuale).family()});
    DialogoCarattere dialogo(mostrato, coloreAttuale, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    QFont scelto = dialogo.Font();
    const QColor colore = dialogo.Colore();
    // That face, confirmed, is the report's own: "Courier New" stays "Courier New".
    if (scelto.family() == mostrato.family()) scelto.setFamilies(famiglie);
    const bool invariato = scelto.families().value(0) == famiglie.value(0) &&
                           scelto.pointSizeF() == attuale.pointSizeF() && scelto.bold() == attuale.bold() &&
                           scelto.italic() == attuale.italic() && scelto.underline() == attuale.underline() &&
                           scelto.strikeOut() == attuale.strikeOut() && colore.rgb() == coloreAttuale.rgb();
    if (invariato) return;  // OK without a change leaves the report as it was
    if (cursore.hasSelection()) {
        // A selection takes the whole font and its colour.
        QTextCharFormat f;
        f.setFont(scelto, QTextCharFormat::FontPropertiesSpecifiedOnly);
        f.setForeground(colore);
        cursore.mergeCharFormat(f);
        return;
    }
    // Otherwise the font and colour become the view's, and what is typed next takes them; the face
    // becomes the whole report's, while sizes, colours (the red of a value over its limit), bold and
    // raised text stay as written.
    richEdit_->setFont(scelto);
    QPalette tavolozza = richEdit_->palette();
    tavolozza.setColor(QPalette::Text, colore);
    richEdit_->setPalette(tavolozza);
    QTextCharFormat famiglia;
    famiglia.setFontFamilies(QStringList{scelto.families().value(0, scelto.family())});
    QTextCursor tutto(richEdit_->document());
    tutto.select(QTextCursor::Document);
    tutto.mergeCharFormat(famiglia);
    QTextCharFormat battitura;
    battitura.setFont(scelto, QTextCharFormat::FontPropertiesSpecifiedOnly);
    battitura.setForeground(colore);
    richEdit_->mergeCurrentCharFormat(battitura);
}

void FinestraDatiOutput::IntestazioneClick() {
    TForm_Intestazione modello(*m_);
    DialogoIntestazione dialogo(modello, this);
    dialogo.exec();
}

void FinestraDatiOutput::RiepilogoClick() {
    ScriviRiepilogo(relazione_, SeparatoriDiSistema());
    Mostra();
}

void FinestraDatiOutput::Informazioni1Click() {
    AboutBox box(this);
    box.exec();
}

}  // namespace velmor::qt
