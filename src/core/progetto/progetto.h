// Design of the longitudinal reinforcement: closed formulas for simple bending, or bars added one
// at a time until every stress is within its allowable value.
#pragma once

#include "core/flessione/bisezione.h"
#include "core/formato/formato.h"
#include "core/stato/dialoghi.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"
#include "core/stato/opzioni.h"
#include "core/stato/stato_calcolo.h"

#include <cmath>
#include <optional>
#include <string>

namespace velmor {

inline constexpr const char* MessaggioAzioniMancanti = "Attenzione: definire i valori delle azioni di calcolo M ed N";
inline constexpr const char* MessaggioInterferro = "Attenzione, calcolo interroto: violato interferro";
inline constexpr const char* MessaggioArmaturaMassima =
    "Attenzione, calcolo interroto: armatura superiore al 6% della sezione effettiva";
inline constexpr const char* MessaggioTeoricaConN =
    "Attenzione: la verifica teorica a flessione vale solo per N = 0; per progettare con sforzo normale "
    "disattivare \"Verifica teorica flessione\" nelle opzioni PTF";
inline constexpr const char* MessaggioTroppeBarre =
    "Attenzione, calcolo interroto: aggiunte 1000 barre senza rispettare le tensioni ammissibili";
inline constexpr const char* MessaggioSenzaCambioSegno =
    "Attenzione: progetto non eseguibile: l'equazione di progetto non cambia segno nell'intervallo "
    "dell'asse neutro";
inline constexpr const char* MessaggioBisezioneFerma =
    "Attenzione: progetto non eseguibile: la ricerca dell'asse neutro non raggiunge la precisione richiesta";
inline constexpr const char* MessaggioEquazioneNonCalcolabile =
    "Attenzione: progetto non eseguibile: equazione di progetto non calcolabile per questa sezione";
inline constexpr const char* MessaggioCompressaNonProgettabile =
    "Attenzione: progetto non eseguibile: l'asse neutro bilanciato non supera il copriferro "
    "dell'armatura compressa";
inline constexpr const char* MessaggioAsseOltreCentro =
    "Attenzione: progetto non eseguibile: l'asse neutro bilanciato supera il centro della sezione circolare";
inline constexpr const char* MessaggioAltezzaUtile =
    "Attenzione: progetto non eseguibile: altezza utile non maggiore di zero";
inline constexpr const char* MessaggioDiametroBarre =
    "Attenzione: progetto non eseguibile: il diametro minimo delle armature deve essere maggiore di zero";

// Bars the bar-by-bar design may add before it gives up.
inline constexpr int BarreMassimeProgetto = 1000;

// A designed area as a field is to show it: rounded up, never down, to 6 significant digits with
// the given decimals, so that the section verified with the field is never weaker than the one
// designed. The value is exactly what that form of it reads back as.
struct AreaProgetto {
    double valore = 0.0;  // cm²
    int decimali = 2;
};

// What the design leaves for the main window: an area for each reinforcement field it writes
// (unset: the field stays as it is).
struct EsitoProgetto {
    bool eseguito = false;              // the design reached its end and the fields are to be written
    std::optional<AreaProgetto> Superiore;  // top edge
    std::optional<AreaProgetto> Inferiore;  // bottom edge
    std::optional<AreaProgetto> Circ;       // ring of the circle
};

namespace progetto {

inline constexpr double Tolleranza = 0.001;  // on the value of the design equation

// The root of f in [lo, hi], halving to the last bit: the end of the final bracket on hi's side,
// where f has the sign it has at hi (or is zero). The design equations change sign from too
// little steel at lo to enough at hi, so the depth returned never leaves the steel short of the
// stress limit by the width of a tolerance. It must still meet |f| < 0.001. No sign change at the
// ends, a value that is not a number, or an end value beyond the tolerance raise ErroreCalcolo.
template <typename F>
double Bisezione(F&& f, double lo, double hi) {
    double fa = f(lo);
    double fb = f(hi);
    if (std::isnan(fa) || std::isnan(fb)) throw ErroreCalcolo(MessaggioEquazioneNonCalcolabile);
    if (!bisezione::CambioSegno(fa, fb)) throw ErroreCalcolo(MessaggioSenzaCambioSegno);
    for (int passi = 0;; ++passi) {
        const double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        if (passi >= bisezione::PassiMassimi) throw ErroreCalcolo(MessaggioBisezioneFerma);
        const double fm = f(mid);
        if (std::isnan(fm)) throw ErroreCalcolo(MessaggioEquazioneNonCalcolabile);
        if (fm == 0) return mid;
        if (bisezione::StessoSegno(fa, fm)) {
            lo = mid;
            fa = fm;
        } else {
            hi = mid;
            fb = fm;
        }
    }
    // Adjacent doubles: the root lies between them but the equation never comes near zero.
    if (!(std::fabs(fb) < Tolleranza)) throw ErroreCalcolo(MessaggioBisezioneFerma);
    return hi;
}

}  // namespace progetto

class CalcoloProgetto {
public:
    explicit CalcoloProgetto(TStatoCalcolo& stato) : st(stato) {}

    // Design equation at the trial neutral-axis depth x (cm): zero where the section with tension
    // steel only, in equilibrium, has its farthest steel at SigmaS. For the circle it writes the
    // ring steel of that depth (and no bars) into the state.
    double EquazioneProgetto(double x);

    // Root of EquazioneProgetto in [lo, hi] by progetto::Bisezione: to the last bit, on the side of
    // enough steel, within 0.001 on the equation's value. ErroreCalcolo when the ends show no sign
    // change or the equation does not come within the tolerance.
    double BisezioneProgetto(double lo, double hi);

private:
    TStatoCalcolo& st;
};

// The "Progetta" command, in the bending mode, on a state that already holds the materials and the
// reinforcement read from the window (A', As, d', d by the sign of M). Warnings go to dialoghi; a
// calculation error of the analysis or of the bisection propagates as ErroreCalcolo and a bad
// option text as ErroreConversione, with no field to write.
EsitoProgetto ProgettaArmature(TStatoCalcolo& st, const OpzioniPTF& opzioni, Normativa normativa,
                               Dialoghi& dialoghi, const Separatori& sep = {});

}  // namespace velmor
