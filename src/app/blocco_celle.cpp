// A spreadsheet's block read into rows of cells.
#include "app/blocco_celle.h"

#include "core/formato/caratteri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace velmor {

namespace {

// Splits pasted or CSV text into lines, each line into cells, and turns the cells into rows laid
// out by the table's columns. LeggiBlocco picks one separator for the whole text, then cuts each
// line with Celle, matches the cell count to a permitted form and passes the number cells through
// NumeroCella, with Pulita trimming blanks along the way. Faults gather in a list while reading
// goes on, and a single one refuses the whole block at the end, so a caller gets either the rows
// or an ErroreBlocco.
std::string Pulita(std::string s) {
    const auto spazio = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && spazio(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && spazio(static_cast<unsigned char>(s[i]))) ++i;
    s.erase(0, i);
    return s;
}

// A CSV cell may be quoted: the separator inside quotes is text, and a doubled quote is one quote.
std::vector<std::string> Celle(const std::string& riga, char separatore, std::size_t larghezza) {
    std::vector<std::string> celle;
    std::string cella;
    bool citata = false, tra = false;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        if (tra) {
            if (c == '"' && i + 1 < riga.size() && riga[i + 1] == '"') {
                cella += '"';
                ++i;
            } else if (c == '"') {
                tra = false;
            } else {
                cella += c;
            }
        } else if (c == '"' && Pulita(cella).empty() && !citata) {
            cella.clear();
            // A quote opens a quoted cell only when nothing but blanks came before it; in 5" it is
            // plain text. After the closing quote tra falls but citata stays set until the
            // separator.
            citata = tra = true;
        } else if (c == separatore) {
            celle.push_back(citata ? cella : Pulita(cella));
            cella.clear();
            citata = false;
        } else if (!citata) {
            // Text between a closing quote and the next separator is dropped: "ab"x gives ab.
            cella += c;
        }
    }
    celle.push_back(citata ? cella : Pulita(cella));
    // A spreadsheet copies the empty cells to the right of a row too.
    while (celle.size() > larghezza && celle.back().empty()) celle.pop_back();
    return celle;
}

// A number with a decimal comma or point, sign and exponent allowed; nullopt for anything else.
// An empty cell reads as zero.
std::optional<double> NumeroCella(const std::string& cella, bool virgolaDecimale) {
    if (cella.empty()) return 0.0;
    std::string t = cella;
    if (t.front() == '+') t.erase(0, 1);
    if (virgolaDecimale) {
        // The one mark allowed may be a comma or a point: 1,5 and 1.5 both read as 1.5, while
        // 1.234,5 has two marks and is refused.
        if (std::count(t.begin(), t.end(), ',') + std::count(t.begin(), t.end(), '.') > 1) return std::nullopt;
        std::replace(t.begin(), t.end(), ',', '.');
    }
    // One plus was taken off above; a lone + leaves nothing and ++5 still starts with one, so both
    // are refused.
    if (t.empty() || t.front() == '+') return std::nullopt;
    double v = 0;
    const auto [fine, errore] = DaCaratteri(t.data(), t.data() + t.size(), v);
    // The number must fill the cell to its end, so 12 kN is refused for what follows the 12.
    if (errore != std::errc() || fine != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::vector<RigaBlocco> LeggiBlocco(const std::string& testo, const FormatoBlocco& formato, const Separatori& sep,
                                    bool csv) {
    char separatore = 0;
    // A tab anywhere wins over semicolons, for all the lines. With neither, outside a CSV, a line
    // is one cell, so 1,5 stays a single number.
    if (testo.find('\t') != std::string::npos)
        separatore = '\t';
    else if (testo.find(';') != std::string::npos)
        separatore = ';';
    else if (csv)
        separatore = ',';
    const bool virgolaDecimale = separatore != ',';
    std::size_t larghezza = 0;
    for (const auto& f : formato.forme) larghezza = std::max(larghezza, f.size());
    const auto testuale = [&](std::size_t c) {
        return std::find(formato.testuali.begin(), formato.testuali.end(), c) != formato.testuali.end();
    };

    std::vector<RigaBlocco> righe;
    std::vector<std::string> errori;
    std::size_t numero = 0, inizio = 0;
    bool primaRiga = true;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        const std::string riga = testo.substr(inizio, fine - inizio);
        inizio = fine + 1;
        ++numero;
        // Lines of tabs alone are blank here too; they have already been counted, so numero still
        // matches the line in the source.
        if (Pulita(riga).empty()) continue;
        const std::vector<std::string> celle =
            separatore ? Celle(riga, separatore, larghezza) : std::vector{Pulita(riga)};
        const std::string dove = "riga " + std::to_string(numero);
        const auto forma = std::find_if(formato.forme.begin(), formato.forme.end(),
                                        [&](const auto& f) { return f.size() == celle.size(); });
        if (forma == formato.forme.end()) {
            errori.push_back(dove + ": " + std::to_string(celle.size()) +
                             (celle.size() == 1 ? " colonna" : " colonne") + ", attese " + formato.attese);
            // A line of the wrong width also uses up the header's chance: a later line of words is
            // reported as bad cells.
            primaRiga = false;
            continue;
        }
        std::vector<std::optional<double>> valori(celle.size());
        bool nessunNumero = true;
        for (std::size_t k = 0; k < celle.size(); ++k) {
            if (testuale((*forma)[k])) continue;
            valori[k] = NumeroCella(celle[k], virgolaDecimale);
            // An empty cell reads as 0 but does not count as a number, so a heading line with gaps
            // still passes as the header.
            if (valori[k] && !celle[k].empty()) nessunNumero = false;
        }
        // A first line with no number in the number columns is the header.
        if (primaRiga && nessunNumero) {
            primaRiga = false;
            continue;
        }
        primaRiga = false;
        RigaBlocco r{std::vector<std::string>(formato.colonne.size()), std::vector<bool>(formato.colonne.size()),
                     numero};
        for (std::size_t k = 0; k < celle.size(); ++k) {
            // With the form {1, 2, 3} the first cell goes to column 1, and column 0 stays unmarked
            // in date.
            const std::size_t c = (*forma)[k];
            r.date[c] = true;
            if (testuale(c)) {
                r.celle[c] = celle[k];
            } else if (!valori[k]) {
                errori.push_back(dove + ", colonna \"" + formato.colonne[c] + "\": '" + celle[k] +
                                 "' non \u00e8 un numero");
            } else {
                // valori holds 0 for an empty cell; the text is left empty so that it can be told
                // from a typed 0.
                r.celle[c] = celle[k].empty() ? std::string() : FormaEsatta(*valori[k], sep);
            }
        }
        righe.push_back(std::move(r));
        if (inizio > testo.size()) break;
    }
    if (!errori.empty()) {
        std::string messaggio = BloccoRifiutato;
        for (const std::string& e : errori) messaggio += "\n" + e;
        throw ErroreBlocco(messaggio);
    }
    return righe;
}

}  // namespace velmor
