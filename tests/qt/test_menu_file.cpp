// The File menu through the Qt views: cases opened and saved from the menu, the window showing
// them, bad files leaving the window as it was, the question on close.
#include "../app/file_prova.h"
#include "app/menu_file.h"
#include "graphics/canvas_finestra.h"
#include "qt/finestra_dati_output.h"
#include "qt/finestra_main.h"
#include "qt/finestre_qt.h"
#include "qt/menu_file_qt.h"
#include "qt/programma.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::qt;

namespace {

struct DialoghiMuti : Dialoghi {
    std::vector<std::string> messaggi;
    void Avviso(const std::string& t) override { messaggi.push_back(t); }
    bool Domanda(const std::string& t) override {
        messaggi.push_back(t);
        return true;
    }
    void Errore(const std::string& t) override { messaggi.push_back(t); }
};

using prova::ArchivioInMemoria;
using prova::DialoghiFileScritti;

// The program's parts as main() assembles them, with scripted boxes and dialogs.
struct Banco {
    DialoghiMuti dialoghi;
    FinestreQt finestre{dialoghi};
    DialoghiCaso dialoghiCaso{&dialoghi};
    FinestreCaso finestreCaso{&finestre};
    CanvasFinestra disegno{375, 400};
    CanvasFinestra disegnoNTC{375, 400};
    FinestraDatiOutput datiOutput{dialoghi};
    std::unique_ptr<TFormMain> m;
    std::unique_ptr<FinestraMain> vista;
    DialoghiFileScritti file;
    ArchivioInMemoria archivio;
    std::unique_ptr<MenuFile> menu;
    MenuFileQt* menuQt = nullptr;

    Banco() {
        m = NuovoModello(dialoghiCaso, finestreCaso, disegno, disegnoNTC, datiOutput.RelazioneVista(),
                         SeparatoriItaliani());
        finestre.ImpostaDatiOutput(&datiOutput);
        datiOutput.Collega(m->Form_DatiOutput);
        m->Avvia();
        vista = std::make_unique<FinestraMain>(*m, disegno, disegnoNTC);
        menu = std::make_unique<MenuFile>(
            FinestraCaso{*m, dialoghiCaso, finestreCaso}, file,
            archivio);
        menuQt = new MenuFileQt(*vista, *menu);
        vista->PrimaDiChiudere([this] { return menu->PuoChiudere(); });
        QSignalSpy disegnata(vista.get(), &FinestraMain::Disegnata);
        vista->show();
        if (disegnata.isEmpty()) disegnata.wait(5000);
    }
    // Selects the whole text and types another.
    void Digita(const char* nome, const QString& testo) {
        auto* e = vista->findChild<QLineEdit*>(QString::fromLatin1(nome));
        e->selectAll();
        QTest::keyClicks(e, testo);
    }
    QAction* Voce(const char* nome) { return menuQt->Menu().findChild<QAction*>(QString::fromLatin1(nome)); }
    QString Testo(const char* nome) { return vista->findChild<QLineEdit*>(QString::fromLatin1(nome))->text(); }
    // The results panel, the drawing area's picture and the report, after Verifica and Stampa.
    struct Visto {
        QStringList pannello;
        QImage disegno;
        QString relazione;
    };
    Visto Verifica() {
        QTest::mouseClick(vista->findChild<QPushButton*>(QStringLiteral("Button_Verifica")), Qt::LeftButton);
        auto* stampa = vista->findChild<QPushButton*>(QStringLiteral("Button_Stampa"));
        if (stampa->isEnabled()) QTest::mouseClick(stampa, Qt::LeftButton);
        Visto v;
        for (const char* nome : {"Edit_AsseNeutro", "Edit_Rigo1", "Edit_Rigo2", "Edit_Rigo3", "Edit_Rigo4"})
            v.pannello << Testo(nome);
        v.disegno = vista->AreaDisegno().grab().toImage();
        v.relazione = datiOutput.RichEdit().toPlainText();
        return v;
    }
};

std::string Leggi(const QString& p) {
    std::ifstream f(p.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

class TestMenuFile : public QObject {
    Q_OBJECT

private slots:
    void ilMenuStaSopraLeSchedeConLeScorciatoie();
    void ogniEsempioSalvatoERiapertoDaIlMenuSiVerificaUguale();
    void unFileErratoLasciaLaFinestraComEra();
    void chiudereConModificheChiedePrima();
    void ilProgrammaApreIlFileDellaRigaDiComando();
};

void TestMenuFile::ilMenuStaSopraLeSchedeConLeScorciatoie() {
    Banco b;
    auto* barra = b.vista->findChild<QMenuBar*>(QStringLiteral("MenuBar"));
    QVERIFY(barra);
    auto* schede = b.vista->findChild<QTabWidget*>(QStringLiteral("PageControl_SchedeVerifica"));
    QCOMPARE(schede->geometry(), QRect(0, barra->height(), 996, 440));
    QCOMPARE(b.vista->size(), QSize(996, 440 + barra->height() + 19));  // the status bar under the tabs
    const struct {
        const char* nome;
        QString testo;
        QKeySequence tasti;
    } voci[] = {
        {"Nuovo", QStringLiteral("&Nuovo"), QKeySequence(QStringLiteral("Ctrl+N"))},
        {"Apri", QStringLiteral("&Apri..."), QKeySequence(QStringLiteral("Ctrl+O"))},
        {"Salva", QStringLiteral("&Salva"), QKeySequence(QStringLiteral("Ctrl+S"))},
        {"SalvaConNome", QStringLiteral("Salva &con nome..."), QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {"Esci", QStringLiteral("&Esci"), QKeySequence(QStringLiteral("Ctrl+Q"))},
    };
    for (const auto& v : voci) {
        QAction* a = b.Voce(v.nome);
        QVERIFY2(a, v.nome);
        QCOMPARE(a->text(), v.testo);
        QCOMPARE(a->shortcut(), v.tasti);
    }
    // A shortcut typed in the window runs its command: a new case after a change, question answered.
    b.Digita("Edit_Momento", QStringLiteral("5"));
    QCOMPARE(b.vista->windowTitle(), QStringLiteral("Velmor v.1.0 *"));
    b.file.risposte = {DialoghiFile::Risposta::No};
    QTest::keyClick(b.vista.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(b.file.domande.size(), std::size_t{1});
    QCOMPARE(b.vista->windowTitle(), QStringLiteral("Velmor v.1.0"));
    QCOMPARE(b.Testo("Edit_Momento"), QStringLiteral("0,00"));
}

void TestMenuFile::ogniEsempioSalvatoERiapertoDaIlMenuSiVerificaUguale() {
    QTemporaryDir dir;
    for (const char* esempio : {"trave_flessione", "trave_t_taglio", "pilastro", "palo_circolare", "trave_ntc"}) {
        const QString json = QStringLiteral(VELMOR_ESEMPI "/%1.json").arg(QString::fromLatin1(esempio));
        const QString velmor = dir.filePath(QString::fromLatin1(esempio) + QStringLiteral(".velmor"));
        Banco primo;
        primo.file.nomi = {json.toStdString(), velmor.toStdString()};
        primo.Voce("Apri")->trigger();
        QVERIFY2(primo.file.errori.empty(), esempio);
        const Banco::Visto atteso = primo.Verifica();
        primo.Voce("SalvaConNome")->trigger();
        QCOMPARE(primo.vista->windowTitle(), QStringLiteral("Velmor v.1.0 - %1.velmor").arg(QString::fromLatin1(esempio)));

        Banco secondo;
        secondo.file.nomi = {velmor.toStdString()};
        secondo.Voce("Apri")->trigger();
        QVERIFY2(secondo.file.errori.empty(), esempio);
        QCOMPARE(secondo.vista->windowTitle(), QStringLiteral("Velmor v.1.0 - %1.velmor").arg(QString::fromLatin1(esempio)));
        QCOMPARE(secondo.Testo("Edit_LarghAnima"), primo.Testo("Edit_LarghAnima"));
        const Banco::Visto visto = secondo.Verifica();
        QCOMPARE(visto.pannello, atteso.pannello);
        QCOMPARE(visto.disegno, atteso.disegno);
        QCOMPARE(visto.relazione, atteso.relazione);
        // The file opened is the first of the recent entries in the menu.
        emit secondo.menuQt->Menu().aboutToShow();
        QAction* recente = secondo.Voce("Recente1");
        QVERIFY(recente);
        QCOMPARE(recente->text(), QStringLiteral("&1 %1.velmor").arg(QString::fromLatin1(esempio)));
    }
}

void TestMenuFile::unFileErratoLasciaLaFinestraComEra() {
    QTemporaryDir dir;
    const struct {
        const char* nome;
        const char* contenuto;
        const char* motivo;
    } casi[] = {
        {"testo.velmor", "non JSON", "riga 1, colonna 2: JSON non valido: parola non riconosciuta"},
        {"formato.velmor", R"({"formato": "altro"})", "riga 1, chiave \"formato\": formato non riconosciuto"},
        {"versione.velmor", R"({"formato": "velmor-caso", "versione": 3})", "riga 1, chiave \"versione\": versione 3"},
        {"chiave.velmor", R"({"bo": 30, "Larghezza": 3})", "riga 1, chiave \"Larghezza\": chiave sconosciuta"},
        {"csi.velmor", R"({"bo": 30, "Csi": -1})", "chiave \"Csi\": Attenzione: il coefficiente csi"},
    };
    Banco b;
    b.Digita("Edit_AltAnima", QStringLiteral("160"));
    const QString titolo = b.vista->windowTitle();
    const QImage disegno = b.vista->AreaDisegno().grab().toImage();
    for (const auto& c : casi) {
        const QString percorso = dir.filePath(QString::fromLatin1(c.nome));
        std::ofstream(percorso.toStdString()) << c.contenuto;
        b.file.errori.clear();
        b.file.risposte = {DialoghiFile::Risposta::No};
        b.file.nomi = {percorso.toStdString()};
        b.Voce("Apri")->trigger();
        QCOMPARE(b.file.errori.size(), std::size_t{1});
        const std::string inizio = "Impossibile aprire il file " + percorso.toStdString() + ": " + c.motivo;
        QVERIFY2(b.file.errori[0].rfind(inizio, 0) == 0, b.file.errori[0].c_str());
        QCOMPARE(b.Testo("Edit_AltAnima"), QStringLiteral("160"));
        QCOMPARE(b.Testo("Edit_LarghAnima"), QStringLiteral("12"));
        QCOMPARE(b.vista->windowTitle(), titolo);
        QCOMPARE(b.vista->AreaDisegno().grab().toImage(), disegno);
    }
}

void TestMenuFile::chiudereConModificheChiedePrima() {
    QTemporaryDir dir;
    Banco b;
    b.Digita("Edit_Momento", QStringLiteral("7"));
    b.file.risposte = {DialoghiFile::Risposta::Annulla};
    QVERIFY(!b.vista->close());
    QVERIFY(b.vista->isVisible());
    const QString file = dir.filePath(QStringLiteral("chiusura.velmor"));
    b.file.risposte = {DialoghiFile::Risposta::Si};
    b.file.nomi = {file.toStdString()};
    b.Voce("Esci")->trigger();
    QVERIFY(!b.vista->isVisible());
    QVERIFY(Leggi(file).find("\"M\": 7,") != std::string::npos);
    QCOMPARE(b.file.domande.size(), std::size_t{2});
}

void TestMenuFile::ilProgrammaApreIlFileDellaRigaDiComando() {
    QStandardPaths::setTestModeEnabled(true);  // the recent files in the tests' own settings
    Programma p(SeparatoriItaliani());
    const std::string file = VELMOR_ESEMPI "/palo_circolare.velmor";
    p.ApriAllAvvio(file);
    QSignalSpy disegnata(&p.Vista(), &FinestraMain::Disegnata);
    p.Avvia();
    QVERIFY(disegnata.wait(5000));
    QCOMPARE(p.Vista().windowTitle(), QStringLiteral("Velmor v.1.0 - palo_circolare.velmor"));
    QCOMPARE(p.Modello().ComboBox_TipoElemento.Text, std::string("Sezione Circolare"));
    QCOMPARE(p.File().Recenti().front(), file);
    QVERIFY(p.Vista().findChild<QMenuBar*>(QStringLiteral("MenuBar")));
    p.Vista().hide();
}

QTEST_MAIN(TestMenuFile)
#include "test_menu_file.moc"
