// Message boxes.
#include "qt/dialoghi_qt.h"

#include "qt/legame.h"
#include "report/comandi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace velmor::qt {

void RisposteItaliane(QMessageBox& box) {
    if (QAbstractButton* si = box.button(QMessageBox::Yes)) si->setText(QStringLiteral("&Sì"));
    if (QAbstractButton* no = box.button(QMessageBox::No)) no->setText(QStringLiteral("&No"));
    if (QAbstractButton* annulla = box.button(QMessageBox::Cancel)) annulla->setText(QStringLiteral("&Annulla"));
}

int DialoghiQt::Mostra(QMessageBox::Icon icona, const std::string& testo, QMessageBox::StandardButtons pulsanti,
                       QMessageBox::StandardButton predefinito) {
    if (aggiorna_) aggiorna_();
    QMessageBox box(icona, QStringLiteral("Velmor"), Qs(testo), pulsanti, QApplication::activeWindow());
    box.setDefaultButton(predefinito);
    RisposteItaliane(box);
    return box.exec();
}

void DialoghiQt::Avviso(const std::string& testo) {
    Mostra(QMessageBox::Warning, testo, QMessageBox::Ok, QMessageBox::Ok);
}

bool DialoghiQt::Domanda(const std::string& testo) {
    const auto icona = testo == DomandaCancellaStampe ? QMessageBox::Question : QMessageBox::Warning;
    return Mostra(icona, testo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void DialoghiQt::Errore(const std::string& testo) {
    Mostra(QMessageBox::Critical, testo, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace velmor::qt
