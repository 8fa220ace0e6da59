// velmor-cli disegna --sezione: the generic section's drawings of one case, its line as "sezione" gives it.
#include "cli/sezione_cli.h"
#include "graphics/canvas_registrato.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>

using namespace velmor;
using namespace velmor::cli;

namespace {

// Feeds JSON text held in memory to the drawing command and checks its exit code, SVG, JSON line
// and error text. CasoRett lacks its closing brace, so that a test can append keys and then close
// the object itself. Disegna and Sezione run the drawing and the plain command on the same text,
// which lets the first test compare their lines. The second test goes below the command and
// records the drawing calls on a canvas, where a text's position can be read.
const char* CasoRett = R"({"modello": {"tipo": "rettangolare", "b": 30, "h": 50, "diametro": 20, "copriferro": 4,)"
                   R"( "passo": 25}, "NEd": 300, "MEdx": 80, "MEdy": 20)";

struct Disegno {
    int codice;
    std::string svg, errori;
    // Ordered, so that its dump keeps the keys as they were inserted and can be compared as text.
    nlohmann::ordered_json riga;
};

Disegno Disegna(const std::string& ingresso) {
    std::istringstream in(ingresso);
    std::ostringstream err;
    Disegno d;
    d.codice = ComandoDisegnaSezione(in, d.svg, d.riga, err);
    d.errori = err.str();
    return d;
}

// A failure is reported with the command's own errors, but the text is still returned and the
// calling test goes on.
std::string Sezione(const std::string& ingresso) {
    std::istringstream in(ingresso);
    std::ostringstream out, err;
    EXPECT_EQ(ComandoSezione(in, out, err), 0) << err.str();
    return out.str();
}

}  // namespace

TEST(VelmorCliDisegnaSezione, TheThreeDrawingsAndTheLineOfSezione) {
    const std::string casi[] = {
        std::string(CasoRett) + "}",
        std::string(CasoRett) + R"(, "N": 200, "Mx": 50, "My": 10})",
        std::string(CasoRett) + R"(, "Combinazioni": [{"Nome": "A", "NEd": 300, "MEdx": 80, "MEdy": 20},)"
                                R"( {"Nome": "B", "NEd": 100, "MEdx": -500, "MEdy": 0}]})",
    };
    // The section with NEd, MEdx and MEdy alone, then with N, Mx and My as well, then with a list
    // of combinations.
    for (const std::string& caso : casi) {
        const Disegno d = Disegna(caso);
        ASSERT_EQ(d.codice, 0) << d.errori;
        // Three drawings side by side.
        EXPECT_NE(d.svg.find("width=\"1125\""), std::string::npos) << d.svg.substr(0, 200);
        EXPECT_NE(d.svg.find("</svg>"), std::string::npos);
        // Compared byte for byte, key order included; dump() ends without the newline that the
        // command prints.
        EXPECT_EQ(d.riga.dump() + "\n", Sezione(caso));
    }
}

TEST(VelmorCliDisegnaSezione, TheGoverningCombinationIsDrawnWithItsContour) {
    std::istringstream in(std::string(CasoRett) +
                          R"(, "Combinazioni": [{"Nome": "A", "NEd": 300, "MEdx": 80, "MEdy": 20},)"
                          R"( {"Nome": "B", "NEd": 100, "MEdx": -500, "MEdy": 0}]})");
    // Three drawings wide, so a text's x tells which drawing it belongs to.
    CanvasRegistrato area(3 * LarghezzaDisegnoSezione, AltezzaDisegnoSezione);
    nlohmann::ordered_json riga;
    // The case read as "sezione" reads it.
    const nlohmann::json j = nlohmann::json::parse(in);
    DisegniSezione(area, LeggiCasoSezione(j), riga);
    // The index counts from 0: 1 is B, the second of the list.
    EXPECT_EQ(riga["governante"], 1);
    // B, far outside, named and ringed on the contour's drawing (the middle one).
    const auto testi = area.Di(Operazione::Testo);
    const auto b = std::find_if(testi.begin(), testi.end(), [](const Chiamata& k) { return k.testo == "B"; });
    ASSERT_NE(b, testi.end());
    // The middle drawing runs from one width, included, to two widths, excluded.
    EXPECT_GE(b->punti[0].x, LarghezzaDisegnoSezione);
    EXPECT_LT(b->punti[0].x, 2 * LarghezzaDisegnoSezione);
    // B's own force, with a decimal comma; A's would read 300.
    EXPECT_NE(std::find_if(testi.begin(), testi.end(), [](const Chiamata& k) { return k.testo == "NEd = 100,0 kN"; }),
              testi.end());
}

TEST(VelmorCliDisegnaSezione, WithoutUltimateActionsTheSectionAloneAndBadInputRefused) {
    const Disegno d = Disegna(R"({"modello": {"tipo": "circolare", "D": 50, "diametro": 16, "copriferro": 5,)"
                              R"( "numero": 8}, "N": 300, "Mx": 40})");
    ASSERT_EQ(d.codice, 0) << d.errori;
    // One drawing: 375 is a third of the 1125 that the three take.
    EXPECT_NE(d.svg.find("width=\"375\""), std::string::npos);

    // Each line is a complete object, so the input holds two cases and is refused with their
    // count.
    const Disegno due = Disegna(std::string(CasoRett) + "}\n" + CasoRett + "}\n");
    EXPECT_EQ(due.codice, 1);
    EXPECT_EQ(due.errori, "velmor-cli: disegna vuole un solo caso, ne ha ricevuti 2\n");
    const Disegno rotto = Disegna(R"({"regioni": 3})");
    EXPECT_EQ(rotto.codice, 1);
    EXPECT_NE(rotto.errori.find("regioni"), std::string::npos) << rotto.errori;
}
