// The section model dialog: every shape built from its fields, the layouts of the bars, the
// refusals naming their field, Abort, and the preview.
#include "core/sezione/geometria.h"
#include "dialogs/modello_sezione.h"
#include "finestra_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

using namespace velmor;

namespace {

// Drives the dialog as a user would: each helper changes a control and then calls its handler,
// which updates the fields, the message and the preview. dialoghi is declared before d because
// members are built in that order and d is constructed from it.
struct Dialogo {
    prova::DialoghiRegistrati dialoghi;
    TForm_ModelloSezione d{dialoghi, SeparatoriItaliani()};

    void Forma(FormaModello f) {
        d.ComboBox_Forma.Seleziona(static_cast<int>(f));
        d.ComboBox_FormaChange();
    }
    void Scrivi(Edit& e, const std::string& testo) {
        e.Text = testo;
        d.CampoChange();
    }
};

// The concrete outline less its holes, in cm². The bars add nothing, or the plain products
// expected below would not match.
double Area(const sezione::Sezione& s) { return sezione::ProprietaLorde(sezione::Prepara(s, false)).A; }

}  // namespace

TEST(ModelloSezione, EveryShapeIsBuiltFromItsOwnFields) {
    constexpr double Pi = std::numbers::pi;
    struct Caso {
        FormaModello forma;
        const char* nome;
        const char* primo;  // the first field's caption
        int campi;
        double area;        // of the proposed sizes, cm²
        // With 3 bars a side and shared corners, an outline of n sides takes n × (3 - 1): the
        // rectangle's 4 give 8, the L's 6 give 12, the T's 8 give 16, the double T's 12 give 24.
        // The box counts its 4 outer sides only, as its hole has no bars until asked.
        std::size_t barre;  // 3 per side, or on the ring
    };
    const Caso casi[] = {
        {FormaModello::Rettangolare, "Rettangolare", "Larghezza b [cm]:", 2, 1500, 8},
        {FormaModello::T, "a T", "Larghezza ala b [cm]:", 4, 80 * 15 + 30 * 45, 16},
        {FormaModello::TRovescia, "a T rovescia", "Larghezza ala b [cm]:", 4, 80 * 15 + 30 * 45, 16},
        {FormaModello::L, "a L", "Larghezza b [cm]:", 4, 60 * 25 + 35 * 25, 12},
        {FormaModello::C, "a C (U)", "Larghezza b [cm]:", 4, 60 * 80 - 35 * 40, 16},
        {FormaModello::DoppiaT, "a doppia T", "Larghezza ali b [cm]:", 4, 2 * 60 * 20 + 25 * 60, 24},
        {FormaModello::Cassone, "a cassone", "Larghezza b [cm]:", 4, 200 * 150 - 140 * 90, 8},
        {FormaModello::Circolare, "Circolare", "Diametro D [cm]:", 1, Pi * 25 * 25, 10},
        {FormaModello::CircolareCava, "Circolare cava", "Diametro esterno D [cm]:", 2, Pi * (60 * 60 - 40 * 40), 16},
        {FormaModello::Parete, "Parete con pilastri", "Lunghezza L [cm]:", 4, 2 * 50 * 50 + 300 * 25, 24},
    };
    EXPECT_EQ(FormeModello().size(), std::size(casi));
    for (const Caso& c : casi) {
        Dialogo w;
        w.Forma(c.forma);
        EXPECT_EQ(w.d.ComboBox_Forma.Text, c.nome);
        EXPECT_EQ(w.d.Label_Dim1.Caption, c.primo);
        const Edit* campi[4] = {&w.d.Edit_Dim1, &w.d.Edit_Dim2, &w.d.Edit_Dim3, &w.d.Edit_Dim4};
        // The four edits are shared by all the shapes, so those past the shape's own count must be
        // disabled.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(campi[i]->Enabled, i < c.campi) << c.nome << " " << i;
        EXPECT_EQ(w.d.Label_Messaggio.Caption, "") << c.nome;
        ASSERT_TRUE(w.d.BitBtn_OkClick()) << c.nome;
        EXPECT_TRUE(w.d.Confermato);
        EXPECT_NEAR(Area(w.d.Sezione()), c.area, 1e-9 * c.area) << c.nome;
        EXPECT_EQ(w.d.Sezione().barre.size(), c.barre) << c.nome;
        EXPECT_TRUE(w.dialoghi.avvisi.empty());
    }
}

TEST(ModelloSezione, TheBarsLaidPerSideAtASpacingOrAlongTheHole) {
    Dialogo w;
    // 3 per side: the corners at 4 cm from the faces, one between.
    ASSERT_TRUE(w.d.BitBtn_OkClick());
    const auto& b = w.d.Sezione().barre;
    ASSERT_EQ(b.size(), 8u);
    std::set<std::pair<double, double>> punti;
    for (const auto& x : b) punti.insert({x.x, x.y});
    // With centres 4 cm in, the 30 × 50 rectangle has x = 4, 15, 26 and y = 4, 25, 46. The lookup
    // in a set makes the order of the bars irrelevant, but the coordinates must match exactly.
    for (auto p : {std::pair{4.0, 4.0}, {15.0, 4.0}, {26.0, 4.0}, {26.0, 25.0}, {26.0, 46.0}, {4.0, 25.0}})
        EXPECT_TRUE(punti.count(p)) << p.first << " " << p.second;
    EXPECT_NEAR(b[0].area, sezione::AreaBarra(16), 1e-12);

    // At most 15 cm apart along 22 and 42 cm: 2 and 3 spaces a side.
    w.d.ComboBox_Disposizione.Seleziona(1);
    w.d.ComboBox_DisposizioneChange();
    EXPECT_EQ(w.d.Label_NumeroBarre.Caption, "Passo massimo [cm]:");
    EXPECT_EQ(w.d.Edit_NumeroBarre.Text, "15");
    ASSERT_TRUE(w.d.BitBtn_OkClick());
    // 22 / 15 rounds up to 2 spaces and 42 / 15 to 3, so the outline takes 2 × (2 + 3) = 10 bars,
    // with the corners counted once.
    EXPECT_EQ(w.d.Sezione().barre.size(), 10u);

    // The box's hole gets its own bars when asked; a rectangle has no hole to ask for.
    EXPECT_FALSE(w.d.CheckBox_BarreFori.Enabled);
    // Choosing a shape also brings the layout back from the spacing to bars per side, as the
    // caption shows.
    w.Forma(FormaModello::Cassone);
    EXPECT_TRUE(w.d.CheckBox_BarreFori.Enabled);
    EXPECT_EQ(w.d.Label_NumeroBarre.Caption, "Barre per lato:");
    w.d.CheckBox_BarreFori.Checked = true;
    w.d.CampoChange();
    ASSERT_TRUE(w.d.BitBtn_OkClick());
    EXPECT_EQ(w.d.Sezione().barre.size(), 16u);
    // A circle's bars are on its ring.
    w.Forma(FormaModello::Circolare);
    EXPECT_EQ(w.d.ComboBox_Disposizione.Items, std::vector<std::string>{"Barre sull'anello"});
    EXPECT_EQ(w.d.Label_NumeroBarre.Caption, "Barre sull'anello:");
    EXPECT_FALSE(w.d.CheckBox_BarreFori.Enabled);
}

// Several rows sit exactly on a limit to tell "less than" from "not more than": the L with ta = 60
// = b is refused, as is the box at 100, half of 200. A cover of 15 is half the 30 cm width, while
// on the hollow circle the limit is the full ring, 60 - 40 = 20. Ø is in mm and the cover in cm:
// Ø100 has a radius of 5 cm against a cover of 4.
TEST(ModelloSezione, BadFieldsAreRefusedByName) {
    struct Caso {
        FormaModello forma;
        Edit TForm_ModelloSezione::*campo;
        const char* testo;
        const char* messaggio;
    };
    using F = TForm_ModelloSezione;
    const Caso casi[] = {
        {FormaModello::Rettangolare, &F::Edit_Dim1, "abc", "Larghezza b: \"abc\" non è un numero"},
        {FormaModello::Rettangolare, &F::Edit_Dim2, "0", "Altezza h: deve essere maggiore di zero"},
        {FormaModello::Rettangolare, &F::Edit_Dim1, "1e9", "Larghezza b: non può superare 100.000 cm"},
        {FormaModello::T, &F::Edit_Dim3, "90", "Larghezza anima bo: non può superare la larghezza dell'ala b"},
        {FormaModello::L, &F::Edit_Dim3, "60", "Spessore verticale ta: deve essere minore della larghezza b"},
        {FormaModello::C, &F::Edit_Dim4, "40", "Spessore ali tf: deve essere minore di metà dell'altezza h"},
        {FormaModello::DoppiaT, &F::Edit_Dim3, "70", "Spessore anima tw: non può superare la larghezza delle ali b"},
        {FormaModello::Cassone, &F::Edit_Dim3, "100",
         "Spessore pareti laterali t: deve essere minore di metà della larghezza b"},
        {FormaModello::CircolareCava, &F::Edit_Dim2, "120",
         "Diametro interno Di: deve essere minore del diametro esterno D"},
        {FormaModello::Parete, &F::Edit_Dim3, "200", "Lato pilastri bc: deve essere minore di metà della lunghezza L"},
        {FormaModello::Parete, &F::Edit_Dim4, "20",
         "Spessore pilastri hc: non può essere minore dello spessore della parete t"},
        {FormaModello::Rettangolare, &F::Edit_NumeroBarre, "1",
         "Barre per lato: deve essere un numero intero da 2 a 100"},
        {FormaModello::Rettangolare, &F::Edit_NumeroBarre, "2,5",
         "Barre per lato: deve essere un numero intero da 2 a 100"},
        {FormaModello::Circolare, &F::Edit_NumeroBarre, "0",
         "Barre sull'anello: deve essere un numero intero da 1 a 1000"},
        {FormaModello::Rettangolare, &F::Edit_Copriferro, "15",
         "Copriferro c: deve essere minore di 15 cm, metà della parte più sottile"},
        {FormaModello::CircolareCava, &F::Edit_Copriferro, "20",
         "Copriferro c: deve essere minore di 20 cm, lo spessore della corona"},
        {FormaModello::Rettangolare, &F::Edit_Copriferro, "-1", "Copriferro c: deve essere maggiore di zero"},
        {FormaModello::Rettangolare, &F::Edit_Diametro, "100",
         "Diametro Ø: la barra non sta nel copriferro (Ø/2 deve essere minore di c)"},
    };
    for (const Caso& c : casi) {
        Dialogo w;
        w.Forma(c.forma);
        // A good OK first, so that there is a section for the refused one to leave in place.
        ASSERT_TRUE(w.d.BitBtn_OkClick());
        const std::size_t barre = w.d.Sezione().barre.size();
        w.Scrivi(w.d.*c.campo, c.testo);
        // Told beside the blank preview as it is typed, and by OK, which keeps the dialog open.
        EXPECT_EQ(w.d.Label_Messaggio.Caption, c.messaggio);
        EXPECT_EQ(w.d.Anteprima().Di(Operazione::Poligono).size(), 0u) << c.messaggio;
        // Set by the OK above; cleared so that the refused one can be seen not to set it.
        w.d.Confermato = false;
        EXPECT_FALSE(w.d.BitBtn_OkClick()) << c.messaggio;
        EXPECT_FALSE(w.d.Confermato);
        EXPECT_EQ(w.dialoghi.avvisi, std::vector<std::string>{c.messaggio});
        EXPECT_EQ(w.d.Sezione().barre.size(), barre);  // the section last built stays
    }
}

TEST(ModelloSezione, AbortPutsBackWhatOkKeptAndThePreviewFollowsTheFields) {
    Dialogo w;
    w.d.FormCreate();
    // The proposed rectangle drawn: its outline filled and drawn, its 8 bars.
    EXPECT_EQ(w.d.Anteprima().Di(Operazione::Poligono).size(), 2u);
    EXPECT_EQ(w.d.Anteprima().Larghezza(), TForm_ModelloSezione::LarghezzaAnteprima);
    w.Scrivi(w.d.Edit_Dim1, "60");
    // A copy, since each change redraws the preview and this outline is compared again after
    // Abort.
    const auto prima = w.d.Anteprima().Di(Operazione::Poligono)[0].punti;
    ASSERT_TRUE(w.d.BitBtn_OkClick());
    EXPECT_EQ(w.d.Confermati().dimensioni, (std::vector<double>{60, 50}));

    // Nothing from here to Abort is confirmed. The L proposes a width of 60, equal to the one OK
    // kept, so Edit_Dim1 cannot tell the two apart; the shape's name, the cover, the disabled
    // third size and the outline do.
    w.Forma(FormaModello::L);
    w.Scrivi(w.d.Edit_Copriferro, "5");
    EXPECT_EQ(w.d.Edit_Dim1.Text, "60");
    w.d.BitBtn_AbortClick();
    EXPECT_EQ(w.d.ComboBox_Forma.Text, "Rettangolare");
    EXPECT_EQ(w.d.Edit_Dim1.Text, "60");
    EXPECT_EQ(w.d.Edit_Copriferro.Text, "4");
    EXPECT_FALSE(w.d.Edit_Dim3.Enabled);
    EXPECT_EQ(w.d.Anteprima().Di(Operazione::Poligono)[0].punti, prima);
    // A new shape keeps the cover and the diameter typed.
    w.Scrivi(w.d.Edit_Diametro, "20");
    w.Forma(FormaModello::T);
    EXPECT_EQ(w.d.Edit_Diametro.Text, "20");
    // The sizes are replaced by those the new shape proposes: 80 is the T's flange, not the
    // rectangle's 60.
    EXPECT_EQ(w.d.Edit_Dim1.Text, "80");
}

// insert reports false for a name already present, so a duplicate row fails. Rows for a drawing
// hold monostate, having no member to point at; a row of another kind must have one, so a control
// listed without its member is caught here.
TEST(ModelloSezione, TheTableNamesEveryControlOnce) {
    std::set<std::string> nomi;
    for (const auto& r : TabellaModelloSezione()) {
        EXPECT_TRUE(nomi.insert(r.nome).second) << r.nome;
        EXPECT_EQ(std::holds_alternative<std::monostate>(r.membro), r.genere == Genere::Disegno) << r.nome;
    }
    for (const char* n : {"ComboBox_Forma", "Edit_Dim4", "Edit_NumeroBarre", "CheckBox_BarreFori", "PaintBox_Anteprima",
                          "BitBtn_Ok", "BitBtn_Abort"})
        EXPECT_TRUE(nomi.count(n)) << n;
}
