// Case files on the window models: saved, reopened and verified to the same panel, drawing and
// report; bad files refused with the window untouched; the File menu's questions, title and list.
#include "app/caso_file.h"
#include "app/caso_sezione.h"
#include "app/menu_file.h"
#include "file_prova.h"
#include "finestra_prova.h"
#include "graphics/canvas.h"
#include "graphics/canvas_finestra.h"
#include "graphics/canvas_registrato.h"
#include "graphics/canvas_svg.h"
#include "report/rtf.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace velmor;
using namespace std::string_literals;

namespace {

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Scrivi(const fs::path& p, const std::string& testo) { std::ofstream(p, std::ios::binary) << testo; }

using prova::ArchivioInMemoria;
using prova::DialoghiFileScritti;

// The user's message boxes, in the order they come up; every question answered Yes.
struct DialoghiInOrdine : Dialoghi {
    std::vector<std::string> messaggi;
    void Avviso(const std::string& t) override { messaggi.push_back(t); }
    bool Domanda(const std::string& t) override {
        messaggi.push_back(t);
        return true;
    }
    void Errore(const std::string& t) override { messaggi.push_back(t); }
};

// The program as the desktop assembles it: the window's model over the case's go-betweens, the
// user's message boxes and dialogs behind them, and its File menu.
struct Programma {
    DialoghiInOrdine utente;
    prova::FinestreScritte finestreUtente;
    DialoghiCaso dialoghi{&utente};
    FinestreCaso finestre{&finestreUtente};
    CanvasFinestra area;
    DocumentoRelazione relazione;
    TFormMain f{dialoghi, finestre, area, relazione, SeparatoriItaliani()};
    DialoghiFileScritti file;
    ArchivioInMemoria archivio;
    std::unique_ptr<MenuFile> menu;

    explicit Programma(std::vector<std::string> recenti = {}) {
        archivio.percorsi = std::move(recenti);
        f.Avvia();
        f.PaintBoxPaint();
        menu = std::make_unique<MenuFile>(FinestraCaso{f, dialoghi, finestre}, file, archivio);
    }
    std::string Istantanea() const { return TestoCaso(CasoDa(f)); }
    void Digita(Edit& e, const std::string& testo, void (TFormMain::*gestore)()) {
        e.Text = testo;
        f.Esegui([&] { (f.*gestore)(); });
        menu->AggiornaTitolo();
    }
};

// What the user sees after "Verifica" and "Stampa": the panel, the drawing, the report.
struct Visto {
    std::string pannello, disegno, relazione, messaggi;
};

Visto Verifica(TFormMain& f, const CanvasRegistrato& area, const DocumentoRelazione& relazione,
               const std::vector<std::string>& messaggi) {
    f.Esegui([&] { f.Button_VerificaClick(); });
    if (f.Button_Stampa.Enabled) f.Esegui([&] { f.Button_StampaClick(); });
    Visto v;
    // The NTC 2018 tab's check too, on its own panel.
    f.Esegui([&] { f.SchedaNTC->Button_VerificaNTCClick(); });
    for (TSchedaNTC::Riga* r : f.SchedaNTC->Righe()) v.pannello += r->campo.Text + "|" + std::to_string(static_cast<int>(r->campo.Color)) + "\n";
    for (const Edit* e : {&f.Edit_AsseNeutro, &f.Edit_Rigo1, &f.Edit_Rigo2, &f.Edit_Rigo3, &f.Edit_Rigo4})
        v.pannello += e->Text + "|" + std::to_string(static_cast<int>(e->Color)) + "|" + (e->Enabled ? "1" : "0") + "\n";
    for (const Label* l : {&f.Label_UdMAsseNeutro, &f.Label_Rigo1, &f.Label_Rigo2, &f.Label_Rigo3, &f.Label_Rigo4,
                           &f.Label_UdMRigo1, &f.Label_UdMRigo2, &f.Label_UdMRigo3, &f.Label_UdMRigo4})
        v.pannello += l->Caption + "\n";
    CanvasSvg svg(area.Larghezza(), area.Altezza());
    area.Riproduci(svg);
    v.disegno = svg.Documento();
    v.relazione = Rtf(relazione);
    for (const auto& m : messaggi) v.messaggi += m + "\n";
    return v;
}

class CasiFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("velmor_casi_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(CasiFile, EachExampleSavedAndReopenedVerifiesToTheSamePanelDrawingAndReport) {
    for (const char* esempio : {"trave_flessione", "trave_t_taglio", "pilastro", "palo_circolare", "trave_ntc", "trave_combinazioni"}) {
        SCOPED_TRACE(esempio);
        const fs::path json = fs::path(VELMOR_ESEMPI) / (std::string(esempio) + ".json");

        // The case as velmor-cli enters it.
        CanvasFinestra areaCli;
        ProgrammaCaso cli(areaCli);
        const Caso caso = LeggiTestoCaso(Leggi(json));
        ASSERT_TRUE(cli.Inserisci(caso));
        ASSERT_TRUE(cli.InserisciNTC(caso));
        cli.FormMain.PageControl_SchedeVerifica = 0;
        cli.FormMain.PageControl_SchedeVerificaChange();
        const Visto atteso = Verifica(cli.FormMain, areaCli, cli.relazione, cli.dialoghi.messaggi);

        // Opened in the window, saved under a new name, opened again in another run.
        const fs::path velmor = dir / (std::string(esempio) + ".velmor");
        Programma primo;
        ASSERT_TRUE(primo.menu->Apri(json.string()));
        primo.file.nomi = {(dir / esempio).string()};  // typed without the extension
        ASSERT_TRUE(primo.menu->SalvaConNome());
        EXPECT_EQ(primo.menu->Percorso(), velmor.string());

        Programma secondo;
        ASSERT_TRUE(secondo.menu->Apri(velmor.string())) << secondo.file.errori.front();
        EXPECT_TRUE(secondo.utente.messaggi.empty());  // opening shows nothing
        EXPECT_EQ(secondo.f.Caption, "Velmor v.1.0 - " + std::string(esempio) + ".velmor");
        EXPECT_EQ(secondo.Istantanea(), Leggi(velmor));  // nothing lost, nothing added
        const Visto visto = Verifica(secondo.f, secondo.area, secondo.relazione, secondo.utente.messaggi);
        EXPECT_EQ(visto.pannello, atteso.pannello);
        EXPECT_EQ(visto.disegno, atteso.disegno);
        EXPECT_EQ(visto.relazione, atteso.relazione);
        EXPECT_EQ(visto.messaggi, atteso.messaggi);
        // The examples shipped as case files are the program's own save.
        EXPECT_EQ(Leggi(fs::path(VELMOR_ESEMPI) / (std::string(esempio) + ".velmor")), Leggi(velmor));
    }
}

TEST_F(CasiFile, EveryInputAndChoiceSurvivesTheFile) {
    // A window far from its start: every dialog, calculator and choice moved off its default.
    Programma p;
    TFormMain& f = p.f;
    p.finestreUtente.utentePTF = [](TForm_OpzioniPTF& d) {
        d.ComboBox_IpotesiPeriodo.Seleziona(1);
        d.ComboBox_IpotesiPeriodoChange();
        d.ComboBox_IpotesiCompCalc.Seleziona(1);
        d.ComboBox_IpotesiCompCalcChange();
        d.Edit_CoeffCsi.Text = "0,3";
        d.ComboBox_DiamMinArm.Seleziona(3);
        d.ComboBox_DiamStaffa.Seleziona(2);
        d.Edit_CoprifLaterale.Text = "3,1";
        d.CheckBox_AzioneVerTeoricaFlessione.Checked = true;
        d.CheckBox_AzioneVerTeoricaFlessioneClick();
        d.BitBtn_OkClick();
    };
    p.finestreUtente.utenteT = [](TForm_OpzioniT& d) {
        d.ComboBox_ArmatureTaglio.Seleziona(1);
        d.ComboBox_ArmatureTaglioChange();
        d.Edit_PercAssorbTaglio.Text = "45,5";
        d.ComboBox_DiametroStaffe.Seleziona(4);
        d.ComboBox_DiametroFerriPiegati.Seleziona(5);
        d.CheckBox_AsseNeutroT.Checked = false;
        d.BitBtn_OkClick();
    };
    p.finestreUtente.utenteDoppia = [](TForm_CalcoloAreaArmLongDoppia& d) {
        d.ComboBox_NumPrimoDiamSup.Text = "7";  // typed, outside nothing
        d.ComboBox_SecondoDiamInf.Seleziona(4);
        d.BitBtn_AbortClick();
    };
    p.finestreUtente.utenteCerchio = [](TForm_CalcoloAreaArmLong& d) {
        d.ComboBox_NumSecondoDiam.Text = "21";  // beyond the list
        d.BitBtn_AbortClick();
    };
    f.Esegui([&] { f.Button_OpzioniPTFClick(); });
    f.Esegui([&] { f.ScegliTaglio(); });
    f.Esegui([&] { f.Button_OpzioniTClick(); });
    f.Esegui([&] { f.Button_CalcoloAreeArmatureClick(); });
    f.ComboBox_TipoElemento.Seleziona(3);
    f.Esegui([&] { f.ComboBox_TipoElementoChange(); });
    f.Esegui([&] { f.Button_CalcoloAreeArmatureClick(); });
    p.Digita(f.Edit_Diametro, "0,1", &TFormMain::Edit_DiametroChange);
    p.Digita(f.Edit_Taglio, "33,3", &TFormMain::Edit_TaglioChange);
    p.Digita(f.Edit_Momento, "-12,25", &TFormMain::Edit_MomentoChange);
    p.Digita(f.Edit_CoprifLong, "3", &TFormMain::Edit_CoprifLongChange);
    f.RadioButton_StampaEstesa.Checked = true;
    f.RadioButton_StampaBreve.Checked = false;
    // The combinations table: pasted, then a name typed in place and an empty action.
    ASSERT_TRUE(f.SchedaCombinazioni->Incolla("Nome\tM (kNm)\tN (kN)\tT (kN)\nSLU 1\t12,5\t-3\t4.25\nSisma\t-7\t0\t\n"));
    f.SchedaCombinazioni->CellaChange(1, 0, "Sisma \u00b1X");
    f.Form_DatiOutput.Intestazione = {"Scuola \"Verdi\"", "Comune di Lecco", "Trave T1", "Ing. Rossi", "1/1/2027"};
    // The NTC tab's ductility block on, with hoops and a demand.
    TBloccoDuttilita& bd = f.SchedaNTC->BloccoDuttilita;
    bd.CheckBox_Duttilita.Checked = true;
    bd.CheckBox_DuttilitaClick();
    bd.ComboBox_Confinamento.Seleziona(2);
    bd.ComboBox_ConfinamentoChange();
    bd.Edit_PassoDuttilita.Text = "7,5";
    bd.Edit_DistanzeBarre.Text = "12; 12,5";
    bd.Edit_b0.Text = "20";
    bd.Edit_h0.Text = "40";
    bd.Edit_q0.Text = "3,9";
    bd.Edit_T1.Text = "0,6";
    bd.Edit_TC.Text = "0,5";
    // The generic section: a bar's diameter typed.
    f.SchedaSezione->Griglia_Barre.Evento = {EventoGriglia::Tipo::Cella, 0, 2, "20"};
    f.Esegui([&] { f.SchedaSezione->Griglia_BarreEvento(); });
    const std::string prima = p.Istantanea();

    const fs::path file = dir / "tutto.velmor";
    p.file.nomi = {file.string()};
    ASSERT_TRUE(p.menu->Salva());
    Programma q;
    ASSERT_TRUE(q.menu->Apri(file.string())) << q.file.errori.front();
    EXPECT_EQ(q.Istantanea(), prima);
    EXPECT_EQ(q.f.Form_OpzioniPTF.Edit_CoeffCsi.Text, "0,3");
    EXPECT_EQ(q.f.Form_CalcoloAreaArmLongDoppia->ComboBox_NumPrimoDiamSup.Text, "7");
    EXPECT_EQ(q.f.Form_CalcoloAreaArmLong->ComboBox_NumSecondoDiam.ItemIndex, -1);
    EXPECT_FALSE(q.f.Form_OpzioniPTF.ComboBox_DiamMinArm.Enabled);
    EXPECT_TRUE(q.f.RadioButton_Taglio.Checked);
    EXPECT_TRUE(q.f.RadioButton_StampaEstesa.Checked);
    const std::vector<Combinazione> righe = {{"SLU 1", "12,5", "-3", "4,25"}, {"Sisma \u00b1X", "-7", "0", "0"}};
    EXPECT_EQ(q.f.SchedaCombinazioni->Righe, righe);
    EXPECT_EQ(q.f.Form_DatiOutput.Intestazione, f.Form_DatiOutput.Intestazione);
    const TBloccoDuttilita& qd = q.f.SchedaNTC->BloccoDuttilita;
    EXPECT_TRUE(qd.CheckBox_Duttilita.Checked);
    EXPECT_EQ(qd.ComboBox_Confinamento.Text, "staffe");
    EXPECT_EQ(qd.Edit_PassoDuttilita.Text, "7,5");
    EXPECT_EQ(qd.Edit_DistanzeBarre.Text, "12; 12,5");
    EXPECT_EQ(qd.Edit_q0.Text, "3,9");
    EXPECT_EQ(qd.Dati(), bd.Dati());
    EXPECT_EQ(q.f.SchedaSezione->Griglia_Barre.Righe[0][2].Testo, "20");
    // Every key of a case, each once.
    std::vector<std::string> chiavi;
    const nlohmann::ordered_json letto = nlohmann::ordered_json::parse(Leggi(file));
    for (auto it = letto.begin(); it != letto.end(); ++it) chiavi.push_back(it.key());
    EXPECT_EQ(chiavi, ChiaviCaso());
}

TEST_F(CasiFile, AKeyLeftOutTakesTheValueOfAFreshProgram) {
    Programma nuovo;
    const fs::path file = dir / "solo_m.velmor";
    Scrivi(file, R"({"formato": "velmor-caso", "versione": 1, "M": 100})");
    Programma p;
    p.Digita(p.f.Edit_LarghAnima, "44", &TFormMain::Edit_LarghAnimaChange);
    p.file.risposte = {DialoghiFile::Risposta::No};
    ASSERT_TRUE(p.menu->Apri(file.string()));
    nuovo.Digita(nuovo.f.Edit_Momento, "100", &TFormMain::Edit_MomentoChange);
    EXPECT_EQ(p.Istantanea(), nuovo.Istantanea());
    EXPECT_EQ(p.f.Edit_LarghAnima.Text, "12");
}

TEST_F(CasiFile, ABadFileIsRefusedWithItsMessageAndTheWindowUnchanged) {
    const std::string buono = R"("formato": "velmor-caso", "versione": 1)";
    const struct {
        std::string nome, contenuto, motivo;
    } casi[] = {
        {"testo.velmor", "Trave di prova\n", "riga 1, colonna 1: JSON non valido: parola non riconosciuta"},
        {"tronco.velmor", "{\n  \"bo\": 30,\n  \"h\": \n", "riga 4, colonna 1: JSON non valido: testo interrotto"},
        // Read as velmor-cli reads it: a key written twice, or two cases, is no case file.
        {"doppia.velmor", "{" + buono + R"(, "M": 1,
  "M": 2})", "riga 2, chiave \"M\": chiave ripetuta"},
        {"due.velmor", "{\"M\": 1}\n{\"M\": 2}\n", "riga 2: un file contiene un solo caso"},
        {"zero.velmor", "{\"M\": 1}\0\n"s, "riga 1, colonna 9: carattere NUL non ammesso"},
        {"elenco.velmor", "[1, 2]", "riga 1: ogni caso deve essere un oggetto JSON"},
        {"altro.velmor", R"({"formato": "altro-caso", "versione": 1})",
         "riga 1, chiave \"formato\": formato non riconosciuto: \"altro-caso\" (atteso \"velmor-caso\")"},
        {"futuro.velmor", R"({"formato": "velmor-caso", "versione": 2})",
         "riga 1, chiave \"versione\": versione 2 più recente di quella che questo programma sa leggere (1)"},
        {"chiave.velmor", "{" + buono + R"(, "Spessore": 3})", "riga 1, chiave \"Spessore\": chiave sconosciuta"},
        {"tipo.velmor", "{" + buono + R"(, "bo": "30"})", "riga 1, chiave \"bo\": deve essere un numero"},
        {"forma.velmor", "{" + buono + R"(, "TipoSezione": "Sezione ovale"})",
         "riga 1, chiave \"TipoSezione\": valore non previsto: \"Sezione ovale\""},
        {"diametro.velmor", "{" + buono + R"(, "DiamStaffa": 9})", "riga 1, chiave \"DiamStaffa\": diametro non previsto: 9"},
        {"barre.velmor", "{" + buono + R"(, "BarreSup": [2, 12, 0]})",
         "riga 1, chiave \"BarreSup\": deve essere un elenco di quattro numeri interi"},
        {"barre_fuori.velmor", "{" + buono + R"(, "BarreInf": [2, 12, 0, 4294967296]})",
         "riga 1, chiave \"BarreInf\": numero fuori scala: 4294967296"},
        {"csi.velmor", "{" + buono + R"(, "Csi": -0.5})",
         "chiave \"Csi\": Attenzione: il coefficiente csi deve essere compreso tra 0 e 1"},
        {"n.velmor", "{" + buono + R"(, "n": 1e-300})",
         "chiave \"n\": Attenzione: il coefficiente di omogeneizzazione n deve essere compreso tra 1 e 100"},
        {"gamma.velmor", "{" + buono + R"(, "gamma_c": 1.4, "gamma_s": 2.5})",
         "chiave \"gamma_s\": Attenzione: il coefficiente \u03b3s deve essere compreso tra 1,15 e 2"},
        {"classe.velmor", "{" + buono + R"(, "ClasseNTC": "C30/37", "AcciaioNTC": "B500"})",
         "riga 1, chiave \"AcciaioNTC\": valore non previsto: \"B500\""},
        {"taglio.velmor", "{" + buono + R"(, "Normativa": "SLE D.M. 14/1/2008", "Verifica": "Taglio"})",
         "riga 1, chiave \"Verifica\": la verifica a taglio non è prevista da SLE D.M. 14/1/2008"},
    };
    Programma p;
    p.Digita(p.f.Edit_Momento, "75", &TFormMain::Edit_MomentoChange);
    const std::string prima = p.Istantanea();
    const std::string titolo = p.f.Caption;
    const std::string testoPannello = p.f.Edit_TACalcCompr.Text;
    auto controlla = [&](const std::string& percorso, const std::string& motivo) {
        p.file.errori.clear();
        p.file.risposte = {DialoghiFile::Risposta::No};
        EXPECT_FALSE(p.menu->Apri(percorso));
        ASSERT_EQ(p.file.errori.size(), 1u);
        EXPECT_EQ(p.file.errori[0].rfind("Impossibile aprire il file " + percorso + ": " + motivo, 0), 0u)
            << p.file.errori[0];
        EXPECT_EQ(p.Istantanea(), prima);
        EXPECT_EQ(p.f.Caption, titolo);
        EXPECT_EQ(p.f.Edit_TACalcCompr.Text, testoPannello);
        EXPECT_TRUE(p.menu->Modificato());
        EXPECT_TRUE(p.utente.messaggi.empty());
        EXPECT_TRUE(p.menu->Recenti().empty());
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Scrivi(dir / c.nome, c.contenuto);
        controlla((dir / c.nome).string(), c.motivo);
    }
    controlla((dir / "manca.velmor").string(), "file o cartella inesistente");
    controlla(dir.string(), "è una cartella");
#ifndef _WIN32
    controlla("/dev/null", "non è un file regolare");
#endif
}

TEST_F(CasiFile, TheQuestionBeforeUnsavedChangesAreDropped) {
    using R = DialoghiFile::Risposta;
    const fs::path salvato = dir / "salvato.velmor";
    const struct {
        const char* comando;
        R risposta;
        bool eseguito, salvato;
    } casi[] = {
        {"Nuovo", R::Annulla, false, false}, {"Nuovo", R::No, true, false},   {"Nuovo", R::Si, true, true},
        {"Esci", R::Annulla, false, false},  {"Esci", R::No, true, false},    {"Esci", R::Si, true, true},
        {"Apri", R::Annulla, false, false},  {"Apri", R::No, true, false},
    };
    Scrivi(dir / "altro.velmor", R"({"M": 5})");
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.comando) + " " + std::to_string(static_cast<int>(c.risposta)));
        fs::remove(salvato);
        Programma p;
        EXPECT_EQ(p.f.Caption, "Velmor v.1.0");
        p.Digita(p.f.Edit_AltAnima, "60", &TFormMain::Edit_AltAnimaChange);
        EXPECT_EQ(p.f.Caption, "Velmor v.1.0 *");
        p.file.risposte = {c.risposta};
        const std::string comando = c.comando;
        p.file.nomi = {comando == "Apri" ? (dir / "altro.velmor").string() : salvato.string()};
        const bool fatto = comando == "Nuovo" ? p.menu->Nuovo() : comando == "Esci" ? p.menu->PuoChiudere()
                                                                                   : p.menu->Apri();
        EXPECT_EQ(fatto, c.eseguito);
        EXPECT_EQ(p.file.domande, std::vector<std::string>{"Salvare le modifiche?"});
        EXPECT_EQ(fs::exists(salvato), c.salvato);
        if (c.salvato) {
            EXPECT_NE(Leggi(salvato).find("\"h\": 60,"), std::string::npos);
        }
        // Whatever stays on screen shows what it is.
        const std::string titolo = !fatto || comando == "Esci" ? (c.salvato ? "Velmor v.1.0 - salvato.velmor"
                                                                            : "Velmor v.1.0 *")
                                   : comando == "Nuovo"        ? "Velmor v.1.0"
                                                               : "Velmor v.1.0 - altro.velmor";
        EXPECT_EQ(p.f.Caption, titolo);
        EXPECT_EQ(p.f.Edit_AltAnima.Text, !fatto || comando == "Esci" ? "60" : "16");
    }
    // Nothing changed, nothing asked; a change undone by hand is no change.
    Programma p;
    p.Digita(p.f.Edit_AltAnima, "60", &TFormMain::Edit_AltAnimaChange);
    p.Digita(p.f.Edit_AltAnima, "16", &TFormMain::Edit_AltAnimaChange);
    EXPECT_TRUE(p.menu->PuoChiudere());
    EXPECT_TRUE(p.menu->Nuovo());
    EXPECT_TRUE(p.file.domande.empty());
}

TEST_F(CasiFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    Programma p;
    const fs::path file = dir / "trave.velmor";
    p.file.nomi = {file.string()};
    ASSERT_TRUE(p.menu->SalvaConNome());
    EXPECT_EQ(p.f.Caption, "Velmor v.1.0 - trave.velmor");
    const std::string prima = Leggi(file);

    p.Digita(p.f.Edit_LarghAnima, "3O", &TFormMain::Edit_LarghAnimaChange);
    EXPECT_EQ(p.f.Caption, "Velmor v.1.0 - trave.velmor *");
    EXPECT_FALSE(p.menu->Salva());
    EXPECT_EQ(p.file.errori, std::vector<std::string>{"Impossibile salvare il file " + file.string() +
                                                      ": il campo \"Larghezza anima\" non contiene un numero: '3O'"});
    EXPECT_EQ(Leggi(file), prima);

    p.Digita(p.f.Edit_LarghAnima, "30", &TFormMain::Edit_LarghAnimaChange);
    const fs::path altrove = dir / "manca" / "trave.velmor";
    p.file.nomi = {altrove.string()};
    EXPECT_FALSE(p.menu->SalvaConNome());
    ASSERT_EQ(p.file.errori.size(), 2u);
    EXPECT_EQ(p.file.errori[1].rfind("Impossibile salvare il file " + altrove.string() + ": ", 0), 0u);
    EXPECT_EQ(p.menu->Percorso(), file.string());  // still the file it came from
    EXPECT_EQ(p.f.Caption, "Velmor v.1.0 - trave.velmor *");
    EXPECT_EQ(Leggi(file), prima);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

// Saving over a read-only case asks first; No leaves the file as it was, with no message.
TEST_F(CasiFile, SavingOverAReadOnlyFileAsksFirst) {
    Programma p;
    const fs::path file = dir / "protetto.velmor";
    Scrivi(file, "prima");
    fs::permissions(file, fs::perms::owner_read);
    p.Digita(p.f.Edit_Momento, "75", &TFormMain::Edit_MomentoChange);
    p.file.nomi = {file.string()};
    EXPECT_FALSE(p.menu->SalvaConNome());
    EXPECT_EQ(p.file.domandeSolaLettura,
              std::vector<std::string>{"Il file " + file.string() + " è di sola lettura. Sostituirlo comunque?"});
    EXPECT_TRUE(p.file.errori.empty());
    EXPECT_EQ(Leggi(file), "prima");
    EXPECT_TRUE(p.menu->Percorso().empty());
    p.file.nomi = {file.string()};
    p.file.sostituire = {true};
    ASSERT_TRUE(p.menu->SalvaConNome());
    EXPECT_EQ(Leggi(file), p.Istantanea());
    EXPECT_EQ(p.file.domandeSolaLettura.size(), 2u);
    fs::permissions(file, fs::perms::owner_all);  // so that the folder can be removed
}

#ifndef _WIN32
// Opening a file removes what killed saves of any file left in its folder, whether it opens or not.
TEST_F(CasiFile, OpeningAFileClearsTheFoldersOrphanTemporaries) {
    const pid_t figlio = ::fork();
    if (figlio == 0) ::_exit(0);
    ::waitpid(figlio, nullptr, 0);
    const std::string orfano = ".velmor-tmp-" + std::to_string(figlio) + "-1";
    const std::string vecchio = ".altro.velmor.velmor-tmp-" + std::to_string(figlio) + "-2";
    for (const std::string& n : {orfano, vecchio}) Scrivi(dir / n, "mezzo");
    Scrivi(dir / "caso.velmor", R"({"M": 10})");
    Programma p;
    p.file.risposte = {DialoghiFile::Risposta::No};
    ASSERT_TRUE(p.menu->Apri((dir / "caso.velmor").string()));
    EXPECT_FALSE(fs::exists(dir / orfano));
    EXPECT_FALSE(fs::exists(dir / vecchio));
    Scrivi(dir / orfano, "mezzo");
    EXPECT_FALSE(p.menu->Apri((dir / "manca.velmor").string()));
    EXPECT_FALSE(fs::exists(dir / orfano));
}
#endif

TEST_F(CasiFile, TheRecentFilesAreTheLastEightOpenedOrSaved) {
    std::vector<std::string> percorsi;
    for (int i = 0; i < 10; ++i) {
        percorsi.push_back((dir / ("c" + std::to_string(i) + ".velmor")).string());
        Scrivi(percorsi.back(), R"({"M": )" + std::to_string(i) + "}");
    }
    Programma p({percorsi[9], percorsi[9], ""});  // as kept by an earlier run
    EXPECT_EQ(p.menu->Recenti(), std::vector<std::string>{percorsi[9]});
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(p.menu->Apri(percorsi[static_cast<std::size_t>(i)]));
    ASSERT_TRUE(p.menu->Apri(percorsi[4]));
    const std::vector<std::string> attesi{percorsi[4], percorsi[9], percorsi[8], percorsi[7],
                                          percorsi[6], percorsi[5], percorsi[3], percorsi[2]};
    EXPECT_EQ(p.menu->Recenti(), attesi);
    EXPECT_EQ(p.archivio.percorsi, attesi);
    EXPECT_EQ(p.f.Edit_Momento.Text, "4");

    // A recent file deleted since: the message names it and says it is missing; it leaves the
    // list, the others stay in their order. A file that is there but unreadable stays listed.
    fs::remove(percorsi[9]);
    p.file.errori.clear();
    EXPECT_FALSE(p.menu->Apri(percorsi[9]));
    ASSERT_EQ(p.file.errori.size(), 1u);
    EXPECT_EQ(p.file.errori[0], "Impossibile aprire il file " + percorsi[9] + ": file o cartella inesistente");
    std::vector<std::string> rimasti = attesi;
    std::erase(rimasti, percorsi[9]);
    EXPECT_EQ(p.menu->Recenti(), rimasti);
    EXPECT_EQ(p.archivio.percorsi, rimasti);
    Scrivi(percorsi[8], "{rotto");
    EXPECT_FALSE(p.menu->Apri(percorsi[8]));
    EXPECT_EQ(p.menu->Recenti(), rimasti);
}

TEST_F(CasiFile, NewAndOpenKeepTheReportAndItsNumbering) {
    Programma p;
    p.Digita(p.f.Edit_Momento, "10", &TFormMain::Edit_MomentoChange);
    p.f.Esegui([&] { p.f.Button_VerificaClick(); });
    p.f.Esegui([&] { p.f.Button_StampaClick(); });
    p.file.risposte = {DialoghiFile::Risposta::No};
    ASSERT_TRUE(p.menu->Nuovo());
    EXPECT_EQ(p.f.Edit_Momento.Text, "0,00");
    p.Digita(p.f.Edit_Momento, "20", &TFormMain::Edit_MomentoChange);
    p.f.Esegui([&] { p.f.Button_VerificaClick(); });
    p.f.Esegui([&] { p.f.Button_StampaClick(); });
    const std::string testo = Rtf(p.relazione);
    EXPECT_NE(testo.find("VERIFICA n\\u176?1"), std::string::npos);
    EXPECT_NE(testo.find("VERIFICA n\\u176?2"), std::string::npos);
    EXPECT_EQ(p.f.Form_DatiOutput.Caption, "Dati di Output per PTFlessione/Taglio");
}

}  // namespace

// A program put back to its fresh state for another case: every tab, calculator and table as in a
// program just made, also when its parts are written through references handed out long before.
TEST(ProgrammaCasoRicomincia, GivesBackTheProgramAsItWasMade) {
    CanvasNascosto area, areaFresca;
    ProgrammaCaso p(area);
    const ProgrammaCaso fresco(areaFresca);
    const TFormMain& nuovo = fresco.FormMain;
    TSchedaNTC& ntc = *p.FormMain.SchedaNTC;  // kept across the restarts
    TForm_CalcoloAreaArmLong& calcolatore = *p.FormMain.Form_CalcoloAreaArmLong;
    Caso c;
    c.testi = {{"TipoSezione", "Sezione Circolare"}, {"Normativa", "SLE D.M. 14/1/2008"}, {"Verifica", "Taglio"}};
    c.numeri = {{"Diam", 50}, {"Acir", 20}, {"Ccir", 4}, {"M", 100}, {"T", 150}, {"MEd", 200}, {"VEd", 90}};
    c.barre = {{"BarreCircolare", {4, 16, 2, 12}}};
    c.combinazioni = {{"C1", 10, 20, 30}};
    // The second time only the kept references write.
    for (int giro = 0; giro < 2; ++giro) {
        if (giro == 0) {
            ASSERT_TRUE(p.Inserisci(c));
            ASSERT_TRUE(p.InserisciNTC(c));
            p.FormMain.Esegui([&] { p.FormMain.Button_VerificaClick(); });
        }
        ntc.Edit_NEd.Text = "-70";
        calcolatore.ComboBox_NumSecondoDiam.Seleziona(5);
        p.dialoghi.Avviso("un messaggio");
        p.Ricomincia();
        EXPECT_EQ(CasoDa(p.FormMain), CasoDa(nuovo)) << "giro " << giro;
        EXPECT_EQ(ntc.Edit_NEd.Text, nuovo.SchedaNTC->Edit_NEd.Text);
        EXPECT_EQ(calcolatore.ComboBox_NumSecondoDiam.Text, nuovo.Form_CalcoloAreaArmLong->ComboBox_NumSecondoDiam.Text);
        EXPECT_TRUE(p.FormMain.SchedaCombinazioni->Righe.empty());
        EXPECT_EQ(p.FormMain.Edit_AsseNeutro.Text, "");
        EXPECT_EQ(p.FormMain.Stato.SchedaCorrente, nuovo.Stato.SchedaCorrente);
        EXPECT_TRUE(p.dialoghi.messaggi.empty());
    }
}

// The "Duttilita" object as both tabs write it into one file: the NTC tab's keys in the block's
// order, the generic section's sorted as the rest of its case and with its core's outline; each
// read back to the same data.
TEST(OggettoDuttilitaNelCaso, BothTabsWriteTheSameDataInTheirOwnOrderAndReadItBack) {
    ntc::DatiDuttilita d;
    d.q0 = 3.9;
    d.T1 = 0.6;
    d.TC = 0.5;
    d.staffe = sezione::Staffe{};
    d.staffe->diametro = 8;
    d.staffe->passo = 7.5;
    d.staffe->bracci_x = 3;
    d.staffe->distanze_barre = {16, 12.5};
    d.b0 = 32;
    d.h0 = 28;
    d.punti = 200;
    Caso c;
    c.duttilita = d;
    CasoSezione s;
    s.sezione.regioni = {{sezione::Contorno::Poligono({{0, 0}, {40, 0}, {40, 40}}), {}}};
    s.slu = true;
    DuttilitaSezione g{d, sezione::Contorno::Cerchio({20, 20}, 30)};
    g.b0 = g.h0 = std::nullopt;
    s.Duttilita = g;
    c.sezione = JsonCasoSezione(s);
    const std::string testo = TestoCaso(c);
    EXPECT_NE(testo.find(R"("Duttilita": {"q0":3.9,"T1":0.6,"TC":0.5,"staffe":{"diametro":8.0,"bracci_x":3,"bracci_y":2,)"
                         R"("passo":7.5,"distanze_barre":[16.0,12.5]},"b0":32.0,"h0":28.0,"punti":200})"),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find(R"("Duttilita":{"T1":0.6,"TC":0.5,"nucleo":{"cerchio":{"centro":[20.0,20.0],"diametro":30.0}},)"
                         R"("punti":200,"q0":3.9,"staffe":{"bracci_x":3,"bracci_y":2,"diametro":8.0,)"
                         R"("distanze_barre":[16.0,12.5],"passo":7.5}})"),
              std::string::npos)
        << testo;
    const Caso letto = LeggiTestoCaso(testo);
    EXPECT_EQ(letto.duttilita, d);
    EXPECT_EQ(JsonDuttilitaSezione(*LeggiCasoSezione(letto.sezione).Duttilita), JsonDuttilitaSezione(g));
}

// The NTC tab's object refused naming its fault as the generic section's is: an unknown key
// quoted safely, with the keys it takes; no core's outline.
TEST(OggettoDuttilitaNelCaso, AFaultInTheNTCTabsObjectIsNamedSafely) {
    const auto motivo = [](const std::string& duttilita) -> std::string {
        try {
            LeggiCaso(nlohmann::json::parse(R"({"Duttilita": )" + duttilita + "}"));
        } catch (const ErroreCaso& e) {
            EXPECT_EQ(e.Chiave(), "Duttilita");
            return e.what();
        }
        return "letto";
    };
    EXPECT_EQ(motivo(R"({"\u001b[2J": 1})"),
              R"(chiave sconosciuta "\u001B[2J" (ammesse: "q0", "T1", "TC", "sigma2", "staffe", "b0", "h0", "D0", "punti"))");
    EXPECT_EQ(motivo(R"({"sigma2": 1, "nucleo": {"cerchio": {"centro": [0, 0], "diametro": 30}}})"),
              R"(chiave sconosciuta "nucleo" (ammesse: "q0", "T1", "TC", "sigma2", "staffe", "b0", "h0", "D0", "punti"))");
    EXPECT_EQ(motivo(R"({"staffe": {"diametro": 8, "passo": 10, "lato": 1}})"),
              R"(staffe: chiave sconosciuta "lato" (ammesse: "diametro", "bracci_x", "bracci_y", "passo", "distanze_barre"))");
    // Confined without the core's sizes: read, the check asks for those its shape needs.
    EXPECT_EQ(motivo(R"({"sigma2": 1})"), "letto");
}
