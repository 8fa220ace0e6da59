// A case's text: JSON Lines or one object, each case named by its line; a flat line read straight
// into its case, anything else through the JSON parser, every line and case within the limits.
#include "app/lettura_casi.h"

#include "app/citazione.h"
#include "core/formato/caratteri.h"
#include "core/formato/formato.h"

#include <cstring>
#include <streambuf>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <ios>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

namespace velmor {

namespace {

// A whole number with the Italian thousands' points.
std::string Intero(std::size_t n) {
    return FormaRaggruppata(static_cast<double>(n), 15, 0, SeparatoriItaliani());
}

std::string TestoByte(std::size_t byte) {
    if (byte % (std::size_t{1} << 20) == 0) return Intero(byte >> 20) + " MB";
    return Intero(byte) + " byte";
}

// A case needs three levels: the case, its table, a row.
constexpr int ProfonditaMassima = 16;

int RigaDi(const std::string& testo, std::size_t posizione) {
    posizione = std::min(posizione, testo.size());
    const auto fine = testo.begin() + static_cast<std::ptrdiff_t>(posizione);
    return 1 + static_cast<int>(std::count(testo.begin(), fine, '\n'));
}

// How far the parser has read a text, and the lines it has passed.
struct Avanzamento {
    const char* letto = nullptr;
    int acapo = 0;  // newlines before letto
};

// A walk over the text that keeps its Avanzamento, so that what the parser has just read can be
// named by its line without counting the text again.
class Lettore {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    Lettore() = default;
    Lettore(const char* p, Avanzamento* a) : p_(p), a_(a) {}
    reference operator*() const { return *p_; }
    Lettore& operator++() {
        ++p_;
        if (a_ && p_ > a_->letto) {
            a_->letto = p_;
            if (p_[-1] == '\n') ++a_->acapo;
        }
        return *this;
    }
    Lettore operator++(int) {
        Lettore prima = *this;
        ++*this;
        return prima;
    }
    bool operator==(const Lettore& o) const { return p_ == o.p_; }

private:
    const char* p_ = nullptr;
    Avanzamento* a_ = nullptr;
};

const int* RigaDellaChiave(const RigheChiavi& righe, const std::string& chiave) {
    for (const auto& [k, riga] : righe)
        if (k == chiave) return &riga;
    return nullptr;
}

// One JSON text read with the line of each key of the outer object. A key written twice in the
// same object is bad input: only one of the two values could be used.
struct Lettura {
    const std::string& testo;
    int rigaDiBase;
    RigheChiavi righe;
    Avanzamento a{};

    // The line of the character `indietro` places before where the parser has read to (the
    // parser reads one past a number).
    int Riga(std::size_t indietro) const {
        int acapo = a.acapo;
        for (const char* p = a.letto; indietro > 0 && p > testo.data(); --indietro)
            if (*--p == '\n') --acapo;
        return rigaDiBase + acapo;
    }
    bool Finito() const { return a.letto == testo.data() + testo.size(); }

    // The parser's events checked as they come, the document built by the library's own builder:
    // containers not nested beyond the limit, values bounded, no key written twice.
    class Passi {
    public:
        using json = nlohmann::json;
        Passi(Lettura& l, const LimitiLettura& limiti, json& documento)
            : l_(l), limiti_(limiti), dom_(documento) {}

        bool null() { return Valore() && dom_.null(); }
        bool boolean(bool v) { return Valore() && dom_.boolean(v); }
        bool number_integer(json::number_integer_t v) { return Valore() && dom_.number_integer(v); }
        bool number_unsigned(json::number_unsigned_t v) { return Valore() && dom_.number_unsigned(v); }
        bool number_float(json::number_float_t v, const json::string_t& t) { return Valore() && dom_.number_float(v, t); }
        bool string(json::string_t& v) { return Valore() && dom_.string(v); }
        bool binary(json::binary_t& v) { return Valore() && dom_.binary(v); }
        bool start_object(std::size_t n) {
            Apri();
            aperti_.emplace_back();
            return dom_.start_object(n);
        }
        bool end_object() {
            --profondita_;
            aperti_.pop_back();
            return dom_.end_object();
        }
        bool start_array(std::size_t n) {
            Apri();
            return dom_.start_array(n);
        }
        bool end_array() {
            --profondita_;
            return dom_.end_array();
        }
        bool key(json::string_t& chiave) {
            // The parser stands just past the key's closing quote.
            const int riga = l_.Riga(1);
            // The outer object's keys are those of the lines; an inner object's, a set of their own.
            bool nuova = true;
            if (aperti_.size() > 1) {
                nuova = aperti_.back().insert(chiave).second;
            } else if (RigaDellaChiave(l_.righe, chiave)) {
                nuova = false;
            } else {
                l_.righe.emplace_back(chiave, riga);
                chiaveEsterna_ = l_.righe.size();
            }
            if (!nuova)
                throw ErroreCaso(chiave, "riga " + std::to_string(riga) + ", chiave " + Citazione(chiave) +
                                             ": chiave ripetuta");
            return dom_.key(chiave);
        }
        // The error as its own type (parse_error, out_of_range), which names where it is.
        template <class Eccezione>
        bool parse_error(std::size_t posizione, const std::string& token, const Eccezione& e) {
            return dom_.parse_error(posizione, token, e);
        }

    private:
        // A value at the current depth: inside the value of an outer key, the elements are counted
        // against the rows a table may have; all of them against a few values a row.
        bool Valore() {
            if (profondita_ == 1) elementi_ = 0;
            if ((profondita_ == 2 && ++elementi_ > limiti_.righe) || ++valori_ > 8 * limiti_.righe + 4096) {
                const std::string chiave = chiaveEsterna_ ? l_.righe[chiaveEsterna_ - 1].first : std::string();
                throw ErroreCaso(chiave, "riga " + std::to_string(l_.Riga(1)) +
                                             (chiave.empty() ? "" : ", chiave " + Citazione(chiave)) +
                                             ": oltre i limiti di lettura (" + TestoLimiti(limiti_) + ")");
            }
            return true;
        }
        void Apri() {
            if (profondita_ >= ProfonditaMassima)
                throw ErroreCaso("", "riga " + std::to_string(l_.Riga(1)) + ": JSON annidato oltre " +
                                         std::to_string(ProfonditaMassima) + " livelli");
            Valore();
            ++profondita_;
        }

        Lettura& l_;
        const LimitiLettura& limiti_;
        nlohmann::detail::json_sax_dom_parser<json> dom_;
        std::vector<std::set<std::string>> aperti_;
        int profondita_ = 0;              // containers open
        std::size_t valori_ = 0, elementi_ = 0;
        std::size_t chiaveEsterna_ = 0;   // the outer key being read: its place in righe, plus one
    };

    nlohmann::json Leggi(const LimitiLettura& limiti) {
        a = {testo.data(), 0};
        nlohmann::json documento;
        Passi passi(*this, limiti, documento);
        const char* inizio = testo.data();
        nlohmann::json::sax_parse(Lettore(inizio, &a), Lettore(inizio + testo.size(), nullptr), &passi);
        return documento;
    }
};

// The parser's reason, in Italian: what it found and what it expected there.
std::string NomeSimbolo(std::string_view t) {
    if (t == "string literal") return "una stringa";
    if (t == "number literal") return "un numero";
    if (t == "true literal") return "true";
    if (t == "false literal") return "false";
    if (t == "null literal") return "null";
    if (t == "end of input") return "la fine";
    if (t == "'[', '{', or a literal") return "un valore";
    if (t == "<parse error>") return "un testo non valido";
    return std::string(t);  // a sign in quotes: '{', ']', ':', ','
}

std::string MotivoJson(std::string_view cosa) {
    const std::size_t trattino = cosa.find(" - ");
    if (trattino == std::string_view::npos) return "testo non valido";
    std::string_view resto = cosa.substr(trattino + 3);
    std::string_view atteso;
    if (const std::size_t i = resto.find("; expected "); i != std::string_view::npos) {
        atteso = resto.substr(i + 11);
        resto = resto.substr(0, i);
    }
    if (const std::size_t i = resto.find("; last read:"); i != std::string_view::npos) resto = resto.substr(0, i);
    std::string motivo;
    if (resto == "unexpected end of input") {
        motivo = "testo interrotto";
    } else if (resto.starts_with("unexpected ") && atteso == "end of input") {
        motivo = NomeSimbolo(resto.substr(11)) + " dopo la fine del caso";
        atteso = {};
    } else if (resto.starts_with("unexpected ")) {
        motivo = "trovato " + NomeSimbolo(resto.substr(11));
    } else {
        static constexpr std::pair<std::string_view, std::string_view> Lessico[] = {
            {"invalid string: missing closing quote", "stringa senza le virgolette di chiusura"},
            {"invalid string: control character", "carattere di controllo non preceduto da \\ in una stringa"},
            {"invalid string: '\\u' must be followed by 4 hex digits", "\\u non seguito da 4 cifre esadecimali"},
            {"invalid string: surrogate", "coppia di surrogati \\u incompleta"},
            {"invalid string: forbidden character after backslash", "carattere non ammesso dopo \\"},
            {"invalid string: ill-formed UTF-8 byte", "byte UTF-8 non valido"},
            {"invalid number; expected digit after '-'", "numero senza cifre dopo il segno meno"},
            {"invalid number; expected digit after '.'", "numero senza cifre dopo il punto decimale"},
            {"invalid number; expected '+', '-', or digit after exponent", "numero senza cifre nell'esponente"},
            {"invalid number; expected digit after exponent sign", "numero senza cifre nell'esponente"},
            {"invalid literal", "parola non riconosciuta (ammesse true, false, null)"},
            {"invalid BOM", "BOM UTF-8 incompleto"},
        };
        motivo = "testo non valido";
        for (const auto& [inglese, italiano] : Lessico)
            if (cosa.substr(trattino + 3).starts_with(inglese)) {
                motivo = italiano;
                atteso = {};
                break;
            }
    }
    if (!atteso.empty()) motivo += ", atteso " + NomeSimbolo(atteso);
    return motivo;
}

// A reading error named by the line and the column it is on, with the parser's reason: where the
// parser stopped, or where the number too large for a double ends.
ErroreCaso JsonNonValido(const Lettura& l, const nlohmann::json::exception& e) {
    const std::string_view cosa = e.what();
    int riga = l.rigaDiBase;
    std::string dove;
    if (const auto* p = dynamic_cast<const nlohmann::json::parse_error*>(&e); p && p->byte > 0) {
        const std::size_t posizione = std::min<std::size_t>(p->byte - 1, l.testo.size());
        riga = l.rigaDiBase + RigaDi(l.testo, posizione) - 1;
        const std::size_t acapo = posizione == 0 ? std::string::npos : l.testo.rfind('\n', posizione - 1);
        const std::size_t inizio = acapo == std::string::npos ? 0 : acapo + 1;
        // Columns count characters, not the bytes of their UTF-8 form, nor the carriage return of
        // a line ended by CR LF.
        std::size_t colonna = 1;
        for (std::size_t i = inizio; i < posizione; ++i)
            if (l.testo[i] != '\r' && (static_cast<unsigned char>(l.testo[i]) & 0xC0) != 0x80) ++colonna;
        dove = ", colonna " + std::to_string(colonna);
    }
    const std::string_view segno = "number overflow parsing '";
    const std::size_t i = cosa.find(segno);
    if (i == std::string_view::npos)
        return ErroreCaso("", "riga " + std::to_string(riga) + dove + ": JSON non valido: " + MotivoJson(cosa));
    const std::string_view numero = cosa.substr(i + segno.size(), cosa.find('\'', i + segno.size()) - i - segno.size());
    // The parser has read the character after the number, or stopped at the end of the text.
    riga = l.Riga(l.Finito() ? 1 : 2);
    std::string testo(numero.substr(0, CitazioneMassima));
    if (numero.size() > CitazioneMassima) testo += "…";
    return ErroreCaso("", "riga " + std::to_string(riga) + ": numero fuori scala: " + testo);
}

}  // namespace

namespace {

bool Vuota(const std::string& riga) { return riga.find_first_not_of(" \t\r") == std::string::npos; }

// A case's error named by its line (and its key).
ErroreCaso SullaRiga(const ErroreCaso& e, int riga) {
    return ErroreCaso(e.Chiave(), "riga " + std::to_string(riga) +
                                          (e.Chiave().empty() ? "" : ", chiave " + Citazione(e.Chiave())) + ": " +
                                          e.what());
}

// A case read from a text, its errors named by their line: the case's own line, and each key's.
CasoLetto Caso_(int riga, const nlohmann::json& j, const RigheChiavi& righe) {
    try {
        return CasoLetto{riga, LeggiCaso(j)};
    } catch (const ErroreCaso& e) {
        int r = riga;
        if (!e.Chiave().empty())
            if (const int* k = RigaDellaChiave(righe, e.Chiave())) r = *k;
        throw SullaRiga(e, r);
    }
}

// The JSON of a text starting on line riga, or its reading error naming the line.
nlohmann::json Analizza(Lettura& l, const LimitiLettura& limiti) {
    try {
        return l.Leggi(limiti);
    } catch (const nlohmann::json::exception& e) {
        throw JsonNonValido(l, e);
    }
}

}  // namespace

std::string TestoLimiti(const LimitiLettura& limiti) {
    return TestoByte(limiti.byte) + " per caso e per riga, " + Intero(limiti.righe) + " combinazioni";
}

void ControllaSalvabile(const std::string& testo, std::size_t combinazioni, const LimitiLettura& limiti) {
    if (combinazioni > limiti.righe || testo.size() > limiti.byte)
        throw ErroreCaso("", "il caso (" + TestoByte(testo.size()) + ", " + Intero(combinazioni) +
                                 " combinazioni) supera i limiti di lettura (" + TestoLimiti(limiti) +
                                 ") e non si potrebbe riaprire");
}

LettoreCasi::LettoreCasi(std::istream& ingresso, const LimitiLettura& limiti)
    : ingresso_(ingresso), limiti_(limiti) {}

// The next line into riga_, without its newline; false at the end of the input. The line is read
// in pieces, so that one longer than the limit is refused as soon as it passes it, and a NUL byte
// (never part of JSON text; the parser would take it for the end) as soon as it is read.
bool LettoreCasi::LeggiRiga() {
    riga_.clear();
    acapo_ = false;
    const int numero = numero_ + 1;
    std::array<char, 1 << 16> pezzo;
    while (true) {
        ingresso_.getline(pezzo.data(), static_cast<std::streamsize>(pezzo.size()));
        if (ingresso_.bad()) throw std::ios_base::failure("lettura");
        const bool fine = ingresso_.eof();
        const bool pieno = !fine && ingresso_.fail();
        auto letti = static_cast<std::size_t>(ingresso_.gcount());
        if (!fine && !pieno) {
            acapo_ = true;
            --letti;  // the newline, counted but not stored
        }
        if (letti > 0) {
            if (riga_.size() + letti > limiti_.byte)
                throw ErroreCaso("", "riga " + std::to_string(numero) + ": riga troppo lunga (oltre " +
                                         TestoByte(limiti_.byte) + ")");
            if (const void* nul = std::memchr(pezzo.data(), '\0', letti))
                throw ErroreCaso("", "riga " + std::to_string(numero) + ", colonna " +
                                         std::to_string(riga_.size() + static_cast<std::size_t>(
                                                                           static_cast<const char*>(nul) - pezzo.data()) +
                                                        1) +
                                         ": carattere NUL non ammesso");
            riga_.append(pezzo.data(), letti);
        }
        if (pieno) {
            ingresso_.clear();
            continue;
        }
        return acapo_ || !riga_.empty();
    }
}

// Where the first object ends decides the form of the input: an object complete on its own line
// starts JSON Lines (every later line is a case of its own); an object over several lines must be
// the whole input, so its case waits for the end. Braces and brackets are counted outside strings,
// so an object over several lines is parsed once, when it closes.
auto LettoreCasi::Avanza() -> std::optional<DocumentoLetto> {
    while (true) {
        if (!LeggiRiga()) {
            if (sospeso_) {
                sospeso_ = false;
                finito_ = true;
                ++casi_;
                return DocumentoLetto{inizio_, std::move(jsonSospeso_), std::move(righeSospese_)};
            }
            if (finito_) return std::nullopt;
            finito_ = true;
            if (!testo_.empty()) {
                // The end came inside the first object: its reading names where it stopped.
                Lettura l{testo_, inizio_, {}};
                nlohmann::json j = Analizza(l, limiti_);
                ++casi_;
                return DocumentoLetto{inizio_, std::move(j), std::move(l.righe)};
            }
            if (casi_ == 0) throw ErroreCaso("", "nessun caso nell'ingresso");
            return std::nullopt;
        }
        ++numero_;
        const bool acapo = acapo_;
        // A byte order mark belongs to the start of a file: anywhere else it is text.
        if (numero_ > 1 && riga_.starts_with("\xEF\xBB\xBF"))
            throw ErroreCaso("", "riga " + std::to_string(numero_) +
                                     ": BOM UTF-8 ammesso solo all'inizio del file");
        if (righeJson_) {
            // JSON Lines: each line on its own.
            if (Vuota(riga_)) continue;
            Lettura l{riga_, numero_, {}};
            nlohmann::json j = Analizza(l, limiti_);
            ++casi_;
            return DocumentoLetto{numero_, std::move(j), std::move(l.righe)};
        }
        if (sospeso_) {
            // After an object over several lines only blank lines may follow: the text as a whole
            // is then wrong where this line starts.
            if (Vuota(riga_)) continue;
            const auto vuote = static_cast<std::size_t>(numero_ - fineSospeso_ - 1);
            std::string testo = testoSospeso_ + std::string(vuote, '\n') + riga_ + (acapo ? "\n" : "");
            Lettura l{testo, inizio_, {}};
            Analizza(l, limiti_);
            throw ErroreCaso("", "riga " + std::to_string(numero_) + ": JSON non valido: testo dopo la fine del caso");
        }
        if (testo_.empty() && Vuota(riga_)) continue;
        if (testo_.empty()) inizio_ = numero_;
        if (testo_.size() + riga_.size() + 1 > limiti_.byte)
            throw ErroreCaso("", "riga " + std::to_string(inizio_) + ": caso troppo lungo (oltre " +
                                     TestoByte(limiti_.byte) + ")");
        testo_ += riga_;
        if (acapo) testo_ += '\n';
        for (const char c : riga_) {
            if (stringa_) {
                if (escape_) escape_ = false;
                else if (c == '\\') escape_ = true;
                else if (c == '"') stringa_ = false;
            } else if (chiuso_ && c != ' ' && c != '\t' && c != '\r') {
                oltre_ = true;  // something after the value: wrong here, whatever follows
                break;
            } else if (c == '"') {
                stringa_ = true;
            } else if (c == '{' || c == '[') {
                ++profondita_;
            } else if ((c == '}' || c == ']') && --profondita_ <= 0) {
                chiuso_ = true;
            }
        }
        // Still open, and no string left open at the end of a line (which cannot be valid).
        if (profondita_ > 0 && !stringa_ && !oltre_) continue;
        Lettura l{testo_, inizio_, {}};
        nlohmann::json j = Analizza(l, limiti_);
        if (numero_ == inizio_) {
            righeJson_ = true;
            testo_.clear();
            ++casi_;
            return DocumentoLetto{inizio_, std::move(j), std::move(l.righe)};
        }
        // Its keys are checked at the end too: text after it makes the whole input bad JSON first.
        sospeso_ = true;
        jsonSospeso_ = std::move(j);
        righeSospese_ = std::move(l.righe);
        testoSospeso_ = std::move(testo_);
        testo_.clear();
        fineSospeso_ = numero_;
    }
}

std::optional<CasoLetto> LettoreCasi::Prossimo() {
    std::optional<DocumentoLetto> d = Avanza();
    if (!d) return std::nullopt;
    return Caso_(d->riga, d->json, d->righe);
}

std::optional<DocumentoLetto> LettoreCasi::ProssimoDocumento() { return Avanza(); }

namespace {

// A text read as a stream, in place.
class VistaTesto : public std::streambuf {
public:
    explicit VistaTesto(const std::string& testo) {
        char* p = const_cast<char*>(testo.data());
        setg(p, p, p + testo.size());
    }
};

}  // namespace

Caso LeggiTestoCaso(const std::string& testo) {
    VistaTesto vista(testo);
    std::istream ingresso(&vista);
    LettoreCasi lettore(ingresso);
    std::optional<CasoLetto> caso = lettore.Prossimo();
    if (std::optional<CasoLetto> altro = lettore.Prossimo())
        throw ErroreCaso("", "riga " + std::to_string(altro->riga) + ": un file contiene un solo caso");
    return std::move(caso->caso);
}

std::vector<CasoLetto> LeggiCasi(std::istream& ingresso) {
    LettoreCasi lettore(ingresso);
    std::vector<CasoLetto> casi;
    while (auto c = lettore.Prossimo()) casi.push_back(std::move(*c));
    return casi;
}

}  // namespace velmor
