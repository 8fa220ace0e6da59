// Sizes so large that the derived depths overflow: the keystroke or the command ends with the
// calculation error, and no infinity is left in the state.
#include "core/stato/didascalie.h"
#include "finestra_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace velmor;
using prova::Finestra;

namespace {

TEST(NumeriFiniti, OverflowingDepthsEndTheHandlerWithTheCalculationError) {
    struct Campo {
        Edit TFormMain::*edit;
        void (TFormMain::*gestore)();
        const char* testo;
    };
    const struct {
        const char* nome;
        int forma;  // item of ComboBox_TipoElemento
        std::vector<Campo> campi;
        bool verifica;  // the last step is "Verifica" rather than the last field's change
        std::string errore;
    } casi[] = {
        {"T: typing a cover", 1,
         {{&TFormMain::Edit_AltAnima, &TFormMain::Edit_AltAnimaChange, "1E308"},
          {&TFormMain::Edit_SpessAla, &TFormMain::Edit_SpessAlaChange, "1E308"},
          {&TFormMain::Edit_CoprifInf, &TFormMain::Edit_CoprifInfChange, "2"}},
         false, "Attenzione: sezione degenere, impossibile calcolare l'altezza utile"},
        {"circle: the ring's cover read by Verifica", 3,
         {{&TFormMain::Edit_Diametro, &TFormMain::Edit_DiametroChange, "1E308"},
          {&TFormMain::Edit_CoprifLong, &TFormMain::Edit_CoprifLongChange, "-1E308"},
          {&TFormMain::Edit_Momento, &TFormMain::Edit_MomentoChange, "10"}},
         true, "Attenzione: sezione degenere, impossibile calcolare il raggio dell'armatura circonferenziale"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        Finestra w;
        w.f.ComboBox_TipoElemento.Seleziona(k.forma);
        ASSERT_TRUE(w.f.Esegui([&] { w.f.ComboBox_TipoElementoChange(); }));
        for (std::size_t i = 0; i < k.campi.size(); ++i) {
            const Campo& c = k.campi[i];
            const bool ultimo = i + 1 == k.campi.size() && !k.verifica;
            EXPECT_EQ(w.Digita(w.f.*c.edit, c.testo, c.gestore), !ultimo);
        }
        if (k.verifica) {
            EXPECT_FALSE(w.Verifica());
        }
        EXPECT_EQ(w.dialoghi.errori, std::vector<std::string>{k.errore});
        EXPECT_TRUE(std::isfinite(w.f.Stato.AltezzaUtile));
        EXPECT_TRUE(std::isfinite(w.f.Stato.RaggioArmCirc));
    }
}

}  // namespace
