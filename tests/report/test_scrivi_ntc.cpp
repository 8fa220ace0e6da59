// The NTC 2018 report entry read line by line: layout, values, colours, numbering, the shear and
// crack blocks.
#include "relazione_prova.h"
#include "report/scrivi_ntc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmor;
using velmor::prova::FormatoAlla;

namespace {

// 30 × 50, 10 cm² at 4 cm on each side, C25/30, B450C.
VerificaNTC Trave(double MEd, double NEd) {
    VerificaNTC v;
    v.sezione.forma = FormaSezione::Rettangolare;
    v.sezione.bo = 30;
    v.sezione.h = 50;
    v.sezione.Asup = v.sezione.Ainf = 10;
    v.sezione.Csup = v.sezione.Cinf = 4;
    v.materiali = ntc::MaterialiDa("C25/30", "B450C");
    v.MEd = MEd;
    v.NEd = NEd;
    v.flessione = ntc::VerificaFlessione(v.sezione, v.materiali, MEd, NEd, SeparatoriItaliani());
    return v;
}

DocumentoRelazione Voce(const VerificaNTC& v) {
    DocumentoRelazione d;
    TStatoCalcolo st;
    StampaVerificaNTC(d, st, v, SeparatoriItaliani());
    return d;
}

std::string Dopo(const DocumentoRelazione& d, const std::string& inizio) { return d.Testo(prova::Riga(d, inizio)); }

TEST(ScriviNTC, LabelsAreDottedToOneColumnAndValuesAlignedAfterIt) {
    const DocumentoRelazione d = Voce(Trave(150, 200));
    EXPECT_EQ(Dopo(d, std::string(22, ' ') + "Resistenza di calcolo"),
              std::string(22, ' ') + "Resistenza di calcolo ................. fcd:" + "   14,17 N/mm\u00b2");
    EXPECT_EQ(Dopo(d, "Momento resistente"),
              "Momento resistente .......................................... MRd:    208,56 kNm");
    EXPECT_EQ(Dopo(d, "Sforzo normale (positivo"),
              "Sforzo normale (positivo se di compressione) ................ NEd:    200,00  kN");
    EXPECT_EQ(Dopo(d, std::string(22, ' ') + "Deformazione ultima di calcolo"),
              std::string(22, ' ') + "Deformazione ultima di calcolo ........ \u03b5ud:       67,50 \u2030");
    // Every line with a value is 80 columns wide.
    for (const std::string& t : d.Testi())
        if (t.find(" ....") != std::string::npos) {
            EXPECT_EQ(Colonne(t), 80u) << t;
        }
}

TEST(ScriviNTC, TheVerdictAndWhatFailsAreRed) {
    struct Caso {
        double MEd, NEd;
        std::string esito;
        bool momento;                  // a resisting moment exists
        std::vector<std::string> rossi;  // lines whose value is red
    };
    const Caso casi[] = {
        {150, 200, "VERIFICATA", true, {}},
        {300, 200, "NON VERIFICATA", true, {"Momento resistente", "Rapporto tra momento", "Esito della verifica"}},
        {100, 5000, "NON VERIFICATA", false, {"Sforzo normale resistente massimo", "Esito della verifica"}},
    };
    for (const Caso& c : casi) {
        const DocumentoRelazione d = Voce(Trave(c.MEd, c.NEd));
        const std::string esito = Dopo(d, "Esito della verifica");
        EXPECT_EQ(esito.substr(esito.size() - c.esito.size()), c.esito);
        const std::vector<std::string> t = d.Testi();
        const bool conMomento = std::any_of(t.begin(), t.end(), [](const std::string& r) {
            return r.rfind("Momento resistente", 0) == 0;
        });
        EXPECT_EQ(conMomento, c.momento);
        if (!c.momento) {
            EXPECT_NE(std::find(t.begin(), t.end(),
                                "Attenzione: lo sforzo normale NEd supera la resistenza della sezione "
                                "(NRd,min = -782,61 kN, NRd,max = 2.907,61 kN)"),
                      t.end());
        }
        for (const char* inizio : {"Momento resistente", "Rapporto tra momento", "Esito della verifica",
                                   "Sforzo normale resistente massimo", "Sforzo normale resistente minimo"}) {
            if (std::none_of(t.begin(), t.end(), [&](const std::string& r) { return r.rfind(inizio, 0) == 0; }))
                continue;
            const bool rosso = std::find(c.rossi.begin(), c.rossi.end(), inizio) != c.rossi.end();
            const Formato valore = FormatoAlla(d, prova::Riga(d, inizio), 79);
            EXPECT_EQ(valore.colore, rosso ? colori_testo::Rosso : colori_testo::Nero) << c.MEd << " " << inizio;
            EXPECT_EQ(FormatoAlla(d, prova::Riga(d, inizio), 0).colore, colori_testo::Nero);
        }
    }
}

TEST(ScriviNTC, EntriesShareTheHeaderAndTheNumbering) {
    DocumentoRelazione d;
    TStatoCalcolo st;
    StampaVerificaNTC(d, st, Trave(150, 200));
    StampaVerificaNTC(d, st, Trave(300, 200));
    EXPECT_EQ(st.NumVerifica, 2);
    const std::vector<std::string> t = d.Testi();
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string(20, ' ') + "Velmor"), 1);
    const std::size_t prima = prova::Riga(d, "VERIFICA n\u00b01 - Stato Limite Ultimo NTC 2018");
    const std::size_t seconda = prova::Riga(d, "VERIFICA n\u00b02 - Stato Limite Ultimo NTC 2018");
    EXPECT_LT(prima, seconda);
    // Headings blue and bold, the body black and regular.
    EXPECT_EQ(FormatoAlla(d, prima, 0).colore, colori_testo::Blu);
    EXPECT_TRUE(FormatoAlla(d, prima, 0).grassetto);
    EXPECT_FALSE(FormatoAlla(d, prova::Riga(d, "Forma della sezione"), 0).grassetto);
    EXPECT_EQ(d.FormatoCorrente().colore, colori_testo::Nero);
}

// The beam above with VEd and the SLE moment; the blocks as the tab computes them.
VerificaNTC ConTaglioEFessure(double VEd, ntc::Staffe staffe, double M, ntc::Ambiente ambiente) {
    VerificaNTC v = Trave(150, 0);
    v.VEd = VEd;
    v.staffe = staffe;
    v.taglio = ntc::VerificaTaglio(v.sezione, v.materiali, VEd, v.MEd, v.NEd, staffe);
    v.sle.M = M;
    v.sle.ambiente = ambiente;
    v.fessurazione = ntc::VerificaFessurazione(v.sezione, v.materiali, v.sle);
    return v;
}

TEST(ScriviNTC, TheShearAndCrackBlocksFollowWithTheirVerdicts) {
    struct Caso {
        VerificaNTC v;
        std::vector<std::pair<std::string, std::string>> righe;  // line start, its end
        std::vector<std::string> rossi, assenti;
    };
    const Caso casi[] = {
        {ConTaglioEFessure(50, {8, 2, 20}, 20, ntc::Ambiente::Ordinario),
         {{"Staffe          -     Diametro", "8   mm"},
          {"Resistenza senza armature a taglio", "VRd,c:     72,17  kN"},
          {"Resistenza delle staffe", "VRsd:    203,58  kN"},
          // Below VRd,c it is the resistance of the verdict, stirrups or not.
          {"Resistenza a taglio (decide VRd,c)", "VRd:     72,17  kN"},
          {"Rapporto tra taglio di calcolo e resistente", "VEd/VRd:          0,69"},
          {"VEd \u2264 VRd,c: armature a taglio di calcolo non necessarie, esito e VEd/VRd riferiti a VRd,c", ""},
          {"Armature a taglio", ": non necessarie"},
          {"Sezione fessurata", ":            no"},
          {"Ampiezza di calcolo delle fessure", "wk:    0,000   mm"},
          {"Combinazione", ":     frequente"}},
         {},
         {"Tensione nell'armatura tesa"}},
        {ConTaglioEFessure(300, {8, 2, 20}, 150, ntc::Ambiente::MoltoAggressivo),
         {{"Rapporto tra taglio di calcolo e resistente", "VEd/VRd:          1,47"},
          {"Armature a taglio", ":    necessarie"},
          {"Tensione nell'armatura tesa", "\u03c3s:  361,92 N/mm\u00b2"},
          {"Ampiezza di calcolo delle fessure", "wk:    0,291   mm"},
          {"Ampiezza limite", "wlim:    0,200   mm"},
          {"Ambiente", ": molto aggressivo"}},
         {"Resistenza a taglio con le staffe", "Rapporto tra taglio", "Ampiezza di calcolo delle fessure"},
         {"VEd \u2264 VRd,c", "Resistenza a taglio (decide VRd,c)"}},
        {ConTaglioEFessure(150, {8, 2, 0}, 20, ntc::Ambiente::Ordinario),
         {{"Staffe", ":       assenti"}},
         {"Attenzione: VEd supera VRd,c"},
         {"Resistenza delle staffe", "Inclinazione delle bielle"}},
    };
    for (const Caso& c : casi) {
        const DocumentoRelazione d = Voce(c.v);
        SCOPED_TRACE(c.v.VEd);
        const std::vector<std::string> t = d.Testi();
        for (const auto& [inizio, fine] : c.righe) {
            const std::string r = Dopo(d, inizio);
            ASSERT_GE(r.size(), fine.size()) << inizio;
            EXPECT_EQ(r.substr(r.size() - fine.size()), fine) << r;
        }
        for (const std::string& r : t) {
            if (r.find(" ....") != std::string::npos) {
                EXPECT_EQ(Colonne(r), 80u) << r;
            }
        }
        for (const std::string& inizio : c.assenti)
            EXPECT_TRUE(std::none_of(t.begin(), t.end(), [&](const std::string& r) { return r.rfind(inizio, 0) == 0; }))
                << inizio;
        for (const std::string& inizio : c.rossi)
            EXPECT_EQ(FormatoAlla(d, prova::Riga(d, inizio), 79).colore, colori_testo::Rosso) << inizio;
        // The three verdicts, in the order of their headings.
        const std::size_t taglio = prova::Riga(d, "Verifica SLU a taglio");
        const std::size_t fessure = prova::Riga(d, "Verifica SLE di fessurazione");
        EXPECT_LT(prova::Riga(d, "Verifica SLU a pressoflessione retta"), taglio);
        EXPECT_LT(taglio, fessure);
        EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& r) { return r.rfind("Esito della", 0) == 0; }),
                  3);
    }
}

// Every action zero: each entry says so in place of its verdict, in black.
TEST(ScriviNTC, ACheckWithoutActionsHasNoVerdict) {
    VerificaNTC v = ConTaglioEFessure(0, {8, 2, 20}, 0, ntc::Ambiente::Ordinario);
    v.MEd = 0;
    v.flessione = ntc::VerificaFlessione(v.sezione, v.materiali, 0, 0);
    v.taglio = ntc::VerificaTaglio(v.sezione, v.materiali, 0, 0, 0, v.staffe);
    const DocumentoRelazione d = Voce(v);
    const std::vector<std::string> t = d.Testi();
    std::vector<std::size_t> esiti;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].rfind("Esito della verifica", 0) == 0) esiti.push_back(i);
    ASSERT_EQ(esiti.size(), 3u);
    for (std::size_t i : esiti) {
        EXPECT_EQ(t[i].substr(t[i].size() - 27), ": Nessuna azione di calcolo") << t[i];
        EXPECT_EQ(FormatoAlla(d, i, 79).colore, colori_testo::Nero);
    }
    EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](const std::string& r) { return r.find("VERIFICATA") != std::string::npos; }));
}

TEST(ScriviNTC, ABlockThatCouldNotBeComputedSaysWhy) {
    VerificaNTC v = ConTaglioEFessure(50, {8, 2, 20}, 20, ntc::Ambiente::Ordinario);
    v.taglio.reset();
    v.erroreTaglio = "Attenzione: manca l'armatura longitudinale tesa: impossibile calcolare VRd,c";
    v.erroreFlessione = "Attenzione: la sezione non ha armature";
    const DocumentoRelazione d = Voce(v);
    for (const std::string& m : {v.erroreTaglio, v.erroreFlessione}) {
        const std::size_t r = prova::Riga(d, m);
        EXPECT_EQ(d.Testo(r), m);
        EXPECT_EQ(FormatoAlla(d, r, 0).colore, colori_testo::Rosso);
    }
    const std::vector<std::string> t = d.Testi();
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& r) { return r.find("NON ESEGUITA") != std::string::npos; }),
              2);
    EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](const std::string& r) { return r.rfind("Momento resistente", 0) == 0; }));
    EXPECT_NE(Dopo(d, "Sezione fessurata").find("no"), std::string::npos);
}

TEST(ScriviNTC, TheCircleListsItsRingAndItsDiameter) {
    VerificaNTC v;
    v.sezione.forma = FormaSezione::Circolare;
    v.sezione.Diam = 40;
    v.sezione.Acir = 20;
    v.sezione.Ccir = 4;
    v.materiali = ntc::MaterialiDa("C30/37", "B450A");
    v.MEd = -100;
    v.NEd = 300;
    v.flessione = ntc::VerificaFlessione(v.sezione, v.materiali, v.MEd, v.NEd, SeparatoriItaliani());
    const DocumentoRelazione d = Voce(v);
    EXPECT_EQ(Dopo(d, "Forma della sezione"), "Forma della sezione ............................................ :     circolare");
    EXPECT_EQ(Dopo(d, "Diametro"), "Diametro ................................................... Diam:         40 cm");
    EXPECT_EQ(Dopo(d, "Armatura circonferenziale"),
              "Armatura circonferenziale diffusa .......................... Acir:     20,00 cm\u00b2");
    EXPECT_EQ(Dopo(d, "Calcestruzzo"), "Calcestruzzo    -     Classe ................................... :        C30/37");
    EXPECT_EQ(Dopo(d, "Acciaio"), "Acciaio         -     Tipo ..................................... :         B450A");
}

}  // namespace

// The ductility block after the other checks: the core and its confined law, the yield and ultimate
// points, μχ against the demand in red when it falls short, every value line 80 columns wide; a
// curve that could not be drawn says why.
TEST(ScriviNTC, LaDuttilitaInCoda) {
    VerificaNTC v = Trave(150, 400);
    v.conDuttilita = true;
    sezione::Staffe st;
    st.diametro = 8;
    st.passo = 10;
    st.distanze_barre = {22, 22, 42, 42};
    v.datiDuttilita.staffe = st;
    v.datiDuttilita.b0 = 22;
    v.datiDuttilita.h0 = 42;
    v.datiDuttilita.q0 = 3;
    v.datiDuttilita.T1 = 0.8;
    v.datiDuttilita.TC = 0.5;
    v.duttilita = ntc::DuttilitaNTC(v.sezione, v.materiali, 400, 150, v.datiDuttilita);
    ASSERT_TRUE(v.duttilita->curva.mu && v.duttilita->verificata && !*v.duttilita->verificata);
    const DocumentoRelazione d = Voce(v);
    const Separatori sep = SeparatoriItaliani();
    EXPECT_EQ(d.Testo(prova::Riga(d, "Duttilit\u00e0 in curvatura (")),
              "Duttilit\u00e0 in curvatura (curva momento-curvatura a NEd)");
    EXPECT_EQ(Dopo(d, "Nucleo confinato: larghezza"),
              "Nucleo confinato: larghezza fra gli assi delle staffe ........ b0:         22 cm");
    const std::string mu = Dopo(d, "Duttilit\u00e0 in curvatura ....");
    EXPECT_NE(mu.find(FormaRaggruppata(*v.duttilita->curva.mu, 6, 2, sep)), std::string::npos) << mu;
    EXPECT_EQ(FormatoAlla(d, prova::Riga(d, "Duttilit\u00e0 in curvatura ...."), Colonne(mu) - 2).colore,
              colori_testo::Rosso);
    EXPECT_NE(Dopo(d, "Duttilit\u00e0 richiesta").find("6,00"), std::string::npos);
    EXPECT_NE(Dopo(d, "Fine della curva").find(sezione::TestoFine(v.duttilita->curva.fine)), std::string::npos);
    for (const std::string& t : d.Testi())
        if (t.find(" ....") != std::string::npos && t.find("Fine della curva") == std::string::npos) {
            EXPECT_EQ(Colonne(t), 80u) << t;
        }

    v.duttilita.reset();
    v.erroreDuttilita = "Attenzione: con NEd fuori da (NRd,min; NRd,max) la sezione non ha curva momento-curvatura";
    const DocumentoRelazione e = Voce(v);
    const std::size_t r = prova::Riga(e, v.erroreDuttilita);
    EXPECT_EQ(FormatoAlla(e, r, 0).colore, colori_testo::Rosso);
    EXPECT_NE(e.Testo(r + 1).find("NON ESEGUITA"), std::string::npos);
    // Off, nothing of it.
    v.conDuttilita = false;
    const std::vector<std::string> t = Voce(v).Testi();
    EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](const std::string& x) { return x.find("Duttilit") != std::string::npos; }));
}
