// The report's header: the project, the client, the element, the designer and the date, written
// at the top of the report and in every page's header.
#pragma once

#include "report/relazione.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

struct IntestazioneRelazione {
    std::string Progetto, Committente, Elemento, Progettista, Data;
    bool Vuota() const;
    friend bool operator==(const IntestazioneRelazione&, const IntestazioneRelazione&) = default;
};

// The fields by their labels, in their order: "Progetto", "Committente", "Elemento",
// "Progettista", "Data".
std::vector<std::pair<std::string, std::string>> CampiIntestazione(const IntestazioneRelazione& intestazione);

// The page header's one line: the fields given, apart from the date, joined by " - ", then the
// date; empty when no field is given.
std::string TestataPagina(const IntestazioneRelazione& intestazione);

// The footer of a page: "Pagina N di M".
std::string PiePagina(int pagina, int pagine);

// Below the report's title: one line per field given, a dotted label of 42 columns and the text,
// in black regular type. The format in force before is put back after, so
// the entry that follows starts as it would without them. Nothing when no field is given.
void ScriviIntestazione(Relazione& relazione, const IntestazioneRelazione& intestazione);

}  // namespace velmor
