// Modal dialogs and the output window.
#include "qt/finestre_qt.h"

#include "graphics/canvas_registrato.h"
#include "qt/canvas_qt.h"
#include "qt/finestra_dati_output.h"
#include "qt/tastierino.h"
#include "qt/vista_calcolo_area.h"
#include "qt/vista_opzioni_ptf.h"
#include "qt/vista_opzioni_taglio.h"
#include "qt/vista_opzioni_ntc.h"
#include "qt/vista_modello_sezione.h"
#include "report/relazione.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

namespace velmor::qt {

namespace {

// A view kept for its model; another model gets a new one, whose keypad types the separator.
template <class V, class M, class... A>
V& Vista(std::unique_ptr<V>& vista, const std::string& separatore, M& modello, A&&... argomenti) {
    if (!vista || &vista->Modello() != &modello) {
        vista = std::make_unique<V>(modello, std::forward<A>(argomenti)...);
        SeparatoreDalTastierino(*vista, separatore);
    }
    return *vista;
}

}  // namespace

FinestreQt::FinestreQt(Dialoghi& dialoghi, const Separatori& sep) : dialoghi_(dialoghi), sep_(sep) {}
FinestreQt::~FinestreQt() = default;

void FinestreQt::ImpostaDatiOutput(FinestraDatiOutput* finestra) { datiOutput_ = finestra; }

void FinestreQt::MostraOpzioniPTF(TForm_OpzioniPTF& dialogo) {
    VistaOpzioniPTF& v = Vista(ptf_, sep_.decimale, dialogo, dialoghi_);
    v.Aggiorna();
    v.exec();
    v.Esegui([&] { dialogo.FormClose(); });
}

void FinestreQt::MostraOpzioniT(TForm_OpzioniT& dialogo) {
    VistaOpzioniTaglio& v = Vista(taglio_, sep_.decimale, dialogo, dialoghi_);
    v.Aggiorna();
    v.exec();
    v.Esegui([&] { dialogo.FormClose(); });
}

void FinestreQt::MostraOpzioniNTC(TForm_OpzioniNTC& dialogo) {
    VistaOpzioniNTC& v = Vista(ntc_, sep_.decimale, dialogo, dialoghi_);
    v.Aggiorna();
    v.exec();
    v.Esegui([&] { dialogo.FormClose(); });
}

void FinestreQt::MostraModelloSezione(TForm_ModelloSezione& dialogo) {
    VistaModelloSezione& v = Vista(modello_, sep_.decimale, dialogo, dialoghi_);
    v.Esegui([&] { dialogo.FormCreate(); });
    v.exec();
    v.Esegui([&] { dialogo.FormClose(); });
}

void FinestreQt::MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& dialogo) {
    Vista(doppia_, sep_.decimale, dialogo, dialoghi_).EseguiModale();
}

void FinestreQt::MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& dialogo) {
    Vista(circolare_, sep_.decimale, dialogo, dialoghi_).EseguiModale();
}

std::shared_ptr<const Immagine> FinestreQt::Figura(const CanvasRegistrato& disegno) {
    return ImmagineDa(disegno);
}

std::shared_ptr<const Immagine> ImmagineDa(const CanvasRegistrato& disegno) {
    const int w = disegno.Larghezza(), h = disegno.Altezza();
    if (w <= 0 || h <= 0) return nullptr;
    QImage q(w, h, QImage::Format_RGB32);
    q.fill(Qt::white);
    {
        QPainter p(&q);
        CanvasQt canvas(p, w, h);
        disegno.Riproduci(canvas);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!q.save(&buffer, "PNG")) return nullptr;
    auto i = std::make_shared<Immagine>();
    i->png.assign(png.constData(), static_cast<std::size_t>(png.size()));
    i->larghezza = w;
    i->altezza = h;
    return i;
}

void FinestreQt::MostraDatiOutput() {
    if (datiOutput_) datiOutput_->Mostra();
}

}  // namespace velmor::qt
