// The generic section's drawings on the drawing area: the section to scale with its bars, and
// after a check its neutral axis, compressed zone and most stressed points; the Mx–My contour at
// NEd with the design and combinations' points; the meridian N–M curve with the design point.
#pragma once

#include "core/formato/formato.h"
#include "core/sezione/geometria.h"
#include "core/sezione/sle_sezione.h"
#include "core/sezione/slu_sezione.h"
#include "graphics/assi_grafico.h"
#include "graphics/canvas.h"
#include "graphics/dominio_ntc.h"

#include <optional>
#include <string>
#include <vector>

namespace velmor {

// The section's frame: one scale on both axes, the section's origin at (x0, y0) px.
struct ScalaSezione {
    double scala = 0;       // px/cm; 0 when nothing was drawn
    double x0 = 0, y0 = 0;  // where x = 0, y = 0 of the section falls, px (unrounded)
    int X(double x) const;
    int Y(double y) const;
    // The section's point under a pixel (the mouse's), cm; nothing when nothing was drawn.
    std::optional<sezione::Punto> InCm(int px, int py) const;
};

// The area painted white with a thin border; the regions filled (light grey) with their holes,
// the axes x and y through G of the concrete and G, the bars to scale, numbered from 1. With an
// elastic solution: its compressed zone (aqua), its neutral axis, σc,max at its point and the
// stresses of the bars in the largest tension and compression; otherwise with an ultimate check
// whose governing configuration is known: the same for it, with εc and the bars' strains. A
// section the calculation refuses (a polygon that crosses itself, ...) is still drawn as given,
// without G and without results. Returns the frame (scala 0 when nothing could be drawn).
ScalaSezione DisegnaSezioneGenerica(Canvas& area, const sezione::Sezione& s, const sezione::EsitoSLU* slu = nullptr,
                                    const sezione::EsitoElastico* elastico = nullptr, const Separatori& sep = {});

// What lies under a pixel of the section's drawing (the mouse): the nearest bar or polygon vertex
// within raggio px of it, a bar before a vertex at the same distance.
struct ElementoSezione {
    enum class Tipo { Barra, Vertice };
    Tipo tipo = Tipo::Barra;
    int barra = -1;                              // the bar's index, from 0
    int regione = -1, foro = -1, vertice = -1;  // foro −1: the region's own outline
};
std::optional<ElementoSezione> ElementoSotto(const ScalaSezione& scala, const sezione::Sezione& s, int px, int py,
                                             int raggio = 6);

// A combination's point on the Mx–My chart: its moments and whether its own check passed.
struct PuntoCombinazione {
    double MEdx = 0, MEdy = 0;  // kNm
    bool verificata = true;
    std::string etichetta;      // its name
};

// The Mx–My chart's plotting box (px), one scale on both axes, and the values at its edges.
struct ScalaMxMy : grafico::Riquadro {
    double Mxmin = 0, Mxmax = 0, Mymin = 0, Mymax = 0;  // kNm at the box's edges
    double passo = 0;                                   // grid step of both axes
    int X(double Mx) const;
    int Y(double My) const;
};

// The area painted white with a thin border; with a contour (esito.contorno, closed, finite) the
// chart Mx horizontal, My vertical at one scale, the contour at NEd filled and outlined, the ray
// from the origin to MRd with MRd marked, every combination's point (green verified, red not, as
// its own check at its own NEd found it; the one of index governante larger, ringed and labelled)
// and the design point (MEdx, MEdy) on top, green when the check passed. Returns the scale used (a
// zero box when nothing was plotted).
ScalaMxMy DisegnaContornoMxMy(Canvas& area, const sezione::EsitoSLU& esito, double NEd, double MEdx, double MEdy,
                              const std::vector<PuntoCombinazione>& combinazioni = {}, int governante = -1,
                              const Separatori& sep = {});

// The meridian N–M curve through the direction of (MEdx, MEdy) (esito.meridiano) drawn as the NTC
// tab's domain: N horizontal, M along the direction vertical (negative on the opposite side), the
// design point (NEd, |MEd|) green when the check passed. Returns the scale used.
ScalaDominio DisegnaMeridiano(Canvas& area, const sezione::EsitoSLU& esito, double NEd, double MEdx, double MEdy,
                              const Separatori& sep = {});

// A part of another canvas: its own size, its origin at (x, y) of the other. The tab's drawings
// side by side on one page (velmor-cli's SVG).
class CanvasParziale : public Canvas {
public:
    CanvasParziale(Canvas& base, int x, int y, int larghezza, int altezza);

    int Larghezza() const override { return larghezza_; }
    int Altezza() const override { return altezza_; }
    void ColorePenna(Colore colore) override;
    void SpessorePenna(int pixel) override { base_.SpessorePenna(pixel); }
    void ColorePennello(Colore colore) override;
    void ImpostaStilePennello(StilePennello stile) override;
    void Rettangolo(int x1, int y1, int x2, int y2) override;
    void Poligono(const std::vector<Punto>& punti) override;
    void Ellisse(int x1, int y1, int x2, int y2) override;
    void SpostaA(int x, int y) override { base_.SpostaA(x + x_, y + y_); }
    void LineaA(int x, int y) override { base_.LineaA(x + x_, y + y_); }
    void Testo(int x, int y, const std::string& testo, int altezza) override {
        base_.Testo(x + x_, y + y_, testo, altezza);
    }
    // Its own part only, the pen and brush kept.
    void Riempi(Colore colore) override;
    bool Mostrato() const override { return base_.Mostrato(); }

private:
    Canvas& base_;
    int x_, y_, larghezza_, altezza_;
    Colore penna_ = colori::Nero, pennello_ = colori::Bianco;
    StilePennello stile_ = StilePennello::Pieno;
};

}  // namespace velmor
