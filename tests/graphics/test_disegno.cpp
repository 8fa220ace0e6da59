// The section drawings read at exact pixels on the recording canvas.
#include "../core/sezioni_prova.h"
#include "graphics/canvas_registrato.h"
#include "core/taglio/taglio.h"
#include "graphics/disegno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace velmor;

namespace {

struct Segmento {
    Punto da, a;
    friend bool operator==(const Segmento&, const Segmento&) = default;
};

std::vector<Segmento> Segmenti(const CanvasRegistrato& tela, Colore penna) {
    std::vector<Segmento> s;
    for (const Chiamata& c : tela.Di(Operazione::LineaA))
        if (c.penna.colore == penna) s.push_back({c.punti[0], c.punti[1]});
    return s;
}

struct Rett {
    int x1, y1, x2, y2;
    friend bool operator==(const Rett&, const Rett&) = default;
};

// Rectangles drawn with a solid aqua brush: the compressed zone.
std::vector<Rett> Zona(const CanvasRegistrato& tela) {
    std::vector<Rett> r;
    for (const Chiamata& c : tela.Di(Operazione::Rettangolo))
        if (c.pennello.colore == colori::Acqua && c.pennello.stile == StilePennello::Pieno)
            r.push_back({c.punti[0].x, c.punti[0].y, c.punti[1].x, c.punti[1].y});
    return r;
}

// Calls that put something on the area.
int Figure(const CanvasRegistrato& tela) {
    return static_cast<int>(std::count_if(tela.Chiamate().begin(), tela.Chiamate().end(), [](const Chiamata& c) {
        return c.op == Operazione::Rettangolo || c.op == Operazione::Poligono || c.op == Operazione::Ellisse ||
               c.op == Operazione::LineaA || c.op == Operazione::Testo || c.op == Operazione::Riempi;
    }));
}

bool UsaAcqua(const CanvasRegistrato& tela) {
    return std::any_of(tela.Chiamate().begin(), tela.Chiamate().end(), [](const Chiamata& c) {
        return c.op != Operazione::ColorePenna && c.op != Operazione::ColorePennello &&
               (c.penna.colore == colori::Acqua || c.pennello.colore == colori::Acqua);
    });
}

struct Geometria {
    std::string_view forma = didascalia::SezioneRettangolare;
    double bo = 12, h = 16, b = 50, s = 4, Diam = 25;
};

// A state on the main tab with the given geometry, and the drawing area it paints.
class Foglio : public ::testing::Test {
protected:
    TStatoCalcolo st;
    CanvasRegistrato tela;

    void Imposta(const Geometria& g) {
        st.SchedaCorrente = "SchedaTA";
        st.TipoSezione = FormaSezioneDa(g.forma);
        st.bo = g.bo;
        st.h = g.h;
        st.b = g.b;
        st.s = g.s;
        st.Diam = g.Diam;
    }
    DisegnaSezione Disegno() { return DisegnaSezione(st, tela); }
    void Contorno() {
        DisegnaSezione d = Disegno();
        switch (st.TipoSezione.Valore()) {
            case FormaSezione::Rettangolare: d.DisegnaSezioneRettangolare(); break;
            case FormaSezione::T: d.DisegnaSezioneT(); break;
            case FormaSezione::TRovescia: d.DisegnaSezioneTRovescia(); break;
            case FormaSezione::Circolare: d.DisegnaSezioneCircolare(); break;
        }
    }
    // The frame of the outline, then a clean canvas for what is drawn next.
    void Cornice() {
        Contorno();
        tela.Svuota();
    }
    void Testi(const std::vector<std::pair<std::string, Punto>>& attesi) {
        std::vector<std::pair<std::string, Punto>> scritti;
        for (const Chiamata& c : tela.Di(Operazione::Testo)) {
            EXPECT_EQ(c.valore, 16) << c.testo;
            scritti.emplace_back(c.testo, c.punti[0]);
        }
        EXPECT_EQ(scritti, attesi);
    }
};

// ---- Frame and outline ------------------------------------------------------------------------

struct CasoCornice {
    Geometria g;
    int S, X0, Y0;
};

TEST_F(Foglio, FrameOfEachShapeRoundsHalvesToEven) {
    const CasoCornice casi[] = {
        {{}, 16, 91, 59},                                                    // default rectangle 12 × 16
        {{.forma = didascalia::SezioneT}, 5, 62, 137},                        // default T
        {{.forma = didascalia::SezioneTRovescia}, 5, 62, 137},
        {{.forma = didascalia::SezioneCircolare}, 10, 62, 62},                // default circle
        {{.bo = 100, .h = 40}, 2, 87, 147},                                   // 250/100 = 2.5 → 2
        {{.bo = 25, .h = 50}, 5, 125, 62},                                    // 5·25/2 = 62.5 → 62
        {{.forma = didascalia::SezioneT, .bo = 10, .h = 30, .b = 20, .s = 10}, 6, 127, 67},  // h + s > b
        {{.bo = 600, .h = 600}, 0, 187, 187},                                 // beyond 500 cm: scale 0
    };
    for (const CasoCornice& c : casi) {
        SCOPED_TRACE(std::string(c.g.forma) + " bo=" + std::to_string(c.g.bo));
        st = {};
        Imposta(c.g);
        Contorno();
        EXPECT_EQ(st.ScalaDisegno, c.S);
        EXPECT_EQ(st.OrigineXDisegno, c.X0);
        EXPECT_EQ(st.OrigineYDisegno, c.Y0);
        EXPECT_EQ(tela.Penna().spessore, 1);
        tela.Svuota();
    }
}

TEST_F(Foglio, DefaultRectangleWithItsDimensions) {
    Imposta({});
    Contorno();
    const std::vector<Chiamata> rett = tela.Di(Operazione::Rettangolo);
    ASSERT_EQ(rett.size(), 1u);
    EXPECT_EQ(rett[0].punti, (std::vector<Punto>{{91, 59}, {283, 315}}));
    EXPECT_EQ(rett[0].penna, (StatoPenna{colori::Nero, 2}));
    EXPECT_EQ(rett[0].pennello.stile, StilePennello::Vuoto);
    const std::vector<Segmento> quote{
        {{91, 340}, {283, 340}},  // width, 25 px below
        {{91, 335}, {91, 345}}, {{87, 345}, {95, 335}}, {{283, 335}, {283, 345}}, {{279, 345}, {287, 335}},
        {{308, 59}, {308, 315}},  // depth, 25 px to the right
        {{303, 59}, {313, 59}}, {{303, 63}, {313, 55}}, {{303, 315}, {313, 315}}, {{303, 319}, {313, 311}},
    };
    EXPECT_EQ(Segmenti(tela, colori::Nero), quote);
    for (const Chiamata& c : tela.Di(Operazione::LineaA)) EXPECT_EQ(c.penna.spessore, 1);
    Testi({{"12", {182, 324}}, {"16", {313, 182}}});
}

TEST_F(Foglio, DimensionsInTheGeneralFormWithTheLocaleSeparator) {
    Imposta({.bo = 12.5, .h = 16});
    DisegnaSezione(st, tela, Separatori{".", ","}).DisegnaSezioneRettangolare();
    ASSERT_EQ(tela.Di(Operazione::Testo).size(), 2u);
    EXPECT_EQ(tela.Di(Operazione::Testo)[0].testo, "12.5");
    tela.Svuota();
    Disegno().DisegnaSezioneRettangolare();
    EXPECT_EQ(tela.Di(Operazione::Testo)[0].testo, "12,5");
}

std::vector<Punto> Percorso(const std::vector<Segmento>& s) {
    std::vector<Punto> p;
    for (const Segmento& x : s) p.push_back(x.da);
    if (!s.empty()) p.push_back(s.back().a);
    return p;
}

struct CasoT {
    Geometria g;
    std::vector<Punto> contorno;  // closed
    std::vector<std::pair<std::string, Punto>> testi;
};

TEST_F(Foglio, TOutlinesAndDimensions) {
    const CasoT casi[] = {
        {{.forma = didascalia::SezioneT},
         {{62, 137}, {312, 137}, {312, 157}, {217, 157}, {217, 237}, {157, 237}, {157, 157}, {62, 157}, {62, 137}},
         {{"50", {182, 95}}, {"12", {182, 246}}, {"4", {342, 142}}, {"16", {342, 192}}}},
        {{.forma = didascalia::SezioneTRovescia},
         {{157, 137}, {217, 137}, {217, 217}, {312, 217}, {312, 237}, {62, 237}, {62, 217}, {157, 217}, {157, 137}},
         {{"12", {182, 95}}, {"50", {182, 246}}, {"16", {342, 172}}, {"4", {342, 222}}}},
    };
    for (const CasoT& c : casi) {
        SCOPED_TRACE(std::string(c.g.forma));
        Imposta(c.g);
        tela.Svuota();
        Contorno();
        std::vector<Segmento> spessi;
        for (const Chiamata& l : tela.Di(Operazione::LineaA))
            if (l.penna.spessore == 2) spessi.push_back({l.punti[0], l.punti[1]});
        EXPECT_EQ(Percorso(spessi), c.contorno);
        Testi(c.testi);
        // The depth line carries ticks at the top, at the flange/web joint and at the bottom.
        std::vector<int> tacche;
        for (const Segmento& s : Segmenti(tela, colori::Nero))
            if (s.da.x == 332 && s.a.x == 342 && s.da.y == s.a.y) tacche.push_back(s.da.y);
        EXPECT_EQ(tacche, (std::vector<int>{137, c.g.forma == didascalia::SezioneT ? 157 : 217, 237}));
    }
}

TEST_F(Foglio, WebDimensionRowRoundsAfterAddingTheOffset) {
    // S·(h + s) = 82.5: Round(82.5 + 25) = 108, where Round(82.5) + 25 would give 107.
    Imposta({.forma = didascalia::SezioneT, .bo = 12, .h = 12.5, .b = 50, .s = 4});
    Contorno();
    ASSERT_EQ(st.OrigineYDisegno, 146);
    const std::vector<Segmento> s = Segmenti(tela, colori::Nero);
    EXPECT_NE(std::find(s.begin(), s.end(), Segmento{{157, 254}, {217, 254}}), s.end());
}

TEST_F(Foglio, DefaultCircleAndItsDiameter) {
    Imposta({.forma = didascalia::SezioneCircolare});
    Contorno();
    const std::vector<Chiamata> e = tela.Di(Operazione::Ellisse);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].punti, (std::vector<Punto>{{62, 62}, {312, 312}}));
    EXPECT_EQ(e[0].penna.spessore, 2);
    EXPECT_EQ(e[0].pennello.stile, StilePennello::Vuoto);
    EXPECT_EQ(Segmenti(tela, colori::Nero).front(), (Segmento{{62, 337}, {312, 337}}));
    Testi({{"25", {182, 321}}});
}

TEST_F(Foglio, CanvasIsSelectedOnlyOnTheMainTab) {
    Imposta({});
    st.SchedaCorrente = "SchedaInformazioni";
    Contorno();
    EXPECT_EQ(st.CanvasDisegno, nullptr);
    EXPECT_TRUE(tela.Chiamate().empty());
    EXPECT_EQ(st.ScalaDisegno, 16);  // the frame is set all the same

    CanvasRegistrato altra;
    st.CanvasDisegno = &altra;
    Contorno();
    EXPECT_TRUE(tela.Chiamate().empty());
    EXPECT_FALSE(altra.Chiamate().empty());
}

// ---- Compressed zone --------------------------------------------------------------------------

struct CasoZona {
    Geometria g;
    double M, zb;
    std::vector<Rett> zona;
};

TEST_F(Foglio, CompressedZoneRectangles) {
    const Geometria rett{.bo = 30, .h = 50};  // S = 5, X0 = 112, Y0 = 62
    const Geometria t{.forma = didascalia::SezioneT}, trov{.forma = didascalia::SezioneTRovescia};  // 62, 137
    const CasoZona casi[] = {
        {rett, 100, 14.49, {{112, 62, 262, 134}}},
        {rett, -100, 14.49, {{112, 240, 262, 312}}},
        {rett, 100, 50, {{112, 62, 262, 312}}},  // wholly compressed
        {t, 10, 4, {{62, 137, 312, 157}}},       // zb exactly s: the flange only
        {t, 10, 10, {{62, 137, 312, 157}, {157, 157, 217, 187}}},
        {t, -10, 6, {{157, 207, 217, 237}}},
        {t, -10, 18, {{157, 157, 217, 237}, {62, 147, 312, 157}}},
        {trov, 10, 6, {{157, 137, 217, 167}}},
        {trov, 10, 18, {{157, 137, 217, 217}, {62, 217, 312, 227}}},
        {trov, -10, 4, {{62, 217, 312, 237}}},
        {trov, -10, 10, {{62, 217, 312, 237}, {157, 187, 217, 217}}},
    };
    for (const CasoZona& c : casi) {
        SCOPED_TRACE(std::string(c.g.forma) + " M=" + std::to_string(c.M) + " zb=" + std::to_string(c.zb));
        Imposta(c.g);
        Cornice();
        st.M = c.M;
        st.ynDisegno = c.zb;
        Disegno().DisegnaZonaReagente();
        EXPECT_EQ(Zona(tela), c.zona);
        for (const Chiamata& r : tela.Di(Operazione::Rettangolo)) EXPECT_EQ(r.penna.colore, colori::Acqua);
        EXPECT_EQ(tela.Penna().colore, colori::Nero);
        EXPECT_EQ(tela.Pennello().stile, StilePennello::Vuoto);
        tela.Svuota();
    }
}

TEST_F(Foglio, HatchingOnlyWhenTheTensileConcreteReacts) {
    struct Caso {
        Geometria g;
        Operazione figura;
        std::vector<Punto> punti;
    };
    const Caso casi[] = {
        {{.bo = 30, .h = 50}, Operazione::Rettangolo, {{112, 62}, {262, 312}}},
        {{.forma = didascalia::SezioneT}, Operazione::Poligono,
         {{62, 137}, {312, 137}, {312, 157}, {217, 157}, {217, 237}, {157, 237}, {157, 157}, {62, 157}}},
        {{.forma = didascalia::SezioneCircolare}, Operazione::Ellisse, {{62, 62}, {312, 312}}},
    };
    for (const Caso& c : casi) {
        for (int tesa : {0, 1}) {
            SCOPED_TRACE(std::string(c.g.forma) + " DisegnaZonaTesa=" + std::to_string(tesa));
            Imposta(c.g);
            Cornice();
            st.M = 10;
            st.ynDisegno = 3;
            st.DisegnaZonaTesa = tesa;
            Disegno().DisegnaZonaReagente();
            std::vector<Chiamata> tratteggio;
            for (const Chiamata& x : tela.Chiamate())
                if (x.op == c.figura && x.pennello.stile == StilePennello::CroceDiagonale) tratteggio.push_back(x);
            ASSERT_EQ(tratteggio.size(), static_cast<std::size_t>(tesa));
            if (tesa == 1) {
                EXPECT_EQ(tratteggio[0].punti, c.punti);
                EXPECT_EQ(tratteggio[0].penna.colore, colori::Acqua);
                EXPECT_EQ(tratteggio[0].pennello.colore, colori::Acqua);
                // Hatched first, the solid zone on top.
                EXPECT_EQ(tela.Chiamate().front().op, Operazione::ColorePenna);
                const auto primo = std::find_if(tela.Chiamate().begin(), tela.Chiamate().end(), [](const Chiamata& x) {
                    return x.op == Operazione::Rettangolo || x.op == Operazione::Poligono ||
                           x.op == Operazione::Ellisse || x.op == Operazione::LineaA;
                });
                EXPECT_EQ(primo->pennello.stile, StilePennello::CroceDiagonale);
            }
            tela.Svuota();
        }
    }
}

TEST_F(Foglio, CircularSegmentAsChords) {
    // Diam 25 at S = 10: r = 125 px, centre column 187.
    Imposta({.forma = didascalia::SezioneCircolare});
    st.Raggio = 0;
    Cornice();
    for (double M : {10.0, -10.0}) {
        SCOPED_TRACE(M);
        st.M = M;
        st.ynDisegno = 12.5;  // half the disc: θ from 0 to π/2
        Disegno().DisegnaZonaReagente();
        EXPECT_DOUBLE_EQ(st.Raggio, 12.5);
        const std::vector<Segmento> corde = Segmenti(tela, colori::Acqua);
        ASSERT_EQ(corde.size(), 1571u);  // θ = 0, 0.001, ..., 1.570
        if (M > 0) {
            EXPECT_EQ(corde.front(), (Segmento{{187, 62}, {187, 62}}));
            EXPECT_EQ(corde.back(), (Segmento{{312, 187}, {62, 187}}));  // drawn right to left
        } else {
            EXPECT_EQ(corde.front(), (Segmento{{187, 312}, {187, 312}}));
            EXPECT_EQ(corde.back(), (Segmento{{62, 187}, {312, 187}}));  // left to right, from the bottom
        }
        for (const Segmento& s : corde) {
            EXPECT_EQ(s.da.y, s.a.y);
            EXPECT_EQ(s.da.x + s.a.x, 2 * 187);
        }
        tela.Svuota();
    }
    // Wholly compressed: θ up to π, the chords reach the far edge of the disc.
    st.M = 10;
    st.ynDisegno = 25;
    Disegno().DisegnaZonaReagente();
    EXPECT_EQ(Segmenti(tela, colori::Acqua).back().da.y, 312);
}

// ---- Shear-stress diagram ---------------------------------------------------------------------

class Diagramma : public Foglio {
protected:
    // A shear verification as the command runs it, and the outline that sets the frame.
    void Verifica(const prova::Caso& caso, double T) {
        st = prova::AnalizzaTaglio(caso, T);
        st.SchedaCorrente = "SchedaTA";
        st.DisegnaTaglio = 1;
        Cornice();
    }
};

TEST_F(Diagramma, RectangleLinesFromTheCentreLineTauMaxAt82Pixels) {
    Verifica(prova::Caso{.M = 100}, 100);  // 30 × 50 at S = 5, X0 = 112, Y0 = 62
    ASSERT_EQ(st.ScalaDisegno, 5);
    Disegno().DisegnaDiagrammaTau();
    const std::vector<Segmento> linee = Segmenti(tela, colori::Arancio);
    ASSERT_EQ(linee.size(), 5000u);  // y = 0.001, 0.011, ..., 49.991
    int piuLunga = 0;
    for (const Segmento& s : linee) {
        EXPECT_EQ(s.da.x, 112 + 75);
        EXPECT_EQ(s.da.y, s.a.y);
        piuLunga = std::max(piuLunga, s.a.x - s.da.x);
    }
    EXPECT_EQ(piuLunga, 82);  // Round(1.1·5·30/2) = Round(82.5)
    EXPECT_EQ(linee.front().da.y, 62);
    EXPECT_EQ(linee.back().da.y, 62 + 250);
    // Below the tensile steel (46 cm) the stress is zero: no visible line.
    for (const Segmento& s : linee)
        if (s.da.y > 62 + 231) {
            EXPECT_EQ(s.a.x, s.da.x) << s.da.y;
        }
    EXPECT_EQ(tela.Penna().colore, colori::Nero);
    EXPECT_EQ(tela.Pennello().stile, StilePennello::Vuoto);
}

TEST_F(Diagramma, TSectionCentredOnTheWebAtTheFlangeScale) {
    Verifica(prova::Caso{.forma = didascalia::SezioneT, .bo = 12, .h = 16, .b = 50, .s = 4, .Asup = 2.26,
                         .Csup = 2, .Ainf = 2.26, .Cinf = 2, .M = 10},
             20);
    Disegno().DisegnaDiagrammaTau();
    const std::vector<Segmento> linee = Segmenti(tela, colori::Arancio);
    ASSERT_FALSE(linee.empty());
    int piuLunga = 0;
    for (const Segmento& s : linee) {
        EXPECT_EQ(s.da.x, 62 + 125);
        piuLunga = std::max(piuLunga, s.a.x - s.da.x);
    }
    EXPECT_GT(piuLunga, 130);
    EXPECT_LE(piuLunga, 138);  // Round(1.1·5·50/2)
}

TEST_F(Diagramma, NothingWithoutAShearVerificationOrAStressScale) {
    struct Caso {
        const char* nome;
        void (*guasta)(TStatoCalcolo&);
    };
    const Caso casi[] = {
        {"DisegnaTaglio 0", [](TStatoCalcolo& s) { s.DisegnaTaglio = 0; }},
        {"TauMax 0", [](TStatoCalcolo& s) { s.TauMax = 0; }},
        {"TauMax NaN", [](TStatoCalcolo& s) { s.TauMax = std::numeric_limits<double>::quiet_NaN(); }},
        {"TauMax inf", [](TStatoCalcolo& s) { s.TauMax = std::numeric_limits<double>::infinity(); }},
        {"JGi 0", [](TStatoCalcolo& s) { s.JGi = 0; }},
        {"scale 0", [](TStatoCalcolo& s) { s.ScalaDisegno = 0; }},
        {"no shape", [](TStatoCalcolo& s) { s.TipoSezione = {}; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Verifica(prova::Caso{.M = 100}, 100);
        st.CanvasDisegno = nullptr;
        c.guasta(st);
        Disegno().DisegnaDiagrammaTau();
        EXPECT_EQ(st.CanvasDisegno, &tela);
        EXPECT_TRUE(Segmenti(tela, colori::Arancio).empty());
    }
    // No shear at all: TauMax comes out 0.
    Verifica(prova::Caso{.M = 100}, 0);
    Disegno().DisegnaDiagrammaTau();
    EXPECT_TRUE(Segmenti(tela, colori::Arancio).empty());
}

TEST_F(Diagramma, BeyondTwoMetresEachRowShowsWhatItsFineLinesShow) {
    // Every 0.01-cm line of a row starts on the centre line: the row shows the longest of them.
    for (const double M : {100.0, -100.0}) {
        SCOPED_TRACE(M);
        Verifica(prova::Caso{.h = 300, .M = M}, 100);
        const double k = st.ScalaDisegno * 1.1 * st.bo / (2 * st.TauMax);
        CalcoloTaglio taglio(st);
        std::map<int, int> attese;
        for (double y = 0.001; y <= st.AltezzaTotale; y += 0.01) {
            const int riga = st.OrigineYDisegno + static_cast<int>(std::nearbyint(st.ScalaDisegno * y));
            const int l = static_cast<int>(std::nearbyint(taglio.TensioneTangenziale(y) * k));
            attese[riga] = std::max(attese[riga], l);
        }
        Disegno().DisegnaDiagrammaTau();
        std::map<int, int> disegnate;
        for (const Segmento& s : Segmenti(tela, colori::Arancio)) {
            EXPECT_EQ(s.da.y, s.a.y);
            EXPECT_TRUE(disegnate.emplace(s.da.y, s.a.x - s.da.x).second) << "row " << s.da.y << " twice";
        }
        EXPECT_EQ(disegnate, attese);
    }
}

TEST_F(Diagramma, BeyondTwoMetresOneLinePerPixelRow) {
    // 30 × 200 at S = 1: still every 0.01 cm. 30 × 300 at S = 1, Y0 = 37: one line per row.
    Verifica(prova::Caso{.h = 200, .M = 100}, 100);
    Disegno().DisegnaDiagrammaTau();
    EXPECT_EQ(Segmenti(tela, colori::Arancio).size(), 20000u);

    Verifica(prova::Caso{.h = 300, .M = 100}, 100);
    ASSERT_EQ(st.OrigineYDisegno, 37);
    Disegno().DisegnaDiagrammaTau();
    std::vector<Segmento> linee = Segmenti(tela, colori::Arancio);
    ASSERT_EQ(linee.size(), 301u);
    int piuLunga = 0;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        EXPECT_EQ(linee[i].da, (Punto{st.OrigineXDisegno + 15, 37 + static_cast<int>(i)}));
        piuLunga = std::max(piuLunga, linee[i].a.x - linee[i].da.x);
    }
    EXPECT_EQ(piuLunga, 16);  // Round(1.1·1·30/2) = Round(16.5)

    // A depth far beyond the frame: no more lines than the area has rows.
    tela.Svuota();
    st.AltezzaTotale = 1e9;
    Disegno().DisegnaDiagrammaTau();
    linee = Segmenti(tela, colori::Arancio);
    EXPECT_EQ(linee.size(), 400u - 37u);
    EXPECT_EQ(linee.back().da.y, 399);
}

// ---- The refresh of the drawing area ----------------------------------------------------------

// What the area shows, in drawing order: the kind of each shape and its pen colour.
std::vector<std::string> Strati(const CanvasRegistrato& tela) {
    std::vector<std::string> strati;
    for (const Chiamata& c : tela.Chiamate()) {
        std::string s;
        if (c.op == Operazione::Rettangolo && c.pennello == StatoPennello{}) s = "sfondo";
        else if (c.penna.colore == colori::Acqua && c.op != Operazione::ColorePenna) s = "zona";
        else if (c.penna.colore == colori::Arancio && c.op == Operazione::LineaA) s = "tau";
        else if (c.penna.spessore == 2 && c.op != Operazione::SpessorePenna) s = "contorno";
        else if (c.op == Operazione::Testo) s = "quote";
        if (!s.empty() && (strati.empty() || strati.back() != s)) strati.push_back(s);
    }
    return strati;
}

TEST_F(Diagramma, RefreshClearsThenZoneDiagramAndOutlineOnTop) {
    struct Caso {
        bool pt, taglio, asse;
        std::vector<std::string> strati;
    };
    const Caso casi[] = {
        {true, false, false, {"sfondo", "zona", "contorno", "quote"}},
        {false, true, true, {"sfondo", "zona", "tau", "contorno", "quote"}},
        {false, true, false, {"sfondo", "tau", "contorno", "quote"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.pt) + std::to_string(c.taglio) + std::to_string(c.asse));
        Verifica(prova::Caso{.M = 100}, 100);
        st.DisegnaTaglio = c.taglio ? 1 : 0;
        DisegnaAreaSezione(st, tela, FormaSezione::Rettangolare, c.pt, c.taglio, c.asse);
        EXPECT_EQ(Strati(tela), c.strati);
        const Chiamata sfondo = tela.Di(Operazione::Rettangolo).front();
        EXPECT_EQ(sfondo.punti, (std::vector<Punto>{{0, 0}, {375, 400}}));
        EXPECT_EQ(sfondo.penna, (StatoPenna{colori::Nero, 1}));
        EXPECT_EQ(sfondo.pennello, (StatoPennello{colori::Bianco, StilePennello::Pieno}));
        EXPECT_EQ(UsaAcqua(tela), c.asse || c.pt);
    }
}

// ---- Sections that cannot be drawn as given ---------------------------------------------------

TEST_F(Foglio, DegenerateSectionsStayFiniteAndBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nome;
        Geometria g;
        bool disegnabile;
    };
    const Caso casi[] = {
        {"rectangle 0 × 0", {.bo = 0, .h = 0}, false},
        {"negative width", {.bo = -10, .h = 20}, false},
        {"negative T flange", {.forma = didascalia::SezioneT, .b = -50}, false},
        {"T all zero", {.forma = didascalia::SezioneT, .bo = 0, .h = 0, .b = 0, .s = 0}, false},
        {"circle 0", {.forma = didascalia::SezioneCircolare, .Diam = 0}, false},
        {"circle negative", {.forma = didascalia::SezioneCircolare, .Diam = -5}, false},
        {"NaN depth", {.bo = 10, .h = nan}, false},
        {"infinite width", {.bo = inf, .h = 10}, false},
        {"T overflowing depth", {.forma = didascalia::SezioneTRovescia, .h = 1e308, .s = 1e308}, false},
        {"zero width", {.bo = 0, .h = 16}, true},
        {"scale 0", {.bo = 600, .h = 600}, true},
        {"tiny", {.bo = 1e-300, .h = 1e-300}, true},
        {"huge web on a small T", {.forma = didascalia::SezioneT, .bo = 1e300, .h = 1, .b = 1, .s = 0}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        st = {};
        Imposta(c.g);
        st.M = 10;
        st.ynDisegno = 5;
        st.DisegnaZonaTesa = 1;
        const FormaSezione forma = FormaSezioneDa(c.g.forma);
        for (bool taglio : {false, true}) {
            tela.Svuota();
            st.DisegnaTaglio = taglio ? 1 : 0;
            DisegnaAreaSezione(st, tela, forma, !taglio, taglio, true);
            DisegnaAreaSezione(st, tela, forma, !taglio, taglio, true);  // now with the frame just set
            EXPECT_GE(st.ScalaDisegno, 0);
            EXPECT_LE(st.ScalaDisegno, ScalaMassima);
            EXPECT_LE(std::abs(st.OrigineXDisegno), LimitePixel);
            EXPECT_LE(std::abs(st.OrigineYDisegno), LimitePixel);
            for (const Chiamata& x : tela.Chiamate())
                for (const Punto& p : x.punti) {
                    EXPECT_LE(std::abs(p.x), LimitePixel);
                    EXPECT_LE(std::abs(p.y), LimitePixel);
                }
            if (!c.disegnabile) {
                // Only the cleared area, twice.
                EXPECT_EQ(Figure(tela), 2);
                EXPECT_EQ(tela.Di(Operazione::Rettangolo).size(), 2u);
                EXPECT_EQ(st.ScalaDisegno, 0);
            }
        }
    }
}

TEST_F(Foglio, SectionBeyond500cmCollapsesToTheCentreWithItsDimensions) {
    Imposta({.bo = 600, .h = 600});
    st.M = 10;
    st.ynDisegno = 300;
    DisegnaAreaSezione(st, tela, FormaSezione::Rettangolare, true, false, false);
    DisegnaAreaSezione(st, tela, FormaSezione::Rettangolare, true, false, false);
    EXPECT_TRUE(Zona(tela).empty());
    const std::vector<Chiamata> r = tela.Di(Operazione::Rettangolo);
    EXPECT_EQ(r.back().punti, (std::vector<Punto>{{187, 187}, {187, 187}}));
    Testi({{"600", {182, 196}}, {"600", {217, 182}}, {"600", {182, 196}}, {"600", {217, 182}}});
}

TEST_F(Foglio, StaleFrameAndOddZoneDepthStayWithinBounds) {
    for (const Geometria& g : {Geometria{.bo = 30, .h = 50}, Geometria{.forma = didascalia::SezioneCircolare}}) {
        SCOPED_TRACE(std::string(g.forma));
        Imposta(g);
        st.ScalaDisegno = INT_MAX;
        st.OrigineXDisegno = INT_MIN;
        st.OrigineYDisegno = INT_MAX;
        st.M = -10;
        st.DisegnaZonaTesa = 1;
        for (double zb : {std::numeric_limits<double>::quiet_NaN(), -1e300, 1e300}) {
            st.ynDisegno = zb;
            Disegno().DisegnaZonaReagente();
        }
        ASSERT_FALSE(tela.Chiamate().empty());
        for (const Chiamata& x : tela.Chiamate())
            for (const Punto& p : x.punti) {
                EXPECT_LE(std::abs(p.x), LimitePixel);
                EXPECT_LE(std::abs(p.y), LimitePixel);
            }
        tela.Svuota();
    }
}

}  // namespace

namespace {

// A canvas that records whatever reaches it, but says nobody sees it.
class TelaNascosta : public CanvasRegistrato {
public:
    bool Mostrato() const override { return false; }
};

// ---- A drawing area nobody sees -----------------------------------------------------------------

// The refresh over an area nobody sees leaves the state as the painted one does (the frame, the
// circle's radius, the canvas selected) and paints nothing.
TEST_F(Diagramma, AnAreaNobodySeesGetsTheFrameAndNoPainting) {
    struct Caso {
        FormaSezione forma;
        prova::Caso sezione;
        bool pt, taglio, asse;
    };
    const Caso casi[] = {
        {FormaSezione::Rettangolare, prova::Caso{.M = 100}, true, false, false},
        {FormaSezione::Rettangolare, prova::Caso{.M = -100}, false, true, true},
        {FormaSezione::T, prova::Caso{.forma = didascalia::SezioneT, .b = 80, .s = 10, .M = 100}, false, true, false},
        {FormaSezione::TRovescia,
         prova::Caso{.forma = didascalia::SezioneTRovescia, .b = 80, .s = 10, .M = 100}, true, false, false},
        {FormaSezione::Circolare,
         prova::Caso{.forma = didascalia::SezioneCircolare, .Diam = 50, .Acir = 20, .M = 100}, true, false, false},
        {FormaSezione::Circolare,
         prova::Caso{.forma = didascalia::SezioneCircolare, .Diam = 50, .Acir = 20, .M = 100}, false, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(st.TipoSezione.Testo()) + " " + std::to_string(c.pt) + std::to_string(c.taglio) + std::to_string(c.asse));
        Verifica(c.sezione, 100);
        st.DisegnaTaglio = c.taglio ? 1 : 0;
        TStatoCalcolo nascosto = st;
        nascosto.Raggio = st.Raggio = -1;  // set again by the zone of a circle
        TelaNascosta tela2;
        DisegnaAreaSezione(st, tela, c.forma, c.pt, c.taglio, c.asse);
        DisegnaAreaSezione(nascosto, tela2, c.forma, c.pt, c.taglio, c.asse);
        EXPECT_GT(Figure(tela), 0);
        EXPECT_EQ(tela2.Chiamate().size(), 0u);
        EXPECT_EQ(nascosto.ScalaDisegno, st.ScalaDisegno);
        EXPECT_EQ(nascosto.OrigineXDisegno, st.OrigineXDisegno);
        EXPECT_EQ(nascosto.OrigineYDisegno, st.OrigineYDisegno);
        EXPECT_EQ(nascosto.Raggio, st.Raggio);
        EXPECT_EQ(nascosto.CanvasDisegno, &tela2);
        tela.Svuota();
    }
}

}  // namespace
