// Load combinations: a block pasted from a spreadsheet or a CSV file read into rows.
#include "app/blocco_celle.h"
#include "app/combinazioni.h"

namespace velmor {

// Reads load combinations through LeggiBlocco with a fixed four-column format whose name column
// may be missing, and turns a refused or empty block into ErroreCombinazioni.
std::vector<Combinazione> LeggiBloccoCombinazioni(const std::string& testo, const Separatori& sep, bool csv,
                                                  std::size_t primo) {
    static const FormatoBlocco formato{
        {ColonneCombinazioni[0], ColonneCombinazioni[1], ColonneCombinazioni[2], ColonneCombinazioni[3]},
        {{0, 1, 2, 3}, {1, 2, 3}},
        {0},
        "4 (Nome, M, N, T) o 3 (M, N, T)"};
    std::vector<RigaBlocco> righe;
    try {
        righe = LeggiBlocco(testo, formato, sep, csv);
    } catch (const ErroreBlocco& e) {
        throw ErroreCombinazioni(e.what());
    }
    if (righe.empty()) throw ErroreCombinazioni("Attenzione: nessuna combinazione nei dati");
    std::vector<Combinazione> c;
    // c.size() counts the rows already taken, named or not: with primo 5, a third row without a
    // name column becomes C7. A name cell present but empty stays empty.
    for (const RigaBlocco& r : righe)
        c.push_back({r.date[0] ? r.celle[0] : "C" + std::to_string(primo + c.size()), r.celle[1], r.celle[2],
                     r.celle[3]});
    return c;
}

}  // namespace velmor
