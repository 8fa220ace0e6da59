// Dialog base.
#include "qt/vista_dialogo.h"

#include "qt/canvas_qt.h"
#include "qt/icone.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmor::qt {

void CentraSulloSchermo(QWidget& finestra) {
    const QScreen* schermo = finestra.screen() ? finestra.screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect area = schermo->availableGeometry();
    const QSize cornice = finestra.frameGeometry().size();
    finestra.move(area.center() - QPoint(cornice.width() / 2, cornice.height() / 2));
}

VistaDialogo::VistaDialogo(Dialoghi& dialoghi, QWidget* padre, int larghezza, int altezza)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      dialoghi_(dialoghi) {
    setFont(FontFinestra());
    setFixedSize(larghezza, altezza);
    setWindowIcon(IconaProgramma());
    setModal(true);
}

void VistaDialogo::showEvent(QShowEvent* evento) {
    CentraSulloSchermo(*this);
    QDialog::showEvent(evento);
}

}  // namespace velmor::qt
