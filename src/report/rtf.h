// The report as a Rich Text Format document, and its safe saving.
#pragma once

#include "report/documento.h"
#include "report/intestazione.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velmor {

// A save that could not be completed; the earlier file at the path, if any, is untouched.
class ErroreSalvataggio : public std::runtime_error {
public:
    ErroreSalvataggio(const std::string& percorso, const std::string& motivo)
        : std::runtime_error("Impossibile salvare il file " + percorso + ": " + motivo),
          percorso_(percorso),
          motivo_(motivo) {}
    const std::string& Percorso() const noexcept { return percorso_; }
    const std::string& Motivo() const noexcept { return motivo_; }

private:
    std::string percorso_;
    std::string motivo_;
};

// The system's reason for a failed file operation, in Italian.
std::string MotivoErrore(int errore);

// An A4 page in twips: side margins of 1,5 to 2 cm, top and bottom 2 cm.
struct PaginaRtf {
    int larghezza = 11906, altezza = 16838;
    int sinistro = 1134, destro = 1134, sopra = 1134, sotto = 1134;
    friend bool operator==(const PaginaRtf&, const PaginaRtf&) = default;
    // The width the text may take: the sheet less its side margins and a reader's rounding.
    int Utile() const;
};

inline constexpr int MargineLateraleMinimo = 851;  // 1,5 cm
inline constexpr int MargineLateraleMassimo = 1134;  // 2 cm

// Twips a line takes in a fixed-pitch face: each character is 0.6 of its size wide.
int LarghezzaTwip(const Riga& riga);
// The side margins are 2 cm, narrowed as far as 1,5 cm so that the widest line fits whole.
PaginaRtf PaginaA4(const std::vector<Riga>& righe);
// The lines as they go on that page: a line still wider than the text takes a smaller type, the
// same ratio on each of its runs (in whole points, at least 1), so that it holds whole between the
// margins in a fixed-pitch face.
std::vector<Riga> RigheInPagina(const std::vector<Riga>& righe, const PaginaRtf& pagina);

// RTF of any lines of runs: one paragraph per line, fonts, sizes, colours, bold, raised and
// lowered text, characters outside ASCII as \uN?, pictures as PNG, on an A4 page. predefinito is
// the document's base format. Every page's footer reads "Pagina N di M" (fields PAGE and
// NUMPAGES); its header holds TestataPagina(intestazione) when any field is given.
std::string Rtf(const std::vector<Riga>& righe, const Formato& predefinito = {},
                const IntestazioneRelazione& intestazione = {});
std::string Rtf(const DocumentoRelazione& documento, const IntestazioneRelazione& intestazione = {});

// A picture's size on the page, in twips: 96 pixels to the inch, narrowed to the text's width.
std::pair<int, int> DimensioniImmagine(const Immagine& immagine, const PaginaRtf& pagina);

// The reason given for a target that is neither a file, a folder, a character device nor a pipe.
inline constexpr const char* MotivoFileNonOrdinario = "non è un file ordinario";

// The reason given for a read-only target that the user has not agreed to replace.
inline constexpr const char* MotivoSolaLettura = "il file è di sola lettura";

// Whether percorso is an existing file that may not be written (no write permission).
bool SolaLettura(const std::string& percorso);

// Removes from a folder the temporaries that saves of any file left there when their process
// ended before the rename (a killed save). Those of running saves, and anything else, stay.
void RimuoviTemporaneiOrfani(const std::string& cartella);

enum class SeSolaLettura { Rifiuta, Sostituisci };

// Writes contenuto to a new file beside percorso and renames it over percorso, so the earlier
// file survives any failure; an existing file keeps its permissions, a link is written through to
// the file it ends at (created when the link dangles). A character device or a pipe is written
// directly; a folder is refused, and a read-only file unless solaLettura says to replace it. The
// temporary is ".velmor-tmp-<pid>-<random>", short whatever the target's name: each save first
// removes the orphans of the folder (RimuoviTemporaneiOrfani). Raises ErroreSalvataggio with the
// system's reason in Italian.
void SalvaSicuro(const std::string& contenuto, const std::string& percorso,
                 SeSolaLettura solaLettura = SeSolaLettura::Rifiuta);

void SalvaRtf(const DocumentoRelazione& documento, const std::string& percorso,
              const IntestazioneRelazione& intestazione = {});

}  // namespace velmor
