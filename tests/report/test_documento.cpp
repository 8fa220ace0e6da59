// The in-memory report view: line rules, the persisting format, emptying, plain text.
#include "report/colonne.h"
#include "report/documento.h"
#include "report/testo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmor;

namespace {

// 'R' is AggiungiRiga, 'T' is ScriviTesto.
struct Passo {
    char op;
    std::string testo;
};

struct CasoRighe {
    const char* nome;
    std::vector<Passo> passi;
    std::vector<std::string> righe;
};

TEST(DocumentoRelazione, AggiungiRigaFillsAnEmptyCurrentLineOrStartsANewOne) {
    const std::vector<CasoRighe> casi{
        {"blank line on a fresh document", {{'R', ""}}, {"", ""}},
        {"text into the empty current line", {{'R', "a"}}, {"a", ""}},
        {"after text, a new non-empty current line", {{'T', "a"}, {'R', "b"}}, {"a", "b"}},
        {"that line keeps growing", {{'T', "a"}, {'R', "b"}, {'T', "c"}}, {"a", "bc"}},
        {"close, then a blank line", {{'T', "a"}, {'R', ""}, {'R', ""}}, {"a", "", ""}},
        {"two headings in a row", {{'R', "a"}, {'R', "b"}}, {"a", "b", ""}},
    };
    for (const CasoRighe& c : casi) {
        DocumentoRelazione d;
        for (const Passo& p : c.passi) {
            if (p.op == 'R')
                d.AggiungiRiga(p.testo);
            else
                d.ScriviTesto(p.testo);
        }
        EXPECT_EQ(d.Testi(), c.righe) << c.nome;
    }
}

TEST(DocumentoRelazione, FormatPersistsAcrossLinesAndEachSetterTouchesOneAttribute) {
    DocumentoRelazione d;
    d.ScriviTesto("a");
    d.ImpostaColore(colori_testo::Blu);
    d.ImpostaGrassetto(true);
    d.AggiungiRiga("b");
    d.AggiungiRiga("");
    d.ImpostaDimensione(8);
    d.ScriviTesto("c");
    d.ImpostaDimensione(10);
    d.ScriviTesto("d");
    d.ScriviTesto("e");

    const Formato predefinito;
    EXPECT_EQ(predefinito.font, "Courier New");
    EXPECT_EQ(predefinito.dimensione, 10);
    EXPECT_EQ(predefinito.colore, colori_testo::Nero);
    EXPECT_FALSE(predefinito.grassetto);
    EXPECT_EQ(predefinito.offsetVerticale, 0);

    Formato blu = predefinito;
    blu.colore = colori_testo::Blu;
    blu.grassetto = true;
    Formato piccolo = blu;
    piccolo.dimensione = 8;
    ASSERT_EQ(d.Righe().size(), 3u);
    EXPECT_EQ(d.Righe()[0], (Riga{{"a", predefinito}}));
    EXPECT_EQ(d.Righe()[1], (Riga{{"b", blu}}));
    // Runs of one format merge, as in a rich-text view.
    EXPECT_EQ(d.Righe()[2], (Riga{{"c", piccolo}, {"de", blu}}));
}

TEST(DocumentoRelazione, ApicePediceSetsOnlyTheVerticalOffset) {
    const std::vector<std::pair<int, int>> casi{{0, 60}, {1, -60}, {2, 0}, {7, 0}, {-1, 0}};
    for (const auto& [tipo, atteso] : casi) {
        DocumentoRelazione d;
        d.ImpostaDimensione(7);
        d.ImpostaOffsetVerticale(tipo == 0 ? -60 : 60);  // so that every kind must move it
        d.ImpostaApicePedice(tipo);
        EXPECT_EQ(d.FormatoCorrente().offsetVerticale, atteso) << "kind " << tipo;
        EXPECT_EQ(d.FormatoCorrente().dimensione, 7) << "kind " << tipo;
    }
}

TEST(DocumentoRelazione, SvuotaLeavesOneEmptyLineInTheViewsDefaultFormat) {
    Formato proprio;
    proprio.font = "Liberation Mono";
    proprio.dimensione = 11;
    DocumentoRelazione d(proprio);
    d.ImpostaColore(colori_testo::Rosso);
    d.ImpostaGrassetto(true);
    d.ImpostaApicePedice(0);
    d.AggiungiRiga("x");
    d.ScriviTesto("y");
    d.Svuota();
    EXPECT_EQ(d.Testi(), std::vector<std::string>{""});
    d.ScriviTesto("z");
    EXPECT_EQ(d.Righe()[0], (Riga{{"z", proprio}}));
}

TEST(Colonne, CountCharactersNotBytes) {
    EXPECT_EQ(Colonne("\u03C3c: \u00B0 cm\u00B2 \u00E0"), 11u);
    EXPECT_EQ(ADestra("1,00 N/mm\u00B2", 14), "    1,00 N/mm\u00B2");
    EXPECT_EQ(ASinistra("n\u00B0", 4), "n\u00B0  ");
    EXPECT_EQ(ADestra("troppo lungo", 4), "troppo lungo");
    // A broken sequence still counts one column per stray byte, never zero.
    EXPECT_EQ(Colonne("a\xC3"), 2u);
}

TEST(TestoSemplice, RaisedAndLoweredDigitsBecomeUnicodeDigitsAndLinesJoinWithNewline) {
    DocumentoRelazione d;
    d.ScriviTesto("J: 1,00 cm");
    d.ImpostaApicePedice(0);
    d.ScriviTesto("4");
    d.AggiungiRiga("");
    d.ScriviTesto("10");
    d.ImpostaApicePedice(2);
    d.ScriviTesto(" \u03C3\u03C4\u03BE x");
    d.ImpostaApicePedice(1);
    d.ScriviTesto("2a");
    d.AggiungiRiga("");
    EXPECT_EQ(TestoSemplice(d), "J: 1,00 cm\u2074\n\u00B9\u2070 \u03C3\u03C4\u03BE x\u2082a\n");
}

}  // namespace
