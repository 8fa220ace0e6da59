// Model-to-widget copies.
#include "qt/legame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QStringList>

namespace velmor::qt {

QColor ColoreSfondo(ColoreCampo colore, const QWidget& widget) {
    switch (colore) {
        case ColoreCampo::Rosso: return QColor(255, 0, 0);
        case ColoreCampo::Arancio: return QColor(255, 148, 41);
        case ColoreCampo::Finestra: break;
    }
    return widget.parentWidget() ? widget.parentWidget()->palette().color(QPalette::Active, QPalette::Base)
                                 : QPalette().color(QPalette::Active, QPalette::Base);
}

QString ConAccesso(const std::string& caption, char lettera) {
    QString testo = Qs(caption);
    testo.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (lettera == 0) return testo;
    const qsizetype i = testo.indexOf(QLatin1Char(lettera));
    if (i >= 0) testo.insert(i, QLatin1Char('&'));
    return testo;
}

namespace {

// A field whose typed text does not read: a pale red, lighter than the red of an exceeded limit.
const QColor ColoreSegnato(255, 200, 200);

void ImpostaSfondo(QWidget& w, const QColor& sfondo) {
    if (w.palette().color(QPalette::Active, QPalette::Base) == sfondo) return;
    QPalette p = w.palette();
    p.setColor(QPalette::Active, QPalette::Base, sfondo);
    p.setColor(QPalette::Inactive, QPalette::Base, sfondo);
    w.setPalette(p);
}

}  // namespace

void Mostra(QLineEdit& w, const Edit& e) {
    const QSignalBlocker blocco(&w);
    const QString testo = Qs(e.Text);
    if (w.text() != testo) {
        w.setText(testo);
        w.setCursorPosition(0);
    }
    w.setEnabled(e.Enabled);
    w.setReadOnly(e.ReadOnly);
    w.setFocusPolicy(e.ReadOnly ? Qt::ClickFocus : Qt::StrongFocus);
    w.setToolTip(Qs(e.Errore.empty() ? e.Hint : e.Errore));
    ImpostaSfondo(w, e.Errore.empty() ? ColoreSfondo(e.Color, w) : ColoreSegnato);
}

void Mostra(QComboBox& w, const ComboBox& c) {
    const QSignalBlocker blocco(&w);
    QStringList voci;
    for (const std::string& v : c.Items) voci << Qs(v);
    QStringList mostrate;
    for (int i = 0; i < w.count(); ++i) mostrate << w.itemText(i);
    if (voci != mostrate) {
        w.clear();
        w.addItems(voci);
    }
    QLineEdit* riga = w.isEditable() ? w.lineEdit() : nullptr;
    if (!riga) {
        if (w.currentIndex() != c.ItemIndex) w.setCurrentIndex(c.ItemIndex);
    } else {
        // A box being typed in keeps its text, cursor and selection when the model agrees with it;
        // selecting the item by code would rewrite the text and put the cursor at its end.
        const QString testo = Qs(c.Text);
        const bool digitato = riga->text() == testo;
        const int cursore = riga->cursorPosition();
        if (w.currentIndex() != c.ItemIndex) w.setCurrentIndex(c.ItemIndex);
        if (riga->text() != testo) {
            riga->setText(testo);
            riga->setCursorPosition(digitato ? cursore : 0);
        }
    }
    w.setEnabled(c.Enabled);
    if (riga) {
        riga->setToolTip(Qs(c.Errore));
        ImpostaSfondo(*riga, c.Errore.empty() ? ColoreSfondo(ColoreCampo::Finestra, *riga) : ColoreSegnato);
    }
}

void Mostra(QLabel& w, const Label& l) {
    const QString testo = Qs(l.Caption);
    if (w.text() != testo) w.setText(testo);
}

void Mostra(QAbstractButton& w, const Button& b, char accesso) {
    const QSignalBlocker blocco(&w);
    const QString testo = ConAccesso(b.Caption, accesso);
    if (w.text() != testo) w.setText(testo);
    w.setEnabled(b.Enabled);
    w.setToolTip(Qs(b.Hint));
}

void Mostra(QRadioButton& w, const RadioButton& r, char accesso) {
    const QSignalBlocker blocco(&w);
    const QString testo = ConAccesso(r.Caption, accesso);
    if (w.text() != testo) w.setText(testo);
    // An exclusive button cannot be unchecked directly: the model says which one is checked.
    w.setAutoExclusive(false);
    w.setChecked(r.Checked);
    w.setAutoExclusive(true);
    w.setEnabled(r.Enabled);
}

void Mostra(QCheckBox& w, const CheckBox& c, char accesso) {
    const QSignalBlocker blocco(&w);
    const QString testo = ConAccesso(c.Caption, accesso);
    if (w.text() != testo) w.setText(testo);
    w.setChecked(c.Checked);
    w.setEnabled(c.Enabled);
}

void Digita(ComboBox& c, const std::string& testo) { c.Digita(testo); }

namespace {

// Over an unfocused list the wheel scrolls the panel around it, if any, and nothing else.
class FiltroRotella : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Wheel) return false;
        const auto* w = qobject_cast<QWidget*>(oggetto);
        if (!w || w->hasFocus()) return false;
        QAbstractScrollArea* area = nullptr;
        for (QWidget* p = w->parentWidget(); p && !area; p = p->parentWidget()) area = qobject_cast<QAbstractScrollArea*>(p);
        if (area) {
            const auto* r = static_cast<QWheelEvent*>(evento);
            QWheelEvent copia(area->viewport()->mapFromGlobal(r->globalPosition()), r->globalPosition(),
                              r->pixelDelta(), r->angleDelta(), r->buttons(), r->modifiers(), r->phase(),
                              r->inverted(), r->source());
            QCoreApplication::sendEvent(area->viewport(), &copia);
        }
        return true;
    }
};

std::function<void()> OVuoto(std::function<void()> gestore) {
    return gestore ? gestore : [] {};
}

}  // namespace

void RotellaSoloConFuoco(QWidget* w) {
    if (w->property("velmorRotella").toBool()) return;
    w->setProperty("velmorRotella", true);
    w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(new FiltroRotella(w));
}

void AllaDigitazione(QLineEdit* w, Edit& e, std::function<void()> gestore, Esecutore esegui) {
    QObject::connect(w, &QLineEdit::textEdited, w, [&e, g = OVuoto(std::move(gestore)), esegui](const QString& t) {
        e.Text = Ss(t);
        esegui(g);
    });
}

void AllaScelta(QComboBox* w, ComboBox& c, std::function<void()> gestore, Esecutore esegui) {
    QObject::connect(w, &QComboBox::activated, w, [&c, g = OVuoto(std::move(gestore)), esegui](int i) {
        if (i == c.ItemIndex) return;
        c.Seleziona(i);
        esegui(g);
    });
}

void AllaDigitazioneOScelta(QComboBox* w, ComboBox& c, std::function<void()> gestore, Esecutore esegui) {
    const auto g = OVuoto(std::move(gestore));
    QObject::connect(w, &QComboBox::activated, w, [w, &c, g, esegui](int i) {
        if (i == c.ItemIndex && c.Text == Ss(w->itemText(i))) return;
        c.Seleziona(i);
        esegui(g);
    });
    if (QLineEdit* riga = w->lineEdit()) {
        QObject::connect(riga, &QLineEdit::textEdited, w, [&c, g, esegui](const QString& t) {
            Digita(c, Ss(t));
            esegui(g);
        });
    }
}

void AlClic(QAbstractButton* w, std::function<void()> gestore, Esecutore esegui) {
    QObject::connect(w, &QAbstractButton::clicked, w, [g = OVuoto(std::move(gestore)), esegui] { esegui(g); });
}

}  // namespace velmor::qt
