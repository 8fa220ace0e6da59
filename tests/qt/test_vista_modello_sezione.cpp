// The section model dialog's Qt view: made from its table, typing and picking reach the model and
// redraw the preview, a refused OK keeps it open.
#include "core/formato/formato.h"
#include "qt/vista_modello_sezione.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::qt;

namespace {

struct DialoghiMuti : Dialoghi {
    std::vector<std::string> avvisi;
    void Avviso(const std::string& t) override { avvisi.push_back(t); }
    bool Domanda(const std::string&) override { return false; }
    void Errore(const std::string& t) override { avvisi.push_back(t); }
};

}  // namespace

class TestVistaModelloSezione : public QObject {
    Q_OBJECT
private slots:
    void mostraIlModelloEGliInoltraLUtente();
};

void TestVistaModelloSezione::mostraIlModelloEGliInoltraLUtente() {
    DialoghiMuti dialoghi;
    TForm_ModelloSezione m(dialoghi, SeparatoriItaliani());
    VistaModelloSezione v(m, dialoghi);
    for (const auto& r : TabellaModelloSezione())
        QVERIFY2(v.findChild<QWidget*>(QString::fromLatin1(r.nome)), r.nome);
    QCOMPARE(v.findChild<QLabel*>(QStringLiteral("Label_Dim1"))->text(), QStringLiteral("Larghezza b [cm]:"));

    // Another shape picked: its fields' captions.
    auto* forma = v.findChild<QComboBox*>(QStringLiteral("ComboBox_Forma"));
    forma->setCurrentIndex(static_cast<int>(FormaModello::L));
    emit forma->activated(static_cast<int>(FormaModello::L));
    QCOMPARE(m.ComboBox_Forma.Text, std::string("a L"));
    QCOMPARE(v.findChild<QLabel*>(QStringLiteral("Label_Dim3"))->text(), QStringLiteral("Spessore verticale ta [cm]:"));

    // A typed size reaches the model and its preview; a bad one is told and OK keeps the dialog.
    auto* b = v.findChild<QLineEdit*>(QStringLiteral("Edit_Dim1"));
    b->selectAll();
    QTest::keyClicks(b, QStringLiteral("10"));
    QCOMPARE(m.Edit_Dim1.Text, std::string("10"));
    QCOMPARE(v.findChild<QLabel*>(QStringLiteral("Label_Messaggio"))->text().toStdString(),
             std::string("Spessore verticale ta: deve essere minore della larghezza b"));
    v.show();
    QSignalSpy chiuso(&v, &QDialog::finished);
    QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
    QCOMPARE(dialoghi.avvisi.size(), std::size_t{1});
    QVERIFY(v.isVisible());
    QCOMPARE(chiuso.count(), 0);
    b->selectAll();
    QTest::keyClicks(b, QStringLiteral("70"));
    QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
    QCOMPARE(chiuso.count(), 1);
    QVERIFY(m.Confermato);
    QCOMPARE(m.Confermati().dimensioni.front(), 70.0);
}

QTEST_MAIN(TestVistaModelloSezione)
#include "test_vista_modello_sezione.moc"
