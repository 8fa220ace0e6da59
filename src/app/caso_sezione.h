// A case of the generic section: its JSON keys (velmor-cli sezione's, and the "Sezione generica"
// tab's in a case file) read and written, and the stress limits of its code.
#pragma once

#include "core/ntc/duttilita_ntc.h"
#include "core/sezione/curvatura.h"
#include "core/sezione/slu_sezione.h"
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

// The ductility block: the demand's data, the confinement (σ2 typed or the hoops) and its core.
struct DuttilitaSezione {
    std::optional<double> q0, T1, TC;  // all three or none
    std::optional<double> sigma2;      // N/mm²
    std::optional<sezione::Staffe> staffe;
    std::optional<double> b0, h0, D0;  // the core between the hoops' centre lines, cm
    std::optional<sezione::Contorno> nucleo;  // its outline, when not the b0 × h0 (D0) one centred on G
    int punti = 100;
    bool Confinato() const { return sigma2 || staffe; }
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

// The ductility block of a generic section: the confined core (the given outline, or b0 × h0, D0
// centred on G) and the curve's model, made once for every NEd; each curve in the plane of the
// moment's direction. ErroreCalcolo when the core cannot be made.
class DuttilitaGenerica {
public:
    // slu must outlive this model.
    DuttilitaGenerica(const sezione::SLUSezione& slu, const ntc::MaterialiNTC& mat, const DuttilitaSezione& d);
    // The curve at NEd in the plane of (MEdx, MEdy), the demand and its verdict.
    ntc::EsitoDuttilita Esito(double NEd, double MEdx, double MEdy) const;

private:
    DuttilitaSezione dati_;
    ntc::EsitoDuttilita base_;  // the confinement and its core
    std::optional<sezione::MomentoCurvatura> curvatura_;
};

// The block's object of the case read (ErroreCaso naming "Duttilita") and written back.
DuttilitaSezione LeggiDuttilitaSezione(const nlohmann::json& o);
nlohmann::json JsonDuttilitaSezione(const DuttilitaSezione& d);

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
