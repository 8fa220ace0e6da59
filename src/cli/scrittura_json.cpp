// The JSON writer: numbers through the same shortest-exact conversion as nlohmann's dump(), strings
// escaped as it escapes them.
#include "cli/scrittura_json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace velmor::cli {

void ScritturaJson::Chiave(std::string_view k) {
    // ,"key": in one piece (the keys are the output's own short names)
    char buf[80];
    std::size_t n = 0;
    if (!primo) buf[n++] = ',';
    if (k.size() > sizeof buf - 4) {
        t.append(buf, n);
        t += '"';
        t.append(k);
        t.append(std::string_view("\":"));
    } else {
        buf[n++] = '"';
        for (const char c : k) buf[n++] = c;
        buf[n++] = '"';
        buf[n++] = ':';
        t.append(buf, n);
    }
    primo = true;  // the value follows the colon without a comma
}

void ScritturaJson::Numero(double v) {
    Separa();
    if (!std::isfinite(v)) {
        t.append(std::string_view("null"));
        return;
    }
    std::array<char, 64> buf;  // written by the conversions before it is read
    // A whole number below 10^15 is written as its digits and ".0", as the shortest form writes it.
    if (std::fabs(v) < 1e15 && static_cast<double>(static_cast<long long>(v)) == v) {
        if (std::signbit(v)) t += '-';
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<long long>(std::fabs(v)));
        t.append(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
        t.append(std::string_view(".0"));
        return;
    }
    const char* fine = nlohmann::detail::to_chars(buf.data(), buf.data() + buf.size(), v);
    t.append(buf.data(), static_cast<std::size_t>(fine - buf.data()));
}

void ScritturaJson::Intero(int v) {
    Separa();
    std::array<char, 16> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    t.append(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
}

void ScritturaJson::Testi(const std::vector<std::string>& v) {
    ApriElenco();
    for (const std::string& s : v) Testo(s);
    ChiudiElenco();
}

namespace {

// Whether the bytes are UTF-8: nlohmann's dump() refuses them otherwise.
bool Utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80) n = 0;
        else if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c >= 0xE0 && c <= 0xEF) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        else return false;
        if (i + n >= s.size() && n > 0) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        if (n == 2) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F)) return false;
        } else if (n == 3) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if ((c == 0xF0 && d < 0x90) || (c == 0xF4 && d > 0x8F)) return false;
        }
        i += n + 1;
    }
    return true;
}

}  // namespace

void ScritturaJson::Testo_(std::string_view s) {
    // A text with nothing to escape goes out whole. Otherwise the bytes that need no escape go out
    // in runs; a text that is not UTF-8 is left to nlohmann, so that it is refused exactly as before.
    std::size_t semplici = 0;
    while (semplici < s.size()) {
        const auto c = static_cast<unsigned char>(s[semplici]);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
        ++semplici;
    }
    if (semplici == s.size()) {
        t += '"';
        t.append(s);
        t += '"';
        return;
    }
    bool ascii = true;
    for (const char c : s.substr(semplici)) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii && !Utf8(s)) {
        t += nlohmann::json(std::string(s)).dump();
        return;
    }
    t += '"';
    std::size_t da = 0;
    for (std::size_t i = semplici; i < s.size(); ++i) {
        const char c = s[i];
        if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\') continue;
        t.append(s.data() + da, i - da);
        da = i + 1;
        switch (c) {
            case '"': t.append(std::string_view("\\\"")); break;
            case '\\': t.append(std::string_view("\\\\")); break;
            case '\b': t.append(std::string_view("\\b")); break;
            case '\f': t.append(std::string_view("\\f")); break;
            case '\n': t.append(std::string_view("\\n")); break;
            case '\r': t.append(std::string_view("\\r")); break;
            case '\t': t.append(std::string_view("\\t")); break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                t.append(std::string_view("\\u00"));
                t += hex[(c >> 4) & 0xF];
                t += hex[c & 0xF];
            }
        }
    }
    t.append(s.data() + da, s.size() - da);
    t += '"';
}

}  // namespace velmor::cli
