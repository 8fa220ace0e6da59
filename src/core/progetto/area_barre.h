// Steel area of two groups of bars, as the area calculators compute it.
#pragma once

#include <string_view>

namespace velmor {

// k1 bars of φ1 plus k2 bars of φ2 (diameters in mm), in cm², with π taken as 3.14159.
double AreaBarre(int k1, int phi1, int k2, int phi2);

// A whole number as typed in a calculator's box: blanks around, an optional sign, decimal digits,
// within the signed 32-bit range. Anything else raises ErroreConversione with the text as given.
int LeggiIntero(std::string_view testo);

// The same area from the four texts of a row: count, diameter, count, diameter.
double AreaBarreDaTesti(std::string_view k1, std::string_view phi1, std::string_view k2, std::string_view phi2);

}  // namespace velmor
