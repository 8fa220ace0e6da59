// The output window's menus and tool bar, and its about box, one row each in their order.
#include "dialogs/dati_output.h"

#include <array>
#include <utility>

namespace velmor {

namespace {

using C = TComandiDatiOutput;
using RC = RigaControllo<C>;

// Items refer to a menu by nome, not by the title shown: those of "Relazione" pass
// "MenuRelazione". A menu has no parent and no handler.
RC Menu(const char* nome, Label C::*m, const char* titolo, char accesso) {
    return {{.nome = nome, .genere = Genere::Menu, .accesso = accesso, .predefinito = Label(titolo)}, m};
}

// A command's item, or one that is a choice on and off (a check box), with its caption.
template <class V>
RC Voce(const char* nome, const char* menu, V C::*m, V d, char accesso, void (C::*g)(),
        const char* scorciatoia = nullptr) {
    // V is deduced from both the member and its default, so the two must be of one type: Button
    // for a command, CheckBox for a choice. A mismatch does not compile.
    return {{.nome = nome, .genere = Genere::Voce, .padre = menu, .accesso = accesso, .scorciatoia = scorciatoia,
             .predefinito = std::move(d)},
            m,
            g};
}

// Tied to no member of C and to no handler: the empty braces stand for the missing control.
RC Separatore(const char* nome, const char* menu) {
    return {{.nome = nome, .genere = Genere::Separatore, .padre = menu}, {}};
}

// A tool bar's button: its caption is its hint.
RC Strumento(const char* nome, Button C::*m, const char* testo, const char* icona, void (C::*g)()) {
    // The parent is named here once for all the buttons; no row of this table has that name.
    return {{.nome = nome, .genere = Genere::Strumento, .padre = "ToolBar", .icona = icona,
             .predefinito = Button(testo)},
            m,
            g};
}

}  // namespace

// Keeps the addresses of both arguments, so they must outlive this object.
TComandiDatiOutput::TComandiDatiOutput(ComandiDatiOutput& comandi, TForm_DatiOutput& datiOutput)
    : comandi_(&comandi), datiOutput_(&datiOutput) {
    // The captions and the state of Figure come from the table's rows, so a new item gets its
    // default there and needs nothing here. The handlers in the table are only pointers and
    // building it runs none of them.
    ImpostaPredefiniti(TabellaComandiDatiOutput(), *this, Separatori{});
}

const Tabella<TComandiDatiOutput>& TabellaComandiDatiOutput() {
    // Each menu comes before its items. Access letters are distinct within a menu but recur across
    // menus, as 'I' does in three of them. The tool bar's buttons reuse the handlers of the
    // matching items, so saving from either ends in SalvaConNomeClick.
    static const Tabella<C> t = {
        Menu("File1", &C::File1, "File", 'F'),
        Voce("SalvaConNome", "File1", &C::Voce_SalvaConNome, Button("Salva con nome..."), 'S', &C::SalvaConNomeClick,
             "Ctrl+S"),
        Separatore("N1", "File1"),
        Voce("ImpostaStampante", "File1", &C::Voce_ImpostaStampante, Button("Imposta stampante"), 'I',
             &C::ImpostaStampanteClick),
        Voce("Stampa", "File1", &C::Voce_Stampa, Button("Stampa"), 'p', &C::StampaClick, "Ctrl+P"),
        Separatore("N2", "File1"),
        Voce("Esci", "File1", &C::Voce_Esci, Button("Esci"), 'c', &C::EsciClick, "Ctrl+W"),
        Menu("F", &C::F, "Formato", 'o'),
        Voce("Carattere", "F", &C::Voce_Carattere, Button("Carattere"), 'C', &C::CarattereClick),
        Menu("MenuRelazione", &C::MenuRelazione, "Relazione", 'R'),
        Voce("Intestazione", "MenuRelazione", &C::Voce_Intestazione, Button("Intestazione..."), 'I',
             &C::IntestazioneClick),
        Voce("Riepilogo", "MenuRelazione", &C::Voce_Riepilogo, Button("Riepilogo"), 'R', &C::RiepilogoClick),
        // Drawings added to the report, as a new program's model has it.
        Voce("Figure", "MenuRelazione", &C::Voce_Figure, CheckBox("Figure", true), 'F', &C::FigureClick),
        Menu("N4", &C::N4, "?", '?'),
        Voce("Informazioni1", "N4", &C::Voce_Informazioni, Button("Informazioni"), 'I', &C::Informazioni1Click),
        Strumento("ToolButton1", &C::Strumento_Salva, "Salva con nome", "Dischetto", &C::SalvaConNomeClick),
        Strumento("ToolButton2", &C::Strumento_Stampa, "Stampa", "Stampante", &C::StampaClick),
        Strumento("ToolButton3", &C::Strumento_Carattere, "Carattere", "LetteraA", &C::CarattereClick),
    };
    return t;
}

const Tabella<TAboutBox>& TabellaAboutBox() {
    using A = TAboutBox;
    // The window's own name, parent of each row below; the window itself has no row.
    constexpr const char* Box = "AboutBox";
    // The picture and the bevel are tied to no member, as nothing sets them later through the
    // table. The three labels have members but no text here. They lie inside the bevel, which
    // spans 46 to 256 across and 8 to 68 down: the last ends at 254 and 65.
    static const Tabella<A> t = {
        {{.nome = "Image1", .genere = Genere::Disegno, .padre = Box, .posto = {8, 8, 32, 32}, .icona = "Caschetto"}, {}},
        {{.nome = "Bevel1", .genere = Genere::Cornice, .padre = Box, .posto = {46, 8, 210, 60},
          .aspetto = Aspetto::Incassato},
         {}},
        {{.nome = "Label1", .genere = Genere::Etichetta, .padre = Box, .posto = {55, 14, 201, 15}}, &A::Label1},
        {{.nome = "Label2", .genere = Genere::Etichetta, .padre = Box, .posto = {55, 30, 201, 15}}, &A::Label2},
        {{.nome = "Label3", .genere = Genere::Etichetta, .padre = Box, .posto = {186, 50, 68, 15}}, &A::Label3},
        {{.nome = "BitBtn1", .genere = Genere::Pulsante, .padre = Box, .posto = {105, 74, 75, 25},
          .ruolo = Ruolo::Conferma},
         &A::BitBtn1},
    };
    return t;
}

const Tabella<TForm_Intestazione>& TabellaIntestazione() {
    using I = TForm_Intestazione;
    constexpr const char* Dialogo = "Form_Intestazione";
    // Gives a label and its field as a pair, label first, with the access letter on the label.
    // Neither gets a position here, unlike the about box's rows.
    auto campo = [](const char* etichetta, Label I::*l, char accesso, const char* nome, Edit I::*e) {
        return std::array<RigaControllo<I>, 2>{
            RigaControllo<I>{{.nome = etichetta, .genere = Genere::Etichetta, .padre = Dialogo, .accesso = accesso}, l},
            RigaControllo<I>{{.nome = nome, .genere = Genere::Campo, .padre = Dialogo}, e}};
    };
    // The lambda runs at once, on the first call only, so capturing campo by reference is sound:
    // nothing keeps it afterwards.
    static const Tabella<I> t = [&] {
        Tabella<I> v;
        // Five pairs flattened into ten rows, so each field directly follows its label.
        // Progettista takes 'r' because Progetto already has 'P'.
        for (const auto& coppia : {campo("Label_Progetto", &I::Label_Progetto, 'P', "Edit_Progetto", &I::Edit_Progetto),
                                   campo("Label_Committente", &I::Label_Committente, 'C', "Edit_Committente",
                                         &I::Edit_Committente),
                                   campo("Label_Elemento", &I::Label_Elemento, 'E', "Edit_Elemento", &I::Edit_Elemento),
                                   campo("Label_Progettista", &I::Label_Progettista, 'r', "Edit_Progettista",
                                         &I::Edit_Progettista),
                                   campo("Label_Data", &I::Label_Data, 'D', "Edit_Data", &I::Edit_Data)})
            v.insert(v.end(), coppia.begin(), coppia.end());
        return v;
    }();
    return t;
}

}  // namespace velmor
