// The output window's font dialog.
#include "qt/dialogo_carattere.h"

#include "qt/legame.h"

#include "dialogs/carattere.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor::qt {

// Embeds a QFontDialog as an ordinary child widget and puts a colour box under it. Each colour
// travels as the QRgb data of its item: Aggiungi stores it, the constructor searches for it to
// preselect the current colour, and Colore reads it back. The dialog applies nothing itself: the
// caller reads Font and Colore once exec has returned Accepted.
DialogoCarattere::DialogoCarattere(const QFont& font, const QColor& colore, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Carattere"));
    font_ = new QFontDialog(font, this);
    font_->setObjectName(QStringLiteral("Font"));
    // OK and Cancel come from this dialog's own button box. A native font dialog would have no
    // child widgets to embed or for the loops below to find.
    font_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QFontDialog is a window of its own even with a parent; this flag lets the layout hold it.
    font_->setWindowFlags(Qt::Widget);
    // The font dialog's own lists turn with the wheel only with the focus, as the program's.
    for (QComboBox* c : font_->findChildren<QComboBox*>()) RotellaSoloConFuoco(c);
    for (QAbstractSpinBox* c : font_->findChildren<QAbstractSpinBox*>()) RotellaSoloConFuoco(c);
    colore_ = new QComboBox(this);
    colore_->setObjectName(QStringLiteral("Colore"));
    RotellaSoloConFuoco(colore_);
    for (const ColoreNominato& c : ColoriCarattere())
        Aggiungi(QString::fromUtf8(c.nome), QColor(c.colore.r, c.colore.g, c.colore.b));
    // A colour outside the list gives -1 and is appended as the custom entry, so its index is the
    // new count less one: after 16 entries, 16.
    int i = colore_->findData(colore.rgb());
    if (i < 0) {
        Aggiungi(QString::fromUtf8(ColorePersonalizzato), colore);
        i = colore_->count() - 1;
    }
    colore_->setCurrentIndex(i);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* rigaColore = new QHBoxLayout;
    rigaColore->addWidget(new QLabel(QStringLiteral("Colore:"), this));
    rigaColore->addWidget(colore_, 1);
    auto* impaginato = new QVBoxLayout(this);
    impaginato->addWidget(font_);
    impaginato->addLayout(rigaColore);
    impaginato->addWidget(pulsanti);
}

QFont DialogoCarattere::Font() const { return font_->currentFont(); }
QColor DialogoCarattere::Colore() const { return QColor::fromRgb(colore_->currentData().value<QRgb>()); }

void DialogoCarattere::Aggiungi(const QString& nome, const QColor& c) {
    QPixmap campione(12, 12);
    campione.fill(c);
    // rgb() is opaque whatever the alpha of c, so two colours differing only in alpha match in
    // findData.
    colore_->addItem(QIcon(campione), nome, c.rgb());
}

}  // namespace velmor::qt
