// UTF-8 text measured in characters (code points), the way the report's fixed-pitch columns count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// Number of code points; a stray byte of broken UTF-8 counts as one.
std::size_t Colonne(std::string_view testo);

// Padded with spaces on the right (label) or on the left (value) to at least larghezza columns;
// a longer text is returned whole.
std::string ASinistra(std::string_view testo, std::size_t larghezza);
std::string ADestra(std::string_view testo, std::size_t larghezza);

// Code points of UTF-8 text; malformed sequences become U+FFFD.
std::u32string CodePoint(std::string_view testo);
// UTF-8 of one code point.
std::string Utf8(char32_t c);

}  // namespace velmor
