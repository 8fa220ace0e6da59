// UTF-8 measuring, padding and decoding for the report writers.
#include "report/colonne.h"

namespace velmor {

namespace {

// Length of the sequence a lead byte announces, 0 for a byte that cannot start one.
int LunghezzaSequenza(unsigned char c) {
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

bool Continuazione(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the sequence at i; on success advances i past it, otherwise by one byte.
char32_t Decodifica(std::string_view t, std::size_t& i) {
    const auto c0 = static_cast<unsigned char>(t[i]);
    const int n = LunghezzaSequenza(c0);
    if (n == 1) {
        ++i;
        return c0;
    }
    if (n == 0 || i + static_cast<std::size_t>(n) > t.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t cp = c0 & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
        if (!Continuazione(c)) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const bool corto = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (corto || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return U'\uFFFD';
    }
    i += static_cast<std::size_t>(n);
    return cp;
}

}  // namespace

std::u32string CodePoint(std::string_view testo) {
    std::u32string r;
    r.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size();) r.push_back(Decodifica(testo, i));
    return r;
}

std::size_t Colonne(std::string_view testo) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < testo.size(); ++n) Decodifica(testo, i);
    return n;
}

std::string ASinistra(std::string_view testo, std::size_t larghezza) {
    std::string r(testo);
    const std::size_t c = Colonne(testo);
    if (c < larghezza) r.append(larghezza - c, ' ');
    return r;
}

std::string ADestra(std::string_view testo, std::size_t larghezza) {
    const std::size_t c = Colonne(testo);
    std::string r(c < larghezza ? larghezza - c : 0, ' ');
    r.append(testo);
    return r;
}

std::string Utf8(char32_t c) {
    std::string r;
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (c >> 18));
        r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
    return r;
}

}  // namespace velmor
