// The drawing area's display list: the model draws into it, the paint box replays it. A solid
// rectangle over the whole area hides everything drawn before, so the list restarts there and
// stays as short as one drawing.
#pragma once

#include "graphics/canvas_registrato.h"

namespace velmor {

class CanvasFinestra : public CanvasRegistrato {
public:
    explicit CanvasFinestra(int larghezza = 375, int altezza = 400) : CanvasRegistrato(larghezza, altezza) {}

    void Rettangolo(int x1, int y1, int x2, int y2) override;
};

}  // namespace velmor
