// The output window's font dialog with a colour box, as the platform's own font dialog has.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontDialog;

namespace velmor::qt {

// Face, style, size, effects, script, and one of the sixteen basic colours (or the current one,
// when it is not).
class DialogoCarattere : public QDialog {
public:
    DialogoCarattere(const QFont& font, const QColor& colore, QWidget* padre);

    QFont Font() const;
    QColor Colore() const;

private:
    void Aggiungi(const QString& nome, const QColor& c);

    QFontDialog* font_;
    QComboBox* colore_;
};

}  // namespace velmor::qt
