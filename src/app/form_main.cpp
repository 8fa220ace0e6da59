// Main window: refresh sequences, verification command, results panel.
#include "app/form_main.h"

#include "app/campi_progetto.h"
#include "app/righe_taglio.h"
#include "app/tabella_form_main.h"

#include "core/flessione/flessione.h"
#include "core/materiali/materiali.h"
#include "core/progetto/controlli_normativi.h"
#include "core/stato/armature.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"
#include "core/taglio/taglio.h"
#include "core/progetto/progetto.h"
#include "graphics/disegno.h"
#include "report/comandi.h"
#include "report/figura.h"
#include "report/riepilogo.h"
#include "graphics/canvas_registrato.h"

#include <cmath>
#include <vector>

namespace velmor {

TFormMain::TFormMain(Dialoghi& d, Finestre& f, Canvas& area, Relazione& r, const Separatori& s)
    : TFormMain(d, f, area, nullptr, nullptr, r, s) {}

TFormMain::TFormMain(Dialoghi& d, Finestre& f, Canvas& area, Canvas& areaNTC, Relazione& r, const Separatori& s)
    : TFormMain(d, f, area, &areaNTC, nullptr, r, s) {}

TFormMain::TFormMain(Dialoghi& d, Finestre& f, Canvas& area, Canvas& areaNTC, Canvas& areaSezione, Relazione& r,
                     const Separatori& s)
    : TFormMain(d, f, area, &areaNTC, &areaSezione, r, s) {}

TFormMain::TFormMain(Dialoghi& d, Finestre& f, Canvas& area, Canvas* areaNTC, Canvas* areaSezione, Relazione& r,
                     const Separatori& s)
    : Form_CalcoloAreaArmLong(s),
      Form_CalcoloAreaArmLongDoppia(s),
      Form_OpzioniPTF(Stato, d, s),
      SchedaNTC(*this, d, f, areaNTC, r, s),
      SchedaCombinazioni(*this, d, f, r, s),
      SchedaSezione(*this, d, f, areaSezione, r, s),
      dialoghi(d),
      finestre(f),
      areaDisegno(area),
      relazione(r),
      sep(s) {
    ImpostaPredefiniti(TabellaFormMain(), *this, sep);
}

void TFormMain::Ricomincia() {
    Stato = TStatoCalcolo();
    Form_CalcoloAreaArmLong.Ricomincia([](TForm_CalcoloAreaArmLong& d) { d.Ricomincia(); });
    Form_DatiOutput = TForm_DatiOutput();
    Form_CalcoloAreaArmLongDoppia.Ricomincia([](TForm_CalcoloAreaArmLongDoppia& d) { d.Ricomincia(); });
    Form_OpzioniT.Ricomincia();
    Form_OpzioniPTF.Ricomincia();
    Caption = TitoloIniziale;
    PageControl_SchedeVerifica = 0;
    ImpostaPredefiniti(TabellaFormMain(), *this, sep);
    SchedaNTC.Ricomincia([](TSchedaNTC& t) { t.Ricomincia(); });
    SchedaCombinazioni.Ricomincia([](TSchedaCombinazioni& t) { t.Ricomincia(); });
    SchedaSezione.Ricomincia([](TSchedaSezione& t) { t.Ricomincia(); });
    StatusBar = Label();
    UltimoEsito = EsitoComando::Nessuno;
}

void TFormMain::Avvia() {
    // FormMain, then the calculators, the output window and its about box, then the options dialogs.
    FormCreate();
    Form_OpzioniT.FormCreate();
    Form_OpzioniPTF.FormCreate();
}

// ---- Report, design and area calculators ----------------------------------------------------

void TFormMain::Button_StampaClick() {
    Form_DatiOutput.Caption = std::string(TitoloDatiOutputStampa);
    const ControlliRelazione controlli{RadioButton_StampaEstesa.Checked, RadioButton_Taglio.Checked,
                                       ComboBox_Normativa.Text,          ComboBox_TipoAcciaio.Text,
                                       Edit_Rigo3.Text,                  Edit_Rigo4.Text};
    StampaVerifica(relazione, Stato, controlli, sep, Form_DatiOutput.Intestazione);
    for (VerificaRiepilogo& v : VerificheDi(Stato, controlli, Form_DatiOutput.Intestazione.Elemento, sep))
        relazione->Riepilogo.push_back(std::move(v));
    if (Form_DatiOutput.Figure) {
        // The drawing area as it shows the verification, redrawn for the report on a copy of the state.
        CanvasRegistrato disegno(areaDisegno->Larghezza(), areaDisegno->Altezza());
        TStatoCalcolo copia = Stato;
        DisegnaAreaSezione(copia, disegno, FormaSezioneDa(ComboBox_TipoElemento.Text), RadioButton_PTFlessione.Checked,
                           RadioButton_Taglio.Checked, Form_OpzioniT.CheckBox_AsseNeutroT.Checked, sep);
        ScriviFigura(relazione, finestre->Figura(disegno),
                     RadioButton_Taglio.Checked ? TitoloFiguraTaglio : TitoloFiguraFlessione);
    }
    Form_DatiOutput.DaSalvare = true;
    Button_CancellaStampe.Enabled = true;
    finestre->MostraDatiOutput();
}

void TFormMain::Button_CancellaStampeClick() {
    if (CancellaStampe(relazione, Stato, dialoghi)) Form_DatiOutput.DaSalvare = false;
}

void TFormMain::Button_ProgettaClick() {
    UltimoEsito = EsitoComando::Rifiutato;
    AggiornamentoCompleto();
    if (!RadioButton_PTFlessione.Checked) return;
    // The design starts from what the window holds: d' and d from the covers, by the sign of M.
    if (Stato.M != 0 || Stato.N != 0) {
        LeggiDatiArmature();
        std::string m = DatiNonValidi(UsoSezione::Progetto);
        if (m.empty() && !Form_OpzioniPTF.Opzioni().VerTeoricaFlessione)
            m = ControllaCoprifLaterale(Form_OpzioniPTF.Opzioni().CoprifLaterale);
        if (!m.empty()) return Rifiuta(m);
    }
    const EsitoProgetto esito =
        ProgettaArmature(Stato, Form_OpzioniPTF.Opzioni(), NormativaDa(ComboBox_Normativa.Text), dialoghi, sep);
    if (!esito.eseguito) return;
    UltimoEsito = EsitoComando::Completato;
    // Writing a field fires its change handler, as typing would.
    if (esito.Superiore) {
        Edit_ArmSuperiore.Text = TestoArea(*esito.Superiore, sep);
        Edit_ArmSuperioreChange();
    }
    if (esito.Inferiore) {
        Edit_ArmInferiore.Text = TestoArea(*esito.Inferiore, sep);
        Edit_ArmInferioreChange();
    }
    if (esito.Circ) {
        Edit_ArmLong.Text = TestoArea(*esito.Circ, sep);
        Edit_ArmLongChange();
    }
}

void TFormMain::Button_CalcoloAreeArmatureClick() {
    AggiornamentoBreve();
    if (ComboBox_TipoElemento.Text == didascalia::SezioneCircolare) {
        finestre->MostraCalcoloAreaArmLong(*Form_CalcoloAreaArmLong);
        if (Form_CalcoloAreaArmLong->ModalResult != RisultatoCalcolatore::Ok) return;
        Form_CalcoloAreaArmLong->BitBtn_OkClick(Edit_ArmSuperiore, Edit_ArmInferiore, Edit_ArmLong);
        Edit_ArmSuperioreChange();
        Edit_ArmInferioreChange();
        Edit_ArmLongChange();
    } else {
        finestre->MostraCalcoloAreaArmLongDoppia(*Form_CalcoloAreaArmLongDoppia);
        if (Form_CalcoloAreaArmLongDoppia->ModalResult != RisultatoCalcolatore::Ok) return;
        Form_CalcoloAreaArmLongDoppia->BitBtn_OkClick(Edit_ArmSuperiore, Edit_ArmInferiore);
        Edit_ArmSuperioreChange();
        Edit_ArmInferioreChange();
    }
}

// ---- Events ----------------------------------------------------------------------------------

void TFormMain::FormCreate() {
    Stato.ScalaDisegno = 0;
    Stato.OrigineXDisegno = 0;
    Stato.OrigineYDisegno = 0;
    AzzeraDisegni();
    Stato.NumVerifica = 0;
}

void TFormMain::PaintBoxPaint() {
    AggiornaScheda();
    AggiornaMateriali();
}

void TFormMain::PageControl_SchedeVerificaChange() {
    SchedaNTC->Aggiorna();  // never raises: the first tab's refresh reports a bad text
    SchedaCombinazioni->Aggiorna();
    AggiornamentoCompleto();
}
void TFormMain::ComboBox_TipoElementoChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_LarghAnimaChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_AltAnimaChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_LarghAlaChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_SpessAlaChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_DiametroChange() { AggiornamentoCompleto(); }
void TFormMain::ComboBox_CombinazioneAzioniChange() { AggiornamentoCompleto(); }
void TFormMain::ComboBox_RckCalcestruzzoChange() { AggiornamentoCompleto(); }
void TFormMain::ComboBox_TipoAcciaioChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_MomentoChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_AzioneNormaleChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_TaglioChange() { AggiornamentoCompleto(); }
void TFormMain::Edit_ArmSuperioreChange() { AggiornamentoBreve(); }
void TFormMain::Edit_ArmInferioreChange() { AggiornamentoBreve(); }
void TFormMain::Edit_ArmLongChange() { AggiornamentoBreve(); }
void TFormMain::Edit_CoprifLongChange() { AggiornamentoBreve(); }

void TFormMain::Edit_CoprifSupChange() {
    AggiornamentoBreve();
    ControllaCopriferri();
}

void TFormMain::Edit_CoprifInfChange() {
    AggiornamentoBreve();
    ControllaCopriferri();
}

void TFormMain::ComboBox_NormativaChange() {
    const Normativa normativa = NormativaDa(ComboBox_Normativa.Text);
    if (normativa == Normativa::TA1996) {
        ComboBox_CombinazioneAzioni.Enabled = false;
        Label_RckCalcestruzzo.Caption = "    Rck";
        ComboBox_RckCalcestruzzo.Riempi(ClassiCalcestruzzo(normativa), IndiceClasseIniziale(normativa));
        ComboBox_TipoAcciaio.Riempi(TipiAcciaio(normativa), IndiceAcciaioIniziale(normativa));
        Edit_Taglio.Enabled = true;
        Edit_TauC0Calcestruzzo.Enabled = true;
        Edit_TauC1Calcestruzzo.Enabled = true;
        RadioButton_Taglio.Enabled = true;
        Button_OpzioniT.Enabled = true;
    } else {
        ComboBox_CombinazioneAzioni.Enabled = true;
        Label_RckCalcestruzzo.Caption = "Classe";
        ComboBox_RckCalcestruzzo.Riempi(ClassiCalcestruzzo(normativa), IndiceClasseIniziale(normativa));
        ComboBox_TipoAcciaio.Riempi(TipiAcciaio(normativa), IndiceAcciaioIniziale(normativa));
        Edit_Taglio.Enabled = false;
        Edit_TauC0Calcestruzzo.Text = "--";
        Edit_TauC0Calcestruzzo.Enabled = false;
        Edit_TauC1Calcestruzzo.Text = "--";
        Edit_TauC1Calcestruzzo.Enabled = false;
        if (!RadioButton_PTFlessione.Checked) ScegliPTFlessione();
        RadioButton_Taglio.Enabled = false;
        Button_OpzioniT.Enabled = false;
    }
    AggiornamentoCompleto();
}

void TFormMain::ScegliPTFlessione() {
    RadioButton_PTFlessione.Checked = true;
    RadioButton_Taglio.Checked = false;
    RadioButton_PTFlessioneClick();
}

void TFormMain::ScegliTaglio() {
    RadioButton_Taglio.Checked = true;
    RadioButton_PTFlessione.Checked = false;
    RadioButton_TaglioClick();
}

void TFormMain::RadioButton_PTFlessioneClick() {
    if (!RadioButton_PTFlessione.Checked) return;
    Button_OpzioniPTF.Enabled = true;
    Button_OpzioniT.Enabled = false;
    Button_Progetta.Enabled = true;
    Label_Rigo1.Caption = "Sforzo calc. bordo sup.:";
    Label_UdMRigo1.Caption = "N/mm²";
    Label_Rigo2.Caption = "Sforzo acciaio bordo sup.:";
    Label_UdMRigo2.Caption = "N/mm²";
    Label_Rigo3.Caption = "Sforzo acciaio bordo inf.:";
    Label_UdMRigo3.Caption = "N/mm²";
    Label_Rigo4.Caption = "Sforzo calc. bordo inf.";
    Label_UdMRigo4.Caption = "N/mm²";
    AggiornamentoBreve();
}

void TFormMain::RadioButton_TaglioClick() {
    if (!RadioButton_Taglio.Checked) return;
    Button_OpzioniPTF.Enabled = false;
    Button_OpzioniT.Enabled = true;
    Button_Progetta.Enabled = false;
    Label_Rigo1.Caption = "Taglio resistente:";
    Label_UdMRigo1.Caption = "kN";
    Label_Rigo2.Caption = "Tensione tang. max:";
    Label_UdMRigo2.Caption = "N/mm²";
    Label_Rigo3.Caption = "Armatura staffe:";
    Label_UdMRigo3.Caption = "";
    Label_Rigo4.Caption = "Armatura ferri piegati:";
    Label_UdMRigo4.Caption = "";
    AggiornamentoBreve();
}

void TFormMain::Button_OpzioniPTFClick() {
    AzzeraDisegni();
    AggiornaScheda();
    AzzeraRisultati();
    finestre->MostraOpzioniPTF(Form_OpzioniPTF);
    LeggiCoefficientiOmog();
    AggiornaMateriali();
}

void TFormMain::Button_OpzioniTClick() {
    AggiornamentoBreve();
    finestre->MostraOpzioniT(Form_OpzioniT);
}

// ---- Refresh sequences ------------------------------------------------------------------------

void TFormMain::AggiornamentoCompleto() {
    AzzeraDisegni();
    AggiornaScheda();
    AggiornaMateriali();
    AzzeraRisultati();
}

void TFormMain::AggiornamentoBreve() {
    AzzeraDisegni();
    AggiornaScheda();
    AzzeraRisultati();
}

void TFormMain::AzzeraDisegni() {
    Stato.ynDisegno = 0;
    Stato.DisegnaZonaTesa = 0;
    Stato.DisegnaTaglio = 0;
}

void TFormMain::AggiornaScheda() {
    Stato.SchedaCorrente = "SchedaTA";
    LeggiDatiGeometria();
    const FormaSezione forma = FormaSezioneDa(ComboBox_TipoElemento.Text);
    const bool rett = forma == FormaSezione::Rettangolare;
    const bool circ = forma == FormaSezione::Circolare;
    Edit_LarghAnima.Enabled = !circ;
    Edit_AltAnima.Enabled = !circ;
    Edit_LarghAla.Enabled = !rett && !circ;
    Edit_SpessAla.Enabled = !rett && !circ;
    Edit_Diametro.Enabled = circ;
    for (Edit* e : {&Edit_ArmSuperiore, &Edit_CoprifSup, &Edit_ArmInferiore, &Edit_CoprifInf}) e->Enabled = true;
    Edit_ArmLong.Enabled = circ;
    Edit_CoprifLong.Enabled = circ;
    // The drawing: the area cleared, the zone or the shear diagram, the outline on top.
    DisegnaAreaSezione(Stato, areaDisegno, forma, RadioButton_PTFlessione.Checked, RadioButton_Taglio.Checked,
                       Form_OpzioniT.CheckBox_AsseNeutroT.Checked, sep);
}

void TFormMain::AggiornaMateriali() {
    LeggiAzioni();
    SceltaMateriali scelta;
    scelta.normativa = NormativaDa(ComboBox_Normativa.Text);
    scelta.classe = ComboBox_RckCalcestruzzo.Text;
    scelta.acciaio = ComboBox_TipoAcciaio.Text;
    scelta.combinazione = CombinazioneAzioniDa(ComboBox_CombinazioneAzioni.Text);
    const TensioniLimiteMostrate m = CalcolaMateriali(Stato, scelta);
    auto mostra = [&](Edit& e, const std::optional<double>& v) { e.Text = v ? N62(*v) : "--"; };
    mostra(Edit_TACalcCompr, m.TACalcCompr);
    mostra(Edit_TACalcTeso, m.TACalcTeso);
    mostra(Edit_TauC0Calcestruzzo, m.TauC0Calcestruzzo);
    mostra(Edit_TauC1Calcestruzzo, m.TauC1Calcestruzzo);
    mostra(Edit_TAAcciaio, m.TAAcciaio);
}

void TFormMain::AzzeraRisultati() {
    Edit_AsseNeutro.Text.clear();
    Edit_AsseNeutro.Enabled = true;
    Label_UdMAsseNeutro.Caption = "cm";
    for (Edit* e : {&Edit_Rigo1, &Edit_Rigo2, &Edit_Rigo3, &Edit_Rigo4}) {
        e->Text.clear();
        e->Enabled = true;
        e->Color = ColoreCampo::Finestra;
    }
    RadioButton_StampaBreve.Enabled = false;
    RadioButton_StampaEstesa.Enabled = false;
    Button_CancellaStampe.Enabled = false;
    Button_Stampa.Enabled = false;
}

// ---- Verification --------------------------------------------------------------------------------

void TFormMain::Rifiuta(const std::string& messaggio) {
    dialoghi->Avviso(messaggio);
    UltimoEsito = EsitoComando::Rifiutato;
}

void TFormMain::Button_VerificaClick() {
    UltimoEsito = EsitoComando::Nessuno;
    AzzeraDisegni();
    AggiornaScheda();
    AggiornaMateriali();
    AzzeraRisultati();

    const bool ptf = RadioButton_PTFlessione.Checked;
    const bool taglio = RadioButton_Taglio.Checked;
    if (ptf && Stato.M == 0 && Stato.N == 0)
        return Rifiuta("Attenzione: definire i valori delle azioni di calcolo M ed N");
    if (taglio && Stato.T == 0) return Rifiuta("Attenzione: definire il valore dell' azione di calcolo T");
    LeggiDatiArmature();
    const bool circ = Stato.TipoSezione == FormaSezione::Circolare;
    if (!circ && Stato.ArmCompressa == 0 && Stato.ArmTesa == 0)
        return Rifiuta("Attenzione: definire i valori delle armature sup. e inf.");
    if (circ && Stato.ArmCompressa == 0 && Stato.ArmTesa == 0 && Stato.Acir == 0)
        return Rifiuta("Attenzione: definire i valori delle armature");
    if (const std::string m = DatiNonValidi(UsoSezione::Verifica); !m.empty()) return Rifiuta(m);
    if (circ && Stato.Acir == 0 && (Stato.ArmCompressa != 0 || Stato.ArmTesa != 0))
        dialoghi->Avviso("Attenzione: il calcolo verrà eseguito con armatura circonferenziale nulla");

    try {
        CalcoloFlessione f(Stato);
        f.CalcolaAltezzaTotale();
        f.CalcolaAcalc();
        f.CalcolaAtot();
        ControlliNormativi(Stato, NormativaDa(ComboBox_Normativa.Text), ptf, dialoghi);
        LeggiCoefficientiOmog();
        f.CalcolaAic();
        f.CalcolaYGC();
        f.CalcolaYG();
        f.CalcolaJic();
        f.CalcolaEccentricita();
        f.CalcolaNocciolo();
        if (ptf) VerificaPTF();
        if (taglio) VerificaTaglioSezione();
    } catch (const ErroreOpzione&) {
        throw;  // an option the design cannot use: what was computed stays on the panel
    } catch (const ErroreCalcolo&) {
        // No result from a degenerate section: the panel stays empty and nothing is drawn.
        AzzeraDisegni();
        AzzeraRisultati();
        AggiornaScheda();
        throw;
    }

    RadioButton_StampaBreve.Enabled = true;
    RadioButton_StampaEstesa.Enabled = true;
    Button_Stampa.Enabled = true;
    UltimoEsito = EsitoComando::Completato;
}

void TFormMain::MostraAsseNeutro(const EsitoAsseNeutro& asse) {
    if (asse.asse) {
        Edit_AsseNeutro.Text = N62(Stato.yn);
    } else if (!asse.testo.empty()) {
        // A wholly compressed or wholly stretched section: a text and no unit.
        Edit_AsseNeutro.Text = asse.testo;
        Label_UdMAsseNeutro.Caption = "";
    }
}

void TFormMain::VerificaPTF() {
    CalcoloFlessione f(Stato);
    f.ClassificaVerifica();
    MostraAsseNeutro(f.CalcolaAsseNeutro());
    AggiornaScheda();
    f.CalcolaTensioni();
    MostraRisultatiPTF();
    EvidenziaSuperamenti();
}

void TFormMain::VerificaTaglioSezione() {
    CalcoloFlessione f(Stato);
    if (Stato.M == 0 && Stato.N == 0) Stato.TipoVerifica = ClasseVerifica::Flessione;
    else f.ClassificaVerifica();
    MostraAsseNeutro(f.CalcolaAsseNeutro());
    f.CalcolaTensioni();
    CalcoloTaglio t(Stato);
    t.CalcolaAreaReagente();
    t.CalcolaBaricentroReagente();
    t.CalcolaInerziaReagente();
    t.CalcolaTauMax();
    const RigheTauMax tau = RigheDiTauMax(Stato, sep);
    Edit_Rigo1.Text = tau.Rigo1;
    Edit_Rigo2.Text = tau.Rigo2;
    AggiornaScheda();
    EsitoVerificaTaglio esito;
    auto applica = [&] {
        const RigheVerificaTaglio righe = RigheDiVerificaTaglio(esito, sep);
        Edit_Rigo2.Color = righe.coloreRigo2;
        for (auto [riga, edit] : {std::pair{&righe.Rigo3, &Edit_Rigo3}, std::pair{&righe.Rigo4, &Edit_Rigo4}}) {
            edit->Text = riga->testo;
            edit->Enabled = riga->abilitato;
            edit->Color = riga->colore;
        }
    };
    try {
        t.VerificaTaglio(Form_OpzioniT.Opzioni(), dialoghi, esito, sep, applica);
    } catch (const ErroreConversione&) {
        applica();  // what was decided before the bad option stays on the panel
        throw;
    } catch (const ErroreOpzione&) {
        applica();
        throw;
    }
    applica();
}

void TFormMain::MostraRisultatiPTF() {
    Edit_Rigo1.Text = N62(Stato.SigmaCSup);
    if (Stato.TipoSezione != FormaSezione::Circolare) {
        auto barre = [&](Edit& e, double area, double sigma) {
            if (area != 0) {
                e.Text = N62(sigma);
            } else {
                e.Text = "--";
                e.Enabled = false;
            }
        };
        barre(Edit_Rigo2, Stato.Asup, Stato.SigmaSSup);
        barre(Edit_Rigo3, Stato.Ainf, Stato.SigmaSInf);
    } else {
        // A side shows the larger of its bar stress and its ring stress.
        auto lato = [&](Edit& e, double area, double& sigmaBarre, double& sigmaCirc) {
            if (area == 0 && Stato.Acir == 0) {
                e.Text = "--";
                e.Enabled = false;
                return;
            }
            if (area == 0) sigmaBarre = 0;
            if (Stato.Acir == 0) sigmaCirc = 0;
            e.Text = N62(std::fabs(sigmaBarre) > std::fabs(sigmaCirc) ? sigmaBarre : sigmaCirc);
        };
        lato(Edit_Rigo2, Stato.Asup, Stato.SigmaSSup, Stato.SigmaCircSup);
        lato(Edit_Rigo3, Stato.Ainf, Stato.SigmaSInf, Stato.SigmaCircInf);
    }
    Edit_Rigo4.Text = N62(Stato.SigmaCInf);
}

void TFormMain::EvidenziaSuperamenti() {
    const TStatoCalcolo& s = Stato;
    auto calcestruzzo = [&](double v) { return (v > 0 && v > s.SigmaCr) || (v < 0 && std::fabs(v) > s.fctk); };
    auto rosso = [](Edit& e, bool oltre) {
        if (oltre) e.Color = ColoreCampo::Rosso;
    };
    rosso(Edit_Rigo1, calcestruzzo(s.SigmaCSup));
    if (s.TipoSezione != FormaSezione::Circolare) {
        rosso(Edit_Rigo2, s.Asup != 0 && std::fabs(s.SigmaSSup) > s.SigmaS);
        rosso(Edit_Rigo3, s.Ainf != 0 && std::fabs(s.SigmaSInf) > s.SigmaS);
    } else {
        rosso(Edit_Rigo2, (s.Asup != 0 || s.Acir != 0) &&
                              (std::fabs(s.SigmaSSup) > s.SigmaS || std::fabs(s.SigmaCircSup) > s.SigmaS));
        rosso(Edit_Rigo3, (s.Ainf != 0 || s.Acir != 0) &&
                              (std::fabs(s.SigmaSInf) > s.SigmaS || std::fabs(s.SigmaCircInf) > s.SigmaS));
    }
    rosso(Edit_Rigo4, calcestruzzo(s.SigmaCInf));
}

}  // namespace velmor
