// Bar-area calculators. The combo boxes accept typed counts and diameters.
#include "qt/vista_calcolo_area.h"

#include "dialogs/tabelle_calcolo_aree.h"
#include "qt/vista_tabella.h"

#include <QLabel>
#include <QPainter>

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

void VistaCalcoloArea::Costruisci(const std::string& titolo, const char* nome,
                                  const std::vector<ControlloLegato>& controlli, Label& stato,
                                  std::function<std::vector<CampoNumerico>()> campi) {
    stato_ = &stato;
    campi_ = std::move(campi);
    setObjectName(QString::fromLatin1(nome));
    CostruisciDaTabella(this, nome, controlli,
                        {.legame = legame_,
                         .esegui = [this](const std::function<void()>& g) { VistaDialogo::Esegui(g); },
                         .conferma =
                             [this] {
                                 if (VistaDialogo::Esegui(ok_)) accept();
                             },
                         .annulla =
                             [this] {
                                 VistaDialogo::Esegui(abort_);
                                 reject();
                             },
                         .testoSenzaGestore = true,
                         .digitaElenco = [this](const std::string* testo,
                                                const std::function<void()>& g) { EseguiDigitazione(testo, g); },
                         .etichettaPropria = [](QWidget* padre) -> QLabel* { return new EtichettaSimboli(padre); }});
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
    Costruisci(m.Caption, "Form_CalcoloAreaArmLongDoppia", Lega(TabellaCalcoloAreaDoppia(), m), m.StatusBar,
               [&m] { return m.CampiNumerici(); });
}

VistaCalcoloAreaCircolare::VistaCalcoloAreaCircolare(TForm_CalcoloAreaArmLong& m, Dialoghi& dialoghi,
                                                     QWidget* padre)
    : VistaCalcoloArea(
          dialoghi, padre, 210, [&m] { m.Conferma(); }, [&m] { m.BitBtn_AbortClick(); },
          [&m] { m.FormActivate(); }),
      m_(m) {
    Costruisci(m.Caption, "Form_CalcoloAreaArmLong", Lega(TabellaCalcoloAreaCircolare(), m), m.StatusBar,
               [&m] { return m.CampiNumerici(); });
}

}  // namespace velmor::qt
