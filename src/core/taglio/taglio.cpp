// Reacting section in shear, the largest of Jourawski's stresses, verdict and shear reinforcement.
#include "core/taglio/taglio.h"

#include "core/flessione/sezione.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"
#include "core/taglio/jourawski.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmor {

using namespace taglio_interno;  // Calcestruzzo, Disposizione, PiGreco, Jourawski
using sezione::Dividi;
using sezione::Finito;

namespace {

inline constexpr double DuePiGreco = 6.2831852;

}  // namespace

GiudizioTaglio Giudizio(double tauMax, double tauC0, double tauC1) {
    if (tauMax <= tauC0) return GiudizioTaglio::SenzaArmature;
    if (tauMax <= tauC1) return GiudizioTaglio::ArmatureNecessarie;
    return GiudizioTaglio::Insufficiente;
}

void CalcoloTaglio::CalcolaAreaReagente() {
    const Calcestruzzo c = Calcestruzzo::Da(st);
    const double Ap = st.ArmCompressa, As = st.ArmTesa, n = st.n, yn = st.yn;
    const double acir = c.disp == Disposizione::Cerchio ? st.Acir : 0.0;
    double area = 0.0;
    switch (RegimeDi(st.TipoVerifica)) {
        case Regime::Parzializzata:
            switch (c.disp) {
                case Disposizione::Rettangolo: area = c.bo * yn; break;
                case Disposizione::TAlaCompressa: area = yn > c.s ? c.b * c.s + (yn - c.s) * c.bo : c.b * yn; break;
                case Disposizione::TAlaTesa: area = yn > c.h ? c.bo * c.h + (yn - c.h) * c.b : c.bo * yn; break;
                case Disposizione::Cerchio: area = sezione::SegmentoCircolare(yn, c.R).area; break;
            }
            area += n * (acir + Ap + As);
            break;
        case Regime::Compressa: area = c.Area() + n * (acir + Ap + As); break;
        case Regime::Tesa: area = acir + Ap + As; break;
    }
    st.AGi = Finito(area, "AGi");
}

void CalcoloTaglio::CalcolaBaricentroReagente() {
    const Calcestruzzo c = Calcestruzzo::Da(st);
    const double Ap = st.ArmCompressa, As = st.ArmTesa, dp = st.CoprifCompresso, d = st.AltezzaUtile;
    const double n = st.n, yn = st.yn, R = st.Raggio;
    const double acir = c.disp == Disposizione::Cerchio ? st.Acir : 0.0;
    const Regime regime = RegimeDi(st.TipoVerifica);
    double num = 0.0;
    if (regime == Regime::Tesa) {
        num = acir * R + Ap * dp + As * d;
    } else {
        double sc = 0.0;
        if (regime == Regime::Compressa) {
            sc = c.MomentoStatico();
        } else {
            switch (c.disp) {
                case Disposizione::Rettangolo: sc = c.bo * yn * yn / 2; break;
                case Disposizione::TAlaCompressa:
                    sc = yn > c.s ? c.b * c.s * c.s / 2 + (yn - c.s) * c.bo * (yn + c.s) / 2 : c.b * yn * yn / 2;
                    break;
                case Disposizione::TAlaTesa:
                    sc = yn > c.h ? c.bo * c.h * c.h / 2 + (yn - c.h) * c.b * (yn + c.h) / 2 : c.bo * yn * yn / 2;
                    break;
                case Disposizione::Cerchio: {
                    const sezione::Segmento g = sezione::SegmentoCircolare(yn, c.R);
                    sc = g.area * (c.R - g.e);
                    break;
                }
            }
        }
        num = sc + n * (acir * R + Ap * dp + As * d);
    }
    st.YGi = Dividi(num, st.AGi, "YGi");
}

void CalcoloTaglio::CalcolaInerziaReagente() {
    const double Ap = st.ArmCompressa, As = st.ArmTesa, dp = st.CoprifCompresso, d = st.AltezzaUtile;
    const double n = st.n, YGi = st.YGi;
    double j = 0.0;
    switch (RegimeDi(st.TipoVerifica)) {
        case Regime::Parzializzata:
            j = sezione::Reagente::Da(st).J(st.yn) - st.AGi * (st.yn - YGi) * (st.yn - YGi);
            break;
        case Regime::Compressa: {
            const double H = st.AltezzaTotale;
            j = sezione::Reagente::Da(st).J(H) - st.AGi * (H - YGi) * (H - YGi);
            break;
        }
        case Regime::Tesa:
            j = n * Ap * (YGi - dp) * (YGi - dp) + n * As * (d - YGi) * (d - YGi);
            if (st.TipoSezione == FormaSezione::Circolare) {
                const double r = st.Raggio - st.Ccir;
                j += n * st.Acir * (r * r / 2 + (st.Raggio - YGi) * (st.Raggio - YGi));
            }
            break;
    }
    st.JGi = Finito(j, "JGi");
}

double CalcoloTaglio::MomentoStaticoTaglioCls(double u) { return Jourawski::Da(st).Cls(u); }
double CalcoloTaglio::MomentoStaticoTaglioBarre(double u) const { return Jourawski::Da(st).Barre(u); }
double CalcoloTaglio::MomentoStaticoTaglioArmCirc(double u) const { return Jourawski::Da(st).ArmCirc(u); }
double CalcoloTaglio::MomentoStaticoTaglio(double u) { return Jourawski::Da(st).S(u); }
double CalcoloTaglio::LarghezzaSezione(double u) const { return Jourawski::Da(st).Larghezza(u); }
double CalcoloTaglio::TensioneTangenziale(double y) { return Jourawski::Da(st).Tau(y); }

void CalcoloTaglio::CalcolaTauMax() {
    if (st.JGi == 0 || !std::isfinite(st.JGi))
        throw ErroreCalcolo("Attenzione: sezione degenere, impossibile calcolare TauMax");
    if (st.AltezzaTotale > AltezzaMassimaTaglio) throw ErroreCalcolo(MessaggioSezioneTroppoAlta);
    const Jourawski j = Jourawski::Da(st);
    const double H = j.H;
    // From the centroid, then fibre by fibre; a tie keeps the earlier fibre.
    const double y0 = j.Mneg ? H - st.YGi : st.YGi;
    const MassimoTau m = ScandisciTau(j, y0);
    st.yt = m.y;
    st.TauMax = Finito(m.tau, "TauMax");
    const double u = j.U(m.y);
    st.LarghezzaTauMax = j.Larghezza(u);
    // The shear at which the largest stress would reach TauC0.
    st.Tres = Dividi(st.TauC0 * st.LarghezzaTauMax * st.JGi, 10 * j.S(u), "Tres");
}

void CalcoloTaglio::VerificaTaglio(const OpzioniTaglio& opzioni, Dialoghi& dialoghi, EsitoVerificaTaglio& esito,
                                   const Separatori& sep, const std::function<void()>& mostra) {
    auto mostraEsito = [&] {
        if (mostra) mostra();
    };
    esito = EsitoVerificaTaglio{};
    esito.giudizio = Giudizio(st.TauMax, st.TauC0, st.TauC1);
    switch (esito.giudizio) {
        case GiudizioTaglio::SenzaArmature: return;
        case GiudizioTaglio::Insufficiente:
            mostraEsito();
            dialoghi.Avviso(AvvisoTauMaxOltreTauC1);
            return;
        case GiudizioTaglio::ArmatureNecessarie: break;
    }
    mostraEsito();
    if (!dialoghi.Domanda(DomandaArmatureTaglio)) return;
    esito.progettate = true;

    const bool soloStaffe = opzioni.ArmatureTaglio.Valore() == ArmaturaTaglio::SoloStaffe;
    const double c = soloStaffe ? 100.0 : LeggiNumero(opzioni.PercAssorbTaglio, sep);
    if (!(c >= 0 && c <= 100)) throw ErroreOpzione(MessaggioPercentualeStaffe);
    const double T = std::fabs(st.T);
    const double d = st.AltezzaUtile;

    // Two-legged stirrups: the required area, the minimum 0.1·b per metre, at least three per metre
    // and a spacing never above 0.8·d.
    const double phiStaffa = LeggiNumero(opzioni.DiametroStaffe, sep) / 10;
    st.AreaStaffa = DuePiGreco * phiStaffa * phiStaffa / 4;
    const double ast = Dividi(10 * T * c, 0.9 * d * st.SigmaS, "le staffe");
    const double amin = 0.1 * st.LarghezzaTauMax;
    double k = Dividi(std::max(ast, amin), st.AreaStaffa, "le staffe");
    k = std::max(k, 3.0);
    k = std::max(k, Dividi(100, 0.8 * d, "le staffe"));
    const double passo = std::trunc(100 / k);
    esito.staffe = StaffeProgettate{10 * phiStaffa, passo};

    if (soloStaffe) {
        esito.senzaPiegati = true;
        return;
    }
    // Bent bars take the rest of the shear.
    st.DiamFerroPiegato = LeggiNumero(opzioni.DiametroFerriPiegati, sep) / 10;
    const double af = Dividi(10 * T * (100 - c), 1.2727926 * d * st.SigmaS, "i ferri piegati");
    const double barra = PiGreco * st.DiamFerroPiegato * st.DiamFerroPiegato / 4;
    const double m = std::trunc(Dividi(af, barra, "i ferri piegati")) + 1;
    esito.piegati = PiegatiProgettati{m, 10 * st.DiamFerroPiegato};
}

}  // namespace velmor
