// Input that cannot be a section, or coefficients out of range, are refused by every command with
// the same message: "Verifica" in bending and in shear, "Progetta", the NTC checks and each row of
// the combinations table.
#include "app/form_main.h"
#include "core/stato/controllo_dati.h"
#include "finestra_prova.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmor {
namespace {

namespace m = messaggio_dati;
using prova::Finestra;

// Which commands refuse: csi is read only in bending, n on the NTC tab only by the crack check. A
// combinations row enters the case into a program of its own through the options dialog, whose OK
// refuses both.
enum Comandi : unsigned { PTF = 1, Taglio = 2, Progetto = 4, NTC = 8, RigaNTC = 16, Tutti = 31 };

// One input for the commands to judge. imposta enters it into a window that Trave has already
// filled, so it changes just what it is about. comandi is a bit mask of the commands expected to
// refuse; a command whose bit is missing is expected to complete, so a mask claims both things.
// Tutti is 31 = 1 + 2 + 4 + 8 + 16.
struct Dato {
    const char* nome;
    std::function<void(Finestra&)> imposta;
    std::string messaggio;
    unsigned comandi = Tutti;
};

void Forma(Finestra& w, const char* forma) {
    w.Scegli(w.f.ComboBox_TipoElemento, forma, &TFormMain::ComboBox_TipoElementoChange);
}
// The field is a pointer to member, so a table row can name it before any window exists. The
// handler is the web width's whichever field is written.
void Campo(Finestra& w, Edit TFormMain::*campo, const char* testo) {
    Edit& e = w.f.*campo;
    e.Text = testo;
    w.f.Esegui([&] { w.f.Edit_LarghAnimaChange(); });  // a full refresh, as any geometry field's
}

const Dato Dati[] = {
    {"bo 0", [](Finestra& w) { Campo(w, &TFormMain::Edit_LarghAnima, "0"); }, m::LarghezzaAnima},
    {"bo negative", [](Finestra& w) { Campo(w, &TFormMain::Edit_LarghAnima, "-30"); }, m::LarghezzaAnima},
    {"h 0", [](Finestra& w) { Campo(w, &TFormMain::Edit_AltAnima, "0"); }, m::AltezzaAnima},
    {"T flange narrower than the web",
     [](Finestra& w) {
         // The flange of 20 cm is set against the 30 cm web of the worked rectangle. The shape is
         // chosen before its own field is written, as in the other rows that need another shape.
         Forma(w, "Sezione a T");
         Campo(w, &TFormMain::Edit_LarghAla, "20");
     },
     m::LarghezzaAla},
    {"inverted T, negative flange depth",
     [](Finestra& w) {
         Forma(w, "Sezione a T rovescia");
         Campo(w, &TFormMain::Edit_SpessAla, "-2");
     },
     m::SpessoreAla},
    {"circle of no diameter",
     [](Finestra& w) {
         Forma(w, "Sezione Circolare");
         Campo(w, &TFormMain::Edit_Diametro, "0");
     },
     m::Diametro},
    {"Asup -10", [](Finestra& w) { Campo(w, &TFormMain::Edit_ArmSuperiore, "-10"); }, m::ArmSuperiore},
    {"Ainf -10", [](Finestra& w) { Campo(w, &TFormMain::Edit_ArmInferiore, "-10"); }, m::ArmInferiore},
    {"Acir negative",
     [](Finestra& w) {
         Forma(w, "Sezione Circolare");
         // A good diameter first, so that the negative steel area is the one thing wrong and its
         // message is the one expected.
         Campo(w, &TFormMain::Edit_Diametro, "50");
         Campo(w, &TFormMain::Edit_ArmLong, "-1");
     },
     m::ArmCircolare},
    {"Csup negative", [](Finestra& w) { Campo(w, &TFormMain::Edit_CoprifSup, "-1"); }, m::CoprifSup},
    {"Csup at the depth", [](Finestra& w) { Campo(w, &TFormMain::Edit_CoprifSup, "50"); }, m::CoprifSup},
    {"Csup 0 under steel", [](Finestra& w) { Campo(w, &TFormMain::Edit_CoprifSup, "0"); }, m::CoprifSup},
    {"Cinf beyond the depth", [](Finestra& w) { Campo(w, &TFormMain::Edit_CoprifInf, "60"); }, m::CoprifInf},
    {"ring at the centre",
     [](Finestra& w) {
         Forma(w, "Sezione Circolare");
         Campo(w, &TFormMain::Edit_Diametro, "50");
         // Half the diameter of 50: the ring of bars would have the radius 50/2 - 25 = 0.
         Campo(w, &TFormMain::Edit_CoprifLong, "25");
     },
     m::CoprifCircolare},
    {"n 1e-300", [](Finestra& w) { w.f.Form_OpzioniPTF.Edit_CoeffOmog.Text = "1E-300"; }, m::CoeffOmog,
     PTF | Taglio | Progetto | RigaNTC},
    {"Csi 5", [](Finestra& w) { w.f.Form_OpzioniPTF.Edit_CoeffCsi.Text = "5"; }, m::Csi, PTF | Progetto | RigaNTC},
};

// The worked rectangle with actions for every command.
void Trave(Finestra& w) {
    // Rows with no action are refused earlier with a message of their own, so the worked case
    // gives an action to bending, shear and cracking; a refusal then comes from the input under
    // test.
    w.Rettangolo30x50();
    w.Digita(w.f.Edit_Momento, "30", &TFormMain::Edit_MomentoChange);
    w.Digita(w.f.Edit_Taglio, "50", &TFormMain::Edit_TaglioChange);
    w.f.SchedaNTC->Edit_MEd.Text = "30";
    w.f.SchedaNTC->Edit_VEd.Text = "50";
    w.f.SchedaNTC->Edit_MSLE.Text = "20";
}

// The command's outcome and its last message.
struct Esito {
    EsitoComando esito;
    std::string messaggio;
};

// Takes the last warning box, or an empty text when none was shown. The tests empty the list of
// boxes after the setup, so the message found here belongs to the command.
Esito Ultimo(const Finestra& w) {
    return {w.f.UltimoEsito, w.dialoghi.avvisi.empty() ? std::string() : w.dialoghi.avvisi.back()};
}

// A refusal must also leave nothing behind that could pass for a result: the panel's first row
// stays empty and the entry cannot be printed.
Esito VerificaPTF(Finestra& w) {
    w.f.Esegui([&] { w.f.Button_VerificaClick(); });
    if (w.f.UltimoEsito == EsitoComando::Rifiutato) {
        EXPECT_EQ(w.f.Edit_Rigo1.Text, "");
        EXPECT_FALSE(w.f.Button_Stampa.Enabled);
    }
    return Ultimo(w);
}
// Shear is chosen here, after the input has been entered, so the same table row serves both
// verifications of the first tab.
Esito VerificaTaglio(Finestra& w) {
    w.f.ScegliTaglio();
    w.f.Esegui([&] { w.f.Button_VerificaClick(); });
    return Ultimo(w);
}
Esito Progetta(Finestra& w) {
    // The design writes the bottom steel into its field; the text kept from before shows that a
    // refused design wrote nothing.
    const std::string prima = w.f.Edit_ArmInferiore.Text;
    w.f.Esegui([&] { w.f.Button_ProgettaClick(); });
    if (w.f.UltimoEsito == EsitoComando::Rifiutato) {
        EXPECT_EQ(w.f.Edit_ArmInferiore.Text, prima);
    }
    return Ultimo(w);
}
Esito VerificaNTC(Finestra& w) {
    w.f.Esegui([&] { w.f.SchedaNTC->Button_VerificaNTCClick(); });
    if (w.f.UltimoEsito == EsitoComando::Rifiutato) {
        EXPECT_FALSE(w.f.SchedaNTC->Risultato());
    }
    return Ultimo(w);
}
// Runs one combination with the same 30 and 50 as Trave and reads outcome and message from that
// row's result, not from the window. Without exactly one result it returns Nessuno, which matches
// neither expected outcome, so the test fails instead of reading a missing element.
Esito RigaCombinazioni(Finestra& w) {
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    t.Righe = {{"C1", "30", "0", "50"}};
    t.Button_VerificaTutteClick();
    if (t.Risultati.size() != 1) return {EsitoComando::Nessuno, ""};
    const EsitoCombinazione& e = t.Risultati[0];
    return {e.esito, e.messaggi.empty() ? std::string() : e.messaggi.back()};
}
Esito RigaCombinazioniNTC(Finestra& w) {
    TSchedaCombinazioni& t = *w.f.SchedaCombinazioni;
    t.Righe = {{"C1", "30", "0", "50"}};
    t.VerificaTutteNTC();
    if (t.RisultatiNTC.size() != 1) return {EsitoComando::Nessuno, ""};
    const EsitoCombinazioneNTC& e = t.RisultatiNTC[0];
    return {e.esito, e.messaggi.empty() ? std::string() : e.messaggi.back()};
}

// Pairs each command with the bit it answers to. The plain combinations row shares the bit of
// bending, as it refuses the same inputs. The NTC row has a bit of its own because it refuses n
// and csi, which the NTC tab's command lets through.
const struct {
    const char* nome;
    unsigned comando;
    Esito (*esegui)(Finestra&);
} Comandi_[] = {
    {"Verifica", PTF, VerificaPTF},
    {"Verifica, taglio", Taglio, VerificaTaglio},
    {"Progetta", Progetto, Progetta},
    {"Verifica NTC", NTC, VerificaNTC},
    {"Combinazioni: Verifica tutte", PTF, RigaCombinazioni},
    {"Combinazioni: Verifica tutte NTC", RigaNTC, RigaCombinazioniNTC},
};

// Runs every input against every command. For "Csi 5" the mask is 1 + 4 + 16 = 21: it has no bit
// in common with shear (2) or with the NTC check (8), so those two must complete, and the others
// must refuse.
TEST(RifiutiDati, EveryCommandRefusesWhatCannotBeASectionWithTheFieldsMessage) {
    for (const Dato& d : Dati) {
        for (const auto& c : Comandi_) {
            SCOPED_TRACE(std::string(d.nome) + " / " + c.nome);
            // A new window for each pair: choosing shear or designing the steel changes the
            // window, and the next command would start from that.
            Finestra w;
            Trave(w);
            d.imposta(w);
            // Drops whatever the setup showed, so that the boxes read afterwards come from the
            // command.
            w.dialoghi.Svuota();
            const Esito e = c.esegui(w);
            if (d.comandi & c.comando) {
                EXPECT_EQ(e.esito, EsitoComando::Rifiutato);
                EXPECT_EQ(e.messaggio, d.messaggio);
                // A refusal is a warning; an error box would mean that the command broke off on an
                // exception instead.
                EXPECT_TRUE(w.dialoghi.errori.empty());
            } else {
                EXPECT_EQ(e.esito, EsitoComando::Completato);
            }
        }
    }
}

// The counterpart of the refusals, with values on the good side of the limits. The mask and the
// message of these rows are not read: all the commands must complete.
TEST(RifiutiDati, OrdinaryInputsStillPassEveryCommand) {
    const Dato buoni[] = {
        {"rectangle", [](Finestra&) {}, ""},
        {"T", [](Finestra& w) { Forma(w, "Sezione a T"); }, ""},
        {"T flange as wide as the web",
         [](Finestra& w) {
             Forma(w, "Sezione a T");
             // As wide as the 30 cm web, the flange is still accepted; the 20 cm one of the other
             // table is not.
             Campo(w, &TFormMain::Edit_LarghAla, "30");
         },
         ""},
        {"inverted T", [](Finestra& w) { Forma(w, "Sezione a T rovescia"); }, ""},
        {"circle",
         [](Finestra& w) {
             Forma(w, "Sezione Circolare");
             Campo(w, &TFormMain::Edit_Diametro, "50");
         },
         ""},
        {"csi 0,5", [](Finestra& w) { w.f.Form_OpzioniPTF.Edit_CoeffCsi.Text = "0,5"; }, ""},
        {"n 100", [](Finestra& w) { w.f.Form_OpzioniPTF.Edit_CoeffOmog.Text = "100"; }, ""},
    };
    for (const Dato& d : buoni) {
        for (const auto& c : Comandi_) {
            SCOPED_TRACE(std::string(d.nome) + " / " + c.nome);
            Finestra w;
            Trave(w);
            d.imposta(w);
            w.dialoghi.Svuota();
            EXPECT_EQ(c.esegui(w).esito, EsitoComando::Completato);
        }
    }
}

// With no top steel a top cover of 0 concerns no bar, so the verification accepts it. The design
// refuses it, and the same cover with steel present is refused by both.
TEST(RifiutiDati, ACoverAtTheEdgeOfAnEmptySideIsVerifiedButNotDesignedFrom) {
    Finestra w;
    Trave(w);
    Campo(w, &TFormMain::Edit_ArmSuperiore, "0");
    Campo(w, &TFormMain::Edit_CoprifSup, "0");
    w.dialoghi.Svuota();
    EXPECT_EQ(VerificaPTF(w).esito, EsitoComando::Completato);
    const Esito e = Progetta(w);
    EXPECT_EQ(e.esito, EsitoComando::Rifiutato);
    EXPECT_EQ(e.messaggio, m::CoprifSup);
}

TEST(RifiutiDati, TheBarByBarDesignRefusesANegativeLateralCover) {
    Finestra w;
    Trave(w);
    // Written straight into the saved value, past the dialog that would otherwise read it.
    w.f.Form_OpzioniPTF.SalvCoprifLaterale = -1;  // as a record kept from before the rule
    w.dialoghi.Svuota();
    const Esito e = Progetta(w);
    EXPECT_EQ(e.esito, EsitoComando::Rifiutato);
    EXPECT_EQ(e.messaggio, m::CoprifLaterale);
}

TEST(RifiutiDati, TheSpecifiedRefusalsComeFirst) {
    // With no actions or no steel, the first tab's own messages, whatever else is wrong.
    Finestra w;
    // The rectangle without Trave, so that M and N are still missing. Each step then removes one
    // obstacle: the missing actions hide the zero width, and once M is 30 the missing steel hides
    // it too.
    w.Rettangolo30x50();
    Campo(w, &TFormMain::Edit_LarghAnima, "0");
    w.dialoghi.Svuota();
    EXPECT_EQ(VerificaPTF(w).messaggio, "Attenzione: definire i valori delle azioni di calcolo M ed N");
    w.Digita(w.f.Edit_Momento, "30", &TFormMain::Edit_MomentoChange);
    Campo(w, &TFormMain::Edit_ArmSuperiore, "0");
    Campo(w, &TFormMain::Edit_ArmInferiore, "0");
    EXPECT_EQ(VerificaPTF(w).messaggio, "Attenzione: definire i valori delle armature sup. e inf.");
    // The design does not ask for steel to start from, so here the width is reported at once.
    EXPECT_EQ(Progetta(w).messaggio, m::LarghezzaAnima);
}

// The NTC command completes because n matters to one block of three: the crack result is absent
// and its error is kept and shown in its verdict row, while bending has no error.
TEST(RifiutiDati, AnNOutOfRangeLeavesTheNTCCrackCheckWithItsMessage) {
    Finestra w;
    Trave(w);
    w.f.Form_OpzioniPTF.Edit_CoeffOmog.Text = "1E-300";
    w.dialoghi.Svuota();
    EXPECT_EQ(VerificaNTC(w).esito, EsitoComando::Completato);
    const auto& r = w.f.SchedaNTC->Risultato();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->verifica.fessurazione);
    EXPECT_EQ(r->verifica.erroreFessurazione, m::CoeffOmog);
    EXPECT_EQ(w.f.SchedaNTC->Rigo_EsitoFess.campo.Text, m::CoeffOmog);
    EXPECT_TRUE(r->verifica.erroreFlessione.empty());
}

}  // namespace
}  // namespace velmor
