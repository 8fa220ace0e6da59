// velmor-cli's input: each line read as the JSON parser and the case's keys read it, to the bit;
// the same cases and errors whether the input arrives whole or a byte at a time.
#include "cli/lettura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmor;
using namespace velmor::cli;

// A number equal to the bit: the sign of a zero counts.
bool Uguali(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

bool Uguali(const Caso& a, const Caso& b) {
    if (a.numeri.size() != b.numeri.size()) return false;
    for (auto i = a.numeri.begin(), j = b.numeri.begin(); i != a.numeri.end(); ++i, ++j)
        if (i->first != j->first || !Uguali(i->second, j->second)) return false;
    return a.testi == b.testi && a.scelte == b.scelte && a.barre == b.barre && a.combinazioni == b.combinazioni;
}

// Every case of an input, and the error that stopped it, as one text for a clear failure.
struct Lettura {
    std::vector<CasoLetto> casi;
    std::string errore;  // "chiave|messaggio", empty when the input was read to its end
};

// An input that arrives a byte at a time, as through a slow pipe.
class AUnByte : public std::streambuf {
public:
    explicit AUnByte(std::string testo) : testo_(std::move(testo)) {}

protected:
    int_type underflow() override {
        if (i_ >= testo_.size()) return traits_type::eof();
        setg(&testo_[i_], &testo_[i_], &testo_[i_] + 1);
        ++i_;
        return traits_type::to_int_type(testo_[i_ - 1]);
    }

private:
    std::string testo_;
    std::size_t i_ = 0;
};

Lettura Leggi(std::istream& in) {
    LettoreCasi lettore(in);
    Lettura l;
    try {
        while (auto c = lettore.Prossimo()) l.casi.push_back(std::move(*c));
    } catch (const ErroreIngresso& e) {
        l.errore = e.Chiave() + "|" + e.what();
    }
    return l;
}

Lettura Leggi(const std::string& ingresso) {
    std::istringstream in(ingresso);
    return Leggi(in);
}

void Uguali(const Lettura& a, const Lettura& b) {
    EXPECT_EQ(a.errore, b.errore);
    ASSERT_EQ(a.casi.size(), b.casi.size());
    for (std::size_t i = 0; i < a.casi.size(); ++i) {
        EXPECT_EQ(a.casi[i].riga, b.casi[i].riga) << i;
        EXPECT_TRUE(Uguali(a.casi[i].caso, b.casi[i].caso)) << i;
    }
}

// The input read whole and a byte at a time.
void StessaLettura(const std::string& ingresso) {
    SCOPED_TRACE(ingresso.substr(0, 200));
    AUnByte pezzi(ingresso);
    std::istream lento(&pezzi);
    Uguali(Leggi(ingresso), Leggi(lento));
}

// A line's case as the JSON parser and the case's keys give it; nothing when either refuses it.
std::optional<Caso> DalParser(const std::string& riga) {
    try {
        return LeggiCaso(nlohmann::json::parse(riga));
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const ErroreIngresso&) {
        return std::nullopt;
    }
}

// The line as the last of an input: a case read is the one the parser gives, to the bit; a line
// refused is named by its number, or by the line where its text stopped. A flat line the parser
// reads is read.
void ComeIlParser(const std::string& prima, const std::string& riga, int numero, bool flat) {
    SCOPED_TRACE(riga.substr(0, 200));
    const Lettura l = Leggi(prima + riga + "\n");
    const std::optional<Caso> atteso = DalParser(riga);
    if (l.errore.empty()) {
        ASSERT_TRUE(atteso);
        ASSERT_FALSE(l.casi.empty());
        EXPECT_EQ(l.casi.back().riga, numero);
        EXPECT_TRUE(Uguali(l.casi.back().caso, *atteso));
    } else {
        EXPECT_FALSE(flat && atteso) << l.errore;
        const bool nominata = l.errore.find("riga " + std::to_string(numero)) != std::string::npos ||
                              l.errore.find("riga " + std::to_string(numero + 1) + ", colonna 1:") != std::string::npos;
        EXPECT_TRUE(nominata) << l.errore;
    }
}

TEST(Lettura, EachLineReadAsTheParserReadsIt) {
    const std::string lunga(5000, 'k');
    const struct {
        std::string riga;
        bool flat;  // a flat object of known keys (as the parser reads it too)
    } righe[] = {
        {R"({"bo": 30, "h": 50, "Asup": 10, "Csup": 4, "Ainf": 10, "Cinf": 4, "M": 100})", true},
        {"{}", true},
        {" \t{ }\t ", true},
        {"{\"bo\":30,\"h\":\t50 ,  \"M\" :-12.5}\r", true},
        // Escapes, in keys and in values.
        {R"({"b\u006F": 30, "\u0068": 5})", true},
        {R"({"Verifica": "Tagli\u006f", "Stampa": "Est\u0065sa"})", true},
        {R"({"TipoSezione": "a\"b\\c\/d\b\f\n\r\t\u0000e\u007F"})", true},
        {R"({"TipoSezione": "Sezione \u00e8"})", false},
        {R"({"TipoSezione": "\ud83d\ude00"})", false},
        {R"({"TipoSezione": "\ud800"})", false},
        {R"({"TipoSezione": "\x41"})", false},
        {R"({"TipoSezione": "\u12"})", false},
        {"{\"TipoSezione\": \"Sezione \xc3\xa8\"}", false},
        {"{\"TipoSezione\": \"Sezione \xc3\"}", false},
        {"{\"TipoSezione\": \"a\tb\"}", false},
        {"\xef\xbb\xbf{\"M\": 1}", false},
        // Keys written twice, unknown, too long; values of another kind.
        {R"({"M": 1, "M": 2})", false},
        {R"({"M": "x", "N": 1, "M": 100})", false},
        {R"({"Spessore": 3})", false},
        {"{\"" + lunga + "\": 1}", false},
        {R"({"bo": "30"})", false},
        {R"({"bo": null})", false},
        {R"({"bo": true})", false},
        {R"({"TipoSezione": 1})", false},
        {R"({"AsseNeutroT": 1})", false},
        {R"({"AsseNeutroT": false, "VerTeoricaFlessione": true})", true},
        {R"({"AsseNeutroT": tru})", false},
        {R"({"AsseNeutroT": True})", false},
        {R"({"bo": {"x": 1}})", false},
        // Numbers in every JSON form.
        {R"({"M": -0, "N": 0, "T": -0.0, "bo": 0e0, "h": -0e-5})", true},
        {R"({"M": 1e5, "N": 1E+5, "T": 1e-5, "bo": 0.1, "h": 2.5E-3, "b": 0.1e1})", true},
        {R"({"M": 123456789012345678, "N": -123456789012345678, "T": 9007199254740993})", true},
        {R"({"M": 1234567890123456789, "N": 18446744073709551615, "T": 18446744073709551616})", true},
        {R"({"M": -9223372036854775808, "N": -9223372036854775809, "T": 123456789012345678901234567890})", true},
        {R"({"M": 4.9e-324, "N": 2.2250738585072011e-308, "T": 1.7976931348623157e308})", true},
        {R"({"M": 0.30000000000000004, "N": 3.141592653589793238462643383279, "T": 1e22, "bo": 1e23})", true},
        {R"({"bo": 1e400})", false},
        {R"({"bo": -1e999})", false},
        {R"({"bo": 1.7976931348623159e308})", false},
        {R"({"bo": 1e-400})", false},
        {"{\"bo\": 1" + std::string(400, '0') + "}", false},
        {R"({"bo": 01})", false},
        {R"({"bo": 1.})", false},
        {R"({"bo": .5})", false},
        {R"({"bo": +1})", false},
        {R"({"bo": -})", false},
        {R"({"bo": 1e})", false},
        {R"({"bo": 1e+})", false},
        {R"({"bo": --1})", false},
        {R"({"bo": 0x10})", false},
        {R"({"bo": NaN})", false},
        {R"({"bo": Infinity})", false},
        {R"({"bo": 1x})", false},
        // The reinforcement rows: four whole numbers.
        {R"({"BarreSup": [2, 16, 0, 0], "BarreInfCircolare": [ -0 ,1,2 , 2147483647 ]})", true},
        {R"({"BarreSup": [2, 16, 0]})", false},
        {R"({"BarreSup": [2, 16, 0, 0, 1]})", false},
        {R"({"BarreSup": [2, 16, 0, 0,]})", false},
        {R"({"BarreSup": [2, 16.0, 0, 0]})", false},
        {R"({"BarreSup": [2, 16, 0, 2147483648]})", false},
        {R"({"BarreSup": [2, 16, 0, -2147483649]})", false},
        {R"({"BarreSup": [2, 16, 0, 1234567890123456789012]})", false},
        {R"({"BarreSup": 2})", false},
        {R"({"Combinazioni": []})", false},
        {R"({"Combinazioni": [1, 2, 3, 4]})", false},
        {R"({"Combinazioni": [{"Nome": "A", "M": 1}]})", false},
        // The file's format and version.
        {R"({"formato": "velmor-caso", "versione": 1, "M": 1})", true},
        {R"({"formato": "altro"})", false},
        {R"({"versione": 2})", false},
        {R"({"versione": 0})", false},
        {R"({"versione": -0})", false},
        {R"({"versione": 1.0})", false},
        {R"({"versione": 1e0})", false},
        {R"({"versione": 18446744073709551616})", false},
        // The checks across keys: the quick reader raises them itself, in the same order.
        {R"({"DiamMinArm": 13})", true},
        {R"({"DiamMinArm": 16, "DiamStaffa": 8, "StaffeDiam": 10})", true},
        {R"({"StaffeBracci": 2.5})", true},
        {R"({"StaffeBracci": -1001})", true},
        {R"({"Normativa": "SLE D.M. 14/1/2008", "Verifica": "Taglio"})", true},
        {R"({"Normativa": "SLE D.M. 14/1/2008", "Classe": "C25/30", "Acciaio": "B450A"})", true},
        {R"({"Classe": "C25/30"})", true},
        {R"({"Stampa": "x", "TipoSezione": "y", "Ambiente": "z"})", true},
        {R"({"ClasseNTC": "C90/105", "AcciaioNTC": "B450A", "CombinazioneSLE": "quasi permanente"})", true},
        {R"({"TipoSezione": "\u001b]0;x\u0007"})", true},
        // Not one flat object.
        {R"({"M": 1} x)", false},
        {R"({"M": 1}})", false},
        {R"({"M": 1},)", false},
        {R"({"M": 1,})", false},
        {R"({,})", false},
        {R"({"M" 1})", false},
        {R"({"M": 1)", false},
        {R"({"M)", false},
        {R"({M: 1})", false},
        {R"([1, 2])", false},
        {"5", false},
        {R"("x")", false},
        {"null", false},
        {std::string("{\"M\": 1}\0", 9), false},
    };
    for (const auto& r : righe) {
        // The first line, then a line of JSON Lines.
        ComeIlParser("", r.riga, 1, r.flat);
        ComeIlParser("{\"M\": 1}\n", r.riga, 2, r.flat);
        StessaLettura(r.riga + "\n");
        StessaLettura("{\"M\": 1}\n" + r.riga + "\n");
    }
}

TEST(Lettura, ANegativeZeroWrittenAsAWholeNumberIsZero) {
    const Lettura l = Leggi(R"({"M": -0, "N": -0.0})");
    ASSERT_EQ(l.casi.size(), 1u);
    EXPECT_FALSE(std::signbit(l.casi[0].caso.numeri.at("M")));
    EXPECT_TRUE(std::signbit(l.casi[0].caso.numeri.at("N")));
}

// Blank lines, line ends, bad lines and objects over several lines read alike however the input
// arrives.
TEST(Lettura, TheInputsFormUnchanged) {
    const std::string trave = R"({"bo": 30, "h": 50, "M": 100})";
    const std::string ingressi[] = {
        "",
        "\n  \n\t\r\n",
        trave,
        trave + "\n" + trave + "\n" + trave,
        // CRLF, blank lines before, between and after.
        "\r\n\r\n" + trave + "\r\n\r\n  \r\n" + trave + "\r\n\r\n",
        // A bad line after good ones, a good one after a declined one.
        trave + "\n{\"bo\": \"30\"}\n" + trave + "\n",
        trave + "\n{\"BarreSup\": [1, 2, 3]}\n",
        trave + "\n{\"Combinazioni\": [{\"Nome\": \"A\", \"M\": 1}]}\n" + trave + "\n",
        trave + "\n{\"M\": 1\n",
        trave + "\n{\"M\": \n" + trave + "\n",
        trave + "\n{\"DiamMinArm\": 13}\n" + trave + "\n",
        // One object over several lines is the whole input.
        "{\n  \"bo\": 30,\n  \"M\": 100\n}\n",
        "{\n  \"bo\": 30,\n  \"M\": 100\n}\n\n" + trave + "\n",
        "\n\n{\"bo\": 30,\n \"bo\": 1}\n",
        "{\"bo\": 30, \"M\": 100}{\n",
        "{\"bo\": 30, \"M\": 100} {\"M\": 1}\n",
        "{\"bo\": 30, \"M\": \"x\n\"}\n",
        "[1,\n2]\n",
        trave + "\n[1, 2]\n",
    };
    for (const std::string& ingresso : ingressi) StessaLettura(ingresso);
}

}  // namespace

namespace {

// An endless input: a beginning, then one character for ever.
class Senzafine : public std::streambuf {
public:
    Senzafine(std::string inizio, char sempre) : inizio_(std::move(inizio)), pezzo_(1 << 16, sempre) {
        setg(inizio_.data(), inizio_.data(), inizio_.data() + inizio_.size());
    }
    std::size_t letti = 0;

protected:
    int_type underflow() override {
        letti += pezzo_.size();
        setg(pezzo_.data(), pezzo_.data(), pezzo_.data() + pezzo_.size());
        return traits_type::to_int_type(pezzo_[0]);
    }

private:
    std::string inizio_, pezzo_;
};

std::string ErroreDi(std::istream& in, const LimitiLettura& limiti) {
    LettoreCasi lettore(in, limiti);
    try {
        while (lettore.Prossimo()) {
        }
    } catch (const ErroreIngresso& e) {
        return e.what();
    }
    return "";
}

// An input that never ends, or a line that never does, is refused as soon as the limit is passed.
TEST(LimitiLettura, ALineLongerThanTheLimitIsRefusedAsSoonAsItPassesIt) {
    const LimitiLettura limiti{.byte = 1 << 20, .righe = 10};
    for (const auto& [inizio, sempre] : {std::pair{"", '['}, std::pair{"{\"M\": 1}\n{\"M\": ", '1'},
                                         std::pair{"{\n\"Combinazioni\": [\n", ' '}}) {
        SCOPED_TRACE(inizio);
        Senzafine flusso(inizio, sempre);
        std::istream in(&flusso);
        const std::string errore = ErroreDi(in, limiti);
        EXPECT_TRUE(errore == "riga 1: riga troppo lunga (oltre 1 MB)" ||
                    errore == "riga 2: riga troppo lunga (oltre 1 MB)" || errore == "riga 3: riga troppo lunga (oltre 1 MB)")
            << errore;
        EXPECT_LE(flusso.letti, std::size_t{2} << 20);
    }
    // An object over many short lines, longer than a case may be.
    std::string lungo = "{\n";
    for (int i = 0; i < 200; ++i) lungo += "  \n";
    std::istringstream in(lungo);
    EXPECT_EQ(ErroreDi(in, {.byte = 300, .righe = 10}), "riga 1: caso troppo lungo (oltre 300 byte)");
}

TEST(LimitiLettura, NestingAndTablesAreBoundedWhileTheyAreParsed) {
    const LimitiLettura limiti{.byte = 1 << 20, .righe = 3};
    const struct {
        std::string ingresso, errore;
    } casi[] = {
        {std::string(100000, '['), "riga 1: JSON annidato oltre 16 livelli"},
        {"{\"Combinazioni\": [{\"Nome\": " + std::string(1000, '['), "riga 1: JSON annidato oltre 16 livelli"},
        {"{\n\"M\": 1,\n\"Combinazioni\": [{}, {}, {}, {}]}\n",
         "riga 3, chiave \"Combinazioni\": oltre i limiti di lettura (1 MB per caso e per riga, 3 combinazioni)"},
        {"{\"bo\": [1, 2, 3, 4, 5]}", "riga 1, chiave \"bo\": oltre i limiti di lettura (1 MB per caso e per riga, 3 combinazioni)"},
        {"{\"Combinazioni\": [{\"Nome\": [[" + std::string(100, '1') + "]]}]}", ""},
        {"{\"Combinazioni\": [{}, {}, {}]}", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.ingresso.substr(0, 60));
        std::istringstream in(c.ingresso);
        const std::string errore = ErroreDi(in, limiti);
        if (c.errore.empty()) EXPECT_EQ(errore.find("limiti"), std::string::npos) << errore;
        else EXPECT_EQ(errore, c.errore);
    }
    // A row of many values is bounded too.
    std::string valori = "{\"Combinazioni\": [{\"Nome\": [";
    for (int i = 0; i < 2000; ++i) valori += "[1, 1, 1],";
    std::istringstream in(valori + "1]}]}");
    EXPECT_NE(ErroreDi(in, limiti).find("oltre i limiti di lettura"), std::string::npos);
}

// What Velmor saves it opens: a case just within the limits is saved and read back, one byte or one
// row more is refused before it is written.
TEST(LimitiLettura, WhateverIsSavedOpens) {
    Caso caso;
    caso.numeri["M"] = 10;
    for (int i = 0; i < 50; ++i) caso.combinazioni.push_back({"C" + std::to_string(i), 1.5 * i, -2.0 * i, 0.1 * i});
    const std::string testo = TestoCaso(caso);
    const LimitiLettura giusti{.byte = testo.size(), .righe = caso.combinazioni.size()};
    EXPECT_NO_THROW(ControllaSalvabile(testo, caso.combinazioni.size(), giusti));
    std::istringstream in(testo);
    LettoreCasi lettore(in, giusti);
    const std::optional<CasoLetto> letto = lettore.Prossimo();
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->caso.combinazioni, caso.combinazioni);
    for (const LimitiLettura& stretti : {LimitiLettura{testo.size() - 1, giusti.righe},
                                         LimitiLettura{testo.size(), giusti.righe - 1}}) {
        EXPECT_THROW(ControllaSalvabile(testo, caso.combinazioni.size(), stretti), ErroreIngresso);
        std::istringstream di_nuovo(testo);
        EXPECT_NE(ErroreDi(di_nuovo, stretti), "");
    }
    EXPECT_EQ(TestoLimiti(), "128 MB per caso e per riga, 1.000.000 combinazioni");
}

}  // namespace
