// velmor-cli sezione: each case's section checked, its properties, SLU and stresses out as JSON.
#include "cli/sezione_cli.h"

#include "app/citazione.h"
#include "app/duttilita_sezione.h"
#include "app/lettura_casi.h"
#include "app/scheda_sezione.h"

#include "core/formato/formato.h"
#include "core/materiali/materiali.h"
#include "core/sezione/curvatura.h"
#include "core/sezione/sle_sezione.h"
#include "core/sezione/slu_sezione.h"
#include "core/stato/errori.h"
#include "graphics/canvas_svg.h"
#include "graphics/sezione_disegno.h"
#include "report/scrivi_sezione.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <istream>
#include <numbers>
#include <ostream>
#include <string>

namespace velmor::cli {

using ojson = nlohmann::ordered_json;
using namespace velmor::sezione;
using sezione::Punto;
using sezione::Sezione;
using sezione::Barra;

namespace {

// JSON has no infinity or NaN, so such a value is put in the tree as null here: 2.5 stays 2.5,
// while a division by zero upstream becomes null.
ojson Numero(double v) { return std::isfinite(v) ? ojson(v) : ojson(nullptr); }
// An empty optional and a non-finite value both come out as null, so the reader of the output
// can't tell them apart.
ojson Numero(const std::optional<double>& v) { return v ? Numero(*v) : ojson(nullptr); }

// lorde changes only the name of the area's key, "Ac" for the gross section and "A" for the
// homogenised one. ordered_json keeps keys in the order they are first assigned, so the order of
// these lines is the order in the output.
ojson Proprieta_(const Proprieta& p, bool lorde) {
    ojson j;
    j[lorde ? "Ac" : "A"] = Numero(p.A);
    j["xG"] = Numero(p.xG);
    j["yG"] = Numero(p.yG);
    j["Ixx"] = Numero(p.Ixx);
    j["Iyy"] = Numero(p.Iyy);
    j["Ixy"] = Numero(p.Ixy);
    j["I1"] = Numero(p.I1);
    j["I2"] = Numero(p.I2);
    j["angolo_principale"] = Numero(p.angolo);
    return j;
}

// slu is needed only for its material laws, which turn the strains of the extreme bars into
// stresses.
ojson AsseSLU(const ConfigurazioneUltima& c, const SLUSezione& slu) {
    const LeggiSLU& l = slu.leggi();
    ojson j;
    j["angolo"] = Numero(AngoloAsseNeutro(c));
    j["distanza"] = Numero(DistanzaAsseNeutro(c));
    j["x"] = Numero(c.x);
    j["d"] = Numero(c.d);
    j["eps_c"] = Numero(c.eps_c);
    j["eps_s_min"] = Numero(c.eps_s_min);
    j["eps_s_max"] = Numero(c.eps_s_max);
    // Bars are indexed from 0 inside and numbered from 1 in the output: index 0 is written as bar
    // 1.
    j["barra_tesa"] = c.barra_tesa + 1;
    // Strains count compression as positive, so the most tensioned bar goes with the smallest
    // strain and the most compressed bar, below, with the largest.
    j["sigma_s_tesa"] = Numero(l.SigmaAcciaio(c.eps_s_min));
    j["barra_compressa"] = c.barra_compressa + 1;
    j["sigma_s_compressa"] = Numero(l.SigmaAcciaio(c.eps_s_max));
    return j;
}

// The keys are the same whatever was computed: a part that is absent or not asked for is written
// as null, so a consumer can look up each key without testing for it first.
ojson BloccoSLU(const SLUSezione& slu, const EsitoSLU& e, bool curve) {
    ojson j;
    j["NRd_min"] = Numero(e.NRd_min);
    j["NRd_max"] = Numero(e.NRd_max);
    j["MRdx"] = Numero(e.MRdx);
    j["MRdy"] = Numero(e.MRdy);
    j["rapporto"] = Numero(e.rapporto);
    j["verificata"] = e.verificata;
    j["asse_neutro"] = e.governante ? AsseSLU(*e.governante, slu) : ojson(nullptr);
    j["limite"] = e.governante ? ojson(e.governante->limite == Limite::Acciaio ? "acciaio" : "calcestruzzo")
                               : ojson(nullptr);
    if (curve) {
        ojson c = ojson::array();
        // Two plain numbers in braces become a two-element array. nlohmann would build an object
        // only if each element were itself a pair starting with a string, as in semplificata
        // below.
        for (const PuntoM& p : e.contorno) c.push_back({Numero(p.Mx), Numero(p.My)});
        j["contorno"] = std::move(c);
        ojson m = ojson::array();
        for (const auto& p : e.meridiano) m.push_back({Numero(p[0]), Numero(p[1])});
        j["meridiano"] = std::move(m);
    } else {
        j["contorno"] = nullptr;
        j["meridiano"] = nullptr;
    }
    if (e.semplificata) {
        const Semplificata& s = *e.semplificata;
        j["semplificata"] = {{"nu", Numero(s.nu)},       {"alfa", Numero(s.alfa)},     {"MRdx", Numero(s.MRdx)},
                             {"MRdy", Numero(s.MRdy)},   {"valore", Numero(s.valore)}, {"verificata", s.verificata}};
    } else {
        j["semplificata"] = nullptr;
    }
    return j;
}


// Scarica leaves the switch and shares the final return, which also covers a value outside the
// enumeration. With no default case, a compiler can warn when a new state is added and not named
// here.
const char* Stato(StatoSezione s) {
    switch (s) {
        case StatoSezione::Parzializzata: return "parzializzata";
        case StatoSezione::InteramenteCompressa: return "interamente compressa";
        case StatoSezione::InteramenteTesa: return "interamente tesa";
        case StatoSezione::Scarica: break;
    }
    return "scarica";
}

// Three results leave by different ways: the JSON block is returned, the exceedances are appended
// to messaggi, and the elastic solution stays in esito, from which the drawings take it later. An
// ErroreCalcolo passes through to the constructor of Calcolo.
ojson BloccoSLE(const CasoSezione& c, const Integratore& in, std::vector<std::string>& messaggi,
                std::optional<EsitoElastico>& esito) {
    // e refers to the object stored in esito, not to a copy. The actions are the case's own N, Mx
    // and My, separate from the NEd, MEdx and MEdy of the ultimate check.
    const EsitoElastico& e = esito.emplace(ElasticaFessurata(in, c.n, c.N, c.Mx, c.My, c.PuntoRiferimento));
    const LimitiTensioni l = LimitiSezione(c);
    const Separatori sep{};
    ojson j;
    j["sigma_c_max"] = Numero(e.sigma_c_max);
    ojson barre = ojson::array();
    // The stresses run parallel to the integrator's bars: sigma_s[i] belongs to barre[i], so the
    // bars must be taken from that same section and in the same order.
    for (std::size_t i = 0; i < e.sigma_s.size(); ++i) {
        const Barra& b = in.sezione().barre[i];
        barre.push_back({{"x", Numero(b.x)}, {"y", Numero(b.y)}, {"sigma_s", Numero(e.sigma_s[i])}});
    }
    j["barre"] = std::move(barre);
    // With the axis, where the concrete is most compressed and which bars are the most stressed.
    const auto barra = [](int i) { return i >= 0 ? ojson(i + 1) : ojson(nullptr); };
    // punto_c_max is null unless some concrete is in compression, and a bar index below 0 means no
    // such bar and gives null too.
    j["asse_neutro"] = {{"angolo", Numero(e.angolo)},
                        {"distanza", Numero(e.distanza)},
                        {"stato", Stato(e.stato)},
                        {"punto_c_max", e.sigma_c_max > 0 ? ojson{Numero(e.punto_c_max.x), Numero(e.punto_c_max.y)}
                                                          : ojson(nullptr)},
                        {"barra_tesa", barra(e.barra_tesa)},
                        {"barra_compressa", barra(e.barra_compressa)}};
    // The check has no flag of its own: it passes exactly when no exceedance is reported. Two
    // exceedances give two messages and verificata false, but the line's esito is not turned into
    // an error by them.
    const std::vector<std::string> superamenti = SuperamentiTensioni(e, l.sigma_c, l.sigma_s, sep);
    messaggi.insert(messaggi.end(), superamenti.begin(), superamenti.end());
    const bool ok = superamenti.empty();
    j["verificata"] = ok;
    return j;
}

ojson ProprietaSezione(const Sezione& s, const CasoSezione& c, Punto rif) {
    ojson j;
    j["riferimento"] = {Numero(rif.x), Numero(rif.y)};
    const ojson g = Proprieta_(ProprietaLorde(s), true);
    // The gross properties are copied key by key so that they sit at the top level, between
    // riferimento and As. The homogenised ones further down go into an object of their own,
    // together with the n they depend on.
    for (const auto& [k, v] : g.items()) j[k] = v;
    double As = 0;
    for (const Barra& b : s.barre) As += b.area;
    j["As"] = Numero(As);
    ojson o;
    o["n"] = Numero(c.n);
    const ojson h = Proprieta_(ProprietaOmogeneizzate(s, c.n), false);
    for (const auto& [k, v] : h.items()) o[k] = v;
    j["omogeneizzata"] = std::move(o);
    return j;
}

ErroreIngresso SullaRiga(const ErroreIngresso& e, int riga) {
    return ErroreIngresso(e.Chiave(), "riga " + std::to_string(riga) +
                                          (e.Chiave().empty() ? "" : ", chiave " + Citazione(e.Chiave())) + ": " + e.what());
}

}  // namespace

ojson BloccoDuttilita(const CurvaMomentoCurvatura& cu, const std::optional<Confinamento>& conf, bool staffe,
                      const Nucleo& nucleo, std::optional<double> domanda, bool curve) {
    // Curvatures are held per centimetre and written per metre, hence the factor 100: 0.0002 comes
    // out as 0.02. Each curvature in this block has to pass through here or chiOpz, while moments
    // and the ductility ratios are written unscaled.
    const auto chi = [](double v) { return Numero(100 * v); };
    const auto chiOpz = [&](const std::optional<double>& v) { return v ? chi(*v) : ojson(nullptr); };
    ojson j;
    j["NEd"] = Numero(cu.NEd);
    j["direzione"] = {Numero(cu.vx), Numero(cu.vy)};
    if (conf) {
        // A core dimension that is not positive counts as not applicable and is written as null,
        // not as 0.
        const auto lato = [](double v) { return v > 0 ? Numero(v) : ojson(nullptr); };
        j["confinamento"] = {{"sigma2", Numero(conf->sigma2)},
                             {"rho_w", staffe ? Numero(conf->rho_w) : ojson(nullptr)},
                             {"alfa_n", staffe ? Numero(conf->alfa_n) : ojson(nullptr)},
                             {"alfa_s", staffe ? Numero(conf->alfa_s) : ojson(nullptr)},
                             {"fck_c", Numero(conf->fck_c)},
                             {"fcd_c", Numero(conf->fcd_c)},
                             {"eps_c2_c", Numero(conf->eps_c2_c)},
                             {"eps_cu_c", Numero(conf->eps_cu_c)},
                             {"b0", lato(nucleo.b0)},
                             {"h0", lato(nucleo.h0)},
                             {"D0", lato(nucleo.D0)}};
    } else {
        j["confinamento"] = nullptr;
    }
    j["chi_yd_primo"] = chi(cu.chi_yd_primo);
    j["M_yd_primo"] = Numero(cu.M_yd_primo);
    j["snervamento"] = cu.snervamento == Snervamento::Acciaio ? "acciaio" : "calcestruzzo";
    j["MRd"] = Numero(cu.MRd);
    j["chi_yd"] = chiOpz(cu.chi_yd);
    j["chi_u"] = chi(cu.chi_u);
    j["M_u"] = Numero(cu.M_u);
    j["fine"] = TestoFine(cu.fine);
    j["chi_max"] = chi(cu.chi_max);
    j["M_max"] = Numero(cu.M_max);
    j["mu_chi"] = Numero(cu.mu);
    j["mu_chi_dom"] = Numero(domanda);
    // The verdict needs both the capacity and the demand, and is null if either is missing.
    // Equality passes: 4.0 against a demand of 4.0 is verified.
    j["verificata"] = cu.mu && domanda ? ojson(*cu.mu >= *domanda) : ojson(nullptr);
    ojson b = ojson::array();
    // The bilinear is written whether or not the full curve is asked for; curve governs only
    // "curva" below.
    for (const auto& p : cu.bilineare) b.push_back({chi(p[0]), Numero(p[1])});
    j["bilineare"] = std::move(b);
    if (curve) {
        ojson c = ojson::array();
        for (const PuntoCurva& p : cu.punti) c.push_back({chi(p.chi), Numero(p.M)});
        j["curva"] = std::move(c);
    } else {
        j["curva"] = nullptr;
    }
    return j;
}

namespace {

// What a case computes once for all its combinations: the section checked, its properties, the
// ultimate check's model and the stresses; or the message that refused it.
struct Calcolo {
    // Each stage keeps its own error text, so a failed ultimate check does not stop the stresses
    // from being computed. Only a failure in the first stage ends the work, since the others need
    // the prepared section or its integrator.
    explicit Calcolo(const CasoSezione& c) {
        try {
            sezione = Prepara(c.sezione, false);
            // The gross centroid serves as the reference point when the case gives none.
            const Proprieta g = ProprietaLorde(*sezione);
            proprieta = ProprietaSezione(*sezione, c, c.PuntoRiferimento.value_or(Punto{g.xG, g.yG}));
            integratore.emplace(*sezione);
        } catch (const ErroreCalcolo& e) {
            // Returning here leaves slu, duttilita and sle unset, so Risultato reports this one
            // message and null blocks.
            errore = e.what();
            return;
        }
        // Ductility is built from the ultimate check's model, so a case that asks for ductility
        // without slu gets "duttilita": null.
        if (c.slu) {
            try {
                const ntc::MaterialiNTC mat =
                    ntc::MaterialiDa(c.ClasseNTC, c.AcciaioNTC, {c.gamma_c, c.gamma_s, c.alpha_cc});
                slu.emplace(Prepara(*sezione, true), mat, c.PuntoRiferimento);
                // slu is already set when this runs, and the handler below relies on that order: a
                // failure with slu still empty belongs to the ultimate check, one with slu set
                // belongs to the ductility.
                if (c.Duttilita) duttilita.emplace(*slu, mat, *c.Duttilita);
            } catch (const ErroreCalcolo& e) {
                (slu ? erroreDuttilita : erroreSLU) = e.what();
            }
        }
        if (c.sle) {
            try {
                // The stresses do not depend on the combinations' actions, so they are computed
                // once and the same block is repeated in each combination's result.
                sle = BloccoSLE(c, *integratore, messaggiSLE, elastico);
            } catch (const ErroreCalcolo& e) {
                erroreSLE = e.what();
            }
        }
    }

    // integratore is built from sezione and duttilita from slu. With copying deleted, each stays
    // beside the very member it was built from.
    Calcolo(const Calcolo&) = delete;
    Calcolo& operator=(const Calcolo&) = delete;

    // esitoSLU, when given, receives the ultimate check (for the drawings).
    ojson Risultato(const CasoSezione& c, double NEd, double MEdx, double MEdy, bool curve,
                    std::optional<EsitoSLU>* esitoSLU = nullptr) const {
        // c must be the case the constructor was given, because the computed members and the
        // options read from c here have to agree. The method is const and can be called once per
        // combination.
        ojson j;
        std::vector<std::string> messaggi;
        bool ok = errore.empty();
        // Placeholders fix the order of the keys: esito and messaggi are known only at the end,
        // but assigning them again there keeps their place at the front.
        j["esito"] = "ok";
        j["messaggi"] = nullptr;
        j["proprieta"] = errore.empty() ? proprieta : ojson(nullptr);
        j["slu"] = nullptr;
        j["sle"] = nullptr;
        // Unlike slu and sle, this key exists only when the case asks for ductility.
        if (c.Duttilita) j["duttilita"] = nullptr;
        if (!errore.empty()) messaggi.push_back(errore);
        // A block refused while the case was read gives its reason; one that fails while computed,
        // its calculation error; either makes the line an error.
        const auto blocco = [&](const std::string& rifiuto, bool presente, const auto& calcola) {
            // ok is cleared for a block that could not be computed, not for one that was computed
            // and not verified.
            if (!rifiuto.empty()) {
                messaggi.push_back(rifiuto);
                ok = false;
            } else if (presente) {
                // Catching here leaves this block null and lets the others still give their
                // results.
                try {
                    calcola();
                } catch (const ErroreCalcolo& e) {
                    messaggi.push_back(e.what());
                    ok = false;
                }
            }
        };
        blocco(erroreSLU, slu.has_value(), [&] {
            const EsitoSLU e = slu->Verifica(NEd, MEdx, MEdy, curve, curve, true);
            j["slu"] = BloccoSLU(*slu, e, curve);
            // Reached only if Verifica did not throw. Otherwise the caller's optional stays empty,
            // which Riga takes as a combination without an ultimate check.
            if (esitoSLU) *esitoSLU = e;
            messaggi.insert(messaggi.end(), e.messaggi.begin(), e.messaggi.end());
        });
        blocco(erroreDuttilita, duttilita.has_value(), [&] {
            const ntc::EsitoDuttilita e = duttilita->Esito(NEd, MEdx, MEdy);
            // c.Duttilita can be dereferenced because duttilita is built only when the case has
            // it.
            j["duttilita"] = BloccoDuttilita(e.curva, e.confinamento, c.Duttilita->staffe.has_value(), e.nucleo,
                                             e.mu_dom, curve);
            messaggi.insert(messaggi.end(), e.curva.messaggi.begin(), e.curva.messaggi.end());
        });
        // The stresses were computed in the constructor, so there is nothing here that could throw
        // and only the stored error or block is passed on.
        if (!erroreSLE.empty()) {
            messaggi.push_back(erroreSLE);
            ok = false;
        } else if (c.sle && errore.empty()) {
            j["sle"] = sle;
            messaggi.insert(messaggi.end(), messaggiSLE.begin(), messaggiSLE.end());
        }
        if (!ok) j["esito"] = "errore";
        // Without messages this is an empty array, not null.
        j["messaggi"] = messaggi;
        return j;
    }

    // An empty string means no error in that stage.
    std::string errore, erroreSLU, erroreSLE, erroreDuttilita;
    std::optional<Sezione> sezione;
    ojson proprieta, sle;
    std::vector<std::string> messaggiSLE;
    std::optional<EsitoElastico> elastico;
    std::optional<Integratore> integratore;
    // Members are destroyed in reverse order of declaration, so duttilita goes before the slu it
    // was built from, and integratore before sezione.
    std::optional<SLUSezione> slu;
    std::optional<DuttilitaGenerica> duttilita;
};

}  // namespace

// Only the case's own actions are used; its list of combinations is not looked at.
ojson RisultatoSezione(const CasoSezione& c, bool curve) {
    return Calcolo(c).Risultato(c, c.NEd, c.MEdx, c.MEdy, curve);
}

namespace {

// What the drawings of a case show: the ultimate check at the actions drawn (the case's, or the
// governing combination's) with its curves, the elastic solution, the combinations' points.
struct DaDisegnare {
    std::optional<EsitoSLU> slu;
    double NEd = 0, MEdx = 0, MEdy = 0;
    std::optional<EsitoElastico> elastico;
    std::vector<PuntoCombinazione> combinazioni;
    // -1 means that no combination governs; otherwise this is an index into combinazioni.
    int governante = -1;
};

// The case's output line; d, when given, receives what its drawings show.
ojson Riga(const CasoSezione& c, DaDisegnare* d) {
    // One calculation serves all the combinations; only the checks that depend on the actions are
    // repeated for each.
    const Calcolo calcolo(c);
    // A copy, since calcolo ends with this function while the drawings are made after it.
    if (d) d->elastico = calcolo.elastico;
    if (c.Combinazioni.empty()) {
        if (d) {
            d->NEd = c.NEd;
            d->MEdx = c.MEdx;
            d->MEdy = c.MEdy;
        }
        return calcolo.Risultato(c, c.NEd, c.MEdx, c.MEdy, true, d ? &d->slu : nullptr);
    }
    // Every row's result once; the governing row chosen on their ultimate checks by the tab's own rule
    // (a row without one weighs most).
    std::vector<ojson> risultati;
    std::vector<EsitoCombinazioneSezione> esiti;
    risultati.reserve(c.Combinazioni.size());
    esiti.reserve(c.Combinazioni.size());
    for (const CombinazioneSezione& k : c.Combinazioni) {
        EsitoCombinazioneSezione e;
        // The rows are computed without curves, so their contorno and meridiano are null; the
        // governing one is checked again below if it is to be drawn.
        risultati.push_back(calcolo.Risultato(c, k.NEd, k.MEdx, k.MEdy, false, &e.slu));
        // A row whose check could not be computed is marked as not verified. This has to come
        // before e is moved into esiti.
        if (d) d->combinazioni.push_back({k.MEdx, k.MEdy, e.slu && e.slu->verificata, k.Nome});
        esiti.push_back(std::move(e));
    }
    // esiti has one entry per combination in the same order, so the index found here is valid for
    // c.Combinazioni as well.
    const std::optional<std::size_t> governante = GovernanteSezione(esiti);
    ojson righe = ojson::array();
    for (std::size_t i = 0; i < c.Combinazioni.size(); ++i)
        righe.push_back({{"Nome", c.Combinazioni[i].Nome}, {"risultato", std::move(risultati[i])}});
    // The governing combination's check drawn with its curves.
    if (d && governante) {
        const CombinazioneSezione& k = c.Combinazioni[*governante];
        d->governante = static_cast<int>(*governante);
        d->NEd = k.NEd;
        d->MEdx = k.MEdx;
        d->MEdy = k.MEdy;
        if (calcolo.slu && calcolo.erroreSLU.empty()) {
            // The output line is already settled by the rows. If this check fails, d->slu stays
            // empty and the drawings go on without it.
            try {
                d->slu = calcolo.slu->Verifica(k.NEd, k.MEdx, k.MEdy, true, true, false);
            } catch (const ErroreCalcolo&) {
            }
        }
    }
    ojson j;
    j["combinazioni"] = std::move(righe);
    // This index counts from 0, unlike the bar numbers in the results.
    j["governante"] = governante ? ojson(*governante) : ojson(nullptr);
    return j;
}

// dump() without an indent writes no line breaks, so each case takes exactly one line.
void Rispondi(const CasoSezione& c, std::ostream& uscita) { uscita << Riga(c, nullptr).dump() << "\n"; }

// A case read off its document: a refused key named by the line of its outer key (a path inside
// it: regioni[1].fori), else the case's.
CasoSezione LeggiDocumento(const DocumentoLetto& d) {
    try {
        return LeggiCasoSezione(d.json);
    } catch (const ErroreIngresso& e) {
        // The line of the whole case is the fallback, used when the error names no key or one that
        // is not among the outer keys.
        int riga = d.riga;
        // Cuts at the first bracket or dot: regioni[1].fori gives regioni. Without either,
        // find_first_of returns npos and the whole key is kept.
        const std::string esterna = e.Chiave().substr(0, e.Chiave().find_first_of("[."));
        // The loop does not stop at the first match, so for a key listed twice the last line is
        // the one named.
        for (const auto& [chiave, r] : d.righe)
            if (chiave == esterna) riga = r;
        throw SullaRiga(e, riga);
    }
}

}  // namespace

int ComandoSezione(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const std::string& nome) {
    // The program's one reader of cases: the same forms of the input, limits and refusals as the
    // other commands'; each case answered as it is read.
    LettoreCasi lettore(ingresso);
    try {
        // Stops as well when the output stream fails, so that no more cases are computed for a
        // reader that is gone.
        while (uscita) {
            const std::optional<DocumentoLetto> d = lettore.ProssimoDocumento();
            if (!d) break;
            Rispondi(LeggiDocumento(*d), uscita);
            // Flushes only when no more input is known to be waiting. A program that sends one
            // case and waits gets its answer at once, while a long batch stays buffered.
            if (ingresso.rdbuf()->in_avail() <= 0) uscita.flush();
        }
    } catch (const ErroreIngresso& e) {
        errori << "velmor-cli: " << (nome.empty() ? "" : nome + ": ") << e.what() << "\n";
        return 1;
    }
    // Calculation errors do not change the exit code: they are reported inside the case's line,
    // with esito "errore".
    return 0;
}

void DisegniSezione(Canvas& area, const CasoSezione& caso, ojson& riga) {
    DaDisegnare d;
    // The line is computed first because the same pass fills d, so the drawings and the output
    // come from one calculation.
    riga = Riga(caso, &d);
    const Separatori sep = SeparatoriItaliani();
    const int w = LarghezzaDisegnoSezione, h = AltezzaDisegnoSezione;
    CanvasParziale sezione(area, 0, 0, w, h);
    DisegnaSezioneGenerica(sezione, caso.sezione, d.slu ? &*d.slu : nullptr, d.elastico ? &*d.elastico : nullptr,
                           sep);
    // The two diagrams need three drawings side by side, 3 * 375 = 1125 px; on a narrower area
    // only the section is drawn.
    if (!caso.slu || area.Larghezza() < 3 * w) return;
    // When the check was asked for but failed, both diagrams are still drawn, from a default
    // result, with the actions and the combinations' points.
    const EsitoSLU vuoto;
    const EsitoSLU& e = d.slu ? *d.slu : vuoto;
    // The contour starts at x = 375 and the meridian at x = 750, next to the section at 0.
    CanvasParziale contorno(area, w, 0, w, h), meridiano(area, 2 * w, 0, w, h);
    DisegnaContornoMxMy(contorno, e, d.NEd, d.MEdx, d.MEdy, d.combinazioni, d.governante, sep);
    DisegnaMeridiano(meridiano, e, d.NEd, d.MEdx, d.MEdy, sep);
}

int ComandoDisegnaSezione(std::istream& ingresso, std::string& svg, ojson& riga, std::ostream& errori,
                          const std::string& nome) {
    const std::string prefisso = "velmor-cli: " + (nome.empty() ? "" : nome + ": ");
    LettoreCasi lettore(ingresso);
    std::optional<CasoSezione> caso;
    int casi = 0;
    try {
        // The input is read to its end even though only the first document becomes a case, so the
        // count in the message is exact. A later document that the reader refuses is reported as
        // bad input.
        while (const std::optional<DocumentoLetto> d = lettore.ProssimoDocumento()) {
            if (++casi == 1) caso = LeggiDocumento(*d);
        }
    } catch (const ErroreIngresso& e) {
        errori << prefisso << e.what() << "\n";
        return 1;
    }
    // Also refuses an empty input, with a count of 0. Past this point caso is set.
    if (casi != 1) {
        errori << prefisso << "disegna vuole un solo caso, ne ha ricevuti " << casi << "\n";
        return 1;
    }
    // The width must follow the same condition as in DisegniSezione: 1125 px with the ultimate
    // check, 375 px without.
    CanvasSvg documento(caso->slu ? 3 * LarghezzaDisegnoSezione : LarghezzaDisegnoSezione, AltezzaDisegnoSezione);
    DisegniSezione(documento, *caso, riga);
    // svg and riga are written only on success; the early returns leave both as the caller passed
    // them.
    svg = documento.Documento();
    return 0;
}

}  // namespace velmor::cli
