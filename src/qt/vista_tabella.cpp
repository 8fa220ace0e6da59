// The one widget factory: a table's rows as Qt widgets.
#include "qt/vista_tabella.h"

#include "qt/canvas_qt.h"
#include "qt/griglia_qt.h"
#include "qt/icone.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace velmor::qt {

namespace {

void Piazza(QWidget* w, const DatiControllo& r, const Posto& p) {
    w->setObjectName(QString::fromLatin1(r.nome));
    w->setGeometry(p.x, p.y, p.larghezza, p.altezza);
}

template <class C>
C& Di(const ControlloLegato& c) {
    return *std::get<C*>(c.controllo);
}

// A drawing area painted from its model's drawing, on a canvas its size.
class DisegnoLegato : public QWidget {
public:
    DisegnoLegato(std::function<void(Canvas&)> disegna, QWidget* padre) : QWidget(padre), disegna_(std::move(disegna)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        CanvasQt c(p, width(), height());
        disegna_(c);
    }

private:
    std::function<void(Canvas&)> disegna_;
};

}  // namespace

void CostruisciDaTabella(QWidget* radice, const char* nomeRadice, const std::vector<ControlloLegato>& controlli,
                         const VistaTabella& vista) {
    std::map<std::string, QWidget*, std::less<>> padri{{nomeRadice, radice}};
    std::map<std::string, const ControlloLegato*, std::less<>> etichette;
    using Opzioni = std::vector<std::pair<QRadioButton*, RadioButton*>>;
    std::map<std::string, std::shared_ptr<Opzioni>, std::less<>> opzioni;
    for (const ControlloLegato& c : controlli) {
        const DatiControllo& r = *c.riga;
        const auto trovato = padri.find(r.padre ? r.padre : "");
        if (trovato == padri.end()) continue;
        QWidget* padre = trovato->second;
        Posto posto = r.posto;
        QWidget* w = nullptr;
        switch (r.genere) {
            case Genere::Pagina:
            case Genere::Menu:
            case Genere::Voce:
            case Genere::Separatore:
            case Genere::Strumento: continue;
            case Genere::Disegno:
                if (c.disegna) {
                    w = new DisegnoLegato(c.disegna, padre);
                    vista.legame.Aggiungi([w] { w->update(); });
                } else if (r.icona) {
                    // A picture of the program's, by the name its row gives.
                    auto* l = new QLabel(padre);
                    l->setPixmap(Figura(r.icona, std::min(posto.larghezza, posto.altezza)));
                    w = l;
                } else {
                    w = vista.disegno(r, padre);
                }
                break;
            case Genere::Griglia:
                // A grid control of the model's, or the cells the view makes from its model.
                if (std::holds_alternative<Griglia*>(c.controllo)) {
                    auto* q = new TabellaGriglia(Di<Griglia>(c), c.gestore, vista.esegui, padre);
                    vista.legame.Aggiungi([q] { q->Mostra(); });
                    w = q;
                } else {
                    w = vista.griglia(r, padre);
                }
                break;
            case Genere::Cornice: {
                auto* f = new QFrame(padre);
                f->setFrameStyle((r.aspetto == Aspetto::Incassato ? QFrame::Panel : QFrame::Box) | QFrame::Sunken);
                w = f;
                break;
            }
            case Genere::Scorrimento: {
                auto* a = new QScrollArea(padre);
                a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                a->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                a->setFrameShape(QFrame::NoFrame);
                padri.emplace(r.nome, a);
                w = a;
                break;
            }
            case Genere::Riquadro:
                w = new QWidget(padre);
                padri.emplace(r.nome, w);
                break;
            case Genere::Gruppo:
                // A group's access key takes the focus to its first field.
                w = new QGroupBox(ConAccesso(Di<Label>(c).Caption, r.accesso), padre);
                padri.emplace(r.nome, w);
                // A group its model makes shorter hides the controls left below its height, so that
                // neither the eye nor the keyboard reaches them (its own height is the placement's).
                if (c.altezza)
                    vista.legame.Aggiungi([w, altezza = c.altezza] {
                        const int h = altezza();
                        for (QWidget* f : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                            f->setVisible(f->y() + f->height() <= h);
                    });
                break;
            case Genere::Etichetta: {
                auto* e = r.aspetto == Aspetto::Propria ? vista.etichettaPropria(padre) : new QLabel(padre);
                e->setTextFormat(Qt::PlainText);
                e->setAlignment(Qt::AlignLeft | (r.aspetto == Aspetto::Righe ? Qt::AlignTop : Qt::AlignVCenter));
                if (r.aspetto == Aspetto::Righe || r.aspetto == Aspetto::ACapo) e->setWordWrap(true);
                if (r.corpo) e->setFont(FontFinestra(r.corpo));
                if (r.aspetto == Aspetto::Corsivo || r.aspetto == Aspetto::Grassetto) {
                    QFont f = e->font();
                    if (r.aspetto == Aspetto::Corsivo) f.setItalic(true);
                    else f.setBold(true);
                    e->setFont(f);
                }
                if (r.aspetto == Aspetto::Collegamento) {
                    QPalette p = e->palette();
                    p.setColor(QPalette::WindowText, p.color(QPalette::Active, QPalette::Highlight));
                    e->setPalette(p);
                }
                etichette.emplace(r.nome, &c);
                // A letter stands just before the second subscript, in the gap of blanks.
                if (r.primaDelSecondo) {
                    const ControlloLegato& p = *etichette.at(r.primaDelSecondo);
                    const QString t = Qs(Di<Label>(p).Caption);
                    const qsizetype fine = t.lastIndexOf(QLatin1Char(' '));
                    posto.x = p.riga->posto.x +
                              QFontMetrics(FontFinestra(p.riga->corpo)).horizontalAdvance(t.left(fine + 1)) -
                              QFontMetrics(e->font()).horizontalAdvance(Qs(Di<Label>(c).Caption));
                }
                vista.legame.Aggiungi(e, Di<Label>(c));
                w = e;
                break;
            }
            case Genere::Campo: {
                auto* l = new QLineEdit(padre);
                Edit& e = Di<Edit>(c);
                vista.legame.Aggiungi(l, e);
                if (c.gestore || vista.testoSenzaGestore) {
                    if (vista.digita && c.gestore)
                        AllaDigitazione(l, e, c.gestore,
                                        [d = vista.digita, &e](const std::function<void()>& h) { d(e, h); });
                    else
                        AllaDigitazione(l, e, c.gestore, vista.esegui);
                }
                w = l;
                break;
            }
            case Genere::Elenco: {
                auto* b = new QComboBox(padre);
                // A narrow list keeps room for its text with a slimmer arrow.
                if (vista.elenchiStretti && posto.larghezza < 100)
                    b->setStyleSheet(QStringLiteral("QComboBox { padding-left: 3px; padding-right: 0px; }"
                                                    " QComboBox::drop-down { width: 14px; }"));
                ComboBox& m = Di<ComboBox>(c);
                vista.legame.Aggiungi(b, m);
                if (r.digitabile) {
                    b->setEditable(true);
                    b->setInsertPolicy(QComboBox::NoInsert);
                    // No completion: a typed "1" stays 1 instead of turning into the list's 12.
                    b->setCompleter(nullptr);
                    const std::string* testo = &m.Text;
                    AllaDigitazioneOScelta(b, m, c.gestore,
                                           vista.digitaElenco ? Esecutore([d = vista.digitaElenco, testo](
                                                                              const std::function<void()>& g) {
                                               d(testo, g);
                                           })
                                                              : vista.esegui);
                } else {
                    AllaScelta(b, m, c.gestore, vista.esegui);
                }
                w = b;
                break;
            }
            case Genere::Pulsante: {
                auto* q = new QPushButton(padre);
                vista.legame.Aggiungi(q, Di<Button>(c), r.accesso);
                if (c.gestore) AlClic(q, c.gestore, vista.esegui);
                if (r.ruolo == Ruolo::Conferma) {
                    q->setIcon(q->style()->standardIcon(QStyle::SP_DialogOkButton));
                    q->setDefault(true);
                    QObject::connect(q, &QPushButton::clicked, q, vista.conferma);
                }
                if (r.ruolo == Ruolo::ScegliFile)
                    QObject::connect(q, &QPushButton::clicked, q, [&r, f = vista.scegliFile] { f(r); });
                if (r.ruolo == Ruolo::Annulla) {
                    q->setIcon(q->style()->standardIcon(QStyle::SP_DialogCancelButton));
                    QObject::connect(q, &QPushButton::clicked, q, vista.annulla);
                }
                w = q;
                break;
            }
            case Genere::Opzione: {
                auto* q = new QRadioButton(padre);
                RadioButton& m = Di<RadioButton>(c);
                vista.legame.Aggiungi(q, m, r.accesso);
                auto& gruppo = opzioni[r.padre ? r.padre : ""];
                if (!gruppo) gruppo = std::make_shared<Opzioni>();
                gruppo->emplace_back(q, &m);
                if (c.gestore) {
                    // A click makes it checked, its partners unchecked, then runs its handler.
                    QObject::connect(q, &QRadioButton::clicked, q, [&m, g = c.gestore, vista] {
                        if (m.Checked) return vista.mostra();
                        vista.esegui(g);
                    });
                } else {
                    // No event: the model only keeps the choice.
                    QObject::connect(q, &QRadioButton::clicked, q, [gruppo] {
                        for (auto [widget, modello] : *gruppo) modello->Checked = widget->isChecked();
                    });
                }
                w = q;
                break;
            }
            case Genere::Casella: {
                auto* q = new QCheckBox(padre);
                CheckBox& m = Di<CheckBox>(c);
                vista.legame.Aggiungi(q, m, r.accesso);
                QObject::connect(q, &QCheckBox::clicked, q, [q, &m, g = c.gestore, vista] {
                    m.Checked = q->isChecked();
                    if (g) vista.esegui(g);
                });
                w = q;
                break;
            }
        }
        Piazza(w, r, posto);
        // In an area that scrolls, the panel it scrolls, at its size.
        if (auto* a = qobject_cast<QScrollArea*>(padre); a && r.genere == Genere::Riquadro) a->setWidget(w);
    }
    // Enter in a field presses its button, when that can be pressed.
    for (const ControlloLegato& c : controlli) {
        if (!c.riga->invio) continue;
        auto* e = radice->findChild<QLineEdit*>(QString::fromLatin1(c.riga->nome));
        auto* b = radice->findChild<QPushButton*>(QString::fromLatin1(c.riga->invio));
        if (e && b)
            QObject::connect(e, &QLineEdit::returnPressed, b, [b] {
                if (b->isEnabled()) b->click();
            });
    }
}

void DisponiDaTabella(QWidget* radice, const char* nomeRadice, const std::vector<ControlloLegato>& controlli,
                      int dw, int dh) {
    for (const ControlloLegato& c : controlli) {
        const DatiControllo& r = *c.riga;
        if (!r.padre || std::strcmp(r.padre, nomeRadice) != 0) continue;
        if (auto* w = radice->findChild<QWidget*>(QString::fromLatin1(r.nome), Qt::FindDirectChildrenOnly)) {
            const Posto p = Disponi(r.posto, dw, dh);
            w->setGeometry(p.x, p.y, p.larghezza, p.altezza);
        }
    }
}

void MenuDaTabella(QWidget* finestra, QMenuBar* barra, QToolBar* strumenti,
                   const std::vector<ControlloLegato>& controlli, const VistaTabella& vista) {
    std::map<std::string, QMenu*, std::less<>> menu;
    for (const ControlloLegato& c : controlli) {
        const DatiControllo& r = *c.riga;
        if (r.genere == Genere::Menu) {
            QMenu* m = barra->addMenu(ConAccesso(Di<Label>(c).Caption, r.accesso));
            m->setObjectName(QString::fromLatin1(r.nome));
            menu.emplace(r.nome, m);
            continue;
        }
        if (r.genere == Genere::Separatore) {
            menu.at(r.padre)->addSeparator();
            continue;
        }
        if (r.genere != Genere::Voce && r.genere != Genere::Strumento) continue;
        auto* a = new QAction(finestra);
        if (r.scorciatoia) a->setShortcut(QKeySequence(QString::fromLatin1(r.scorciatoia), QKeySequence::PortableText));
        std::function<void()> mostra;
        if (const Button* b = Controllo<Button>(c)) {
            mostra = [a, b, accesso = r.accesso] {
                a->setText(ConAccesso(b->Caption, accesso));
                a->setEnabled(b->Enabled);
            };
            if (c.gestore) QObject::connect(a, &QAction::triggered, a, [g = c.gestore, e = vista.esegui] { e(g); });
        } else if (CheckBox* k = Controllo<CheckBox>(c)) {
            // A choice on and off: the model takes it, then its handler runs.
            a->setCheckable(true);
            mostra = [a, k, accesso = r.accesso] {
                const QSignalBlocker blocco(a);
                a->setText(ConAccesso(k->Caption, accesso));
                a->setEnabled(k->Enabled);
                a->setChecked(k->Checked);
            };
            QObject::connect(a, &QAction::toggled, a, [k, g = c.gestore, e = vista.esegui](bool scelta) {
                k->Checked = scelta;
                if (g) e(g);
            });
        }
        if (mostra) {
            mostra();
            vista.legame.Aggiungi(std::move(mostra));
        }
        if (r.genere == Genere::Voce) {
            a->setObjectName(QString::fromLatin1(r.nome));
            menu.at(r.padre)->addAction(a);
        } else {
            a->setIcon(QIcon(Figura(r.icona ? r.icona : "", strumenti->iconSize().width())));
            strumenti->addAction(a);
            if (QWidget* w = strumenti->widgetForAction(a)) w->setObjectName(QString::fromLatin1(r.nome));
        }
    }
}

void DisponiPosti(QWidget* radice, const std::vector<PostoDi>& posti) {
    for (const PostoDi& p : posti)
        if (auto* w = radice->findChild<QWidget*>(QString::fromLatin1(p.nome)))
            w->setGeometry(p.posto.x, p.posto.y, p.posto.larghezza, p.posto.altezza);
}

}  // namespace velmor::qt
