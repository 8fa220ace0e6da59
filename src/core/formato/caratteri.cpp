// Doubles to and from text: the C++ library's forms, or the C library's where it has none.
#include "core/formato/caratteri.h"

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

// The C library reads and writes with the locale's decimal point.
std::string Punto() { return std::localeconv()->decimal_point; }

// The digits and exponent of printf's "%.Ne" text.
Cifre DaTestoE(const char* testo) {
    Cifre c;
    const char* p = testo;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') c.cifre.push_back(*p);
    if (*p == 'e') c.esponente = std::atoi(p + 1);
    return c;
}

std::string TestoE(const Cifre& c) {
    std::string t(1, c.cifre[0]);
    if (c.cifre.size() > 1) t += Punto() + c.cifre.substr(1);
    return t + 'e' + std::to_string(c.esponente);
}

// The digits (at most 17) as an integer.
std::uint64_t Intero(const std::string& cifre) {
    std::uint64_t m = 0;
    for (char c : cifre) m = m * 10 + static_cast<std::uint64_t>(c - '0');
    return m;
}

__extension__ typedef unsigned __int128 Intero128;

// The sign of x·2^a − y·2^b.
int Confronta(Intero128 x, int a, Intero128 y, int b) {
    if (a < b) return -Confronta(y, b, x, a);
    if (x == 0) return y == 0 ? 0 : -1;
    const int d = a - b;
    if (d >= 128 || x > (~Intero128{0} >> d)) return 1;
    const Intero128 s = x << d;
    return s < y ? -1 : (s > y ? 1 : 0);
}

// Whether the digits read back as valore (finite, > 0): whether cifre × 10^k lies between the
// midpoints to the neighbouring doubles, a midpoint itself when the value's significand is even
// (ties go to even). Exact in 128-bit integers for |k| <= 27 (the digits times 5^27 fit); beyond,
// strtod.
bool Rilegge(const Cifre& c, double valore) {
    const int n = static_cast<int>(c.cifre.size());
    const int k = c.esponente - (n - 1);  // the text's value = cifre × 10^k
    if (k < -27 || k > 27) return std::strtod(TestoE(c).c_str(), nullptr) == valore;
    std::uint64_t bit;
    std::memcpy(&bit, &valore, sizeof bit);
    const int esponente = static_cast<int>(bit >> 52);
    const std::uint64_t frazione = bit & ((std::uint64_t{1} << 52) - 1);
    // valore = M·2^q; the midpoints are (4M ± 2)·2^(q−2), the one below (4M − 1)·2^(q−2) at a
    // power of two, where the gap below is half the gap above.
    const std::uint64_t M = esponente ? frazione | (std::uint64_t{1} << 52) : frazione;
    const int q = esponente ? esponente - 1075 : -1074;
    const std::uint64_t alto = 4 * M + 2;
    const std::uint64_t basso = frazione == 0 && esponente > 1 ? 4 * M - 1 : 4 * M - 2;
    Intero128 cinque = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) cinque *= 5;
    const Intero128 m = Intero(c.cifre);
    // cifre·5^k·2^k against B·2^(q−2), or for k < 0 cifre against B·5^−k·2^(q−2−k).
    const auto rispetto = [&](std::uint64_t B) {
        return k >= 0 ? Confronta(m * cinque, k, B, q - 2) : Confronta(m, 0, B * cinque, q - 2 - k);
    };
    const bool pari = M % 2 == 0;
    const int sopra = rispetto(alto), sotto = rispetto(basso);
    return (sopra < 0 || (pari && sopra == 0)) && (sotto > 0 || (pari && sotto == 0));
}

// printf's 17 digits of valore, whose exponent is the value's own.
Cifre Diciassette(double valore) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", valore);
    return DaTestoE(buf);
}

// printf's N digits (N < 17), rounded from its 17: those are within half a unit of their 17th
// digit, so they round to N digits as the value does, unless what they drop is exactly a half;
// then printf itself.
Cifre Arrotondate(double valore, const Cifre& diciassette, int n) {
    const std::string& d = diciassette.cifre;
    const char primo = d[static_cast<std::size_t>(n)];
    const bool oltre = d.find_first_not_of('0', static_cast<std::size_t>(n) + 1) != std::string::npos;
    if (primo == '5' && !oltre) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", n - 1, valore);
        return DaTestoE(buf);
    }
    Cifre c{d.substr(0, static_cast<std::size_t>(n)), diciassette.esponente};
    if (primo > '5' || (primo == '5' && oltre)) {
        std::uint64_t m = Intero(c.cifre) + 1;
        std::uint64_t potenza = 1;
        for (int i = 1; i < n; ++i) potenza *= 10;
        if (m == potenza * 10) {
            m = potenza;
            ++c.esponente;
        }
        c.cifre = std::to_string(m);
    }
    return c;
}

// Whether the candidate lies below the value: its digits against the value's 17 (it is never equal
// to them when it fails to read back, since those do read back).
bool Sotto(const Cifre& c, const Cifre& diciassette) {
    if (c.esponente != diciassette.esponente) return c.esponente < diciassette.esponente;
    return c.cifre + std::string(diciassette.cifre.size() - c.cifre.size(), '0') < diciassette.cifre;
}

// The N digits nearest to valore that read back as it, if any: printf rounds correctly to the
// nearest N digits; when those miss, the only other N-digit candidate that can read back is the
// next one on the far side of the value. Seventeen correctly rounded digits always read back.
bool CifreCheRileggono(double valore, const Cifre& diciassette, int n, Cifre& c) {
    c = n == 17 ? diciassette : Arrotondate(valore, diciassette, n);
    if (n < 17 && !Rilegge(c, valore)) {
        std::uint64_t m = Intero(c.cifre);
        std::uint64_t potenza = 1;
        for (int i = 1; i < n; ++i) potenza *= 10;
        // The candidate is below the value when the value's digits went up from it.
        const bool sotto = Sotto(c, diciassette);
        if (sotto) {
            if (++m == potenza * 10) {
                m = potenza;
                ++c.esponente;
            }
        } else if (m-- == potenza) {
            m = potenza * 10 - 1;
            --c.esponente;
        }
        c.cifre = std::to_string(m);
        if (!Rilegge(c, valore)) return false;
    }
    while (c.cifre.size() > 1 && c.cifre.back() == '0') c.cifre.pop_back();
    return true;
}

// The shortest digits that read back as valore (finite, > 0); of two, the nearer. When N digits
// can, N + 1 can too, so the shortest N is found by bisection; 17 always can.
Cifre PiuCorte(double valore) {
    const Cifre diciassette = Diciassette(valore);
    Cifre migliore;
    CifreCheRileggono(valore, diciassette, 17, migliore);
    int basso = 1, alto = 17;  // alto reads back
    while (basso < alto) {
        const int n = (basso + alto) / 2;
        Cifre c;
        if (CifreCheRileggono(valore, diciassette, n, c)) {
            alto = n;
            migliore = std::move(c);
        } else {
            basso = n + 1;
        }
    }
    return migliore;
}

std::string Scientifica(const Cifre& c) {
    std::string t(1, c.cifre[0]);
    if (c.cifre.size() > 1) t += '.' + c.cifre.substr(1);
    t += c.esponente < 0 ? "e-" : "e+";
    const int e = std::abs(c.esponente);
    if (e < 10) t += '0';
    return t + std::to_string(e);
}

// Fixed notation of the same digits; an integer beyond them is written exactly, as the C++
// library does.
std::string Fissa(const Cifre& c, double assoluto) {
    const int punto = c.esponente + 1;
    const int n = static_cast<int>(c.cifre.size());
    if (punto <= 0) return "0." + std::string(static_cast<std::size_t>(-punto), '0') + c.cifre;
    if (punto >= n) {
        // An integer: below 2^64 exactly as the machine's integers write it.
        if (assoluto < 18446744073709551616.0) return std::to_string(static_cast<std::uint64_t>(assoluto));
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", assoluto);
        return buf;
    }
    return c.cifre.substr(0, static_cast<std::size_t>(punto)) + '.' + c.cifre.substr(static_cast<std::size_t>(punto));
}

std::to_chars_result Copia(char* primo, char* ultimo, const std::string& testo) {
    if (ultimo - primo < static_cast<std::ptrdiff_t>(testo.size())) return {ultimo, std::errc::value_too_large};
    std::memcpy(primo, testo.data(), testo.size());
    return {primo + testo.size(), std::errc()};
}

std::to_chars_result Scrivi(char* primo, char* ultimo, double valore, bool scientifica) {
    std::string testo = std::signbit(valore) ? "-" : "";
    const double assoluto = std::fabs(valore);
    if (std::isnan(valore)) {
        testo += "nan";
    } else if (std::isinf(valore)) {
        testo += "inf";
    } else if (assoluto == 0.0) {
        testo += scientifica ? "0e+00" : "0";
    } else {
        const Cifre c = PiuCorte(assoluto);
        const std::string s = Scientifica(c);
        if (scientifica) {
            testo += s;
        } else {
            // The shorter of the two; fixed on a tie.
            const std::string f = Fissa(c, assoluto);
            testo += f.size() <= s.size() ? f : s;
        }
    }
    return Copia(primo, ultimo, testo);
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
