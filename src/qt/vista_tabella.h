// Widgets made, placed and bound from a window's table of controls: one factory for every view.
#pragma once

#include "controlli/tabella.h"
#include "qt/legame.h"

#include <QIcon>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QMenuBar;
class QToolBar;

namespace velmor::qt {

// What a view lends the factory: its bindings and how it runs a handler.
struct VistaTabella {
    Legame& legame;
    Esecutore esegui;
    // A keystroke in a number field; empty: as any handler.
    std::function<void(const Edit&, const std::function<void()>&)> digita = {};
    // The model shown again, with no handler run (a click on a radio button already checked).
    std::function<void()> mostra = {};
    // The widget of a drawing area without a drawing of its own in its model, made by the view.
    std::function<QWidget*(const DatiControllo&, QWidget* padre)> disegno = {};
    // A dialog's OK and Abort, after their handlers: the view closes the dialog or keeps it open.
    std::function<void()> conferma = {}, annulla = {};
    // The model takes a field's typed text even where no handler follows (a dialog's fields).
    bool testoSenzaGestore = false;
    // A narrow list keeps room for its text with a slimmer arrow.
    bool elenchiStretti = false;
    // A text typed into, or an item picked from, a list that takes typing; empty: as any handler.
    std::function<void(const std::string* testo, const std::function<void()>&)> digitaElenco = {};
    // The label of a caption the view draws its own way.
    std::function<QLabel*(QWidget* padre)> etichettaPropria = {};
    // The widget of a table of rows and columns, made and bound by the view.
    std::function<QWidget*(const DatiControllo&, QWidget* padre)> griglia = {};
    // A button that asks for a file: the view's chooser, then the model takes the file's text.
    std::function<void(const DatiControllo&)> scegliFile = {};
};

// Makes a widget for every control that lies, directly or through its groups, in radice (named
// nomeRadice in the table), in the table's order, each named after its component, placed, shown
// from its model and firing its handler.
void CostruisciDaTabella(QWidget* radice, const char* nomeRadice, const std::vector<ControlloLegato>& controlli,
                         const VistaTabella& vista);

// Places the controls lying directly in radice for radice grown by dw × dh past its first size.
void DisponiDaTabella(QWidget* radice, const char* nomeRadice, const std::vector<ControlloLegato>& controlli,
                      int dw, int dh);

// Makes the menus of barra, their items and the buttons of strumenti from the rows of those kinds,
// in the table's order: each named after its component (a tool bar's button, its widget), shown
// from its model and firing its handler; the items' actions belong to finestra.
void MenuDaTabella(QWidget* finestra, QMenuBar* barra, QToolBar* strumenti,
                   const std::vector<ControlloLegato>& controlli, const VistaTabella& vista);

// Places the controls of radice, at any depth, where a function of the window's size put them.
void DisponiPosti(QWidget* radice, const std::vector<PostoDi>& posti);

}  // namespace velmor::qt
