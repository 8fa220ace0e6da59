// The number forms' shortcuts give, for every double, p, d and separators, the text of the long way.
#include "core/formato/forme_complete.h"
#include "core/formato/formato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace velmor;

namespace {

const Separatori SeparatoriProva[] = {
    {",", "."}, {".", ","}, {",", "\u202f"}, {"\u066b", "\u066c"}, {",", ""}, {"dec", "'"},
};

constexpr double Dieci[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double DaBit(std::uint64_t bit) {
    double v = 0;
    std::memcpy(&v, &bit, sizeof v);
    return v;
}

double Passi(double v, int ulp) {
    for (; ulp > 0; --ulp) v = std::nextafter(v, std::numeric_limits<double>::infinity());
    for (; ulp < 0; ++ulp) v = std::nextafter(v, -std::numeric_limits<double>::infinity());
    return v;
}

// Collects the disagreements, the first few of them shown.
class Confronto {
public:
    void Raggruppata(double v, int p, int d, const Separatori& sep) {
        ++fatti_;
        const std::string rapida = FormaRaggruppata(v, p, d, sep);
        const std::string completa = dettaglio::FormaRaggruppataCompleta(v, p, d, sep);
        if (rapida != completa) Annota("N(" + std::to_string(p) + "," + std::to_string(d) + ")", v, sep, rapida, completa);
    }
    // N(p, d) for every p from 0 to 16, in turn through the separators.
    void Raggruppate(double v, int d) {
        for (int p = 0; p <= 16; ++p) Raggruppata(v, p, d, SeparatoriProva[(p + d) % std::size(SeparatoriProva)]);
    }
    void Generale(double v, const Separatori& sep) {
        ++fatti_;
        const std::string rapida = FormaGenerale(v, sep);
        const std::string completa = dettaglio::FormaGeneraleCompleta(v, sep);
        if (rapida != completa) Annota("G", v, sep, rapida, completa);
    }
    void Generali(double v) {
        Generale(v, SeparatoriProva[0]);
        Generale(-v, SeparatoriProva[3]);
    }
    std::string Diverse() const { return diverse_.str(); }
    long Fatti() const { return fatti_; }

private:
    void Annota(const std::string& forma, double v, const Separatori& sep, const std::string& rapida,
                const std::string& completa) {
        if (++errori_ > 10) return;
        std::uint64_t bit = 0;
        std::memcpy(&bit, &v, sizeof bit);
        diverse_ << forma << " of 0x" << std::hex << bit << std::dec << " (" << v << ") with '" << sep.decimale
                 << "' '" << sep.migliaia << "': " << rapida << " instead of " << completa << "\n";
    }
    std::ostringstream diverse_;
    long fatti_ = 0;
    int errori_ = 0;
};

TEST(FormeRapide, SpecialValuesAndClamps) {
    Confronto c;
    const double speciali[] = {0.0,
                               -0.0,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               Passi(std::numeric_limits<double>::min(), -1),
                               std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::epsilon(),
                               0x1p52,
                               Passi(0x1p52, -1),
                               0x1p53,
                               1e-300,
                               -3.2e-5,
                               1e300};
    for (double v : speciali) {
        for (int p = -2; p <= 18; ++p)
            for (int d = -2; d <= 24; ++d)
                for (const Separatori& sep : SeparatoriProva) c.Raggruppata(v, p, d, sep);
        for (const Separatori& sep : SeparatoriProva) c.Generale(v, sep);
    }
    EXPECT_EQ(c.Diverse(), "");
}

// Every half-way point (k + 1/2)·10^-d and every grid point k·10^-d as the nearest double and its
// neighbours up to two ulps away, for small k and for k of every length; rounded to d decimals
// whether d or more are shown.
TEST(FormeRapide, GroupedNearHalfWayAndGridPoints) {
    Confronto c;
    std::mt19937_64 gen(15122026);
    for (int d = 0; d <= 8; ++d) {
        std::vector<double> k;
        for (int i = 0; i < 600; ++i) k.push_back(i);
        for (int cifre = 4; cifre <= 15; ++cifre)
            for (int i = 0; i < 30; ++i) k.push_back(std::floor(Dieci[cifre - 1] * (1 + 9 * std::ldexp(double(gen() >> 11), -53))));
        for (double n : k) {
            for (double centro : {(2 * n + 1) / (2 * Dieci[d]), n / Dieci[d]}) {
                for (int ulp = -2; ulp <= 2; ++ulp) {
                    const double v = Passi(centro, ulp);
                    const int p = d + 1 + static_cast<int>(gen() % 14);
                    const Separatori& sep = SeparatoriProva[gen() % std::size(SeparatoriProva)];
                    c.Raggruppata(v, p, d, sep);
                    c.Raggruppata(-v, 6, d, sep);
                    c.Raggruppata(v, 6, 2, sep);
                    // The same point where the whole digits leave only d of more decimals.
                    int intere = 1;
                    while (intere < 16 && v >= Dieci[intere]) ++intere;
                    if (v >= 1 && intere + d <= 16) c.Raggruppata(v, intere + d, d + 1 + static_cast<int>(gen() % 3), sep);
                }
            }
        }
    }
    EXPECT_EQ(c.Diverse(), "") << c.Fatti() << " compared";
}

// Around 10^(p-d), where fewer decimals are kept, around 10^p, where the form turns scientific,
// and on carries such as 999.995 that add a whole digit.
TEST(FormeRapide, GroupedAtTheEdgesOfTheForm) {
    Confronto c;
    for (int m = -8; m <= 17; ++m) {
        const double dieci = std::pow(10.0, m);
        for (int d = 0; d <= 9; ++d) {
            const double mezzo = 0.5 / std::pow(10.0, d);
            for (double centro : {dieci, dieci - mezzo, dieci + mezzo, dieci - 2 * mezzo, 9.5 * dieci / 10})
                for (int ulp = -3; ulp <= 3; ++ulp) {
                    const double v = Passi(centro, ulp);
                    c.Raggruppate(v, d);
                    c.Raggruppate(-v, d);
                }
        }
    }
    EXPECT_EQ(c.Diverse(), "") << c.Fatti() << " compared";
}

// Doubles of every magnitude and sign: random bit patterns (every exponent, subnormals, NaN and
// infinities), values spread evenly in the logarithm from 10^-9 to 10^18, and short decimals as
// typed into a window, with any p and d from the clamps up.
TEST(FormeRapide, RandomDoublesInEveryForm) {
    Confronto c;
    std::mt19937_64 gen(20261215);
    auto unoDi = [&](int n) { return static_cast<int>(gen() % static_cast<std::uint64_t>(n)); };
    for (int i = 0; i < 15000; ++i) {
        std::vector<double> valori = {DaBit(gen()), std::pow(10.0, -9 + 27 * std::ldexp(double(gen() >> 11), -53))};
        // n·10^-s read as a double: what the short decimal n × 10^-s reads as.
        const int cifre = 1 + unoDi(17);
        const double n = std::floor(Dieci[cifre - 1] * (1 + 9 * std::ldexp(double(gen() >> 11), -53)));
        const int s = unoDi(23);
        valori.push_back(n / Dieci[s]);
        valori.push_back(n * Dieci[unoDi(4)]);
        for (double v : valori) {
            if (gen() % 2) v = -v;
            for (int volta = 0; volta < 3; ++volta) {
                const Separatori& sep = SeparatoriProva[unoDi(std::size(SeparatoriProva))];
                c.Raggruppata(v, -1 + unoDi(18), -1 + unoDi(17), sep);
            }
            c.Raggruppata(v, 6, 2, SeparatoriProva[0]);
            c.Generale(v, SeparatoriProva[unoDi(std::size(SeparatoriProva))]);
        }
    }
    EXPECT_EQ(c.Diverse(), "") << c.Fatti() << " compared";
}

// The general form across its limits 10^-4 and 10^15, powers of ten, decimals of 14 to 17
// digits, where the 15-digit rounding begins, and the half-way points of that rounding.
TEST(FormeRapide, GeneralAtItsLimitsAndDigitCounts) {
    Confronto c;
    for (int m = -8; m <= 17; ++m) {
        const double dieci = std::pow(10.0, m);
        for (double centro : {dieci, dieci * 0.9999999999999995, dieci * 9.999999999999995 / 10, dieci * 0.5})
            for (int ulp = -12; ulp <= 12; ++ulp) c.Generali(Passi(centro, ulp));
    }
    std::mt19937_64 gen(4242);
    for (int i = 0; i < 8000; ++i) {
        for (int cifre = 14; cifre <= 17; ++cifre) {
            const double n = std::floor(Dieci[cifre - 1] * (1 + 9 * std::ldexp(double(gen() >> 11), -53)));
            const double v = n / Dieci[cifre + static_cast<int>(gen() % 4)];
            c.Generali(v);
            c.Generali(Passi(v, 1));
        }
        // Half-way between two 15-digit decimals, and up to two ulps either side.
        const double n = std::floor(1e14 * (1 + 9 * std::ldexp(double(gen() >> 11), -53)));
        const double mezzo = (10 * n + 5) / Dieci[1 + static_cast<int>(gen() % 19)];
        for (int ulp = -2; ulp <= 2; ++ulp) c.Generali(Passi(mezzo, ulp));
    }
    EXPECT_EQ(c.Diverse(), "") << c.Fatti() << " compared";
}

}  // namespace
