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
    // Every control as the tab is made, no results, the options as their dialog is made.
    void Ricomincia();

    TForm_OpzioniNTC Form_OpzioniNTC;

    Label GroupBox_SezioneNTC;
    Label Label_RiepilogoSezione;

    Label GroupBox_MaterialiNTC;
    Label Label_ClasseNTC;
    ComboBox ComboBox_ClasseNTC;
    Label Label_AcciaioNTC;
    ComboBox ComboBox_AcciaioNTC;
    Button Button_OpzioniNTC;
    Label Label_fcd;
    Edit Edit_fcd;
    Label Label_fctm;
    Edit Edit_fctm;
    Label Label_Ecm;
    Edit Edit_Ecm;
    Label Label_fyd;
    Edit Edit_fyd;
    Label Label_EpsC2;
    Edit Edit_EpsC2;
    Label Label_EpsCu;
    Edit Edit_EpsCu;
    Label Label_EpsUd;
    Edit Edit_EpsUd;
    Label Label_UdMTensioni;
    Label Label_UdMDeformazioni;

    Label GroupBox_AzioniNTC;
    Label Label_MEd;
    Edit Edit_MEd;
    Label Label_UdMMEd;
    Label Label_NEd;
    Edit Edit_NEd;
    Label Label_UdMNEd;
    Label Label_VEd;
    Edit Edit_VEd;
    Label Label_UdMVEd;

    Label Label_DiamStaffe;
    ComboBox ComboBox_DiamStaffe;
    Label Label_UdMDiamStaffe;
    Label Label_BracciStaffe;
    Edit Edit_BracciStaffe;
    Label Label_PassoStaffe;
    Edit Edit_PassoStaffe;
    Label Label_UdMPassoStaffe;

    Label Label_MSLE;
    Edit Edit_MSLE;
    Label Label_UdMMSLE;
    Label Label_NSLE;
    Edit Edit_NSLE;
    Label Label_UdMNSLE;
    Label Label_CombinazioneSLE;
    ComboBox ComboBox_CombinazioneSLE;
    Label Label_Ambiente;
    ComboBox ComboBox_Ambiente;
    Label Label_DiamBarre;
    Edit Edit_DiamBarre;
    Label Label_UdMDiamBarre;

    Button Button_VerificaNTC;
    Button Button_StampaNTC;
    // Every row of the "Combinazioni" table through this tab's check; the governing row named below.
    Button Button_VerificaTutteNTC;
    Label Label_CombinazioniNTC;

    // The results, as label, read-only edit and unit. Every control as the tab's table makes it.
    struct Riga {
        Label etichetta;
        Edit campo;
        Label udm;
    };
    Label GroupBox_RisultatiNTC;
    Riga Rigo_NRdMin;
    Riga Rigo_NRdMax;
    Riga Rigo_MRd;
    Riga Rigo_Rapporto;
    Riga Rigo_x;
    Riga Rigo_xd;
    Riga Rigo_EpsCSup;
    Riga Rigo_EpsCInf;
    Riga Rigo_EpsSSup;
    Riga Rigo_EpsSInf;
    Riga Rigo_SigmaSSup;
    Riga Rigo_SigmaSInf;
    Riga Rigo_Limite;
    Riga Rigo_Esito;

    Label GroupBox_TaglioNTC;
    Riga Rigo_d;
    Riga Rigo_bw;
    Riga Rigo_SigmaCp;
    Riga Rigo_VRdc;
    Riga Rigo_CotTheta;
    Riga Rigo_VRsd;
    Riga Rigo_VRcd;
    Riga Rigo_VRd;
    Riga Rigo_RapportoV;
    Riga Rigo_EsitoTaglio;
    Label Label_NotaTaglio;  // the circle's convention for bw, d and Asl

    Label GroupBox_FessurazioneNTC;
    Riga Rigo_SigmaT;
    Riga Rigo_Fctm12;
    Riga Rigo_Fessurata;
    Riga Rigo_Mcr;
    Riga Rigo_SigmaS;
    Riga Rigo_xFess;
    Riga Rigo_Hceff;
    Riga Rigo_RhoEff;
    Riga Rigo_SrMax;
    Riga Rigo_EpsSmCm;
    Riga Rigo_wk;
    Riga Rigo_wlim;
    Riga Rigo_EsitoFess;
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
