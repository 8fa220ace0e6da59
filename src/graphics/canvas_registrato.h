// A canvas that records every call with the pen and brush in force: the tests read the drawing at
// exact pixels, and the window keeps it as the display list its view replays.
#pragma once

#include "graphics/canvas.h"

#include <string>
#include <vector>

namespace velmor {

enum class Operazione {
    ColorePenna,
    SpessorePenna,
    ColorePennello,
    StilePennello,
    Rettangolo,
    Poligono,
    Ellisse,
    SpostaA,
    LineaA,
    Testo,
    Riempi,
};

// Pen and brush of a fresh canvas: black 1-pixel pen, solid white brush.
struct StatoPenna {
    Colore colore = colori::Nero;
    int spessore = 1;
    friend bool operator==(const StatoPenna&, const StatoPenna&) = default;
};
struct StatoPennello {
    Colore colore = colori::Bianco;
    StilePennello stile = StilePennello::Pieno;
    friend bool operator==(const StatoPennello&, const StatoPennello&) = default;
};

struct Chiamata {
    Operazione op = Operazione::Riempi;
    // Rettangolo, Ellisse: the two corners; Poligono: the vertices; SpostaA: the new current point;
    // LineaA: the current point before the call, then the end point; Testo: the top-left corner.
    std::vector<Punto> punti;
    Colore colore{};        // ColorePenna, ColorePennello, Riempi
    int valore = 0;         // SpessorePenna: width; Testo: character height
    StilePennello stile{};  // StilePennello
    std::string testo;      // Testo
    StatoPenna penna;       // pen and brush in force once the call has run
    StatoPennello pennello;
};

class CanvasRegistrato : public Canvas {
public:
    explicit CanvasRegistrato(int larghezza = 375, int altezza = 400);

    int Larghezza() const override { return larghezza_; }
    int Altezza() const override { return altezza_; }

    void ColorePenna(Colore colore) override;
    void SpessorePenna(int pixel) override;
    void ColorePennello(Colore colore) override;
    void ImpostaStilePennello(StilePennello stile) override;
    void Rettangolo(int x1, int y1, int x2, int y2) override;
    void Poligono(const std::vector<Punto>& punti) override;
    void Ellisse(int x1, int y1, int x2, int y2) override;
    void SpostaA(int x, int y) override;
    void LineaA(int x, int y) override;
    void Testo(int x, int y, const std::string& testo, int altezzaCarattere) override;
    void Riempi(Colore colore) override;

    const std::vector<Chiamata>& Chiamate() const { return chiamate_; }
    // The calls of one kind, in order.
    std::vector<Chiamata> Di(Operazione op) const;
    StatoPenna Penna() const { return penna_; }
    StatoPennello Pennello() const { return pennello_; }

    // Repeats every call, state changes included, on another canvas (expected fresh).
    void Riproduci(Canvas& destinazione) const;
    // Forgets the calls and goes back to a fresh canvas: default pen and brush, current point (0, 0).
    void Svuota();

private:
    Chiamata& Aggiungi(Operazione op, std::vector<Punto> punti = {});

    int larghezza_, altezza_;
    StatoPenna penna_;
    StatoPennello pennello_;
    Punto corrente_;
    std::vector<Chiamata> chiamate_;
};

}  // namespace velmor
