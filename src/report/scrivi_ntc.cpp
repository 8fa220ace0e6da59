// The NTC 2018 report entry: materials, section, actions, bending with axial force, shear, crack
// control, verdicts.
#include "report/scrivi_ntc.h"

#include "report/colonne.h"
#include "report/comandi.h"
#include "report/scrivi_verifica.h"
#include "report/voce.h"

#include <cmath>
#include <string_view>

namespace velmor {

namespace {

using voce::Rientro;
using voce::Voce;

constexpr ColoreTesto Rosso = colori_testo::Rosso, Nero = colori_testo::Nero;
const std::string Nmm = " N/mm\u00b2";

void ScriviFlessione(Voce& w, const VerificaNTC& v) {
    const ntc::SezioneNTC& z = v.sezione;
    const ntc::EsitoFlessioneNTC& e = v.flessione;
    const bool cerchio = z.forma == FormaSezione::Circolare;
    const std::string nmm = " N/mm\u00b2";
    const ColoreTesto rosso = colori_testo::Rosso, nero = colori_testo::Nero;
    w.Valore("Sforzo normale resistente minimo", "NRd,min", w.N(e.NRd_min) + "  kN", v.NEd < e.NRd_min ? rosso : nero);
    w.Valore("Sforzo normale resistente massimo", "NRd,max", w.N(e.NRd_max) + "  kN", v.NEd > e.NRd_max ? rosso : nero);
    if (e.governante && e.MRd) {
        const ntc::ConfigurazioneUltima& g = *e.governante;
        const ColoreTesto esito = e.verificata ? nero : rosso;
        w.Valore("Momento resistente", "MRd", w.N(*e.MRd) + " kNm", esito);
        if (e.rapporto) w.Valore("Rapporto tra momento di calcolo e resistente", "MEd/MRd", w.N(*e.rapporto), esito);
        w.Valore("Asse neutro (distanza dal bordo compresso)", "x", w.N(g.x) + "   cm");
        w.Valore("Profondit\u00e0 relativa dell'asse neutro", "x/d", w.N(g.d > 0 ? g.x / g.d : NAN, 6, 3));
        w.Valore("Deformazione calcestruzzo bordo superiore", "\u03b5c,sup", w.Millesimi(g.piano.eps_sup));
        w.Valore("Deformazione calcestruzzo bordo inferiore", "\u03b5c,inf", w.Millesimi(g.piano.eps_inf));
        const bool sup = z.Asup != 0 || (cerchio && z.Acir != 0);
        const bool inf = z.Ainf != 0 || (cerchio && z.Acir != 0);
        if (sup) w.Valore("Deformazione acciaio superiore", "\u03b5s,sup", w.Millesimi(g.eps_s_sup));
        if (inf) w.Valore("Deformazione acciaio inferiore", "\u03b5s,inf", w.Millesimi(g.eps_s_inf));
        if (sup) w.Valore("Tensione acciaio superiore", "\u03c3s,sup", w.N(g.sigma_s_sup) + nmm);
        if (inf) w.Valore("Tensione acciaio inferiore", "\u03c3s,inf", w.N(g.sigma_s_inf) + nmm);
        w.Valore("Limite che governa la rottura", "",
                 g.limite == ntc::Limite::Calcestruzzo ? "calcestruzzo" : "acciaio");
    } else if (!e.messaggio.empty()) {
        w.Messaggio(e.messaggio, rosso);
    }
    if (v.FlessioneSenzaAzioni()) w.Valore("Esito della verifica", "", NessunaAzione);
    else w.Valore("Esito della verifica", "", e.verificata ? "VERIFICATA" : "NON VERIFICATA", e.verificata ? nero : rosso);
}

void ScriviTaglio(Voce& w, const VerificaNTC& v) {
    if (!v.taglio && v.erroreTaglio.empty()) return;  // not run
    w.NuovaRiga();
    w.Titolo("Verifica SLU a taglio");
    const ntc::Staffe& st = v.staffe;
    if (st.passo > 0 && st.bracci != 0) {
        w.Valore("Staffe          -     Diametro", "\u00d8", w.G(st.diametro) + "   mm");
        w.Valore(Rientro + "Numero dei bracci", "", std::to_string(st.bracci));
        w.Valore(Rientro + "Passo", "s", w.G(st.passo) + "   cm");
    } else {
        w.Valore("Staffe", "", "assenti");
    }
    if (!v.taglio) {
        w.Messaggio(v.erroreTaglio, Rosso);
        w.Valore("Esito della verifica", "", "NON ESEGUITA", Rosso);
        return;
    }
    const ntc::EsitoTaglioNTC& e = *v.taglio;
    w.Valore("Altezza utile", "d", w.N(e.d) + "   cm");
    w.Valore("Larghezza dell'anima", "bw", w.N(e.bw) + "   cm");
    w.Valore("Tensione media di compressione", "\u03c3cp", w.N(e.sigma_cp) + Nmm);
    w.Valore("Resistenza senza armature a taglio", "VRd,c", w.N(e.VRdc) + "  kN");
    if (e.con_staffe) {
        const ColoreTesto esito = e.verificata ? Nero : Rosso;
        if (!e.bielle_esaurite) {
            w.Valore("Inclinazione delle bielle compresse", "cot \u03b8", w.N(e.cot_theta));
            w.Valore("Resistenza delle staffe", "VRsd", w.N(e.VRsd) + "  kN");
            w.Valore("Resistenza delle bielle compresse", "VRcd", w.N(e.VRcd) + "  kN");
        }
        w.Valore(e.decide_VRdc ? "Resistenza a taglio (decide VRd,c)" : "Resistenza a taglio con le staffe", "VRd",
                 w.N(e.VRd) + "  kN", esito);
        w.Valore("Rapporto tra taglio di calcolo e resistente", "VEd/VRd", w.N(e.rapporto), esito);
    }
    if (!e.nota.empty()) w.Messaggio(e.nota, Nero);
    if (!e.motivo_VRd.empty()) w.Messaggio(e.motivo_VRd, Nero);
    if (!e.messaggio.empty()) w.Messaggio(e.messaggio, Rosso);
    w.Valore("Armature a taglio", "", e.armature_necessarie ? "necessarie" : "non necessarie");
    if (v.TaglioSenzaAzioni()) w.Valore("Esito della verifica", "", NessunaAzione);
    else w.Valore("Esito della verifica", "", e.verificata ? "VERIFICATA" : "NON VERIFICATA", e.verificata ? Nero : Rosso);
}

void ScriviFessurazione(Voce& w, const VerificaNTC& v) {
    if (!v.fessurazione && v.erroreFessurazione.empty()) return;  // not run
    w.NuovaRiga();
    w.Titolo("Verifica SLE di fessurazione");
    const ntc::DatiFessurazione& s = v.sle;
    w.Valore("Combinazione", "", std::string(ntc::Didascalia(s.combinazione)));
    w.Valore("Ambiente", "", std::string(ntc::Didascalia(s.ambiente)));
    w.Valore("Momento flettente della combinazione", "M", w.N(s.M) + " kNm");
    w.Valore("Sforzo normale della combinazione", "N", w.N(s.N) + "  kN");
    w.Valore("Diametro delle barre tese", "\u00d8", w.G(s.diametro) + "   mm");
    if (!v.fessurazione) {
        w.Messaggio(v.erroreFessurazione, Rosso);
        w.Valore("Esito della verifica", "", "NON ESEGUITA", Rosso);
        return;
    }
    const ntc::EsitoFessurazioneNTC& e = *v.fessurazione;
    w.Valore("Coefficiente di omogeneizzazione", "n", w.N(s.n));
    w.Valore("Massima trazione nella sezione interamente reagente", "\u03c3t", w.N(e.sigma_t) + Nmm);
    w.Valore("Resistenza a trazione di riferimento", "fctm/1,2", w.N(e.fctm_12) + Nmm);
    w.Valore("Momento di prima fessurazione", "Mcr", w.N(e.Mcr) + " kNm");
    w.Valore("Sezione fessurata", "", e.fessurata ? "s\u00ec" : "no");
    auto facoltativo = [&](std::string_view testo, std::string_view simbolo, const std::optional<double>& x,
                           double scala, int d, const std::string& udm) {
        if (x) w.Valore(testo, simbolo, w.N(*x * scala, 6, d) + udm);
    };
    facoltativo("Tensione nell'armatura tesa", "\u03c3s", e.sigma_s, 1, 2, Nmm);
    facoltativo("Asse neutro (distanza dal bordo opposto a quello teso)", "x", e.x, 1, 2, "   cm");
    facoltativo("Altezza efficace in trazione", "hc,eff", e.h_c_eff, 1, 2, "   cm");
    facoltativo("Rapporto d'armatura efficace", "\u03c1eff", e.rho_eff, 1, 4, "");
    facoltativo("Distanza massima tra le fessure", "sr,max", e.sr_max, 1, 1, "   mm");
    facoltativo("Deformazione media acciaio meno calcestruzzo", "\u03b5sm\u2212\u03b5cm", e.eps_sm_cm, 1000, 3,
                " \u2030");
    if (!e.nota.empty()) w.Messaggio(e.nota, Nero);
    w.Valore("Ampiezza di calcolo delle fessure", "wk", w.N(e.wk, 6, 3) + "   mm", e.wk > e.w_lim ? Rosso : Nero);
    w.Valore("Ampiezza limite", "wlim", w.N(e.w_lim, 6, 3) + "   mm");
    if (v.FessurazioneSenzaAzioni()) w.Valore("Esito della verifica", "", NessunaAzione);
    else w.Valore("Esito della verifica", "", e.verificata ? "VERIFICATA" : "NON VERIFICATA", e.verificata ? Nero : Rosso);
}

}  // namespace

void ScriviDuttilita(Voce& w, const std::optional<ntc::EsitoDuttilita>& esito, const std::string& errore, bool staffe) {
    w.NuovaRiga();
    w.Titolo("Duttilità in curvatura (curva momento-curvatura a NEd)");
    if (!esito) {
        w.Messaggio(errore, Rosso);
        w.Valore("Esito della verifica", "", "NON ESEGUITA", Rosso);
        return;
    }
    const ntc::EsitoDuttilita& e = *esito;
    const sezione::CurvaMomentoCurvatura& c = e.curva;
    const auto chi = [&](double x) { return w.N(100 * x, 6, 5) + "  1/m"; };
    if (e.confinamento) {
        const sezione::Confinamento& k = *e.confinamento;
        if (e.nucleo.circolare) w.Valore("Nucleo confinato: diametro fra gli assi delle staffe", "D0", w.G(e.nucleo.D0) + " cm");
        else {
            w.Valore("Nucleo confinato: larghezza fra gli assi delle staffe", "b0", w.G(e.nucleo.b0) + " cm");
            w.Valore(Rientro + "altezza fra gli assi delle staffe", "h0", w.G(e.nucleo.h0) + " cm");
        }
        if (staffe) {
            w.Valore(Rientro + "rapporto volumetrico delle staffe", "ρw", w.N(k.rho_w, 6, 5));
            w.Valore(Rientro + "coefficienti di efficacia", "αn, αs", w.N(k.alfa_n, 4, 3) + "; " + w.N(k.alfa_s, 4, 3));
        }
        w.Valore(Rientro + "pressione laterale efficace", "σ2", w.N(k.sigma2, 6, 3) + Nmm);
        w.Valore(Rientro + "resistenza del calcestruzzo confinato", "fck,c", w.N(k.fck_c) + Nmm);
        w.Valore(Rientro + "deformazioni del calcestruzzo confinato", "εc2,c", w.Millesimi(k.eps_c2_c));
        w.Valore(Rientro, "εcu,c", w.Millesimi(k.eps_cu_c));
    } else {
        w.Valore("Calcestruzzo", "", "non confinato");
    }
    w.Valore("Curvatura al primo snervamento", "χ'yd", chi(c.chi_yd_primo));
    w.Valore("Momento al primo snervamento", "M'yd", w.N(c.M_yd_primo) + " kNm");
    w.Valore("Momento resistente a NEd", "MRd", c.MRd ? w.N(*c.MRd) + " kNm" : std::string("--"));
    w.Valore("Curvatura di snervamento (MRd/M'yd)·χ'yd", "χyd", c.chi_yd ? chi(*c.chi_yd) : std::string("--"));
    w.Valore("Curvatura ultima", "χu", chi(c.chi_u));
    w.Valore("Fine della curva", "", sezione::TestoFine(c.fine));
    const bool fallita = (e.verificata && !*e.verificata) || !c.mu;
    w.Valore("Duttilità in curvatura", "μχ", c.mu ? w.N(*c.mu) : std::string("--"), fallita ? Rosso : Nero);
    for (const std::string& m : c.messaggi) w.Messaggio(m, Rosso);
    if (e.mu_dom) {
        w.Valore("Duttilità richiesta", "μχ,dom", w.N(*e.mu_dom));
        w.Valore("Esito della verifica", "", e.verificata && *e.verificata ? "VERIFICATA" : "NON VERIFICATA",
                 fallita ? Rosso : Nero);
    }
}


void ScriviVerificaNTC(Relazione& relazione, const TStatoCalcolo& stato, const VerificaNTC& v, const Separatori& sep) {
    Voce w(relazione, sep);
    const ntc::SezioneNTC& z = v.sezione;
    const ntc::MaterialiNTC& m = v.materiali;
    const bool cerchio = z.forma == FormaSezione::Circolare;
    const std::string nmm = " N/mm\u00b2";
    relazione.ImpostaFont(FontRelazione);
    relazione.ImpostaDimensione(10);

    w.NuovaRiga();
    w.Titolo("VERIFICA n\u00b0" + std::to_string(stato.NumVerifica) + " - Stato Limite Ultimo NTC 2018");
    w.NuovaRiga();

    // Section.
    w.Titolo("Geometria della sezione");
    w.Valore("Forma della sezione", "", std::string(ParolaForma(z.forma)));
    if (cerchio) {
        w.Valore("Diametro", "Diam", w.G(z.Diam) + " cm");
    } else {
        w.Valore("Larghezza anima", "bo", w.G(z.bo) + " cm");
        w.Valore("Altezza anima", "h", w.G(z.h) + " cm");
        if (z.forma != FormaSezione::Rettangolare) {
            w.Valore("Larghezza ala", "b", w.G(z.b) + " cm");
            w.Valore("Spessore ala", "s", w.G(z.s) + " cm");
        }
    }
    w.NuovaRiga();

    w.Titolo("Armatura della sezione");
    auto armatura = [&](std::string_view testo, std::string_view nome, double area, std::string_view nomeC, double c) {
        w.Valore(testo, nome, w.N(area, 4, 2) + " cm\u00b2");
        w.Valore(Rientro + "copriferro", nomeC, w.N(c, 4, 2) + " cm");
    };
    armatura("Armatura superiore", "Asup", z.Asup, "Csup", z.Csup);
    armatura("Armatura inferiore", "Ainf", z.Ainf, "Cinf", z.Cinf);
    if (cerchio) armatura("Armatura circonferenziale diffusa", "Acir", z.Acir, "Ccir", z.Ccir);
    w.NuovaRiga();

    // Materials and their design values.
    w.Titolo("Materiali");
    w.Valore("Calcestruzzo    -     Classe", "", m.classe);
    w.Valore(Rientro + "Resistenza caratteristica", "fck", w.N(m.fck) + nmm);
    w.Valore(Rientro + "Resistenza di calcolo", "fcd", w.N(m.fcd) + nmm);
    w.Valore(Rientro + "Resistenza media a trazione", "fctm", w.N(m.fctm) + nmm);
    w.Valore(Rientro + "Modulo elastico", "Ecm", w.N(m.Ecm, 6, 0) + nmm);
    w.Valore(Rientro + "Deformazione di picco", "\u03b5c2", w.Millesimi(m.eps_c2));
    w.Valore(Rientro + "Deformazione ultima", "\u03b5cu", w.Millesimi(m.eps_cu));
    w.Valore(Rientro + "Coefficiente parziale", "\u03b3c", w.N(m.opzioni.gamma_c));
    w.Valore(Rientro + "Coeff. effetti di lungo termine", "\u03b1cc", w.N(m.opzioni.alpha_cc));
    w.Valore("Acciaio         -     Tipo", "", m.acciaio);
    w.Valore(Rientro + "Tensione caratteristica di snervamento", "fyk", w.N(m.fyk) + nmm);
    w.Valore(Rientro + "Resistenza di calcolo", "fyd", w.N(m.fyd) + nmm);
    w.Valore(Rientro + "Modulo elastico", "Es", w.N(m.Es, 6, 0) + nmm);
    w.Valore(Rientro + "Deformazione ultima di calcolo", "\u03b5ud", w.Millesimi(m.eps_ud));
    w.Valore(Rientro + "Coefficiente parziale", "\u03b3s", w.N(m.opzioni.gamma_s));
    w.NuovaRiga();

    // Actions.
    w.Titolo("Azioni di calcolo");
    w.Valore("Momento flettente (positivo se comprime il bordo sup.)", "MEd", w.N(v.MEd) + " kNm");
    w.Valore("Sforzo normale (positivo se di compressione)", "NEd", w.N(v.NEd) + "  kN");
    w.Valore("Taglio", "VEd", w.N(v.VEd) + "  kN");
    w.NuovaRiga();

    // Ultimate limit state in bending with axial force, in shear, crack control.
    w.Titolo("Verifica SLU a pressoflessione retta");
    if (!v.erroreFlessione.empty()) {
        w.Messaggio(v.erroreFlessione, Rosso);
        w.Valore("Esito della verifica", "", "NON ESEGUITA", Rosso);
    } else {
        ScriviFlessione(w, v);
    }
    ScriviTaglio(w, v);
    ScriviFessurazione(w, v);
    if (v.conDuttilita) ScriviDuttilita(w, v.duttilita, v.erroreDuttilita, v.datiDuttilita.staffe.has_value());
}

void StampaVerificaNTC(Relazione& relazione, TStatoCalcolo& stato, const VerificaNTC& verifica, const Separatori& sep) {
    NuovaVoce(relazione, stato);
    ScriviVerificaNTC(relazione, stato, verifica, sep);
}

}  // namespace velmor
