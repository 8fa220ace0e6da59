// Load combinations: reading a pasted block, running each row in a program of its own, the
// governing row, the tab's commands.
#include "app/combinazioni.h"

#include "app/caso_file.h"
#include "app/form_main.h"
#include "app/scheda_ntc.h"
#include "core/formato/caratteri.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"
#include "graphics/canvas.h"
#include "graphics/canvas_registrato.h"
#include "graphics/disegno.h"
#include "graphics/dominio_ntc.h"
#include "report/comandi.h"
#include "report/figura.h"
#include "report/riepilogo.h"
#include "report/scrivi_combinazioni.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

namespace velmor {

// ---- The governing row --------------------------------------------------------------------------

ValutazionePTF ValutaPTF(const TFormMain& f) {
    ValutazionePTF v;
    v.calcolata = f.UltimoEsito == EsitoComando::Completato;
    v.taglio = f.RadioButton_Taglio.Checked;
    if (!v.calcolata) return v;
    const TStatoCalcolo& s = f.Stato;
    if (v.taglio) {
        v.giudizio = Giudizio(s.TauMax, s.TauC0, s.TauC1);
        v.TauMax = s.TauMax;
        return v;
    }
    // The stresses the panel colours, each over the limit it is coloured against.
    double r = 0;
    auto quota = [&](double valore, double limite) {
        if (limite > 0 && std::isfinite(valore)) r = std::max(r, valore / limite);
    };
    auto calcestruzzo = [&](double sigma) { sigma > 0 ? quota(sigma, s.SigmaCr) : quota(-sigma, s.fctk); };
    calcestruzzo(s.SigmaCSup);
    calcestruzzo(s.SigmaCInf);
    if (s.TipoSezione != FormaSezione::Circolare) {
        if (s.Asup != 0) quota(std::fabs(s.SigmaSSup), s.SigmaS);
        if (s.Ainf != 0) quota(std::fabs(s.SigmaSInf), s.SigmaS);
    } else {
        if (s.Asup != 0 || s.Acir != 0) quota(std::max(std::fabs(s.SigmaSSup), std::fabs(s.SigmaCircSup)), s.SigmaS);
        if (s.Ainf != 0 || s.Acir != 0) quota(std::max(std::fabs(s.SigmaSInf), std::fabs(s.SigmaCircInf)), s.SigmaS);
    }
    v.rapporto = r;
    return v;
}

std::optional<std::size_t> GovernantePTF(const std::vector<ValutazionePTF>& righe) {
    std::optional<std::size_t> g;
    auto chiave = [](const ValutazionePTF& v) {
        return v.taglio ? std::tuple(static_cast<int>(v.giudizio), v.TauMax) : std::tuple(0, v.rapporto);
    };
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (righe[i].calcolata && (!g || chiave(righe[i]) > chiave(righe[*g]))) g = i;
    return g;
}

ValutazioneNTC ValutaNTC(const TSchedaNTC& t) {
    ValutazioneNTC v;
    const auto& r = t.Risultato();
    if (!r) return v;
    v.calcolata = true;
    const VerificaNTC& w = r->verifica;
    v.NEd = w.NEd;
    v.MEd = w.MEd;
    v.senzaAzioni = w.MEd == 0 && w.NEd == 0 && w.VEd == 0;
    v.flessioneCalcolata = w.erroreFlessione.empty();
    if (v.flessioneCalcolata) {
        v.MRd = w.flessione.MRd;
        if (w.flessione.lato_pos) v.MRdPos = w.flessione.lato_pos->M;
        if (w.flessione.lato_neg) v.MRdNeg = w.flessione.lato_neg->M;
        v.rapporto = w.flessione.rapporto;
        v.flessioneVerificata = w.flessione.verificata;
        v.fuoriDominio = !w.flessione.N_entro;
    }
    if (w.taglio) {
        const ntc::EsitoTaglioNTC& e = *w.taglio;
        v.VRd = e.con_staffe ? e.VRd : e.VRdc;
        if (e.con_staffe) v.rapportoV = e.rapporto;
        else if (e.VRdc > 0) v.rapportoV = std::fabs(w.VEd) / e.VRdc;
        v.taglioVerificato = e.verificata;
    }
    v.conDuttilita = w.conDuttilita;
    if (w.duttilita) {
        v.mu = w.duttilita->curva.mu;
        v.duttilitaVerificata = w.duttilita->verificata;
    }
    return v;
}

std::optional<std::size_t> GovernanteNTC(const std::vector<ValutazioneNTC>& righe) {
    std::optional<std::size_t> g;
    auto chiave = [](const ValutazioneNTC& v) {
        const double r = std::max(v.rapporto.value_or(0), v.rapportoV.value_or(0));
        return std::tuple(v.fuoriDominio ? 1 : 0, std::isfinite(r) ? r : 0.0);
    };
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (righe[i].calcolata && (!g || chiave(righe[i]) > chiave(righe[*g]))) g = i;
    return g;
}

Caso CasoSenzaTabella(const Caso& base) {
    // Field by field: a copy of the whole case would copy the table too, once per row.
    Caso c;
    c.numeri = base.numeri;
    c.testi = base.testi;
    c.scelte = base.scelte;
    c.barre = base.barre;
    c.duttilita = base.duttilita;  // the NTC tab's ductility block, run at each row's actions
    return c;
}

void ImpostaAzioni(Caso& caso, double M, double N, double T, bool ntc) {
    caso.numeri[ntc ? "MEd" : "M"] = M;
    caso.numeri[ntc ? "NEd" : "N"] = N;
    caso.numeri[ntc ? "VEd" : "T"] = T;
}

Caso CasoCombinazione(const Caso& base, double M, double N, double T, bool ntc) {
    Caso c = CasoSenzaTabella(base);
    ImpostaAzioni(c, M, N, T, ntc);
    return c;
}

// ---- The tab ------------------------------------------------------------------------------------

TSchedaCombinazioni::TSchedaCombinazioni(TFormMain& p, Dialoghi& d, Finestre& f, Relazione& r, const Separatori& s)
    : principale(p), dialoghi(d), finestre(f), relazione(r), sep(s) {
    ImpostaPredefiniti(TabellaSchedaCombinazioni(), *this, sep);
}

void TSchedaCombinazioni::Ricomincia() {
    ImpostaPredefiniti(TabellaSchedaCombinazioni(), *this, sep);
    Righe.clear();
    RigaCorrente = -1;
    AzzeraRisultati();
}

TSchedaCombinazioni::~TSchedaCombinazioni() = default;

void TSchedaCombinazioni::AbilitaComandi() {
    Button_RimuoviRiga.Enabled = RigaCorrente >= 0 && RigaCorrente < static_cast<int>(Righe.size());
    Button_VerificaTutte.Enabled = !Righe.empty();
    Button_StampaCombinazioni.Enabled = !Risultati.empty() && Governante.has_value();
}

void TSchedaCombinazioni::AzzeraRisultati() {
    Risultati.clear();
    Governante.reset();
    RisultatiNTC.clear();
    GovernanteNTC.reset();
    casoRisultati.reset();
    casoRisultatiNTC.reset();
    Label_Governante.Caption.clear();
    Label_GovernanteNTC.Caption.clear();
    AbilitaComandi();
    ++Versione;
}

void TSchedaCombinazioni::Button_AggiungiRigaClick() {
    const std::size_t dove = RigaCorrente >= 0 && RigaCorrente < static_cast<int>(Righe.size())
                                 ? static_cast<std::size_t>(RigaCorrente) + 1
                                 : Righe.size();
    Righe.insert(Righe.begin() + static_cast<std::ptrdiff_t>(dove), Combinazione{});
    RigaCorrente = static_cast<int>(dove);
    AzzeraRisultati();
}

void TSchedaCombinazioni::Button_RimuoviRigaClick() {
    if (RigaCorrente < 0 || RigaCorrente >= static_cast<int>(Righe.size())) return;
    Righe.erase(Righe.begin() + RigaCorrente);
    if (RigaCorrente >= static_cast<int>(Righe.size())) RigaCorrente = static_cast<int>(Righe.size()) - 1;
    AzzeraRisultati();
}

void TSchedaCombinazioni::CellaChange(int riga, int colonna, const std::string& testo) {
    if (riga < 0 || riga >= static_cast<int>(Righe.size()) || colonna < 0 || colonna > 3) return;
    Combinazione& c = Righe[static_cast<std::size_t>(riga)];
    std::string* campi[] = {&c.Nome, &c.M, &c.N, &c.T};
    if (*campi[colonna] == testo) return;
    *campi[colonna] = testo;
    AzzeraRisultati();
}

void TSchedaCombinazioni::RigaCorrenteChange(int riga) {
    RigaCorrente = riga >= 0 && riga < static_cast<int>(Righe.size()) ? riga : -1;
    AbilitaComandi();
}

bool TSchedaCombinazioni::Incolla(const std::string& testo) {
    std::vector<Combinazione> nuove;
    try {
        // Rows named after their number continue the table's numbering.
        nuove = LeggiBloccoCombinazioni(testo, sep, false, Righe.size() + 1);
    } catch (const ErroreCombinazioni& e) {
        dialoghi->Avviso(e.what());
        return false;
    }
    Righe.insert(Righe.end(), nuove.begin(), nuove.end());
    AzzeraRisultati();
    return true;
}

bool TSchedaCombinazioni::ImportaCSV(const std::string& testo) {
    std::vector<Combinazione> nuove;
    try {
        nuove = LeggiBloccoCombinazioni(testo, sep, true);
    } catch (const ErroreCombinazioni& e) {
        dialoghi->Avviso(e.what());
        return false;
    }
    if (!Righe.empty() && !dialoghi->Domanda(DomandaSostituireCombinazioni)) return false;
    Righe = std::move(nuove);
    RigaCorrente = -1;
    AzzeraRisultati();
    return true;
}

std::vector<TSchedaCombinazioni::RigaNumeri> TSchedaCombinazioni::RigheNumeri() const {
    std::vector<RigaNumeri> v;
    v.reserve(Righe.size());
    for (std::size_t i = 0; i < Righe.size(); ++i) {
        const Combinazione& c = Righe[i];
        RigaNumeri r{c.Nome};
        const std::pair<const std::string*, double*> campi[] = {{&c.M, &r.M}, {&c.N, &r.N}, {&c.T, &r.T}};
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string& t = *campi[k].first;
            if (t.empty() || t == "-") continue;
            try {
                *campi[k].second = LeggiNumero(t, sep);
            } catch (const ErroreConversione&) {
                throw ErroreCaso("Combinazioni", "riga " + std::to_string(i + 1) + ", colonna \"" +
                                                     ColonneCombinazioni[k + 1] + "\": il campo non contiene un numero: '" +
                                                     t + "'");
            }
        }
        v.push_back(std::move(r));
    }
    return v;
}

std::optional<Caso> TSchedaCombinazioni::CasoCorrente(std::string& errore) const {
    try {
        Caso c = CasoDa(principale, false);
        for (const char* k : {"M", "N", "T", "MEd", "NEd", "VEd"}) c.numeri.erase(k);
        return c;
    } catch (const ErroreCaso& e) {
        errore = e.what();
        return std::nullopt;
    }
}

namespace {

// The actions of a row as the first tab reads them: an empty field or a lone minus is zero, any
// other text that is not a number raises the conversion error.
double Azione(const std::string& testo, const Separatori& sep) {
    return testo.empty() || testo == "-" ? 0.0 : LeggiNumero(testo, sep);
}

// A row's M, N, T; a text that is not a number leaves the first tab's conversion message.
bool Azioni(const Combinazione& riga, const Separatori& sep, double& M, double& N, double& T,
            std::vector<std::string>& messaggi) {
    try {
        M = Azione(riga.M, sep);
        N = Azione(riga.N, sep);
        T = Azione(riga.T, sep);
        return true;
    } catch (const ErroreConversione& x) {
        messaggi.push_back(x.what());
        return false;
    }
}

EsitoComando EsitoDi(const TFormMain& f, bool riuscito) {
    if (f.UltimoEsito == EsitoComando::Rifiutato) return EsitoComando::Rifiutato;
    if (!riuscito || f.UltimoEsito != EsitoComando::Completato) return EsitoComando::Errore;
    return EsitoComando::Completato;
}

}  // namespace

void TSchedaCombinazioni::Button_VerificaTutteClick() {
    AzzeraRisultati();
    std::string errore;
    const std::optional<Caso> base = CasoCorrente(errore);
    if (!base) {
        dialoghi->Avviso(errore);
        return;
    }
    std::vector<ValutazionePTF> valutazioni;
    Risultati.reserve(Righe.size());
    // One program for the table, put back to its fresh state for each row.
    CanvasNascosto area;
    ProgrammaCaso p(area);
    Caso caso = CasoSenzaTabella(*base);
    for (const Combinazione& riga : Righe) {
        EsitoCombinazione e;
        double M = 0, N = 0, T = 0;
        if (!Azioni(riga, sep, M, N, T, e.messaggi)) {
            e.esito = EsitoComando::Errore;
            valutazioni.push_back({});
            Risultati.push_back(std::move(e));
            continue;
        }
        // The program as just made, started and given the data as the user gave them, then "Verifica".
        p.Ricomincia();
        ImpostaAzioni(caso, M, N, T, false);
        bool riuscito = p.Inserisci(caso);
        if (riuscito) riuscito = p.FormMain.Esegui([&] { p.FormMain.Button_VerificaClick(); });
        const TFormMain& f = p.FormMain;
        e.esito = EsitoDi(f, riuscito);
        e.messaggi = p.dialoghi.messaggi;
        e.valutazione = ValutaPTF(f);
        e.AsseNeutro = f.Edit_AsseNeutro;
        e.UdMAsseNeutro = f.Label_UdMAsseNeutro.Caption;
        e.Rigo1 = f.Edit_Rigo1;
        e.Rigo2 = f.Edit_Rigo2;
        e.Rigo3 = f.Edit_Rigo3;
        e.Rigo4 = f.Edit_Rigo4;
        if (e.esito == EsitoComando::Completato) {
            e.stato = f.Stato;
            e.controlli = {f.RadioButton_StampaEstesa.Checked, f.RadioButton_Taglio.Checked,
                           f.ComboBox_Normativa.Text,          f.ComboBox_TipoAcciaio.Text,
                           f.Edit_Rigo3.Text,                  f.Edit_Rigo4.Text};
        }
        valutazioni.push_back(e.valutazione);
        Risultati.push_back(std::move(e));
        if (Avanzamento) Avanzamento(Risultati.size(), Righe.size());
    }
    Governante = GovernantePTF(valutazioni);
    casoRisultati = std::make_shared<const Caso>(*base);
    Label_Governante.Caption = TestoGovernante();
    AbilitaComandi();
    ++Versione;
}

void TSchedaCombinazioni::VerificaTutteNTC() {
    RisultatiNTC.clear();
    GovernanteNTC.reset();
    casoRisultatiNTC.reset();
    Label_GovernanteNTC.Caption.clear();
    std::string errore;
    const std::optional<Caso> base = CasoCorrente(errore);
    if (!base) {
        dialoghi->Avviso(errore);
        return;
    }
    std::vector<ValutazioneNTC> valutazioni;
    std::vector<ntc::PuntoNM> dominio;
    CanvasNascosto area;
    ProgrammaCaso p(area);
    TFormMain& f = p.FormMain;
    Caso caso = CasoSenzaTabella(*base);
    const DominioCondiviso condiviso;  // the rows share the section, so its domain
    for (const Combinazione& riga : Righe) {
        EsitoCombinazioneNTC e;
        double M = 0, N = 0, T = 0;
        if (!Azioni(riga, sep, M, N, T, e.messaggi)) {
            e.esito = EsitoComando::Errore;
            valutazioni.push_back({});
            RisultatiNTC.push_back(std::move(e));
            continue;
        }
        p.Ricomincia();
        ImpostaAzioni(caso, M, N, T, true);
        const bool riuscito = p.Inserisci(caso) && p.InserisciNTC(caso) &&
                              f.Esegui([&] { f.SchedaNTC->Button_VerificaNTCClick(); });
        e.esito = EsitoDi(f, riuscito);
        e.messaggi = p.dialoghi.messaggi;
        e.valutazione = ValutaNTC(*f.SchedaNTC);
        if (dominio.empty() && f.SchedaNTC->Risultato()) dominio = f.SchedaNTC->Risultato()->dominio;
        valutazioni.push_back(e.valutazione);
        RisultatiNTC.push_back(std::move(e));
        if (Avanzamento) Avanzamento(RisultatiNTC.size(), Righe.size());
    }
    GovernanteNTC = velmor::GovernanteNTC(valutazioni);
    casoRisultatiNTC = std::make_shared<const Caso>(*base);
    Label_GovernanteNTC.Caption = TestoGovernanteNTC();
    ++Versione;

    // The chart of the NTC tab: the section's domain and every computed row's point.
    // The curve passes through each row's resistances, so that every point falls on the side of its verdict.
    std::vector<PuntoSollecitazione> punti;
    std::vector<ntc::PuntoNM> resistenze;
    for (std::size_t i = 0; i < RisultatiNTC.size(); ++i) {
        const ValutazioneNTC& v = RisultatiNTC[i].valutazione;
        if (!v.flessioneCalcolata) continue;
        const bool governante = GovernanteNTC == i;
        punti.push_back({v.NEd, v.MEd, governante, v.flessioneVerificata, governante ? Righe[i].Nome : ""});
        for (const auto& M : {v.MRdPos, v.MRdNeg})
            if (M) resistenze.push_back({v.NEd, *M});
    }
    principale->SchedaNTC->MostraCombinazioni(DominioConResistenze(dominio, resistenze), punti,
                                              Label_GovernanteNTC.Caption);
}

void TSchedaCombinazioni::RigaDoppioClick(int riga) {
    if (riga < 0 || riga >= static_cast<int>(Righe.size())) return;
    const Combinazione c = Righe[static_cast<std::size_t>(riga)];
    TFormMain& f = principale;
    f.PageControl_SchedeVerifica = 0;
    if (!f.Esegui([&] { f.PageControl_SchedeVerificaChange(); })) return;
    const std::pair<Edit TFormMain::*, void (TFormMain::*)()> campi[] = {
        {&TFormMain::Edit_Momento, &TFormMain::Edit_MomentoChange},
        {&TFormMain::Edit_AzioneNormale, &TFormMain::Edit_AzioneNormaleChange},
        {&TFormMain::Edit_Taglio, &TFormMain::Edit_TaglioChange},
    };
    const std::string* testi[] = {&c.M, &c.N, &c.T};
    for (std::size_t k = 0; k < 3; ++k) {
        (f.*campi[k].first).Text = *testi[k];
        const auto gestore = campi[k].second;
        if (!f.Esegui([&] { (f.*gestore)(); })) return;
    }
    f.Esegui([&] { f.Button_VerificaClick(); });
}

void TSchedaCombinazioni::Button_StampaCombinazioniClick() {
    if (Risultati.empty() || !Governante) return;
    const EsitoCombinazione& g = Risultati[*Governante];
    std::vector<RigaRelazioneCombinazione> righe;
    righe.reserve(Righe.size());
    for (std::size_t i = 0; i < Righe.size(); ++i) {
        const EsitoCombinazione& e = Risultati[i];
        RigaRelazioneCombinazione r;
        r.Nome = Righe[i].Nome;
        r.M = Righe[i].M;
        r.N = Righe[i].N;
        r.T = Righe[i].T;
        r.calcolata = e.esito == EsitoComando::Completato;
        if (!r.calcolata) r.messaggio = e.messaggi.empty() ? std::string() : e.messaggi.back();
        for (const Edit* campo : {&e.AsseNeutro, &e.Rigo1, &e.Rigo2, &e.Rigo3, &e.Rigo4})
            r.valori.push_back({campo->Text, campo->Color});
        r.governante = i == *Governante;
        righe.push_back(std::move(r));
    }
    TStatoCalcolo& stato = principale->Stato;
    TStatoCalcolo copia = g.stato;
    copia.NumVerifica = stato.NumVerifica;
    NuovaVoce(relazione, copia, principale->Form_DatiOutput.Intestazione);
    stato.NumVerifica = copia.NumVerifica;
    ScriviCombinazioni(relazione, copia, g.controlli, righe, sep);
    // Each verified combination's checks, under the entry's number, named by the combination.
    const std::string& elemento = principale->Form_DatiOutput.Intestazione.Elemento;
    for (std::size_t i = 0; i < Righe.size(); ++i) {
        if (Risultati[i].esito != EsitoComando::Completato) continue;
        TStatoCalcolo st = Risultati[i].stato;
        st.NumVerifica = copia.NumVerifica;
        const std::string nome = elemento.empty() ? Righe[i].Nome : elemento + " " + Righe[i].Nome;
        for (VerificaRiepilogo& v : VerificheDi(st, Risultati[i].controlli, nome, sep))
            relazione->Riepilogo.push_back(std::move(v));
    }
    if (principale->Form_DatiOutput.Figure) {
        // The governing combination's section as the first tab draws it after its verification.
        CanvasRegistrato disegno;
        TStatoCalcolo st = g.stato;
        DisegnaAreaSezione(st, disegno, st.TipoSezione.Valore(), !g.controlli.taglio, g.controlli.taglio,
                           principale->Form_OpzioniT.CheckBox_AsseNeutroT.Checked, sep);
        ScriviFigura(relazione, finestre->Figura(disegno),
                     std::string(g.controlli.taglio ? TitoloFiguraTaglio : TitoloFiguraFlessione) +
                         ", combinazione " + Righe[*Governante].Nome);
    }
    principale->Button_CancellaStampe.Enabled = true;
    finestre->MostraDatiOutput();
}

void TSchedaCombinazioni::Aggiorna() {
    if (!casoRisultati && !casoRisultatiNTC) return;
    std::string errore;
    const std::optional<Caso> ora = CasoCorrente(errore);
    if (!ora || (casoRisultati && !(*ora == *casoRisultati)) || (casoRisultatiNTC && !(*ora == *casoRisultatiNTC)))
        AzzeraRisultati();
}

std::string TSchedaCombinazioni::TestoGovernante() const {
    if (!Governante) return Righe.empty() ? "" : "Nessuna combinazione verificata";
    const ValutazionePTF& v = Risultati[*Governante].valutazione;
    std::string t = "Combinazione governante: " + Righe[*Governante].Nome;
    if (v.taglio) {
        return t + " (TauMax = " + FormaRaggruppata(v.TauMax, 6, 2, sep) + " N/mm\u00b2, " +
               TestoGiudizioTaglio(v.giudizio) + ")";
    }
    return t + " (tensione/limite = " + FormaRaggruppata(v.rapporto, 6, 3, sep) + ")";
}

std::string TSchedaCombinazioni::TestoGovernanteNTC() const {
    if (!GovernanteNTC) return Righe.empty() ? "" : "Nessuna combinazione verificata";
    const ValutazioneNTC& v = RisultatiNTC[*GovernanteNTC].valutazione;
    std::string t = "Combinazione governante NTC 2018: " + Righe[*GovernanteNTC].Nome;
    if (v.fuoriDominio) return t + " (NEd fuori dal dominio)";
    std::string dettagli;
    if (v.rapporto) dettagli += "MEd/MRd = " + FormaRaggruppata(*v.rapporto, 6, 3, sep);
    if (v.rapportoV)
        dettagli += (dettagli.empty() ? "" : ", ") + std::string("VEd/VRd = ") + FormaRaggruppata(*v.rapportoV, 6, 3, sep);
    return dettagli.empty() ? t : t + " (" + dettagli + ")";
}

}  // namespace velmor
