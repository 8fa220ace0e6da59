// velmor-cli's panels come from the main window's table: its keys are the rows of the panel, in
// their order, and each shows its control.
#include "app/tabella_form_main.h"
#include "cli/uscita.h"
#include "graphics/canvas_registrato.h"

#include <gtest/gtest.h>

namespace velmor::cli {
namespace {

// Runs one case through the program, presses the check button, then compares the JSON of the two
// panels with the form's table and controls. Chiavi gives the keys in the order the JSON holds
// them, so comparing them with the row names catches a missing, extra or misplaced row.
std::vector<std::string> Chiavi(const nlohmann::ordered_json& j) {
    std::vector<std::string> v;
    for (const auto& [k, valore] : j.items()) v.push_back(k);
    return v;
}

TEST(Pannelli, SonoLeRigheDellaTabella) {
    CanvasRegistrato area;
    Programma p(area);
    Caso caso = LeggiCaso(nlohmann::json::parse(R"({"bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10,
                                                    "Cinf": 4, "M": 100})"));
    const bool inserito = p.Inserisci(caso);
    // The click comes before both results are taken, since they are compared with what the
    // controls show after it.
    p.FormMain.Esegui([&] { p.FormMain.Button_VerificaClick(); });
    const auto verifica = RisultatoVerifica(p, inserito);
    const auto progetto = RisultatoProgetto(p, inserito);
    for (const auto& [pannello, j] : {std::pair{Pannello::Risultati, verifica["pannello"]},
                                      std::pair{Pannello::Armature, progetto["armature"]}}) {
        std::vector<std::string> nomi;
        for (const auto* r : RigheDelPannello(TabellaFormMain(), pannello)) {
            nomi.push_back(r->nome);
            const auto& valore = j[r->nome];
            // An edit's value is either a plain string or an object with its text under "testo"; a
            // row without an Edit is read as a Label.
            if (const Edit* e = Controllo<Edit>(*r, p.FormMain))
                EXPECT_EQ(valore.is_object() ? valore["testo"].get<std::string>() : valore.get<std::string>(), e->Text);
            else
                EXPECT_EQ(valore.get<std::string>(), Controllo<Label>(*r, p.FormMain)->Caption);
        }
        // Without this, a panel with no rows would match an empty object and pass.
        EXPECT_FALSE(nomi.empty());
        EXPECT_EQ(Chiavi(j), nomi);
    }
    EXPECT_FALSE(verifica["pannello"]["Edit_Rigo1"]["testo"].get<std::string>().empty());
}

}  // namespace
}  // namespace velmor::cli
