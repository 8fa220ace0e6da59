// The two options dialogs: proposals, OK, Abort, close, Default, and what the analysis reads.
#include "finestra_prova.h"

#include <gtest/gtest.h>

using namespace velmor;
using prova::Finestra;

namespace {

TEST(OpzioniPTF, AbortAndCloseDiscardOkKeeps) {
    Finestra w;
    TForm_OpzioniPTF& d = w.f.Form_OpzioniPTF;
    w.finestre.utentePTF = [](TForm_OpzioniPTF& f) {
        f.ComboBox_IpotesiCompCalc.Seleziona(1);
        f.ComboBox_IpotesiCompCalcChange();
        f.CheckBox_AzioneVerTeoricaFlessione.Checked = true;
        f.CheckBox_AzioneVerTeoricaFlessioneClick();
        f.BitBtn_AbortClick();
    };
    w.f.Esegui([&] { w.f.Button_OpzioniPTFClick(); });
    EXPECT_EQ(d.Edit_CoeffCsi.Text, "0,00");
    EXPECT_EQ(d.ComboBox_IpotesiCompCalc.Text, "Sezione parzializzata");
    EXPECT_FALSE(d.CheckBox_AzioneVerTeoricaFlessione.Checked);
    EXPECT_TRUE(d.ComboBox_DiamMinArm.Enabled);  // the restored check fires its click
    EXPECT_DOUBLE_EQ(w.f.Stato.Csi, 0);

    w.finestre.utentePTF = [](TForm_OpzioniPTF& f) {
        f.ComboBox_IpotesiCompCalc.Seleziona(1);
        f.ComboBox_IpotesiCompCalcChange();
        f.BitBtn_OkClick();
    };
    w.f.Esegui([&] { w.f.Button_OpzioniPTFClick(); });
    EXPECT_EQ(d.Edit_CoeffCsi.Text, "0,50");
    EXPECT_DOUBLE_EQ(w.f.Stato.Csi, 0.5);
    EXPECT_EQ(w.f.Stato.DisegnaZonaTesa, 1);
}

TEST(OpzioniPTF, ImmediateLoadingAndDefault) {
    Finestra w;
    TForm_OpzioniPTF& d = w.f.Form_OpzioniPTF;
    w.f.Stato.Es = 210000;  // fck 25 from the first paint
    d.ComboBox_IpotesiPeriodo.Seleziona(1);
    d.ComboBox_IpotesiPeriodoChange();
    EXPECT_EQ(d.Edit_CoeffOmog.Text, "6,89");
    EXPECT_NEAR(w.f.Stato.Ec, 30471.6, 0.05);

    d.ComboBox_IpotesiCompCalc.Seleziona(1);
    d.ComboBox_IpotesiPeriodo.Seleziona(0);
    d.ComboBox_DiamMinArm.Seleziona(4);
    d.Edit_CoprifLaterale.Text = "4";
    d.CheckBox_AzioneVerTeoricaFlessione.Checked = true;
    d.CheckBox_AzioneVerTeoricaFlessioneClick();
    d.DefaultClick();
    EXPECT_EQ(d.Edit_CoeffCsi.Text, "0,50");
    EXPECT_EQ(d.Edit_CoeffOmog.Text, "15,00");
    EXPECT_EQ(d.ComboBox_IpotesiCompCalc.ItemIndex, 1);  // the hypotheses themselves stay
    EXPECT_EQ(d.ComboBox_DiamMinArm.Text, "12");
    EXPECT_EQ(d.Edit_CoprifLaterale.Text, "2,5");
    EXPECT_FALSE(d.CheckBox_AzioneVerTeoricaFlessione.Checked);
    EXPECT_TRUE(d.Edit_CoprifLaterale.Enabled);
}

TEST(OpzioniPTF, TypedCsiIsUsedAndOneOutsideZeroToOneIsRefused) {
    Finestra w;
    w.finestre.utentePTF = [](TForm_OpzioniPTF& f) {
        f.Edit_CoeffCsi.Text = "0,3";
        f.BitBtn_OkClick();
    };
    w.f.Esegui([&] { w.f.Button_OpzioniPTFClick(); });
    EXPECT_DOUBLE_EQ(w.f.Stato.Csi, 0.3);

    bool chiusoConOk = true;
    w.finestre.utentePTF = [&](TForm_OpzioniPTF& f) {
        f.Edit_CoeffCsi.Text = "-0,2";
        chiusoConOk = f.BitBtn_OkClick();
    };
    w.f.Esegui([&] { w.f.Button_OpzioniPTFClick(); });
    EXPECT_FALSE(chiusoConOk);
    EXPECT_EQ(w.dialoghi.avvisi, std::vector<std::string>{"Attenzione: il coefficiente csi deve essere compreso tra 0 e 1"});
    EXPECT_EQ(w.f.Form_OpzioniPTF.Edit_CoeffCsi.Text, "0,3");  // closing restored the kept value
    EXPECT_DOUBLE_EQ(w.f.Stato.Csi, 0.3);
}

TEST(OpzioniPTF, OkRefusesCoefficientsOutsideTheirRangeAndANegativeLateralCover) {
    const std::string n = "Attenzione: il coefficiente di omogeneizzazione n deve essere compreso tra 1 e 100";
    const std::string csi = "Attenzione: il coefficiente csi deve essere compreso tra 0 e 1";
    const struct {
        const char* n;
        const char* csi;
        const char* copriferro;
        std::string avviso;  // empty: accepted
    } casi[] = {
        {"0", "0,00", "2,5", n},
        {"0,00", "0,50", "2,5", n},
        {"-15", "0,00", "2,5", n},
        {"1E-300", "0,00", "2,5", n},
        {"0,5", "0,00", "2,5", n},
        {"101", "0,00", "2,5", n},
        {"0", "-0,5", "2,5", n},  // n is read first, as it stands first in the dialog
        {"6,89", "-0,5", "2,5", csi},
        {"6,89", "5", "2,5", csi},
        {"6,89", "0,5", "-1", "Attenzione: il copriferro laterale non può essere negativo"},
        {"1", "1", "0", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.n) + " / " + c.csi + " / " + c.copriferro);
        Finestra w;
        bool chiusoConOk = false;
        w.finestre.utentePTF = [&](TForm_OpzioniPTF& f) {
            f.Edit_CoeffOmog.Text = c.n;
            f.Edit_CoeffCsi.Text = c.csi;
            f.Edit_CoprifLaterale.Text = c.copriferro;
            chiusoConOk = f.BitBtn_OkClick();
        };
        EXPECT_TRUE(w.f.Esegui([&] { w.f.Button_OpzioniPTFClick(); }));
        EXPECT_EQ(chiusoConOk, c.avviso.empty());
        if (c.avviso.empty()) {
            EXPECT_TRUE(w.dialoghi.avvisi.empty());
            EXPECT_DOUBLE_EQ(w.f.Stato.n, 1);
        } else {
            EXPECT_EQ(w.dialoghi.avvisi, std::vector<std::string>{c.avviso});
            EXPECT_EQ(w.f.Form_OpzioniPTF.Edit_CoeffOmog.Text, "15,00");  // closing restored the kept values
            EXPECT_DOUBLE_EQ(w.f.Stato.n, 15);
        }
    }
}

TEST(OpzioniPTF, ShearModeAnalysesTheCrackedSection) {
    Finestra w;
    w.f.Form_OpzioniPTF.Edit_CoeffCsi.Text = "0,5";
    w.f.ScegliTaglio();
    w.f.LeggiCoefficientiOmog();
    EXPECT_DOUBLE_EQ(w.f.Stato.Csi, 0);
    EXPECT_EQ(w.f.Stato.DisegnaTaglio, 1);
}

TEST(OpzioniT, AbortKeepsTheOldChoiceAndTheEnabledStates) {
    Finestra w;
    w.f.ScegliTaglio();
    TForm_OpzioniT& d = w.f.Form_OpzioniT;
    w.finestre.utenteT = [](TForm_OpzioniT& f) {
        f.ComboBox_ArmatureTaglio.Seleziona(1);
        f.ComboBox_ArmatureTaglioChange();
        f.Edit_PercAssorbTaglio.Text = "40";
        f.BitBtn_AbortClick();
    };
    w.f.Esegui([&] { w.f.Button_OpzioniTClick(); });
    EXPECT_EQ(d.ComboBox_ArmatureTaglio.Text, "Solo staffe");
    EXPECT_EQ(d.Edit_PercAssorbTaglio.Text, "60");
    EXPECT_TRUE(d.Edit_PercAssorbTaglio.Enabled);
    EXPECT_TRUE(d.ComboBox_DiametroFerriPiegati.Enabled);

    w.finestre.utenteT = [](TForm_OpzioniT& f) {
        f.ComboBox_ArmatureTaglio.Seleziona(1);
        f.ComboBox_ArmatureTaglioChange();
        f.CheckBox_AsseNeutroT.Checked = false;
        f.BitBtn_OkClick();
    };
    w.f.Esegui([&] { w.f.Button_OpzioniTClick(); });
    const OpzioniTaglio o = d.Opzioni();
    EXPECT_EQ(o.ArmatureTaglio, "Staffe e ferri piegati");
    EXPECT_EQ(o.PercAssorbTaglio, "60");
    EXPECT_EQ(o.DiametroFerriPiegati, "12");
    EXPECT_FALSE(o.AsseNeutroT);
}

}  // namespace
