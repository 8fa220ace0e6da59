// The Qt views come from the windows' tables: every row a widget of its kind, named, placed and
// anchored as the row says, and no widget of a form made outside its table.
#include "app/tabella_form_main.h"
#include "app/tabella_scheda_ntc.h"
#include "app/scheda_informazioni.h"
#include "core/formato/formato.h"
#include "banco_qt.h"
#include "qt/finestra_dati_output.h"
#include "qt/finestra_main.h"
#include "qt/icone.h"
#include "qt/programma.h"
#include "qt/vista_calcolo_area.h"
#include "qt/vista_opzioni_ntc.h"
#include "qt/vista_opzioni_ptf.h"
#include "qt/vista_opzioni_taglio.h"
#include "app/caso_file.h"
#include "dialogs/tabelle_calcolo_aree.h"
#include "dialogs/tabelle_opzioni.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QComboBox>
#include <QImage>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTableWidget>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

using namespace velmor;
using namespace velmor::qt;
using velmor::prova::SulDialogoModale;

namespace {

// Compares the Qt views with the tables that describe them, in both directions: a row must have
// its widget, with the right class, parent and geometry, and a named widget must have its row.
// DelGenere maps a row's kind to a Qt class, and ControllaVista makes the whole comparison for one
// window or page. The tests build a view on its model, bind the table to a model of the same type
// and compare. Some then enlarge the window and compare again with the places computed for the new
// size, and others read menus, a modal dialog or the focus chain.
bool DelGenere(const QWidget* w, Genere g) {
    switch (g) {
        // Kinds that return true have no widget class of their own to insist on; for them the
        // name, parent and place are what is checked.
        case Genere::Pagina: return true;
        case Genere::Gruppo: return qobject_cast<const QGroupBox*>(w);
        case Genere::Etichetta: return qobject_cast<const QLabel*>(w);
        case Genere::Campo: return qobject_cast<const QLineEdit*>(w);
        case Genere::Elenco: return qobject_cast<const QComboBox*>(w);
        case Genere::Pulsante: return qobject_cast<const QPushButton*>(w);
        case Genere::Opzione: return qobject_cast<const QRadioButton*>(w);
        case Genere::Casella: return qobject_cast<const QCheckBox*>(w);
        case Genere::Disegno: return true;
        case Genere::Scorrimento: return qobject_cast<const QScrollArea*>(w);
        case Genere::Riquadro: return true;
        case Genere::Griglia: return qobject_cast<const QTableWidget*>(w);
        // QLabel, QScrollArea and QTableWidget derive from QFrame, so they pass as a Cornice too.
        case Genere::Cornice: return qobject_cast<const QFrame*>(w);
        case Genere::Menu: return qobject_cast<const QMenu*>(w);
        case Genere::Strumento: return qobject_cast<const QToolButton*>(w);
        case Genere::Voce:
        case Genere::Separatore: return false;  // an action, not a widget
    }
    return false;
}

// Every bound row a widget of its kind in radice, in its parent, at its place (where posti names
// one, there: a place the window's model computes); every named widget a row.
void ControllaVista(QWidget& radice, const std::vector<ControlloLegato>& controlli,
                    const std::vector<PostoDi>& posti = {}) {
    // Filled in the first loop and used by the second for the opposite direction. The Qt Test
    // macros return from the function they stand in, so a failure ends this comparison, while the
    // calling test is marked as failed and goes on to its next statement.
    std::set<std::string> righe;
    for (const ControlloLegato& c : controlli) {
        const DatiControllo& r = *c.riga;
        righe.insert(r.nome);
        // The name is kept for the second loop, but the widget isn't looked for: the page may be
        // radice itself, and findChild searches only below the object it is called on.
        if (r.genere == Genere::Pagina) continue;
        auto* w = radice.findChild<QWidget*>(QString::fromLatin1(r.nome));
        QVERIFY2(w, r.nome);
        QVERIFY2(DelGenere(w, r.genere), r.nome);
        // A panel that scrolls lies in its area's viewport.
        const QWidget* padre = w->parentWidget();
        // QScrollArea puts its panel inside a viewport widget of its own, so the row's parent is
        // one level higher than parentWidget() says.
        if (qobject_cast<const QScrollArea*>(padre->parentWidget())) padre = padre->parentWidget();
        QCOMPARE(padre->objectName(), QString::fromLatin1(r.padre));
        // The row's place holds unless posti has an entry with the same name, which then replaces
        // it whole.
        Posto p = r.posto;
        for (const PostoDi& q : posti)
            if (std::strcmp(q.nome, r.nome) == 0) p = q.posto;
        const QRect atteso(p.x, p.y, p.larghezza, p.altezza);
        if (r.primaDelSecondo) QCOMPARE(w->geometry().y(), atteso.y());  // its x follows the text
        else QCOMPARE(w->geometry(), atteso);
        // Controllo<Label> gives null for a row bound to something else. The caption is compared
        // with the one in the model, so a text written by hand in the view would be noticed.
        if (const Label* l = Controllo<Label>(c); l && r.genere == Genere::Etichetta)
            QCOMPARE(qobject_cast<QLabel*>(w)->text().toStdString(), l->Caption);
        // A picture the row names: that picture, at the area's size.
        if (r.genere == Genere::Disegno && r.icona) {
            auto* figura = qobject_cast<QLabel*>(w);
            // DelGenere accepts any widget as a Disegno, so the cast to QLabel has to be checked
            // before its pixmap is used.
            QVERIFY2(figura && !figura->pixmap().isNull(), r.nome);
            // The picture is square, on the shorter side of the area: a place of 40 × 32 would ask
            // for 32 px. Comparing images compares the pixels.
            QCOMPARE(figura->pixmap().toImage(), Figura(r.icona, std::min(p.larghezza, p.altezza)).toImage());
        }
    }
    // Widgets without a name, and those whose name starts with "qt_", are parts Qt makes for
    // itself, such as a scroll area's viewport, and have no row.
    for (const QWidget* w : radice.findChildren<QWidget*>()) {
        const std::string nome = w->objectName().toStdString();
        if (nome.empty() || nome.rfind("qt_", 0) == 0) continue;
        QVERIFY2(righe.count(nome), nome.c_str());
    }
}

// Every row of the table a widget of its kind in radice, in its parent, at its place; every named
// widget a row.
template <class M>
void ControllaVista(QWidget& radice, const Tabella<M>& tabella, M& m) {
    // Lega ties the rows to the fields of m, which turns tables of different forms into the one
    // list type the function above accepts.
    ControllaVista(radice, Lega(tabella, m));
}

}  // namespace

// Each slot makes its own Programma or windows, so a window resized in one leaves the others at
// their design size.
class TestTabelle : public QObject {
    Q_OBJECT
private slots:
    void ogniRigaUnWidgetAlSuoPosto();
    void nessunControlloFuoriTabella();
    void dialoghiDalleLoroTabelle();
    void schedaNTCDallaSuaTabellaEDalModello();
    void combinazioniEInformazioniDalleLoroTabelle();
    void finestraDiOutputDallaSuaTabella();
    void crescendoSeguonoLeAncore();
    void lOrdineDiTabulazioneEQuelloDellaTabella();
};

void TestTabelle::ogniRigaUnWidgetAlSuoPosto() {
    Programma p(SeparatoriItaliani());
    FinestraMain& v = p.Vista();
    auto* pagine = v.findChild<QTabWidget*>(QStringLiteral("PageControl_SchedeVerifica"));
    QVERIFY(pagine);
    // Counts the page rows met so far, so the tabs must follow one another in the order of the
    // table.
    int pagina = 0;
    for (const RigaControllo<TFormMain>& r : TabellaFormMain()) {
        auto* w = v.findChild<QWidget*>(QString::fromLatin1(r.nome));
        QVERIFY2(w, r.nome);
        QVERIFY2(DelGenere(w, r.genere), r.nome);
        if (r.genere == Genere::Pagina) {
            QCOMPARE(pagine->widget(pagina), w);
            // The increment belongs here, after widget(pagina) has been compared. The page's
            // geometry is left out because the tab control decides it.
            QCOMPARE(pagine->tabText(pagina++).toStdString(), Controllo<Label>(r, p.Modello())->Caption);
            continue;
        }
        QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(r.padre));
        const QRect atteso(r.posto.x, r.posto.y, r.posto.larghezza, r.posto.altezza);
        // The widget is placed by the width of its text, which changes with the font, so only the
        // height on the page can be fixed.
        if (r.primaDelSecondo) QCOMPARE(w->geometry().y(), atteso.y());  // its x follows the text
        else QCOMPARE(w->geometry(), atteso);
    }
}

void TestTabelle::nessunControlloFuoriTabella() {
    Programma p(SeparatoriItaliani());
    std::set<std::string> righe;
    // Names from the whole main table, while the search below covers one page only: the other
    // pages are filled from tables of their own.
    for (const auto& r : TabellaFormMain()) righe.insert(r.nome);
    QWidget* scheda = p.Vista().findChild<QWidget*>(QStringLiteral("TabSheet_SchedaTA"));
    QVERIFY(scheda);
    for (const QWidget* w : scheda->findChildren<QWidget*>()) {
        const std::string nome = w->objectName().toStdString();
        if (nome.empty() || nome.rfind("qt_", 0) == 0) continue;
        QVERIFY2(righe.count(nome), nome.c_str());
    }
}

void TestTabelle::dialoghiDalleLoroTabelle() {
    Programma p(SeparatoriItaliani());
    DialoghiCaso dialoghi;
    // View and table are given the same form of the program's model, so captions are compared with
    // the very object the view was built on. The dialogs are built but not shown, which is enough
    // for their geometry.
    VistaOpzioniPTF ptf(p.Modello().Form_OpzioniPTF, dialoghi);
    ControllaVista(ptf, TabellaOpzioniPTF(), p.Modello().Form_OpzioniPTF);
    VistaOpzioniTaglio t(p.Modello().Form_OpzioniT, dialoghi);
    ControllaVista(t, TabellaOpzioniT(), p.Modello().Form_OpzioniT);
    VistaOpzioniNTC ntc(p.Modello().SchedaNTC->Form_OpzioniNTC, dialoghi);
    ControllaVista(ntc, TabellaOpzioniNTC(), p.Modello().SchedaNTC->Form_OpzioniNTC);
    VistaCalcoloAreaDoppia doppia(*p.Modello().Form_CalcoloAreaArmLongDoppia, dialoghi);
    ControllaVista(doppia, TabellaCalcoloAreaDoppia(), *p.Modello().Form_CalcoloAreaArmLongDoppia);
    VistaCalcoloAreaCircolare circolare(*p.Modello().Form_CalcoloAreaArmLong, dialoghi);
    ControllaVista(circolare, TabellaCalcoloAreaCircolare(), *p.Modello().Form_CalcoloAreaArmLong);
    // The calculators' boxes take typing.
    QVERIFY(doppia.findChild<QComboBox*>(QStringLiteral("ComboBox_NumPrimoDiamSup"))->isEditable());
}

void TestTabelle::schedaNTCDallaSuaTabellaEDalModello() {
    Programma p(SeparatoriItaliani());
    FinestraMain& v = p.Vista();
    QWidget* scheda = v.findChild<QWidget*>(QStringLiteral("TabSheet_SchedaNTC"));
    QVERIFY(scheda);
    // Its own rows and its blocks', the blocks placed by the tab's model under the three checks.
    const std::vector<ControlloLegato> controlli = ControlliSchedaNTC(*p.Modello().SchedaNTC);
    ControllaVista(*scheda, controlli, DisponiSchedaNTC(controlli, 0, 0));
    // Grown, every part where the tab's model puts it.
    v.show();
    v.resize(v.width() + 610, v.height() + 300);
    QCoreApplication::processEvents();
    auto* pagine = v.findChild<QTabWidget*>(QStringLiteral("PageControl_SchedeVerifica"));
    // Growth is measured on the tab control, 996 × 440 at design size, and not on the window,
    // whose height also holds the menu bar and the status bar.
    const std::vector<PostoDi> posti =
        DisponiSchedaNTC(ControlliSchedaNTC(*p.Modello().SchedaNTC), pagine->width() - 996, pagine->height() - 440);
    // Keeps the loop below from passing on an empty or nearly empty list.
    QVERIFY(posti.size() > 10);
    for (const PostoDi& q : posti) {
        const QWidget* w = scheda->findChild<QWidget*>(QString::fromLatin1(q.nome));
        QVERIFY2(w, q.nome);
        QCOMPARE(w->geometry(), QRect(q.posto.x, q.posto.y, q.posto.larghezza, q.posto.altezza));
    }
    // A block opened by its box takes the height its model gives it, its fields shown; shut, only
    // the box is left to see and to reach.
    auto* gruppo = scheda->findChild<QWidget*>(QStringLiteral("GroupBox_Duttilita"));
    auto* casella = scheda->findChild<QCheckBox*>(QStringLiteral("CheckBox_Duttilita"));
    QVERIFY(gruppo && casella);
    // The block starts shut, so the first click opens it and the second shuts it again.
    for (const bool aperto : {true, false}) {
        casella->click();
        // Gives the layout work set off by the click its turn before heights are read.
        QCoreApplication::processEvents();
        QCOMPARE(gruppo->height(), aperto ? AltezzaBloccoDuttilita : AltezzaBloccoChiuso);
        QVERIFY(!casella->isHidden());
        for (const char* nome : {"Edit_q0", "Edit_EsitoDuttilita", "PaintBox_Duttilita"})
            QCOMPARE(scheda->findChild<QWidget*>(QString::fromLatin1(nome))->isHidden(), !aperto);
        // The places are asked for again after each click, because the height of this block has
        // changed and the layout is computed from the model as it now stands.
        for (const PostoDi& q :
             DisponiSchedaNTC(ControlliSchedaNTC(*p.Modello().SchedaNTC), pagine->width() - 996, pagine->height() - 440)) {
            const QWidget* w = scheda->findChild<QWidget*>(QString::fromLatin1(q.nome));
            QCOMPARE(w->geometry(), QRect(q.posto.x, q.posto.y, q.posto.larghezza, q.posto.altezza));
        }
    }
}

void TestTabelle::combinazioniEInformazioniDalleLoroTabelle() {
    Programma p(SeparatoriItaliani());
    FinestraMain& v = p.Vista();
    QWidget* combinazioni = v.findChild<QWidget*>(QStringLiteral("Panel_Combinazioni"));
    QVERIFY(combinazioni);
    // The root is the panel, not the page around it, so the rows' places count from the panel's
    // corner.
    ControllaVista(*combinazioni, TabellaSchedaCombinazioni(), *p.Modello().SchedaCombinazioni);
    QWidget* informazioni = v.findChild<QWidget*>(QStringLiteral("TabSheet_SchedaInformazioni"));
    QVERIFY(informazioni);
    // A fresh object, not the one behind the window: the page has to show the texts this type
    // starts with.
    TSchedaInformazioni testi;
    ControllaVista(*informazioni, TabellaSchedaInformazioni(), testi);
    // Grown, the combinations' rows follow their anchors.
    v.show();
    v.findChild<QTabWidget*>(QStringLiteral("PageControl_SchedeVerifica"))->setCurrentIndex(1);
    v.resize(v.width() + 200, v.height() + 100);
    QCoreApplication::processEvents();
    // The panel measures 990 × 412 at design size. Only the width is pinned to a number below; the
    // height is taken as measured.
    const int dw = combinazioni->width() - 990, dh = combinazioni->height() - 412;
    QCOMPARE(dw, 200);
    for (const RigaControllo<TSchedaCombinazioni>& r : TabellaSchedaCombinazioni()) {
        // Disponi moves or stretches the row's place by its anchors, so one growth gives a
        // different result for each anchoring.
        const Posto atteso = Disponi(r.posto, dw, dh);
        QCOMPARE(combinazioni->findChild<QWidget*>(QString::fromLatin1(r.nome))->geometry(),
                 QRect(atteso.x, atteso.y, atteso.larghezza, atteso.altezza));
    }
}

void TestTabelle::finestraDiOutputDallaSuaTabella() {
    DialoghiCaso dialoghi;
    FinestraDatiOutput out(dialoghi);
    TForm_DatiOutput modello;
    out.Collega(modello);
    // The menus in the table's order, each item an action of its menu with its caption, access key
    // and keys; each tool bar's button its widget.
    QStringList menu, attesi;
    // Read from the bar itself, so the list has the order the user sees; its counterpart attesi
    // grows in table order in the loop.
    for (QAction* a : out.menuBar()->actions()) menu << a->menu()->objectName();
    // Serves only as the source of the expected captions; the actions checked are those the window
    // has made.
    TComandiDatiOutput testi(out, modello);
    for (const RigaControllo<TComandiDatiOutput>& r : TabellaComandiDatiOutput()) {
        const QString nome = QString::fromLatin1(r.nome);
        switch (r.genere) {
            case Genere::Menu: {
                attesi << nome;
                auto* m = out.menuBar()->findChild<QMenu*>(nome);
                QVERIFY2(m, r.nome);
                QCOMPARE(m->title(), ConAccesso(Controllo<Label>(r, testi)->Caption, r.accesso));
                break;
            }
            case Genere::Voce: {
                auto* a = out.findChild<QAction*>(nome);
                QVERIFY2(a, r.nome);
                // Finding the action in the window doesn't say where it appears, so the menu named
                // as parent must be among the objects it was added to. A missing menu gives null
                // and fails here.
                QVERIFY(a->associatedObjects().contains(out.menuBar()->findChild<QMenu*>(QString::fromLatin1(r.padre))));
                // An item is bound either to a Button or to a CheckBox, and the other pointer is
                // null. The CheckBox case is the one that must give a checkable action.
                const Button* b = Controllo<Button>(r, testi);
                const CheckBox* k = Controllo<CheckBox>(r, testi);
                QCOMPARE(a->text(), ConAccesso(b ? b->Caption : k->Caption, r.accesso));
                QCOMPARE(a->isCheckable(), k != nullptr);
                // A row without keys must give an action without keys, so an extra shortcut fails
                // as well as a missing one.
                QCOMPARE(a->shortcut(), r.scorciatoia ? QKeySequence(QString::fromLatin1(r.scorciatoia)) : QKeySequence());
                break;
            }
            case Genere::Strumento: {
                auto* b = out.findChild<QToolButton*>(nome);
                QVERIFY2(b, r.nome);
                // Text and icon are read from the default action, which the button takes them
                // from.
                QCOMPARE(b->defaultAction()->text(), Qs(Controllo<Button>(r, testi)->Caption));
                QCOMPARE(b->defaultAction()->icon().pixmap(16).toImage(), Figura(r.icona, 16).toImage());
                break;
            }
            default: break;
        }
    }
    QCOMPARE(menu, attesi);
    // "Figure" shows the model's choice and sets it.
    modello.Figure = false;
    // The field has been set directly on the model, so the window has to be told to read it again.
    out.Aggiorna();
    QVERIFY(!out.findChild<QAction*>(QStringLiteral("Figure"))->isChecked());
    // Triggering a checkable action flips its mark first, so the unchecked item turns on and the
    // model must follow.
    out.findChild<QAction*>(QStringLiteral("Figure"))->trigger();
    QVERIFY(modello.Figure);

    // "Intestazione...": each field of the table after its caption, with its access key.
    TForm_Intestazione intestazione(modello);
    QStringList didascalie, attese;
    // Queued before the action is triggered, because the modal dialog holds up the trigger until
    // it closes. The zero timer fires inside the dialog's own event loop, and the captures by
    // reference are still alive then.
    SulDialogoModale([&](QWidget* d) {
        auto* modulo = d->findChild<QFormLayout*>();
        for (int i = 0; i < modulo->rowCount(); ++i) {
            auto* e = qobject_cast<QLineEdit*>(modulo->itemAt(i, QFormLayout::FieldRole)->widget());
            didascalie << qobject_cast<QLabel*>(modulo->itemAt(i, QFormLayout::LabelRole)->widget())->text() + " " +
                              e->objectName();
        }
        // Closes the dialog, without which the trigger below would not return.
        qobject_cast<QDialog*>(d)->reject();
    });
    out.findChild<QAction*>(QStringLiteral("Intestazione"))->trigger();
    QString didascalia;
    // A caption row comes before the row of its field, so the last caption read is carried forward
    // and paired with the next name, in the same "caption name" form as above.
    for (const RigaControllo<TForm_Intestazione>& r : TabellaIntestazione()) {
        if (r.genere == Genere::Etichetta) didascalia = ConAccesso(Controllo<Label>(r, intestazione)->Caption, r.accesso);
        else attese << didascalia + " " + QString::fromLatin1(r.nome);
    }
    QCOMPARE(didascalie, attese);
    // Two empty lists would compare equal, so the number of fields is fixed as well.
    QCOMPARE(attese.size(), 5);

    // The box fills itself without a model passed in, so its texts are compared with those of a
    // new TAboutBox.
    AboutBox box;
    TAboutBox about;
    ControllaVista(box, TabellaAboutBox(), about);
}

void TestTabelle::crescendoSeguonoLeAncore() {
    Programma p(SeparatoriItaliani());
    FinestraMain& v = p.Vista();
    v.show();
    v.resize(v.width() + 230, v.height() + 120);
    QCoreApplication::processEvents();
    QWidget* scheda = v.findChild<QWidget*>(QStringLiteral("TabSheet_SchedaTA"));
    auto* pagine = v.findChild<QTabWidget*>(QStringLiteral("PageControl_SchedeVerifica"));
    const int dw = pagine->width() - 996, dh = pagine->height() - 440;
    QCOMPARE(dw, 230);
    for (const RigaControllo<TFormMain>& r : TabellaFormMain()) {
        // The null test must come first, since strcmp can't take a row without a parent. Rows
        // inside a group are left out: their places count from the group, not from the page.
        if (!r.padre || std::strcmp(r.padre, "TabSheet_SchedaTA") != 0) continue;
        const Posto atteso = Disponi(r.posto, dw, dh);
        // Direct children only, so a widget that has slipped into a group fails even if its name
        // is right.
        const QWidget* w = scheda->findChild<QWidget*>(QString::fromLatin1(r.nome), Qt::FindDirectChildrenOnly);
        QVERIFY2(w, r.nome);
        QCOMPARE(w->geometry(), QRect(atteso.x, atteso.y, atteso.larghezza, atteso.altezza));
    }
    // The drawing takes the room; the controls move with the right edge.
    QCOMPARE(v.findChild<QWidget*>(QStringLiteral("PaintBox"))->size(), QSize(375 + dw, 400 + dh));
    // With dw = 230 the drawing goes from 375 to 605 px wide and this group from x = 390 to 620,
    // which keeps the 15 px between them.
    QCOMPARE(v.findChild<QWidget*>(QStringLiteral("GroupBox_GeometriaSezione"))->x(), 390 + dw);
}

void TestTabelle::lOrdineDiTabulazioneEQuelloDellaTabella() {
    Programma p(SeparatoriItaliani());
    FinestraMain& v = p.Vista();
    std::vector<QWidget*> campi;
    // Only fields, lists and buttons are collected; radio buttons and check boxes of the table are
    // left out.
    for (const RigaControllo<TFormMain>& r : TabellaFormMain())
        if (r.genere == Genere::Campo || r.genere == Genere::Elenco || r.genere == Genere::Pulsante)
            campi.push_back(v.findChild<QWidget*>(QString::fromLatin1(r.nome)));
    // Walking the focus chain from the first meets them in the table's order.
    std::size_t prossimo = 1;
    QWidget* w = campi.front();
    for (int passi = 0; passi < 2000 && prossimo < campi.size(); ++passi) {
        w = w->nextInFocusChain();
        if (w == campi[prossimo]) ++prossimo;
    }
    QCOMPARE(prossimo, campi.size());
}

// Supplies main() with the QApplication that must exist before a widget is made, and runs the
// slots of the class.
QTEST_MAIN(TestTabelle)
#include "test_tabelle.moc"
