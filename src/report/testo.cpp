// Plain-text writer.
#include "report/testo.h"

#include "report/colonne.h"

namespace velmor {

namespace {

constexpr char32_t Apici[10] = {U'\u2070', U'\u00B9', U'\u00B2', U'\u00B3', U'\u2074',
                                U'\u2075', U'\u2076', U'\u2077', U'\u2078', U'\u2079'};

std::string InChiaro(const Pezzo& p) {
    // A picture is named by its caption, on the next line; here it leaves its mark and its size.
    if (p.immagine)
        return "[immagine " + std::to_string(p.immagine->larghezza) + " \u00d7 " + std::to_string(p.immagine->altezza) +
               " pixel]";
    const int offset = p.formato.offsetVerticale;
    if (offset == 0) return p.testo;
    std::string r;
    for (char32_t c : CodePoint(p.testo)) {
        if (c >= U'0' && c <= U'9')
            r += Utf8(offset > 0 ? Apici[c - U'0'] : U'\u2080' + (c - U'0'));
        else
            r += Utf8(c);
    }
    return r;
}

}  // namespace

std::string TestoSemplice(const std::vector<Riga>& righe) {
    std::string out;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (i > 0) out += '\n';
        for (const Pezzo& p : righe[i]) out += InChiaro(p);
    }
    return out;
}

std::string TestoSemplice(const DocumentoRelazione& documento) { return TestoSemplice(documento.Righe()); }

}  // namespace velmor
