// Display list of the drawing area.
#include "graphics/canvas_finestra.h"

namespace velmor {

void CanvasFinestra::Rettangolo(int x1, int y1, int x2, int y2) {
    const bool copreTutto = x1 <= 0 && y1 <= 0 && x2 >= Larghezza() && y2 >= Altezza() &&
                            Pennello().stile == StilePennello::Pieno;
    if (copreTutto) {
        // Start again from a fresh list with the pen and brush in force.
        const StatoPenna penna = Penna();
        const StatoPennello pennello = Pennello();
        Svuota();
        CanvasRegistrato::ColorePenna(penna.colore);
        CanvasRegistrato::SpessorePenna(penna.spessore);
        CanvasRegistrato::ColorePennello(pennello.colore);
        CanvasRegistrato::ImpostaStilePennello(pennello.stile);
    }
    CanvasRegistrato::Rettangolo(x1, y1, x2, y2);
}

}  // namespace velmor
