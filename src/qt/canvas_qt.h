// The drawing canvas over a QPainter, with the drawing semantics the routines were written for:
// rectangles and ellipses end just before their second corner, lines leave out their last pixel,
// the cross-hatch lets the background through.
#pragma once

#include "graphics/canvas.h"

#include <QFont>
#include <QPen>
#include <QPoint>

class QPainter;

namespace velmor::qt {

// The face of the window and of the drawing's text: a sans face with Tahoma's proportions where
// there is one, the system's sans otherwise.
QFont FontFinestra(int altezzaPixel = 11);

class CanvasQt : public Canvas {
public:
    // The painter belongs to the caller and stays active while the canvas is used.
    CanvasQt(QPainter& painter, int larghezza, int altezza);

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

private:
    QPen Penna() const;
    QBrush Pennello() const;

    QPainter& p_;
    int larghezza_, altezza_;
    Colore penna_ = colori::Nero;
    int spessore_ = 1;
    Colore pennello_ = colori::Bianco;
    StilePennello stile_ = StilePennello::Pieno;
    QPoint corrente_;
};

}  // namespace velmor::qt
