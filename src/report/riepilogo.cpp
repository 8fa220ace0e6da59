// The summary of the checks.
#include "report/riepilogo.h"

#include "core/stato/didascalie.h"
#include "core/taglio/taglio.h"
#include "report/colonne.h"

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

std::string N62(double v, const Separatori& sep) { return FormaRaggruppata(v, 6, 2, sep); }

VerificaRiepilogo Riga(int voce, const std::string& elemento, const std::string& verifica, const std::string& valore,
                       const std::string& limite, const std::string& unita, double v, double lim, bool superata,
                       const char* paragrafo = "") {
    VerificaRiepilogo r;
    r.voce = voce;
    r.elemento = elemento.empty() ? "--" : elemento;
    r.verifica = verifica;
    r.valore = valore;
    r.limite = limite;
    r.unita = unita;
    if (lim > 0 && std::isfinite(v / lim)) r.rapporto = v / lim;
    r.superata = superata;
    r.esito = superata ? EsitoRiepilogoNo : EsitoRiepilogoOk;
    r.paragrafo = paragrafo;
    return r;
}

// A check whose result could not be computed: no figures, its own verdict.
VerificaRiepilogo NonCalcolata(int voce, const std::string& elemento, const char* verifica, const char* paragrafo) {
    VerificaRiepilogo x = Riga(voce, elemento, verifica, "--", "--", "", 0, 0, false, paragrafo);
    x.esito = EsitoRiepilogoNonCalcolata;
    return x;
}

}  // namespace

std::vector<VerificaRiepilogo> VerificheDi(const TStatoCalcolo& s, const ControlliRelazione& c,
                                           const std::string& elemento, const Separatori& sep) {
    const std::string codice = c.normativa == didascalia::NormativaTA ? "TA " : "SLE ";
    const std::string mpa = "N/mm\u00b2";
    std::vector<VerificaRiepilogo> r;
    if (c.taglio) {
        // TauMax against TauC1; between TauC0 and TauC1 the shear reinforcement takes it.
        const GiudizioTaglio g = Giudizio(s.TauMax, s.TauC0, s.TauC1);
        VerificaRiepilogo v = Riga(s.NumVerifica, elemento, codice + "taglio", N62(s.TauMax, sep), N62(s.TauC1, sep), mpa,
                                   s.TauMax, s.TauC1, g == GiudizioTaglio::Insufficiente);
        if (g == GiudizioTaglio::ArmatureNecessarie) v.esito = EsitoRiepilogoArmature;
        r.push_back(std::move(v));
        return r;
    }
    // Compression positive in the concrete, the limit the reduced allowable stress.
    const double compressione = std::max({s.SigmaCSup, s.SigmaCInf, 0.0});
    r.push_back(Riga(s.NumVerifica, elemento, codice + "tensioni cls", N62(compressione, sep),
                     N62(s.SigmaCr, sep), mpa, compressione, s.SigmaCr, compressione > s.SigmaCr));
    const double trazione = -std::min({s.SigmaCSup, s.SigmaCInf, 0.0});
    if (trazione > 0)
        r.push_back(Riga(s.NumVerifica, elemento, codice + "trazione cls", N62(trazione, sep),
                         N62(s.fctk, sep), mpa, trazione, s.fctk, trazione > s.fctk));
    // The steel: the bars of each side present, and the ring of a circle.
    const bool circolare = s.TipoSezione == FormaSezione::Circolare;
    double acciaio = 0;
    bool armata = false;
    auto lato = [&](double area, double sigma) {
        if (area == 0) return;
        armata = true;
        acciaio = std::max(acciaio, std::fabs(sigma));
    };
    lato(s.Asup, s.SigmaSSup);
    lato(s.Ainf, s.SigmaSInf);
    if (circolare) {
        lato(s.Acir, s.SigmaCircSup);
        lato(s.Acir, s.SigmaCircInf);
    }
    if (armata)
        r.push_back(Riga(s.NumVerifica, elemento, codice + "tensioni acciaio", N62(acciaio, sep),
                         N62(s.SigmaS, sep), mpa, acciaio, s.SigmaS, acciaio > s.SigmaS));
    return r;
}

std::vector<VerificaRiepilogo> VerificheDi(int voce, const VerificaNTC& v, const std::string& elemento,
                                           const Separatori& sep) {
    std::vector<VerificaRiepilogo> r;
    auto nonCalcolata = [&](const char* verifica, const char* paragrafo) {
        r.push_back(NonCalcolata(voce, elemento, verifica, paragrafo));
    };
    // Bending with axial force: MEd against MRd on its side; NEd outside the domain fails.
    if (!v.erroreFlessione.empty()) {
        nonCalcolata("SLU pressoflessione", ParagrafoPressoflessione);
    } else {
        const ntc::EsitoFlessioneNTC& f = v.flessione;
        VerificaRiepilogo x = Riga(voce, elemento, "SLU pressoflessione", N62(v.MEd, sep),
                                   f.MRd ? N62(*f.MRd, sep) : std::string("--"), "kNm", 0, 0, !f.verificata,
                                   ParagrafoPressoflessione);
        x.rapporto = f.rapporto;
        r.push_back(std::move(x));
    }
    // Shear: VRd,c decides where no calculated reinforcement is needed or no stirrups are given.
    if (v.taglio) {
        const ntc::EsitoTaglioNTC& t = *v.taglio;
        const double resistenza = t.con_staffe && t.armature_necessarie ? t.VRd : t.VRdc;
        r.push_back(Riga(voce, elemento, "SLU taglio", N62(std::fabs(v.VEd), sep), N62(resistenza, sep), "kN",
                         std::fabs(v.VEd), resistenza, !t.verificata, ParagrafoTaglio));
    } else if (!v.erroreTaglio.empty()) {
        nonCalcolata("SLU taglio", ParagrafoTaglio);
    }
    // Cracking: wk against its limit.
    if (v.fessurazione) {
        const ntc::EsitoFessurazioneNTC& k = *v.fessurazione;
        r.push_back(Riga(voce, elemento, "SLE fessurazione", FormaRaggruppata(k.wk, 6, 3, sep),
                         FormaRaggruppata(k.w_lim, 6, 3, sep), "mm", k.wk, k.w_lim, !k.verificata,
                         ParagrafoFessurazione));
    } else if (!v.erroreFessurazione.empty()) {
        nonCalcolata("SLE fessurazione", ParagrafoFessurazione);
    }
    return r;
}

std::vector<VerificaRiepilogo> VerificheDi(int voce, const VerificaSezione& v, const std::string& elemento,
                                           const Separatori& sep) {
    std::vector<VerificaRiepilogo> r;
    auto nonCalcolata = [&](const char* verifica, const char* paragrafo) {
        r.push_back(NonCalcolata(voce, elemento, verifica, paragrafo));
    };
    if (!v.slu) {
        nonCalcolata("SLU press. deviata", ParagrafoPressoflessione);
    } else {
        const sezione::EsitoSLU& e = *v.slu;
        const double MEd = std::hypot(v.MEdx, v.MEdy);
        const std::optional<double> MRd =
            e.MRdx && e.MRdy ? std::optional<double>(std::hypot(*e.MRdx, *e.MRdy)) : std::nullopt;
        VerificaRiepilogo x = Riga(voce, elemento, "SLU press. deviata", N62(MEd, sep), MRd ? N62(*MRd, sep) : "--",
                                   "kNm", 0, 0, !v.SLUSenzaAzioni() && !e.verificata, ParagrafoPressoflessione);
        x.rapporto = e.rapporto;
        r.push_back(std::move(x));
    }
    if (!v.sle) {
        nonCalcolata("Tensioni cls", "");
        return r;
    }
    const std::string mpa = "N/mm\u00b2";
    const sezione::EsitoElastico& e = *v.sle;
    r.push_back(Riga(voce, elemento, "Tensioni cls", N62(e.sigma_c_max, sep), N62(v.sigma_c_lim, sep), mpa,
                     e.sigma_c_max, v.sigma_c_lim, e.sigma_c_max > v.sigma_c_lim));
    double sMax = 0;
    for (double s : e.sigma_s) sMax = std::max(sMax, std::fabs(s));
    if (v.sigma_s_lim && !e.sigma_s.empty())
        r.push_back(Riga(voce, elemento, "Tensioni acciaio", N62(sMax, sep), N62(*v.sigma_s_lim, sep), mpa, sMax,
                         *v.sigma_s_lim, sMax > *v.sigma_s_lim));
    return r;
}

void ScriviRiepilogo(Relazione& r, const Separatori& sep) {
    const Formato prima = r.FormatoCorrente();
    Formato f;
    r.RipristinaFormato(f);
    // Columns: entry, element, check, value, limit, unit, ratio, verdict, NTC paragraph: 80 in all.
    constexpr std::size_t L[] = {3, 10, 20, 9, 9, 7, 6, 7, 9};
    auto cella = [](const std::string& t, std::size_t w, bool destra) {
        return destra ? ADestra(t, w) : ASinistra(t, w);
    };
    auto riga = [&](const std::string& n, const std::string& elemento, const std::string& verifica,
                    const std::string& valore, const std::string& limite, const std::string& unita,
                    const std::string& rapporto, const std::string& esito, const std::string& paragrafo) {
        std::string t = cella(n, L[0], false) + cella(elemento, L[1], false) + cella(verifica, L[2], false) +
                        cella(valore, L[3], true) + cella(limite, L[4], true) +
                        cella(unita.empty() ? "" : " " + unita, L[5], false) + cella(rapporto, L[6], true) +
                        cella(esito, L[7], true) + cella(paragrafo, L[8], true);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    };
    r.AggiungiRiga("");
    r.ImpostaColore(colori_testo::Blu);
    r.ImpostaGrassetto(true);
    r.AggiungiRiga("RIEPILOGO DELLE VERIFICHE");
    r.ImpostaGrassetto(false);
    r.ImpostaColore(colori_testo::Nero);
    r.AggiungiRiga("");
    r.ScriviTesto(riga("N.", "Elemento", "Verifica", "Valore", "Limite", "", "Rapp.", "Esito", "\u00a7 NTC"));
    r.AggiungiRiga(std::string(80, '-'));
    r.AggiungiRiga("");
    if (r.Riepilogo.empty()) {
        r.ScriviTesto("Nessuna verifica nella relazione");
        r.AggiungiRiga("");
    }
    for (const VerificaRiepilogo& v : r.Riepilogo) {
        r.ImpostaColore(v.superata ? colori_testo::Rosso : colori_testo::Nero);
        const bool lungo = Colonne(v.elemento) > L[1] - 1;
        if (lungo) {
            r.ScriviTesto(cella(std::to_string(v.voce), L[0], false) + v.elemento);
            r.AggiungiRiga("");
        }
        const std::string rapporto = v.rapporto ? FormaRaggruppata(*v.rapporto, 6, 2, sep) : std::string("--");
        r.ScriviTesto(riga(lungo ? std::string() : std::to_string(v.voce), lungo ? std::string() : v.elemento,
                           v.verifica, v.valore, v.limite, v.unita, rapporto, v.esito, v.paragrafo));
        r.AggiungiRiga("");
    }
    r.ImpostaColore(colori_testo::Nero);
    r.ScriviTesto(std::string(80, '-'));
    r.AggiungiRiga("");
    r.RipristinaFormato(prima);
}

}  // namespace velmor
