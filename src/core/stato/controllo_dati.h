// What every command refuses before it computes: numbers that cannot describe a section, and
// coefficients outside their physical range. One rule for the first tab, its design, the NTC
// checks and every row of the combinations; each message names its field.
#pragma once

#include "core/stato/didascalie.h"

#include <string>

namespace velmor {

// The section as the user gave it, whatever tab reads it: cm and cm².
struct DatiSezione {
    FormaSezione forma = FormaSezione::Rettangolare;
    double bo = 0, h = 0;       // web width and depth (the rectangle's width and depth)
    double b = 0, s = 0;        // flange width and thickness of the T shapes
    double Diam = 0;            // circle
    double Asup = 0, Csup = 0;  // top steel and its cover to the bars' centre
    double Ainf = 0, Cinf = 0;  // bottom steel and its cover
    double Acir = 0, Ccir = 0;  // circle: steel spread on a ring at cover Ccir
};

// A verification takes the steel as given: a cover may touch the edge where its steel has no
// area. A design places steel at every cover of the shape.
enum class UsoSezione { Verifica, Progetto };

// The messages, one per field.
namespace messaggio_dati {
inline constexpr const char* LarghezzaAnima = "Attenzione: la larghezza dell'anima bo deve essere maggiore di zero";
inline constexpr const char* AltezzaAnima = "Attenzione: l'altezza dell'anima h deve essere maggiore di zero";
inline constexpr const char* LarghezzaAla =
    "Attenzione: la larghezza dell'ala b non pu\u00f2 essere minore della larghezza dell'anima bo";
inline constexpr const char* SpessoreAla = "Attenzione: lo spessore dell'ala s non pu\u00f2 essere negativo";
inline constexpr const char* Diametro = "Attenzione: il diametro della sezione Diam deve essere maggiore di zero";
inline constexpr const char* ArmSuperiore = "Attenzione: l'armatura superiore Asup non pu\u00f2 essere negativa";
inline constexpr const char* ArmInferiore = "Attenzione: l'armatura inferiore Ainf non pu\u00f2 essere negativa";
inline constexpr const char* ArmCircolare =
    "Attenzione: l'armatura longitudinale diffusa Acir non pu\u00f2 essere negativa";
inline constexpr const char* CoprifSup =
    "Attenzione: il copriferro superiore Csup deve essere maggiore di zero e minore dell'altezza della sezione";
inline constexpr const char* CoprifInf =
    "Attenzione: il copriferro inferiore Cinf deve essere maggiore di zero e minore dell'altezza della sezione";
inline constexpr const char* CoprifCircolare =
    "Attenzione: il copriferro dell'armatura diffusa Ccir deve essere maggiore di zero e minore del raggio della "
    "sezione";
inline constexpr const char* CoeffOmog =
    "Attenzione: il coefficiente di omogeneizzazione n deve essere compreso tra 1 e 100";
inline constexpr const char* Csi = "Attenzione: il coefficiente csi deve essere compreso tra 0 e 1";
inline constexpr const char* CoprifLaterale = "Attenzione: il copriferro laterale non pu\u00f2 essere negativo";
}  // namespace messaggio_dati

// Steel is at least as stiff as any concrete, and no concrete is a hundredth as stiff as steel.
inline constexpr double CoeffOmogMinimo = 1, CoeffOmogMassimo = 100;

// The message of the first field, in the window's order, that makes the numbers no section of
// their shape; empty when they are one. Only the fields of the shape count (a rectangle's flange
// is not looked at). Sizes are greater than zero, a T's flange at least as wide as its web;
// areas are not negative; a cover lies inside the depth (the ring inside the radius), and is
// greater than zero where steel sits at it.
std::string ControllaSezione(const DatiSezione& dati, UsoSezione uso = UsoSezione::Verifica);

// The homogenisation coefficient n = Es/Ec, within [1; 100].
std::string ControllaCoeffOmog(double n);
// The weight of the concrete in tension, within [0; 1].
std::string ControllaCsi(double csi);
// The design's lateral cover to the stirrups, not negative.
std::string ControllaCoprifLaterale(double copriferro);

}  // namespace velmor
