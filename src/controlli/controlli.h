// Window controls as plain data: what each widget shows and whether it can be used.
#pragma once

#include "controlli/colore.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

struct Edit {
    std::string Text;
    bool Enabled = true;
    bool ReadOnly = false;
    ColoreCampo Color = ColoreCampo::Finestra;
    std::string Hint;
    // The conversion message of a typed text that does not read: the field is shown marked.
    std::string Errore;
    friend bool operator==(const Edit&, const Edit&) = default;
};

// A drop-down list. Some calculators' combo boxes also accept typed text: Text then differs from the
// selected item. Selecting an item from code fires no change handler.
struct ComboBox {
    std::vector<std::string> Items;
    int ItemIndex = -1;
    std::string Text;  // the shown text: the selected item, or what the user typed
    bool Enabled = true;
    std::string Errore;  // as an edit's: a typed text that does not read

    void Seleziona(int indice) {
        ItemIndex = indice;
        Text = indice >= 0 && indice < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(indice)]
                                                                       : std::string();
    }
    void Riempi(std::vector<std::string> voci, int indice) {
        Items = std::move(voci);
        Seleziona(indice);
    }
    // A text typed into a box that accepts typing: the item it names, if any, is selected.
    void Digita(const std::string& testo) {
        Text = testo;
        ItemIndex = -1;
        for (std::size_t i = 0; i < Items.size(); ++i)
            if (Items[i] == testo) ItemIndex = static_cast<int>(i);
    }
    friend bool operator==(const ComboBox&, const ComboBox&) = default;
};

struct Label {
    std::string Caption;
    Label() = default;
    Label(std::string caption) : Caption(std::move(caption)) {}
    friend bool operator==(const Label&, const Label&) = default;
};

struct Button {
    std::string Caption;
    bool Enabled = true;
    std::string Hint;
    Button() = default;
    Button(std::string caption, bool enabled = true, std::string hint = {})
        : Caption(std::move(caption)), Enabled(enabled), Hint(std::move(hint)) {}
    friend bool operator==(const Button&, const Button&) = default;
};

struct RadioButton {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    RadioButton() = default;
    RadioButton(std::string caption, bool checked = false, bool enabled = true)
        : Caption(std::move(caption)), Checked(checked), Enabled(enabled) {}
    friend bool operator==(const RadioButton&, const RadioButton&) = default;
};

struct CheckBox {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    CheckBox() = default;
    CheckBox(std::string caption, bool checked = false, bool enabled = true)
        : Caption(std::move(caption)), Checked(checked), Enabled(enabled) {}
    friend bool operator==(const CheckBox&, const CheckBox&) = default;
};

// One cell of a grid: its text and how it is shown.
struct CellaGriglia {
    std::string Testo;
    ColoreCampo Color = ColoreCampo::Finestra;
    bool Grassetto = false;  // a marked row (the governing one)
    friend bool operator==(const CellaGriglia&, const CellaGriglia&) = default;
};

// What the user just did in a grid: set by the view before it runs the grid's handler, which
// reads it and leaves the grid as it is to be shown.
struct EventoGriglia {
    enum class Tipo {
        Nessuno,
        Cella,      // a cell's text typed in place
        Inserisci,  // Ins: an empty row after riga (at the end when there is none)
        Elimina,    // Canc: the row riga removed
        Incolla,    // a block pasted at riga, colonna
        Annulla,    // Ctrl+Z
        Ripeti,     // Ctrl+Y
        Seleziona,  // the current cell moved
    };
    Tipo tipo = Tipo::Nessuno;
    int riga = -1, colonna = -1;
    std::string testo;
    friend bool operator==(const EventoGriglia&, const EventoGriglia&) = default;
};

// A table of texts edited in place, row by row: its headings, its rows, the current cell. The first
// ColonneIngresso columns take typing (all of them when negative); the others show results.
struct Griglia {
    std::vector<std::string> Colonne;
    std::vector<std::vector<CellaGriglia>> Righe;
    int Riga = -1, Colonna = 0;  // the current cell (-1: none)
    int ColonneIngresso = -1;
    bool Enabled = true;
    EventoGriglia Evento;
    // Raised by every change of the rows: a view rebuilds its cells only when it moves.
    unsigned Versione = 0;

    bool Modificabile(int colonna) const {
        return Enabled && colonna >= 0 && (ColonneIngresso < 0 || colonna < ColonneIngresso);
    }
    // The rows' texts, without their looks.
    std::vector<std::vector<std::string>> Testi() const {
        std::vector<std::vector<std::string>> t;
        t.reserve(Righe.size());
        for (const auto& r : Righe) {
            std::vector<std::string> v;
            v.reserve(r.size());
            for (const CellaGriglia& c : r) v.push_back(c.Testo);
            t.push_back(std::move(v));
        }
        return t;
    }
    // Rows of texts in place of the rows (each as wide as the headings), looks plain.
    void Imposta(const std::vector<std::vector<std::string>>& testi) {
        Righe.clear();
        for (const auto& r : testi) {
            std::vector<CellaGriglia> v(Colonne.size());
            for (std::size_t i = 0; i < r.size() && i < v.size(); ++i) v[i].Testo = r[i];
            Righe.push_back(std::move(v));
        }
        if (Riga >= static_cast<int>(Righe.size())) Riga = static_cast<int>(Righe.size()) - 1;
        ++Versione;
    }
    std::vector<CellaGriglia> RigaVuota() const { return std::vector<CellaGriglia>(Colonne.size()); }
    // The same grid to the user: its version only counts changes, for a view.
    friend bool operator==(const Griglia& a, const Griglia& b) {
        return a.Colonne == b.Colonne && a.Righe == b.Righe && a.Riga == b.Riga && a.Colonna == b.Colonna &&
               a.ColonneIngresso == b.ColonneIngresso && a.Enabled == b.Enabled && a.Evento == b.Evento;
    }
};

}  // namespace velmor
