// The "Duttilità" block of a tab (NTC 2018, generic section): the moment–curvature curve at the
// tab's NEd, with the confinement and the seismic demand as the user gives them; its results, its
// chart. How the curve is made is the tab's; its object in a case file is read and written by
// LeggiDuttilita and OggettoDuttilita (app/caso_sezione.h).
#pragma once

#include "controlli/controlli.h"
#include "controlli/tabella.h"
#include "core/formato/formato.h"
#include "core/ntc/duttilita_ntc.h"
#include "report/scrivi_ntc.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace velmor {

class Canvas;

// The caption of the chart's figure in the report.
inline constexpr const char* TitoloFiguraDuttilita = "Curva momento-curvatura";

// The block's height open, and shut to its check box.
inline constexpr int AltezzaBloccoDuttilita = 632, AltezzaBloccoChiuso = 42;

// The confinement's choices.
inline constexpr const char* ConfinamentoNessuno = "nessuno";
inline constexpr const char* ConfinamentoSigma2 = "\u03c32 assegnata";
inline constexpr const char* ConfinamentoStaffe = "staffe";

class TBloccoDuttilita {
public:
    // The chart is painted by the view from Disegna (a batch run draws nothing).
    explicit TBloccoDuttilita(const Separatori& sep);

    Label GroupBox_Duttilita{"Duttilit\u00e0"};
    CheckBox CheckBox_Duttilita{"Curva momento-curvatura e duttilit\u00e0 in curvatura"};
    Label Label_NEdDuttilita{"NEd:"};
    Edit Edit_NEdDuttilita;
    Label Label_UdMNEdDuttilita{"kN (dalla scheda)"};
    Label Label_Confinamento{"Confinamento:"};
    ComboBox ComboBox_Confinamento;
    Label Label_Sigma2{"\u03c32"};
    Edit Edit_Sigma2;
    Label Label_UdMSigma2{"N/mm\u00b2"};
    Label Label_DiamStaffeDuttilita{"\u00d8 staffe"};
    Edit Edit_DiamStaffeDuttilita;
    Label Label_UdMDiamStaffeDuttilita{"mm"};
    Label Label_PassoDuttilita{"Passo"};
    Edit Edit_PassoDuttilita;
    Label Label_UdMPassoDuttilita{"cm"};
    Label Label_BracciX{"Bracci x"};
    Edit Edit_BracciX;
    Label Label_BracciY{"Bracci y"};
    Edit Edit_BracciY;
    Label Label_DistanzeBarre{"bi"};
    Edit Edit_DistanzeBarre;
    Label Label_UdMDistanzeBarre{"cm"};
    Label Label_b0{"b0"};
    Edit Edit_b0;
    Label Label_h0{"h0"};
    Edit Edit_h0;
    Label Label_D0{"D0"};
    Edit Edit_D0;
    Label Label_UdMNucleo{"cm"};
    Label Label_q0{"q0"};
    Edit Edit_q0;
    Label Label_T1{"T1"};
    Edit Edit_T1;
    Label Label_TC{"TC"};
    Edit Edit_TC;
    Label Label_UdMPeriodi{"s"};

    // The results: caption, read-only field, unit (the last two are sentences, without one).
    Label Label_ChiYdPrimo{"\u03c7'yd:"};
    Edit Edit_ChiYdPrimo;
    Label Label_UdMChiYdPrimo{"1/m"};
    Label Label_MYdPrimo{"M'yd:"};
    Edit Edit_MYdPrimo;
    Label Label_UdMMYdPrimo{"kNm"};
    Label Label_MRdDuttilita{"MRd:"};
    Edit Edit_MRdDuttilita;
    Label Label_UdMMRdDuttilita{"kNm"};
    Label Label_ChiYd{"\u03c7yd:"};
    Edit Edit_ChiYd;
    Label Label_UdMChiYd{"1/m"};
    Label Label_ChiU{"\u03c7u:"};
    Edit Edit_ChiU;
    Label Label_UdMChiU{"1/m"};
    Label Label_Mu{"\u03bc\u03c7:"};
    Edit Edit_Mu;
    Label Label_UdMMu{""};
    Label Label_MuDom{"\u03bc\u03c7,dom:"};
    Edit Edit_MuDom;
    Label Label_UdMMuDom{""};
    Label Label_FineCurva{"Fine curva:"};
    Edit Edit_FineCurva;
    Label Label_EsitoDuttilita{"Esito:"};
    Edit Edit_EsitoDuttilita;
    Label PaintBox_Duttilita;

    std::vector<Edit*> Risultati() {
        return {&Edit_ChiYdPrimo, &Edit_MYdPrimo, &Edit_MRdDuttilita, &Edit_ChiYd, &Edit_ChiU, &Edit_Mu, &Edit_MuDom, &Edit_FineCurva, &Edit_EsitoDuttilita};
    }

    // Event handlers: the box and the confinement's choice set which inputs are used; any input
    // empties the results.
    void CheckBox_DuttilitaClick();
    void ComboBox_ConfinamentoChange();
    void DatoChange();

    bool Attivo() const { return CheckBox_Duttilita.Checked; }
    // Off, the block is its check box alone: the results' column keeps its room for the other checks.
    int Altezza() const { return Attivo() ? AltezzaBloccoDuttilita : AltezzaBloccoChiuso; }
    // The block's inputs as numbers: the conversion error for a text that is not a number,
    // ErroreCalcolo naming what is missing.
    ntc::DatiDuttilita Dati() const;
    // The inputs from data (the box checked), as a user would type them.
    void Imposta(const ntc::DatiDuttilita& dati);

    // At the tab's "Verifica": the curve the tab makes from the block's data into esito (or why
    // there is none into errore); nothing when the box is off.
    using Curva = std::function<ntc::EsitoDuttilita(const ntc::DatiDuttilita&)>;
    void Calcola(const Curva& curva, bool& attivo, ntc::DatiDuttilita& dati, std::optional<ntc::EsitoDuttilita>& esito,
                 std::string& errore) const;
    // The NTC tab's: the curve of v's section at its NEd, in MEd's sense.
    void Calcola(VerificaNTC& v) const;
    // A curve at NEd in the fields and for the chart.
    void Mostra(bool attivo, double NEd, const std::optional<ntc::EsitoDuttilita>& esito, const std::string& errore);
    void Mostra(const VerificaNTC& v) { Mostra(v.conDuttilita, v.NEd, v.duttilita, v.erroreDuttilita); }
    void Azzera();
    void Disegna(Canvas& area) const;

private:
    void AggiornaStato();
    Separatori sep_;
    int punti_ = 100;  // the curve's points, as the case asks
    std::optional<sezione::CurvaMomentoCurvatura> curva_;
};

// The block's controls, one row each, in their tab order, inside its group (280 px wide), which
// lies in the panel named colonna (the NTC tab's results column by default); another tab's rows
// have their names ending in coda, each control's name unique in the window.
inline constexpr const char* ColonnaDuttilitaNTC = "Panel_RisultatiNTC";
const Tabella<TBloccoDuttilita>& TabellaBloccoDuttilita(const char* colonna = ColonnaDuttilitaNTC, const char* coda = "");

// The block's controls bound to b in the tab t: each input of the block, once the block has emptied
// its own results, empties the tab's (dopo), so that no "Stampa" writes a curve of other data.
template <class T>
std::vector<ControlloLegato> LegaBloccoDuttilita(const Tabella<TBloccoDuttilita>& tabella, TBloccoDuttilita& b, T& t,
                                                 void (T::*dopo)()) {
    std::vector<ControlloLegato> v = Lega(tabella, b);
    for (ControlloLegato& c : v)
        if (c.gestore) c.gestore = [g = std::move(c.gestore), &t, dopo] {
            g();
            (t.*dopo)();
        };
    return v;
}

}  // namespace velmor
