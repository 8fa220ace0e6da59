// Copying window models into their widgets. Each copy blocks the widget's signals, so showing a
// model never fires a handler; a text already shown is left alone, so the cursor stays put, and a
// text the program sets shows from its first character, however narrow the field.
#pragma once

#include "controlli/controlli.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace velmor::qt {

inline QString Qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string Ss(const QString& s) { return s.toStdString(); }

// The background of an edit: the palette's base for the window colour.
QColor ColoreSfondo(ColoreCampo colore, const QWidget& widget);

// A caption with its access key: the first occurrence of lettera underlined (a literal "&" doubled).
// Without lettera, or when the caption lacks it, the caption as it is.
QString ConAccesso(const std::string& caption, char lettera);

// A read-only edit takes the focus only from a click, so Tab passes over it.
void Mostra(QLineEdit& w, const Edit& e);
void Mostra(QComboBox& w, const ComboBox& c);
void Mostra(QLabel& w, const Label& l);
void Mostra(QAbstractButton& w, const Button& b, char accesso = 0);
void Mostra(QRadioButton& w, const RadioButton& r, char accesso = 0);
void Mostra(QCheckBox& w, const CheckBox& c, char accesso = 0);

// A typed text into a combo box that accepts typing: the item it names, if any, is selected.
void Digita(ComboBox& c, const std::string& testo);

// A drop-down list or a spin box turns with the mouse wheel only while it has the focus: over an
// unfocused one the wheel goes on to the panel that scrolls around it.
void RotellaSoloConFuoco(QWidget* w);

// Runs a handler of a view: the handler itself, its errors, then the model shown again.
using Esecutore = std::function<void(const std::function<void()>&)>;

// A user's input becomes: the model control set, its handler (if any) run through the view.
// Edits: every edit of the text. Drop-down lists: an item picked that differs from the selection.
// Combo boxes that accept typing: a typed text or a picked item. Buttons: a click.
void AllaDigitazione(QLineEdit* w, Edit& e, std::function<void()> gestore, Esecutore esegui);
void AllaScelta(QComboBox* w, ComboBox& c, std::function<void()> gestore, Esecutore esegui);
void AllaDigitazioneOScelta(QComboBox* w, ComboBox& c, std::function<void()> gestore, Esecutore esegui);
void AlClic(QAbstractButton* w, std::function<void()> gestore, Esecutore esegui);

// Places a widget at x, y, w × h within its parent and names it after its component.
template <class W>
W* Piazza(W* w, const char* nome, int x, int y, int larghezza, int altezza) {
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(x, y, larghezza, altezza);
    return w;
}

// The bindings of one view: every widget with the model control it shows.
class Legame {
public:
    template <class W, class C>
    void Aggiungi(W* widget, const C& controllo) {
        if constexpr (std::is_base_of_v<QComboBox, W> || std::is_base_of_v<QAbstractSpinBox, W>)
            RotellaSoloConFuoco(widget);
        copie_.push_back([widget, &controllo] { Mostra(*widget, controllo); });
    }
    // A button's caption shown with its access key.
    template <class W, class C>
    void Aggiungi(W* widget, const C& controllo, char accesso) {
        copie_.push_back([widget, &controllo, accesso] { Mostra(*widget, controllo, accesso); });
    }
    void Aggiungi(std::function<void()> copia) { copie_.push_back(std::move(copia)); }
    void MostraTutto() const {
        for (const auto& c : copie_) c();
    }

private:
    std::vector<std::function<void()>> copie_;
};

}  // namespace velmor::qt
