// The Qt views come from the windows' tables: every row a widget of its kind, named, placed and
// anchored as the row says, and no widget of a form made outside its table.
#include "app/tabella_form_main.h"
#include "core/formato/formato.h"
#include "qt/finestra_main.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QCoreApplication>
#include <QTest>

#include <cstring>
#include <set>
#include <string>

using namespace velmor;
using namespace velmor::qt;

namespace {

bool DelGenere(const QWidget* w, Genere g) {
    switch (g) {
        case Genere::Pagina: return true;
        case Genere::Gruppo: return qobject_cast<const QGroupBox*>(w);
        case Genere::Etichetta: return qobject_cast<const QLabel*>(w);
        case Genere::Campo: return qobject_cast<const QLineEdit*>(w);
        case Genere::Elenco: return qobject_cast<const QComboBox*>(w);
        case Genere::Pulsante: return qobject_cast<const QPushButton*>(w);
        case Genere::Opzione: return qobject_cast<const QRadioButton*>(w);
        case Genere::Casella: return qobject_cast<const QCheckBox*>(w);
        case Genere::Disegno: return true;
        case Genere::Griglia: return qobject_cast<const QTableWidget*>(w);
    }
    return false;
}

// Every row of the table a widget of its kind in radice, in its parent, at its place; every named
// widget a row.
template <class M>
void ControllaVista(QWidget& radice, const Tabella<M>& tabella, M& m) {
    std::set<std::string> righe;
    for (const RigaControllo<M>& r : tabella) {
        righe.insert(r.nome);
        if (r.genere == Genere::Pagina) continue;
        auto* w = radice.findChild<QWidget*>(QString::fromLatin1(r.nome));
        QVERIFY2(w, r.nome);
        QVERIFY2(DelGenere(w, r.genere), r.nome);
        QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(r.padre));
        const QRect atteso(r.posto.x, r.posto.y, r.posto.larghezza, r.posto.altezza);
        if (r.primaDelSecondo) QCOMPARE(w->geometry().y(), atteso.y());  // its x follows the text
        else QCOMPARE(w->geometry(), atteso);
        if (const Label* l = Controllo<Label>(r, m); l && r.genere == Genere::Etichetta)
            QCOMPARE(qobject_cast<QLabel*>(w)->text().toStdString(), l->Caption);
    }
    for (const QWidget* w : radice.findChildren<QWidget*>()) {
        const std::string nome = w->objectName().toStdString();
        if (nome.empty() || nome.rfind("qt_", 0) == 0) continue;
        QVERIFY2(righe.count(nome), nome.c_str());
    }
}

}  // namespace

class TestTabelle : public QObject {
    Q_OBJECT
private slots:
    void ogniRigaUnWidgetAlSuoPosto();
    void nessunControlloFuoriTabella();
    void dialoghiDalleLoroTabelle();
    void crescendoSeguonoLeAncore();
    void lOrdineDiTabulazioneEQuelloDellaTabella();
};

void TestTabelle::ogniRigaUnWidgetAlSuoPosto() {
    Programma p(SeparatoriItaliani());
    FinestraMain& v = p.Vista();
    auto* pagine = v.findChild<QTabWidget*>(QStringLiteral("PageControl_SchedeVerifica"));
    QVERIFY(pagine);
    int pagina = 0;
    for (const RigaControllo<TFormMain>& r : TabellaFormMain()) {
        auto* w = v.findChild<QWidget*>(QString::fromLatin1(r.nome));
        QVERIFY2(w, r.nome);
        QVERIFY2(DelGenere(w, r.genere), r.nome);
        if (r.genere == Genere::Pagina) {
            QCOMPARE(pagine->widget(pagina), w);
            QCOMPARE(pagine->tabText(pagina++).toStdString(), Controllo<Label>(r, p.Modello())->Caption);
            continue;
        }
        QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(r.padre));
        const QRect atteso(r.posto.x, r.posto.y, r.posto.larghezza, r.posto.altezza);
        if (r.primaDelSecondo) QCOMPARE(w->geometry().y(), atteso.y());  // its x follows the text
        else QCOMPARE(w->geometry(), atteso);
    }
}

void TestTabelle::nessunControlloFuoriTabella() {
    Programma p(SeparatoriItaliani());
    std::set<std::string> righe;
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
        if (!r.padre || std::strcmp(r.padre, "TabSheet_SchedaTA") != 0) continue;
        const Posto atteso = Disponi(r.posto, dw, dh);
        const QWidget* w = scheda->findChild<QWidget*>(QString::fromLatin1(r.nome), Qt::FindDirectChildrenOnly);
        QVERIFY2(w, r.nome);
        QCOMPARE(w->geometry(), QRect(atteso.x, atteso.y, atteso.larghezza, atteso.altezza));
    }
    // The drawing takes the room; the controls move with the right edge.
    QCOMPARE(v.findChild<QWidget*>(QStringLiteral("PaintBox"))->size(), QSize(375 + dw, 400 + dh));
    QCOMPARE(v.findChild<QWidget*>(QStringLiteral("GroupBox_GeometriaSezione"))->x(), 390 + dw);
}

void TestTabelle::lOrdineDiTabulazioneEQuelloDellaTabella() {
    Programma p(SeparatoriItaliani());
    FinestraMain& v = p.Vista();
    std::vector<QWidget*> campi;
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

QTEST_MAIN(TestTabelle)
#include "test_tabelle.moc"
