// The report entry: its lines, widths, number forms, colours and the format it leaves behind.
#include "relazione_prova.h"
#include "core/stato/errori.h"
#include "report/scrivi_verifica.h"
#include "report/testo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmor;
using prova::Caso;
using prova::FormatoAlla;

namespace {

constexpr auto Circ = didascalia::SezioneCircolare;

DocumentoRelazione Entry(TStatoCalcolo& st, const ControlliRelazione& c = {}, const Separatori& sep = {}) {
    DocumentoRelazione d;
    ScriviVerifica(d, st, c, sep);
    return d;
}

// The symbols of the stress lines, in order ("cs:", "as:", ...).
std::vector<std::string> Tensioni(const DocumentoRelazione& d) {
    std::vector<std::string> r;
    for (const std::string& t : d.Testi()) {
        const std::size_t sigma = t.find("\u03C3");
        if (t.rfind("Sforzo ", 0) != 0 || sigma == std::string::npos) continue;
        r.push_back(t.substr(sigma + 2, t.find(':', sigma) - sigma - 2));
    }
    return r;
}

const std::vector<std::string> RettangoloFlessione{
    "",
    "VERIFICA n\u00B01",
    "",
    "Geometria della sezione",
    "Forma della sezione ............................................ : rettangolare",
    "Larghezza anima .............................................. bo:        30 cm",
    "Altezza Anima ................................................. h:        50 cm",
    "",
    "Materiali",
    "Calcestruzzo    -     Classe ................................ Rck:      30 N/mm\u00B2",
    "                      Tensione Normale Ammiss. ............... \u03C3c:    9,75 N/mm\u00B2",
    "                      Tensione Normale Ammiss. ridotta ...... \u03C3cr:    9,75 N/mm\u00B2",
    "                      Resis. caratterist.a trazione ........ fctk:    1,80 N/mm\u00B2",
    "                      Tensione Tangenz. Amm. .............. TauC0:    0,60 N/mm\u00B2",
    "                      Tensione Tangenz. Amm. .............. TauC1:    1,83 N/mm\u00B2",
    "                      Modulo Elastico Normale  ............... Ec:  31.220 N/mm\u00B2",
    "",
    "Acciaio         -     Tipo ..................................... :       FeB44k",
    "                      Tensione Ammiss. ....................... \u03C3s:  255,00 N/mm\u00B2",
    "                      Modulo Elastico ........................ Es: 206.000 N/mm\u00B2",
    "",
    "                      Coeff. n di omogeneizzazione ............. :        15,00",
    "                      Coeff. csi di omogeneizzazione ........... :         0,00",
    "",
    "Azioni di calcolo",
    "Momento flettente applicato all'asse x baric. della sezione",
    "(positivo se viene compresso il bordo sup. della sezione) ..... M:   100,00 kNm",
    "Sforzo normale applicato nel baric.(posit. se di compress.) ... N:     0,00  kN",
    "Taglio in direz. parallela all'asse y baric. della sezione .... T:     0,00  kN",
    "",
    "Armatura della sezione",
    "Armatura e copriferro superiore: ............... Asup: 10,00 cm\u00B2  Csup: 4,00 cm",
    "Armatura e copriferro inferiore: ............... Ainf: 10,00 cm\u00B2  Cinf: 4,00 cm",
    "",
    "Verifica a PressoTensoFlessione retta",
    "Tipo di verifica: ...................... :                            Flessione",
    "Normativa di riferimento ............... :   Tensioni Ammissibili D.M. 9/1/1996",
    "",
    "Asse neutro (distanza valutata dal bordo compresso)........... yn:   14,49   cm",
    "Sforzo calcestruzzo bordo superiore ......................... \u03C3cs:    7,40 N/mm\u00B2",
    "Sforzo acciaio bordo superiore .............................. \u03C3as:   80,37 N/mm\u00B2",
    "Sforzo acciaio bordo inferiore .............................. \u03C3ai: -241,28 N/mm\u00B2",
    "Sforzo calcestruzzo bordo inferiore ......................... \u03C3ci:    0,00 N/mm\u00B2",
    "",
};

TEST(RelazioneBreve, RectangleInFlessioneLineByLine) {
    TStatoCalcolo st = prova::Verificata(Caso{.M = 100});
    ASSERT_EQ(st.TipoVerifica, didascalia::Flessione);
    const DocumentoRelazione d = Entry(st);
    EXPECT_EQ(d.Testi(), RettangoloFlessione);
}

TEST(RelazioneBreve, BlueUntilTheFirstStressValueBoldNeverOffGreekLettersSmaller) {
    TStatoCalcolo st = prova::Verificata(Caso{.M = 100});
    const DocumentoRelazione d = Entry(st);
    const std::size_t cs = prova::Riga(d, "Sforzo calcestruzzo bordo superiore");
    for (std::size_t i = 1; i < d.Righe().size(); ++i) {
        std::size_t colonna = 0;
        for (const Pezzo& p : d.Righe()[i]) {
            const Formato& f = p.formato;
            for (std::size_t k = colonna; k < colonna + Colonne(p.testo); ++k) {
                const bool blu = i < cs || (i == cs && k < 66);
                ASSERT_EQ(f.colore, blu ? colori_testo::Blu : colori_testo::Nero) << "line " << i << " column " << k;
            }
            EXPECT_TRUE(f.grassetto) << "line " << i;
            EXPECT_EQ(f.font, "Courier New") << "line " << i;
            const bool greca = p.testo == "\u03C3";
            EXPECT_EQ(f.dimensione, greca ? 8 : 10) << "line " << i << ": " << p.testo;
            EXPECT_EQ(f.offsetVerticale, 0) << "line " << i;
            colonna += Colonne(p.testo);
        }
    }
    // The entry leaves black bold 10 pt in force for whatever follows.
    Formato atteso;
    atteso.grassetto = true;
    EXPECT_EQ(d.FormatoCorrente(), atteso);
}

TEST(RelazioneBreve, ValueLinesAreSeventyNineOrEightyColumnsWide) {
    // Units with ², ° and σ are several bytes each; the widths count characters.
    TStatoCalcolo st = prova::VerificataTaglio(Caso{.M = 100}, 100);
    const DocumentoRelazione d = Entry(st, {.estesa = true, .taglio = true});
    for (const std::string& t : d.Testi()) {
        if (t.find(':') == std::string::npos) continue;
        const std::size_t c = Colonne(t);
        EXPECT_TRUE(c == 79 || c == 80) << c << " columns: " << t;
    }
}

TEST(RelazioneBreve, SeparatorsOfTheLocaleAreUsed) {
    TStatoCalcolo st = prova::Verificata(Caso{.M = 100});
    const DocumentoRelazione d = Entry(st, {}, Separatori{".", ","});
    EXPECT_EQ(d.Testo(prova::Riga(d, "(positivo")),
              "(positivo se viene compresso il bordo sup. della sezione) ..... M:   100.00 kNm");
    EXPECT_EQ(d.Testo(prova::Riga(d, "                      Modulo Elastico Normale")),
              "                      Modulo Elastico Normale  ............... Ec:  31,220 N/mm\u00B2");
}

TEST(Geometria, EachShapeListsItsDimensions) {
    struct CasoForma {
        Caso caso;
        std::vector<std::string> righe;
    };
    const std::string forma = "Forma della sezione ............................................ :";
    const std::string bo = "Larghezza anima .............................................. bo:        20 cm";
    const std::string h = "Altezza Anima ................................................. h:        40 cm";
    const std::string b = "Larghezza ala ................................................. b:        80 cm";
    const std::string s = "Spessore ala .................................................. s:        10 cm";
    const std::vector<CasoForma> casi{
        {{.forma = didascalia::SezioneT, .bo = 20, .h = 40, .b = 80, .s = 10, .M = 100},
         {forma + "            T", bo, h, b, s, ""}},
        {{.forma = didascalia::SezioneTRovescia, .bo = 20, .h = 40, .b = 80, .s = 10, .M = -100},
         {forma + "   T rovescia", bo, h, b, s, ""}},
        {{.forma = Circ, .Diam = 40, .Acir = 12, .M = 100},
         {forma + "    circolare",
          "Diametro ................................................... Diam:        40 cm", ""}},
    };
    for (const CasoForma& c : casi) {
        TStatoCalcolo st = prova::Verificata(c.caso);
        EXPECT_EQ(prova::Blocco(Entry(st), "Geometria della sezione"), c.righe) << c.caso.forma;
    }
}

TEST(Armatura, BlankLinesFollowTheLastLineOfTheBlock) {
    const std::string sup = "Armatura e copriferro superiore: ............... Asup: 10,00 cm\u00B2  Csup: 4,00 cm";
    const std::string inf = "Armatura e copriferro inferiore: ............... Ainf: 10,00 cm\u00B2  Cinf: 4,00 cm";
    const std::string csup = "Armatura aggiuntiva e copriferro superiore: .... Asup:  5,00 cm\u00B2  Csup: 4,00 cm";
    const std::string cinf = "Armatura aggiuntiva e copriferro inferiore: .... Ainf:  6,00 cm\u00B2  Cinf: 4,00 cm";
    const std::string ccir = "Armat. circ. uniform. diffusa e copriferro: .... Acir: 12,00 cm\u00B2  Ccir: 5,00 cm";
    struct CasoArmatura {
        const char* nome;
        Caso caso;
        std::vector<std::string> righe;  // after the heading, up to the next heading
        std::vector<std::string> tensioni;
    };
    const std::vector<CasoArmatura> casi{
        {"rectangle, both", {.M = 100}, {sup, inf, ""}, {"cs", "as", "ai", "ci"}},
        {"rectangle, top only", {.Ainf = 0, .M = -100}, {sup, "", ""}, {"cs", "as", "ci"}},
        {"rectangle, bottom only", {.Asup = 0, .M = 100}, {inf, ""}, {"cs", "ai", "ci"}},
        {"circle without ring",
         {.forma = Circ, .Diam = 40, .Asup = 5, .Ainf = 6, .Acir = 0, .Ccir = 5, .M = 100},
         {csup, cinf, "", ""},
         {"cs", "aas", "aai", "ci"}},
        {"circle, all three",
         {.forma = Circ, .Diam = 40, .Asup = 5, .Ainf = 6, .Acir = 12, .Ccir = 5, .M = 100},
         {csup, cinf, ccir, ""},
         {"cs", "aas", "acs", "aci", "aai", "ci"}},
    };
    for (const CasoArmatura& c : casi) {
        TStatoCalcolo st = prova::Verificata(c.caso);
        const DocumentoRelazione d = Entry(st);
        const std::vector<std::string> t = d.Testi();
        const std::size_t da = prova::Riga(d, "Armatura della sezione") + 1;
        const std::size_t a = prova::Riga(d, "Verifica a PressoTensoFlessione retta");
        EXPECT_EQ(std::vector<std::string>(t.begin() + static_cast<long>(da), t.begin() + static_cast<long>(a)),
                  c.righe)
            << c.nome;
        EXPECT_EQ(Tensioni(d), c.tensioni) << c.nome;
    }
}

TEST(Estesa, BendingBlockEndsWithTheNeutralAxisAndRaisesTheFourOfCm4) {
    TStatoCalcolo st = prova::Verificata(Caso{.M = 100});
    const DocumentoRelazione d = Entry(st, {.estesa = true});
    const std::vector<std::string> attese{
        "Area della sezione solo in calcestruzzo: .................. Acalc:  1.500,00 cm\u00B2",
        "Armatura longitudinale complessiva della sezione: .......... Atot:     20,00 cm\u00B2",
        "Area della sezione omogeneizzata in calcestruzzo: ........... Aic:  1.800,00 cm\u00B2",
        "Baricentro della sezione solo in calcestruzzo: .............. yGC:     25,00 cm",
        "Baricentro della sez. omogeneizzata ed integra: .............. yG:     25,00 cm",
        "Momento di inerzia della sez. omogeneizzata ed integra: ......Jic:444.800,00 cm4",
        "Eccentr. del centro di pressione X rispetto al baric. G: ......ex:      1E12 cm",
        "Raggio del nocciolo centrale di inerzia: ......................w1:      9,88 cm",
        "Raggio del nocciolo centrale di inerzia: ......................w2:      9,88 cm",
        "Tipo di verifica: ...................... :                            Flessione",
        "Asse neutro (distanza valutata dal bordo compresso): ......... yn:     14,49 cm",
        "",
    };
    EXPECT_EQ(prova::Blocco(d, "Caratteristiche meccaniche della sezione"), attese);
    // One blank line before the heading: the block leaves the Ainf line without a new line.
    const std::size_t titolo = prova::Riga(d, "Caratteristiche meccaniche");
    EXPECT_EQ(d.Testo(titolo - 1), "");
    EXPECT_EQ(d.Testo(titolo - 2).substr(0, 24), "Armatura e copriferro in");

    const std::size_t jic = prova::Riga(d, "Momento di inerzia");
    const Formato quattro = FormatoAlla(d, jic, 79);
    EXPECT_EQ(quattro.dimensione, 7);
    EXPECT_EQ(quattro.offsetVerticale, 60);
    const Formato dopo = FormatoAlla(d, jic + 1, 0);
    EXPECT_EQ(dopo.dimensione, 10);
    EXPECT_EQ(dopo.offsetVerticale, 0);
}

TEST(Estesa, InertiaInScientificFormOrGroupedToEightyColumns) {
    const std::string label = "Momento di inerzia della sez. omogeneizzata ed integra: ......Jic:";
    const std::vector<std::pair<double, std::string>> casi{
        {1706667, label + "1,70667E06 cm\u2074"},
        {312500, label + "312.500,00 cm\u2074"},
    };
    for (const auto& [jic, riga] : casi) {
        TStatoCalcolo st = prova::Verificata(Caso{.M = 100});
        st.Jic = jic;
        DocumentoRelazione d = Entry(st, {.estesa = true});
        const std::string testo = TestoSemplice(d);
        EXPECT_NE(testo.find("\n" + riga + "\n"), std::string::npos) << jic;
        EXPECT_EQ(Colonne(riga), 80u);
    }
}

TEST(Estesa, ShearAddsTheReactingSectionWithTheStaticMomentAtTauMax) {
    // S = τmax·b·J / T (Jourawski): the static moment printed must be the one at the fibre of τmax,
    // measured from the compressed edge, also when the bottom edge is compressed.
    const std::vector<Caso> casi{
        {.M = 100},
        {.forma = didascalia::SezioneT, .bo = 20, .h = 40, .b = 80, .s = 10, .Asup = 5, .Ainf = 5, .M = -5, .N = 2000},
    };
    for (const Caso& c : casi) {
        TStatoCalcolo st = prova::VerificataTaglio(c, 100);
        const DocumentoRelazione d = Entry(st, {.estesa = true, .taglio = true});
        const std::vector<std::string> blocco = prova::Blocco(d, "Caratteristiche meccaniche della sezione");
        ASSERT_GE(blocco.size(), 6u);
        const std::vector<std::string> coda(blocco.end() - 6, blocco.end());
        const double S = st.TauMax * st.LarghezzaTauMax * st.JGi / (10 * st.T);
        const std::string SGi = "Momento statico della sezione reagente per Tau=TauMax: .. SGi(yt):";
        EXPECT_EQ(coda[0].substr(0, 29), "Area della sezione reagente: ") << c.forma;
        EXPECT_EQ(coda[1].substr(0, 35), "Baricentro della sezione reagente: ");
        EXPECT_EQ(coda[2].substr(0, 66), "Ordinata della sezione per la quale Tau=TauMax: .............. yt:");
        EXPECT_EQ(coda[3], SGi + ADestra(FormaRaggruppata(S, 6, 2) + " cm\u00B3", 14)) << c.forma;
        EXPECT_EQ(coda[4].substr(0, 66), "Momento di inerzia della sezione reagente rispetto a YGi: ... JGi:");
        EXPECT_EQ(coda[5], "");
    }
    // In the bending mode the block has none of them.
    TStatoCalcolo st = prova::VerificataTaglio(casi[0], 100);
    const std::string testo = TestoSemplice(Entry(st, {.estesa = true}));
    EXPECT_EQ(testo.find("reagente"), std::string::npos);
}

TEST(Estesa, SmallEccentricityHasNoNeutralAxisLine) {
    TStatoCalcolo st = prova::Verificata(Caso{.M = 10, .N = 1500});
    ASSERT_EQ(st.TipoVerifica, didascalia::PFPiccolaEcc);
    const std::string testo = TestoSemplice(Entry(st, {.estesa = true}));
    EXPECT_EQ(testo.find("Asse neutro"), std::string::npos);
    EXPECT_NE(testo.find("Tipo di verifica: ...................... :              PF piccola eccentricit\u00E0\n"
                         "\n"
                         "Verifica a PressoTensoFlessione retta"),
              std::string::npos);
    EXPECT_NE(testo.find("   Tensioni Ammissibili D.M. 9/1/1996\nSforzo calcestruzzo bordo superiore"),
              std::string::npos);
}

TEST(Normativa, SteelNameAndCodeLine) {
    struct CasoNormativa {
        std::string normativa, acciaio, rigaAcciaio, rigaNormativa;
    };
    const std::vector<CasoNormativa> casi{
        {"SLE D.M. 14/1/2008", "B450C",
         "Acciaio         -     Tipo ..................................... :        B450C",
         "Normativa di riferimento ............... :                   SLE D.M. 14/1/2008"},
        {"SLE D.M. 14/1/2008", "B450A",
         "Acciaio         -     Tipo ..................................... :        B450A",
         "Normativa di riferimento ............... :                   SLE D.M. 14/1/2008"},
        {"TA D.M. 9/1/1996", "FeB 22 k",
         "Acciaio         -     Tipo ..................................... :       FeB22k",
         "Normativa di riferimento ............... :   Tensioni Ammissibili D.M. 9/1/1996"},
    };
    for (const CasoNormativa& c : casi) {
        TStatoCalcolo st = prova::Verificata(Caso{.M = 100});
        const DocumentoRelazione d = Entry(st, {.normativa = c.normativa, .acciaio = c.acciaio});
        EXPECT_EQ(d.Testo(prova::Riga(d, "Acciaio ")), c.rigaAcciaio);
        EXPECT_EQ(d.Testo(prova::Riga(d, "Normativa di riferimento")), c.rigaNormativa);
    }
}

TEST(Normativa, AnEntryItCannotDescribeIsRefusedBeforeAnythingIsWritten) {
    TStatoCalcolo st = prova::Verificata(Caso{.M = 100});
    TStatoCalcolo senzaVerifica = st;
    senzaVerifica.TipoVerifica = {};
    struct CasoRifiuto {
        TStatoCalcolo* stato;
        ControlliRelazione controlli;
    };
    const std::vector<CasoRifiuto> casi{
        {&st, {.normativa = "SLE D.M. 14/1/2008", .acciaio = "FeB 44 k"}},
        {&senzaVerifica, {}},
    };
    for (const CasoRifiuto& c : casi) {
        DocumentoRelazione d;
        EXPECT_THROW(ScriviVerifica(d, *c.stato, c.controlli), ErroreDidascalia);
        EXPECT_EQ(d.Testi(), std::vector<std::string>{""});
    }
}

TEST(Tensioni, RedOnlyStrictlyAboveTheLimitThenBlackAgain) {
    struct CasoColore {
        const char* simbolo;
        double TStatoCalcolo::*campo;
        double valore;
        bool rosso;
        std::string_view forma = didascalia::SezioneRettangolare;
    };
    // SigmaCr 9.75, fctk 1.8 (set below), SigmaS 255.
    const std::vector<CasoColore> casi{
        {"cs", &TStatoCalcolo::SigmaCSup, 9.75, false},
        {"cs", &TStatoCalcolo::SigmaCSup, 9.76, true},
        {"ci", &TStatoCalcolo::SigmaCInf, -1.8, false},
        {"ci", &TStatoCalcolo::SigmaCInf, -1.81, true},
        {"ci", &TStatoCalcolo::SigmaCInf, 9.76, true},
        {"as", &TStatoCalcolo::SigmaSSup, 255, false},
        {"as", &TStatoCalcolo::SigmaSSup, 255.01, true},
        {"ai", &TStatoCalcolo::SigmaSInf, -255, false},
        {"ai", &TStatoCalcolo::SigmaSInf, -255.01, true},
        {"aas", &TStatoCalcolo::SigmaSSup, -300, true, Circ},
        {"acs", &TStatoCalcolo::SigmaCircSup, 300, true, Circ},
        {"aci", &TStatoCalcolo::SigmaCircInf, -300, true, Circ},
        {"aai", &TStatoCalcolo::SigmaSInf, -300, true, Circ},
    };
    for (const CasoColore& c : casi) {
        Caso caso{.forma = c.forma, .M = 100};
        if (c.forma == Circ) caso = {.forma = Circ, .Diam = 40, .Asup = 5, .Ainf = 6, .Acir = 12, .M = 100};
        TStatoCalcolo st = prova::Verificata(caso);
        st.fctk = 1.8;
        st.SigmaCSup = st.SigmaCInf = 1;
        st.SigmaSSup = st.SigmaSInf = st.SigmaCircSup = st.SigmaCircInf = -100;
        st.*c.campo = c.valore;
        const DocumentoRelazione d = Entry(st);
        const std::vector<std::string> simboli = Tensioni(d);
        const std::size_t primo = prova::Riga(d, "Sforzo calcestruzzo bordo superiore");
        for (std::size_t k = 0; k < simboli.size(); ++k) {
            const bool questo = simboli[k] == c.simbolo;
            const ColoreTesto atteso = questo && c.rosso ? colori_testo::Rosso : colori_testo::Nero;
            EXPECT_EQ(FormatoAlla(d, primo + k, 70).colore, atteso) << c.simbolo << " " << c.valore << " line " << simboli[k];
            if (k > 0) {
                EXPECT_EQ(FormatoAlla(d, primo + k, 0).colore, colori_testo::Nero) << c.simbolo;
            }
        }
    }
}

TEST(Taglio, VerdictColourMessagesAndReinforcementLines) {
    const std::string tres = "Taglio resistente .......................................... Tres:  123,46   kN";
    const std::string tau = "Tensione tang. max ......................................... \u03C4max:";
    const std::string serve = "E' necessario progettare apposite armature a taglio.";
    const std::string staffe = "Armatura staffe ..............................................: staffe \u00D88/20 cm";
    const std::string piegati = "Armatura ferri piegati .......................................:    2 fp \u00D812 / m";
    const std::string soloStaffe = "Armatura ferri piegati .......................................:              --";
    const std::string cambia = "E' necessario cambiare Rck o riprogettare la sezione.";
    struct CasoTaglio {
        const char* nome;
        double tauMax;  // TauC0 0.6, TauC1 1.83 (1.8285714...)
        std::string rigo3, rigo4;
        ColoreTesto colore;
        std::vector<std::string> righe;
    };
    const double tauC1 = 1.4 + 15 / 35.0;
    const std::vector<CasoTaglio> casi{
        {"below TauC0", 0.5, "--", "--", colori_testo::Blu, {tres, tau + "    0,50 N/mm\u00B2", ""}},
        {"equal to TauC0", 0.6, "", "", colori_testo::Blu, {tres, tau + "    0,60 N/mm\u00B2", ""}},
        {"stirrups and bent bars", 1.0, "staffe \u00D88/20 cm", "2 fp \u00D812 / m", colori_testo::Arancio,
         {tres, tau + "    1,00 N/mm\u00B2", serve, staffe, piegati, ""}},
        {"stirrups only", 1.0, "staffe \u00D88/20 cm", "--", colori_testo::Arancio,
         {tres, tau + "    1,00 N/mm\u00B2", serve, staffe, soloStaffe, ""}},
        {"design declined", 1.0, "", "", colori_testo::Arancio, {tres, tau + "    1,00 N/mm\u00B2", serve, ""}},
        {"equal to TauC1", tauC1, "", "", colori_testo::Arancio, {tres, tau + "    1,83 N/mm\u00B2", serve, ""}},
        {"above TauC1", 2.5, "--", "--", colori_testo::Rosso, {tres, tau + "    2,50 N/mm\u00B2", cambia, ""}},
    };
    for (const CasoTaglio& c : casi) {
        TStatoCalcolo st = prova::VerificataTaglio(Caso{.M = 100}, 100);
        st.Tres = 123.456;
        st.TauMax = c.tauMax;
        ASSERT_EQ(st.TauC1, tauC1);
        const DocumentoRelazione d = Entry(st, {.taglio = true, .Rigo3 = c.rigo3, .Rigo4 = c.rigo4});
        const std::vector<std::string> t = d.Testi();
        const std::size_t titolo = prova::Riga(d, "Verifica a Taglio");
        EXPECT_EQ(std::vector<std::string>(t.begin() + static_cast<long>(titolo) + 1, t.end()), c.righe) << c.nome;
        EXPECT_EQ(t[titolo - 1], "") << c.nome;
        EXPECT_EQ(FormatoAlla(d, titolo + 1, 0).colore, colori_testo::Blu) << c.nome;
        EXPECT_EQ(FormatoAlla(d, titolo + 2, 0).colore, colori_testo::Blu) << c.nome;
        EXPECT_EQ(FormatoAlla(d, titolo + 2, 70).colore, c.colore) << c.nome;
        for (std::size_t i = titolo + 3; i + 1 < t.size(); ++i)
            EXPECT_EQ(FormatoAlla(d, i, 0).colore, colori_testo::Nero) << c.nome << ": " << t[i];
    }
}

}  // namespace
