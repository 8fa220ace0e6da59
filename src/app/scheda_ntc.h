// Model of the "Verifiche NTC 2018" tab: the section of the first tab, the NTC materials and
// actions, the ultimate limit state in bending with axial force and in shear, crack control at the
// serviceability limit state, the drawing and the report entry.
#pragma once

#include "app/blocco_duttilita.h"
#include "controlli/controlli.h"
#include "controlli/legame.h"
#include "core/formato/formato.h"
#include "core/ntc/flessione_ntc.h"
#include "core/stato/dialoghi.h"
#include "dialogs/opzioni_ntc.h"
#include "graphics/dominio_ntc.h"
#include "report/scrivi_ntc.h"

#include <memory>
#include <optional>
#include <string>
#include <memory>
#include <vector>

namespace velmor {

class Canvas;
class Finestre;
class Relazione;
class TFormMain;

// The last check of the tab: what the report and velmor-cli read. Emptied by every change.
struct RisultatoNTC {
    VerificaNTC verifica;
    std::vector<ntc::PuntoNM> dominio;
};

// While one lives, the tab's "Verifica" computes the N–M domain once for a section and its
// materials and reuses it while they stay the same: the rows of a combinations table, which change
// only the actions, share one domain. Without one, each check computes its own.
class DominioCondiviso {
public:
    DominioCondiviso();
    ~DominioCondiviso();
    DominioCondiviso(const DominioCondiviso&) = delete;
    DominioCondiviso& operator=(const DominioCondiviso&) = delete;

    // The domain of sezione and materiali: the one computed last when they are the same.
    static std::vector<ntc::PuntoNM> Di(const ntc::SezioneNTC& sezione, const ntc::MaterialiNTC& materiali);

private:
    struct Voce;
    std::unique_ptr<Voce> voce_;
    DominioCondiviso* prima_;
};

// The section of the first tab, read by its own routines into the calculation state, as the NTC
// checks see it. A bad text raises the conversion error, as in the first tab.
ntc::SezioneNTC LeggiSezioneNTC(TFormMain& principale);

// The one-line summary of that section: "Sezione Rettangolare 30 × 50 cm; A sup 10 cm² (c 4 cm), ...".
std::string RiepilogoSezione(const ntc::SezioneNTC& sezione, const Separatori& sep = {});

class TSchedaNTC {
public:
    // The drawing area may be absent (a batch run draws nothing).
    TSchedaNTC(TFormMain& principale, Dialoghi& dialoghi, Finestre& finestre, Canvas* areaDisegno,
               Relazione& relazione, const Separatori& sep);

    TForm_OpzioniNTC Form_OpzioniNTC;

    Label GroupBox_SezioneNTC{"Sezione (dalla scheda \"PTF / Taglio - Calcolo lineare\")"};
    Label Label_RiepilogoSezione;

    Label GroupBox_MaterialiNTC{"Materiali NTC 2018"};
    Label Label_ClasseNTC{"Calcestruzzo:"};
    ComboBox ComboBox_ClasseNTC;
    Label Label_AcciaioNTC{"Acciaio:"};
    ComboBox ComboBox_AcciaioNTC;
    Button Button_OpzioniNTC{"Opzioni NTC"};
    Label Label_fcd{"fcd"};
    Edit Edit_fcd;
    Label Label_fctm{"fctm"};
    Edit Edit_fctm;
    Label Label_Ecm{"Ecm"};
    Edit Edit_Ecm;
    Label Label_fyd{"fyd"};
    Edit Edit_fyd;
    Label Label_EpsC2{"\u03b5c2"};
    Edit Edit_EpsC2;
    Label Label_EpsCu{"\u03b5cu"};
    Edit Edit_EpsCu;
    Label Label_EpsUd{"\u03b5ud"};
    Edit Edit_EpsUd;
    Label Label_UdMTensioni{"N/mm²"};
    Label Label_UdMDeformazioni{"‰"};

    Label GroupBox_AzioniNTC{"Azioni di calcolo SLU"};
    Label Label_MEd{"MEd"};
    Edit Edit_MEd;
    Label Label_UdMMEd{"kNm"};
    Label Label_NEd{"NEd"};
    Edit Edit_NEd;
    Label Label_UdMNEd{"kN"};
    Label Label_VEd{"VEd"};
    Edit Edit_VEd;
    Label Label_UdMVEd{"kN"};

    Label GroupBox_StaffeNTC{"Staffe"};
    Label Label_DiamStaffe{"\u00d8"};
    ComboBox ComboBox_DiamStaffe;
    Label Label_UdMDiamStaffe{"mm"};
    Label Label_BracciStaffe{"Bracci"};
    Edit Edit_BracciStaffe;
    Label Label_PassoStaffe{"Passo"};
    Edit Edit_PassoStaffe;
    Label Label_UdMPassoStaffe{"cm"};

    Label GroupBox_AzioniSLE{"Azioni SLE (fessurazione)"};
    Label Label_MSLE{"M"};
    Edit Edit_MSLE;
    Label Label_UdMMSLE{"kNm"};
    Label Label_NSLE{"N"};
    Edit Edit_NSLE;
    Label Label_UdMNSLE{"kN"};
    Label Label_CombinazioneSLE{"Combinazione:"};
    ComboBox ComboBox_CombinazioneSLE;
    Label Label_Ambiente{"Ambiente:"};
    ComboBox ComboBox_Ambiente;
    Label Label_DiamBarre{"\u00d8 barre tese"};
    Edit Edit_DiamBarre;
    Label Label_UdMDiamBarre{"mm"};

    Button Button_VerificaNTC{"Verifica"};
    Button Button_StampaNTC{"Stampa", false};
    // Every row of the "Combinazioni" table through this tab's check; the governing row named below.
    Button Button_VerificaTutteNTC{"Verifica tutte"};
    Label Label_CombinazioniNTC;

    // The results, as label, read-only edit and unit.
    struct Riga {
        Label etichetta;
        Edit campo;
        Label udm;
    };
    Label GroupBox_RisultatiNTC{"SLU pressoflessione retta"};
    Riga Rigo_NRdMin{{"NRd,min:"}, {}, {"kN"}};
    Riga Rigo_NRdMax{{"NRd,max:"}, {}, {"kN"}};
    Riga Rigo_MRd{{"MRd:"}, {}, {"kNm"}};
    Riga Rigo_Rapporto{{"MEd/MRd:"}, {}, {""}};
    Riga Rigo_x{{"Asse neutro x:"}, {}, {"cm"}};
    Riga Rigo_xd{{"x/d:"}, {}, {""}};
    Riga Rigo_EpsCSup{{"\u03b5c bordo sup.:"}, {}, {"‰"}};
    Riga Rigo_EpsCInf{{"\u03b5c bordo inf.:"}, {}, {"‰"}};
    Riga Rigo_EpsSSup{{"\u03b5s acciaio sup.:"}, {}, {"‰"}};
    Riga Rigo_EpsSInf{{"\u03b5s acciaio inf.:"}, {}, {"‰"}};
    Riga Rigo_SigmaSSup{{"\u03c3s acciaio sup.:"}, {}, {"N/mm²"}};
    Riga Rigo_SigmaSInf{{"\u03c3s acciaio inf.:"}, {}, {"N/mm²"}};
    Riga Rigo_Limite{{"Limite:"}, {}, {""}};
    Riga Rigo_Esito{{"Esito:"}, {}, {""}};

    Label GroupBox_TaglioNTC{"SLU taglio"};
    Riga Rigo_d{{"d:"}, {}, {"cm"}};
    Riga Rigo_bw{{"bw:"}, {}, {"cm"}};
    Riga Rigo_SigmaCp{{"\u03c3cp:"}, {}, {"N/mm\u00b2"}};
    Riga Rigo_VRdc{{"VRd,c:"}, {}, {"kN"}};
    Riga Rigo_CotTheta{{"cot \u03b8:"}, {}, {""}};
    Riga Rigo_VRsd{{"VRsd:"}, {}, {"kN"}};
    Riga Rigo_VRcd{{"VRcd:"}, {}, {"kN"}};
    Riga Rigo_VRd{{"VRd:"}, {}, {"kN"}};
    Riga Rigo_RapportoV{{"VEd/VRd:"}, {}, {""}};
    Riga Rigo_EsitoTaglio{{"Esito:"}, {}, {""}};
    Label Label_NotaTaglio;  // the circle's convention for bw, d and Asl

    Label GroupBox_FessurazioneNTC{"SLE fessurazione"};
    Riga Rigo_SigmaT{{"\u03c3t:"}, {}, {"N/mm\u00b2"}};
    Riga Rigo_Fctm12{{"fctm/1,2:"}, {}, {"N/mm\u00b2"}};
    Riga Rigo_Fessurata{{"Fessurata:"}, {}, {""}};
    Riga Rigo_Mcr{{"Mcr:"}, {}, {"kNm"}};
    Riga Rigo_SigmaS{{"\u03c3s:"}, {}, {"N/mm\u00b2"}};
    Riga Rigo_xFess{{"x:"}, {}, {"cm"}};
    Riga Rigo_Hceff{{"hc,eff:"}, {}, {"cm"}};
    Riga Rigo_RhoEff{{"\u03c1eff:"}, {}, {""}};
    Riga Rigo_SrMax{{"sr,max:"}, {}, {"mm"}};
    Riga Rigo_EpsSmCm{{"\u03b5sm\u2212\u03b5cm:"}, {}, {"\u2030"}};
    Riga Rigo_wk{{"wk:"}, {}, {"mm"}};
    Riga Rigo_wlim{{"wlim:"}, {}, {"mm"}};
    Riga Rigo_EsitoFess{{"Esito:"}, {}, {""}};
    Label Label_NotaFessurazione;  // why a cracked section has no crack width

    TBloccoDuttilita BloccoDuttilita;

private:
    template <class S>
    static auto RigheFlessioneDi(S& s) {
        return std::vector{&s.Rigo_NRdMin,   &s.Rigo_NRdMax,   &s.Rigo_MRd,       &s.Rigo_Rapporto, &s.Rigo_x,
                           &s.Rigo_xd,       &s.Rigo_EpsCSup,  &s.Rigo_EpsCInf,   &s.Rigo_EpsSSup,  &s.Rigo_EpsSInf,
                           &s.Rigo_SigmaSSup, &s.Rigo_SigmaSInf, &s.Rigo_Limite, &s.Rigo_Esito};
    }
    template <class S>
    static auto RigheTaglioDi(S& s) {
        return std::vector{&s.Rigo_d,    &s.Rigo_bw,   &s.Rigo_SigmaCp, &s.Rigo_VRdc,      &s.Rigo_CotTheta,
                           &s.Rigo_VRsd, &s.Rigo_VRcd, &s.Rigo_VRd,     &s.Rigo_RapportoV, &s.Rigo_EsitoTaglio};
    }
    template <class S>
    static auto RigheFessurazioneDi(S& s) {
        return std::vector{&s.Rigo_SigmaT, &s.Rigo_Fctm12, &s.Rigo_Fessurata, &s.Rigo_Mcr,     &s.Rigo_SigmaS,
                           &s.Rigo_xFess,  &s.Rigo_Hceff,  &s.Rigo_RhoEff,    &s.Rigo_SrMax,   &s.Rigo_EpsSmCm,
                           &s.Rigo_wk,     &s.Rigo_wlim,   &s.Rigo_EsitoFess};
    }

public:
    // The rows of each results group in their order on the panel.
    std::vector<Riga*> Righe() { return RigheFlessioneDi(*this); }
    std::vector<Riga*> RigheTaglio() { return RigheTaglioDi(*this); }
    std::vector<Riga*> RigheFessurazione() { return RigheFessurazioneDi(*this); }
    std::vector<const Riga*> Righe() const { return RigheFlessioneDi(*this); }
    std::vector<const Riga*> RigheTaglio() const { return RigheTaglioDi(*this); }
    std::vector<const Riga*> RigheFessurazione() const { return RigheFessurazioneDi(*this); }

    // Event handlers.
    void ComboBox_ClasseNTCChange();
    void ComboBox_AcciaioNTCChange();
    void Edit_MEdChange();
    void Edit_NEdChange();
    // Any of the shear and crack inputs: the results emptied.
    void AzioneChange();
    void Button_OpzioniNTCClick();
    void Button_VerificaNTCClick();
    void Button_StampaNTCClick();
    void Button_VerificaTutteNTCClick();

    // The combinations' check on the drawing area: the domain and every row's point, the governing
    // one marked, until the next change empties the results.
    void MostraCombinazioni(std::vector<ntc::PuntoNM> dominio, std::vector<PuntoSollecitazione> punti,
                            const std::string& governante);

    // The tab shown or the first tab's data possibly changed: the summary read again, the
    // results and the drawing emptied. Never raises: a section that cannot be read says so in
    // the summary.
    void Aggiorna();
    void AggiornaMateriali();
    void AzzeraRisultati();

    // The materials of the combo boxes and the confirmed options.
    ntc::MaterialiNTC Materiali() const;
    const std::optional<RisultatoNTC>& Risultato() const { return risultato; }

private:
    void MostraRisultati();
    void MostraTaglio();
    void MostraFessurazione();
    void Disegna();
    void Disegna(Canvas& area);
    std::string N62(double v) const { return FormaRaggruppata(v, 6, 2, sep); }
    std::string Millesimi(double eps) const { return FormaRaggruppata(eps * 1000, 6, 2, sep); }

    Legame<TFormMain> principale;
    Legame<Dialoghi> dialoghi;
    Legame<Finestre> finestre;
    Legame<Canvas> areaDisegno;  // none: the tab draws nothing
    Legame<Relazione> relazione;
    Separatori sep;
    std::optional<RisultatoNTC> risultato;
    std::vector<ntc::PuntoNM> dominioCombinazioni;
    std::vector<PuntoSollecitazione> puntiCombinazioni;
};

}  // namespace velmor
