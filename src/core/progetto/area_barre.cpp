// Bar areas from counts and diameters.
#include "core/progetto/area_barre.h"

#include "core/stato/errori.h"

#include <charconv>
#include <string>

namespace velmor {

namespace {
inline constexpr double PiBarre = 3.14159;
bool Bianco(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

double AreaBarre(int k1, int phi1, int k2, int phi2) {
    // φ in mm: φ²/400 is the quarter of the square of φ in cm.
    return k1 * PiBarre * phi1 * phi1 / 400.0 + k2 * PiBarre * phi2 * phi2 / 400.0;
}

int LeggiIntero(std::string_view testo) {
    std::string_view t = testo;
    while (!t.empty() && Bianco(t.front())) t.remove_prefix(1);
    while (!t.empty() && Bianco(t.back())) t.remove_suffix(1);
    bool negativo = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    // from_chars takes no sign of its own, so "+-1" and "--1" stay invalid.
    long long valore = 0;
    const auto fine = t.data() + t.size();
    const auto res = std::from_chars(t.data(), fine, valore);
    auto errore = [&] { return ErroreConversione(std::string(testo), ErroreConversione::Atteso::Intero); };
    if (t.empty() || res.ec != std::errc() || res.ptr != fine || t.front() == '-') throw errore();
    if (negativo) valore = -valore;
    if (valore < -2147483648LL || valore > 2147483647LL) throw errore();
    return static_cast<int>(valore);
}

double AreaBarreDaTesti(std::string_view k1, std::string_view phi1, std::string_view k2, std::string_view phi2) {
    return AreaBarre(LeggiIntero(k1), LeggiIntero(phi1), LeggiIntero(k2), LeggiIntero(phi2));
}

}  // namespace velmor
