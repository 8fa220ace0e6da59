// velmor-cli end to end: cases in, one JSON line per case out, exit codes.
#include "cartella_prova.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#include <vector>

namespace {

using json = nlohmann::json;

// What one run of velmor-cli left behind. The tests read uscita for messages and plain text, righe
// for the parsed answers, and check the size of righe before indexing it, because a run that stops
// early leaves fewer answers than cases.
struct Risultato {
    // The exit code as the shell sees it. On POSIX it is -1 when the shell did not exit normally,
    // a value that no expected code in these tests equals.
    int codice;
    // Everything printed, answers and messages together and unparsed, since standard error is
    // merged into the same pipe.
    std::string uscita;
    // Only the output lines that begin with '{', parsed, in the order printed. Messages, report
    // text and SVG stay in uscita alone.
    std::vector<json> righe;
};

// Runs velmor-cli with the input on stdin; stderr goes with stdout after the JSON lines.
Risultato Esegui(const std::string& argomenti, const std::string& ingresso) {
    // Successive calls ask for the same name, so a later call overwrites the input of the one
    // before. The runs must therefore follow one another, as they do here: pclose waits for the
    // child before Esegui returns.
    const std::string file = FileProva("ingresso.txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it for reading.
    std::ofstream(file) << ingresso;
    // The arguments reach the shell unquoted. Callers rely on this to pass a redirection such as
    // "verifica > /dev/full" or a quoted empty name; in turn, a path containing spaces would be
    // split. Because 2>&1 comes last, a redirection in the arguments carries standard error along
    // with it.
    const std::string comando = std::string(VELMOR_CLI) + " " + argomenti + " < " + file + " 2>&1";
    FILE* p = popen(comando.c_str(), "r");
    Risultato r{};
    // fgets takes at most 4095 characters at a time. A longer answer arrives in pieces, and
    // appending them to uscita joins them again before anything is parsed.
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.uscita += buf.data();
    const int stato = pclose(p);
#ifdef _WIN32
    r.codice = stato;  // the exit code itself
#else
    // pclose returns a wait status, not an exit code: an exit with 1 reads as 256 on Linux, so the
    // code has to be extracted.
    r.codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
#endif
    std::size_t inizio = 0;
    while (inizio < r.uscita.size()) {
        const std::size_t fine = r.uscita.find('\n', inizio);
        // On a last line without a newline fine is npos, and npos - inizio is still at least as
        // long as what remains; substr cuts it to the end of the text.
        const std::string riga = r.uscita.substr(inizio, fine - inizio);
        // A line that begins with '{' but is not valid JSON makes json::parse throw, and the test
        // fails there instead of silently counting one answer less.
        if (!riga.empty() && riga[0] == '{') r.righe.push_back(json::parse(riga));
        // Without this break an unterminated last line would loop forever: npos + 1 wraps to 0 and
        // the scan would start again from the top.
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return r;
}

// The keys of a 30 × 50 rectangle with 10 cm² of steel at top and bottom, 4 cm from the edges. The
// braces are left out so that a test can add its own keys after it. A key repeated there is an
// error, so cases that change one of these values spell out the whole section.
const std::string Trave = R"("bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 4)";

// The numbers can be checked by hand with n = 15. Balance of the cracked section gives x² + 20x -
// 500 = 0, so x = 14.4949 cm and I ≈ 195 861 cm⁴. With M = 10 000 kNcm the top bars carry 15 · 10
// 000 · 10.4949 / I = 8.037 kN/cm², that is 80,37 N/mm², and the bottom bars 241,28.
TEST(VelmorCli, WorkedRectangleShowsTheNeutralAxis) {
    const Risultato r = Esegui("verifica", "{" + Trave + R"(, "M": 100})");
    ASSERT_EQ(r.codice, 0) << r.uscita;
    ASSERT_EQ(r.righe.size(), 1u);
    const json& j = r.righe[0];
    EXPECT_EQ(j["esito"], "ok");
    EXPECT_EQ(j["messaggi"], json::array());
    // The panel holds text as shown on screen, rounded to two decimals with a decimal comma. The
    // unrounded value is in the "stato" block, checked further down as a number.
    EXPECT_EQ(j["pannello"]["Edit_AsseNeutro"]["testo"], "14,49");
    EXPECT_EQ(j["pannello"]["Label_UdMAsseNeutro"], "cm");
    EXPECT_EQ(j["pannello"]["Edit_Rigo2"]["testo"], "80,37");
    // On this panel tension is negative: the bottom bars are pulled, the top ones compressed.
    EXPECT_EQ(j["pannello"]["Edit_Rigo3"]["testo"], "-241,28");
    EXPECT_EQ(j["pannello"]["Edit_Rigo3"]["colore"], nullptr);
    EXPECT_EQ(j["pannello"]["Label_Rigo4"], "Sforzo calc. bordo inf.");
    EXPECT_EQ(j["pannello"]["Label_UdMRigo4"], "N/mm²");
    EXPECT_EQ(j["stato"]["TipoVerifica"], "Flessione");
    EXPECT_NEAR(j["stato"]["yn"].get<double>(), 14.4949, 1e-4);
    // A field added to or removed from the state record changes this count, so the number has to
    // move together with it.
    EXPECT_EQ(j["stato"].size(), 69u);  // every field but the canvas
}

TEST(VelmorCli, EachLineIsAFreshProgram) {
    // Three cases on four lines: the blank one between the first two is skipped and gets no
    // answer. The second case leaves out Csi, which the first sets to 0.5, to show that nothing is
    // carried over.
    const std::string ingresso = "{" + Trave + R"(, "M": 100, "Csi": 0.5})" + "\n\n" + "{" + Trave +
                                 R"(, "M": 100, "Normativa": "SLE D.M. 14/1/2008"})" + "\n" +
                                 R"({"M": 0, "N": 0})" + "\n";
    // The "-" names standard input explicitly; other tests reach it by giving no file at all.
    const Risultato r = Esegui("verifica -", ingresso);
    ASSERT_EQ(r.codice, 0) << r.uscita;
    ASSERT_EQ(r.righe.size(), 3u);
    EXPECT_DOUBLE_EQ(r.righe[0]["stato"]["Csi"].get<double>(), 0.5);
    EXPECT_EQ(r.righe[0]["pannello"]["Edit_Rigo4"]["colore"], "rosso");
    EXPECT_DOUBLE_EQ(r.righe[1]["stato"]["Csi"].get<double>(), 0);
    EXPECT_EQ(r.righe[1]["stato"]["Rck"], 30);  // "C25/30", the default class after the switch
    EXPECT_DOUBLE_EQ(r.righe[1]["stato"]["SigmaS"].get<double>(), 360);
    // A refusal is an answer like the others: the line is printed, its fields are empty and the
    // run still ends with 0. Exit code 1 is for input that cannot be read as cases.
    EXPECT_EQ(r.righe[2]["esito"], "rifiutata");
    EXPECT_EQ(r.righe[2]["messaggi"], json::array({"Attenzione: definire i valori delle azioni di calcolo M ed N"}));
    EXPECT_EQ(r.righe[2]["pannello"]["Edit_Rigo1"]["testo"], "");
}

// One program serves a whole run: whatever the cases before it set, refused or failed, a case is
// answered as it is when it runs alone.
TEST(VelmorCli, ACaseAnswersAsAloneWhateverCameBefore) {
    std::vector<std::string> casi;
    for (const auto& voce : std::filesystem::directory_iterator(VELMOR_ESEMPI)) {
        std::ifstream in(voce.path());
        // An example file may spread its object over several lines. Parsing it and dumping it
        // again puts it on one line, which is what a run with many cases needs; files of other
        // types in the folder are passed over.
        if (voce.path().extension() == ".json") casi.push_back(json::parse(in).dump());
        if (voce.path().extension() == ".jsonl")
            for (std::string riga; std::getline(in, riga);)
                if (!riga.empty()) casi.push_back(riga);
    }
    // The added cases are the ones most likely to leave traces: a changed code and coefficient, a
    // shear check with large actions, a refusal for missing actions and a section without width.
    casi.push_back("{" + Trave + R"(, "M": 100, "Csi": 0.5, "Normativa": "SLE D.M. 14/1/2008", "T": 80})");
    casi.push_back("{" + Trave + R"(, "M": 100, "T": 150, "Verifica": "Taglio", "MEd": 200, "NEd": -3000})");
    casi.push_back(R"({"M": 0, "N": 0})");
    casi.push_back(R"({"bo": 0, "M": 10})");
    std::sort(casi.begin(), casi.end());  // the directory's order is not fixed
    for (const char* comando : {"verifica", "progetta", "ntc"}) {
        // The same cases in both orders. For two different positions i and k, one run has i before
        // k and the other has k before i, so a trace left by either on the other shows up in one
        // of them.
        std::string avanti, indietro;
        for (std::size_t i = 0; i < casi.size(); ++i) {
            avanti += casi[i] + "\n";
            // Case i of the sorted list ends up at position size - 1 - i here; with four cases,
            // case 0 is answered last, at position 3. The comparison below uses the same formula.
            indietro += casi[casi.size() - 1 - i] + "\n";
        }
        const Risultato insieme = Esegui(comando, avanti);
        const Risultato rovescio = Esegui(comando, indietro);
        // The counts have to match before the answers are compared by index. A missing line would
        // shift the later ones or read past the end of the vector.
        ASSERT_EQ(insieme.righe.size(), casi.size()) << comando << insieme.uscita;
        ASSERT_EQ(rovescio.righe.size(), casi.size()) << comando << rovescio.uscita;
        for (std::size_t i = 0; i < casi.size(); ++i) {
            // One process for one case gives the reference answer. Both long runs are compared
            // with it, so the cost is casi.size() + 2 processes for each command.
            const Risultato solo = Esegui(comando, casi[i]);
            ASSERT_EQ(solo.righe.size(), 1u) << comando << " " << casi[i];
            EXPECT_EQ(insieme.righe[i], solo.righe[0]) << comando << " " << casi[i];
            EXPECT_EQ(rovescio.righe[casi.size() - 1 - i], solo.righe[0]) << comando << " " << casi[i];
        }
    }
}

// Three outcomes in one run: "errore" when the calculation finds no solution, "rifiutata" when the
// data are turned down before it, "ok" otherwise. The process ends with 0 for all three, so a
// caller has to look at "esito" and not only at the exit code.
TEST(VelmorCli, OutcomesOfErrorsAndRefusedOptions) {
    // The first case is a pull of 50 kN with M = 5 kNm, an eccentricity of 5 / 50 m = 10 cm, on a
    // section that has steel only at the bottom. The solver is expected to report that it finds no
    // neutral axis.
    const std::string ingresso =
        R"({"bo": 30, "h": 50, "Asup": 0, "Csup": 4, "Ainf": 12, "Cinf": 4, "M": 5, "N": -50})" "\n" +
        std::string("{") + Trave + R"(, "M": 100, "Csi": -0.5})" + "\n" + "{" + Trave +
        R"(, "T": 100, "Verifica": "Taglio", "ProgettaTaglio": false})" + "\n";
    const Risultato r = Esegui("verifica", ingresso);
    ASSERT_EQ(r.codice, 0) << r.uscita;
    ASSERT_EQ(r.righe.size(), 3u);
    EXPECT_EQ(r.righe[0]["esito"], "errore");
    EXPECT_EQ(r.righe[0]["messaggi"],
              json::array({"Attenzione: asse neutro non determinabile: la sezione non equilibra le azioni assegnate"}));
    // After an error the field is empty, so that no figure can be mistaken for a result.
    EXPECT_EQ(r.righe[0]["pannello"]["Edit_AsseNeutro"]["testo"], "");
    EXPECT_EQ(r.righe[1]["esito"], "rifiutata");
    EXPECT_EQ(r.righe[1]["messaggi"], json::array({"Attenzione: il coefficiente csi deve essere compreso tra 0 e 1"}));
    EXPECT_EQ(r.righe[2]["esito"], "ok");
    EXPECT_EQ(r.righe[2]["pannello"]["Edit_Rigo2"]["colore"], "arancio");
    // With ProgettaTaglio false the third row of the shear panel stays empty although the outcome
    // is "ok".
    EXPECT_EQ(r.righe[2]["pannello"]["Edit_Rigo3"]["testo"], "");
}

TEST(VelmorCli, TyposThatCannotBeASectionAreRefusedByEveryCommand) {
    // A negative steel area, a section with no concrete, coefficients out of their physical range:
    // "rifiutata" with the field's message, never "ok", in every command and in the report.
    const struct {
        // The keys carry both M and MEd because the commands read their actions from different
        // ones: verifica and progetta use M, ntc uses MEd. With one of them missing, a command
        // could turn the case down for want of actions and hide the check meant here.
        std::string chiavi;
        std::string messaggio;
    } casi[] = {
        {R"("bo": 30, "h": 50, "Asup": -10, "Csup": 4, "Ainf": 10, "Cinf": 4, "M": 30, "MEd": 30)",
         "Attenzione: l'armatura superiore Asup non pu\u00f2 essere negativa"},
        {R"("bo": 0, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 4, "M": 10, "MEd": 10)",
         "Attenzione: la larghezza dell'anima bo deve essere maggiore di zero"},
        {Trave + R"(, "TipoSezione": "Sezione a T", "b": 20, "s": 10, "M": 30, "MEd": 30)",
         "Attenzione: la larghezza dell'ala b non pu\u00f2 essere minore della larghezza dell'anima bo"},
        {R"("bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 50, "M": 30, "MEd": 30)",
         "Attenzione: il copriferro inferiore Cinf deve essere maggiore di zero e minore dell'altezza della sezione"},
        {Trave + R"(, "Csi": 5, "M": 30, "MEd": 30)", "Attenzione: il coefficiente csi deve essere compreso tra 0 e 1"},
        {Trave + R"(, "n": 1e-300, "M": 30, "MEd": 30)",
         "Attenzione: il coefficiente di omogeneizzazione n deve essere compreso tra 1 e 100"},
    };
    std::string ingresso;
    for (const auto& c : casi) ingresso += "{" + c.chiavi + "}\n";
    for (const char* comando : {"verifica", "progetta", "ntc"}) {
        const Risultato r = Esegui(comando, ingresso);
        ASSERT_EQ(r.codice, 0) << r.uscita;
        // One answer per case, in order, even though all of them are refused. The index i below
        // pairs a line with its table entry.
        ASSERT_EQ(r.righe.size(), std::size(casi)) << comando;
        for (std::size_t i = 0; i < std::size(casi); ++i) {
            EXPECT_EQ(r.righe[i]["esito"], "rifiutata") << comando << ": " << casi[i].chiavi;
            ASSERT_FALSE(r.righe[i]["messaggi"].empty()) << comando << ": " << casi[i].chiavi;
            // Only the last message is compared, since others may come before it. A section
            // without height, for instance, draws the d'>=d notice in ntc before the message about
            // h.
            EXPECT_EQ(r.righe[i]["messaggi"].back(), casi[i].messaggio) << comando << ": " << casi[i].chiavi;
        }
    }
    // The report gets no entry for any of them.
    const Risultato r = Esegui("relazione", ingresso);
    // The heading of a written check must be absent, while the reasons must all be there; they are
    // found in the same text because standard error is merged in.
    EXPECT_EQ(r.uscita.find("VERIFICA"), std::string::npos) << r.uscita;
    for (const auto& c : casi) EXPECT_NE(r.uscita.find(c.messaggio), std::string::npos) << c.messaggio;
}

// The limit between a fully tensioned section and one with its axis at the edge can be worked out.
// Two layers of 10 cm² at ±21 cm have A = 20 and I = 8820 cm⁴, so the stress at the edge, 25 cm
// away, is zero when M/N = 8820 / (20 · 25) = 17.64 cm. At N = -100 kN that is M = 17.64 kNm:
// 17.6399 falls on one side, 17.6405 and 17.6417 on the other.
TEST(VelmorCli, PanelAtTheEdgesOfTheLoadCases) {
    // A noise-level N shows the pure-bending panel; a tensile force just beyond the core is solved
    // like its neighbours; n = 0 is refused; an unusable stirrup share keeps the shear panel.
    using Righe = std::array<std::pair<std::string, json>, 3>;  // Edit_Rigo1..3: text and colour
    // These are the stresses of the worked rectangle at M = 150 instead of 100. The calculation is
    // linear, so they are 1.5 times as large: 1.5 · 80,37 gives 120,56 and 1.5 · 241,28 gives
    // 361,92.
    const Righe flessione{{{"11,10", "rosso"}, {"120,56", nullptr}, {"-361,92", "rosso"}}};
    // At the limit N gives 100 / 20 = 5 kN/cm², or 50 N/mm², and M adds or removes 1764 · 21 /
    // 8820 = 4.2 kN/cm², or 42. The bars are therefore at -8 and -92, and both sides of the limit
    // must show the same rounded figures.
    const Righe tesa{{{"0,00", nullptr}, {"-8,00", nullptr}, {"-92,00", nullptr}}};
    const Righe vuote{{{"", nullptr}, {"", nullptr}, {"", nullptr}}};
    const struct {
        std::string azioni;
        std::string esito, asse;
        Righe righe;
        // Empty means that the messages of that case are not checked, not that there must be none.
        std::string messaggio;
    } casi[] = {
        {R"("M": 150, "N": 0)", "ok", "14,49", flessione, ""},
        {R"("M": 150, "N": 1e-13)", "ok", "14,49", flessione, ""},
        {R"("M": 150, "N": 3e-14)", "ok", "14,49", flessione, ""},
        {R"("M": 150, "N": -1e-300)", "ok", "14,49", flessione, ""},
        {R"("M": 17.6399, "N": -100)", "ok", "Sez. int. tesa", tesa, ""},
        {R"("M": 17.6405, "N": -100)", "ok", "0,00", tesa, ""},
        {R"("M": 17.6417, "N": -100)", "ok", "0,00", tesa, ""},
        {R"("M": 100, "n": 0)", "rifiutata", "", vuote,
         "Attenzione: il coefficiente di omogeneizzazione n deve essere compreso tra 1 e 100"},
        {R"("T": 100, "Verifica": "Taglio", "ArmatureTaglio": "Staffe e ferri piegati", "PercAssorbTaglio": 120)",
         "errore", "14,49", Righe{{{"74,60", nullptr}, {"0,804", "arancio"}, {"", nullptr}}},
         "Attenzione: la percentuale di taglio assorbita dalle staffe deve essere compresa tra 0 e 100"},
    };
    std::string ingresso;
    for (const auto& c : casi) ingresso += "{" + Trave + ", " + c.azioni + "}\n";
    const Risultato r = Esegui("verifica", ingresso);
    ASSERT_EQ(r.codice, 0) << r.uscita;
    ASSERT_EQ(r.righe.size(), std::size(casi));
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        const json& p = r.righe[i]["pannello"];
        // Names the failing case in the checks below, whose own output would show only the row
        // number.
        SCOPED_TRACE(c.azioni);
        EXPECT_EQ(r.righe[i]["esito"], c.esito);
        if (!c.messaggio.empty()) {
            EXPECT_EQ(r.righe[i]["messaggi"].back(), c.messaggio);
        }
        EXPECT_EQ(p["Edit_AsseNeutro"]["testo"], c.asse);
        for (std::size_t k = 0; k < c.righe.size(); ++k) {
            const json& riga = p["Edit_Rigo" + std::to_string(k + 1)];
            EXPECT_EQ(riga["testo"], c.righe[k].first) << k + 1;
            // The expected colour is a json value and not a string, so that null, the absence of a
            // colour, can be compared in the same way as a name.
            EXPECT_EQ(riga["colore"], c.righe[k].second) << k + 1;
        }
    }
}

// Unlike a refused case, input that cannot be read ends the run with 1 and a message instead of an
// answer. The message gives the line, and the column where the syntax breaks or the key where a
// value is wrong, both counted from 1.
TEST(VelmorCli, BadInputNamesTheLineAndTheKey) {
    // The cases before a bad line have had their answers by the time it is read.
    const struct {
        // A std::string and not a pointer, because two entries contain a NUL byte and need an
        // explicit length. The first has 8 characters of object, the NUL and the newline: 10. The
        // second has 9 for the first line and 10 for the next: 19.
        std::string ingresso;
        // Looked for as a part of the output, so an entry may give only the piece that matters,
        // such as the key without its line.
        std::string messaggio;
        // How many cases are answered before the bad line. Left at 0 by the entries whose first
        // object is already wrong.
        std::size_t risposte = 0;
    } casi[] = {
        {"{\"M\": 1}\n{\"Spessore\": 3}\n", "riga 2, chiave \"Spessore\": chiave sconosciuta", 1},
        {"{\"bo\": \"30\"}", "riga 1, chiave \"bo\": deve essere un numero"},
        {"{\"TipoSezione\": \"Sezione ovale\"}", "riga 1, chiave \"TipoSezione\": valore non previsto"},
        {"{\"Classe\": \"C25/30\"}", "riga 1, chiave \"Classe\": valore non previsto"},
        {"{\"Normativa\": \"SLE D.M. 14/1/2008\", \"Verifica\": \"Taglio\"}", "chiave \"Verifica\""},
        {"{\"DiamMinArm\": 13}", "chiave \"DiamMinArm\": diametro non previsto: 13"},
        {"{\"AsseNeutroT\": 1}", "chiave \"AsseNeutroT\": deve essere true o false"},
        {"{\"M\": 1}\n{\"M\": \n", "riga 2, colonna 7: JSON non valido: testo interrotto, atteso un valore", 1},
        {"[1, 2]", "riga 1: ogni caso deve essere un oggetto JSON"},
        // One object over several lines: the line of the key, or where the reading stopped.
        {"{\n  \"bo\": 30,\n  \"h\": \"50\"\n}\n", "riga 3, chiave \"h\": deve essere un numero"},
        {"{\n  \"bo\": 30,\n  \"h\": 50,\n}\n", "riga 4, colonna 1: JSON non valido: trovato '}', atteso una stringa"},
        {"{\n  \"M\": 1,\n  \"bo\": 1e400\n}\n", "riga 3: numero fuori scala: 1e400"},
        {"{\"M\": 1}\n{\"bo\": -1e999}\n", "riga 2: numero fuori scala: -1e999", 1},
        // One object over several lines is the whole input: a case after it is bad JSON where it starts,
        // before any key of the object is checked.
        {"{\n  \"M\": 1\n}\n\n{\"M\": 2}\n", "riga 5, colonna 1: JSON non valido: '{' dopo la fine del caso"},
        {"{\n  \"Spessore\": 1\n}\n{\"M\": 2}\n", "riga 4, colonna 1: JSON non valido"},
        {"{\"M\": 1} {\n\"M\": 2}\n", "riga 1, colonna 10: JSON non valido"},
        {"{\n  \"M\": \"x\n\"}\n", "riga 2, colonna 10: JSON non valido: carattere di controllo non preceduto da \\ in una stringa"},
        // Where on the line, and why, in Italian.
        {"{\"M\": 1e}", "riga 1, colonna 9: JSON non valido: numero senza cifre nell'esponente"},
        {"{\"M\": tru}", "riga 1, colonna 10: JSON non valido: parola non riconosciuta (ammesse true, false, null)"},
        {"{\"M\" 1}", "riga 1, colonna 6: JSON non valido: trovato un numero, atteso ':'"},
        {"{\"Nome\": \"\u00e8\", \"x\":}", "riga 1, colonna 19: JSON non valido: trovato '}', atteso un valore"},
        // A NUL byte, which the parser would take for the end of the text, and a byte order mark
        // after the first line.
        {std::string("{\"M\": 1}\0\n", 10), "riga 1, colonna 9: carattere NUL non ammesso"},
        {std::string("{\"M\": 1}\n{\"M\": 2\0}\n", 19), "riga 2, colonna 8: carattere NUL non ammesso", 1},
        {"{\"M\": 1}\n\xef\xbb\xbf{\"M\": 2}\n", "riga 2: BOM UTF-8 ammesso solo all'inizio del file", 1},
        {"", "nessun caso nell'ingresso"},
        {"\n  \n", "nessun caso nell'ingresso"},
    };
    for (const auto& c : casi) {
        const Risultato r = Esegui("verifica", c.ingresso);
        EXPECT_EQ(r.codice, 1) << c.ingresso;
        EXPECT_EQ(r.righe.size(), c.risposte) << c.ingresso;
        EXPECT_NE(r.uscita.find(c.messaggio), std::string::npos) << r.uscita;
    }
}

#ifndef _WIN32
// Input without end or without lines: refused as soon as a line passes the reading limit (or at its
// first NUL byte), in memory that does not follow the input.
TEST(VelmorCli, EndlessInputIsRefusedInBoundedMemory) {
    const struct {
        const char* generatore;
        const char* messaggio;
    } casi[] = {
        {"yes '[' | tr -d '\\n'", "velmor-cli: riga 1: riga troppo lunga (oltre 128 MB)"},
        {"{ printf '{\"M\": 1}\\n{\"M\": '; yes 1 | tr -d '\\n'; }", "velmor-cli: riga 2: riga troppo lunga (oltre 128 MB)"},
        {"cat /dev/zero", "velmor-cli: riga 1, colonna 1: carattere NUL non ammesso"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.generatore);
        // The cut at 200 million bytes lies beyond the 128 MB limit but still ends the test if the
        // input is not refused. The answers go to /dev/null and the 2>&1 outside the braces
        // collects the messages, so the text read below holds nothing else.
        const std::string comando = std::string("{ ") + c.generatore + " | head -c 200000000 | " + VELMOR_CLI +
                                    " verifica - >/dev/null; } 2>&1";
        FILE* p = popen(comando.c_str(), "r");
        std::string uscita;
        std::array<char, 4096> buf{};
        while (fgets(buf.data(), buf.size(), p)) uscita += buf.data();
        const int stato = pclose(p);
        // The status of a pipeline is that of its last command, here velmor-cli; how the generator
        // ends when its reader leaves does not count.
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1) << uscita;
        EXPECT_EQ(uscita, std::string(c.messaggio) + "\n");
    }
    // The largest child this test has waited for: the line at most, not the input.
    rusage uso{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &uso), 0);
    // This is 1 GiB, several times the reading limit, to leave room for buffers that grow by
    // copying. The figure is the largest over the children waited for so far by this process, so a
    // heavier child of an earlier test in the same process would count too.
    EXPECT_LT(uso.ru_maxrss, 1024L * 1024);  // kB
}
#endif

// A file's messages name it before the line, as compilers do; standard input keeps the line alone.
TEST(VelmorCli, MessagesNameTheFileTheyAreAbout) {
    const std::string rotto = FileProva("rotto.velmor");
    // The second line stops after its five characters, hence column 6 in the messages. The first
    // is a good case, so an answer comes before them.
    std::ofstream(rotto) << "{\"M\": 1}\n{\"M\":\n";
    const Risultato f = Esegui("verifica " + rotto, "");
    EXPECT_EQ(f.codice, 1);
    // The leading newline in the searched text requires the message to start a line of its own,
    // after the answer to the first case.
    EXPECT_NE(f.uscita.find("\nvelmor-cli: " + rotto + ": riga 2, colonna 6: JSON non valido"), std::string::npos)
        << f.uscita;
    const Risultato s = Esegui("verifica", "{\"M\": 1}\n{\"M\":\n");
    EXPECT_NE(s.uscita.find("\nvelmor-cli: riga 2, colonna 6: JSON non valido"), std::string::npos) << s.uscita;
    // The same file is written anew with two readable cases. The second has no actions: the report
    // leaves it out with a message, while disegna turns the whole file down because it draws one
    // case.
    std::ofstream(rotto) << "{" + Trave + ", \"M\": 100}\n{" + Trave + "}\n";
    const Risultato r = Esegui("relazione " + rotto, "");
    EXPECT_NE(r.uscita.find("velmor-cli: " + rotto + ": riga 2: verifica non scritta nella relazione"), std::string::npos)
        << r.uscita;
    const Risultato d = Esegui("disegna " + rotto, "");
    EXPECT_NE(d.uscita.find("velmor-cli: " + rotto + ": disegna vuole un solo caso"), std::string::npos) << d.uscita;
}

#ifndef _WIN32
// At a terminal velmor-cli says that it waits for the cases there, and how to end them.
TEST(VelmorCli, ATerminalOnStandardInputIsToldWhatIsAwaited) {
    // A pseudo-terminal stands in for a person at the keyboard: this end is the one the test
    // holds. O_NOCTTY keeps it from becoming the controlling terminal of the test process.
    const int capo = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(capo, 0);
    ASSERT_EQ(grantpt(capo), 0);
    // The other end can be opened only after grantpt and unlockpt; before them the redirection in
    // the shell command would fail.
    ASSERT_EQ(unlockpt(capo), 0);
    // ptsname returns a buffer of its own that a later call may overwrite, so the name is copied
    // at once.
    const std::string terminale = ptsname(capo);
    const char fine = 4;  // Ctrl+D on an empty line: the end of the input
    // Sent before the program starts, so that the end of the input is already waiting for it and
    // the run does not hang on a terminal where nobody types.
    ASSERT_EQ(write(capo, &fine, 1), 1);
    FILE* p = popen((std::string(VELMOR_CLI) + " verifica - < " + terminale + " 2>&1").c_str(), "r");
    std::string uscita;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) uscita += buf.data();
    const int stato = pclose(p);
    // Closed only after the child has ended. Closing this side earlier would hang up the terminal
    // the child is reading.
    close(capo);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    EXPECT_EQ(uscita, "velmor-cli: lettura dei casi dallo standard input (un oggetto JSON per riga; Ctrl+D per "
                        "terminare, Ctrl+C per interrompere)\nvelmor-cli: nessun caso nell'ingresso\n");
    // From a file or a pipe nothing is said.
    EXPECT_EQ(Esegui("verifica", "").uscita, "velmor-cli: nessun caso nell'ingresso\n");
}
#endif

// A read-only output is refused, not replaced: nobody can be asked.
TEST(VelmorCli, AReadOnlyOutputIsRefused) {
    namespace fs = std::filesystem;
    const std::string svg = FileProva("protetto.svg");
    std::ofstream(svg) << "prima";
    fs::permissions(svg, fs::perms::owner_read);
    const Risultato r = Esegui("disegna --svg " + svg, "{" + Trave + R"(, "M": 100})");
    EXPECT_EQ(r.codice, 2);
    // The whole output is compared, which also shows that no answer line is printed when the
    // picture could not be saved.
    EXPECT_EQ(r.uscita, "velmor-cli: Impossibile salvare il file " + svg + ": il file è di sola lettura\n");
    std::ifstream f(svg);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()), "prima");
    f.close();
    // The write permission is given back before the removal: on Windows a read-only file cannot be
    // deleted, and a file left behind would make the write at the start of the next run fail.
    fs::permissions(svg, fs::perms::owner_all);
    fs::remove(svg);
}

// A repeated key is reported before the values are judged: in the second entry the first M is a
// string, yet the message is about the repetition. The parser alone would keep one of the two
// values and say nothing.
TEST(VelmorCli, KeysWrittenTwiceAreRefusedOnTheirOwnLine) {
    // A quoted name or number is cut to 60 characters followed by an ellipsis. The 5000 letters
    // come back as 60, and the digit 1 with 100 zeros comes back as 1 with 59 zeros.
    const std::string lungo(5000, 'k');
    const struct {
        std::string ingresso;
        std::string messaggio;
        std::size_t risposte = 0;  // the cases answered before the bad line
    } casi[] = {
        {"{\"M\": 100, \"M\": -100}", "riga 1, chiave \"M\": chiave ripetuta"},
        {"{\"M\": \"x\", \"M\": 100}", "riga 1, chiave \"M\": chiave ripetuta"},
        {"{\"M\": 1}\n{\"N\": 1, \"bo\": 30, \"N\": 1}\n", "riga 2, chiave \"N\": chiave ripetuta", 1},
        {"{\n  \"M\": 1,\n  \"bo\": 30,\n  \"M\": 1\n}\n", "riga 4, chiave \"M\": chiave ripetuta"},
        // The line of a key is where the parser read it, not where its name first appears.
        {"{\"Verifica\":\"x\",\n \"x\":1}", "riga 2, chiave \"x\": chiave sconosciuta"},
        {"{\"TipoSezione\": \"bo\",\n\n \"bo\": \"30\"}", "riga 3, chiave \"bo\": deve essere un numero"},
        {"{\"Classe\": \"1e400\",\n \"bo\": 1e400}", "riga 2: numero fuori scala: 1e400"},
        {"{\"M\": 1,\n \"bo\": 1e400}", "riga 2: numero fuori scala: 1e400"},
        // Quoted input is short and holds no control characters.
        {"{\"" + lungo + "\": 1}", "riga 1, chiave \"" + std::string(60, 'k') + "\"…: chiave sconosciuta"},
        {"{\"a\\u001b[2Jb\\n\\\"\": 1}", "chiave \"a\\u001B[2Jb\\n\\\"\": chiave sconosciuta"},
        {"{\"a\\u009bc\": 1}", "chiave \"a\\u009Bc\": chiave sconosciuta"},
        {"{\"TipoSezione\": \"\\u001b]0;x\\u0007\"}", "valore non previsto: \"\\u001B]0;x\\u0007\""},
        {"{\"bo\": 1" + std::string(100, '0') + "e400}", "numero fuori scala: 1" + std::string(59, '0') + "…"},
    };
    for (const auto& c : casi) {
        const Risultato r = Esegui("verifica", c.ingresso);
        EXPECT_EQ(r.codice, 1) << c.ingresso;
        EXPECT_EQ(r.righe.size(), c.risposte) << c.ingresso;
        // Only the start of the output is printed on a failure, since the inputs of this test can
        // be thousands of characters long.
        EXPECT_NE(r.uscita.find(c.messaggio), std::string::npos) << r.uscita.substr(0, 300);
        if (c.risposte == 0) {
            // Bounds the whole message where no answer comes before it. With an answer in the
            // output the limit would measure the answer instead.
            EXPECT_LT(r.uscita.size(), 400u) << c.ingresso.substr(0, 80);
        }
        // No raw escape byte may reach the output, where a terminal would obey it. The entries
        // write it as a JSON escape, which the parser turns into the real byte, so the program has
        // to escape it again when quoting.
        EXPECT_EQ(r.uscita.find('\x1b'), std::string::npos);
    }
}

// Exit code 2 covers a wrong command line and files that cannot be opened or written; code 1
// remains for the content of the cases.
TEST(VelmorCli, UsageErrorsAndHelp) {
    EXPECT_EQ(Esegui("", "").codice, 2);
    EXPECT_EQ(Esegui("calcola", "").codice, 2);
    EXPECT_EQ(Esegui("verifica /percorso/che/non/esiste.json", "").codice, 2);
    const Risultato cartella = Esegui("relazione " + CartellaProva().string(), "");
    EXPECT_EQ(cartella.codice, 2);
    EXPECT_NE(cartella.uscita.find("(è una cartella)"), std::string::npos) << cartella.uscita;
    // The option comes last in the first call and has no value at all. In the second the shell
    // turns the two quotes into an argument that exists but is empty, which needs a check and a
    // message of its own.
    for (const auto& [comando, opzione] : {std::pair{"disegna", "--svg"}, std::pair{"relazione", "--rtf"}}) {
        const Risultato r = Esegui(std::string(comando) + " " + opzione, "{\"M\": 1}");
        EXPECT_EQ(r.codice, 2);
        EXPECT_NE(r.uscita.find(std::string("manca il nome del file dopo ") + opzione), std::string::npos) << r.uscita;
        const Risultato vuoto = Esegui(std::string(comando) + " " + opzione + " \"\"", "{" + Trave + R"(, "M": 1})");
        EXPECT_EQ(vuoto.codice, 2);
        EXPECT_NE(vuoto.uscita.find(std::string("nome del file vuoto dopo ") + opzione), std::string::npos)
            << vuoto.uscita;
    }
#ifndef _WIN32
    // Output that cannot be written is not a success (the message goes the same way).
    EXPECT_EQ(Esegui("verifica > /dev/full", "{" + Trave + R"(, "M": 100})").codice, 2);
#endif
    const Risultato aiuto = Esegui("--help", "");
    EXPECT_EQ(aiuto.codice, 0);
    EXPECT_NE(aiuto.uscita.find("ProgettaTaglio"), std::string::npos);
}

TEST(VelmorCli, NoNumberThatIsNotOne) {
    // Extreme but finite inputs end as an outcome; the panel never shows NaN or infinity.
    const std::string ingresso = R"({"bo": 1e300, "h": 1e300, "M": 1e300, "Asup": 1, "Ainf": 1})" "\n"
                                 R"({"bo": 0, "h": 0, "M": 10})" "\n"
                                 R"({"h": 1e-300, "M": 10, "N": 5})" "\n";
    const Risultato r = Esegui("verifica", ingresso);
    ASSERT_EQ(r.codice, 0) << r.uscita;
    ASSERT_EQ(r.righe.size(), 3u);
    // Goes through the panel of every answer, whatever its outcome: these inputs may be solved,
    // refused or end in an error, and the test does not say which.
    for (const json& j : r.righe)
        for (const auto& [nome, campo] : j["pannello"].items()) {
            // Labels are plain strings in the panel; only the edit fields are objects with a
            // "testo" to look at.
            if (!campo.is_object()) continue;
            const std::string testo = campo["testo"];
            for (const char* cattivo : {"nan", "NAN", "inf", "INF"})
                EXPECT_EQ(testo.find(cattivo), std::string::npos) << nome << ": " << testo;
        }
}

}  // namespace

namespace {

// The first case is designed and the "armature" fields hold the new areas, here 10,8848 and
// 14,3694 cm². The second is refused, and its fields must still show the 10 that was given, not a
// value left from an attempt.
TEST(VelmorCli, ProgettaWritesTheFieldsOrSaysWhyNot) {
    const std::string ingresso = "{" + Trave + R"(, "M": 150, "VerTeoricaFlessione": true})" "\n" + "{" + Trave +
                                 R"(, "M": 100})" "\n";
    const Risultato r = Esegui("progetta", ingresso);
    ASSERT_EQ(r.codice, 0) << r.uscita;
    ASSERT_EQ(r.righe.size(), 2u);
    EXPECT_EQ(r.righe[0]["esito"], "ok");
    EXPECT_EQ(r.righe[0]["armature"]["Edit_ArmSuperiore"], "10,8848");
    EXPECT_EQ(r.righe[0]["armature"]["Edit_ArmInferiore"], "14,3694");
    EXPECT_EQ(r.righe[1]["esito"], "rifiutata");
    EXPECT_EQ(r.righe[1]["messaggi"], json::array({"Attenzione, calcolo interroto: violato interferro"}));
    EXPECT_EQ(r.righe[1]["armature"]["Edit_ArmInferiore"], "10");
}

TEST(VelmorCli, RelazioneNumbersTheCasesUnderOneHeader) {
    const std::string ingresso = "{" + Trave + R"(, "M": 100})" "\n" R"({"M": 0})" "\n" "{" + Trave +
                                 R"(, "M": 200, "N": 500})" "\n";
    const Risultato r = Esegui("relazione --estesa", ingresso);
    ASSERT_EQ(r.codice, 0) << r.uscita;
    // The first and the last position found are the same, so no second heading follows when more
    // cases are added to the report.
    EXPECT_EQ(r.uscita.find(std::string(20, ' ') + "Velmor"), r.uscita.rfind(std::string(20, ' ') + "Velmor"));
    EXPECT_NE(r.uscita.find("VERIFICA n°1"), std::string::npos);
    // The number counts the checks written, not the input lines: the third case becomes n°2
    // because the second is left out. The message about the latter, instead, uses its line in the
    // input.
    EXPECT_NE(r.uscita.find("VERIFICA n°2"), std::string::npos);
    EXPECT_EQ(r.uscita.find("VERIFICA n°3"), std::string::npos);  // the second case was refused
    EXPECT_NE(r.uscita.find("riga 2: verifica non scritta"), std::string::npos);
    EXPECT_NE(r.uscita.find("Caratteristiche meccaniche della sezione"), std::string::npos);
    EXPECT_NE(r.uscita.find("PF grande eccentricità"), std::string::npos);

    const std::string rtf = FileProva("relazione.rtf");
    const Risultato s = Esegui("relazione --rtf " + rtf, "{" + Trave + R"(, "M": 100})");
    ASSERT_EQ(s.codice, 0) << s.uscita;
    std::ifstream file(rtf);
    // Five bytes are enough to recognise an RTF document by its opening, and the string has to be
    // that long already because read fills it in place.
    std::string inizio(5, '\0');
    file.read(inizio.data(), 5);
    EXPECT_EQ(inizio, "{\\rtf");
    EXPECT_EQ(Esegui("relazione --rtf /percorso/che/non/esiste/r.rtf", "{\"M\": 1}").codice, 2);
}

}  // namespace

namespace {

TEST(VelmorCli, DisegnaWritesTheDrawingAreaAsSvg) {
    const Risultato su = Esegui("disegna", "{" + Trave + R"(, "M": 100})");
    ASSERT_EQ(su.codice, 0);
    // rfind with position 0 can only match at the very start, so each half asks whether the text
    // begins with that prefix. Nothing may come before the picture, or the output would not be
    // usable as an SVG file.
    EXPECT_EQ(su.uscita.rfind("<?xml", 0) == 0 || su.uscita.rfind("<svg", 0) == 0, true) << su.uscita.substr(0, 80);
    EXPECT_NE(su.uscita.find("#00ffff"), std::string::npos);  // the compressed zone

    const std::string svg = FileProva("disegno.svg");
    const Risultato r = Esegui("disegna --svg " + svg, "{" + Trave + R"(, "T": 100, "Verifica": "Taglio"})");
    ASSERT_EQ(r.codice, 0) << r.uscita;
    // With --svg the picture goes to the file and standard output is free for the usual JSON line.
    // Without the option the picture takes its place.
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0]["stato"]["DisegnaTaglio"], 1);
    std::ifstream file(svg);
    const std::string testo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(testo.find("</svg>"), std::string::npos);
    EXPECT_NE(testo.find("#ff9429"), std::string::npos);  // the shear diagram

    EXPECT_EQ(Esegui("disegna", "{\"M\": 1}\n{\"M\": 2}\n").codice, 1);  // one case only

    // With the picture alone on standard output, a refusal is told on standard error.
    const Risultato rifiutata = Esegui("disegna", "{" + Trave + "}");
    // As in the other commands, a refused case does not change the exit code. The message is the
    // sign that the drawing has no valid check behind it.
    EXPECT_EQ(rifiutata.codice, 0);
    EXPECT_NE(rifiutata.uscita.find("velmor-cli: esito \"rifiutata\": Attenzione: definire i valori delle azioni"),
              std::string::npos);
}

// Reads a whole file byte for byte; binary mode avoids newline translation on Windows. A file that
// cannot be opened gives an empty string, so a missing output fails the checks on its content.
std::string Leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Both file outputs go through the same save: a file replaced whole, a device or a pipe written
// through, a folder refused, no temporary left behind.
TEST(VelmorCli, FileOutputsAreSavedSafely) {
    namespace fs = std::filesystem;
    const fs::path dir = CartellaProva() / "uscite";
    // Clears what an interrupted run may have left, because the last check lists everything in
    // this folder.
    fs::remove_all(dir);
    fs::create_directories(dir / "cartella");
    const std::string caso = "{" + Trave + R"(, "M": 100})";
    for (const auto& [comando, opzione, fine] :
         {std::tuple{"disegna", "--svg", "</svg>"}, std::tuple{"relazione", "--rtf", "}"}}) {
        SCOPED_TRACE(comando);
        const fs::path file = dir / (std::string("uscita") + opzione);
        // Old content under the target name, to tell a replaced file from one that was added to or
        // left alone.
        std::ofstream(file) << "prima";
        const Risultato r = Esegui(std::string(comando) + " " + opzione + " " + file.string(), caso);
        ASSERT_EQ(r.codice, 0) << r.uscita;
        const std::string testo = Leggi(file);
        EXPECT_NE(testo.rfind(fine), std::string::npos);
        EXPECT_EQ(testo.find("prima"), std::string::npos);

#ifndef _WIN32
        // Standard output into a pipe, and /dev/null, take the document as it is written.
        const std::string uscita = (dir / "dal_tubo").string();
        const std::string rc = (dir / "codice").string();
        std::ofstream(dir / "caso.json") << caso;
        // The status of the pipeline would be that of cat, so a subshell writes the program's own
        // code to a file that is read afterwards. Here /dev/stdout is a pipe, which has to be
        // written through and cannot be replaced by a new file.
        const std::string tubo = "(" + std::string(VELMOR_CLI) + " " + comando + " " + opzione + " /dev/stdout < " +
                                 (dir / "caso.json").string() + "; echo $? > " + rc + ") | cat > " + uscita;
        ASSERT_EQ(std::system(tubo.c_str()), 0);
        EXPECT_EQ(Leggi(rc), "0\n");
        EXPECT_NE(Leggi(uscita).find(fine), std::string::npos);
        // The helper files go away before the listing at the end, which must contain only the two
        // outputs and the subfolder.
        for (const char* f : {"dal_tubo", "codice", "caso.json"}) fs::remove(dir / f);
        // A device must be written to, not replaced. The check that follows makes sure that
        // /dev/null is still a device and has not become an ordinary file.
        EXPECT_EQ(Esegui(std::string(comando) + " " + opzione + " /dev/null", caso).codice, 0);
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
#endif

        const Risultato cartella = Esegui(std::string(comando) + " " + opzione + " " + (dir / "cartella").string(), caso);
        EXPECT_EQ(cartella.codice, 2);
        EXPECT_NE(cartella.uscita.find("è una cartella"), std::string::npos) << cartella.uscita;
    }
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(dir)) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    // A temporary file forgotten by a save would appear here as an extra name, also one left by
    // the attempt to write over the subfolder.
    EXPECT_EQ(nomi, (std::vector<std::string>{"cartella", "uscita--rtf", "uscita--svg"}));
    fs::remove_all(dir);
}

}  // namespace

namespace {

// Runs velmor-cli on a file named on the command line; its messages as they would read for the
// same text on standard input (without the file's name).
Risultato SuFile(const std::string& argomenti) {
    Risultato r = Esegui(argomenti, "");
    // The name is taken as everything after the last space, so the file must be the last argument
    // and its path must contain no space.
    const std::string nome = argomenti.substr(argomenti.rfind(' ') + 1) + ": ";
    // Removes the name wherever it occurs, not just in the first message. Only uscita is changed;
    // the exit code and the parsed lines stay as the run gave them.
    for (std::size_t i; (i = r.uscita.find(nome)) != std::string::npos;) r.uscita.erase(i, nome.size());
    return r;
}

TEST(VelmorCli, ACaseFileReadsAsTheSameObjectOnStandardInput) {
    for (const char* esempio : {"trave_flessione", "trave_t_taglio", "pilastro", "palo_circolare", "trave_ntc",
                                "trave_combinazioni"}) {
        const std::string base = std::string(VELMOR_ESEMPI) + "/" + esempio;
        std::ifstream file(base + ".velmor");
        const std::string testo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const char* comando : {"verifica", "progetta", "relazione --estesa", "ntc", "disegna"}) {
            SCOPED_TRACE(std::string(esempio) + " " + comando);
            const Risultato caso = SuFile(std::string(comando) + " " + base + ".velmor");
            EXPECT_EQ(caso.codice, 0) << caso.uscita;
            // Compared inside EXPECT_TRUE so that a difference does not print two complete
            // reports; the trace above names the example and the command.
            EXPECT_TRUE(caso.uscita == Esegui(comando, testo).uscita);
            // The saved case holds every value of the example: the same results. (The drawing
            // area's record also keeps the refreshes of the extra keys.)
            if (std::string(comando) != "disegna") {
                EXPECT_TRUE(caso.uscita == SuFile(std::string(comando) + " " + base + ".json").uscita);
            }
        }
    }
    // Errors in the keys that belong to a saved case: its format name, its version, the kind of
    // report and the list of four bars. An unknown format or a newer version stops the reading
    // instead of being ignored.
    const struct {
        std::string ingresso, messaggio;
    } cattivi[] = {
        {R"({"formato": "altro", "M": 1})", "riga 1, chiave \"formato\": formato non riconosciuto: \"altro\""},
        {R"({"formato": "velmor-caso", "versione": 2})",
         "chiave \"versione\": versione 2 più recente di quella che questo programma sa leggere (1)"},
        {R"({"versione": 1.5})", "chiave \"versione\": deve essere un numero intero"},
        {R"({"Stampa": "Lunga"})", "chiave \"Stampa\": valore non previsto: \"Lunga\""},
        {R"({"BarreCircolare": [6, 12, 0]})", "chiave \"BarreCircolare\": deve essere un elenco di quattro"},
    };
    for (const auto& c : cattivi) {
        const Risultato r = Esegui("verifica", c.ingresso);
        EXPECT_EQ(r.codice, 1) << c.ingresso;
        EXPECT_NE(r.uscita.find(c.messaggio), std::string::npos) << r.uscita;
    }
}

// The section properties appear only in the extended report, so their heading tells the two kinds
// apart. The first case asks for it with its own key, the last call with the option on a case that
// says nothing.
TEST(VelmorCli, TheCasesReportKindUnlessEstesaIsAsked) {
    const std::string caso = "{" + Trave + R"(, "M": 100, "Stampa": "Estesa"})";
    EXPECT_NE(Esegui("relazione", caso).uscita.find("Caratteristiche meccaniche della sezione"), std::string::npos);
    const std::string breve = "{" + Trave + R"(, "M": 100})";
    EXPECT_EQ(Esegui("relazione", breve).uscita.find("Caratteristiche meccaniche della sezione"), std::string::npos);
    EXPECT_NE(Esegui("relazione --estesa", breve).uscita.find("Caratteristiche meccaniche della sezione"),
              std::string::npos);
}

// NTC 2018: the rectangle with C25/30 and B450C; NRd from −782,61 to 2 907,61 kN.
const std::string TraveNTC = Trave + R"(, "ClasseNTC": "C25/30", "AcciaioNTC": "B450C")";

// The keys of an object against the listed ones, whatever their order.
std::vector<std::string> Chiavi(const json& j) {
    // The json objects used here keep their keys in alphabetical order, so the list comes out
    // sorted. The expected names pass through Ordinate to be in that order too.
    std::vector<std::string> k;
    for (const auto& [chiave, valore] : j.items()) k.push_back(chiave);
    return k;
}
std::vector<std::string> Ordinate(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The complete list of keys is compared, so a field that is added, renamed or lost fails here even
// when the values checked below are still right.
TEST(VelmorCliNtc, OneLineWithExactlyTheListedFieldsInPlainNumbers) {
    const Risultato r = Esegui("ntc", "{" + TraveNTC + R"(, "MEd": 150, "NEd": 200, "M_SLE": 20})");
    ASSERT_EQ(r.codice, 0) << r.uscita;
    ASSERT_EQ(r.righe.size(), 1u);
    const json& j = r.righe[0];
    EXPECT_EQ(Chiavi(j),
              Ordinate({"esito", "messaggi", "materiali", "slu_flessione", "dominio", "slu_taglio", "sle_fessurazione",
                        "motivi"}));
    EXPECT_EQ(j["esito"], "ok");
    EXPECT_EQ(j["messaggi"], json::array());
    EXPECT_EQ(j["motivi"], json({{"slu_flessione", nullptr}, {"slu_taglio", nullptr}, {"sle_fessurazione", nullptr}}));
    EXPECT_EQ(Chiavi(j["materiali"]), Ordinate({"fck", "fcd", "fctm", "Ecm", "eps_c2", "eps_cu", "fyd", "eps_ud"}));
    EXPECT_DOUBLE_EQ(j["materiali"]["fcd"].get<double>(), 0.85 * 25 / 1.5);
    EXPECT_DOUBLE_EQ(j["materiali"]["eps_cu"].get<double>(), 0.0035);
    // The steel strain limit is 0.9 times the characteristic one, 0.075 for B450C, which gives
    // 0.0675.
    EXPECT_DOUBLE_EQ(j["materiali"]["eps_ud"].get<double>(), 0.0675);
    const json& s = j["slu_flessione"];
    EXPECT_EQ(Chiavi(s), Ordinate({"NRd_min", "NRd_max", "MRd", "rapporto", "x", "x_d", "eps_c_sup", "eps_c_inf",
                                   "eps_s_sup", "eps_s_inf", "sigma_s_sup", "sigma_s_inf", "limite", "verificata"}));
    // The pure tension limit is the yield of all the steel: 20 cm² · 450 / 1.15 N/mm² = 7826.1,
    // and dividing by 10 turns cm² · N/mm² into kN, that is -782.61. Compression is positive in
    // this block.
    EXPECT_DOUBLE_EQ(s["NRd_min"].get<double>(), -20 * 450 / 1.15 / 10);
    EXPECT_NEAR(s["MRd"].get<double>(), 208.557, 1e-3);
    EXPECT_NEAR(s["rapporto"].get<double>(), 150 / 208.557, 1e-5);
    EXPECT_DOUBLE_EQ(s["eps_c_sup"].get<double>(), 0.0035);  // a pure number, not 3,5 ‰
    EXPECT_DOUBLE_EQ(s["sigma_s_inf"].get<double>(), -450 / 1.15);
    EXPECT_EQ(s["limite"], "calcestruzzo");
    EXPECT_EQ(s["verificata"], true);
    // The domain: a closed polygon of [N, M] pairs through NRd,max and NRd,min.
    const json& d = j["dominio"];
    // At least 200 points, the last equal to the first, so the outline can be drawn as it stands
    // without closing it.
    ASSERT_GE(d.size(), 200u);
    EXPECT_EQ(d.front(), d.back());
    // The starting values lie far outside the range of the section, so the first point replaces
    // both of them.
    double nMin = 1e9, nMax = -1e9;
    for (const json& p : d) {
        ASSERT_EQ(p.size(), 2u);
        nMin = std::min(nMin, p[0].get<double>());
        nMax = std::max(nMax, p[0].get<double>());
    }
    EXPECT_NEAR(nMin, s["NRd_min"].get<double>(), 1e-6);
    EXPECT_NEAR(nMax, s["NRd_max"].get<double>(), 1e-6);
}

// Shear and cracking on 30 × 50 (d = 46 cm): VRd,c = 72,17 kN, VRsd = 203,58 kN at cot θ = 2,5 with
// 2 legs of 8 mm at 20 cm; at M = 100 kNm, n = 15: σs = 241,28 N/mm², wk = 0,176 mm.
TEST(VelmorCliNtc, ShearAndCrackBlocksWithTheirNulls) {
    struct Caso {
        std::string chiavi;
        // Expected fields by name, the shear block first and the crack block second. A field that
        // matters only for being null goes in the list below, and one not mentioned must simply
        // have a value.
        std::vector<std::pair<const char*, double>> taglio, fessure;
        std::vector<std::string> nulli;  // null fields of either block
        bool taglioOk, fessureOk;
    };
    // The crack width of the first entry is a product of two of its fields: 190.4 mm of spacing ·
    // 0.000926666 = 0.1764 mm. In the others M_SLE = 20 stays below the cracking moment, 20 ·
    // 2.13747 / 1.35669 = 31.51 kNm, so the section is uncracked and the fields of the cracked one
    // are null.
    const Caso casi[] = {
        {R"("VEd": 150, "StaffeDiam": 8, "StaffeBracci": 2, "StaffePasso": 20, "M_SLE": 100, "N_SLE": 0,
            "CombinazioneSLE": "frequente", "Ambiente": "ordinario", "DiamBarre": 16)",
         {{"d", 46}, {"bw", 30}, {"sigma_cp", 0}, {"VRdc", 72.1705}, {"cot_theta", 2.5}, {"VRsd", 203.575},
          {"VRcd", 303.362}, {"VRd", 203.575}, {"rapporto", 150 / 203.575}},
         {{"fctm_12", 2.13747}, {"Mcr", 31.51}, {"sigma_s", 241.281}, {"x", 14.4949}, {"h_c_eff", 10},
          {"rho_eff", 1.0 / 30}, {"sr_max", 190.4}, {"eps_sm_cm", 0.000926666}, {"wk", 0.176437}, {"w_lim", 0.4}},
         {"motivo_VRd", "nota"},
         true,
         true},
        // Below VRd,c the stirrups are not needed: VRd is VRd,c, and the line says why.
        {R"("VEd": 50, "StaffePasso": 20, "M_SLE": 20)",
         {{"VRdc", 72.1705}, {"VRsd", 203.575}, {"VRd", 72.1705}, {"rapporto", 50 / 72.1705}},
         {},
         {"sigma_s", "x", "h_c_eff", "rho_eff", "sr_max", "eps_sm_cm", "nota"},
         true,
         true},
        {R"("VEd": 50, "StaffePasso": 0, "M_SLE": 20, "CombinazioneSLE": "quasi permanente", "Ambiente": "aggressivo")",
         {{"VRdc", 72.1705}},
         {{"sigma_t", 1.35669}, {"wk", 0}, {"w_lim", 0.2}},
         {"cot_theta", "VRsd", "VRcd", "VRd", "rapporto", "motivo_VRd", "sigma_s", "x", "h_c_eff", "rho_eff",
          "sr_max", "eps_sm_cm", "nota"},
         true,
         true},
        {R"("VEd": 300, "M_SLE": 150, "Ambiente": "molto aggressivo")", {{"rapporto", 300 / 203.575}},
         {{"wk", 0.291287}}, {"motivo_VRd", "nota"}, false, false},
    };
    // The stirrup figure can be followed by hand: 0.9 · 46 cm · (2 · 0.5027 / 20) · 39.13 kN/cm² ·
    // 2.5 = 203.6 kN. VEd = 150 uses 0.74 of it and passes, VEd = 300 uses 1.47 and fails.
    for (const Caso& c : casi) {
        const Risultato r = Esegui("ntc", "{" + TraveNTC + ", " + c.chiavi + "}");
        ASSERT_EQ(r.codice, 0) << r.uscita;
        ASSERT_EQ(r.righe.size(), 1u);
        const json& t = r.righe[0]["slu_taglio"];
        const json& f = r.righe[0]["sle_fessurazione"];
        EXPECT_EQ(Chiavi(t), Ordinate({"d", "bw", "sigma_cp", "VRdc", "cot_theta", "VRsd", "VRcd", "VRd", "rapporto",
                                       "motivo_VRd", "armature_necessarie", "verificata"}));
        if (!t["motivo_VRd"].is_null()) {
            EXPECT_EQ(t["motivo_VRd"], "VEd \u2264 VRd,c: armature a taglio di calcolo non necessarie, esito e VEd/VRd "
                                       "riferiti a VRd,c");
        }
        EXPECT_EQ(Chiavi(f), Ordinate({"sigma_t", "fctm_12", "fessurata", "Mcr", "sigma_s", "x", "h_c_eff", "rho_eff",
                                       "sr_max", "eps_sm_cm", "wk", "w_lim", "nota", "verificata"}));
        // The tolerance is one part in a thousand, with a floor of 0.001 for small values and for
        // an expected zero such as sigma_cp.
        for (const auto& [campo, v] : c.taglio) EXPECT_NEAR(t[campo].get<double>(), v, 1e-3 * std::max(1.0, v)) << campo;
        // The floor is a thousand times smaller than for shear because this block holds strains:
        // 0.000926666 has to be met within 0.000001, and a floor like the one above would accept
        // almost any strain.
        for (const auto& [campo, v] : c.fessure) EXPECT_NEAR(f[campo].get<double>(), v, 1e-3 * std::max(1e-3, v)) << campo;
        for (const json* b : {&t, &f})
            for (const auto& [campo, valore] : b->items()) {
                const bool nullo = std::find(c.nulli.begin(), c.nulli.end(), campo) != c.nulli.end();
                // Works both ways: a listed field must be null and an unlisted one must not, so a
                // value that turns null unexpectedly is caught too.
                EXPECT_EQ(valore.is_null(), nullo) << c.chiavi << " " << campo;
            }
        EXPECT_EQ(t["verificata"], c.taglioOk) << c.chiavi;
        EXPECT_EQ(f["verificata"], c.fessureOk) << c.chiavi;
    }
    // Cracked, but the cracked section leaves the bars of the tension side compressed: the block, wk 0
    // and the reason.
    const Risultato compresse = Esegui("ntc", R"({"bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 10,
                                                 "MEd": 100, "M_SLE": 300, "N_SLE": 2500})");
    ASSERT_EQ(compresse.righe.size(), 1u) << compresse.uscita;
    const json& f = compresse.righe[0]["sle_fessurazione"];
    ASSERT_TRUE(f.is_object()) << compresse.uscita;
    EXPECT_EQ(f["fessurata"], true);
    EXPECT_EQ(f["wk"], 0.0);
    // In the crack block a positive stress is tension, the 241.281 of the worked case. The bending
    // block uses the opposite sign, so the two cannot be compared directly.
    EXPECT_LT(f["sigma_s"].get<double>(), 0);
    EXPECT_EQ(f["nota"], "Nella sezione parzializzata l'armatura del lato teso risulta compressa: nessuna fessura "
                         "la raggiunge, wk = 0");
    EXPECT_EQ(f["verificata"], true);
    // Values the tab does not offer are refused on reading, naming the key.
    for (const char* chiavi : {R"("StaffeDiam": 9)", R"("StaffeBracci": 1.5)", R"("Ambiente": "marino")",
                               R"("CombinazioneSLE": "rara")"}) {
        const Risultato r = Esegui("ntc", std::string("{") + chiavi + "}");
        EXPECT_EQ(r.codice, 1) << chiavi;
        // The second argument is a length, the position of the colon, so k is the key with its
        // quotes, for example "StaffeDiam", just as the message writes it.
        const std::string k(chiavi, std::string(chiavi).find(':'));
        EXPECT_NE(r.uscita.find("chiave " + k), std::string::npos) << r.uscita;
    }
}

// A quantity that has no meaning for the case must come out as null and not as zero. Beyond the
// axial resistance the limits NRd remain while everything that depends on an equilibrium is null;
// without top bars only their strain and stress are.
TEST(VelmorCliNtc, NullWhereAValueDoesNotExist) {
    // The axial limits follow from the section: 20 cm² of steel give 782.61 kN either way, and
    // 1500 cm² of concrete at 14.17 N/mm² add 2125 kN in compression, which makes 2907.61.
    const std::string oltre = "Attenzione: lo sforzo normale NEd supera la resistenza della sezione "
                              "(NRd,min = -782,61 kN, NRd,max = 2.907,61 kN)";
    const std::string senzaSLE = "Nessuna azione di calcolo per la verifica SLE di fessurazione: M = N = 0";
    struct Caso {
        std::string chiavi, esito;
        std::vector<std::string> messaggi;
        std::vector<std::string> nulli;  // null fields of slu_flessione, or of the line itself
    };
    const Caso casi[] = {
        {TraveNTC + R"(, "MEd": 100, "NEd": 5000)", "ok",
         {oltre + "\nAttenzione: la tensione media di compressione \u03c3cp raggiunge fcd: le bielle compresse non "
                  "hanno resistenza residua, le staffe non contano e decide VRd,c",
          senzaSLE},
         {"MRd", "rapporto", "x", "x_d", "eps_c_sup", "eps_c_inf", "eps_s_sup", "eps_s_inf", "sigma_s_sup",
          "sigma_s_inf", "limite"}},
        {TraveNTC + R"(, "MEd": -100, "NEd": 0)", "ok", {senzaSLE}, {}},
        {R"("bo": 30, "h": 50, "Asup": 0, "Csup": 4, "Ainf": 10, "Cinf": 4, "MEd": 100)", "ok", {senzaSLE},
         {"eps_s_sup", "sigma_s_sup"}},
        {Trave + R"(, "gamma_c": 0.5, "MEd": 100)", "rifiutata",
         {"Attenzione: il coefficiente \u03b3c deve essere compreso tra 1 e 2"}, {"materiali", "slu_flessione", "dominio"}},
        // Without steel only the crack check of the uncracked section is left.
        {R"("bo": 30, "h": 50, "Asup": 0, "Csup": 4, "Ainf": 0, "Cinf": 4, "MEd": 100)", "ok",
         {"Attenzione: la sezione non ha armature: la verifica allo stato limite ultimo richiede almeno "
          "un'armatura\nAttenzione: manca l'armatura longitudinale tesa: impossibile calcolare VRd,c", senzaSLE},
         {"slu_flessione", "dominio"}},
        {R"("bo": 30, "h": 0, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 4, "MEd": 100)", "rifiutata",
         {"Attenzione, anomalia nell'inserimento dei dati: d'>=d", "Attenzione, anomalia nell'inserimento dei dati: d'>=d",
          "Attenzione: l'altezza dell'anima h deve essere maggiore di zero"},
         {"slu_flessione", "dominio"}},
    };
    for (const Caso& c : casi) {
        const Risultato r = Esegui("ntc", "{" + c.chiavi + "}");
        ASSERT_EQ(r.codice, 0) << r.uscita;
        ASSERT_EQ(r.righe.size(), 1u);
        const json& j = r.righe[0];
        EXPECT_EQ(j["esito"], c.esito) << c.chiavi;
        if (c.esito != "errore") {
            EXPECT_EQ(j["messaggi"], json(c.messaggi)) << c.chiavi;
        }
        // An "ok" line with a null block says why beside it; a command that did not run has no reasons.
        if (c.esito != "ok") {
            // Tells two kinds of null apart: in "ok" lines a null block has its reason, while in a
            // refused case nothing was computed and "motivi" is null as a whole.
            EXPECT_TRUE(j["motivi"].is_null()) << c.chiavi;
        } else {
            // Crack control is left out of this loop: a case without service actions has a reason
            // there even when the block itself is present, so a null block and a reason do not go
            // together.
            for (const char* blocco : {"slu_flessione", "slu_taglio"})
                EXPECT_EQ(j[blocco].is_null(), j["motivi"][blocco].is_string()) << c.chiavi << " " << blocco;
        }
        for (const char* campo : {"materiali", "slu_flessione", "dominio"}) {
            const bool nullo = std::find(c.nulli.begin(), c.nulli.end(), campo) != c.nulli.end();
            EXPECT_EQ(j[campo].is_null(), nullo) << c.chiavi << " " << campo;
        }
        // When the whole block is null there are no fields to go through; the loop before has
        // already checked that this was expected.
        if (j["slu_flessione"].is_null()) continue;
        for (const auto& [campo, valore] : j["slu_flessione"].items()) {
            const bool nullo = std::find(c.nulli.begin(), c.nulli.end(), campo) != c.nulli.end();
            EXPECT_EQ(valore.is_null(), nullo) << c.chiavi << " " << campo;
        }
    }
}

// A check whose actions are all zero has no verdict: null, and its message says so.
TEST(VelmorCliNtc, EveryActionZeroGivesNoVerdict) {
    const Risultato r = Esegui("ntc", "{" + TraveNTC + R"(, "VEd": 0, "MEd": 0, "NEd": 0, "M_SLE": 0, "N_SLE": 0})");
    ASSERT_EQ(r.righe.size(), 1u) << r.uscita;
    const json& j = r.righe[0];
    EXPECT_EQ(j["esito"], "ok");
    EXPECT_EQ(j["messaggi"], json({"Nessuna azione di calcolo per la verifica SLU a pressoflessione: MEd = NEd = 0",
                                   "Nessuna azione di calcolo per la verifica SLU a taglio: MEd = NEd = VEd = 0",
                                   "Nessuna azione di calcolo per la verifica SLE di fessurazione: M = N = 0"}));
    for (const char* blocco : {"slu_flessione", "slu_taglio", "sle_fessurazione"}) {
        // The blocks must still be objects: resistances and limits exist without actions, and only
        // the verdict is missing.
        ASSERT_TRUE(j[blocco].is_object()) << blocco;
        EXPECT_TRUE(j[blocco]["verificata"].is_null()) << blocco;
    }
    // One action is enough for a verdict.
    const Risultato v = Esegui("ntc", "{" + TraveNTC + R"(, "NEd": 1, "M_SLE": 1})");
    ASSERT_EQ(v.righe.size(), 1u) << v.uscita;
    // NEd = 1 serves both ultimate checks and M_SLE = 1 the service one, so none of the three
    // messages may remain.
    EXPECT_EQ(v.righe[0]["messaggi"], json::array());
    for (const char* blocco : {"slu_flessione", "slu_taglio", "sle_fessurazione"})
        EXPECT_EQ(v.righe[0][blocco]["verificata"], true) << blocco;
}

// The bending block null on an "ok" line: its reason beside it, the shear's and the no-verdict ones too.
TEST(VelmorCliNtc, ANullBlockSaysWhyBesideIt) {
    const Risultato r =
        Esegui("ntc", R"({"bo": 30, "h": 50, "Asup": 0, "Csup": 4, "Ainf": 0, "Cinf": 4, "MEd": 100})");
    ASSERT_EQ(r.righe.size(), 1u) << r.uscita;
    const json& j = r.righe[0];
    EXPECT_EQ(j["esito"], "ok");
    EXPECT_TRUE(j["slu_flessione"].is_null());
    // The three entries have different origins: bending and shear cannot be computed without
    // steel, while crack control merely has no actions. The whole object is compared, so a missing
    // reason fails as well.
    EXPECT_EQ(j["motivi"],
              json({{"slu_flessione", "Attenzione: la sezione non ha armature: la verifica allo stato limite ultimo "
                                      "richiede almeno un'armatura"},
                    {"slu_taglio", "Attenzione: manca l'armatura longitudinale tesa: impossibile calcolare VRd,c"},
                    {"sle_fessurazione", "Nessuna azione di calcolo per la verifica SLE di fessurazione: M = N = 0"}}));
}

// Each value differs from the one the other tests work with, so a key that is read but not used
// would show in a result: fcd = 1 · 60 / 1.6 = 37.5 and fyd = 450 / 1.2 = 375.
TEST(VelmorCliNtc, TheTabsKeysAreReadAndChecked) {
    const Risultato r = Esegui(
        "ntc", "{" + Trave + R"(, "ClasseNTC": "C60/75", "AcciaioNTC": "B450A", "gamma_c": 1.6, "gamma_s": 1.2,)" +
                   R"( "alpha_cc": 1, "MEd": 50})");
    ASSERT_EQ(r.righe.size(), 1u) << r.uscita;
    const json& m = r.righe[0]["materiali"];
    EXPECT_DOUBLE_EQ(m["fcd"].get<double>(), 60 / 1.6);
    EXPECT_DOUBLE_EQ(m["fyd"].get<double>(), 450 / 1.2);
    // Above class C50/60 the ultimate strain of concrete falls with the strength: 0.0026 + 0.035 ·
    // ((90 - 60) / 100)⁴ = 0.0028835, against 0.0035 for the ordinary classes.
    EXPECT_NEAR(m["eps_cu"].get<double>(), 0.0026 + 0.035 * std::pow(0.3, 4), 1e-12);
    EXPECT_DOUBLE_EQ(m["eps_ud"].get<double>(), 0.0225);

    const Risultato classe = Esegui("ntc", R"({"ClasseNTC": "C26/30"})");
    EXPECT_EQ(classe.codice, 1);
    EXPECT_NE(classe.uscita.find("chiave \"ClasseNTC\": valore non previsto: \"C26/30\""), std::string::npos)
        << classe.uscita;
    EXPECT_EQ(Esegui("ntc", R"({"MEd": "100"})").codice, 1);

    // The help has to mention the keys, the result blocks and the options of this command; a name
    // changed in the program but not in its help is found here.
    const Risultato aiuto = Esegui("--help", "");
    for (const char* chiave : {"ntc [FILE|-]", "--ntc", "ClasseNTC", "AcciaioNTC", "gamma_c", "gamma_s", "alpha_cc",
                               "MEd", "NEd", "slu_flessione", "null", "VEd", "StaffeDiam", "StaffeBracci",
                               "StaffePasso", "M_SLE", "N_SLE", "CombinazioneSLE", "Ambiente", "DiamBarre",
                               "slu_taglio", "sle_fessurazione", "Combinazioni", "governante"})
        EXPECT_NE(aiuto.uscita.find(chiave), std::string::npos) << chiave;
}

TEST(VelmorCliNtc, EveryExampleAnswers) {
    for (const char* esempio : {"trave_ntc.json", "trave_flessione.json", "trave_t_taglio.json", "pilastro.json",
                                "palo_circolare.json", "casi.jsonl"}) {
        const Risultato r = Esegui(std::string("ntc ") + VELMOR_ESEMPI + "/" + esempio, "");
        EXPECT_EQ(r.codice, 0) << esempio << r.uscita;
        ASSERT_FALSE(r.righe.empty()) << esempio;
        // Stricter than the exit code, which is 0 for refused cases too: every example shipped
        // must really be solved.
        for (const json& j : r.righe) EXPECT_EQ(j["esito"], "ok") << esempio << j.dump();
    }
}

TEST(VelmorCliNtc, DisegnaNtcWritesTheDomain) {
    const std::string svg = FileProva("dominio.svg");
    const Risultato r = Esegui("disegna --ntc --svg " + svg, "{" + TraveNTC + R"(, "MEd": 150, "NEd": 400})");
    ASSERT_EQ(r.codice, 0) << r.uscita;
    ASSERT_EQ(r.righe.size(), 1u);
    // With a file for the picture the line printed is the one of ntc, not the one of verifica.
    EXPECT_EQ(r.righe[0]["slu_flessione"]["verificata"], true);
    std::ifstream file(svg);
    const std::string testo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(testo.find("<polygon"), std::string::npos);
    EXPECT_NE(testo.find("N [kN]"), std::string::npos);
    EXPECT_NE(testo.find("M [kNm]"), std::string::npos);
    EXPECT_EQ(testo.find("#00ffff"), std::string::npos);  // not the first tab's drawing
}

// The "Duttilita" block through ntc: the same object as sezione gives for the same rectangle and
// bars, the curve as [χ, M] pairs; its refusals; the help; disegna --duttilita draws the curve.
TEST(VelmorCliNtc, DuttilitaComeSezione) {
    // The stirrup hoop is given as 22 × 42, the section less 4 cm on either side. The same text
    // goes into both commands, so a difference in the results can only come from the section.
    const std::string dati = R"("Duttilita": {"q0": 3, "T1": 0.8, "TC": 0.5, "staffe": {"diametro": 8, "passo": 10, )"
                             R"("distanze_barre": [22, 22, 22, 22]}, "b0": 22, "h0": 42})";
    // Here the bars are given as areas with their distance from the edge. The other command takes
    // points: with the origin at the bottom left corner the top bars are at y = 50 - 4 = 46 and
    // the bottom ones at y = 4, both on the centre line x = 15.
    const Risultato n = Esegui("ntc", R"({"bo": 30, "h": 50, "Asup": 4, "Csup": 4, "Ainf": 10, "Cinf": 4, )"
                                      R"("MEd": 150, "NEd": 600, )" + dati + "}");
    const Risultato g = Esegui("sezione", R"({"regioni": [{"poligono": [[0, 0], [30, 0], [30, 50], [0, 50]]}], )"
                                          R"("barre": [{"x": 15, "y": 46, "area": 4}, {"x": 15, "y": 4, "area": 10}], )"
                                          R"("NEd": 600, "MEdx": 150, )" + dati + "}");
    ASSERT_EQ(n.codice, 0) << n.uscita;
    ASSERT_EQ(g.codice, 0) << g.uscita;
    const json &a = n.righe.at(0)["duttilita"], &b = g.righe.at(0)["duttilita"];
    EXPECT_EQ(n.righe[0]["motivi"]["duttilita"], nullptr);
    ASSERT_TRUE(a.is_object()) << n.uscita;
    EXPECT_EQ(Chiavi(a), Chiavi(b));
    // The agreement asked for is relative, one part in a billion, because curvatures and moments
    // differ by orders of magnitude and a fixed tolerance would be too loose for the first or too
    // strict for the second.
    for (const char* k : {"chi_yd_primo", "M_yd_primo", "MRd", "chi_yd", "chi_u", "M_u", "mu_chi", "mu_chi_dom"})
        EXPECT_NEAR(a[k].get<double>(), b[k].get<double>(), 1e-9 * std::fabs(b[k].get<double>())) << k;
    EXPECT_EQ(a["fine"], b["fine"]);
    EXPECT_EQ(a["verificata"], b["verificata"]);
    EXPECT_EQ(Chiavi(a["confinamento"]), Chiavi(b["confinamento"]));
    EXPECT_NEAR(a["confinamento"]["sigma2"].get<double>(), b["confinamento"]["sigma2"].get<double>(), 1e-12);
    ASSERT_GE(a["curva"].size(), 100u);
    EXPECT_EQ(a["curva"].size(), b["curva"].size());
    // The curve begins at zero curvature and ends at the ultimate one. The moment of the first
    // point is compared with the other command and not with zero, since unequal top and bottom
    // steel under axial force need not balance about the centre.
    EXPECT_EQ(a["curva"][0][0], 0.0);
    EXPECT_EQ(a["curva"][0], b["curva"][0]);
    EXPECT_EQ(a["curva"].back()[0], a["chi_u"]);
    // Without the key neither the object nor its reason.
    const Risultato senza = Esegui("ntc", "{" + TraveNTC + R"(, "MEd": 150, "NEd": 200})");
    EXPECT_FALSE(senza.righe.at(0).contains("duttilita"));
    EXPECT_FALSE(senza.righe[0]["motivi"].contains("duttilita"));
    // A curve that cannot be computed: null, its reason among the messages and in motivi.
    const Risultato fuori = Esegui("ntc", "{" + TraveNTC + R"(, "MEd": 150, "NEd": 1e6, "Duttilita": {}})");
    const std::string motivo = "Attenzione: con NEd fuori da (NRd,min; NRd,max) la sezione non ha curva momento-curvatura";
    // The case is still answered: an axial force of 1e6 kN is far beyond the resistance, so there
    // is no curve, but an empty "Duttilita" object is itself a valid request.
    EXPECT_TRUE(fuori.righe.at(0)["duttilita"].is_null());
    EXPECT_EQ(fuori.righe[0]["motivi"]["duttilita"], motivo);
    EXPECT_NE(fuori.uscita.find(motivo), std::string::npos);

    // Mistakes inside the nested object. They stop the run with 1, as wrong keys at the top level
    // do, and the message begins with the outer key and then says what is missing or wrong inside
    // it.
    const struct {
        const char *duttilita, *errore;
    } rifiuti[] = {
        {R"({"nucleo": {}})", "chiave sconosciuta \"nucleo\""},
        {R"({"q0": 3})", "la duttilità richiesta vuole insieme \"q0\", \"T1\" e \"TC\""},
        {R"({"sigma2": 1, "b0": 20})", "vuole insieme \"b0\" e \"h0\" (cm)"},
        {R"({"staffe": {"passo": 10}})", "staffe: manca \"diametro\""},
        {R"({"punti": 50})", "punti: deve essere un numero intero da 100 a 10000"},
        {R"([1])", "deve essere un oggetto JSON"},
    };
    for (const auto& r : rifiuti) {
        const Risultato e = Esegui("ntc", "{" + TraveNTC + R"(, "Duttilita": )" + r.duttilita + "}");
        EXPECT_EQ(e.codice, 1) << r.duttilita;
        EXPECT_NE(e.uscita.find(std::string("chiave \"Duttilita\": ") + r.errore), std::string::npos) << e.uscita;
    }

    const Risultato aiuto = Esegui("--help", "");
    for (const char* chiave : {"--duttilita", "Duttilita", "distanze_barre", "motivi.duttilita", "mu_chi_dom"})
        EXPECT_NE(aiuto.uscita.find(chiave), std::string::npos) << chiave;

    const std::string svg = FileProva("curva.svg");
    // The case has no "Duttilita" key: the option alone is enough for the curve to be computed,
    // drawn and reported in the answer.
    const Risultato d = Esegui("disegna --duttilita --svg " + svg, "{" + TraveNTC + R"(, "MEd": 150, "NEd": 400})");
    ASSERT_EQ(d.codice, 0) << d.uscita;
    EXPECT_TRUE(d.righe.at(0)["duttilita"].is_object());
    std::ifstream file(svg);
    const std::string testo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(testo.find("\u03c7 [1/m]"), std::string::npos);
    std::size_t linee = 0;
    // Counts the line elements by moving one character past each match; a chart with only axes and
    // labels would stay below the number required.
    for (std::size_t i = testo.find("<line"); i != std::string::npos; i = testo.find("<line", i + 1)) ++linee;
    EXPECT_GE(linee, 30u);  // the grid and the curve's segments
    EXPECT_NE(testo.find("\u03c7u"), std::string::npos);  // the ultimate point's label
    // The chart is the NTC tab's: not one of the generic section's drawings.
    const Risultato insieme = Esegui("disegna --duttilita --sezione", "{}");
    // The two options exclude each other on the command line, so this is a usage error and not an
    // answer about the empty case.
    EXPECT_EQ(insieme.codice, 2);
    EXPECT_NE(insieme.uscita.find("velmor-cli: --duttilita e --sezione non vanno insieme"), std::string::npos)
        << insieme.uscita;
}

}  // namespace

#ifndef _WIN32
namespace {

// velmor-cli fed through a pipe a line at a time, its answers read through another.
class CliSuTubo {
public:
    // Starts the program with both ends of the conversation in the hands of the test. Standard
    // error is not redirected, so messages go to the test's own and Riga sees nothing but answers.
    explicit CliSuTubo(const char* comando) {
        // In each pair index 0 is the reading end and index 1 the writing end: dentro leads into
        // the program, fuori out of it.
        int dentro[2], fuori[2];
        EXPECT_EQ(pipe(dentro), 0);
        EXPECT_EQ(pipe(fuori), 0);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(dentro[0], 0);
            dup2(fuori[1], 1);
            // The child drops the ends that belong to the parent. If it kept the writing end of
            // its own input, that input would never end and the wait in Chiudi would not return.
            close(dentro[1]);
            close(fuori[0]);
            execl(VELMOR_CLI, VELMOR_CLI, comando, static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves at once, without running the exit
            // handlers or flushing the buffers inherited from the test process, and 127 is the
            // shell's code for a command not found.
            _exit(127);
        }
        close(dentro[0]);
        // The parent gives up its copies of the child's ends. With this one still open, the
        // answers would have no end and Riga would wait out its minute instead of returning an
        // empty string.
        close(fuori[1]);
        scrivi_ = dentro[1];
        leggi_ = fuori[0];
    }
    // Also covers a test that stops halfway on a failed ASSERT: closing the input lets the program
    // finish, and waitpid collects it so that no zombie is left. After Chiudi the -1 values make
    // it skip what has been done.
    ~CliSuTubo() {
        if (scrivi_ >= 0) close(scrivi_);
        close(leggi_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    // The ASSERT leaves only this method when it fails, and the test goes on; the missing answer
    // then shows in the next Riga.
    void Scrivi(const std::string& riga) { ASSERT_EQ(write(scrivi_, riga.data(), riga.size()), ssize_t(riga.size())); }
    // The next line of the answers; empty at their end. A minute without one counts as none.
    std::string Riga() {
        while (true) {
            // Text already received is used before waiting for more, because one read may bring
            // several lines or only part of one. What follows the newline stays in letto_ for the
            // next call.
            if (const auto n = letto_.find('\n'); n != std::string::npos) {
                // The newline is kept, so even a blank line is not empty and an empty result can
                // only mean that there is no further line.
                std::string riga = letto_.substr(0, n + 1);
                letto_.erase(0, n + 1);
                return riga;
            }
            pollfd p{leggi_, POLLIN, 0};
            // Waits at most 60 000 ms, so a program that holds back its answers makes the test
            // fail instead of hanging it. A result of 0 is the timeout, a negative one an error.
            if (poll(&p, 1, 60000) <= 0) return {};
            char buf[4096];
            const ssize_t n = read(leggi_, buf, sizeof buf);
            // Zero bytes are the end of the answers. Text left without a newline is not returned,
            // since it is not a complete line.
            if (n <= 0) return {};
            letto_.append(buf, static_cast<std::size_t>(n));
        }
    }
    // The input closed; the exit code.
    int Chiudi() {
        // Closing the writing end is what tells the program that there are no more cases. The
        // reading end stays open, so Riga can still be called afterwards.
        close(scrivi_);
        scrivi_ = -1;
        int stato = 0;
        waitpid(pid_, &stato, 0);
        // Marks the child as collected: the destructor must not wait for the same number again,
        // which the system may have given to another process.
        pid_ = -1;
        return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    }

private:
    pid_t pid_ = -1;
    int scrivi_ = -1, leggi_ = -1;
    // Bytes received but not yet returned as lines; it lasts from one call of Riga to the next.
    std::string letto_;
};

// Each case is answered as soon as it arrives, while the input is still open.
TEST(VelmorCliFlusso, EachLineIsAnsweredBeforeTheNextArrives) {
    for (const char* comando : {"verifica", "progetta", "ntc"}) {
        CliSuTubo cli(comando);
        for (const char* M : {"100", "-80", "150"}) {
            // The action is given under both names so that the same line serves all three
            // commands, and its value changes, once also in sign, to make the three cases
            // different.
            cli.Scrivi("{" + Trave + ", \"M\": " + M + ", \"MEd\": " + M + "}\n");
            const std::string riga = cli.Riga();
            // This is the point of the test: the input is still open here, so an answer kept in a
            // buffer until the end of the run would never arrive within the minute allowed.
            ASSERT_FALSE(riga.empty()) << comando << ": no answer while the input is open";
            EXPECT_TRUE(json::parse(riga).contains("esito")) << comando << ": " << riga;
        }
        EXPECT_EQ(cli.Chiudi(), 0) << comando;
        // After three answers the output must simply end, with no further line printed when the
        // input closes.
        EXPECT_EQ(cli.Riga(), "") << comando;
    }
}

// A bad line ends the run with its message; what came before it has been answered already.
TEST(VelmorCliFlusso, ABadLineStopsTheRunAfterTheEarlierAnswers) {
    CliSuTubo cli("verifica");
    cli.Scrivi("{" + Trave + ", \"M\": 100}\n");
    EXPECT_FALSE(cli.Riga().empty());
    // The bad line and a good one after it go in a single write, so the good one is already in the
    // pipe when the run stops. It must still get no answer, which the empty Riga that follows
    // confirms.
    cli.Scrivi("{\"M\": }\n{" + Trave + ", \"M\": 100}\n");
    EXPECT_EQ(cli.Riga(), "");
    EXPECT_EQ(cli.Chiudi(), 1);
}

}  // namespace
#endif
