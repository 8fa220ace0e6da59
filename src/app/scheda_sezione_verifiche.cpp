// The "Sezione generica" tab: its case read off the window and put back, and its checks.

#include "app/scheda_sezione.h"

#include "app/lettore_griglia.h"

#include "app/blocco_celle.h"
#include "app/caso_file.h"
#include "app/duttilita_sezione.h"
#include "graphics/canvas_registrato.h"
#include "report/figura.h"
#include "app/finestre.h"
#include "app/form_main.h"
#include "app/scheda_ntc.h"
#include "core/materiali/materiali.h"
#include "core/ntc/materiali_ntc.h"
#include "core/sezione/generatori.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"
#include "report/comandi.h"
#include "report/riepilogo.h"
#include "report/scrivi_ntc.h"
#include "report/scrivi_sezione.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>

namespace velmor {

using sezione::Barra;
using sezione::Contorno;
using sezione::Regione;

// ---- The case ----------------------------------------------------------------------------------

namespace {

// The block's data as the case's object keeps them (the core's outline of a case opened, when no
// size is typed), checked as the case's reader checks them.
DuttilitaSezione DuttilitaDelBlocco(const ntc::DatiDuttilita& d, const std::optional<sezione::Contorno>& nucleo) {
    // The core starts out absent, so the outline kept from an opened case is not taken over unless
    // the next test allows it.
    DuttilitaSezione s{d, std::nullopt};
    // Typed sizes win over the kept outline: with any of b0, h0 or D0 given, or with no
    // confinement, nucleo stays empty and the outline is ignored.
    if (s.Confinato() && !s.b0 && !s.h0 && !s.D0) s.nucleo = nucleo;
    try {
        // Writing the data to JSON and reading them back puts the block through the reader of case
        // files, so the window and a file share one set of rules and nothing has to be checked
        // twice here.
        return LeggiDuttilita(JsonDuttilitaSezione(s), true);
    } catch (const ErroreCaso& e) {
        // The reader throws ErroreCaso, but the tab's handlers catch ErroreCalcolo; without this
        // translation a bad ductility value would go past them instead of becoming a message.
        throw ErroreCalcolo(std::string("Attenzione: Duttilit\u00e0: ") + e.what());
    }
}

}  // namespace

// Reads the window into a case and throws ErroreCalcolo at the first thing it can't accept,
// changing nothing on the tab. With conDuttilita false the ductility block is left out, which lets
// a caller read it later and keep its errors apart from the section's.
CasoSezione TSchedaSezione::Caso(bool conDuttilita) const {
    CasoSezione c;
    c.sezione = SezioneDelleGriglie(Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep);
    c.ClasseNTC = ComboBox_ClasseSezione.Text;
    c.AcciaioNTC = ComboBox_AcciaioSezione.Text;
    const ntc::OpzioniNTC& o = Form_OpzioniNTC.Opzioni();
    c.gamma_c = o.gamma_c;
    c.gamma_s = o.gamma_s;
    c.alpha_cc = o.alpha_cc;
    // An action's empty field or lone minus reads as zero, as in the other tabs; a text that is no
    // number is refused naming its field.
    auto numero = [&](const char* campo, const std::string& t, bool azione = true) {
        // The shortcut to zero holds for actions alone: an empty NEd gives 0, while n and the
        // pole's coordinates pass false and their text goes to LeggiNumero whatever it holds.
        if (azione && (t.empty() || t == "-")) return 0.0;
        try {
            const double v = LeggiNumero(t, sep);
            // A text that converts to an infinity or a NaN falls through to the same refusal as
            // one that doesn't convert, so no such value gets into the case.
            if (std::isfinite(v)) return v;
        } catch (const ErroreConversione&) {
        }
        throw ErroreCalcolo(std::string("Attenzione: ") + campo + ": '" + t + "' non \u00e8 un numero");
    };
    c.NEd = numero("NEd", Edit_NEdSez.Text);
    c.MEdx = numero("MEdx", Edit_MEdxSez.Text);
    c.MEdy = numero("MEdy", Edit_MEdySez.Text);
    c.N = numero("N", Edit_NSez.Text);
    c.Mx = numero("Mx", Edit_MxSez.Text);
    c.My = numero("My", Edit_MySez.Text);
    c.n = numero("n", Edit_nSezione.Text, false);
    // The pole: both coordinates, or neither (G).
    if (!Edit_x0Sez.Text.empty() || !Edit_y0Sez.Text.empty()) {
        // One coordinate alone is refused rather than completed with zero, since a pole at (x0, 0)
        // would shift the moments without a word to the user.
        if (Edit_x0Sez.Text.empty() || Edit_y0Sez.Text.empty())
            throw ErroreCalcolo("Attenzione: il polo dei momenti vuole x0 e y0 (entrambi vuoti: il baricentro G)");
        c.PuntoRiferimento = sezione::Punto{numero("x0", Edit_x0Sez.Text, false), numero("y0", Edit_y0Sez.Text, false)};
    }
    // The tab makes both checks, so the case asks for both; there is no control for leaving one
    // out.
    c.slu = c.sle = true;
    c.Normativa = ComboBox_NormativaSezione.Text;
    c.Classe = ComboBox_ClasseTA.Text;
    c.Acciaio = ComboBox_AcciaioTA.Text;
    c.CombinazioneSLE = ComboBox_CombinazioneSLESezione.Text;
    const Lettore l{Griglia_Combinazioni, "Combinazioni", sep};
    for (std::size_t r = 0; r < Griglia_Combinazioni.Righe.size(); ++r) {
        const auto& v = Griglia_Combinazioni.Righe[r];
        // Only the input columns decide whether a row is empty, so results left in the other
        // columns don't keep a cleared row alive. MostraCombinazioni skips rows by the same test,
        // and the two must stay alike or results would land on the wrong rows.
        if (std::all_of(v.begin(), v.begin() + ColonneIngressoCombinazioniSezione,
                        [](const CellaGriglia& k) { return k.Testo.empty(); }))
            continue;
        CombinazioneSezione k;
        k.Nome = v[0].Testo;
        // An empty action reads as zero.
        double* azioni[] = {&k.NEd, &k.MEdx, &k.MEdy};
        // Column 0 is the name, so action i is read from column i + 1: NEd from 1, MEdx from 2,
        // MEdy from 3.
        for (std::size_t i = 0; i < 3; ++i) *azioni[i] = l.Data(r, i + 1) ? l.Numero(r, i + 1) : 0.0;
        c.Combinazioni.push_back(std::move(k));
    }
    // The box has to be on as well: data left in a block that is switched off don't enter the
    // case.
    if (conDuttilita && BloccoDuttilita.Attivo()) c.Duttilita = DuttilitaDelBlocco(BloccoDuttilita.Dati(), nucleoCaso);
    return c;
}

// The inverse of Caso: it fills the grids, lists and fields from a case, then drops what was
// calculated for the former one.
void TSchedaSezione::ImpostaCaso(const CasoSezione& c) {
    GriglieDellaSezione(c.sezione, Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep);
    // The undo and redo steps hold states of the section just replaced; kept, they would bring its
    // grids back into the new case.
    annullabili.clear();
    ripetibili.clear();
    AbilitaAnnulla();
    const auto scegli = [](ComboBox& b, const std::string& t) {
        // A text that isn't among the list's items leaves the selection where it was, with no
        // message.
        const auto it = std::find(b.Items.begin(), b.Items.end(), t);
        if (it != b.Items.end()) b.Seleziona(static_cast<int>(it - b.Items.begin()));
    };
    scegli(ComboBox_ClasseSezione, c.ClasseNTC);
    scegli(ComboBox_AcciaioSezione, c.AcciaioNTC);
    scegli(ComboBox_NormativaSezione, c.Normativa);
    scegli(ComboBox_ClasseTA, c.Classe);
    scegli(ComboBox_AcciaioTA, c.Acciaio);
    scegli(ComboBox_CombinazioneSLESezione, c.CombinazioneSLE);
    // Numbers are written with the tab's own separator, the one Caso reads them with.
    const auto E = [&](double v) { return FormaEsatta(v, sep); };
    // The options as a user confirms them: a value out of its range says so and keeps the last ones.
    Form_OpzioniNTC.Edit_GammaC.Text = E(c.gamma_c);
    Form_OpzioniNTC.Edit_GammaS.Text = E(c.gamma_s);
    Form_OpzioniNTC.Edit_AlphaCC.Text = E(c.alpha_cc);
    Form_OpzioniNTC.BitBtn_OkClick();
    Form_OpzioniNTC.FormClose();
    Edit_NEdSez.Text = E(c.NEd);
    Edit_MEdxSez.Text = E(c.MEdx);
    Edit_MEdySez.Text = E(c.MEdy);
    Edit_NSez.Text = E(c.N);
    Edit_MxSez.Text = E(c.Mx);
    Edit_MySez.Text = E(c.My);
    Edit_nSezione.Text = E(c.n);
    // A case without a pole blanks both fields, which Caso reads back as no pole; a zero here
    // would instead mean the origin.
    Edit_x0Sez.Text = c.PuntoRiferimento ? E(c.PuntoRiferimento->x) : "";
    Edit_y0Sez.Text = c.PuntoRiferimento ? E(c.PuntoRiferimento->y) : "";
    std::vector<std::vector<std::string>> k;
    for (const CombinazioneSezione& r : c.Combinazioni) k.push_back({r.Nome, E(r.NEd), E(r.MEdx), E(r.MEdy)});
    Griglia_Combinazioni.Imposta(k);
    if (c.Duttilita) {
        BloccoDuttilita.Imposta(*c.Duttilita);
        // The outline is kept on the tab beside the block, and DuttilitaDelBlocco is given it
        // again when the block is next read.
        nucleoCaso = c.Duttilita->nucleo;
    } else {
        // A case without ductility switches the block off, resets its data and forgets the
        // outline, so nothing of the former case can return when the box is ticked again.
        BloccoDuttilita.CheckBox_Duttilita.Checked = false;
        BloccoDuttilita.Azzera();
        nucleoCaso.reset();
    }
    // The clearing and refreshing come last, once every field holds the new case.
    AzzeraCombinazioni();
    AbilitaMateriali();
    AzzeraRisultati();
    Aggiorna();
}

// Gives the tab's case for saving, or nothing when it equals the case the tab started with.
std::optional<nlohmann::json> TSchedaSezione::JsonCaso() const {
    nlohmann::json j;
    try {
        j = JsonCasoSezione(Caso());
    } catch (const ErroreCalcolo& e) {
        // An unreadable window can't be saved; the error changes to the type used for case files
        // and carries the tab's key.
        throw ErroreCaso("SezioneGenerica", e.what());
    }
    if (j == casoIniziale) return std::nullopt;
    return j;
}

// ---- Checks ------------------------------------------------------------------------------------

void TSchedaSezione::Button_VerificaSezioneClick() {
    // The outcome is reset first and set again at each way out: refused when the input can't be
    // read, completed once results are shown.
    principale->UltimoEsito = EsitoComando::Nessuno;
    AzzeraVerifica();
    RisultatoSezione r;
    // v is a reference into r, so what is filled in below travels with the case when r is moved
    // into risultato.
    VerificaSezione& v = r.verifica;
    try {
        // The ductility block is left out here, so a bad value in it can't stop the section's own
        // checks; the function given to Calcola reads it further down.
        r.caso = Caso(false);
        v.sezione = sezione::Prepara(r.caso.sezione, false);
        v.proprieta = sezione::ProprietaLorde(v.sezione);
    } catch (const ErroreCalcolo& e) {
        // A grid's bad cell or a section the calculation refuses: nothing is checked.
        dialoghi->Avviso(e.what());
        principale->UltimoEsito = EsitoComando::Rifiutato;
        return;
    }
    const CasoSezione& c = r.caso;
    v.materiali = Materiali();
    v.NEd = c.NEd;
    v.MEdx = c.MEdx;
    v.MEdy = c.MEdy;
    v.N = c.N;
    v.Mx = c.Mx;
    v.My = c.My;
    v.n = c.n;
    v.riferimento = c.PuntoRiferimento;
    v.normativa = c.Normativa;
    // The stress check names its materials by the code chosen. Under NormativaTASezione a Classe
    // of 30 reads "Rck 30" followed by the steel; otherwise the class and steel of the SLU
    // materials are named with the SLE combination.
    v.materialiTensioni = c.Normativa == NormativaTASezione
                              ? "Rck " + c.Classe + ", " + c.Acciaio
                              : v.materiali.classe + ", " + v.materiali.acciaio + ", " + c.CombinazioneSLE;
    // Declared outside the try because the ductility curve below is built on the same model.
    std::optional<sezione::SLUSezione> slu;
    try {
        slu.emplace(sezione::Prepara(v.sezione, true), v.materiali, c.PuntoRiferimento);
        v.slu = slu->Verifica(c.NEd, c.MEdx, c.MEdy, true, true, true, sep);
        v.messaggi.insert(v.messaggi.end(), v.slu->messaggi.begin(), v.slu->messaggi.end());
    } catch (const ErroreCalcolo& e) {
        // Verifica can throw after the model was made. Dropping the model keeps slu and v.slu both
        // present or both absent, which the ductility step relies on. The error becomes a message
        // and the SLE check still runs.
        slu.reset();
        v.erroreSLU = e.what();
        v.messaggi.push_back(v.erroreSLU);
    }
    // The curve in the plane of the moment, as velmor-cli sezione makes it.
    BloccoDuttilita.Calcola(
        [&](const ntc::DatiDuttilita& d) {
            // The block's data go into the case before the SLU model is tested, so the case keeps
            // them even when no curve can be made.
            r.caso.Duttilita = DuttilitaDelBlocco(d, nucleoCaso);
            // Without a model there is no curve, and the reason given is the SLU's own message.
            if (!slu) throw ErroreCalcolo(v.erroreSLU);
            return DuttilitaGenerica(*slu, v.materiali, *r.caso.Duttilita).Esito(c.NEd, c.MEdx, c.MEdy);
        },
        v.conDuttilita, v.datiDuttilita, v.duttilita, v.erroreDuttilita);
    // With slu missing, its error is already in the list and the ductility error would repeat it,
    // so the latter is added only when the model exists.
    if (v.duttilita) v.messaggi.insert(v.messaggi.end(), v.duttilita->curva.messaggi.begin(), v.duttilita->curva.messaggi.end());
    else if (v.conDuttilita && slu) v.messaggi.push_back(v.erroreDuttilita);
    try {
        // This check works from v.sezione and the service actions, not from the SLU model, so it
        // gives its stresses even where the SLU failed.
        const sezione::Integratore in(v.sezione);
        v.sle = sezione::ElasticaFessurata(in, c.n, c.N, c.Mx, c.My, c.PuntoRiferimento);
        const LimitiTensioni l = LimitiSezione(c);
        v.sigma_c_lim = l.sigma_c;
        v.sigma_s_lim = l.sigma_s;
        const std::vector<std::string> m = SuperamentiTensioni(*v.sle, v.sigma_c_lim, v.sigma_s_lim, sep);
        // Each limit exceeded yields a message, so an empty list is the positive verdict.
        v.sleVerificata = m.empty();
        v.messaggi.insert(v.messaggi.end(), m.begin(), m.end());
    } catch (const ErroreCalcolo& e) {
        // The stresses may already be stored when the limits throw; they are dropped so that
        // results and error don't stand together.
        v.sle.reset();
        v.erroreSLE = e.what();
        v.messaggi.push_back(v.erroreSLE);
    }
    // From here r is moved from, and with it c and v, which refer into it; the messages below are
    // therefore read from risultato.
    risultato = std::move(r);
    MostraRisultati();
    Disegna();
    Button_StampaSezione.Enabled = true;
    // A failed SLU or SLE still counts as completed, since its error is part of the results shown.
    principale->UltimoEsito = EsitoComando::Completato;
    std::string avviso;
    // The messages go out in a single notice, one per line: "a" and "b" give "a", a line break,
    // then "b".
    for (const std::string& m : risultato->verifica.messaggi) avviso += (avviso.empty() ? "" : "\n") + m;
    if (!avviso.empty()) dialoghi->Avviso(avviso);
}

void TSchedaSezione::Button_VerificaTutteSezioneClick() {
    principale->UltimoEsito = EsitoComando::Nessuno;
    // Results are appended to combinazioni below, so it must start empty for result k to belong to
    // row k of the case.
    AzzeraCombinazioni();
    CasoSezione c;
    sezione::Sezione preparata;
    try {
        // Here the ductility block is read with the case, so data it refuses stop the whole run.
        c = Caso();
        preparata = sezione::Prepara(c.sezione, true);
    } catch (const ErroreCalcolo& e) {
        dialoghi->Avviso(e.what());
        principale->UltimoEsito = EsitoComando::Rifiutato;
        return;
    }
    if (c.Combinazioni.empty()) {
        dialoghi->Avviso("Attenzione: la tabella delle combinazioni \u00e8 vuota");
        principale->UltimoEsito = EsitoComando::Rifiutato;
        return;
    }
    std::optional<sezione::SLUSezione> slu;
    std::string errore;
    const ntc::MaterialiNTC materiali = Materiali();
    try {
        // The model is made once and serves all the rows. If it can't be made, its message is
        // copied to each row instead of ending the run.
        slu.emplace(preparata, materiali, c.PuntoRiferimento);
    } catch (const ErroreCalcolo& e) {
        errore = e.what();
    }
    // The block on: its curve's model made once, each row's curve in the plane of its moment.
    std::optional<DuttilitaGenerica> duttilita;
    std::string erroreDuttilita;
    if (slu && c.Duttilita) {
        try {
            duttilita.emplace(*slu, materiali, *c.Duttilita);
        } catch (const ErroreCalcolo& e) {
            erroreDuttilita = e.what();
        }
    }
    for (const CombinazioneSezione& k : c.Combinazioni) {
        EsitoCombinazioneSezione e;
        e.errore = errore;
        if (slu) {
            try {
                // The three flags are off to spare work per row; the governing row alone is
                // checked again below with the parts the drawings need.
                e.slu = slu->Verifica(k.NEd, k.MEdx, k.MEdy, false, false, false, sep);
            } catch (const ErroreCalcolo& x) {
                // A failure stays with its row and the loop goes on to the next.
                e.errore = x.what();
            }
        }
        if (e.slu && c.Duttilita) {
            // The message of a curve model that failed is the row's starting point; with a model
            // made it is empty, and an error of this row's own curve fills it.
            e.erroreDuttilita = erroreDuttilita;
            if (duttilita) {
                try {
                    e.duttilita = duttilita->Esito(k.NEd, k.MEdx, k.MEdy);
                } catch (const ErroreCalcolo& x) {
                    e.erroreDuttilita = x.what();
                }
            }
        }
        // One result is added per row, failed or not, which keeps the indices of results and rows
        // equal.
        combinazioni.push_back(std::move(e));
    }
    governante = GovernanteSezione(combinazioni);
    // The rows are stored as they were checked, beside their results, so later typing in the grid
    // doesn't alter them.
    righeCombinazioni = c.Combinazioni;
    // The governing row's check with its contour and meridian, for the drawings.
    if (slu && governante) {
        const CombinazioneSezione& k = c.Combinazioni[*governante];
        try {
            esitoGovernante = slu->Verifica(k.NEd, k.MEdx, k.MEdy, true, true, false, sep);
        } catch (const ErroreCalcolo&) {
        }
    }
    MostraCombinazioni();
    Disegna();
    principale->UltimoEsito = EsitoComando::Completato;
}

// Rebuilds the grid's result columns from combinazioni. With no results it just clears them, so it
// also serves to wipe the table.
void TSchedaSezione::MostraCombinazioni() {
    Griglia& g = Griglia_Combinazioni;
    // The columns as the block's box is: its μχ beside the verdict only while it is on.
    const bool conDuttilita = BloccoDuttilita.Attivo();
    std::vector<std::string> colonne(std::begin(ColonneCombinazioniSezione), std::end(ColonneCombinazioniSezione));
    if (conDuttilita) colonne.emplace_back(ColonnaDuttilitaCombinazioniSezione);
    g.Colonne = std::move(colonne);
    for (std::size_t i = 0; i < g.Righe.size(); ++i) {
        auto& v = g.Righe[i];
        // Switching the block on or off changes the number of columns; resizing adds the cell for
        // μχ or drops it, so v[8] exists whenever it is written below.
        v.resize(g.Colonne.size());
        for (CellaGriglia& k : v) {
            k.Color = ColoreCampo::Finestra;
            k.Grassetto = false;
        }
        for (std::size_t c = ColonneIngressoCombinazioniSezione; c < v.size(); ++c) v[c].Testo.clear();
    }
    Label_GovernanteSezione.Caption.clear();
    // Rows the results belong to, in their order (empty rows were left out of the check).
    std::size_t k = 0;
    // i counts grid rows and k results. With rows A, empty, B the results 0 and 1 go to grid rows
    // 0 and 2.
    for (std::size_t i = 0; i < g.Righe.size() && k < combinazioni.size(); ++i) {
        auto& v = g.Righe[i];
        if (std::all_of(v.begin(), v.begin() + ColonneIngressoCombinazioniSezione,
                        [](const CellaGriglia& x) { return x.Testo.empty(); }))
            continue;
        const EsitoCombinazioneSezione& e = combinazioni[k];
        // The governing index counts results, not grid rows, so it is compared with k.
        const bool gov = governante && *governante == k;
        for (CellaGriglia& x : v) x.Grassetto = gov;
        // k moves on before the error branch below leaves the loop body; a failed row still uses
        // up its result.
        ++k;
        if (!e.slu) {
            v[7].Testo = e.errore;
            v[7].Color = ColoreCampo::Rosso;
            continue;
        }
        const sezione::EsitoSLU& s = *e.slu;
        v[4].Testo = s.MRdx ? N62(*s.MRdx) : "--";
        v[5].Testo = s.MRdy ? N62(*s.MRdy) : "--";
        v[6].Testo = s.rapporto ? N62(*s.rapporto) : "--";
        // An axial force outside the domain is named first, because the moments then decide
        // nothing.
        v[7].Testo = !s.N_entro ? "NEd fuori dominio" : s.verificata ? "Verificata" : "Non verificata";
        for (std::size_t c = 4; c < 8; ++c) v[c].Color = s.verificata ? ColoreCampo::Finestra : ColoreCampo::Rosso;
        // μχ: "--" where the curve could not be made, red below the demand; the row's verdict stands.
        if (conDuttilita) {
            CellaGriglia& mu = v[8];
            const std::optional<double> m = e.duttilita ? e.duttilita->curva.mu : std::nullopt;
            mu.Testo = m ? N62(*m) : "--";
            // The verdict is optional: when no demand was compared, nothing is below it and the
            // cell isn't red for that reason.
            const bool sotto = e.duttilita && e.duttilita->verificata && !*e.duttilita->verificata;
            mu.Color = !m || sotto ? ColoreCampo::Rosso : ColoreCampo::Finestra;
        }
        if (gov)
            Label_GovernanteSezione.Caption =
                "Combinazione governante: " + v[0].Testo + (s.rapporto ? " (MEd/MRd = " + N62(*s.rapporto) + ")" : "");
    }
    ++g.Versione;
}

}  // namespace velmor
