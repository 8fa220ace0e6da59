// Section shapes, codes, load-case classes and load combinations: enums beside their exact captions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

enum class FormaSezione { Rettangolare, T, TRovescia, Circolare };
enum class Normativa { TA1996, SLE2008 };
enum class ClasseVerifica { PFPiccolaEcc, PFGrandeEcc, TFPiccolaEcc, TFGrandeEcc, Flessione };
enum class CombinazioneAzioni { Rara, QuasiPermanente };
// The options' hypotheses: the concrete in tension, the load period, the shear reinforcement.
enum class IpotesiCalcestruzzo { Parzializzata, ReagenteATrazione };
enum class PeriodoCarico { TempoDifferito, Immediato };
enum class ArmaturaTaglio { SoloStaffe, StaffePiegati };

namespace didascalia {
inline constexpr std::string_view SezioneRettangolare = "Sezione Rettangolare";
inline constexpr std::string_view SezioneT = "Sezione a T";
inline constexpr std::string_view SezioneTRovescia = "Sezione a T rovescia";
inline constexpr std::string_view SezioneCircolare = "Sezione Circolare";

inline constexpr std::string_view NormativaTA = "TA D.M. 9/1/1996";
inline constexpr std::string_view NormativaSLE = "SLE D.M. 14/1/2008";

inline constexpr std::string_view PFPiccolaEcc = "PF piccola eccentricità";
inline constexpr std::string_view PFGrandeEcc = "PF grande eccentricità";
inline constexpr std::string_view TFPiccolaEcc = "TF piccola eccentricità";
inline constexpr std::string_view TFGrandeEcc = "TF grande eccentricità";
inline constexpr std::string_view Flessione = "Flessione";

inline constexpr std::string_view CombRara = "comb. rara";
inline constexpr std::string_view CombQuasiPerman = "comb. quasi perman.";

inline constexpr std::string_view SezioneParzializzata = "Sezione parzializzata";
inline constexpr std::string_view SezioneReagenteTrazione = "Sezione reagente a trazione";
inline constexpr std::string_view TempoDifferito = "A tempo differito";
inline constexpr std::string_view Immediato = "Immediatamente al carico";
inline constexpr std::string_view SoloStaffe = "Solo staffe";
inline constexpr std::string_view StaffePiegati = "Staffe e ferri piegati";
}  // namespace didascalia

// The items of the shape and code combo boxes, in their order.
inline constexpr std::array<std::string_view, 4> FormeSezione{
    didascalia::SezioneRettangolare, didascalia::SezioneT, didascalia::SezioneTRovescia,
    didascalia::SezioneCircolare};
inline constexpr std::array<std::string_view, 2> Normative{didascalia::NormativaTA,
                                                           didascalia::NormativaSLE};
inline constexpr std::array<std::string_view, 2> CombinazioniAzioni{didascalia::CombRara,
                                                                    didascalia::CombQuasiPerman};
inline constexpr std::array<std::string_view, 5> ClassiVerifica{
    didascalia::PFPiccolaEcc, didascalia::PFGrandeEcc, didascalia::TFPiccolaEcc,
    didascalia::TFGrandeEcc, didascalia::Flessione};

inline constexpr std::array<std::string_view, 2> IpotesiCalcestruzzi{didascalia::SezioneParzializzata,
                                                                     didascalia::SezioneReagenteTrazione};
inline constexpr std::array<std::string_view, 2> PeriodiCarico{didascalia::TempoDifferito, didascalia::Immediato};
inline constexpr std::array<std::string_view, 2> ArmatureTaglio{didascalia::SoloStaffe, didascalia::StaffePiegati};

std::string_view Didascalia(FormaSezione forma);
std::string_view Didascalia(Normativa normativa);
std::string_view Didascalia(ClasseVerifica classe);
std::string_view Didascalia(CombinazioneAzioni combinazione);
std::string_view Didascalia(IpotesiCalcestruzzo ipotesi);
std::string_view Didascalia(PeriodoCarico periodo);
std::string_view Didascalia(ArmaturaTaglio armatura);

// Caption to enum; an unknown caption raises ErroreDidascalia naming it.
FormaSezione FormaSezioneDa(std::string_view testo);
Normativa NormativaDa(std::string_view testo);
ClasseVerifica ClasseVerificaDa(std::string_view testo);
CombinazioneAzioni CombinazioneAzioniDa(std::string_view testo);
IpotesiCalcestruzzo IpotesiCalcestruzzoDa(std::string_view testo);
PeriodoCarico PeriodoCaricoDa(std::string_view testo);
ArmaturaTaglio ArmaturaTaglioDa(std::string_view testo);

// A value picked from one of the lists above, or none yet. The calculation branches on the enum;
// the caption is read and written only at the edges (controls, report, JSON). A choice compares
// equal to its caption too.
template <typename E>
class Scelta {
public:
    constexpr Scelta() = default;
    constexpr Scelta(E valore) : valore_(valore) {}  // a value is a choice

    constexpr bool Impostata() const { return valore_.has_value(); }
    // The value; ErroreDidascalia naming what is missing when none is set.
    E Valore() const;
    constexpr const std::optional<E>& Opzione() const { return valore_; }
    // The caption, empty when none is set.
    std::string_view Testo() const { return valore_ ? Didascalia(*valore_) : std::string_view{}; }

    friend constexpr bool operator==(const Scelta&, const Scelta&) = default;
    friend constexpr bool operator==(const Scelta& a, E b) { return a.valore_ == b; }
    friend bool operator==(const Scelta& a, std::string_view testo) { return a.Testo() == testo; }

private:
    std::optional<E> valore_;
};

template <>
FormaSezione Scelta<FormaSezione>::Valore() const;
template <>
ClasseVerifica Scelta<ClasseVerifica>::Valore() const;
template <>
ArmaturaTaglio Scelta<ArmaturaTaglio>::Valore() const;

}  // namespace velmor
