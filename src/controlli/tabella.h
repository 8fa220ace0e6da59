// A window's controls as a table: one row per control, with all a view needs to make it, place it
// and bind it, and all the case file needs to read and write it. The rows' order is the tab order.
#pragma once

#include "controlli/controlli.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <variant>
#include <vector>

namespace velmor {

// What a control is, for a view to pick its widget.
enum class Genere {
    Pagina,     // a tab of a page control
    Gruppo,     // a titled frame holding the controls that name it as parent
    Etichetta,  // a caption
    Campo,      // an edit
    Elenco,     // a drop-down list
    Pulsante,   // a push button
    Opzione,    // a radio button: one of those of its parent
    Casella,    // a check box
    Disegno,    // a drawing area, painted by the view from the window's drawing
    Griglia,    // a grid of cells edited in place: its handler reads the grid's event
};

// How a control follows its parent's growth, as a desktop form's anchors: tied to the left and top
// edges it stays; tied to the right (or bottom) edge alone it moves with it; tied to both it
// stretches.
enum Ancora : unsigned { AncoraSinistra = 1, AncoraAlto = 2, AncoraDestra = 4, AncoraBasso = 8 };
inline constexpr unsigned AncoreIniziali = AncoraSinistra | AncoraAlto;
inline constexpr unsigned AncoreTutte = AncoraSinistra | AncoraAlto | AncoraDestra | AncoraBasso;

// A control's rectangle in its parent, at the window's first size, and its anchors.
struct Posto {
    int x = 0, y = 0, larghezza = 0, altezza = 0;
    unsigned ancore = AncoreIniziali;
    friend bool operator==(const Posto&, const Posto&) = default;
};

// The rectangle of p in a parent grown by dw × dh.
constexpr Posto Disponi(const Posto& p, int dw, int dh) {
    Posto r = p;
    const bool s = p.ancore & AncoraSinistra, d = p.ancore & AncoraDestra;
    const bool a = p.ancore & AncoraAlto, b = p.ancore & AncoraBasso;
    if (s && d) r.larghezza += dw;
    else if (d) r.x += dw;
    if (a && b) r.altezza += dh;
    else if (b) r.y += dh;
    return r;
}

// How a caption is set, where a view sets some in another face or way.
enum class Aspetto {
    Normale,
    Corsivo,
    Righe,   // wrapped on as many lines as it needs, from the top
    Propria, // drawn by the view in a way of its own (symbols centred in the gaps of a row of boxes)
};

// What a push button does to its dialog, beside its handler.
enum class Ruolo {
    Nessuno,
    Conferma,  // OK: the default button; the dialog closes when its model accepts
    Annulla,   // Abort: the dialog closes
};

// Where velmor-cli's answer shows a control: which of its panels, and its place there (from 1).
enum class Pannello {
    Nessuno,
    Risultati,  // the results of a verification: fields with their colour and state, captions
    Armature,   // the areas a design leaves: the fields' texts
};
struct InPannello {
    Pannello pannello = Pannello::Nessuno;
    int ordine = 0;
};

// The control a row names, in a window of type M.
template <class M>
using MembroControllo =
    std::variant<std::monostate, Label M::*, Edit M::*, ComboBox M::*, Button M::*, RadioButton M::*, CheckBox M::*,
                 Griglia M::*>;

// The control of a row, in one window.
using ControlloVivo =
    std::variant<std::monostate, Label*, Edit*, ComboBox*, Button*, RadioButton*, CheckBox*, Griglia*>;

// The data of a row that does not depend on the window's type.
struct DatiControllo {
    const char* nome = "";       // the component's name, the widget's too
    Genere genere = Genere::Etichetta;
    const char* padre = nullptr;  // the row it lies in (a group, a page); none: the window
    Posto posto{};
    char accesso = 0;             // the access key, a letter of the caption
    const char* chiave = nullptr;  // the case file's key of its value, if it has one
    const char* campo = nullptr;   // the field's name on the status line, for a text that does not read
    const char* campoCaso = nullptr;  // the field's name when a case cannot be read off the window
    bool azione = false;           // an action: an empty field or a lone minus reads as zero
    const char* invio = nullptr;   // the push button that Enter in the field presses
    Aspetto aspetto = Aspetto::Normale;
    int corpo = 0;  // the face's height in pixels (a Greek letter larger, subscripts smaller); 0: the window's
    // A letter set just before the second subscript of that row (its x follows the text).
    const char* primaDelSecondo = nullptr;
    Ruolo ruolo = Ruolo::Nessuno;
    bool digitabile = false;  // a list that also takes a typed text
    InPannello uscita{};
};

template <class M>
struct RigaControllo : DatiControllo {
    MembroControllo<M> membro{};
    void (M::*gestore)() = nullptr;  // fired by a change, a pick or a click of the user
};

template <class M>
using Tabella = std::vector<RigaControllo<M>>;

// A row bound to one window: the control itself and its handler on that window.
struct ControlloLegato {
    const DatiControllo* riga;
    ControlloVivo controllo;
    std::function<void()> gestore;  // empty without one
};

template <class M>
ControlloVivo Vivo(const RigaControllo<M>& r, M& m) {
    return std::visit(
        [&](auto p) -> ControlloVivo {
            if constexpr (std::is_same_v<decltype(p), std::monostate>) return std::monostate{};
            else return &(m.*p);
        },
        r.membro);
}

template <class M>
std::vector<ControlloLegato> Lega(const Tabella<M>& t, M& m) {
    std::vector<ControlloLegato> v;
    v.reserve(t.size());
    for (const RigaControllo<M>& r : t) {
        std::function<void()> g;
        if (r.gestore) g = [&m, h = r.gestore] { (m.*h)(); };
        v.push_back({&r, Vivo(r, m), std::move(g)});
    }
    return v;
}

// The control of type C a row names in m; none when the row names another kind.
template <class C, class M>
C* Controllo(const RigaControllo<M>& r, M& m) {
    const auto* p = std::get_if<C M::*>(&r.membro);
    return p ? &(m.**p) : nullptr;
}
template <class C, class M>
const C* Controllo(const RigaControllo<M>& r, const M& m) {
    const auto* p = std::get_if<C M::*>(&r.membro);
    return p ? &(m.**p) : nullptr;
}

// The row of that name, or of that case-file key; none when the table has none.
template <class M>
const RigaControllo<M>* RigaDiNome(const Tabella<M>& t, const char* nome) {
    const auto it = std::find_if(t.begin(), t.end(), [&](const auto& r) { return std::strcmp(r.nome, nome) == 0; });
    return it == t.end() ? nullptr : &*it;
}
// The rows of a panel of velmor-cli's answer, in its order.
template <class M>
std::vector<const RigaControllo<M>*> RigheDelPannello(const Tabella<M>& t, Pannello p) {
    std::vector<const RigaControllo<M>*> v;
    for (const RigaControllo<M>& r : t)
        if (r.uscita.pannello == p) v.push_back(&r);
    std::sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return a->uscita.ordine < b->uscita.ordine; });
    return v;
}

template <class M>
const RigaControllo<M>* RigaDiChiave(const Tabella<M>& t, const char* chiave) {
    const auto it = std::find_if(t.begin(), t.end(),
                                 [&](const auto& r) { return r.chiave && std::strcmp(r.chiave, chiave) == 0; });
    return it == t.end() ? nullptr : &*it;
}

}  // namespace velmor
