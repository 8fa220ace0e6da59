// The section drawn to scale in the drawing area: frame (scale and origin), outline with its
// dimensions, compressed zone and hatching, shear-stress diagram.
#pragma once

#include "core/formato/formato.h"
#include "core/stato/didascalie.h"
#include "core/stato/stato_calcolo.h"
#include "graphics/canvas.h"

namespace velmor {

// Every pixel coordinate is clamped to ±LimitePixel, so no section or frame, however odd, overflows.
inline constexpr int LimitePixel = 100000;
// Largest scale a tiny section may get, px/cm.
inline constexpr int ScalaMassima = 1000000;
// Deepest section whose shear diagram is drawn with one line every 0.01 cm (20 000 lines at most);
// a deeper one gets one line per pixel row of the area, the longest of the row's 0.01-cm lines.
inline constexpr double AltezzaMassimaDiagrammaFine = 200.0;
// Depths evaluated in one pixel row at most (a 5000-cm section has some 1 300 per row).
inline constexpr double PassiPerRiga = 4096.0;

// The drawing routines over the state. Each selects the drawing area as the state's canvas when
// the current tab is "SchedaTA" and draws on the state's canvas (nothing when there is none).
class DisegnaSezione {
public:
    DisegnaSezione(TStatoCalcolo& stato, Canvas& areaDisegno, const Separatori& sep = {});

    // Outline and dimensions; each sets the frame ScalaDisegno, OrigineXDisegno, OrigineYDisegno.
    void DisegnaSezioneRettangolare();
    void DisegnaSezioneT();
    void DisegnaSezioneTRovescia();
    void DisegnaSezioneCircolare();
    // Compressed zone in solid aqua, over the whole section hatched when the tensile concrete reacts.
    void DisegnaZonaReagente();
    // τ over the depth as orange lines from the section's centre line, TauMax at 1.1 half-widths.
    void DisegnaDiagrammaTau();

private:
    Canvas* Seleziona();

    TStatoCalcolo& st;
    Canvas& area;
    Separatori sep;
};

// The drawing steps of the tab refresh: clears the area, then draws the zone, the shear diagram and
// the outline of the given shape as the chosen verification asks.
void DisegnaAreaSezione(TStatoCalcolo& st, Canvas& area, FormaSezione forma, bool ptFlessione, bool taglio,
                        bool asseNeutroT, const Separatori& sep = {});

}  // namespace velmor
