// NTC 2018 materials: concrete classes and B450 steels with their design values and
// stress–strain laws. Stresses N/mm², strains as pure numbers (0.0035, not 3.5‰).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmor::ntc {

// Concrete classes C12/15 ... C90/105 and the two steels, in the order of their combo boxes.
inline constexpr std::array<std::string_view, 16> ClassiCalcestruzzo{
    "C12/15", "C16/20", "C20/25", "C25/30", "C28/35", "C30/37", "C32/40", "C35/45",
    "C40/50", "C45/55", "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105"};
inline constexpr std::string_view ClasseIniziale = "C25/30";
inline constexpr std::array<std::string_view, 2> Acciai{"B450C", "B450A"};
inline constexpr std::string_view AcciaioIniziale = "B450C";

// Partial factors and long-term coefficient, editable by the user.
struct OpzioniNTC {
    double gamma_c = 1.5;    // in [1; 2]
    double gamma_s = 1.15;   // in [1,15; 2]
    double alpha_cc = 0.85;  // in (0; 1]
    friend bool operator==(const OpzioniNTC&, const OpzioniNTC&) = default;
};

// The Italian message for the first option out of its range, or an empty text when all are valid.
std::string ControllaOpzioni(const OpzioniNTC& opzioni);

struct MaterialiNTC {
    // Concrete.
    std::string classe;
    double fck = 0, Rck = 0, fcm = 0, fctm = 0, fctk = 0, Ecm = 0;
    double fcd = 0, fctd = 0;
    double eps_c2 = 0, eps_cu = 0, n = 0;  // parabola–rectangle: strain at the peak, ultimate, exponent
    // Steel.
    std::string acciaio;
    double fyk = 0, Es = 0, fyd = 0, eps_yd = 0, eps_uk = 0, eps_ud = 0;
    OpzioniNTC opzioni;

    // Concrete stress for a strain, compression positive: parabola up to εc2, then fcd; no tension.
    double SigmaCls(double eps) const;
    // Steel stress for a strain of either sign: elastic, then ±fyd.
    double SigmaAcciaio(double eps) const;
    friend bool operator==(const MaterialiNTC&, const MaterialiNTC&) = default;
};

// The materials of a class and a steel (their captions). An unknown caption raises
// ErroreDidascalia; options out of range raise ErroreCalcolo with the message of ControllaOpzioni.
MaterialiNTC MaterialiDa(std::string_view classe, std::string_view acciaio, const OpzioniNTC& opzioni = {});

}  // namespace velmor::ntc
