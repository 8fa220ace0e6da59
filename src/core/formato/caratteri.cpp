// Doubles to and from text: the C++ library's forms, or the C library's where it has none.
#include "core/formato/caratteri.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace velmor {

#if VELMOR_CHARCONV_DOUBLE
std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore) {
    return std::to_chars(primo, ultimo, valore);
}
std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore, std::chars_format formato) {
    return std::to_chars(primo, ultimo, valore, formato);
}
std::from_chars_result DaCaratteri(const char* primo, const char* ultimo, double& valore) {
    return std::from_chars(primo, ultimo, valore);
}
#else
std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore) {
    return riserva::ACaratteri(primo, ultimo, valore);
}
std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore, std::chars_format formato) {
    return riserva::ACaratteri(primo, ultimo, valore, formato);
}
std::from_chars_result DaCaratteri(const char* primo, const char* ultimo, double& valore) {
    return riserva::DaCaratteri(primo, ultimo, valore);
}
#endif

namespace riserva {

namespace {

// |value| = c.d1d2... × 10^esponente, cifre = "cd1d2...", no trailing zeros.
struct Cifre {
    std::string cifre;
    int esponente = 0;
};

// The C library reads with the locale's decimal point.
std::string Punto() { return std::localeconv()->decimal_point; }

// A non-negative integer of up to 40 × 32 bits, enough for a double's exact ratios: a value and
// its gaps scaled by a power of ten reach about 2^1090.
class Grande {
public:
    explicit Grande(std::uint64_t v) {
        while (v) {
            c_[n_++] = static_cast<std::uint32_t>(v);
            v >>= 32;
        }
    }
    // Only the words in use are copied (the rest is never read).
    Grande(const Grande& a) : n_(a.n_) { std::copy(a.c_, a.c_ + a.n_, c_); }
    Grande& operator=(const Grande& a) {
        n_ = a.n_;
        std::copy(a.c_, a.c_ + a.n_, c_);
        return *this;
    }
    void Per(std::uint32_t m) {
        std::uint64_t riporto = 0;
        for (int i = 0; i < n_; ++i) {
            const std::uint64_t t = std::uint64_t{c_[i]} * m + riporto;
            c_[i] = static_cast<std::uint32_t>(t);
            riporto = t >> 32;
        }
        if (riporto) c_[n_++] = static_cast<std::uint32_t>(riporto);
    }
    void PerDieciAlla(int e) {
        for (; e >= 9; e -= 9) Per(1000000000);
        static constexpr std::uint32_t potenze[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        if (e > 0) Per(potenze[e]);
    }
    void PerDueAlla(int e) {
        if (!n_ || !e) return;
        const int parole = e / 32, bit = e % 32;
        if (bit) {
            std::uint32_t riporto = 0;
            for (int i = 0; i < n_; ++i) {
                const std::uint32_t v = c_[i];
                c_[i] = (v << bit) | riporto;
                riporto = v >> (32 - bit);
            }
            if (riporto) c_[n_++] = riporto;
        }
        if (parole) {
            for (int i = n_ - 1; i >= 0; --i) c_[i + parole] = c_[i];
            for (int i = 0; i < parole; ++i) c_[i] = 0;
            n_ += parole;
        }
    }
    void Aggiungi(const Grande& a) {
        std::uint64_t riporto = 0;
        const int n = std::max(n_, a.n_);
        for (int i = 0; i < n; ++i) {
            const std::uint64_t t = std::uint64_t{i < n_ ? c_[i] : 0u} + (i < a.n_ ? a.c_[i] : 0u) + riporto;
            c_[i] = static_cast<std::uint32_t>(t);
            riporto = t >> 32;
        }
        n_ = n;
        if (riporto) c_[n_++] = static_cast<std::uint32_t>(riporto);
    }
    // Only for a no larger than this.
    void Togli(const Grande& a) {
        std::int64_t prestito = 0;
        for (int i = 0; i < n_; ++i) {
            const std::int64_t t = std::int64_t{c_[i]} - (i < a.n_ ? a.c_[i] : 0u) - prestito;
            prestito = t < 0;
            c_[i] = static_cast<std::uint32_t>(t + (prestito << 32));
        }
        while (n_ && !c_[n_ - 1]) --n_;
    }
    friend int Confronta(const Grande& a, const Grande& b) {
        if (a.n_ != b.n_) return a.n_ < b.n_ ? -1 : 1;
        for (int i = a.n_ - 1; i >= 0; --i)
            if (a.c_[i] != b.c_[i]) return a.c_[i] < b.c_[i] ? -1 : 1;
        return 0;
    }
    friend int ConfrontaSomma(const Grande& a, const Grande& b, const Grande& c) {
        Grande s = a;
        s.Aggiungi(b);
        return Confronta(s, c);
    }

private:
    std::uint32_t c_[40];  // the low word first; the words from n_ on are not kept
    int n_ = 0;
};

// The same operations on a 128-bit integer, for the values whose ratios fit in one (about
// 1e-21 to 1e36, where the program's numbers lie).
__extension__ typedef unsigned __int128 Intero128;
// Ten times in 64-bit halves: WebAssembly has no 128-bit product, and the compiler would make
// one of shifts and sums.
void PerDieci(Intero128& x) {
    const auto basso = static_cast<std::uint64_t>(x), alto = static_cast<std::uint64_t>(x >> 64);
    const std::uint64_t a = (basso & 0xffffffffu) * 10, b = (basso >> 32) * 10;  // 10·basso = a + b·2^32
    const std::uint64_t nuovo = a + (b << 32);
    x = (Intero128{alto * 10 + (b >> 32) + (nuovo < a)} << 64) | nuovo;
}
void Raddoppia(Intero128& x) { x <<= 1; }
void PerDieciAlla(Intero128& x, int e) {
    for (; e > 0; --e) PerDieci(x);
}
void PerDueAlla(Intero128& x, int e) { x <<= e; }
void Togli(Intero128& x, const Intero128& a) { x -= a; }
int Confronta(const Intero128& a, const Intero128& b) { return a < b ? -1 : (a > b ? 1 : 0); }
int ConfrontaSomma(const Intero128& a, const Intero128& b, const Intero128& c) { return Confronta(a + b, c); }
void PerDieci(Grande& x) { x.Per(10); }
void Raddoppia(Grande& x) { x.PerDueAlla(1); }
void PerDieciAlla(Grande& x, int e) { x.PerDieciAlla(e); }
void PerDueAlla(Grande& x, int e) { x.PerDueAlla(e); }
void Togli(Grande& x, const Grande& a) { x.Togli(a); }

// The free-format digit generation of Steele and White, as Burger and Dybvig give it, in exact
// integers: the value f·2^e = r/s, its neighbours' midpoints (r ± m)/s, scaled by 10^k so that
// the value plus its upper half-gap lies just below 1; then each digit is the next digit of r/s,
// and the digits stop as soon as the text lies within the half-gaps (their ends included when
// the significand is even: a tie reads back to the even significand); the last digit is the
// nearer of two, of two as near the even. Every number stays below 32 times s.
template <class N>
Cifre Genera(std::uint64_t f, int e, bool confine, int k) {
    const bool pari = f % 2 == 0;
    N r(f), s(1), alto(1), basso(1);
    // At a power of two the gap below is half the gap above.
    PerDueAlla(r, confine ? 2 : 1);
    PerDueAlla(s, confine ? 2 : 1);
    if (confine) PerDueAlla(alto, 1);
    if (e >= 0) {
        PerDueAlla(r, e);
        PerDueAlla(alto, e);
        PerDueAlla(basso, e);
    } else {
        PerDueAlla(s, -e);
    }
    if (k >= 0) {
        PerDieciAlla(s, k);
    } else {
        PerDieciAlla(r, -k);
        PerDieciAlla(alto, -k);
        PerDieciAlla(basso, -k);
    }
    // Over the top: the estimate of k was one short.
    const auto sopra = [&] {
        const int c = ConfrontaSomma(r, alto, s);
        return pari ? c >= 0 : c > 0;
    };
    while (sopra()) {
        PerDieci(s);
        ++k;
    }
    Cifre c;
    c.esponente = k - 1;
    for (;;) {
        PerDieci(r);
        PerDieci(alto);
        PerDieci(basso);
        char d = '0';
        while (Confronta(r, s) >= 0) {
            Togli(r, s);
            ++d;
        }
        const int b = Confronta(r, basso);
        const bool giu = pari ? b <= 0 : b < 0;
        const bool su = sopra();
        if (!giu && !su) {
            c.cifre.push_back(d);
            continue;
        }
        if (giu && su) {
            N doppio = r;
            Raddoppia(doppio);
            const int m = Confronta(doppio, s);
            if (m > 0 || (m == 0 && (d - '0') % 2 == 1)) ++d;
        } else if (su) {
            ++d;
        }
        c.cifre.push_back(d);
        return c;
    }
}

// The shortest digits that read back as valore (finite, > 0); of two, the nearer; of two as near,
// the even.
Cifre PiuCorte(double valore) {
    std::uint64_t bit;
    std::memcpy(&bit, &valore, sizeof bit);
    const int esponente = static_cast<int>(bit >> 52);
    const std::uint64_t frazione = bit & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t f = esponente ? frazione | (std::uint64_t{1} << 52) : frazione;
    const int e = esponente ? esponente - 1075 : -1074;
    const bool confine = frazione == 0 && esponente > 1;
    const int k = static_cast<int>(std::ceil(std::log10(valore) - 1e-10));
    // s's bits, before the estimate of k is put right: 32 times s, once more ten times, must fit.
    const int bitS = 2 + (e < 0 ? -e : 0) + (k > 0 ? (k * 3322 + 999) / 1000 : 0);
    Cifre c = bitS <= 118 ? Genera<Intero128>(f, e, confine, k) : Genera<Grande>(f, e, confine, k);
    // A last digit carried to ten (not reached when k is right, kept for safety).
    while (c.cifre.back() > '9') {
        c.cifre.pop_back();
        if (c.cifre.empty()) {
            c.cifre = "1";
            ++c.esponente;
            break;
        }
        ++c.cifre.back();
    }
    while (c.cifre.size() > 1 && c.cifre.back() == '0') c.cifre.pop_back();
    return c;
}

// The scientific form of the digits at p (at most 24 characters); its end.
char* Scientifica(const Cifre& c, char* p) {
    *p++ = c.cifre[0];
    if (c.cifre.size() > 1) {
        *p++ = '.';
        p = std::copy(c.cifre.begin() + 1, c.cifre.end(), p);
    }
    *p++ = 'e';
    *p++ = c.esponente < 0 ? '-' : '+';
    const int e = std::abs(c.esponente);
    if (e < 10) *p++ = '0';
    return std::to_chars(p, p + 3, e).ptr;
}

// Fixed notation of the same digits at p, if it takes at most `al_piu` characters (else
// nullptr); its end. An integer beyond the digits is written exactly, as the C++ library does.
char* Fissa(const Cifre& c, double assoluto, char* p, int al_piu) {
    const int punto = c.esponente + 1;
    const int n = static_cast<int>(c.cifre.size());
    if (punto <= 0) {
        if (2 - punto + n > al_piu) return nullptr;
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -punto, '0');
        return std::copy(c.cifre.begin(), c.cifre.end(), p);
    }
    if (punto >= n) {
        if (punto > al_piu) return nullptr;
        // An integer: below 2^64 exactly as the machine's integers write it.
        if (assoluto < 18446744073709551616.0) return std::to_chars(p, p + 20, static_cast<std::uint64_t>(assoluto)).ptr;
        char buf[400];
        const int scritti = std::snprintf(buf, sizeof buf, "%.0f", assoluto);
        return std::copy(buf, buf + scritti, p);
    }
    if (n + 1 > al_piu) return nullptr;
    p = std::copy(c.cifre.begin(), c.cifre.begin() + punto, p);
    *p++ = '.';
    return std::copy(c.cifre.begin() + punto, c.cifre.end(), p);
}

std::to_chars_result Copia(char* primo, char* ultimo, const char* testo, const char* fine) {
    if (ultimo - primo < fine - testo) return {ultimo, std::errc::value_too_large};
    return {std::copy(testo, fine, primo), std::errc()};
}

std::to_chars_result Scrivi(char* primo, char* ultimo, double valore, bool scientifica) {
    char testo[32];
    char* p = testo;
    if (std::signbit(valore)) *p++ = '-';
    const double assoluto = std::fabs(valore);
    const auto parola = [&](const char* s) {
        while (*s) *p++ = *s++;
    };
    if (std::isnan(valore)) {
        parola("nan");
    } else if (std::isinf(valore)) {
        parola("inf");
    } else if (assoluto == 0.0) {
        parola(scientifica ? "0e+00" : "0");
    } else {
        const Cifre c = PiuCorte(assoluto);
        char s[32];
        const char* fine = Scientifica(c, s);
        // Plain: the shorter of the two forms, fixed on a tie.
        if (!scientifica) {
            char* f = Fissa(c, assoluto, p, static_cast<int>(fine - s));
            if (f) return Copia(primo, ultimo, testo, f);
        }
        p = std::copy(static_cast<const char*>(s), fine, p);
    }
    return Copia(primo, ultimo, testo, p);
}

}  // namespace

std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore) {
    return Scrivi(primo, ultimo, valore, false);
}

std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore, std::chars_format formato) {
    return Scrivi(primo, ultimo, valore, formato == std::chars_format::scientific);
}

// [-]digits[.digits][(e|E)[+|-]digits], at least one digit before the exponent; an exponent
// without digits is not part of the number.
std::from_chars_result DaCaratteri(const char* primo, const char* ultimo, double& valore) {
    const char* p = primo;
    auto cifre = [&](const char* q) {
        while (q != ultimo && *q >= '0' && *q <= '9') ++q;
        return q;
    };
    if (p != ultimo && *p == '-') ++p;
    const char* fine = cifre(p);
    bool haCifre = fine != p;
    if (fine != ultimo && *fine == '.') {
        const char* dopo = cifre(fine + 1);
        haCifre = haCifre || dopo != fine + 1;
        if (haCifre) fine = dopo;
    }
    if (!haCifre) return {primo, std::errc::invalid_argument};
    if (fine != ultimo && (*fine == 'e' || *fine == 'E')) {
        const char* q = fine + 1;
        if (q != ultimo && (*q == '+' || *q == '-')) ++q;
        const char* dopo = cifre(q);
        if (dopo != q) fine = dopo;
    }
    std::string testo;
    for (const char* q = primo; q != fine; ++q) {
        if (*q == '.') testo += Punto();
        else testo.push_back(*q);
    }
    errno = 0;
    const double letto = std::strtod(testo.c_str(), nullptr);
    // Too large, or so small that nothing but zero is left: out of range, as the C++ library says.
    if (errno == ERANGE && (letto == 0.0 || std::isinf(letto))) return {fine, std::errc::result_out_of_range};
    valore = letto;
    return {fine, std::errc()};
}

}  // namespace riserva

}  // namespace velmor
