// The one rule on the numbers that can describe a section, and on the analysis coefficients.
#include "core/stato/controllo_dati.h"

#include <cmath>

namespace velmor {

namespace {

bool Positivo(double v) { return std::isfinite(v) && v > 0; }

// A cover from 0 up to (not including) the limit; strictly above 0 where steel sits at it.
bool CopriferroDentro(double c, double limite, bool conArmatura) {
    if (!std::isfinite(c) || c < 0 || !(c < limite)) return false;
    return c > 0 || !conArmatura;
}

}  // namespace

std::string ControllaSezione(const DatiSezione& d, UsoSezione uso) {
    namespace m = messaggio_dati;
    const bool cerchio = d.forma == FormaSezione::Circolare;
    const bool conAla = d.forma == FormaSezione::T || d.forma == FormaSezione::TRovescia;
    double H = 0;
    if (cerchio) {
        if (!Positivo(d.Diam)) return m::Diametro;
        H = d.Diam;
    } else {
        if (!Positivo(d.bo)) return m::LarghezzaAnima;
        if (!Positivo(d.h)) return m::AltezzaAnima;
        H = d.h;
        if (conAla) {
            // A flange may be left out (s = 0); its width is never less than the web's.
            if (!(std::isfinite(d.b) && d.b >= d.bo)) return m::LarghezzaAla;
            if (!(std::isfinite(d.s) && d.s >= 0)) return m::SpessoreAla;
            H += d.s;
        }
    }
    const auto area = [](double A) { return std::isfinite(A) && A >= 0; };
    if (!area(d.Asup)) return m::ArmSuperiore;
    if (!area(d.Ainf)) return m::ArmInferiore;
    if (cerchio && !area(d.Acir)) return m::ArmCircolare;

    // The design puts bars at both edges (and on the ring of the circle).
    const bool progetto = uso == UsoSezione::Progetto;
    if (!CopriferroDentro(d.Csup, H, progetto || d.Asup > 0)) return m::CoprifSup;
    if (!CopriferroDentro(d.Cinf, H, progetto || d.Ainf > 0)) return m::CoprifInf;
    if (cerchio && !CopriferroDentro(d.Ccir, d.Diam / 2, progetto || d.Acir > 0)) return m::CoprifCircolare;
    return {};
}

std::string ControllaCoeffOmog(double n) {
    if (!(n >= CoeffOmogMinimo && n <= CoeffOmogMassimo)) return messaggio_dati::CoeffOmog;
    return {};
}

std::string ControllaCsi(double csi) {
    if (!(csi >= 0 && csi <= 1)) return messaggio_dati::Csi;
    return {};
}

std::string ControllaCoprifLaterale(double copriferro) {
    if (!(std::isfinite(copriferro) && copriferro >= 0)) return messaggio_dati::CoprifLaterale;
    return {};
}

}  // namespace velmor
