// A JSON writer straight into a text, byte for byte as nlohmann's dump() writes the same values
// (no spaces, shortest exact numbers, a non-finite number as null), without building a tree first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::cli {

class ScritturaJson {
public:
    explicit ScritturaJson(std::string& testo) : t(testo) {}

    void ApriOggetto() { Separa(); t += '{'; primo = true; }
    void ChiudiOggetto() { t += '}'; primo = false; }
    void ApriElenco() { Separa(); t += '['; primo = true; }
    void ChiudiElenco() { t += ']'; primo = false; }
    // The key of the next value: one of the output's own names, plain ASCII with nothing to escape.
    void Chiave(std::string_view k);

    void Numero(double v);
    void Intero(int v);
    void Booleano(bool v) {
        Separa();
        t.append(v ? std::string_view("true") : std::string_view("false"));
    }
    void Nullo() {
        Separa();
        t.append(std::string_view("null"));
    }
    void Testo(std::string_view s) { Separa(); Testo_(s); }
    void Testi(const std::vector<std::string>& v);

private:
    void Separa() {
        if (!primo) t += ',';
        primo = false;
    }
    void Testo_(std::string_view s);

    std::string& t;
    bool primo = true;
};

}  // namespace velmor::cli
