// One report entry: the verification just run, written in the report's fixed-pitch layout.
#pragma once

#include "core/formato/formato.h"
#include "core/stato/didascalie.h"
#include "core/stato/stato_calcolo.h"
#include "report/relazione.h"

#include <string>

namespace velmor {

// What the writer reads from the main window.
struct ControlliRelazione {
    bool estesa = false;  // "Estesa" checked: the section's mechanical properties too
    bool taglio = false;  // shear mode
    std::string normativa{didascalia::NormativaTA};  // ComboBox_Normativa
    std::string acciaio = "FeB 44 k";                // ComboBox_TipoAcciaio
    std::string Rigo3{};                             // designed stirrups, empty if none
    std::string Rigo4{};                             // designed bent bars, empty if none
};

// The Greek letters keep their own font switch (as 8-pt letters between 10-pt text); the report's
// monospace face has σ and τ, so the switch names it again.
inline constexpr const char* FontGreco = FontRelazione;

// Refuses, before anything is written, a state or window the entry cannot describe: an unknown
// section shape or load-case class (no verification ran), or a steel that is not one of its code.
// Raises ErroreDidascalia naming the caption.
void ControllaVerifica(const TStatoCalcolo& stato, const ControlliRelazione& controlli);

// Appends the entry numbered stato.NumVerifica in the format in force, leaving the format as its
// last change set it. Needs the results of the last verification in stato (the shear's static
// moment is computed on it). The caller then enables "Canc" and shows the output window.
void ScriviVerifica(Relazione& relazione, TStatoCalcolo& stato, const ControlliRelazione& controlli,
                    const Separatori& sep = {});

}  // namespace velmor
