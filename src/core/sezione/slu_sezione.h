// Ultimate limit state of the generic section under N, Mx, My (NTC 2018 §4.1.2.3.4.2): axial
// resistances, ultimate configurations by direction, the Mx–My contour at NEd, the resistance
// along the moment's direction, the meridian N–M curve and the simplified check [4.1.19].
// N positive in compression (kN); Mx, My (kNm) about the reference point, positive Mx
// compressing y > yG, positive My compressing x > xG.
#pragma once

#include "core/formato/formato.h"
#include "core/ntc/materiali_ntc.h"
#include "core/sezione/integrazione.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmor::sezione {

// The design laws of the NTC materials (which keep εc2 within εcu).
LeggiSLU LeggiDa(const ntc::MaterialiNTC& m);

struct PuntoM {
    double Mx = 0, My = 0;
};

enum class Limite { Calcestruzzo, Acciaio };

struct ConfigurazioneUltima {
    Piano piano;
    Risultanti r;        // about the reference point
    double psi = 0;      // direction: u = (sin ψ, cos ψ), the unit normal to the neutral axis towards
                         // the compressed side (ψ = 0 compresses the top, ψ = 90° the right side)
    double x = 0;        // neutral-axis depth along u from the most compressed concrete point, cm
    double d = 0, H = 0; // depth of the farthest bar and the concrete's extent along u
    double eps_c = 0;    // strain of the most compressed concrete point
    double eps_s_min = 0, eps_s_max = 0;  // strains of the most tensioned and most compressed bar
    int barra_tesa = 0, barra_compressa = 0;  // their indices, from 0
    Limite limite = Limite::Calcestruzzo;
    double t = 0;        // the configuration's parameter along the ultimate planes, in [0; 3]
    double pendenza = 0; // dN/dt about it (kN), from the root search's first two planes; 0 if unknown
};

struct Semplificata {
    double nu = 0, alfa = 1;
    double MRdx = 0, MRdy = 0;  // uniaxial resistances at NEd on the sides of MEdx and MEdy
    double valore = 0;          // (|MEdx|/MRdx)^α + (|MEdy|/MRdy)^α
    bool verificata = false;
};

struct EsitoSLU {
    double NRd_min = 0, NRd_max = 0;
    bool N_entro = false;
    bool origine_interna = false;       // the origin of the Mx–My plane inside the contour at NEd
    std::optional<ConfigurazioneUltima> governante;  // the configuration reached along MEd's direction
    std::optional<double> MRdx, MRdy, rapporto;
    bool verificata = false;
    std::vector<PuntoM> contorno;              // closed (last = first), counter-clockwise; empty when N outside
    std::vector<std::array<double, 2>> meridiano;  // [N, M along the direction], closed
    std::optional<Semplificata> semplificata;
    std::vector<std::string> messaggi;
};

class SLUSezione {
public:
    // The section as Prepara made it with slu = true (or without bars, given rings of steel); the
    // reference point of the moments (G of the concrete when not given); thin rings of steel beside
    // the bars. ErroreCalcolo for materials out of their ranges.
    SLUSezione(const Sezione& preparata, const ntc::MaterialiNTC& mat, std::optional<Punto> riferimento = {},
               const std::vector<Anello>& anelli = {});

    double NRdMax() const { return NMax_; }
    double NRdMin() const { return NMin_; }
    Punto Riferimento() const { return rif_; }
    const Integratore& integratore() const { return int_; }
    const LeggiSLU& leggi() const { return leggi_; }

    // The ultimate configuration of direction ψ whose axial resultant is NEd (in [NRd,min; NRd,max]):
    // bracketed root search (Brent) along the configurations, run until the bracket cannot shrink,
    // at most 200 steps (as the NTC tab's); within 1e-9·(NRd,max − NRd,min) of either end, the
    // inner end of the stretch where N stays there. guida: the parameter of a neighbouring
    // configuration, to start from; pendenza: its dN/dt, for the first step (0: N's mean slope).
    ConfigurazioneUltima Configurazione(double psi, double NEd, std::optional<double> guida = {},
                                       double pendenza = 0) const;
    // The configuration at NEd whose moment lies on the ray from the origin along (mx, my): a
    // bracketed search on the direction (from guida when given, else the moment's own; guidaT:
    // a neighbouring configuration's parameter), nothing when none is found.
    std::optional<ConfigurazioneUltima> LungoDirezione(double NEd, double mx, double my,
                                                       std::optional<double> guida = {},
                                                       std::optional<double> guidaT = {}) const;
    // The contour at NEd: at least 72 points, refined where it bends, closed, counter-clockwise.
    std::vector<PuntoM> Contorno(double NEd) const;
    // The meridian through the direction (mx, my) (the x axis when both are 0), both senses.
    std::vector<std::array<double, 2>> Meridiano(double mx, double my) const;

    // The whole check; the contour and the meridian only when asked (the contour is computed
    // anyway when the origin lies outside it). Non-finite actions raise ErroreCalcolo.
    EsitoSLU Verifica(double NEd, double MEdx, double MEdy, bool contorno, bool meridiano,
                      bool semplificata, const Separatori& sep = {}) const;

private:
    Piano PianoUltimo(double t, double ux, double uy, double smin, double smax, double d) const;
    // A direction's unit normal, the concrete's extent along it and the farthest bar's depth.
    struct Estremi {
        double ux = 0, uy = 0, smin = 0, smax = 0, d = 0;
    };
    Estremi EstremiDi(double psi) const;
    ConfigurazioneUltima Completa(double t, double psi, const Risultanti* calcolate = nullptr,
                                  const Estremi* noti = nullptr) const;
    Risultanti AlRiferimento(const Risultanti& r) const;
    PuntoM MomentoUniforme(double NEd) const;
    // The configuration at NEd whose moment has angle φT, by Newton's method in (t, ψ) from a
    // neighbouring one, with the Jacobian carried from call to call; nothing when it does not converge.
    struct Jacobiano {
        double a = 0, b = 0, c = 0, d = 0;  // ∂N/∂t, ∂N/∂ψ, ∂φ/∂t, ∂φ/∂ψ
        bool valido = false;
    };
    std::optional<ConfigurazioneUltima> Newton(double NEd, double phiT, double psi, double t, Jacobiano& J) const;

    Integratore int_;
    LeggiSLU leggi_;
    double eps_cu_ = 0, eps_ud_ = 0;
    double NMax_ = 0, NMin_ = 0;
    Punto rif_;
};

// Whether a point lies inside a closed polygon (winding number).
bool InternoContorno(const std::vector<PuntoM>& contorno, PuntoM p);

}  // namespace velmor::sezione
