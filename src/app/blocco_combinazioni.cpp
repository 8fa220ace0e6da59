// Load combinations: a block pasted from a spreadsheet or a CSV file read into rows.
#include "app/combinazioni.h"

#include "core/formato/caratteri.h"

#include <charconv>
#include <cmath>

namespace velmor {

// ---- Reading a block --------------------------------------------------------------------------

namespace {

std::string Pulita(std::string s) {
    const auto spazio = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && spazio(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && spazio(static_cast<unsigned char>(s[i]))) ++i;
    s.erase(0, i);
    return s;
}

// A CSV cell may be quoted: the separator inside quotes is text, and a doubled quote is one quote.
std::vector<std::string> Celle(const std::string& riga, char separatore) {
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
            citata = tra = true;
        } else if (c == separatore) {
            celle.push_back(citata ? cella : Pulita(cella));
            cella.clear();
            citata = false;
        } else if (!citata) {
            cella += c;
        }
    }
    celle.push_back(citata ? cella : Pulita(cella));
    // A spreadsheet copies the empty cells to the right of a row too.
    while (celle.size() > 4 && celle.back().empty()) celle.pop_back();
    return celle;
}

// A number with a decimal comma or point, sign and exponent allowed; nullopt for anything else.
// An empty cell reads as zero.
std::optional<double> NumeroCella(const std::string& cella, bool virgolaDecimale) {
    if (cella.empty()) return 0.0;
    std::string t = cella;
    if (t.front() == '+') t.erase(0, 1);
    if (virgolaDecimale) {
        if (std::count(t.begin(), t.end(), ',') + std::count(t.begin(), t.end(), '.') > 1) return std::nullopt;
        std::replace(t.begin(), t.end(), ',', '.');
    }
    if (t.empty() || t.front() == '+') return std::nullopt;
    double v = 0;
    const auto [fine, errore] = DaCaratteri(t.data(), t.data() + t.size(), v);
    if (errore != std::errc() || fine != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::vector<Combinazione> LeggiBloccoCombinazioni(const std::string& testo, const Separatori& sep, bool csv,
                                                  std::size_t primo) {
    char separatore = 0;
    if (testo.find('\t') != std::string::npos) separatore = '\t';
    else if (testo.find(';') != std::string::npos) separatore = ';';
    else if (csv) separatore = ',';
    const bool virgolaDecimale = separatore != ',';

    std::vector<Combinazione> righe;
    std::vector<std::string> errori;
    std::size_t numero = 0, inizio = 0;
    bool primaRiga = true;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        const std::string riga = testo.substr(inizio, fine - inizio);
        inizio = fine + 1;
        ++numero;
        if (Pulita(riga).empty()) continue;
        const std::vector<std::string> celle = separatore ? Celle(riga, separatore) : std::vector{Pulita(riga)};
        const std::string dove = "riga " + std::to_string(numero);
        if (celle.size() != 3 && celle.size() != 4) {
            errori.push_back(dove + ": " + std::to_string(celle.size()) +
                             (celle.size() == 1 ? " colonna" : " colonne") +
                             ", attese 4 (Nome, M, N, T) o 3 (M, N, T)");
            primaRiga = false;
            continue;
        }
        const std::size_t da = celle.size() == 4 ? 1 : 0;
        std::optional<double> valori[3];
        bool nessunNumero = true;
        for (std::size_t k = 0; k < 3; ++k) {
            valori[k] = NumeroCella(celle[da + k], virgolaDecimale);
            if (valori[k] && !celle[da + k].empty()) nessunNumero = false;
        }
        // A first line with no number in the actions' columns is the header.
        if (primaRiga && nessunNumero) {
            primaRiga = false;
            continue;
        }
        primaRiga = false;
        Combinazione c;
        c.Nome = celle.size() == 4 ? celle[0] : "C" + std::to_string(primo + righe.size());
        std::string* campi[] = {&c.M, &c.N, &c.T};
        for (std::size_t k = 0; k < 3; ++k) {
            if (!valori[k]) {
                errori.push_back(dove + ", colonna \"" + ColonneCombinazioni[k + 1] + "\": '" + celle[da + k] +
                                 "' non \u00e8 un numero");
                continue;
            }
            *campi[k] = celle[da + k].empty() ? std::string() : FormaEsatta(*valori[k], sep);
        }
        righe.push_back(std::move(c));
        if (inizio > testo.size()) break;
    }
    if (!errori.empty()) {
        std::string messaggio = "Attenzione: dati non validi, la tabella non \u00e8 stata modificata:";
        for (const std::string& e : errori) messaggio += "\n" + e;
        throw ErroreCombinazioni(messaggio);
    }
    if (righe.empty()) throw ErroreCombinazioni("Attenzione: nessuna combinazione nei dati");
    return righe;
}

}  // namespace velmor
