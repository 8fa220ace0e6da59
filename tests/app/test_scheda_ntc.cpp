// The NTC 2018 tab on its model: defaults, the first tab's section summarised, the checks shown and
// coloured, the options dialog, results emptied by every change, errors of each block, report entry.
#include "finestra_prova.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <string>
#include <vector>

using namespace velmor;

namespace {

class SchedaNTC : public ::testing::Test {
protected:
    prova::Finestra w;
    TFormMain& f = w.f;
    TSchedaNTC& t = *w.f.SchedaNTC;

    // The user clicks the tab.
    void Apri() {
        f.PageControl_SchedeVerifica = 2;
        f.Esegui([&] { f.PageControl_SchedeVerificaChange(); });
    }
    bool Digita(Edit& e, const std::string& testo, void (TSchedaNTC::*gestore)()) {
        e.Text = testo;
        return f.Esegui([&] { (t.*gestore)(); });
    }
    bool Scegli(ComboBox& c, const std::string& voce, void (TSchedaNTC::*gestore)()) {
        for (std::size_t i = 0; i < c.Items.size(); ++i)
            if (c.Items[i] == voce) {
                c.Seleziona(static_cast<int>(i));
                return f.Esegui([&] { (t.*gestore)(); });
            }
        return false;
    }
    bool Verifica(const std::string& MEd, const std::string& NEd) {
        Digita(t.Edit_MEd, MEd, &TSchedaNTC::Edit_MEdChange);
        Digita(t.Edit_NEd, NEd, &TSchedaNTC::Edit_NEdChange);
        return f.Esegui([&] { t.Button_VerificaNTCClick(); });
    }
    bool Opzioni(std::function<void(TForm_OpzioniNTC&)> utente) {
        w.finestre.utenteNTC = std::move(utente);
        return f.Esegui([&] { t.Button_OpzioniNTCClick(); });
    }
    std::vector<TSchedaNTC::Riga*> TutteLeRighe() {
        std::vector<TSchedaNTC::Riga*> v = t.Righe();
        for (auto* r : t.RigheTaglio()) v.push_back(r);
        for (auto* r : t.RigheFessurazione()) v.push_back(r);
        return v;
    }
    // Every result field empty, in the window colour, and nothing to print or draw.
    void Vuoti() {
        for (TSchedaNTC::Riga* r : TutteLeRighe()) {
            EXPECT_EQ(r->campo.Text, "") << r->etichetta.Caption;
            EXPECT_EQ(r->campo.Color, ColoreCampo::Finestra) << r->etichetta.Caption;
        }
        EXPECT_EQ(t.Label_NotaTaglio.Caption, "");
        EXPECT_FALSE(t.Button_StampaNTC.Enabled);
        EXPECT_FALSE(t.Risultato());
        EXPECT_EQ(Domini(), 0);
    }
    // Domains in the drawing area's last drawing, the one after the area was last painted white.
    int Domini() const {
        int n = 0;
        for (const Chiamata& c : w.canvasNTC.Chiamate()) {
            if (c.op == Operazione::Rettangolo && c.punti[0] == Punto{0, 0}) n = 0;
            if (c.op == Operazione::Poligono) ++n;
        }
        return n;
    }
};

TEST_F(SchedaNTC, StartsWithTheDefaultMaterialsAndNoResults) {
    EXPECT_EQ(f.TabSheet_SchedaNTC.Caption, "Verifiche NTC 2018");
    EXPECT_EQ(t.ComboBox_ClasseNTC.Text, "C25/30");
    EXPECT_EQ(t.ComboBox_ClasseNTC.Items.front(), "C12/15");
    EXPECT_EQ(t.ComboBox_ClasseNTC.Items.back(), "C90/105");
    EXPECT_EQ(t.ComboBox_AcciaioNTC.Items, (std::vector<std::string>{"B450C", "B450A"}));
    EXPECT_EQ(t.ComboBox_AcciaioNTC.Text, "B450C");
    EXPECT_EQ(t.Edit_MEd.Text, "0,00");
    EXPECT_EQ(t.Edit_NEd.Text, "0,00");
    // fcd = 0,85·25/1,5, fctm = 0,30·25^(2/3), Ecm = 22 000·3,3^0,3, fyd = 450/1,15; strains in ‰.
    const std::pair<const Edit*, const char*> valori[] = {
        {&t.Edit_fcd, "14,17"}, {&t.Edit_fctm, "2,56"},  {&t.Edit_Ecm, "31.476"}, {&t.Edit_fyd, "391,30"},
        {&t.Edit_EpsC2, "2,00"}, {&t.Edit_EpsCu, "3,50"}, {&t.Edit_EpsUd, "67,50"},
    };
    for (const auto& [e, testo] : valori) {
        EXPECT_EQ(e->Text, testo);
        EXPECT_TRUE(e->ReadOnly);
    }
    EXPECT_EQ(t.Form_OpzioniNTC.Edit_GammaC.Text, "1,5");
    EXPECT_EQ(t.Form_OpzioniNTC.Edit_GammaS.Text, "1,15");
    EXPECT_EQ(t.Form_OpzioniNTC.Edit_AlphaCC.Text, "0,85");
    // Shear and cracking: 2 legs of 8 mm at 20 cm, the frequent combination in an ordinary
    // environment, bars of 16 mm, no action.
    for (const Edit* e : {&t.Edit_VEd, &t.Edit_MSLE, &t.Edit_NSLE}) EXPECT_EQ(e->Text, "0,00");
    EXPECT_EQ(t.ComboBox_DiamStaffe.Items, (std::vector<std::string>{"6", "8", "10", "12", "14", "16"}));
    EXPECT_EQ(t.ComboBox_DiamStaffe.Text, "8");
    EXPECT_EQ(t.Edit_BracciStaffe.Text, "2");
    EXPECT_EQ(t.Edit_PassoStaffe.Text, "20");
    EXPECT_EQ(t.ComboBox_CombinazioneSLE.Items, (std::vector<std::string>{"frequente", "quasi permanente"}));
    EXPECT_EQ(t.ComboBox_CombinazioneSLE.Text, "frequente");
    EXPECT_EQ(t.ComboBox_Ambiente.Items, (std::vector<std::string>{"ordinario", "aggressivo", "molto aggressivo"}));
    EXPECT_EQ(t.ComboBox_Ambiente.Text, "ordinario");
    EXPECT_EQ(t.Edit_DiamBarre.Text, "16");
    Apri();
    Vuoti();
    for (TSchedaNTC::Riga* r : TutteLeRighe()) EXPECT_TRUE(r->campo.ReadOnly);
    // The first tab is still the one the state reads.
    EXPECT_EQ(f.Stato.SchedaCorrente, "SchedaTA");
}

TEST_F(SchedaNTC, TheSummaryReadsTheFirstTabsFields) {
    struct Caso {
        std::function<void(prova::Finestra&)> primaScheda;
        std::string riepilogo;
    };
    const Caso casi[] = {
        {[](prova::Finestra& w) { w.Rettangolo30x50(); },
         "Sezione Rettangolare 30 \u00d7 50 cm; A sup 10 cm\u00b2 (c 4 cm), A inf 10 cm\u00b2 (c 4 cm)"},
        {[](prova::Finestra& w) { w.Scegli(w.f.ComboBox_TipoElemento, "Sezione a T", &TFormMain::ComboBox_TipoElementoChange); },
         "Sezione a T: anima 12 \u00d7 16 cm, ala 50 \u00d7 4 cm; A sup 2,26 cm\u00b2 (c 2 cm), A inf 2,26 cm\u00b2 (c 2 cm)"},
        {[](prova::Finestra& w) {
             w.Scegli(w.f.ComboBox_TipoElemento, "Sezione Circolare", &TFormMain::ComboBox_TipoElementoChange);
         },
         "Sezione Circolare \u00d8 25 cm; A sup 2,26 cm\u00b2 (c 2 cm), A inf 2,26 cm\u00b2 (c 2 cm), "
         "A circ 6,79 cm\u00b2 (c 4 cm)"},
        {[](prova::Finestra& w) { w.Digita(w.f.Edit_AltAnima, "4,5e1", &TFormMain::Edit_AltAnimaChange); },
         "Sezione Rettangolare 12 \u00d7 45 cm; A sup 2,26 cm\u00b2 (c 2 cm), A inf 2,26 cm\u00b2 (c 2 cm)"},
        {[](prova::Finestra& w) { w.Digita(w.f.Edit_ArmInferiore, "x", &TFormMain::Edit_ArmInferioreChange); },
         "Sezione non leggibile: 'x' is not a valid floating point value"},
    };
    for (const Caso& c : casi) {
        prova::Finestra altra;
        c.primaScheda(altra);
        altra.f.PageControl_SchedeVerifica = 2;
        altra.f.Esegui([&] { altra.f.PageControl_SchedeVerificaChange(); });
        EXPECT_EQ(altra.f.SchedaNTC->Label_RiepilogoSezione.Caption, c.riepilogo);
    }
    // Not a copy: back on the first tab, a change shows on the next visit.
    w.Rettangolo30x50();
    Apri();
    f.PageControl_SchedeVerifica = 0;
    f.Esegui([&] { f.PageControl_SchedeVerificaChange(); });
    w.Digita(f.Edit_AltAnima, "60", &TFormMain::Edit_AltAnimaChange);
    Apri();
    EXPECT_EQ(t.Label_RiepilogoSezione.Caption.substr(0, 33), "Sezione Rettangolare 30 \u00d7 60 cm;");
}

TEST_F(SchedaNTC, TheCheckIsShownAndWhatFailsIsRed) {
    // 30 × 50, 10 cm² at 4 cm on each side, C25/30, B450C: NRd from −782,61 to 2 907,61 kN;
    // at NEd = 200 kN the resisting moments are ±208,56 kNm, the concrete crushing.
    struct Caso {
        const char *MEd, *NEd;
        std::vector<std::pair<TSchedaNTC::Riga TSchedaNTC::*, const char*>> testi;
        std::vector<TSchedaNTC::Riga TSchedaNTC::*> rossi;
        std::vector<std::string> avvisi;
    };
    using S = TSchedaNTC;
    const std::string oltre = "Attenzione: lo sforzo normale NEd supera la resistenza della sezione "
                              "(NRd,min = -782,61 kN, NRd,max = 2.907,61 kN)";
    const Caso casi[] = {
        {"150", "200",
         {{&S::Rigo_NRdMin, "-782,61"}, {&S::Rigo_NRdMax, "2.907,61"}, {&S::Rigo_MRd, "208,56"},
          {&S::Rigo_Rapporto, "0,72"}, {&S::Rigo_x, "7,58"}, {&S::Rigo_xd, "0,165"}, {&S::Rigo_EpsCSup, "3,50"},
          {&S::Rigo_EpsCInf, "-19,59"}, {&S::Rigo_EpsSSup, "1,65"}, {&S::Rigo_EpsSInf, "-17,74"},
          {&S::Rigo_SigmaSSup, "330,55"}, {&S::Rigo_SigmaSInf, "-391,30"}, {&S::Rigo_Limite, "calcestruzzo"},
          {&S::Rigo_Esito, "Verificata"}},
         {},
         {}},
        {"300", "200",
         {{&S::Rigo_MRd, "208,56"}, {&S::Rigo_Rapporto, "1,44"}, {&S::Rigo_Esito, "Non verificata"}},
         {&S::Rigo_MRd, &S::Rigo_Rapporto, &S::Rigo_Esito},
         {}},
        {"-150", "200",
         {{&S::Rigo_MRd, "-208,56"}, {&S::Rigo_Rapporto, "0,72"}, {&S::Rigo_EpsCSup, "-19,59"},
          {&S::Rigo_EpsCInf, "3,50"}, {&S::Rigo_Esito, "Verificata"}},
         {},
         {}},
        // NEd/Ac above fcd leaves the shear check without struts: one message says both.
        {"100", "5000",
         {{&S::Rigo_NRdMax, "2.907,61"}, {&S::Rigo_MRd, "--"}, {&S::Rigo_x, "--"}, {&S::Rigo_Limite, "--"},
          {&S::Rigo_Esito, "Non verificata"}},
         {&S::Rigo_NRdMax, &S::Rigo_Esito},
         {oltre + "\nAttenzione: la tensione media di compressione \u03c3cp raggiunge fcd: le bielle compresse "
                  "non hanno resistenza residua, le staffe non contano e decide VRd,c"}},
        {"0", "-1000", {{&S::Rigo_NRdMin, "-782,61"}, {&S::Rigo_MRd, "--"}}, {&S::Rigo_NRdMin, &S::Rigo_Esito}, {oltre}},
    };
    w.Rettangolo30x50();
    Apri();
    Digita(t.Edit_MSLE, "20", &TSchedaNTC::AzioneChange);  // the crack check with an action of its own
    for (const Caso& c : casi) {
        w.dialoghi.Svuota();
        ASSERT_TRUE(Verifica(c.MEd, c.NEd)) << c.MEd;
        EXPECT_EQ(f.UltimoEsito, EsitoComando::Completato);
        for (const auto& [riga, testo] : c.testi) EXPECT_EQ((t.*riga).campo.Text, testo) << c.MEd << " " << c.NEd;
        for (TSchedaNTC::Riga* r : t.Righe()) {
            bool rosso = false;
            for (auto p : c.rossi) rosso = rosso || &(t.*p) == r;
            EXPECT_EQ(r->campo.Color, rosso ? ColoreCampo::Rosso : ColoreCampo::Finestra)
                << c.MEd << " " << c.NEd << " " << r->etichetta.Caption;
        }
        EXPECT_EQ(t.Rigo_MRd.campo.Enabled, c.avvisi.empty());
        EXPECT_EQ(w.dialoghi.avvisi, c.avvisi);
        EXPECT_TRUE(t.Button_StampaNTC.Enabled);
        // The domain is drawn, with the design point on it.
        EXPECT_EQ(Domini(), 1);
    }
}

// Shear: 30 × 50, d = 46 cm, C25/30, B450C. VRd,c = 0,5230·300·460 = 72,17 kN; with 2 legs of
// 8 mm at 20 cm, cot θ = 2,5, VRsd = 0,9·46·1,005/20·391,3·2,5 = 203,58 kN, VRcd = 303,36 kN.
TEST_F(SchedaNTC, TheShearBlockGivesItsVerdictAndRedWhereItFails) {
    using S = TSchedaNTC;
    struct Caso {
        const char *VEd, *passo;
        std::vector<std::pair<S::Riga S::*, const char*>> testi;
        std::vector<S::Riga S::*> rossi;
        std::vector<std::string> avvisi;
        std::string nota = "";
    };
    const std::string manca = "Attenzione: VEd supera VRd,c e servono armature a taglio, ma le staffe mancano "
                              "(passo o numero dei bracci nullo)";
    const std::string sottoVRdc = "VEd \u2264 VRd,c: armature a taglio di calcolo non necessarie, esito e VEd/VRd "
                                  "riferiti a VRd,c";
    const Caso casi[] = {
        // Below VRd,c no calculated reinforcement is needed: VRd,c is the resistance, stirrups or not.
        {"50", "20",
         {{&S::Rigo_d, "46,00"}, {&S::Rigo_bw, "30,00"}, {&S::Rigo_SigmaCp, "0,00"}, {&S::Rigo_VRdc, "72,17"},
          {&S::Rigo_CotTheta, "2,50"}, {&S::Rigo_VRsd, "203,58"}, {&S::Rigo_VRcd, "303,36"}, {&S::Rigo_VRd, "72,17"},
          {&S::Rigo_RapportoV, "0,69"}, {&S::Rigo_EsitoTaglio, "non servono armature a taglio"}},
         {},
         {},
         sottoVRdc},
        {"-150", "20",
         {{&S::Rigo_VRd, "203,58"}, {&S::Rigo_RapportoV, "0,74"}, {&S::Rigo_EsitoTaglio, "verificata con le staffe"}},
         {},
         {}},
        {"300", "20",
         {{&S::Rigo_RapportoV, "1,47"}, {&S::Rigo_EsitoTaglio, "non verificata"}},
         {&S::Rigo_VRd, &S::Rigo_RapportoV, &S::Rigo_EsitoTaglio},
         {}},
        // No stirrups: VRd,c alone decides.
        {"50", "0",
         {{&S::Rigo_VRdc, "72,17"}, {&S::Rigo_CotTheta, "--"}, {&S::Rigo_VRd, "--"}, {&S::Rigo_RapportoV, "--"},
          {&S::Rigo_EsitoTaglio, "non servono armature a taglio"}},
         {},
         {}},
        {"150", "0", {{&S::Rigo_VRdc, "72,17"}, {&S::Rigo_EsitoTaglio, "non verificata: mancano le staffe"}},
         {&S::Rigo_EsitoTaglio}, {manca}},
    };
    w.Rettangolo30x50();
    Apri();
    // The other checks with actions of their own; MEd > 0 keeps the bottom steel in tension.
    Digita(t.Edit_MEd, "10", &TSchedaNTC::Edit_MEdChange);
    Digita(t.Edit_MSLE, "20", &TSchedaNTC::AzioneChange);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.VEd) + " " + c.passo);
        w.dialoghi.Svuota();
        Digita(t.Edit_PassoStaffe, c.passo, &TSchedaNTC::AzioneChange);
        Digita(t.Edit_VEd, c.VEd, &TSchedaNTC::AzioneChange);
        ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaNTCClick(); }));
        for (const auto& [riga, testo] : c.testi) EXPECT_EQ((t.*riga).campo.Text, testo) << (t.*riga).etichetta.Caption;
        for (TSchedaNTC::Riga* r : t.RigheTaglio()) {
            bool rosso = false;
            for (auto p : c.rossi) rosso = rosso || &(t.*p) == r;
            EXPECT_EQ(r->campo.Color, rosso ? ColoreCampo::Rosso : ColoreCampo::Finestra) << r->etichetta.Caption;
        }
        EXPECT_EQ(w.dialoghi.avvisi, c.avvisi);
        EXPECT_EQ(t.Label_NotaTaglio.Caption, c.nota);
    }
    // The circle states its convention.
    w.Scegli(f.ComboBox_TipoElemento, "Sezione Circolare", &TFormMain::ComboBox_TipoElementoChange);
    Apri();
    ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaNTCClick(); }));
    EXPECT_EQ(t.Label_NotaTaglio.Caption, "Sezione circolare: bw = D, d = 0,8\u00b7D, Asl = armatura del lato teso + "
                                          "met\u00e0 dell'armatura circonferenziale");
    EXPECT_EQ(t.Rigo_bw.campo.Text, "25,00");
}

// Cracking on 30 × 50 with 10 cm² at 4 cm on each side, n = 15: αe = 200 000/31 476, uncracked
// J = 368 542 cm⁴, fctm/1,2 = 2,14, Mcr = 0,2137·368 542/25 = 31,51 kNm. Cracked: x = 14,49 cm,
// σs = 15·M·(46 − x)/195 862; hc,eff = 2,5·4 = 10 cm, ρeff = 10/300; sr,max = 3,4·32 + 0,17·16/ρeff =
// 190,4 mm; at M = 100: εsm − εcm = (241,28 − 0,6·2,565/ρeff·(1 + αe·ρeff))/200 000 = 0,927 ‰, wk = 0,176 mm.
TEST_F(SchedaNTC, TheCrackBlockShowsTheWidthAndItsLimit) {
    using S = TSchedaNTC;
    struct Caso {
        const char *M, *ambiente;
        std::vector<std::pair<S::Riga S::*, const char*>> testi;
        bool rosso;
    };
    const Caso casi[] = {
        {"20", "ordinario",
         {{&S::Rigo_SigmaT, "1,36"}, {&S::Rigo_Fctm12, "2,14"}, {&S::Rigo_Fessurata, "no"}, {&S::Rigo_Mcr, "31,51"},
          {&S::Rigo_SigmaS, "--"}, {&S::Rigo_xFess, "--"}, {&S::Rigo_Hceff, "--"}, {&S::Rigo_RhoEff, "--"},
          {&S::Rigo_SrMax, "--"}, {&S::Rigo_EpsSmCm, "--"}, {&S::Rigo_wk, "0,000"}, {&S::Rigo_wlim, "0,400"},
          {&S::Rigo_EsitoFess, "Verificata"}},
         false},
        {"100", "ordinario",
         {{&S::Rigo_SigmaT, "6,78"}, {&S::Rigo_Fessurata, "s\u00ec"}, {&S::Rigo_SigmaS, "241,28"},
          {&S::Rigo_xFess, "14,49"}, {&S::Rigo_Hceff, "10,00"}, {&S::Rigo_RhoEff, "0,0333"}, {&S::Rigo_SrMax, "190,4"},
          {&S::Rigo_EpsSmCm, "0,927"}, {&S::Rigo_wk, "0,176"}, {&S::Rigo_wlim, "0,400"},
          {&S::Rigo_EsitoFess, "Verificata"}},
         false},
        {"150", "molto aggressivo",
         {{&S::Rigo_SigmaS, "361,92"}, {&S::Rigo_wk, "0,291"}, {&S::Rigo_wlim, "0,200"},
          {&S::Rigo_EsitoFess, "Non verificata"}},
         true},
    };
    w.Rettangolo30x50();
    Apri();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.M);
        Scegli(t.ComboBox_Ambiente, c.ambiente, &TSchedaNTC::AzioneChange);
        Digita(t.Edit_MSLE, c.M, &TSchedaNTC::AzioneChange);
        ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaNTCClick(); }));
        for (const auto& [riga, testo] : c.testi) EXPECT_EQ((t.*riga).campo.Text, testo) << (t.*riga).etichetta.Caption;
        EXPECT_EQ(t.Rigo_wk.campo.Color, c.rosso ? ColoreCampo::Rosso : ColoreCampo::Finestra);
        EXPECT_EQ(t.Rigo_EsitoFess.campo.Color, c.rosso ? ColoreCampo::Rosso : ColoreCampo::Finestra);
        EXPECT_EQ(t.Rigo_SigmaS.campo.Color, ColoreCampo::Finestra);
    }
}

// A block that cannot be computed keeps its reason in its verdict; the others are shown and one
// message gives every reason.
TEST_F(SchedaNTC, AnErrorInOneBlockKeepsTheOthers) {
    const std::string passo = "Attenzione: il passo delle staffe non pu\u00f2 essere negativo (0: senza staffe)";
    const std::string diametro = "Attenzione: il diametro delle barre tese deve essere maggiore di zero";
    struct Caso {
        const char *passo, *diamBarre;
        std::string esitoTaglio, esitoFess, avviso;
    };
    const Caso casi[] = {
        {"-5", "16", passo, "Verificata", passo},
        {"20", "0", "verificata con le staffe", diametro, diametro},
        {"-5", "0", passo, diametro, passo + "\n" + diametro},
    };
    w.Rettangolo30x50();
    Apri();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.passo) + " " + c.diamBarre);
        w.dialoghi.Svuota();
        Digita(t.Edit_PassoStaffe, c.passo, &TSchedaNTC::AzioneChange);
        Digita(t.Edit_DiamBarre, c.diamBarre, &TSchedaNTC::AzioneChange);
        Digita(t.Edit_VEd, "100", &TSchedaNTC::AzioneChange);
        Digita(t.Edit_MSLE, "100", &TSchedaNTC::AzioneChange);
        ASSERT_TRUE(Verifica("150", "200"));
        EXPECT_EQ(f.UltimoEsito, EsitoComando::Completato);
        EXPECT_EQ(t.Rigo_MRd.campo.Text, "208,56");
        EXPECT_EQ(t.Rigo_EsitoTaglio.campo.Text, c.esitoTaglio);
        EXPECT_EQ(t.Rigo_EsitoFess.campo.Text, c.esitoFess);
        EXPECT_EQ(w.dialoghi.avvisi, std::vector<std::string>{c.avviso});
        EXPECT_TRUE(w.dialoghi.errori.empty());
        // The failed block: its rows "--", its verdict red.
        for (auto [errore, righe, esito] :
             {std::tuple{c.esitoTaglio == passo, t.RigheTaglio(), &t.Rigo_EsitoTaglio},
              std::tuple{c.esitoFess == diametro, t.RigheFessurazione(), &t.Rigo_EsitoFess}}) {
            EXPECT_EQ(esito->campo.Color, errore ? ColoreCampo::Rosso : ColoreCampo::Finestra);
            for (TSchedaNTC::Riga* r : righe) {
                if (errore && r != esito) {
                    EXPECT_EQ(r->campo.Text, "--") << r->etichetta.Caption;
                }
            }
        }
        // Printed, each block says what it has.
        ASSERT_TRUE(f.Esegui([&] { t.Button_StampaNTCClick(); }));
    }
    // Without steel neither bending nor shear can be checked, but the uncracked section can.
    w.dialoghi.Svuota();
    Digita(t.Edit_PassoStaffe, "20", &TSchedaNTC::AzioneChange);
    Digita(t.Edit_DiamBarre, "16", &TSchedaNTC::AzioneChange);
    Digita(t.Edit_MSLE, "20", &TSchedaNTC::AzioneChange);
    w.Digita(f.Edit_ArmSuperiore, "0", &TFormMain::Edit_ArmSuperioreChange);
    w.Digita(f.Edit_ArmInferiore, "0", &TFormMain::Edit_ArmInferioreChange);
    Apri();
    ASSERT_TRUE(Verifica("10", "0"));
    EXPECT_EQ(f.UltimoEsito, EsitoComando::Completato);
    const std::string senzaArmature = "Attenzione: la sezione non ha armature: la verifica allo stato limite ultimo "
                                      "richiede almeno un'armatura";
    const std::string senzaTesa = "Attenzione: manca l'armatura longitudinale tesa: impossibile calcolare VRd,c";
    EXPECT_EQ(t.Rigo_Esito.campo.Text, senzaArmature);
    EXPECT_EQ(t.Rigo_Esito.campo.Color, ColoreCampo::Rosso);
    for (TSchedaNTC::Riga* r : {&t.Rigo_NRdMin, &t.Rigo_MRd, &t.Rigo_Limite}) EXPECT_EQ(r->campo.Text, "--");
    EXPECT_EQ(t.Rigo_EsitoTaglio.campo.Text, senzaTesa);
    EXPECT_EQ(t.Rigo_Fessurata.campo.Text, "no");
    EXPECT_EQ(t.Rigo_EsitoFess.campo.Text, "Verificata");
    EXPECT_EQ(Domini(), 0);
    EXPECT_EQ(w.dialoghi.avvisi, std::vector<std::string>{senzaArmature + "\n" + senzaTesa});
    EXPECT_TRUE(w.dialoghi.errori.empty());
    EXPECT_TRUE(t.Button_StampaNTC.Enabled);
}

TEST_F(SchedaNTC, TheOptionsDialogRefusesAtOkAndKeepsWhatWasConfirmed) {
    struct Caso {
        const char *gc, *gs, *acc;
        bool accettate;
        std::vector<std::string> avvisi, errori;
        const char *fcd, *fyd;
    };
    const Caso casi[] = {
        {"1,6", "1,15", "0,85", true, {}, {}, "13,28", "391,30"},
        {"1,5", "1,5", "1", true, {}, {}, "16,67", "300,00"},
        {"0,5", "1,15", "0,85", false, {"Attenzione: il coefficiente \u03b3c deve essere compreso tra 1 e 2"}, {},
         "14,17", "391,30"},
        {"1,5", "1,1", "0,85", false, {"Attenzione: il coefficiente \u03b3s deve essere compreso tra 1,15 e 2"}, {},
         "14,17", "391,30"},
        {"1,5", "1,15", "0", false,
         {"Attenzione: il coefficiente \u03b1cc deve essere maggiore di 0 e non maggiore di 1"}, {}, "14,17", "391,30"},
        {"1,5", "abc", "0,85", false, {}, {"'abc' is not a valid floating point value"}, "14,17", "391,30"},
    };
    for (const Caso& c : casi) {
        prova::Finestra altra;
        TSchedaNTC& s = *altra.f.SchedaNTC;
        bool ok = true;
        altra.finestre.utenteNTC = [&](TForm_OpzioniNTC& d) {
            d.Edit_GammaC.Text = c.gc;
            d.Edit_GammaS.Text = c.gs;
            d.Edit_AlphaCC.Text = c.acc;
            ok = d.BitBtn_OkClick();
            if (!ok) d.BitBtn_AbortClick();  // the dialog stayed open: the user gives up
        };
        altra.f.Esegui([&] { s.Button_OpzioniNTCClick(); });
        EXPECT_EQ(ok, c.accettate) << c.gc << " " << c.gs << " " << c.acc;
        EXPECT_EQ(altra.dialoghi.avvisi, c.avvisi);
        EXPECT_EQ(altra.dialoghi.errori, c.errori);
        EXPECT_EQ(s.Edit_fcd.Text, c.fcd);
        EXPECT_EQ(s.Edit_fyd.Text, c.fyd);
        // Closed, the dialog shows what is in force.
        EXPECT_EQ(s.Form_OpzioniNTC.Edit_GammaC.Text, c.accettate ? c.gc : "1,5");
    }
}

TEST_F(SchedaNTC, DefaultProposesTheCodeValuesAndAnnullaKeepsTheConfirmedOnes) {
    Opzioni([](TForm_OpzioniNTC& d) {
        d.Edit_GammaC.Text = "2";
        d.Edit_AlphaCC.Text = "1";
        d.BitBtn_OkClick();
    });
    EXPECT_EQ(t.Edit_fcd.Text, "12,50");
    Opzioni([](TForm_OpzioniNTC& d) {
        d.DefaultClick();
        EXPECT_EQ(d.Edit_GammaC.Text, "1,5");
        EXPECT_EQ(d.Edit_GammaS.Text, "1,15");
        EXPECT_EQ(d.Edit_AlphaCC.Text, "0,85");
        d.BitBtn_AbortClick();
    });
    EXPECT_EQ(t.Edit_fcd.Text, "12,50");
    EXPECT_EQ(t.Form_OpzioniNTC.Edit_GammaC.Text, "2");
    Opzioni([](TForm_OpzioniNTC& d) {
        d.DefaultClick();
        d.BitBtn_OkClick();
    });
    EXPECT_EQ(t.Edit_fcd.Text, "14,17");
}

TEST_F(SchedaNTC, OptionsCancelledKeepTheResults) {
    Apri();
    ASSERT_TRUE(Verifica("150", "200"));
    const std::string mrd = t.Rigo_MRd.campo.Text;
    ASSERT_FALSE(mrd.empty());
    const std::function<void(TForm_OpzioniNTC&)> lasciate[] = {
        [](TForm_OpzioniNTC& d) { d.BitBtn_AbortClick(); },
        [](TForm_OpzioniNTC& d) {
            d.Edit_GammaC.Text = "1,8";  // typed, then cancelled
            d.BitBtn_AbortClick();
        },
        [](TForm_OpzioniNTC& d) {
            d.Edit_GammaC.Text = "0,5";  // refused at OK, then cancelled
            if (!d.BitBtn_OkClick()) d.BitBtn_AbortClick();
        },
    };
    for (const auto& utente : lasciate) {
        Opzioni(utente);
        EXPECT_EQ(t.Rigo_MRd.campo.Text, mrd);
        EXPECT_TRUE(t.Risultato());
        EXPECT_TRUE(t.Button_StampaNTC.Enabled);
        EXPECT_EQ(t.Edit_fcd.Text, "14,17");
    }
    // Changed factors: new materials, no results.
    EXPECT_TRUE(Opzioni([](TForm_OpzioniNTC& d) {
        d.Edit_GammaC.Text = "2";
        d.BitBtn_OkClick();
    }));
    EXPECT_EQ(t.Edit_fcd.Text, "10,63");
    Vuoti();
}

TEST_F(SchedaNTC, EveryChangeEmptiesTheResults) {
    const std::vector<std::pair<const char*, std::function<void()>>> modifiche = {
        {"MEd", [&] { Digita(t.Edit_MEd, "151", &TSchedaNTC::Edit_MEdChange); }},
        {"NEd", [&] { Digita(t.Edit_NEd, "20", &TSchedaNTC::Edit_NEdChange); }},
        {"VEd", [&] { Digita(t.Edit_VEd, "20", &TSchedaNTC::AzioneChange); }},
        {"staffe", [&] { Scegli(t.ComboBox_DiamStaffe, "10", &TSchedaNTC::AzioneChange); }},
        {"ambiente", [&] { Scegli(t.ComboBox_Ambiente, "aggressivo", &TSchedaNTC::AzioneChange); }},
        {"classe", [&] { Scegli(t.ComboBox_ClasseNTC, "C30/37", &TSchedaNTC::ComboBox_ClasseNTCChange); }},
        {"acciaio", [&] { Scegli(t.ComboBox_AcciaioNTC, "B450A", &TSchedaNTC::ComboBox_AcciaioNTCChange); }},
        {"opzioni", [&] { Opzioni([](TForm_OpzioniNTC& d) { d.BitBtn_OkClick(); }); }},
        {"scheda", [&] { Apri(); }},
    };
    w.Rettangolo30x50();
    Apri();
    for (const auto& [nome, modifica] : modifiche) {
        ASSERT_TRUE(Verifica("300", "200")) << nome;
        ASSERT_EQ(t.Rigo_Esito.campo.Color, ColoreCampo::Rosso);
        modifica();
        SCOPED_TRACE(nome);
        Vuoti();
    }
    // The class and the steel change the design values at once.
    EXPECT_EQ(t.Edit_fcd.Text, "17,00");
    EXPECT_EQ(t.Edit_EpsUd.Text, "22,50");
}

// A section none of the three checks can use, or a text that is not a number, ends the command.
TEST_F(SchedaNTC, BadTextAndDegenerateSectionsEndTheCommandWithTheirMessage) {
    // Text that is not a number ends the command on the conversion error.
    w.dialoghi.Svuota();
    w.Rettangolo30x50();
    Apri();
    EXPECT_FALSE(Verifica("1OO", "0"));
    EXPECT_EQ(f.UltimoEsito, EsitoComando::Errore);
    ASSERT_EQ(w.dialoghi.errori.size(), 1u);
    EXPECT_EQ(w.dialoghi.errori[0], "'1OO' is not a valid floating point value");
    Vuoti();
    // Numbers that are no section are refused before any check, with the field's message.
    w.dialoghi.Svuota();
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_AltAnima, "0", &TFormMain::Edit_AltAnimaChange);
    Apri();
    EXPECT_TRUE(Verifica("10", "0"));
    EXPECT_EQ(f.UltimoEsito, EsitoComando::Rifiutato);
    EXPECT_TRUE(w.dialoghi.errori.empty());
    EXPECT_EQ(w.dialoghi.avvisi, std::vector<std::string>{messaggio_dati::AltezzaAnima});
    Vuoti();
    // While typing, an empty field or a lone minus reads as zero.
    w.dialoghi.Svuota();
    w.Rettangolo30x50();
    Apri();
    EXPECT_TRUE(Verifica("-", ""));
    EXPECT_EQ(t.Rigo_Esito.campo.Text, "Nessuna azione di calcolo");
}

// A check whose actions are all zero has its figures but no verdict: it says so in its verdict, in
// the window colour, without a message box; a check with an action keeps its verdict.
TEST_F(SchedaNTC, ACheckWithEveryActionZeroHasNoVerdict) {
    struct Caso {
        const char *MEd, *NEd, *VEd, *MSLE, *NSLE;
        const char *esito, *esitoTaglio, *esitoFess;
    };
    const char* nulla = "Nessuna azione di calcolo";
    const Caso casi[] = {
        {"0", "0", "0", "0", "0", nulla, nulla, nulla},
        {"0", "0", "50", "0", "0", nulla, "non servono armature a taglio", nulla},
        {"0", "-100", "0", "0", "-20", "Verificata", "non servono armature a taglio", "Verificata"},
        {"150", "0", "0", "0", "0", "Verificata", "non servono armature a taglio", nulla},
        {"0", "0", "0", "20", "0", nulla, nulla, "Verificata"},
    };
    w.Rettangolo30x50();
    Apri();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.MEd) + " " + c.NEd + " " + c.VEd + " " + c.MSLE + " " + c.NSLE);
        w.dialoghi.Svuota();
        Digita(t.Edit_VEd, c.VEd, &TSchedaNTC::AzioneChange);
        Digita(t.Edit_MSLE, c.MSLE, &TSchedaNTC::AzioneChange);
        Digita(t.Edit_NSLE, c.NSLE, &TSchedaNTC::AzioneChange);
        ASSERT_TRUE(Verifica(c.MEd, c.NEd));
        EXPECT_EQ(f.UltimoEsito, EsitoComando::Completato);
        EXPECT_EQ(t.Rigo_Esito.campo.Text, c.esito);
        EXPECT_EQ(t.Rigo_EsitoTaglio.campo.Text, c.esitoTaglio);
        EXPECT_EQ(t.Rigo_EsitoFess.campo.Text, c.esitoFess);
        for (const TSchedaNTC::Riga* r : TutteLeRighe()) EXPECT_EQ(r->campo.Color, ColoreCampo::Finestra);
        EXPECT_TRUE(w.dialoghi.avvisi.empty());
        // The figures stay: the domain, its bounds and VRd,c.
        EXPECT_EQ(t.Rigo_NRdMax.campo.Text, "2.907,61");
        EXPECT_EQ(t.Rigo_VRdc.campo.Text, "72,17");
        EXPECT_EQ(Domini(), 1);
    }
}

TEST_F(SchedaNTC, TheFirstTabWorksAsBefore) {
    w.Rettangolo30x50();
    w.Digita(f.Edit_Momento, "100", &TFormMain::Edit_MomentoChange);
    Apri();
    ASSERT_TRUE(Verifica("150", "200"));
    EXPECT_EQ(f.Stato.SchedaCorrente, "SchedaTA");
    f.PageControl_SchedeVerifica = 0;
    f.Esegui([&] { f.PageControl_SchedeVerificaChange(); });
    ASSERT_TRUE(w.Verifica());
    EXPECT_EQ(f.Edit_AsseNeutro.Text, "14,49");
    EXPECT_EQ(f.Edit_Rigo3.Text, "-241,28");
}

TEST_F(SchedaNTC, StampaAppendsANumberedEntryAfterTheFirstTabs) {
    w.Rettangolo30x50();
    w.Digita(f.Edit_Momento, "100", &TFormMain::Edit_MomentoChange);
    ASSERT_TRUE(w.Verifica());
    ASSERT_TRUE(f.Esegui([&] { f.Button_StampaClick(); }));
    Apri();
    EXPECT_FALSE(t.Button_StampaNTC.Enabled);
    ASSERT_TRUE(Verifica("300", "200"));
    ASSERT_TRUE(f.Esegui([&] { t.Button_StampaNTCClick(); }));
    EXPECT_EQ(f.Stato.NumVerifica, 2);
    EXPECT_TRUE(f.Button_CancellaStampe.Enabled);
    EXPECT_EQ(w.finestre.datiOutputMostrati, 2);
    const std::vector<std::string> testi = w.relazione.Testi();
    EXPECT_EQ(std::count(testi.begin(), testi.end(), std::string(20, ' ') + "Velmor"), 1);
    EXPECT_NE(std::find(testi.begin(), testi.end(), "VERIFICA n\u00b02 - Stato Limite Ultimo NTC 2018"), testi.end());
}

}  // namespace

namespace {

// Where a pixel lies against the drawn polygon: 1 inside, 0 on its outline, -1 outside.
int Dove(const std::vector<Punto>& v, double x, double y) {
    bool dentro = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const double xi = v[i].x, yi = v[i].y, xj = v[j].x, yj = v[j].y;
        if ((xj - xi) * (y - yi) == (yj - yi) * (x - xi) && x >= std::min(xi, xj) && x <= std::max(xi, xj) &&
            y >= std::min(yi, yj) && y <= std::max(yi, yj))
            return 0;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dentro = !dentro;
    }
    return dentro ? 1 : -1;
}

// The last drawing's domain and the centres of its filled points, in the order they were drawn.
std::pair<std::vector<Punto>, std::vector<std::pair<double, double>>> Disegnati(const CanvasRegistrato& c) {
    const std::vector<Chiamata>& tutte = c.Chiamate();
    std::size_t inizio = 0;  // the area cleared for the last drawing
    for (std::size_t i = 0; i < tutte.size(); ++i)
        if (tutte[i].op == Operazione::Rettangolo && tutte[i].punti[0] == Punto{0, 0}) inizio = i;
    std::vector<Punto> poligono;
    std::vector<std::pair<double, double>> centri;
    for (std::size_t i = inizio; i < tutte.size(); ++i) {
        const Chiamata& k = tutte[i];
        if (k.op == Operazione::Poligono && poligono.empty()) poligono = k.punti;
        if (k.op == Operazione::Ellisse && k.pennello.stile == StilePennello::Pieno)
            centri.push_back({(k.punti[0].x + k.punti[1].x - 1) / 2.0, (k.punti[0].y + k.punti[1].y - 1) / 2.0});
    }
    return {poligono, centri};
}

}  // namespace

TEST_F(SchedaNTC, APointBesideMRdIsDrawnOnTheSideOfItsVerdictNearTheAxialLimits) {
    // 0,01 % inside or outside MRd, from a ten-thousandth to a tenth of the axial range from
    // NRd,min and NRd,max, on both sides: drawn inside (or on) the curve exactly when verified.
    const struct {
        const char* nome;
        const char* Asup;
        const char* forma;
    } sezioni[] = {{"rectangle", "10", "Sezione Rettangolare"},
                   {"rectangle, little top steel", "1", "Sezione Rettangolare"},
                   {"inverted T", "10", "Sezione a T rovescia"}};
    int verificati = 0, nonVerificati = 0;
    for (const auto& z : sezioni) {
        w.Rettangolo30x50();
        w.Digita(f.Edit_ArmSuperiore, z.Asup, &TFormMain::Edit_ArmSuperioreChange);
        w.Scegli(f.ComboBox_TipoElemento, z.forma, &TFormMain::ComboBox_TipoElementoChange);
        Apri();
        ASSERT_TRUE(Verifica("0", "0"));
        const ntc::EsitoFlessioneNTC e0 = t.Risultato()->verifica.flessione;
        const double NMin = e0.NRd_min, NMax = e0.NRd_max;
        for (double quota : {1e-4, 1e-3, 1e-2, 1e-1}) {
            for (double NEd : {NMin + quota * (NMax - NMin), NMax - quota * (NMax - NMin)}) {
                ASSERT_TRUE(Verifica("0", FormaEsatta(NEd, SeparatoriItaliani())));
                const ntc::EsitoFlessioneNTC e = t.Risultato()->verifica.flessione;
                ASSERT_TRUE(e.lato_pos && e.lato_neg);
                for (double MRd : {e.lato_pos->M, e.lato_neg->M}) {
                    for (double scarto : {-1e-4, 1e-4}) {
                        const double MEd = MRd * (1 + scarto);
                        SCOPED_TRACE(std::string(z.nome) + ": NEd " + FormaEsatta(NEd) + ", MEd " + FormaEsatta(MEd));
                        ASSERT_TRUE(Verifica(FormaEsatta(MEd, SeparatoriItaliani()), FormaEsatta(NEd, SeparatoriItaliani())));
                        const bool verificata = t.Risultato()->verifica.flessione.verificata;
                        (verificata ? verificati : nonVerificati)++;
                        const auto [poligono, centri] = Disegnati(w.canvasNTC);
                        ASSERT_EQ(centri.size(), 1u);
                        const int dove = Dove(poligono, centri[0].first, centri[0].second);
                        if (verificata) EXPECT_GE(dove, 0);
                        else EXPECT_LE(dove, 0);
                    }
                }
            }
        }
    }
    EXPECT_GE(verificati, 40);
    EXPECT_GE(nonVerificati, 40);
}

TEST_F(SchedaNTC, TheCombinationsChartDrawsEveryVerifiedRowInsideTheCurve) {
    w.Rettangolo30x50();
    Apri();
    ASSERT_TRUE(Verifica("0", "0"));
    const ntc::EsitoFlessioneNTC e0 = t.Risultato()->verifica.flessione;
    const double NMin = e0.NRd_min, NMax = e0.NRd_max;
    TSchedaCombinazioni& tab = *f.SchedaCombinazioni;
    tab.Righe.clear();
    for (double quota : {1e-4, 1e-3, 1e-2}) {
        for (double NEd : {NMin + quota * (NMax - NMin), NMax - quota * (NMax - NMin)}) {
            ASSERT_TRUE(Verifica("0", FormaEsatta(NEd, SeparatoriItaliani())));
            const ntc::EsitoFlessioneNTC e = t.Risultato()->verifica.flessione;
            for (double MRd : {e.lato_pos->M, e.lato_neg->M})
                tab.Righe.push_back({"C" + std::to_string(tab.Righe.size() + 1),
                                     FormaEsatta(MRd * (1 - 1e-4), SeparatoriItaliani()),
                                     FormaEsatta(NEd, SeparatoriItaliani()), "0"});
        }
    }
    w.dialoghi.Svuota();
    f.Esegui([&] { t.Button_VerificaTutteNTCClick(); });
    ASSERT_EQ(tab.RisultatiNTC.size(), tab.Righe.size());
    for (const auto& r : tab.RisultatiNTC) ASSERT_TRUE(r.valutazione.flessioneVerificata);
    const auto [poligono, centri] = Disegnati(w.canvasNTC);
    ASSERT_EQ(centri.size(), tab.Righe.size());
    for (const auto& [x, y] : centri) EXPECT_GE(Dove(poligono, x, y), 0) << x << ", " << y;
}
