// Moment–curvature of the generic section at a fixed axial force, its yield and ultimate points.
#include "core/sezione/curvatura.h"

#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmor::sezione {

namespace {

constexpr double TolleranzaRelativaN = 1e-9;  // the bending check's, on N
constexpr int PassiMassimi = 200;
constexpr double Caduta = 0.85;  // the moment's fall after the peak that ends the curve
constexpr int PuntiMassimi = 10000;

constexpr const char* MessaggioNonConverge =
    "Attenzione: la ricerca del piano di deformazione della curva momento-curvatura non converge per questa sezione";

// The root of f on [a; b] where f(a) ≤ 0 ≤ f(b) (their values need not be known), from the guess
// x0 with the slope p (ignored when not positive): secant steps kept inside the shrinking bracket,
// halving it when a step leaves it or |f| does not halve. Ends at |f| ≤ tol or when the bracket
// cannot shrink.
template <typename F>
double Radice(F&& f, double a, double b, double x0, double p, double tol, double* pendenza = nullptr) {
    double x = std::clamp(x0, a, b), fx = f(x);
    double xp = 0, fp = 0;
    bool precedente = false;
    int lenti = 0;
    for (int i = 0; i < PassiMassimi; ++i) {
        if (!std::isfinite(fx)) break;
        if (std::fabs(fx) <= tol) {
            if (pendenza && precedente && x != xp) *pendenza = (fx - fp) / (x - xp);
            return x;
        }
        if (fx < 0) a = x;
        else b = x;
        if (b - a <= 4 * std::numeric_limits<double>::epsilon() * std::max({1e-300, std::fabs(a), std::fabs(b)}))
            return x;
        double s = p;
        if (precedente && x != xp) s = (fx - fp) / (x - xp);
        if (precedente && std::fabs(fx) > 0.5 * std::fabs(fp)) ++lenti;
        else lenti = 0;
        double xn = s > 0 && std::isfinite(s) ? x - fx / s : std::numeric_limits<double>::quiet_NaN();
        if (!(xn > a && xn < b) || lenti >= 2) {
            xn = (a + b) / 2;
            lenti = 0;
        }
        xp = x;
        fp = fx;
        precedente = true;
        x = xn;
        fx = f(x);
    }
    throw ErroreCalcolo(MessaggioNonConverge);
}

// The largest value of g on [a; b] by golden section, down to a share of the interval (a fixed
// number of steps: an interval a few ulps wide cannot shrink by that share).
template <typename G>
double Massimo(G&& g, double a, double b, double& valore) {
    const double r = (std::sqrt(5.0) - 1) / 2;
    double c = b - r * (b - a), d = a + r * (b - a), gc = g(c), gd = g(d);
    for (int i = 0; i < 34; ++i) {  // 0,618^34 < 1e-7
        if (gc >= gd) {
            b = d;
            d = c;
            gd = gc;
            c = b - r * (b - a);
            gc = g(c);
        } else {
            a = c;
            c = d;
            gc = gd;
            d = a + r * (b - a);
            gd = g(d);
        }
    }
    valore = gc >= gd ? gc : gd;
    return gc >= gd ? c : d;
}

}  // namespace

const char* TestoFine(FineCurva f) {
    switch (f) {
        case FineCurva::Calcestruzzo: return "εcu nel punto più compresso del calcestruzzo";
        case FineCurva::CalcestruzzoConfinato: return "εcu,c nel punto più compresso del nucleo confinato";
        case FineCurva::Acciaio: return "εud nella barra più tesa";
        case FineCurva::Caduta: break;
    }
    return "momento sceso all'85 % del massimo dopo il picco";
}

double DuttilitaRichiesta(double q0, double T1, double TC) {
    if (!std::isfinite(q0) || q0 < 1)
        throw ErroreCalcolo("Attenzione: il fattore di comportamento di base q0 deve essere almeno 1");
    if (!std::isfinite(T1) || !(T1 > 0) || !std::isfinite(TC) || !(TC > 0))
        throw ErroreCalcolo("Attenzione: i periodi T1 e TC devono essere maggiori di zero");
    if (T1 >= TC) return 1.2 * (2 * q0 - 1);
    return 1.2 * (1 + 2 * (q0 - 1) * TC / T1);
}

MomentoCurvatura::MomentoCurvatura(const SLUSezione& slu, const ntc::MaterialiNTC& mat,
                                   std::optional<NucleoConfinato> nucleo)
    : slu_(slu), leggi_(slu.leggi()), leggiConf_(slu.leggi()), eps_cu_(mat.eps_cu), eps_ud_(mat.eps_ud),
      eps_cu_c_(mat.eps_cu) {
    if (!(std::isfinite(eps_cu_) && eps_cu_ > 0 && std::isfinite(eps_ud_) && eps_ud_ > 0))
        throw ErroreCalcolo("Attenzione: materiali non definiti: scegliere la classe del calcestruzzo e l'acciaio");
    if (!nucleo) return;
    // The core's outline checked on its own first, so that its own fault is named.
    Sezione sNucleo;
    try {
        sNucleo = Prepara(Sezione{{Regione{nucleo->contorno, {}}}, {}}, false);
    } catch (const ErroreCalcolo& e) {
        std::string motivo = e.what();
        const std::string prefisso = "Attenzione: ";
        if (motivo.starts_with(prefisso)) motivo.erase(0, prefisso.size());
        throw ErroreCalcolo("Attenzione: il contorno del nucleo confinato non è valido (" + motivo + ")");
    }
    // The core lies in one region of concrete and meets none of its holes: the region's own check of
    // its holes, with the core as one more.
    const Sezione& s = slu.integratore().sezione();
    bool dentro = false;
    for (const Regione& r : s.regioni) {
        Regione prova = r;
        prova.fori.push_back(nucleo->contorno);
        try {
            (void)Prepara(Sezione{{prova}, {}}, false);
            dentro = true;
            break;
        } catch (const ErroreCalcolo&) {
        }
    }
    if (!dentro)
        throw ErroreCalcolo("Attenzione: il nucleo confinato deve stare dentro una regione di calcestruzzo e non "
                            "contenere fori");
    const Confinamento& c = nucleo->confinamento;
    if (!(std::isfinite(c.fcd_c) && c.fcd_c > 0 && std::isfinite(c.eps_c2_c) && c.eps_c2_c > 0 &&
          std::isfinite(c.eps_cu_c) && c.eps_cu_c >= c.eps_c2_c))
        throw ErroreCalcolo("Attenzione: legge del calcestruzzo confinato non definita");
    leggiConf_.fcd = c.fcd_c;
    leggiConf_.eps_c2 = c.eps_c2_c;
    eps_cu_c_ = c.eps_cu_c;
    Integratore in(sNucleo);
    const double dx = in.xG() - slu.integratore().xG(), dy = in.yG() - slu.integratore().yG();
    nucleo_.emplace(Interno{std::move(in), dx, dy});
}

Risultanti MomentoCurvatura::RisultantiPiano(double eps0, double chi, double vx, double vy) const {
    const Integratore& in = slu_.integratore();
    const Piano p{eps0, chi * vx, chi * vy};
    Risultanti r = in.SLU(p, leggi_);
    if (nucleo_) {
        // The core by the confined law in place of the plain one; the cover beyond εcu crushed.
        const Integratore& nc = nucleo_->integratore;
        const double dx = nucleo_->dx, dy = nucleo_->dy;
        const Piano pc{eps0 + p.chix * dy + p.chiy * dx, p.chix, p.chiy};
        const Risultanti rc = nc.SLU(pc, leggiConf_), rp = nc.SLU(pc, leggi_);
        const Momenti af = in.Compressa({eps0 - eps_cu_, p.chix, p.chiy});
        const Momenti ac = nc.Compressa({pc.eps0 - eps_cu_, p.chix, p.chiy});
        const double dN = rc.N - rp.N;
        const double fcd = leggi_.fcd;
        r.N += dN - 0.1 * fcd * (af.A - ac.A);
        r.Mx += rc.Mx - rp.Mx + 0.01 * dN * dy - 0.001 * fcd * (af.Sx - ac.Sx - ac.A * dy);
        r.My += rc.My - rp.My + 0.01 * dN * dx - 0.001 * fcd * (af.Sy - ac.Sy - ac.A * dx);
    }
    // About the reference point.
    const Punto rif = slu_.Riferimento();
    r.Mx += 0.01 * r.N * (in.yG() - rif.y);
    r.My += 0.01 * r.N * (in.xG() - rif.x);
    return r;
}

CurvaMomentoCurvatura MomentoCurvatura::Curva(double NEd, double mx, double my, int punti) const {
    if (!std::isfinite(NEd) || !std::isfinite(mx) || !std::isfinite(my))
        throw ErroreCalcolo("Attenzione: le azioni di calcolo NEd, MEdx e MEdy devono essere numeri finiti");
    const double NMin = slu_.NRdMin(), NMax = slu_.NRdMax();
    if (!(NEd > NMin && NEd < NMax))
        throw ErroreCalcolo("Attenzione: con NEd fuori da (NRd,min; NRd,max) la sezione non ha curva momento-curvatura");
    punti = std::clamp(punti, 100, PuntiMassimi);
    CurvaMomentoCurvatura cu;
    cu.NEd = NEd;
    if (mx == 0 && my == 0) mx = 1;
    const double l = std::hypot(mx, my), vx = mx / l, vy = my / l;
    cu.vx = vx;
    cu.vy = vy;
    const Integratore& in = slu_.integratore();
    const double xG = in.xG(), yG = in.yG();
    // s along the compressed side of the plane ε = ε0 + χ·s: u = (vy, vx) in x, y.
    const double ux = vy, uy = vx;
    double smin = 0, smax = 0;
    Estensione(in.sezione(), ux, uy, xG, yG, smin, smax);
    double sBarra = HUGE_VAL;
    for (const Barra& b : in.sezione().barre) sBarra = std::min(sBarra, ux * (b.x - xG) + uy * (b.y - yG));
    for (const Anello& a : in.anelli()) sBarra = std::min(sBarra, ux * a.centro.x + uy * a.centro.y - a.raggio);
    // The end on the concrete: εcu,c at the core's most compressed point, else εcu at the section's.
    double eFine = eps_cu_, sFine = smax;
    FineCurva fineCls = FineCurva::Calcestruzzo;
    if (nucleo_) {
        double a = 0, b = 0;
        Estensione(nucleo_->integratore.sezione(), ux, uy, xG, yG, a, b);
        eFine = eps_cu_c_;
        sFine = b;
        fineCls = FineCurva::CalcestruzzoConfinato;
    }
    const double tol = TolleranzaRelativaN * (NMax - NMin);
    const auto M = [&](const Risultanti& r) { return r.Mx * vx + r.My * vy; };
    const auto N = [&](double e0, double chi) { return RisultantiPiano(e0, chi, vx, vy).N - NEd; };
    const auto punto = [&](double e0, double chi) {
        const Risultanti r = RisultantiPiano(e0, chi, vx, vy);
        return PuntoCurva{chi, M(r), Piano{e0, chi * vx, chi * vy}, r.N};
    };

    // The confined core, once the cover has crushed, may not carry NEd: the curve then ends when the
    // cover reaches εcu.
    if (nucleo_ && N(eFine, 0) <= 0) {
        eFine = eps_cu_;
        sFine = smax;
        fineCls = FineCurva::Calcestruzzo;
        cu.messaggi.push_back("Attenzione: a NEd il nucleo confinato non porta lo sforzo normale dopo l'espulsione del "
                              "copriferro: la curva termina a εcu nel punto più compresso del calcestruzzo");
    }
    const double eud = eps_ud_, eyd = leggi_.fyd / leggi_.Es, ec2 = leggi_.eps_c2;
    const double profondita = std::max(sFine - sBarra, 1e-6 * (smax - smin));
    // The planes through a fixed strain at a fixed point: ε0 for χ.
    const auto perno = [](double e, double s) { return [e, s](double chi) { return e - chi * s; }; };
    const auto e0Cls = perno(eFine, sFine), e0Acc = perno(-eud, sBarra);
    const double chiLim = (eFine + eud) / profondita;

    // The ultimate curvature by the strains: εcu (εcu,c) on the concrete or εud in the bar, whichever
    // the equilibrium plane reaches first (N of the planes pivoting on the concrete falls with χ,
    // of those pivoting on the bar rises).
    double chiFine = 0, e0Fine = 0;
    FineCurva fine = fineCls;
    if (N(e0Cls(chiLim), chiLim) < 0) {
        chiFine = Radice([&](double chi) { return -N(e0Cls(chi), chi); }, 0, chiLim, chiLim / 2, 0, tol);
        e0Fine = e0Cls(chiFine);
    } else {
        chiFine = Radice([&](double chi) { return N(e0Acc(chi), chi); }, 0, chiLim, chiLim / 2, 0, tol);
        e0Fine = e0Acc(chiFine);
        fine = FineCurva::Acciaio;
    }

    // With NEd a hair from NRd,max or NRd,min the curve shrinks to a point: no grid can be laid on it.
    if (!(chiFine * (smax - smin) > 1e-7))
        throw ErroreCalcolo("Attenzione: NEd è così vicino a NRd,max o a NRd,min che la curva momento-curvatura si "
                            "riduce a un punto");

    // First yield: the most tensioned bar at fyd/Es, or εc2 at the concrete's most compressed point.
    const auto e0Sn = perno(-eyd, sBarra), e0C2 = perno(ec2, smax);
    std::optional<double> chiS, chiC;
    if (N(e0Sn(chiFine), chiFine) >= 0)
        chiS = Radice([&](double chi) { return N(e0Sn(chi), chi); }, 0, chiFine, chiFine / 2, 0, tol);
    if (N(e0C2(chiFine), chiFine) <= 0)
        chiC = Radice([&](double chi) { return -N(e0C2(chi), chi); }, 0, chiFine, chiFine / 2, 0, tol);
    if (!chiS && !chiC) throw ErroreCalcolo(MessaggioNonConverge);
    const bool acciaio = chiS && (!chiC || *chiS <= *chiC);
    cu.snervamento = acciaio ? Snervamento::Acciaio : Snervamento::Calcestruzzo;
    cu.chi_yd_primo = acciaio ? *chiS : *chiC;
    const PuntoCurva snervamento = punto(acciaio ? e0Sn(*chiS) : e0C2(*chiC), cu.chi_yd_primo);
    cu.M_yd_primo = snervamento.M;

    // The plane in equilibrium at χ, from a guess and the slope dN/dε0 of the point before: its
    // bracket runs from the bar at −εud to the concrete at its end strain.
    double pendenza = 0;
    const auto equilibrio = [&](double chi, double guida) {
        double p = pendenza;
        const double e0 = Radice([&](double e) { return N(e, chi); }, e0Acc(chi), e0Cls(chi), guida, p, tol, &pendenza);
        return punto(e0, chi);
    };
    // The points of [0; χ]: a share up to the first yield, a share beyond it denser near it, a share
    // about the peak; the yield points and the end exact.
    const auto griglia = [&](double chiE, const PuntoCurva& ultimo) {
        std::vector<PuntoCurva> pt;
        const int n1 = punti * 3 / 10, n2 = punti / 2, n3 = punti - n1 - n2;
        std::vector<double> chi;
        const double cy = std::min(cu.chi_yd_primo, chiE);
        for (int i = 0; i < n1; ++i) chi.push_back(cy * i / n1);
        for (int i = 0; i < n2; ++i) {
            const double t = static_cast<double>(i) / n2;
            chi.push_back(cy + (chiE - cy) * t * t);
        }
        for (const std::optional<double>& c : {chiS, chiC})
            if (c && *c < chiE) chi.push_back(*c);
        std::sort(chi.begin(), chi.end());
        chi.erase(std::unique(chi.begin(), chi.end()), chi.end());
        const auto esatto = [&](double c) -> std::optional<PuntoCurva> {
            if (chiS && c == *chiS) return punto(e0Sn(c), c);
            if (chiC && c == *chiC) return punto(e0C2(c), c);
            return std::nullopt;
        };
        pendenza = 0;
        for (const double c : chi) {
            if (auto e = esatto(c)) {
                pt.push_back(*e);
                continue;
            }
            double guida = (e0Acc(c) + e0Cls(c)) / 2;
            if (pt.size() >= 2) {
                const PuntoCurva &a = pt[pt.size() - 2], &b = pt.back();
                guida = b.piano.eps0 + (b.piano.eps0 - a.piano.eps0) * (c - b.chi) / (b.chi - a.chi);
            } else if (!pt.empty()) {
                guida = pt.back().piano.eps0;
            }
            pt.push_back(equilibrio(c, guida));
        }
        pt.push_back(ultimo);
        // About the peak: the points between its neighbours, and the peak itself.
        std::size_t ip = 0;
        for (std::size_t i = 1; i < pt.size(); ++i)
            if (pt[i].M > pt[ip].M) ip = i;
        if (pt.size() >= 2) {
            const PuntoCurva a = pt[ip > 0 ? ip - 1 : 0], b = pt[std::min(ip + 1, pt.size() - 1)];
            std::vector<PuntoCurva> nuovi;
            const auto interpola = [&](double c) {
                return a.piano.eps0 + (b.piano.eps0 - a.piano.eps0) * (c - a.chi) / (b.chi - a.chi);
            };
            double Mp = 0;
            const double cp = Massimo([&](double c) { return equilibrio(c, interpola(c)).M; }, a.chi, b.chi, Mp);
            const double vicino = 1e-6 * (b.chi - a.chi);
            if (cp - a.chi > vicino && b.chi - cp > vicino && std::fabs(cp - pt[ip].chi) > vicino)
                nuovi.push_back(equilibrio(cp, interpola(cp)));
            for (int i = 1; i <= n3; ++i) {
                const double c = a.chi + (b.chi - a.chi) * i / (n3 + 1);
                if (c != pt[ip].chi) nuovi.push_back(equilibrio(c, interpola(c)));
            }
            pt.insert(pt.end(), nuovi.begin(), nuovi.end());
            std::sort(pt.begin(), pt.end(), [](const PuntoCurva& x, const PuntoCurva& y) { return x.chi < y.chi; });
        }
        return pt;
    };

    const PuntoCurva puntoFine = punto(e0Fine, chiFine);
    std::vector<PuntoCurva> pt = griglia(chiFine, puntoFine);
    // The moment fallen to 85 % of the peak after it: the first point below, the crossing found
    // between it and the one before, and the grid laid again up to it.
    double picco = -HUGE_VAL;
    for (std::size_t i = 0; i < pt.size(); ++i) {
        if (picco > 0 && pt[i].M < Caduta * picco) {
            const PuntoCurva a = pt[i - 1], b = pt[i];
            const double soglia = Caduta * picco;
            const auto interpola = [&](double c) {
                return a.piano.eps0 + (b.piano.eps0 - a.piano.eps0) * (c - a.chi) / (b.chi - a.chi);
            };
            const double chiC85 = Radice([&](double c) { return soglia - equilibrio(c, interpola(c)).M; }, a.chi, b.chi,
                                         (a.chi + b.chi) / 2, 0, 1e-9 * std::fabs(picco));
            const PuntoCurva caduta = equilibrio(chiC85, interpola(chiC85));
            fine = FineCurva::Caduta;
            pt = griglia(chiC85, caduta);
            break;
        }
        picco = std::max(picco, pt[i].M);
    }
    cu.punti = std::move(pt);
    cu.fine = fine;
    cu.chi_u = cu.punti.back().chi;
    cu.M_u = cu.punti.back().M;
    for (const PuntoCurva& p : cu.punti)
        if (p.M > cu.M_max || p.chi == 0) {
            cu.M_max = p.M;
            cu.chi_max = p.chi;
        }

    // The yield curvature scaled to the resistance of the bending check with the same neutral axis
    // (u = (sin ψ, cos ψ) along the curvature).
    const ConfigurazioneUltima r = slu_.Configurazione(std::atan2(ux, uy), NEd);
    cu.MRd = M(r.r);
    if (cu.M_yd_primo > 0 && *cu.MRd > 0) {
        cu.chi_yd = *cu.MRd / cu.M_yd_primo * cu.chi_yd_primo;
        cu.mu = cu.chi_u / *cu.chi_yd;
        cu.bilineare = {{0, 0}, {*cu.chi_yd, *cu.MRd}, {std::max(cu.chi_u, *cu.chi_yd), *cu.MRd}};
    } else {
        cu.messaggi.push_back("Attenzione: il momento al primo snervamento o MRd non è positivo nel verso della "
                              "curvatura: nessuna duttilità in curvatura");
    }
    return cu;
}

}  // namespace velmor::sezione
