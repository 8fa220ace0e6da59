// velmor-cli "relazione" with its summary, its figures and the header of the cases.
#include "cartella_prova.h"
#include "cli/comandi.h"
#include "cli/figura_svg.h"
#include "report/riepilogo.h"
#include "report/rtf.h"
#include "report/testo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace velmor;
using namespace velmor::cli;

namespace {

// Produces the report of two cases, one within its limits and one with a larger moment, and checks
// it as plain text, as RTF and as a PDF converted by LibreOffice. The cases are two JSON lines,
// and the first alone carries a header, which shows where the fields come from and what a case
// without them prints. Relazione runs the command for each test, fills the document passed to it
// and returns its text. The tests that need figures or outside programs skip themselves when these
// are absent.
const std::string Casi = R"({"bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 4, "M": 100, "Intestazione": {"Progetto": "Scuola Verdi", "Elemento": "Trave T1"}})"
                         "\n"
                         R"({"bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 4, "M": 400})"
                         "\n";

// The document stays with the caller, who can go on to inspect its rows or write it as RTF; the
// header is requested only when a pointer is given.
std::string Relazione(const OpzioniRelazione& o, DocumentoRelazione& d, IntestazioneRelazione* i = nullptr) {
    std::istringstream ingresso(Casi);
    std::ostringstream errori;
    EXPECT_EQ(ComandoRelazione(ingresso, o, d, errori, {}, i), 0) << errori.str();
    return TestoSemplice(d);
}

TEST(RelazioneCli, WithoutItsSwitchesTheReportIsAsBefore) {
    DocumentoRelazione semplice, tutto;
    const std::string testo = Relazione({}, semplice);
    EXPECT_EQ(testo.find("RIEPILOGO"), std::string::npos);
    EXPECT_EQ(testo.find("Figura "), std::string::npos);
    // The first case's header at the top; the summary and the figures only when asked for.
    EXPECT_NE(testo.find("Progetto ............................... : Scuola Verdi"), std::string::npos);
    IntestazioneRelazione intestazione;
    const std::string conTutto = Relazione({.riepilogo = true, .figure = true}, tutto, &intestazione);
    EXPECT_EQ(intestazione.Progetto, "Scuola Verdi");
    EXPECT_EQ(intestazione.Elemento, "Trave T1");
    DocumentoRelazione conRiepilogo;
    // rfind from position 0 can match only at the start, so this says that the full text begins
    // with the plain report and the summary comes after it.
    EXPECT_EQ(Relazione({.riepilogo = true}, conRiepilogo).rfind(testo, 0), 0u);  // the entries as they were
    // The summary: each case's checks, the second one's steel beyond its limit in red.
    ASSERT_EQ(tutto.Riepilogo.size(), 4u);
    EXPECT_EQ(tutto.Riepilogo[0].elemento, "Trave T1");
    EXPECT_EQ(tutto.Riepilogo[2].elemento, "--");  // the second case names no element
    EXPECT_TRUE(tutto.Riepilogo[3].superata);
    EXPECT_NE(conTutto.find("RIEPILOGO DELLE VERIFICHE"), std::string::npos);
    EXPECT_NE(conTutto.find("2  --        TA tensioni acciaio"), std::string::npos) << conTutto;
    // The page header of the RTF: the first case's fields.
    const std::string rtf = Rtf(tutto, intestazione);
    // Project and element joined by a dash, in the group that RTF repeats at the top of the pages.
    EXPECT_NE(rtf.find("{\\header\\pard\\plain\\qc\\f0\\fs16\\cf1 Scuola Verdi - Trave T1\\par}"), std::string::npos);
}

TEST(RelazioneCli, FiguresAreThePngOfTheDrawingWhereLibrsvgIsBuiltIn) {
    if (!FigureDisponibili()) GTEST_SKIP() << "velmor-cli built without librsvg";
    DocumentoRelazione d;
    const std::string testo = Relazione({.figure = true}, d);
    // One figure for each case.
    EXPECT_EQ(d.NumFigura, 2);
    EXPECT_NE(testo.find("[immagine 375 \u00d7 400 pixel]\nFigura 1 - Sezione e zona compressa"), std::string::npos);
    EXPECT_NE(testo.find("Figura 2 - Sezione e zona compressa"), std::string::npos);
    int immagini = 0;
    for (const Riga& r : d.Righe())
        for (const Pezzo& p : r) {
            if (!p.immagine) continue;
            ++immagini;
            const std::string& png = p.immagine->png;
            ASSERT_GT(png.size(), 1000u);
            // The eight bytes of the PNG signature; the length is given so that exactly eight are
            // compared.
            EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            // The size of the drawing area, as the PNG's header says.
            auto intero = [&](std::size_t i) {
                // PNG stores its integers with the high byte first. The casts keep bytes from 0x80
                // up from being extended as negative numbers: 400 is 00 00 01 90, that is 256 +
                // 144, and a signed 0x90 would spoil the sum.
                return (static_cast<unsigned char>(png[i]) << 24) | (static_cast<unsigned char>(png[i + 1]) << 16) |
                       (static_cast<unsigned char>(png[i + 2]) << 8) | static_cast<unsigned char>(png[i + 3]);
            };
            // Width and height follow the 8-byte signature and the first chunk's 4-byte length and
            // 4-byte type, hence offsets 16 and 20.
            EXPECT_EQ(intero(16), 375);
            EXPECT_EQ(intero(20), 400);
            EXPECT_LT(png.size(), 100000u);
        }
    EXPECT_EQ(immagini, 2);
    const std::string rtf = Rtf(d);
    // The goal sizes are in twips, 15 to a pixel: 375 × 15 = 5625 and 400 × 15 = 6000. The data
    // follows in hexadecimal, starting with the PNG signature.
    EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw375\\pich400\\picwgoal5625\\pichgoal6000\n89504e47"), std::string::npos);
}

// A file that can't be opened gives an empty string, so a missing log only leaves the failure
// message empty.
std::string Leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(RelazioneCli, LibreOfficePrintsTheFiguresTheHeaderAndThePageNumbers) {
    if (!FigureDisponibili()) GTEST_SKIP() << "velmor-cli built without librsvg";
    // The shell returns zero only if all three programs are found.
    if (std::system("command -v soffice > /dev/null 2>&1 && command -v pdftotext > /dev/null 2>&1 && "
                    "command -v pdfimages > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice or poppler-utils not installed";
    const std::filesystem::path dir = CartellaProva() / "relazione-libreoffice";
    std::filesystem::create_directories(dir);
    DocumentoRelazione d;
    IntestazioneRelazione intestazione;
    Relazione({.riepilogo = true, .figure = true}, d, &intestazione);
    SalvaRtf(d, (dir / "relazione.rtf").string(), intestazione);
    const std::string d_ = "'" + dir.string() + "'";
    // LibreOffice gets a profile inside the test's folder, apart from the user's own. The steps
    // are chained with &&, so the first that fails gives the code checked below.
    const std::string comando = "cd " + d_ + " && soffice -env:UserInstallation=file://" + dir.string() +
                                "/profilo --headless --convert-to pdf relazione.rtf > soffice.log 2>&1 && "
                                "pdftotext -layout relazione.pdf testo.txt && pdfimages -list relazione.pdf > "
                                "immagini.txt";
    ASSERT_EQ(std::system(comando.c_str()), 0) << Leggi(dir / "soffice.log");
    const std::string testo = Leggi(dir / "testo.txt");
    int pagine = 0;
    // pdftotext ends each page with a form feed, so counting them counts the pages.
    for (char c : testo) pagine += c == '\f';
    ASSERT_GE(pagine, 2);
    for (int n = 1; n <= pagine; ++n)
        EXPECT_NE(testo.find("Pagina " + std::to_string(n) + " di " + std::to_string(pagine)), std::string::npos) << n;
    // Counts the header's occurrences, restarting one character after each match; a page without
    // it, or a second copy in the body, breaks the equality below.
    std::size_t testate = 0;
    for (std::size_t i = testo.find("Scuola Verdi - Trave T1"); i != std::string::npos;
         i = testo.find("Scuola Verdi - Trave T1", i + 1))
        ++testate;
    EXPECT_EQ(testate, static_cast<std::size_t>(pagine));  // once per page
    EXPECT_NE(testo.find("Figura 1 - Sezione e zona compressa"), std::string::npos);
    EXPECT_NE(testo.find("Figura 2 - Sezione e zona compressa"), std::string::npos);
    EXPECT_NE(testo.find("RIEPILOGO DELLE VERIFICHE"), std::string::npos);
    // Two pictures of 375 × 400 pixels.
    const std::string immagini = Leggi(dir / "immagini.txt");
    // The spaces around the numbers match whole columns of the pdfimages table, width then height.
    std::size_t n = 0;
    for (std::size_t i = immagini.find(" 375   400 "); i != std::string::npos; i = immagini.find(" 375   400 ", i + 1)) ++n;
    EXPECT_EQ(n, 2u) << immagini;
    // A failed ASSERT returns before this, leaving the folder with its log and PDF; a failed
    // EXPECT does not.
    std::filesystem::remove_all(dir);
}

}  // namespace
