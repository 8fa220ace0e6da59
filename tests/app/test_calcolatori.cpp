// The two bar-area calculators: defaults, rows, the handlers that refresh them, OK and Abort.
#include "core/stato/errori.h"
#include "dialogs/calcolo_area_arm.h"
#include "dialogs/calcolo_area_arm_doppia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmor;

namespace {

using Doppia = TForm_CalcoloAreaArmLongDoppia;
using Cerchio = TForm_CalcoloAreaArmLong;

std::vector<std::string> Da(int a, int b, int passo = 1) {
    std::vector<std::string> v;
    for (int i = a; i <= b; i += passo) v.push_back(std::to_string(i));
    return v;
}

TEST(CalcolatoriAree, DefaultsShowTheMainWindowsReinforcement) {
    Doppia doppia;
    EXPECT_EQ(doppia.Edit_AreaArmLongSup.Text, "");
    doppia.FormActivate();
    EXPECT_EQ(doppia.Edit_AreaArmLongSup.Text, "2,26");
    EXPECT_EQ(doppia.Edit_AreaArmLongInf.Text, "2,26");

    Cerchio cerchio;
    cerchio.FormActivate();
    EXPECT_EQ(cerchio.Edit_AreaArmLongSup.Text, "0,00");
    EXPECT_EQ(cerchio.Edit_AreaArmLongInf.Text, "0,00");
    EXPECT_EQ(cerchio.Edit_AreaArmLong.Text, "6,79");
    EXPECT_NEAR(cerchio.AreaCirc, 6.78584, 1e-5);

    // Lists and defaults: a first count of "0" is shown although it is not an item.
    EXPECT_EQ(doppia.ComboBox_NumPrimoDiamSup.Items, Da(1, 15));
    EXPECT_EQ(doppia.ComboBox_NumSecondoDiamInf.Items, Da(0, 15));
    EXPECT_EQ(cerchio.ComboBox_SecondoDiam.Items, Da(12, 30, 2));
    EXPECT_EQ(doppia.ComboBox_NumPrimoDiamSup.ItemIndex, 1);
    EXPECT_EQ(cerchio.ComboBox_NumPrimoDiamSup.ItemIndex, -1);
    EXPECT_EQ(cerchio.ComboBox_NumPrimoDiamSup.Text, "0");
    EXPECT_EQ(cerchio.ComboBox_NumPrimoDiam.Text, "6");
    EXPECT_EQ(cerchio.Label_ArmCirc.Caption, "Armatura circonferenziale unif. diffusa:");
}

TEST(CalcolatoriAree, RowAreaFromTypedOrPickedTexts) {
    const struct {
        const char *k1, *phi1, *k2, *phi2, *area;
    } casi[] = {
        {"2", "14", "0", "12", "3,08"},
        {"3", "16", "2", "12", "8,29"},
        {" 15 ", "30", "15", "30", "212,10"},  // 212,06 kept to four significant digits
        {"0", "12", "0", "12", "0,00"},
    };
    for (const auto& k : casi) {
        Doppia f;
        f.ComboBox_NumPrimoDiamInf.Text = k.k1;
        f.ComboBox_PrimoDiamInf.Text = k.phi1;
        f.ComboBox_NumSecondoDiamInf.Text = k.k2;
        f.ComboBox_SecondoDiamInf.Text = k.phi2;
        f.ComboBox_SecondoDiamInfChange();
        EXPECT_EQ(f.Edit_AreaArmLongInf.Text, k.area) << k.k1 << " " << k.phi1;
    }
}

TEST(CalcolatoriAree, NotAWholeNumberKeepsTheShownArea) {
    for (const char* t : {"1,5", "", "due", "2.0"}) {
        Cerchio f;
        f.FormActivate();
        f.ComboBox_PrimoDiam.Text = t;
        try {
            f.ComboBox_PrimoDiamChange();
            ADD_FAILURE() << t;
        } catch (const ErroreConversione& e) {
            EXPECT_EQ(e.what(), "'" + std::string(t) + "' is not a valid integer value");
        }
        EXPECT_EQ(f.Edit_AreaArmLong.Text, "6,79") << t;
        EXPECT_NEAR(f.AreaCirc, 6.78584, 1e-5) << t;
    }
}

// A typed count or diameter that does not read: the box marked and named on the status line.
TEST(CalcolatoriAree, ATypedTextThatDoesNotReadIsNamedOnTheStatusLine) {
    Cerchio f;
    f.FormActivate();
    f.ComboBox_SecondoDiam.Text = "";
    EXPECT_FALSE(EseguiDigitazione(f.CampiNumerici(), &f.ComboBox_SecondoDiam.Text, f.StatusBar,
                                   [&] { f.ComboBox_SecondoDiamChange(); }));
    EXPECT_EQ(f.StatusBar.Caption,
              "Armatura circonferenziale unif. diffusa, secondo diametro: '' is not a valid integer value");
    EXPECT_EQ(f.ComboBox_SecondoDiam.Errore, "'' is not a valid integer value");
    EXPECT_EQ(f.Edit_AreaArmLong.Text, "6,79");
    f.ComboBox_SecondoDiam.Text = "16";
    EXPECT_TRUE(EseguiDigitazione(f.CampiNumerici(), &f.ComboBox_SecondoDiam.Text, f.StatusBar,
                                  [&] { f.ComboBox_SecondoDiamChange(); }));
    EXPECT_EQ(f.StatusBar.Caption, "");
    EXPECT_EQ(f.ComboBox_SecondoDiam.Errore, "");

    Doppia d;
    d.FormActivate();
    d.ComboBox_NumPrimoDiamInf.Text = "2,5";
    EXPECT_FALSE(EseguiDigitazione(d.CampiNumerici(), &d.ComboBox_NumPrimoDiamInf.Text, d.StatusBar,
                                   [&] { d.ComboBox_NumPrimoDiamInfChange(); }));
    EXPECT_EQ(d.StatusBar.Caption, "Armatura inferiore, numero di barre: '2,5' is not a valid integer value");
    EXPECT_EQ(d.CampiNumerici().size(), 8u);
    EXPECT_EQ(f.CampiNumerici().size(), 12u);

    // OK on that text: the conversion error, and the dialog stays open; read again, it closes.
    EXPECT_THROW(d.Conferma(), ErroreConversione);
    EXPECT_EQ(d.ModalResult, RisultatoCalcolatore::Nessuno);
    d.ComboBox_NumPrimoDiamInf.Text = "3";
    d.Conferma();
    EXPECT_EQ(d.ModalResult, RisultatoCalcolatore::Ok);
    f.ComboBox_NumPrimoDiam.Text = "x";
    EXPECT_THROW(f.Conferma(), ErroreConversione);
    EXPECT_EQ(f.ModalResult, RisultatoCalcolatore::Nessuno);
}

// Each combo's change handler refreshes its own row and no other.
TEST(CalcolatoriAree, EachComboRefreshesItsRow) {
    enum Riga { Sup, Inf, Circ };
    const struct {
        ComboBox Cerchio::*box;
        void (Cerchio::*gestore)();
        Riga riga;
    } casi[] = {
        {&Cerchio::ComboBox_NumPrimoDiamSup, &Cerchio::ComboBox_NumPrimoDiamSupChange, Sup},
        {&Cerchio::ComboBox_PrimoDiamSup, &Cerchio::ComboBox_PrimoDiamSupChange, Sup},
        {&Cerchio::ComboBox_NumSecondoDiamSup, &Cerchio::ComboBox_NumSecondoDiamSupChange, Sup},
        {&Cerchio::ComboBox_SecondoDiamSup, &Cerchio::ComboBox_SecondoDiamSupChange, Sup},
        {&Cerchio::ComboBox_NumPrimoDiamInf, &Cerchio::ComboBox_NumPrimoDiamInfChange, Inf},
        {&Cerchio::ComboBox_PrimoDiamInf, &Cerchio::ComboBox_PrimoDiamInfChange, Inf},
        {&Cerchio::ComboBox_NumSecondoDiamInf, &Cerchio::ComboBox_NumSecondoDiamInfChange, Inf},
        {&Cerchio::ComboBox_SecondoDiamInf, &Cerchio::ComboBox_SecondoDiamInfChange, Inf},
        {&Cerchio::ComboBox_NumPrimoDiam, &Cerchio::ComboBox_NumPrimoDiamChange, Circ},
        {&Cerchio::ComboBox_PrimoDiam, &Cerchio::ComboBox_PrimoDiamChange, Circ},
        {&Cerchio::ComboBox_NumSecondoDiam, &Cerchio::ComboBox_NumSecondoDiamChange, Circ},
        {&Cerchio::ComboBox_SecondoDiam, &Cerchio::ComboBox_SecondoDiamChange, Circ},
    };
    const std::string unaBarra = "1";
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const auto& k = casi[i];
        Cerchio f;
        // Every count and diameter of the form becomes 1 bar of 20 mm, then only the handler runs.
        for (const auto& altro : casi) (f.*altro.box).Text = unaBarra;
        for (const auto& altro : casi)
            if (altro.box == &Cerchio::ComboBox_PrimoDiamSup || altro.box == &Cerchio::ComboBox_SecondoDiamSup ||
                altro.box == &Cerchio::ComboBox_PrimoDiamInf || altro.box == &Cerchio::ComboBox_SecondoDiamInf ||
                altro.box == &Cerchio::ComboBox_PrimoDiam || altro.box == &Cerchio::ComboBox_SecondoDiam)
                (f.*altro.box).Text = "20";
        (f.*k.gestore)();
        const std::string atteso = "6,28";  // 2 Ø20
        EXPECT_EQ(f.Edit_AreaArmLongSup.Text, k.riga == Sup ? atteso : "") << i;
        EXPECT_EQ(f.Edit_AreaArmLongInf.Text, k.riga == Inf ? atteso : "") << i;
        EXPECT_EQ(f.Edit_AreaArmLong.Text, k.riga == Circ ? atteso : "") << i;
    }

    // The two-row calculator routes its eight handlers the same way.
    Doppia d;
    d.ComboBox_NumSecondoDiamSup.Text = unaBarra;
    d.ComboBox_NumSecondoDiamSupChange();
    EXPECT_EQ(d.Edit_AreaArmLongSup.Text, "3,39");
    EXPECT_EQ(d.Edit_AreaArmLongInf.Text, "");
    d.ComboBox_PrimoDiamInf.Text = "14";
    d.ComboBox_PrimoDiamInfChange();
    EXPECT_EQ(d.Edit_AreaArmLongInf.Text, "3,08");
}

TEST(CalcolatoriAree, OkCopiesTheShownTextsAbortNothing) {
    // The areas as the main window shows them before the calculators write over them.
    const std::string areaSup = "10", areaInf = "10", areaLong = "5";
    Edit sup, inf, lng;
    sup.Text = areaSup;
    inf.Text = areaInf;
    lng.Text = areaLong;
    Doppia d;
    d.FormActivate();
    d.Edit_AreaArmLongInf.Text = "7,5";  // typed by the user
    d.BitBtn_AbortClick();
    EXPECT_EQ(d.ModalResult, RisultatoCalcolatore::Abort);
    EXPECT_EQ(sup.Text, "10");
    d.BitBtn_OkClick(sup, inf);
    EXPECT_EQ(d.ModalResult, RisultatoCalcolatore::Ok);
    EXPECT_EQ(sup.Text, "2,26");
    EXPECT_EQ(inf.Text, "7,5");

    Cerchio c;
    c.FormActivate();
    c.BitBtn_OkClick(sup, inf, lng);
    EXPECT_EQ(sup.Text, "0,00");
    EXPECT_EQ(inf.Text, "0,00");
    EXPECT_EQ(lng.Text, "6,79");
    // Reopening keeps the selections and clears the close result.
    c.FormActivate();
    EXPECT_EQ(c.ModalResult, RisultatoCalcolatore::Nessuno);
    EXPECT_EQ(c.Edit_AreaArmLong.Text, "6,79");
}

}  // namespace
