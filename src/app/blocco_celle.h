// A block copied from a spreadsheet (or a CSV file) read into rows of cells: the one reader of
// every table that takes a paste.
#pragma once

#include "core/formato/formato.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmor {

// A block that cannot become rows: every bad cell named in one message.
class ErroreBlocco : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shape of a table's rows in a block.
struct FormatoBlocco {
    std::vector<std::string> colonne;  // the headings, as the messages name them
    // The widths a line may have, each with the columns its cells fill in order.
    std::vector<std::vector<std::size_t>> forme;
    std::vector<std::size_t> testuali;  // columns of text; every other column holds a number
    std::string attese;                 // the widths as the message names them: "4 (Nome, M, N, T) o 3 (M, N, T)"
};

// One line of a block: as wide as the headings; the columns the line did not give are empty and
// not marked in date.
struct RigaBlocco {
    std::vector<std::string> celle;
    std::vector<bool> date;
    std::size_t riga = 0;  // its line in the block, from 1
};

// The rows of a block: cells separated by tabs or semicolons (in a CSV file with neither, by
// commas), numbers with a decimal comma or point (with commas between cells, a point), sign and
// exponent allowed, an optional header line (a first line with no number in its number columns).
// Blank lines are skipped; an empty number cell stays empty. Numbers come back in the program's
// separators, in their shortest exact form. Raises ErroreBlocco naming each bad line and cell.
std::vector<RigaBlocco> LeggiBlocco(const std::string& testo, const FormatoBlocco& formato, const Separatori& sep,
                                    bool csv = false);

// The message of a refused block: its faults, one a line.
inline constexpr const char* BloccoRifiutato = "Attenzione: dati non validi, la tabella non \u00e8 stata modificata:";

}  // namespace velmor
