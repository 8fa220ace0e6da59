// One report entry: the verification just run, written in the report's fixed-pitch layout.
#pragma once

#include "core/formato/formato.h"
#include "core/stato/didascalie.h"
#include "core/stato/stato_calcolo.h"
#include "report/relazione.h"

#include <string>
#include <string_view>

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

// The message of a shear entry whose static moment at yt cannot be computed from the state: the
// shear results do not belong to the section shown (a refresh stopped by a bad text kept "Stampa").
inline constexpr const char* MessaggioTaglioNonDisponibile =
    "Attenzione: risultati della verifica a taglio non disponibili: ripetere la verifica prima di stampare";

// The section's shape as the report names it ("rettangolare", "T", "T rovescia", "circolare").
std::string_view ParolaForma(FormaSezione f);

// Refuses, before anything is written, a state or window the entry cannot describe: an unknown
// section shape or load-case class (no verification ran), or a steel that is not one of its code
// (ErroreDidascalia naming the caption); in the shear mode a static moment at yt that is not a
// number (ErroreCalcolo with MessaggioTaglioNonDisponibile).
void ControllaVerifica(const TStatoCalcolo& stato, const ControlliRelazione& controlli);

// The entry's blocks that describe the section alone: geometry and materials (with the
// homogenisation coefficients), then the reinforcement; for entries that share them.
void ScriviGeometriaMateriali(Relazione& relazione, const TStatoCalcolo& stato, const ControlliRelazione& controlli,
                              const Separatori& sep = {});
void ScriviArmature(Relazione& relazione, const TStatoCalcolo& stato, const Separatori& sep = {});

// Appends the entry numbered stato.NumVerifica in the format in force, leaving the format as its
// last change set it. Needs the results of the last verification in stato (the shear's static
// moment is computed on it). The caller then enables "Canc" and shows the output window.
void ScriviVerifica(Relazione& relazione, TStatoCalcolo& stato, const ControlliRelazione& controlli,
                    const Separatori& sep = {});

}  // namespace velmor
