// RTF of the report: its markup, LibreOffice reading it back, and the safe save.
#include "relazione_prova.h"
#include "report/comandi.h"
#include "report/rtf.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace velmor;
using prova::Caso;
namespace fs = std::filesystem;

namespace {

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Scrivi(const fs::path& p, const std::string& testo) { std::ofstream(p, std::ios::binary) << testo; }

std::vector<std::string> Contenuto(const fs::path& cartella) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(cartella)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// A private folder per test, removed afterwards.
class Cartella : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
#ifdef _WIN32
        std::random_device casuale;
        do dir = fs::temp_directory_path() / ("velmor-relazione-" + std::to_string(casuale()));
        while (!fs::create_directory(dir));
#else
        std::string modello = (fs::temp_directory_path() / "velmor-relazione-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        dir = modello;
#endif
    }
    void TearDown() override { fs::remove_all(dir); }
};

// A report with everything the RTF must carry: header, headings, σ and τ, the raised 4, blue,
// black, red and orange, 7, 8, 10 and 12 pt.
DocumentoRelazione Relazione() {
    TStatoCalcolo st = prova::VerificataTaglio(Caso{.M = 100}, 100);
    st.NumVerifica = 0;
    st.SigmaSInf = -300;
    st.TauMax = 1.0;
    DocumentoRelazione d;
    StampaVerifica(d, st, {.estesa = true, .taglio = true, .Rigo3 = "staffe \u00D88/20 cm", .Rigo4 = "--"});
    st.TauMax = 2.5;
    StampaVerifica(d, st, {.taglio = true});
    return d;
}

TEST(Rtf, EscapesSpecialCharactersAndWritesUnicodeAsSigned16BitUnits) {
    DocumentoRelazione d;
    d.ScriviTesto("a\\b{c} \u03C3 \u20AC \uFFFD \U0001D70E");
    d.ImpostaColore(colori_testo::Arancio);
    d.ImpostaDimensione(7);
    d.ImpostaApicePedice(0);
    d.ScriviTesto("4");
    d.ImpostaApicePedice(1);
    d.ScriviTesto("2");
    const std::string rtf = Rtf(d);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    for (const char* atteso : {"a\\\\b\\{c\\} ", "\\u963?", "\\u8364?", "\\u-3?", "\\u-10187?\\u-8434?",
                               "\\red255\\green148\\blue41;", "\\fs14", "\\up6 4}", "\\dn6 2}"})
        EXPECT_NE(rtf.find(atteso), std::string::npos) << atteso << "\n" << rtf;
    // Nothing outside ASCII is left in the file.
    for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

// Italic, underline and strike-out are written only for the runs that have them.
TEST(Rtf, ItalicUnderlineAndStrikeOutOnlyWhereARunHasThem) {
    struct Caso {
        bool corsivo, sottolineato, barrato, grassetto;
        const char* atteso;
    };
    for (const Caso& k : {Caso{false, false, false, false, "{\\f0\\fs20\\cf1\\b0 x}"},
                          Caso{true, false, false, false, "{\\f0\\fs20\\cf1\\b0\\i x}"},
                          Caso{false, true, false, false, "{\\f0\\fs20\\cf1\\b0\\ul x}"},
                          Caso{false, false, true, false, "{\\f0\\fs20\\cf1\\b0\\strike x}"},
                          Caso{true, true, true, true, "{\\f0\\fs20\\cf1\\b\\i\\ul\\strike x}"}}) {
        Formato f;
        f.corsivo = k.corsivo;
        f.sottolineato = k.sottolineato;
        f.barrato = k.barrato;
        f.grassetto = k.grassetto;
        const std::string rtf = Rtf(std::vector<Riga>{{Pezzo{"x", f, nullptr}}});
        EXPECT_NE(rtf.find(k.atteso), std::string::npos) << k.atteso << "\n" << rtf;
        // Nowhere else, not even in the tables.
        for (const auto& [parola, acceso] : {std::pair{"\\i", k.corsivo}, {"\\ul", k.sottolineato}, {"\\strike", k.barrato}}) {
            std::size_t volte = 0;
            for (auto i = rtf.find(parola); i != std::string::npos; i = rtf.find(parola, i + 1)) ++volte;
            EXPECT_EQ(volte, acceso ? 1u : 0u) << parola << "\n" << rtf;
        }
    }
    // A raised italic run: the offset after the words.
    Formato f;
    f.corsivo = true;
    f.offsetVerticale = OffsetApice;
    EXPECT_NE(Rtf(std::vector<Riga>{{Pezzo{"4", f, nullptr}}}).find("\\b0\\i\\up6 4}"), std::string::npos);
}

// One character of the report with what a reader shows of its format.
struct Carattere {
    char32_t c;
    std::string colore;
    bool grassetto;
    int punti;
    bool apice;
    friend bool operator==(const Carattere&, const Carattere&) = default;
};

std::ostream& operator<<(std::ostream& o, const Carattere& c) {
    return o << Utf8(c.c) << " " << c.colore << (c.grassetto ? " bold " : " regular ") << c.punti << "pt"
             << (c.apice ? " raised" : "");
}

std::string Esadecimale(ColoreTesto c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    return s;
}

// Spaces are left out: HTML does not keep them; the text export checks them. The sizes are those
// of the page: a line too wide for it in a smaller type.
std::vector<Carattere> DalDocumento(const DocumentoRelazione& d) {
    std::vector<Carattere> r;
    for (const Riga& riga : RigheInPagina(d.Righe(), PaginaA4(d.Righe())))
        for (const Pezzo& p : riga)
            for (char32_t c : CodePoint(p.testo))
                if (c != U' ')
                    r.push_back({c, Esadecimale(p.formato.colore), p.formato.grassetto, p.formato.dimensione,
                                 p.formato.offsetVerticale > 0});
    return r;
}

std::string Attributo(const std::string& tag, const std::string& nome) {
    const std::size_t i = tag.find(nome + "=\"");
    if (i == std::string::npos) return {};
    const std::size_t da = i + nome.size() + 2;
    return tag.substr(da, tag.find('"', da) - da);
}

// The characters of LibreOffice's HTML with the colour, weight, size and raise of their tags.
std::vector<Carattere> DaHtml(const std::string& html) {
    struct Stato {
        std::string colore;
        bool grassetto = false;
        int punti = 0;
        bool apice = false;
    };
    std::vector<Stato> pila{Stato{}};
    std::vector<Carattere> r;
    auto testo = [&](const std::string& t) {
        for (char32_t c : CodePoint(t))
            if (c != U' ' && c != U'\n' && c != U'\t' && c != U'\r')
                r.push_back({c, pila.back().colore, pila.back().grassetto, pila.back().punti, pila.back().apice});
    };
    std::size_t i = html.find("<body");
    while (i < html.size()) {
        if (html[i] == '<') {
            const std::size_t fine = html.find('>', i);
            const std::string tag = html.substr(i + 1, fine - i - 1);
            i = fine + 1;
            if (tag[0] == '/') {
                if (pila.size() > 1) pila.pop_back();
                continue;
            }
            if (tag.back() == '/') continue;
            Stato s = pila.back();
            const std::string nome = tag.substr(0, tag.find_first_of(" \n\t"));
            if (nome == "b") s.grassetto = true;
            if (nome == "sup") s.apice = true;
            if (tag.find("font-weight: normal") != std::string::npos) s.grassetto = false;
            if (const std::string c = Attributo(tag, "color"); !c.empty()) s.colore = c;
            if (const std::size_t k = tag.find("font-size: "); k != std::string::npos)
                s.punti = std::atoi(tag.c_str() + k + 11);
            pila.push_back(s);
        } else if (html[i] == '&') {
            const std::size_t fine = html.find(';', i);
            const std::string e = html.substr(i + 1, fine - i - 1);
            i = fine + 1;
            if (e == "amp") testo("&");
            else if (e == "lt") testo("<");
            else if (e == "gt") testo(">");
            else if (e == "quot") testo("\"");
            else if (e[0] == '#') testo(Utf8(static_cast<char32_t>(std::strtol(e.c_str() + 1, nullptr, 10))));
        } else {
            const std::size_t fine = html.find_first_of("<&", i);
            testo(html.substr(i, fine - i));
            i = fine;
        }
    }
    return r;
}

class LetturaLibreOffice : public Cartella {
protected:
    // Converts the file with a private profile, so that parallel runs do not share one.
    fs::path Converti(const fs::path& rtf, const std::string& filtro, const std::string& estensione) {
        const std::string comando = "soffice -env:UserInstallation=file://" + (dir / "profilo").string() +
                                    " --headless --convert-to '" + filtro + "' --outdir '" + dir.string() + "' '" +
                                    rtf.string() + "' > '" + (dir / "soffice.log").string() + "' 2>&1";
        EXPECT_EQ(std::system(comando.c_str()), 0) << Leggi(dir / "soffice.log");
        return dir / (rtf.stem().string() + "." + estensione);
    }
};

TEST_F(LetturaLibreOffice, ReadsBackTheSameTextColoursBoldSizesAndRaisedDigits) {
    if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "soffice (LibreOffice) not installed";
    const DocumentoRelazione d = Relazione();
    const fs::path rtf = dir / "relazione.rtf";
    SalvaRtf(d, rtf.string());

    // Text, spaces included: the raised 4 reads as a plain 4.
    std::string testo = Leggi(Converti(rtf, "txt:Text (encoded):UTF8", "txt"));
    if (testo.rfind("\xEF\xBB\xBF", 0) == 0) testo.erase(0, 3);
    std::string atteso;
    for (const std::string& riga : d.Testi()) atteso += riga + "\n";
    while (!testo.empty() && testo.back() == '\n') testo.pop_back();
    while (!atteso.empty() && atteso.back() == '\n') atteso.pop_back();
    EXPECT_EQ(testo, atteso);

    // Formats, character by character.
    // The page footer ("Pagina 1 di 1") is no text of the report.
    std::string html = Leggi(Converti(rtf, "html", "html"));
    if (const std::size_t piede = html.find("<div title=\"footer\">"); piede != std::string::npos)
        html.erase(piede, html.find("</div>", piede) + 6 - piede);
    const std::vector<Carattere> letti = DaHtml(html);
    const std::vector<Carattere> scritti = DalDocumento(d);
    ASSERT_EQ(letti.size(), scritti.size());
    int differenze = 0;
    for (std::size_t k = 0; k < letti.size() && differenze < 5; ++k) {
        EXPECT_EQ(letti[k], scritti[k]) << "character " << k;
        differenze += !(letti[k] == scritti[k]);
    }
}

// The page's width and margins as LibreOffice reads them, in cm.
struct PaginaLetta {
    double larghezza = 0, altezza = 0, sinistro = 0, destro = 0;
};

double Centimetri(const std::string& tag, const std::string& nome) {
    const std::string v = Attributo(tag, nome);
    const double x = std::atof(v.c_str());
    if (v.ends_with("mm")) return x / 10;
    if (v.ends_with("in")) return x * 2.54;
    if (v.ends_with("pt")) return x * 2.54 / 72;
    return x;
}

TEST_F(LetturaLibreOffice, ThePageIsA4AndItsMarginsHoldTheWidestLine) {
    if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "soffice (LibreOffice) not installed";
    const DocumentoRelazione d = Relazione();
    const fs::path rtf = dir / "pagina.rtf";
    SalvaRtf(d, rtf.string());
    EXPECT_NE(Leggi(rtf).find("\\paperw11906\\paperh16838"), std::string::npos);

    const std::string fodt = Leggi(Converti(rtf, "fodt", "fodt"));
    const std::size_t i = fodt.rfind("<style:page-layout-properties", fodt.find("fo:page-width"));
    ASSERT_NE(i, std::string::npos);
    const std::string tag = fodt.substr(i, fodt.find('>', i) - i);
    const PaginaLetta p{Centimetri(tag, "fo:page-width"), Centimetri(tag, "fo:page-height"),
                        Centimetri(tag, "fo:margin-left"), Centimetri(tag, "fo:margin-right")};
    EXPECT_NEAR(p.larghezza, 21.0, 0.01);
    EXPECT_NEAR(p.altezza, 29.7, 0.01);
    // 567 twips to the cm: the side margins are at least 1,5 cm, and the widest line (an 80-column
    // line of the first entry, in the header's 12 pt, set smaller) fits between them.
    EXPECT_GE(p.sinistro, 1.5 - 0.005) << tag;
    EXPECT_GE(p.destro, 1.5 - 0.005) << tag;
    int piuLarga = 0, scritta = 0;
    for (const Riga& r : d.Righe()) piuLarga = std::max(piuLarga, LarghezzaTwip(r));
    for (const Riga& r : RigheInPagina(d.Righe(), PaginaA4(d.Righe()))) scritta = std::max(scritta, LarghezzaTwip(r));
    EXPECT_GT(piuLarga, 79 * 12 * 12 - 1);
    EXPECT_GE(p.larghezza - p.sinistro - p.destro, scritta / 567.0) << tag;
}

// Every word LibreOffice sets on the PDF's pages, with its box in points.
struct Parola {
    std::string testo;
    double xMin, xMax;
};

TEST_F(LetturaLibreOffice, EveryWordOfThePrintedPageLiesWithinTheMargins) {
    if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "soffice (LibreOffice) not installed";
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext (poppler-utils) not installed";
    // The entries as written (80 columns in 12 and 10 pt), and lines wider than any page's text.
    DocumentoRelazione d = Relazione();
    d.AggiungiRiga(std::string(100, 'x'));
    d.ImpostaDimensione(14);
    d.AggiungiRiga(std::string(70, 'y') + " " + std::string(20, 'z'));
    const fs::path rtf = dir / "margini.rtf";
    SalvaRtf(d, rtf.string());
    const fs::path pdf = Converti(rtf, "pdf", "pdf");
    const std::string comando = "pdftotext -bbox '" + pdf.string() + "' '" + (dir / "parole.html").string() + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    const std::string html = Leggi(dir / "parole.html");
    const std::size_t pagina = html.find("<page ");
    ASSERT_NE(pagina, std::string::npos);
    const std::string tagPagina = html.substr(pagina, html.find('>', pagina) - pagina);
    const double larghezza = std::atof(Attributo(tagPagina, "width").c_str());
    EXPECT_NEAR(larghezza, 595.3, 0.5);  // A4, 21 cm
    const double margine = 1.5 / 2.54 * 72;
    std::vector<Parola> parole;
    for (std::size_t i = html.find("<word "); i != std::string::npos; i = html.find("<word ", i + 1)) {
        const std::string tag = html.substr(i, html.find('>', i) - i);
        const std::size_t inizio = html.find('>', i) + 1;
        parole.push_back({html.substr(inizio, html.find('<', inizio) - inizio),
                          std::atof(Attributo(tag, "xMin").c_str()), std::atof(Attributo(tag, "xMax").c_str())});
    }
    ASSERT_GT(parole.size(), 200u);
    bool lunga = false;
    for (const Parola& w : parole) {
        EXPECT_GE(w.xMin, margine - 0.1) << w.testo;
        EXPECT_LE(w.xMax, larghezza - margine + 0.1) << w.testo;
        lunga = lunga || w.testo == std::string(100, 'x');  // whole on one line, not wrapped
    }
    EXPECT_TRUE(lunga);
}

TEST(Rtf, SideMarginsNarrowOnlyAsFarAsTheWidestLineNeeds) {
    struct Caso {
        std::size_t colonne;
        int punti;
        int margine;
        int inPagina;  // the line's size on the page
    };
    // 80 columns at 10 pt: 9600 twips, within 2 cm; at 12 pt: 11520, wider than the page allows with
    // 1,5 cm: the margins stop there and the line takes 10 pt; 100 columns at 12 pt take 8 pt.
    for (const Caso& k : {Caso{0, 10, 1134, 10}, Caso{60, 10, 1134, 10}, Caso{80, 10, 1123, 10},
                          Caso{79, 12, 851, 10}, Caso{80, 12, 851, 10}, Caso{100, 12, 851, 8}, Caso{84, 10, 883, 10},
                          Caso{85, 10, 851, 9}, Caso{2000, 10, 851, 1}}) {
        Formato f;
        f.dimensione = k.punti;
        const std::vector<Riga> righe{Riga{{"breve", Formato{}}}, Riga{{std::string(k.colonne, '-'), f}}};
        const PaginaRtf p = PaginaA4(righe);
        EXPECT_EQ(p.sinistro, k.margine) << k.colonne << " columns at " << k.punti << " pt";
        EXPECT_EQ(p.destro, k.margine);
        EXPECT_EQ(p.larghezza, 11906);
        EXPECT_EQ(p.altezza, 16838);
        const std::vector<Riga> inPagina = RigheInPagina(righe, p);
        EXPECT_EQ(inPagina[0], righe[0]);
        EXPECT_EQ(inPagina[1][0].formato.dimensione, k.inPagina) << k.colonne << " columns at " << k.punti << " pt";
        if (k.inPagina > 1) {
            EXPECT_LE(LarghezzaTwip(inPagina[1]), p.Utile());
        }
    }
    // A line of runs in two sizes keeps their ratio as far as whole points allow.
    Formato grande;
    grande.dimensione = 12;
    const std::vector<Riga> mista{Riga{{std::string(40, 'x'), grande}, {std::string(45, 'y'), Formato{}}}};
    const std::vector<Riga> ridotta = RigheInPagina(mista, PaginaA4(mista));
    EXPECT_EQ(ridotta[0][0].formato.dimensione, 10);
    EXPECT_EQ(ridotta[0][1].formato.dimensione, 9);
    // Characters, not bytes: σ is one column.
    EXPECT_EQ(LarghezzaTwip(Riga{{"\u03C3 = 5", Formato{}}}), 5 * 10 * 12);
}

TEST(Rtf, SystemReasonsAreItalian) {
    const std::vector<std::pair<int, std::string>> casi{
        {ENOENT, "file o cartella inesistente"},
        {EACCES, "permesso negato"},
        {ENOSPC, "spazio esaurito sul disco"},
        {EROFS, "il disco è di sola lettura"},
        {EISDIR, "è una cartella"},
        {ENOTDIR, "una parte del percorso non è una cartella"},
        {EFBIG, "file troppo grande"},
        {ENAMETOOLONG, "nome del file troppo lungo"},
        {EDOM, "errore di sistema " + std::to_string(EDOM)},
    };
    for (const auto& [errore, motivo] : casi) EXPECT_EQ(MotivoErrore(errore), motivo) << errore;
}

using Salvataggio = Cartella;

TEST_F(Salvataggio, AReadOnlyFolderAndAFolderInPlaceOfTheFileAreToldInItalian) {
    fs::create_directory(dir / "cartella.rtf");
    std::vector<std::pair<fs::path, std::string>> casi{{dir / "cartella.rtf", "è una cartella"}};
#ifndef _WIN32
    if (::geteuid() != 0) {
        fs::create_directory(dir / "sola_lettura");
        fs::permissions(dir / "sola_lettura", fs::perms::owner_read | fs::perms::owner_exec);
        casi.emplace_back(dir / "sola_lettura" / "relazione.rtf", "permesso negato");
    }
#endif
    for (const auto& [percorso, motivo] : casi) {
        try {
            SalvaRtf(DocumentoRelazione{}, percorso.string());
            ADD_FAILURE() << percorso << " was saved";
        } catch (const ErroreSalvataggio& e) {
            EXPECT_EQ(e.Motivo(), motivo) << percorso;
        }
    }
    fs::permissions(dir, fs::perms::owner_all);
    if (fs::exists(dir / "sola_lettura")) fs::permissions(dir / "sola_lettura", fs::perms::owner_all);
}

TEST_F(Salvataggio, ReplacesAnEarlierFileByteForByteLeavingNoTemporary) {
    const fs::path file = dir / "relazione.rtf";
    Scrivi(file, std::string(5000, 'x'));
    const std::string testo = "{\\rtf1 riga\r\nriga\n\x1a fine}\n";
    SalvaSicuro(testo, file.string());
    EXPECT_EQ(Leggi(file), testo);
    EXPECT_EQ(fs::file_size(file), testo.size());
    EXPECT_EQ(Contenuto(dir), std::vector<std::string>{"relazione.rtf"});
}

// Links, permissions, devices, pipes, processes and file-size limits: POSIX systems only.
#ifndef _WIN32

TEST_F(Salvataggio, ReplacesAnEarlierFileKeepingItsPermissionsAndWritesThroughALink) {
    const DocumentoRelazione d = Relazione();
    const fs::path file = dir / "relazione.rtf";
    Scrivi(file, "prima");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file, dir / "collegamento.rtf");

    SalvaRtf(d, (dir / "collegamento.rtf").string());
    EXPECT_EQ(Leggi(file), Rtf(d));
    EXPECT_TRUE(fs::is_symlink(dir / "collegamento.rtf"));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Contenuto(dir), (std::vector<std::string>{"collegamento.rtf", "relazione.rtf"}));
}

TEST_F(Salvataggio, AnImpossiblePathIsReportedWithTheSystemsReason) {
    Scrivi(dir / "file.txt", "non una cartella");
    const std::vector<std::pair<fs::path, int>> casi{
        {dir / "manca" / "relazione.rtf", ENOENT},
        {dir / "file.txt" / "relazione.rtf", ENOTDIR},
    };
    for (const auto& [percorso, errore] : casi) {
        try {
            SalvaRtf(DocumentoRelazione{}, percorso.string());
            ADD_FAILURE() << percorso << " was saved";
        } catch (const ErroreSalvataggio& e) {
            EXPECT_EQ(e.Motivo(), MotivoErrore(errore));
            EXPECT_EQ(std::string(e.what()),
                      "Impossibile salvare il file " + percorso.string() + ": " + MotivoErrore(errore));
        }
    }
    EXPECT_EQ(Leggi(dir / "file.txt"), "non una cartella");
}

TEST_F(Salvataggio, TargetsThatAreNotPlainFilesAreWrittenThroughOrRefused) {
    const std::string testo = "{\\rtf1 prova}";
    // A dangling link: the file it names is created, the link stays.
    fs::create_symlink("nuova.rtf", dir / "pendente.rtf");
    SalvaSicuro(testo, (dir / "pendente.rtf").string());
    EXPECT_TRUE(fs::is_symlink(dir / "pendente.rtf"));
    EXPECT_EQ(Leggi(dir / "nuova.rtf"), testo);

    // A character device stays one.
    SalvaSicuro(testo, "/dev/null");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A named pipe hands the bytes to its reader.
    const fs::path fifo = dir / "tubo.rtf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string letto;
    std::thread lettore([&] { letto = Leggi(fifo); });
    SalvaSicuro(testo, fifo.string());
    lettore.join();
    EXPECT_EQ(letto, testo);
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);

    // A folder, or a link to one, is refused.
    fs::create_directory(dir / "cartella");
    fs::create_symlink("cartella", dir / "a_cartella.rtf");
    for (const fs::path& p : {dir / "cartella", dir / "a_cartella.rtf"}) {
        try {
            SalvaSicuro(testo, p.string());
            ADD_FAILURE() << p << " was saved";
        } catch (const ErroreSalvataggio& e) {
            EXPECT_EQ(e.Motivo(), "è una cartella") << p;
        }
    }
    EXPECT_EQ(Contenuto(dir),
              (std::vector<std::string>{"a_cartella.rtf", "cartella", "nuova.rtf", "pendente.rtf", "tubo.rtf"}));
    EXPECT_TRUE(fs::is_empty(dir / "cartella"));
}

// The pid of a process that has ended.
pid_t PidFinito() {
    const pid_t figlio = ::fork();
    if (figlio == 0) ::_exit(0);
    ::waitpid(figlio, nullptr, 0);
    return figlio;
}

TEST_F(Salvataggio, TemporariesLeftByAKilledSaveAreRemovedByTheNextOne) {
    const std::string morto = std::to_string(PidFinito());
    const std::string vivo = std::to_string(::getppid());
    const std::vector<std::string> orfani{
        ".velmor-tmp-" + morto + "-42",
        ".relazione.rtf.velmor-tmp-" + morto + "-42",  // named as earlier saves named them
        ".altra.rtf.velmor-tmp-" + morto + "-42",      // another target's
    };
    const std::vector<std::string> restano{
        ".velmor-tmp-" + vivo + "-7",                  // a save still running
        ".relazione.rtf.velmor-tmp-" + vivo + "-7",
        ".relazione.rtf.velmor-tmp-x-1",               // not one of ours
        ".velmor-tmp-" + morto + "-",
        ".velmor-tmp-" + morto + "-4x",
        ".xvelmor-tmp-" + morto + "-42",
        "relazione.rtf.velmor-tmp-" + morto + "-42",   // not hidden
    };
    for (const auto& n : orfani) Scrivi(dir / n, "mezzo");
    for (const auto& n : restano) Scrivi(dir / n, "mezzo");
    SalvaSicuro("nuovo", (dir / "relazione.rtf").string());
    std::vector<std::string> attesi = restano;
    attesi.push_back("relazione.rtf");
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(Contenuto(dir), attesi);
    EXPECT_EQ(Leggi(dir / "relazione.rtf"), "nuovo");
    // The folder cleaned without a save, as opening a file there does.
    for (const auto& n : orfani) Scrivi(dir / n, "mezzo");
    RimuoviTemporaneiOrfani(dir.string());
    EXPECT_EQ(Contenuto(dir), attesi);
}

// The temporary's name does not grow with the target's: the longest name a folder allows saves.
TEST_F(Salvataggio, TheLongestLegalNameSaves) {
    const std::string nome = std::string(255 - 4, 'n') + ".rtf";
    SalvaSicuro("primo", (dir / nome).string());
    SalvaSicuro("secondo", (dir / nome).string());
    EXPECT_EQ(Leggi(dir / nome), "secondo");
    EXPECT_EQ(Contenuto(dir), std::vector<std::string>{nome});
}

// A read-only file is not replaced unless the user has said so; then it stays read-only.
TEST_F(Salvataggio, AReadOnlyFileIsReplacedOnlyWhenAsked) {
    const fs::path file = dir / "protetto.rtf";
    Scrivi(file, "prima");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(SolaLettura(file.string()));
    EXPECT_FALSE(SolaLettura((dir / "manca.rtf").string()));
    try {
        SalvaSicuro("dopo", file.string());
        ADD_FAILURE() << "saved";
    } catch (const ErroreSalvataggio& e) {
        EXPECT_EQ(e.Motivo(), "il file è di sola lettura");
    }
    EXPECT_EQ(Leggi(file), "prima");
    SalvaSicuro("dopo", file.string(), SeSolaLettura::Sostituisci);
    EXPECT_EQ(Leggi(file), "dopo");
    EXPECT_TRUE(SolaLettura(file.string()));
    EXPECT_EQ(Contenuto(dir), std::vector<std::string>{"protetto.rtf"});
}

// Files may grow only to a few bytes while it lives, as on a full disk.
class LimiteFile {
public:
    explicit LimiteFile(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit l = prima_;
        l.rlim_cur = byte;
        gestore_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~LimiteFile() {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, gestore_);
    }

private:
    rlimit prima_{};
    void (*gestore_)(int) = nullptr;
};

TEST_F(Salvataggio, AWriteThatFailsHalfwayLeavesTheEarlierFileWhole) {
    const fs::path file = dir / "relazione.rtf";
    const std::string prima(100, 'x');
    Scrivi(file, prima);
    const DocumentoRelazione d = Relazione();
    std::string motivo;
    {
        LimiteFile limite(200);
        try {
            SalvaRtf(d, file.string());
        } catch (const ErroreSalvataggio& e) {
            motivo = e.Motivo();
        }
    }
    EXPECT_EQ(motivo, "file troppo grande");
    EXPECT_EQ(Leggi(file), prima);
    EXPECT_EQ(Contenuto(dir), std::vector<std::string>{"relazione.rtf"});
}

#endif

}  // namespace
