// Parts shared by the two area calculators: the item lists, the area of one row, the close result.
#pragma once

#include "controlli/controlli.h"
#include "controlli/digitazione.h"
#include "core/formato/formato.h"

#include <string>
#include <vector>

namespace velmor {

// How a calculator was closed.
enum class RisultatoCalcolatore { Nessuno, Ok, Abort };

// The caption that draws the separators of a row: "Ø  +  Ø  =  cm²" under the boxes.
inline constexpr const char* SimboliRigaAree = "Ø                 +                 Ø                =                 cm²";

std::vector<std::string> VociPrimoNumero();    // "1" … "15"
std::vector<std::string> VociSecondoNumero();  // "0" … "15"
std::vector<std::string> VociDiametri();       // "12" … "30" mm, even

// A count box: its items, and the default text, selected when it is one of them.
ComboBox BoxConTesto(std::vector<std::string> voci, const std::string& testo);

// Area of one row from the texts of its four boxes, shown in N(4, 2). A text that is not a whole
// number raises ErroreConversione and leaves the edit and the stored area as they were.
void CalcolaRiga(const ComboBox& numPrimo, const ComboBox& primoDiam, const ComboBox& numSecondo,
                 const ComboBox& secondoDiam, Edit& area, double& valore, const Separatori& sep);

// Reads a row's four boxes as CalcolaRiga does, changing nothing: a text that is not a whole number
// raises ErroreConversione.
void ControllaRiga(const ComboBox& numPrimo, const ComboBox& primoDiam, const ComboBox& numSecondo,
                   const ComboBox& secondoDiam);

// A row's four boxes, named after the row's title for the status line ("Armatura superiore, diametro").
void CampiRiga(std::vector<CampoNumerico>& campi, const Label& titolo, ComboBox& numPrimo, ComboBox& primoDiam,
               ComboBox& numSecondo, ComboBox& secondoDiam);

}  // namespace velmor
