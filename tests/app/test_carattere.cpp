// The report's font dialog as the page shows it: what it opens on, what OK keeps, what it refuses.
#include "finestra_prova.h"

#include "dialogs/carattere.h"

#include <gtest/gtest.h>

using namespace velmor;
using prova::DialoghiRegistrati;

namespace {

TEST(Carattere, OpensOnTheFormatInUse) {
    DialoghiRegistrati d;
    TForm_Carattere vista(d, Formato{});
    EXPECT_EQ(vista.Caption, "Carattere");
    EXPECT_EQ(vista.ComboBox_Carattere.Items,
              (std::vector<std::string>{"Courier New", "Arial", "Georgia", "Tahoma", "Times New Roman", "Verdana"}));
    EXPECT_EQ(vista.ComboBox_Carattere.Text, "Courier New");
    EXPECT_EQ(vista.ComboBox_Stile.Items,
              (std::vector<std::string>{"Normale", "Corsivo", "Grassetto", "Grassetto corsivo"}));
    EXPECT_EQ(vista.ComboBox_Stile.Text, "Normale");
    EXPECT_EQ(vista.ComboBox_Dimensione.Items.front(), "8");
    EXPECT_EQ(vista.ComboBox_Dimensione.Items.back(), "72");
    EXPECT_EQ(vista.ComboBox_Dimensione.Text, "10");
    EXPECT_EQ(vista.ComboBox_Colore.Items.size(), 16u);
    EXPECT_EQ(vista.ComboBox_Colore.Items[1], "Marrone");
    EXPECT_EQ(vista.ComboBox_Colore.Items.back(), "Bianco");
    EXPECT_EQ(vista.ComboBox_Colore.Text, "Nero");
    EXPECT_FALSE(vista.CheckBox_Barrato.Checked);
    EXPECT_EQ(vista.CheckBox_Sottolineato.Caption, "Sottolineato");

    // A face and a colour of none of the lists' are added, and shown.
    Formato f;
    // This face is not among the six listed, so it goes to the end of the list. Italic and bold
    // meet in one style item, while strike-out has its own check box.
    f.font = "Liberation Serif";
    f.dimensione = 13;
    f.colore = colori_testo::Arancio;
    f.corsivo = f.grassetto = f.barrato = true;
    TForm_Carattere sel(d, f);
    EXPECT_EQ(sel.ComboBox_Carattere.Items.back(), "Liberation Serif");
    EXPECT_EQ(sel.ComboBox_Carattere.Text, "Liberation Serif");
    EXPECT_EQ(sel.ComboBox_Stile.Text, "Grassetto corsivo");
    EXPECT_EQ(sel.ComboBox_Dimensione.Text, "13");
    // Unlike the face, a size outside the list is not added to it: 13 stands as typed text with no
    // item selected.
    EXPECT_EQ(sel.ComboBox_Dimensione.ItemIndex, -1);
    EXPECT_EQ(sel.ComboBox_Colore.Text, "Personalizzato");
    EXPECT_TRUE(sel.CheckBox_Barrato.Checked);
    EXPECT_FALSE(sel.CheckBox_Sottolineato.Checked);
    // OK as it opened: nothing changed, the custom colour kept.
    EXPECT_TRUE(sel.BitBtn_OkClick());
    // "Personalizzato" says nothing of which colour it is, so OK has to give back the one the
    // dialog opened with.
    EXPECT_FALSE(sel.Cambiato());
    EXPECT_EQ(sel.Scelto(), f);
}

TEST(Carattere, OkKeepsTheChoiceAnnullaNothing) {
    DialoghiRegistrati d;
    Formato f;
    // No control touched here shows the offset, so OK has to carry it over from the format the
    // dialog opened on.
    f.offsetVerticale = OffsetApice;
    TForm_Carattere m(d, f);
    // Items count from 0: 4 is "Times New Roman", 3 is "Grassetto corsivo", and 9 among the
    // colours is red.
    m.ComboBox_Carattere.Seleziona(4);
    m.ComboBox_Stile.Seleziona(3);
    m.ComboBox_Dimensione.Digita("14");
    m.ComboBox_Colore.Seleziona(9);
    m.CheckBox_Sottolineato.Checked = true;
    ASSERT_TRUE(m.BitBtn_OkClick());
    EXPECT_TRUE(m.Cambiato());
    const Formato& s = m.Scelto();
    EXPECT_EQ(s.font, "Times New Roman");
    EXPECT_TRUE(s.grassetto && s.corsivo && s.sottolineato);
    EXPECT_FALSE(s.barrato);
    EXPECT_EQ(s.dimensione, 14);
    EXPECT_EQ(s.colore, colori_testo::Rosso);
    EXPECT_EQ(s.offsetVerticale, OffsetApice);  // raised text stays raised

    TForm_Carattere a(d, f);
    a.ComboBox_Stile.Seleziona(1);
    a.BitBtn_AnnullaClick();
    // The style picked before Annulla stays in its box only; Scelto still returns the opening
    // format.
    EXPECT_FALSE(a.Cambiato());
    EXPECT_EQ(a.Scelto(), f);
    EXPECT_TRUE(d.avvisi.empty());
}

TEST(Carattere, ASizeThatIsNotAWholeNumberInRangeIsRefusedAtOk) {
    struct Caso {
        const char* testo;
        int punti;  // 0: refused
    };
    // Both ends of the range and the values just outside are tried: 1 and 1638 pass, 0 and 1639 do
    // not. Twenty digits exceed a 64-bit integer, so that text must fail to read and not wrap into
    // the range. "12,5" and "1e2" are numbers but not written as whole ones, and the blanks around
    // 14 are dropped.
    for (const Caso& k : {Caso{"", 0}, {"abc", 0}, {"0", 0}, {"1639", 0}, {"99999999999999999999", 0}, {"12,5", 0},
                          {"-3", 0}, {"1e2", 0}, {" 14 ", 14}, {"1", 1}, {"1638", 1638}, {"72", 72}}) {
        DialoghiRegistrati d;
        TForm_Carattere m(d, Formato{});
        m.ComboBox_Dimensione.Digita(k.testo);
        EXPECT_EQ(m.BitBtn_OkClick(), k.punti > 0) << k.testo;
        if (k.punti > 0) {
            EXPECT_EQ(m.Scelto().dimensione, k.punti) << k.testo;
            EXPECT_TRUE(d.avvisi.empty());
        } else {
            // A refusal gives exactly one warning and leaves the dialog unconfirmed, with the
            // opening format still the chosen one.
            EXPECT_FALSE(m.Confermato);
            EXPECT_EQ(d.avvisi, std::vector<std::string>{MessaggioDimensione}) << k.testo;
            EXPECT_EQ(m.Scelto(), Formato{});
        }
    }
    EXPECT_EQ(std::string(MessaggioDimensione),
              "Attenzione: la dimensione del carattere deve essere un numero intero compreso tra 1 e 1638");
}

}  // namespace
