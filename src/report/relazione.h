// The report view: a document of lines of formatted text, written at its end with a current
// character format that persists until one of its attributes is changed.
#pragma once

#include <cstdint>
#include <string>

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
// regular, on the baseline.
struct Formato {
    std::string font = FontRelazione;
    int dimensione = 10;         // points
    ColoreTesto colore{};
    bool grassetto = false;
    int offsetVerticale = 0;     // twips; positive raises
    friend bool operator==(const Formato&, const Formato&) = default;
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

    // Empties text and formatting: one empty current line, and the current format back to the
    // view's default, so a report restarted after emptying looks like the first one.
    virtual void Svuota() = 0;

    // 0 raises by 60 twips, 1 lowers by 60 twips, any other kind puts back on the baseline.
    void ImpostaApicePedice(int tipo);
};

}  // namespace velmor
