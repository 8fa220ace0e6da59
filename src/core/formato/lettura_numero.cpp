// Reading text as a number, in the user's separators: the plain decimals the windows show at once,
// anything else through the C form.
#include "core/formato/formato.h"

#include "core/formato/caratteri.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace velmor {

namespace {

bool SpazioBianco(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool Cifre(std::string_view t, std::size_t& i, std::string* destinazione) {
    const std::size_t inizio = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        if (destinazione) destinazione->push_back(t[i]);
        ++i;
    }
    return i > inizio;
}

// A plain decimal, as the windows show numbers: a sign, at most 15 digits, the decimal separator,
// no exponent. Its digits as a whole number and the power of ten are both exact doubles, so the
// one rounding of their quotient gives the nearest double, as the full reading does. Nothing for
// any other text.
std::optional<double> DecimaleSemplice(std::string_view t, const Separatori& sep) {
    static constexpr double Potenze[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = t.data();
    const char* const fine = p + t.size();
    bool negativo = false;
    if (p != fine && (*p == '+' || *p == '-')) negativo = *p++ == '-';
    long long cifre = 0;
    int quante = 0;
    while (p != fine && static_cast<unsigned>(*p - '0') < 10) {
        cifre = cifre * 10 + (*p++ - '0');
        if (++quante > 15) return std::nullopt;
    }
    int decimali = 0;
    const std::string& d = sep.decimale;
    if (p != fine && !d.empty() && static_cast<std::size_t>(fine - p) >= d.size() &&
        (d.size() == 1 ? *p == d[0] : std::string_view(p, d.size()) == d)) {
        p += d.size();
        while (p != fine && static_cast<unsigned>(*p - '0') < 10) {
            cifre = cifre * 10 + (*p++ - '0');
            ++decimali;
            if (++quante > 15) return std::nullopt;
        }
    }
    if (p != fine || quante == 0) return std::nullopt;
    const double v = static_cast<double>(cifre) / Potenze[decimali];
    return negativo ? -v : v;
}

}  // namespace

double LeggiNumero(std::string_view testo, const Separatori& sep) {
    std::string_view t = testo;
    while (!t.empty() && SpazioBianco(t.front())) t.remove_prefix(1);
    while (!t.empty() && SpazioBianco(t.back())) t.remove_suffix(1);
    if (const std::optional<double> v = DecimaleSemplice(t, sep)) return *v;

    std::string c;  // the same number in the C form: [-]digits[.digits][e[-]digits]
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') c.push_back('-');
        ++i;
    }
    std::string intera, frazione;
    bool haCifre = Cifre(t, i, &intera);
    if (!sep.decimale.empty() && t.substr(i).starts_with(sep.decimale)) {
        i += sep.decimale.size();
        haCifre = Cifre(t, i, &frazione) || haCifre;
    }
    if (!haCifre) throw ErroreConversione(std::string(testo));
    c += intera.empty() ? "0" : intera;
    if (!frazione.empty()) {
        c.push_back('.');
        c += frazione;
    }

    long long esponente = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativo = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negativo = t[i] == '-';
            ++i;
        }
        std::string cifreEsp;
        if (!Cifre(t, i, &cifreEsp)) throw ErroreConversione(std::string(testo));
        for (char k : cifreEsp) esponente = std::min(esponente * 10 + (k - '0'), 1000000000LL);
        if (negativo) esponente = -esponente;
        c.push_back('e');
        c += std::to_string(esponente);
    }
    if (i != t.size()) throw ErroreConversione(std::string(testo));

    double valore = 0.0;
    const auto res = DaCaratteri(c.data(), c.data() + c.size(), valore);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large is not a number the program can use; too small reads as zero.
        const auto primaNonZero = intera.find_first_not_of('0');
        long long ordine = 0;
        if (primaNonZero != std::string::npos) {
            ordine = static_cast<long long>(intera.size() - primaNonZero);
        } else {
            const auto k = frazione.find_first_not_of('0');
            ordine = k == std::string::npos ? -1000000000LL : -static_cast<long long>(k);
        }
        if (ordine + esponente > 0) throw ErroreConversione(std::string(testo));
        return c.front() == '-' ? -0.0 : 0.0;
    }
    if (res.ec != std::errc() || !std::isfinite(valore)) throw ErroreConversione(std::string(testo));
    return valore;
}

}  // namespace velmor
