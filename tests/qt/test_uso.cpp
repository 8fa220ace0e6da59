// The window as a user drives it: mouse wheel, typing, access keys, window size.
#include "banco_qt.h"
#include "graphics/canvas_finestra.h"
#include "qt/dialoghi_qt.h"
#include "qt/finestra_dati_output.h"
#include "qt/finestra_main.h"
#include "qt/finestre_qt.h"
#include "qt/programma.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTimer>
#include <QWheelEvent>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace velmor;
using namespace velmor::qt;

namespace {

using prova::DialoghiScritti;
using prova::SulDialogoModale;

// The program's parts, with scripted message boxes (or the real ones), the window active.
template <class D = DialoghiScritti>
struct Banco : prova::BancoQt<D> {
    Banco() {
        this->vista->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this->vista.get()));
    }
    // The template keyword is required because Trova is a member template of a base that depends
    // on D. Index 0 is the first tab and 2 the NTC tab.
    void Scheda(int i) { this->template Trova<QTabWidget>("PageControl_SchedeVerifica")->setCurrentIndex(i); }
};

// One notch of the wheel, down, at the middle of w, as the window system sends it.
void Rotella(QWidget* w) {
    const QPointF centro(w->width() / 2.0, w->height() / 2.0);
    // The angle is in eighths of a degree, so 120 is the usual 15° notch; the minus sign turns the
    // wheel towards the user, which moves a list to its next entry and scrolls an area down.
    QWheelEvent evento(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&evento);
    QApplication::sendEvent(w, &evento);
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its bench or dialogs
// afresh, so no test relies on what another has left behind.
class TestUso : public QObject {
    Q_OBJECT

private slots:
    void laRotellaGiraSoloLaListaConIlFuoco();
    void ilTestoDigitatoNelleListeRestaComeDigitato();
    void laFinestraSiAllargaEOgniSchedaPrendeLoSpazio();
    void tastiDiAccessoEInvioNelleSchede();
    void leDomandeRispondonoASNA();
    void unNumeroSbagliatoNonFermaLaDigitazione();
};

// The same notch is sent to one list without and then with the focus, and afterwards to the lists
// of two tabs and of a dialog. A list that refuses the wheel must also let the event go on to its
// parents, or the column could not scroll.
void TestUso::laRotellaGiraSoloLaListaConIlFuoco() {
    Banco<> b;
    b.Scheda(2);
    b.Digita("Edit_MEd", QStringLiteral("10"));
    b.Clic("Button_VerificaNTC");
    // A verdict has to be on show before the wheel turns: the second look at this field then tells
    // whether the notch disturbed the results.
    QCOMPARE(b.Testo("Edit_Esito"), QStringLiteral("Verificata"));
    auto* staffe = b.Trova<QComboBox>("ComboBox_DiamStaffe");
    auto* colonna = b.Trova<QScrollArea>("ScrollBox_RisultatiNTC");
    colonna->ensureWidgetVisible(staffe);
    const int indice = staffe->currentIndex();
    // Read after ensureWidgetVisible, which may itself scroll the column, so that a later
    // difference comes from the wheel alone.
    const int scorrimento = colonna->verticalScrollBar()->value();
    QVERIFY(!staffe->hasFocus());
    Rotella(staffe);
    // The list stays, the results stay, the column scrolls.
    QCOMPARE(staffe->currentIndex(), indice);
    QCOMPARE(b.Testo("Edit_Esito"), QStringLiteral("Verificata"));
    QVERIFY(colonna->verticalScrollBar()->value() > scorrimento);
    // With the focus the list takes the wheel.
    staffe->setFocus();
    QVERIFY(staffe->hasFocus());
    Rotella(staffe);
    // One notch is one entry. This needs the stirrup list to stand on an entry other than its
    // last.
    QCOMPARE(staffe->currentIndex(), indice + 1);

    // Every list of every tab, and of the dialogs, keeps its choice under a wheel without the focus.
    b.vista->setFocus();
    for (int scheda : {0, 2}) {
        b.Scheda(scheda);
        for (QComboBox* c : b.vista->findChildren<QComboBox*>()) {
            // isVisibleTo leaves out the lists on the pages that are not current, which the tab
            // widget hides. The list with the focus is skipped because it may rightly change.
            if (!c->isVisibleTo(b.vista.get()) || c->hasFocus()) continue;
            const int prima = c->currentIndex();
            Rotella(c);
            QVERIFY2(c->currentIndex() == prima, qPrintable(c->objectName()));
            // StrongFocus takes the focus from Tab and from a click, but not from the wheel. With
            // WheelFocus a notch could hand the list the focus, and the following one would change
            // the choice.
            QCOMPARE(c->focusPolicy(), Qt::StrongFocus);
        }
    }
    b.Scheda(0);
    // Counts the lists really tried, so that a dialog without any, or one that was not reached,
    // cannot pass as a success.
    int viste = 0;
    // Set up before the click that opens the dialog: once the modal dialog is running, the test
    // function cannot go on until it closes.
    SulDialogoModale([&](QWidget* d) {
        // A failed QVERIFY2 returns from this lambda only. The guard presses the button on that
        // way out too; otherwise the dialog would stay open and hold the test.
        const auto chiudi = qScopeGuard(
            [d] { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Abort")), Qt::LeftButton); });
        for (QComboBox* c : d->findChildren<QComboBox*>()) {
            if (c->hasFocus()) continue;
            const QString prima = c->currentText();
            Rotella(c);
            QVERIFY2(c->currentText() == prima, qPrintable(c->objectName()));
            ++viste;
        }
    });
    b.Clic("Button_OpzioniPTF");
    QVERIFY(viste > 0);
}

// Click the count box, then the box, Ctrl+A and "16"; then End, two Backspaces and "16": the box
// reads 16 each time, in every calculator, the model with it.
void TestUso::ilTestoDigitatoNelleListeRestaComeDigitato() {
    // Shared by both dialogs through the lambda's capture; the total is checked at the end.
    Banco<> b;
    int provate = 0;
    // Typing "16" passes through "1", and the second round also through an empty text. The box
    // must neither complete the "1" to a longer entry of its list nor put back an old value while
    // the user is still typing.
    auto provaOgni = [&](QWidget* d) {
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        const QList<QComboBox*> liste = d->findChildren<QComboBox*>();
        QVERIFY(liste.size() >= 8);
        for (QComboBox* c : liste) {
            QVERIFY(c->isEditable());
            QLineEdit* riga = c->lineEdit();
            // Another box is clicked first, so that the click on this one really moves the focus
            // into it. The front box uses the back one as its partner, the others use the front.
            QComboBox* altra = liste.front() == c ? liste.back() : liste.front();
            QTest::mouseClick(altra->lineEdit(), Qt::LeftButton);
            QTest::mouseClick(riga, Qt::LeftButton);
            QVERIFY2(riga->hasFocus(), qPrintable(c->objectName()));
            QTest::keyClick(riga, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(riga, QStringLiteral("16"));
            QVERIFY2(c->currentText() == QStringLiteral("16"), qPrintable(c->objectName() + " " + c->currentText()));
            QTest::keyClick(riga, Qt::Key_End);
            QTest::keyClick(riga, Qt::Key_Backspace);
            QTest::keyClick(riga, Qt::Key_Backspace);
            // Emptied: named on the dialog's status line, the box marked, no message box.
            auto* stato = d->findChild<QLabel*>(QStringLiteral("StatusBar"));
            // Only the ending is compared, because the line begins with a name that changes from
            // box to box.
            QVERIFY2(stato->text().endsWith(QStringLiteral(": '' is not a valid integer value")), qPrintable(stato->text()));
            QVERIFY(!riga->toolTip().isEmpty());
            QTest::keyClicks(riga, QStringLiteral("16"));
            // The line must clear as soon as the text reads again, with no need to leave the box.
            QVERIFY(stato->text().isEmpty());
            QVERIFY2(c->currentText() == QStringLiteral("16"), qPrintable(c->objectName() + " " + c->currentText()));
            ++provate;
        }
    };
    // 16 Ø16 on top: the area that OK copies.
    SulDialogoModale([&](QWidget* d) {
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("BitBtn_Ok"));
        // Here the guard is also the action under test: OK is pressed as the lambda ends, after
        // the area has been compared, and the checks after the click rely on it.
        const auto chiudi = qScopeGuard([ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        provaOgni(d);
        // With each box at 16 the area is that of 32 bars, twice sixteen: 32 × π × 0,8² = 64,34
        // cm².
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Edit_AreaArmLongSup"))->text(), QStringLiteral("64,34"));
    });
    b.Clic("Button_CalcoloAreeArmature");
    QCOMPARE(b.m->Form_CalcoloAreaArmLongDoppia->ComboBox_PrimoDiamSup.Text, std::string("16"));
    QCOMPARE(b.Testo("Edit_ArmSuperiore"), QStringLiteral("64,34"));

    // The circular section's calculator.
    auto* forma = b.Trova<QComboBox>("ComboBox_TipoElemento");
    const int circolare = forma->findText(QStringLiteral("Circolare"), Qt::MatchContains);
    QVERIFY(circolare >= 0);
    forma->setCurrentIndex(circolare);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit forma->activated(circolare);
    SulDialogoModale([&](QWidget* d) {
        const auto chiudi = qScopeGuard(
            [d] { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Abort")), Qt::LeftButton); });
        provaOgni(d);
        // OK on a text that does not read: its message box, and the dialog stays open.
        QLineEdit* riga = d->findChild<QComboBox*>(QStringLiteral("ComboBox_SecondoDiam"))->lineEdit();
        riga->selectAll();
        QTest::keyClick(riga, Qt::Key_Backspace);
        // Emptying the box alone must bring no message; checked before OK, so that the one error
        // found afterwards is due to the click.
        QVERIFY(b.dialoghi.errori.empty());
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
        QCOMPARE(b.dialoghi.errori, std::vector<std::string>{"'' is not a valid integer value"});
        QVERIFY(d->isVisible());
        // The expected error is removed, so that the final check on an empty list covers the rest
        // of the test.
        b.dialoghi.errori.clear();
    });
    b.Clic("Button_CalcoloAreeArmature");
    // The total over both dialogs. A check that fails inside provaOgni leaves it early, and the
    // count then falls short as well.
    QCOMPARE(provate, 20);
    QVERIFY(b.dialoghi.errori.empty());
}

// Places are noted at the smallest size, compared after enlarging, and compared again after
// shrinking back. Expected sizes are written as the starting measure plus what the window has
// gained.
void TestUso::laFinestraSiAllargaEOgniSchedaPrendeLoSpazio() {
    Banco<> b;
    const QSize minima = b.vista->size();
    QCOMPARE(b.vista->minimumSize(), minima);
    QVERIFY(b.vista->maximumSize().width() > 2000);
    QVERIFY(b.vista->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* verifica = b.Trova<QWidget>("Button_Verifica");
    // Distance from the button's left edge to the window's right edge. It must stay the same when
    // the window widens, while the button's own x moves.
    const int dalBordo = b.vista->width() - verifica->mapTo(b.vista.get(), QPoint(0, 0)).x();
    const QPoint inizio = verifica->mapTo(b.vista.get(), QPoint(0, 0));

    // The width gained is spelled out below as 284, for the drawing and for the table, while the
    // height gained is worked out from minima. A new smallest width therefore means changing both
    // 284s.
    b.vista->resize(1280, 800);
    QCOMPARE(b.vista->size(), QSize(1280, 800));
    // The first tab: the drawing grows, the controls keep their places right of it.
    QCOMPARE(b.vista->AreaDisegno().size(), QSize(375 + 284, 400 + 800 - minima.height()));
    QCOMPARE(b.vista->width() - verifica->mapTo(b.vista.get(), QPoint(0, 0)).x(), dalBordo);
    QCOMPARE(verifica->mapTo(b.vista.get(), QPoint(0, 0)).y(), inizio.y());
    // The drawing fills the larger box to scale, centred: the area's border at its left and right edges.
    const QImage area = b.vista->AreaDisegno().grab().toImage();
    QCOMPARE(area.pixelColor(0, area.height() / 2), QColor(Qt::black));
    bool destro = false;
    // The right border may fall on any of the last four columns, so a few pixels lost in scaling
    // to whole pixels do not fail the test.
    for (int x = area.width() - 4; x < area.width(); ++x) destro |= area.pixelColor(x, area.height() / 2) == Qt::black;
    QVERIFY(destro);

    // The NTC tab at 1280 × 800: every block in sight, no scroll bar.
    b.Scheda(2);
    // Layout work may still be queued after the tab change; it has to run before any geometry is
    // read.
    QApplication::processEvents();
    auto* colonna = b.Trova<QScrollArea>("ScrollBox_RisultatiNTC");
    auto* pagina = b.Trova<QWidget>("TabSheet_SchedaNTC");
    QVERIFY(!colonna->verticalScrollBar()->isVisible());
    QVERIFY(!colonna->horizontalScrollBar()->isVisible());
    // A bar also counts as not visible when its page is hidden, so the zero range is the firmer
    // proof that the contents fit.
    QCOMPARE(colonna->verticalScrollBar()->maximum(), 0);
    // Direct children only: a geometry is relative to the widget's parent, so rectangles can be
    // compared just between siblings.
    for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        QVERIFY2(pagina->rect().contains(r), qPrintable(w->objectName()));
        for (QWidget* v : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (v != w) QVERIFY2(!r.intersects(v->geometry()), qPrintable(w->objectName() + " " + v->objectName()));
    }
    for (const char* nome : {"Edit_Esito", "Edit_EsitoTaglio", "Edit_EsitoFess", "Label_NotaFessurazione"}) {
        auto* w = b.Trova<QWidget>(nome);
        // The rectangle is brought into the viewport's coordinates, where a field scrolled out of
        // sight would fall outside.
        const QRect r(w->mapTo(colonna->viewport(), QPoint(0, 0)), w->size());
        QVERIFY2(colonna->viewport()->rect().contains(r), nome);
    }
    QVERIFY(b.vista->AreaDisegnoNTC().width() >= 375);

    // The combinations' table takes the room.
    auto* tabella = b.Trova<QWidget>("TableWidget_Combinazioni");
    QCOMPARE(tabella->width(), 978 + 284);
    QCOMPARE(tabella->height(), 330 + 800 - minima.height());

    // At any size the NTC tab's parts lie inside the page, none over another, the blocks inside
    // the results' area and none over another either.
    auto* blocchi = colonna->widget();
    // The sizes include a narrow tall window and a wide low one, where parts are most likely to
    // collide. Qt raises a requested size that is below the window's minimum.
    for (QSize dimensione : {QSize(1100, 600), QSize(1280, 700), QSize(1600, 900), QSize(1920, 1080),
                             QSize(1000, 1300), QSize(2500, 480), QSize(1200, 1000)}) {
        b.vista->resize(dimensione);
        QApplication::processEvents();
        const QString dove = QStringLiteral("%1 x %2 ").arg(dimensione.width()).arg(dimensione.height());
        const QList<QWidget*> parti = pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : parti) {
            QVERIFY2(pagina->rect().contains(w->geometry()), qPrintable(dove + w->objectName()));
            for (QWidget* v : parti)
                if (v != w) QVERIFY2(!w->geometry().intersects(v->geometry()), qPrintable(dove + w->objectName()));
        }
        const QList<QWidget*> gruppi = blocchi->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* g : gruppi) {
            QVERIFY2(blocchi->rect().contains(g->geometry()), qPrintable(dove + g->objectName()));
            for (QWidget* h : gruppi)
                if (h != g) QVERIFY2(!g->geometry().intersects(h->geometry()), qPrintable(dove + g->objectName()));
        }
        // The blocks may be taller than the viewport, and then scroll, but not wider.
        QVERIFY2(blocchi->width() <= colonna->viewport()->width(), qPrintable(dove));
    }

    // Back to the smallest size, every place as at first.
    b.vista->resize(minima);
    // Exact equality after so many sizes shows that rounding does not pile up from one resize to
    // the next.
    QCOMPARE(b.vista->AreaDisegno().size(), QSize(375, 400));
    QCOMPARE(verifica->mapTo(b.vista.get(), QPoint(0, 0)), inizio);
    QCOMPARE(colonna->geometry(), QRect(688, 50, 302, 360));
    QCOMPARE(b.vista->AreaDisegnoNTC().geometry(), QRect(3, 8, 375, 400));
}

void TestUso::tastiDiAccessoEInvioNelleSchede() {
    Banco<> b;
    struct Caso {
        const char* nome;
        const char* testo;
    };
    // The ampersand marks the access letter. "Verifica &tutte" uses T because V is already taken
    // by "&Verifica" on the NTC tab.
    for (const Caso& k : {Caso{"Button_VerificaNTC", "&Verifica"}, Caso{"Button_StampaNTC", "&Stampa"},
                          Caso{"Button_OpzioniNTC", "&Opzioni NTC"}, Caso{"Button_VerificaTutteNTC", "Verifica &tutte"},
                          Caso{"Button_AggiungiRiga", "&Aggiungi riga"}, Caso{"Button_RimuoviRiga", "&Rimuovi riga"},
                          Caso{"Button_ImportaCSV", "&Importa CSV..."}, Caso{"Button_VerificaTutte", "&Verifica tutte"},
                          Caso{"Button_StampaCombinazioni", "&Stampa"}})
        QCOMPARE(b.Trova<QAbstractButton>(k.nome)->text(), QString::fromUtf8(k.testo));
    // Within each tab no letter twice, nor the menu's F.
    for (const char* scheda : {"TabSheet_SchedaNTC", "TabSheet_SchedaCombinazioni"}) {
        // The list starts with the menu's Alt+F, so a button using F fails like any other
        // duplicate.
        QList<QKeySequence> tasti{QKeySequence::mnemonic(QStringLiteral("&File"))};
        for (QAbstractButton* w : b.Trova<QWidget>(scheda)->findChildren<QAbstractButton*>()) {
            const QKeySequence tasto = QKeySequence::mnemonic(w->text());
            if (tasto.isEmpty()) continue;
            QVERIFY2(!tasti.contains(tasto), qPrintable(w->text()));
            tasti << tasto;
        }
        // Five means the menu's key and at least four buttons, so a tab whose buttons had lost
        // their letters would not pass.
        QVERIFY(tasti.size() >= 5);
    }

    // Alt+V on the NTC tab is its own "Verifica", not the first tab's.
    b.Scheda(2);
    QSignalSpy ntc(b.Trova<QAbstractButton>("Button_VerificaNTC"), &QAbstractButton::clicked);
    QSignalSpy prima(b.Trova<QAbstractButton>("Button_Verifica"), &QAbstractButton::clicked);
    QTest::keyClick(b.vista.get(), Qt::Key_V, Qt::AltModifier);
    // A button reached by its shortcut is pressed with a short animation and emits clicked a
    // little later, hence the wait. The other button's count is read afterwards, when a wrong
    // click would have had time to arrive.
    QTRY_COMPARE(ntc.size(), 1);
    QCOMPARE(prima.size(), 0);

    // Enter in an action field of the NTC tab runs its "Verifica".
    for (const char* campo : {"Edit_MEd", "Edit_NEd", "Edit_VEd", "Edit_MSLE", "Edit_NSLE"}) {
        b.Digita(campo, QStringLiteral("10"));
        // Typing has emptied the verdict, so a text found there after Return can only come from a
        // new run.
        QVERIFY(b.Testo("Edit_Esito").isEmpty());
        QTest::keyClick(b.Trova<QLineEdit>(campo), Qt::Key_Return);
        QVERIFY2(!b.Testo("Edit_Esito").isEmpty(), campo);
    }
    b.Digita("Edit_MEd", QStringLiteral("20"));
    // Qt reports the keypad's Enter as a key different from Return, so it is tried separately.
    QTest::keyClick(b.Trova<QLineEdit>("Edit_MEd"), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!b.Testo("Edit_Esito").isEmpty());
}

void TestUso::leDomandeRispondonoASNA() {
    DialoghiQt dialoghi;
    QStringList visti;
    // To be called before Domanda, which does not return until its box is answered. The key is
    // captured by value because the inner lambda runs after rispondi has returned.
    auto rispondi = [&](Qt::Key tasto) {
        SulDialogoModale([&visti, tasto](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            QVERIFY(box);
            for (QAbstractButton* p : box->buttons()) visti << p->text();
            // The bare letter, without Alt: a message box accepts its buttons' access letters that
            // way too.
            QTest::keyClick(box, tasto);
        });
    };
    rispondi(Qt::Key_S);
    QVERIFY(dialoghi.Domanda("Continuare?"));
    rispondi(Qt::Key_N);
    QVERIFY(!dialoghi.Domanda("Continuare?"));
    QVERIFY(visti.contains(QString::fromUtf8("&Sì")));
    QVERIFY(visti.contains(QStringLiteral("&No")));

    // The three answers of a question about unsaved work.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velmor"), QStringLiteral("Salvare?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    RisposteItaliane(box);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("&Annulla"));
    for (auto [tasto, atteso] : {std::pair{Qt::Key_S, QMessageBox::Yes}, std::pair{Qt::Key_N, QMessageBox::No},
                                 std::pair{Qt::Key_A, QMessageBox::Cancel}}) {
        // The timer fires once exec has started its event loop, and so finds the box open. The key
        // is copied under its own name because C++17 does not let a lambda capture a structured
        // binding directly.
        QTimer::singleShot(0, &box, [&box, tasto = tasto] { QTest::keyClick(&box, tasto); });
        QCOMPARE(box.exec(), int(atteso));
    }
}

// With the program's own message boxes: typing goes on through a text that does not read.
void TestUso::unNumeroSbagliatoNonFermaLaDigitazione() {
    Banco<DialoghiQt> b;
    QStringList scatole;
    QTimer guardia;
    // A real message box would block the test, so this timer looks for one every 20 ms, notes its
    // text and accepts it. The list then tells which boxes appeared.
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            scatole << box->text();
            box->accept();
        }
    });
    guardia.start(20);
    auto* larghezza = b.Trova<QLineEdit>("Edit_LarghAnima");
    QTest::mouseClick(larghezza, Qt::LeftButton);
    QVERIFY(larghezza->hasFocus());
    // "1.5" does not read because the decimal sign is the comma; the second text, an empty one, is
    // reached with Backspace over the selection.
    for (const QString& testo : {QStringLiteral("1.5"), QString()}) {
        larghezza->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(larghezza, Qt::Key_Backspace);
        else
            QTest::keyClicks(larghezza, testo);
        QCOMPARE(larghezza->text(), testo);
        QVERIFY(larghezza->hasFocus());
        const QString messaggio = QStringLiteral("'%1' is not a valid floating point value").arg(testo);
        QCOMPARE(b.Trova<QLabel>("Label_StatusBar")->text(), QStringLiteral("Larghezza anima: ") + messaggio);
        QCOMPARE(larghezza->toolTip(), messaggio);
        QCOMPARE(larghezza->palette().color(QPalette::Active, QPalette::Base), QColor(255, 200, 200));
        // 60 ms give the 20 ms timer time for a few rounds, so a box opened late would be noted
        // before the check.
        QTest::qWait(60);
        QVERIFY2(scatole.isEmpty(), qPrintable(scatole.join(QLatin1Char('/'))));
    }
    // Read again, the mark and the line go.
    QTest::keyClicks(larghezza, QStringLiteral("30"));
    // The last bad text was the empty one, so "30" is typed into an empty field and is its whole
    // content.
    QVERIFY(b.Trova<QLabel>("Label_StatusBar")->text().isEmpty());
    QVERIFY(larghezza->palette().color(QPalette::Active, QPalette::Base) != QColor(255, 200, 200));
    // A command on a bad text: its message box.
    b.Digita("Edit_Momento", QStringLiteral("10"));
    b.Digita("Edit_CoprifSup", QStringLiteral("4x"));
    // The bad text has so far brought no box; the one expected below therefore belongs to the
    // command.
    QVERIFY(scatole.isEmpty());
    b.Clic("Button_Verifica");
    // Comparing the whole list also requires that the command shows one box and no more.
    QTRY_COMPARE(scatole, QStringList{QStringLiteral("'4x' is not a valid floating point value")});
}

QTEST_MAIN(TestUso)
#include "test_uso.moc"
