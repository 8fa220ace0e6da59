// Results on the first tab's panel: the shear verification's colours, "--" rows, the designed
// stirrups and bent bars, and the designed areas in the reinforcement fields, in the program's
// separators.
#include "app/campi_progetto.h"
#include "app/righe_taglio.h"

#include <gtest/gtest.h>

#include <string>

namespace velmor {
namespace {

void Uguale(const RigaRisultato& r, const std::string& testo, bool abilitato) {
    EXPECT_EQ(r.testo, testo);
    EXPECT_EQ(r.abilitato, abilitato);
    EXPECT_EQ(r.colore, ColoreCampo::Finestra);
}

TEST(RigheTaglio, EachVerdictAndWhatWasDesigned) {
    const Separatori sep = SeparatoriItaliani();
    EsitoVerificaTaglio e;
    RigheVerificaTaglio r = RigheDiVerificaTaglio(e, sep);  // below TauC0
    EXPECT_EQ(r.coloreRigo2, ColoreCampo::Finestra);
    Uguale(r.Rigo3, "--", false);
    Uguale(r.Rigo4, "--", false);

    e.giudizio = GiudizioTaglio::Insufficiente;
    r = RigheDiVerificaTaglio(e, sep);
    EXPECT_EQ(r.coloreRigo2, ColoreCampo::Rosso);
    Uguale(r.Rigo3, "--", false);
    Uguale(r.Rigo4, "--", false);

    // Declined, or stopped by an option before the stirrups: the rows stay empty.
    e.giudizio = GiudizioTaglio::ArmatureNecessarie;
    r = RigheDiVerificaTaglio(e, sep);
    EXPECT_EQ(r.coloreRigo2, ColoreCampo::Arancio);
    Uguale(r.Rigo3, "", true);
    Uguale(r.Rigo4, "", true);

    e.progettate = true;
    e.staffe = StaffeProgettate{8, 33};
    r = RigheDiVerificaTaglio(e, sep);
    Uguale(r.Rigo3, "staffe \u00d88/33 cm", true);
    Uguale(r.Rigo4, "", true);  // the bent bars' diameter did not read
    e.senzaPiegati = true;
    Uguale(RigheDiVerificaTaglio(e, sep).Rigo4, "--", false);

    e.senzaPiegati = false;
    e.staffe = StaffeProgettate{10, 11};
    e.piegati = PiegatiProgettati{9, 12};
    r = RigheDiVerificaTaglio(e, sep);
    Uguale(r.Rigo3, "staffe \u00d810/11 cm", true);
    Uguale(r.Rigo4, "9 fp \u00d812 / m", true);
    e.staffe = StaffeProgettate{6.5, 20};
    EXPECT_EQ(RigheDiVerificaTaglio(e, {".", ","}).Rigo3.testo, "staffe \u00d86.5/20 cm");
}

TEST(RigheTaglio, TresAndTauMaxInTheirForms) {
    TStatoCalcolo st;
    st.Tres = 1234.567;
    st.TauMax = 0.61234;
    const RigheTauMax r = RigheDiTauMax(st, SeparatoriItaliani());
    EXPECT_EQ(r.Rigo1, "1.234,57");
    EXPECT_EQ(r.Rigo2, "0,612");
}

// No thousands separator: a field does not read it back.
TEST(CampiProgetto, DesignedAreaInItsFieldsForm) {
    EXPECT_EQ(TestoArea({1234.5, 2}, SeparatoriItaliani()), "1234,50");
    EXPECT_EQ(TestoArea({1234.5, 2}, {".", ","}), "1234.50");
    EXPECT_EQ(TestoArea({6.7859, 4}, SeparatoriItaliani()), "6,7859");
}

}  // namespace
}  // namespace velmor
