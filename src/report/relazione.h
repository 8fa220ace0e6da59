// The report view: a document of lines of formatted text, written at its end with a current
// character format that persists until one of its attributes is changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

struct ColoreTesto {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const ColoreTesto&, const ColoreTesto&) = default;
};

namespace colori_testo {
inline constexpr ColoreTesto Nero{0, 0, 0};
inline constexpr ColoreTesto Blu{0, 0, 255};
inline constexpr ColoreTesto Rosso{255, 0, 0};
inline constexpr ColoreTesto Arancio{255, 148, 41};
}  // namespace colori_testo

// The monospace face of the report; it carries the Greek letters too.
inline constexpr const char* FontRelazione = "Courier New";

// A character format. The default is the view's own: Courier New 10 pt, window text (black),
// regular (upright, neither underlined nor struck out), on the baseline.
struct Formato {
    std::string font = FontRelazione;
    int dimensione = 10;         // points
    ColoreTesto colore{};
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    bool barrato = false;        // struck out
    int offsetVerticale = 0;     // twips; positive raises
    friend bool operator==(const Formato&, const Formato&) = default;
};

// A picture of the report: PNG bytes and their size in pixels.
struct Immagine {
    std::string png;
    int larghezza = 0, altezza = 0;
    friend bool operator==(const Immagine&, const Immagine&) = default;
};

// One check of an entry as the summary lists it: the entry's number, the element, the check, its
// value and limit (texts, "--" where there is none) in their unit, their ratio where one applies,
// the verdict, and the NTC paragraph where one applies.
struct VerificaRiepilogo {
    int voce = 0;
    std::string elemento;
    std::string verifica;
    std::string valore, limite, unita;
    std::optional<double> rapporto;
    std::string esito;
    bool superata = false;  // the limit is exceeded, or the check failed
    std::string paragrafo;
    friend bool operator==(const VerificaRiepilogo&, const VerificaRiepilogo&) = default;
};

// Vertical offsets of ImpostaApicePedice.
inline constexpr int OffsetApice = 60;  // twips, 3 pt

class Relazione {
public:
    virtual ~Relazione() = default;

    // The last line is the current line. If it is empty, testo goes into it and a new empty line
    // follows; otherwise testo starts a new line, which becomes the current one. So
    // AggiungiRiga("") always closes the current line, leaving an empty one as a blank line.
    virtual void AggiungiRiga(const std::string& testo) = 0;
    // Appends to the current line in the current format.
    virtual void ScriviTesto(const std::string& testo) = 0;

    // Each setter changes only its own attribute of the current format.
    virtual void ImpostaFont(const std::string& nome) = 0;
    virtual void ImpostaDimensione(int punti) = 0;
    virtual void ImpostaColore(ColoreTesto colore) = 0;
    virtual void ImpostaGrassetto(bool grassetto) = 0;
    virtual void ImpostaOffsetVerticale(int twip) = 0;
    virtual const Formato& FormatoCorrente() const = 0;

    // A picture on a line of its own: the current line if empty, else a new one; then a new, empty
    // current line follows, as after AggiungiRiga.
    virtual void AggiungiImmagine(std::shared_ptr<const Immagine> immagine) = 0;

    // Empties text and formatting: one empty current line, and the current format back to the
    // view's default, so a report restarted after emptying looks like the first one.
    virtual void Svuota() = 0;

    // 0 raises by 60 twips, 1 lowers by 60 twips, any other kind puts back on the baseline.
    void ImpostaApicePedice(int tipo);

    // Puts the whole current format back to f, one attribute at a time.
    void RipristinaFormato(const Formato& f);

    // What the entries recorded beside their text: every check written so far, for the summary,
    // and the figures numbered so far. Emptied with the report.
    std::vector<VerificaRiepilogo> Riepilogo;
    int NumFigura = 0;
};

}  // namespace velmor
