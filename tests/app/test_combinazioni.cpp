// The "Combinazioni" tab: reading pasted blocks and CSV files, "Verifica tutte" against separate
// runs, the first tab left alone, the double click, the report entry, the table in a case.
#include "app/caso_file.h"
#include "app/combinazioni.h"
#include "finestra_prova.h"
#include "report/colonne.h"
#include "report/testo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor {
namespace {

using prova::Finestra;

TEST(BloccoCombinazioni, ReadsSpreadsheetBlocksInEitherDecimalForm) {
    const struct {
        const char* nome;
        std::string testo;
        bool csv;
        std::vector<Combinazione> righe;
    } casi[] = {
        {"tabs, header, comma decimals", "Nome\tM (kNm)\tN (kN)\tT (kN)\r\nSLU 1\t120,5\t-30\t45\r\nSLU 2\t-80\t0\t12,25\r\n",
         false, {{"SLU 1", "120,5", "-30", "45"}, {"SLU 2", "-80", "0", "12,25"}}},
        {"semicolons, dot decimals, no header, blank lines", "A;1.5;2;3\n\n  B ; -0.25 ; +4 ; \n", false,
         {{"A", "1,5", "2", "3"}, {"B", "-0,25", "4", ""}}},
        {"three columns: named after their row", "100\t20\t5\n-50\t0\t1e1\n", false,
         {{"C1", "100", "20", "5"}, {"C2", "-50", "0", "10"}}},
        {"trailing empty cells of a spreadsheet", "X\t1\t2\t3\t\t\n", false, {{"X", "1", "2", "3"}}},
        {"CSV with commas and dot decimals, a quoted name holding a comma",
         "\"Nome\",\"M\",\"N\",\"T\"\n\"Sisma, \"\"X\"\"\",12.5,0,3\n", true, {{"Sisma, \"X\"", "12,5", "0", "3"}}},
        {"CSV with semicolons", "Nome;M;N;T\nQ;1,5;2;3", true, {{"Q", "1,5", "2", "3"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(LeggiBloccoCombinazioni(c.testo, SeparatoriItaliani(), c.csv), c.righe);
    }
}

TEST(BloccoCombinazioni, BadCellsAreNamedAndTheTableStaysAsItWas) {
    const struct {
        std::string testo;
        std::string messaggio;
    } casi[] = {
        {"Nome\tM\tN\tT\nA\t1\t2\t3\nB\t1,2,3\t0\tx\n",
         "Attenzione: dati non validi, la tabella non \u00e8 stata modificata:\n"
         "riga 3, colonna \"M (kNm)\": '1,2,3' non \u00e8 un numero\n"
         "riga 3, colonna \"T (kN)\": 'x' non \u00e8 un numero"},
        {"A;1;2;3\nB;1\nC;1e999;0;0\n",
         "Attenzione: dati non validi, la tabella non \u00e8 stata modificata:\n"
         "riga 2: 2 colonne, attese 4 (Nome, M, N, T) o 3 (M, N, T)\n"
         "riga 3, colonna \"M (kNm)\": '1e999' non \u00e8 un numero"},
        {"Sisma X 12 0 3", "Attenzione: dati non validi, la tabella non \u00e8 stata modificata:\n"
                             "riga 1: 1 colonna, attese 4 (Nome, M, N, T) o 3 (M, N, T)"},
        {"Nome;M;N;T\n\n", "Attenzione: nessuna combinazione nei dati"},
        {"A;1.234,5;0;0", "Attenzione: dati non validi, la tabella non \u00e8 stata modificata:\n"
                          "riga 1, colonna \"M (kNm)\": '1.234,5' non \u00e8 un numero"},
    };
    Finestra w;
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    ASSERT_TRUE(t.Incolla("P;1;2;3\n"));
    const std::vector<Combinazione> prima = t.Righe;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        w.dialoghi.Svuota();
        EXPECT_FALSE(t.Incolla(c.testo));
        EXPECT_FALSE(t.ImportaCSV(c.testo));
        ASSERT_EQ(w.dialoghi.avvisi.size(), 2u);
        EXPECT_EQ(w.dialoghi.avvisi[0], c.messaggio);
        EXPECT_EQ(w.dialoghi.avvisi[1], c.messaggio);
        EXPECT_EQ(t.Righe, prima);
    }
    // A good paste appends, its unnamed rows numbered after the table's; a good CSV replaces.
    ASSERT_TRUE(t.Incolla("4;5;6"));
    EXPECT_EQ(t.Righe, (std::vector<Combinazione>{{"P", "1", "2", "3"}, {"C2", "4", "5", "6"}}));
    // Over rows, a CSV asks first: No keeps the table, Sì replaces it; an empty table is not asked about.
    w.dialoghi.Svuota();
    w.dialoghi.risposte = {false};
    const std::vector<Combinazione> due = t.Righe;
    EXPECT_FALSE(t.ImportaCSV("R,7,8,9"));
    EXPECT_EQ(t.Righe, due);
    EXPECT_EQ(w.dialoghi.domande,
              std::vector<std::string>{"La tabella contiene gi\u00e0 delle combinazioni: sostituirle con quelle del file?"});
    w.dialoghi.risposte = {true};
    ASSERT_TRUE(t.ImportaCSV("R,7,8,9"));
    EXPECT_EQ(t.Righe, (std::vector<Combinazione>{{"R", "7", "8", "9"}}));
    EXPECT_EQ(w.dialoghi.domande.size(), 2u);
    t.Button_RimuoviRigaClick();
    t.RigaCorrenteChange(0);
    t.Button_RimuoviRigaClick();
    ASSERT_TRUE(t.Righe.empty());
    ASSERT_TRUE(t.ImportaCSV("S,1,2,3"));
    EXPECT_EQ(w.dialoghi.domande.size(), 2u);
}

TEST(BloccoCombinazioni, RowsAddedAndRemovedAroundTheSelectedOne) {
    Finestra w;
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    ASSERT_TRUE(t.Incolla("A;1;0;0\nB;2;0;0\nC;3;0;0"));
    EXPECT_FALSE(t.Button_RimuoviRiga.Enabled);
    t.RigaCorrenteChange(0);
    t.Button_AggiungiRigaClick();
    EXPECT_EQ(t.RigaCorrente, 1);
    EXPECT_EQ(t.Righe[1], Combinazione{});
    t.CellaChange(1, 0, "Nuova");
    t.CellaChange(1, 1, "4,5");
    t.RigaCorrenteChange(3);
    t.Button_RimuoviRigaClick();
    EXPECT_EQ(t.Righe, (std::vector<Combinazione>{{"A", "1", "0", "0"}, {"Nuova", "4,5", "", ""}, {"B", "2", "0", "0"}}));
    EXPECT_EQ(t.RigaCorrente, 2);
}

// The worked rectangle with its combinations: M, N, T of each row.
void Combinazioni(Finestra& w, bool taglio) {
    w.Rettangolo30x50();
    if (taglio) w.f.ScegliTaglio();
    // The first tab keeps its own actions and its own last result.
    w.Digita(w.f.Edit_Momento, "60", &TFormMain::Edit_MomentoChange);
    w.Digita(w.f.Edit_Taglio, "50", &TFormMain::Edit_TaglioChange);
    ASSERT_TRUE(w.Verifica());
    ASSERT_TRUE(w.f.Button_Stampa.Enabled);
    ASSERT_TRUE(w.f.SchedaCombinazioni->Incolla("Nome\tM\tN\tT\n"
                                               "Q1\t100\t0\t80\n"
                                               "Q2\t-150\t50\t150\n"
                                               "Zero\t0\t0\t0\n"
                                               "Q3\t180\t-40\t60\n"
                                               "Testo\t12\t0\t0\n"
                                               "Q4\t50\t900\t30\n"));
    w.f.SchedaCombinazioni->CellaChange(4, 1, "12a");  // typed in place
}

// What the first tab shows after "Verifica" with the row's actions typed in a fresh program.
struct Pannello {
    std::vector<std::string> testi;
    std::vector<ColoreCampo> colori;
    std::vector<std::string> messaggi;
    EsitoComando esito;
};

Pannello DaSolo(const Caso& base, const std::string& M, const std::string& N, const std::string& T) {
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    Caso c = base;
    c.combinazioni.clear();
    c.numeri["M"] = LeggiNumero(M, SeparatoriItaliani());
    c.numeri["N"] = LeggiNumero(N, SeparatoriItaliani());
    c.numeri["T"] = LeggiNumero(T, SeparatoriItaliani());
    bool ok = p.Inserisci(c);
    if (ok) ok = p.FormMain.Esegui([&] { p.FormMain.Button_VerificaClick(); });
    const TFormMain& f = p.FormMain;
    Pannello v;
    for (const Edit* e : {&f.Edit_AsseNeutro, &f.Edit_Rigo1, &f.Edit_Rigo2, &f.Edit_Rigo3, &f.Edit_Rigo4}) {
        v.testi.push_back(e->Text);
        v.colori.push_back(e->Color);
    }
    v.messaggi = p.dialoghi.messaggi;
    v.esito = !ok && f.UltimoEsito != EsitoComando::Rifiutato ? EsitoComando::Errore : f.UltimoEsito;
    return v;
}

TEST(VerificaTutte, EachRowAsItsOwnVerificationAndTheFirstTabUntouched) {
    for (bool taglio : {false, true}) {
        SCOPED_TRACE(taglio ? "Taglio" : "P.T. Flessione");
        Finestra w;
        Combinazioni(w, taglio);
        TFormMain& f = w.f;
        const std::string base = TestoCaso(CasoDa(f, false));
        const std::vector<std::string> pannello = {f.Edit_AsseNeutro.Text, f.Edit_Rigo1.Text, f.Edit_Rigo2.Text,
                                                   f.Edit_Rigo3.Text, f.Edit_Rigo4.Text};
        w.dialoghi.Svuota();
        TSchedaCombinazioni& t = *f.SchedaCombinazioni;
        t.Button_VerificaTutteClick();
        // Nothing asked, nothing shown: the messages stay with their rows.
        EXPECT_TRUE(w.dialoghi.avvisi.empty() && w.dialoghi.domande.empty() && w.dialoghi.errori.empty());
        EXPECT_EQ(TestoCaso(CasoDa(f, false)), base);
        EXPECT_EQ(pannello, (std::vector<std::string>{f.Edit_AsseNeutro.Text, f.Edit_Rigo1.Text, f.Edit_Rigo2.Text,
                                                      f.Edit_Rigo3.Text, f.Edit_Rigo4.Text}));
        EXPECT_TRUE(f.Button_Stampa.Enabled);

        ASSERT_EQ(t.Risultati.size(), t.Righe.size());
        const Caso caso = CasoDa(f, false);
        for (std::size_t i = 0; i < t.Righe.size(); ++i) {
            const Combinazione& r = t.Righe[i];
            SCOPED_TRACE(r.Nome);
            const EsitoCombinazione& e = t.Risultati[i];
            if (r.Nome == "Testo") {
                // The first tab's own conversion message for the text typed.
                EXPECT_EQ(e.esito, EsitoComando::Errore);
                ASSERT_EQ(e.messaggi.size(), 1u);
                EXPECT_NE(e.messaggi[0].find("12a"), std::string::npos) << e.messaggi[0];
                continue;
            }
            const Pannello solo = DaSolo(caso, r.M, r.N, r.T);
            EXPECT_EQ(e.esito, solo.esito);
            EXPECT_EQ(e.messaggi, solo.messaggi);
            const std::vector<std::string> testi = {e.AsseNeutro.Text, e.Rigo1.Text, e.Rigo2.Text, e.Rigo3.Text,
                                                    e.Rigo4.Text};
            const std::vector<ColoreCampo> colori = {e.AsseNeutro.Color, e.Rigo1.Color, e.Rigo2.Color, e.Rigo3.Color,
                                                     e.Rigo4.Color};
            EXPECT_EQ(testi, solo.testi);
            EXPECT_EQ(colori, solo.colori);
        }
        EXPECT_EQ(t.Risultati[2].esito, EsitoComando::Rifiutato);  // M = N = 0 (and T = 0)
        // Hand check. Bending: Q3 (180 kNm with tension) has the largest steel stress over its
        // limit. Shear: Q2 (150 kN) has TauMax above TauC1, the worst verdict.
        ASSERT_TRUE(t.Governante.has_value());
        EXPECT_EQ(t.Righe[*t.Governante].Nome, taglio ? "Q2" : "Q3");
        EXPECT_EQ(t.Label_Governante.Caption.rfind(std::string("Combinazione governante: ") + (taglio ? "Q2" : "Q3"), 0),
                  0u)
            << t.Label_Governante.Caption;
        EXPECT_TRUE(t.Button_StampaCombinazioni.Enabled);

        // Changing the first tab's data drops the results when the tab is shown again.
        w.Digita(f.Edit_AltAnima, "55", &TFormMain::Edit_AltAnimaChange);
        f.PageControl_SchedeVerifica = 1;
        f.PageControl_SchedeVerificaChange();
        EXPECT_TRUE(t.Risultati.empty());
        EXPECT_FALSE(t.Button_StampaCombinazioni.Enabled);
    }
}

TEST(VerificaTutte, ResultsStayWhileTheDataDoNotChange) {
    Finestra w;
    Combinazioni(w, false);
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    t.Button_VerificaTutteClick();
    for (int scheda : {0, 2, 1}) {
        w.f.PageControl_SchedeVerifica = scheda;
        w.f.PageControl_SchedeVerificaChange();
    }
    EXPECT_EQ(t.Risultati.size(), t.Righe.size());
    t.CellaChange(0, 1, "101");
    EXPECT_TRUE(t.Risultati.empty());
}

TEST(VerificaTutte, DoubleClickCopiesTheRowIntoTheFirstTabAndVerifiesIt) {
    Finestra w;
    Combinazioni(w, false);
    TFormMain& f = w.f;
    f.PageControl_SchedeVerifica = 1;
    f.PageControl_SchedeVerificaChange();
    f.SchedaCombinazioni->RigaDoppioClick(1);
    EXPECT_EQ(f.PageControl_SchedeVerifica, 0);
    EXPECT_EQ(f.Edit_Momento.Text, "-150");
    EXPECT_EQ(f.Edit_AzioneNormale.Text, "50");
    EXPECT_EQ(f.Edit_Taglio.Text, "150");
    EXPECT_EQ(f.UltimoEsito, EsitoComando::Completato);
    const Pannello solo = DaSolo(CasoDa(f, false), "-150", "50", "150");
    EXPECT_EQ(f.Edit_Rigo3.Text, solo.testi[3]);
    EXPECT_TRUE(f.Button_Stampa.Enabled);
}

// The NTC tab's check of one row run alone, as a program given the row's actions.
void DaSola(const Caso& caso, const Combinazione& r, ValutazioneNTC& solo) {
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    const Caso c = CasoCombinazione(caso, LeggiNumero(r.M), LeggiNumero(r.N), LeggiNumero(r.T), true);
    ASSERT_TRUE(p.Inserisci(c) && p.InserisciNTC(c));
    p.FormMain.SchedaNTC->Button_VerificaNTCClick();
    solo = ValutaNTC(*p.FormMain.SchedaNTC);
}

TEST(VerificaTutte, NtcRowsGiveTheirRatiosAndTheChartEveryPoint) {
    Finestra w;
    Combinazioni(w, false);
    TFormMain& f = w.f;
    f.PageControl_SchedeVerifica = 2;
    f.PageControl_SchedeVerificaChange();
    f.SchedaNTC->Button_VerificaTutteNTCClick();
    TSchedaCombinazioni& t = *f.SchedaCombinazioni;
    ASSERT_EQ(t.RisultatiNTC.size(), t.Righe.size());
    const Caso caso = CasoDa(f, false);
    for (std::size_t i = 0; i < t.Righe.size(); ++i) {
        if (t.Righe[i].Nome == "Testo") continue;
        ValutazioneNTC solo;
        ASSERT_NO_FATAL_FAILURE(DaSola(caso, t.Righe[i], solo));
        const ValutazioneNTC& v = t.RisultatiNTC[i].valutazione;
        EXPECT_EQ(v.MRd, solo.MRd);
        EXPECT_EQ(v.rapporto, solo.rapporto);
        EXPECT_EQ(v.VRd, solo.VRd);
        EXPECT_EQ(v.rapportoV, solo.rapportoV);
    }
    // Hand check: Q3's 180 kNm with 40 kN of tension is the largest bending ratio.
    ASSERT_TRUE(t.GovernanteNTC.has_value());
    EXPECT_EQ(t.Righe[*t.GovernanteNTC].Nome, "Q3");
    EXPECT_EQ(f.SchedaNTC->Label_CombinazioniNTC.Caption, t.Label_GovernanteNTC.Caption);
    // The chart: one point per computed row, one marked and labelled.
    std::vector<std::string> etichette;
    for (const Chiamata& c : w.canvasNTC.Di(Operazione::Testo))
        for (const Combinazione& r : t.Righe)
            if (c.testo == r.Nome) etichette.push_back(c.testo);
    EXPECT_EQ(etichette, std::vector<std::string>{"Q3"});
}

// With the NTC tab's ductility block on, every row's μχ at its own NEd and MEd, as the row run alone
// gives it; red below the demand, "--" in red where the curve cannot be drawn; empty with it off.
TEST(VerificaTutte, NtcRowsGiveTheirCurvatureDuctility) {
    Finestra w;
    Combinazioni(w, false);
    TFormMain& f = w.f;
    TSchedaCombinazioni& t = *f.SchedaCombinazioni;
    f.SchedaNTC->Button_VerificaTutteNTCClick();
    for (std::size_t i = 0; i < t.Righe.size(); ++i) EXPECT_EQ(t.CelleRiga(i)[ColonnaDuttilitaCombinazioni].Testo, "");
    EXPECT_EQ(t.Intestazioni()[ColonnaDuttilitaCombinazioni], "\u03bc\u03c7");

    TBloccoDuttilita& b = f.SchedaNTC->BloccoDuttilita;
    b.CheckBox_Duttilita.Checked = true;
    b.CheckBox_DuttilitaClick();
    b.Edit_q0.Text = "2";
    b.Edit_T1.Text = "0,8";
    b.Edit_TC.Text = "0,5";
    f.SchedaNTC->Button_VerificaTutteNTCClick();
    ASSERT_EQ(t.RisultatiNTC.size(), t.Righe.size());
    const Caso caso = CasoDa(f, false);
    ASSERT_TRUE(caso.duttilita);
    int rossi = 0, calcolati = 0;
    for (std::size_t i = 0; i < t.Righe.size(); ++i) {
        if (t.Righe[i].Nome == "Testo") continue;
        SCOPED_TRACE(t.Righe[i].Nome);
        ValutazioneNTC solo;
        ASSERT_NO_FATAL_FAILURE(DaSola(caso, t.Righe[i], solo));
        const ValutazioneNTC& v = t.RisultatiNTC[i].valutazione;
        EXPECT_TRUE(v.conDuttilita);
        EXPECT_EQ(v.mu, solo.mu);
        EXPECT_EQ(v.duttilitaVerificata, solo.duttilitaVerificata);
        const CellaCombinazioni cella = t.CelleRiga(i)[ColonnaDuttilitaCombinazioni];
        EXPECT_EQ(cella.Testo, v.mu ? FormaRaggruppata(*v.mu, 6, 2, SeparatoriItaliani()) : "--");
        const bool rosso = !v.mu || !*v.duttilitaVerificata;
        EXPECT_EQ(cella.Sfondo, rosso ? SfondoCella::Rosso : SfondoCella::Nessuno);
        rossi += rosso;
        calcolati += v.mu.has_value();
    }
    EXPECT_GT(calcolati, 0);
    EXPECT_GT(rossi, 0);  // Q4's 900 kN leave little ductility, "Zero" none
}

// A row whose VEd does not pass VRd,c: the table's VRd and VEd/VRd are VRd,c's, as the verdict is,
// although the stirrups alone would give less (518,62 kN against VRd,c = 645,01 kN).
TEST(VerificaTutte, NtcShearBelowVRdcRefersToVRdc) {
    const Caso base = LeggiCaso(nlohmann::json::parse(
        R"({"TipoSezione": "Sezione Rettangolare", "bo": 40, "h": 80, "Asup": 8.04, "Csup": 5, "Ainf": 20.11,
            "Cinf": 5, "ClasseNTC": "C90/105", "StaffeDiam": 10, "StaffeBracci": 2, "StaffePasso": 20})"));
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    const Caso c = CasoCombinazione(base, -1535.9, 5226.5, 570.5, true);
    ASSERT_TRUE(p.Inserisci(c) && p.InserisciNTC(c));
    p.FormMain.SchedaNTC->Button_VerificaNTCClick();
    const ValutazioneNTC v = ValutaNTC(*p.FormMain.SchedaNTC);
    ASSERT_TRUE(v.VRd && v.rapportoV);
    EXPECT_NEAR(*v.VRd, 645.0074, 1e-3);
    EXPECT_NEAR(*v.rapportoV, 570.5 / 645.0074, 1e-5);
    EXPECT_TRUE(v.taglioVerificato);
}

// The table's NTC verdict: the ultimate limit states' verdict first, the row's messages after it (a
// crack check without actions must not hide it), the messages alone for a row that did not run.
TEST(VerificaTutte, NtcVerdictTextKeepsTheVerdictBeforeTheMessages) {
    const std::string fessure = "Nessuna azione di calcolo per la verifica SLE di fessurazione: M = N = 0";
    struct Caso {
        bool calcolata, flessione, taglio, senzaAzioni;
        std::vector<std::string> messaggi;
        std::string testo;
    };
    const Caso casi[] = {
        {true, true, true, false, {}, "Verificata"},
        {true, true, true, false, {fessure}, "Verificata / " + fessure},
        {true, true, false, false, {"a\nb"}, "Non verificata / a b"},
        {true, true, true, true, {"x", "y"}, "Nessuna azione di calcolo / x / y"},
        {false, false, false, false, {"Attenzione: errore"}, "Attenzione: errore"},
    };
    for (const Caso& c : casi) {
        EsitoCombinazioneNTC e;
        e.valutazione.calcolata = c.calcolata;
        e.valutazione.flessioneVerificata = c.flessione;
        e.valutazione.taglioVerificato = c.taglio;
        e.valutazione.senzaAzioni = c.senzaAzioni;
        e.messaggi = c.messaggi;
        EXPECT_EQ(TestoEsitoNTC(e), c.testo);
    }
}

// The table as the tab shows it: headings by the kind of check, the first tab's fields with their
// colours, the verdicts, red where a check failed or did not run, the governing rows bold with their
// names marked, the NTC numbers in the program's separators.
TEST(VerificaTutte, TableCellsComeFromTheModel) {
    for (bool taglio : {false, true}) {
        SCOPED_TRACE(taglio ? "Taglio" : "P.T. Flessione");
        Finestra w;
        Combinazioni(w, taglio);
        TFormMain& f = w.f;
        TSchedaCombinazioni& t = *f.SchedaCombinazioni;
        EXPECT_EQ(t.Intestazioni()[5], "\u03c3c sup.");  // no results yet: the bending headings
        t.Button_VerificaTutteClick();
        f.PageControl_SchedeVerifica = 2;
        f.PageControl_SchedeVerificaChange();
        f.SchedaNTC->Button_VerificaTutteNTCClick();
        ASSERT_EQ(t.Risultati.size(), t.Righe.size());
        ASSERT_EQ(t.RisultatiNTC.size(), t.Righe.size());

        const std::vector<std::string> intestazioni = t.Intestazioni();
        ASSERT_EQ(intestazioni.size(), std::size_t(ColonneTabellaCombinazioni));
        EXPECT_EQ(intestazioni[0], "Nome");
        EXPECT_EQ(intestazioni[5], taglio ? "Tres (kN)" : "\u03c3c sup.");
        EXPECT_EQ(intestazioni[ColonnaEsitoCombinazioni], "Esito");
        EXPECT_EQ(intestazioni[ColonnaEsitoNTCCombinazioni], "Esito NTC 2018");

        for (std::size_t r = 0; r < t.Righe.size(); ++r) {
            SCOPED_TRACE(t.Righe[r].Nome);
            const std::vector<CellaCombinazioni> celle = t.CelleRiga(r);
            ASSERT_EQ(celle.size(), std::size_t(ColonneTabellaCombinazioni));
            EXPECT_EQ(celle[1].Testo, t.Righe[r].M);
            const EsitoCombinazione& e = t.Risultati[r];
            const bool completata = e.esito == EsitoComando::Completato;
            EXPECT_EQ(celle[5].Testo, completata ? e.Rigo1.Text : "");
            if (completata && e.Rigo1.Color == ColoreCampo::Rosso) { EXPECT_EQ(celle[5].Sfondo, SfondoCella::Rosso); }
            if (completata && e.Rigo2.Color == ColoreCampo::Arancio) { EXPECT_EQ(celle[6].Sfondo, SfondoCella::Arancio); }
            EXPECT_EQ(celle[ColonnaEsitoCombinazioni].Testo, TestoEsitoPTF(e));
            EXPECT_EQ(celle[ColonnaEsitoCombinazioni].Sfondo, completata ? SfondoCella::Nessuno : SfondoCella::Rosso);
            EXPECT_EQ(celle[ColonnaEsitoNTCCombinazioni].Testo, TestoEsitoNTC(t.RisultatiNTC[r]));
            const ValutazioneNTC& v = t.RisultatiNTC[r].valutazione;
            if (v.calcolata && v.MRd) {
                EXPECT_EQ(celle[ColonnaEsitoCombinazioni + 1].Testo, FormaRaggruppata(*v.MRd, 6, 2, SeparatoriItaliani()));
            }
            const bool g = r == *t.Governante, gn = r == *t.GovernanteNTC;
            EXPECT_EQ(celle[0].Sfondo, g || gn ? SfondoCella::Governante : SfondoCella::Nessuno);
            EXPECT_EQ(celle[0].Grassetto, g || gn);
            EXPECT_EQ(celle[ColonnaEsitoCombinazioni].Grassetto, g);
            EXPECT_EQ(celle[ColonnaEsitoNTCCombinazioni].Grassetto, gn);
        }
        // Hand check of the verdict texts: Q2's verdict before its question in shear; the row of a text
        // that is no number red with the first tab's own message; Q3's ratio in the form 0,xxx.
        if (taglio) {
            EXPECT_EQ(t.CelleRiga(1)[ColonnaEsitoCombinazioni].Testo,
                      "TauC0<TauMax<=TauC1 / Attenzione: TauC0<TauMax<TauC1; progettare le apposite armature a taglio?");
        }
        const std::vector<CellaCombinazioni> testo = t.CelleRiga(4);
        EXPECT_EQ(testo[ColonnaEsitoCombinazioni].Sfondo, SfondoCella::Rosso);
        EXPECT_NE(testo[ColonnaEsitoCombinazioni].Testo.find("12a"), std::string::npos);
        const std::string rapporto = t.CelleRiga(3)[ColonnaEsitoCombinazioni + 2].Testo;
        EXPECT_TRUE(rapporto.size() == 5 && rapporto[1] == ',') << rapporto;
    }
}

TEST(VerificaTutte, StampaWritesTheTableAndTheGoverningRow) {
    Finestra w;
    Combinazioni(w, false);
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    t.Button_VerificaTutteClick();
    const int prima = w.f.Stato.NumVerifica;
    t.Button_StampaCombinazioniClick();
    EXPECT_EQ(w.f.Stato.NumVerifica, prima + 1);
    EXPECT_EQ(w.finestre.datiOutputMostrati, 1);
    const std::string testo = TestoSemplice(w.relazione);
    for (const char* atteso :
         {"COMBINAZIONI DI CARICO", "Geometria della sezione", "Materiali", "Armatura della sezione",
          "Coeff. n di omogeneizzazione", "Nome", "Q1", "Zero     ", "Attenzione: definire i valori delle azioni",
          "Combinazione governante ................ :"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    EXPECT_NE(testo.find("Q3"), testo.rfind("Q3"));  // in the table and named as governing
}

TEST(CasoCombinazioni, BadRowsAreNamed) {
    const struct {
        const char* json;
        const char* messaggio;
    } casi[] = {
        {R"({"Combinazioni": {"M": 1}})", "deve essere un elenco di combinazioni"},
        {R"({"Combinazioni": [{"M": 1}, 3]})", "combinazione 2: deve essere un oggetto JSON"},
        {R"({"Combinazioni": [{"M": "1"}]})", "combinazione 1, chiave \"M\": deve essere un numero"},
        {R"({"Combinazioni": [{"Nome": 1}]})", "combinazione 1, chiave \"Nome\": deve essere una stringa"},
        {R"({"Combinazioni": [{}, {"V": 2}]})", "combinazione 2, chiave \"V\": chiave sconosciuta"},
    };
    for (const auto& c : casi) {
        try {
            LeggiCaso(nlohmann::json::parse(c.json));
            ADD_FAILURE() << c.json;
        } catch (const ErroreCaso& e) {
            EXPECT_EQ(e.Chiave(), "Combinazioni");
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << e.what();
        }
    }
    const Caso c = LeggiCaso(nlohmann::json::parse(R"({"Combinazioni": [{"Nome": "A", "N": 2.5}, {}]})"));
    EXPECT_EQ(c.combinazioni, (std::vector<CombinazioneCaso>{{"A", 0, 2.5, 0}, {"", 0, 0, 0}}));
    // A table cell that is not a number cannot be saved: its row and column are named.
    Finestra w;
    ASSERT_TRUE(w.f.SchedaCombinazioni->Incolla("A;1;2;3"));
    w.f.SchedaCombinazioni->CellaChange(0, 2, "due");
    try {
        CasoDa(w.f);
        ADD_FAILURE();
    } catch (const ErroreCaso& e) {
        EXPECT_EQ(std::string(e.what()), "riga 1, colonna \"N (kN)\": il campo non contiene un numero: 'due'");
    }
}


TEST(VerificaTutte, StampaWritesWholeNames) {
    // Two names alike in their first eight letters must stay apart in the report.
    Finestra w;
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_Momento, "60", &TFormMain::Edit_MomentoChange);
    ASSERT_TRUE(w.Verifica());
    ASSERT_TRUE(w.f.SchedaCombinazioni->Incolla("Appoggio sinistro\t100\t0\t0\n"
                                               "Appoggio destro\t-80\t0\t0\n"
                                               "Q1\t50\t0\t0\n"));
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    t.Button_VerificaTutteClick();
    t.Button_StampaCombinazioniClick();
    const std::vector<std::string> righe = w.relazione.Testi();
    auto indice = [&](const std::string& inizio) {
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i].rfind(inizio, 0) == 0) return i;
        ADD_FAILURE() << inizio;
        return righe.size();
    };
    for (const char* nome : {"Appoggio sinistro", "Appoggio destro"}) {
        const std::size_t i = indice(nome);
        ASSERT_LT(i + 1, righe.size());
        EXPECT_EQ(righe[i], nome);  // whole, alone on its line
        EXPECT_EQ(righe[i + 1].substr(0, 9), std::string(9, ' '));
        EXPECT_NE(righe[i + 1].find("0,00"), std::string::npos) << righe[i + 1];
    }
    EXPECT_EQ(righe[indice("Q1")].substr(0, 9), "Q1       ");
    for (const std::string& r : righe) EXPECT_LE(Colonne(r), 80u) << r;
}

}  // namespace
}  // namespace velmor
