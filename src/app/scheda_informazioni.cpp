// The "Informazioni" tab's controls: left the program, the author and the notes, each in its frame;
// right the books, then the codes.
#include "app/scheda_informazioni.h"

#include <deque>
#include <string>

namespace velmor {

namespace {

using I = TSchedaInformazioni;
using R = RigaControllo<I>;

// Every control of the table names this page as its parent, so a change here moves the whole tab.
constexpr const char* Pagina = "TabSheet_SchedaInformazioni";
// The texts' faces: a title, the rest.
constexpr int Titolo = 17, Testo = 11;

// The empty second part binds the frame to no field of the model: it is pure drawing and has no
// caption.
R Cornice(const char* nome, Posto p) { return {{.nome = nome, .genere = Genere::Cornice, .padre = Pagina, .posto = p}, {}}; }

// Place and look are given here, the caption stays in the model: m tells which Label of the model
// this row shows.
R Etichetta(const char* nome, MembroControllo<I> m, Posto p, Aspetto a = Aspetto::Normale, int corpo = Testo) {
    return {{.nome = nome, .genere = Genere::Etichetta, .padre = Pagina, .posto = p, .aspetto = a, .corpo = corpo}, m};
}

R Intestazione(const char* nome, Label I::*m, int x, int y, int larghezza) {
    return Etichetta(nome, m, {x, y, larghezza, 22}, Aspetto::Grassetto, Titolo);
}

// Libro and Norma reach an array element by index, since a pointer to member can name the whole
// array but not one of its Labels. i must stay within the array: 0 to 9 here, 0 to 4 for Norma.
ControlloVivo Libro(I& m, int i) { return &m.Libri[static_cast<std::size_t>(i)]; }
ControlloVivo Norma(I& m, int i) { return &m.Norme[static_cast<std::size_t>(i)]; }

Tabella<I> Crea() {
    Tabella<I> t = {
        Cornice("Bevel1", {60, 8, 445, 86}),
        // The program's icon, the picture of that name in every view.
        {{.nome = "Image_Caschetto", .genere = Genere::Disegno, .padre = Pagina, .posto = {72, 16, 32, 32},
          .icona = "Caschetto"},
         {}},
        Intestazione("Label_NomeProgramma", &I::Label_NomeProgramma, 114, 20, 380),
        Etichetta("Label_DescrizioneProgramma1", &I::Label_DescrizioneProgramma1, {72, 54, 425, 16}),
        Etichetta("Label_DescrizioneProgramma2", &I::Label_DescrizioneProgramma2, {72, 70, 425, 16}),

        Cornice("Bevel2", {60, 100, 445, 104}),
        Intestazione("Label_Autore", &I::Label_Autore, 72, 106, 200),
        Etichetta("Label_NomeAutore", &I::Label_NomeAutore, {72, 132, 425, 16}, Aspetto::Grassetto),
        Etichetta("Label_Indirizzo", &I::Label_Indirizzo, {72, 148, 425, 16}),
        Etichetta("Label_Web", &I::Label_Web, {72, 166, 40, 16}),
        Etichetta("Label_Email", &I::Label_Email, {72, 182, 40, 16}),
        Etichetta("Label_IndirizzoWeb", &I::Label_IndirizzoWeb, {116, 166, 380, 16}, Aspetto::Collegamento),
        Etichetta("Label_IndirizzoEmail", &I::Label_IndirizzoEmail, {116, 182, 380, 16}, Aspetto::Collegamento),

        Cornice("Bevel3", {60, 210, 445, 196}),
        Intestazione("Label_NoteAutore", &I::Label_NoteAutore, 72, 216, 300),
        Etichetta("Label_Note1", &I::Label_Note1, {72, 244, 425, 46}, Aspetto::Righe),
        Etichetta("Label_Note2", &I::Label_Note2, {72, 298, 425, 46}, Aspetto::Righe),
        Etichetta("Label_Note3", &I::Label_Note3, {72, 356, 425, 28}, Aspetto::ACapo),

        Cornice("Bevel4", {515, 8, 462, 398}),
        Intestazione("Label_Bibliografia", &I::Label_Bibliografia, 527, 14, 300),
    };
    // The names live as long as the table.
    static std::deque<std::string> nomi;
    // Each row keeps a bare pointer to its name. Adding at the end of a deque leaves the earlier
    // strings where they are, so those pointers hold; a vector would move them as it grows.
    auto nome = [&](std::string s) { return nomi.emplace_back(std::move(s)).c_str(); };
    int y = 42;
    // Each book takes 38: the title at y, its data 15 below. The titles fall at 42, 80, 118, 156
    // and 194, and y leaves the loop at 232.
    for (int n = 1; n <= 5; ++n, y += 38) {
        const std::string libro = "Label_Libro" + std::to_string(n);
        // Libri holds title and data in pairs: book 3 takes elements 4 and 5.
        t.push_back(Etichetta(nome(libro + "Titolo"), ParteDi<I>{Libro, 2 * (n - 1)}, {527, y, 440, 16},
                              Aspetto::Grassetto));
        t.push_back(Etichetta(nome(libro + "Dati"), ParteDi<I>{Libro, 2 * (n - 1) + 1}, {527, y + 15, 440, 16}));
    }
    // A gap between the books and the codes, whose rows then start at 238 and end with the one at
    // 306, inside Bevel4.
    y += 6;
    for (int n = 1; n <= 5; ++n, y += 17)
        t.push_back(Etichetta(nome("Label_Norma" + std::to_string(n)), ParteDi<I>{Norma, n - 1}, {527, y, 445, 16}));
    return t;
}

}  // namespace

// Built at the first call and then shared. Crea must not run for each call: its names go into a
// static store that would grow every time.
const Tabella<TSchedaInformazioni>& TabellaSchedaInformazioni() {
    static const Tabella<TSchedaInformazioni> t = Crea();
    return t;
}

}  // namespace velmor
