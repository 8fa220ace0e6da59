// velmor-cli sezione: keys in, the line out, bad input named by its line and key, combinations.
#include "cli/sezione_cli.h"
#include "core/ntc/materiali_ntc.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::cli;
using nlohmann::json;

namespace {

// Feeds JSON text to ComandoSezione through string streams and compares the exit code, the answer
// lines and the error text with what is expected. Most tests go through Esegui, which parses the
// answers; those that need a source name or the help text call the library directly. The text
// constants Rettangolo and Pilastro are cases left open after a comma, so a test must append at
// least one key and the closing brace. Unreadable input or a bad key ends with code 1 and a
// message on the error stream, while a readable case that the section cannot satisfy keeps code 0
// and says "errore" in its own line.
struct Uscita {
    int codice;
    std::vector<json> righe;
    std::string errori;
};

// Runs one command on the given text. An answer line that is not JSON, an empty one included,
// makes json::parse throw, and the test fails there without any check of its own.
Uscita Esegui(const std::string& ingresso) {
    std::istringstream in(ingresso);
    std::ostringstream out, err;
    // The order of the members matters: a braced list is evaluated left to right, so the command
    // has run by the time err.str() is read. With the text ahead of the code, errori would be
    // empty.
    Uscita u{ComandoSezione(in, out, err), {}, err.str()};
    std::istringstream righe(out.str());
    for (std::string r; std::getline(righe, r);) u.righe.push_back(json::parse(r));
    return u;
}

// A 30 x 50 cm section with the origin at its bottom left corner: area 1500 cm², centroid at y =
// 25. The bottom bars are given by diameter in mm, the top ones by area in cm², so both forms of
// input are read. A 20 mm bar is 3,1416 cm², close to but not the same as the 3,14 of the top
// bars.
const char* Rettangolo =
    R"({"regioni": [{"poligono": [[0, 0], [30, 0], [30, 50], [0, 50]]}], "barre": [{"x": 5, "y": 5, "diametro": 20},
    {"x": 25, "y": 5, "diametro": 20}, {"x": 5, "y": 45, "area": 3.14}, {"x": 25, "y": 45, "area": 3.14}],)";

}  // namespace

TEST(VelmorCliSezione, UnCasoConTuttiIBlocchi) {
    // NEd, MEdx and MEdy feed the ultimate check; N, Mx and My feed the stresses. "Normativa" and
    // "Classe" set the allowable stresses, and the ultimate check below is still expected on the
    // NTC materials.
    const Uscita u = Esegui(std::string(Rettangolo) +
                            R"( "NEd": 300, "MEdx": 80, "MEdy": 20, "N": 200, "Mx": 50, "My": 0, "Normativa": "TA D.M. 9/1/1996", "Classe": "30"})");
    ASSERT_EQ(u.codice, 0) << u.errori;
    ASSERT_EQ(u.righe.size(), 1u);
    const json& j = u.righe[0];
    EXPECT_EQ(j["esito"], "ok");
    EXPECT_EQ(j["messaggi"], json::array());
    EXPECT_DOUBLE_EQ(j["proprieta"]["Ac"].get<double>(), 1500);
    EXPECT_DOUBLE_EQ(j["proprieta"]["yG"].get<double>(), 25);
    const json& s = j["slu"];
    // The case names neither "ClasseNTC" nor "AcciaioNTC", so these two are the defaults the
    // command has to apply.
    const ntc::MaterialiNTC m = ntc::MaterialiDa("C25/30", "B450C");
    const double As = 2 * 3.14159265358979 + 6.28;  // at εc2 the steel has yielded (εyd < 0,2 %)
    // The factor 0,1 turns N/mm² times cm² into kN: 1 N/mm² on 1500 cm² is 150 kN. Compression is
    // positive, and the concrete counts with its gross area, the bars' own not taken out. In
    // tension, on the next line, only the steel is left.
    EXPECT_NEAR(s["NRd_max"].get<double>(), 0.1 * (m.fcd * 1500 + m.fyd * As), 1e-6);
    EXPECT_NEAR(s["NRd_min"].get<double>(), -0.1 * m.fyd * As, 1e-6);
    EXPECT_TRUE(s["rapporto"].is_number());
    // The resisting moment lies along the acting one: with MEdx = 80 and MEdy = 20, MRdx must be
    // four times MRdy, so the cross product of the two vectors vanishes.
    EXPECT_NEAR(s["MRdx"].get<double>() * 20 - s["MRdy"].get<double>() * 80, 0, 1e-6);
    EXPECT_GE(s["contorno"].size(), 72u);
    // Both outlines are closed by repeating their first point, so a reader can draw them without
    // adding a last side.
    EXPECT_EQ(s["contorno"].front(), s["contorno"].back());
    EXPECT_EQ(s["meridiano"].front(), s["meridiano"].back());
    EXPECT_TRUE(s["semplificata"].is_object());
    EXPECT_TRUE(s["limite"].is_string());
    for (const char* k : {"angolo", "distanza", "x", "d", "eps_c", "eps_s_min", "barra_tesa"})
        EXPECT_TRUE(s["asse_neutro"].contains(k)) << k;
    const json& e = j["sle"];
    EXPECT_EQ(e["barre"].size(), 4u);
    // 50 kN·m over 200 kN is an eccentricity of 25 cm, well beyond h/6 = 8,3 cm, hence a section
    // partly in tension.
    EXPECT_EQ(e["asse_neutro"]["stato"], "parzializzata");
    EXPECT_EQ(e["asse_neutro"]["barra_tesa"], 1);  // the bottom bars, the first of them
    // Bars are numbered from 1 in input order: 1 and 2 at y = 5, 3 and 4 at y = 45. A positive Mx
    // compresses the top edge, y = 50, and with My = 0 the two bars of a row are stressed alike,
    // so the lower number is the one reported.
    EXPECT_EQ(e["asse_neutro"]["barra_compressa"], 3);
    EXPECT_EQ(e["asse_neutro"]["punto_c_max"][1], 50);
    EXPECT_TRUE(e["verificata"].get<bool>());
}

TEST(VelmorCliSezione, LimitiDelleTensioni) {
    // 0,60·fck = 15 N/mm² (C25/30, rare), 0,80·fyk = 360 N/mm²; TA Rck 30: 9,75 and 255 N/mm².
    const std::string azioni = R"( "N": 0, "Mx": 160)";
    const Uscita sle = Esegui(std::string(Rettangolo) + azioni + "}");
    // Stresses beyond the limits are a result, not an input error: the code stays 0, and the
    // verdict and the messages carry the outcome.
    ASSERT_EQ(sle.codice, 0) << sle.errori;
    EXPECT_FALSE(sle.righe[0]["sle"]["verificata"].get<bool>());
    const json& m = sle.righe[0]["messaggi"];
    ASSERT_EQ(m.size(), 2u);
    // rfind with position 0 can match only at the start of the text, so this is a "begins with"
    // test. The computed stress is left out of the comparison; the limit is pinned with its
    // decimal comma and two digits. The concrete's message comes before the steel's.
    EXPECT_EQ(m[0].get<std::string>().rfind("Attenzione: σc,max = ", 0), 0u);
    EXPECT_NE(m[0].get<std::string>().find(" N/mm² supera il limite di 15,00 N/mm²"), std::string::npos);
    EXPECT_NE(m[1].get<std::string>().find("supera il limite di 360,00 N/mm²"), std::string::npos);
    // Quasi-permanent: 0,45·fck and no limit on the steel.
    const Uscita qp = Esegui(std::string(Rettangolo) + azioni + R"(, "CombinazioneSLE": "comb. quasi perman."})");
    // The actions are those that broke both limits above, so the single message shows that the
    // steel is no longer compared. The concrete limit is 0,45 · 25 = 11,25 N/mm².
    ASSERT_EQ(qp.righe[0]["messaggi"].size(), 1u);
    EXPECT_NE(qp.righe[0]["messaggi"][0].get<std::string>().find("supera il limite di 11,25 N/mm²"), std::string::npos);
    const Uscita ta = Esegui(std::string(Rettangolo) + R"( "N": 0, "Mx": 100, "Normativa": "TA D.M. 9/1/1996"})");
    ASSERT_EQ(ta.righe[0]["messaggi"].size(), 2u);
    EXPECT_NE(ta.righe[0]["messaggi"][0].get<std::string>().find("supera il limite di 9,75 N/mm²"), std::string::npos);
    EXPECT_NE(ta.righe[0]["messaggi"][1].get<std::string>().find("supera il limite di 255,00 N/mm²"), std::string::npos);
    // Within the limits: verified, no message.
    const Uscita ok = Esegui(std::string(Rettangolo) + R"( "N": 100, "Mx": 20})");
    EXPECT_TRUE(ok.righe[0]["sle"]["verificata"].get<bool>());
    EXPECT_EQ(ok.righe[0]["messaggi"], json::array());
}

TEST(VelmorCliSezione, ModelliERighe) {
    // JSON Lines: each line its own case; a model of the generators; no actions: properties only.
    const Uscita u = Esegui(
        R"({"modello": {"tipo": "cassone", "b": 200, "h": 120, "t": 25, "tf": 20, "diametro": 20, "copriferro": 5, "passo": 40}, "NEd": 3000, "MEdx": 900, "MEdy": 1200})"
        "\n\n"
        R"({"modello": {"tipo": "corona circolare", "D": 100, "Di": 60}})"
        "\n");
    ASSERT_EQ(u.codice, 0) << u.errori;
    // Two answers for two cases: the empty line between them is skipped, neither answered nor
    // refused.
    ASSERT_EQ(u.righe.size(), 2u);
    EXPECT_EQ(u.righe[0]["esito"], "ok");
    EXPECT_TRUE(u.righe[0]["slu"]["verificata"].is_boolean());
    EXPECT_TRUE(u.righe[0]["slu"]["semplificata"].is_null());  // a box is no rectangle
    // A check that was not asked for is written as null, its key still present. The ring has no
    // "diametro" either, so the model places no bars and the steel area is zero.
    EXPECT_TRUE(u.righe[1]["slu"].is_null());
    EXPECT_TRUE(u.righe[1]["sle"].is_null());
    EXPECT_DOUBLE_EQ(u.righe[1]["proprieta"]["As"].get<double>(), 0);
    // One object over several lines.
    const Uscita v = Esegui("{\n  \"modello\": {\"tipo\": \"rettangolare\", \"b\": 30, \"h\": 50},\n  \"n\": 10\n}\n");
    ASSERT_EQ(v.codice, 0) << v.errori;
    // The object covers four lines of text, of which the first, a lone brace, is no JSON by
    // itself. It must still count as one case with one answer.
    ASSERT_EQ(v.righe.size(), 1u);
    EXPECT_DOUBLE_EQ(v.righe[0]["proprieta"]["omogeneizzata"]["n"].get<double>(), 10);
}

TEST(VelmorCliSezione, SezioniRifiutateESenzaBarre) {
    const Uscita u = Esegui(
        R"({"regioni": [{"poligono": [[0, 0], [10, 10], [10, 0], [0, 10]]}], "NEd": 10})"
        "\n"
        R"({"modello": {"tipo": "rettangolare", "b": 30, "h": 50}, "NEd": 10, "N": 10})"
        "\n");
    // Both lines answer "errore" and the command still ends with 0: the text was readable, and the
    // refusal belongs to each section.
    ASSERT_EQ(u.codice, 0);
    ASSERT_EQ(u.righe.size(), 2u);
    EXPECT_EQ(u.righe[0]["esito"], "errore");
    // Regions are numbered from 1. The vertices (0, 0), (10, 10), (10, 0), (0, 10) make two sides
    // that cross at (5, 5), so there is no area to give properties for and the block is null.
    EXPECT_EQ(u.righe[0]["messaggi"][0], "Attenzione: il poligono della regione 1 interseca se stesso");
    EXPECT_TRUE(u.righe[0]["proprieta"].is_null());
    // Without bars the stresses are there, the ultimate check is refused.
    EXPECT_EQ(u.righe[1]["esito"], "errore");
    EXPECT_EQ(u.righe[1]["messaggi"][0],
              "Attenzione: la sezione non ha barre: la verifica allo stato limite ultimo richiede almeno una barra");
    EXPECT_TRUE(u.righe[1]["slu"].is_null());
    // "esito" speaks for the whole case, so "errore" does not mean that every block is missing:
    // each one has to be tested for null separately.
    EXPECT_TRUE(u.righe[1]["sle"].is_object());
}

TEST(VelmorCliSezione, IngressoErratoNominaRigaEChiave) {
    struct Caso {
        std::string ingresso, errore;
    };
    // Each text is compared whole, so a change of wording in the command has to be made here too.
    // Columns count from 1: in the second line {"n": the text breaks off after six characters, the
    // last a space, so a value is awaited at column 7. The NUL case passes its length, 10, because
    // a string built from the bare literal would stop at the NUL, which is character 8. Twenty
    // brackets inside the object make 21 levels against the 16 allowed.
    const Caso casi[] = {
        {"{\"regioni\": [{\"cerchio\": {\"centro\": [0, 0]}}]}",
         "velmor-cli: riga 1, chiave \"regioni\": regione 1: \"cerchio\" vuole {\"centro\": [x, y], \"diametro\": D}\n"},
        {"{\"barre\": [{\"x\": 1, \"y\": 2}]}", "velmor-cli: riga 1, chiave \"barre\": barra 1: vuole \"diametro\" (mm) oppure \"area\" (cm²)\n"},
        {"{\"ClasseNTC\": \"C99/110\"}",
         "velmor-cli: riga 1, chiave \"ClasseNTC\": valore non previsto: \"C99/110\" (ammessi: \"C12/15\", \"C16/20\", "
         "\"C20/25\", \"C25/30\", \"C28/35\", \"C30/37\", \"C32/40\", \"C35/45\", \"C40/50\", \"C45/55\", \"C50/60\", "
         "\"C55/67\", \"C60/75\", \"C70/85\", \"C80/95\", \"C90/105\")\n"},
        {"{\"modello\": {\"tipo\": \"L\", \"b\": 60}}", "velmor-cli: riga 1, chiave \"modello\": manca la dimensione \"h\" (cm)\n"},
        {"{\"NEd\": \"tanto\"}", "velmor-cli: riga 1, chiave \"NEd\": deve essere un numero\n"},
        {"{\"Classe\": \"30\"}",
         "velmor-cli: riga 1, chiave \"Classe\": vale solo con \"Normativa\": \"TA D.M. 9/1/1996\" (con SLE NTC 2018 si "
         "usano \"ClasseNTC\" e \"AcciaioNTC\")\n"},
        {"{\"pippo\": 1}", "velmor-cli: riga 1, chiave \"pippo\": chiave sconosciuta\n"},
        {"{\"n\": 15}\n{\"n\": ", "velmor-cli: riga 2, colonna 7: JSON non valido: testo interrotto, atteso un valore\n"},
        // Read as every command reads its cases: a key's fault named on its own line, the same
        // refusals and limits.
        {"{\n \"n\": 15,\n \"NEd\": \"tanto\"\n}", "velmor-cli: riga 3, chiave \"NEd\": deve essere un numero\n"},
        {"{\"n\": 15}\n\xEF\xBB\xBF{\"n\": 15}", "velmor-cli: riga 2: BOM UTF-8 ammesso solo all'inizio del file\n"},
        {std::string("{\"n\": 1\0005}", 10), "velmor-cli: riga 1, colonna 8: carattere NUL non ammesso\n"},
        {"{\"barre\": " + std::string(20, '[') + std::string(20, ']') + "}",
         "velmor-cli: riga 1: JSON annidato oltre 16 livelli\n"},
        {"\n  \n", "velmor-cli: nessun caso nell'ingresso\n"},
        // A key written twice, at the top or inside, is refused rather than one of them lost.
        {"{\"NEd\": 1, \"NEd\": 2}", "velmor-cli: riga 1, chiave \"NEd\": chiave ripetuta\n"},
        {"{\"n\": 15}\n{\"barre\": [{\"x\": 1, \"x\": 2}]}", "velmor-cli: riga 2, chiave \"x\": chiave ripetuta\n"},
        {"{\n \"n\": 15,\n \"n\": 12\n}", "velmor-cli: riga 3, chiave \"n\": chiave ripetuta\n"},
        // Quoted input holds no control characters.
        {"{\"a\\u001b[2J\": 1}", "velmor-cli: riga 1, chiave \"a\\u001B[2J\": chiave sconosciuta\n"},
    };
    for (const Caso& c : casi) {
        // Adds the input to any failure below, which would otherwise not tell which row of the
        // table broke.
        SCOPED_TRACE(c.ingresso);
        const Uscita u = Esegui(c.ingresso);
        EXPECT_EQ(u.codice, 1);
        EXPECT_EQ(u.errori, c.errore);
    }
    // The cases before a bad one have had their answers.
    EXPECT_EQ(Esegui("{\"n\": 15}\n{\"n\": ").righe.size(), 1u);
}

TEST(VelmorCliSezione, MessaggiNominanoIlFile) {
    std::istringstream in("{\"n\": 15}\n{\"NEd\": \"tanto\"}\n");
    std::ostringstream out, err;
    // The fourth argument is the name of the source. It goes between the program's name and the
    // line number, while the calls without it start straight from "riga".
    EXPECT_EQ(ComandoSezione(in, out, err, "pilastri.jsonl"), 1);
    EXPECT_EQ(err.str(), "velmor-cli: pilastri.jsonl: riga 2, chiave \"NEd\": deve essere un numero\n");
}

TEST(VelmorCliSezione, CombinazioniConLaGovernante) {
    const Uscita u = Esegui(std::string(Rettangolo) + R"( "Combinazioni": [{"Nome": "a", "NEd": 300, "MEdx": 10},
        {"Nome": "b", "NEd": 300, "MEdx": 60, "MEdy": 30}, {"Nome": "c", "NEd": 1e5}, {"Nome": "d", "MEdy": -5}]})");
    ASSERT_EQ(u.codice, 0) << u.errori;
    ASSERT_EQ(u.righe.size(), 1u);
    const json& j = u.righe[0];
    ASSERT_EQ(j["combinazioni"].size(), 4u);
    EXPECT_EQ(j["combinazioni"][1]["Nome"], "b");
    // Inside a combination the outline is left null; the case with a single set of actions has it.
    EXPECT_TRUE(j["combinazioni"][0]["risultato"]["slu"]["contorno"].is_null());
    // The governing row is an index from 0, unlike the bars and regions, which count from 1: 2 is
    // the row named "c". Its 1e5 kN would mean 667 N/mm² over 1500 cm², far above what a C25/30
    // can carry.
    EXPECT_EQ(j["governante"], 2);  // NEd beyond NRd,max
    EXPECT_FALSE(j["combinazioni"][2]["risultato"]["slu"]["verificata"].get<bool>());
    // Each row as the same case with the row's actions alone.
    const Uscita b = Esegui(std::string(Rettangolo) + R"( "NEd": 300, "MEdx": 60, "MEdy": 30})");
    // Compared exactly, with no tolerance: a row and the same actions given alone must produce the
    // very same number.
    EXPECT_EQ(b.righe[0]["slu"]["rapporto"], j["combinazioni"][1]["risultato"]["slu"]["rapporto"]);
    // A ductility block the section refuses makes every row an error alike: the rows' ultimate
    // checks still choose, the largest ratio governs (as in the tab), not the first row.
    const Uscita n = Esegui(std::string(Rettangolo) + R"( "Duttilita": {"sigma2": 1, "b0": 100, "h0": 100},
        "Combinazioni": [{"Nome": "a", "NEd": 300, "MEdx": 10}, {"Nome": "b", "NEd": 300, "MEdx": 100}]})");
    ASSERT_EQ(n.righe.size(), 1u);
    // The core of 100 x 100 cm cannot fit in a 30 x 50 section, so both rows fail for a reason
    // that has nothing to do with their actions. Between them the second governs, with 100 kN·m
    // against 10 under the same NEd.
    EXPECT_EQ(n.righe[0]["combinazioni"][0]["risultato"]["esito"], "errore");
    EXPECT_EQ(n.righe[0]["governante"], 1);
}

// Random sections and actions, the extremes included: every answer is a line without a number
// that is not one, and no case hangs.
TEST(VelmorCliSezione, CasiCasualiSenzaNumeriNonFiniti) {
    // The fixed seed makes a failure repeatable. The standard fixes the generator's sequence but
    // not the distribution's, so another standard library may draw other sections.
    std::mt19937 gen(34);
    std::uniform_real_distribution<double> u(0, 1);
    std::string ingresso;
    for (int caso = 0; caso < 40; ++caso) {
        json c;
        json v = json::array();
        const int nv = 3 + caso % 6;
        for (int i = 0; i < nv; ++i) {
            // One vertex falls in each sector of 2π/nv about (40, 40), at least 0,3 of a sector
            // after the one before. The angles only grow, so the outline does not cross itself and
            // is not refused for that. Radii run from 10 to 40 cm.
            const double t = 6.283185307179586 * (i + 0.7 * u(gen)) / nv, r = 10 + 30 * u(gen);
            v.push_back({40 + r * std::cos(t), 40 + r * std::sin(t)});
        }
        // The outer braces are the array's list, the next ones the region object, the innermost
        // its key and value. With one pair less the region would not be an object inside the
        // array.
        c["regioni"] = json::array({{{"poligono", v}}});
        json b = json::array();
        const int nb = caso % 5;  // none now and then: the SLU refused
        for (int i = 0; i < nb; ++i) b.push_back({{"x", 40 + 6 * (u(gen) - 0.5)}, {"y", 40 + 6 * (u(gen) - 0.5)}, {"diametro", 20}});
        c["barre"] = b;
        // Each action takes its scale from a shifted index, so small and huge values meet in one
        // case. For caso = 0, NEd and Mx are multiplied by 0, MEdx by 1, MEdy by 1e3 and N by 1e5.
        // The number of bars follows caso % 5 as well, so the cases without bars are those with
        // NEd = 0.
        const double scala[] = {0, 1, 1e3, 1e5, 1e9};
        // Taking away 0,3 instead of 0,5 leans the draw towards compression: NEd runs from -0,9 to
        // 2,1 times its scale.
        c["NEd"] = (u(gen) - 0.3) * scala[caso % 5] * 3;
        c["MEdx"] = (u(gen) - 0.5) * scala[(caso + 1) % 5];
        c["MEdy"] = (u(gen) - 0.5) * scala[(caso + 2) % 5];
        c["N"] = (u(gen) - 0.3) * scala[(caso + 3) % 5];
        c["Mx"] = (u(gen) - 0.5) * scala[caso % 5];
        // Moves the reference point of the actions up to 100 m away from a section less than 1 m
        // wide, so that the axial force brings very large transport moments.
        if (caso % 7 == 0) c["PuntoRiferimento"] = {1e4 * u(gen), -500};
        // A class above C50/60, where the ultimate strains of the concrete are no longer those of
        // the ordinary classes.
        if (caso % 4 == 0) c["ClasseNTC"] = "C70/85";
        ingresso += c.dump() + "\n";
    }
    const Uscita r = Esegui(ingresso);
    ASSERT_EQ(r.codice, 0) << r.errori;
    // dump() writes no line breaks, so each case is one line and must give one answer, whether its
    // section is accepted or refused.
    ASSERT_EQ(r.righe.size(), 40u);
    int conSLU = 0, conSLE = 0;
    for (const json& j : r.righe) {
        EXPECT_TRUE(j["esito"] == "ok" || j["esito"] == "errore");
        // The comparison adds 1 when the block is there; null adds nothing. Without the counts at
        // the end, a command that refused every case would pass the checks in this loop.
        conSLU += j["slu"].is_object();
        conSLE += j["sle"].is_object();
        // nlohmann writes a non-finite number as null: the keys that must be numbers are numbers.
        if (j["slu"].is_object()) {
            EXPECT_TRUE(j["slu"]["NRd_max"].is_number());
            for (const json& p : j["slu"]["contorno"]) EXPECT_TRUE(p[0].is_number() && p[1].is_number());
            for (const json& p : j["slu"]["meridiano"]) EXPECT_TRUE(p[0].is_number() && p[1].is_number());
        }
        if (j["sle"].is_object()) {
            EXPECT_TRUE(j["sle"]["sigma_c_max"].is_number());
            for (const json& p : j["sle"]["barre"]) EXPECT_TRUE(p["sigma_s"].is_number());
        }
    }
    // The table reaches both checks often enough to mean something.
    EXPECT_GE(conSLU, 15);
    EXPECT_GE(conSLE, 15);
}

TEST(VelmorCliSezione, AiutoElencaOgniChiave) {
    const std::string a = AiutoSezione();
    // A plain substring search, so short names need some context to prove anything: "n" alone
    // would match almost any word, hence the line break and spaces around it, and the space after
    // "Classe" and "Acciaio" keeps "ClasseNTC" and "AcciaioNTC" from answering for them. The list
    // holds keys of the answer as well as of the input.
    for (const char* k : {"regioni", "barre", "modello", "ClasseNTC", "AcciaioNTC", "gamma_c", "gamma_s", "alpha_cc",
                          "NEd", "MEdx", "MEdy", "N (kN)", "Mx, My", "\n  n ", "Normativa", "Classe ", "Acciaio ",
                          "CombinazioneSLE", "PuntoRiferimento", "Combinazioni", "contorno", "meridiano", "semplificata",
                          "Duttilita", "q0", "T1", "TC", "sigma2", "staffe", "bracci_x", "bracci_y", "passo",
                          "distanze_barre", "b0", "h0", "D0", "nucleo", "punti", "duttilita", "chi_yd_primo",
                          "M_yd_primo", "snervamento", "chi_yd", "chi_u", "M_u", "fine", "chi_max", "M_max",
                          "mu_chi", "mu_chi_dom", "bilineare", "curva", "confinamento", "rho_w", "alfa_n",
                          "alfa_s", "fck_c", "fcd_c", "eps_c2_c", "eps_cu_c"})
        EXPECT_NE(a.find(k), std::string::npos) << k;
}

namespace {

// One line: the cases below are JSON Lines.
const char* Pilastro = R"({"modello": {"tipo": "rettangolare", "b": 40, "h": 40, "diametro": 16, "copriferro": 5, )"
                       R"("passo": 16}, "NEd": 300, "MEdx": 100,)";

}  // namespace

// The ductility block: the confined core from the hoops (the values of the core's own test), the
// points and their units, the verdict against the demand; none of it without the key.
TEST(VelmorCliSezione, DuttilitaConLeStaffe) {
    // Three cases in one input: hoops and a demand, an empty block, and no block at all.
    const Uscita u = Esegui(std::string(Pilastro) + R"( "Duttilita": {"q0": 1.5, "T1": 0.6, "TC": 0.5, )"
                            R"("staffe": {"diametro": 8, "passo": 10, "distanze_barre": [16, 16, 16, 16, 16, 16, 16, 16]}, )"
                            R"("b0": 32, "h0": 32}})" + "\n" + Pilastro + R"( "Duttilita": {}})" + "\n" + Pilastro + "\"n\": 15}");
    ASSERT_EQ(u.codice, 0) << u.errori;
    ASSERT_EQ(u.righe.size(), 3u);
    const json& d = u.righe[0]["duttilita"];
    EXPECT_EQ(u.righe[0]["esito"], "ok");
    const json& c = d["confinamento"];
    // Each direction has two legs of 0,503 cm² over 32 x 10 cm, a ratio of 0,0031416, and at 391,3
    // N/mm² gives 1,2293 N/mm². The eight distances of 16 cm give 1 - 8·256/(6·1024) = 0,6667 in
    // plan, the spacing gives (1 - 10/64)² = 0,7119 along the height. The product is 0,58345
    // N/mm².
    EXPECT_NEAR(c["sigma2"].get<double>(), 0.58344626, 1e-8);
    // 25 + 5 · 0,58345 = 27,917 N/mm². The ultimate strain follows from the same pressure: 0,0035
    // + 0,2 · 0,58345/25 = 0,0081676.
    EXPECT_NEAR(c["fck_c"].get<double>(), 27.917231, 1e-6);
    EXPECT_NEAR(c["eps_cu_c"].get<double>(), 0.00816757, 1e-8);
    EXPECT_EQ(c["b0"], 32.0);
    // The core was given by its sides, so the diameter is null; the circular test below has the
    // opposite case.
    EXPECT_TRUE(c["D0"].is_null());
    const double chiYd = d["chi_yd"].get<double>(), chiU = d["chi_u"].get<double>();
    EXPECT_NEAR(d["mu_chi"].get<double>(), chiU / chiYd, 1e-12);
    // The yield curvature is not that of first yielding: the line through first yielding is
    // extended up to MRd, which scales the curvature by MRd / M_yd_primo.
    EXPECT_NEAR(chiYd, d["MRd"].get<double>() / d["M_yd_primo"].get<double>() * d["chi_yd_primo"].get<double>(), 1e-15);
    // T1 = 0,6 is not below TC = 0,5, so the demand is 1,2 · (2 · 1,5 - 1) = 2,4, the figure the
    // verdict is compared with on the next line.
    EXPECT_NEAR(d["mu_chi_dom"].get<double>(), 1.2 * (2 * 1.5 - 1), 1e-12);
    EXPECT_EQ(d["verificata"], d["mu_chi"].get<double>() >= 2.4);
    const json& curva = d["curva"];
    ASSERT_GE(curva.size(), 100u);
    EXPECT_EQ(curva.front()[0], 0.0);
    // The curve starts at zero and its last point is the ultimate curvature itself, compared
    // exactly. A last step falling short of chi_u would fail here.
    EXPECT_EQ(curva.back()[0], chiU);
    // 1/m: a 40 cm column yields at some 0,01/m.
    EXPECT_GT(d["chi_yd_primo"].get<double>(), 0.005);
    EXPECT_LT(d["chi_yd_primo"].get<double>(), 0.02);
    EXPECT_EQ(d["bilineare"].size(), 3u);
    // Without confinement nor demand.
    const json& n = u.righe[1]["duttilita"];
    // An empty block is a valid request: the curve is computed on plain concrete, and with no
    // demand the verdict is null rather than true or false.
    EXPECT_TRUE(n["confinamento"].is_null());
    EXPECT_TRUE(n["mu_chi_dom"].is_null());
    EXPECT_TRUE(n["verificata"].is_null());
    EXPECT_EQ(n["fine"], "εcu nel punto più compresso del calcestruzzo");
    EXPECT_LT(n["chi_u"].get<double>(), chiU);  // confinement makes it more ductile
    // Here the key itself is absent, unlike "slu" and "sle", which are written as null when not
    // asked for.
    EXPECT_FALSE(u.righe[2].contains("duttilita"));
}

// Each combination's NEd and plane, without the curve; NEd outside the domain says so.
TEST(VelmorCliSezione, DuttilitaNelleCombinazioni) {
    const Uscita u = Esegui(
        R"({"modello": {"tipo": "circolare", "D": 50, "diametro": 18, "copriferro": 5, "numero": 12},
        "Combinazioni": [{"NEd": 600, "MEdx": 150}, {"NEd": 600, "MEdx": -150}, {"NEd": 90000}],
        "Duttilita": {"sigma2": 1, "D0": 40}})");
    ASSERT_EQ(u.codice, 0) << u.errori;
    const json& r = u.righe[0]["combinazioni"];
    const json &a = r[0]["risultato"]["duttilita"], &b = r[1]["risultato"]["duttilita"];
    EXPECT_TRUE(a["curva"].is_null());
    // Twelve bars evenly spaced in a circle look the same from above and from below, so reversing
    // the moment must not change the ductility. The tolerance is relative, since both values come
    // from separate numerical solutions.
    EXPECT_NEAR(a["mu_chi"].get<double>(), b["mu_chi"].get<double>(), 1e-6 * a["mu_chi"].get<double>());
    EXPECT_EQ(b["direzione"][0], -1.0);
    EXPECT_EQ(a["confinamento"]["D0"], 40.0);
    const json& fuori = r[2]["risultato"];
    EXPECT_TRUE(fuori["duttilita"].is_null());
    EXPECT_EQ(fuori["esito"], "errore");
    // The message is searched for in the whole list, not expected in a given place, because the
    // case may carry others. find returns the end of the list when it is missing.
    EXPECT_NE(std::find(fuori["messaggi"].begin(), fuori["messaggi"].end(),
                        "Attenzione: con NEd fuori da (NRd,min; NRd,max) la sezione non ha curva momento-curvatura"),
              fuori["messaggi"].end());
}

TEST(VelmorCliSezione, DuttilitaErrata) {
    struct Caso {
        std::string duttilita, errore;
    };
    // The refusals name the outer key even when the trouble is deeper; the inner key, such as
    // "staffe: bracci_x", is in the text that follows.
    const std::string k = "velmor-cli: riga 1, chiave \"Duttilita\": ";
    // Rows come close to valid input: zero legs in one direction are within 0 to 100, but zero in
    // both leaves no hoop; "passo" is a key of "staffe", so one level up it is unknown; 50 points
    // are below the minimum of 100.
    const Caso casi[] = {
        {"3", k + "deve essere un oggetto JSON\n"},
        {R"({"q0": 3, "T1": 0.5})", k + "la duttilità richiesta vuole insieme \"q0\", \"T1\" e \"TC\"\n"},
        {R"({"q0": 0.5, "T1": 0.5, "TC": 0.4})", k + "q0: deve essere almeno 1\n"},
        {R"({"q0": 3, "T1": 0, "TC": 0.4})", k + "T1: deve essere maggiore di zero\n"},
        {R"({"sigma2": 1, "staffe": {"diametro": 8, "passo": 10}, "b0": 30, "h0": 30})",
         k + "vuole \"sigma2\" oppure \"staffe\", non entrambi\n"},
        {R"({"sigma2": -1, "b0": 30, "h0": 30})", k + "sigma2: deve essere maggiore o uguale a zero\n"},
        {R"({"sigma2": 1})", k + "il nucleo confinato vuole \"b0\" e \"h0\", \"D0\" o \"nucleo\"\n"},
        {R"({"sigma2": 1, "b0": 30})", k + "vuole insieme \"b0\" e \"h0\" (cm)\n"},
        {R"({"sigma2": 1, "b0": 30, "h0": 30, "D0": 30})", k + "vuole \"b0\" e \"h0\" oppure \"D0\", non entrambi\n"},
        {R"({"b0": 30, "h0": 30})", k + "il nucleo confinato vale solo con \"sigma2\" o \"staffe\"\n"},
        {R"({"staffe": {"passo": 10}, "b0": 30, "h0": 30})", k + "staffe: manca \"diametro\"\n"},
        {R"({"staffe": {"diametro": 8, "passo": 10, "bracci_x": 1.5}, "b0": 30, "h0": 30})",
         k + "staffe: bracci_x: deve essere un numero intero da 0 a 100\n"},
        {R"({"staffe": {"diametro": 8, "passo": 10, "bracci_x": 0, "bracci_y": 0}, "b0": 30, "h0": 30})",
         k + "staffe: almeno un braccio in tutto\n"},
        {R"({"staffe": {"diametro": 8, "passo": 10, "distanze_barre": [10, -1]}, "b0": 30, "h0": 30})",
         k + "staffe: distanze_barre: ogni distanza deve essere maggiore o uguale a zero\n"},
        {R"({"punti": 50})", k + "punti: deve essere un numero intero da 100 a 10000\n"},
        {R"({"passo": 50})",
         k + "chiave sconosciuta \"passo\" (ammesse: \"q0\", \"T1\", \"TC\", \"sigma2\", \"staffe\", \"b0\", \"h0\", "
             "\"D0\", \"nucleo\", \"punti\")\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.duttilita);
        const Uscita u = Esegui(std::string(Pilastro) + "\"Duttilita\": " + c.duttilita + "}");
        EXPECT_EQ(u.codice, 1);
        EXPECT_EQ(u.errori, c.errore);
    }
    // Without the ultimate actions there is no NEd for the curve.
    EXPECT_EQ(Esegui(R"({"modello": {"tipo": "rettangolare", "b": 40, "h": 40}, "Duttilita": {}})").errori,
              "velmor-cli: riga 1, chiave \"Duttilita\": vuole le azioni SLU: \"NEd\" (con \"MEdx\", \"MEdy\" per "
              "il piano) o \"Combinazioni\"\n");
    // A core outside the concrete is the case's error, named in its messages.
    const Uscita f = Esegui(std::string(Pilastro) + R"("Duttilita": {"sigma2": 1, "b0": 60, "h0": 30}})");
    // A core 60 cm wide in a 40 cm column is well-formed input, so the code is 0. Only the
    // ductility block is lost: the ultimate check is still there, and the list holds this one
    // message and no other.
    ASSERT_EQ(f.codice, 0);
    EXPECT_EQ(f.righe[0]["esito"], "errore");
    EXPECT_TRUE(f.righe[0]["duttilita"].is_null());
    EXPECT_EQ(f.righe[0]["messaggi"],
              json::array({"Attenzione: il nucleo confinato deve stare dentro una regione di calcestruzzo e non "
                           "contenere fori"}));
    EXPECT_TRUE(f.righe[0]["slu"].is_object());
}
