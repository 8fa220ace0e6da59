// Shear on the reacting section: its area, centroid and inertia, Jourawski's stresses, their
// maximum, the resisting shear, the verdict and the design of stirrups and bent bars.
#pragma once

#include "core/formato/formato.h"
#include "core/stato/dialoghi.h"
#include "core/stato/opzioni.h"
#include "core/stato/stato_calcolo.h"

#include <functional>
#include <optional>
#include <string>

namespace velmor {

// Depths beyond this make the fibre-by-fibre scan too long to run at once.
inline constexpr double AltezzaMassimaTaglio = 5000.0;  // cm
inline constexpr const char* MessaggioSezioneTroppoAlta =
    "Attenzione: sezione troppo alta per la verifica a taglio (altezza massima 5000 cm)";
inline constexpr const char* DomandaArmatureTaglio =
    "Attenzione: TauC0<TauMax<TauC1; progettare le apposite armature a taglio?";
inline constexpr const char* AvvisoTauMaxOltreTauC1 =
    "Attenzione: TauMax>TauC1; cambiare Rck o riprogettare la sezione";
inline constexpr const char* MessaggioPercentualeStaffe =
    "Attenzione: la percentuale di taglio assorbita dalle staffe deve essere compresa tra 0 e 100";

enum class GiudizioTaglio {
    SenzaArmature,       // TauMax <= TauC0: the concrete alone carries the shear
    ArmatureNecessarie,  // TauC0 < TauMax <= TauC1: shear reinforcement needed
    Insufficiente,       // TauMax > TauC1: change Rck or the section
};

// The shear reinforcement designed: two-legged stirrups, and bent bars when they take a share.
struct StaffeProgettate {
    double diametro = 0;  // mm
    double passo = 0;     // cm
};
struct PiegatiProgettati {
    double numero = 0;    // a metre
    double diametro = 0;  // mm
};

// What VerificaTaglio decides, as far as it went: an option that does not read ends the design
// after what came before it.
struct EsitoVerificaTaglio {
    GiudizioTaglio giudizio = GiudizioTaglio::SenzaArmature;
    bool progettate = false;  // the user accepted the design of the shear reinforcement
    std::optional<StaffeProgettate> staffe;
    bool senzaPiegati = false;  // the design ended with the stirrups: they take the whole shear
    std::optional<PiegatiProgettati> piegati;
};

// The verdict of a maximum shear stress; a value equal to a limit belongs to the lower verdict.
GiudizioTaglio Giudizio(double tauMax, double tauC0, double tauC1);

class CalcoloTaglio {
public:
    explicit CalcoloTaglio(TStatoCalcolo& stato) : st(stato) {}

    // Reacting section, after the class and the neutral axis: AGi, then YGi, then JGi.
    void CalcolaAreaReagente();
    void CalcolaBaricentroReagente();
    void CalcolaInerziaReagente();

    // Static moments about YGi of the reacting section above depth u (from the compressed edge).
    double MomentoStaticoTaglioCls(double u);
    double MomentoStaticoTaglioBarre(double u) const;
    double MomentoStaticoTaglioArmCirc(double u) const;
    double MomentoStaticoTaglio(double u);
    double LarghezzaSezione(double u) const;
    // τ at the ordinate y measured down from the top edge (N/mm²); 0 where the section has no width.
    double TensioneTangenziale(double y);

    // Scans the depth for the largest τ (TauMax, at yt) and derives the resisting shear Tres;
    // ErroreCalcolo for a degenerate section or one too deep to scan.
    void CalcolaTauMax();

    // Verdict, question and design; conversion errors of the options and a stirrup share outside
    // 0…100 (ErroreOpzione) end the command.
    // The outcome is written into esito as it is decided, so it survives an error raised later;
    // mostra, when given, puts it on the panel before a message warns or asks.
    void VerificaTaglio(const OpzioniTaglio& opzioni, Dialoghi& dialoghi, EsitoVerificaTaglio& esito,
                        const Separatori& sep = {}, const std::function<void()>& mostra = {});

private:
    TStatoCalcolo& st;
};

}  // namespace velmor
