// The report as a deliverable: the header fields at its top and on every page, the summary of
// every check written, the drawings as numbered figures after their entries.
#include "finestra_prova.h"
#include "report/colonne.h"
#include "report/figura.h"
#include "report/riepilogo.h"
#include "report/rtf.h"
#include "report/testo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmor;

namespace {

class Consegna : public ::testing::Test {
protected:
    prova::Finestra w;
    TFormMain& f = w.f;
    TSchedaNTC& t = *w.f.SchedaNTC;

    bool DigitaNTC(Edit& e, const std::string& testo, void (TSchedaNTC::*gestore)()) {
        e.Text = testo;
        return f.Esegui([&] { (t.*gestore)(); });
    }
    void ApriNTC() {
        f.PageControl_SchedeVerifica = 2;
        f.Esegui([&] { f.PageControl_SchedeVerificaChange(); });
    }
    void ApriTA() {
        f.PageControl_SchedeVerifica = 0;
        f.Esegui([&] { f.PageControl_SchedeVerificaChange(); });
    }
    // Bending on the first tab, printed.
    void StampaFlessione(const std::string& M) {
        w.Digita(f.Edit_Momento, M, &TFormMain::Edit_MomentoChange);
        ASSERT_TRUE(w.Verifica());
        ASSERT_TRUE(f.Esegui([&] { f.Button_StampaClick(); }));
    }
    // The NTC tab's three checks, printed.
    void StampaNTC(const std::string& MEd, const std::string& VEd, const std::string& MSLE) {
        ApriNTC();
        DigitaNTC(t.Edit_VEd, VEd, &TSchedaNTC::AzioneChange);
        DigitaNTC(t.Edit_MSLE, MSLE, &TSchedaNTC::AzioneChange);
        DigitaNTC(t.Edit_MEd, MEd, &TSchedaNTC::Edit_MEdChange);
        DigitaNTC(t.Edit_NEd, "0", &TSchedaNTC::Edit_NEdChange);
        ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaNTCClick(); }));
        ASSERT_TRUE(f.Esegui([&] { t.Button_StampaNTCClick(); }));
    }
    std::vector<std::string> Verifiche() const {
        std::vector<std::string> r;
        for (const VerificaRiepilogo& v : w.relazione.Riepilogo) r.push_back(std::to_string(v.voce) + " " + v.verifica);
        return r;
    }
};

// A stand-in picture: its bytes name the drawing's size and its number of calls.
// The first line that starts with inizio.
std::size_t RigaDi(const DocumentoRelazione& d, const std::string& inizio) {
    const std::vector<std::string> t = d.Testi();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].rfind(inizio, 0) == 0) return i;
    ADD_FAILURE() << inizio;
    return t.size();
}

std::shared_ptr<const Immagine> FiguraProva(const CanvasRegistrato& d) {
    auto i = std::make_shared<Immagine>();
    i->png = "\x89PNG " + std::to_string(d.Chiamate().size());
    i->larghezza = d.Larghezza();
    i->altezza = d.Altezza();
    return i;
}

TEST_F(Consegna, TheSummaryListsEveryCheckOfEveryKindOfEntry) {
    w.Rettangolo30x50();
    f.Form_DatiOutput.Intestazione.Elemento = "Trave T1";
    StampaFlessione("100");  // 1: allowable stresses, within them
    const bool rossoCls = f.Edit_Rigo1.Color == ColoreCampo::Rosso || f.Edit_Rigo4.Color == ColoreCampo::Rosso;
    StampaFlessione("400");  // 2: the steel beyond its allowable stress
    const bool rossoAcciaio = f.Edit_Rigo2.Color == ColoreCampo::Rosso || f.Edit_Rigo3.Color == ColoreCampo::Rosso;
    w.Digita(f.Edit_Momento, "60", &TFormMain::Edit_MomentoChange);
    w.Digita(f.Edit_Taglio, "80", &TFormMain::Edit_TaglioChange);
    f.ScegliTaglio();
    ASSERT_TRUE(w.Verifica());
    ASSERT_TRUE(f.Esegui([&] { f.Button_StampaClick(); }));  // 3: shear
    const double tau = f.Stato.TauMax;
    StampaNTC("150", "100", "100");  // 4: NTC bending, shear, cracking
    ASSERT_TRUE(t.Risultato());
    const VerificaNTC ntc = t.Risultato()->verifica;
    // 5: the combinations, each verified row under the entry's number, named by the combination.
    ApriTA();
    f.RadioButton_PTFlessione.Checked = true;
    f.RadioButton_Taglio.Checked = false;
    f.Esegui([&] { f.RadioButton_PTFlessioneClick(); });
    ASSERT_TRUE(w.Verifica());
    ASSERT_TRUE(f.SchedaCombinazioni->Incolla("Q1\t100\t0\t0\nAppoggio sinistro\t-80\t0\t0\n"));
    f.SchedaCombinazioni->Button_VerificaTutteClick();
    f.SchedaCombinazioni->Button_StampaCombinazioniClick();
    ASSERT_EQ(f.Stato.NumVerifica, 5);

    const std::vector<std::string> attese = {
        "1 TA tensioni cls",   "1 TA tensioni acciaio", "2 TA tensioni cls",    "2 TA tensioni acciaio",
        "3 TA taglio",         "4 SLU pressoflessione", "4 SLU taglio",         "4 SLE fessurazione",
        "5 TA tensioni cls",   "5 TA tensioni acciaio", "5 TA tensioni cls",    "5 TA tensioni acciaio"};
    EXPECT_EQ(Verifiche(), attese);
    const std::vector<VerificaRiepilogo>& r = w.relazione.Riepilogo;
    ASSERT_EQ(r.size(), attese.size());
    // The same verdicts as the panels'.
    EXPECT_EQ(r[0].superata, rossoCls);
    EXPECT_FALSE(r[1].superata);
    EXPECT_EQ(r[3].superata, rossoAcciaio);
    EXPECT_TRUE(rossoAcciaio);
    EXPECT_EQ(r[3].esito, EsitoRiepilogoNo);
    EXPECT_EQ(r[4].valore, FormaRaggruppata(tau, 6, 2, SeparatoriItaliani()));
    EXPECT_EQ(r[4].unita, "N/mm\u00b2");
    EXPECT_EQ(r[5].superata, !ntc.flessione.verificata);
    EXPECT_EQ(r[5].rapporto, ntc.flessione.rapporto);
    EXPECT_EQ(r[5].valore, "150,00");
    EXPECT_EQ(r[5].unita, "kNm");
    EXPECT_EQ(r[5].paragrafo, ParagrafoPressoflessione);
    EXPECT_EQ(r[6].paragrafo, ParagrafoTaglio);
    EXPECT_EQ(r[6].superata, !ntc.taglio->verificata);
    EXPECT_EQ(r[7].paragrafo, ParagrafoFessurazione);
    EXPECT_EQ(r[7].superata, !ntc.fessurazione->verificata);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(r[i].elemento, "Trave T1");
    EXPECT_EQ(r[8].elemento, "Trave T1 Q1");
    EXPECT_EQ(r[10].elemento, "Trave T1 Appoggio sinistro");
    for (const VerificaRiepilogo& v : r)
        if (v.rapporto) {
            EXPECT_EQ(v.superata, *v.rapporto > 1) << v.voce << " " << v.verifica;
        }

    // The table: every row, the exceeded ones in red, the format in force put back.
    const Formato prima = w.relazione.FormatoCorrente();
    const std::size_t inizio = w.relazione.Righe().size();
    ScriviRiepilogo(w.relazione, SeparatoriItaliani());
    EXPECT_EQ(w.relazione.FormatoCorrente(), prima);
    const std::vector<std::string> testi = w.relazione.Testi();
    const auto titolo = std::find(testi.begin() + static_cast<std::ptrdiff_t>(inizio), testi.end(),
                                  "RIEPILOGO DELLE VERIFICHE");
    ASSERT_NE(titolo, testi.end());
    int righe = 0, rosse = 0;
    for (std::size_t i = inizio; i < testi.size(); ++i) {
        const std::string& s = testi[i];
        EXPECT_LE(Colonne(s), 80u) << s;
        const bool riga = s.find(" TA ") != std::string::npos || s.find(" SLU ") != std::string::npos ||
                          s.find(" SLE ") != std::string::npos;
        if (!riga) continue;
        ++righe;
        rosse += w.relazione.Righe()[i].front().formato.colore == colori_testo::Rosso;
    }
    EXPECT_EQ(righe, static_cast<int>(r.size()));
    EXPECT_EQ(rosse, std::count_if(r.begin(), r.end(), [](const VerificaRiepilogo& v) { return v.superata; }));
    // A whole name on its line of its own above its row.
    EXPECT_NE(std::find(testi.begin(), testi.end(), "5  Trave T1 Appoggio sinistro"), testi.end());
    // "Canc" empties the summary with the report.
    ASSERT_TRUE(f.Esegui([&] { f.Button_CancellaStampeClick(); }));
    EXPECT_TRUE(w.relazione.Riepilogo.empty());
}

TEST_F(Consegna, TheHeaderOpensTheReportAndHeadsEveryPageOfTheRtf) {
    w.Rettangolo30x50();
    f.Form_DatiOutput.Intestazione = {"Scuola {Verdi}", "Comune di Lecco", "Trave T1", "Ing. Rossi", "1/1/2027"};
    StampaFlessione("100");
    const std::vector<std::string> testi = w.relazione.Testi();
    ASSERT_GE(testi.size(), 10u);
    EXPECT_EQ(testi[1], std::string(20, ' ') + "Velmor");
    const std::vector<std::string> campi(testi.begin() + 3, testi.begin() + 8);
    EXPECT_EQ(campi, (std::vector<std::string>{"Progetto ............................... : Scuola {Verdi}",
                                               "Committente ............................ : Comune di Lecco",
                                               "Elemento ............................... : Trave T1",
                                               "Progettista ............................ : Ing. Rossi",
                                               "Data ................................... : 1/1/2027"}));
    EXPECT_EQ(testi[8], "");
    EXPECT_EQ(testi[9], "VERIFICA n\u00b01");
    EXPECT_EQ(testi[2], std::string(79, '-'));
    // The fields in black regular type; the entry after them in the header's blue bold 12 pt.
    EXPECT_EQ(w.relazione.Righe()[3].front().formato, Formato{});
    const Formato titolo = w.relazione.Righe()[9].front().formato;
    EXPECT_EQ(titolo.colore, colori_testo::Blu);
    EXPECT_TRUE(titolo.grassetto);

    // Page header and footer of the RTF: the fields on one line, the page and the page count.
    const std::string rtf = Rtf(w.relazione, f.Form_DatiOutput.Intestazione);
    EXPECT_NE(rtf.find("{\\header\\pard\\plain\\qc\\f0\\fs16\\cf1 Scuola \\{Verdi\\} - Comune di Lecco - Trave T1 - Ing. "
                       "Rossi - 1/1/2027\\par}"),
              std::string::npos)
        << rtf.substr(0, 800);
    EXPECT_NE(rtf.find("{\\footer\\pard\\plain\\qc\\f0\\fs16\\cf1 Pagina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} di "
                       "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}"),
              std::string::npos);
    EXPECT_LT(rtf.find("{\\header"), rtf.find("VERIFICA"));
    // Without fields: no header, and the report as before.
    const std::string senza = Rtf(w.relazione);
    EXPECT_EQ(senza.find("{\\header"), std::string::npos);
    EXPECT_NE(senza.find("{\\footer"), std::string::npos);
    EXPECT_EQ(TestataPagina({"P", "", "E", "", "D"}), "P - E - D");
    // A field given with a line break (from a case file) stays on its line.
    EXPECT_EQ(TestataPagina({"Scuola\nVerdi", "", "", "", ""}), "Scuola Verdi");
    DocumentoRelazione d;
    ScriviIntestazione(d, {"", "", "Trave\r\nT1", "", ""});
    EXPECT_EQ(d.Testi(), (std::vector<std::string>{"Elemento ............................... : Trave  T1", ""}));
    EXPECT_EQ(PiePagina(3, 12), "Pagina 3 di 12");
}

TEST_F(Consegna, EachStampaAppendsItsDrawingAsANumberedFigure) {
    w.finestre.figura = FiguraProva;
    w.Rettangolo30x50();
    StampaFlessione("100");
    StampaNTC("150", "0", "0");
    w.Digita(f.Edit_Taglio, "80", &TFormMain::Edit_TaglioChange);
    ApriTA();
    f.ScegliTaglio();
    ASSERT_TRUE(w.Verifica());
    ASSERT_TRUE(f.Esegui([&] { f.Button_StampaClick(); }));
    EXPECT_EQ(w.relazione.NumFigura, 3);
    // Each picture right after its entry, its caption below it.
    const std::vector<Riga>& righe = w.relazione.Righe();
    const std::vector<std::string> testi = w.relazione.Testi();
    std::vector<std::string> didascalie;
    std::vector<std::size_t> immagini;
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (!righe[i].empty() && righe[i].front().immagine) {
            immagini.push_back(i);
            ASSERT_LT(i + 1, testi.size());
            didascalie.push_back(testi[i + 1]);
            EXPECT_EQ(righe[i].size(), 1u);
        }
    EXPECT_EQ(didascalie, (std::vector<std::string>{"Figura 1 - Sezione e zona compressa", "Figura 2 - Dominio N\u2013M",
                                                    "Figura 3 - Sezione e diagramma delle \u03c4"}));
    ASSERT_EQ(immagini.size(), 3u);
    EXPECT_LT(RigaDi(w.relazione, "VERIFICA n\u00b01"), immagini[0]);
    EXPECT_LT(immagini[0], RigaDi(w.relazione, "VERIFICA n\u00b02"));
    // The first tab's drawing as the window paints it: its size, and something drawn.
    const Immagine& prima = *righe[immagini[0]].front().immagine;
    EXPECT_EQ(prima.larghezza, w.canvas.Larghezza());
    EXPECT_EQ(prima.altezza, w.canvas.Altezza());
    EXPECT_NE(prima.png, "\x89PNG 0");
    // The caption in black regular 10 pt; the entry after it starts in the format it would have had.
    EXPECT_EQ(righe[immagini[0] + 1].front().formato, Formato{});
    // The plain text names each picture; the RTF embeds its bytes as PNG.
    const std::string testo = TestoSemplice(w.relazione);
    EXPECT_NE(testo.find("[immagine 375 \u00d7 400 pixel]\nFigura 1 - Sezione e zona compressa"), std::string::npos);
    const std::string rtf = Rtf(w.relazione);
    std::string esadecimale;
    for (unsigned char c : prima.png) {
        static constexpr char cifre[] = "0123456789abcdef";
        esadecimale += cifre[c >> 4];
        esadecimale += cifre[c & 15];
    }
    EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw375\\pich400\\picwgoal5625\\pichgoal6000\n" + esadecimale + "}"),
              std::string::npos);

    // The combinations' entry: the governing combination's section.
    ASSERT_TRUE(f.SchedaCombinazioni->Incolla("Q1\t100\t0\t60\nQ2\t150\t0\t90\n"));
    f.SchedaCombinazioni->Button_VerificaTutteClick();
    f.SchedaCombinazioni->Button_StampaCombinazioniClick();
    EXPECT_EQ(w.relazione.NumFigura, 4);
    EXPECT_EQ(w.relazione.Testi()[w.relazione.Testi().size() - 2],
              "Figura 4 - Sezione e diagramma delle \u03c4, combinazione Q2");

    // "Figure" off: the entries alone.
    f.Form_DatiOutput.Figure = false;
    StampaFlessione("100");
    EXPECT_EQ(w.relazione.NumFigura, 4);
    // "Canc" starts the numbering again.
    ASSERT_TRUE(f.Esegui([&] { f.Button_CancellaStampeClick(); }));
    EXPECT_EQ(w.relazione.NumFigura, 0);
    f.Form_DatiOutput.Figure = true;
    StampaFlessione("100");
    EXPECT_NE(std::find(w.relazione.Testi().begin(), w.relazione.Testi().end(), "Figura 1 - Sezione e diagramma delle \u03c4"),
              w.relazione.Testi().end());
}

TEST_F(Consegna, WithoutARendererThereAreNoFigures) {
    w.Rettangolo30x50();
    StampaFlessione("100");
    EXPECT_EQ(w.relazione.NumFigura, 0);
    for (const Riga& r : w.relazione.Righe())
        for (const Pezzo& p : r) EXPECT_FALSE(p.immagine);
}

}  // namespace
