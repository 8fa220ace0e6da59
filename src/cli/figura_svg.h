// The report's figures in velmor-cli: a drawing written as SVG by the SVG canvas and rendered by
// librsvg into PNG, where velmor-cli is built with it.
#pragma once

#include "graphics/canvas_registrato.h"
#include "report/relazione.h"

#include <memory>

namespace velmor::cli {

// Whether this build renders figures.
bool FigureDisponibili();

// The drawing on white as PNG, the size of its area; none without librsvg or when rendering fails.
std::shared_ptr<const Immagine> FiguraSvg(const CanvasRegistrato& disegno);

}  // namespace velmor::cli
