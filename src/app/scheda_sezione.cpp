// The "Sezione generica" tab: the grids read into a section and back, their edits with undo and
// redo, the materials; its case and checks in scheda_sezione_verifiche.cpp, its panel, drawing and
// report in scheda_sezione_pannello.cpp.
#include "app/scheda_sezione.h"

#include "app/lettore_griglia.h"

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

// A program without the dialog's view closes it at once: nothing changes.
void Finestre::MostraModelloSezione(TForm_ModelloSezione& dialogo) { dialogo.FormClose(); }

using sezione::Barra;
using sezione::Contorno;
using sezione::Regione;

namespace {

template <std::size_t N>
std::vector<std::string> Intestazioni(const char* const (&c)[N]) {
    // The array's length N is deduced from the argument, so a heading added to a column list
    // reaches the grid and the paste formats with no count to update.
    return {std::begin(c), std::end(c)};
}

// A row without cells also counts as empty, since all_of holds on an empty range. Rows that pass
// this test are skipped when the section is read, so blank lines between outlines do no harm.
bool Vuota(const std::vector<CellaGriglia>& r) {
    return std::all_of(r.begin(), r.end(), [](const CellaGriglia& c) { return c.Testo.empty(); });
}

// The outlines of a grid grouped by their key, in the keys' order, each with its rows: a polygon of
// the rows' vertices, or a circle of its one row with D.
template <class K>
std::map<K, std::pair<Contorno, std::vector<std::size_t>>> Contorni(const Lettore& l,
                                                                   const std::vector<std::pair<K, std::size_t>>& righe,
                                                                   std::size_t cx) {
    std::map<K, std::vector<std::size_t>> gruppi;
    // Rows of one key need not be adjacent: keys 1, 2, 1 on rows 0, 1, 2 give 1 → {0, 2} and 2 →
    // {1}. Within a key the grid's order is kept, and it becomes the order of the polygon's
    // vertices.
    for (const auto& [k, r] : righe) gruppi[k].push_back(r);
    std::map<K, std::pair<Contorno, std::vector<std::size_t>>> contorni;
    for (const auto& [k, rr] : gruppi) {
        // cx is the column of x, with y at cx + 1 and D at cx + 2: 1 for the regions, whose first
        // column is the region, and 2 for the holes, which have region and hole before it. One row
        // with D is enough to make the whole group a circle.
        const auto cerchio = std::find_if(rr.begin(), rr.end(), [&](std::size_t r) { return l.Data(r, cx + 2); });
        if (cerchio != rr.end()) {
            // A diameter beside other rows of the same key is ambiguous, so the reading stops here
            // and the message names the row that holds D.
            if (rr.size() > 1)
                throw ErroreCalcolo(l.Dove(*cerchio) + ": un cerchio (D) \u00e8 la sola riga del suo contorno");
            contorni[k] = {
                Contorno::Cerchio({l.Numero(*cerchio, cx), l.Numero(*cerchio, cx + 1)}, l.Numero(*cerchio, cx + 2)),
                rr};
            continue;
        }
        std::vector<sezione::Punto> v;
        for (std::size_t r : rr) v.push_back({l.Numero(r, cx), l.Numero(r, cx + 1)});
        contorni[k] = {Contorno::Poligono(std::move(v)), rr};
    }
    return contorni;
}

// A bar's diameter from its area: to the thousandth of a millimetre when that gives the area back.
double DiametroDi(double area) {
    // Area in cm² and diameter in mm: area = π d² / 400, solved for d. For 2.0106 cm² the root is
    // that of about 256, so 16 mm.
    const double d = std::sqrt(400 * area / std::numbers::pi);
    // The square root may miss a round diameter in its last digits, and rounding restores it. The
    // comparison is exact on purpose: 10 cm² gives 35.68248..., whose rounded 35.682 has another
    // area, so the full value is kept and the bar's area survives a trip through the grid.
    const double t = std::round(d * 1000) / 1000;
    return sezione::AreaBarra(t) == area ? t : d;
}

}  // namespace

// Regions are read first, then holes, which need the regions' positions, then bars. A cell that
// cannot be read raises out of the function. When dove is given, it receives the grid rows behind
// each outline and bar, so that a result can be traced back to its rows.
sezione::Sezione SezioneDelleGriglie(const Griglia& regioni, const Griglia& fori, const Griglia& barre,
                                     const Separatori& sep, RigheSezione* dove) {
    sezione::Sezione s;
    RigheSezione righeSezione;
    const Lettore lr{regioni, "Regioni", sep};
    std::vector<std::pair<int, std::size_t>> righe;
    int numero = 1;
    for (std::size_t r = 0; r < regioni.Righe.size(); ++r) {
        if (Vuota(regioni.Righe[r])) continue;
        // The previous row's number is the default, so only the first row of a region needs one:
        // 1, blank, blank, 2, blank reads as 1, 1, 1, 2, 2. Without any number all rows belong to
        // region 1.
        numero = lr.Intero(r, 0, numero);
        righe.push_back({numero, r});
    }
    // Typed region numbers may have gaps, while the section's regions are a plain list: numbers 2
    // and 5 become positions 0 and 1. The holes find their region through this map.
    std::map<int, std::size_t> indice;
    for (const auto& [k, c] : Contorni(lr, righe, 1)) {
        indice[k] = s.regioni.size();
        s.regioni.push_back({c.first, {}});
        righeSezione.regioni.push_back(c.second);
    }
    // Sized before any hole is read, so that fori has an entry for each region, empty for one
    // without holes, and keeps the same indices as s.regioni.
    righeSezione.fori.resize(s.regioni.size());
    const Lettore lf{fori, "Fori", sep};
    std::vector<std::pair<std::pair<int, int>, std::size_t>> righeFori;
    int reg = 1, foro = 1;
    for (std::size_t r = 0; r < fori.Righe.size(); ++r) {
        if (Vuota(fori.Righe[r])) continue;
        // Region and hole both carry over from the row above. After region 1, hole 2, a row with
        // both blank is another vertex of hole 2, and a row with only region 2 typed starts hole 1
        // of region 2.
        const int nr = lf.Intero(r, 0, reg);
        // A new region starts counting its holes from 1.
        const int nf = lf.Intero(r, 1, nr == reg ? foro : 1);
        reg = nr;
        foro = nf;
        // Checked row by row, while the row is still known for the message. It also guarantees
        // that indice.at below finds every key.
        if (!indice.count(reg)) throw ErroreCalcolo(lf.Dove(r) + ": la regione " + std::to_string(reg) + " non esiste");
        righeFori.push_back({{reg, foro}, r});
    }
    // The keys are pairs compared by region and then by hole, so each region receives its holes in
    // the order of their numbers. The outline and its rows are appended together and stay
    // parallel.
    for (const auto& [k, c] : Contorni(lf, righeFori, 2)) {
        s.regioni[indice.at(k.first)].fori.push_back(c.first);
        righeSezione.fori[indice.at(k.first)].push_back(c.second);
    }
    const Lettore lb{barre, "Barre", sep};
    for (std::size_t r = 0; r < barre.Righe.size(); ++r) {
        if (Vuota(barre.Righe[r])) continue;
        // The grid holds diameters and the section holds areas; DiametroDi makes the way back.
        s.barre.push_back({lb.Numero(r, 0), lb.Numero(r, 1), sezione::AreaBarra(lb.Numero(r, 2))});
        // Blank rows are skipped, so a bar's index may differ from its grid row; this list gives
        // the row of each bar.
        righeSezione.barre.push_back(r);
    }
    // Written only once everything has been read: if a cell raises, the caller's rows stay as they
    // were.
    if (dove) *dove = std::move(righeSezione);
    return s;
}

// The inverse of SezioneDelleGriglie, except that regions and holes are renumbered from 1 by
// position: a section typed with regions 2 and 5 comes back with 1 and 2. The three grids are
// replaced whole.
void GriglieDellaSezione(const sezione::Sezione& s, Griglia& regioni, Griglia& fori, Griglia& barre,
                         const Separatori& sep) {
    const auto E = [&](double v) { return FormaEsatta(v, sep); };
    // prima holds the leading cells of each row, the region or the region and hole; x, y and D
    // follow. A circle takes one row with D, a polygon one row per vertex with D blank, which is
    // how Contorni tells them apart.
    const auto righe = [&](const Contorno& c, std::vector<std::string> prima,
                           std::vector<std::vector<std::string>>& t) {
        if (!c.EPoligono()) {
            prima.insert(prima.end(), {E(c.centro.x), E(c.centro.y), E(2 * c.raggio)});
            t.push_back(prima);
            return;
        }
        for (const sezione::Punto& p : c.vertici) {
            std::vector<std::string> r = prima;
            r.insert(r.end(), {E(p.x), E(p.y), ""});
            t.push_back(std::move(r));
        }
    };
    std::vector<std::vector<std::string>> tr, tf, tb;
    for (std::size_t i = 0; i < s.regioni.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        righe(s.regioni[i].contorno, {n}, tr);
        for (std::size_t j = 0; j < s.regioni[i].fori.size(); ++j)
            righe(s.regioni[i].fori[j], {n, std::to_string(j + 1)}, tf);
    }
    for (const Barra& b : s.barre) tb.push_back({E(b.x), E(b.y), E(DiametroDi(b.area))});
    regioni.Imposta(tr);
    fori.Imposta(tf);
    barre.Imposta(tb);
}

// A number that orders the combinations from mildest to worst: verified without a ratio (-1), the
// ratio itself, not verified without a ratio (half the largest double), outside the domain (the
// largest double), failed or not computed (infinity). It serves only for comparison and is not a
// result to show.
double PesoCombinazioneSezione(const EsitoCombinazioneSezione& e) {
    if (!e.errore.empty() || !e.slu) return std::numeric_limits<double>::infinity();
    const sezione::EsitoSLU& s = *e.slu;
    // NEd outside the domain: no resistance and no configuration.
    if (!s.N_entro || (!s.MRdx && !s.governante && !s.verificata)) return std::numeric_limits<double>::max();
    if (s.rapporto) return *s.rapporto;
    // Without a ratio only the outcome is left. -1 lies below any ratio from zero up, so such a
    // row governs only when nothing worse exists.
    return s.verificata ? -1.0 : std::numeric_limits<double>::max() / 2;
}

std::optional<std::size_t> GovernanteSezione(const std::vector<EsitoCombinazioneSezione>& righe) {
    std::optional<std::size_t> g;
    // Starts below every finite weight, so even a table whose rows all weigh -1 has a governing
    // row.
    double peggiore = -HUGE_VAL;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const double p = PesoCombinazioneSezione(righe[i]);
        if (p > peggiore) {
            peggiore = p;
            g = i;
        }
    }
    return g;
}

// ---- The tab -----------------------------------------------------------------------------------

TSchedaSezione::TSchedaSezione(TFormMain& p, Dialoghi& d, Finestre& f, Canvas* area, Relazione& r, const Separatori& s)
    : Form_OpzioniNTC(d, s), Form_ModelloSezione(d, s), BloccoDuttilita(s), principale(p), dialoghi(d), finestre(f), areaDisegno(area), relazione(r), sep(s) {
    ComboBox_DisegnoSezione.Riempi({"Sezione", "Dominio Mx-My", "Curva N-M"}, 0);
    Griglia_Regioni.Colonne = Intestazioni(ColonneRegioni);
    Griglia_Fori.Colonne = Intestazioni(ColonneFori);
    Griglia_Barre.Colonne = Intestazioni(ColonneBarre);
    Griglia_Combinazioni.Colonne = Intestazioni(ColonneCombinazioniSezione);
    Griglia_Combinazioni.ColonneIngresso = ColonneIngressoCombinazioniSezione;
    std::vector<std::string> classi(ntc::ClassiCalcestruzzo.begin(), ntc::ClassiCalcestruzzo.end());
    int iniziale = 0;
    for (std::size_t i = 0; i < classi.size(); ++i)
        if (classi[i] == ntc::ClasseIniziale) iniziale = static_cast<int>(i);
    ComboBox_ClasseSezione.Riempi(classi, iniziale);
    ComboBox_AcciaioSezione.Riempi({ntc::Acciai.begin(), ntc::Acciai.end()}, 0);
    ComboBox_NormativaSezione.Riempi({NormativaSLESezione, NormativaTASezione}, 0);
    const std::vector<std::string> classiTA = ClassiCalcestruzzo(Normativa::TA1996);
    const std::vector<std::string> acciaiTA = TipiAcciaio(Normativa::TA1996);
    // The TA lists start on the class and steel of a default CasoSezione, so the tab and a fresh
    // case agree.
    const CasoSezione fresco;
    ComboBox_ClasseTA.Riempi(
        classiTA, static_cast<int>(std::find(classiTA.begin(), classiTA.end(), fresco.Classe) - classiTA.begin()));
    ComboBox_AcciaioTA.Riempi(
        acciaiTA, static_cast<int>(std::find(acciaiTA.begin(), acciaiTA.end(), fresco.Acciaio) - acciaiTA.begin()));
    ComboBox_CombinazioneSLESezione.Riempi({CombinazioniAzioni.begin(), CombinazioniAzioni.end()}, 0);
    AzioniIniziali();
    for (const auto& righe : {RigheSLU(), RigheTensioni()})
        for (Edit* q : righe) q->ReadOnly = true;
    // A first section to start from: a rectangle 30 × 50 with a bar Ø16 at each corner, cover 4.
    sezione::Sezione prima{{sezione::Rettangolo(30, 50)},
                           sezione::BarreLati(sezione::Rettangolo(30, 50).contorno.vertici, 4, 100, 16)};
    GriglieDellaSezione(prima, Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep);
    // Needs the combo boxes already filled, because the materials are computed from their texts.
    AbilitaMateriali();
    Aggiorna();
    // Taken last, when lists, grids and actions hold their starting values: Ricomincia goes back
    // to this snapshot.
    casoIniziale = JsonCasoSezione(Caso());
}

void TSchedaSezione::AzioniIniziali() {
    // Only the single check's edits are set here; the combinations table is not touched.
    for (Edit* e : {&Edit_NEdSez, &Edit_MEdxSez, &Edit_MEdySez, &Edit_NSez, &Edit_MxSez, &Edit_MySez}) e->Text = N62(0);
    Edit_nSezione.Text = FormaGenerale(CasoSezione().n, sep);
}

// The dialogs and the grids' cursors are reset first, then the case saved by the constructor is
// loaded, and the starting texts of the actions are written last, over whatever the loading put in
// those edits.
void TSchedaSezione::Ricomincia() {
    Form_OpzioniNTC.Ricomincia();
    Form_ModelloSezione = TForm_ModelloSezione(*dialoghi, sep);
    BloccoDuttilita = TBloccoDuttilita(sep);
    ComboBox_DisegnoSezione.Seleziona(0);
    for (Griglia* g : {&Griglia_Regioni, &Griglia_Fori, &Griglia_Barre, &Griglia_Combinazioni}) {
        // Row -1 means no current row. Clearing the event as well keeps an edit still waiting from
        // being applied to the restored grids.
        g->Riga = -1;
        g->Colonna = 0;
        g->Evento = {};
    }
    preso.reset();
    ImpostaCaso(LeggiCasoSezione(casoIniziale));
    AzioniIniziali();
}

// Uses the limit state class and steel with the confirmed options; the TA combo boxes have no part
// in it.
ntc::MaterialiNTC TSchedaSezione::Materiali() const {
    return ntc::MaterialiDa(ComboBox_ClasseSezione.Text, ComboBox_AcciaioSezione.Text, Form_OpzioniNTC.Opzioni());
}

// ---- Grids, undo and redo ----------------------------------------------------------------------

TSchedaSezione::StatoGriglie TSchedaSezione::Griglie() const {
    // The snapshot that undo and redo exchange: the texts of the three section grids. The
    // combinations are not in it, so undoing leaves them alone.
    return {Griglia_Regioni.Testi(), Griglia_Fori.Testi(), Griglia_Barre.Testi()};
}

// Records nothing by itself, so undo and redo can call it without creating a new step.
void TSchedaSezione::Ripristina(const StatoGriglie& s) {
    Griglia_Regioni.Imposta(s.regioni);
    Griglia_Fori.Imposta(s.fori);
    Griglia_Barre.Imposta(s.barre);
}

// To be called after the grids have changed, with the snapshot taken before. An edit that leaves
// the texts equal makes no undo step and keeps the redo list.
void TSchedaSezione::Registra(const StatoGriglie& prima) {
    if (prima == Griglie()) return;
    annullabili.push_back(prima);
    // A long session keeps its last 500 edits, and of a large section as many as a million cells hold.
    std::size_t tenute = 0;
    std::size_t primo = annullabili.size();
    // Walks back from the newest state while both limits hold. With states of 300,000 cells three
    // are kept (900,000), since a fourth would reach 1,200,000; with small ones the count stops at
    // 500. Everything before primo is then erased.
    while (primo > 0 && annullabili.size() - primo < 500 && tenute + annullabili[primo - 1].Celle() <= 1000000)
        tenute += annullabili[--primo].Celle();
    // Reached when the newest state alone exceeds a million cells. The push above guarantees at
    // least one element, so the decrement stays in range.
    if (primo == annullabili.size()) --primo;  // the last edit always
    annullabili.erase(annullabili.begin(), annullabili.begin() + static_cast<std::ptrdiff_t>(primo));
    // A new edit starts from the present grids, so states undone earlier no longer follow from
    // them.
    ripetibili.clear();
    AbilitaAnnulla();
}

void TSchedaSezione::AbilitaAnnulla() {
    Button_Annulla.Enabled = !annullabili.empty();
    Button_Ripeti.Enabled = !ripetibili.empty();
}

void TSchedaSezione::Button_AnnullaClick() {
    // Needed although the button is disabled on an empty list, because a grid's undo event calls
    // this method directly.
    if (annullabili.empty()) return;
    // The present state must be saved before Ripristina overwrites it. After edits A → B → C the
    // undo list is A, B: undoing puts C in the redo list, shows B and leaves A.
    ripetibili.push_back(Griglie());
    Ripristina(annullabili.back());
    annullabili.pop_back();
    AbilitaAnnulla();
    AzzeraRisultati();
    Aggiorna();
}

void TSchedaSezione::Button_RipetiClick() {
    if (ripetibili.empty()) return;
    // Pushed directly and not through Registra, which would clear the redo list still being
    // walked.
    annullabili.push_back(Griglie());
    Ripristina(ripetibili.back());
    ripetibili.pop_back();
    AbilitaAnnulla();
    AzzeraRisultati();
    Aggiorna();
}

namespace {

// The generic edits of a grid: a cell typed, a row inserted or removed, a block pasted at the end
// (read by formato, the cells it does not give left empty, then filled by riempi), the current cell
// moved. Returns whether the rows changed; a refused block raises ErroreBlocco.
template <class F>
bool ApplicaEvento(Griglia& g, const FormatoBlocco& formato, const Separatori& sep, F&& riempi) {
    const EventoGriglia e = g.Evento;
    // The event is taken off the grid before any work, so it is consumed once even when it is
    // refused or the pasted block raises.
    g.Evento = {};
    const int n = static_cast<int>(g.Righe.size());
    switch (e.tipo) {
        case EventoGriglia::Tipo::Cella:
            if (e.riga < 0 || e.riga >= n || !g.Modificabile(e.colonna) ||
                e.colonna >= static_cast<int>(g.Righe[static_cast<std::size_t>(e.riga)].size()))
                return false;
            // Typing the same text again is no change: no undo step is made and the results stay.
            if (g.Righe[static_cast<std::size_t>(e.riga)][static_cast<std::size_t>(e.colonna)].Testo == e.testo)
                return false;
            g.Righe[static_cast<std::size_t>(e.riga)][static_cast<std::size_t>(e.colonna)].Testo = e.testo;
            g.Riga = e.riga;
            g.Colonna = e.colonna;
            break;
        case EventoGriglia::Tipo::Inserisci: {
            if (!g.Enabled) return false;
            // The new row goes below the given one, or at the end when that row does not exist:
            // with 4 rows, row 1 gives position 2 and row -1 gives position 4.
            const int dove = e.riga >= 0 && e.riga < n ? e.riga + 1 : n;
            g.Righe.insert(g.Righe.begin() + dove, g.RigaVuota());
            g.Riga = dove;
            break;
        }
        case EventoGriglia::Tipo::Elimina:
            if (!g.Enabled || e.riga < 0 || e.riga >= n) return false;
            g.Righe.erase(g.Righe.begin() + e.riga);
            // n counts the rows before the removal, so n - 2 is the last index left. Removing row
            // 3 of 4 selects row 2; removing the only row gives -1, no current row.
            g.Riga = std::min(e.riga, n - 2);
            break;
        case EventoGriglia::Tipo::Incolla: {
            if (!g.Enabled) return false;
            // The whole block is read before any row is added, so a refused block leaves the grid
            // as it was.
            const std::vector<RigaBlocco> righe = LeggiBlocco(e.testo, formato, sep);
            if (righe.empty()) return false;
            for (const RigaBlocco& r : righe) {
                std::vector<CellaGriglia> v = g.RigaVuota();
                for (std::size_t c = 0; c < r.celle.size() && c < v.size(); ++c) v[c].Testo = r.celle[c];
                g.Righe.push_back(std::move(v));
                // Called after the row is in place, so the size passed is the row's number counted
                // from 1.
                riempi(g.Righe.back(), r, g.Righe.size());
            }
            g.Riga = static_cast<int>(g.Righe.size()) - 1;
            break;
        }
        // Moving the cursor returns false, so the callers neither record a step nor empty the
        // results.
        case EventoGriglia::Tipo::Seleziona:
            g.Riga = e.riga;
            g.Colonna = e.colonna;
            return false;
        case EventoGriglia::Tipo::Nessuno:
        case EventoGriglia::Tipo::Annulla:
        case EventoGriglia::Tipo::Ripeti:
            return false;
    }
    // Reached only when the rows have changed; every refused or idle event has returned before.
    ++g.Versione;
    return true;
}

}  // namespace

// Common path of the three section grids: undo and redo go to their buttons' methods; any other
// event is applied, and only if rows changed is it recorded, the results emptied and the tab
// refreshed. quale selects the paste format and must follow the order of formati.
void TSchedaSezione::EventoSezione(Griglia& g, int quale) {
    const EventoGriglia::Tipo tipo = g.Evento.tipo;
    if (tipo == EventoGriglia::Tipo::Annulla || tipo == EventoGriglia::Tipo::Ripeti) {
        g.Evento = {};
        if (tipo == EventoGriglia::Tipo::Annulla)
            Button_AnnullaClick();
        else
            Button_RipetiClick();
        return;
    }
    // The widths a pasted line may have: the number of its region (and hole) may be left out, and
    // the diameter of a circle.
    static const FormatoBlocco formati[] = {
        {Intestazioni(ColonneRegioni),
         {{0, 1, 2, 3}, {0, 1, 2}, {1, 2}},
         {},
         "4 (Regione, x, y, D), 3 (Regione, x, y) o 2 (x, y)"},
        {Intestazioni(ColonneFori),
         {{0, 1, 2, 3, 4}, {0, 1, 2, 3}, {2, 3}},
         {},
         "5 (Regione, Foro, x, y, D), 4 (Regione, Foro, x, y) o 2 (x, y)"},
        {Intestazioni(ColonneBarre), {{0, 1, 2}}, {}, "3 (x, y, \u00d8)"},
    };
    const FormatoBlocco& formato = formati[quale];
    // Must precede ApplicaEvento, which edits the grid in place; Registra compares this snapshot
    // with the new state.
    const StatoGriglie prima = Griglie();
    bool cambiata = false;
    try {
        // Nothing is filled in for pasted rows: a region or hole left out stays blank and is taken
        // from the row above when the section is read.
        cambiata = ApplicaEvento(g, formato, sep, [](auto&, const RigaBlocco&, std::size_t) {});
    } catch (const ErroreBlocco& e) {
        dialoghi->Avviso(e.what());
        return;
    }
    if (!cambiata) return;
    Registra(prima);
    AzzeraRisultati();
    Aggiorna();
}

void TSchedaSezione::Griglia_RegioniEvento() { EventoSezione(Griglia_Regioni, 0); }
void TSchedaSezione::Griglia_ForiEvento() { EventoSezione(Griglia_Fori, 1); }
void TSchedaSezione::Griglia_BarreEvento() { EventoSezione(Griglia_Barre, 2); }

// Like EventoSezione but without snapshots: edits of the combinations are not undoable, and they
// empty only the combinations' results.
void TSchedaSezione::Griglia_CombinazioniEvento() {
    static const FormatoBlocco formato{Intestazioni(ColonneCombinazioniSezione),
                                       {{0, 1, 2, 3}, {1, 2, 3}},
                                       {0},
                                       "4 (Nome, NEd, MEdx, MEdy) o 3 (NEd, MEdx, MEdy)"};
    bool cambiata = false;
    try {
        cambiata = ApplicaEvento(Griglia_Combinazioni, formato, sep,
                                 [](std::vector<CellaGriglia>& v, const RigaBlocco& r, std::size_t n) {
                                     // A row pasted without a name is called after its number in
                                     // the grid: two unnamed rows pasted below three existing ones
                                     // become C4 and C5.
                                     if (!r.date[0]) v[0].Testo = "C" + std::to_string(n);
                                 });
    } catch (const ErroreBlocco& e) {
        dialoghi->Avviso(e.what());
        return;
    }
    if (!cambiata) return;
    // The rows changed: the results of every row go.
    AzzeraCombinazioni();
}

// Shared by the first tab's import and the model dialog. The replacement of all three grids is a
// single undo step.
void TSchedaSezione::SostituisciSezione(const sezione::Sezione& s) {
    const StatoGriglie prima = Griglie();
    GriglieDellaSezione(s, Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep);
    Registra(prima);
    AzzeraRisultati();
    Aggiorna();
}

void TSchedaSezione::Button_DallaSchedaPTFClick() {
    // Reading and checking come before any change: a text that cannot be read raises here, and a
    // section refused by ControllaSezione shows its message and leaves the grids alone.
    const ntc::SezioneNTC z = LeggiSezioneNTC(principale);
    if (const std::string m = ControllaSezione(z.Dati()); !m.empty()) {
        dialoghi->Avviso(m);
        return;
    }
    // The same section the NTC tab checks: its top and bottom steel each one bar on the vertical
    // axis, the ring of a circle 36 bars.
    sezione::Sezione s;
    const double H = z.Altezza();
    double larghezza = z.bo;
    switch (z.forma) {
        case FormaSezione::Rettangolare:
            s.regioni = {sezione::Rettangolo(z.bo, z.h)};
            break;
        case FormaSezione::T:
        case FormaSezione::TRovescia:
            // When z.s is not positive both T shapes reduce to the plain z.bo × z.h rectangle, and
            // the width stays z.bo.
            if (z.s > 0) {
                s.regioni = {z.forma == FormaSezione::T ? sezione::SezioneT(z.b, z.s, z.bo, z.h)
                                                        : sezione::SezioneTRovescia(z.b, z.s, z.bo, z.h)};
                larghezza = std::max(z.b, z.bo);
            } else {
                s.regioni = {sezione::Rettangolo(z.bo, z.h)};
            }
            break;
        case FormaSezione::Circolare:
            s.regioni = {sezione::CerchioPieno(H)};
            larghezza = H;
            break;
    }
    // Half the greatest width, so the bars fall on the axis of the whole outline: with z.b = 80
    // and z.bo = 30 they lie at x = 40, not 15.
    const double xm = larghezza / 2;
    // y is measured upwards from the bottom edge: with H = 50 and Csup = 4 the top bar is at y =
    // 46. A zero area adds no bar.
    if (z.Asup > 0) s.barre.push_back({xm, H - z.Csup, z.Asup});
    if (z.Ainf > 0) s.barre.push_back({xm, z.Cinf, z.Ainf});
    if (z.forma == FormaSezione::Circolare && z.Acir > 0) {
        const int n = 36;
        // The diameter only serves to call BarreCerchio. For Acir = 72 cm² each bar has 2 cm² and
        // a diameter of about 15.96 mm.
        const double d = std::sqrt(400 * z.Acir / n / std::numbers::pi);
        for (Barra b : sezione::BarreCerchio({H / 2, H / 2}, H / 2 - z.Ccir, n, d)) {
            // The area is set again to the exact share, so the ring adds up to Acir without the
            // rounding of the passage through the diameter.
            b.area = z.Acir / n;
            s.barre.push_back(b);
        }
    }
    SostituisciSezione(s);
}

void TSchedaSezione::Button_ModelloSezioneClick() {
    // Cleared before the dialog opens, so that a confirmation from an earlier use cannot count for
    // this one.
    Form_ModelloSezione.Confermato = false;
    finestre->MostraModelloSezione(Form_ModelloSezione);
    // Cancelled: the section stands.
    if (!Form_ModelloSezione.Confermato) return;
    SostituisciSezione(Form_ModelloSezione.Sezione());
}

// ---- Materials and actions ---------------------------------------------------------------------

void TSchedaSezione::AbilitaMateriali() {
    // The TA class and steel and the serviceability combination exclude each other: choosing one
    // standard disables the other's controls without changing their selection.
    const bool ta = ComboBox_NormativaSezione.Text == NormativaTASezione;
    ComboBox_ClasseTA.Enabled = ta;
    ComboBox_AcciaioTA.Enabled = ta;
    ComboBox_CombinazioneSLESezione.Enabled = !ta;
    // The caption shows the limit state materials under either standard, since Materiali does not
    // look at the standard chosen.
    const ntc::MaterialiNTC m = Materiali();
    Label_MaterialiSezione.Caption =
        "fcd = " + N62(m.fcd) + " N/mm\u00b2; fyd = " + N62(m.fyd) + " N/mm\u00b2; \u03b5c2 = " + Millesimi(m.eps_c2) +
        " \u2030; \u03b5cu = " + Millesimi(m.eps_cu) + " \u2030; \u03b5ud = " + Millesimi(m.eps_ud) + " \u2030";
}

void TSchedaSezione::ComboBox_ClasseSezioneChange() {
    AzzeraRisultati();
    AbilitaMateriali();
}
void TSchedaSezione::ComboBox_AcciaioSezioneChange() {
    AzzeraRisultati();
    AbilitaMateriali();
}
void TSchedaSezione::ComboBox_NormativaSezioneChange() {
    AzzeraRisultati();
    AbilitaMateriali();
}
// Only the single check depends on these actions; the combinations' rows carry their own, so their
// results are kept.
void TSchedaSezione::AzioneChange() { AzzeraVerifica(); }
void TSchedaSezione::PoloChange() { AzzeraRisultati(); }
// The ductility data enter both the single check and the combinations, so both are emptied.
void TSchedaSezione::DuttilitaChange() {
    AzzeraVerifica();
    AzzeraCombinazioni();
}

void TSchedaSezione::Button_OpzioniNTCSezioneClick() {
    Form_OpzioniNTC.Confermato = false;
    finestre->MostraOpzioniNTC(Form_OpzioniNTC);
    // Closing the dialog without confirming keeps the results. Once confirmed, the options change
    // the design strengths and strains, so the results go and the caption is written again.
    if (!Form_OpzioniNTC.Confermato) return;
    AzzeraRisultati();
    AbilitaMateriali();
}

}  // namespace velmor
