// The "Sezione generica" tab: the grids read into a section and back, their edits with undo and
// redo, the checks and their panel, the combinations.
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

// A program without the dialog's view closes it at once: nothing changes.
void Finestre::MostraModelloSezione(TForm_ModelloSezione& dialogo) { dialogo.FormClose(); }

using sezione::Barra;
using sezione::Contorno;
using sezione::Regione;

namespace {

template <std::size_t N>
std::vector<std::string> Intestazioni(const char* const (&c)[N]) {
    return {std::begin(c), std::end(c)};
}

bool Vuota(const std::vector<CellaGriglia>& r) {
    return std::all_of(r.begin(), r.end(), [](const CellaGriglia& c) { return c.Testo.empty(); });
}

// The cells of one grid read as numbers, naming the grid, the row and the column.
struct Lettore {
    const Griglia& g;
    const char* nome;
    const Separatori& sep;

    std::string Dove(std::size_t r) const {
        return std::string("Attenzione: ") + nome + ", riga " + std::to_string(r + 1);
    }
    bool Data(std::size_t r, std::size_t c) const { return c < g.Righe[r].size() && !g.Righe[r][c].Testo.empty(); }
    double Numero(std::size_t r, std::size_t c) const {
        if (!Data(r, c)) throw ErroreCalcolo(Dove(r) + ": manca \"" + g.Colonne[c] + "\"");
        const std::string& t = g.Righe[r][c].Testo;
        try {
            const double v = LeggiNumero(t, sep);
            if (std::isfinite(v)) return v;
        } catch (const ErroreConversione&) {
        }
        throw ErroreCalcolo(Dove(r) + ", colonna \"" + g.Colonne[c] + "\": '" + t + "' non \u00e8 un numero");
    }
    // A region's or hole's number: a whole number from 1 to 1000; empty, the row above's.
    int Intero(std::size_t r, std::size_t c, int sopra) const {
        if (!Data(r, c)) return sopra;
        const double v = Numero(r, c);
        if (!(v >= 1 && v <= 1000 && v == std::floor(v)))
            throw ErroreCalcolo(Dove(r) + ", colonna \"" + g.Colonne[c] +
                                "\": deve essere un numero intero da 1 a 1000");
        return static_cast<int>(v);
    }
};

// The outlines of a grid grouped by their key, in the keys' order, each with its rows: a polygon of
// the rows' vertices, or a circle of its one row with D.
template <class K>
std::map<K, std::pair<Contorno, std::vector<std::size_t>>> Contorni(const Lettore& l,
                                                                   const std::vector<std::pair<K, std::size_t>>& righe,
                                                                   std::size_t cx) {
    std::map<K, std::vector<std::size_t>> gruppi;
    for (const auto& [k, r] : righe) gruppi[k].push_back(r);
    std::map<K, std::pair<Contorno, std::vector<std::size_t>>> contorni;
    for (const auto& [k, rr] : gruppi) {
        const auto cerchio = std::find_if(rr.begin(), rr.end(), [&](std::size_t r) { return l.Data(r, cx + 2); });
        if (cerchio != rr.end()) {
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
    const double d = std::sqrt(400 * area / std::numbers::pi);
    const double t = std::round(d * 1000) / 1000;
    return sezione::AreaBarra(t) == area ? t : d;
}

}  // namespace

sezione::Sezione SezioneDelleGriglie(const Griglia& regioni, const Griglia& fori, const Griglia& barre,
                                     const Separatori& sep, RigheSezione* dove) {
    sezione::Sezione s;
    RigheSezione righeSezione;
    const Lettore lr{regioni, "Regioni", sep};
    std::vector<std::pair<int, std::size_t>> righe;
    int numero = 1;
    for (std::size_t r = 0; r < regioni.Righe.size(); ++r) {
        if (Vuota(regioni.Righe[r])) continue;
        numero = lr.Intero(r, 0, numero);
        righe.push_back({numero, r});
    }
    std::map<int, std::size_t> indice;
    for (const auto& [k, c] : Contorni(lr, righe, 1)) {
        indice[k] = s.regioni.size();
        s.regioni.push_back({c.first, {}});
        righeSezione.regioni.push_back(c.second);
    }
    righeSezione.fori.resize(s.regioni.size());
    const Lettore lf{fori, "Fori", sep};
    std::vector<std::pair<std::pair<int, int>, std::size_t>> righeFori;
    int reg = 1, foro = 1;
    for (std::size_t r = 0; r < fori.Righe.size(); ++r) {
        if (Vuota(fori.Righe[r])) continue;
        const int nr = lf.Intero(r, 0, reg);
        // A new region starts counting its holes from 1.
        const int nf = lf.Intero(r, 1, nr == reg ? foro : 1);
        reg = nr;
        foro = nf;
        if (!indice.count(reg)) throw ErroreCalcolo(lf.Dove(r) + ": la regione " + std::to_string(reg) + " non esiste");
        righeFori.push_back({{reg, foro}, r});
    }
    for (const auto& [k, c] : Contorni(lf, righeFori, 2)) {
        s.regioni[indice.at(k.first)].fori.push_back(c.first);
        righeSezione.fori[indice.at(k.first)].push_back(c.second);
    }
    const Lettore lb{barre, "Barre", sep};
    for (std::size_t r = 0; r < barre.Righe.size(); ++r) {
        if (Vuota(barre.Righe[r])) continue;
        s.barre.push_back({lb.Numero(r, 0), lb.Numero(r, 1), sezione::AreaBarra(lb.Numero(r, 2))});
        righeSezione.barre.push_back(r);
    }
    if (dove) *dove = std::move(righeSezione);
    return s;
}

void GriglieDellaSezione(const sezione::Sezione& s, Griglia& regioni, Griglia& fori, Griglia& barre,
                         const Separatori& sep) {
    const auto E = [&](double v) { return FormaEsatta(v, sep); };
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

double PesoCombinazioneSezione(const EsitoCombinazioneSezione& e) {
    if (!e.errore.empty() || !e.slu) return std::numeric_limits<double>::infinity();
    const sezione::EsitoSLU& s = *e.slu;
    // NEd outside the domain: no resistance and no configuration.
    if (!s.N_entro || (!s.MRdx && !s.governante && !s.verificata)) return std::numeric_limits<double>::max();
    if (s.rapporto) return *s.rapporto;
    return s.verificata ? -1.0 : std::numeric_limits<double>::max() / 2;
}

std::optional<std::size_t> GovernanteSezione(const std::vector<EsitoCombinazioneSezione>& righe) {
    std::optional<std::size_t> g;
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
    AbilitaMateriali();
    Aggiorna();
    casoIniziale = JsonCasoSezione(Caso());
}

void TSchedaSezione::AzioniIniziali() {
    for (Edit* e : {&Edit_NEdSez, &Edit_MEdxSez, &Edit_MEdySez, &Edit_NSez, &Edit_MxSez, &Edit_MySez}) e->Text = N62(0);
    Edit_nSezione.Text = FormaGenerale(CasoSezione().n, sep);
}

void TSchedaSezione::Ricomincia() {
    Form_OpzioniNTC.Ricomincia();
    Form_ModelloSezione = TForm_ModelloSezione(*dialoghi, sep);
    BloccoDuttilita = TBloccoDuttilita(sep);
    ComboBox_DisegnoSezione.Seleziona(0);
    for (Griglia* g : {&Griglia_Regioni, &Griglia_Fori, &Griglia_Barre, &Griglia_Combinazioni}) {
        g->Riga = -1;
        g->Colonna = 0;
        g->Evento = {};
    }
    preso.reset();
    ImpostaCaso(LeggiCasoSezione(casoIniziale));
    AzioniIniziali();
}

ntc::MaterialiNTC TSchedaSezione::Materiali() const {
    return ntc::MaterialiDa(ComboBox_ClasseSezione.Text, ComboBox_AcciaioSezione.Text, Form_OpzioniNTC.Opzioni());
}

// ---- Grids, undo and redo ----------------------------------------------------------------------

TSchedaSezione::StatoGriglie TSchedaSezione::Griglie() const {
    return {Griglia_Regioni.Testi(), Griglia_Fori.Testi(), Griglia_Barre.Testi()};
}

void TSchedaSezione::Ripristina(const StatoGriglie& s) {
    Griglia_Regioni.Imposta(s.regioni);
    Griglia_Fori.Imposta(s.fori);
    Griglia_Barre.Imposta(s.barre);
}

void TSchedaSezione::Registra(const StatoGriglie& prima) {
    if (prima == Griglie()) return;
    annullabili.push_back(prima);
    // A long session keeps its last 500 edits, and of a large section as many as a million cells hold.
    std::size_t tenute = 0;
    std::size_t primo = annullabili.size();
    while (primo > 0 && annullabili.size() - primo < 500 && tenute + annullabili[primo - 1].Celle() <= 1000000)
        tenute += annullabili[--primo].Celle();
    if (primo == annullabili.size()) --primo;  // the last edit always
    annullabili.erase(annullabili.begin(), annullabili.begin() + static_cast<std::ptrdiff_t>(primo));
    ripetibili.clear();
    AbilitaAnnulla();
}

void TSchedaSezione::AbilitaAnnulla() {
    Button_Annulla.Enabled = !annullabili.empty();
    Button_Ripeti.Enabled = !ripetibili.empty();
}

void TSchedaSezione::Button_AnnullaClick() {
    if (annullabili.empty()) return;
    ripetibili.push_back(Griglie());
    Ripristina(annullabili.back());
    annullabili.pop_back();
    AbilitaAnnulla();
    AzzeraRisultati();
    Aggiorna();
}

void TSchedaSezione::Button_RipetiClick() {
    if (ripetibili.empty()) return;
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
    g.Evento = {};
    const int n = static_cast<int>(g.Righe.size());
    switch (e.tipo) {
        case EventoGriglia::Tipo::Cella:
            if (e.riga < 0 || e.riga >= n || !g.Modificabile(e.colonna) ||
                e.colonna >= static_cast<int>(g.Righe[static_cast<std::size_t>(e.riga)].size()))
                return false;
            if (g.Righe[static_cast<std::size_t>(e.riga)][static_cast<std::size_t>(e.colonna)].Testo == e.testo)
                return false;
            g.Righe[static_cast<std::size_t>(e.riga)][static_cast<std::size_t>(e.colonna)].Testo = e.testo;
            g.Riga = e.riga;
            g.Colonna = e.colonna;
            break;
        case EventoGriglia::Tipo::Inserisci: {
            if (!g.Enabled) return false;
            const int dove = e.riga >= 0 && e.riga < n ? e.riga + 1 : n;
            g.Righe.insert(g.Righe.begin() + dove, g.RigaVuota());
            g.Riga = dove;
            break;
        }
        case EventoGriglia::Tipo::Elimina:
            if (!g.Enabled || e.riga < 0 || e.riga >= n) return false;
            g.Righe.erase(g.Righe.begin() + e.riga);
            g.Riga = std::min(e.riga, n - 2);
            break;
        case EventoGriglia::Tipo::Incolla: {
            if (!g.Enabled) return false;
            const std::vector<RigaBlocco> righe = LeggiBlocco(e.testo, formato, sep);
            if (righe.empty()) return false;
            for (const RigaBlocco& r : righe) {
                std::vector<CellaGriglia> v = g.RigaVuota();
                for (std::size_t c = 0; c < r.celle.size() && c < v.size(); ++c) v[c].Testo = r.celle[c];
                g.Righe.push_back(std::move(v));
                riempi(g.Righe.back(), r, g.Righe.size());
            }
            g.Riga = static_cast<int>(g.Righe.size()) - 1;
            break;
        }
        case EventoGriglia::Tipo::Seleziona:
            g.Riga = e.riga;
            g.Colonna = e.colonna;
            return false;
        case EventoGriglia::Tipo::Nessuno:
        case EventoGriglia::Tipo::Annulla:
        case EventoGriglia::Tipo::Ripeti:
            return false;
    }
    ++g.Versione;
    return true;
}

}  // namespace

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
    const StatoGriglie prima = Griglie();
    bool cambiata = false;
    try {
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

void TSchedaSezione::Griglia_CombinazioniEvento() {
    static const FormatoBlocco formato{Intestazioni(ColonneCombinazioniSezione),
                                       {{0, 1, 2, 3}, {1, 2, 3}},
                                       {0},
                                       "4 (Nome, NEd, MEdx, MEdy) o 3 (NEd, MEdx, MEdy)"};
    bool cambiata = false;
    try {
        cambiata = ApplicaEvento(Griglia_Combinazioni, formato, sep,
                                 [](std::vector<CellaGriglia>& v, const RigaBlocco& r, std::size_t n) {
                                     if (!r.date[0]) v[0].Testo = "C" + std::to_string(n);
                                 });
    } catch (const ErroreBlocco& e) {
        dialoghi->Avviso(e.what());
        return;
    }
    if (!cambiata) return;
    // The rows changed: the results of every row go.
    combinazioni.clear();
    governante.reset();
    righeCombinazioni.clear();
    esitoGovernante.reset();
    MostraCombinazioni();
}

void TSchedaSezione::SostituisciSezione(const sezione::Sezione& s) {
    const StatoGriglie prima = Griglie();
    GriglieDellaSezione(s, Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep);
    Registra(prima);
    AzzeraRisultati();
    Aggiorna();
}

void TSchedaSezione::Button_DallaSchedaPTFClick() {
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
    const double xm = larghezza / 2;
    if (z.Asup > 0) s.barre.push_back({xm, H - z.Csup, z.Asup});
    if (z.Ainf > 0) s.barre.push_back({xm, z.Cinf, z.Ainf});
    if (z.forma == FormaSezione::Circolare && z.Acir > 0) {
        const int n = 36;
        const double d = std::sqrt(400 * z.Acir / n / std::numbers::pi);
        for (Barra b : sezione::BarreCerchio({H / 2, H / 2}, H / 2 - z.Ccir, n, d)) {
            b.area = z.Acir / n;
            s.barre.push_back(b);
        }
    }
    SostituisciSezione(s);
}

void TSchedaSezione::Button_ModelloSezioneClick() {
    Form_ModelloSezione.Confermato = false;
    finestre->MostraModelloSezione(Form_ModelloSezione);
    // Cancelled: the section stands.
    if (!Form_ModelloSezione.Confermato) return;
    SostituisciSezione(Form_ModelloSezione.Sezione());
}

// ---- Materials and actions ---------------------------------------------------------------------

void TSchedaSezione::AbilitaMateriali() {
    const bool ta = ComboBox_NormativaSezione.Text == NormativaTASezione;
    ComboBox_ClasseTA.Enabled = ta;
    ComboBox_AcciaioTA.Enabled = ta;
    ComboBox_CombinazioneSLESezione.Enabled = !ta;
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
void TSchedaSezione::AzioneChange() { AzzeraVerifica(); }
void TSchedaSezione::PoloChange() { AzzeraRisultati(); }

void TSchedaSezione::Button_OpzioniNTCSezioneClick() {
    Form_OpzioniNTC.Confermato = false;
    finestre->MostraOpzioniNTC(Form_OpzioniNTC);
    if (!Form_OpzioniNTC.Confermato) return;
    AzzeraRisultati();
    AbilitaMateriali();
}

// ---- The case ----------------------------------------------------------------------------------

namespace {

// The block's data as the case's object keeps them (the core's outline of a case opened, when no
// size is typed), checked as the case's reader checks them.
DuttilitaSezione DuttilitaDelBlocco(const ntc::DatiDuttilita& d, const std::optional<sezione::Contorno>& nucleo) {
    DuttilitaSezione s;
    s.q0 = d.q0;
    s.T1 = d.T1;
    s.TC = d.TC;
    s.sigma2 = d.sigma2;
    s.staffe = d.staffe;
    s.b0 = d.b0;
    s.h0 = d.h0;
    s.D0 = d.D0;
    s.punti = d.punti;
    if (s.Confinato() && !s.b0 && !s.h0 && !s.D0) s.nucleo = nucleo;
    try {
        return LeggiDuttilitaSezione(JsonDuttilitaSezione(s));
    } catch (const ErroreCaso& e) {
        throw ErroreCalcolo(std::string("Attenzione: Duttilit\u00e0: ") + e.what());
    }
}

ntc::DatiDuttilita DatiDelCaso(const DuttilitaSezione& s) {
    ntc::DatiDuttilita d;
    d.q0 = s.q0;
    d.T1 = s.T1;
    d.TC = s.TC;
    d.sigma2 = s.sigma2;
    d.staffe = s.staffe;
    d.b0 = s.b0;
    d.h0 = s.h0;
    d.D0 = s.D0;
    d.punti = s.punti;
    return d;
}

}  // namespace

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
        if (azione && (t.empty() || t == "-")) return 0.0;
        try {
            const double v = LeggiNumero(t, sep);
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
        if (Edit_x0Sez.Text.empty() || Edit_y0Sez.Text.empty())
            throw ErroreCalcolo("Attenzione: il polo dei momenti vuole x0 e y0 (entrambi vuoti: il baricentro G)");
        c.PuntoRiferimento = sezione::Punto{numero("x0", Edit_x0Sez.Text, false), numero("y0", Edit_y0Sez.Text, false)};
    }
    c.slu = c.sle = true;
    c.Normativa = ComboBox_NormativaSezione.Text;
    c.Classe = ComboBox_ClasseTA.Text;
    c.Acciaio = ComboBox_AcciaioTA.Text;
    c.CombinazioneSLE = ComboBox_CombinazioneSLESezione.Text;
    const Lettore l{Griglia_Combinazioni, "Combinazioni", sep};
    for (std::size_t r = 0; r < Griglia_Combinazioni.Righe.size(); ++r) {
        const auto& v = Griglia_Combinazioni.Righe[r];
        if (std::all_of(v.begin(), v.begin() + ColonneIngressoCombinazioniSezione,
                        [](const CellaGriglia& k) { return k.Testo.empty(); }))
            continue;
        CombinazioneSezione k;
        k.Nome = v[0].Testo;
        // An empty action reads as zero.
        double* azioni[] = {&k.NEd, &k.MEdx, &k.MEdy};
        for (std::size_t i = 0; i < 3; ++i) *azioni[i] = l.Data(r, i + 1) ? l.Numero(r, i + 1) : 0.0;
        c.Combinazioni.push_back(std::move(k));
    }
    if (conDuttilita && BloccoDuttilita.Attivo()) c.Duttilita = DuttilitaDelBlocco(BloccoDuttilita.Dati(), nucleoCaso);
    return c;
}

void TSchedaSezione::ImpostaCaso(const CasoSezione& c) {
    GriglieDellaSezione(c.sezione, Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep);
    annullabili.clear();
    ripetibili.clear();
    AbilitaAnnulla();
    const auto scegli = [](ComboBox& b, const std::string& t) {
        const auto it = std::find(b.Items.begin(), b.Items.end(), t);
        if (it != b.Items.end()) b.Seleziona(static_cast<int>(it - b.Items.begin()));
    };
    scegli(ComboBox_ClasseSezione, c.ClasseNTC);
    scegli(ComboBox_AcciaioSezione, c.AcciaioNTC);
    scegli(ComboBox_NormativaSezione, c.Normativa);
    scegli(ComboBox_ClasseTA, c.Classe);
    scegli(ComboBox_AcciaioTA, c.Acciaio);
    scegli(ComboBox_CombinazioneSLESezione, c.CombinazioneSLE);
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
    Edit_x0Sez.Text = c.PuntoRiferimento ? E(c.PuntoRiferimento->x) : "";
    Edit_y0Sez.Text = c.PuntoRiferimento ? E(c.PuntoRiferimento->y) : "";
    std::vector<std::vector<std::string>> k;
    for (const CombinazioneSezione& r : c.Combinazioni) k.push_back({r.Nome, E(r.NEd), E(r.MEdx), E(r.MEdy)});
    Griglia_Combinazioni.Imposta(k);
    if (c.Duttilita) {
        BloccoDuttilita.Imposta(DatiDelCaso(*c.Duttilita));
        nucleoCaso = c.Duttilita->nucleo;
    } else {
        BloccoDuttilita.CheckBox_Duttilita.Checked = false;
        BloccoDuttilita.Azzera();
        nucleoCaso.reset();
    }
    combinazioni.clear();
    governante.reset();
    righeCombinazioni.clear();
    esitoGovernante.reset();
    MostraCombinazioni();
    AbilitaMateriali();
    AzzeraRisultati();
    Aggiorna();
}

std::optional<nlohmann::json> TSchedaSezione::JsonCaso() const {
    nlohmann::json j;
    try {
        j = JsonCasoSezione(Caso());
    } catch (const ErroreCalcolo& e) {
        throw ErroreCaso("SezioneGenerica", e.what());
    }
    if (j == casoIniziale) return std::nullopt;
    return j;
}

// ---- Checks ------------------------------------------------------------------------------------

void TSchedaSezione::Button_VerificaSezioneClick() {
    principale->UltimoEsito = EsitoComando::Nessuno;
    AzzeraVerifica();
    RisultatoSezione r;
    VerificaSezione& v = r.verifica;
    try {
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
    v.materialiTensioni = c.Normativa == NormativaTASezione
                              ? "Rck " + c.Classe + ", " + c.Acciaio
                              : v.materiali.classe + ", " + v.materiali.acciaio + ", " + c.CombinazioneSLE;
    std::optional<sezione::SLUSezione> slu;
    try {
        slu.emplace(sezione::Prepara(v.sezione, true), v.materiali, c.PuntoRiferimento);
        v.slu = slu->Verifica(c.NEd, c.MEdx, c.MEdy, true, true, true, sep);
        v.messaggi.insert(v.messaggi.end(), v.slu->messaggi.begin(), v.slu->messaggi.end());
    } catch (const ErroreCalcolo& e) {
        slu.reset();
        v.erroreSLU = e.what();
        v.messaggi.push_back(v.erroreSLU);
    }
    // The curve in the plane of the moment, as velmor-cli sezione makes it.
    BloccoDuttilita.Calcola(
        [&](const ntc::DatiDuttilita& d) {
            r.caso.Duttilita = DuttilitaDelBlocco(d, nucleoCaso);
            if (!slu) throw ErroreCalcolo(v.erroreSLU);
            return DuttilitaGenerica(*slu, v.materiali, *r.caso.Duttilita).Esito(c.NEd, c.MEdx, c.MEdy);
        },
        v.conDuttilita, v.datiDuttilita, v.duttilita, v.erroreDuttilita);
    if (v.duttilita) v.messaggi.insert(v.messaggi.end(), v.duttilita->curva.messaggi.begin(), v.duttilita->curva.messaggi.end());
    else if (v.conDuttilita && slu) v.messaggi.push_back(v.erroreDuttilita);
    try {
        const sezione::Integratore in(v.sezione);
        v.sle = sezione::ElasticaFessurata(in, c.n, c.N, c.Mx, c.My, c.PuntoRiferimento);
        const LimitiTensioni l = LimitiSezione(c);
        v.sigma_c_lim = l.sigma_c;
        v.sigma_s_lim = l.sigma_s;
        const std::vector<std::string> m = SuperamentiTensioni(*v.sle, v.sigma_c_lim, v.sigma_s_lim, sep);
        v.sleVerificata = m.empty();
        v.messaggi.insert(v.messaggi.end(), m.begin(), m.end());
    } catch (const ErroreCalcolo& e) {
        v.sle.reset();
        v.erroreSLE = e.what();
        v.messaggi.push_back(v.erroreSLE);
    }
    risultato = std::move(r);
    MostraRisultati();
    Disegna();
    Button_StampaSezione.Enabled = true;
    principale->UltimoEsito = EsitoComando::Completato;
    std::string avviso;
    for (const std::string& m : risultato->verifica.messaggi) avviso += (avviso.empty() ? "" : "\n") + m;
    if (!avviso.empty()) dialoghi->Avviso(avviso);
}

void TSchedaSezione::Button_VerificaTutteSezioneClick() {
    principale->UltimoEsito = EsitoComando::Nessuno;
    combinazioni.clear();
    governante.reset();
    righeCombinazioni.clear();
    esitoGovernante.reset();
    MostraCombinazioni();
    CasoSezione c;
    sezione::Sezione preparata;
    try {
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
    try {
        slu.emplace(preparata, Materiali(), c.PuntoRiferimento);
    } catch (const ErroreCalcolo& e) {
        errore = e.what();
    }
    for (const CombinazioneSezione& k : c.Combinazioni) {
        EsitoCombinazioneSezione e;
        e.errore = errore;
        if (slu) {
            try {
                e.slu = slu->Verifica(k.NEd, k.MEdx, k.MEdy, false, false, false, sep);
            } catch (const ErroreCalcolo& x) {
                e.errore = x.what();
            }
        }
        combinazioni.push_back(std::move(e));
    }
    governante = GovernanteSezione(combinazioni);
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

void TSchedaSezione::MostraCombinazioni() {
    Griglia& g = Griglia_Combinazioni;
    for (std::size_t i = 0; i < g.Righe.size(); ++i) {
        auto& v = g.Righe[i];
        for (CellaGriglia& k : v) {
            k.Color = ColoreCampo::Finestra;
            k.Grassetto = false;
        }
        for (std::size_t c = ColonneIngressoCombinazioniSezione; c < v.size(); ++c) v[c].Testo.clear();
    }
    Label_GovernanteSezione.Caption.clear();
    // Rows the results belong to, in their order (empty rows were left out of the check).
    std::size_t k = 0;
    for (std::size_t i = 0; i < g.Righe.size() && k < combinazioni.size(); ++i) {
        auto& v = g.Righe[i];
        if (std::all_of(v.begin(), v.begin() + ColonneIngressoCombinazioniSezione,
                        [](const CellaGriglia& x) { return x.Testo.empty(); }))
            continue;
        const EsitoCombinazioneSezione& e = combinazioni[k];
        const bool gov = governante && *governante == k;
        for (CellaGriglia& x : v) x.Grassetto = gov;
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
        v[7].Testo = !s.N_entro ? "NEd fuori dominio" : s.verificata ? "Verificata" : "Non verificata";
        for (std::size_t c = 4; c < 8; ++c) v[c].Color = s.verificata ? ColoreCampo::Finestra : ColoreCampo::Rosso;
        if (gov)
            Label_GovernanteSezione.Caption =
                "Combinazione governante: " + v[0].Testo + (s.rapporto ? " (MEd/MRd = " + N62(*s.rapporto) + ")" : "");
    }
    ++g.Versione;
}

// ---- Panel and refresh -------------------------------------------------------------------------

namespace {

void Nessuno(Edit& r) {
    r.Text = "--";
    r.Enabled = false;
}

void Rosso(Edit& r, bool fuori) { r.Color = fuori ? ColoreCampo::Rosso : ColoreCampo::Finestra; }

}  // namespace

void TSchedaSezione::MostraRisultati() {
    const VerificaSezione& r = risultato->verifica;
    BloccoDuttilita.Mostra(r.conDuttilita, r.NEd, r.duttilita, r.erroreDuttilita);
    const VerificaSezione& c = r;
    if (!r.slu) {
        for (Edit* q : RigheSLU()) Nessuno(*q);
        Edit_EsitoSez.Text = r.erroreSLU;
        Edit_EsitoSez.Enabled = true;
        Rosso(Edit_EsitoSez, true);
    } else {
        const sezione::EsitoSLU& e = *r.slu;
        const bool senzaAzioni = c.NEd == 0 && c.MEdx == 0 && c.MEdy == 0;
        Edit_NRdMinSez.Text = N62(e.NRd_min);
        Edit_NRdMaxSez.Text = N62(e.NRd_max);
        Rosso(Edit_NRdMinSez, c.NEd < e.NRd_min);
        Rosso(Edit_NRdMaxSez, c.NEd > e.NRd_max);
        const auto facoltativo = [&](Edit& q, const std::optional<double>& v) {
            if (v && std::isfinite(*v))
                q.Text = N62(*v);
            else
                Nessuno(q);
        };
        facoltativo(Edit_MRdxSez, e.MRdx);
        facoltativo(Edit_MRdySez, e.MRdy);
        facoltativo(Edit_RapportoSez, e.rapporto);
        for (Edit* q : {&Edit_MRdxSez, &Edit_MRdySez, &Edit_RapportoSez}) Rosso(*q, !senzaAzioni && !e.verificata);
        if (e.governante) {
            const sezione::ConfigurazioneUltima& g = *e.governante;
            Edit_AngoloAsseSez.Text = N62(AngoloAsseNeutro(g));
            facoltativo(Edit_DistanzaAsseSez, DistanzaAsseNeutro(g));
            Edit_xSez.Text = N62(g.x);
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
    Rosso(Edit_SigmaCSez, e.sigma_c_max > r.sigma_c_lim);
    const auto barra = [&](Edit& q, int i) {
        if (i < 0) return Nessuno(q);
        const double s = e.sigma_s[static_cast<std::size_t>(i)];
        q.Text = N62(s);
        q.Hint = "barra " + std::to_string(i + 1);
        Rosso(q, r.sigma_s_lim && std::fabs(s) > *r.sigma_s_lim);
    };
    barra(Edit_SigmaSMinSez, e.barra_tesa);
    barra(Edit_SigmaSMaxSez, e.barra_compressa);
    Edit_LimitiTensioniSez.Text = N62(r.sigma_c_lim) + " / " + (r.sigma_s_lim ? N62(*r.sigma_s_lim) : "--");
    Edit_EsitoTensioniSez.Text = senzaAzioni ? NessunaAzione : r.sleVerificata ? "Verificata" : "Non verificata";
    Rosso(Edit_EsitoTensioniSez, !senzaAzioni && !r.sleVerificata);
}

void TSchedaSezione::AzzeraRisultati() {
    // The combinations' results belong to the section and materials too.
    if (!combinazioni.empty()) {
        combinazioni.clear();
        governante.reset();
        MostraCombinazioni();
    }
    AzzeraVerifica();
}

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
                punti.push_back({k.MEdx, k.MEdy, combinazioni[i].slu && combinazioni[i].slu->verificata, k.Nome});
            }
            DisegnaContornoMxMy(area, slu ? *slu : vuoto, NEd, MEdx, MEdy, punti,
                                governante ? static_cast<int>(*governante) : -1, sep);
            scala = {};
            break;
        }
        case 2:
            DisegnaMeridiano(area, slu ? *slu : vuoto, NEd, MEdx, MEdy, sep);
            scala = {};
            break;
        default:
            scala = DisegnaSezioneGenerica(area, s, v && v->slu ? &*v->slu : nullptr, v && v->sle ? &*v->sle : nullptr,
                                           sep);
            break;
    }
}

// ---- The mouse on the drawing ------------------------------------------------------------------

void TSchedaSezione::PaintBox_SezioneMouseDown(int x, int y) {
    preso.reset();
    if (ComboBox_DisegnoSezione.ItemIndex > 0 || !(scala.scala > 0)) return;
    try {
        preso = ElementoSotto(scala, SezioneDelleGriglie(Griglia_Regioni, Griglia_Fori, Griglia_Barre, sep), x, y);
    } catch (const ErroreCalcolo&) {
    }
}

void TSchedaSezione::PaintBox_SezioneMouseUp(int x, int y) {
    if (!preso) return;
    const ElementoSezione e = *preso;
    preso.reset();
    const std::optional<sezione::Punto> p = scala.InCm(x, y);
    RigheSezione righe;
    try {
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
        if (e.foro < 0) {
            g = &Griglia_Regioni;
            v = &righe.regioni[r];
            cx = 1;
        } else if (indice(e.foro, righe.fori[r].size())) {
            g = &Griglia_Fori;
            v = &righe.fori[r][static_cast<std::size_t>(e.foro)];
            cx = 2;
        }
        if (!v || !indice(e.vertice, v->size())) return;
        riga = (*v)[static_cast<std::size_t>(e.vertice)];
    }
    if (!g) return;
    // To the millimetre, as a drawing to scale can place it.
    const auto testo = [&](double cm) { return FormaGenerale(std::round(cm * 10) / 10 + 0.0, sep); };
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
    if (ElementoSotto(scala, s, x, y)) return;
    const std::optional<sezione::Punto> p = scala.InCm(x, y);
    if (!p) return;
    const auto testo = [&](double cm) { return FormaGenerale(std::round(cm * 10) / 10 + 0.0, sep); };
    std::string diametro = "16";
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
    Griglia_Barre.Righe.push_back(std::move(v));
    Griglia_Barre.Riga = static_cast<int>(Griglia_Barre.Righe.size()) - 1;
    ++Griglia_Barre.Versione;
    Registra(prima);
    AzzeraRisultati();
    Aggiorna();
}

// ---- Report ------------------------------------------------------------------------------------

void TSchedaSezione::Button_StampaSezioneClick() {
    if (!risultato) return;
    NuovaVoce(relazione, principale->Stato, principale->Form_DatiOutput.Intestazione);
    ScriviVerificaSezione(relazione, principale->Stato, risultato->verifica, sep);
    for (VerificaRiepilogo& v : VerificheDi(principale->Stato.NumVerifica, risultato->verifica,
                                            principale->Form_DatiOutput.Intestazione.Elemento, sep))
        relazione->Riepilogo.push_back(std::move(v));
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
