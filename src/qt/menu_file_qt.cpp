// The File menu's widgets and dialogs.
#include "qt/menu_file_qt.h"

#include "qt/dialoghi_qt.h"
#include "qt/finestra_main.h"
#include "qt/legame.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace velmor::qt {

namespace {

const QString FiltroCasi = QStringLiteral("Casi Velmor (*.velmor);;Tutti i file (*)");

}  // namespace

DialoghiFile::Risposta DialoghiFileQt::SalvareModifiche() {
    QMessageBox domanda(QMessageBox::Question, QStringLiteral("Velmor"), Qs(DomandaSalvareModifiche),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, padre_);
    domanda.setObjectName(QStringLiteral("DomandaSalvareModifiche"));
    RisposteItaliane(domanda);
    domanda.setDefaultButton(QMessageBox::Yes);
    domanda.setEscapeButton(QMessageBox::Cancel);
    switch (domanda.exec()) {
        case QMessageBox::Yes: return Risposta::Si;
        case QMessageBox::No: return Risposta::No;
        default: return Risposta::Annulla;
    }
}

bool DialoghiFileQt::SostituireSolaLettura(const std::string& domanda) {
    QMessageBox d(QMessageBox::Question, QStringLiteral("Velmor"), Qs(domanda), QMessageBox::Yes | QMessageBox::No,
                  padre_);
    d.setObjectName(QStringLiteral("DomandaSolaLettura"));
    d.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    d.button(QMessageBox::No)->setText(QStringLiteral("No"));
    d.setDefaultButton(QMessageBox::No);
    d.setEscapeButton(QMessageBox::No);
    return d.exec() == QMessageBox::Yes;
}

std::string DialoghiFileQt::FileDaAprire() {
    return QFile::encodeName(QFileDialog::getOpenFileName(padre_, QStringLiteral("Apri"), QString(), FiltroCasi))
        .toStdString();
}

std::string DialoghiFileQt::FileDaSalvare(const std::string& proposto) {
    return QFile::encodeName(
               QFileDialog::getSaveFileName(padre_, QStringLiteral("Salva con nome"), QFile::decodeName(proposto.c_str()), FiltroCasi))
        .toStdString();
}

void DialoghiFileQt::Errore(const std::string& testo) {
    QMessageBox errore(QMessageBox::Critical, QStringLiteral("Velmor"), Qs(testo), QMessageBox::Ok, padre_);
    errore.setObjectName(QStringLiteral("ErroreFileCaso"));
    errore.exec();
}

std::vector<std::string> RecentiQt::Leggi() {
    std::vector<std::string> v;
    const QSettings impostazioni(QStringLiteral("velmor"), QStringLiteral("velmor"));
    for (const QString& p : impostazioni.value(QStringLiteral("FileRecenti")).toStringList()) v.push_back(Ss(p));
    return v;
}

void RecentiQt::Scrivi(const std::vector<std::string>& percorsi) {
    QStringList l;
    for (const auto& p : percorsi) l << Qs(p);
    QSettings impostazioni(QStringLiteral("velmor"), QStringLiteral("velmor"));
    impostazioni.setValue(QStringLiteral("FileRecenti"), l);
}

MenuFileQt::MenuFileQt(FinestraMain& vista, MenuFile& menu) : QObject(&vista), vista_(vista), modello_(menu) {
    auto* barra = new QMenuBar;
    barra->setObjectName(QStringLiteral("MenuBar"));
    menu_ = barra->addMenu(QStringLiteral("&File"));
    menu_->setObjectName(QStringLiteral("MenuFile"));
    vista_.PrimaDiAggiornare([this] { modello_.AggiornaTitolo(); });
    vista_.AggiungiBarraMenu(barra);
    connect(menu_, &QMenu::aboutToShow, this, [this] { RiempiRecenti(); });
    RiempiRecenti();
}

void MenuFileQt::Esegui(bool (MenuFile::*comando)()) {
    (modello_.*comando)();
    vista_.MostraModello();
}

void MenuFileQt::RiempiRecenti() {
    menu_->clear();
    auto voce = [&](const char* nome, const QString& testo, const QKeySequence& tasti, auto azione) {
        QAction* a = menu_->addAction(testo);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tasti);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, azione);
        return a;
    };
    voce("Nuovo", QStringLiteral("&Nuovo"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { Esegui(&MenuFile::Nuovo); });
    voce("Apri", QStringLiteral("&Apri..."), QKeySequence(Qt::CTRL | Qt::Key_O),
         [this] { Esegui(static_cast<bool (MenuFile::*)()>(&MenuFile::Apri)); });
    voce("Salva", QStringLiteral("&Salva"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Esegui(&MenuFile::Salva); });
    voce("SalvaConNome", QStringLiteral("Salva &con nome..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [this] { Esegui(&MenuFile::SalvaConNome); });
    const auto& recenti = modello_.Recenti();
    if (!recenti.empty()) menu_->addSeparator();
    for (std::size_t i = 0; i < recenti.size(); ++i) {
        const std::string percorso = recenti[i];
        const QString nome = QFileInfo(Qs(percorso)).fileName();
        QAction* a = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(nome));
        a->setObjectName(QStringLiteral("Recente%1").arg(i + 1));
        a->setToolTip(Qs(percorso));
        a->setStatusTip(Qs(percorso));
        connect(a, &QAction::triggered, this, [this, percorso] {
            modello_.Apri(percorso);
            vista_.MostraModello();
        });
    }
    menu_->addSeparator();
    voce("Esci", QStringLiteral("&Esci"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { vista_.close(); });
}

}  // namespace velmor::qt
