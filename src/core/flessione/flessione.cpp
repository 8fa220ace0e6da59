// Homogenised section, load-case classification, neutral axis and stresses.
#include "core/flessione/flessione.h"

#include "core/flessione/bisezione.h"
#include "core/flessione/sezione.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmor {

using sezione::Calcestruzzo;
using sezione::Disposizione;
using sezione::Dividi;
using sezione::Finito;
using sezione::Reagente;

void LeggiCoefficientiOmog(TStatoCalcolo& st, const OpzioniPTF& opzioni, bool taglio, const Separatori& sep) {
    // The steel's weight in every homogenised quantity.
    const double n = LeggiNumero(opzioni.CoeffOmog, sep);
    if (const std::string m = ControllaCoeffOmog(n); !m.empty()) throw ErroreCalcolo(m);
    st.n = n;
    if (taglio) {
        // The shear verification always works on the cracked section.
        st.Csi = 0;
        st.DisegnaZonaTesa = 0;
        st.DisegnaTaglio = 1;
        return;
    }
    const double csi = LeggiNumero(opzioni.CoeffCsi, sep);
    if (const std::string m = ControllaCsi(csi); !m.empty()) throw ErroreCalcolo(m);
    st.Csi = csi;
    st.DisegnaZonaTesa = st.Csi != 0 ? 1 : 0;
    st.DisegnaTaglio = 0;
}

namespace {

// Weights of concrete and steel in the homogenised section, by the sign of N and csi.
struct Pesi {
    bool validi;
    double c, k;
};

Pesi PesiOmogeneizzazione(const TStatoCalcolo& st) {
    if (st.N >= 0) return {true, 1.0, st.n};
    if (st.Csi > 0) return {true, 1.0, st.n / st.Csi};
    if (st.Csi == 0) return {true, 0.0, 1.0};
    return {false, 0.0, 0.0};
}

bool Circolare(const TStatoCalcolo& st) { return st.TipoSezione == FormaSezione::Circolare; }

// An axial force whose line of action lies more than a million section depths away. There
// S(yn) = J(yn)/u(yn) is a few digits at most above the rounding of its terms, so the neutral axis
// and the stresses are taken from the moment of the force about the axis instead.
bool ForzaLontana(const TStatoCalcolo& st) {
    return std::fabs(st.N) * st.AltezzaTotale * 1e6 < std::fabs(100 * st.M);
}

// What the stresses of a solved section may leave unbalanced, relative to the larger of 100·|M| and
// |N|·H (kN·cm).
constexpr double Residuo = 1e-6;

double ScalaAzioni(const TStatoCalcolo& st) {
    return std::max(std::fabs(100 * st.M), std::fabs(st.N) * st.AltezzaTotale);
}

// Depths of the six fibres below the compressed edge.
struct Fibre {
    double cSup, sSup, circSup, sInf, circInf, cInf;
};

Fibre FibreDi(const TStatoCalcolo& st) {
    const double H = st.AltezzaTotale;
    if (st.M >= 0)
        return {0.0, st.CoprifCompresso, st.Ccir, st.AltezzaUtile, st.Diam - st.Ccir, H};
    return {H, st.AltezzaUtile, st.Diam - st.Ccir, st.CoprifCompresso, st.Ccir, 0.0};
}

// The six fibre stresses of the state, kept so that a failed computation can put them back.
struct Tensioni {
    double cSup, sSup, circSup, sInf, circInf, cInf;
    static Tensioni Di(const TStatoCalcolo& st) {
        return {st.SigmaCSup, st.SigmaSSup, st.SigmaCircSup, st.SigmaSInf, st.SigmaCircInf, st.SigmaCInf};
    }
    void In(TStatoCalcolo& st) const {
        st.SigmaCSup = cSup;
        st.SigmaSSup = sSup;
        st.SigmaCircSup = circSup;
        st.SigmaSInf = sInf;
        st.SigmaCircInf = circInf;
        st.SigmaCInf = cInf;
    }
};

// New stresses that are not all finite numbers are replaced by the earlier ones, then refused.
void ControllaTensioni(TStatoCalcolo& st, const Tensioni& prima) {
    for (double v : {st.SigmaCSup, st.SigmaSSup, st.SigmaCircSup, st.SigmaSInf, st.SigmaCircInf, st.SigmaCInf}) {
        if (!std::isfinite(v)) {
            prima.In(st);
            Finito(v, "le tensioni");
        }
    }
}

}  // namespace

void CalcoloFlessione::CalcolaAltezzaTotale() {
    st.AltezzaTotale = Finito(Calcestruzzo::Da(st).Altezza(), "AltezzaTotale");
}

void CalcoloFlessione::CalcolaAcalc() { st.Acalc = Finito(Calcestruzzo::Da(st).Area(), "Acalc"); }

void CalcoloFlessione::CalcolaAtot() {
    double atot = st.ArmCompressa + st.ArmTesa;
    if (Circolare(st)) atot += st.Acir;
    st.Atot = Finito(atot, "Atot");
}

void CalcoloFlessione::CalcolaAic() {
    const Pesi p = PesiOmogeneizzazione(st);
    if (!p.validi) return;
    double aic = p.c * Calcestruzzo::Da(st).Area() + p.k * (st.ArmCompressa + st.ArmTesa);
    if (Circolare(st)) aic += p.k * st.Acir;
    st.Aic = Finito(aic, "Aic");
}

void CalcoloFlessione::CalcolaYGC() {
    const Calcestruzzo c = Calcestruzzo::Da(st);
    switch (c.disp) {
        case Disposizione::Rettangolo: st.yGC = st.h / 2; break;
        case Disposizione::Cerchio: st.yGC = st.Raggio; break;
        default: st.yGC = Dividi(c.MomentoStatico(), c.Area(), "yGC"); break;
    }
}

void CalcoloFlessione::CalcolaYG() {
    const Pesi p = PesiOmogeneizzazione(st);
    if (!p.validi) return;
    double num = p.c * Calcestruzzo::Da(st).MomentoStatico() +
                 p.k * (st.ArmCompressa * st.CoprifCompresso + st.ArmTesa * st.AltezzaUtile);
    if (Circolare(st)) num += p.k * st.Acir * st.Raggio;
    st.yG = Dividi(num, st.Aic, "yG");
}

void CalcoloFlessione::CalcolaJic() {
    const Pesi p = PesiOmogeneizzazione(st);
    if (!p.validi) return;
    const double yG = st.yG;
    double jic = p.c * Calcestruzzo::Da(st).Inerzia(yG) +
                 p.k * (st.ArmCompressa * (yG - st.CoprifCompresso) * (yG - st.CoprifCompresso) +
                        st.ArmTesa * (st.AltezzaUtile - yG) * (st.AltezzaUtile - yG));
    if (Circolare(st)) {
        // The ring's own inertia about a diameter plus its transport to yG.
        const double r = st.Raggio - st.Ccir;
        jic += p.k * st.Acir * (r * r / 2 + (st.Raggio - yG) * (st.Raggio - yG));
    }
    st.Jic = Finito(jic, "Jic");
}

void CalcoloFlessione::CalcolaEccentricita() {
    // The stresses are worked out of 1000·M and 10·N·H: actions past those are no load at all.
    if (!std::isfinite(1000 * st.M) || !std::isfinite(10 * st.N * st.AltezzaTotale))
        throw ErroreCalcolo(MessaggioAzioniFuoriScala);
    if (st.N != 0) {
        // A force so small that |100·M/N| exceeds every double lies as far as the largest one.
        const double m = std::fabs(100 * st.M);
        double e = m / std::fabs(st.N);
        if (std::isfinite(m) && std::isinf(e)) e = std::numeric_limits<double>::max();
        st.ex = Finito(st.N > 0 ? e - st.yGC + st.yG : e + st.yGC - st.yG, "ex");
    } else {
        st.ex = st.M >= 0 ? 1e12 : -1e12;
    }
}

void CalcoloFlessione::CalcolaNocciolo() {
    const double Hs = Calcestruzzo::Da(st).Altezza();
    const double t1 = Dividi(st.Jic, (Hs - st.yG) * st.Aic, "il nocciolo centrale d'inerzia");
    const double t2 = Dividi(st.Jic, st.Aic * st.yG, "il nocciolo centrale d'inerzia");
    if (st.N >= 0) {
        st.w1 = t1;
        st.w2 = t2;
    } else {
        st.w1 = t2;
        st.w2 = t1;
    }
}

void CalcoloFlessione::ClassificaVerifica() {
    const bool grande = -st.w2 > st.ex || st.ex > st.w1;
    if (st.N > 0) {
        st.TipoVerifica = grande ? ClasseVerifica::PFGrandeEcc : ClasseVerifica::PFPiccolaEcc;
    } else if (st.N < 0) {
        st.TipoVerifica = grande ? ClasseVerifica::TFGrandeEcc : ClasseVerifica::TFPiccolaEcc;
    } else if (st.M != 0) {
        st.TipoVerifica = ClasseVerifica::Flessione;
    }
}

double CalcoloFlessione::MomentoStaticoReagente(double x) const { return Reagente::Da(st).S(x); }

double CalcoloFlessione::MomentoInerziaReagente(double x) const { return Reagente::Da(st).J(x); }

double CalcoloFlessione::DistanzaCentroPressione(double x) const {
    if (st.N == 0) return 0.0;
    return std::fabs(100 * st.M) / st.N - st.yGC + x;
}

double CalcoloFlessione::AsseNeutroPressoTensoFlessione(double a, double b) const {
    const Reagente r = Reagente::Da(st);
    const double N = st.N;
    const double M = std::fabs(100 * st.M);  // kN·cm
    const double yGC = st.yGC;
    const double scala = ScalaAzioni(st);
    auto radice = [&](double inizio, double fine) {
        if (ForzaLontana(st)) {
            // rho·(S·u − J) with rho = N/(100·|M|): the same roots, and no product of a huge lever
            // with a static moment that is only rounding noise. The tolerance is that of J − S·u.
            const double rho = N / M;
            auto f = [&](double x) { return r.S(x) * (1 + rho * (x - yGC)) - rho * r.J(x); };
            // k = 10·N·u(yn)/J(yn) > 0: the moment of N about the axis turns the compressed edge.
            auto valida = [&](double x) { return r.J(x) > 0 && 1 + rho * (x - yGC) > 0; };
            // The stresses give back N·(1 + 100·|M|·f/(N·J)): f·100·|M|/J is the force left over.
            auto equilibrio = [&](double x) { return Residuo * scala * std::fabs(r.J(x)) / (M * st.AltezzaTotale); };
            return bisezione::RadiceFisica(f, valida, equilibrio, inizio, fine,
                                           bisezione::TolleranzaAsseNeutro * std::fabs(rho), MessaggioAsseNeutro);
        }
        const double e = N == 0 ? 0.0 : M / N - yGC;
        auto g = [&](double x) { return r.J(x) - r.S(x) * (N == 0 ? 0.0 : e + x); };
        // The compressed edge must be compressed: k = 10·N/S(yn) > 0.
        auto valida = [&](double x) {
            const double S = r.S(x);
            return S != 0 && 10 * N / S > 0;
        };
        // With k = 10·N/S the force is met exactly and N·g/S is the moment left over.
        auto equilibrio = [&](double x) {
            return N == 0 ? HUGE_VAL : Residuo * scala * std::fabs(r.S(x)) / std::fabs(N);
        };
        return bisezione::RadiceFisica(g, valida, equilibrio, inizio, fine, bisezione::TolleranzaAsseNeutro,
                                       MessaggioAsseNeutro);
    };
    try {
        return radice(a, b);
    } catch (const ErroreCalcolo&) {
        // A tensile force just beyond the core puts the axis closer to the compressed edge than a.
        if (!(a > 0 && b > a)) throw;
        return radice(0.0, a);
    }
}

double CalcoloFlessione::AsseNeutroFlessione(double a, double b) const {
    const Reagente r = Reagente::Da(st);
    auto f = [&](double x) { return r.S(x); };
    // Pure bending: k = 1000·|M|/J(yn) must be a positive, finite factor.
    auto valida = [&](double x) { return r.J(x) > 0; };
    // The stresses give back the force 100·|M|·S/J, which must vanish against the moment over H.
    auto equilibrio = [&](double x) { return Residuo * std::fabs(r.J(x)) / st.AltezzaTotale; };
    auto radice = [&](double inizio, double fine) {
        return bisezione::RadiceFisica(f, valida, equilibrio, inizio, fine, bisezione::TolleranzaAsseNeutro,
                                       MessaggioAsseNeutro);
    };
    try {
        return radice(a, b);
    } catch (const ErroreCalcolo&) {
        // Very little steel, or a tiny n, puts the axis closer to the compressed edge than a.
        if (!(a > 0 && b > a)) throw;
        return radice(0.0, a);
    }
}

void CalcoloFlessione::Proprieta() {
    CalcolaAltezzaTotale();
    CalcolaAcalc();
    CalcolaAtot();
    CalcolaAic();
    CalcolaYGC();
    CalcolaYG();
    CalcolaJic();
    CalcolaEccentricita();
    CalcolaNocciolo();
    ClassificaVerifica();
}

EsitoAsseNeutro CalcoloFlessione::Analizza() {
    Proprieta();
    EsitoAsseNeutro asse = CalcolaAsseNeutro();
    CalcolaTensioni();
    return asse;
}

EsitoAsseNeutro CalcoloFlessione::CalcolaAsseNeutro() {
    EsitoAsseNeutro esito;
    const Scelta<ClasseVerifica> tipo = st.TipoVerifica;
    if (tipo == ClasseVerifica::PFPiccolaEcc) {
        esito.testo = "Sez. int. compr.";
        st.ynDisegno = st.AltezzaTotale;
    } else if (tipo == ClasseVerifica::TFPiccolaEcc) {
        esito.testo = "Sez. int. tesa";
        st.ynDisegno = 0;
    } else if (tipo == ClasseVerifica::PFGrandeEcc || tipo == ClasseVerifica::TFGrandeEcc) {
        st.yn = AsseNeutroPressoTensoFlessione(0.001, st.AltezzaTotale);
        st.ynDisegno = st.yn;
        esito.asse = true;
    } else if (tipo == ClasseVerifica::Flessione) {
        st.yn = AsseNeutroFlessione(0.001, st.AltezzaTotale);
        st.ynDisegno = st.yn;
        esito.asse = true;
    }
    return esito;
}

void CalcoloFlessione::CalcolaTensioni() {
    const Scelta<ClasseVerifica> tipo = st.TipoVerifica;
    if (tipo == ClasseVerifica::PFPiccolaEcc) TensioniPFPiccolaEcc();
    else if (tipo == ClasseVerifica::TFPiccolaEcc) TensioniTFPiccolaEcc();
    else if (tipo == ClasseVerifica::PFGrandeEcc || tipo == ClasseVerifica::TFGrandeEcc) TensioniGrandeEcc();
    else if (tipo == ClasseVerifica::Flessione) TensioniFlessione();
}

void CalcoloFlessione::TensioniPFPiccolaEcc() {
    // The force lies at ex from yG toward the compressed edge.
    const Tensioni prima = Tensioni::Di(st);
    const double a = Dividi(10 * st.N, st.Aic, "le tensioni");
    const double b = Dividi(10 * st.N * st.ex, st.Jic, "le tensioni");
    auto sigma = [&](double y) { return a + b * (st.yG - y); };
    const Fibre f = FibreDi(st);
    st.SigmaCSup = sigma(f.cSup);
    st.SigmaCInf = sigma(f.cInf);
    st.SigmaSSup = st.n * sigma(f.sSup);
    st.SigmaSInf = st.n * sigma(f.sInf);
    if (Circolare(st)) {
        st.SigmaCircSup = st.n * sigma(f.circSup);
        st.SigmaCircInf = st.n * sigma(f.circInf);
    }
    ControllaTensioni(st, prima);
}

void CalcoloFlessione::TensioniTFPiccolaEcc() {
    // The force lies at ex from yG away from the compressed edge.
    const Tensioni prima = Tensioni::Di(st);
    const double a = Dividi(10 * st.N, st.Aic, "le tensioni");
    const double b = Dividi(10 * st.N * st.ex, st.Jic, "le tensioni");
    auto sigma = [&](double y) { return a + b * (y - st.yG); };
    const Fibre f = FibreDi(st);
    if (st.Csi == 0) {
        // Steel alone: sigma is already a steel stress.
        st.SigmaCSup = 0;
        st.SigmaCInf = 0;
        st.SigmaSSup = sigma(f.sSup);
        st.SigmaSInf = sigma(f.sInf);
        st.SigmaCircSup = sigma(f.circSup);
        st.SigmaCircInf = sigma(f.circInf);
    } else {
        // Units of concrete in tension: the steel counts n/csi times.
        const double k = st.n / st.Csi;
        st.SigmaCSup = sigma(f.cSup);
        st.SigmaCInf = sigma(f.cInf);
        st.SigmaSSup = k * sigma(f.sSup);
        st.SigmaSInf = k * sigma(f.sInf);
        st.SigmaCircSup = k * sigma(f.circSup);
        st.SigmaCircInf = k * sigma(f.circInf);
    }
    ControllaTensioni(st, prima);
}

namespace {

// Linear field k·(yn − y) with the compressed edge at y = 0; the far concrete weighs csi.
void TensioniDaAsse(TStatoCalcolo& st, double k) {
    const Tensioni prima = Tensioni::Di(st);
    const Fibre f = FibreDi(st);
    const double yn = st.yn;
    const double compresso = k * yn;
    const double opposto = st.Csi * k * (yn - st.AltezzaTotale);
    if (st.M >= 0) {
        st.SigmaCSup = compresso;
        st.SigmaCInf = opposto;
    } else {
        st.SigmaCInf = compresso;
        st.SigmaCSup = opposto;
    }
    st.SigmaSSup = st.n * k * (yn - f.sSup);
    st.SigmaSInf = st.n * k * (yn - f.sInf);
    st.SigmaCircSup = st.n * k * (yn - f.circSup);
    st.SigmaCircInf = st.n * k * (yn - f.circInf);
    ControllaTensioni(st, prima);
}

}  // namespace

void CalcoloFlessione::TensioniGrandeEcc() {
    if (ForzaLontana(st)) {
        // The equivalent k = 10·N·u(yn)/J(yn), from the moment of N about the axis: continuous
        // into pure bending as N -> 0, where S(yn) = J/u is left with nothing but rounding.
        const double momento = std::fabs(100 * st.M) + st.N * (st.yn - st.yGC);
        TensioniDaAsse(st, Dividi(10 * momento, MomentoInerziaReagente(st.yn), "le tensioni"));
        return;
    }
    TensioniDaAsse(st, Dividi(10 * st.N, MomentoStaticoReagente(st.yn), "le tensioni"));
}

void CalcoloFlessione::TensioniFlessione() {
    TensioniDaAsse(st, Dividi(1000 * std::fabs(st.M), MomentoInerziaReagente(st.yn), "le tensioni"));
}

}  // namespace velmor
