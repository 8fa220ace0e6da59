// The generic section at the ultimate limit state: configurations, contour, resistance, verdict.
#include "core/sezione/slu_sezione.h"

#include "core/sezione/numerica.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

namespace velmor::sezione {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TolleranzaRelativaN = 1e-9;
constexpr double BandaRelativaN = 1e-12;
// The contour: the starting directions, the refinement's target (midpoint off the chord, as a
// fraction of the contour's size) and its cap.
constexpr int DirezioniIniziali = 72;  // the scan of the direction's search
constexpr int PezziIniziali = 36;      // the contour's: each with its midpoint
constexpr double ScartoContorno = 1e-3;
constexpr std::size_t PuntiMassimiContorno = 64;  // pieces: twice as many points
constexpr int LivelliMeridiano = 24;
// The direction's search ends when the moment's angle is this close to the target's (rad).
constexpr double TolleranzaAngolo = 1e-11;

double Avvolgi(double a) {
    while (a > Pi) a -= 2 * Pi;
    while (a <= -Pi) a += 2 * Pi;
    return a;
}

double AreaContorno(const std::vector<PuntoM>& c) {
    double a = 0;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) a += c[i].Mx * c[i + 1].My - c[i + 1].Mx * c[i].My;
    return a / 2;
}

// The section is one rectangle with sides along the axes, or one circle, without holes.
enum class FormaSemplice { Nessuna, Rettangolo, Cerchio };
FormaSemplice FormaDi(const Sezione& s) {
    if (s.regioni.size() != 1 || !s.regioni[0].fori.empty()) return FormaSemplice::Nessuna;
    const Contorno& c = s.regioni[0].contorno;
    if (!c.EPoligono()) return FormaSemplice::Cerchio;
    if (c.vertici.size() != 4) return FormaSemplice::Nessuna;
    for (std::size_t i = 0; i < 4; ++i) {
        const Punto a = c.vertici[i], b = c.vertici[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return FormaSemplice::Nessuna;
    }
    return FormaSemplice::Rettangolo;
}

}  // namespace

LeggiSLU LeggiDa(const ntc::MaterialiNTC& m) {
    LeggiSLU l;
    l.fcd = m.fcd;
    l.eps_c2 = m.eps_c2;  // the materials keep it within εcu
    l.n = m.n;
    l.Es = m.Es;
    l.fyd = m.fyd;
    return l;
}

bool InternoContorno(const std::vector<PuntoM>& c, PuntoM p) {
    double giri = 0;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        const double a = std::atan2(c[i].My - p.My, c[i].Mx - p.Mx);
        const double b = std::atan2(c[i + 1].My - p.My, c[i + 1].Mx - p.Mx);
        giri += Avvolgi(b - a);
    }
    return std::fabs(giri) > Pi;
}

SLUSezione::SLUSezione(const Sezione& preparata, const ntc::MaterialiNTC& mat, std::optional<Punto> riferimento,
                       const std::vector<Anello>& anelli)
    : int_(preparata, anelli), leggi_(LeggiDa(mat)), eps_cu_(mat.eps_cu), eps_ud_(mat.eps_ud) {
    const auto positivo = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positivo(leggi_.fcd) || !positivo(leggi_.fyd) || !positivo(leggi_.Es) || !positivo(leggi_.eps_c2) ||
        !positivo(eps_cu_) || !positivo(eps_ud_) || !(std::isfinite(leggi_.n) && leggi_.n >= 1))
        throw ErroreCalcolo("Attenzione: materiali non definiti: scegliere la classe del calcestruzzo e l'acciaio");
    if (int_.sezione().barre.empty() && int_.anelli().empty())
        throw ErroreCalcolo(
            "Attenzione: la sezione non ha barre: la verifica allo stato limite ultimo richiede almeno una barra");
    rif_ = riferimento.value_or(Punto{int_.xG(), int_.yG()});
    NMin_ = -0.1 * leggi_.fyd * int_.As();
    NMax_ = 0.1 * (leggi_.fcd * int_.Ac() + leggi_.SigmaAcciaio(leggi_.eps_c2) * int_.As());
    if (!std::isfinite(NMin_) || !std::isfinite(NMax_) || !(NMax_ > NMin_))
        throw ErroreCalcolo("Attenzione: sezione degenere, impossibile calcolare la resistenza a sforzo normale");
}

Risultanti SLUSezione::AlRiferimento(const Risultanti& r) const {
    // Moments about the reference point: the axial force's lever from G.
    return {r.N, r.Mx + 0.01 * r.N * (int_.yG() - rif_.y), r.My + 0.01 * r.N * (int_.xG() - rif_.x)};
}

// The configuration t (see PianoUltimoLungo) along u, from smin to smax.
Piano SLUSezione::PianoUltimo(double t, double ux, double uy, double smin, double smax, double d) const {
    const double H = smax - smin;
    const auto [eA, eB] = PianoUltimoLungo(t, H, d, eps_cu_, leggi_.eps_c2, eps_ud_);
    const double k = (eA - eB) / H, e0 = eB - k * smin;
    return {e0, k * uy, k * ux};
}

SLUSezione::Estremi SLUSezione::EstremiDi(double psi) const {
    Estremi e;
    e.ux = std::sin(psi);
    e.uy = std::cos(psi);
    Estensione(int_.sezione(), e.ux, e.uy, int_.xG(), int_.yG(), e.smin, e.smax);
    double sb = HUGE_VAL;
    for (const Barra& b : int_.sezione().barre) sb = std::min(sb, e.ux * (b.x - int_.xG()) + e.uy * (b.y - int_.yG()));
    // A ring's farthest point (its centre is about G already).
    for (const Anello& a : int_.anelli()) sb = std::min(sb, e.ux * a.centro.x + e.uy * a.centro.y - a.raggio);
    e.d = std::max(e.smax - sb, 1e-6 * (e.smax - e.smin));
    return e;
}

ConfigurazioneUltima SLUSezione::Completa(double t, double psi, const Risultanti* calcolate, const Estremi* noti) const {
    const Estremi e = noti ? *noti : EstremiDi(psi);
    const double ux = e.ux, uy = e.uy, smin = e.smin, smax = e.smax, d = e.d;
    const auto& barre = int_.sezione().barre;
    const double H = smax - smin;
    ConfigurazioneUltima c;
    c.psi = psi;
    c.t = t;
    c.piano = PianoUltimo(t, ux, uy, smin, smax, d);
    c.r = AlRiferimento(calcolate ? *calcolate : int_.SLU(c.piano, leggi_));
    c.H = H;
    c.d = d;
    const double k = std::sqrt(c.piano.chix * c.piano.chix + c.piano.chiy * c.piano.chiy);
    c.eps_c = c.piano.eps0 + k * smax;
    const double eB = c.piano.eps0 + k * smin;
    c.x = c.eps_c != eB ? H * c.eps_c / (c.eps_c - eB) : std::copysign(std::numeric_limits<double>::max(), c.eps_c);
    c.eps_s_min = HUGE_VAL;
    c.eps_s_max = -HUGE_VAL;
    for (std::size_t i = 0; i < barre.size(); ++i) {
        const double e = c.piano.eps0 + c.piano.chix * (barre[i].y - int_.yG()) + c.piano.chiy * (barre[i].x - int_.xG());
        if (e < c.eps_s_min) {
            c.eps_s_min = e;
            c.barra_tesa = static_cast<int>(i);
        }
        if (e > c.eps_s_max) {
            c.eps_s_max = e;
            c.barra_compressa = static_cast<int>(i);
        }
    }
    // A ring's extreme strains count with the bars' (the indices stay the bars').
    for (const Anello& a : int_.anelli()) {
        const double e = c.piano.eps0 + c.piano.chix * a.centro.y + c.piano.chiy * a.centro.x;
        c.eps_s_min = std::min(c.eps_s_min, e - k * a.raggio);
        c.eps_s_max = std::max(c.eps_s_max, e + k * a.raggio);
    }
    c.limite = t < 1 ? Limite::Acciaio : Limite::Calcestruzzo;
    return c;
}

ConfigurazioneUltima SLUSezione::Configurazione(double psi, double NEd, std::optional<double> guida,
                                                double pendenza) const {
    if (!std::isfinite(NEd) || !std::isfinite(psi))
        throw ErroreCalcolo("Attenzione: le azioni di calcolo NEd, MEdx e MEdy devono essere numeri finiti");
    const Estremi e = EstremiDi(psi);
    const double ux = e.ux, uy = e.uy, smin = e.smin, smax = e.smax, d = e.d;
    // The rounding band of N at either end of its range, relative to the forces at play (NEd and
    // the steel's yield force) and never wider than the stated tolerance.
    const double banda =
        std::min(TolleranzaRelativaN * (NMax_ - NMin_), BandaRelativaN * (std::fabs(NEd) + std::fabs(NMin_)));
    // The last planes' resultants are kept: the root's are the configuration's (the root is one
    // of the bracket's last ends, not always the last plane).
    std::array<double, 4> tUltimi{-1, -1, -1, -1};
    std::array<Risultanti, 4> rUltimi{};
    std::size_t ultimo = 0;
    const auto f = [&](double t) {
        ultimo = (ultimo + 1) % tUltimi.size();
        tUltimi[ultimo] = t;
        rUltimi[ultimo] = int_.SLU(PianoUltimo(t, ux, uy, smin, smax, d), leggi_);
        return rUltimi[ultimo].N - NEd;
    };
    double t = 0, pendenzaTrovata = 0;
    if (NEd - NMin_ <= banda) {
        t = Margine(f, banda, true);
    } else if (NMax_ - NEd <= banda) {
        t = Margine(f, banda, false);
    } else {
        // From the guess (a neighbouring configuration's parameter): secant steps until N changes
        // sign about NEd (N does not decrease along t), else the whole range; then Brent's method
        // until the bracket cannot shrink. Any tolerance on N short of the arithmetic's own would
        // move the resisting moment where the forces that balance are small beside the concrete's.
        double a = 0, b = 3, fa = NMin_ - NEd, fb = NMax_ - NEd;
        bool trovato = false;
        if (guida && *guida > 0 && *guida < 3) {
            double p = *guida, fp = f(p);
            // The second point a step of the neighbour's slope of N along t away, else of its
            // mean slope (at least a trace, at most a tenth of a region).
            const double dNdt = pendenza > 0 ? pendenza : (NMax_ - NMin_) / 3;
            const double passo = std::clamp(std::fabs(fp) / dNdt, 1e-12, 0.1);
            double q = std::clamp(p - std::copysign(passo, fp), 0.0, 3.0);
            double fq = q == 0 ? fa : q == 3 ? fb : f(q);
            if (std::fabs(q - p) >= 1e-9) pendenzaTrovata = (fq - fp) / (q - p);
            if (fp == 0) {
                t = p;
                trovato = true;
            }
            for (int i = 0; i < 12 && !trovato; ++i) {
                if (fq == 0) {
                    t = q;
                    trovato = true;
                    break;
                }
                if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
                    a = std::min(p, q);
                    b = std::max(p, q);
                    fa = p < q ? fp : fq;
                    fb = p < q ? fq : fp;
                    break;
                }
                if (q == 0 || q == 3) break;
                const double secante = (fq - fp) / (q - p);
                double r = secante > 0 ? q - fq / secante : q + 4 * (q - p);
                // A step below the arithmetic's resolution would land on q again: the least step
                // that moves t, towards the root, as Brent's method ends.
                const double minimo = 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(q), 1.0);
                if (std::fabs(r - q) < minimo) r = q + std::copysign(minimo, secante > 0 ? -fq : q - p);
                r = std::clamp(r, 0.0, 3.0);
                p = q;
                fp = fq;
                q = r;
                fq = q == 0 ? NMin_ - NEd : q == 3 ? NMax_ - NEd : f(q);
            }
        }
        if (!trovato) t = Brent(f, a, b, fa, fb, 0.0);
    }
    const Risultanti* calcolate = nullptr;
    for (std::size_t i = 0; i < tUltimi.size(); ++i)
        if (tUltimi[i] == t) calcolate = &rUltimi[i];
    ConfigurazioneUltima c = Completa(t, psi, calcolate, &e);
    c.pendenza = pendenzaTrovata > 0 ? pendenzaTrovata : std::max(pendenza, 0.0);
    return c;
}

std::optional<ConfigurazioneUltima> SLUSezione::LungoDirezione(double NEd, double mx, double my,
                                                               std::optional<double> guida,
                                                               std::optional<double> guidaT) const {
    if (!(NEd >= NMin_ && NEd <= NMax_)) return std::nullopt;
    if (mx == 0 && my == 0) mx = 1;
    const double phiT = std::atan2(my, mx);
    std::optional<ConfigurazioneUltima> ultima;
    const auto f = [&](double psi) {
        ultima = Configurazione(psi, NEd, ultima ? std::optional<double>(ultima->t) : guidaT,
                                ultima ? ultima->pendenza : 0);
        if (ultima->r.Mx == 0 && ultima->r.My == 0) return 0.0;
        return Avvolgi(std::atan2(ultima->r.My, ultima->r.Mx) - phiT);
    };
    const auto accetta = [&](double fv) {
        return std::fabs(fv) <= 1e-6 && ultima->r.Mx * mx + ultima->r.My * my > 0;
    };
    // Illinois regula falsi on a bracket [a; b] with fa, fb of opposite signs.
    const auto affina = [&](double a, double fa, double b, double fb) -> std::optional<ConfigurazioneUltima> {
        int lato = 0;
        for (int i = 0; i < 100; ++i) {
            double m = (a * fb - b * fa) / (fb - fa);
            if (!(m > std::min(a, b) && m < std::max(a, b))) m = (a + b) / 2;
            const double fm = f(m);
            if (std::fabs(fm) <= TolleranzaAngolo || std::fabs(b - a) <= 1e-14) return accetta(fm) ? ultima : std::nullopt;
            if ((fm > 0) == (fa > 0)) {
                a = m;
                fa = fm;
                if (lato == -1) fb /= 2;
                lato = -1;
            } else {
                b = m;
                fb = fm;
                if (lato == 1) fa /= 2;
                lato = 1;
            }
        }
        const double fm = f((a + b) / 2);
        return accetta(fm) ? ultima : std::nullopt;
    };

    // From the guide or the moment's own direction, secant steps (20 % beyond the secant's root)
    // until the error changes sign, then the bracket refined.
    double a = guida.value_or(phiT), fa = f(a);
    if (std::fabs(fa) <= TolleranzaAngolo && accetta(fa)) return ultima;
    double b = a - fa, fb = f(b);
    for (int i = 0; i < 8; ++i) {
        if (std::fabs(fb) <= TolleranzaAngolo && accetta(fb)) return ultima;
        if (std::fabs(fa) >= Pi / 2 || std::fabs(fb) >= Pi / 2) break;
        if ((fb > 0) != (fa > 0)) {
            if (auto r = affina(a, fa, b, fb)) return r;
            break;
        }
        double pendenza = (fb - fa) / (b - a);
        if (!(pendenza > 0.05 && pendenza < 20)) pendenza = 1;
        const double c = b - 1.2 * fb / pendenza;
        a = b;
        fa = fb;
        b = c;
        fb = f(b);
    }
    // Otherwise the directions all round: the crossing nearest to the origin.
    std::optional<ConfigurazioneUltima> migliore;
    double psiPrec = 0, fPrec = 0;
    for (int i = 0; i <= DirezioniIniziali; ++i) {
        const double psi = 2 * Pi * i / DirezioniIniziali, fv = f(psi);
        if (i > 0 && (fv > 0) != (fPrec > 0) && std::fabs(fv) < Pi / 2 && std::fabs(fPrec) < Pi / 2) {
            const auto r = affina(psiPrec, fPrec, psi, fv);
            if (r && (!migliore || std::hypot(r->r.Mx, r->r.My) < std::hypot(migliore->r.Mx, migliore->r.My)))
                migliore = r;
        }
        psiPrec = psi;
        fPrec = fv;
    }
    return migliore;
}

std::vector<PuntoM> SLUSezione::Contorno(double NEd) const {
    if (!(NEd >= NMin_ && NEd <= NMax_)) return {};
    struct Nodo {
        double psi;
        PuntoM m;
        double t, pendenza;
    };
    std::vector<Nodo> nodi;
    nodi.reserve(PezziIniziali);
    // Each configuration started from its neighbours: a node from the line through the two before,
    // a midpoint from its ends' parameters (the parabola through the piece's ends and midpoint when
    // a piece is halved), with their slope of N.
    const auto punto = [&](double psi, std::optional<double> guida, double pendenza) {
        const ConfigurazioneUltima c = Configurazione(psi, NEd, guida, pendenza);
        return Nodo{psi, {c.r.Mx, c.r.My}, c.t, c.pendenza};
    };
    const auto mezzo = [&](const Nodo& a, const Nodo& b, double guida) {
        const double pendenza = a.pendenza > 0 && b.pendenza > 0 ? (a.pendenza + b.pendenza) / 2 : 0;
        if (!(guida > 0 && guida < 3)) guida = (a.t + b.t) / 2;
        return punto((a.psi + b.psi) / 2, guida, pendenza);
    };
    for (int i = 0; i < PezziIniziali; ++i) {
        const double psi = 2 * Pi * i / PezziIniziali;
        if (nodi.empty()) nodi.push_back(punto(psi, std::nullopt, 0));
        else {
            const Nodo& prima = nodi.back();
            const double linea = nodi.size() > 1 ? 2 * prima.t - nodi[nodi.size() - 2].t : prima.t;
            nodi.push_back(punto(psi, linea > 0 && linea < 3 ? linea : prima.t, prima.pendenza));
        }
    }
    double scala = 0;
    for (const Nodo& n : nodi) scala = std::max({scala, std::fabs(n.m.Mx), std::fabs(n.m.My)});
    if (!(scala > 0)) scala = 1;
    // Pieces between neighbours, the worst halved first: midpoint off the chord plus a share of the chord.
    const auto misura = [&](const Nodo& a, const Nodo& b, const Nodo& m) {
        const double lx = (b.m.Mx - a.m.Mx) / scala, ly = (b.m.My - a.m.My) / scala, corda = std::hypot(lx, ly);
        const double mx = (m.m.Mx - a.m.Mx) / scala, my = (m.m.My - a.m.My) / scala;
        const double dev = corda > 0 ? std::fabs(mx * ly - my * lx) / corda : std::hypot(mx, my);
        // Rounded to 1e-9 of the size: pieces alike by symmetry are then equal, and halved in
        // their order round the contour, whatever the rounding of their root searches.
        return std::round((dev + 0.002 * corda) * 1e9) / 1e9;
    };
    struct Pezzo {
        Nodo a, b, m;
        double scarto;
    };
    std::vector<Pezzo> pezzi;
    pezzi.reserve(PuntiMassimiContorno);
    for (std::size_t i = 0; i < nodi.size(); ++i) {
        const Nodo a = nodi[i];
        Nodo b = nodi[(i + 1) % nodi.size()];
        if (i + 1 == nodi.size()) b.psi = 2 * Pi;
        const Nodo m = mezzo(a, b, (a.t + b.t) / 2);
        pezzi.push_back({a, b, m, misura(a, b, m)});
    }
    std::priority_queue<std::pair<double, std::size_t>> coda;
    for (std::size_t i = 0; i < pezzi.size(); ++i) coda.emplace(pezzi[i].scarto, i);
    while (!coda.empty() && pezzi.size() < PuntiMassimiContorno) {
        const auto [scarto, i] = coda.top();
        coda.pop();
        if (scarto < ScartoContorno) break;
        const Pezzo p = pezzi[i];
        const Nodo m1 = mezzo(p.a, p.m, (3 * p.a.t + 6 * p.m.t - p.b.t) / 8),
                   m2 = mezzo(p.m, p.b, (3 * p.b.t + 6 * p.m.t - p.a.t) / 8);
        pezzi[i] = {p.a, p.m, m1, misura(p.a, p.m, m1)};
        pezzi.push_back({p.m, p.b, m2, misura(p.m, p.b, m2)});
        coda.emplace(pezzi[i].scarto, i);
        coda.emplace(pezzi.back().scarto, pezzi.size() - 1);
    }
    std::sort(pezzi.begin(), pezzi.end(), [](const Pezzo& a, const Pezzo& b) { return a.a.psi < b.a.psi; });
    std::vector<PuntoM> c;
    c.reserve(2 * pezzi.size() + 1);
    for (const Pezzo& p : pezzi) {
        c.push_back(p.a.m);
        c.push_back(p.m.m);
    }
    c.push_back(c.front());
    if (AreaContorno(c) < 0) std::reverse(c.begin(), c.end());
    return c;
}

PuntoM SLUSezione::MomentoUniforme(double NEd) const {
    // At either end of [NRd,min; NRd,max] the contour is one point: the uniform plane's moment.
    const bool massimo = NEd >= NMax_;
    const Piano p{massimo ? leggi_.eps_c2 : -std::max(eps_ud_, leggi_.fyd / leggi_.Es), 0, 0};
    const Risultanti r = AlRiferimento(int_.SLU(p, leggi_));
    return {r.Mx, r.My};
}

std::optional<ConfigurazioneUltima> SLUSezione::Newton(double NEd, double phiT, double psi, double t,
                                                       Jacobiano& J) const {
    // Both conditions at once, N = NEd and the moment's angle = φT, in (t, ψ): the Jacobian by
    // differences when there is none, else kept from the level before and corrected by Broyden's
    // update. Carried to the last digits (its steps shrink by orders of magnitude each), so that
    // the point does not depend on the path: 1e-12 of the range on N, 1e-14 rad on the angle.
    const double ampiezza = NMax_ - NMin_, tolN = 1e-12 * ampiezza, h = 1e-7;
    const auto scarti = [&](const ConfigurazioneUltima& c) {
        return std::array<double, 2>{c.r.N - NEd, Avvolgi(std::atan2(c.r.My, c.r.Mx) - phiT)};
    };
    const auto misura = [&](const std::array<double, 2>& f) { return std::hypot(f[0] / ampiezza, f[1]); };
    if (!(t > 0 && t < 3)) return std::nullopt;
    ConfigurazioneUltima c = Completa(t, psi);
    auto f = scarti(c);
    for (int i = 0; i < 12; ++i) {
        if (std::fabs(f[0]) <= tolN && std::fabs(f[1]) <= 1e-14) return c;
        if (!J.valido) {
            const double ht = t + h < 3 ? h : -h;
            const auto ft = scarti(Completa(t + ht, psi)), fp = scarti(Completa(t, psi + h));
            J = {(ft[0] - f[0]) / ht, (fp[0] - f[0]) / h, (ft[1] - f[1]) / ht, (fp[1] - f[1]) / h, true};
        }
        const double det = J.a * J.d - J.b * J.c;
        if (!(std::fabs(det) > 0) || !std::isfinite(det)) return std::nullopt;
        const double dt = (-f[0] * J.d + J.b * f[1]) / det, dpsi = (-J.a * f[1] + J.c * f[0]) / det;
        if (!(std::fabs(dt) < 0.5 && std::fabs(dpsi) < 0.5) || !(t + dt > 0 && t + dt < 3)) {
            J.valido = false;
            return std::nullopt;
        }
        const ConfigurazioneUltima c2 = Completa(t + dt, psi + dpsi);
        const auto f2 = scarti(c2);
        // Broyden: the Jacobian made to map this step onto its change of the conditions.
        const double n2 = dt * dt + dpsi * dpsi;
        const double r0 = f2[0] - f[0] - (J.a * dt + J.b * dpsi), r1 = f2[1] - f[1] - (J.c * dt + J.d * dpsi);
        J.a += r0 * dt / n2;
        J.b += r0 * dpsi / n2;
        J.c += r1 * dt / n2;
        J.d += r1 * dpsi / n2;
        if (misura(f2) > 0.5 * misura(f)) J.valido = false;  // slow: differences again
        t += dt;
        psi += dpsi;
        c = c2;
        f = f2;
    }
    J.valido = false;
    return std::nullopt;
}

std::vector<std::array<double, 2>> SLUSezione::Meridiano(double mx, double my) const {
    if (mx == 0 && my == 0) mx = 1;
    const double l = std::hypot(mx, my), vx = mx / l, vy = my / l;
    std::vector<std::array<double, 2>> pos, neg;
    // Each level from the configurations found at the levels before (the line through the last
    // two, the levels being evenly spaced): Newton on both conditions, else the search along the
    // direction.
    std::optional<ConfigurazioneUltima> cPos, cNeg, cPos0, cNeg0;
    Jacobiano jPos, jNeg;
    const auto livello = [&](double N, double sx, double sy, std::optional<ConfigurazioneUltima>& prima,
                             std::optional<ConfigurazioneUltima>& primaAncora, Jacobiano& J,
                             std::vector<std::array<double, 2>>& punti) {
        std::optional<ConfigurazioneUltima> c;
        if (prima) {
            double psi = prima->psi, t = prima->t;
            if (primaAncora) {
                const double tLinea = 2 * prima->t - primaAncora->t;
                if (tLinea > 0 && tLinea < 3) {
                    t = tLinea;
                    psi += Avvolgi(prima->psi - primaAncora->psi);
                }
            }
            c = Newton(N, std::atan2(sy, sx), psi, t, J);
        }
        if (!c) c = LungoDirezione(N, sx, sy, prima ? std::optional(prima->psi) : std::nullopt,
                                   prima ? std::optional(prima->t) : std::nullopt);
        if (c && c->r.Mx * sx + c->r.My * sy > 0) {
            punti.push_back({N, c->r.Mx * vx + c->r.My * vy});
            primaAncora = prima;
            prima = c;
        }
    };
    for (int i = 0; i <= LivelliMeridiano; ++i) {
        const double N = i == LivelliMeridiano ? NMax_ : NMin_ + (NMax_ - NMin_) * i / LivelliMeridiano;
        if (i == 0 || i == LivelliMeridiano) {
            const PuntoM m = MomentoUniforme(N);
            pos.push_back({N, m.Mx * vx + m.My * vy});
            continue;
        }
        livello(N, vx, vy, cPos, cPos0, jPos, pos);
        livello(N, -vx, -vy, cNeg, cNeg0, jNeg, neg);
    }
    std::vector<std::array<double, 2>> m = pos;
    m.insert(m.end(), neg.rbegin(), neg.rend());
    m.push_back(m.front());
    return m;
}

EsitoSLU SLUSezione::Verifica(double NEd, double MEdx, double MEdy, bool contorno, bool meridiano,
                              bool semplificata, const Separatori& sep) const {
    if (!std::isfinite(NEd) || !std::isfinite(MEdx) || !std::isfinite(MEdy))
        throw ErroreCalcolo("Attenzione: le azioni di calcolo NEd, MEdx e MEdy devono essere numeri finiti");
    EsitoSLU e;
    e.NRd_min = NMin_;
    e.NRd_max = NMax_;
    e.N_entro = NEd >= NMin_ && NEd <= NMax_;
    if (meridiano) e.meridiano = Meridiano(MEdx, MEdy);
    if (!e.N_entro) {
        e.messaggi.push_back("Attenzione: lo sforzo normale NEd supera la resistenza della sezione (NRd,min = " +
                             FormaRaggruppata(NMin_, 6, 2, sep) + " kN, NRd,max = " +
                             FormaRaggruppata(NMax_, 6, 2, sep) + " kN)");
        return e;
    }
    const bool nullo = MEdx == 0 && MEdy == 0;
    const auto avanti = LungoDirezione(NEd, nullo ? 1 : MEdx, MEdy);
    // Both senses along MEd tell whether the origin lies inside, unless the contour is drawn: then
    // it tells.
    e.origine_interna = avanti && (contorno || LungoDirezione(NEd, nullo ? -1 : -MEdx, -MEdy));
    if (contorno || !e.origine_interna) e.contorno = Contorno(NEd);
    if (!e.contorno.empty()) e.origine_interna = InternoContorno(e.contorno, {0, 0});
    if (avanti && !nullo) {
        e.governante = avanti;
        e.MRdx = avanti->r.Mx;
        e.MRdy = avanti->r.My;
    }
    if (e.origine_interna && avanti) {
        const double rho = nullo ? 0.0 : std::hypot(MEdx, MEdy) / std::hypot(avanti->r.Mx, avanti->r.My);
        if (std::isfinite(rho)) e.rapporto = rho;
        e.verificata = rho <= 1;
    } else {
        e.messaggi.push_back(
            "Attenzione: a NEd l'origine del piano Mx-My è esterna al dominio resistente: nessun rapporto lungo la "
            "direzione di MEd; la verifica dice se il punto (MEdx, MEdy) è interno al contorno");
        e.verificata = InternoContorno(e.contorno, {MEdx, MEdy});
    }
    if (semplificata) {
        const FormaSemplice forma = FormaDi(int_.sezione());
        if (forma != FormaSemplice::Nessuna) {
            Semplificata s;
            s.nu = NEd / (0.1 * int_.Ac() * leggi_.fcd);
            if (forma == FormaSemplice::Cerchio) s.alfa = 2;
            else if (s.nu <= 0.1) s.alfa = 1;
            else if (s.nu <= 0.7) s.alfa = 1 + 0.5 * (s.nu - 0.1) / 0.6;
            else if (s.nu <= 1.0) s.alfa = 1.5 + 0.5 * (s.nu - 0.7) / 0.3;
            else s.alfa = 2;
            const auto cx = LungoDirezione(NEd, MEdx >= 0 ? 1 : -1, 0);
            const auto cy = LungoDirezione(NEd, 0, MEdy >= 0 ? 1 : -1);
            if (cx && cy) {
                s.MRdx = std::fabs(cx->r.Mx);
                s.MRdy = std::fabs(cy->r.My);
                s.valore = std::pow(std::fabs(MEdx) / s.MRdx, s.alfa) + std::pow(std::fabs(MEdy) / s.MRdy, s.alfa);
                s.verificata = s.valore <= 1;
                if (std::isfinite(s.valore)) e.semplificata = s;
            }
        }
    }
    return e;
}

}  // namespace velmor::sezione
