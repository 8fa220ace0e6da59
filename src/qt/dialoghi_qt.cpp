// Message boxes.
#include "qt/dialoghi_qt.h"

#include "qt/legame.h"
#include "report/comandi.h"

#include <QApplication>
#include <QMessageBox>

namespace velmor::qt {

namespace {

int Mostra(QMessageBox::Icon icona, const std::string& testo, QMessageBox::StandardButtons pulsanti,
           QMessageBox::StandardButton predefinito, QWidget* padre) {
    QMessageBox box(icona, QStringLiteral("Velmor"), Qs(testo), pulsanti, padre);
    box.setDefaultButton(predefinito);
    return box.exec();
}

}  // namespace

QWidget* DialoghiQt::Padre() { return QApplication::activeWindow(); }

void DialoghiQt::Avviso(const std::string& testo) {
    Mostra(QMessageBox::Warning, testo, QMessageBox::Ok, QMessageBox::Ok, Padre());
}

bool DialoghiQt::Domanda(const std::string& testo) {
    const auto icona = testo == DomandaCancellaStampe ? QMessageBox::Question : QMessageBox::Warning;
    return Mostra(icona, testo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, Padre()) == QMessageBox::Yes;
}

void DialoghiQt::Errore(const std::string& testo) {
    Mostra(QMessageBox::Critical, testo, QMessageBox::Ok, QMessageBox::Ok, Padre());
}

}  // namespace velmor::qt
