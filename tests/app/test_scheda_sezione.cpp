// The "Sezione generica" tab on its model: the grids read into a section and back, their edits,
// pastes, undo and redo, the first tab's section taken over, the checks with their verdicts and
// colours, the combinations and the governing row, the report entry.
#include "finestra_prova.h"
#include "../cli/cartella_prova.h"

#include "app/caso_file.h"
#include "app/tabella_scheda_sezione.h"
#include "core/sezione/generatori.h"
#include "graphics/sezione_disegno.h"
#include "report/testo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <variant>
#include <string>
#include <vector>

using namespace velmor;

namespace {

using T = EventoGriglia::Tipo;

// Gives each test a fresh window with its form and section tab, plus helpers that play the user:
// they put the input where a handler reads it and then run that handler through the form. The
// helpers' bool is what Esegui returns, not a verdict on the input: a check that is refused still
// returns true and shows up in UltimoEsito and the recorded warnings.
class SchedaSezione : public ::testing::Test {
protected:
    // Must stay declared before f and t: both are references into it, and members are initialised
    // in declaration order.
    prova::Finestra w;
    TFormMain& f = w.f;
    TSchedaSezione& t = *w.f.SchedaSezione;

    // The handlers take no argument, so the event is stored in the grid's own Evento first and the
    // handler then reads it from there. An event is written as type, row, column, text, with rows
    // and columns counted from 0: {T::Cella, 0, 2, "20"} types 20 in the third column of the first
    // row.
    bool Evento(Griglia& g, void (TSchedaSezione::*gestore)(), EventoGriglia e) {
        g.Evento = std::move(e);
        return f.Esegui([&] { (t.*gestore)(); });
    }
    bool Regioni(EventoGriglia e) {
        return Evento(t.Griglia_Regioni, &TSchedaSezione::Griglia_RegioniEvento, std::move(e));
    }
    bool Barre(EventoGriglia e) { return Evento(t.Griglia_Barre, &TSchedaSezione::Griglia_BarreEvento, std::move(e)); }
    bool Combinazioni(EventoGriglia e) {
        return Evento(t.Griglia_Combinazioni, &TSchedaSezione::Griglia_CombinazioniEvento, std::move(e));
    }
    // Sets the text and then runs AzioneChange, the handler the action fields share here. The
    // pole's fields have a handler of their own, PoloChange, so a test that edits them calls it
    // directly.
    bool Digita(Edit& e, const std::string& testo) {
        e.Text = testo;
        return f.Esegui([&] { t.AzioneChange(); });
    }
    bool Verifica() {
        return f.Esegui([&] { t.Button_VerificaSezioneClick(); });
    }
    // Returned by value, so a test can keep it as a snapshot and compare it after the grid has
    // changed.
    std::vector<std::vector<std::string>> Testi(const Griglia& g) { return g.Testi(); }
};

// Makes a grid that belongs to no form, so that reading and writing sections can be tested without
// a window.
Griglia GrigliaDi(const std::vector<std::string>& colonne, const std::vector<std::vector<std::string>>& righe) {
    Griglia g;
    g.Colonne = colonne;
    g.Imposta(righe);
    return g;
}

// The headings come from the program's own arrays, so the test grids keep the same column order as
// the tab's.
const std::vector<std::string> CR(std::begin(ColonneRegioni), std::end(ColonneRegioni));
const std::vector<std::string> CF(std::begin(ColonneFori), std::end(ColonneFori));
const std::vector<std::string> CB(std::begin(ColonneBarre), std::end(ColonneBarre));

// Goes from grids to a section, back to grids and to a section again. Comparing at both ends shows
// that neither direction loses a contour, a hole or a bar area.
TEST(GriglieSezione, RegioniForiECerchiLettiEScrittiDiNuovo) {
    const Separatori sep = SeparatoriItaliani();
    // A box 100 × 60 with a hole, and a circle beside it; the region number left empty follows the row above.
    const Griglia r = GrigliaDi(CR, {{"1", "0", "0", ""},
                                     {"", "100", "0", ""},
                                     {"", "100", "60", ""},
                                     {"", "0", "60", ""},
                                     {"", "", "", ""},
                                     {"2", "150", "30", "40,5"}});
    // The columns are region, hole, x, y and diameter. Only the first row names region 1 and hole
    // 1; the three rows with empty numbers go on with that same hole, which makes one hole of four
    // vertices.
    const Griglia h = GrigliaDi(
        CF, {{"1", "1", "20", "20", ""}, {"", "", "80", "20", ""}, {"", "", "80", "40", ""}, {"", "", "20", "40", ""}});
    const Griglia b = GrigliaDi(CB, {{"5", "5", "16"}, {"150", "30", "20"}});
    const sezione::Sezione s = SezioneDelleGriglie(r, h, b, sep);
    ASSERT_EQ(s.regioni.size(), 2u);
    EXPECT_EQ(s.regioni[0].contorno.vertici.size(), 4u);
    ASSERT_EQ(s.regioni[0].fori.size(), 1u);
    EXPECT_EQ(s.regioni[0].fori[0].vertici.size(), 4u);
    // A contour whose row has a diameter is a circle, not a polygon. The cell "40,5" is read with
    // the Italian decimal comma as 40.5, and the radius is half of it, 20.25.
    EXPECT_FALSE(s.regioni[1].contorno.EPoligono());
    EXPECT_DOUBLE_EQ(s.regioni[1].contorno.raggio, 20.25);
    ASSERT_EQ(s.barre.size(), 2u);
    // The grid holds diameters and the section holds areas, so 16 in the third column is compared
    // through AreaBarra.
    EXPECT_DOUBLE_EQ(s.barre[0].area, sezione::AreaBarra(16));

    // Copies of the inputs, so that the grids written to already have their columns and the
    // originals stay unchanged.
    Griglia r2 = r, h2 = h, b2 = b;
    GriglieDellaSezione(s, r2, h2, b2, sep);
    // The circle was typed in the sixth row and comes back in the fifth: four vertices take rows 0
    // to 3 and the blank separator row is not written again. The region number stands on the first
    // row of its contour.
    EXPECT_EQ(r2.Testi().at(4), (std::vector<std::string>{"2", "150", "30", "40,5"}));
    EXPECT_EQ(h2.Testi()[0], (std::vector<std::string>{"1", "1", "20", "20", ""}));
    EXPECT_EQ(b2.Testi()[1], (std::vector<std::string>{"150", "30", "20"}));
    const sezione::Sezione s2 = SezioneDelleGriglie(r2, h2, b2, sep);
    EXPECT_EQ(s2.regioni.size(), 2u);
    EXPECT_DOUBLE_EQ(s2.barre[0].area, s.barre[0].area);
}

// Each case has one fault, so the exact message can be compared. Rows are counted from 1 in
// messages, so a bad cell in the second row of the list is reported as "riga 2".
TEST(GriglieSezione, UnaCellaSbagliataNominaGrigliaRigaEColonna) {
    const Separatori sep = SeparatoriItaliani();
    const Griglia ok = GrigliaDi(CR, {{"1", "0", "0", ""}, {"", "30", "0", ""}, {"", "30", "50", ""}});
    const Griglia nessuno = GrigliaDi(CF, {});
    struct Caso {
        Griglia r, h, b;
        std::string messaggio;
    };
    // In order: text that is not a number; a number that is not whole where a region is wanted; a
    // diameter on a vertex of a contour with several rows; a hole in region 2 when only region 1
    // exists; a bar without its diameter. The last two use a sound region grid, so the fault can
    // only come from the holes or the bars.
    const Caso casi[] = {
        {GrigliaDi(CR, {{"1", "0", "0", ""}, {"", "3x", "0", ""}}), nessuno, GrigliaDi(CB, {}),
         "Attenzione: Regioni, riga 2, colonna \"x (cm)\": '3x' non \u00e8 un numero"},
        {GrigliaDi(CR, {{"1,5", "0", "0", ""}}), nessuno, GrigliaDi(CB, {}),
         "Attenzione: Regioni, riga 1, colonna \"Regione\": deve essere un numero intero da 1 a 1000"},
        {GrigliaDi(CR, {{"1", "0", "0", ""}, {"", "30", "0", "20"}}), nessuno, GrigliaDi(CB, {}),
         "Attenzione: Regioni, riga 2: un cerchio (D) \u00e8 la sola riga del suo contorno"},
        {ok, GrigliaDi(CF, {{"2", "1", "1", "1", "5"}}), GrigliaDi(CB, {}),
         "Attenzione: Fori, riga 1: la regione 2 non esiste"},
        {ok, nessuno, GrigliaDi(CB, {{"5", "5", ""}}), "Attenzione: Barre, riga 1: manca \"\u00d8 (mm)\""},
    };
    for (const Caso& c : casi) {
        try {
            SezioneDelleGriglie(c.r, c.h, c.b, sep);
            // Reached only when no exception was thrown, which would otherwise let a missed fault
            // pass silently.
            ADD_FAILURE() << c.messaggio;
        } catch (const ErroreCalcolo& e) {
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
    }
}

// Follows one undo history shared by the grids. The counts matter: three edits are made, three
// undone and one repeated, so that a later edit has something to drop from the repeat side.
TEST_F(SchedaSezione, ModificheDellaGrigliaAnnullateERipetute) {
    // Snapshot of the starting bars; undoing all the edits has to give back exactly these texts.
    const auto iniziale = Testi(t.Griglia_Barre);
    EXPECT_FALSE(t.Button_Annulla.Enabled);
    ASSERT_TRUE(Barre({T::Cella, 0, 2, "20"}));
    EXPECT_EQ(t.Griglia_Barre.Righe[0][2].Testo, "20");
    ASSERT_TRUE(Barre({T::Inserisci, 0, 0, {}}));
    EXPECT_EQ(t.Griglia_Barre.Righe.size(), iniziale.size() + 1);
    // The new row goes below the row it was asked from and becomes the current one: inserting at
    // row 0 leaves Riga at 1.
    EXPECT_EQ(t.Griglia_Barre.Riga, 1);
    ASSERT_TRUE(Barre({T::Elimina, 3, 0, {}}));
    EXPECT_EQ(t.Griglia_Barre.Righe.size(), iniziale.size());
    EXPECT_TRUE(t.Button_Annulla.Enabled);
    // Three edits back with Ctrl+Z: the grid as it was; Ctrl+Y forward again.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Barre({T::Annulla, -1, -1, {}}));
    EXPECT_EQ(Testi(t.Griglia_Barre), iniziale);
    EXPECT_FALSE(t.Button_Annulla.Enabled);
    EXPECT_TRUE(t.Button_Ripeti.Enabled);
    // One step forward brings back the oldest of the three edits, the diameter 20, and not the
    // insertion or the deletion.
    ASSERT_TRUE(Barre({T::Ripeti, -1, -1, {}}));
    EXPECT_EQ(t.Griglia_Barre.Righe[0][2].Testo, "20");
    // A new edit drops what could be repeated.
    ASSERT_TRUE(Regioni({T::Cella, 0, 1, "1"}));
    EXPECT_FALSE(t.Button_Ripeti.Enabled);
    // Undo spans the grids: the region's vertex goes back first, then the bar.
    f.Esegui([&] { t.Button_AnnullaClick(); });
    EXPECT_EQ(t.Griglia_Regioni.Righe[0][1].Testo, "0");
    f.Esegui([&] { t.Button_AnnullaClick(); });
    EXPECT_EQ(Testi(t.Griglia_Barre), iniziale);
    // A result column of the combinations takes no typing.
    ASSERT_TRUE(Combinazioni({T::Inserisci, -1, 0, {}}));
    // The event is handled without error and the text is ignored: column 6 holds a computed value,
    // so the cell stays empty.
    ASSERT_TRUE(Combinazioni({T::Cella, 0, 6, "1"}));
    EXPECT_EQ(t.Griglia_Combinazioni.Righe[0][6].Testo, "");
}

// File > Nuovo puts the tab back as it was made: the same controls as a program just made, no
// edit to undo, no result.
TEST_F(SchedaSezione, NuovoLaRimetteComeFatta) {
    ASSERT_TRUE(Barre({T::Cella, 0, 2, "20"}));
    ASSERT_TRUE(Combinazioni({T::Inserisci, -1, 0, {}}));
    ASSERT_TRUE(Digita(t.Edit_NEdSez, "300"));
    ASSERT_TRUE(Digita(t.Edit_MEdxSez, "80"));
    t.BloccoDuttilita.CheckBox_Duttilita.Checked = true;
    t.ComboBox_DisegnoSezione.Seleziona(1);
    ASSERT_TRUE(Verifica());
    ASSERT_TRUE(t.Risultato());
    f.Ricomincia();
    prova::Finestra nuova;
    // Both lists come from the same function, so entry i is the same control in the two windows
    // and they can be compared pair by pair.
    const std::vector<ControlloLegato> a = ControlliSchedaSezione(t), b = ControlliSchedaSezione(*nuova.f.SchedaSezione);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        std::visit(
            [&](auto p) {
                using P = decltype(p);
                // Entries bound to no control hold monostate, which has nothing to dereference, so
                // they are passed over.
                if constexpr (!std::is_same_v<P, std::monostate>) {
                    // std::get throws if the other window has a different kind of control at this
                    // index, so a mismatch cannot go unnoticed. The control's name is added to the
                    // failure message.
                    EXPECT_TRUE(*p == *std::get<P>(b[i].controllo)) << a[i].riga->nome;
                }
            },
            a[i].controllo);
    // Results and undo history are not in the list of controls, so the loop above would not see
    // them left behind.
    EXPECT_FALSE(t.Risultato());
    EXPECT_TRUE(t.RisultatiCombinazioni().empty());
    EXPECT_FALSE(t.Button_Annulla.Enabled);
}

TEST_F(SchedaSezione, BloccoIncollatoComeQuelloDelleCombinazioni) {
    const std::size_t n = t.Griglia_Regioni.Righe.size();
    // The heading line is recognised and dropped, and the three points are added after the n
    // existing rows. The block has only x and y, which land in columns 1 and 2, since column 0 is
    // the region.
    ASSERT_TRUE(Regioni({T::Incolla, 0, 0, "x\ty\n0\t0\n40\t0\n40,5\t30\n"}));
    EXPECT_TRUE(w.dialoghi.avvisi.empty());
    ASSERT_EQ(t.Griglia_Regioni.Righe.size(), n + 3);
    EXPECT_EQ(t.Griglia_Regioni.Righe[n + 2][1].Testo, "40,5");
    EXPECT_EQ(t.Griglia_Regioni.Righe[n + 2][0].Testo, "");  // the row above's region
    // The whole paste is one edit: a single undo removes all three rows.
    ASSERT_TRUE(Regioni({T::Annulla, -1, -1, {}}));
    EXPECT_EQ(t.Griglia_Regioni.Righe.size(), n);

    const auto prima = Testi(t.Griglia_Barre);
    // Both bad lines are reported in a single warning, the first for a cell and the second for its
    // number of columns. The paste is all or nothing: the grid keeps its texts and no undo step is
    // recorded.
    ASSERT_TRUE(Barre({T::Incolla, 0, 0, "1\t2\tabc\n1\t2\n"}));
    ASSERT_EQ(w.dialoghi.avvisi.size(), 1u);
    EXPECT_EQ(w.dialoghi.avvisi[0],
              "Attenzione: dati non validi, la tabella non \u00e8 stata modificata:\n"
              "riga 1, colonna \"\u00d8 (mm)\": 'abc' non \u00e8 un numero\n"
              "riga 2: 2 colonne, attese 3 (x, y, \u00d8)");
    EXPECT_EQ(Testi(t.Griglia_Barre), prima);
    EXPECT_FALSE(t.Button_Annulla.Enabled);

    // Semicolons separate the cells here instead of tabs. The last line has three numbers and no
    // name, so it is taken as NEd, MEdx, MEdy and named after its position, C2.
    ASSERT_TRUE(Combinazioni({T::Incolla, 0, 0, "Nome;NEd;MEdx;MEdy\nSLU 1;1200;140;95\n600;-160;40\n"}));
    ASSERT_EQ(t.Griglia_Combinazioni.Righe.size(), 2u);
    EXPECT_EQ(t.Griglia_Combinazioni.Righe[0][0].Testo, "SLU 1");
    EXPECT_EQ(t.Griglia_Combinazioni.Righe[1][0].Testo, "C2");
    EXPECT_EQ(t.Griglia_Combinazioni.Righe[1][2].Testo, "-160");
}

// Takes the first tab's rectangle over and checks it in both tabs with the same N and M. With MEdy
// left alone, the biaxial check has to agree with the NTC tab's uniaxial one.
TEST_F(SchedaSezione, DallaSchedaPTFComeLaSchedaNTC) {
    w.Rettangolo30x50();
    ASSERT_TRUE(f.Esegui([&] { t.Button_DallaSchedaPTFClick(); }));
    EXPECT_EQ(t.Griglia_Regioni.Righe.size(), 4u);
    ASSERT_EQ(t.Griglia_Barre.Righe.size(), 2u);
    EXPECT_EQ(t.Griglia_Barre.Righe[0][1].Testo, "46");
    EXPECT_TRUE(t.Button_Annulla.Enabled);
    // Bent in one plane it gives the NTC tab's resistance.
    TSchedaNTC& n = *f.SchedaNTC;
    n.Edit_MEd.Text = "150";
    n.Edit_NEd.Text = "300";
    ASSERT_TRUE(f.Esegui([&] { n.Button_VerificaNTCClick(); }));
    // Guards the optionals dereferenced below, so that a failed check stops the test instead of
    // reading an empty value.
    ASSERT_TRUE(n.Risultato() && n.Risultato()->verifica.flessione.MRd);
    Digita(t.Edit_NEdSez, "300");
    Digita(t.Edit_MEdxSez, "150");
    ASSERT_TRUE(Verifica());
    ASSERT_TRUE(t.Risultato() && t.Risultato()->verifica.slu && t.Risultato()->verifica.slu->MRdx);
    // The tolerance is relative, 1e-8 of the resistance; the displayed texts below must then be
    // identical.
    EXPECT_NEAR(*t.Risultato()->verifica.slu->MRdx, *n.Risultato()->verifica.flessione.MRd,
                1e-8 * *n.Risultato()->verifica.flessione.MRd);
    EXPECT_EQ(t.Edit_MRdxSez.Text, n.Rigo_MRd.campo.Text);
    // Taken over as one edit.
    ASSERT_TRUE(f.Esegui([&] { t.Button_AnnullaClick(); }));
    EXPECT_EQ(t.Griglia_Barre.Righe.size(), 4u);
}

// Runs three sets of actions through the same window: within the limits, beyond them, and all
// zero. Zero actions are no failure: the verdict is the NessunaAzione text and the colour stays
// neutral.
TEST_F(SchedaSezione, EsitiEColoriDelleVerifiche) {
    struct Caso {
        std::string NEd, MEdx, MEdy, N, Mx;
        std::string esito, esitoTensioni;
        ColoreCampo colore, coloreTensioni;
    };
    const Caso casi[] = {
        {"300", "40", "20", "300", "20", "Verificata", "Verificata", ColoreCampo::Finestra, ColoreCampo::Finestra},
        {"300", "400", "200", "300", "400", "Non verificata", "Non verificata", ColoreCampo::Rosso, ColoreCampo::Rosso},
        {"0", "0", "0", "0", "0", NessunaAzione, NessunaAzione, ColoreCampo::Finestra, ColoreCampo::Finestra},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.MEdx);
        // Warnings pile up in the recorder, so they are emptied first; otherwise a box from an
        // earlier case would count for this one.
        w.dialoghi.Svuota();
        Digita(t.Edit_NEdSez, c.NEd);
        Digita(t.Edit_MEdxSez, c.MEdx);
        Digita(t.Edit_MEdySez, c.MEdy);
        Digita(t.Edit_NSez, c.N);
        Digita(t.Edit_MxSez, c.Mx);
        ASSERT_TRUE(Verifica());
        EXPECT_EQ(t.Edit_EsitoSez.Text, c.esito);
        EXPECT_EQ(t.Edit_EsitoSez.Color, c.colore);
        EXPECT_EQ(t.Edit_MRdxSez.Color, c.colore);
        EXPECT_EQ(t.Edit_EsitoTensioniSez.Text, c.esitoTensioni);
        EXPECT_EQ(t.Edit_EsitoTensioniSez.Color, c.coloreTensioni);
        EXPECT_TRUE(t.Button_StampaSezione.Enabled);
        for (const Edit* e : t.RigheSLU()) EXPECT_FALSE(e->Text.empty());
        // Above the limits, the box names them.
        EXPECT_EQ(!w.dialoghi.avvisi.empty(), c.coloreTensioni == ColoreCampo::Rosso);
        // Any change empties the panel.
        Digita(t.Edit_MySez, "0");
        EXPECT_EQ(t.Edit_EsitoSez.Text, "");
        EXPECT_FALSE(t.Button_StampaSezione.Enabled);
    }
    // The rectangle has the simplified check beside the exact one.
    Digita(t.Edit_NEdSez, "300");
    Digita(t.Edit_MEdxSez, "40");
    ASSERT_TRUE(Verifica());
    // The simplified check puts its verdict in the field's hint and not in its text.
    EXPECT_EQ(t.Edit_SemplificataSez.Hint, "verificata");
    EXPECT_EQ(t.Edit_SemplificataSez.Color, ColoreCampo::Finestra);
}

// Tells two kinds of refusal apart: a section that reads well but is geometrically wrong, and a
// field that is not a number. Both end as Rifiutato with one warning.
TEST_F(SchedaSezione, SezioneRifiutataONumeroIllegibile) {
    w.dialoghi.Svuota();
    ASSERT_TRUE(Barre({T::Cella, 0, 0, "-100"}));
    // The grid accepts -100 because it is a number; the label reports the misplaced bar at once,
    // before any check is asked for. Searching with rfind from position 0 tests that the text
    // starts with this prefix.
    EXPECT_EQ(t.Label_Proprieta.Caption.rfind("Attenzione: la barra 1", 0), 0u) << t.Label_Proprieta.Caption;
    ASSERT_TRUE(Verifica());
    ASSERT_EQ(w.dialoghi.avvisi.size(), 1u);
    EXPECT_EQ(w.dialoghi.avvisi[0].rfind("Attenzione: la barra 1", 0), 0u);
    EXPECT_EQ(f.UltimoEsito, EsitoComando::Rifiutato);
    EXPECT_FALSE(t.Risultato());
    // Puts the bar back, so that the next refusal can come only from NEd.
    ASSERT_TRUE(Barre({T::Annulla, -1, -1, {}}));
    w.dialoghi.Svuota();
    Digita(t.Edit_NEdSez, "12a");
    ASSERT_TRUE(Verifica());
    ASSERT_EQ(w.dialoghi.avvisi.size(), 1u);
    EXPECT_EQ(w.dialoghi.avvisi[0], "Attenzione: NEd: '12a' non \u00e8 un numero");
    EXPECT_EQ(f.UltimoEsito, EsitoComando::Rifiutato);
}

TEST_F(SchedaSezione, IlPoloDeiMomenti) {
    // About the bottom edge's midpoint, N alone gives the moment N·yG: the check matches the one
    // about G with that moment.
    Digita(t.Edit_NEdSez, "300");
    Digita(t.Edit_MEdxSez, "100");
    ASSERT_TRUE(Verifica());
    const double MRdG = *t.Risultato()->verifica.slu->MRdx;
    // Only x0 is given here, to reach the refusal of half a pole. Both fields empty would mean the
    // centroid.
    t.Edit_x0Sez.Text = "15";
    ASSERT_TRUE(f.Esegui([&] { t.PoloChange(); }));
    w.dialoghi.Svuota();
    ASSERT_TRUE(Verifica());
    ASSERT_EQ(w.dialoghi.avvisi.size(), 1u);
    EXPECT_EQ(w.dialoghi.avvisi[0], "Attenzione: il polo dei momenti vuole x0 e y0 (entrambi vuoti: il baricentro G)");
    t.Edit_y0Sez.Text = "0";
    // The centroid is 25 cm above the pole, so N = 300 adds 300 × 0.25 = 75 and the moment to type
    // becomes 100 + 75 = 175. The text is formatted with the Italian separators, as the field
    // expects.
    Digita(t.Edit_MEdxSez, FormaGenerale(100 + 300 * 0.25, SeparatoriItaliani()));
    ASSERT_TRUE(Verifica());
    // The resisting moment moves by the same 75 as the acting one, since N is unchanged and only
    // the point of reference differs.
    EXPECT_NEAR(*t.Risultato()->verifica.slu->MRdx, MRdG + 300 * 0.25, 1e-6 * MRdG);
    ASSERT_EQ(t.Caso().PuntoRiferimento->y, 0);
    // The case stores the pole as a pair in the grids' unit, so x0 = 15 and y0 = 0 are written as
    // they were typed.
    EXPECT_EQ(t.JsonCaso()->at("PuntoRiferimento"), nlohmann::json::parse("[15.0, 0.0]"));
}

// B is the only row made to fail, so it has to govern. The test then separates the changes that
// keep the combination results from those that drop them.
TEST_F(SchedaSezione, CombinazioniEGovernante) {
    ASSERT_TRUE(Combinazioni({T::Incolla, 0, 0, "A;300;40;20\nB;300;400;200\nC;300;60;0\n"}));
    ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaTutteSezioneClick(); }));
    ASSERT_EQ(t.RisultatiCombinazioni().size(), 3u);
    ASSERT_EQ(t.GovernanteCombinazioni(), std::optional<std::size_t>(1));
    // A reference and not a copy: the later expectations read the grid as it stands after each
    // edit.
    const auto& r = t.Griglia_Combinazioni.Righe;
    EXPECT_EQ(r[0][7].Testo, "Verificata");
    EXPECT_EQ(r[1][7].Testo, "Non verificata");
    EXPECT_EQ(r[1][7].Color, ColoreCampo::Rosso);
    EXPECT_TRUE(r[1][0].Grassetto);
    EXPECT_FALSE(r[0][0].Grassetto);
    // Compares only the start of the caption; the ratio after it is not fixed here.
    EXPECT_EQ(t.Label_GovernanteSezione.Caption.rfind("Combinazione governante: B (MEd/MRd = ", 0), 0u);
    // The check of the tab's own actions keeps them; a bar changed takes them away.
    Digita(t.Edit_NEdSez, "100");
    ASSERT_TRUE(Verifica());
    EXPECT_EQ(r[1][7].Testo, "Non verificata");
    ASSERT_TRUE(Barre({T::Cella, 0, 2, "20"}));
    EXPECT_EQ(r[1][7].Testo, "");
    EXPECT_TRUE(t.RisultatiCombinazioni().empty());
    // Goes back to the first section and checks the rows again, so that the next edit has results
    // to clear.
    ASSERT_TRUE(Barre({T::Annulla, -1, -1, {}}));
    ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaTutteSezioneClick(); }));
    // A row edited: the results go.
    ASSERT_TRUE(Combinazioni({T::Cella, 2, 1, "100"}));
    EXPECT_EQ(r[1][7].Testo, "");
    EXPECT_FALSE(r[1][0].Grassetto);
    EXPECT_EQ(t.Label_GovernanteSezione.Caption, "");
    // NEd outside the domain governs before any ratio.
    const auto esito = [](bool entro, std::optional<double> rapporto, bool verificata) {
        sezione::EsitoSLU e;
        e.N_entro = entro;
        e.rapporto = rapporto;
        e.verificata = verificata;
        EsitoCombinazioneSezione r;
        r.slu = e;
        return r;
    };
    const std::vector<EsitoCombinazioneSezione> righe = {esito(true, 0.9, true), esito(false, {}, false),
                                                         esito(true, 1.5, false)};
    EXPECT_EQ(GovernanteSezione(righe), std::optional<std::size_t>(1));
}

// Chooses actions that fail the ultimate check and pass the stresses, so that the entry and its
// summary must show both outcomes together.
TEST_F(SchedaSezione, StampaUnaVoceNumerata) {
    Digita(t.Edit_NEdSez, "300");
    Digita(t.Edit_MEdxSez, "400");
    Digita(t.Edit_NSez, "300");
    Digita(t.Edit_MxSez, "20");
    ASSERT_TRUE(Verifica());
    ASSERT_TRUE(f.Esegui([&] { t.Button_StampaSezioneClick(); }));
    // Reduced to plain text, so that phrases can be searched for without the report's formatting.
    const std::string testo = TestoSemplice(w.relazione);
    for (const char* riga : {"VERIFICA n\u00b01 - Sezione generica NTC 2018", "Regione 1: poligono di 4 vertici (cm):",
                             "Barra 4:", "Verifica SLU a pressoflessione deviata", "NON VERIFICATA",
                             "Verifica delle tensioni (SLE NTC 2018; momenti attorno a G)", "VERIFICATA"})
        EXPECT_NE(testo.find(riga), std::string::npos) << riga;
    EXPECT_EQ(w.finestre.datiOutputMostrati, 1);
    // The summary: the ultimate check failed, the stresses within their limits.
    ASSERT_EQ(w.relazione.Riepilogo.size(), 3u);
    EXPECT_EQ(w.relazione.Riepilogo[0].verifica, "SLU press. deviata");
    EXPECT_EQ(w.relazione.Riepilogo[0].valore, "400,00");
    // In the summary superata means that the limit is exceeded: it is true for the failed ultimate
    // check and false for the concrete stresses that pass.
    EXPECT_TRUE(w.relazione.Riepilogo[0].superata);
    EXPECT_EQ(w.relazione.Riepilogo[1].verifica, "Tensioni cls");
    EXPECT_FALSE(w.relazione.Riepilogo[1].superata);
    EXPECT_EQ(w.relazione.Riepilogo[2].verifica, "Tensioni acciaio");
}

// Keeps the control table consistent: names are unique, a parent is listed before its children, no
// member is bound twice, and the kind Griglia goes with a grid and with nothing else.
TEST(TabellaSchedaSezione, OgniControlloUnaVolta) {
    prova::Finestra w;
    // Starts with the page's own name, which is the parent of the top controls and has no row in
    // the table.
    std::set<std::string> nomi{PaginaSezione};
    std::set<const void*> membri;
    for (const RigaControllo<TSchedaSezione>& r : TabellaSchedaSezione()) {
        SCOPED_TRACE(r.nome);
        EXPECT_TRUE(nomi.insert(r.nome).second);
        EXPECT_TRUE(nomi.count(r.padre));
        const ControlloVivo c = Vivo(r, *w.f.SchedaSezione);
        // Reduces whichever control the variant holds to its address, so that controls of
        // different types can share one set. Entries without a pointer give null and are left out
        // of the duplicate check.
        const void* m = std::visit(
            [](auto q) -> const void* {
                if constexpr (std::is_pointer_v<decltype(q)>)
                    return q;
                else
                    return nullptr;
            },
            c);
        if (m) {
            EXPECT_TRUE(membri.insert(m).second);
        }
        EXPECT_EQ(r.genere == Genere::Griglia, std::holds_alternative<Griglia*>(c));
    }
}

}  // namespace

namespace {

// Every line of the examples of the command sezione, opened as a case file: the tab holds it, checks
// it, and saves it again to the same text. The tab keeps no ductility block.
TEST(CasoSezioneGenerica, GliEsempiSiApronoNellaScheda) {
    int casi = 0;
    for (const char* nome : {"parete.jsonl", "pila_cassone.jsonl", "pilastro_L.jsonl", "pilastro_staffato.jsonl"}) {
        std::ifstream in(std::string(VELMOR_ESEMPI) + "/sezione/" + nome);
        ASSERT_TRUE(in) << nome;
        std::string riga;
        while (std::getline(in, riga)) {
            if (riga.empty()) continue;
            SCOPED_TRACE(std::string(nome) + ": " + riga.substr(0, 60));
            nlohmann::json j = nlohmann::json::parse(riga);
            const CasoSezione atteso = LeggiCasoSezione(j);
            // Only the section's key is filled, so the case text opened below contains nothing
            // from the other tabs.
            Caso caso;
            caso.sezione = j;
            const std::string testo = TestoCaso(caso);
            CanvasRegistrato area;
            // A new program for each line, so that no state passes from one example to the next.
            ProgrammaCaso p(area);
            p.FormMain.Avvia();
            ASSERT_TRUE(p.Inserisci(LeggiTestoCaso(testo)));
            TSchedaSezione& t = *p.FormMain.SchedaSezione;
            const CasoSezione letto = t.Caso();
            EXPECT_EQ(letto.sezione.regioni.size(), atteso.sezione.regioni.size());
            // Asserted and not merely expected, because the loop below indexes both lists with the
            // same i.
            ASSERT_EQ(letto.sezione.barre.size(), atteso.sezione.barre.size());
            for (std::size_t i = 0; i < letto.sezione.barre.size(); ++i)
                EXPECT_NEAR(letto.sezione.barre[i].area, atteso.sezione.barre[i].area, 1e-12);
            EXPECT_EQ(letto.ClasseNTC, atteso.ClasseNTC);
            EXPECT_EQ(letto.Combinazioni.size(), atteso.Combinazioni.size());
            // The ductility block's object comes back as it was.
            ASSERT_EQ(letto.Duttilita.has_value(), atteso.Duttilita.has_value());
            if (atteso.Duttilita) {
                EXPECT_EQ(JsonDuttilitaSezione(*letto.Duttilita), JsonDuttilitaSezione(*atteso.Duttilita));
            }
            // Saved, it reads back to the same tab.
            const std::string salvato = TestoCaso(CasoDa(p.FormMain));
            CanvasRegistrato area2;
            ProgrammaCaso q(area2);
            q.FormMain.Avvia();
            ASSERT_TRUE(q.Inserisci(LeggiTestoCaso(salvato)));
            EXPECT_EQ(TestoCaso(CasoDa(q.FormMain)), salvato);
            // Run only after saving, so the saved text cannot depend on a result.
            p.FormMain.Esegui([&] { t.Button_VerificaSezioneClick(); });
            EXPECT_EQ(p.FormMain.UltimoEsito, EsitoComando::Completato);
            EXPECT_TRUE(t.Risultato() && t.Risultato()->verifica.slu);
            ++casi;
        }
    }
    // Guards against examples that are lost or skipped: without the count, an emptied file would
    // pass without testing anything.
    EXPECT_EQ(casi, 9);
}

// velmor-cli sezione's answer to one case, run in a folder of its own.
nlohmann::json RispostaDelComando(const std::string& caso) {
    const std::string file = (CartellaProva() / "caso_duttilita.jsonl").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command opens it.
    std::ofstream(file) << caso << "\n";
    std::string uscita;
    if (FILE* p = popen((std::string("\"") + VELMOR_CLI + "\" sezione < " + file).c_str(), "r")) {
        char b[4096];
        // Reads until the end of the output, in pieces of up to 4096 bytes, so the answer's length
        // does not matter.
        for (std::size_t n; (n = fread(b, 1, sizeof b, p)) > 0;) uscita.append(b, n);
        pclose(p);
    }
    std::remove(file.c_str());
    return nlohmann::json::parse(uscita.substr(0, uscita.find('\n')));
}

// Types the ductility block by hand in the tab and gives the same data to the command as JSON,
// then compares the two curves. Any difference in how the fields are read would show in the
// figures.
TEST_F(SchedaSezione, DuttilitaComeQuellaDelComando) {
    const std::string caso =
        R"({"modello": {"tipo": "rettangolare", "b": 40, "h": 40, "diametro": 16, "copriferro": 5, "passo": 16},)"
        R"( "ClasseNTC": "C25/30", "AcciaioNTC": "B450C", "NEd": 800, "MEdx": 120, "MEdy": 40})";
    // The case has no "Duttilita" key, so loading it has to leave the block off.
    t.ImpostaCaso(LeggiCasoSezione(nlohmann::json::parse(caso)));
    TBloccoDuttilita& d = t.BloccoDuttilita;
    EXPECT_FALSE(d.Attivo());
    // The block typed by hand: hoops, the core, the demand.
    d.CheckBox_Duttilita.Checked = true;
    d.ComboBox_Confinamento.Seleziona(2);
    ASSERT_TRUE(f.Esegui([&] { d.ComboBox_ConfinamentoChange(); }));
    d.Edit_DistanzeBarre.Text = "16; 16; 16; 16; 16; 16; 16; 16";
    d.Edit_b0.Text = d.Edit_h0.Text = "32";
    d.Edit_q0.Text = "3,9";
    d.Edit_T1.Text = "0,6";
    d.Edit_TC.Text = "0,5";
    ASSERT_TRUE(Verifica());
    const VerificaSezione& v = t.Risultato()->verifica;
    ASSERT_TRUE(v.duttilita) << v.erroreDuttilita;
    // Cuts the case's closing brace, adds the "Duttilita" object and closes the case again. The
    // hoops' diameter, legs and spacing are not typed in the tab above, so the 8, 2, 2 and 10
    // written here have to match the block's starting values.
    const nlohmann::json r = RispostaDelComando(caso.substr(0, caso.size() - 1) +
                                                R"(, "Duttilita": {"q0": 3.9, "T1": 0.6, "TC": 0.5, "staffe": {"diametro": 8,)"
                                                R"( "bracci_x": 2, "bracci_y": 2, "passo": 10, "distanze_barre": [16, 16, 16, 16, 16, 16, 16, 16]},)"
                                                R"( "b0": 32, "h0": 32}})");
    const nlohmann::json& o = r.at("duttilita");
    ASSERT_TRUE(o.is_object()) << r.dump();
    const sezione::CurvaMomentoCurvatura& c = v.duttilita->curva;
    // Relative tolerance for large values and absolute below 1, so that small curvatures are not
    // held to an unreachable precision.
    const auto vicino = [](double a, double b) { EXPECT_NEAR(a, b, 1e-6 * std::max(1.0, std::fabs(b))); };
    // The factor 100 brings the curve's curvatures to the unit the command prints.
    vicino(100 * c.chi_yd_primo, o["chi_yd_primo"]);
    vicino(c.M_yd_primo, o["M_yd_primo"]);
    vicino(100 * c.chi_u, o["chi_u"]);
    vicino(*c.mu, o["mu_chi"]);
    vicino(*v.duttilita->mu_dom, o["mu_chi_dom"]);
    vicino(v.duttilita->confinamento->fck_c, o["confinamento"]["fck_c"]);
    EXPECT_EQ(v.duttilita->verificata, o["verificata"].get<bool>());
    EXPECT_EQ(sezione::TestoFine(c.fine), o["fine"]);
    // The fields show it, the direction is the moment's, the report entry has it; off, nothing.
    vicino(c.vy / c.vx, 40.0 / 120.0);
    EXPECT_EQ(d.Edit_NEdDuttilita.Text, "800,00");
    EXPECT_EQ(d.Edit_EsitoDuttilita.Text, *v.duttilita->verificata ? "Verificata" : "Non verificata");
    ASSERT_TRUE(f.Esegui([&] { t.Button_StampaSezioneClick(); }));
    EXPECT_NE(TestoSemplice(w.relazione).find("Duttilit\u00e0 in curvatura"), std::string::npos);
    // The case keeps the block's object.
    ASSERT_TRUE(t.Caso().Duttilita);
    EXPECT_EQ(JsonDuttilitaSezione(*t.Caso().Duttilita)["b0"], 32);
    // Setting the tick alone is not enough: the click handler has to run as well before the block
    // counts as off.
    d.CheckBox_Duttilita.Checked = false;
    ASSERT_TRUE(f.Esegui([&] { d.CheckBox_DuttilitaClick(); }));
    ASSERT_TRUE(Verifica());
    EXPECT_FALSE(t.Risultato()->verifica.conDuttilita);
    EXPECT_FALSE(t.Caso().Duttilita);
}

// With the "Duttilit\u00e0" block on, each combination's \u03bc\u03c7 beside its verdict: red below the
// demand or where the curve cannot be made, the verdicts and the governing row those of the block
// off, the figures velmor-cli sezione's. Off, the grid has no such column.
TEST_F(SchedaSezione, MuChiDiOgniCombinazione) {
    const std::string caso =
        R"({"modello": {"tipo": "rettangolare", "b": 40, "h": 40, "diametro": 16, "copriferro": 5, "passo": 16},)"
        R"( "ClasseNTC": "C25/30", "AcciaioNTC": "B450C", "Duttilita": {"q0": 1.35, "T1": 0.6, "TC": 0.5},)"
        R"( "Combinazioni": [{"Nome": "A", "NEd": 200, "MEdx": 150, "MEdy": 40}, {"Nome": "B", "NEd": 2500, "MEdx": 20},)"
        R"( {"Nome": "C", "NEd": 9000, "MEdx": 20}]})";
    t.ImpostaCaso(LeggiCasoSezione(nlohmann::json::parse(caso)));
    const Griglia& g = t.Griglia_Combinazioni;
    // Eight ordinary columns and the ductility one, which is the last, at index 8.
    ASSERT_EQ(g.Colonne.size(), 9u);
    EXPECT_EQ(g.Colonne[8], "\u03bc\u03c7");
    ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaTutteSezioneClick(); }));
    const nlohmann::json r = RispostaDelComando(caso);
    const nlohmann::json& righe = r.at("combinazioni");
    const auto& e = t.RisultatiCombinazioni();
    ASSERT_EQ(e.size(), 3u);
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(t.GovernanteCombinazioni(), std::optional<std::size_t>(r["governante"].get<std::size_t>()));
    // Stops before C, the third row: it has no curve, so it has no figure to compare.
    for (std::size_t i = 0; i < 2; ++i) {
        const nlohmann::json& d = righe[i]["risultato"]["duttilita"];
        ASSERT_TRUE(e[i].duttilita && e[i].duttilita->curva.mu) << e[i].erroreDuttilita;
        EXPECT_NEAR(*e[i].duttilita->curva.mu, d["mu_chi"].get<double>(), 1e-9);
        EXPECT_EQ(e[i].duttilita->verificata, d["verificata"].get<bool>());
        EXPECT_EQ(g.Righe[i][8].Testo, FormaRaggruppata(d["mu_chi"].get<double>(), 6, 2, SeparatoriItaliani()));
    }
    // A meets the demand, B (the stiffer under its larger NEd) does not: its cell alone says so.
    EXPECT_EQ(g.Righe[0][8].Color, ColoreCampo::Finestra);
    EXPECT_EQ(g.Righe[1][8].Color, ColoreCampo::Rosso);
    // A failed ductility demand stays in its own cell: the strength verdict in column 7 is still
    // favourable and uncoloured.
    EXPECT_EQ(g.Righe[1][7].Testo, "Verificata");
    EXPECT_EQ(g.Righe[1][7].Color, ColoreCampo::Finestra);
    // C's NEd is outside the domain: no curve.
    EXPECT_EQ(g.Righe[2][8].Testo, "--");
    EXPECT_EQ(g.Righe[2][8].Color, ColoreCampo::Rosso);
    const std::optional<std::size_t> governante = t.GovernanteCombinazioni();
    std::vector<std::vector<std::string>> testi;
    // Room for the first eight texts of each row. Leaving out the ductility column lets this
    // snapshot be compared with the eight-column grid obtained once the block is off.
    for (const auto& v : g.Righe) testi.emplace_back(v.size() >= 8 ? 8 : 0);
    for (std::size_t i = 0; i < g.Righe.size(); ++i)
        for (std::size_t c = 0; c < 8; ++c) testi[i][c] = g.Righe[i][c].Testo;
    // The box unticked as the user does: the results and the column go; checked again, the same rows.
    const std::vector<ControlloLegato> controlli = ControlliSchedaSezione(t);
    // Looks the tick box up by name in the tab's list of bound controls, so that the handler run
    // below is the one really attached to it.
    const auto casella = std::find_if(controlli.begin(), controlli.end(),
                                      [](const ControlloLegato& c) { return c.riga->nome == std::string("CheckBox_DuttilitaSez"); });
    ASSERT_NE(casella, controlli.end());
    t.BloccoDuttilita.CheckBox_Duttilita.Checked = false;
    ASSERT_TRUE(f.Esegui([&] { casella->gestore(); }));
    EXPECT_TRUE(t.RisultatiCombinazioni().empty());
    EXPECT_EQ(g.Colonne.size(), 8u);
    ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaTutteSezioneClick(); }));
    EXPECT_EQ(t.GovernanteCombinazioni(), governante);
    EXPECT_FALSE(t.RisultatiCombinazioni()[0].duttilita);
    EXPECT_EQ(Testi(g), testi);
    // On again: the column comes back empty until the rows are checked.
    t.BloccoDuttilita.CheckBox_Duttilita.Checked = true;
    ASSERT_TRUE(f.Esegui([&] { casella->gestore(); }));
    ASSERT_EQ(g.Colonne.size(), 9u);
    EXPECT_TRUE(t.RisultatiCombinazioni().empty());
    // The existing rows are widened along with the headings, so reading index 8 is valid before a
    // new check.
    EXPECT_EQ(g.Righe[0].size(), 9u);
    EXPECT_EQ(g.Righe[0][8].Testo, "");
}

// Covers the two ends of saving and opening: an untouched tab adds nothing to the case, and bad
// data is refused with the key named, both when read and when written.
TEST(CasoSezioneGenerica, UnaSchedaFrescaNonScriveLaChiaveEUnaSbagliataLaNomina) {
    CanvasRegistrato area;
    ProgrammaCaso p(area);
    p.FormMain.Avvia();
    EXPECT_TRUE(CasoDa(p.FormMain).sezione.is_null());
    try {
        LeggiTestoCaso("{\"SezioneGenerica\": {\"barre\": [{\"x\": 1}]}}");
        ADD_FAILURE();
    } catch (const ErroreCaso& e) {
        EXPECT_EQ(e.Chiave(), "SezioneGenerica");
        EXPECT_EQ(std::string(e.what()),
                  "riga 1, chiave \"SezioneGenerica\": \"barre\": barra 1: mancano \"x\" e \"y\"");
    }
    // Written straight into the cell without an event, so no handler can react first and the
    // saving itself has to refuse the text.
    p.FormMain.SchedaSezione->Griglia_Barre.Righe[0][0].Testo = "x";
    EXPECT_THROW(CasoDa(p.FormMain), ErroreCaso);
}

}  // namespace

namespace {

// Two recordings alike, call by call: the same operations, points and texts.
void Uguali(const CanvasRegistrato& a, const CanvasRegistrato& b) {
    ASSERT_EQ(a.Chiamate().size(), b.Chiamate().size());
    // Two blank recordings would otherwise count as equal and hide a drawing that never happened.
    ASSERT_FALSE(a.Chiamate().empty());
    for (std::size_t i = 0; i < a.Chiamate().size(); ++i) {
        const Chiamata &x = a.Chiamate()[i], &y = b.Chiamate()[i];
        EXPECT_EQ(x.op, y.op) << i;
        EXPECT_EQ(x.testo, y.testo) << i;
        ASSERT_EQ(x.punti.size(), y.punti.size()) << i;
        for (std::size_t k = 0; k < x.punti.size(); ++k) {
            EXPECT_EQ(x.punti[k].x, y.punti[k].x) << i;
            EXPECT_EQ(x.punti[k].y, y.punti[k].y) << i;
        }
    }
}

// For each choice in the box, draws through the tab and through the drawing function called
// directly, and requires identical recordings. The second part repeats it for a contour that comes
// from the combinations.
TEST_F(SchedaSezione, DisegniDellaSchedaComeQuelliDelComando) {
    Digita(t.Edit_NEdSez, "300");
    Digita(t.Edit_MEdxSez, "100");
    Digita(t.Edit_MEdySez, "30");
    Digita(t.Edit_NSez, "300");
    Digita(t.Edit_MxSez, "50");
    ASSERT_TRUE(Verifica());
    const VerificaSezione& v = t.Risultato()->verifica;
    const Separatori sep = SeparatoriItaliani();
    const sezione::Sezione s = t.Caso().sezione;
    // The section with the elastic solution, the contour at NEd, the meridian.
    for (int scelta = 0; scelta < 3; ++scelta) {
        SCOPED_TRACE(scelta);
        t.ComboBox_DisegnoSezione.Seleziona(scelta);
        ASSERT_TRUE(f.Esegui([&] { t.ComboBox_DisegnoSezioneChange(); }));
        // Both canvases have the same size, since the points depend on the space available.
        CanvasRegistrato a(330, 245), b(330, 245);
        t.Disegna(a);
        if (scelta == 0) DisegnaSezioneGenerica(b, s, &*v.slu, &*v.sle, sep);
        if (scelta == 1) DisegnaContornoMxMy(b, *v.slu, 300, 100, 30, {}, -1, sep);
        if (scelta == 2) DisegnaMeridiano(b, *v.slu, 300, 100, 30, sep);
        Uguali(a, b);
    }
    // After "Verifica tutte" alone, the contour is the governing row's with every row's point.
    ASSERT_TRUE(Combinazioni({T::Incolla, 0, 0, "A;300;40;20\nB;300;150;60\n"}));
    ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaTutteSezioneClick(); }));
    // Clears the tab's own result but keeps the combinations', so the contour has to fall back on
    // the governing row.
    Digita(t.Edit_NEdSez, "0");
    ASSERT_FALSE(t.Risultato());
    t.ComboBox_DisegnoSezione.Seleziona(1);
    CanvasRegistrato a(330, 245), b(330, 245);
    t.Disegna(a);
    // The governing check is computed anew from the section and the materials. B governs with 300,
    // 150 and 60, and the index 1 passed to the drawing marks it among the two points.
    const sezione::SLUSezione slu(sezione::Prepara(s, true), t.Materiali());
    const auto& r = t.RisultatiCombinazioni();
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(t.GovernanteCombinazioni(), std::optional<std::size_t>(1));
    DisegnaContornoMxMy(b, slu.Verifica(300, 150, 60, true, true, false, sep), 300, 150, 60,
                        {{40, 20, r[0].slu->verificata, "A"}, {150, 60, r[1].slu->verificata, "B"}}, 1, sep);
    Uguali(a, b);
}

// A change of the section takes the combinations' governing check away from the drawings too:
// the contour is the one of a section never checked.
TEST_F(SchedaSezione, UnaSezioneCambiataNonDisegnaLaGovernanteDiPrima) {
    t.ComboBox_DisegnoSezione.Seleziona(1);
    ASSERT_TRUE(f.Esegui([&] { t.ComboBox_DisegnoSezioneChange(); }));
    ASSERT_TRUE(Barre({T::Cella, 0, 2, "20"}));
    CanvasRegistrato maiVerificata(330, 245), a(330, 245);
    t.Disegna(maiVerificata);
    ASSERT_TRUE(Barre({T::Annulla, -1, -1, {}}));
    ASSERT_TRUE(Combinazioni({T::Incolla, 0, 0, "A;300;40;20\nB;300;150;60\n"}));
    ASSERT_TRUE(f.Esegui([&] { t.Button_VerificaTutteSezioneClick(); }));
    ASSERT_TRUE(t.GovernanteCombinazioni());
    // The same edit as the one recorded above; a different value would change the contour for a
    // legitimate reason.
    ASSERT_TRUE(Barre({T::Cella, 0, 2, "20"}));
    ASSERT_TRUE(t.RisultatiCombinazioni().empty());
    t.Disegna(a);
    Uguali(a, maiVerificata);
}

TEST_F(SchedaSezione, ModelloSostituisceLaSezioneInUnaModifica) {
    const auto prima = Testi(t.Griglia_Regioni);
    // Plays the user inside the dialog. It has to be set before the button is clicked, because the
    // dialog is answered during that call.
    w.finestre.utenteModello = [](TForm_ModelloSezione& d) {
        d.ComboBox_Forma.Seleziona(3);  // L
        d.ComboBox_FormaChange();
        d.BitBtn_OkClick();
    };
    ASSERT_TRUE(f.Esegui([&] { t.Button_ModelloSezioneClick(); }));
    // An L has six corners, so six rows show that the old contour was replaced and not added to.
    EXPECT_EQ(t.Griglia_Regioni.Righe.size(), 6u);
    EXPECT_FALSE(t.Griglia_Barre.Righe.empty());
    ASSERT_TRUE(f.Esegui([&] { t.Button_AnnullaClick(); }));
    EXPECT_EQ(Testi(t.Griglia_Regioni), prima);
    // Cancelled, nothing changes.
    w.finestre.utenteModello = [](TForm_ModelloSezione& d) { d.BitBtn_AbortClick(); };
    ASSERT_TRUE(f.Esegui([&] { t.Button_ModelloSezioneClick(); }));
    EXPECT_EQ(Testi(t.Griglia_Regioni), prima);
    // The undo above had emptied the history, so a disabled button shows that cancelling records
    // no step.
    EXPECT_FALSE(t.Button_Annulla.Enabled);
}

// Drags the first bar to x = 10, y = 20 and then adds one with a double click, giving the mouse
// positions in pixels worked out from section coordinates.
TEST_F(SchedaSezione, ColMouseUnaBarraSpostataEUnaAggiunta) {
    CanvasRegistrato area(330, 245);
    t.Disegna(area);
    const sezione::Sezione s = t.Caso().sezione;
    // Draws the same section on the same canvas to get its scale, which converts centimetres into
    // the pixels passed to the mouse handlers.
    const ScalaSezione scala = DisegnaSezioneGenerica(area, s, nullptr, nullptr, SeparatoriItaliani());
    ASSERT_GT(scala.scala, 0);
    const sezione::Barra b = s.barre[0];
    ASSERT_TRUE(f.Esegui([&] { t.PaintBox_SezioneMouseDown(scala.X(b.x), scala.Y(b.y)); }));
    ASSERT_TRUE(f.Esegui([&] { t.PaintBox_SezioneMouseUp(scala.X(10), scala.Y(20)); }));
    const sezione::Sezione dopo = t.Caso().sezione;
    // A pixel covers 1/scala centimetres, so the drop cannot be more precise than that; 0.05 is
    // added for the rounding of the coordinate.
    EXPECT_NEAR(dopo.barre[0].x, 10, 1 / scala.scala + 0.05);
    EXPECT_NEAR(dopo.barre[0].y, 20, 1 / scala.scala + 0.05);
    ASSERT_TRUE(f.Esegui([&] { t.Button_AnnullaClick(); }));
    // Compared exactly: undo has to bring back the original value, not one recomputed from pixels.
    EXPECT_EQ(t.Caso().sezione.barre[0].x, b.x);
    // A double click inside the concrete, away from every bar: a bar of the last one's diameter.
    t.Disegna(area);
    ASSERT_TRUE(f.Esegui([&] { t.PaintBox_SezioneDblClick(scala.X(15), scala.Y(25)); }));
    ASSERT_EQ(t.Griglia_Barre.Righe.size(), s.barre.size() + 1);
    EXPECT_EQ(t.Griglia_Barre.Righe.back()[2].Testo, "16");
}

}  // namespace
