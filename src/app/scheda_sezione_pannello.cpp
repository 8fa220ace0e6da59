// The "Sezione generica" tab: the results shown, the drawing, the mouse on it, the report entry.

#include "app/scheda_sezione.h"

#include "app/blocco_celle.h"
#include "app/caso_file.h"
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
#include <limits>
#include <map>
#include <numbers>

namespace velmor {

using sezione::Barra;
using sezione::Contorno;
using sezione::Regione;

// ---- Panel and refresh -------------------------------------------------------------------------

namespace {

// Nothing in MostraRisultati enables a number's field again; AzzeraVerifica does, so a reset has
// to come between two results or a new value would appear in a disabled field.
void Nessuno(Edit& r) {
    r.Text = "--";
    r.Enabled = false;
}

// Sets the colour both ways, so a field left red by an earlier value goes back to the window
// colour once it is within its limit.
void Rosso(Edit& r, bool fuori) { r.Color = fuori ? ColoreCampo::Rosso : ColoreCampo::Finestra; }

}  // namespace

// Needs risultato to be set, as it is read without a test. The ultimate check and the stresses are
// shown independently: an error in one fills its own outcome field and leaves the other group's
// values in place.
void TSchedaSezione::MostraRisultati() {
    const VerificaSezione& r = risultato->verifica;
    BloccoDuttilita.Mostra(r.conDuttilita, r.NEd, r.duttilita, r.erroreDuttilita);
    const VerificaSezione& c = r;
    if (!r.slu) {
        // Every field is disabled first, the outcome among them, and only then is the outcome
        // enabled again to carry the message; the other order would overwrite the error with "--".
        for (Edit* q : RigheSLU()) Nessuno(*q);
        Edit_EsitoSez.Text = r.erroreSLU;
        Edit_EsitoSez.Enabled = true;
        Rosso(Edit_EsitoSez, true);
    } else {
        const sezione::EsitoSLU& e = *r.slu;
        // With all three actions exactly zero there is nothing to judge: the outcome reads
        // NessunaAzione and the red of a failed check is held back.
        const bool senzaAzioni = c.NEd == 0 && c.MEdx == 0 && c.MEdy == 0;
        Edit_NRdMinSez.Text = N62(e.NRd_min);
        Edit_NRdMaxSez.Text = N62(e.NRd_max);
        // Each limit reddens on its own side: with a range from -400 to 3000, NEd = -500 marks
        // only the minimum and NEd = 3200 only the maximum.
        Rosso(Edit_NRdMinSez, c.NEd < e.NRd_min);
        Rosso(Edit_NRdMaxSez, c.NEd > e.NRd_max);
        // An infinite or undefined value counts as missing, so a ratio with no finite result shows
        // "--".
        const auto facoltativo = [&](Edit& q, const std::optional<double>& v) {
            if (v && std::isfinite(*v))
                q.Text = N62(*v);
            else
                Nessuno(q);
        };
        facoltativo(Edit_MRdxSez, e.MRdx);
        facoltativo(Edit_MRdySez, e.MRdy);
        facoltativo(Edit_RapportoSez, e.rapporto);
        // The red follows the verdict of the whole check, not the single value, so a field showing
        // "--" turns red too when the check fails.
        for (Edit* q : {&Edit_MRdxSez, &Edit_MRdySez, &Edit_RapportoSez}) Rosso(*q, !senzaAzioni && !e.verificata);
        if (e.governante) {
            const sezione::ConfigurazioneUltima& g = *e.governante;
            Edit_AngoloAsseSez.Text = N62(AngoloAsseNeutro(g));
            facoltativo(Edit_DistanzaAsseSez, DistanzaAsseNeutro(g));
            Edit_xSez.Text = N62(g.x);
            // Strains are held as plain ratios and shown in thousandths: 0.0035 becomes 3.5.
            Edit_EpsCSez.Text = Millesimi(g.eps_c);
            Edit_EpsSMinSez.Text = Millesimi(g.eps_s_min);
            Edit_EpsSMaxSez.Text = Millesimi(g.eps_s_max);
            Edit_LimiteSez.Text = g.limite == sezione::Limite::Calcestruzzo ? "calcestruzzo" : "acciaio";
        } else {
            for (Edit* q : {&Edit_AngoloAsseSez, &Edit_DistanzaAsseSez, &Edit_xSez, &Edit_EpsCSez, &Edit_EpsSMinSez,
                            &Edit_EpsSMaxSez, &Edit_LimiteSez})
                Nessuno(*q);
        }
        if (e.semplificata) {
            const sezione::Semplificata& s = *e.semplificata;
            // The sum against 1, with its exponent; red when above.
            Edit_SemplificataSez.Text =
                FormaRaggruppata(s.valore, 6, 3, sep) + " (\u03b1 " + FormaRaggruppata(s.alfa, 6, 2, sep) + ")";
            // The text has room only for the sum and its exponent, so the verdict in words goes in
            // the hint. It is set even without actions, when the red is held back.
            Edit_SemplificataSez.Hint = s.verificata ? "verificata" : "non verificata";
            Rosso(Edit_SemplificataSez, !senzaAzioni && !s.verificata);
        } else {
            Nessuno(Edit_SemplificataSez);
        }
        Edit_EsitoSez.Text = senzaAzioni ? NessunaAzione : e.verificata ? "Verificata" : "Non verificata";
        Rosso(Edit_EsitoSez, !senzaAzioni && !e.verificata);
    }
    if (!r.sle) {
        for (Edit* q : RigheTensioni()) Nessuno(*q);
        Edit_EsitoTensioniSez.Text = r.erroreSLE;
        Edit_EsitoTensioniSez.Enabled = true;
        Rosso(Edit_EsitoTensioniSez, true);
        return;
    }
    const sezione::EsitoElastico& e = *r.sle;
    const bool senzaAzioni = c.N == 0 && c.Mx == 0 && c.My == 0;
    Edit_SigmaCSez.Text = N62(e.sigma_c_max);
    // Concrete is compared with its sign, so a negative maximum never exceeds a positive limit;
    // the bars below are compared by absolute value.
    Rosso(Edit_SigmaCSez, e.sigma_c_max > r.sigma_c_lim);
    // A negative index means there is no such bar. The hint counts from 1, so index 2 reads "barra
    // 3". With a limit of 360, a stress of -380 turns red; without a steel limit no bar does.
    const auto barra = [&](Edit& q, int i) {
        if (i < 0) return Nessuno(q);
        const double s = e.sigma_s[static_cast<std::size_t>(i)];
        q.Text = N62(s);
        q.Hint = "barra " + std::to_string(i + 1);
        Rosso(q, r.sigma_s_lim && std::fabs(s) > *r.sigma_s_lim);
    };
    // The minimum comes from the bar in tension and the maximum from the compressed one, since
    // tension counts as negative here.
    barra(Edit_SigmaSMinSez, e.barra_tesa);
    barra(Edit_SigmaSMaxSez, e.barra_compressa);
    Edit_LimitiTensioniSez.Text = N62(r.sigma_c_lim) + " / " + (r.sigma_s_lim ? N62(*r.sigma_s_lim) : "--");
    Edit_EsitoTensioniSez.Text = senzaAzioni ? NessunaAzione : r.sleVerificata ? "Verificata" : "Non verificata";
    Rosso(Edit_EsitoTensioniSez, !senzaAzioni && !r.sleVerificata);
}

// The combinations go first because AzzeraVerifica ends by redrawing, and Disegna falls back on
// the governing row's check: in the other order the drawing would still show a result of the old
// section.
void TSchedaSezione::AzzeraRisultati() {
    // The combinations' results belong to the section and materials too.
    if (!combinazioni.empty()) AzzeraCombinazioni();
    AzzeraVerifica();
}

// These members are emptied together because Disegna uses governante as an index into
// righeCombinazioni and pairs those rows with combinazioni by position.
void TSchedaSezione::AzzeraCombinazioni() {
    combinazioni.clear();
    governante.reset();
    righeCombinazioni.clear();
    esitoGovernante.reset();
    MostraCombinazioni();
}

// Undoes everything MostraRisultati may have set on a field: text, enabled state, colour and hint.
// The combinations' results stay, so the redraw at the end shows the governing row's check if
// there is one.
void TSchedaSezione::AzzeraVerifica() {
    risultato.reset();
    for (const auto& righe : {RigheSLU(), RigheTensioni()})
        for (Edit* q : righe) {
            q->Text.clear();
            q->Enabled = true;
            q->Color = ColoreCampo::Finestra;
            q->Hint.clear();
        }
    BloccoDuttilita.Azzera();
    Button_StampaSezione.Enabled = false;
    Disegna();
}

// Rereads the grids but clears no result, so a handler that changes the section calls
// AzzeraRisultati before it. An ErroreCalcolo takes the place of the summary, and the drawing is
// refreshed either way.
void TSchedaSezione::Aggiorna() {
    try {
        const sezione::Sezione s =
            sezione::Prepara(SezioneDelleGriglie(Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep), false);
        const sezione::Proprieta p = sezione::ProprietaLorde(s);
        double As = 0;
        for (const Barra& b : s.barre) As += b.area;
        Label_Proprieta.Caption = "Ac = " + N62(p.A) + " cm\u00b2; G = (" + N62(p.xG) + "; " + N62(p.yG) +
                                  ") cm; As = " + N62(As) + " cm\u00b2 (" + std::to_string(s.barre.size()) +
                                  (s.barre.size() == 1 ? " barra)" : " barre)");
    } catch (const ErroreCalcolo& e) {
        Label_Proprieta.Caption = e.what();
    }
    Disegna();
}

void TSchedaSezione::ComboBox_DisegnoSezioneChange() { Disegna(); }

void TSchedaSezione::Disegna() {
    if (areaDisegno) Disegna(*areaDisegno);
}

// Although const, it updates the mutable scala, which the mouse handlers use to turn pixels into
// centimetres.
void TSchedaSezione::Disegna(Canvas& area) const {
    // The section as the grids give it, drawn even where the calculation would refuse it; nothing
    // but the frame while a cell cannot be read.
    sezione::Sezione s;
    try {
        s = SezioneDelleGriglie(Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep);
    } catch (const ErroreCalcolo&) {
    }
    const VerificaSezione* v = risultato ? &risultato->verifica : nullptr;
    // The check drawn: the tab's own, else the governing combination's.
    const sezione::EsitoSLU* slu = v && v->slu ? &*v->slu : esitoGovernante ? &*esitoGovernante : nullptr;
    double NEd = 0, MEdx = 0, MEdy = 0;
    // The actions must come from the same check as slu. A tab check that ended in an error has no
    // slu, so both fall back on the governing row; with neither, the actions stay zero and the
    // empty result is drawn.
    if (v && v->slu) {
        NEd = v->NEd;
        MEdx = v->MEdx;
        MEdy = v->MEdy;
    } else if (esitoGovernante && governante && *governante < righeCombinazioni.size()) {
        const CombinazioneSezione& k = righeCombinazioni[*governante];
        NEd = k.NEd;
        MEdx = k.MEdx;
        MEdy = k.MEdy;
    }
    const sezione::EsitoSLU vuoto;
    switch (ComboBox_DisegnoSezione.ItemIndex) {
        case 1: {
            std::vector<PuntoCombinazione> punti;
            for (std::size_t i = 0; i < righeCombinazioni.size() && i < combinazioni.size(); ++i) {
                const CombinazioneSezione& k = righeCombinazioni[i];
                // A row that ended in an error has no slu and is plotted as not verified.
                punti.push_back({k.MEdx, k.MEdy, combinazioni[i].slu && combinazioni[i].slu->verificata, k.Nome});
            }
            DisegnaContornoMxMy(area, slu ? *slu : vuoto, NEd, MEdx, MEdy, punti,
                                governante ? static_cast<int>(*governante) : -1, sep);
            // Pixels of this drawing are not positions in the section, so the frame of the last
            // section drawn is dropped.
            scala = {};
            break;
        }
        case 2:
            DisegnaMeridiano(area, slu ? *slu : vuoto, NEd, MEdx, MEdy, sep);
            scala = {};
            break;
        default:
            // Only the tab's own check is laid over the section; the governing combination's
            // appears in the other two drawings alone.
            scala = DisegnaSezioneGenerica(area, s, v && v->slu ? &*v->slu : nullptr, v && v->sle ? &*v->sle : nullptr,
                                           sep);
            break;
    }
}

// ---- The mouse on the drawing ------------------------------------------------------------------

void TSchedaSezione::PaintBox_SezioneMouseDown(int x, int y) {
    // Cleared before any test, so a press that takes nothing cannot leave an element from an
    // earlier press to be moved by the release.
    preso.reset();
    if (ComboBox_DisegnoSezione.ItemIndex > 0 || !(scala.scala > 0)) return;
    try {
        preso = ElementoSotto(scala, SezioneDelleGriglie(Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep), x, y);
    } catch (const ErroreCalcolo&) {
    }
}

// Moves the held element by rewriting its row's x and y cells. The hold is released before any
// early return, so each exit leaves nothing taken.
void TSchedaSezione::PaintBox_SezioneMouseUp(int x, int y) {
    if (!preso) return;
    const ElementoSezione e = *preso;
    preso.reset();
    const std::optional<sezione::Punto> p = scala.InCm(x, y);
    RigheSezione righe;
    try {
        // The held element is known by its place in the section, which differs from its grid row
        // when empty rows are skipped: with row 1 blank, the bar of index 1 sits in row 2,
        // counting rows from 0.
        SezioneDelleGriglie(Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep, &righe);
    } catch (const ErroreCalcolo&) {
        return;
    }
    if (!p) return;
    // The row of the element, and the grid's columns of its x and y.
    Griglia* g = nullptr;
    std::size_t riga = 0, cx = 0;
    const auto indice = [](int i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; };
    if (e.tipo == ElementoSezione::Tipo::Barra) {
        if (!indice(e.barra, righe.barre.size())) return;
        g = &Griglia_Barre;
        riga = righe.barre[static_cast<std::size_t>(e.barra)];
    } else if (indice(e.regione, righe.regioni.size())) {
        const auto r = static_cast<std::size_t>(e.regione);
        const std::vector<std::size_t>* v = nullptr;
        // A negative hole index means the region's own outline. x is column 1 there, after the
        // region number, and column 2 for holes, after region and hole; for bars it stays 0.
        if (e.foro < 0) {
            g = &Griglia_Regioni;
            v = &righe.regioni[r];
            cx = 1;
        } else if (indice(e.foro, righe.fori[r].size())) {
            g = &Griglia_Fori;
            v = &righe.fori[r][static_cast<std::size_t>(e.foro)];
            cx = 2;
        }
        // A circle has a single row, so dragging it rewrites that row's x and y and leaves D as it
        // was.
        if (!v || !indice(e.vertice, v->size())) return;
        riga = (*v)[static_cast<std::size_t>(e.vertice)];
    }
    if (!g) return;
    // To the millimetre, as a drawing to scale can place it.
    const auto testo = [&](double cm) { return FormaGenerale(std::round(cm * 10) / 10 + 0.0, sep); };
    // The state for undo is copied after the last early return and before the first cell changes;
    // taken later, it would already hold the new position.
    const StatoGriglie prima = Griglie();
    g->Righe[riga][cx].Testo = testo(p->x);
    g->Righe[riga][cx + 1].Testo = testo(p->y);
    ++g->Versione;
    Registra(prima);
    AzzeraRisultati();
    Aggiorna();
}

void TSchedaSezione::PaintBox_SezioneDblClick(int x, int y) {
    if (ComboBox_DisegnoSezione.ItemIndex > 0 || !(scala.scala > 0)) return;
    sezione::Sezione s;
    try {
        s = SezioneDelleGriglie(Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep);
    } catch (const ErroreCalcolo&) {
        return;
    }
    // A double click on an existing bar or vertex adds nothing, which avoids stacking a second bar
    // on it.
    if (ElementoSotto(scala, s, x, y)) return;
    const std::optional<sezione::Punto> p = scala.InCm(x, y);
    if (!p) return;
    // Rounds to 0.1 cm: 12.34 gives 12.3. Adding 0.0 turns a negative zero into plain zero, so
    // -0.04 is not written as "-0".
    const auto testo = [&](double cm) { return FormaGenerale(std::round(cm * 10) / 10 + 0.0, sep); };
    std::string diametro = "16";
    // Searches upwards from the last row for a diameter that is filled in: with 16, 20 and a
    // blank, the new bar gets 20, copied as typed.
    for (auto it = Griglia_Barre.Righe.rbegin(); it != Griglia_Barre.Righe.rend(); ++it)
        if (!(*it)[2].Testo.empty()) {
            diametro = (*it)[2].Testo;
            break;
        }
    const StatoGriglie prima = Griglie();
    std::vector<CellaGriglia> v = Griglia_Barre.RigaVuota();
    v[0].Testo = testo(p->x);
    v[1].Testo = testo(p->y);
    v[2].Testo = diametro;
    // Appended at the end, so the bars already there keep their numbers; the new row then becomes
    // the grid's current one.
    Griglia_Barre.Righe.push_back(std::move(v));
    Griglia_Barre.Riga = static_cast<int>(Griglia_Barre.Righe.size()) - 1;
    ++Griglia_Barre.Versione;
    Registra(prima);
    AzzeraRisultati();
    Aggiorna();
}

// ---- Report ------------------------------------------------------------------------------------

void TSchedaSezione::Button_StampaSezioneClick() {
    // Prints the stored result rather than the fields, so the entry describes the data that was
    // checked.
    if (!risultato) return;
    NuovaVoce(relazione, principale->Stato, principale->Form_DatiOutput.Intestazione);
    ScriviVerificaSezione(relazione, principale->Stato, risultato->verifica, sep);
    // NumVerifica is read only after the two calls above, which both receive Stato, have opened
    // and written the entry.
    for (VerificaRiepilogo& v : VerificheDi(principale->Stato.NumVerifica, risultato->verifica,
                                            principale->Form_DatiOutput.Intestazione.Elemento, sep))
        relazione->Riepilogo.push_back(std::move(v));
    // The figure needs both the output option and a computed curve. It is drawn on a recording
    // canvas, sized like the drawing area when there is one, so a batch run can include it too.
    if (principale->Form_DatiOutput.Figure && risultato->verifica.duttilita) {
        CanvasRegistrato curva = areaDisegno ? CanvasRegistrato(areaDisegno->Larghezza(), areaDisegno->Altezza())
                                             : CanvasRegistrato();
        BloccoDuttilita.Disegna(curva);
        ScriviFigura(relazione, finestre->Figura(curva), TitoloFiguraDuttilita);
    }
    principale->Button_CancellaStampe.Enabled = true;
    finestre->MostraDatiOutput();
}

}  // namespace velmor
