// A canvas that writes an SVG document: the drawing area as the window would paint it, for the
// command line and for anyone without a display.
#pragma once

#include "graphics/canvas.h"

#include <string>
#include <vector>

namespace velmor {

class CanvasSvg : public Canvas {
public:
    explicit CanvasSvg(int larghezza = 375, int altezza = 400);

    int Larghezza() const override { return larghezza_; }
    int Altezza() const override { return altezza_; }

    void ColorePenna(Colore colore) override { penna_ = colore; }
    void SpessorePenna(int pixel) override { spessore_ = pixel; }
    void ColorePennello(Colore colore) override { pennello_ = colore; }
    void ImpostaStilePennello(StilePennello stile) override { stile_ = stile; }
    void Rettangolo(int x1, int y1, int x2, int y2) override;
    void Poligono(const std::vector<Punto>& punti) override;
    void Ellisse(int x1, int y1, int x2, int y2) override;
    void SpostaA(int x, int y) override { corrente_ = {x, y}; }
    void LineaA(int x, int y) override;
    void Testo(int x, int y, const std::string& testo, int altezzaCarattere) override;
    void Riempi(Colore colore) override;

    // The whole document: white background, then every shape in the order drawn.
    std::string Documento() const;

private:
    std::string Riempimento();
    std::string Tratto() const;

    int larghezza_, altezza_;
    Colore penna_ = colori::Nero;
    int spessore_ = 1;
    Colore pennello_ = colori::Bianco;
    StilePennello stile_ = StilePennello::Pieno;
    Punto corrente_;
    std::vector<Colore> tratteggi_;  // colours of the cross-hatch patterns in use
    std::string corpo_;
};

// Text made safe for XML content and attribute values.
std::string EscapeXml(const std::string& testo);

}  // namespace velmor
