// Doubles to and from their shortest C-form text, as std::to_chars and std::from_chars give them.
#pragma once

#include <charconv>

namespace velmor {

// std::to_chars(primo, ultimo, valore) (plain, shortest round-trip) and, with
// std::chars_format::scientific, its scientific form; std::from_chars for a double in the general
// format. Where the C++ library has no floating-point forms of its own (emscripten's), the
// equivalents below stand in, chosen when the build is configured.
std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore);
std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore, std::chars_format formato);
std::from_chars_result DaCaratteri(const char* primo, const char* ultimo, double& valore);

namespace riserva {

// The same results: the shortest digits that read back exactly, the nearest to the value when
// several do, worked out in exact integers (no long double, which is slow where it is emulated);
// the reading through the C library's correctly rounded strtod. Formats: plain and scientific.
std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore);
std::to_chars_result ACaratteri(char* primo, char* ultimo, double valore, std::chars_format formato);
std::from_chars_result DaCaratteri(const char* primo, const char* ultimo, double& valore);

}  // namespace riserva

}  // namespace velmor
