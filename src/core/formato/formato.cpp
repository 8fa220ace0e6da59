// Number forms, done on the shortest decimal digits of the value; the separators of the user's
// locale.
#include "core/formato/formato.h"

#include "core/formato/caratteri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace velmor {

namespace {

// The digits of a double's shortest form (17 at most, one more after a carry), held in place.
class Cifre17 {
public:
    bool empty() const { return n_ == 0; }
    std::size_t size() const { return n_; }
    char back() const { return c_[n_ - 1]; }
    void push_back(char c) { c_[n_++] = c; }
    void pop_back() { --n_; }
    void clear() { n_ = 0; }
    void resize(std::size_t n) { n_ = n; }  // only ever shorter
    char& operator[](std::size_t i) { return c_[i]; }
    char operator[](std::size_t i) const { return c_[i]; }
    // Makes room for a carry that has run past the first digit. The shift goes from the back so
    // that no digit is overwritten before it has been moved.
    void prependi(char c) {
        for (std::size_t i = n_; i > 0; --i) c_[i] = c_[i - 1];
        c_[0] = c;
        ++n_;
    }
    // The view points into this object's own array, so it must not outlive the object or be kept
    // across a change to the digits.
    std::string_view Testo(std::size_t da = 0) const { return {c_ + da, n_ - da}; }

private:
    char c_[32] = {};
    std::size_t n_ = 0;
};

// |value| = 0.cifre × 10^punto; no leading or trailing zeros in cifre; empty cifre is zero.
struct Decimale {
    bool negativo = false;
    Cifre17 cifre;
    int punto = 0;
};

// Takes finite values only. Zero comes back with no digits but keeps its sign, so -0.0 has
// negativo set and the callers decide whether to show it.
Decimale Scomponi(double valore) {
    Decimale x;
    x.negativo = std::signbit(valore);
    if (valore == 0.0) return x;
    char buf[64];
    // A whole number below 10^15: its own digits are the shortest (the doubles there are less than
    // one apart), read off the integer.
    if (std::fabs(valore) < 1e15 && valore == std::trunc(valore)) {
        const auto fine = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::fabs(valore))).ptr;
        for (const char* p = buf; p != fine; ++p) x.cifre.push_back(*p);
        // Taken before the trailing zeros go, because they still count towards the magnitude: 1200
        // gives punto 4 and then cifre "12".
        x.punto = static_cast<int>(fine - buf);
        while (!x.cifre.empty() && x.cifre.back() == '0') x.cifre.pop_back();
        return x;
    }
    auto res = ACaratteri(buf, buf + sizeof buf, std::fabs(valore), std::chars_format::scientific);
    std::string_view testo(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = testo.find('e');
    for (char c : testo.substr(0, e)) {
        if (c != '.') x.cifre.push_back(c);
    }
    int esponente = 0;
    // std::from_chars accepts a minus sign but not a plus, so a '+' is stepped over first.
    std::from_chars(testo.data() + e + 1 + (testo[e + 1] == '+' ? 1 : 0), testo.data() + testo.size(),
                    esponente);
    // The text has one digit before the point and Decimale has none, hence the one more: 1.5e-07
    // becomes cifre "15" with punto -6.
    x.punto = esponente + 1;
    while (!x.cifre.empty() && x.cifre.back() == '0') x.cifre.pop_back();
    return x;
}

// Round half away from zero, keeping digits down to 10^-decimali (decimali may be negative).
void Arrotonda(Decimale& x, int decimali) {
    // How many leading digits survive: 1234.5 has punto 4, so with decimali 0 four of its five
    // digits stay.
    const int tenute = x.punto + decimali;
    if (tenute >= static_cast<int>(x.cifre.size())) return;
    // The value is below a tenth of the rounding unit, so it becomes zero. With tenute exactly 0
    // the first digit still decides: 0.6 to no decimals goes on and becomes 1.
    if (tenute < 0) {
        x.cifre.clear();
        return;
    }
    // One digit settles it, as halves go up. Working on the shortest decimal digits makes 1.005 to
    // two decimals 1.01, although the double itself lies slightly below the half.
    const bool su = x.cifre[static_cast<std::size_t>(tenute)] >= '5';
    x.cifre.resize(static_cast<std::size_t>(tenute));
    if (su) {
        int i = tenute - 1;
        while (i >= 0 && x.cifre[static_cast<std::size_t>(i)] == '9') {
            x.cifre[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // All the kept digits were nines, or none was kept. 9.99 to one decimal passes through
        // "00" to "100" with punto 2, which is 10.
        if (i < 0) {
            x.cifre.prependi('1');
            x.punto += 1;
        } else {
            x.cifre[static_cast<std::size_t>(i)] += 1;
        }
    }
    while (!x.cifre.empty() && x.cifre.back() == '0') x.cifre.pop_back();
}

// Places outside the stored digits read as zero. This restores the stripped trailing zeros and,
// for negative indices, the zeros after the decimal point: 0.05 is "5" with punto -1.
char Cifra(const Decimale& x, int indice) {
    if (indice < 0 || indice >= static_cast<int>(x.cifre.size())) return '0';
    return x.cifre[static_cast<std::size_t>(indice)];
}

std::string ParteIntera(const Decimale& x) {
    if (x.punto <= 0) return "0";
    std::string s;
    for (int i = 0; i < x.punto; ++i) s.push_back(Cifra(x, i));
    return s;
}

// The whole part appended to s, its thousands grouped.
void AggiungiRaggruppata(std::string& s, const Decimale& x, const std::string& migliaia) {
    if (x.punto <= 0) {
        s += '0';
        return;
    }
    const int n = x.punto;
    for (int i = 0; i < n; ++i) {
        // n - i digits are still to be written, so a separator goes in where a multiple of three
        // remains: 1234567 is split before the 2 and before the 5.
        if (i > 0 && (n - i) % 3 == 0) s += migliaia;
        s.push_back(Cifra(x, i));
    }
}

// Needs at least one digit, so callers deal with zero first. The exponent has no plus sign and is
// padded with zeros to larghezzaEsponente, which is a minimum width.
std::string Scientifica(const Decimale& x, int larghezzaEsponente, const Separatori& sep) {
    std::string s = x.negativo ? "-" : "";
    s.push_back(x.cifre[0]);
    if (x.cifre.size() > 1) {
        s += sep.decimale;
        s += x.cifre.Testo(1);
    }
    const int esponente = x.punto - 1;
    s += 'E';
    if (esponente < 0) s += '-';
    std::string cifreEsp = std::to_string(std::abs(esponente));
    if (static_cast<int>(cifreEsp.size()) < larghezzaEsponente)
        cifreEsp.insert(0, static_cast<std::size_t>(larghezzaEsponente) - cifreEsp.size(), '0');
    return s + cifreEsp;
}

std::string NonFinito(double valore) {
    if (std::isnan(valore)) return "NAN";
    return valore < 0 ? "-INF" : "INF";
}

bool Utf8Valido(const char* s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        int seguito = 0;
        if (*p < 0x80) seguito = 0;
        else if ((*p >> 5) == 0x6) seguito = 1;
        else if ((*p >> 4) == 0xE) seguito = 2;
        else if ((*p >> 3) == 0x1E) seguito = 3;
        else return false;
        ++p;
        for (int k = 0; k < seguito; ++k, ++p) {
            // The terminating zero fails this test too, so a sequence cut short ends the scan
            // before it can run past the string.
            if ((*p >> 6) != 0x2) return false;
        }
    }
    return true;
}

}  // namespace

Separatori SeparatoriItaliani() { return Separatori{",", "."}; }

#ifdef _WIN32

namespace {

// One of the user's regional settings, in UTF-8; empty when Windows has none.
std::string ImpostazioneLocale(LCTYPE voce) {
    wchar_t w[16];
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, voce, w, 16);
    // The count includes the terminating null, so 1 means an empty setting and 0 a failure.
    if (n <= 1) return {};
    char u[64];
    const int m = WideCharToMultiByte(CP_UTF8, 0, w, n - 1, u, sizeof u, nullptr, nullptr);
    return m > 0 ? std::string(u, static_cast<std::size_t>(m)) : std::string();
}

}  // namespace

Separatori SeparatoriDiSistema() {
    Separatori sep{ImpostazioneLocale(LOCALE_SDECIMAL), ImpostazioneLocale(LOCALE_STHOUSAND)};
    // The two separators are replaced as a pair, never singly, so they always differ. An empty
    // thousands separator is accepted and simply leaves numbers ungrouped.
    if (sep.decimale.empty() || sep.decimale == sep.migliaia || !Utf8Valido(sep.decimale.c_str()) ||
        !Utf8Valido(sep.migliaia.c_str()))
        return SeparatoriItaliani();
    return sep;
}

#else

Separatori SeparatoriDiSistema() {
    const char* nome = nullptr;
    // The first variable that is set and not empty wins, in the POSIX order of precedence.
    for (const char* variabile : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(variabile);
        if (v && *v) {
            nome = v;
            break;
        }
    }
    if (!nome) return SeparatoriItaliani();
    const std::string_view n(nome);
    if (n == "C" || n == "POSIX" || n.starts_with("C.")) return SeparatoriItaliani();
    locale_t loc = newlocale(LC_NUMERIC_MASK, nome, static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) return SeparatoriItaliani();
    // The strings belong to the locale object, so they are copied before freelocale.
    Separatori sep{nl_langinfo_l(RADIXCHAR, loc), nl_langinfo_l(THOUSEP, loc)};
    freelocale(loc);
    if (sep.decimale.empty() || sep.decimale == sep.migliaia || !Utf8Valido(sep.decimale.c_str()) ||
        !Utf8Valido(sep.migliaia.c_str()))
        return SeparatoriItaliani();
    return sep;
}

#endif

std::string FormaGenerale(double valore, const Separatori& sep) {
    if (!std::isfinite(valore)) return NonFinito(valore);
    Decimale x = Scomponi(valore);
    if (x.cifre.empty()) return "0";
    // Keeps 15 significant digits, so 0.1 + 0.2 shows as 0.3. The choice of form comes afterwards
    // because a carry can raise punto: 999999999999999.9 becomes 1E15.
    Arrotonda(x, 15 - x.punto);
    if (x.punto <= -4 || x.punto >= 16) return Scientifica(x, 1, sep);
    std::string s = x.negativo ? "-" : "";
    s += ParteIntera(x);
    const int ultima = static_cast<int>(x.cifre.size());
    if (ultima > x.punto) {
        s += sep.decimale;
        for (int i = x.punto; i < ultima; ++i) s.push_back(Cifra(x, i));
    }
    return s;
}

std::string FormaRaggruppata(double valore, int p, int d, const Separatori& sep) {
    if (!std::isfinite(valore)) return NonFinito(valore);
    p = std::max(p, 1);
    d = std::max(d, 0);
    Decimale x = Scomponi(valore);
    // The stricter of d decimals and p significant digits applies. With p = 5 and d = 2, 1234.567
    // is rounded to 1234.6 and, in Italian form, padded to 1.234,60.
    if (!x.cifre.empty()) Arrotonda(x, std::min(d, p - x.punto));
    // A value rounded away to nothing loses its minus sign: -0.001 with two decimals gives 0,00.
    if (x.cifre.empty()) x.negativo = false;
    // More whole digits than p allows: here d sets the exponent's minimum width, so 1234567 with p
    // = 3 and d = 2 gives 1,23E06.
    if (!x.cifre.empty() && x.punto > p) return Scientifica(x, d, sep);
    std::string s = x.negativo ? "-" : "";
    AggiungiRaggruppata(s, x, sep.migliaia);
    if (d > 0) {
        s += sep.decimale;
        for (int i = 0; i < d; ++i) s.push_back(Cifra(x, x.punto + i));
    }
    return s;
}

// Nothing is rounded: the shortest round-trip text is kept, with only the decimal separator and
// the exponent letter changed. The exponent therefore keeps its plus sign, as in 1E+20, unlike in
// the other forms.
std::string FormaEsatta(double valore, const Separatori& sep) {
    if (!std::isfinite(valore)) return NonFinito(valore);
    char buf[64];
    const auto res = ACaratteri(buf, buf + sizeof buf, valore);
    std::string s;
    for (const char* p = buf; p != res.ptr; ++p) {
        if (*p == '.') s += sep.decimale;
        else s.push_back(*p == 'e' ? 'E' : *p);
    }
    return s;
}

}  // namespace velmor
