// The commands of velmor-cli over streams, so that the program and anyone else (tests, fuzzers)
// run the very same code: read the cases, run each in a fresh program, write the results.
#pragma once

#include "cli/caso.h"
#include "graphics/canvas_registrato.h"
#include "report/documento.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <string>

namespace velmor::cli {

// Called once per case after its command ran, with the program and the drawing area it painted.
using Osservatore = std::function<void(const Programma&, const CanvasRegistrato&)>;

// The cases are read one at a time and each is answered before the next is read; a bad case ends
// the run there: its message on errori, the answers of the cases before it already on uscita.
// nome is the input's file, which the messages name before the line as compilers do ("caso.velmor:
// riga 3: ..."); empty for standard input.

// "verifica" and "progetta": one JSON line per case on uscita. 0, or 1 for bad input.
int ComandoVerifica(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const Osservatore& osserva = {},
                    const std::string& nome = {});
int ComandoProgetta(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const Osservatore& osserva = {},
                    const std::string& nome = {});

// "ntc": the NTC 2018 tab's "Verifica" on each case, one JSON line per case. 0, or 1 for bad input.
int ComandoNTC(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const Osservatore& osserva = {},
                    const std::string& nome = {});

// The switches of "relazione".
struct OpzioniRelazione {
    bool estesa = false;     // the extended entries
    bool riepilogo = false;  // the summary of every check at the end
    bool figure = false;     // each entry's drawing after it, where the build renders figures
};

// "relazione": every case verified and printed into relazione, numbered in turn; a case that does
// not enter the report is told on errori. intestazione, when given, receives the header's fields of
// the case that opened the report (those of its pages). 0, or 1 for bad input.
int ComandoRelazione(std::istream& ingresso, const OpzioniRelazione& opzioni, DocumentoRelazione& relazione,
                     std::ostream& errori, const Osservatore& osserva = {},
                     IntestazioneRelazione* intestazione = nullptr, const std::string& nome = {});

// "disegna": one case verified; svg gets the drawing area, riga the verification's JSON line.
// With ntc, the NTC 2018 tab's check, its drawing area and its line; with duttilita as well, the
// moment–curvature chart of its "Duttilità" block (on, as the case's "Duttilita" sets it or as it
// starts) over the same area. 0, or 1 for bad input (or more than one case).
int ComandoDisegna(std::istream& ingresso, std::string& svg, nlohmann::ordered_json& riga, std::ostream& errori,
                   const Osservatore& osserva = {}, bool ntc = false, const std::string& nome = {},
                   bool duttilita = false);

}  // namespace velmor::cli
