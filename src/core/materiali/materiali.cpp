// Material tables of the two codes and the allowable stresses for the load case.
#include "core/materiali/materiali.h"

#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace velmor {

namespace {

struct Calcestruzzo {
    const char* voce;
    int Rck;
    int fck;
};

constexpr Calcestruzzo CalcestruzziTA[] = {{"15", 15, 12}, {"20", 20, 16}, {"25", 25, 20},
                                           {"30", 30, 25}, {"35", 35, 28}, {"40", 40, 32},
                                           {"45", 45, 35}, {"50", 50, 40}};
constexpr Calcestruzzo CalcestruzziSLE[] = {
    {"C8/10", 10, 8},   {"C12/15", 15, 12}, {"C16/20", 20, 16}, {"C20/25", 25, 20}, {"C25/30", 30, 25},
    {"C28/35", 35, 28}, {"C32/40", 40, 32}, {"C35/45", 45, 35}, {"C40/50", 50, 40}, {"C45/55", 55, 45}};

struct Acciaio {
    const char* voce;
    double SigmaS;
};

constexpr Acciaio AcciaiTA[] = {{"FeB 22 k", 115}, {"FeB 32 k", 155}, {"FeB 38 k", 215}, {"FeB 44 k", 255}};
constexpr const char* AcciaiSLE[] = {"B450A", "B450C"};

template <typename Riga, std::size_t K>
std::vector<std::string> Voci(const Riga (&tabella)[K]) {
    std::vector<std::string> v;
    for (const auto& r : tabella) {
        if constexpr (std::is_same_v<Riga, const char*>) v.emplace_back(r);
        else v.emplace_back(r.voce);
    }
    return v;
}

template <std::size_t K>
const Calcestruzzo& CercaCalcestruzzo(const Calcestruzzo (&tabella)[K], const std::string& voce,
                                      Normativa normativa) {
    for (const auto& r : tabella) {
        if (voce == r.voce) return r;
    }
    throw ErroreDidascalia("Classe del calcestruzzo non prevista da " + std::string(Didascalia(normativa)) +
                           ": '" + voce + "'");
}

[[noreturn]] void AcciaioSconosciuto(const std::string& voce, Normativa normativa) {
    throw ErroreDidascalia("Tipo di acciaio non previsto da " + std::string(Didascalia(normativa)) + ": '" +
                           voce + "'");
}

// Thickness that governs the reduction of the allowable concrete stress for the load case.
double SpessoreDiRiferimento(const TStatoCalcolo& st, FormaSezione forma) {
    if (st.M > 0) {
        switch (forma) {
            case FormaSezione::Rettangolare: return st.h;
            case FormaSezione::T: return st.s;
            case FormaSezione::TRovescia: return st.h;
            case FormaSezione::Circolare: return st.Diam;
        }
    } else if (st.M < 0) {
        switch (forma) {
            case FormaSezione::Rettangolare: return st.h;
            case FormaSezione::T: return st.h;
            case FormaSezione::TRovescia: return st.s;
            case FormaSezione::Circolare: return st.Diam;
        }
    }
    // Centred compression: the smallest dimension.
    switch (forma) {
        case FormaSezione::Rettangolare: return std::min(st.bo, st.h);
        case FormaSezione::T:
        case FormaSezione::TRovescia: return std::min({st.b, st.bo, st.h, st.s});
        case FormaSezione::Circolare: return st.Diam;
    }
    return 0.0;
}

}  // namespace

const std::vector<std::string>& ClassiCalcestruzzo(Normativa normativa) {
    static const std::vector<std::string> ta = Voci(CalcestruzziTA);
    static const std::vector<std::string> sle = Voci(CalcestruzziSLE);
    return normativa == Normativa::TA1996 ? ta : sle;
}

const std::vector<std::string>& TipiAcciaio(Normativa normativa) {
    static const std::vector<std::string> ta = Voci(AcciaiTA);
    static const std::vector<std::string> sle = Voci(AcciaiSLE);
    return normativa == Normativa::TA1996 ? ta : sle;
}

int IndiceClasseIniziale(Normativa normativa) { return normativa == Normativa::TA1996 ? 3 : 4; }
int IndiceAcciaioIniziale(Normativa normativa) { return normativa == Normativa::TA1996 ? 3 : 1; }

TensioniLimiteMostrate CalcolaMateriali(TStatoCalcolo& st, const SceltaMateriali& scelta) {
    const bool ta = scelta.normativa == Normativa::TA1996;
    const FormaSezione forma = st.TipoSezione.Valore();

    // Check both choices before writing anything, so that a bad one leaves the state untouched.
    const Calcestruzzo& cls = ta ? CercaCalcestruzzo(CalcestruzziTA, scelta.classe, scelta.normativa)
                                 : CercaCalcestruzzo(CalcestruzziSLE, scelta.classe, scelta.normativa);
    double sigmaS = 0.0;
    if (ta) {
        const auto* a = std::find_if(std::begin(AcciaiTA), std::end(AcciaiTA),
                                     [&](const Acciaio& r) { return scelta.acciaio == r.voce; });
        if (a == std::end(AcciaiTA)) AcciaioSconosciuto(scelta.acciaio, scelta.normativa);
        sigmaS = a->SigmaS;
    } else if (std::find(std::begin(AcciaiSLE), std::end(AcciaiSLE), scelta.acciaio) == std::end(AcciaiSLE)) {
        AcciaioSconosciuto(scelta.acciaio, scelta.normativa);
    }

    TensioniLimiteMostrate mostra;
    st.Rck = cls.Rck;
    st.fck = cls.fck;
    if (ta) {
        st.SigmaC = 6 + (st.Rck - 15) / 4.0;
    } else {
        st.SigmaC = (scelta.combinazione == CombinazioneAzioni::Rara ? 0.6 : 0.45) * st.fck;
    }
    st.SigmaCr = st.SigmaC;
    // Always from scratch, so the 1.2 of bending never accumulates.
    st.fctk = 0.21 * std::pow(static_cast<double>(st.fck), 2.0 / 3.0);

    const double riduzioneSottile = ta ? 0.7 : 0.8;
    if (st.M != 0) {
        if (SpessoreDiRiferimento(st, forma) < 5) st.SigmaCr = riduzioneSottile * st.SigmaC;
        mostra.TACalcCompr = st.SigmaCr;
        if (st.Csi != 0) {
            st.fctk = 1.2 * st.fctk;
            mostra.TACalcTeso = st.fctk;
        }
    } else if (st.N > 0) {
        const double t = SpessoreDiRiferimento(st, forma);
        if (ta) {
            st.SigmaCr = t >= 25 ? 0.7 * st.SigmaC : 0.7 * st.SigmaC * (1 - 0.03 * (25 - t));
        } else if (t < 5) {
            st.SigmaCr = 0.8 * st.SigmaC;
        }
        mostra.TACalcCompr = st.SigmaCr;
    } else if (st.N < 0) {
        if (st.Csi != 0) mostra.TACalcTeso = st.fctk;
    }

    if (ta) {
        st.TauC0 = 0.4 + (st.Rck - 15) / 75.0;
        st.TauC1 = 1.4 + (st.Rck - 15) / 35.0;
        mostra.TauC0Calcestruzzo = st.TauC0;
        mostra.TauC1Calcestruzzo = st.TauC1;
        st.Ec = 5700 * std::sqrt(static_cast<double>(st.Rck));
        st.SigmaS = sigmaS;
        st.Es = 206000;
    } else {
        // The shear stresses keep their earlier values: no shear verification under this code.
        mostra.TauAbilitati = false;
        st.Ec = 22000 * std::pow((st.fck + 8) / 10.0, 0.3);
        st.fyk = 450;
        st.SigmaS = 0.8 * st.fyk;
        st.Es = 210000;
    }
    mostra.TAAcciaio = st.SigmaS;
    return mostra;
}

}  // namespace velmor
