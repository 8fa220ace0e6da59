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

}  // namespace velmor
