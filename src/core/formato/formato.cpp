// Number forms, done on the shortest decimal digits of the value, with shortcuts for the ordinary
// values that give the same text; the separators of the user's locale.
#include "core/formato/formato.h"

#include "core/formato/caratteri.h"
#include "core/formato/forme_complete.h"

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
    void prependi(char c) {
        for (std::size_t i = n_; i > 0; --i) c_[i] = c_[i - 1];
        c_[0] = c;
        ++n_;
    }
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
    std::from_chars(testo.data() + e + 1 + (testo[e + 1] == '+' ? 1 : 0), testo.data() + testo.size(),
                    esponente);
    x.punto = esponente + 1;
    while (!x.cifre.empty() && x.cifre.back() == '0') x.cifre.pop_back();
    return x;
}

// Round half away from zero, keeping digits down to 10^-decimali (decimali may be negative).
void Arrotonda(Decimale& x, int decimali) {
    const int tenute = x.punto + decimali;
    if (tenute >= static_cast<int>(x.cifre.size())) return;
    if (tenute < 0) {
        x.cifre.clear();
        return;
    }
    const bool su = x.cifre[static_cast<std::size_t>(tenute)] >= '5';
    x.cifre.resize(static_cast<std::size_t>(tenute));
    if (su) {
        int i = tenute - 1;
        while (i >= 0 && x.cifre[static_cast<std::size_t>(i)] == '9') {
            x.cifre[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            x.cifre.prependi('1');
            x.punto += 1;
        } else {
            x.cifre[static_cast<std::size_t>(i)] += 1;
        }
    }
    while (!x.cifre.empty() && x.cifre.back() == '0') x.cifre.pop_back();
}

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
        if (i > 0 && (n - i) % 3 == 0) s += migliaia;
        s.push_back(Cifra(x, i));
    }
}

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
    if (n <= 1) return {};
    char u[64];
    const int m = WideCharToMultiByte(CP_UTF8, 0, w, n - 1, u, sizeof u, nullptr, nullptr);
    return m > 0 ? std::string(u, static_cast<std::size_t>(m)) : std::string();
}

}  // namespace

Separatori SeparatoriDiSistema() {
    Separatori sep{ImpostazioneLocale(LOCALE_SDECIMAL), ImpostazioneLocale(LOCALE_STHOUSAND)};
    if (sep.decimale.empty() || sep.decimale == sep.migliaia || !Utf8Valido(sep.decimale.c_str()) ||
        !Utf8Valido(sep.migliaia.c_str()))
        return SeparatoriItaliani();
    return sep;
}

#else

Separatori SeparatoriDiSistema() {
    const char* nome = nullptr;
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
    Separatori sep{nl_langinfo_l(RADIXCHAR, loc), nl_langinfo_l(THOUSEP, loc)};
    freelocale(loc);
    if (sep.decimale.empty() || sep.decimale == sep.migliaia || !Utf8Valido(sep.decimale.c_str()) ||
        !Utf8Valido(sep.migliaia.c_str()))
        return SeparatoriItaliani();
    return sep;
}

#endif

std::string dettaglio::FormaGeneraleCompleta(double valore, const Separatori& sep) {
    if (!std::isfinite(valore)) return NonFinito(valore);
    Decimale x = Scomponi(valore);
    if (x.cifre.empty()) return "0";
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

std::string dettaglio::FormaRaggruppataCompleta(double valore, int p, int d, const Separatori& sep) {
    if (!std::isfinite(valore)) return NonFinito(valore);
    p = std::max(p, 1);
    d = std::max(d, 0);
    Decimale x = Scomponi(valore);
    if (!x.cifre.empty()) Arrotonda(x, std::min(d, p - x.punto));
    if (x.cifre.empty()) x.negativo = false;
    if (!x.cifre.empty() && x.punto > p) return Scientifica(x, d, sep);
    std::string s = x.negativo ? "-" : "";
    AggiungiRaggruppata(s, x, sep.migliaia);
    if (d > 0) {
        s += sep.decimale;
        for (int i = 0; i < d; ++i) s.push_back(Cifra(x, x.punto + i));
    }
    return s;
}

namespace {

constexpr double Potenze10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t Potenze10Intere[] = {1ULL,
                                             10ULL,
                                             100ULL,
                                             1000ULL,
                                             10000ULL,
                                             100000ULL,
                                             1000000ULL,
                                             10000000ULL,
                                             100000000ULL,
                                             1000000000ULL,
                                             10000000000ULL,
                                             100000000000ULL,
                                             1000000000000ULL,
                                             10000000000000ULL,
                                             100000000000000ULL,
                                             1000000000000000ULL,
                                             10000000000000000ULL,
                                             100000000000000000ULL,
                                             1000000000000000000ULL,
                                             10000000000000000000ULL};

// A value whose shortest digits are 15 at most: |value| = n × 10^-s, 10^14 <= n <= 10^15.
struct Breve {
    std::uint64_t n = 0;
    int s = 0;
};

// The binary exponent of a finite, nonzero, normal double.
int EsponenteBinario(double a) {
    std::uint64_t bit = 0;
    std::memcpy(&bit, &a, sizeof bit);
    return static_cast<int>((bit >> 52) & 0x7FF) - 1023;
}

// s and t = a·10^s in [10^14, 10^15), for 10^-5 < a < 10^15: a scaled to 15 whole digits.
bool Scala(double a, int& s, double& t) {
    if (!(a > 1e-5 && a < 1e15)) return false;
    // floor(e·log10 2) for the binary exponent e: a's own power of ten, or one less.
    const int dieci = (EsponenteBinario(a) * 78913) >> 18;
    s = 14 - dieci;
    t = a * Potenze10[s];
    if (t >= 1e15) t = a * Potenze10[--s];
    return s >= 0 && s <= 19 && t >= 1e14 && t < 1e15;
}

// Whether 10^-5 < a < 10^15 has shortest digits of 15 at most, and which. With t = a·10^s in
// [10^14, 10^15), the decimals n·10^-s (n whole) lie more than 10^-15·a apart, more than four
// times the width of the interval of reals that read as a, so at most one of them reads as a.
// The shortest digits read as a, and when they number 15 at most they are one of those decimals
// (were they below 10^(14-s) while n·10^-s is not, the single digit 10^(14-s) between them would
// read as a too and be shorter still). And when n·10^-s reads as a, |t - n| < 1.5 ulp(t) <= 3/16,
// so the nearest whole number to the computed t is n. n and 10^s are exact doubles, so their
// quotient is the one rounding a reading of n·10^-s makes.
bool ScomponiBreve(double a, Breve& b) {
    int s = 0;
    double t = 0;
    if (!Scala(a, s, t)) return false;
    std::uint64_t n = static_cast<std::uint64_t>(t);
    if (t - static_cast<double>(n) >= 0.5) ++n;
    if (static_cast<double>(n) / Potenze10[s] != a) return false;
    b = {n, s};
    return true;
}

// The digits of n, least significant first, with zeros up to `almeno` of them; how many.
int CifreAlContrario(std::uint64_t n, char* c, int almeno) {
    int k = 0;
    do {
        c[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (k < almeno) c[k++] = '0';
    return k;
}

char* Copia(char* q, const std::string& testo) {
    if (testo.size() == 1) {
        *q = testo[0];
        return q + 1;
    }
    std::memcpy(q, testo.data(), testo.size());
    return q + testo.size();
}

// unita × 10^-d grouped, with exactly d decimals (d <= 22); nothing when more than p digits
// precede the decimal separator (the scientific form).
bool ScriviRaggruppata(std::string& s, bool negativo, std::uint64_t unita, int p, int d, const Separatori& sep) {
    char c[32];
    const int k = CifreAlContrario(unita, c, d + 1);
    const int intere = k - d;
    if (intere > p) return false;
    const bool meno = negativo && unita != 0;
    s.assign(static_cast<std::size_t>(k + (meno ? 1 : 0)) + (d > 0 ? sep.decimale.size() : 0) +
                 static_cast<std::size_t>((intere - 1) / 3) * sep.migliaia.size(),
             '\0');
    char* q = s.data();
    if (meno) *q++ = '-';
    for (int i = 0; i < intere; ++i) {
        if (i > 0 && (intere - i) % 3 == 0) q = Copia(q, sep.migliaia);
        *q++ = c[k - 1 - i];
    }
    if (d > 0) {
        q = Copia(q, sep.decimale);
        for (int i = d - 1; i >= 0; --i) *q++ = c[i];
    }
    return true;
}

// N(p, d) rounding the binary value itself to k decimals (k = d, or fewer where the whole digits
// leave fewer of the p): the shortest digits S lie within half an ulp of v, so they round to the
// same k decimals unless a half-way point (n + 1/2)·10^-k lies within half an ulp of v. With
// t = |v|·10^k, half an ulp of v times 10^k is below one ulp of t, and the computed t is within
// half an ulp of the exact one: a computed t farther than 1.5 ulp(t) from n + 1/2 leaves v and S
// on the same side of it. The margin taken, t·2^-50, is at least 4 ulp(t) (for a subnormal t it
// is less, but then t is far below 1/2). Below 2^52 the whole part of t and its fraction are exact.
// S has as many whole digits as v: the powers of ten that part them are exact doubles, which S
// does not pass.
bool RaggruppataDalBinario(std::string& s, double valore, int p, int d, const Separatori& sep) {
    if (d > 22 || p < d) return false;
    const double a = std::fabs(valore);
    int k = d;  // the decimals kept
    if (p - d <= 15 && !(a < Potenze10[p - d])) {
        // More than p - d whole digits (at least 1): p less their number.
        if (p > 15 || !(a < Potenze10[p])) return false;
        int intere = p - d + 1;
        while (a >= Potenze10[intere]) ++intere;
        k = p - intere;
        if (d - k > 4) return false;
    }
    const double t = a * Potenze10[k];
    if (!(t < 0x1p52)) return false;
    const std::uint64_t intera = static_cast<std::uint64_t>(t);
    const double scarto = t - static_cast<double>(intera) - 0.5;
    if (std::fabs(scarto) <= t * 0x1p-50) return false;
    const std::uint64_t unita = (intera + (scarto > 0 ? 1 : 0)) * Potenze10Intere[d - k];
    return ScriviRaggruppata(s, std::signbit(valore), unita, p, d, sep);
}

// N(p, d) on short digits, rounded half away from zero in whole numbers, as the full form rounds
// them: for the values the binary rounding leaves open, those on or near a half-way point.
bool RaggruppataDaBreve(std::string& s, double valore, int p, int d, const Separatori& sep) {
    Breve b;
    if (d > 22 || !ScomponiBreve(std::fabs(valore), b)) return false;
    const int punto = b.n == Potenze10Intere[15] ? 16 - b.s : 15 - b.s;
    if (punto > p - d) return false;
    std::uint64_t unita = 0;
    if (d >= b.s) {
        if (d - b.s > 4) return false;
        unita = b.n * Potenze10Intere[d - b.s];
    } else {
        const std::uint64_t q = Potenze10Intere[b.s - d];
        unita = b.n / q;
        const std::uint64_t resto = b.n % q;
        if (resto >= q - resto) ++unita;
    }
    return ScriviRaggruppata(s, std::signbit(valore), unita, p, d, sep);
}

// The general form between 10^-4 and 10^15: the value rounded half away from zero to 15
// significant digits, n·10^-s with t = |v|·10^s in [10^14, 10^15). The shortest digits S round to
// the same n unless a half-way point lies within half an ulp of v; half an ulp of v times 10^s is
// below one ulp of t, and the computed t is within half an ulp of the exact one, so a computed t
// farther than 1.5 ulp(t) from n + 1/2 leaves v and S on the same side (t's fraction and its
// distance from 1/2 are exact). S has the 15 - s whole digits of v, or is 10^(15-s) and rounds to
// it, as n does; at t = 10^14 itself S lies within 1/32 of it in t's units and, however many
// digits it has, rounds to it. No exponent, unless the rounding reaches 10^15; the decimals'
// trailing zeros are dropped.
bool GeneraleDalBinario(std::string& testo, double valore, const Separatori& sep) {
    const double a = std::fabs(valore);
    int s = 0;
    double t = 0;
    if (!(a >= 1e-4) || !Scala(a, s, t)) return false;
    const double ulp = t < 0x1p47 ? 0x1p-6 : t < 0x1p48 ? 0x1p-5 : t < 0x1p49 ? 0x1p-4 : 0x1p-3;
    std::uint64_t n = static_cast<std::uint64_t>(t);
    const double scarto = t - static_cast<double>(n) - 0.5;
    if (std::fabs(scarto) <= 1.5 * ulp) return false;
    if (scarto > 0) ++n;
    if (s == 0 && n == Potenze10Intere[15]) return false;  // rounded up to 10^15: the exponent form
    // The decimals' trailing zeros dropped, by halves.
    for (const int passo : {8, 4, 2, 1}) {
        if (s >= passo && n % Potenze10Intere[passo] == 0) {
            n /= Potenze10Intere[passo];
            s -= passo;
        }
    }
    char c[32];
    const int k = CifreAlContrario(n, c, s + 1);
    const bool meno = std::signbit(valore);
    testo.assign(static_cast<std::size_t>(k + (meno ? 1 : 0)) + (s > 0 ? sep.decimale.size() : 0), '\0');
    char* q = testo.data();
    if (meno) *q++ = '-';
    for (int i = k - 1; i >= s; --i) *q++ = c[i];
    if (s > 0) {
        q = Copia(q, sep.decimale);
        for (int i = s - 1; i >= 0; --i) *q++ = c[i];
    }
    return true;
}

}  // namespace

std::string FormaGenerale(double valore, const Separatori& sep) {
    std::string s;
    if (GeneraleDalBinario(s, valore, sep)) return s;
    return dettaglio::FormaGeneraleCompleta(valore, sep);
}

std::string FormaRaggruppata(double valore, int p, int d, const Separatori& sep) {
    p = std::max(p, 1);
    d = std::max(d, 0);
    std::string s;
    if (RaggruppataDalBinario(s, valore, p, d, sep)) return s;
    s.clear();
    if (RaggruppataDaBreve(s, valore, p, d, sep)) return s;
    return dettaglio::FormaRaggruppataCompleta(valore, p, d, sep);
}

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
