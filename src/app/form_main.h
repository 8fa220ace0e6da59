// Model of the main window: every control as data, the event handlers, the refresh sequences
// and the verification command, over the one calculation state.
#pragma once

#include "controlli/controlli.h"
#include "controlli/digitazione.h"
#include "controlli/legame.h"
#include "controlli/sottofinestra.h"
#include "app/combinazioni.h"
#include "app/finestre.h"
#include "app/scheda_ntc.h"
#include "app/scheda_sezione.h"
#include "core/flessione/flessione.h"
#include "core/formato/formato.h"
#include "core/stato/controllo_dati.h"
#include "core/stato/dialoghi.h"
#include "core/stato/stato_calcolo.h"
#include "dialogs/calcolo_area_arm.h"
#include "dialogs/calcolo_area_arm_doppia.h"
#include "dialogs/dati_output.h"
#include "dialogs/opzioni_ptf.h"
#include "dialogs/opzioni_taglio.h"

#include <exception>
#include <string>
#include <vector>

namespace velmor {

class Canvas;
class Relazione;

// How the last command ended.
enum class EsitoComando { Nessuno, Completato, Rifiutato, Errore };

class TFormMain {
public:
    // The drawing area's canvas, the message boxes, the other windows and the report belong to
    // the owner.
    TFormMain(Dialoghi& dialoghi, Finestre& finestre, Canvas& areaDisegno, Relazione& relazione,
              const Separatori& sep = {});
    // With the drawing area of the "Verifiche NTC 2018" tab too (without it, that tab draws nothing).
    TFormMain(Dialoghi& dialoghi, Finestre& finestre, Canvas& areaDisegno, Canvas& areaDisegnoNTC,
              Relazione& relazione, const Separatori& sep = {});
    // With the drawing area of the "Sezione generica" tab too.
    TFormMain(Dialoghi& dialoghi, Finestre& finestre, Canvas& areaDisegno, Canvas& areaDisegnoNTC,
              Canvas& areaDisegnoSezione, Relazione& relazione, const Separatori& sep = {});

    TStatoCalcolo Stato;
    Sottofinestra<TForm_CalcoloAreaArmLong> Form_CalcoloAreaArmLong;
    TForm_DatiOutput Form_DatiOutput;
    Sottofinestra<TForm_CalcoloAreaArmLongDoppia> Form_CalcoloAreaArmLongDoppia;
    TForm_OpzioniT Form_OpzioniT;
    TForm_OpzioniPTF Form_OpzioniPTF;

    std::string Caption = "Velmor v.1.0";
    // Active tab: 0 "PTF / Taglio - Calcolo lineare", 1 "Combinazioni", 2 "Verifiche NTC 2018",
    // 3 "Sezione generica", 4 "Informazioni".
    int PageControl_SchedeVerifica = 0;
    Label TabSheet_SchedaTA{"PTF / Taglio - Calcolo lineare"};
    Label TabSheet_SchedaCombinazioni{"Combinazioni"};
    Label TabSheet_SchedaNTC{"Verifiche NTC 2018"};
    Label TabSheet_SchedaSezione{"Sezione generica"};
    Label TabSheet_SchedaInformazioni{"Informazioni"};

    Label GroupBox_GeometriaSezione{"Geometria sezione"};
    Label Label_TipoElemento{"Forma della sezione:"};
    ComboBox ComboBox_TipoElemento;
    Label Label_LarghezzaAnima{"Larghezza anima:"};
    Edit Edit_LarghAnima;
    Label Label_UdMLarghAnima{"cm"};
    Label Label_AltezzaAnima{"Altezza anima:"};
    Edit Edit_AltAnima;
    Label Label_UdMAltAnima{"cm"};
    Label Label_LarghezzaAla{"Larghezza Ala"};
    Edit Edit_LarghAla;
    Label Label_UdMLarghAla{"cm"};
    Label Label_SpessoreAla{"Spessore Ala"};
    Edit Edit_SpessAla;
    Label Label_UdMSpessAla{"cm"};
    Label Label_Diametro{"Diametro:"};
    Edit Edit_Diametro;
    Label Label_UdMDiametro{"cm"};

    Label GroupBox_NormativaMateriali{"Normativa e materiali"};
    ComboBox ComboBox_Normativa;
    ComboBox ComboBox_CombinazioneAzioni;
    Label Label_Materiali{"Calc. e acciaio:"};
    Label Label_RckCalcestruzzo{"    Rck"};
    ComboBox ComboBox_RckCalcestruzzo;
    ComboBox ComboBox_TipoAcciaio;

    Label GroupBox_AzioneCalcolo{"Azioni di calcolo"};
    Label Label_Momento{"M"};
    Edit Edit_Momento;
    Label Label_UdMMomento{"kNm"};
    Label Label_AzioneNormale{"N"};
    Edit Edit_AzioneNormale;
    Label Label_UdMAzioneNormale{"kN"};
    Label Label_Taglio{"T"};
    Edit Edit_Taglio;
    Label Label_UdMTaglio{"kN"};

    Label GroupBox_TensioniMateriali{"Tensioni limite nei materiali"};
    Label Label_TACalcCompr{"\u03c3"};  // σ
    Label Label_TACalcTeso{"f"};
    Label Label_TACalc{"c,     ctk"};
    Edit Edit_TACalcCompr;
    Edit Edit_TACalcTeso;
    Label Label_TauC0Calcestruzzo{"\u03c4"};  // τ
    Label Label_TauC1calcestruzzo{"\u03c4"};
    Label Label_TACalcTau{"co,    c1"};
    Edit Edit_TauC0Calcestruzzo;
    Edit Edit_TauC1Calcestruzzo;
    Label Label_TAAcciaio{"Acciaio:"};
    Edit Edit_TAAcciaio;
    Label Label_UdMAcciaio{"N/mm²"};

    Button Button_CalcoloAreeArmature{"Calcolo aree armature"};

    Label GroupBox_GeometriaArmature{"Geometria armature"};
    Label Label_ArmSuperiore{"Arm. e coprif. superiore:"};
    Edit Edit_ArmSuperiore;
    Label Label_UdMArmSuperiore{"cm²"};
    Edit Edit_CoprifSup;
    Label Label_UdMCoprifSup{"cm"};
    Label Label_ArmInferiore{"Arm. e coprif. inferiore:"};
    Edit Edit_ArmInferiore;
    Label Label_UdMArmInferiore{"cm²"};
    Edit Edit_CoprifInf;
    Label Label_UdMCoprifInf{"cm"};
    Label Label_ArmLongit{"Arm. long. unif. diffusa:"};
    Edit Edit_ArmLong;
    Label Label_UdMArmLong{"cm²"};
    Edit Edit_CoprifLong;
    Label Label_UdMCoprifArmLong{"cm"};

    Label GroupBox_OpzioniCalcolo{"Opzioni di calcolo"};
    RadioButton RadioButton_PTFlessione{"P.T. Flessione", true};
    RadioButton RadioButton_Taglio{"Taglio", false};
    Button Button_OpzioniPTF{"Opzioni PTF"};
    Button Button_OpzioniT{"Opzioni T", false};

    Label GroupBox_Calcolo{"Calcolo"};
    Button Button_Progetta{"Progetta"};
    Button Button_Verifica{"Verifica"};

    Label GroupBox_RisultatiCalcolo{"Risultati calcolo"};
    Label Label_AsseNeutro{"Asse neutro yn:"};
    Edit Edit_AsseNeutro;
    Label Label_UdMAsseNeutro{"cm"};
    Label Label_Rigo1{"Sforzo calc. bordo sup.:"};
    Edit Edit_Rigo1;
    Label Label_UdMRigo1{"N/mm²"};
    Label Label_Rigo2{"Sforzo acciaio bordo sup.:"};
    Edit Edit_Rigo2;
    Label Label_UdMRigo2{"N/mm²"};
    Label Label_Rigo3{"Sforzo acciaio bordo inf.:"};
    Edit Edit_Rigo3;
    Label Label_UdMRigo3{"N/mm²"};
    Label Label_Rigo4{"Sforzo calc. bordo inf.:"};
    Edit Edit_Rigo4;
    Label Label_UdMRigo4{"N/mm²"};

    Label GroupBox_DatiOutput{"Dati di Output"};
    RadioButton RadioButton_StampaBreve{"Breve", true, false};
    RadioButton RadioButton_StampaEstesa{"Estesa", false, false};
    Button Button_CancellaStampe{"Canc", false, "Cancella le verifiche già stampate"};
    Button Button_Stampa{"Stampa", false};

    // The NTC 2018 tab: its own model, reading the section of the controls above.
    Sottofinestra<TSchedaNTC> SchedaNTC;
    // The load combinations: one table, run through the first tab's or the NTC tab's check.
    Sottofinestra<TSchedaCombinazioni> SchedaCombinazioni;
    // Any section under N, Mx, My: its own data, taking the first tab's section only when asked.
    Sottofinestra<TSchedaSezione> SchedaSezione;

    // Creation of the seven windows, in their order, each running its creation handler.
    void Avvia();

    // Event handlers.
    void FormCreate();
    void PaintBoxPaint();
    void PageControl_SchedeVerificaChange();
    void ComboBox_TipoElementoChange();
    void Edit_LarghAnimaChange();
    void Edit_AltAnimaChange();
    void Edit_LarghAlaChange();
    void Edit_SpessAlaChange();
    void Edit_DiametroChange();
    void ComboBox_NormativaChange();
    void ComboBox_CombinazioneAzioniChange();
    void ComboBox_RckCalcestruzzoChange();
    void ComboBox_TipoAcciaioChange();
    void Edit_MomentoChange();
    void Edit_AzioneNormaleChange();
    void Edit_TaglioChange();
    void Edit_ArmSuperioreChange();
    void Edit_ArmInferioreChange();
    void Edit_ArmLongChange();
    void Edit_CoprifLongChange();
    void Edit_CoprifSupChange();
    void Edit_CoprifInfChange();
    void RadioButton_PTFlessioneClick();
    void RadioButton_TaglioClick();
    void Button_OpzioniPTFClick();
    void Button_OpzioniTClick();
    void Button_VerificaClick();
    void Button_ProgettaClick();
    // The calculator is shown modally; the owner's Finestre closes it with its ModalResult set (OK
    // or Abort) and this handler then copies the areas of an OK into the reinforcement fields.
    void Button_CalcoloAreeArmatureClick();
    void Button_StampaClick();
    void Button_CancellaStampeClick();

    // Refresh sequences and the routines they are made of.
    void AggiornamentoCompleto();
    void AggiornamentoBreve();
    void AzzeraDisegni();
    void AggiornaScheda();
    void AggiornaMateriali();
    void AzzeraRisultati();

    // Reading the inputs into the state.
    void LeggiDatiGeometria();
    void LeggiAzioni();
    void LeggiDatiArmature();
    void ControllaCopriferri();
    void LeggiCoefficientiOmog();
    // The message of the first input that cannot be a section or is out of its physical range
    // (ControllaSezione, then n and, in bending, csi; a coefficient that is not a number is left to
    // its reader), on the geometry and steel just read; empty when every input is sound.
    std::string DatiNonValidi(UsoSezione uso) const;

    void MostraRisultatiPTF();
    void EvidenziaSuperamenti();

    // A user's click on a radio button: it becomes checked, its partner unchecked, then its handler.
    void ScegliPTFlessione();
    void ScegliTaglio();

    // Runs a handler as the event loop would: a conversion or calculation error ends it, and its
    // message goes to the message boxes. Returns false when the handler ended on an error.
    template <typename F>
    bool Esegui(F&& gestore) {
        try {
            gestore();
            return true;
        } catch (const std::exception& e) {
            UltimoEsito = EsitoComando::Errore;
            dialoghi->Errore(e.what());
            return false;
        }
    }

    // A keystroke in one of the first tab's number fields: as Esegui, but a text that does not read
    // marks its field and goes to the status line instead of the message box (the user is typing).
    template <typename F>
    bool EseguiDigitazione(const Edit& digitato, F&& gestore) {
        bool letto = true;
        const bool riuscito = Esegui([&] {
            letto = velmor::EseguiDigitazione(CampiNumerici(), &digitato.Text, StatusBar, gestore);
        });
        if (!letto) UltimoEsito = EsitoComando::Errore;
        return riuscito && letto;
    }
    // The first tab's fields read as numbers, in the order they are read, with their names.
    std::vector<CampoNumerico> CampiNumerici();

    // The main window's status line.
    Label StatusBar;

    EsitoComando UltimoEsito = EsitoComando::Nessuno;
    const Separatori& Separatori_() const { return sep; }

private:
    TFormMain(Dialoghi& dialoghi, Finestre& finestre, Canvas& areaDisegno, Canvas* areaDisegnoNTC, Canvas* areaDisegnoSezione,
              Relazione& relazione, const Separatori& sep);
    void Rifiuta(const std::string& messaggio);
    void MostraAsseNeutro(const EsitoAsseNeutro& asse);
    void VerificaPTF();
    void VerificaTaglioSezione();
    std::string N62(double v) const { return FormaRaggruppata(v, 6, 2, sep); }

    Legame<Dialoghi> dialoghi;
    Legame<Finestre> finestre;
    Legame<Canvas> areaDisegno;
    Legame<Relazione> relazione;
    Separatori sep;
};

}  // namespace velmor
