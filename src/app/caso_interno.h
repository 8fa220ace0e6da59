// What the case's checking and its entering share: the items a number key must be one of, and the
// picking of an item in a box.
#pragma once

#include "app/caso_file.h"
#include "controlli/controlli.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmor::caso_interno {

extern const std::vector<std::string> DiametriMinimi;     // "Opzioni PTF", minimum bar
extern const std::vector<std::string> DiametriStaffaPTF;  // "Opzioni PTF", stirrup
extern const std::vector<std::string> DiametriTaglio;     // "Opzioni T", stirrups and bent bars

template <typename C>
std::vector<std::string> Stringhe(const C& c) {
    return {c.begin(), c.end()};
}

// The key holds a number (a list's item may be one).
bool ChiaveDiNumero(std::string_view chiave);

// The number of the key, which must be one of the items, as the box shows it; ErroreCaso otherwise.
std::string Diametro(const Caso& c, const std::string& chiave, const std::vector<std::string>& voci);

// The item picked as the user picks it (none when it is not in the list).
void Seleziona(ComboBox& c, const std::string& voce);

// A calculator's box: the item of that count or diameter, or the number as typed text.
void Imposta(ComboBox& c, int valore);

}  // namespace velmor::caso_interno
