// The windows' tables: each control once, of the kind its member is, its case key one of the case
// file's, its field names those of the status line.
#include "app/caso_file.h"
#include "app/tabella_form_main.h"
#include "app/tabella_scheda_ntc.h"
#include "app/combinazioni.h"
#include "app/scheda_informazioni.h"
#include "dialogs/carattere.h"
#include "dialogs/tabelle_calcolo_aree.h"
#include "dialogs/dati_output.h"
#include "dialogs/tabelle_opzioni.h"
#include "graphics/canvas_registrato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <cctype>
#include <set>
#include <string>

namespace velmor {
namespace {

Genere GenereDel(const MembroControllo<TFormMain>& m, Genere g) {
    switch (m.index()) {
        case 1: return g == Genere::Gruppo || g == Genere::Pagina ? g : Genere::Etichetta;
        case 2: return Genere::Campo;
        case 3: return Genere::Elenco;
        case 4: return Genere::Pulsante;
        case 5: return Genere::Opzione;
        case 6: return Genere::Casella;
        default: return Genere::Disegno;
    }
}

TEST(TabellaFormMain, OgniControlloUnaVoltaDelSuoGenere) {
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    std::set<std::string> nomi;
    std::set<const void*> membri;
    for (const RigaControllo<TFormMain>& r : TabellaFormMain()) {
        SCOPED_TRACE(r.nome);
        EXPECT_TRUE(nomi.insert(r.nome).second);
        EXPECT_EQ(GenereDel(r.membro, r.genere), r.genere);
        const ControlloVivo c = Vivo(r, p.FormMain);
        const void* membro = std::visit(
            [](auto q) -> const void* {
                if constexpr (std::is_pointer_v<decltype(q)>) return q;
                else return nullptr;
            },
            c);
        EXPECT_EQ(membro == nullptr, r.genere == Genere::Disegno);
        if (membro) {
            EXPECT_TRUE(membri.insert(membro).second);
        }
        // A row lies in a row before it; only the tabs lie in the window.
        EXPECT_EQ(r.padre == nullptr, r.genere == Genere::Pagina);
        if (r.padre) {
            EXPECT_TRUE(nomi.count(r.padre)) << r.padre;
        }
    }
}

// The kind of the control a bound row names.
Genere GenereDel(const ControlloLegato& c) {
    switch (c.controllo.index()) {
        case 1: return c.riga->genere == Genere::Gruppo ? Genere::Gruppo : Genere::Etichetta;
        case 2: return Genere::Campo;
        case 3: return Genere::Elenco;
        case 4: return Genere::Pulsante;
        case 5: return Genere::Opzione;
        case 6: return Genere::Casella;
        default: return c.riga->genere == Genere::Disegno ? Genere::Disegno : Genere::Riquadro;
    }
}

TEST(TabellaSchedaNTC, OgniControlloUnaVoltaDelSuoGenereNelSuoGruppo) {
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    std::set<std::string> nomi;
    std::set<const void*> membri;
    std::size_t campi = 0;
    for (const ControlloLegato& c : ControlliSchedaNTC(*p.FormMain.SchedaNTC)) {
        const DatiControllo& r = *c.riga;
        SCOPED_TRACE(r.nome);
        EXPECT_TRUE(nomi.insert(r.nome).second);
        const Genere g = GenereDel(c);
        if (g == Genere::Riquadro) {
            EXPECT_TRUE(r.genere == Genere::Riquadro || r.genere == Genere::Scorrimento);
        } else {
            EXPECT_EQ(g, r.genere);
        }
        // Only the units' captions are shared, by the rows of one unit.
        const void* membro = std::visit(
            [](auto q) -> const void* {
                if constexpr (std::is_pointer_v<decltype(q)>) return q;
                else return nullptr;
            },
            c.controllo);
        if (membro && !std::string_view(r.nome).starts_with("Label_UdM")) {
            EXPECT_TRUE(membri.insert(membro).second);
        }
        ASSERT_NE(r.padre, nullptr);
        EXPECT_TRUE(std::string_view(r.padre) == "TabSheet_SchedaNTC" || nomi.count(r.padre)) << r.padre;
    }
    for (const RigaControllo<TSchedaNTC>& r : TabellaSchedaNTC())
        if (r.genere == Genere::Campo) ++campi;
    // Every result row's label and field.
    const TSchedaNTC& t = *p.FormMain.SchedaNTC;
    for (const auto& righe : {t.Righe(), t.RigheTaglio(), t.RigheFessurazione()})
        for (const TSchedaNTC::Riga* r : righe) {
            EXPECT_TRUE(membri.count(&r->etichetta));
            EXPECT_TRUE(membri.count(&r->campo));
        }
    EXPECT_EQ(campi, t.Righe().size() + t.RigheTaglio().size() + t.RigheFessurazione().size() + 7 + 3 + 2 + 3);
}

TEST(TabellaSchedaNTC, IlCasoSiScriveESiLeggeDallaTabella) {
    // A value for every key of the tab, entered as a user would, read back off the tab.
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    const std::vector<std::string>& chiavi = ChiaviCaso();
    Caso caso;
    caso.testi = {{"ClasseNTC", "C32/40"}, {"AcciaioNTC", "B450A"}, {"CombinazioneSLE", "quasi permanente"},
                  {"Ambiente", "aggressivo"}};
    caso.numeri["StaffeDiam"] = 12;
    double v = 2;
    std::size_t chiaviTabella = 0;
    for (const ControlloLegato& c : Lega(TabellaSchedaNTC(), *p.FormMain.SchedaNTC)) {
        if (!c.riga->chiave) continue;
        ++chiaviTabella;
        EXPECT_NE(std::find(chiavi.begin(), chiavi.end(), c.riga->chiave), chiavi.end()) << c.riga->chiave;
        EXPECT_NE(c.gestore, nullptr) << c.riga->chiave;
        if (Controllo<Edit>(c)) caso.numeri[c.riga->chiave] = (v += 1);
    }
    EXPECT_EQ(chiaviTabella, caso.testi.size() + caso.numeri.size());
    ASSERT_TRUE(p.Inserisci(caso));
    ASSERT_TRUE(p.InserisciNTC(caso));
    const Caso letto = CasoDa(p.FormMain);
    for (const auto& [k, t] : caso.testi) EXPECT_EQ(letto.testi.at(k), t) << k;
    for (const auto& [k, n] : caso.numeri) EXPECT_EQ(letto.numeri.at(k), n) << k;
    EXPECT_EQ(p.FormMain.SchedaNTC->ComboBox_DiamStaffe.Text, "12");
}

TEST(TabellaSchedaNTC, OgniDatoDelBloccoDellaDuttilitaVaNelCasoETorna) {
    // Every input of the block's table (a field with a handler), under each confinement that uses
    // it, typed, read into the case's object and entered into a fresh program.
    for (const int confinamento : {1, 2}) {
        SCOPED_TRACE(confinamento);
        CanvasRegistrato area, altra;
        ProgrammaCaso p(area), q(altra);
        TBloccoDuttilita& b = p.FormMain.SchedaNTC->BloccoDuttilita;
        b.CheckBox_Duttilita.Checked = true;
        b.CheckBox_DuttilitaClick();
        b.ComboBox_Confinamento.Seleziona(confinamento);
        b.ComboBox_ConfinamentoChange();
        std::vector<std::pair<const char*, std::string>> scritti;
        int v = 2;
        for (const ControlloLegato& c : Lega(TabellaBloccoDuttilita(), b)) {
            Edit* e = Controllo<Edit>(c);
            if (!e || !c.gestore || !e->Enabled) continue;
            EXPECT_EQ(c.riga->chiave, nullptr) << c.riga->nome;  // the block's object is the case's key
            e->Text = std::to_string(++v);
            c.gestore();
            scritti.emplace_back(c.riga->nome, e->Text);
        }
        EXPECT_GE(scritti.size(), confinamento == 1 ? 7u : 11u);
        const Caso caso = CasoDa(p.FormMain);
        ASSERT_TRUE(caso.duttilita);
        ASSERT_TRUE(q.Inserisci(caso));
        ASSERT_TRUE(q.InserisciNTC(caso));
        TBloccoDuttilita& r = q.FormMain.SchedaNTC->BloccoDuttilita;
        EXPECT_TRUE(r.CheckBox_Duttilita.Checked);
        EXPECT_EQ(r.ComboBox_Confinamento.ItemIndex, confinamento);
        for (const auto& [nome, testo] : scritti)
            EXPECT_EQ(Controllo<Edit>(*RigaDiNome(TabellaBloccoDuttilita(), nome), r)->Text, testo) << nome;
    }
}

// A block with a table of its own, appended to the tab's column of results.
struct BloccoProva {
    Label GroupBox_Prova{"Prova"};
    Edit Edit_Prova;
};

TEST(DisponiSchedaNTC, AllaPrimaMisuraOgniPartoAlPostoDellaTabellaPoiIBlocchiInColonne) {
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    std::vector<ControlloLegato> controlli = ControlliSchedaNTC(*p.FormMain.SchedaNTC);
    auto posto = [&](const std::vector<PostoDi>& posti, std::string_view nome) {
        const auto it = std::find_if(posti.begin(), posti.end(), [&](const PostoDi& q) { return q.nome == nome; });
        EXPECT_NE(it, posti.end()) << nome;
        return it == posti.end() ? Posto{} : it->posto;
    };
    // At the smallest size every part of the tab's own table lies where its row says, but the
    // column's panel, which holds the blocks appended under the three checks too.
    const std::vector<PostoDi> primi = DisponiSchedaNTC(controlli, 0, 0);
    for (const PostoDi& q : primi) {
        SCOPED_TRACE(q.nome);
        const auto it = std::find_if(controlli.begin(), controlli.end(),
                                     [&](const ControlloLegato& c) { return std::string_view(c.riga->nome) == q.nome; });
        ASSERT_NE(it, controlli.end());
        if (RigaDiNome(TabellaSchedaNTC(), q.nome) && q.nome != std::string_view("Panel_RisultatiNTC")) {
            EXPECT_EQ(q.posto, it->riga->posto);
        }
    }
    // The ductility block under the crack check, as high as its model has it: shut to its box,
    // then open; the panel holds it.
    TBloccoDuttilita& duttilita = p.FormMain.SchedaNTC->BloccoDuttilita;
    for (const bool aperto : {false, true}) {
        duttilita.CheckBox_Duttilita.Checked = aperto;
        const std::vector<PostoDi> posti = DisponiSchedaNTC(controlli, 0, 0);
        const Posto fess = posto(posti, "GroupBox_FessurazioneNTC");
        const int alto = aperto ? AltezzaBloccoDuttilita : AltezzaBloccoChiuso;
        EXPECT_EQ(posto(posti, "GroupBox_Duttilita"), (Posto{0, fess.y + fess.altezza + 6, 280, alto}));
        EXPECT_EQ(posto(posti, "Panel_RisultatiNTC").altezza, fess.y + fess.altezza + 6 + alto + 2);
    }
    duttilita.CheckBox_Duttilita.Checked = false;
    // Every row of the page, every block, the panel.
    const auto parti = std::count_if(controlli.begin(), controlli.end(), [](const ControlloLegato& c) {
        const std::string_view padre = c.riga->padre ? c.riga->padre : "";
        return padre == "TabSheet_SchedaNTC" || padre == "Panel_RisultatiNTC" || c.riga->genere == Genere::Riquadro;
    });
    EXPECT_EQ(primi.size(), static_cast<std::size_t>(parti));
    // Wide enough: three columns side by side, the drawing left with the room they leave.
    const std::vector<PostoDi> larghi = DisponiSchedaNTC(controlli, 900, 200);
    EXPECT_EQ(posto(larghi, "GroupBox_TaglioNTC").x, 286);
    EXPECT_EQ(posto(larghi, "GroupBox_FessurazioneNTC").x, 572);
    EXPECT_EQ(posto(larghi, "ScrollBox_RisultatiNTC").larghezza, 3 * 286 + 16);
    EXPECT_EQ(posto(larghi, "PaintBoxNTC").larghezza + 3 * 286 + 16,
              375 + 302 + 900);

    // A block of a table of its own, its group in the column's panel, comes under the others.
    const Tabella<BloccoProva> tabella = {
        {{.nome = "GroupBox_Prova", .genere = Genere::Gruppo, .padre = "Panel_RisultatiNTC", .posto = {0, 0, 280, 50}},
         &BloccoProva::GroupBox_Prova},
        {{.nome = "Edit_Prova", .genere = Genere::Campo, .padre = "GroupBox_Prova", .posto = {8, 19, 96, 21}},
         &BloccoProva::Edit_Prova}};
    BloccoProva blocco;
    Accoda(controlli, Lega(tabella, blocco));
    const std::vector<PostoDi> con = DisponiSchedaNTC(controlli, 0, 0);
    const Posto ultimo = posto(con, "GroupBox_Duttilita");
    EXPECT_EQ(posto(con, "GroupBox_Prova"), (Posto{0, ultimo.y + ultimo.altezza + 6, 280, 50}));
    EXPECT_EQ(posto(con, "Panel_RisultatiNTC").altezza, ultimo.y + ultimo.altezza + 6 + 50 + 2);
}

TEST(TabellaFormMain, ChiaviECampiSonoQuelliDelCasoEDellaRigaDiStato) {
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    const std::vector<std::string>& chiavi = ChiaviCaso();
    std::vector<CampoNumerico> campi = p.FormMain.CampiNumerici();
    std::size_t i = 0;
    for (const RigaControllo<TFormMain>& r : TabellaFormMain()) {
        SCOPED_TRACE(r.nome);
        if (r.chiave) {
            EXPECT_NE(std::find(chiavi.begin(), chiavi.end(), r.chiave), chiavi.end());
        }
        if (r.genere == Genere::Campo && r.chiave) {
            ASSERT_LT(i, campi.size());
            EXPECT_EQ(campi[i].nome, r.campo);
            EXPECT_EQ(campi[i].testo, &Controllo<Edit>(r, p.FormMain)->Text);
            EXPECT_NE(r.campoCaso, nullptr);
            ++i;
        }
    }
    EXPECT_EQ(i, campi.size());
}

TEST(TabellaFormMain, IlCasoSiScriveESiLeggeDallaTabella) {
    // A value for every key of the table, entered as a user would, read back off the window.
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    Caso caso;
    caso.testi = {{"TipoSezione", "Sezione a T"}, {"Normativa", "TA D.M. 9/1/1996"}, {"Classe", "25"},
                  {"Acciaio", "FeB 38 k"},        {"Verifica", "P.T. Flessione"},   {"Stampa", "Estesa"}};
    double v = 10;
    for (const RigaControllo<TFormMain>& r : TabellaFormMain())
        if (r.genere == Genere::Campo && r.chiave) caso.numeri[r.chiave] = (v += 1.5);
    caso.numeri["b"] = 80;
    caso.numeri["s"] = 12;
    ASSERT_TRUE(p.Inserisci(caso));
    const Caso letto = CasoDa(p.FormMain);
    for (const RigaControllo<TFormMain>& r : TabellaFormMain()) {
        if (!r.chiave) continue;
        SCOPED_TRACE(r.chiave);
        if (caso.numeri.count(r.chiave)) {
            EXPECT_EQ(letto.numeri.at(r.chiave), caso.numeri.at(r.chiave));
        }
        if (caso.testi.count(r.chiave)) {
            EXPECT_EQ(letto.testi.at(r.chiave), caso.testi.at(r.chiave));
        }
        EXPECT_TRUE(letto.numeri.count(r.chiave) + letto.testi.count(r.chiave) == 1);
    }
    EXPECT_TRUE(p.FormMain.RadioButton_StampaEstesa.Checked);
    EXPECT_FALSE(p.FormMain.RadioButton_StampaBreve.Checked);
}

// The text names the identifier as a whole word.
bool Nomina(const std::string& testo, const std::string& nome) {
    auto parola = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = testo.find(nome); i != std::string::npos; i = testo.find(nome, i + 1))
        if ((i == 0 || !parola(testo[i - 1])) && (i + nome.size() == testo.size() || !parola(testo[i + nome.size()])))
            return true;
    return false;
}

std::string Sorgente(const char* nome) {
    std::ifstream in(std::string(VELMOR_SORGENTI) + "/" + nome);
    EXPECT_TRUE(in) << nome;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// No source of the list names a control of the table (a tab is filled by its own view, a drawing
// area painted by the view).
template <class M>
void NessunoNominato(const Tabella<M>& tabella, std::initializer_list<const char*> sorgenti) {
    for (const char* nome : sorgenti) {
        const std::string testo = Sorgente(nome);
        for (const RigaControllo<M>& r : tabella) {
            if (r.genere == Genere::Pagina || r.genere == Genere::Disegno) continue;
            EXPECT_FALSE(Nomina(testo, r.nome)) << r.nome << " in " << nome;
        }
    }
}

TEST(Tabelle, NessunControlloNominatoFuoriDallaSuaTabella) {
    // The Qt views, the case file's entering and reading, velmor-cli's panels and the fuzzer reach
    // the controls through the tables only.
    NessunoNominato(TabellaFormMain(), {"src/qt/finestra_main.cpp", "src/app/inserimento_caso.cpp",
                                        "src/app/caso_da_finestra.cpp", "src/cli/uscita.cpp",
                                        "fuzz/fuzz_finestra.cpp"});
    NessunoNominato(TabellaOpzioniPTF(), {"src/qt/vista_opzioni_ptf.cpp", "src/app/inserimento_caso.cpp",
                                          "src/app/caso_da_finestra.cpp", "fuzz/fuzz_finestra.cpp"});
    NessunoNominato(TabellaOpzioniT(), {"src/qt/vista_opzioni_taglio.cpp", "src/app/inserimento_caso.cpp",
                                        "src/app/caso_da_finestra.cpp", "fuzz/fuzz_finestra.cpp"});
    NessunoNominato(TabellaOpzioniNTC(), {"src/qt/vista_opzioni_ntc.cpp", "src/app/inserimento_caso.cpp",
                                          "src/app/caso_da_finestra.cpp", "fuzz/fuzz_finestra.cpp"});
    NessunoNominato(TabellaSchedaNTC(), {"src/qt/scheda_ntc.cpp", "src/qt/finestra_main.cpp",
                                         "src/app/inserimento_caso.cpp", "src/app/caso_da_finestra.cpp",
                                         "src/cli/uscita.cpp", "fuzz/fuzz_finestra.cpp"});
    NessunoNominato(TabellaSchedaCombinazioni(), {"src/qt/scheda_combinazioni.cpp", "src/qt/finestra_main.cpp"});
    NessunoNominato(TabellaSchedaInformazioni(), {"src/qt/scheda_informazioni.cpp", "src/qt/finestra_main.cpp"});
    NessunoNominato(TabellaAboutBox(), {"src/qt/finestra_dati_output.cpp"});
    NessunoNominato(TabellaIntestazione(), {"src/qt/finestra_dati_output.cpp"});
    // The page's font dialog is built from its table alone.
    NessunoNominato(TabellaCarattere(), {"src/web/pagina/relazione.js", "src/web/pagina/modali.js",
                                         "src/web/pagina/vista.js", "src/web/pagina/mostra.js"});
    NessunoNominato(TabellaBloccoDuttilita(), {"src/qt/scheda_ntc.cpp", "src/qt/finestra_main.cpp",
                                               "src/app/inserimento_caso.cpp", "src/app/caso_da_finestra.cpp",
                                               "src/cli/uscita.cpp", "fuzz/fuzz_finestra.cpp"});
    // The calculators' rows are still entered from the case by hand (their four boxes a key).
    NessunoNominato(TabellaCalcoloAreaDoppia(), {"fuzz/fuzz_finestra.cpp"});
    NessunoNominato(TabellaCalcoloAreaCircolare(), {"fuzz/fuzz_finestra.cpp"});
}

TEST(Tabelle, LeOpzioniSiScrivonoESiLeggonoDalleTabelle) {
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    Caso caso;
    caso.testi = {{"IpotesiCompCalc", "Sezione reagente a trazione"},
                  {"IpotesiPeriodo", "Immediatamente al carico"},
                  {"ArmatureTaglio", "Staffe e ferri piegati"}};
    caso.numeri = {{"n", 12},
                   {"Csi", 0.75},
                   {"DiamMinArm", 16},
                   {"DiamStaffa", 10},
                   {"CoprifLaterale", 3},
                   {"PercAssorbTaglio", 60},
                   {"DiametroStaffe", 12},
                   {"DiametroFerriPiegati", 20}};
    caso.scelte = {{"VerTeoricaFlessione", true}, {"AsseNeutroT", false}};
    ASSERT_TRUE(p.Inserisci(caso));
    const Caso letto = CasoDa(p.FormMain);
    for (const auto& [k, v] : caso.testi) EXPECT_EQ(letto.testi.at(k), v) << k;
    for (const auto& [k, v] : caso.numeri) EXPECT_EQ(letto.numeri.at(k), v) << k;
    for (const auto& [k, v] : caso.scelte) EXPECT_EQ(letto.scelte.at(k), v) << k;
    // The check box's handler ran: the design options it disables.
    EXPECT_FALSE(p.FormMain.Form_OpzioniPTF.ComboBox_DiamMinArm.Enabled);
}

TEST(Disponi, LeAncoreDecidonoSeSpostareOAllargare) {
    const Posto p{10, 20, 100, 50};
    EXPECT_EQ(Disponi(p, 30, 40), p);
    EXPECT_EQ(Disponi({10, 20, 100, 50, AncoraDestra | AncoraAlto}, 30, 40),
              (Posto{40, 20, 100, 50, AncoraDestra | AncoraAlto}));
    EXPECT_EQ(Disponi({10, 20, 100, 50, AncoreTutte}, 30, 40), (Posto{10, 20, 130, 90, AncoreTutte}));
    EXPECT_EQ(Disponi({10, 20, 100, 50, AncoraSinistra | AncoraBasso}, 30, 40),
              (Posto{10, 60, 100, 50, AncoraSinistra | AncoraBasso}));
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

// Every control of the table in a and in b, row by row.
template <class M>
void ControlliUguali(const Tabella<M>& t, M& a, M& b, const std::string& dove) {
    for (const RigaControllo<M>& r : t) {
        const ControlloVivo x = Vivo(r, a), y = Vivo(r, b);
        const bool uguali = std::visit(
            [&](auto p) {
                if constexpr (std::is_same_v<decltype(p), std::monostate>) return true;
                else return *p == *std::get<decltype(p)>(y);
            },
            x);
        EXPECT_TRUE(uguali) << dove << ": " << r.nome;
    }
}

// Every bound control in a and in b, row by row: a window's table and the blocks appended to it.
void ControlliUguali(const std::vector<ControlloLegato>& a, const std::vector<ControlloLegato>& b,
                     const std::string& dove) {
    ASSERT_EQ(a.size(), b.size()) << dove;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].riga, b[i].riga) << dove;
        const bool uguali = std::visit(
            [&](auto p) {
                if constexpr (std::is_same_v<decltype(p), std::monostate>) return true;
                else return *p == *std::get<decltype(p)>(b[i].controllo);
            },
            a[i].controllo);
        EXPECT_TRUE(uguali) << dove << ": " << a[i].riga->nome;
    }
}

// A program put back to its fresh state from the tables: after a case, a verification, the NTC tab
// and the combinations checked and every dialog used, each control is its row's default, as in a
// program just made, with the Italian separators and with others (the numbers written anew in
// them); the tabs hold no results and no rows, the view's hooks stay.
TEST(Ricomincia, OgniControlloTornaAlPredefinitoDellaSuaRiga) {
    for (const Separatori& sep : {SeparatoriItaliani(), Separatori{".", ","}}) {
        CanvasNascosto area, areaNuova;
        DialoghiCaso dialoghi, dialoghiNuovi;
        FinestreCaso finestre, finestreNuove;
        DocumentoRelazione relazione, relazioneNuova;
        TFormMain f(dialoghi, finestre, area, relazione, sep);
        TFormMain nuovo(dialoghiNuovi, finestreNuove, areaNuova, relazioneNuova, sep);
        Caso c;
        c.testi = {{"TipoSezione", "Sezione Circolare"}, {"Normativa", "SLE D.M. 14/1/2008"},
                   {"IpotesiPeriodo", "Immediatamente al carico"}, {"ClasseNTC", "C30/37"}};
        c.numeri = {{"Diam", 50}, {"Acir", 20}, {"M", 100}, {"MEd", 200}, {"gamma_c", 1.6}, {"CoprifLaterale", 3}};
        c.barre = {{"BarreCircolare", {4, 16, 2, 12}}, {"BarreSup", {3, 14, 1, 12}}};
        ASSERT_TRUE(InserisciCaso(f, dialoghi, finestre, c).riuscito);
        ASSERT_TRUE(InserisciCasoNTC(f, finestre, c).riuscito);
        f.Esegui([&] { f.Button_VerificaClick(); });
        f.Form_OpzioniT.Edit_PercAssorbTaglio.Text = "40";
        TSchedaNTC& ntc = *f.SchedaNTC;
        TSchedaCombinazioni& comb = *f.SchedaCombinazioni;
        // The ductility block on, confined by a typed σ2.
        TBloccoDuttilita& blocco = ntc.BloccoDuttilita;
        blocco.CheckBox_Duttilita.Checked = true;
        f.Esegui([&] { blocco.CheckBox_DuttilitaClick(); });
        blocco.ComboBox_Confinamento.Seleziona(1);
        f.Esegui([&] { blocco.ComboBox_ConfinamentoChange(); });
        blocco.Edit_Sigma2.Text = "1";
        f.Esegui([&] { ntc.Button_VerificaNTCClick(); });
        ASSERT_TRUE(ntc.Risultato());
        comb.Avanzamento = [](std::size_t, std::size_t) {};
        ASSERT_TRUE(comb.Incolla("A;100;0;50\nB;-80;20;10\n"));
        comb.RigaCorrenteChange(1);
        f.Esegui([&] { comb.Button_VerificaTutteClick(); });
        f.Esegui([&] { ntc.Button_VerificaTutteNTCClick(); });
        ASSERT_FALSE(comb.RisultatiNTC.empty());
        f.Ricomincia();
        const std::string dove = sep.decimale;
        ControlliUguali(TabellaFormMain(), f, nuovo, dove);
        ControlliUguali(TabellaOpzioniPTF(), f.Form_OpzioniPTF, nuovo.Form_OpzioniPTF, dove);
        ControlliUguali(TabellaOpzioniT(), f.Form_OpzioniT, nuovo.Form_OpzioniT, dove);
        ControlliUguali(TabellaOpzioniNTC(), f.SchedaNTC->Form_OpzioniNTC, nuovo.SchedaNTC->Form_OpzioniNTC, dove);
        ControlliUguali(TabellaCalcoloAreaCircolare(), *f.Form_CalcoloAreaArmLong, *nuovo.Form_CalcoloAreaArmLong,
                        dove);
        ControlliUguali(TabellaCalcoloAreaDoppia(), *f.Form_CalcoloAreaArmLongDoppia,
                        *nuovo.Form_CalcoloAreaArmLongDoppia, dove);
        ControlliUguali(ControlliSchedaNTC(ntc), ControlliSchedaNTC(*nuovo.SchedaNTC), dove);
        EXPECT_FALSE(ntc.Risultato()) << dove;
        TSchedaCombinazioni& combNuova = *nuovo.SchedaCombinazioni;
        ControlliUguali(TabellaSchedaCombinazioni(), comb, combNuova, dove);
        EXPECT_TRUE(comb.Righe.empty() && comb.Risultati.empty() && comb.RisultatiNTC.empty()) << dove;
        EXPECT_EQ(comb.RigaCorrente, combNuova.RigaCorrente) << dove;
        EXPECT_EQ(comb.Intestazioni(), combNuova.Intestazioni()) << dove;
        EXPECT_TRUE(comb.Avanzamento) << dove;
        EXPECT_EQ(CasoDa(f), CasoDa(nuovo)) << dove;
        EXPECT_EQ(f.Stato.NumVerifica, nuovo.Stato.NumVerifica);
        EXPECT_EQ(f.Form_OpzioniPTF.SalvCoeffOmog, nuovo.Form_OpzioniPTF.SalvCoeffOmog);
        EXPECT_EQ(f.SchedaNTC->Form_OpzioniNTC.Opzioni().gamma_c, nuovo.SchedaNTC->Form_OpzioniNTC.Opzioni().gamma_c);
        // Both started alike answer alike.
        for (TFormMain* m : {&f, &nuovo}) {
            m->Avvia();
            m->Esegui([&] { m->PaintBoxPaint(); });
            m->Esegui([&] { m->Button_VerificaClick(); });
        }
        ControlliUguali(TabellaFormMain(), f, nuovo, dove + ", avviati");
        for (TFormMain* m : {&f, &nuovo}) {
            m->PageControl_SchedeVerifica = 2;
            m->Esegui([&] { m->PageControl_SchedeVerificaChange(); });
            m->Esegui([&] { m->SchedaNTC->Button_VerificaNTCClick(); });
        }
        ControlliUguali(ControlliSchedaNTC(ntc), ControlliSchedaNTC(*nuovo.SchedaNTC), dove + ", avviati");
    }
    // The defaults' numbers in the separators of the program.
    CanvasNascosto area;
    DialoghiCaso dialoghi;
    FinestreCaso finestre;
    DocumentoRelazione relazione;
    const TFormMain f(dialoghi, finestre, area, relazione, Separatori{".", ","});
    EXPECT_EQ(f.Edit_ArmSuperiore.Text, "2.26");
    EXPECT_EQ(f.Edit_TAAcciaio.Text, "255.00");
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

// The case file's keys come from the windows' tables, each once and in the file's order, which
// files already saved keep.
TEST(ChiaviCaso, DalleTabelleNellOrdineDelFile) {
    const std::vector<std::string> attese = {
        "formato", "versione", "TipoSezione", "bo", "h", "b", "s", "Diam", "Normativa", "Classe", "Acciaio",
        "Combinazione", "M", "N", "T", "Asup", "Csup", "Ainf", "Cinf", "Acir", "Ccir", "Verifica", "Stampa",
        "IpotesiCompCalc", "IpotesiPeriodo", "n", "Csi", "DiamMinArm", "DiamStaffa", "CoprifLaterale",
        "VerTeoricaFlessione", "ArmatureTaglio", "PercAssorbTaglio", "DiametroStaffe", "DiametroFerriPiegati",
        "AsseNeutroT", "ClasseNTC", "AcciaioNTC", "gamma_c", "gamma_s", "alpha_cc", "MEd", "NEd", "VEd",
        "StaffeDiam", "StaffeBracci", "StaffePasso", "M_SLE", "N_SLE", "CombinazioneSLE", "Ambiente", "DiamBarre",
        "Duttilita", "BarreSup", "BarreInf", "BarreSupCircolare", "BarreInfCircolare", "BarreCircolare",
        "Combinazioni", "SezioneGenerica", "Intestazione"};
    EXPECT_EQ(ChiaviCaso(), attese);
    // A list of diameters holds a number, a check box a choice, a row of bars four whole numbers.
    EXPECT_NO_THROW(LeggiCaso(nlohmann::json::parse(R"({"DiamMinArm": 14, "AsseNeutroT": false,
        "BarreInf": [3, 14, 0, 12], "Classe": "25", "Verifica": "Taglio"})")));
    for (const char* sbagliato : {R"({"DiamMinArm": "14"})", R"({"AsseNeutroT": 1})", R"({"BarreInf": 3})",
                                  R"({"Classe": 25})", R"({"bo": "30"})"})
        EXPECT_THROW(LeggiCaso(nlohmann::json::parse(sbagliato)), ErroreCaso) << sbagliato;
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

// A window whose parts are tied to it is neither copied nor moved; its parts are not copied apart
// from it; a dialog copies whole.
static_assert(!std::is_copy_constructible_v<TFormMain> && !std::is_copy_assignable_v<TFormMain>);
static_assert(!std::is_copy_constructible_v<Sottofinestra<TSchedaNTC>> &&
              !std::is_copy_assignable_v<Sottofinestra<TSchedaNTC>>);
static_assert(std::is_copy_assignable_v<TForm_OpzioniPTF> && std::is_copy_assignable_v<TSchedaNTC>);

}  // namespace
}  // namespace velmor
