// What the fuzzers call a finding besides a crash or a sanitizer report: a number that is not one
// in any text the program writes, in the state after a completed command, in a drawing or in the
// report. A finding prints where it was seen and aborts, so libFuzzer keeps the input.
#pragma once

#include "core/stato/stato_calcolo.h"
#include "graphics/canvas_registrato.h"
#include "report/documento.h"

#include <chrono>
#include <string>
#include <string_view>

namespace velmor::fuzz {

[[noreturn]] void Reperto(std::string_view dove, std::string_view cosa);

// One command (a case of velmor-cli, an action on the window) must answer at once: 1 s in the
// normal build is about 2.5 s in this one (sanitizers, coverage and comparison tracing).
inline constexpr std::chrono::milliseconds DurataMassima{2500};

// Measures each command from the last call (or from its creation) to the next.
class Cronometro {
public:
    void Riparti() { inizio_ = std::chrono::steady_clock::now(); }
    void Controlla(std::string_view dove);

private:
    std::chrono::steady_clock::time_point inizio_ = std::chrono::steady_clock::now();
};

// The texts of a non-finite number as the number forms write them ("NAN", "INF", "-INF"), as
// whole words.
bool NumeroNonFinito(std::string_view testo);

void ControllaTesto(std::string_view dove, std::string_view testo);
// Every numeric field of the state is a finite number.
void ControllaStato(std::string_view dove, const TStatoCalcolo& st);
// Every text drawn, and every coordinate within the drawable range.
void ControllaDisegno(std::string_view dove, const CanvasRegistrato& area);
// Every line of the report, its plain text and its RTF.
void ControllaRelazione(std::string_view dove, const DocumentoRelazione& relazione);

}  // namespace velmor::fuzz
