// Each view shows its model and forwards the user's input to it.
#include "banco_qt.h"
#include "core/flessione/flessione.h"
#include "graphics/canvas_finestra.h"
#include "qt/canvas_qt.h"
#include "qt/finestra_dati_output.h"
#include "qt/finestra_main.h"
#include "qt/finestre_qt.h"
#include "qt/programma.h"
#include "qt/traduzioni.h"
#include "report/comandi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QFile>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <set>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::qt;

namespace {

using prova::SulDialogoModale;

// The program's parts, with scripted message boxes.
struct Banco : prova::BancoQt<> {
    void Rettangolo30x50(const char* momento) {
        for (auto [nome, testo] : {std::pair{"Edit_LarghAnima", "30"}, std::pair{"Edit_AltAnima", "50"},
                                   std::pair{"Edit_ArmSuperiore", "10"}, std::pair{"Edit_CoprifSup", "4"},
                                   std::pair{"Edit_ArmInferiore", "10"}, std::pair{"Edit_CoprifInf", "4"},
                                   std::pair{"Edit_Momento", momento}})
            Digita(nome, QString::fromLatin1(testo));
    }
};

void UnaVoce(Banco& b) {
    b.Rettangolo30x50("100");
    b.Clic("Button_Verifica");
    b.Clic("Button_Stampa");
}

// The report's document laid out as on screen: the first verification entry of a 30 × 50 beam.
void UnaVoce(struct Banco& b);

void Scegli(QComboBox* c, int indice) {
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

QColor Sfondo(QLineEdit* e) { return e->palette().color(QPalette::Active, QPalette::Base); }

}  // namespace

class TestViste : public QObject {
    Q_OBJECT

private slots:
    void laFinestraMostraIValoriIniziali();
    void digitareAzzeraIRisultatiEUnTestoErratoDaIlMessaggio();
    void verificaRiempieIRisultatiESegnaInRosso();
    void opzioniPTFAbortRipristinaOkConserva();
    void unCsiNegativoTieneApertoIlDialogo();
    void calcolatoreCopiaLeAreeNellaFinestra();
    void stampaAccodaLaVerificaECancCancella();
    void relazioneSalvataConLeModificheDellUtente();
    void salvataggioImpossibileDaIlMotivo();
    void carattereConIlColore();
    void carattereCorsivoSottolineatoBarratoSalvati();
    void ilMessaggioTrovaIlPannelloAggiornato();
    void stampaSuPdf();
    void canvasLasciaFuoriLUltimoPixel();
    void unTestoDelProgrammaSiVedeDalPrimoCarattere();
    void carattereSiApreSulFontDellaRelazione();
    void stampaRiportaLaFinestraRidottaSullaNuovaVoce();
    void tastiDiAccessoInvioETab();
    void tastierinoNumericoScriveIlSeparatore();
    void menuEScorciatoieDellaRelazione();
    void chiudereConUnaRelazioneNonSalvata();
    void laPaginaStampataTieneOgniRiga();
    void intestazioneRiepilogoEFigureNellaRelazione();
    void domandeEDialoghiInItaliano();
    void schedaNTCVerificaEDisegnaIlDominio();
    void schedaSezioneGriglieEVerifica();
    void opzioniNTCRifiutaUnCoefficienteFuoriCampo();
    void bloccoDuttilitaMostraLaCurva();
    void bloccoDuttilitaNellaSchedaSezione();
    void combinazioniIncollateVerificateEDoppioClic();
};

void TestViste::laFinestraMostraIValoriIniziali() {
    Banco b;
    QCOMPARE(b.vista->windowTitle(), QStringLiteral("Velmor v.1.0"));
    QCOMPARE(b.vista->size(), QSize(996, 440 + 19));  // the tabs, then the status bar
    QCOMPARE(b.Testo("Edit_LarghAnima"), QStringLiteral("12"));
    QCOMPARE(b.Testo("Edit_AltAnima"), QStringLiteral("16"));
    QCOMPARE(b.Testo("Edit_ArmSuperiore"), QStringLiteral("2,26"));
    QCOMPARE(b.Trova<QComboBox>("ComboBox_TipoElemento")->currentText(), QStringLiteral("Sezione Rettangolare"));
    QCOMPARE(b.Trova<QComboBox>("ComboBox_RckCalcestruzzo")->currentText(), QStringLiteral("30"));
    QCOMPARE(b.Trova<QComboBox>("ComboBox_TipoAcciaio")->currentText(), QStringLiteral("FeB 44 k"));
    // The first drawing ran: the flange and diameter edits follow the rectangle, the materials
    // show their limits.
    QVERIFY(!b.Trova<QLineEdit>("Edit_LarghAla")->isEnabled());
    QVERIFY(!b.Trova<QLineEdit>("Edit_Diametro")->isEnabled());
    QCOMPARE(b.Testo("Edit_TAAcciaio"), QStringLiteral("255,00"));
    QCOMPARE(b.Trova<QLineEdit>("Edit_TACalcTeso")->toolTip(),
             QStringLiteral("per il calcolo si considera fctm=0.30*fck^(2/3)"));
    QVERIFY(!b.Trova<QPushButton>("Button_Stampa")->isEnabled());
    QVERIFY(!b.Trova<QPushButton>("Button_OpzioniT")->isEnabled());
    // The paint box replays the recorded drawing: the area's black border over the white.
    const QImage area = b.vista->AreaDisegno().grab().toImage();
    QCOMPARE(area.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(area.pixelColor(5, 5), QColor(Qt::white));
    QVERIFY(b.dialoghi.errori.empty());
}

void TestViste::digitareAzzeraIRisultatiEUnTestoErratoDaIlMessaggio() {
    Banco b;
    b.Digita("Edit_Momento", QStringLiteral("100"));
    b.Clic("Button_Verifica");
    QVERIFY(!b.Testo("Edit_AsseNeutro").isEmpty());
    QVERIFY(b.Trova<QPushButton>("Button_Stampa")->isEnabled());

    b.Digita("Edit_AltAnima", QStringLiteral("20"));
    QCOMPARE(b.m->Edit_AltAnima.Text, std::string("20"));
    QCOMPARE(b.m->Stato.h, 20.0);
    QVERIFY(b.Testo("Edit_AsseNeutro").isEmpty());
    QVERIFY(b.Testo("Edit_Rigo1").isEmpty());
    QVERIFY(!b.Trova<QPushButton>("Button_Stampa")->isEnabled());

    // While typing, a bad text goes to the status bar; "Verifica" on it gets the message box.
    b.Digita("Edit_LarghAnima", QStringLiteral("x"));
    QVERIFY(b.dialoghi.errori.empty());
    QCOMPARE(b.Trova<QLabel>("Label_StatusBar")->text(),
             QStringLiteral("Larghezza anima: 'x' is not a valid floating point value"));
    QCOMPARE(b.Testo("Edit_LarghAnima"), QStringLiteral("x"));
    b.Clic("Button_Verifica");
    QCOMPARE(b.dialoghi.errori, std::vector<std::string>{"'x' is not a valid floating point value"});
}

void TestViste::verificaRiempieIRisultatiESegnaInRosso() {
    Banco b;
    b.Digita("Edit_LarghAnima", QStringLiteral("30"));
    b.Digita("Edit_AltAnima", QStringLiteral("50"));
    b.Digita("Edit_ArmSuperiore", QStringLiteral("10"));
    b.Digita("Edit_CoprifSup", QStringLiteral("4"));
    b.Digita("Edit_ArmInferiore", QStringLiteral("10"));
    b.Digita("Edit_CoprifInf", QStringLiteral("4"));
    b.Digita("Edit_Momento", QStringLiteral("100"));
    b.Clic("Button_Verifica");
    QCOMPARE(b.Testo("Edit_AsseNeutro"), QStringLiteral("14,49"));
    QVERIFY(b.dialoghi.avvisi.empty());
    QVERIFY(b.dialoghi.errori.empty());

    // A larger moment overloads the concrete: its field turns red, and back on the next input.
    b.Digita("Edit_Momento", QStringLiteral("150"));
    b.Clic("Button_Verifica");
    QCOMPARE(Sfondo(b.Trova<QLineEdit>("Edit_Rigo1")), QColor(255, 0, 0));
    b.Digita("Edit_Momento", QStringLiteral("15"));
    QVERIFY(Sfondo(b.Trova<QLineEdit>("Edit_Rigo1")) != QColor(255, 0, 0));
}

void TestViste::opzioniPTFAbortRipristinaOkConserva() {
    Banco b;
    bool visto = false;
    SulDialogoModale([&](QWidget* d) {
        Scegli(d->findChild<QComboBox*>(QStringLiteral("ComboBox_IpotesiCompCalc")), 1);
        visto = d->findChild<QLineEdit*>(QStringLiteral("Edit_CoeffCsi"))->text() == QStringLiteral("0,50");
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Abort")), Qt::LeftButton);
    });
    b.Clic("Button_OpzioniPTF");
    QVERIFY(visto);
    QCOMPARE(b.m->Form_OpzioniPTF.Edit_CoeffCsi.Text, std::string("0,00"));
    QCOMPARE(b.m->Form_OpzioniPTF.ComboBox_IpotesiCompCalc.ItemIndex, 0);

    SulDialogoModale([&](QWidget* d) {
        // The dialog shows the model as it was left.
        QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("ComboBox_IpotesiCompCalc"))->currentIndex(), 0);
        Scegli(d->findChild<QComboBox*>(QStringLiteral("ComboBox_IpotesiCompCalc")), 1);
        auto* teorica = d->findChild<QCheckBox*>(QStringLiteral("CheckBox_AzioneVerTeoricaFlessione"));
        QTest::mouseClick(teorica, Qt::LeftButton, {}, QPoint(5, teorica->height() / 2));
        QVERIFY(!d->findChild<QComboBox*>(QStringLiteral("ComboBox_DiamMinArm"))->isEnabled());
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
    });
    b.Clic("Button_OpzioniPTF");
    QCOMPARE(b.m->Form_OpzioniPTF.Edit_CoeffCsi.Text, std::string("0,50"));
    QVERIFY(b.m->Form_OpzioniPTF.CheckBox_AzioneVerTeoricaFlessione.Checked);
    QCOMPARE(b.m->Stato.Csi, 0.5);
}

void TestViste::unCsiNegativoTieneApertoIlDialogo() {
    Banco b;
    bool apertoDopoOk = false;
    SulDialogoModale([&](QWidget* d) {
        auto* csi = d->findChild<QLineEdit*>(QStringLiteral("Edit_CoeffCsi"));
        csi->selectAll();
        QTest::keyClicks(csi, QStringLiteral("-1"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
        apertoDopoOk = d->isVisible();
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Abort")), Qt::LeftButton);
    });
    b.Clic("Button_OpzioniPTF");
    QVERIFY(apertoDopoOk);
    QCOMPARE(b.dialoghi.avvisi, std::vector<std::string>{MessaggioCsiNegativo});
    QCOMPARE(b.m->Form_OpzioniPTF.Edit_CoeffCsi.Text, std::string("0,00"));
}

void TestViste::calcolatoreCopiaLeAreeNellaFinestra() {
    Banco b;
    QString mostrata;
    SulDialogoModale([&](QWidget* d) {
        mostrata = d->findChild<QLineEdit*>(QStringLiteral("Edit_AreaArmLongSup"))->text();
        // A count typed into the box, then a diameter picked from the list.
        auto* numero = d->findChild<QComboBox*>(QStringLiteral("ComboBox_NumPrimoDiamInf"));
        numero->lineEdit()->selectAll();
        QTest::keyClicks(numero->lineEdit(), QStringLiteral("3"));
        Scegli(d->findChild<QComboBox*>(QStringLiteral("ComboBox_PrimoDiamInf")), 1);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
    });
    b.Clic("Button_CalcoloAreeArmature");
    QCOMPARE(mostrata, QStringLiteral("2,26"));
    QCOMPARE(b.m->Form_CalcoloAreaArmLongDoppia->ComboBox_NumPrimoDiamInf.Text, std::string("3"));
    QCOMPARE(b.Testo("Edit_ArmInferiore"), QStringLiteral("4,62"));  // 3 Ø14
    QCOMPARE(b.Testo("Edit_ArmSuperiore"), QStringLiteral("2,26"));

    // Closed by Abort, nothing is copied.
    SulDialogoModale([&](QWidget* d) {
        auto* numero = d->findChild<QComboBox*>(QStringLiteral("ComboBox_NumPrimoDiamSup"));
        numero->lineEdit()->selectAll();
        QTest::keyClicks(numero->lineEdit(), QStringLiteral("5"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Abort")), Qt::LeftButton);
    });
    b.Clic("Button_CalcoloAreeArmature");
    QCOMPARE(b.Testo("Edit_ArmSuperiore"), QStringLiteral("2,26"));
}

void TestViste::stampaAccodaLaVerificaECancCancella() {
    Banco b;
    b.Digita("Edit_Momento", QStringLiteral("10"));
    b.Clic("Button_Verifica");
    b.Clic("Button_Stampa");
    QVERIFY(b.datiOutput.isVisible());
    QCOMPARE(b.datiOutput.windowTitle(), QStringLiteral("Dati di Output per PTFlessione/Taglio"));
    QVERIFY(!b.datiOutput.RichEdit().toPlainText().trimmed().isEmpty());
    QVERIFY(b.Trova<QPushButton>("Button_CancellaStampe")->isEnabled());

    b.dialoghi.risposte = {true};
    b.Clic("Button_CancellaStampe");
    QCOMPARE(b.dialoghi.domande, std::vector<std::string>{DomandaCancellaStampe});
    QVERIFY(b.datiOutput.RichEdit().toPlainText().isEmpty());

    // Closing the window only hides it.
    QVERIFY(b.datiOutput.close());
    QVERIFY(!b.datiOutput.isVisible());
    QCOMPARE(b.m->Stato.NumVerifica, 0);
}

void TestViste::relazioneSalvataConLeModificheDellUtente() {
    Banco b;
    FinestraDatiOutput& out = b.datiOutput;
    Relazione& r = out.RelazioneVista();
    r.AggiungiRiga("Verifica n. 1");
    r.ImpostaGrassetto(true);
    r.ImpostaColore(colori_testo::Rosso);
    r.ScriviTesto("sigma \u03c3");
    r.ImpostaGrassetto(false);
    r.AggiungiRiga("J = 100 cm");
    r.ImpostaApicePedice(0);
    r.ScriviTesto("4");
    r.ImpostaApicePedice(2);
    const QStringList righe = out.RichEdit().toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(righe, (QStringList{QStringLiteral("Verifica n. 1"), QStringLiteral("sigma σ"),
                                 QStringLiteral("J = 100 cm4")}));

    // The user adds a word of his own at the end.
    out.RichEdit().moveCursor(QTextCursor::End);
    QTest::keyClicks(&out.RichEdit(), QStringLiteral(" visto"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("relazione.doc"));
    QVERIFY(out.SalvaSu(file));
    QCOMPARE(out.TestoStato(), QStringLiteral("Salvato il file: ") + file);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    for (const char* pezzo : {"Verifica n. 1", "sigma \\u963?", "J = 100 cm", "visto", "\\b"})
        QVERIFY2(rtf.contains(pezzo), pezzo);
    QVERIFY(b.dialoghi.errori.empty());
}

void TestViste::carattereConIlColore() {
    Banco b;
    FinestraDatiOutput& out = b.datiOutput;
    out.RelazioneVista().AggiungiRiga("Verifica n. 1");
    auto scegli = [](QFont font, const QString& colore) {
        SulDialogoModale([font, colore](QWidget* d) {
            d->findChild<QFontDialog*>(QStringLiteral("Font"))->setCurrentFont(font);
            auto* c = d->findChild<QComboBox*>(QStringLiteral("Colore"));
            c->setCurrentIndex(c->findText(colore));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    };
    QFont grassetto(QStringLiteral("Liberation Mono"), 12);
    grassetto.setBold(true);

    // A selection takes the font and the colour.
    out.RichEdit().selectAll();
    scegli(grassetto, QStringLiteral("Rosso"));
    out.CarattereClick();
    QTextCursor primo(out.RichEdit().document());
    primo.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(primo.charFormat().foreground().color(), QColor(Qt::red));
    QCOMPARE(primo.charFormat().fontWeight(), static_cast<int>(QFont::Bold));

    // Without one, they become the view's and what is typed next; the red stays.
    out.RichEdit().moveCursor(QTextCursor::End);
    scegli(QFont(QStringLiteral("Liberation Mono"), 10), QStringLiteral("Blu"));
    out.CarattereClick();
    QTest::keyClicks(&out.RichEdit(), QStringLiteral(" visto"));
    QCOMPARE(out.RichEdit().palette().color(QPalette::Text), QColor(Qt::blue));
    QTextCursor ultimo = out.RichEdit().textCursor();
    QCOMPARE(ultimo.charFormat().foreground().color(), QColor(Qt::blue));
    QCOMPARE(primo.charFormat().foreground().color(), QColor(Qt::red));

    // Cancel changes nothing.
    SulDialogoModale([](QWidget* d) {
        auto* c = d->findChild<QComboBox*>(QStringLiteral("Colore"));
        QCOMPARE(c->currentText(), QStringLiteral("Blu"));
        c->setCurrentIndex(c->findText(QStringLiteral("Verde")));
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    out.CarattereClick();
    QCOMPARE(out.RichEdit().palette().color(QPalette::Text), QColor(Qt::blue));

    QTemporaryDir dir;
    QVERIFY(out.SalvaSu(dir.filePath(QStringLiteral("colori.rtf"))));
    QFile f(dir.filePath(QStringLiteral("colori.rtf")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    QVERIFY(rtf.contains("\\red255\\green0\\blue0"));
    QVERIFY(rtf.contains("\\red0\\green0\\blue255"));
}

// An italic, underlined, struck-out word chosen with "Carattere" reaches the saved file, that word only.
void TestViste::carattereCorsivoSottolineatoBarratoSalvati() {
    Banco b;
    FinestraDatiOutput& out = b.datiOutput;
    out.RelazioneVista().AggiungiRiga("Verifica n. 1");
    QTextCursor parola = out.RichEdit().document()->find(QStringLiteral("Verifica"));
    QVERIFY(!parola.isNull());
    out.RichEdit().setTextCursor(parola);
    SulDialogoModale([](QWidget* d) {
        QFont f(QStringLiteral("Liberation Mono"), 10);
        f.setItalic(true);
        f.setUnderline(true);
        f.setStrikeOut(true);
        d->findChild<QFontDialog*>(QStringLiteral("Font"))->setCurrentFont(f);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    out.CarattereClick();
    QTemporaryDir dir;
    QVERIFY(out.SalvaSu(dir.filePath(QStringLiteral("corsivo.rtf"))));
    QFile file(dir.filePath(QStringLiteral("corsivo.rtf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    QVERIFY2(rtf.contains("\\b0\\i\\ul\\strike Verifica}"), rtf.constData());
    QVERIFY2(rtf.contains("\\b0  n. 1}"), rtf.constData());
    QCOMPARE(rtf.count("\\i"), 1);
}

void TestViste::ilMessaggioTrovaIlPannelloAggiornato() {
    // The real message boxes: the shear question comes with TauMax on the panel, its row orange.
    Programma p(SeparatoriItaliani());
    QSignalSpy disegnata(&p.Vista(), &FinestraMain::Disegnata);
    p.Avvia();
    if (disegnata.isEmpty()) QVERIFY(disegnata.wait(5000));
    FinestraMain& v = p.Vista();
    auto edit = [&](const char* nome) { return v.findChild<QLineEdit*>(QString::fromLatin1(nome)); };
    v.findChild<QRadioButton*>(QStringLiteral("RadioButton_Taglio"))->click();
    for (auto [nome, testo] : {std::pair{"Edit_Momento", "5"}, std::pair{"Edit_Taglio", "15"}}) {
        edit(nome)->selectAll();
        QTest::keyClicks(edit(nome), QString::fromLatin1(testo));
    }
    const QColor finestra = Sfondo(edit("Edit_Rigo2"));
    QString tauMax, domanda;
    QColor sfondo;
    SulDialogoModale([&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        QVERIFY(box);
        domanda = box->text();
        tauMax = edit("Edit_Rigo2")->text();
        sfondo = Sfondo(edit("Edit_Rigo2"));
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("Button_Verifica")), Qt::LeftButton);
    QVERIFY2(domanda.startsWith(QStringLiteral("Attenzione: TauC0<TauMax<TauC1")), qPrintable(domanda));
    QVERIFY(!tauMax.isEmpty());
    QCOMPARE(tauMax, edit("Edit_Rigo2")->text());
    QVERIFY(sfondo != finestra);
    QCOMPARE(sfondo, Sfondo(edit("Edit_Rigo2")));
}

void TestViste::salvataggioImpossibileDaIlMotivo() {
    Banco b;
    QTemporaryDir dir;
    QFile nonCartella(dir.filePath(QStringLiteral("file.txt")));
    QVERIFY(nonCartella.open(QIODevice::WriteOnly));
    nonCartella.close();
    QVERIFY(!b.datiOutput.SalvaSu(dir.filePath(QStringLiteral("file.txt/relazione.rtf"))));
    QVERIFY(!b.dialoghi.errori.empty());
    QVERIFY(b.dialoghi.errori[0].find(": una parte del percorso non è una cartella") != std::string::npos);
    QVERIFY(b.datiOutput.TestoStato().isEmpty());
}

void TestViste::stampaSuPdf() {
    Banco b;
    b.datiOutput.RelazioneVista().AggiungiRiga("Verifica n. 1");
    QTemporaryDir dir;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(dir.filePath(QStringLiteral("relazione.pdf")));
    QVERIFY(b.datiOutput.StampaSu(stampante));
    QCOMPARE(b.datiOutput.TestoStato(), QStringLiteral("Stampa conclusa"));
    QCOMPARE(stampante.docName(), QStringLiteral("Titolo documento"));
    QFile pdf(stampante.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
}

void TestViste::canvasLasciaFuoriLUltimoPixel() {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        CanvasQt c(p, 20, 20);
        c.ColorePennello(colori::Acqua);
        c.Rettangolo(2, 2, 8, 8);  // pixels 2 … 7
        c.SpostaA(10, 15);
        c.LineaA(15, 15);  // pixels 10 … 14
    }
    QCOMPARE(img.pixelColor(2, 2), QColor(Qt::black));
    QCOMPARE(img.pixelColor(7, 7), QColor(Qt::black));
    QCOMPARE(img.pixelColor(8, 8), QColor(Qt::white));
    QCOMPARE(img.pixelColor(4, 4), QColor(0, 255, 255));
    QCOMPARE(img.pixelColor(10, 15), QColor(Qt::black));
    QCOMPARE(img.pixelColor(14, 15), QColor(Qt::black));
    QCOMPARE(img.pixelColor(15, 15), QColor(Qt::white));

    // Every direction: the start pixel in, the end pixel out, nothing else on the row or column.
    struct Caso { int x1, y1, x2, y2; };
    for (const Caso& k : {Caso{3, 10, 9, 10}, Caso{9, 10, 3, 10}, Caso{10, 3, 10, 9}, Caso{10, 9, 10, 3}}) {
        img.fill(Qt::white);
        {
            QPainter p(&img);
            CanvasQt c(p, 20, 20);
            c.ColorePenna(colori::Arancio);
            c.SpostaA(k.x1, k.y1);
            c.LineaA(k.x2, k.y2);
        }
        int accesi = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) accesi += img.pixelColor(x, y) != QColor(Qt::white);
        QCOMPARE(accesi, 6);
        QCOMPARE(img.pixelColor(k.x1, k.y1), QColor(255, 148, 41));
        QCOMPARE(img.pixelColor(k.x2, k.y2), QColor(Qt::white));
    }
}

void TestViste::unTestoDelProgrammaSiVedeDalPrimoCarattere() {
    Banco b;
    b.Rettangolo30x50("150");
    b.m->Form_OpzioniPTF.CheckBox_AzioneVerTeoricaFlessione.Checked = true;
    // Narrow enough for the designed areas to overflow in any face.
    for (const char* nome : {"Edit_ArmSuperiore", "Edit_ArmInferiore"}) b.Trova<QLineEdit>(nome)->resize(28, 21);
    b.Clic("Button_Progetta");
    QCOMPARE(b.Testo("Edit_ArmSuperiore"), QStringLiteral("10,8848"));
    QCOMPARE(b.Testo("Edit_ArmInferiore"), QStringLiteral("14,3694"));
    for (const char* nome : {"Edit_ArmSuperiore", "Edit_ArmInferiore"}) {
        QLineEdit* e = b.Trova<QLineEdit>(nome);
        // The text does not fit: shown from its end, "10,8848" would read ",8848".
        QVERIFY(e->fontMetrics().horizontalAdvance(e->text()) > e->contentsRect().width());
        QCOMPARE(e->cursorPosition(), 0);
        e->grab();  // lays the text out as painted
        QVERIFY2(e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <= e->contentsRect().left() + 4, nome);
    }
    // The user's own typing keeps the cursor where it is.
    b.Digita("Edit_Momento", QStringLiteral("15"));
    QCOMPARE(b.Trova<QLineEdit>("Edit_Momento")->cursorPosition(), 2);
}

void TestViste::carattereSiApreSulFontDellaRelazione() {
    Banco b;
    UnaVoce(b);
    FinestraDatiOutput& out = b.datiOutput;
    QTemporaryDir dir;
    auto salva = [&](const char* nome) {
        const QString file = dir.filePath(QString::fromLatin1(nome));
        [&] { QVERIFY(out.SalvaSu(file)); }();
        QFile f(file);
        [&] { QVERIFY(f.open(QIODevice::ReadOnly)); }();
        return f.readAll();
    };
    const QByteArray prima = salva("prima.rtf");
    QVERIFY(prima.contains("Courier New;"));

    // Without and with a selection (the header: blue bold 12 pt): the dialog shows that font and
    // colour, and OK without a change leaves the report as it was.
    struct Caso {
        bool selezione;
        int punti;
        bool grassetto;
        QString colore;
    };
    for (const Caso& k : {Caso{false, 10, false, QStringLiteral("Nero")}, Caso{true, 12, true, QStringLiteral("Blu")}}) {
        QTextCursor c(out.RichEdit().document());
        if (k.selezione) {
            c = out.RichEdit().document()->find(QStringLiteral("Velmor"));
            QVERIFY(!c.isNull());
        }
        out.RichEdit().setTextCursor(c);
        QFont mostrato;
        QString colore;
        SulDialogoModale([&](QWidget* d) {
            mostrato = d->findChild<QFontDialog*>(QStringLiteral("Font"))->currentFont();
            colore = d->findChild<QComboBox*>(QStringLiteral("Colore"))->currentText();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        out.CarattereClick();
        QCOMPARE(mostrato.family(), QFontInfo(QFont(QStringLiteral("Courier New"))).family());
        QCOMPARE(mostrato.pointSize(), k.punti);
        QCOMPARE(mostrato.bold(), k.grassetto);
        QCOMPARE(colore, k.colore);
    }
    QCOMPARE(out.RichEdit().font().family(), QStringLiteral("Courier New"));
    QCOMPARE(salva("dopo.rtf"), prima);
}

void TestViste::stampaRiportaLaFinestraRidottaSullaNuovaVoce() {
    Banco b;
    UnaVoce(b);
    FinestraDatiOutput& out = b.datiOutput;
    out.showMinimized();
    QVERIFY(out.isMinimized());
    b.Clic("Button_Stampa");
    QVERIFY(out.isVisible());
    QVERIFY(!out.isMinimized());
    // The view has scrolled down to the heading of the new entry.
    QTextEdit& vista = out.RichEdit();
    const QTextCursor titolo = vista.document()->find(QString::fromUtf8("VERIFICA n°2"));
    QVERIFY(!titolo.isNull());
    QVERIFY(vista.verticalScrollBar()->value() > 0);
    QVERIFY(vista.viewport()->rect().contains(vista.cursorRect(titolo).center()));
}

void TestViste::tastiDiAccessoInvioETab() {
    Banco b;
    // One access key for each button, radio button and group box that has one; no letter twice.
    struct Caso {
        const char* nome;
        const char* testo;
    };
    for (const Caso& k : {Caso{"Button_Verifica", "&Verifica"}, Caso{"Button_Progetta", "&Progetta"},
                          Caso{"Button_Stampa", "&Stampa"}, Caso{"Button_CancellaStampe", "&Canc"},
                          Caso{"Button_OpzioniPTF", "Opzioni PT&F"}, Caso{"Button_OpzioniT", "Opzioni &T"},
                          Caso{"Button_CalcoloAreeArmature", "Ca&lcolo aree armature"}}) {
        QCOMPARE(b.Trova<QAbstractButton>(k.nome)->text(), QString::fromUtf8(k.testo));
    }
    QCOMPARE(b.Trova<QGroupBox>("GroupBox_AzioneCalcolo")->title(), QStringLiteral("&Azioni di calcolo"));
    std::set<QKeySequence> tasti;
    int conAccesso = 0;
    auto aggiungi = [&](const QString& testo) {
        const QKeySequence tasto = QKeySequence::mnemonic(testo);
        if (tasto.isEmpty()) return;
        ++conAccesso;
        QVERIFY2(tasti.insert(tasto).second, qPrintable(testo));
    };
    // A hidden tab's keys are not in force: the letters are unique within the tab.
    auto* scheda = b.Trova<QWidget>("TabSheet_SchedaTA");
    for (QAbstractButton* w : scheda->findChildren<QAbstractButton*>()) aggiungi(w->text());
    for (QGroupBox* g : scheda->findChildren<QGroupBox*>()) aggiungi(g->title());
    QVERIFY(conAccesso >= 12);
    // The model keeps its captions.
    QCOMPARE(b.m->Button_Verifica.Caption, std::string("Verifica"));

    // Enter in an action field runs "Verifica".
    b.Rettangolo30x50("100");
    QTest::keyClick(b.Trova<QLineEdit>("Edit_Momento"), Qt::Key_Return);
    QCOMPARE(b.Testo("Edit_AsseNeutro"), QStringLiteral("14,49"));
    b.Digita("Edit_AzioneNormale", QStringLiteral("0"));
    QVERIFY(b.Testo("Edit_AsseNeutro").isEmpty());
    QTest::keyClick(b.Trova<QLineEdit>("Edit_AzioneNormale"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(b.Testo("Edit_AsseNeutro"), QStringLiteral("14,49"));

    // Tab passes over the read-only fields, results and allowable stresses.
    int solaLettura = 0;
    for (QLineEdit* e : b.vista->findChildren<QLineEdit*>()) {
        QCOMPARE(bool(e->focusPolicy() & Qt::TabFocus), !e->isReadOnly());
        solaLettura += e->isReadOnly();
    }
    QVERIFY(solaLettura >= 10);
    QVERIFY(b.Trova<QLineEdit>("Edit_AsseNeutro")->isReadOnly());
}

void TestViste::tastierinoNumericoScriveIlSeparatore() {
    Banco b;
    struct Caso {
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        QString atteso;
    };
    // The keypad's key, whatever the layout sends, types ","; the main keyboard's "." stays ".".
    for (const Caso& k : {Caso{Qt::Key_Period, Qt::NoModifier, QStringLiteral("2.5")},
                          Caso{Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("2,5")},
                          Caso{Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral("2,5")}}) {
        auto* e = b.Trova<QLineEdit>("Edit_LarghAnima");
        e->selectAll();
        QTest::keyClick(e, Qt::Key_2);
        QTest::keyClick(e, k.tasto, k.modificatori);
        QTest::keyClick(e, Qt::Key_5);
        QCOMPARE(e->text(), k.atteso);
        QCOMPARE(QString::fromStdString(b.m->Edit_LarghAnima.Text), k.atteso);
    }
    QVERIFY(b.dialoghi.errori.empty());  // "2." and "2.5" went to the status bar

    // The dialogs' fields too.
    QString letto;
    SulDialogoModale([&](QWidget* d) {
        auto* n = d->findChild<QLineEdit*>(QStringLiteral("Edit_CoeffOmog"));
        n->selectAll();
        QTest::keyClick(n, Qt::Key_7);
        QTest::keyClick(n, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(n, Qt::Key_5);
        letto = n->text();
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Abort")), Qt::LeftButton);
    });
    b.Clic("Button_OpzioniPTF");
    QCOMPARE(letto, QStringLiteral("7,5"));
}

void TestViste::menuEScorciatoieDellaRelazione() {
    Banco b;
    FinestraDatiOutput& out = b.datiOutput;
    QStringList titoli;
    for (QAction* a : out.menuBar()->actions()) titoli << a->text();
    QCOMPARE(titoli, (QStringList{QStringLiteral("&File"), QStringLiteral("F&ormato"), QStringLiteral("&Relazione"),
                                  QStringLiteral("&?")}));
    struct Caso {
        const char* azione;
        QKeySequence tasto;
    };
    for (const Caso& k : {Caso{"SalvaConNome", QKeySequence(Qt::CTRL | Qt::Key_S)},
                          Caso{"Stampa", QKeySequence(Qt::CTRL | Qt::Key_P)},
                          Caso{"Esci", QKeySequence(Qt::CTRL | Qt::Key_W)}})
        QCOMPARE(out.findChild<QAction*>(QString::fromLatin1(k.azione))->shortcut(), k.tasto);

    // Ctrl+W closes the window.
    out.Mostra();
    QVERIFY(QTest::qWaitForWindowActive(&out));
    QTest::keyClick(&out.RichEdit(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!out.isVisible());
}

void TestViste::chiudereConUnaRelazioneNonSalvata() {
    // The answer to "Salvare la relazione?", what the save dialog does, and whether the program
    // may then end.
    enum class Salva { No, Annulla, Si, SiMaAnnullato };
    struct Caso {
        Salva risposta;
        bool chiusa;
    };
    for (const Caso& k : {Caso{Salva::Annulla, false}, Caso{Salva::No, true}, Caso{Salva::Si, true},
                          Caso{Salva::SiMaAnnullato, false}}) {
        Banco b;
        b.vista->PrimaDiChiudere([&b] { return b.datiOutput.ChiudiRelazione(); });
        UnaVoce(b);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("relazione.rtf"));
        // Every 20 ms, whatever modal window is up gets its answer, in whatever order they come.
        QString domanda;
        QTimer pilota;
        pilota.setInterval(20);
        connect(&pilota, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                domanda = box->text();
                QCOMPARE(box->button(QMessageBox::Yes)->text(), QString::fromUtf8("&Sì"));
                QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("&Annulla"));
                box->button(k.risposta == Salva::No        ? QMessageBox::No
                            : k.risposta == Salva::Annulla ? QMessageBox::Cancel
                                                           : QMessageBox::Yes)
                    ->click();
                return;
            }
            for (QWidget* t : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QFileDialog*>(t);
                if (!d || !d->isVisible()) continue;
                if (k.risposta == Salva::SiMaAnnullato) return d->reject();
                // The dialog reads its folder in the background and may reset the name meanwhile.
                d->selectFile(file);
                if (auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nome->setText(file);
                QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
            }
        });
        pilota.start();
        QCOMPARE(b.vista->close(), k.chiusa);
        QCOMPARE(domanda, QStringLiteral("Salvare la relazione?"));
        QCOMPARE(QFile::exists(file), k.risposta == Salva::Si);
        QCOMPARE(b.m->Form_DatiOutput.DaSalvare, k.risposta != Salva::Si);
    }

    // Nothing to lose: a report saved, or never written, closes without a question.
    Banco b;
    b.vista->PrimaDiChiudere([&b] { return b.datiOutput.ChiudiRelazione(); });
    UnaVoce(b);
    QTemporaryDir dir;
    QVERIFY(b.datiOutput.SalvaSu(dir.filePath(QStringLiteral("r.rtf"))));
    QVERIFY(b.vista->close());
    // The user's own edit after the save counts as unsaved.
    b.datiOutput.RichEdit().moveCursor(QTextCursor::End);
    QTest::keyClicks(&b.datiOutput.RichEdit(), QStringLiteral(" visto"));
    QVERIFY(b.m->Form_DatiOutput.DaSalvare);
    QVERIFY(b.dialoghi.errori.empty());
}

void TestViste::laPaginaStampataTieneOgniRiga() {
    Banco b;
    UnaVoce(b);
    QPrinter& stampante = b.datiOutput.StampanteRelazione();
    QCOMPARE(stampante.pageLayout().pageSize().id(), QPageSize::A4);
    QTemporaryDir dir;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(dir.filePath(QStringLiteral("relazione.pdf")));
    // Between the side margins of 1,5 cm on A4 the 79 columns in 12 pt of the first entry take a
    // little less than their size, as in the saved file; on the narrower A5 the page scales further.
    const QMarginsF margini = stampante.pageLayout().margins(QPageLayout::Millimeter);
    QVERIFY(margini.left() >= 15 - 0.01 && margini.right() >= 15 - 0.01);
    struct Caso {
        QPageSize::PageSizeId carta;
        double scalaMin, scalaMax;
    };
    for (const Caso& k : {Caso{QPageSize::A4, 0.85, 1}, Caso{QPageSize::A5, 0.5, 0.75}}) {
        stampante.setPageSize(QPageSize(k.carta));
        const Impaginazione pagine = ImpaginaPerStampa(*b.datiOutput.RichEdit().document(), stampante);
        QVERIFY2(pagine.scala >= k.scalaMin && pagine.scala <= k.scalaMax, qPrintable(QString::number(pagine.scala)));
        int righe = 0;
        for (QTextBlock r = pagine.copia->begin(); r.isValid(); r = r.next()) {
            QVERIFY2(r.layout()->lineCount() <= 1, qPrintable(r.text()));
            ++righe;
        }
        QVERIFY(righe > 20);
        QVERIFY(!pagine.copia->find(QString::fromUtf8("30 N/mm²")).isNull());
        QVERIFY(b.datiOutput.StampaSu(stampante));
    }
}

void TestViste::intestazioneRiepilogoEFigureNellaRelazione() {
    Banco b;
    FinestraDatiOutput& out = b.datiOutput;
    // "Intestazione...": typed into its fields, kept by OK.
    SulDialogoModale([&](QWidget* d) {
        for (auto [nome, testo] : {std::pair{"Edit_Progetto", "Scuola Verdi"}, std::pair{"Edit_Elemento", "Trave T1"},
                                   std::pair{"Edit_Data", "1/1/2027"}})
            QTest::keyClicks(d->findChild<QLineEdit*>(QString::fromLatin1(nome)), QString::fromLatin1(testo));
        auto* pulsanti = d->findChild<QDialogButtonBox*>();
        QTest::mouseClick(pulsanti->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    out.findChild<QAction*>(QStringLiteral("Intestazione"))->trigger();
    QCOMPARE(b.m->Form_DatiOutput.Intestazione.Progetto, std::string("Scuola Verdi"));
    QCOMPARE(b.m->Form_DatiOutput.Intestazione.Elemento, std::string("Trave T1"));
    // "Annulla" keeps them.
    SulDialogoModale([&](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("Edit_Progetto")), QStringLiteral(" bis"));
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    out.findChild<QAction*>(QStringLiteral("Intestazione"))->trigger();
    QCOMPARE(b.m->Form_DatiOutput.Intestazione.Progetto, std::string("Scuola Verdi"));

    // "Stampa": the fields at the top, the drawing painted as a figure after the entry.
    UnaVoce(b);
    QTextDocument& doc = *out.RichEdit().document();
    QVERIFY(doc.toPlainText().contains(QStringLiteral("Progetto ............................... : Scuola Verdi")));
    QVERIFY(doc.toPlainText().contains(QStringLiteral("Figura 1 - Sezione e zona compressa")));
    const std::vector<Riga> righe = Righe(doc, out.FormatoVista());
    const Immagine* figura = nullptr;
    for (const Riga& r : righe)
        for (const Pezzo& p : r)
            if (p.immagine) figura = p.immagine.get();
    QVERIFY(figura);
    QCOMPARE(figura->larghezza, 375);
    QCOMPARE(figura->altezza, 400);
    const QImage letta = QImage::fromData(QByteArray(figura->png.data(), static_cast<qsizetype>(figura->png.size())), "PNG");
    QCOMPARE(letta.size(), QSize(375, 400));
    QVERIFY(letta.pixelColor(0, 0) != letta.pixelColor(187, 200) || letta.pixelColor(5, 5) != QColor(Qt::black));
    // "Figure" off: the next entry without one.
    out.findChild<QAction*>(QStringLiteral("Figure"))->trigger();
    QVERIFY(!b.m->Form_DatiOutput.Figure);
    b.Clic("Button_Stampa");
    QCOMPARE(doc.toPlainText().count(QStringLiteral("Figura ")), 1);

    // "Riepilogo": the two entries' checks.
    out.findChild<QAction*>(QStringLiteral("Riepilogo"))->trigger();
    const QString testo = doc.toPlainText();
    QVERIFY(testo.contains(QStringLiteral("RIEPILOGO DELLE VERIFICHE")));
    QCOMPARE(testo.count(QStringLiteral("TA tensioni cls")), 2);

    // Saved: the picture in the RTF, the header on every page; printed: the same header, and the
    // page numbers in the footer.
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("r.rtf"));
    QVERIFY(out.SalvaSu(rtf));
    QFile f(rtf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray contenuto = f.readAll();
    QVERIFY(contenuto.contains("{\\pict\\pngblip\\picw375\\pich400"));
    QVERIFY(contenuto.contains("{\\header\\pard\\plain\\qc\\f0\\fs16\\cf1 Scuola Verdi - Trave T1 - 1/1/2027\\par}"));
    QVERIFY(contenuto.contains("\\fldinst NUMPAGES"));
    QPrinter& stampante = out.StampanteRelazione();
    stampante.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    stampante.setOutputFileName(pdf);
    QVERIFY(out.StampaSu(stampante));
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v pdftotext >/dev/null")}) == 0) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QString stampato = QString::fromUtf8(p.readAllStandardOutput());
        const int pagine = stampato.count(QChar('\f')) + (stampato.endsWith(QChar('\f')) ? 0 : 1);
        QVERIFY2(stampato.contains(QStringLiteral("Pagina 1 di %1").arg(pagine)), qPrintable(stampato.left(400)));
        QVERIFY(stampato.contains(QStringLiteral("Scuola Verdi - Trave T1 - 1/1/2027")));
    }
}

void TestViste::domandeEDialoghiInItaliano() {
    DialoghiQt dialoghi;
    QStringList pulsanti;
    SulDialogoModale([&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        QVERIFY(box);
        pulsanti << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    QVERIFY(!dialoghi.Domanda(DomandaCancellaStampe));
    QCOMPARE(pulsanti, (QStringList{QString::fromUtf8("&Sì"), QStringLiteral("&No")}));

    // Qt's own dialogs, when its Italian translations are installed.
    const QDir traduzioni(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!traduzioni.exists(QStringLiteral("qtbase_it.qm"))) QSKIP("Qt's Italian translations are not installed");
    QVERIFY(CaricaTraduzioniItaliane(*QCoreApplication::instance()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
}

void TestViste::schedaNTCVerificaEDisegnaIlDominio() {
    Banco b;
    for (auto [nome, testo] : {std::pair{"Edit_LarghAnima", "30"}, {"Edit_AltAnima", "50"}, {"Edit_ArmSuperiore", "10"},
                               {"Edit_CoprifSup", "4"}, {"Edit_ArmInferiore", "10"}, {"Edit_CoprifInf", "4"}})
        b.Digita(nome, QString::fromLatin1(testo));
    auto* schede = b.Trova<QTabWidget>("PageControl_SchedeVerifica");
    QCOMPARE(schede->tabText(1), QStringLiteral("Combinazioni"));
    QCOMPARE(schede->tabText(2), QStringLiteral("Verifiche NTC 2018"));
    QCOMPARE(schede->tabText(3), QStringLiteral("Sezione generica"));
    QCOMPARE(schede->tabText(4), QStringLiteral("Informazioni"));
    schede->setCurrentIndex(2);
    QCOMPARE(b.m->PageControl_SchedeVerifica, 2);
    QVERIFY(b.Trova<QLabel>("Label_RiepilogoSezione")->text().startsWith(QStringLiteral("Sezione Rettangolare 30 × 50 cm")));
    QCOMPARE(b.Trova<QComboBox>("ComboBox_ClasseNTC")->currentText(), QStringLiteral("C25/30"));
    QCOMPARE(b.Testo("Edit_fcd"), QStringLiteral("14,17"));
    QVERIFY(!b.Trova<QPushButton>("Button_StampaNTC")->isEnabled());

    b.Digita("Edit_MEd", QStringLiteral("150"));
    b.Digita("Edit_NEd", QStringLiteral("200"));
    b.Clic("Button_VerificaNTC");
    QCOMPARE(b.Testo("Edit_MRd"), QStringLiteral("208,56"));
    QCOMPARE(b.Testo("Edit_Esito"), QStringLiteral("Verificata"));
    QVERIFY(b.Trova<QPushButton>("Button_StampaNTC")->isEnabled());
    // The tab's own drawing area shows the domain's fill.
    const QImage area = b.vista->AreaDisegnoNTC().grab().toImage();
    int campitura = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) campitura += area.pixelColor(x, y) == QColor(214, 232, 255);
    QVERIFY(campitura > 5000);

    b.Digita("Edit_MEd", QStringLiteral("300"));
    QVERIFY(b.Testo("Edit_Esito").isEmpty());
    b.Clic("Button_VerificaNTC");
    QCOMPARE(Sfondo(b.Trova<QLineEdit>("Edit_Esito")), QColor(255, 0, 0));
    QCOMPARE(Sfondo(b.Trova<QLineEdit>("Edit_MRd")), QColor(255, 0, 0));
    b.Clic("Button_StampaNTC");
    QVERIFY(b.datiOutput.RichEdit().toPlainText().contains(QStringLiteral("NON VERIFICATA")));

    // Shear and cracking, in the scrolling column: the stirrups and the SLE inputs drive their blocks.
    b.Digita("Edit_MEd", QStringLiteral("150"));
    b.Digita("Edit_VEd", QStringLiteral("300"));
    b.Digita("Edit_MSLE", QStringLiteral("100"));
    QCOMPARE(b.Trova<QComboBox>("ComboBox_DiamStaffe")->currentText(), QStringLiteral("8"));
    Scegli(b.Trova<QComboBox>("ComboBox_Ambiente"), 2);
    QCOMPARE(b.m->SchedaNTC->ComboBox_Ambiente.Text, "molto aggressivo");
    b.Clic("Button_VerificaNTC");
    QCOMPARE(b.Testo("Edit_VRdc"), QStringLiteral("99,77"));  // with NEd = 200 kN: + 0,15·1,333·300·460
    QCOMPARE(b.Testo("Edit_EsitoTaglio"), QStringLiteral("non verificata"));
    QCOMPARE(Sfondo(b.Trova<QLineEdit>("Edit_EsitoTaglio")), QColor(255, 0, 0));
    QCOMPARE(b.Testo("Edit_wk"), QStringLiteral("0,176"));
    QCOMPARE(b.Testo("Edit_wlim"), QStringLiteral("0,200"));
    QCOMPARE(b.Testo("Edit_EsitoFess"), QStringLiteral("Verificata"));
    Scegli(b.Trova<QComboBox>("ComboBox_DiamStaffe"), 5);  // 16 mm
    QVERIFY(b.Testo("Edit_EsitoTaglio").isEmpty());
    b.Clic("Button_VerificaNTC");
    QCOMPARE(b.Testo("Edit_EsitoTaglio"), QStringLiteral("verificata con le staffe"));
    // Every field of the column lies inside it, one under the other.
    auto* colonna = b.Trova<QScrollArea>("ScrollBox_RisultatiNTC");
    QVERIFY(colonna && colonna->widget());
    for (const char* nome : {"Edit_Esito", "Edit_EsitoTaglio", "Edit_EsitoFess", "Label_NotaFessurazione"}) {
        auto* w = b.Trova<QWidget>(nome);
        const QRect r(w->mapTo(colonna->widget(), QPoint(0, 0)), w->size());
        QVERIFY2(colonna->widget()->rect().contains(r), nome);
        QVERIFY2(r.right() < colonna->viewport()->width(), nome);
    }
    b.Clic("Button_StampaNTC");
    const QString relazione = b.datiOutput.RichEdit().toPlainText();
    QVERIFY(relazione.contains(QStringLiteral("Verifica SLU a taglio")));
    QVERIFY(relazione.contains(QStringLiteral("Verifica SLE di fessurazione")));
    QVERIFY(b.dialoghi.errori.empty());
}

void TestViste::bloccoDuttilitaMostraLaCurva() {
    Banco b;
    for (auto [nome, testo] : {std::pair{"Edit_LarghAnima", "30"}, {"Edit_AltAnima", "50"}, {"Edit_ArmSuperiore", "10"},
                               {"Edit_CoprifSup", "4"}, {"Edit_ArmInferiore", "10"}, {"Edit_CoprifInf", "4"}})
        b.Digita(nome, QString::fromLatin1(testo));
    b.Trova<QTabWidget>("PageControl_SchedeVerifica")->setCurrentIndex(2);
    b.Digita("Edit_MEd", QStringLiteral("150"));
    b.Digita("Edit_NEd", QStringLiteral("400"));
    // The box, the confinement's choice and a typed σ2 reach the model through the factory's widgets.
    QVERIFY(!b.Trova<QLineEdit>("Edit_Sigma2")->isEnabled());
    b.Trova<QCheckBox>("CheckBox_Duttilita")->click();
    QVERIFY(b.m->SchedaNTC->BloccoDuttilita.CheckBox_Duttilita.Checked);
    Scegli(b.Trova<QComboBox>("ComboBox_Confinamento"), 1);
    QVERIFY(b.Trova<QLineEdit>("Edit_Sigma2")->isEnabled());
    b.Digita("Edit_Sigma2", QStringLiteral("0,5"));
    b.Digita("Edit_b0", QStringLiteral("22"));
    b.Digita("Edit_h0", QStringLiteral("42"));
    b.Digita("Edit_q0", QStringLiteral("8"));
    b.Digita("Edit_T1", QStringLiteral("0,8"));
    b.Digita("Edit_TC", QStringLiteral("0,5"));
    b.Clic("Button_VerificaNTC");
    QCOMPARE(b.Testo("Edit_NEdDuttilita"), QStringLiteral("400,00"));
    QCOMPARE(b.Testo("Edit_Mu"), QStringLiteral("7,81"));
    QCOMPARE(b.Testo("Edit_MuDom"), QStringLiteral("18,00"));
    QCOMPARE(b.Testo("Edit_EsitoDuttilita"), QStringLiteral("Non verificata"));
    QCOMPARE(Sfondo(b.Trova<QLineEdit>("Edit_EsitoDuttilita")), QColor(255, 0, 0));
    QVERIFY(!b.Testo("Edit_ChiU").isEmpty());
    // The chart is painted: the curve's blue among its pixels.
    auto* grafico = b.Trova<QWidget>("PaintBox_Duttilita");
    const QImage immagine = grafico->grab().toImage();
    int bianchi = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) bianchi += immagine.pixelColor(x, y) == QColor(255, 255, 255);
    QVERIFY(bianchi > 0 && bianchi < immagine.width() * immagine.height());
    // Inside the scrolling column, under the other blocks.
    auto* colonna = b.Trova<QScrollArea>("ScrollBox_RisultatiNTC");
    const QRect r(grafico->mapTo(colonna->widget(), QPoint(0, 0)), grafico->size());
    QVERIFY(colonna->widget()->rect().contains(r));
    b.Clic("Button_StampaNTC");
    QVERIFY(b.datiOutput.RichEdit().toPlainText().contains(QStringLiteral("Duttilità in curvatura")));
}

void TestViste::bloccoDuttilitaNellaSchedaSezione() {
    Banco b;
    b.Trova<QTabWidget>("PageControl_SchedeVerifica")->setCurrentIndex(3);
    TSchedaSezione& t = *b.m->SchedaSezione;
    b.Digita("Edit_NEdSez", QStringLiteral("300"));
    b.Digita("Edit_MEdxSez", QStringLiteral("40"));
    // Shut, its box alone shows in the scrolling column; on, the curve is drawn.
    auto* casella = b.Trova<QCheckBox>("CheckBox_DuttilitaSez");
    QVERIFY(casella && casella->isVisible());
    QVERIFY(!t.BloccoDuttilita.Attivo());
    casella->click();
    QVERIFY(t.BloccoDuttilita.Attivo());
    QVERIFY(!b.Trova<QLineEdit>("Edit_Sigma2Sez")->isEnabled());
    Scegli(b.Trova<QComboBox>("ComboBox_ConfinamentoSez"), 1);
    QVERIFY(b.Trova<QLineEdit>("Edit_Sigma2Sez")->isEnabled());
    b.Digita("Edit_Sigma2Sez", QStringLiteral("0,5"));
    b.Digita("Edit_b0Sez", QStringLiteral("22"));
    b.Digita("Edit_h0Sez", QStringLiteral("42"));
    b.Clic("Button_VerificaSezione");
    QCOMPARE(b.Testo("Edit_NEdDuttilitaSez"), QStringLiteral("300,00"));
    QVERIFY(!b.Testo("Edit_MuSez").isEmpty());
    auto* grafico = b.Trova<QWidget>("PaintBox_DuttilitaSez");
    auto* colonna = b.Trova<QScrollArea>("ScrollBox_DuttilitaSezione");
    QVERIFY(grafico && colonna);
    const QRect r(grafico->mapTo(colonna->widget(), QPoint(0, 0)), grafico->size());
    QVERIFY(colonna->widget()->rect().contains(r));
    // The NTC tab's block is its own.
    QVERIFY(!b.m->SchedaNTC->BloccoDuttilita.Attivo());
    casella->click();
    QVERIFY(!t.BloccoDuttilita.Attivo());
    QVERIFY(b.Testo("Edit_MuSez").isEmpty());
}

void TestViste::opzioniNTCRifiutaUnCoefficienteFuoriCampo() {
    Banco b;
    b.Trova<QTabWidget>("PageControl_SchedeVerifica")->setCurrentIndex(2);
    bool apertoDopoOk = false, predefinito = false;
    SulDialogoModale([&](QWidget* d) {
        auto* gc = d->findChild<QLineEdit*>(QStringLiteral("Edit_GammaC"));
        gc->selectAll();
        QTest::keyClicks(gc, QStringLiteral("0,5"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
        apertoDopoOk = d->isVisible();
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Default")), Qt::LeftButton);
        predefinito = gc->text() == QStringLiteral("1,5");
        gc->selectAll();
        QTest::keyClicks(gc, QStringLiteral("2"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
    });
    b.Clic("Button_OpzioniNTC");
    QVERIFY(apertoDopoOk);
    QVERIFY(predefinito);
    QCOMPARE(b.dialoghi.avvisi,
             std::vector<std::string>{"Attenzione: il coefficiente \u03b3c deve essere compreso tra 1 e 2"});
    QCOMPARE(b.m->SchedaNTC->Form_OpzioniNTC.Opzioni().gamma_c, 2.0);
    QCOMPARE(b.Testo("Edit_fcd"), QStringLiteral("10,63"));
}

void TestViste::combinazioniIncollateVerificateEDoppioClic() {
    Banco b;
    b.Rettangolo30x50("60");
    auto* schede = b.Trova<QTabWidget>("PageControl_SchedeVerifica");
    schede->setCurrentIndex(1);
    QCOMPARE(b.m->PageControl_SchedeVerifica, 1);
    auto* tabella = b.Trova<QTableWidget>("TableWidget_Combinazioni");
    QVERIFY(tabella);
    QVERIFY(!b.Trova<QPushButton>("Button_RimuoviRiga")->isEnabled());

    // Ctrl+V of a block copied from a spreadsheet; a bad one is refused with its message.
    QApplication::clipboard()->setText(QStringLiteral("Nome\tM\tN\tT\nQ1\t100\t0\t80\nQ3\t180\t-40\t60\n"));
    tabella->setFocus();
    QTest::keySequence(tabella, QKeySequence::Paste);
    QCOMPARE(tabella->rowCount(), 2);
    QCOMPARE(tabella->item(1, 1)->text(), QStringLiteral("180"));
    QApplication::clipboard()->setText(QStringLiteral("Q\tx\t0\t0"));
    QTest::keySequence(tabella, QKeySequence::Paste);
    QCOMPARE(tabella->rowCount(), 2);
    QCOMPARE(b.dialoghi.avvisi.size(), std::size_t{1});
    QVERIFY(b.dialoghi.avvisi[0].find("riga 1, colonna \"M (kNm)\": 'x'") != std::string::npos);

    // Ins adds a row after the selected one; a cell typed in place reaches the model.
    tabella->setCurrentCell(1, 0);
    QTest::keyClick(tabella, Qt::Key_Insert);
    QCOMPARE(tabella->rowCount(), 3);
    QCOMPARE(b.m->SchedaCombinazioni->RigaCorrente, 2);
    tabella->item(2, 1)->setText(QStringLiteral("-150"));
    QTRY_COMPARE(b.m->SchedaCombinazioni->Righe[2].M, std::string("-150"));
    QTest::keyClick(tabella, Qt::Key_Delete);
    QCOMPARE(tabella->rowCount(), 2);

    b.Clic("Button_VerificaTutte");
    QCOMPARE(b.m->SchedaCombinazioni->Risultati.size(), std::size_t{2});
    QCOMPARE(tabella->item(1, 5)->text(), QStringLiteral("13,08"));  // σc sup of Q3, above its limit
    QVERIFY(tabella->item(1, 5)->background().color() == QColor(255, 0, 0));
    QVERIFY(tabella->item(1, 0)->font().bold());  // the governing row
    QVERIFY(b.Trova<QLabel>("Label_Governante")->text().startsWith(QStringLiteral("Combinazione governante: Q3")));
    QVERIFY(b.Trova<QPushButton>("Button_StampaCombinazioni")->isEnabled());

    // A double click takes the row to the first tab and verifies it there.
    const QRect r = tabella->visualItemRect(tabella->item(0, 2));
    QTest::mouseClick(tabella->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(tabella->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QCOMPARE(schede->currentIndex(), 0);
    QCOMPARE(b.Testo("Edit_Momento"), QStringLiteral("100"));
    QCOMPARE(b.Testo("Edit_AsseNeutro"), QStringLiteral("14,49"));
    QVERIFY(b.dialoghi.errori.empty());
}

// The generic section's tab: its grids show the model, a cell typed and Ins, Canc, Ctrl+Z reach it,
// "Verifica" fills the results.
void TestViste::schedaSezioneGriglieEVerifica() {
    Banco b;
    auto* schede = b.Trova<QTabWidget>("PageControl_SchedeVerifica");
    schede->setCurrentIndex(3);
    QCOMPARE(b.m->PageControl_SchedeVerifica, 3);
    TSchedaSezione& t = *b.m->SchedaSezione;
    auto* barre = b.Trova<QTableWidget>("Griglia_Barre");
    QVERIFY(barre);
    QCOMPARE(barre->rowCount(), static_cast<int>(t.Griglia_Barre.Righe.size()));
    QCOMPARE(barre->columnCount(), 3);
    QCOMPARE(barre->item(0, 2)->text(), QStringLiteral("16"));
    barre->item(0, 2)->setText(QStringLiteral("20"));
    QCOMPARE(t.Griglia_Barre.Righe[0][2].Testo, std::string("20"));
    barre->setFocus();
    barre->setCurrentCell(1, 0);
    QTest::keyClick(barre, Qt::Key_Insert);
    QCOMPARE(barre->rowCount(), 5);
    QCOMPARE(t.Griglia_Barre.Righe.size(), std::size_t{5});
    QTest::keyClick(barre, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(barre, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(barre->rowCount(), 4);
    QCOMPARE(barre->item(0, 2)->text(), QStringLiteral("16"));
    QVERIFY(b.Trova<QWidget>("PaintBox_Sezione"));
    b.Digita("Edit_NEdSez", QStringLiteral("300"));
    b.Digita("Edit_MEdxSez", QStringLiteral("40"));
    b.Clic("Button_VerificaSezione");
    QCOMPARE(b.Testo("Edit_EsitoSez"), QStringLiteral("Verificata"));
    QVERIFY(b.Trova<QPushButton>("Button_StampaSezione")->isEnabled());
    // The drawing area paints the section: something other than white in its middle row.
    auto* area = b.Trova<QWidget>("PaintBox_Sezione");
    const QImage immagine = area->grab().toImage();
    bool disegnata = false;
    for (int x = 0; x < immagine.width() && !disegnata; ++x)
        disegnata = immagine.pixelColor(x, immagine.height() / 2) != QColor(Qt::white);
    QVERIFY(disegnata);
    // "Modello...": the dialog's OK replaces the section (its default rectangle and bars).
    prova::SulDialogoModale([](QWidget* d) {
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("BitBtn_Ok"));
        QVERIFY(ok);
        ok->click();
    });
    b.Clic("Button_ModelloSezione");
    QCOMPARE(b.Testo("Edit_EsitoSez"), QString());
    QVERIFY(b.Trova<QPushButton>("Button_Annulla")->isEnabled());
}

QTEST_MAIN(TestViste)
#include "test_viste.moc"

