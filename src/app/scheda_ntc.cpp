// The NTC 2018 tab: reading the first tab's section, materials, the bending, shear and crack
// checks, their panel.
#include "app/scheda_ntc.h"

#include "app/finestre.h"
#include "app/form_main.h"
#include "app/tabella_scheda_ntc.h"
#include "core/progetto/area_barre.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"
#include "graphics/dominio_ntc.h"
#include "report/comandi.h"
#include "report/figura.h"
#include "report/riepilogo.h"
#include "graphics/canvas_registrato.h"

#include <cmath>

namespace velmor {

// A program without the NTC options view closes the dialog at once: nothing changes.
void Finestre::MostraOpzioniNTC(TForm_OpzioniNTC& dialogo) { dialogo.FormClose(); }
std::shared_ptr<const Immagine> Finestre::Figura(const CanvasRegistrato&) { return nullptr; }

ntc::SezioneNTC LeggiSezioneNTC(TFormMain& f) {
    // The first tab's own readers: the state gets what a refresh of that tab would give it.
    f.LeggiDatiGeometria();
    f.LeggiDatiArmature();
    const TStatoCalcolo& st = f.Stato;
    ntc::SezioneNTC z;
    z.forma = st.TipoSezione.Valore();
    z.bo = st.bo;
    z.h = st.h;
    z.b = st.b;
    z.s = st.s;
    z.Diam = st.Diam;
    z.Asup = st.Asup;
    z.Csup = st.Csup;
    z.Ainf = st.Ainf;
    z.Cinf = st.Cinf;
    if (z.forma == FormaSezione::Circolare) {
        z.Acir = st.Acir;
        z.Ccir = st.Ccir;
    }
    return z;
}

std::string RiepilogoSezione(const ntc::SezioneNTC& z, const Separatori& sep) {
    auto G = [&](double v) { return FormaGenerale(v, sep); };
    const std::string per = " \u00d7 ";
    std::string t(Didascalia(z.forma));
    switch (z.forma) {
        case FormaSezione::Rettangolare: t += " " + G(z.bo) + per + G(z.h) + " cm"; break;
        case FormaSezione::T:
        case FormaSezione::TRovescia:
            t += ": anima " + G(z.bo) + per + G(z.h) + " cm, ala " + G(z.b) + per + G(z.s) + " cm";
            break;
        case FormaSezione::Circolare: t += " \u00d8 " + G(z.Diam) + " cm"; break;
    }
    auto armatura = [&](const char* nome, double area, double copriferro) {
        return std::string(nome) + " " + G(area) + " cm\u00b2 (c " + G(copriferro) + " cm)";
    };
    t += "; " + armatura("A sup", z.Asup, z.Csup) + ", " + armatura("A inf", z.Ainf, z.Cinf);
    if (z.forma == FormaSezione::Circolare) t += ", " + armatura("A circ", z.Acir, z.Ccir);
    return t;
}

TSchedaNTC::TSchedaNTC(TFormMain& p, Dialoghi& d, Finestre& f, Canvas* area, Relazione& r, const Separatori& s)
    : Form_OpzioniNTC(d, s), BloccoDuttilita(s), principale(p), dialoghi(d), finestre(f), areaDisegno(area), relazione(r), sep(s) {
    ImpostaPredefiniti(TabellaSchedaNTC(), *this, sep);
    AggiornaMateriali();
}

void TSchedaNTC::Ricomincia() {
    Form_OpzioniNTC.Ricomincia();
    ImpostaPredefiniti(TabellaSchedaNTC(), *this, sep);
    BloccoDuttilita = TBloccoDuttilita(sep);
    risultato.reset();
    dominioCombinazioni.clear();
    puntiCombinazioni.clear();
    AggiornaMateriali();
}

ntc::MaterialiNTC TSchedaNTC::Materiali() const {
    return ntc::MaterialiDa(ComboBox_ClasseNTC.Text, ComboBox_AcciaioNTC.Text, Form_OpzioniNTC.Opzioni());
}

// ---- Events ------------------------------------------------------------------------------------

void TSchedaNTC::ComboBox_ClasseNTCChange() {
    AzzeraRisultati();
    AggiornaMateriali();
}

void TSchedaNTC::ComboBox_AcciaioNTCChange() {
    AzzeraRisultati();
    AggiornaMateriali();
}

void TSchedaNTC::Edit_MEdChange() { AzzeraRisultati(); }
void TSchedaNTC::Edit_NEdChange() { AzzeraRisultati(); }
void TSchedaNTC::AzioneChange() { AzzeraRisultati(); }

void TSchedaNTC::Button_OpzioniNTCClick() {
    Form_OpzioniNTC.Confermato = false;
    finestre->MostraOpzioniNTC(Form_OpzioniNTC);
    // Cancelled: the materials and the results stand.
    if (!Form_OpzioniNTC.Confermato) return;
    AzzeraRisultati();
    AggiornaMateriali();
}

namespace {

thread_local DominioCondiviso* condiviso = nullptr;

}  // namespace

struct DominioCondiviso::Voce {
    ntc::SezioneNTC sezione;
    ntc::MaterialiNTC materiali;
    std::vector<ntc::PuntoNM> dominio;
};

DominioCondiviso::DominioCondiviso() : prima_(condiviso) { condiviso = this; }
DominioCondiviso::~DominioCondiviso() { condiviso = prima_; }

std::vector<ntc::PuntoNM> DominioCondiviso::Di(const ntc::SezioneNTC& sezione, const ntc::MaterialiNTC& materiali) {
    if (!condiviso) return ntc::DominioNM(sezione, materiali);
    std::unique_ptr<Voce>& v = condiviso->voce_;
    if (!v || !(v->sezione == sezione) || !(v->materiali == materiali))
        v = std::make_unique<Voce>(Voce{sezione, materiali, ntc::DominioNM(sezione, materiali)});
    return v->dominio;
}

void TSchedaNTC::Button_VerificaNTCClick() {
    principale->UltimoEsito = EsitoComando::Nessuno;
    AzzeraRisultati();
    AggiornaMateriali();
    const ntc::SezioneNTC sezione = LeggiSezioneNTC(principale);
    Label_RiepilogoSezione.Caption = RiepilogoSezione(sezione, sep);
    // Numbers that are no section end the command before any check, as in the first tab.
    if (const std::string m = ControllaSezione(sezione.Dati()); !m.empty()) {
        dialoghi->Avviso(m);
        principale->UltimoEsito = EsitoComando::Rifiutato;
        return;
    }
    // A text that is not a number ends the command, as in the first tab; an empty field or a lone
    // minus reads as zero.
    auto numero = [&](const std::string& t) { return t.empty() || t == "-" ? 0.0 : LeggiNumero(t, sep); };
    RisultatoNTC r;
    VerificaNTC& v = r.verifica;
    v.sezione = sezione;
    v.materiali = Materiali();
    v.MEd = numero(Edit_MEd.Text);
    v.NEd = numero(Edit_NEd.Text);
    v.VEd = numero(Edit_VEd.Text);
    v.staffe.diametro = LeggiNumero(ComboBox_DiamStaffe.Text, sep);
    v.staffe.bracci = Edit_BracciStaffe.Text.empty() ? 0 : LeggiIntero(Edit_BracciStaffe.Text);
    v.staffe.passo = numero(Edit_PassoStaffe.Text);
    v.sle.M = numero(Edit_MSLE.Text);
    v.sle.N = numero(Edit_NSLE.Text);
    v.sle.combinazione = ntc::CombinazioneSLEDa(ComboBox_CombinazioneSLE.Text);
    v.sle.ambiente = ntc::AmbienteDa(ComboBox_Ambiente.Text);
    v.sle.diametro = numero(Edit_DiamBarre.Text);

    // Each block on its own: what one cannot compute stays in its verdict, the others are shown.
    auto blocco = [](std::string& errore, auto&& calcola) {
        try {
            calcola();
        } catch (const ErroreCalcolo& e) {
            errore = e.what();
        } catch (const ErroreConversione& e) {
            errore = e.what();
        }
    };
    blocco(v.erroreFlessione, [&] {
        v.flessione = ntc::VerificaFlessione(sezione, v.materiali, v.MEd, v.NEd, sep);
        r.dominio = DominioCondiviso::Di(sezione, v.materiali);
    });
    if (!v.erroreFlessione.empty()) {
        v.flessione = {};
        r.dominio.clear();
    }
    blocco(v.erroreTaglio, [&] { v.taglio = ntc::VerificaTaglio(sezione, v.materiali, v.VEd, v.MEd, v.NEd, v.staffe); });
    blocco(v.erroreFessurazione, [&] {
        // The first tab's homogenisation coefficient, as its options dialog holds it.
        v.sle.n = LeggiNumero(principale->Form_OpzioniPTF.Opzioni().CoeffOmog, sep);
        if (const std::string m = ControllaCoeffOmog(v.sle.n); !m.empty()) throw ErroreCalcolo(m);
        v.fessurazione = ntc::VerificaFessurazione(sezione, v.materiali, v.sle);
    });
    // Nothing computed at all: the command ends on the bending message, as a section that none of
    // the checks can use.
    if (!v.erroreFlessione.empty() && !v.erroreTaglio.empty() && !v.erroreFessurazione.empty())
        throw ErroreCalcolo(v.erroreFlessione);
    BloccoDuttilita.Calcola(v);

    risultato = std::move(r);
    MostraRisultati();
    MostraTaglio();
    MostraFessurazione();
    BloccoDuttilita.Mostra(risultato->verifica);
    Disegna();
    Button_StampaNTC.Enabled = true;
    principale->UltimoEsito = EsitoComando::Completato;
    // One message with every block's reason, once the panel shows what the command has left.
    std::string avviso;
    const VerificaNTC& w = risultato->verifica;
    const std::string taglio = w.taglio ? w.taglio->messaggio : "";
    // A check whose actions are all zero says so in its verdict field, without a box: the crack
    // check's actions are zero in most cases, and a box at every "Verifica" would only be noise.
    for (const std::string* m : {&w.flessione.messaggio, &w.erroreFlessione, &w.erroreTaglio, &taglio,
                                 &w.erroreFessurazione, &w.erroreDuttilita})
        if (!m->empty()) avviso += (avviso.empty() ? "" : "\n") + *m;
    if (!avviso.empty()) dialoghi->Avviso(avviso);
}

void TSchedaNTC::Button_VerificaTutteNTCClick() {
    principale->UltimoEsito = EsitoComando::Nessuno;
    AzzeraRisultati();
    principale->SchedaCombinazioni->VerificaTutteNTC();
}

void TSchedaNTC::MostraCombinazioni(std::vector<ntc::PuntoNM> dominio, std::vector<PuntoSollecitazione> punti,
                                    const std::string& governante) {
    AzzeraRisultati();
    dominioCombinazioni = std::move(dominio);
    puntiCombinazioni = std::move(punti);
    Label_CombinazioniNTC.Caption = governante;
    Disegna();
}

void TSchedaNTC::Button_StampaNTCClick() {
    if (!risultato) return;
    NuovaVoce(relazione, principale->Stato, principale->Form_DatiOutput.Intestazione);
    ScriviVerificaNTC(relazione, principale->Stato, risultato->verifica, sep);
    for (VerificaRiepilogo& v : VerificheDi(principale->Stato.NumVerifica, risultato->verifica,
                                            principale->Form_DatiOutput.Intestazione.Elemento, sep))
        relazione->Riepilogo.push_back(std::move(v));
    if (principale->Form_DatiOutput.Figure) {
        CanvasRegistrato disegno = areaDisegno ? CanvasRegistrato(areaDisegno->Larghezza(), areaDisegno->Altezza())
                                               : CanvasRegistrato();
        Disegna(disegno);
        ScriviFigura(relazione, finestre->Figura(disegno), TitoloFiguraNTC);
        if (risultato->verifica.duttilita) {
            CanvasRegistrato curva(disegno.Larghezza(), disegno.Altezza());
            BloccoDuttilita.Disegna(curva);
            ScriviFigura(relazione, finestre->Figura(curva), TitoloFiguraDuttilita);
        }
    }
    principale->Button_CancellaStampe.Enabled = true;
    finestre->MostraDatiOutput();
}

// ---- Refresh -----------------------------------------------------------------------------------

void TSchedaNTC::Aggiorna() {
    AzzeraRisultati();
    try {
        Label_RiepilogoSezione.Caption = RiepilogoSezione(LeggiSezioneNTC(principale), sep);
    } catch (const std::exception& e) {
        Label_RiepilogoSezione.Caption = std::string("Sezione non leggibile: ") + e.what();
    }
    AggiornaMateriali();
}

void TSchedaNTC::AggiornaMateriali() {
    const ntc::MaterialiNTC m = Materiali();
    Edit_fcd.Text = N62(m.fcd);
    Edit_fctm.Text = N62(m.fctm);
    Edit_Ecm.Text = FormaRaggruppata(m.Ecm, 6, 0, sep);
    Edit_fyd.Text = N62(m.fyd);
    Edit_EpsC2.Text = Millesimi(m.eps_c2);
    Edit_EpsCu.Text = Millesimi(m.eps_cu);
    Edit_EpsUd.Text = Millesimi(m.eps_ud);
}

void TSchedaNTC::AzzeraRisultati() {
    risultato.reset();
    dominioCombinazioni.clear();
    puntiCombinazioni.clear();
    Label_CombinazioniNTC.Caption.clear();
    for (const auto& righe : {Righe(), RigheTaglio(), RigheFessurazione()})
        for (Riga* r : righe) {
            r->campo.Text.clear();
            r->campo.Enabled = true;
            r->campo.Color = ColoreCampo::Finestra;
        }
    Label_NotaTaglio.Caption.clear();
    Label_NotaFessurazione.Caption.clear();
    BloccoDuttilita.Azzera();
    Button_StampaNTC.Enabled = false;
    Disegna();
}

void TSchedaNTC::MostraRisultati() {
    const VerificaNTC& v = risultato->verifica;
    const ntc::EsitoFlessioneNTC& e = v.flessione;
    auto rosso = [](Riga& r, bool fuori) { r.campo.Color = fuori ? ColoreCampo::Rosso : ColoreCampo::Finestra; };
    auto nessuno = [](Riga& r) {
        r.campo.Text = "--";
        r.campo.Enabled = false;
    };
    if (!v.erroreFlessione.empty()) {
        for (Riga* r : Righe()) nessuno(*r);
        Rigo_Esito.campo.Text = v.erroreFlessione;
        Rigo_Esito.campo.Enabled = true;
        rosso(Rigo_Esito, true);
        return;
    }
    Rigo_NRdMin.campo.Text = N62(e.NRd_min);
    Rigo_NRdMax.campo.Text = N62(e.NRd_max);
    rosso(Rigo_NRdMin, v.NEd < e.NRd_min);
    rosso(Rigo_NRdMax, v.NEd > e.NRd_max);
    const bool senzaAzioni = v.FlessioneSenzaAzioni();
    Rigo_Esito.campo.Text = senzaAzioni ? NessunaAzione : e.verificata ? "Verificata" : "Non verificata";
    rosso(Rigo_Esito, !senzaAzioni && !e.verificata);
    if (!e.governante || !e.MRd) {
        for (Riga* r : {&Rigo_MRd, &Rigo_Rapporto, &Rigo_x, &Rigo_xd, &Rigo_EpsCSup, &Rigo_EpsCInf, &Rigo_EpsSSup,
                        &Rigo_EpsSInf, &Rigo_SigmaSSup, &Rigo_SigmaSInf, &Rigo_Limite})
            nessuno(*r);
        return;
    }
    const ntc::ConfigurazioneUltima& g = *e.governante;
    auto valore = [&](Riga& r, double x, const std::string& testo) {
        if (std::isfinite(x)) r.campo.Text = testo;
        else nessuno(r);
    };
    valore(Rigo_MRd, *e.MRd, N62(*e.MRd));
    if (e.rapporto) valore(Rigo_Rapporto, *e.rapporto, N62(*e.rapporto));
    else nessuno(Rigo_Rapporto);
    rosso(Rigo_MRd, !senzaAzioni && !e.verificata);
    rosso(Rigo_Rapporto, !senzaAzioni && !e.verificata);
    valore(Rigo_x, g.x, N62(g.x));
    const double xd = g.d > 0 ? g.x / g.d : NAN;
    valore(Rigo_xd, xd, FormaRaggruppata(xd, 6, 3, sep));
    valore(Rigo_EpsCSup, g.piano.eps_sup, Millesimi(g.piano.eps_sup));
    valore(Rigo_EpsCInf, g.piano.eps_inf, Millesimi(g.piano.eps_inf));
    // A side without steel has no steel strain to show.
    const bool cerchio = v.sezione.forma == FormaSezione::Circolare;
    const bool sup = v.sezione.Asup != 0 || (cerchio && v.sezione.Acir != 0);
    const bool inf = v.sezione.Ainf != 0 || (cerchio && v.sezione.Acir != 0);
    if (sup) {
        valore(Rigo_EpsSSup, g.eps_s_sup, Millesimi(g.eps_s_sup));
        valore(Rigo_SigmaSSup, g.sigma_s_sup, N62(g.sigma_s_sup));
    } else {
        nessuno(Rigo_EpsSSup);
        nessuno(Rigo_SigmaSSup);
    }
    if (inf) {
        valore(Rigo_EpsSInf, g.eps_s_inf, Millesimi(g.eps_s_inf));
        valore(Rigo_SigmaSInf, g.sigma_s_inf, N62(g.sigma_s_inf));
    } else {
        nessuno(Rigo_EpsSInf);
        nessuno(Rigo_SigmaSInf);
    }
    Rigo_Limite.campo.Text = g.limite == ntc::Limite::Calcestruzzo ? "calcestruzzo" : "acciaio";
}

namespace {

void Nessuno(TSchedaNTC::Riga& r) {
    r.campo.Text = "--";
    r.campo.Enabled = false;
}

void Rosso(TSchedaNTC::Riga& r, bool fuori) { r.campo.Color = fuori ? ColoreCampo::Rosso : ColoreCampo::Finestra; }

// A block that could not be computed: every row "--", the reason in red in its verdict.
void Errore(const std::vector<TSchedaNTC::Riga*>& righe, TSchedaNTC::Riga& esito, const std::string& messaggio) {
    for (TSchedaNTC::Riga* r : righe) Nessuno(*r);
    esito.campo.Text = messaggio;
    esito.campo.Enabled = true;
    Rosso(esito, true);
}

}  // namespace

void TSchedaNTC::MostraTaglio() {
    const VerificaNTC& v = risultato->verifica;
    if (!v.taglio) {
        Errore(RigheTaglio(), Rigo_EsitoTaglio, v.erroreTaglio);
        return;
    }
    const ntc::EsitoTaglioNTC& e = *v.taglio;
    Rigo_d.campo.Text = N62(e.d);
    Rigo_bw.campo.Text = N62(e.bw);
    Rigo_SigmaCp.campo.Text = N62(e.sigma_cp);
    Rigo_VRdc.campo.Text = N62(e.VRdc);
    // Struts with no resistance left have no inclination and no stirrup or strut resistance.
    if (e.con_staffe && !e.bielle_esaurite) {
        Rigo_CotTheta.campo.Text = N62(e.cot_theta);
        Rigo_VRsd.campo.Text = N62(e.VRsd);
        Rigo_VRcd.campo.Text = N62(e.VRcd);
    } else {
        for (Riga* r : {&Rigo_CotTheta, &Rigo_VRsd, &Rigo_VRcd}) Nessuno(*r);
    }
    // VRd is the resistance of the verdict: VRd,c where it decides.
    if (e.con_staffe) {
        Rigo_VRd.campo.Text = N62(e.VRd);
        Rigo_RapportoV.campo.Text = N62(e.rapporto);
    } else {
        for (Riga* r : {&Rigo_VRd, &Rigo_RapportoV}) Nessuno(*r);
    }
    Rosso(Rigo_VRd, !e.verificata && e.con_staffe);
    Rosso(Rigo_RapportoV, !e.verificata && e.con_staffe);
    Rigo_EsitoTaglio.campo.Text = !e.armature_necessarie ? "non servono armature a taglio"
                                  : !e.con_staffe        ? "non verificata: mancano le staffe"
                                  : e.bielle_esaurite    ? "non verificata: bielle senza resistenza residua"
                                  : e.verificata         ? "verificata con le staffe"
                                                         : "non verificata";
    if (v.TaglioSenzaAzioni()) Rigo_EsitoTaglio.campo.Text = NessunaAzione;
    Rosso(Rigo_EsitoTaglio, !e.verificata);
    Label_NotaTaglio.Caption = e.nota;
    if (!e.motivo_VRd.empty()) Label_NotaTaglio.Caption += (e.nota.empty() ? "" : "\n") + e.motivo_VRd;
}

void TSchedaNTC::MostraFessurazione() {
    const VerificaNTC& v = risultato->verifica;
    if (!v.fessurazione) {
        Errore(RigheFessurazione(), Rigo_EsitoFess, v.erroreFessurazione);
        return;
    }
    const ntc::EsitoFessurazioneNTC& e = *v.fessurazione;
    auto N = [&](double x, int d) { return FormaRaggruppata(x, 6, d, sep); };
    auto facoltativo = [&](Riga& r, const std::optional<double>& x, double scala, int d) {
        if (x && std::isfinite(*x)) r.campo.Text = N(*x * scala, d);
        else Nessuno(r);
    };
    Rigo_SigmaT.campo.Text = N62(e.sigma_t);
    Rigo_Fctm12.campo.Text = N62(e.fctm_12);
    Rigo_Fessurata.campo.Text = e.fessurata ? "s\u00ec" : "no";
    Rigo_Mcr.campo.Text = N62(e.Mcr);
    facoltativo(Rigo_SigmaS, e.sigma_s, 1, 2);
    facoltativo(Rigo_xFess, e.x, 1, 2);
    facoltativo(Rigo_Hceff, e.h_c_eff, 1, 2);
    facoltativo(Rigo_RhoEff, e.rho_eff, 1, 4);
    facoltativo(Rigo_SrMax, e.sr_max, 1, 1);
    facoltativo(Rigo_EpsSmCm, e.eps_sm_cm, 1000, 3);
    Rigo_wk.campo.Text = N(e.wk, 3);
    Rigo_wlim.campo.Text = N(e.w_lim, 3);
    Rosso(Rigo_wk, e.wk > e.w_lim);
    Rigo_EsitoFess.campo.Text = v.FessurazioneSenzaAzioni() ? NessunaAzione
                                : e.verificata                ? "Verificata"
                                                              : "Non verificata";
    Rosso(Rigo_EsitoFess, !e.verificata);
    Label_NotaFessurazione.Caption = e.nota;
}

void TSchedaNTC::Disegna() {
    if (areaDisegno) Disegna(*areaDisegno);
}

void TSchedaNTC::Disegna(Canvas& area) {
    if (!risultato) {
        DisegnaDominioNTC(area, dominioCombinazioni, puntiCombinazioni, sep);
        return;
    }
    const VerificaNTC& v = risultato->verifica;
    if (!v.erroreFlessione.empty()) {
        DisegnaDominioNTC(area, {}, {}, sep);
        return;
    }
    PuntoSollecitazione p{v.NEd, v.MEd, true, v.flessione.verificata, "Ed"};
    // The curve through the resistances at NEd, so that the point falls on the side of its verdict.
    std::vector<ntc::PuntoNM> resistenze;
    for (const auto& lato : {v.flessione.lato_pos, v.flessione.lato_neg})
        if (lato) resistenze.push_back({v.NEd, lato->M});
    DisegnaDominioNTC(area, DominioConResistenze(risultato->dominio, resistenze), {p}, sep);
}

}  // namespace velmor
