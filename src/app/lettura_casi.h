// A case's text read into cases named by their lines: velmor-cli's input (one JSON object, or JSON
// Lines) and the case files the window opens, by the same rules and within the same limits.
#pragma once

#include "app/caso_file.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor {

// What one case may be, in every view: its text (and any line of the input) at most byte bytes, its
// combinations table at most righe rows. A case file Velmor saves is within them, so it opens again.
struct LimitiLettura {
    std::size_t byte = std::size_t{128} << 20;
    std::size_t righe = 1000000;
};
inline constexpr LimitiLettura LimitiCaso{};
// The limits as the help and the messages state them.
std::string TestoLimiti(const LimitiLettura& limiti = LimitiCaso);

// Raises ErroreCaso, before anything is written, when the text of a case with that many
// combinations could not be read back.
void ControllaSalvabile(const std::string& testo, std::size_t combinazioni, const LimitiLettura& limiti = LimitiCaso);

// One JSON object, or JSON Lines: the cases with their line numbers. Bad JSON raises
// ErroreCaso with the line in its text.
struct CasoLetto {
    int riga;
    Caso caso;
};

// The outer object's keys with the line each is written on, in the order read (a case has a few
// dozen at most: a list searched from the start costs less than a tree's nodes).
using RigheChiavi = std::vector<std::pair<std::string, int>>;
std::vector<CasoLetto> LeggiCasi(std::istream& ingresso);

// The same, one case at a time as the input arrives: a line of JSON Lines is read only when the
// case before it has been answered, so the memory does not grow with the input. Prossimo gives the
// next case, nothing at the end, or raises ErroreCaso naming the line (std::ios_base::failure
// when the input cannot be read).
// A case as the parser read it, for a command whose cases are not the tabs' (velmor-cli sezione):
// its line, its JSON and the line of each outer key.
struct DocumentoLetto {
    int riga;
    nlohmann::json json;
    RigheChiavi righe;
};

class LettoreCasi {
public:
    explicit LettoreCasi(std::istream& ingresso, const LimitiLettura& limiti = LimitiCaso);
    std::optional<CasoLetto> Prossimo();
    // The next case's JSON, read by the same rules and within the same limits (every line through
    // the parser); a reader gives its cases one way or the other, not both.
    std::optional<DocumentoLetto> ProssimoDocumento();

private:
    // The next case's document, by the rules of the input's form.
    std::optional<DocumentoLetto> Avanza();
    bool LeggiRiga();
    std::istream& ingresso_;
    LimitiLettura limiti_;
    bool acapo_ = false;            // the line just read ended in a newline
    std::string riga_;              // the line just read, its buffer kept from line to line
    int numero_ = 0;                // lines read
    int casi_ = 0;
    bool righeJson_ = false;        // the first object was complete on its line
    bool finito_ = false;
    // The first object while it is read: its text from its first line, the depth of its braces
    // and brackets, and whether a string is open.
    std::string testo_;
    int inizio_ = 0;
    int profondita_ = 0;
    bool stringa_ = false, escape_ = false;
    bool chiuso_ = false, oltre_ = false;  // the value closed, and text after it
    // An object over several lines, answered at the end of the input.
    bool sospeso_ = false;
    nlohmann::json jsonSospeso_;
    RigheChiavi righeSospese_;
    std::string testoSospeso_;
    int fineSospeso_ = 0;
};

}  // namespace velmor
