// The one calculation record: inputs, material constants, intermediate quantities, results,
// drawing frame and flags. Lengths cm, areas cm², inertias cm⁴, stresses N/mm², kN, kNm.
#pragma once

#include "core/stato/didascalie.h"

#include <string>

namespace velmor {

class Canvas;  // the drawing surface; not owned by the state

struct TStatoCalcolo {
    // Drawing frame and flags.
    int ScalaDisegno = 0;      // px/cm
    int OrigineXDisegno = 0;   // px, left edge of the section's bounding box
    int OrigineYDisegno = 0;   // px, top edge of the section's bounding box
    int DisegnaZonaTesa = 0;   // 1: the concrete in tension reacts, hatch the whole section
    int DisegnaTaglio = 0;     // 1: a shear verification ran, draw the shear-stress diagram
    int Rck = 0;               // cube strength
    int fck = 0;               // cylinder strength
    int NumVerifica = 0;       // entries written to the report

    // Geometry.
    double bo = 0.0;    // web width (rectangle width)
    double h = 0.0;     // web depth (rectangle depth)
    double b = 0.0;     // flange width
    double s = 0.0;     // flange thickness
    double Diam = 0.0;  // circle diameter

    // Actions: M >= 0 compresses the top edge, N > 0 is compression.
    double M = 0.0;  // kNm
    double N = 0.0;  // kN
    double T = 0.0;  // kN

    // Materials and allowable stresses.
    double SigmaC = 0.0;
    double SigmaCr = 0.0;
    double fctk = 0.0;
    double TauC0 = 0.0;
    double TauC1 = 0.0;
    double Ec = 0.0;
    double fyk = 0.0;
    double SigmaS = 0.0;
    double Es = 0.0;

    // Reinforcement as entered, and as seen from the compressed edge.
    double Asup = 0.0;
    double Ainf = 0.0;
    double Csup = 0.0;
    double Cinf = 0.0;
    double ArmCompressa = 0.0;     // A'
    double ArmTesa = 0.0;          // As
    double Acir = 0.0;             // ring steel of the circle
    double Ccir = 0.0;             // cover of the ring steel
    double CoprifCompresso = 0.0;  // d'
    double AltezzaUtile = 0.0;     // d
    double Raggio = 0.0;           // R
    double RaggioArmCirc = 0.0;    // radius of the ring steel

    // Section properties and classification.
    double Acalc = 0.0;
    double Atot = 0.0;
    double Csi = 0.0;
    double Aic = 0.0;
    double n = 0.0;
    double yGC = 0.0;
    double yG = 0.0;
    double yn = 0.0;
    double Jic = 0.0;
    double ex = 0.0;
    double w1 = 0.0;
    double w2 = 0.0;
    double AltezzaTotale = 0.0;
    double ynDisegno = 0.0;

    // Normal stresses, positive in compression.
    double SigmaCSup = 0.0;
    double SigmaSSup = 0.0;
    double SigmaCircSup = 0.0;
    double SigmaSInf = 0.0;
    double SigmaCircInf = 0.0;
    double SigmaCInf = 0.0;

    // Shear.
    double AGi = 0.0;
    double YGi = 0.0;
    double JGi = 0.0;
    double yt = 0.0;
    double TauMax = 0.0;
    double Tres = 0.0;
    double LarghezzaTauMax = 0.0;
    double AreaStaffa = 0.0;
    double DiamFerroPiegato = 0.0;

    // The active tab; the section shape and the load-case class, none until they are set.
    std::string SchedaCorrente;
    Scelta<FormaSezione> TipoSezione;
    Scelta<ClasseVerifica> TipoVerifica;

    Canvas* CanvasDisegno = nullptr;
};

}  // namespace velmor
