// NTC 2018 concrete and steel: strengths, moduli, strains and the design laws.
#include "core/ntc/materiali_ntc.h"

#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmor::ntc {

namespace {

// "C25/30" → fck 25, Rck 30.
bool LeggiClasse(std::string_view classe, double& fck, double& Rck) {
    for (std::string_view c : ClassiCalcestruzzo) {
        if (c != classe) continue;
        const auto barra = c.find('/');
        fck = std::stod(std::string(c.substr(1, barra - 1)));
        Rck = std::stod(std::string(c.substr(barra + 1)));
        return true;
    }
    return false;
}

}  // namespace

std::string ControllaOpzioni(const OpzioniNTC& o) {
    if (!(o.gamma_c >= 1 && o.gamma_c <= 2))
        return "Attenzione: il coefficiente \u03b3c deve essere compreso tra 1 e 2";
    if (!(o.gamma_s >= 1.15 && o.gamma_s <= 2))
        return "Attenzione: il coefficiente \u03b3s deve essere compreso tra 1,15 e 2";
    if (!(o.alpha_cc > 0 && o.alpha_cc <= 1))
        return "Attenzione: il coefficiente \u03b1cc deve essere maggiore di 0 e non maggiore di 1";
    return {};
}

MaterialiNTC MaterialiDa(std::string_view classe, std::string_view acciaio, const OpzioniNTC& opzioni) {
    MaterialiNTC m;
    if (!LeggiClasse(classe, m.fck, m.Rck))
        throw ErroreDidascalia("classe di calcestruzzo sconosciuta: " + std::string(classe));
    if (acciaio != Acciai[0] && acciaio != Acciai[1])
        throw ErroreDidascalia("acciaio sconosciuto: " + std::string(acciaio));
    if (const std::string msg = ControllaOpzioni(opzioni); !msg.empty()) throw ErroreCalcolo(msg);
    m.classe = std::string(classe);
    m.acciaio = std::string(acciaio);
    m.opzioni = opzioni;

    m.fcm = m.fck + 8;
    m.fctm = m.fck <= 50 ? 0.30 * std::pow(m.fck, 2.0 / 3.0) : 2.12 * std::log(1 + m.fcm / 10);
    m.fctk = 0.7 * m.fctm;
    m.Ecm = 22000 * std::pow(m.fcm / 10, 0.3);
    m.fcd = opzioni.alpha_cc * m.fck / opzioni.gamma_c;
    m.fctd = m.fctk / opzioni.gamma_c;
    if (m.fck <= 50) {
        m.eps_c2 = 0.0020;
        m.eps_cu = 0.0035;
        m.n = 2;
    } else {
        const double q = std::pow((90 - m.fck) / 100, 4);
        m.eps_c2 = 0.0020 + 0.000085 * std::pow(m.fck - 50, 0.53);
        m.eps_cu = 0.0026 + 0.035 * q;
        m.n = 1.4 + 23.4 * q;
        // The strain at the peak never passes the ultimate one: for C90/105 the formula gives 0,26005 %
        // against 0,26 %, and both are 0,26 % (as EC2's Table 3.1 tabulates them).
        m.eps_c2 = std::min(m.eps_c2, m.eps_cu);
    }

    m.fyk = 450;
    m.Es = 200000;
    m.fyd = m.fyk / opzioni.gamma_s;
    m.eps_yd = m.fyd / m.Es;
    m.eps_uk = acciaio == "B450C" ? 0.075 : 0.025;
    m.eps_ud = 0.9 * m.eps_uk;
    return m;
}

double MaterialiNTC::SigmaCls(double eps) const {
    if (eps <= 0) return 0.0;
    if (eps >= eps_c2) return fcd;
    return fcd * (1 - std::pow(1 - eps / eps_c2, n));
}

double MaterialiNTC::SigmaAcciaio(double eps) const {
    return std::clamp(Es * eps, -fyd, fyd);
}

}  // namespace velmor::ntc
