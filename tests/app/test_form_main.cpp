// The main window model: enabled states, refreshes, reading, verification and its panel.
#include "core/stato/didascalie.h"
#include "finestra_prova.h"
#include "graphics/canvas_registrato.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmor;
using prova::Finestra;

namespace {

TEST(FinestraPrincipale, StartsWithTheDefaultsAndTheMaterialsOfTheFirstPaint) {
    Finestra w;
    const TFormMain& f = w.f;
    EXPECT_EQ(f.ComboBox_TipoElemento.Text, "Sezione Rettangolare");
    EXPECT_EQ(f.ComboBox_RckCalcestruzzo.Text, "30");
    EXPECT_EQ(f.ComboBox_TipoAcciaio.Text, "FeB 44 k");
    EXPECT_EQ(f.Edit_Momento.Text, "0,00");
    EXPECT_EQ(f.Edit_ArmSuperiore.Text, "2,26");
    EXPECT_EQ(f.Edit_TACalcCompr.Text, "--");
    EXPECT_EQ(f.Edit_TACalcTeso.Text, "--");
    EXPECT_EQ(f.Edit_TauC0Calcestruzzo.Text, "0,60");
    EXPECT_EQ(f.Edit_TauC1Calcestruzzo.Text, "1,83");
    EXPECT_EQ(f.Edit_TAAcciaio.Text, "255,00");
    EXPECT_FALSE(f.Edit_LarghAla.Enabled);
    EXPECT_FALSE(f.Edit_ArmLong.Enabled);
    EXPECT_EQ(f.Stato.TipoSezione, "Sezione Rettangolare");
    EXPECT_EQ(f.Stato.SchedaCorrente, "SchedaTA");
    EXPECT_DOUBLE_EQ(f.Stato.h, 16);
    EXPECT_FALSE(f.Button_Stampa.Enabled);
    EXPECT_FALSE(f.Button_OpzioniT.Enabled);
    EXPECT_DOUBLE_EQ(f.Stato.n, 0);  // read only when an analysis starts
}

TEST(FinestraPrincipale, EnabledEditsFollowTheShape) {
    const struct {
        const char* forma;
        bool anima, ala, diametro, circ;
    } casi[] = {
        {"Sezione Rettangolare", true, false, false, false},
        {"Sezione a T", true, true, false, false},
        {"Sezione a T rovescia", true, true, false, false},
        {"Sezione Circolare", false, false, true, true},
    };
    for (const auto& c : casi) {
        Finestra w;
        ASSERT_TRUE(w.Scegli(w.f.ComboBox_TipoElemento, c.forma, &TFormMain::ComboBox_TipoElementoChange));
        const TFormMain& f = w.f;
        EXPECT_EQ(f.Edit_LarghAnima.Enabled, c.anima) << c.forma;
        EXPECT_EQ(f.Edit_AltAnima.Enabled, c.anima) << c.forma;
        EXPECT_EQ(f.Edit_LarghAla.Enabled, c.ala) << c.forma;
        EXPECT_EQ(f.Edit_SpessAla.Enabled, c.ala) << c.forma;
        EXPECT_EQ(f.Edit_Diametro.Enabled, c.diametro) << c.forma;
        EXPECT_EQ(f.Edit_ArmLong.Enabled, c.circ) << c.forma;
        EXPECT_EQ(f.Edit_CoprifLong.Enabled, c.circ) << c.forma;
        for (const Edit* e : {&f.Edit_ArmSuperiore, &f.Edit_CoprifSup, &f.Edit_ArmInferiore, &f.Edit_CoprifInf})
            EXPECT_TRUE(e->Enabled) << c.forma;
        EXPECT_EQ(f.Stato.TipoSezione, c.forma);
    }
}

TEST(FinestraPrincipale, EveryInputEmptiesTheResultsAndSomeRecomputeTheMaterials) {
    using H = void (TFormMain::*)();
    const struct {
        Edit TFormMain::*edit;
        H gestore;
        const char* testo;
        bool materiali;
    } casi[] = {
        {&TFormMain::Edit_LarghAnima, &TFormMain::Edit_LarghAnimaChange, "30", true},
        {&TFormMain::Edit_AltAnima, &TFormMain::Edit_AltAnimaChange, "50", true},
        {&TFormMain::Edit_LarghAla, &TFormMain::Edit_LarghAlaChange, "60", true},
        {&TFormMain::Edit_SpessAla, &TFormMain::Edit_SpessAlaChange, "5", true},
        {&TFormMain::Edit_Diametro, &TFormMain::Edit_DiametroChange, "30", true},
        {&TFormMain::Edit_Momento, &TFormMain::Edit_MomentoChange, "100", true},
        {&TFormMain::Edit_AzioneNormale, &TFormMain::Edit_AzioneNormaleChange, "10", true},
        {&TFormMain::Edit_Taglio, &TFormMain::Edit_TaglioChange, "10", true},
        {&TFormMain::Edit_ArmSuperiore, &TFormMain::Edit_ArmSuperioreChange, "10", false},
        {&TFormMain::Edit_ArmInferiore, &TFormMain::Edit_ArmInferioreChange, "10", false},
        {&TFormMain::Edit_ArmLong, &TFormMain::Edit_ArmLongChange, "10", false},
        {&TFormMain::Edit_CoprifLong, &TFormMain::Edit_CoprifLongChange, "3", false},
        {&TFormMain::Edit_CoprifSup, &TFormMain::Edit_CoprifSupChange, "3", false},
        {&TFormMain::Edit_CoprifInf, &TFormMain::Edit_CoprifInfChange, "3", false},
    };
    for (const auto& c : casi) {
        Finestra w;
        w.Rettangolo30x50();
        w.Digita(w.f.Edit_Momento, "120", &TFormMain::Edit_MomentoChange);
        ASSERT_TRUE(w.Verifica());
        ASSERT_TRUE(w.f.Button_Stampa.Enabled);
        ASSERT_EQ(w.f.Edit_Rigo3.Color, ColoreCampo::Rosso);
        // A pending action text shows whether the allowable stresses are recomputed.
        const std::string nessunaAzione = "0";
        w.f.Edit_Momento.Text = nessunaAzione;
        w.f.Edit_AzioneNormale.Text = nessunaAzione;
        w.f.Stato.ynDisegno = 3;
        w.Digita(w.f.*c.edit, c.testo, c.gestore);
        const TFormMain& f = w.f;
        for (const Edit* e : {&f.Edit_AsseNeutro, &f.Edit_Rigo1, &f.Edit_Rigo2, &f.Edit_Rigo3, &f.Edit_Rigo4}) {
            EXPECT_EQ(e->Text, "") << c.testo;
            EXPECT_EQ(e->Color, ColoreCampo::Finestra);
            EXPECT_TRUE(e->Enabled);
        }
        EXPECT_FALSE(f.Button_Stampa.Enabled);
        EXPECT_FALSE(f.Button_CancellaStampe.Enabled);
        EXPECT_FALSE(f.RadioButton_StampaBreve.Enabled);
        EXPECT_FALSE(f.RadioButton_StampaEstesa.Enabled);
        EXPECT_DOUBLE_EQ(f.Stato.ynDisegno, 0);
        const bool ricalcolati = f.Edit_TACalcCompr.Text == "--" || c.edit == &TFormMain::Edit_Momento ||
                                 c.edit == &TFormMain::Edit_AzioneNormale;
        EXPECT_EQ(ricalcolati, c.materiali) << c.testo;
    }
}

TEST(FinestraPrincipale, ConversionErrorStopsTheHandlerKeepingEarlierFields) {
    Finestra w;
    w.f.Stato.b = 77;
    w.Digita(w.f.Edit_LarghAnima, "30", &TFormMain::Edit_LarghAnimaChange);
    w.f.ComboBox_TipoElemento.Seleziona(1);
    w.f.Edit_LarghAnima.Text = "31";
    EXPECT_FALSE(w.Digita(w.f.Edit_AltAnima, "-", &TFormMain::Edit_AltAnimaChange));
    EXPECT_EQ(w.dialoghi.errori, std::vector<std::string>{"'-' is not a valid floating point value"});
    EXPECT_EQ(w.f.Stato.TipoSezione, "Sezione a T");
    EXPECT_DOUBLE_EQ(w.f.Stato.bo, 31);
    EXPECT_DOUBLE_EQ(w.f.Stato.h, 16);
    EXPECT_DOUBLE_EQ(w.f.Stato.b, 50);  // the earlier refresh read it
    // The actions read an empty text or a lone minus as zero.
    w.dialoghi.Svuota();
    w.f.Edit_AltAnima.Text = "16";
    EXPECT_TRUE(w.Digita(w.f.Edit_Momento, "-", &TFormMain::Edit_MomentoChange));
    EXPECT_TRUE(w.Digita(w.f.Edit_AzioneNormale, "", &TFormMain::Edit_AzioneNormaleChange));
    EXPECT_DOUBLE_EQ(w.f.Stato.M, 0);
    EXPECT_TRUE(w.dialoghi.errori.empty());
    // A bad text in a disabled geometry edit still stops every refresh.
    EXPECT_FALSE(w.Digita(w.f.Edit_Diametro, "2.5", &TFormMain::Edit_DiametroChange));
    EXPECT_FALSE(w.f.Esegui([&] { w.f.PaintBoxPaint(); }));
}

// While the user types, a text that does not read marks its field and names it on the status line,
// with no message box; the next readable keystroke clears both; a command still gets its box.
TEST(FinestraPrincipale, ATypedTextThatDoesNotReadGoesToTheStatusLine) {
    struct Passo {
        Edit TFormMain::*campo;
        void (TFormMain::*gestore)();
        const char* testo;
        Edit TFormMain::*segnato;  // none when everything reads
        const char* riga;
    };
    const Passo passi[] = {
        {&TFormMain::Edit_LarghAnima, &TFormMain::Edit_LarghAnimaChange, "1.", &TFormMain::Edit_LarghAnima,
         "Larghezza anima: '1.' is not a valid floating point value"},
        {&TFormMain::Edit_LarghAnima, &TFormMain::Edit_LarghAnimaChange, "1,5", nullptr, ""},
        {&TFormMain::Edit_AltAnima, &TFormMain::Edit_AltAnimaChange, "", &TFormMain::Edit_AltAnima,
         "Altezza anima: '' is not a valid floating point value"},
        // Typing elsewhere while a field is still bad: the bad one stays marked and named.
        {&TFormMain::Edit_Momento, &TFormMain::Edit_MomentoChange, "10", &TFormMain::Edit_AltAnima,
         "Altezza anima: '' is not a valid floating point value"},
        {&TFormMain::Edit_AltAnima, &TFormMain::Edit_AltAnimaChange, "40", nullptr, ""},
        {&TFormMain::Edit_CoprifInf, &TFormMain::Edit_CoprifInfChange, "3x", &TFormMain::Edit_CoprifInf,
         "Copriferro inferiore: '3x' is not a valid floating point value"},
        // The same bad text in two fields: the one typed in is marked.
        {&TFormMain::Edit_CoprifSup, &TFormMain::Edit_CoprifSupChange, "3x", &TFormMain::Edit_CoprifSup,
         "Copriferro superiore: '3x' is not a valid floating point value"},
        {&TFormMain::Edit_CoprifSup, &TFormMain::Edit_CoprifSupChange, "3", &TFormMain::Edit_CoprifInf,
         "Copriferro inferiore: '3x' is not a valid floating point value"},
        {&TFormMain::Edit_CoprifInf, &TFormMain::Edit_CoprifInfChange, "3", nullptr, ""},
        {&TFormMain::Edit_Taglio, &TFormMain::Edit_TaglioChange, "2..", &TFormMain::Edit_Taglio,
         "Taglio T: '2..' is not a valid floating point value"},
    };
    Finestra w;
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.testo);
        (w.f.*p.campo).Text = p.testo;
        EXPECT_EQ(w.f.EseguiDigitazione(w.f.*p.campo, [&] { (w.f.*p.gestore)(); }), p.segnato == nullptr);
        EXPECT_TRUE(w.dialoghi.errori.empty());
        EXPECT_EQ(w.f.StatusBar.Caption, p.riga);
        for (const CampoNumerico& c : w.f.CampiNumerici()) {
            const bool segnato = p.segnato && c.testo == &(w.f.*p.segnato).Text;
            EXPECT_EQ(c.errore->empty(), !segnato) << c.nome;
        }
        if (p.segnato) {
            const Edit& e = w.f.*p.segnato;
            EXPECT_EQ(e.Errore, "'" + e.Text + "' is not a valid floating point value");
        }
    }
    // "Verifica" on the bad text: the message box, as before.
    w.f.Esegui([&] { w.f.Button_VerificaClick(); });
    EXPECT_EQ(w.dialoghi.errori, std::vector<std::string>{"'2..' is not a valid floating point value"});
    EXPECT_EQ(w.f.UltimoEsito, EsitoComando::Errore);
    // The name of every field the tab reads.
    std::vector<std::string> nomi;
    for (const CampoNumerico& c : w.f.CampiNumerici()) nomi.push_back(c.nome);
    EXPECT_EQ(nomi.size(), 14u);
    EXPECT_EQ(nomi.front(), "Larghezza anima");
    EXPECT_EQ(nomi.back(), "Copriferro armatura diffusa");
}

TEST(FinestraPrincipale, ABadRingTextKeepsTheRingRadius) {
    // The edges are derived before the ring is read; the ring's radius follows the ring's cover.
    Finestra w;
    w.Scegli(w.f.ComboBox_TipoElemento, "Sezione Circolare", &TFormMain::ComboBox_TipoElementoChange);
    w.f.Stato.Ccir = 2;
    w.f.Stato.RaggioArmCirc = 5;
    w.f.Edit_CoprifLong.Text = "x";
    EXPECT_FALSE(w.Digita(w.f.Edit_CoprifInf, "3", &TFormMain::Edit_CoprifInfChange));
    EXPECT_DOUBLE_EQ(w.f.Stato.Cinf, 3);
    EXPECT_DOUBLE_EQ(w.f.Stato.AltezzaUtile, w.f.Stato.Diam - 3);
    EXPECT_DOUBLE_EQ(w.f.Stato.Ccir, 2);
    EXPECT_DOUBLE_EQ(w.f.Stato.RaggioArmCirc, 5);
    w.f.Edit_CoprifLong.Text = "4";
    EXPECT_TRUE(w.Digita(w.f.Edit_CoprifInf, "3", &TFormMain::Edit_CoprifInfChange));
    EXPECT_DOUBLE_EQ(w.f.Stato.Raggio, w.f.Stato.Diam / 2);
    EXPECT_DOUBLE_EQ(w.f.Stato.RaggioArmCirc, w.f.Stato.Diam / 2 - 4);
}

TEST(FinestraPrincipale, CoverWarnings) {
    const struct {
        const char* forma;
        const char* M;
        const char* sup;
        const char* inf;
        std::vector<std::string> code;
    } casi[] = {
        {"Sezione a T", "10", "5", "2", {"d'>s"}},
        {"Sezione a T", "10", "2", "17", {"d<=s"}},
        {"Sezione a T", "10", "3", "17", {"d'>=d", "d<=s"}},
        {"Sezione a T rovescia", "10", "2", "5", {"d<=h"}},
        {"Sezione Rettangolare", "10", "9", "8", {"d'>=d"}},
        {"Sezione Rettangolare", "-10", "2", "2", {}},
    };
    for (const auto& c : casi) {
        Finestra w;
        w.Scegli(w.f.ComboBox_TipoElemento, c.forma, &TFormMain::ComboBox_TipoElementoChange);
        w.Digita(w.f.Edit_Momento, c.M, &TFormMain::Edit_MomentoChange);
        w.f.Edit_CoprifSup.Text = c.sup;
        w.Digita(w.f.Edit_CoprifInf, c.inf, &TFormMain::Edit_CoprifInfChange);
        std::vector<std::string> attesi;
        for (const auto& k : c.code) attesi.push_back("Attenzione, anomalia nell'inserimento dei dati: " + k);
        EXPECT_EQ(w.dialoghi.avvisi, attesi) << c.forma << " " << c.sup << "/" << c.inf;
    }
}

TEST(Verifica, RefusalsAndWarnings) {
    const struct {
        const char* nome;
        bool taglio, circ;
        const char *M, *N, *T, *sup, *inf, *circolare;
        std::vector<std::string> avvisi;
        EsitoComando esito;
    } casi[] = {
        {"no actions", false, false, "0", "0", "0", "2,26", "2,26", "0",
         {"Attenzione: definire i valori delle azioni di calcolo M ed N"}, EsitoComando::Rifiutato},
        {"no shear", true, false, "100", "0", "0", "2,26", "2,26", "0",
         {"Attenzione: definire il valore dell' azione di calcolo T"}, EsitoComando::Rifiutato},
        {"no steel", false, false, "10", "0", "0", "0", "0", "0",
         {"Attenzione: definire i valori delle armature sup. e inf."}, EsitoComando::Rifiutato},
        {"no steel in the circle", false, true, "10", "0", "0", "0", "0", "0",
         {"Attenzione: definire i valori delle armature"}, EsitoComando::Rifiutato},
        {"circle without ring steel", false, true, "10", "0", "0", "5", "5", "0",
         {"Attenzione: il calcolo verrà eseguito con armatura circonferenziale nulla"}, EsitoComando::Completato},
        {"bottom steel only", false, false, "10", "0", "0", "0", "2,26", "0", {}, EsitoComando::Completato},
    };
    for (const auto& c : casi) {
        Finestra w;
        if (c.circ) w.Scegli(w.f.ComboBox_TipoElemento, "Sezione Circolare", &TFormMain::ComboBox_TipoElementoChange);
        if (c.taglio) w.f.ScegliTaglio();
        w.f.Edit_Momento.Text = c.M;
        w.f.Edit_AzioneNormale.Text = c.N;
        w.f.Edit_Taglio.Text = c.T;
        w.f.Edit_ArmSuperiore.Text = c.sup;
        w.f.Edit_ArmInferiore.Text = c.inf;
        w.f.Edit_ArmLong.Text = c.circolare;
        w.dialoghi.Svuota();
        EXPECT_TRUE(w.Verifica()) << c.nome;
        EXPECT_EQ(w.dialoghi.avvisi, c.avvisi) << c.nome;
        EXPECT_EQ(w.f.UltimoEsito, c.esito) << c.nome;
        EXPECT_EQ(w.f.Button_Stampa.Enabled, c.esito == EsitoComando::Completato) << c.nome;
        if (c.esito == EsitoComando::Rifiutato) {
            EXPECT_EQ(w.f.Edit_Rigo1.Text, "") << c.nome;
        }
    }
}

TEST(Verifica, PanelOfTheWorkedRectangle) {
    Finestra w;
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_Momento, "100", &TFormMain::Edit_MomentoChange);
    ASSERT_TRUE(w.Verifica());
    const TFormMain& f = w.f;
    EXPECT_EQ(f.Edit_AsseNeutro.Text, "14,49");
    EXPECT_EQ(f.Label_UdMAsseNeutro.Caption, "cm");
    EXPECT_EQ(f.Edit_Rigo1.Text, "7,40");
    EXPECT_EQ(f.Edit_Rigo2.Text, "80,37");
    EXPECT_EQ(f.Edit_Rigo3.Text, "-241,28");
    EXPECT_EQ(f.Edit_Rigo4.Text, "0,00");
    EXPECT_EQ(f.Edit_Rigo1.Color, ColoreCampo::Finestra);
    EXPECT_EQ(f.Edit_Rigo3.Color, ColoreCampo::Finestra);  // 241,28 < 255
    EXPECT_EQ(f.Stato.TipoVerifica, "Flessione");
    EXPECT_TRUE(f.RadioButton_StampaBreve.Enabled);
    EXPECT_TRUE(f.RadioButton_StampaEstesa.Enabled);
    EXPECT_FALSE(f.Button_CancellaStampe.Enabled);
    EXPECT_DOUBLE_EQ(f.Stato.n, 15);
    EXPECT_NEAR(f.Stato.ynDisegno, 14.4949, 1e-4);

    // M < 0: rows still show top and bottom steel, and "--" tests the top area for row 2.
    Finestra g;
    g.Rettangolo30x50();
    g.Digita(g.f.Edit_ArmSuperiore, "0", &TFormMain::Edit_ArmSuperioreChange);
    g.Digita(g.f.Edit_Momento, "-100", &TFormMain::Edit_MomentoChange);
    ASSERT_TRUE(g.Verifica());
    EXPECT_EQ(g.f.Edit_Rigo2.Text, "--");
    EXPECT_FALSE(g.f.Edit_Rigo2.Enabled);
    EXPECT_EQ(g.f.Edit_Rigo1.Text, "0,00");
}

TEST(Verifica, SmallEccentricityShowsTheTextWithoutUnit) {
    Finestra w;
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_Momento, "50", &TFormMain::Edit_MomentoChange);
    w.Digita(w.f.Edit_AzioneNormale, "1000", &TFormMain::Edit_AzioneNormaleChange);
    ASSERT_TRUE(w.Verifica());
    EXPECT_EQ(w.f.Edit_AsseNeutro.Text, "Sez. int. compr.");
    EXPECT_EQ(w.f.Label_UdMAsseNeutro.Caption, "");
    EXPECT_EQ(w.f.Edit_Rigo1.Text, "8,37");
}

TEST(Verifica, RedMarkingIsStrict) {
    Finestra w;
    TFormMain& f = w.f;
    TStatoCalcolo& s = f.Stato;
    s.TipoSezione = FormaSezione::Rettangolare;
    s.SigmaCr = 9.75;
    s.fctk = 2;
    s.SigmaS = 255;
    s.Asup = 1;
    s.Ainf = 1;
    const struct {
        double cs, as, ai, ci;
        ColoreCampo r1, r2, r3, r4;
    } casi[] = {
        {9.75, 255, -255, -2, ColoreCampo::Finestra, ColoreCampo::Finestra, ColoreCampo::Finestra,
         ColoreCampo::Finestra},
        {9.76, 255.01, -255.01, -2.01, ColoreCampo::Rosso, ColoreCampo::Rosso, ColoreCampo::Rosso, ColoreCampo::Rosso},
        {-2.01, -255.01, 0, 9.76, ColoreCampo::Rosso, ColoreCampo::Rosso, ColoreCampo::Finestra, ColoreCampo::Rosso},
    };
    for (const auto& c : casi) {
        f.AzzeraRisultati();
        s.SigmaCSup = c.cs;
        s.SigmaSSup = c.as;
        s.SigmaSInf = c.ai;
        s.SigmaCInf = c.ci;
        f.EvidenziaSuperamenti();
        EXPECT_EQ(f.Edit_Rigo1.Color, c.r1);
        EXPECT_EQ(f.Edit_Rigo2.Color, c.r2);
        EXPECT_EQ(f.Edit_Rigo3.Color, c.r3);
        EXPECT_EQ(f.Edit_Rigo4.Color, c.r4);
    }
}

TEST(Verifica, CircleRowsShowTheLargerOfBarAndRingStress) {
    Finestra w;
    TFormMain& f = w.f;
    TStatoCalcolo& s = f.Stato;
    s.TipoSezione = FormaSezione::Circolare;
    s.SigmaS = 255;
    s.Asup = 0;
    s.Ainf = 5;
    s.Acir = 10;
    s.SigmaSSup = 999;  // no top bars: forced to 0, the ring shows
    s.SigmaCircSup = -50;
    s.SigmaSInf = -300;
    s.SigmaCircInf = 200;
    f.MostraRisultatiPTF();
    f.EvidenziaSuperamenti();
    EXPECT_EQ(f.Edit_Rigo2.Text, "-50,00");
    EXPECT_DOUBLE_EQ(s.SigmaSSup, 0);
    EXPECT_EQ(f.Edit_Rigo3.Text, "-300,00");
    EXPECT_EQ(f.Edit_Rigo3.Color, ColoreCampo::Rosso);
}

TEST(Verifica, CalculationErrorEndsWithAnEmptyPanel) {
    Finestra w;
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_ArmSuperiore, "0", &TFormMain::Edit_ArmSuperioreChange);
    w.Digita(w.f.Edit_ArmInferiore, "12", &TFormMain::Edit_ArmInferioreChange);
    w.Digita(w.f.Edit_Momento, "5", &TFormMain::Edit_MomentoChange);
    w.Digita(w.f.Edit_AzioneNormale, "-50", &TFormMain::Edit_AzioneNormaleChange);
    EXPECT_FALSE(w.Verifica());
    EXPECT_EQ(w.dialoghi.errori, std::vector<std::string>{
                                     "Attenzione: asse neutro non determinabile: la sezione non equilibra le azioni "
                                     "assegnate"});
    EXPECT_EQ(w.f.Edit_AsseNeutro.Text, "");
    EXPECT_EQ(w.f.Edit_Rigo1.Text, "");
    EXPECT_FALSE(w.f.Button_Stampa.Enabled);
    EXPECT_DOUBLE_EQ(w.f.Stato.ynDisegno, 0);
    EXPECT_EQ(w.f.UltimoEsito, EsitoComando::Errore);
}

TEST(Verifica, ShearModeRowsAndVerdict) {
    Finestra w;
    w.Rettangolo30x50();
    w.f.ScegliTaglio();
    EXPECT_EQ(w.f.Label_Rigo1.Caption, "Taglio resistente:");
    EXPECT_EQ(w.f.Label_UdMRigo3.Caption, "");
    EXPECT_FALSE(w.f.Button_Progetta.Enabled);
    EXPECT_TRUE(w.f.Button_OpzioniT.Enabled);
    w.Digita(w.f.Edit_Taglio, "100", &TFormMain::Edit_TaglioChange);
    ASSERT_TRUE(w.Verifica());  // M = N = 0: classed as pure bending
    EXPECT_EQ(w.f.Stato.TipoVerifica, "Flessione");
    EXPECT_EQ(w.f.Edit_AsseNeutro.Text, "14,49");
    EXPECT_EQ(w.f.Stato.DisegnaTaglio, 1);
    EXPECT_EQ(w.f.Edit_Rigo1.Text, FormaRaggruppata(w.f.Stato.Tres, 6, 2));
    EXPECT_EQ(w.f.Edit_Rigo2.Text, FormaRaggruppata(w.f.Stato.TauMax, 6, 3));
    // τ ≈ 0,8 here: between τc0 and τc1, the design is asked for and made.
    EXPECT_EQ(w.dialoghi.domande,
              std::vector<std::string>{"Attenzione: TauC0<TauMax<TauC1; progettare le apposite armature a taglio?"});
    EXPECT_EQ(w.f.Edit_Rigo2.Color, ColoreCampo::Arancio);
    EXPECT_EQ(w.f.Edit_Rigo3.Text.rfind("staffe Ø8/", 0), 0u);
    EXPECT_EQ(w.f.Edit_Rigo4.Text, "--");
    EXPECT_FALSE(w.f.Edit_Rigo4.Enabled);
}

TEST(Verifica, ShearDesignDeclinedLeavesTheRowsEmpty) {
    Finestra w;
    w.Rettangolo30x50();
    w.f.ScegliTaglio();
    w.Digita(w.f.Edit_Taglio, "100", &TFormMain::Edit_TaglioChange);
    w.dialoghi.risposte = {false};
    ASSERT_TRUE(w.Verifica());
    EXPECT_EQ(w.f.Edit_Rigo3.Text, "");
    EXPECT_TRUE(w.f.Edit_Rigo3.Enabled);
    EXPECT_EQ(w.f.Edit_Rigo4.Text, "");
}

TEST(Verifica, UnusableStirrupShareKeepsWhatWasShown) {
    // The design stops on the share; the resisting shear, TauMax and its colour stay.
    const struct {
        const char* quota;
        std::string messaggio;
    } casi[] = {
        {"sessanta", "'sessanta' is not a valid floating point value"},
        {"120", "Attenzione: la percentuale di taglio assorbita dalle staffe deve essere compresa tra 0 e 100"},
        {"-5", "Attenzione: la percentuale di taglio assorbita dalle staffe deve essere compresa tra 0 e 100"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quota);
        Finestra w;
        w.Rettangolo30x50();
        w.f.ScegliTaglio();
        w.Digita(w.f.Edit_Taglio, "100", &TFormMain::Edit_TaglioChange);
        w.finestre.utenteT = [&](TForm_OpzioniT& f) {
            f.ComboBox_ArmatureTaglio.Seleziona(1);
            f.ComboBox_ArmatureTaglioChange();
            f.Edit_PercAssorbTaglio.Text = c.quota;
            f.BitBtn_OkClick();
        };
        w.f.Esegui([&] { w.f.Button_OpzioniTClick(); });
        EXPECT_FALSE(w.Verifica());
        EXPECT_EQ(w.dialoghi.errori, std::vector<std::string>{c.messaggio});
        EXPECT_EQ(w.f.Edit_AsseNeutro.Text, "14,49");
        EXPECT_EQ(w.f.Edit_Rigo1.Text, FormaRaggruppata(w.f.Stato.Tres, 6, 2));
        EXPECT_EQ(w.f.Edit_Rigo2.Text, FormaRaggruppata(w.f.Stato.TauMax, 6, 3));
        EXPECT_NE(w.f.Edit_Rigo1.Text, "");
        EXPECT_EQ(w.f.Edit_Rigo2.Color, ColoreCampo::Arancio);
        EXPECT_EQ(w.f.Edit_Rigo3.Text, "");
        EXPECT_EQ(w.f.Edit_Rigo4.Text, "");
        EXPECT_EQ(w.f.Stato.DisegnaTaglio, 1);  // the diagram stays drawn
        EXPECT_FALSE(w.f.Button_Stampa.Enabled);
    }
}

TEST(Normativa, SwitchingCodesRefillsTheListsAndForcesBending) {
    Finestra w;
    w.f.ScegliTaglio();
    w.Digita(w.f.Edit_Momento, "10", &TFormMain::Edit_MomentoChange);
    ASSERT_TRUE(w.Scegli(w.f.ComboBox_Normativa, "SLE D.M. 14/1/2008", &TFormMain::ComboBox_NormativaChange));
    TFormMain& f = w.f;
    EXPECT_EQ(f.Label_RckCalcestruzzo.Caption, "Classe");
    EXPECT_EQ(f.ComboBox_RckCalcestruzzo.Text, "C25/30");
    EXPECT_EQ(f.ComboBox_TipoAcciaio.Text, "B450C");
    EXPECT_TRUE(f.ComboBox_CombinazioneAzioni.Enabled);
    EXPECT_FALSE(f.Edit_Taglio.Enabled);
    EXPECT_EQ(f.Edit_TauC0Calcestruzzo.Text, "--");
    EXPECT_FALSE(f.Edit_TauC1Calcestruzzo.Enabled);
    EXPECT_TRUE(f.RadioButton_PTFlessione.Checked);
    EXPECT_FALSE(f.RadioButton_Taglio.Enabled);
    EXPECT_FALSE(f.Button_OpzioniT.Enabled);
    EXPECT_EQ(f.Label_Rigo4.Caption, "Sforzo calc. bordo inf.");
    EXPECT_EQ(f.Edit_TACalcCompr.Text, "15,00");
    EXPECT_EQ(f.Edit_TAAcciaio.Text, "360,00");
    ASSERT_TRUE(w.Scegli(f.ComboBox_CombinazioneAzioni, "comb. quasi perman.",
                         &TFormMain::ComboBox_CombinazioneAzioniChange));
    EXPECT_EQ(f.Edit_TACalcCompr.Text, "11,25");

    ASSERT_TRUE(w.Scegli(f.ComboBox_Normativa, "TA D.M. 9/1/1996", &TFormMain::ComboBox_NormativaChange));
    EXPECT_EQ(f.Label_RckCalcestruzzo.Caption, "    Rck");
    EXPECT_EQ(f.ComboBox_RckCalcestruzzo.Text, "30");
    EXPECT_EQ(f.ComboBox_TipoAcciaio.Text, "FeB 44 k");
    EXPECT_TRUE(f.Button_OpzioniT.Enabled);  // enabled by the switch even in bending mode
    EXPECT_TRUE(f.RadioButton_PTFlessione.Checked);
    EXPECT_TRUE(f.RadioButton_Taglio.Enabled);
    EXPECT_FALSE(f.ComboBox_CombinazioneAzioni.Enabled);
    EXPECT_EQ(f.Edit_TauC1Calcestruzzo.Text, "1,83");
}

}  // namespace

namespace {

TEST(Disegno, VerificationDrawsTheZoneAndAnInputChangeClearsIt) {
    prova::DialoghiRegistrati d;
    prova::FinestreScritte fin;
    CanvasRegistrato area;
    DocumentoRelazione relazione;
    TFormMain f(d, fin, area, relazione);
    f.Avvia();
    f.PaintBoxPaint();
    EXPECT_EQ(f.Stato.ScalaDisegno, 16);  // the default 12 × 16 rectangle
    const auto zone = [&] {
        int n = 0;
        for (const auto& c : area.Di(Operazione::Rettangolo))
            n += c.pennello.colore == colori::Acqua && c.pennello.stile == StilePennello::Pieno &&
                 c.punti[1].y > c.punti[0].y;
        return n;
    };
    f.Edit_Momento.Text = "10";
    f.Edit_MomentoChange();
    ASSERT_TRUE(f.Esegui([&] { f.Button_VerificaClick(); }));
    EXPECT_GT(zone(), 0);
    area.Svuota();
    f.Edit_Momento.Text = "11";
    f.Edit_MomentoChange();
    EXPECT_EQ(zone(), 0);
    EXPECT_FALSE(area.Chiamate().empty());  // the bare outline is drawn again
}

}  // namespace
