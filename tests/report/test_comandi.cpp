// "Stampa" and "Canc": header, numbering, emptying on confirmation.
#include "relazione_prova.h"
#include "core/stato/errori.h"
#include "report/comandi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmor;
using prova::Caso;
using prova::FormatoAlla;

namespace {

// Scripted dialogs: each question is recorded in domande and answered with risposta, yes unless a
// test changes it. A warning or an error box fails the test but does not stop it, since
// ADD_FAILURE is not fatal.
struct Risposte : Dialoghi {
    bool risposta = true;
    std::vector<std::string> domande;
    void Avviso(const std::string&) override { ADD_FAILURE() << "no warning expected"; }
    bool Domanda(const std::string& t) override {
        domande.push_back(t);
        return risposta;
    }
    void Errore(const std::string&) override { ADD_FAILURE() << "no error expected"; }
};

// GoogleTest builds a new fixture for each test, so state, report and controls never carry over
// from one test to the next.
class Comandi : public ::testing::Test {
protected:
    TStatoCalcolo st = prova::Verificata(Caso{.M = 100});
    DocumentoRelazione d;
    ControlliRelazione controlli;

    // Verificata leaves the counter at 1, but StampaVerifica advances it itself: starting from 0,
    // the first print gives entry 1.
    void SetUp() override { st.NumVerifica = 0; }
    void Stampa() { StampaVerifica(d, st, controlli); }
};

TEST_F(Comandi, FirstStampaWritesTheHeaderAndTheFirstEntryStartsInItsSize) {
    Stampa();
    EXPECT_EQ(st.NumVerifica, 1);
    const std::string regola(79, '-');
    const std::vector<std::string> t = d.Testi();
    // Fatal on purpose: with fewer than five lines, t.begin() + 5 below would run past the end.
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 5),
              (std::vector<std::string>{regola, "                    Velmor", regola, "", "VERIFICA n\u00B01"}));

    // The first rule in the view's default format, the rest of the header blue bold 12 pt.
    EXPECT_EQ(FormatoAlla(d, 0, 0), Formato{});
    Formato titolo;
    titolo.colore = colori_testo::Blu;
    titolo.grassetto = true;
    titolo.dimensione = 12;
    EXPECT_EQ(FormatoAlla(d, 1, 0), titolo);
    // The rule has 79 dashes, so column 78 is its last one: the title format must hold to the end
    // of the header.
    EXPECT_EQ(FormatoAlla(d, 2, 78), titolo);

    // 12 pt up to the first Greek letter, then 10 pt text.
    const std::size_t sigmaC = prova::Riga(d, "                      Tensione Normale Ammiss. ....");
    EXPECT_EQ(FormatoAlla(d, 4, 0), titolo);
    // The line above must have text, because FormatoAlla reports a failure on an empty line.
    EXPECT_EQ(FormatoAlla(d, sigmaC - 1, 0).dimensione, 12);
    EXPECT_EQ(FormatoAlla(d, sigmaC, 62).dimensione, 12);
    // A single column of 8 pt stands between the last 12 pt column, 62, and the 10 pt text from 64
    // on.
    EXPECT_EQ(FormatoAlla(d, sigmaC, 63).dimensione, 8);
    EXPECT_EQ(FormatoAlla(d, sigmaC, 64).dimensione, 10);
}

TEST_F(Comandi, LaterEntriesAreNumberedOnWithoutHeaderAndRepeatTheSameData) {
    Stampa();
    // Taken before the second print: it is the index of the blank line closing entry 1, so the
    // next title is expected at fine1 + 1.
    const std::size_t fine1 = d.Righe().size() - 1;
    Stampa();
    EXPECT_EQ(st.NumVerifica, 2);
    const std::vector<std::string> t = d.Testi();
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string(79, '-')), 2);
    // One blank line between the entries; the second starts at the 10 pt left by the first.
    EXPECT_EQ(t[fine1], "");
    EXPECT_EQ(t[fine1 + 1], "VERIFICA n\u00B02");
    EXPECT_EQ(FormatoAlla(d, fine1 + 1, 0).dimensione, 10);
    const std::vector<std::string> prima(t.begin() + 5, t.begin() + static_cast<long>(fine1) + 1);
    const std::vector<std::string> seconda(t.begin() + static_cast<long>(fine1) + 2, t.end());
    EXPECT_EQ(prima, seconda);
}

TEST_F(Comandi, CancYesEmptiesAndTheNextStampaStartsAFreshReport) {
    Stampa();
    Stampa();
    Risposte si;
    EXPECT_TRUE(CancellaStampe(d, st, si));
    EXPECT_EQ(si.domande, std::vector<std::string>{"Sei sicuro di voler cancellare le stampe registrate?"});
    // An emptied report still has one line, the empty one.
    EXPECT_EQ(d.Testi(), std::vector<std::string>{""});
    EXPECT_EQ(st.NumVerifica, 0);

    // Same runs and formats as the first report after start, header included.
    Stampa();
    DocumentoRelazione nuovo;
    TStatoCalcolo altro = prova::Verificata(Caso{.M = 100});
    altro.NumVerifica = 0;
    StampaVerifica(nuovo, altro, controlli);
    // Righe compares formats as well as text, so a size left over from the erased entries would
    // show here.
    EXPECT_EQ(d.Righe(), nuovo.Righe());
    EXPECT_EQ(st.NumVerifica, 1);
}

TEST_F(Comandi, CancNoChangesNothing) {
    Stampa();
    Stampa();
    // Riga is the line type here; the search function keeps its prova:: prefix so that the two
    // names stay apart.
    const std::vector<Riga> prima = d.Righe();
    const Formato formato = d.FormatoCorrente();
    Risposte no;
    no.risposta = false;
    EXPECT_FALSE(CancellaStampe(d, st, no));
    EXPECT_EQ(no.domande.size(), 1u);
    EXPECT_EQ(d.Righe(), prima);
    EXPECT_EQ(d.FormatoCorrente(), formato);
    EXPECT_EQ(st.NumVerifica, 2);
    Stampa();
    // Riga matches only the start of a line, so the whole text is compared too: "n°30" would also
    // match the search.
    EXPECT_EQ(d.Testo(prova::Riga(d, "VERIFICA n\u00B03")), "VERIFICA n\u00B03");
}

TEST_F(Comandi, ARefusedEntryLeavesCounterAndReportAsTheyWere) {
    const struct {
        const char* nome;
        void (*guasta)(TStatoCalcolo&, ControlliRelazione&);
        bool didascalia;  // ErroreDidascalia, otherwise ErroreCalcolo
        std::string messaggio;
    } casi[] = {
        {"no shape", [](TStatoCalcolo& s, ControlliRelazione&) { s.TipoSezione = {}; }, true,
         "Forma della sezione non impostata"},
        // A bending verification, then the circle and the shear mode picked by refreshes that a bad
        // text stopped before they emptied the results: no static moment at yt to print.
        {"shear entry without shear results",
         [](TStatoCalcolo& s, ControlliRelazione& c) {
             s.TipoSezione = FormaSezione::Circolare;
             s.Raggio = 0;
             c.taglio = true;
         },
         false, MessaggioTaglioNonDisponibile},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        // Each case spoils its own copies, with the counter at 0 and a new report, so the cases
        // don't affect one another.
        TStatoCalcolo s = st;
        ControlliRelazione c = controlli;
        DocumentoRelazione doc;
        k.guasta(s, c);
        try {
            StampaVerifica(doc, s, c);
            // Reached only when the print was not refused.
            ADD_FAILURE();
        } catch (const ErroreDidascalia& e) {
            // The exception type is part of the expectation, so each handler checks the flag
            // before the message.
            EXPECT_TRUE(k.didascalia);
            EXPECT_EQ(e.what(), k.messaggio);
        } catch (const ErroreCalcolo& e) {
            EXPECT_FALSE(k.didascalia);
            EXPECT_EQ(e.what(), k.messaggio);
        }
        EXPECT_EQ(s.NumVerifica, 0);
        // Not even the header may remain from a refused first entry.
        EXPECT_EQ(doc.Testi(), std::vector<std::string>{""});
        EXPECT_EQ(doc.FormatoCorrente(), Formato{});
    }
}

}  // namespace
