// The main window's other commands: report entries, design, area calculators.
#include "finestra_prova.h"
#include "report/scrivi_verifica.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmor;
using prova::Finestra;

namespace {

TEST(Stampa, EntriesAreNumberedUnderOneHeaderAndCancRestarts) {
    Finestra w;
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_Momento, "100", &TFormMain::Edit_MomentoChange);
    ASSERT_TRUE(w.Verifica());
    EXPECT_FALSE(w.f.Button_CancellaStampe.Enabled);
    EXPECT_FALSE(w.f.Form_DatiOutput.DaSalvare);
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_StampaClick(); }));
    EXPECT_TRUE(w.f.Form_DatiOutput.DaSalvare);
    w.f.Form_DatiOutput.DaSalvare = false;  // as a save leaves it
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_StampaClick(); }));  // the same results, the next number
    EXPECT_TRUE(w.f.Form_DatiOutput.DaSalvare);
    EXPECT_EQ(w.f.Stato.NumVerifica, 2);
    EXPECT_TRUE(w.f.Button_CancellaStampe.Enabled);
    EXPECT_EQ(w.f.Form_DatiOutput.Caption, "Dati di Output per PTFlessione/Taglio");
    EXPECT_EQ(w.finestre.datiOutputMostrati, 2);
    const std::vector<std::string> righe = w.relazione.Testi();
    EXPECT_EQ(righe[0], std::string(79, '-'));
    EXPECT_EQ(righe[1], std::string(20, ' ') + "Velmor");
    auto conta = [&](const std::string& t) {
        int n = 0;
        for (const auto& r : w.relazione.Testi()) n += r == t;
        return n;
    };
    EXPECT_EQ(conta("VERIFICA n°1"), 1);
    EXPECT_EQ(conta("VERIFICA n°2"), 1);

    // Typing disables the four report controls; the report keeps its entries.
    w.Digita(w.f.Edit_Momento, "90", &TFormMain::Edit_MomentoChange);
    EXPECT_FALSE(w.f.Button_Stampa.Enabled);
    EXPECT_FALSE(w.f.Button_CancellaStampe.Enabled);
    EXPECT_EQ(conta("VERIFICA n°2"), 1);

    // Emptying the report leaves nothing to save; keeping it keeps what is unsaved.
    w.dialoghi.risposte = {false};
    w.f.Esegui([&] { w.f.Button_CancellaStampeClick(); });
    EXPECT_EQ(w.f.Stato.NumVerifica, 2);
    EXPECT_TRUE(w.f.Form_DatiOutput.DaSalvare);
    w.dialoghi.risposte = {true};
    w.f.Esegui([&] { w.f.Button_CancellaStampeClick(); });
    EXPECT_EQ(w.f.Stato.NumVerifica, 0);
    EXPECT_FALSE(w.f.Form_DatiOutput.DaSalvare);
    EXPECT_EQ(conta("VERIFICA n°1"), 0);
    ASSERT_TRUE(w.Verifica());
    w.f.Esegui([&] { w.f.Button_StampaClick(); });
    EXPECT_EQ(conta("VERIFICA n°1"), 1);
    EXPECT_EQ(w.relazione.Testi()[1], std::string(20, ' ') + "Velmor");
}

TEST(Stampa, StaleResultsOfAnotherShapeInTheShearModeAreRefused) {
    // A bending verification, then a bad geometry text: the refreshes of the next picks stop at it,
    // so "Stampa" stays enabled while the shape and the mode change under the results.
    Finestra w;
    w.Digita(w.f.Edit_Momento, "10", &TFormMain::Edit_MomentoChange);
    ASSERT_TRUE(w.Verifica());
    EXPECT_FALSE(w.Digita(w.f.Edit_LarghAnima, "", &TFormMain::Edit_LarghAnimaChange));
    EXPECT_FALSE(w.Scegli(w.f.ComboBox_TipoElemento, "Sezione Circolare", &TFormMain::ComboBox_TipoElementoChange));
    EXPECT_FALSE(w.f.Esegui([&] { w.f.ScegliTaglio(); }));
    ASSERT_TRUE(w.f.Button_Stampa.Enabled);
    w.dialoghi.Svuota();
    EXPECT_FALSE(w.f.Esegui([&] { w.f.Button_StampaClick(); }));
    EXPECT_EQ(w.dialoghi.errori, std::vector<std::string>{MessaggioTaglioNonDisponibile});
    EXPECT_EQ(w.f.Stato.NumVerifica, 0);
    EXPECT_EQ(w.relazione.Testi(), std::vector<std::string>{""});
    EXPECT_FALSE(w.f.Form_DatiOutput.DaSalvare);
}

TEST(Progetta, TheoreticalDesignWritesTheFieldsAndClearsTheResults) {
    Finestra w;
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_Momento, "150", &TFormMain::Edit_MomentoChange);
    w.f.Form_OpzioniPTF.CheckBox_AzioneVerTeoricaFlessione.Checked = true;
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_ProgettaClick(); }));
    EXPECT_EQ(w.f.Edit_ArmSuperiore.Text, "10,8848");  // 10,88473… rounded up
    EXPECT_EQ(w.f.Edit_ArmInferiore.Text, "14,3694");
    // The designed section verifies within its limits.
    ASSERT_TRUE(w.Verifica());
    for (const Edit* e : {&w.f.Edit_Rigo1, &w.f.Edit_Rigo2, &w.f.Edit_Rigo3, &w.f.Edit_Rigo4})
        EXPECT_EQ(e->Color, ColoreCampo::Finestra) << e->Text;
}

TEST(Progetta, BarByBarAndRefusals) {
    Finestra w;
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_ProgettaClick(); }));  // M = N = 0
    EXPECT_EQ(w.dialoghi.avvisi, std::vector<std::string>{"Attenzione: definire i valori delle azioni di calcolo M ed N"});
    EXPECT_EQ(w.f.Edit_ArmSuperiore.Text, "2,26");

    // Bars of 12 mm cannot carry 100 kNm in a 30 cm width with 2 cm between them.
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_Momento, "100", &TFormMain::Edit_MomentoChange);
    w.dialoghi.Svuota();
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_ProgettaClick(); }));
    EXPECT_EQ(w.dialoghi.avvisi, std::vector<std::string>{"Attenzione, calcolo interroto: violato interferro"});
    EXPECT_EQ(w.f.Edit_ArmInferiore.Text, "10");
    // Bars of 20 mm can.
    w.f.Form_OpzioniPTF.ComboBox_DiamMinArm.Seleziona(4);
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_ProgettaClick(); }));
    EXPECT_NE(w.f.Edit_ArmInferiore.Text, "10");
    EXPECT_EQ(w.f.Edit_ArmSuperiore.Text, "6,29");  // the two starting bars, 6,2832 rounded up
    ASSERT_TRUE(w.Verifica());
    EXPECT_EQ(w.f.Edit_Rigo3.Color, ColoreCampo::Finestra);
}

TEST(CalcoloAree, OkCopiesIntoTheReinforcementAbortDoesNot) {
    Finestra w;
    w.finestre.utenteDoppia = [](TForm_CalcoloAreaArmLongDoppia& d) {
        d.ComboBox_PrimoDiamSup.Seleziona(1);  // 2 Ø14
        d.ComboBox_PrimoDiamSupChange();
        d.ModalResult = RisultatoCalcolatore::Ok;
    };
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_CalcoloAreeArmatureClick(); }));
    EXPECT_EQ(w.f.Edit_ArmSuperiore.Text, "3,08");
    EXPECT_EQ(w.f.Edit_ArmInferiore.Text, "2,26");
    EXPECT_DOUBLE_EQ(w.f.Stato.Asup, 0);  // read only by a command; the refresh does not

    w.Scegli(w.f.ComboBox_TipoElemento, "Sezione Circolare", &TFormMain::ComboBox_TipoElementoChange);
    w.f.Edit_ArmLong.Text = "1";
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_CalcoloAreeArmatureClick(); }));  // Abort
    EXPECT_EQ(w.f.Edit_ArmLong.Text, "1");
    w.finestre.utenteCerchio = [](TForm_CalcoloAreaArmLong& d) { d.ModalResult = RisultatoCalcolatore::Ok; };
    ASSERT_TRUE(w.f.Esegui([&] { w.f.Button_CalcoloAreeArmatureClick(); }));
    EXPECT_EQ(w.f.Edit_ArmLong.Text, "6,79");
    EXPECT_EQ(w.f.Edit_ArmSuperiore.Text, "0,00");
}

}  // namespace
