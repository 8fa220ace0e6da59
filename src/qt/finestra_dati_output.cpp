// Output window and about box.
#include "qt/finestra_dati_output.h"

#include "qt/canvas_qt.h"
#include "qt/icone.h"
#include "qt/vista_dialogo.h"
#include "report/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolBar>
#include <QToolButton>

namespace velmor::qt {

namespace {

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
    auto* immagine = Piazza(new QLabel(this), "Image1", 8, 8, 32, 32);
    immagine->setPixmap(Caschetto(32));
    auto* bevel = Piazza(new QFrame(this), "Bevel1", 46, 8, 210, 60);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Piazza(new QLabel(QStringLiteral("Programma per visualizzare, modificare,  "), this), "Label1", 55, 14, 201, 15);
    Piazza(new QLabel(QStringLiteral("stampare e salvare i dati di output"), this), "Label2", 55, 30, 201, 15);
    Piazza(new QLabel(QStringLiteral("© S.V. 2010"), this), "Label3", 186, 50, 68, 15);
    auto* ok = Piazza(new QPushButton(QStringLiteral("OK"), this), "BitBtn1", 105, 74, 75, 25);
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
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
    setFont(FontFinestra());

    richEdit_->setObjectName(QStringLiteral("RichEdit"));
    richEdit_->setAcceptRichText(true);
    richEdit_->setFont(FontVista());
    richEdit_->setLineWrapMode(QTextEdit::WidgetWidth);
    richEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    richEdit_->document()->setDocumentMargin(2);
    setCentralWidget(richEdit_);

    auto azione = [this](const char* nome, const QString& testo, void (FinestraDatiOutput::*gestore)()) {
        auto* a = new QAction(testo, this);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [this, gestore] { (this->*gestore)(); });
        return a;
    };
    QAction* salva = azione("SalvaConNome", QStringLiteral("&Salva con nome..."), &FinestraDatiOutput::SalvaConNomeClick);
    salva->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* imposta =
        azione("ImpostaStampante", QStringLiteral("&Imposta stampante"), &FinestraDatiOutput::ImpostaStampanteClick);
    QAction* stampa = azione("Stampa", QStringLiteral("Stam&pa"), &FinestraDatiOutput::StampaClick);
    QAction* esci = azione("Esci", QStringLiteral("Es&ci"), &FinestraDatiOutput::EsciClick);
    QAction* carattere = azione("Carattere", QStringLiteral("&Carattere"), &FinestraDatiOutput::CarattereClick);
    QAction* info = azione("Informazioni1", QStringLiteral("&Informazioni"), &FinestraDatiOutput::Informazioni1Click);

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    file->addAction(salva);
    file->addSeparator();
    file->addAction(imposta);
    file->addAction(stampa);
    file->addSeparator();
    file->addAction(esci);
    QMenu* formato = menuBar()->addMenu(QStringLiteral("Formato"));
    formato->setObjectName(QStringLiteral("F"));
    formato->addAction(carattere);
    QMenu* aiuto = menuBar()->addMenu(QStringLiteral("?"));
    aiuto->setObjectName(QStringLiteral("N4"));
    aiuto->addAction(info);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar"));
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(16, 16));
    barra->setFixedHeight(23);
    addToolBar(Qt::TopToolBarArea, barra);
    auto pulsante = [&](const char* nome, const QPixmap& immagine, const QString& suggerimento,
                        void (FinestraDatiOutput::*gestore)()) {
        auto* a = new QAction(QIcon(immagine), suggerimento, this);
        connect(a, &QAction::triggered, this, [this, gestore] { (this->*gestore)(); });
        barra->addAction(a);
        if (QWidget* w = barra->widgetForAction(a)) w->setObjectName(QString::fromLatin1(nome));
    };
    pulsante("ToolButton1", Dischetto(), QStringLiteral("Salva con nome"), &FinestraDatiOutput::SalvaConNomeClick);
    pulsante("ToolButton2", Stampante(), QStringLiteral("Stampa"), &FinestraDatiOutput::StampaClick);
    pulsante("ToolButton3", LetteraA(), QStringLiteral("Carattere"), &FinestraDatiOutput::CarattereClick);

    stato_->setObjectName(QStringLiteral("StatusBarTesto"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(stato_, 1);

    resize(998, 416 + menuBar()->sizeHint().height());
    Aggiorna();
}

FinestraDatiOutput::~FinestraDatiOutput() = default;

QString FinestraDatiOutput::TestoStato() const { return stato_->text(); }

void FinestraDatiOutput::Collega(TForm_DatiOutput& modello) {
    m_ = &modello;
    Aggiorna();
}

void FinestraDatiOutput::Aggiorna() {
    setWindowTitle(Qs(m_->Caption));
    stato_->setText(Qs(m_->StatusBar));
}

void FinestraDatiOutput::Mostra() {
    Aggiorna();
    show();
    raise();
    activateWindow();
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
    return f;
}

// ---- Commands -----------------------------------------------------------------------------------

void FinestraDatiOutput::SalvaConNomeClick() {
    QFileDialog dialogo(this, QStringLiteral("Salva con nome"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(QStringLiteral("Rich Text Format (*.rtf)"));
    dialogo.setDefaultSuffix(QStringLiteral("doc"));  // a name without extension gets ".doc"
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    SalvaSu(dialogo.selectedFiles().first());
}

bool FinestraDatiOutput::SalvaSu(const QString& percorso) {
    const QString completo = QFileInfo(percorso).absoluteFilePath();
    try {
        const Formato base = FormatoVista();
        SalvaSicuro(Rtf(Righe(*richEdit_->document(), base), base), completo.toStdString());
    } catch (const std::exception& e) {
        dialoghi_.Errore(e.what());
        return false;
    }
    m_->StatusBar = "Salvato il file: " + completo.toStdString();
    Aggiorna();
    return true;
}

void FinestraDatiOutput::ImpostaStampanteClick() {
    if (!stampante_) stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialogo(stampante_.get(), this);
    dialogo.exec();
}

void FinestraDatiOutput::StampaClick() {
    if (!stampante_) stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialogo(stampante_.get(), this);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialogo.exec() != QDialog::Accepted) return;
    StampaSu(*stampante_);
}

bool FinestraDatiOutput::StampaSu(QPrinter& stampante) {
    stampante.setDocName(QStringLiteral("Titolo documento"));
    QPainter p;
    if (!p.begin(&stampante)) {
        dialoghi_.Errore("Impossibile stampare: la stampante non è disponibile");
        return false;
    }
    // A copy laid out at the printer's resolution over the whole printable area, page after page,
    // with nothing added around the text.
    std::unique_ptr<QTextDocument> copia(richEdit_->document()->clone());
    QAbstractTextDocumentLayout* impaginazione = copia->documentLayout();
    impaginazione->setPaintDevice(p.device());
    copia->setDocumentMargin(0);
    const QSizeF pagina(stampante.width(), stampante.height());
    copia->setPageSize(pagina);
    const int pagine = copia->pageCount();
    bool riuscita = true;
    for (int i = 0; i < pagine && riuscita; ++i) {
        if (i > 0 && !stampante.newPage()) {
            riuscita = false;
            break;
        }
        const QRectF vista(0, i * pagina.height(), pagina.width(), pagina.height());
        p.save();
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
    bool ok = false;
    const QFont scelto = QFontDialog::getFont(&ok, richEdit_->font(), this, QStringLiteral("Carattere"));
    if (!ok) return;
    QTextCursor cursore = richEdit_->textCursor();
    if (cursore.hasSelection()) {
        // A selection takes the whole font.
        QTextCharFormat f;
        f.setFont(scelto, QTextCharFormat::FontPropertiesSpecifiedOnly);
        cursore.mergeCharFormat(f);
        return;
    }
    // Otherwise the font becomes the view's, and its face the whole report's; sizes, colours, bold
    // and raised text stay as written.
    richEdit_->setFont(scelto);
    QTextCharFormat famiglia;
    famiglia.setFontFamilies(QStringList{scelto.families().value(0, scelto.family())});
    QTextCursor tutto(richEdit_->document());
    tutto.select(QTextCursor::Document);
    tutto.mergeCharFormat(famiglia);
}

void FinestraDatiOutput::Informazioni1Click() {
    AboutBox box(this);
    box.exec();
}

}  // namespace velmor::qt
