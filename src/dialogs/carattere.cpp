// The report's font dialog: its lists filled from the format in use, OK checking the size.
#include "dialogs/carattere.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

namespace velmor {

namespace {

// The faces every browser has or stands in for, after the report's own.
const char* const Facce[] = {"Arial", "Courier New", "Georgia", "Tahoma", "Times New Roman", "Verdana"};
// The order is a code: index = 2 for bold + 1 for italic. The constructor selects by it and
// BitBtn_OkClick decodes it, so the entries can't be reordered alone.
const char* const Stili[] = {"Normale", "Corsivo", "Grassetto", "Grassetto corsivo"};
const int Dimensioni[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Serves both the text arrays and the array of sizes. The choice must be made with if constexpr,
// since std::to_string does not compile for a const char*.
std::vector<std::string> Voci(const auto& elenco) {
    std::vector<std::string> v;
    for (const auto& x : elenco) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, int>) v.push_back(std::to_string(x));
        else v.emplace_back(x);
    }
    return v;
}

// Returns -1 when the entry is missing, the value the lists use for no selection.
int Indice(const std::vector<std::string>& voci, const std::string& voce) {
    const auto i = std::find(voci.begin(), voci.end(), voce);
    return i == voci.end() ? -1 : static_cast<int>(i - voci.begin());
}

// A whole number of points, spaces around it allowed; 0 for anything else.
int Punti(const std::string& testo) {
    const auto inizio = testo.find_first_not_of(" \t");
    // Empty or all blank text has no first character to start from and counts as unreadable.
    if (inizio == std::string::npos) return 0;
    const auto fine = testo.find_last_not_of(" \t") + 1;
    long long n = 0;
    for (std::size_t i = inizio; i < fine; ++i) {
        // Refuses a sign, a decimal separator or a space between digits. The cast is needed
        // because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(testo[i]))) return 0;
        n = n * 10 + (testo[i] - '0');
        // Tested after each digit, so n can't pass 16389 (1638 * 10 + 9) before the loop ends, and
        // a long run of digits can't overflow.
        if (n > DimensioneMassima) return 0;
    }
    return static_cast<int>(n);
}

}  // namespace

const std::vector<ColoreNominato>& ColoriCarattere() {
    // The position in this list is also the position in ComboBox_Colore, and BitBtn_OkClick uses
    // the box's index to look the colour up here.
    static const std::vector<ColoreNominato> c = {
        {"Nero", {0, 0, 0}},          {"Marrone", {128, 0, 0}},     {"Verde", {0, 128, 0}},
        {"Verde oliva", {128, 128, 0}}, {"Blu marino", {0, 0, 128}}, {"Porpora", {128, 0, 128}},
        {"Verde acqua", {0, 128, 128}}, {"Grigio", {128, 128, 128}}, {"Argento", {192, 192, 192}},
        {"Rosso", {255, 0, 0}},       {"Lime", {0, 255, 0}},        {"Giallo", {255, 255, 0}},
        {"Blu", {0, 0, 255}},         {"Fucsia", {255, 0, 255}},    {"Acqua", {0, 255, 255}},
        {"Bianco", {255, 255, 255}},
    };
    return c;
}

TForm_Carattere::TForm_Carattere(Dialoghi& dialoghi, const Formato& attuale)
    : attuale_(attuale), scelto_(attuale), dialoghi_(dialoghi) {
    ImpostaPredefiniti(TabellaCarattere(), *this, SeparatoriItaliani());
    // The report's own face comes first, then the common ones, skipping one already present.
    std::vector<std::string> facce{FontRelazione};
    for (const char* f : Facce)
        if (Indice(facce, f) < 0) facce.emplace_back(f);
    // A face outside the list is added at the end, so that the format in use can be selected and
    // survives an OK that changes something else.
    if (Indice(facce, attuale.font) < 0) facce.push_back(attuale.font);
    ComboBox_Carattere.Riempi(facce, Indice(facce, attuale.font));
    // Bold and italic together give 2 + 1 = 3, "Grassetto corsivo".
    ComboBox_Stile.Riempi(Voci(Stili), (attuale.grassetto ? 2 : 0) + (attuale.corsivo ? 1 : 0));
    ComboBox_Dimensione.Items = Voci(Dimensioni);
    // Entered as text because the size in use may be missing from the proposed ones, such as 13.
    ComboBox_Dimensione.Digita(std::to_string(attuale.dimensione));
    CheckBox_Barrato.Checked = attuale.barrato;
    CheckBox_Sottolineato.Checked = attuale.sottolineato;
    std::vector<std::string> colori;
    int colore = -1;
    for (const ColoreNominato& c : ColoriCarattere()) {
        if (c.colore == attuale.colore) colore = static_cast<int>(colori.size());
        colori.emplace_back(c.nome);
    }
    // The extra entry exists only when the colour in use is none of the sixteen; it then takes
    // index 16, just past the end of ColoriCarattere.
    if (colore < 0) {
        colore = static_cast<int>(colori.size());
        colori.emplace_back(ColorePersonalizzato);
    }
    ComboBox_Colore.Riempi(colori, colore);
}

bool TForm_Carattere::BitBtn_OkClick() {
    const int punti = Punti(ComboBox_Dimensione.Text);
    // Punti gives 0 for unreadable text and for a size above the maximum, so this one comparison
    // refuses those cases and a typed 0. Nothing has been changed yet at this point.
    if (punti < DimensioneMinima) {
        dialoghi_->Avviso(MessaggioDimensione);
        return false;
    }
    // Starts from the format the dialog opened on, so what the dialog does not offer, such as the
    // vertical offset, is carried over.
    Formato f = attuale_;
    if (ComboBox_Carattere.ItemIndex >= 0) f.font = ComboBox_Carattere.Text;
    f.dimensione = punti;
    // Decodes the style's index: 1 is italic, 2 bold, 3 both. With no selection, -1 fails both
    // tests, since -1 % 2 is -1.
    f.grassetto = ComboBox_Stile.ItemIndex >= 2;
    f.corsivo = ComboBox_Stile.ItemIndex % 2 == 1;
    f.barrato = CheckBox_Barrato.Checked;
    f.sottolineato = CheckBox_Sottolineato.Checked;
    // "Personalizzato" keeps the colour in use.
    const auto i = static_cast<std::size_t>(ComboBox_Colore.ItemIndex);
    // The sign is tested first because -1 converted to size_t is a huge number; index 16, the
    // extra entry, fails the size test.
    if (ComboBox_Colore.ItemIndex >= 0 && i < ColoriCarattere().size()) f.colore = ColoriCarattere()[i].colore;
    scelto_ = f;
    Confermato = true;
    return true;
}

const Tabella<TForm_Carattere>& TabellaCarattere() {
    using F = TForm_Carattere;
    using R = RigaControllo<F>;
    // Built at the first call and shared by later ones. The small lambdas fix the kind of control
    // and the fields common to it, leaving in each row what differs.
    static const Tabella<F> t = [] {
        const char* w = "Form_Carattere";
        const char* g = "GroupBox_Effetti";
        auto etichetta = [](const char* nome, const char* padre, Label F::*m, const char* testo, Posto p) {
            return R{{.nome = nome, .genere = Genere::Etichetta, .padre = padre, .posto = p, .predefinito = Label(testo)},
                     m};
        };
        // Only the size list asks for typing; face, style and colour are picked, which is why OK
        // can rely on their indexes.
        auto elenco = [](const char* nome, const char* padre, ComboBox F::*m, Posto p, bool digitabile = false) {
            return R{{.nome = nome, .genere = Genere::Elenco, .padre = padre, .posto = p, .digitabile = digitabile}, m};
        };
        auto casella = [](const char* nome, CheckBox F::*m, const char* testo, Posto p) {
            return R{{.nome = nome, .genere = Genere::Casella, .padre = "GroupBox_Effetti", .posto = p,
                      .predefinito = CheckBox(testo)},
                     m};
        };
        auto pulsante = [](const char* nome, Button F::*m, const char* testo, Posto p, Ruolo ruolo) {
            return R{{.nome = nome, .genere = Genere::Pulsante, .padre = "Form_Carattere", .posto = p, .ruolo = ruolo,
                      .predefinito = Button(testo)},
                     m};
        };
        return Tabella<F>{
            etichetta("Label_Carattere", w, &F::Label_Carattere, "Carattere:", {12, 10, 170, 18}),
            elenco("ComboBox_Carattere", w, &F::ComboBox_Carattere, {12, 30, 170, 23}),
            etichetta("Label_Stile", w, &F::Label_Stile, "Stile:", {192, 10, 120, 18}),
            elenco("ComboBox_Stile", w, &F::ComboBox_Stile, {192, 30, 120, 23}),
            etichetta("Label_Dimensione", w, &F::Label_Dimensione, "Dimensione:", {322, 10, 56, 18}),
            elenco("ComboBox_Dimensione", w, &F::ComboBox_Dimensione, {322, 30, 56, 23}, true),
            R{{.nome = g, .genere = Genere::Gruppo, .padre = w, .posto = {12, 66, 366, 96},
               .predefinito = Label("Effetti")},
              &F::GroupBox_Effetti},
            casella("CheckBox_Barrato", &F::CheckBox_Barrato, "Barrato", {12, 24, 150, 20}),
            casella("CheckBox_Sottolineato", &F::CheckBox_Sottolineato, "Sottolineato", {12, 50, 150, 20}),
            etichetta("Label_Colore", g, &F::Label_Colore, "Colore:", {180, 24, 170, 18}),
            elenco("ComboBox_Colore", g, &F::ComboBox_Colore, {180, 44, 170, 23}),
            pulsante("BitBtn_Ok", &F::BitBtn_Ok, "OK", {212, 174, 80, 25}, Ruolo::Conferma),
            pulsante("BitBtn_Annulla", &F::BitBtn_Annulla, "Annulla", {298, 174, 80, 25}, Ruolo::Annulla),
        };
    }();
    return t;
}

}  // namespace velmor
