// velmor-cli on cases with load combinations: one line whose rows equal the separate runs, the
// governing row by a hand check, and the cases without the table unchanged.
#include "cartella_prova.h"

#include "cli/comandi.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

using json = nlohmann::json;

// velmor-cli with the input on stdin; stdout only.
std::string Esegui(const std::string& argomenti, const std::string& ingresso, int& codice) {
    const std::string file = FileProva("combinazioni.txt");
    std::ofstream(file) << ingresso;
    FILE* p = popen((std::string(VELMOR_CLI) + " " + argomenti + " < " + file).c_str(), "r");
    std::string uscita;
    std::array<char, 65536> buf{};
    while (fgets(buf.data(), buf.size(), p)) uscita += buf.data();
    const int stato = pclose(p);
#ifdef _WIN32
    codice = stato;  // the exit code itself
#else
    codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
#endif
    return uscita;
}

std::vector<json> Righe(const std::string& uscita) {
    std::vector<json> v;
    std::size_t inizio = 0;
    while (inizio < uscita.size()) {
        const std::size_t fine = uscita.find('\n', inizio);
        v.push_back(json::parse(uscita.substr(inizio, fine - inizio)));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return v;
}

std::string Leggi(const std::string& percorso) {
    std::ifstream f(percorso);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Twenty combinations around the example's own actions: both signs, zero rows, large axial forces.
json Venti(const json& caso) {
    const double M = std::max(std::fabs(caso.value("M", 0.0)), 60.0);
    const double N = std::max(std::fabs(caso.value("N", 0.0)), 100.0);
    const double T = std::max(std::fabs(caso.value("T", 0.0)), 60.0);
    const double a[] = {1, 0.5, -0.8, 1.3, 0, 0.2, -1.1, 0.9, 1.6, -0.3, 0.7, 0, 1.1, -1.5, 0.4, 2.0, -0.6, 0.05, 1.25, -2.2};
    const double b[] = {0, 0.5, 1, -0.3, 0, 2, 0.1, -1, 0.6, 0.8, 3, 1.5, -0.1, 0.2, 0, 0.4, 1.2, 5, -0.5, 0.3};
    const double c[] = {1, 0.5, 0.2, 1.5, 0, 0.8, -1, 0.3, 2, 0.1, 0.6, 1.2, 0, 1.8, 0.4, 2.5, -0.7, 0.9, 1.1, 3};
    json righe = json::array();
    for (int i = 0; i < 20; ++i)
        righe.push_back({{"Nome", "C" + std::to_string(i + 1)}, {"M", M * a[i]}, {"N", N * b[i]}, {"T", T * c[i]}});
    return righe;
}

// The governing row by hand, from each separate run's own state: the largest stress over its
// limit in bending; the worst shear verdict, then TauMax.
std::optional<std::size_t> AManoVerifica(const std::vector<json>& soli) {
    std::optional<std::size_t> g;
    std::pair<double, double> migliore{};
    for (std::size_t i = 0; i < soli.size(); ++i) {
        if (soli[i]["esito"] != "ok") continue;
        const json& s = soli[i]["stato"];
        std::pair<double, double> chiave;
        if (soli[i]["pannello"]["Label_Rigo2"] == "Tensione tang. max:") {
            const double tau = s["TauMax"], c0 = s["TauC0"], c1 = s["TauC1"];
            chiave = {tau <= c0 ? 0 : tau <= c1 ? 1 : 2, tau};
        } else {
            const bool cerchio = s["TipoSezione"] == "Sezione Circolare";
            auto cls = [&](double v) { return v > 0 ? v / s["SigmaCr"].get<double>() : -v / s["fctk"].get<double>(); };
            auto acc = [&](double v) { return std::fabs(v) / s["SigmaS"].get<double>(); };
            double r = std::max(cls(s["SigmaCSup"]), cls(s["SigmaCInf"]));
            const double Acir = cerchio ? s["Acir"].get<double>() : 0.0;
            if (s["Asup"] != 0.0 || Acir != 0) r = std::max({r, acc(s["SigmaSSup"]), cerchio ? acc(s["SigmaCircSup"]) : 0});
            if (s["Ainf"] != 0.0 || Acir != 0) r = std::max({r, acc(s["SigmaSInf"]), cerchio ? acc(s["SigmaCircInf"]) : 0});
            chiave = {0, r};
        }
        if (!g || chiave > migliore) {
            g = i;
            migliore = chiave;
        }
    }
    return g;
}

// In ntc: a design axial force outside the domain first, then the larger of MEd/MRd and VEd/VRd.
std::optional<std::size_t> AManoNTC(const std::vector<json>& soli, const json& righe) {
    std::optional<std::size_t> g;
    std::pair<double, double> migliore{};
    for (std::size_t i = 0; i < soli.size(); ++i) {
        const json& j = soli[i];
        if (j["esito"] != "ok") continue;
        double r = 0, fuori = 0;
        if (!j["slu_flessione"].is_null()) {
            const json& f = j["slu_flessione"];
            const double N = righe[i]["N"];
            fuori = N < f["NRd_min"].get<double>() || N > f["NRd_max"].get<double>();
            if (!f["rapporto"].is_null()) r = f["rapporto"];
        }
        if (!j["slu_taglio"].is_null()) {
            const json& t = j["slu_taglio"];
            const double V = std::fabs(righe[i]["T"].get<double>());
            r = std::max(r, t["rapporto"].is_null() ? V / t["VRdc"].get<double>() : t["rapporto"].get<double>());
        }
        const std::pair<double, double> chiave{fuori, r};
        if (!g || chiave > migliore) {
            g = i;
            migliore = chiave;
        }
    }
    return g;
}

TEST(VelmorCliCombinazioni, TwentyRowsEqualTwentySeparateRunsAndTheGoverningRowIsTheHandChecksOne) {
    for (const char* esempio : {"trave_flessione", "trave_t_taglio", "pilastro", "palo_circolare", "trave_ntc",
                                "trave_combinazioni", "pilastro_duttilita"}) {
        const json caso = json::parse(Leggi(std::string(VELMOR_ESEMPI) + "/" + esempio + ".json"));
        for (const char* comando : {"verifica", "ntc"}) {
            SCOPED_TRACE(std::string(esempio) + " " + comando);
            const bool ntc = std::string(comando) == "ntc";
            json conTabella = caso;
            conTabella["Combinazioni"] = Venti(caso);
            std::string separati;
            for (const json& r : conTabella["Combinazioni"]) {
                json solo = caso;
                solo.erase("Combinazioni");
                solo[ntc ? "MEd" : "M"] = r["M"];
                solo[ntc ? "NEd" : "N"] = r["N"];
                solo[ntc ? "VEd" : "T"] = r["T"];
                separati += solo.dump() + "\n";
            }
            int codice = 0;
            const std::vector<json> righe = Righe(Esegui(comando, conTabella.dump(), codice));
            ASSERT_EQ(codice, 0);
            ASSERT_EQ(righe.size(), 1u);
            const std::vector<json> soli = Righe(Esegui(comando, separati, codice));
            ASSERT_EQ(soli.size(), 20u);
            const json& tabella = righe[0]["combinazioni"];
            ASSERT_EQ(tabella.size(), 20u);
            for (std::size_t i = 0; i < 20; ++i) {
                EXPECT_EQ(tabella[i]["Nome"], "C" + std::to_string(i + 1));
                // In ntc the section's domain, the same for every row, is given once for the table.
                json solo = soli[i];
                if (ntc) {
                    EXPECT_EQ(righe[0]["dominio"], solo["dominio"]) << i;
                    solo.erase("dominio");
                    // A row's ductility leaves its curve out, as a row leaves out the domain.
                    if (solo.contains("duttilita") && solo["duttilita"].is_object()) solo["duttilita"]["curva"] = nullptr;
                }
                EXPECT_FALSE(tabella[i]["risultato"].contains("dominio")) << i;
                EXPECT_TRUE(tabella[i]["risultato"] == solo) << i;
            }
            const auto atteso = ntc ? AManoNTC(soli, conTabella["Combinazioni"]) : AManoVerifica(soli);
            ASSERT_TRUE(atteso.has_value());
            EXPECT_EQ(righe[0]["governante"], *atteso);
        }
    }
}

// A table's line goes out row by row as the rows are run: what is written grows with each row, and
// no row is kept to be written at the end.
TEST(VelmorCliCombinazioni, TheLineIsWrittenAsTheRowsAreRun) {
    std::string tabella = R"({"bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 4, "Combinazioni": [)";
    for (int i = 0; i < 30; ++i) tabella += (i ? ", " : "") + std::string(R"({"M": )") + std::to_string(10 + i) + "}";
    tabella += "]}";
    for (const bool ntc : {false, true}) {
        SCOPED_TRACE(ntc);
        std::istringstream ingresso(tabella);
        std::ostringstream uscita, errori;
        std::vector<std::size_t> scritti;
        const velmor::cli::Osservatore osserva = [&](const velmor::cli::Programma&, const velmor::CanvasRegistrato&) {
            scritti.push_back(uscita.str().size());
        };
        const int codice = ntc ? velmor::cli::ComandoNTC(ingresso, uscita, errori, osserva)
                               : velmor::cli::ComandoVerifica(ingresso, uscita, errori, osserva);
        ASSERT_EQ(codice, 0) << errori.str();
        ASSERT_EQ(scritti.size(), 30u);
        for (std::size_t i = 1; i < scritti.size(); ++i) EXPECT_GT(scritti[i], scritti[i - 1]) << i;
        const json riga = json::parse(uscita.str());
        EXPECT_EQ(riga["combinazioni"].size(), 30u);
        EXPECT_EQ(riga.contains("dominio"), ntc);
    }
}

TEST(VelmorCliCombinazioni, CasesWithoutTheTablePrintWhatTheyPrinted) {
    // The same lines, byte for byte, whether or not other lines carry a table.
    const std::string casi = Leggi(std::string(VELMOR_ESEMPI) + "/casi.jsonl");
    const std::string tabella = R"({"M": 10, "Combinazioni": [{"Nome": "A", "M": 100}]})";
    for (const char* comando : {"verifica", "ntc", "progetta"}) {
        int codice = 0;
        const std::string soli = Esegui(comando, casi, codice);
        const std::string insieme = Esegui(comando, casi + tabella + "\n", codice);
        ASSERT_EQ(codice, 0);
        EXPECT_EQ(insieme.substr(0, soli.size()), soli) << comando;
    }
    // A bad row is named with the line of its key.
    int codice = 0;
    EXPECT_EQ(Esegui("verifica 2>&1", "{\"M\": 1,\n \"Combinazioni\": [{\"M\": 1}, {\"T\": \"x\"}]}", codice),
              "velmor-cli: riga 2, chiave \"Combinazioni\": combinazione 2, chiave \"T\": deve essere un numero\n");
    EXPECT_EQ(codice, 1);
}

}  // namespace
