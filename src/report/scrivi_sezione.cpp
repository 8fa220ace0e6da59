// The generic section's report entry: data, bars, materials, actions, ultimate check, stresses.
#include "report/scrivi_sezione.h"

#include "report/scrivi_ntc.h"

#include "report/voce.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor {

using voce::Rientro;
using voce::Voce;

// Turns the direction ψ of the strain gradient into the slope of the axis from x, in degrees,
// within (−90, 90]. The axis is a line without direction, so half a turn changes nothing: ψ = 120°
// gives −120, then 60.
double AngoloAsseNeutro(const sezione::ConfigurazioneUltima& c) {
    // The axis runs across u = (sin ψ, cos ψ): along (cos ψ, −sin ψ).
    double gradi = -c.psi * 180 / std::numbers::pi;
    // One half turn either way is enough as long as ψ lies from −270° up to, but not including,
    // 270°. Testing <= here sends −90 to 90, so a vertical axis has a single value.
    if (gradi <= -90) gradi += 180;
    if (gradi > 90) gradi -= 180;
    return gradi;
}

// Signed distance from the origin of the strain plane, which the report calls G, to the line of
// zero strain. With eps0 = 0.001 and curvatures 0.00003 and 0.00004 the gradient is 0.00005 and
// the result −20 cm.
std::optional<double> DistanzaAsseNeutro(const sezione::ConfigurazioneUltima& c) {
    const double k = std::hypot(c.piano.chix, c.piano.chiy);
    // With no curvature the strain is uniform and there is no axis to place. The negated test also
    // catches a NaN.
    if (!(k > 0)) return std::nullopt;
    return -c.piano.eps0 / k;
}

// Returns at most two warnings, concrete first, and an empty list when no limit is exceeded. A
// stress equal to its limit raises no warning.
std::vector<std::string> SuperamentiTensioni(const sezione::EsitoElastico& e, double sigma_c_lim,
                                             const std::optional<double>& sigma_s_lim, const Separatori& sep) {
    std::vector<std::string> m;
    double sMax = 0;
    // Taking absolute values makes tension and compression count alike. Without bars the maximum
    // stays 0.
    for (double s : e.sigma_s) sMax = std::max(sMax, std::fabs(s));
    if (e.sigma_c_max > sigma_c_lim)
        m.push_back("Attenzione: \u03c3c,max = " + FormaRaggruppata(e.sigma_c_max, 6, 2, sep) +
                    " N/mm\u00b2 supera il limite di " + FormaRaggruppata(sigma_c_lim, 6, 2, sep) + " N/mm\u00b2");
    // The steel limit is optional; when it is missing the steel stress is not compared.
    if (sigma_s_lim && sMax > *sigma_s_lim)
        m.push_back("Attenzione: |\u03c3s|,max = " + FormaRaggruppata(sMax, 6, 2, sep) +
                    " N/mm\u00b2 supera il limite di " + FormaRaggruppata(*sigma_s_lim, 6, 2, sep) + " N/mm\u00b2");
    return m;
}

// Writes the entry in the order data, ultimate check, stresses, ductility. Results are read from v
// and not computed again, so v.proprieta must belong to the same section as v.sezione. The state
// supplies the entry number.
void ScriviVerificaSezione(Relazione& relazione, const TStatoCalcolo& stato, const VerificaSezione& v,
                           const Separatori& sep) {
    Voce w(relazione, sep);
    const ntc::MaterialiNTC& m = v.materiali;
    const sezione::Proprieta& p = v.proprieta;
    const std::string nmm = " N/mm\u00b2";
    const ColoreTesto rosso = colori_testo::Rosso, nero = colori_testo::Nero;
    relazione.ImpostaFont(FontRelazione);
    relazione.ImpostaDimensione(10);

    w.NuovaRiga();
    w.Titolo("VERIFICA n\u00b0" + std::to_string(stato.NumVerifica) + " - Sezione generica NTC 2018");
    w.NuovaRiga();

    // Section.
    w.Titolo("Geometria della sezione");
    // Regions are numbered from 1 and each is followed by its holes, whose numbers start again in
    // the next region.
    for (std::size_t i = 0; i < v.sezione.regioni.size(); ++i) {
        const sezione::Regione& r = v.sezione.regioni[i];
        const auto contorno = [&](const sezione::Contorno& c, const std::string& nome) {
            // A circle has no vertices to list: centre and diameter, twice the radius, describe it
            // and the lambda returns.
            if (!c.EPoligono()) {
                w.Messaggio(nome + ": cerchio di centro (" + w.N(c.centro.x) + "; " + w.N(c.centro.y) +
                                ") cm e diametro " + w.N(2 * c.raggio) + " cm",
                            nero);
                return;
            }
            std::string t = nome + ": poligono di " + std::to_string(c.vertici.size()) + " vertici (cm):";
            w.Messaggio(t, nero);
            for (std::size_t k = 0; k < c.vertici.size(); ++k)
                w.Messaggio(
                    Rientro + std::to_string(k + 1) + "  (" + w.N(c.vertici[k].x) + "; " + w.N(c.vertici[k].y) + ")",
                    nero);
        };
        contorno(r.contorno, "Regione " + std::to_string(i + 1));
        for (std::size_t j = 0; j < r.fori.size(); ++j)
            contorno(r.fori[j], "  Foro " + std::to_string(j + 1) + " della regione " + std::to_string(i + 1));
    }
    w.Valore("Area del calcestruzzo", "Ac", w.N(p.A) + " cm\u00b2");
    w.Valore("Baricentro del calcestruzzo", "G", "(" + w.N(p.xG) + "; " + w.N(p.yG) + ") cm");
    w.Valore("Momenti d'inerzia baricentrici", "Ixx", w.N(p.Ixx, 6, 0) + " cm\u2074");
    w.Valore(Rientro, "Iyy", w.N(p.Iyy, 6, 0) + " cm\u2074");
    w.Valore(Rientro, "Ixy", w.N(p.Ixy, 6, 0) + " cm\u2074");
    w.NuovaRiga();

    w.Titolo("Armatura della sezione");
    // Summed while the bars are listed, so the total agrees with the rows above it; with no bars
    // it is 0.
    double As = 0;
    for (std::size_t i = 0; i < v.sezione.barre.size(); ++i) {
        const sezione::Barra& b = v.sezione.barre[i];
        As += b.area;
        // The diameter is derived from the area, in cm², as that of the equivalent round bar in
        // mm: 100 · A = π · Ø² / 4, so Ø = √(400 · A / π). An area of 2.01 cm² gives 16.0 mm.
        w.Messaggio("Barra " + std::to_string(i + 1) + ": (" + w.N(b.x) + "; " + w.N(b.y) + ") cm, \u00d8 " +
                        w.N(std::sqrt(400 * b.area / std::numbers::pi), 4, 1) + " mm, A = " + w.N(b.area) + " cm\u00b2",
                    nero);
    }
    w.Valore("Area totale dell'armatura", "As", w.N(As) + " cm\u00b2");
    w.NuovaRiga();

    w.Titolo("Materiali");
    w.Valore("Calcestruzzo    -     Classe", "", m.classe);
    w.Valore(Rientro + "Resistenza di calcolo", "fcd", w.N(m.fcd) + nmm);
    w.Valore(Rientro + "Deformazione di picco", "\u03b5c2", w.Millesimi(m.eps_c2));
    w.Valore(Rientro + "Deformazione ultima", "\u03b5cu", w.Millesimi(m.eps_cu));
    w.Valore("Acciaio         -     Tipo", "", m.acciaio);
    w.Valore(Rientro + "Resistenza di calcolo", "fyd", w.N(m.fyd) + nmm);
    w.Valore(Rientro + "Deformazione ultima di calcolo", "\u03b5ud", w.Millesimi(m.eps_ud));
    w.NuovaRiga();

    // Both the ultimate actions and the stress check name this point in their headings. Without a
    // chosen pole the moments are about the centroid G.
    const std::string polo = v.riferimento ? "al polo (" + w.N(v.riferimento->x) + "; " + w.N(v.riferimento->y) + ") cm"
                                           : std::string("a G");
    w.Titolo("Azioni di calcolo SLU (momenti attorno " + polo + ")");
    w.Valore("Sforzo normale (positivo se di compressione)", "NEd", w.N(v.NEd) + "  kN");
    w.Valore("Momento (positivo se comprime y > yG)", "MEdx", w.N(v.MEdx) + " kNm");
    w.Valore("Momento (positivo se comprime x > xG)", "MEdy", w.N(v.MEdy) + " kNm");
    w.NuovaRiga();

    w.Titolo("Verifica SLU a pressoflessione deviata");
    if (!v.slu) {
        w.Messaggio(v.erroreSLU, rosso);
        w.Valore("Esito della verifica", "", "NON ESEGUITA", rosso);
    } else {
        const sezione::EsitoSLU& e = *v.slu;
        // With all actions zero there is no verdict, so nothing tied to this flag turns red even
        // if e.verificata is false.
        const bool fallita = !v.SLUSenzaAzioni() && !e.verificata;
        // The two axial limits are coloured by their own comparison with NEd, so the report shows
        // which side was passed independently of the verdict.
        w.Valore("Sforzo normale resistente minimo", "NRd,min", w.N(e.NRd_min) + "  kN",
                 v.NEd < e.NRd_min ? rosso : nero);
        w.Valore("Sforzo normale resistente massimo", "NRd,max", w.N(e.NRd_max) + "  kN",
                 v.NEd > e.NRd_max ? rosso : nero);
        // The resisting moments and the ratio are optional and each row is skipped when its value
        // is missing; those present share the verdict's colour.
        if (e.MRdx) w.Valore("Momento resistente lungo MEd", "MRdx", w.N(*e.MRdx) + " kNm", fallita ? rosso : nero);
        if (e.MRdy) w.Valore(Rientro, "MRdy", w.N(*e.MRdy) + " kNm", fallita ? rosso : nero);
        if (e.rapporto) w.Valore("Rapporto", "MEd/MRd", w.N(*e.rapporto), fallita ? rosso : nero);
        if (e.governante) {
            const sezione::ConfigurazioneUltima& g = *e.governante;
            w.Valore("Asse neutro: angolo dall'asse x", "", w.N(AngoloAsseNeutro(g)) + " \u00b0");
            // The row is left out when the strain is uniform and DistanzaAsseNeutro returns
            // nothing.
            if (const auto d = DistanzaAsseNeutro(g)) w.Valore(Rientro + "distanza da G", "", w.N(*d) + " cm");
            w.Valore(Rientro + "profondit\u00e0", "x", w.N(g.x) + " cm");
            w.Valore("Deformazione del calcestruzzo", "\u03b5c", w.Millesimi(g.eps_c));
            // The index counts from 0, while the list of bars above counts from 1; adding 1 makes
            // the two agree.
            w.Valore("Deformazione della barra " + std::to_string(g.barra_tesa + 1), "\u03b5s min",
                     w.Millesimi(g.eps_s_min));
            w.Valore("Deformazione della barra " + std::to_string(g.barra_compressa + 1), "\u03b5s max",
                     w.Millesimi(g.eps_s_max));
            w.Valore("Limite raggiunto", "", g.limite == sezione::Limite::Calcestruzzo ? "calcestruzzo" : "acciaio");
        }
        // The simplified check is coloured by its own outcome and does not enter the verdict
        // written below. With α = 1, moment ratios of 0.5 and 0.4 give 0.9.
        if (e.semplificata) {
            const sezione::Semplificata& s = *e.semplificata;
            w.Valore("Verifica semplificata [4.1.19]", "\u03b1", w.N(s.alfa));
            w.Valore(Rientro + "(MEdx/MRdx)^\u03b1 + (MEdy/MRdy)^\u03b1", "", w.N(s.valore, 6, 3),
                     !v.SLUSenzaAzioni() && !s.verificata ? rosso : nero);
        }
        // The case without actions is tested before e.verificata, so it wins over either outcome.
        w.Valore("Esito della verifica", "",
                 v.SLUSenzaAzioni() ? "NESSUNA AZIONE"
                 : e.verificata     ? "VERIFICATA"
                                    : "NON VERIFICATA",
                 fallita ? rosso : nero);
    }
    w.NuovaRiga();

    // This check has its own actions N, Mx and My, separate from the ultimate ones, but the same
    // pole.
    w.Titolo("Verifica delle tensioni (" + v.normativa + "; momenti attorno " + polo + ")");
    w.Valore("Materiali / combinazione", "", v.materialiTensioni);
    w.Valore("Coefficiente di omogeneizzazione", "n", w.N(v.n));
    w.Valore("Sforzo normale (positivo se di compressione)", "N", w.N(v.N) + "  kN");
    w.Valore("Momento (positivo se comprime y > yG)", "Mx", w.N(v.Mx) + " kNm");
    w.Valore("Momento (positivo se comprime x > xG)", "My", w.N(v.My) + " kNm");
    if (!v.sle) {
        w.Messaggio(v.erroreSLE, rosso);
        w.Valore("Esito della verifica", "", "NON ESEGUITA", rosso);
    } else {
        const sezione::EsitoElastico& e = *v.sle;
        // The same strict comparison as in SuperamentiTensioni, so the red value and the warning
        // go together.
        w.Valore("Tensione massima nel calcestruzzo", "\u03c3c,max", w.N(e.sigma_c_max) + nmm,
                 e.sigma_c_max > v.sigma_c_lim ? rosso : nero);
        w.Valore(Rientro + "limite", "\u03c3c,lim", w.N(v.sigma_c_lim) + nmm);
        // A negative index means there is no such bar and skips the row; it must be caught before
        // the cast to an unsigned index. The stress is printed with its sign but compared by
        // absolute value, and without a steel limit it stays black.
        const auto barra = [&](int i, const char* testo) {
            if (i < 0) return;
            const double s = e.sigma_s[static_cast<std::size_t>(i)];
            w.Valore(std::string(testo) + " (barra " + std::to_string(i + 1) + ")", "\u03c3s", w.N(s) + nmm,
                     v.sigma_s_lim && std::fabs(s) > *v.sigma_s_lim ? rosso : nero);
        };
        barra(e.barra_tesa, "Tensione massima di trazione");
        barra(e.barra_compressa, "Tensione massima di compressione");
        if (v.sigma_s_lim) w.Valore(Rientro + "limite", "\u03c3s,lim", w.N(*v.sigma_s_lim) + nmm);
        // The outcome is v.sleVerificata as the caller set it; it is not worked out from the
        // colours above.
        w.Valore("Esito della verifica", "",
                 v.SLESenzaAzioni() ? "NESSUNA AZIONE"
                 : v.sleVerificata  ? "VERIFICATA"
                                    : "NON VERIFICATA",
                 !v.SLESenzaAzioni() && !v.sleVerificata ? rosso : nero);
    }
    // The block is shared with the NTC entry. The last argument tells it whether hoops were given,
    // and so whether to write their ratios.
    if (v.conDuttilita) ScriviDuttilita(w, v.duttilita, v.erroreDuttilita, v.datiDuttilita.staffe.has_value());
}

}  // namespace velmor
