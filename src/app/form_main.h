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

// Its controls are those of its table, each made from its row's default.
class TFormMain {
public:
    // The drawing area's canvas, the message boxes, the other windows and the report belong to
    // the owner.
    TFormMain(Dialoghi& dialoghi, Finestre& finestre, Canvas& areaDisegno, Relazione& relazione,
              const Separatori& sep = {});
    // With the drawing area of the "Verifiche NTC 2018" tab too (without it, that tab draws nothing).
    TFormMain(Dialoghi& dialoghi, Finestre& finestre, Canvas& areaDisegno, Canvas& areaDisegnoNTC,
              Relazione& relazione, const Separatori& sep = {});
    // Its parts hold ties to it: it is neither copied nor moved.
    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    // Back to the program as it was made, over the same ties: every control from its row's
    // default, the calculation state and every other window as new (a part never reached for a
    // change is as new already and is left so).
    void Ricomincia();

    // With the drawing area of the "Sezione generica" tab too.
    TFormMain(Dialoghi& dialoghi, Finestre& finestre, Canvas& areaDisegno, Canvas& areaDisegnoNTC,
              Canvas& areaDisegnoSezione, Relazione& relazione, const Separatori& sep = {});

    TStatoCalcolo Stato;
    Sottofinestra<TForm_CalcoloAreaArmLong> Form_CalcoloAreaArmLong;
    TForm_DatiOutput Form_DatiOutput;
    Sottofinestra<TForm_CalcoloAreaArmLongDoppia> Form_CalcoloAreaArmLongDoppia;
    TForm_OpzioniT Form_OpzioniT;
    TForm_OpzioniPTF Form_OpzioniPTF;

    static constexpr const char* TitoloIniziale = "Velmor v.1.0";
    std::string Caption = TitoloIniziale;
    // Active tab: 0 "PTF / Taglio - Calcolo lineare", 1 "Combinazioni", 2 "Verifiche NTC 2018",
    // 3 "Sezione generica", 4 "Informazioni".
    int PageControl_SchedeVerifica = 0;
    Label TabSheet_SchedaTA;
    Label TabSheet_SchedaCombinazioni;
    Label TabSheet_SchedaNTC;
    Label TabSheet_SchedaSezione;
    Label TabSheet_SchedaInformazioni;

    Label GroupBox_GeometriaSezione;
    Label Label_TipoElemento;
    ComboBox ComboBox_TipoElemento;
    Label Label_LarghezzaAnima;
    Edit Edit_LarghAnima;
    Label Label_UdMLarghAnima;
    Label Label_AltezzaAnima;
    Edit Edit_AltAnima;
    Label Label_UdMAltAnima;
    Label Label_LarghezzaAla;
    Edit Edit_LarghAla;
    Label Label_UdMLarghAla;
    Label Label_SpessoreAla;
    Edit Edit_SpessAla;
    Label Label_UdMSpessAla;
    Label Label_Diametro;
    Edit Edit_Diametro;
    Label Label_UdMDiametro;

    Label GroupBox_NormativaMateriali;
    ComboBox ComboBox_Normativa;
    ComboBox ComboBox_CombinazioneAzioni;
    Label Label_Materiali;
    Label Label_RckCalcestruzzo;
    ComboBox ComboBox_RckCalcestruzzo;
    ComboBox ComboBox_TipoAcciaio;

    Label GroupBox_AzioneCalcolo;
    Label Label_Momento;
    Edit Edit_Momento;
    Label Label_UdMMomento;
    Label Label_AzioneNormale;
    Edit Edit_AzioneNormale;
    Label Label_UdMAzioneNormale;
    Label Label_Taglio;
    Edit Edit_Taglio;
    Label Label_UdMTaglio;

    Label GroupBox_TensioniMateriali;
    Label Label_TACalcCompr;
    Label Label_TACalcTeso;
    Label Label_TACalc;
    Edit Edit_TACalcCompr;
    Edit Edit_TACalcTeso;
    Label Label_TauC0Calcestruzzo;
    Label Label_TauC1calcestruzzo;
    Label Label_TACalcTau;
    Edit Edit_TauC0Calcestruzzo;
    Edit Edit_TauC1Calcestruzzo;
    Label Label_TAAcciaio;
    Edit Edit_TAAcciaio;
    Label Label_UdMAcciaio;

    Button Button_CalcoloAreeArmature;

    Label GroupBox_GeometriaArmature;
    Label Label_ArmSuperiore;
    Edit Edit_ArmSuperiore;
    Label Label_UdMArmSuperiore;
    Edit Edit_CoprifSup;
    Label Label_UdMCoprifSup;
    Label Label_ArmInferiore;
    Edit Edit_ArmInferiore;
    Label Label_UdMArmInferiore;
    Edit Edit_CoprifInf;
    Label Label_UdMCoprifInf;
    Label Label_ArmLongit;
    Edit Edit_ArmLong;
    Label Label_UdMArmLong;
    Edit Edit_CoprifLong;
    Label Label_UdMCoprifArmLong;

    Label GroupBox_OpzioniCalcolo;
    RadioButton RadioButton_PTFlessione;
    RadioButton RadioButton_Taglio;
    Button Button_OpzioniPTF;
    Button Button_OpzioniT;

    Label GroupBox_Calcolo;
    Button Button_Progetta;
    Button Button_Verifica;

    Label GroupBox_RisultatiCalcolo;
    Label Label_AsseNeutro;
    Edit Edit_AsseNeutro;
    Label Label_UdMAsseNeutro;
    Label Label_Rigo1;
    Edit Edit_Rigo1;
    Label Label_UdMRigo1;
    Label Label_Rigo2;
    Edit Edit_Rigo2;
    Label Label_UdMRigo2;
    Label Label_Rigo3;
    Edit Edit_Rigo3;
    Label Label_UdMRigo3;
    Label Label_Rigo4;
    Edit Edit_Rigo4;
    Label Label_UdMRigo4;

    Label GroupBox_DatiOutput;
    RadioButton RadioButton_StampaBreve;
    RadioButton RadioButton_StampaEstesa;
    Button Button_CancellaStampe;
    Button Button_Stampa;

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
