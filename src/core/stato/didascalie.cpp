// Conversions between the enums and their exact captions.
#include "core/stato/didascalie.h"

#include "core/stato/errori.h"

#include <cstddef>

namespace velmor {

namespace {

template <typename E, std::size_t K>
E Cerca(const std::array<std::string_view, K>& voci, std::string_view testo, const char* cosa) {
    for (std::size_t i = 0; i < K; ++i) {
        if (voci[i] == testo) return static_cast<E>(i);
    }
    throw ErroreDidascalia(std::string(cosa) + " non riconosciuta: '" + std::string(testo) + "'");
}

}  // namespace

std::string_view Didascalia(FormaSezione forma) { return FormeSezione[static_cast<std::size_t>(forma)]; }
std::string_view Didascalia(Normativa normativa) { return Normative[static_cast<std::size_t>(normativa)]; }
std::string_view Didascalia(ClasseVerifica classe) { return ClassiVerifica[static_cast<std::size_t>(classe)]; }
std::string_view Didascalia(CombinazioneAzioni combinazione) {
    return CombinazioniAzioni[static_cast<std::size_t>(combinazione)];
}
std::string_view Didascalia(IpotesiCalcestruzzo ipotesi) { return IpotesiCalcestruzzi[static_cast<std::size_t>(ipotesi)]; }
std::string_view Didascalia(PeriodoCarico periodo) { return PeriodiCarico[static_cast<std::size_t>(periodo)]; }
std::string_view Didascalia(ArmaturaTaglio armatura) { return ArmatureTaglio[static_cast<std::size_t>(armatura)]; }

FormaSezione FormaSezioneDa(std::string_view testo) {
    return Cerca<FormaSezione>(FormeSezione, testo, "Forma della sezione");
}
Normativa NormativaDa(std::string_view testo) { return Cerca<Normativa>(Normative, testo, "Normativa"); }
ClasseVerifica ClasseVerificaDa(std::string_view testo) {
    return Cerca<ClasseVerifica>(ClassiVerifica, testo, "Tipo di verifica");
}
IpotesiCalcestruzzo IpotesiCalcestruzzoDa(std::string_view testo) {
    return Cerca<IpotesiCalcestruzzo>(IpotesiCalcestruzzi, testo, "Ipotesi sul calcestruzzo");
}
PeriodoCarico PeriodoCaricoDa(std::string_view testo) {
    return Cerca<PeriodoCarico>(PeriodiCarico, testo, "Periodo considerato");
}
ArmaturaTaglio ArmaturaTaglioDa(std::string_view testo) {
    return Cerca<ArmaturaTaglio>(ArmatureTaglio, testo, "Armatura a taglio");
}

template <>
FormaSezione Scelta<FormaSezione>::Valore() const {
    if (!valore_) throw ErroreDidascalia("Forma della sezione non impostata");
    return *valore_;
}
template <>
ClasseVerifica Scelta<ClasseVerifica>::Valore() const {
    if (!valore_) throw ErroreDidascalia("Tipo di verifica non impostato");
    return *valore_;
}
template <>
ArmaturaTaglio Scelta<ArmaturaTaglio>::Valore() const {
    if (!valore_) throw ErroreDidascalia("Armatura a taglio non impostata");
    return *valore_;
}

CombinazioneAzioni CombinazioneAzioniDa(std::string_view testo) {
    return Cerca<CombinazioneAzioni>(CombinazioniAzioni, testo, "Combinazione di azioni");
}

}  // namespace velmor
