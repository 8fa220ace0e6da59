// A window's controls as a table: one row per control, with all a view needs to make it, place it
// and bind it, and all the case file needs to read and write it. The rows' order is the tab order.
#pragma once

#include "controlli/controlli.h"
#include "core/formato/formato.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <variant>
#include <vector>

namespace velmor {

class Canvas;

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
    Disegno,    // a drawing area, painted from its model's drawing or, without one, the view's
    Scorrimento,  // an area that scrolls, up and down only, the one panel lying in it
    Riquadro,     // a plain panel holding the controls that name it as parent
    Griglia,      // a table of rows and columns edited in place: from its model's cells, or a grid control
    Cornice,      // a sunken frame drawn round other controls
    Menu,         // a menu of the window's bar
    Voce,         // an item of its menu: a command (a button's caption) or a choice on and off (a box's)
    Separatore,   // a line between the items of a menu
    Strumento,    // a button of the window's tool bar: a picture, its caption the hint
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
    Grassetto,     // bold
    ACapo,         // wrapped on as many lines as it needs, centred in its height
    Collegamento,  // an address, in the colour of a selection
    Incassato,     // a frame: a panel sunk into the window, not a line round its contents
};

// What a push button does to its dialog, beside its handler.
enum class Ruolo {
    Nessuno,
    Conferma,  // OK: the default button; the dialog closes when its model accepts
    Annulla,   // Abort: the dialog closes
    ScegliFile,  // the view asks for a file and hands its text to the model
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

// A control's value, whatever its kind.
using ValoreControllo = std::variant<std::monostate, Label, Edit, ComboBox, Button, RadioButton, CheckBox>;

// How a number stands in a text.
enum class FormaNumero {
    Nessuna,     // the text is the default's own
    Generale,    // the general form
    Raggruppata, // N(6, 2): grouped, two decimals
};

// A control as its window is made. A text that is a number is kept as the number and its form and
// written in the window's separators; the control holds it written in the Italian ones, which most
// programs use. None: the control as its kind makes it, empty.
struct Predefinito {
    ValoreControllo controllo;
    double numero = 0;
    FormaNumero forma = FormaNumero::Nessuna;

    Predefinito() = default;
    template <class C>
    Predefinito(C c) : controllo(std::move(c)) {}
    template <class C>
    Predefinito(C c, double n, FormaNumero f = FormaNumero::Generale) : numero(n), forma(f) {
        c.Text = Testo(SeparatoriItaliani());
        controllo = std::move(c);
    }

    // The text of the number in those separators.
    std::string Testo(const Separatori& sep) const {
        return forma == FormaNumero::Raggruppata ? FormaRaggruppata(numero, 6, 2, sep) : FormaGenerale(numero, sep);
    }
    // The number written anew: the window's separators are not the Italian ones.
    bool DaRiscrivere(const Separatori& sep) const {
        return forma != FormaNumero::Nessuna && (sep.decimale != "," || sep.migliaia != ".");
    }
};

// What a row's case-file key holds, where the row's kind does not tell.
enum class ValoreChiave {
    DelGenere,  // a field: a number; a list, a radio button: a caption; a check box: true or false
    Numero,     // a list of numbers: its item as a number
    Barre,      // the title of a row of four boxes: count, diameter (mm), count, diameter (mm)
};

// The control of a row, in one window.
using ControlloVivo =
    std::variant<std::monostate, Label*, Edit*, ComboBox*, Button*, RadioButton*, CheckBox*, Griglia*>;

// A control that is not a member of its own but a part of one (a label of a row of results): the
// window's function that finds it by its number.
template <class M>
struct ParteDi {
    ControlloVivo (*di)(M&, int) = nullptr;
    int indice = 0;
};

// The control a row names, in a window of type M.
template <class M>
using MembroControllo = std::variant<std::monostate, Label M::*, Edit M::*, ComboBox M::*, Button M::*,
                                     RadioButton M::*, CheckBox M::*, Griglia M::*, ParteDi<M>>;

// The data of a row that does not depend on the window's type.
struct DatiControllo {
    const char* nome = "";       // the component's name, the widget's too
    Genere genere = Genere::Etichetta;
    const char* padre = nullptr;  // the row it lies in (a group, a page); none: the window
    Posto posto{};
    char accesso = 0;             // the access key, a letter of the caption
    const char* chiave = nullptr;  // the case file's key of its value, if it has one
    int postoNelCaso = 0;          // the key's place among the case file's keys, from 1
    ValoreChiave valore = ValoreChiave::DelGenere;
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
    // The progress of a long command: a view shows it as it changes, while the command runs.
    bool avanzamento = false;
    const char* scorciatoia = nullptr;  // the keys that run a menu's item from anywhere: "Ctrl+S"
    // The picture of a tool bar's button, or the one a drawing area shows, by its name.
    const char* icona = nullptr;
    Predefinito predefinito{};
};

template <class M>
struct RigaControllo : DatiControllo {
    MembroControllo<M> membro{};
    void (M::*gestore)() = nullptr;  // fired by a change, a pick or a click of the user
    void (M::*disegna)(Canvas&) const = nullptr;  // a drawing area's own drawing, on a canvas its size
    int (M::*altezza)() const = nullptr;  // a group's height as its model has it now (a block shut)
};

template <class M>
using Tabella = std::vector<RigaControllo<M>>;

// A row bound to one window: the control itself and its handler on that window.
struct ControlloLegato {
    const DatiControllo* riga;
    ControlloVivo controllo;
    std::function<void()> gestore;  // empty without one
    std::function<void(Canvas&)> disegna = {};  // empty: the view paints the area its own way
    std::function<int()> altezza = {};          // empty: the row's own height
};

// The height of a bound row now: its model's, where it decides one.
inline int AltezzaDi(const ControlloLegato& c) { return c.altezza ? c.altezza() : c.riga->posto.altezza; }

template <class M>
ControlloVivo Vivo(const RigaControllo<M>& r, M& m) {
    return std::visit(
        [&](auto p) -> ControlloVivo {
            if constexpr (std::is_same_v<decltype(p), std::monostate>) return std::monostate{};
            else if constexpr (std::is_same_v<decltype(p), ParteDi<M>>) return p.di(m, p.indice);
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
        std::function<void(Canvas&)> d;
        if (r.disegna) d = [&m, h = r.disegna](Canvas& c) { (m.*h)(c); };
        std::function<int()> a;
        if (r.altezza) a = [&m, h = r.altezza] { return (m.*h)(); };
        v.push_back({&r, Vivo(r, m), std::move(g), std::move(d), std::move(a)});
    }
    return v;
}

// The control put back as its window is made.
template <class C>
void ImpostaPredefinito(const Predefinito& p, C& controllo, const Separatori& sep) {
    // Most controls are as made already: copied only when they differ.
    if (const C* d = std::get_if<C>(&p.controllo)) {
        if (!(controllo == *d)) controllo = *d;
    } else if (!(controllo == C{})) {
        controllo = C{};
    }
    if constexpr (requires { controllo.Text; })
        if (p.DaRiscrivere(sep)) controllo.Text = p.Testo(sep);
}

// Every control of m's table as the window is made: its members and the parts of its members.
template <class M>
void ImpostaPredefiniti(const Tabella<M>& t, M& m, const Separatori& sep) {
    for (const RigaControllo<M>& r : t)
        std::visit(
            [&](auto controllo) {
                // A grid's rows are its window's data, put back by the window.
                if constexpr (!std::is_same_v<decltype(controllo), std::monostate> &&
                              !std::is_same_v<decltype(controllo), Griglia*>)
                    ImpostaPredefinito(r.predefinito, *controllo, sep);
            },
            Vivo(r, m));
}

// The control of type C a row names in m; none when the row names another kind.
template <class C, class M>
C* Controllo(const RigaControllo<M>& r, M& m) {
    if (const auto* p = std::get_if<C M::*>(&r.membro)) return &(m.**p);
    if (const auto* p = std::get_if<ParteDi<M>>(&r.membro)) {
        const ControlloVivo c = p->di(m, p->indice);
        if (C* const* q = std::get_if<C*>(&c)) return *q;
    }
    return nullptr;
}
template <class C, class M>
const C* Controllo(const RigaControllo<M>& r, const M& m) {
    // Only found, not changed.
    return Controllo<C>(r, const_cast<M&>(m));
}

// The control of type C of a bound row; none when it is of another kind.
template <class C>
C* Controllo(const ControlloLegato& c) {
    C* const* p = std::get_if<C*>(&c.controllo);
    return p ? *p : nullptr;
}

// The bound rows of b after those of a: a block with a table of its own appended to a window's.
inline void Accoda(std::vector<ControlloLegato>& a, std::vector<ControlloLegato> b) {
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
}

// A control's rectangle in its parent at one size of the window, from a function of that size.
struct PostoDi {
    const char* nome;
    Posto posto;
};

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
