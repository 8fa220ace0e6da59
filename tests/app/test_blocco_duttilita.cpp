// The NTC tab's "Duttilità" block on its model: off by default, the confinement's choice setting
// which inputs are used, the curve's fields after "Verifica" (red where the demand is not met), the
// reasons of a block that cannot be computed, every change emptying it, its share of the report.
#include "finestra_prova.h"

#include "app/tabella_scheda_ntc.h"
#include "app/tabella_scheda_sezione.h"
#include "core/ntc/duttilita_ntc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace velmor;

namespace {

class BloccoDuttilita : public ::testing::Test {
protected:
    prova::Finestra w;
    TFormMain& f = w.f;
    TSchedaNTC& t = *w.f.SchedaNTC;
    TBloccoDuttilita& b = w.f.SchedaNTC->BloccoDuttilita;

    void SetUp() override {
        w.Rettangolo30x50();
        f.PageControl_SchedeVerifica = 2;
        f.Esegui([&] { f.PageControl_SchedeVerificaChange(); });
        t.Edit_MEd.Text = "150";
        t.Edit_NEd.Text = "400";
    }
    bool Verifica() { return f.Esegui([&] { t.Button_VerificaNTCClick(); }); }
    void Accendi() {
        b.CheckBox_Duttilita.Checked = true;
        f.Esegui([&] { b.CheckBox_DuttilitaClick(); });
    }
    void Confinamento(int i) {
        b.ComboBox_Confinamento.Seleziona(i);
        f.Esegui([&] { b.ComboBox_ConfinamentoChange(); });
    }
    void Digita(Edit& e, const std::string& testo) {
        e.Text = testo;
        f.Esegui([&] { b.DatoChange(); });
    }
    void Vuoti() {
        for (Edit* e : b.Risultati()) {
            EXPECT_EQ(e->Text, "");
            EXPECT_EQ(e->Color, ColoreCampo::Finestra);
        }
    }
};

TEST_F(BloccoDuttilita, SpentoNonCalcolaNiente) {
    EXPECT_FALSE(b.CheckBox_Duttilita.Checked);
    EXPECT_EQ(b.ComboBox_Confinamento.Text, "nessuno");
    EXPECT_FALSE(b.Edit_Sigma2.Enabled);
    EXPECT_FALSE(b.Edit_b0.Enabled);
    ASSERT_TRUE(Verifica());
    EXPECT_FALSE(t.Risultato()->verifica.conDuttilita);
    Vuoti();
    EXPECT_EQ(b.Edit_NEdDuttilita.Text, "");
}

TEST_F(BloccoDuttilita, LaSceltaDelConfinamentoDecideICampi) {
    Confinamento(1);
    EXPECT_TRUE(b.Edit_Sigma2.Enabled);
    EXPECT_FALSE(b.Edit_PassoDuttilita.Enabled);
    EXPECT_TRUE(b.Edit_b0.Enabled && b.Edit_h0.Enabled && b.Edit_D0.Enabled);
    Confinamento(2);
    EXPECT_FALSE(b.Edit_Sigma2.Enabled);
    for (const Edit* e : {&b.Edit_DiamStaffeDuttilita, &b.Edit_PassoDuttilita, &b.Edit_BracciX, &b.Edit_BracciY,
                          &b.Edit_DistanzeBarre})
        EXPECT_TRUE(e->Enabled);
    Confinamento(0);
    EXPECT_FALSE(b.Edit_PassoDuttilita.Enabled);
    EXPECT_FALSE(b.Edit_b0.Enabled);
}

// Hoops and a demand: the fields are the core's figures in the window's forms, μχ and the verdict
// red when μχ < μχ,dom; the NEd the curve was drawn at; a change empties them; "Stampa" writes them.
TEST_F(BloccoDuttilita, CurvaConStaffeEDomanda) {
    Accendi();
    Confinamento(2);
    Digita(b.Edit_PassoDuttilita, "10");
    Digita(b.Edit_DistanzeBarre, "22; 22; 42; 42");
    Digita(b.Edit_b0, "22");
    Digita(b.Edit_h0, "42");
    Digita(b.Edit_q0, "3");
    Digita(b.Edit_T1, "0,8");
    Digita(b.Edit_TC, "0,5");
    ASSERT_TRUE(Verifica());
    const VerificaNTC& v = t.Risultato()->verifica;
    ASSERT_TRUE(v.duttilita) << v.erroreDuttilita;
    const ntc::EsitoDuttilita e = ntc::DuttilitaNTC(v.sezione, v.materiali, 400, 150, b.Dati());
    const Separatori sep = SeparatoriItaliani();
    EXPECT_EQ(b.Edit_NEdDuttilita.Text, "400,00");
    EXPECT_EQ(b.Edit_ChiYdPrimo.Text, FormaRaggruppata(100 * e.curva.chi_yd_primo, 6, 5, sep));
    EXPECT_EQ(b.Edit_ChiU.Text, FormaRaggruppata(100 * e.curva.chi_u, 6, 5, sep));
    ASSERT_TRUE(e.curva.mu && e.verificata);
    EXPECT_EQ(b.Edit_Mu.Text, FormaRaggruppata(*e.curva.mu, 6, 2, sep));
    EXPECT_EQ(b.Edit_MuDom.Text, "6,00");
    EXPECT_EQ(b.Edit_FineCurva.Text, sezione::TestoFine(e.curva.fine));
    ASSERT_FALSE(*e.verificata);  // a demand of 6 that this beam does not meet
    EXPECT_EQ(b.Edit_EsitoDuttilita.Text, "Non verificata");
    EXPECT_EQ(b.Edit_EsitoDuttilita.Color, ColoreCampo::Rosso);
    EXPECT_EQ(b.Edit_Mu.Color, ColoreCampo::Rosso);
    EXPECT_EQ(b.Edit_ChiU.Color, ColoreCampo::Finestra);
    // The chart: the curve's segments beside the grid.
    CanvasRegistrato area(264, 200);
    b.Disegna(area);
    EXPECT_GT(area.Chiamate().size(), 100u);

    // With figures on, the chart follows the domain's.
    f.Form_DatiOutput.Figure = true;
    w.finestre.figura = [](const CanvasRegistrato& d) {
        auto i = std::make_shared<Immagine>();
        i->png = "\x89PNG " + std::to_string(d.Chiamate().size());
        i->larghezza = d.Larghezza();
        i->altezza = d.Altezza();
        return i;
    };
    ASSERT_TRUE(f.Esegui([&] { t.Button_StampaNTCClick(); }));
    const std::vector<std::string> testi = w.relazione.Testi();
    EXPECT_EQ(w.relazione.NumFigura, 2);
    EXPECT_EQ(testi[testi.size() - 2], "Figura 2 - Curva momento-curvatura");
    const auto contiene = [&](const std::string& s) {
        return std::any_of(testi.begin(), testi.end(), [&](const std::string& r) { return r.find(s) != std::string::npos; });
    };
    EXPECT_TRUE(contiene("Duttilit\u00e0 in curvatura (curva momento-curvatura a NEd)"));
    EXPECT_TRUE(contiene(b.Edit_Mu.Text));
    EXPECT_TRUE(contiene("NON VERIFICATA"));

    // Lower demand: verified, in the window colour.
    Digita(b.Edit_q0, "1");
    Vuoti();
    ASSERT_TRUE(Verifica());
    EXPECT_EQ(b.Edit_EsitoDuttilita.Text, *e.curva.mu >= 1.2 ? "Verificata" : "Non verificata");
    EXPECT_EQ(b.Edit_EsitoDuttilita.Color, ColoreCampo::Finestra);
    // Any change of the tab empties the block too.
    t.Edit_NEd.Text = "300";
    f.Esegui([&] { t.Edit_NEdChange(); });
    Vuoti();
}

// What keeps the curve from being computed: in red in its verdict, the others "--", the reason
// also in the tab's message; the tab's other checks stand.
TEST_F(BloccoDuttilita, IMotiviDiUnBloccoNonCalcolato) {
    Accendi();
    const struct {
        int confinamento;
        Edit TBloccoDuttilita::*campo;
        const char *testo, *messaggio;
    } casi[] = {
        {1, &TBloccoDuttilita::Edit_Sigma2, "", "Attenzione: Duttilit\u00e0: manca il valore di \u03c32"},
        {1, &TBloccoDuttilita::Edit_Sigma2, "1", "Attenzione: il nucleo confinato vuole b0 e h0 fra gli assi delle staffe"},
        {0, &TBloccoDuttilita::Edit_q0, "abc",
         "Attenzione: Duttilit\u00e0: il campo \"q0\" non contiene un numero: 'abc'"},
        {0, &TBloccoDuttilita::Edit_q0, "3", "Attenzione: Duttilit\u00e0: la duttilit\u00e0 richiesta vuole insieme q0, T1 e TC"},
        {0, &TBloccoDuttilita::Edit_q0, "", "Attenzione: con NEd fuori da (NRd,min; NRd,max) la sezione non ha curva momento-curvatura"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        Confinamento(c.confinamento);
        Digita(b.*c.campo, c.testo);
        t.Edit_NEd.Text = std::string(c.messaggio).find("NRd,max") != std::string::npos ? "100000" : "400";
        w.dialoghi.avvisi.clear();
        ASSERT_TRUE(Verifica());
        EXPECT_EQ(b.Edit_EsitoDuttilita.Text, c.messaggio);
        EXPECT_EQ(b.Edit_EsitoDuttilita.Color, ColoreCampo::Rosso);
        EXPECT_EQ(b.Edit_ChiU.Text, "--");
        EXPECT_FALSE(b.Edit_ChiU.Enabled);
        ASSERT_FALSE(w.dialoghi.avvisi.empty());
        EXPECT_NE(w.dialoghi.avvisi.back().find(c.messaggio), std::string::npos);
        EXPECT_TRUE(t.Risultato()->verifica.taglio);
    }
}

// No text in any of the block's fields, under any confinement, stops the tab or leaves a number
// that is not one in a field.
TEST_F(BloccoDuttilita, NessunTestoLoFerma) {
    Accendi();
    const char* testi[] = {"", "-", "0", "-1", "1e308", "1e-308", "abc", "3,5", "1e5"};
    Edit* campi[] = {&b.Edit_Sigma2, &b.Edit_DiamStaffeDuttilita, &b.Edit_PassoDuttilita, &b.Edit_BracciX,
                     &b.Edit_BracciY, &b.Edit_DistanzeBarre, &b.Edit_b0, &b.Edit_h0, &b.Edit_D0, &b.Edit_q0,
                     &b.Edit_T1, &b.Edit_TC};
    // From a block that draws its curve under every choice.
    Digita(b.Edit_Sigma2, "1");
    Digita(b.Edit_b0, "22");
    Digita(b.Edit_h0, "42");
    Digita(b.Edit_DistanzeBarre, "22; 22; 42; 42");
    int curve = 0;
    for (int scelta = 0; scelta < 3; ++scelta) {
        Confinamento(scelta);
        for (Edit* e : campi)
            for (const char* testo : testi) {
                const std::string prima = e->Text;
                Digita(*e, testo);
                ASSERT_TRUE(Verifica()) << testo;
                curve += b.Edit_ChiU.Text != "--";
                for (const Edit* r : b.Risultati())
                    for (const char* male : {"nan", "inf", "NaN", "Inf"}) EXPECT_EQ(r->Text.find(male), std::string::npos) << r->Text;
                Digita(*e, prima);
            }
    }
    EXPECT_GT(curve, 150);
}

// An input of the block typed through the controls every view drives empties the tab's check too,
// so that "Stampa" cannot write the last curve beside the new data; in both tabs.
TEST_F(BloccoDuttilita, UnDatoDelBloccoSvuotaLaVerificaDellaScheda) {
    const auto digita = [&](const std::vector<ControlloLegato>& controlli, const std::string& nome) {
        const auto c = std::find_if(controlli.begin(), controlli.end(),
                                    [&](const ControlloLegato& k) { return nome == k.riga->nome; });
        ASSERT_NE(c, controlli.end()) << nome;
        std::get<Edit*>(c->controllo)->Text = "3";
        f.Esegui(c->gestore);
    };
    Accendi();
    ASSERT_TRUE(Verifica());
    ASSERT_TRUE(t.Risultato() && t.Risultato()->verifica.duttilita);
    ASSERT_TRUE(t.Button_StampaNTC.Enabled);
    digita(ControlliSchedaNTC(t), "Edit_q0");
    EXPECT_FALSE(t.Risultato());
    EXPECT_FALSE(t.Button_StampaNTC.Enabled);

    TSchedaSezione& s = *f.SchedaSezione;
    s.BloccoDuttilita.CheckBox_Duttilita.Checked = true;
    s.Edit_NEdSez.Text = "400";
    s.Edit_MEdxSez.Text = "150";
    ASSERT_TRUE(f.Esegui([&] { s.Button_VerificaSezioneClick(); }));
    ASSERT_TRUE(s.Button_StampaSezione.Enabled);
    digita(ControlliSchedaSezione(s), "Edit_q0Sez");
    EXPECT_FALSE(s.Button_StampaSezione.Enabled);
}

}  // namespace
