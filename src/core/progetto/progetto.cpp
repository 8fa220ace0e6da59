// Theoretical bending design at the balanced neutral axis, and the bar-by-bar design.
#include "core/progetto/progetto.h"

#include "core/flessione/flessione.h"
#include "core/flessione/sezione.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmor {

using sezione::Disposizione;
using sezione::Dividi;
using sezione::Finito;

namespace {

inline constexpr double PiBarre = 3.14159;           // π of the bar areas
inline constexpr double DuePi = 6.2831852;           // 2π of the ring length
inline constexpr double InterferroMinimo = 2.0;      // cm, clear spacing between bars

// Widths of the section seen from the compressed edge: w0 down to depth t, w1 beyond it.
struct Larghezze {
    double w0, w1, t;
};

Larghezze LarghezzeDi(const TStatoCalcolo& st, Disposizione disp) {
    switch (disp) {
        case Disposizione::TAlaCompressa: return {st.b, st.bo, st.s};
        case Disposizione::TAlaTesa: return {st.bo, st.b, st.h};
        default: return {st.bo, st.bo, st.h};
    }
}

double Cubo(double v) { return v * v * v; }

// Static moment and inertia of the compressed concrete above depth x, about the line at x.
double MomentoCompresso(const Larghezze& l, double x) {
    const double bx = x <= l.t ? l.w0 : l.w1;
    return (l.w0 * x * x - (l.w0 - bx) * (x - l.t) * (x - l.t)) / 2;
}

double InerziaCompressa(const Larghezze& l, double x) {
    const double bx = x <= l.t ? l.w0 : l.w1;
    return l.w0 * Cubo(x) / 3 - (l.w0 - bx) * Cubo(x - l.t) / 3;
}

// Tension steel that puts the neutral axis at depth x in simple bending (no compression steel).
double AreaTesaEquilibrio(const TStatoCalcolo& st, const Larghezze& l, double x) {
    return Dividi(MomentoCompresso(l, x), st.n * (st.AltezzaUtile - x), "l'armatura tesa");
}

// Ring steel that puts the neutral axis of the circle at depth x < R: the static moment of the
// compressed segment balanced by the ring, whose centroid is the centre.
double AcirEquilibrio(const TStatoCalcolo& st, double x) {
    const double R = st.Raggio;
    const sezione::Segmento g = sezione::SegmentoCircolare(x, R);
    const double Sseg = g.area != 0 ? g.area * (g.e - R + x) : 0.0;
    return Dividi(Sseg, st.n * (R - x), "l'armatura circonferenziale");
}

// A designed area rounded up as its field will show it (6 significant digits, the given decimals,
// no thousands separator): the value of that form, at least the designed area.
AreaProgetto MostraArea(double area, int decimali, const Separatori& sep) {
    constexpr int Cifre = 6;
    const Separatori senzaMigliaia{sep.decimale, ""};
    // The decimals the form keeps: fewer where the integer digits take up the significant ones
    // (negative: rounded to tens, hundreds...).
    int intere = 0;
    for (double p = 1; p <= std::fabs(area) && intere < 400; p *= 10) ++intere;
    const int q = std::min(decimali, Cifre - intere);
    const double scala = std::pow(10.0, std::abs(q));
    double passi = std::ceil(q >= 0 ? area * scala : area / scala);
    // The scaled product may round below the last digit: one more unit then, read back to be sure.
    for (int tentativi = 0; tentativi < 4; ++tentativi, ++passi) {
        const double candidato = q >= 0 ? passi / scala : passi * scala;
        const double valore = LeggiNumero(FormaRaggruppata(candidato, Cifre, decimali, senzaMigliaia), senzaMigliaia);
        if (valore >= area) return {valore, decimali};
    }
    throw ErroreCalcolo("Attenzione: sezione degenere, impossibile calcolare le armature di progetto");
}

void ScriviEsito(EsitoProgetto& esito, const TStatoCalcolo& st, double Ap, double As, bool cerchio, int decimali,
                 const Separatori& sep) {
    // The compressed edge is the top one for M >= 0.
    const bool superioreCompresso = st.M >= 0;
    esito.eseguito = true;
    esito.Superiore = MostraArea(superioreCompresso ? Ap : As, decimali, sep);
    esito.Inferiore = MostraArea(superioreCompresso ? As : Ap, decimali, sep);
    if (cerchio) esito.Circ = MostraArea(st.Acir, decimali, sep);
}

// Closed formulas at the balanced neutral axis: concrete edge at SigmaCr and far steel at SigmaS.
EsitoProgetto ProgettoTeorico(TStatoCalcolo& st, const OpzioniPTF& opzioni, const Separatori& sep) {
    LeggiCoefficientiOmog(st, opzioni, false, sep);
    const Disposizione disp = sezione::DisposizioneDi(st);
    const double n = st.n, sc = st.SigmaCr, ss = st.SigmaS;
    const double d = st.AltezzaUtile, dp = st.CoprifCompresso;
    const double M = std::fabs(st.M);
    if (!(d > 0)) throw ErroreCalcolo(MessaggioAltezzaUtile);

    const double ynb = Dividi(n * sc * d, n * sc + ss, "l'asse neutro bilanciato");
    CalcoloProgetto progetto(st);
    CalcoloFlessione flessione(st);
    double Ap = 0.0, As = 0.0;

    if (disp == Disposizione::Cerchio) {
        // The ring carries the tension; the concrete in tension does not react.
        st.Csi = 0;
        st.yn = ynb;
        st.ArmCompressa = 0;
        st.ArmTesa = 0;
        if (!(ynb < st.Raggio)) throw ErroreCalcolo(MessaggioAsseOltreCentro);
        st.Acir = AcirEquilibrio(st, ynb);
        const double J1 = flessione.MomentoInerziaReagente(ynb);
        const double Mbal = Dividi(sc * J1, 1000 * ynb, "il momento bilanciato");
        if (M > Mbal) {
            if (!(ynb > dp)) throw ErroreCalcolo(MessaggioCompressaNonProgettabile);
            // The excess moment goes to a couple of bars at d' and d, both at their limit stress.
            As = Dividi((M - Mbal) * 1000, (d - dp) * ss, "l'armatura aggiuntiva");
            Ap = (d - ynb) * As / (ynb - dp);
        } else {
            st.yn = progetto.BisezioneProgetto(0.001, st.Diam - st.Ccir);
            st.ArmCompressa = 0;
            st.ArmTesa = 0;
            st.Acir = AcirEquilibrio(st, st.yn);
        }
        Finito(st.Acir, "l'armatura circonferenziale");
    } else {
        const Larghezze l = LarghezzeDi(st, disp);
        const double As1 = AreaTesaEquilibrio(st, l, ynb);
        const double J1 = InerziaCompressa(l, ynb) + n * As1 * (d - ynb) * (d - ynb);
        const double Mbal = Dividi(sc * J1, 1000 * ynb, "il momento bilanciato");
        st.yn = ynb;
        if (M > Mbal) {
            if (!(ynb > dp)) throw ErroreCalcolo(MessaggioCompressaNonProgettabile);
            const double dAs = Dividi((M - Mbal) * 1000, (d - dp) * ss, "l'armatura aggiuntiva");
            As = As1 + dAs;
            Ap = (d - ynb) * dAs / (ynb - dp);
        } else {
            st.yn = progetto.BisezioneProgetto(0, d);
            As = AreaTesaEquilibrio(st, l, st.yn);
        }
    }

    EsitoProgetto esito;
    ScriviEsito(esito, st, Finito(Ap, "l'armatura compressa"), Finito(As, "l'armatura tesa"),
                disp == Disposizione::Cerchio, 4, sep);
    // The ring the closed formulas leave in the state sits exactly at the limit: keep it as shown.
    if (disp == Disposizione::Cerchio) st.Acir = esito.Circ->valore;
    return esito;
}

// Stress at the compressed side and at the tensile side, with their limits, by the load-case class.
struct Controllo {
    double sc, lc, st, lt;
};

Controllo ControlloTensioni(const TStatoCalcolo& st, bool cerchio) {
    const bool sup = st.M >= 0;  // the top edge is compressed
    const bool csi0 = st.Csi == 0;
    const double acciaioCompr = cerchio ? (sup ? st.SigmaCircSup : st.SigmaCircInf) : (sup ? st.SigmaSSup : st.SigmaSInf);
    const double acciaioTeso = cerchio ? (sup ? st.SigmaCircInf : st.SigmaCircSup) : (sup ? st.SigmaSInf : st.SigmaSSup);
    const double clsCompr = sup ? st.SigmaCSup : st.SigmaCInf;
    const double clsOpposto = sup ? st.SigmaCInf : st.SigmaCSup;
    Controllo c{};
    switch (st.TipoVerifica.Valore()) {
        case ClasseVerifica::Flessione:
        case ClasseVerifica::PFGrandeEcc:
        case ClasseVerifica::TFGrandeEcc:
            c = {clsCompr, st.SigmaCr, std::fabs(csi0 ? acciaioTeso : clsOpposto), csi0 ? st.SigmaS : st.fctk};
            break;
        case ClasseVerifica::PFPiccolaEcc: c = {clsCompr, st.SigmaCr, clsOpposto, st.SigmaCr}; break;
        case ClasseVerifica::TFPiccolaEcc: {
            const double limite = csi0 ? st.SigmaS : st.fctk;
            c = csi0 ? Controllo{std::fabs(acciaioCompr), limite, std::fabs(acciaioTeso), limite}
                     : Controllo{std::fabs(clsCompr), limite, std::fabs(clsOpposto), limite};
            break;
        }
    }
    Finito(c.sc, "le tensioni");
    Finito(c.st, "le tensioni");
    return c;
}

// From the minimum bars, one bar per pass where a stress exceeds its limit, rerunning the analysis.
EsitoProgetto ProgettoBarre(TStatoCalcolo& st, const OpzioniPTF& opzioni, Normativa normativa, Dialoghi& dialoghi,
                            const Separatori& sep) {
    const double phi = LeggiNumero(opzioni.DiamMinArm, sep) / 10;
    if (!(phi > 0) || !std::isfinite(phi)) throw ErroreCalcolo(MessaggioDiametroBarre);
    const double Abar = PiBarre * phi * phi / 4;
    const double phiSt = LeggiNumero(opzioni.DiamStaffa, sep) / 10;
    const double cl = opzioni.CoprifLaterale;

    const Disposizione disp = sezione::DisposizioneDi(st);
    const bool cerchio = disp == Disposizione::Cerchio;
    const Larghezze l = LarghezzeDi(st, disp);
    const double wc = l.w0;  // width at the compressed edge
    const double wt = l.w1;  // width at the tensile edge
    const double L = DuePi * st.RaggioArmCirc;

    int nc = 2, nt = 2, nr = 6;
    if (cerchio) {
        st.ArmCompressa = 0;
        st.ArmTesa = 0;
        st.Acir = nr * Abar;
    } else {
        st.ArmCompressa = nc * Abar;
        st.ArmTesa = nt * Abar;
        st.Acir = 0;
    }

    CalcoloFlessione f(st);
    f.CalcolaAltezzaTotale();
    f.CalcolaAcalc();
    bool interrotto = false;
    for (int aggiunte = 0;;) {
        f.CalcolaAtot();
        LeggiCoefficientiOmog(st, opzioni, false, sep);
        f.CalcolaAic();
        f.CalcolaYGC();
        f.CalcolaYG();
        f.CalcolaJic();
        f.CalcolaEccentricita();
        f.CalcolaNocciolo();
        f.ClassificaVerifica();
        const ClasseVerifica classe = st.TipoVerifica.Valore();
        if (classe == ClasseVerifica::PFGrandeEcc || classe == ClasseVerifica::TFGrandeEcc)
            st.yn = f.AsseNeutroPressoTensoFlessione(0.001, st.AltezzaTotale);
        else if (classe == ClasseVerifica::Flessione)
            st.yn = f.AsseNeutroFlessione(0.001, st.AltezzaTotale);
        f.CalcolaTensioni();

        const Controllo c = ControlloTensioni(st, cerchio);
        bool continua = true;
        if (c.st > c.lt || c.sc > c.lc) {
            // Tension first; one bar per pass, then the clear spacing of the row that grew.
            const bool tesa = c.st > c.lt;
            double interferro = 0.0;
            if (cerchio) {
                st.Acir += Abar;
                ++nr;
                interferro = (L - nr * phi) / (nr - 1);
            } else if (tesa) {
                st.ArmTesa += Abar;
                ++nt;
                interferro = (wt - 2 * (cl + phiSt) - nt * phi) / (nt - 1);
            } else {
                st.ArmCompressa += Abar;
                ++nc;
                interferro = (wc - 2 * (cl + phiSt) - nc * phi) / (nc - 1);
            }
            ++aggiunte;
            if (!(interferro >= InterferroMinimo)) {
                dialoghi.Avviso(MessaggioInterferro);
                continua = false;
                interrotto = true;
            }
        } else {
            continua = false;
        }
        const bool compressa = classe == ClasseVerifica::PFGrandeEcc || classe == ClasseVerifica::PFPiccolaEcc;
        if (compressa && st.Acir + st.ArmCompressa + st.ArmTesa > 0.06 * st.Acalc && normativa == Normativa::TA1996) {
            dialoghi.Avviso(MessaggioArmaturaMassima);
            continua = false;
            interrotto = true;
        }
        if (continua && aggiunte >= BarreMassimeProgetto) {
            dialoghi.Avviso(MessaggioTroppeBarre);
            continua = false;
            interrotto = true;
        }
        if (!continua) break;
    }

    EsitoProgetto esito;
    if (!interrotto) ScriviEsito(esito, st, st.ArmCompressa, st.ArmTesa, cerchio, 2, sep);
    return esito;
}

}  // namespace

double CalcoloProgetto::EquazioneProgetto(double x) {
    const Disposizione disp = sezione::DisposizioneDi(st);
    const double n = st.n, M = std::fabs(st.M), d = st.AltezzaUtile;
    if (disp == Disposizione::Cerchio) {
        st.ArmCompressa = 0;
        st.ArmTesa = 0;
        // Beyond the centre the ring would need negative steel; the equation keeps there the value it
        // tends to as x approaches R, where the ring and J grow without bound.
        if (x >= st.Raggio) return -st.SigmaS;
        st.Acir = AcirEquilibrio(st, x);
        const double J = CalcoloFlessione(st).MomentoInerziaReagente(x);
        return Dividi(1000 * n * M * (st.Diam - st.Ccir - x), J, "l'equazione di progetto") - st.SigmaS;
    }
    // 6·J(x) + K·(x − d): J of the cracked section whose tension steel balances the compressed concrete.
    const double K = Dividi(6000 * n * M, st.SigmaS, "l'equazione di progetto");
    if (disp == Disposizione::Rettangolo) {
        const double k = Dividi(K, st.bo, "l'equazione di progetto");
        return Cubo(x) - 3 * d * x * x - k * x + k * d;
    }
    const Larghezze l = LarghezzeDi(st, disp);
    const double bx = x <= l.t ? l.w0 : l.w1;
    const double D = l.w0 - bx;
    const double t = l.t;
    return -bx * Cubo(x) + 3 * d * bx * x * x + (K + D * (6 * t * d - 3 * t * t)) * x + D * (2 * Cubo(t) - 3 * d * t * t) -
           K * d;
}

double CalcoloProgetto::BisezioneProgetto(double lo, double hi) {
    return progetto::Bisezione([this](double x) { return EquazioneProgetto(x); }, lo, hi);
}

EsitoProgetto ProgettaArmature(TStatoCalcolo& st, const OpzioniPTF& opzioni, Normativa normativa, Dialoghi& dialoghi,
                               const Separatori& sep) {
    if (st.M == 0 && st.N == 0) {
        dialoghi.Avviso(MessaggioAzioniMancanti);
        return {};
    }
    if (opzioni.VerTeoricaFlessione) {
        // The closed formulas hold for simple bending only.
        if (st.N != 0) {
            dialoghi.Avviso(MessaggioTeoricaConN);
            return {};
        }
        return ProgettoTeorico(st, opzioni, sep);
    }
    return ProgettoBarre(st, opzioni, normativa, dialoghi, sep);
}

}  // namespace velmor
