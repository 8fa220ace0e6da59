// Window controls as plain data: what each widget shows and whether it can be used.
#pragma once

#include "controlli/colore.h"

#include <memory>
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
};

// A drop-down list's items, replaced whole and never edited in place: copies of a window share them.
class Voci {
public:
    using value_type = std::string;
    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;

    Voci() = default;
    Voci(std::vector<std::string> voci)
        : voci_(voci.empty() ? nullptr : std::make_shared<const std::vector<std::string>>(std::move(voci))) {}

    const std::vector<std::string>& Elenco() const { return voci_ ? *voci_ : Nessuna(); }
    operator const std::vector<std::string>&() const { return Elenco(); }
    std::size_t size() const { return Elenco().size(); }
    bool empty() const { return Elenco().empty(); }
    const std::string& operator[](std::size_t i) const { return Elenco()[i]; }
    const std::string& front() const { return Elenco().front(); }
    const std::string& back() const { return Elenco().back(); }
    const_iterator begin() const { return Elenco().begin(); }
    const_iterator end() const { return Elenco().end(); }

    friend bool operator==(const Voci& a, const Voci& b) { return a.Elenco() == b.Elenco(); }
    friend bool operator==(const Voci& a, const std::vector<std::string>& b) { return a.Elenco() == b; }

private:
    static const std::vector<std::string>& Nessuna() {
        static const std::vector<std::string> nessuna;
        return nessuna;
    }
    std::shared_ptr<const std::vector<std::string>> voci_;
};

// A drop-down list. Some calculators' combo boxes also accept typed text: Text then differs from the
// selected item. Selecting an item from code fires no change handler.
struct ComboBox {
    Voci Items;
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
};

struct Label {
    std::string Caption;
    Label() = default;
    Label(std::string caption) : Caption(std::move(caption)) {}
};

struct Button {
    std::string Caption;
    bool Enabled = true;
    std::string Hint;
    Button() = default;
    Button(std::string caption, bool enabled = true, std::string hint = {})
        : Caption(std::move(caption)), Enabled(enabled), Hint(std::move(hint)) {}
};

struct RadioButton {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    RadioButton() = default;
    RadioButton(std::string caption, bool checked = false, bool enabled = true)
        : Caption(std::move(caption)), Checked(checked), Enabled(enabled) {}
};

struct CheckBox {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    CheckBox() = default;
    CheckBox(std::string caption, bool checked = false, bool enabled = true)
        : Caption(std::move(caption)), Checked(checked), Enabled(enabled) {}
};

}  // namespace velmor
