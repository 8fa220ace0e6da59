// A case of the generic section: its JSON keys (velmor-cli sezione's, and the "Sezione generica"
// tab's in a case file) read and written, the "Duttilita" object that the NTC tab shares with it,
// and the stress limits of its code.
#pragma once

#include "core/ntc/duttilita_ntc.h"
#include "core/sezione/confinamento.h"
#include "core/sezione/geometria.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace velmor {

struct CombinazioneSezione {
    std::string Nome;
    double NEd = 0, MEdx = 0, MEdy = 0;
};

// The ductility block of a case: the block's data (the demand, the confinement: σ2 typed or the
// hoops, the core's sizes) and, in the generic section, its core's own outline.
struct DuttilitaSezione : ntc::DatiDuttilita {
    std::optional<sezione::Contorno> nucleo;  // when not the b0 × h0 (D0) one centred on G
};

struct CasoSezione {
    sezione::Sezione sezione;  // as given (regions and bars, or those of the model), not yet checked
    std::string ClasseNTC = "C25/30", AcciaioNTC = "B450C";
    double gamma_c = 1.5, gamma_s = 1.15, alpha_cc = 0.85;
    bool slu = false, sle = false;  // asked by their actions
    double NEd = 0, MEdx = 0, MEdy = 0;
    double N = 0, Mx = 0, My = 0, n = 15;
    std::string Normativa = "SLE NTC 2018";
    std::string Classe = "30", Acciaio = "FeB 44 k";  // allowable stresses
    std::string CombinazioneSLE = "comb. rara";
    std::optional<sezione::Punto> PuntoRiferimento;
    std::vector<CombinazioneSezione> Combinazioni;
    std::optional<DuttilitaSezione> Duttilita;
};

// The case's "Duttilita" object ({"q0", "T1", "TC", "sigma2" | "staffe": {"diametro", "bracci_x",
// "bracci_y", "passo", "distanze_barre"}, "b0", "h0" | "D0", "nucleo", "punti"}), read (ErroreCaso
// naming "Duttilita", the fault's key inside the object in its reason) and written back, its keys in
// that order. The generic section's (conNucleo) may give the core's outline, and a confined core
// there wants its sizes or its outline; the NTC tab's has no outline, and its check asks for the
// sizes its shape needs (b0 and h0, or D0).
DuttilitaSezione LeggiDuttilita(const nlohmann::json& o, bool conNucleo);
nlohmann::ordered_json OggettoDuttilita(const ntc::DatiDuttilita& dati,
                                        const std::optional<sezione::Contorno>& nucleo = std::nullopt);
// The generic section's object, its keys sorted as in the rest of its case.
inline nlohmann::json JsonDuttilitaSezione(const DuttilitaSezione& d) { return nlohmann::json(OggettoDuttilita(d, d.nucleo)); }

// The captions of the codes of the stresses' check.
inline constexpr const char* NormativaTASezione = "TA D.M. 9/1/1996";
inline constexpr const char* NormativaSLESezione = "SLE NTC 2018";

// A case from its JSON object: ErroreCaso naming the key (its path inside regioni, barre,
// modello and Combinazioni) and what is wrong with it.
CasoSezione LeggiCasoSezione(const nlohmann::json& j);

// The keys of velmor-cli sezione, for --help.
std::string AiutoSezione();

// The case as its keys: the regions and bars as given (no model), every other key at its value.
nlohmann::json JsonCasoSezione(const CasoSezione& caso);

// The stress limits of the case's code (N/mm²): σc and σs (none in the quasi-permanent combination).
struct LimitiTensioni {
    double sigma_c = 0;
    std::optional<double> sigma_s;
};
LimitiTensioni LimitiSezione(const CasoSezione& caso);

}  // namespace velmor
