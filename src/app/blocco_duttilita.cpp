// The NTC 2018 tab's "Duttilità" block: inputs, the curve, its fields and chart, its case object.
#include "app/blocco_duttilita.h"

#include "core/progetto/area_barre.h"
#include "core/stato/errori.h"
#include "graphics/canvas.h"
#include "graphics/curvatura_disegno.h"

#include <cmath>
#include <deque>
#include <map>

namespace velmor {

namespace {

// Runs the ductility block of a tab, from the typed inputs to the results and the chart. Dati
// turns the fields into numbers, Calcola hands them to a curve function supplied by the tab and
// keeps either the outcome or the error text, and Mostra writes that into the read-only fields and
// stores the curve in curva_ for Disegna. A change of input goes through Azzera, which drops the
// curve and the results together, so that the two stay in step. The second half builds the table
// that binds each control to its name, place and handler, one table per panel and suffix.
std::string Manca(const char* nome) {
    return std::string("Attenzione: Duttilit\u00e0: manca il valore di ") + nome;
}

}  // namespace

TBloccoDuttilita::TBloccoDuttilita(const Separatori& sep) : sep_(sep) {
    // The order matters: the item indexes 0, 1 and 2 are what AggiornaStato, Dati and Imposta take
    // as none, assigned σ2 and stirrups.
    ComboBox_Confinamento.Riempi({ConfinamentoNessuno, ConfinamentoSigma2, ConfinamentoStaffe}, 0);
    for (Edit* e : Risultati()) e->ReadOnly = true;
    Edit_NEdDuttilita.ReadOnly = true;
    Edit_DiamStaffeDuttilita.Text = "8";
    Edit_PassoDuttilita.Text = "10";
    Edit_BracciX.Text = Edit_BracciY.Text = "2";
    // With choice 0 selected this turns off the confinement fields, the stirrup defaults just
    // written included.
    AggiornaStato();
}

// Sets only which fields are enabled, from the confinement's choice. The text of a disabled field
// is kept and comes back into use when its choice is selected again; meanwhile Dati does not read
// it.
void TBloccoDuttilita::AggiornaStato() {
    const bool sigma2 = ComboBox_Confinamento.ItemIndex == 1, staffe = ComboBox_Confinamento.ItemIndex == 2;
    Edit_Sigma2.Enabled = sigma2;
    for (Edit* e : {&Edit_DiamStaffeDuttilita, &Edit_PassoDuttilita, &Edit_BracciX, &Edit_BracciY, &Edit_DistanzeBarre})
        e->Enabled = staffe;
    for (Edit* e : {&Edit_b0, &Edit_h0, &Edit_D0}) e->Enabled = sigma2 || staffe;
}

void TBloccoDuttilita::CheckBox_DuttilitaClick() { Azzera(); }

void TBloccoDuttilita::ComboBox_ConfinamentoChange() {
    AggiornaStato();
    Azzera();
}

void TBloccoDuttilita::DatoChange() { Azzera(); }

// Reads the fields in a fixed order and stops at the first fault, which leaves as an
// ErroreCalcolo, the one type Calcola catches.
ntc::DatiDuttilita TBloccoDuttilita::Dati() const {
    ntc::DatiDuttilita d;
    // No field shows the number of points: it is the one last given to Imposta, or 100.
    d.punti = punti_;
    // Only spaces count as blank; a field holding anything else goes to the number reader.
    const auto vuoto = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    // A text that is not a number names its field.
    const auto leggi = [&](const std::string& t, const char* nome, bool intero) {
        try {
            return intero ? static_cast<double>(LeggiIntero(t)) : LeggiNumero(t, sep_);
        } catch (const ErroreConversione&) {
            throw ErroreCalcolo(std::string("Attenzione: Duttilit\u00e0: il campo \"") + nome +
                                "\" non contiene un numero" + (intero ? " intero" : "") + ": '" + t + "'");
        }
    };
    // For optional fields: a blank one gives nullopt, while a text that cannot be read still
    // throws.
    const auto numero = [&](const Edit& e, const char* nome) -> std::optional<double> {
        if (vuoto(e.Text)) return std::nullopt;
        return leggi(e.Text, nome, false);
    };
    const auto richiesto = [&](const Edit& e, const char* nome, bool intero = false) {
        if (vuoto(e.Text)) throw ErroreCalcolo(Manca(nome));
        return leggi(e.Text, nome, intero);
    };
    d.q0 = numero(Edit_q0, "q0");
    d.T1 = numero(Edit_T1, "T1");
    d.TC = numero(Edit_TC, "TC");
    // Counts the demand's values given: 0 means no demand and 3 a full one. With q0 and T1 but no
    // TC the count is 2, and the data are refused.
    const int domanda = static_cast<int>(d.q0.has_value()) + d.T1.has_value() + d.TC.has_value();
    if (domanda != 0 && domanda != 3)
        throw ErroreCalcolo("Attenzione: Duttilit\u00e0: la duttilit\u00e0 richiesta vuole insieme q0, T1 e TC");
    const int scelta = ComboBox_Confinamento.ItemIndex;
    if (scelta == 1) d.sigma2 = richiesto(Edit_Sigma2, "\u03c32");
    if (scelta == 2) {
        sezione::Staffe s;
        s.diametro = richiesto(Edit_DiamStaffeDuttilita, "\u00d8 staffe");
        s.passo = richiesto(Edit_PassoDuttilita, "Passo");
        // leggi returns a double for whole numbers too, hence the cast back to int.
        s.bracci_x = static_cast<int>(richiesto(Edit_BracciX, "Bracci x", true));
        s.bracci_y = static_cast<int>(richiesto(Edit_BracciY, "Bracci y", true));
        // The distances between the restrained bars, separated by semicolons.
        const std::string& t = Edit_DistanzeBarre.Text;
        // Cuts the text at each semicolon, the last piece ending at the text's end. "20; 15;"
        // gives 20, 15 and an empty piece, which is skipped; then i passes the size and the loop
        // ends. A wholly blank field leaves the list empty.
        for (std::size_t i = 0; i <= t.size();) {
            const std::size_t j = std::min(t.find(';', i), t.size());
            const std::string pezzo = t.substr(i, j - i);
            if (!vuoto(pezzo)) s.distanze_barre.push_back(leggi(pezzo, "bi", false));
            i = j + 1;
        }
        d.staffe = s;
    }
    // Asked once sigma2 and staffe have been filled in. The core's dimensions are optional, so a
    // blank one stays nullopt instead of stopping the calculation.
    if (d.Confinato()) {
        d.b0 = numero(Edit_b0, "b0");
        d.h0 = numero(Edit_h0, "h0");
        d.D0 = numero(Edit_D0, "D0");
    }
    return d;
}

// The reverse of Dati: what it writes, Dati can read back, with the same separators.
void TBloccoDuttilita::Imposta(const ntc::DatiDuttilita& d) {
    CheckBox_Duttilita.Checked = true;
    punti_ = d.punti;
    // A missing value clears its field, so nothing from an earlier case is left there.
    const auto testo = [&](Edit& e, const std::optional<double>& v) { e.Text = v ? FormaEsatta(*v, sep_) : ""; };
    testo(Edit_q0, d.q0);
    testo(Edit_T1, d.T1);
    testo(Edit_TC, d.TC);
    // If the data hold both, σ2 wins over the stirrups.
    ComboBox_Confinamento.Seleziona(d.sigma2 ? 1 : d.staffe ? 2 : 0);
    testo(Edit_Sigma2, d.sigma2);
    // Without stirrups in the data their five fields keep the text they have; Dati ignores it
    // unless the stirrups are chosen.
    if (d.staffe) {
        Edit_DiamStaffeDuttilita.Text = FormaEsatta(d.staffe->diametro, sep_);
        Edit_PassoDuttilita.Text = FormaEsatta(d.staffe->passo, sep_);
        Edit_BracciX.Text = std::to_string(d.staffe->bracci_x);
        Edit_BracciY.Text = std::to_string(d.staffe->bracci_y);
        std::string b;
        // Joined with the semicolon that Dati splits on; the space after it is for reading.
        for (const double v : d.staffe->distanze_barre) b += (b.empty() ? "" : "; ") + FormaEsatta(v, sep_);
        Edit_DistanzeBarre.Text = b;
    }
    testo(Edit_b0, d.b0);
    testo(Edit_h0, d.h0);
    testo(Edit_D0, d.D0);
    // Must follow the choice made above, since the enabled fields depend on ItemIndex.
    AggiornaStato();
    Azzera();
}

// esito and errore are cleared before anything else, so a block that is off leaves neither behind;
// dati is then left as it was. If Dati throws, dati also keeps its old value, whereas if the curve
// throws it already holds the new inputs. An exception other than ErroreCalcolo passes through to
// the caller.
void TBloccoDuttilita::Calcola(const Curva& curva, bool& attivo, ntc::DatiDuttilita& dati,
                               std::optional<ntc::EsitoDuttilita>& esito, std::string& errore) const {
    attivo = Attivo();
    esito.reset();
    errore.clear();
    if (!attivo) return;
    try {
        dati = Dati();
        esito = curva(dati);
    } catch (const ErroreCalcolo& e) {
        errore = e.what();
    }
}

// The section, materials, NEd and MEd in v must be set before this call, as the curve is made from
// them at once.
void TBloccoDuttilita::Calcola(VerificaNTC& v) const {
    Calcola([&](const ntc::DatiDuttilita& d) { return ntc::DuttilitaNTC(v.sezione, v.materiali, v.NEd, v.MEd, d); },
            v.conDuttilita, v.datiDuttilita, v.duttilita, v.erroreDuttilita);
}

void TBloccoDuttilita::Mostra(bool attivo, double NEd, const std::optional<ntc::EsitoDuttilita>& esito,
                              const std::string& errore) {
    // Starts from clean fields: this undoes the red colour and the disabled state left by an
    // earlier result, and drops the old curve, so the early returns below leave no curve to draw.
    Azzera();
    if (!attivo) return;
    const auto N = [&](double x, int d) { return FormaRaggruppata(x, 6, d, sep_); };
    Edit_NEdDuttilita.Text = N(NEd, 2);
    const auto nessuno = [](Edit& r) {
        r.Text = "--";
        r.Enabled = false;
    };
    const auto rosso = [](Edit& r, bool fuori) { r.Color = fuori ? ColoreCampo::Rosso : ColoreCampo::Finestra; };
    if (!esito) {
        // The verdict field is among the results too, so it is first dashed and disabled, then
        // enabled again to carry the reason in red.
        for (Edit* r : Risultati()) nessuno(*r);
        Edit_EsitoDuttilita.Text = errore;
        Edit_EsitoDuttilita.Enabled = true;
        rosso(Edit_EsitoDuttilita, true);
        return;
    }
    const ntc::EsitoDuttilita& e = *esito;
    const sezione::CurvaMomentoCurvatura& c = e.curva;
    // A value that is absent or not finite shows as "--" in a disabled field.
    const auto facoltativo = [&](Edit& r, const std::optional<double>& x, double scala, int d) {
        if (x && std::isfinite(*x)) r.Text = N(*x * scala, d);
        else nessuno(r);
    };
    // Curvatures are multiplied by 100 for the fields labelled 1/m: 0.00012 is shown as 0.012. The
    // moments go in unscaled.
    Edit_ChiYdPrimo.Text = N(100 * c.chi_yd_primo, 5);
    Edit_MYdPrimo.Text = N(c.M_yd_primo, 2);
    facoltativo(Edit_MRdDuttilita, c.MRd, 1, 2);
    facoltativo(Edit_ChiYd, c.chi_yd, 100, 5);
    Edit_ChiU.Text = N(100 * c.chi_u, 5);
    facoltativo(Edit_Mu, c.mu, 1, 2);
    facoltativo(Edit_MuDom, e.mu_dom, 1, 2);
    Edit_FineCurva.Text = sezione::TestoFine(c.fine);
    // verificata has three states; an empty one means there was no verdict and does not count as a
    // failure.
    const bool fallita = e.verificata && !*e.verificata;
    // The order decides: without a ductility mu there is nothing to compare, so that case comes
    // first, then a demand not given, and only then the verdict.
    Edit_EsitoDuttilita.Text = !c.mu            ? "nessuna duttilit\u00e0 in curvatura"
                                     : !e.verificata  ? "duttilit\u00e0 richiesta non assegnata"
                                     : *e.verificata ? "Verificata"
                                                      : "Non verificata";
    // Red marks a failed check or a missing mu; a demand not given stays in the normal colour.
    rosso(Edit_Mu, fallita || !c.mu);
    rosso(Edit_EsitoDuttilita, fallita || !c.mu);
    curva_ = c;
}

void TBloccoDuttilita::Azzera() {
    curva_.reset();
    // NEd is not in Risultati(), so it is emptied on its own.
    Edit_NEdDuttilita.Text.clear();
    for (Edit* r : Risultati()) {
        r->Text.clear();
        // Mostra disables fields without a value; they must be enabled again for the next result.
        r->Enabled = true;
        r->Color = ColoreCampo::Finestra;
    }
}

void TBloccoDuttilita::Disegna(Canvas& area) const {
    // With no curve stored an empty one is passed, so the drawing function is called either way.
    DisegnaMomentoCurvatura(area, curva_ ? *curva_ : sezione::CurvaMomentoCurvatura{}, sep_);
}

// ---- The table of controls -----------------------------------------------------------------------

namespace {

using B = TBloccoDuttilita;
using R = RigaControllo<B>;

// The rows' names, with the suffix of the tab the table is made for (none for the NTC tab's).
std::string suffisso;
// A deque, because adding at its end does not move the strings already there: the c_str() pointers
// given out by Nome stay valid. In a vector, growth could move them.
std::deque<std::string> nomi;  // the suffixed names, kept for the tables' lifetime
// Without a suffix the literal itself is returned. With coda "Gen", "Edit_b0" becomes
// "Edit_b0Gen", stored in nomi.
const char* Nome(const char* n) {
    if (suffisso.empty()) return n;
    return nomi.emplace_back(std::string(n) + suffisso).c_str();
}
const char* gruppo = "GroupBox_Duttilita";  // the group's name in the table being made
const char* Gruppo() { return gruppo; }

R Etichetta(const char* nome, Label B::*m, Posto p) {
    return {{.nome = Nome(nome), .genere = Genere::Etichetta, .padre = Gruppo(), .posto = p}, m};
}
// campo: the field's name in a message. The case keeps the block's inputs in an object of its own
// ("Duttilita"), read and written whole, so no row has a key of the case.
R Campo(const char* nome, Edit B::*m, Posto p, const char* campo) {
    // DatoChange makes an edit of the field empty the results, and gives LegaBloccoDuttilita a
    // handler to which it adds the tab's own step.
    return {{.nome = Nome(nome), .genere = Genere::Campo, .padre = Gruppo(), .posto = p, .campo = campo}, m, &B::DatoChange};
}
// No handler and no field name for messages: results are written by Mostra, not typed, so
// LegaBloccoDuttilita leaves these rows as they are.
R Risultato(const char* nome, Edit B::*m, Posto p) {
    return {{.nome = Nome(nome), .genere = Genere::Campo, .padre = Gruppo(), .posto = p}, m};
}

Tabella<B> Crea(const char* colonna) {
    // Must come before the rows are built, since each one inside the group takes its parent's name
    // from Gruppo().
    gruppo = Nome("GroupBox_Duttilita");
    Tabella<B> t{
        // A block of a tab's results column: its group lies in the column's panel.
        {{.nome = Gruppo(), .genere = Genere::Gruppo, .padre = colonna,
          .posto = {0, 0, 280, AltezzaBloccoDuttilita}},
         &B::GroupBox_Duttilita,
         nullptr,
         nullptr,
         &B::Altezza},
        {{.nome = Nome("CheckBox_Duttilita"), .genere = Genere::Casella, .padre = Gruppo(), .posto = {8, 19, 264, 17}},
         &B::CheckBox_Duttilita,
         &B::CheckBox_DuttilitaClick},
        Etichetta("Label_NEdDuttilita", &B::Label_NEdDuttilita, {8, 40, 40, 21}),
        Risultato("Edit_NEdDuttilita", &B::Edit_NEdDuttilita, {50, 40, 80, 21}),
        Etichetta("Label_UdMNEdDuttilita", &B::Label_UdMNEdDuttilita, {134, 40, 140, 21}),
        Etichetta("Label_Confinamento", &B::Label_Confinamento, {8, 64, 90, 21}),
        {{.nome = Nome("ComboBox_Confinamento"), .genere = Genere::Elenco, .padre = Gruppo(), .posto = {100, 64, 132, 21}},
         &B::ComboBox_Confinamento,
         &B::ComboBox_ConfinamentoChange},
        Etichetta("Label_Sigma2", &B::Label_Sigma2, {8, 88, 50, 21}),
        Campo("Edit_Sigma2", &B::Edit_Sigma2, {60, 88, 50, 21}, "σ2 (Duttilità)"),
        Etichetta("Label_UdMSigma2", &B::Label_UdMSigma2, {114, 88, 50, 21}),
        Etichetta("Label_DiamStaffeDuttilita", &B::Label_DiamStaffeDuttilita, {8, 112, 50, 21}),
        Campo("Edit_DiamStaffeDuttilita", &B::Edit_DiamStaffeDuttilita, {60, 112, 50, 21}, "Ø staffe (Duttilità)"),
        Etichetta("Label_UdMDiamStaffeDuttilita", &B::Label_UdMDiamStaffeDuttilita, {114, 112, 24, 21}),
        Etichetta("Label_PassoDuttilita", &B::Label_PassoDuttilita, {140, 112, 40, 21}),
        Campo("Edit_PassoDuttilita", &B::Edit_PassoDuttilita, {182, 112, 50, 21}, "Passo (Duttilità)"),
        Etichetta("Label_UdMPassoDuttilita", &B::Label_UdMPassoDuttilita, {236, 112, 30, 21}),
        Etichetta("Label_BracciX", &B::Label_BracciX, {8, 136, 50, 21}),
        Campo("Edit_BracciX", &B::Edit_BracciX, {60, 136, 50, 21}, "Bracci x (Duttilità)"),
        Etichetta("Label_BracciY", &B::Label_BracciY, {140, 136, 40, 21}),
        Campo("Edit_BracciY", &B::Edit_BracciY, {182, 136, 50, 21}, "Bracci y (Duttilità)"),
        Etichetta("Label_DistanzeBarre", &B::Label_DistanzeBarre, {8, 160, 50, 21}),
        Campo("Edit_DistanzeBarre", &B::Edit_DistanzeBarre, {60, 160, 172, 21}, "bi (Duttilità)"),
        Etichetta("Label_UdMDistanzeBarre", &B::Label_UdMDistanzeBarre, {236, 160, 30, 21}),
        Etichetta("Label_b0", &B::Label_b0, {8, 184, 20, 21}),
        Campo("Edit_b0", &B::Edit_b0, {30, 184, 50, 21}, "b0 (Duttilità)"),
        Etichetta("Label_h0", &B::Label_h0, {88, 184, 20, 21}),
        Campo("Edit_h0", &B::Edit_h0, {110, 184, 50, 21}, "h0 (Duttilità)"),
        Etichetta("Label_D0", &B::Label_D0, {168, 184, 20, 21}),
        Campo("Edit_D0", &B::Edit_D0, {190, 184, 50, 21}, "D0 (Duttilità)"),
        Etichetta("Label_UdMNucleo", &B::Label_UdMNucleo, {244, 184, 30, 21}),
        Etichetta("Label_q0", &B::Label_q0, {8, 208, 20, 21}),
        Campo("Edit_q0", &B::Edit_q0, {30, 208, 50, 21}, "q0 (Duttilità)"),
        Etichetta("Label_T1", &B::Label_T1, {88, 208, 20, 21}),
        Campo("Edit_T1", &B::Edit_T1, {110, 208, 50, 21}, "T1 (Duttilità)"),
        Etichetta("Label_TC", &B::Label_TC, {168, 208, 20, 21}),
        Campo("Edit_TC", &B::Edit_TC, {190, 208, 50, 21}, "TC (Duttilità)"),
        Etichetta("Label_UdMPeriodi", &B::Label_UdMPeriodi, {244, 208, 30, 21}),
    };
    // The results: caption, field, unit; the curve's end and the verdict are sentences.
    const std::vector<R> risultati{
        Etichetta("Label_ChiYdPrimo", &B::Label_ChiYdPrimo, {8, 236, 122, 21}),
        Risultato("Edit_ChiYdPrimo", &B::Edit_ChiYdPrimo, {132, 236, 96, 21}),
        Etichetta("Label_UdMChiYdPrimo", &B::Label_UdMChiYdPrimo, {233, 236, 44, 21}),
        Etichetta("Label_MYdPrimo", &B::Label_MYdPrimo, {8, 260, 122, 21}),
        Risultato("Edit_MYdPrimo", &B::Edit_MYdPrimo, {132, 260, 96, 21}),
        Etichetta("Label_UdMMYdPrimo", &B::Label_UdMMYdPrimo, {233, 260, 44, 21}),
        Etichetta("Label_MRdDuttilita", &B::Label_MRdDuttilita, {8, 284, 122, 21}),
        Risultato("Edit_MRdDuttilita", &B::Edit_MRdDuttilita, {132, 284, 96, 21}),
        Etichetta("Label_UdMMRdDuttilita", &B::Label_UdMMRdDuttilita, {233, 284, 44, 21}),
        Etichetta("Label_ChiYd", &B::Label_ChiYd, {8, 308, 122, 21}),
        Risultato("Edit_ChiYd", &B::Edit_ChiYd, {132, 308, 96, 21}),
        Etichetta("Label_UdMChiYd", &B::Label_UdMChiYd, {233, 308, 44, 21}),
        Etichetta("Label_ChiU", &B::Label_ChiU, {8, 332, 122, 21}),
        Risultato("Edit_ChiU", &B::Edit_ChiU, {132, 332, 96, 21}),
        Etichetta("Label_UdMChiU", &B::Label_UdMChiU, {233, 332, 44, 21}),
        Etichetta("Label_Mu", &B::Label_Mu, {8, 356, 122, 21}),
        Risultato("Edit_Mu", &B::Edit_Mu, {132, 356, 96, 21}),
        Etichetta("Label_UdMMu", &B::Label_UdMMu, {233, 356, 44, 21}),
        Etichetta("Label_MuDom", &B::Label_MuDom, {8, 380, 122, 21}),
        Risultato("Edit_MuDom", &B::Edit_MuDom, {132, 380, 96, 21}),
        Etichetta("Label_UdMMuDom", &B::Label_UdMMuDom, {233, 380, 44, 21}),
        Etichetta("Label_FineCurva", &B::Label_FineCurva, {8, 404, 70, 21}),
        Risultato("Edit_FineCurva", &B::Edit_FineCurva, {80, 404, 192, 21}),
        Etichetta("Label_EsitoDuttilita", &B::Label_EsitoDuttilita, {8, 428, 70, 21}),
        Risultato("Edit_EsitoDuttilita", &B::Edit_EsitoDuttilita, {80, 428, 192, 21}),
    };
    // The results follow the inputs because the order of the rows is the tab order.
    t.insert(t.end(), risultati.begin(), risultati.end());
    // The chart ends at 454 + 170 = 624, inside the group's open height of 632; a change to one
    // needs a look at the other.
    t.push_back({{.nome = Nome("PaintBox_Duttilita"), .genere = Genere::Disegno, .padre = Gruppo(), .posto = {8, 454, 264, 170}},
                 {},
                 nullptr,
                 &B::Disegna});
    return t;
}

}  // namespace

// The reference returned stays valid when other tables are added, since a std::map does not move
// its elements.
const Tabella<TBloccoDuttilita>& TabellaBloccoDuttilita(const char* colonna, const char* coda) {
    // One table for each panel and suffix, made once.
    static std::map<std::pair<std::string, std::string>, Tabella<TBloccoDuttilita>> tabelle;
    // Keyed by the text, not by the pointers, so equal names from different places find the same
    // table.
    const std::pair<std::string, std::string> chiave{colonna, coda};
    auto it = tabelle.find(chiave);
    if (it == tabelle.end()) {
        // Nome reads suffisso while Crea runs, so it is set just before and cleared just after;
        // left set, it would carry over into names made later.
        suffisso = coda;
        it = tabelle.emplace(chiave, Crea(colonna)).first;
        suffisso.clear();
    }
    return it->second;
}

}  // namespace velmor
