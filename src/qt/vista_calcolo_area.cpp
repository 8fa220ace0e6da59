// Bar-area calculators. The combo boxes accept typed counts and diameters.
#include "qt/vista_calcolo_area.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace velmor::qt {

namespace {

// The row's separators, each in the gap between two boxes: Ø, +, Ø, = centred, cm² after the area.
class EtichettaSimboli : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evento) override {
        const QStringList segni = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (segni.size() != 5) return QLabel::paintEvent(evento);
        // Gap centres relative to the label (at x 51): 48–63, 103–126, 166–181, 221–238; then 280.
        static constexpr double centri[4] = {4.5, 63.5, 122.5, 178.5};
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(font());
        for (int i = 0; i < 4; ++i) {
            const int w = fm.horizontalAdvance(segni[i]);
            p.drawText(QPointF(centri[i] - w / 2.0, fm.ascent()), segni[i]);
        }
        p.drawText(QPointF(230, fm.ascent()), segni[4]);
    }
};

// The top and bottom rows, alike in both calculators (the bottom separators sit yInf lower).
template <class Modello>
VistaCalcoloArea::Riga RigaSuperiore(Modello& m) {
    return {"Label_ArmSuperiore", m.Label_ArmSuperiore, 20, 37, 37,
            {"ComboBox_NumPrimoDiamSup", "ComboBox_PrimoDiamSup", "ComboBox_NumSecondoDiamSup",
             "ComboBox_SecondoDiamSup"},
            {&m.ComboBox_NumPrimoDiamSup, &m.ComboBox_PrimoDiamSup, &m.ComboBox_NumSecondoDiamSup,
             &m.ComboBox_SecondoDiamSup},
            {[&m] { m.ComboBox_NumPrimoDiamSupChange(); }, [&m] { m.ComboBox_PrimoDiamSupChange(); },
             [&m] { m.ComboBox_NumSecondoDiamSupChange(); }, [&m] { m.ComboBox_SecondoDiamSupChange(); }},
            "Edit_AreaArmLongSup", m.Edit_AreaArmLongSup, "Label_SimboliSup", m.Label_SimboliSup};
}

template <class Modello>
VistaCalcoloArea::Riga RigaInferiore(Modello& m, int yPrimo) {
    return {"Label_ArmInferiore", m.Label_ArmInferiore, 66, 83, yPrimo,
            {"ComboBox_NumPrimoDiamInf", "ComboBox_PrimoDiamInf", "ComboBox_NumSecondoDiamInf",
             "ComboBox_SecondoDiamInf"},
            {&m.ComboBox_NumPrimoDiamInf, &m.ComboBox_PrimoDiamInf, &m.ComboBox_NumSecondoDiamInf,
             &m.ComboBox_SecondoDiamInf},
            {[&m] { m.ComboBox_NumPrimoDiamInfChange(); }, [&m] { m.ComboBox_PrimoDiamInfChange(); },
             [&m] { m.ComboBox_NumSecondoDiamInfChange(); }, [&m] { m.ComboBox_SecondoDiamInfChange(); }},
            "Edit_AreaArmLongInf", m.Edit_AreaArmLongInf, "Label_SimboliInf", m.Label_SimboliInf};
}

}  // namespace

namespace {
// Under the buttons: the status line, two lines of text.
constexpr int AltezzaStato = 30;
}  // namespace

VistaCalcoloArea::VistaCalcoloArea(Dialoghi& dialoghi, QWidget* padre, int altezza, std::function<void()> ok,
                                   std::function<void()> abort, std::function<void()> attiva)
    : VistaDialogo(dialoghi, padre, 314, altezza + AltezzaStato), ok_(std::move(ok)), abort_(std::move(abort)),
      attiva_(std::move(attiva)) {}

void VistaCalcoloArea::EseguiDigitazione(const std::string* digitato, const std::function<void()>& gestore) {
    VistaDialogo::Esegui([&] { velmor::EseguiDigitazione(campi_(), digitato, *stato_, gestore); });
}

void VistaCalcoloArea::Costruisci(const std::string& titolo, const Label& gruppo, std::initializer_list<Riga> righe,
                                  const Button& abort, const Button& ok, int yPulsanti, Label& stato,
                                  std::function<std::vector<CampoNumerico>()> campi) {
    stato_ = &stato;
    campi_ = std::move(campi);
    const Esecutore esegui = [this](const std::function<void()>& g) { VistaDialogo::Esegui(g); };
    auto* box = Piazza(new QGroupBox(Qs(gruppo.Caption), this), "GroupBox_CalcolaAreaArmLong", 3, 3, 308,
                       yPulsanti - 9);
    for (const Riga& r : righe) {
        auto* t = Piazza(new QLabel(box), r.nomeTitolo, 8, r.yTitolo, 290, 15);
        t->setTextFormat(Qt::PlainText);
        legame_.Aggiungi(t, r.titolo);
        // The separators lie under the boxes, so they are made first.
        auto* s = Piazza(new EtichettaSimboli(box), r.nomeSimboli, 51, r.y + 4, 251, 13);
        legame_.Aggiungi(static_cast<QLabel*>(s), r.simboli);
        static constexpr int xs[4] = {8, 63, 126, 181};
        for (int i = 0; i < 4; ++i) {
            auto* c = Piazza(new QComboBox(box), r.nomi[i], xs[i], i == 0 ? r.yPrimo : r.y, 40, 21);
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            // No completion: a typed "1" stays 1 instead of turning into the list's 12.
            c->setCompleter(nullptr);
            legame_.Aggiungi(c, *r.box[i]);
            const std::string* testo = &r.box[i]->Text;
            AllaDigitazioneOScelta(c, *r.box[i], r.gestori[i],
                                   [this, testo](const std::function<void()>& g) { EseguiDigitazione(testo, g); });
        }
        auto* a = Piazza(new QLineEdit(box), r.nomeArea, 238, r.y, 40, 21);
        legame_.Aggiungi(a, r.area);
        AllaDigitazione(a, r.area, {}, esegui);
    }
    auto* pa = Piazza(new QPushButton(this), "BitBtn_Abort", 68, yPulsanti, 81, 25);
    pa->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    legame_.Aggiungi(pa, abort, 'A');
    connect(pa, &QPushButton::clicked, this, [this] {
        VistaDialogo::Esegui(abort_);
        reject();
    });
    auto* po = Piazza(new QPushButton(this), "BitBtn_Ok", 155, yPulsanti, 81, 25);
    po->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    po->setDefault(true);
    legame_.Aggiungi(po, ok, 'O');
    connect(po, &QPushButton::clicked, this, [this] {
        if (VistaDialogo::Esegui(ok_)) accept();
    });
    auto* riga = Piazza(new QLabel(this), "StatusBar", 6, yPulsanti + 29, 302, AltezzaStato - 2);
    riga->setTextFormat(Qt::PlainText);
    riga->setWordWrap(true);
    riga->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legame_.Aggiungi(riga, stato);
    setWindowTitle(Qs(titolo));
    Aggiorna();
}

int VistaCalcoloArea::EseguiModale() {
    EseguiDigitazione(nullptr, attiva_);
    return exec();
}

// OK only checks the boxes and sets the close result: the main window copies the areas once the
// dialog is closed.
VistaCalcoloAreaDoppia::VistaCalcoloAreaDoppia(TForm_CalcoloAreaArmLongDoppia& m, Dialoghi& dialoghi, QWidget* padre)
    : VistaCalcoloArea(
          dialoghi, padre, 154, [&m] { m.Conferma(); }, [&m] { m.BitBtn_AbortClick(); },
          [&m] { m.FormActivate(); }),
      m_(m) {
    setObjectName(QStringLiteral("Form_CalcoloAreaArmLongDoppia"));
    Costruisci(m.Caption, m.GroupBox_CalcolaAreaArmLong,
               {
                   RigaSuperiore(m),
                   RigaInferiore(m, 83),
               },
               m.BitBtn_Abort, m.BitBtn_Ok, 122, m.StatusBar, [&m] { return m.CampiNumerici(); });
}

VistaCalcoloAreaCircolare::VistaCalcoloAreaCircolare(TForm_CalcoloAreaArmLong& m, Dialoghi& dialoghi,
                                                     QWidget* padre)
    : VistaCalcoloArea(
          dialoghi, padre, 210, [&m] { m.Conferma(); }, [&m] { m.BitBtn_AbortClick(); },
          [&m] { m.FormActivate(); }),
      m_(m) {
    setObjectName(QStringLiteral("Form_CalcoloAreaArmLong"));
    Costruisci(m.Caption, m.GroupBox_CalcolaAreaArmLong,
               {
                   RigaSuperiore(m),
                   RigaInferiore(m, 85),
                   Riga{"Label_ArmCirc", m.Label_ArmCirc, 120, 139, 139,
                        {"ComboBox_NumPrimoDiam", "ComboBox_PrimoDiam", "ComboBox_NumSecondoDiam",
                         "ComboBox_SecondoDiam"},
                        {&m.ComboBox_NumPrimoDiam, &m.ComboBox_PrimoDiam, &m.ComboBox_NumSecondoDiam,
                         &m.ComboBox_SecondoDiam},
                        {[&m] { m.ComboBox_NumPrimoDiamChange(); }, [&m] { m.ComboBox_PrimoDiamChange(); },
                         [&m] { m.ComboBox_NumSecondoDiamChange(); }, [&m] { m.ComboBox_SecondoDiamChange(); }},
                        "Edit_AreaArmLong", m.Edit_AreaArmLong, "Label_SimboliCirc", m.Label_SimboliCirc},
               },
               m.BitBtn_Abort, m.BitBtn_Ok, 179, m.StatusBar, [&m] { return m.CampiNumerici(); });
}

}  // namespace velmor::qt
