// The windows' tables: each control once, of the kind its member is, its case key one of the case
// file's, its field names those of the status line.
#include "app/caso_file.h"
#include "app/tabella_form_main.h"
#include "dialogs/tabelle_calcolo_aree.h"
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

// A program put back to its fresh state from the tables: after a case, a verification, the NTC tab
// and every dialog used, each control is its row's default, as in a program just made, with the
// Italian separators and with others (the numbers written anew in them).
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
        "BarreSup", "BarreInf", "BarreSupCircolare", "BarreInfCircolare", "BarreCircolare", "Combinazioni",
        "Intestazione"};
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
