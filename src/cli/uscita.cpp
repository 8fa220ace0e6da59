// JSON out of the models; JSON in, one object or one per line.
#include "cli/uscita.h"

#include <cmath>
#include <iterator>
#include <sstream>

namespace velmor::cli {

using ojson = nlohmann::ordered_json;

namespace {

ojson Numero(double v) { return std::isfinite(v) ? ojson(v) : ojson(nullptr); }

ojson Colore(ColoreCampo c) {
    switch (c) {
        case ColoreCampo::Rosso: return "rosso";
        case ColoreCampo::Arancio: return "arancio";
        case ColoreCampo::Finestra: break;
    }
    return nullptr;
}

ojson Campo(const Edit& e) { return {{"testo", e.Text}, {"colore", Colore(e.Color)}, {"abilitato", e.Enabled}}; }

}  // namespace

ojson StatoJson(const TStatoCalcolo& s) {
    ojson j;
    j["ScalaDisegno"] = s.ScalaDisegno;
    j["OrigineXDisegno"] = s.OrigineXDisegno;
    j["OrigineYDisegno"] = s.OrigineYDisegno;
    j["DisegnaZonaTesa"] = s.DisegnaZonaTesa;
    j["DisegnaTaglio"] = s.DisegnaTaglio;
    j["Rck"] = s.Rck;
    j["fck"] = s.fck;
    j["NumVerifica"] = s.NumVerifica;
    const std::pair<const char*, double> numeri[] = {
        {"bo", s.bo}, {"h", s.h}, {"b", s.b}, {"s", s.s}, {"Diam", s.Diam}, {"M", s.M}, {"N", s.N}, {"T", s.T},
        {"SigmaC", s.SigmaC}, {"SigmaCr", s.SigmaCr}, {"fctk", s.fctk}, {"TauC0", s.TauC0}, {"TauC1", s.TauC1},
        {"Ec", s.Ec}, {"fyk", s.fyk}, {"SigmaS", s.SigmaS}, {"Es", s.Es}, {"Asup", s.Asup}, {"Ainf", s.Ainf},
        {"Csup", s.Csup}, {"Cinf", s.Cinf}, {"ArmCompressa", s.ArmCompressa}, {"ArmTesa", s.ArmTesa},
        {"Acir", s.Acir}, {"Ccir", s.Ccir}, {"CoprifCompresso", s.CoprifCompresso}, {"AltezzaUtile", s.AltezzaUtile},
        {"Raggio", s.Raggio}, {"RaggioArmCirc", s.RaggioArmCirc}, {"Acalc", s.Acalc}, {"Atot", s.Atot},
        {"Csi", s.Csi}, {"Aic", s.Aic}, {"n", s.n}, {"yGC", s.yGC}, {"yG", s.yG}, {"yn", s.yn}, {"Jic", s.Jic},
        {"ex", s.ex}, {"w1", s.w1}, {"w2", s.w2}, {"AltezzaTotale", s.AltezzaTotale}, {"ynDisegno", s.ynDisegno},
        {"SigmaCSup", s.SigmaCSup}, {"SigmaSSup", s.SigmaSSup}, {"SigmaCircSup", s.SigmaCircSup},
        {"SigmaSInf", s.SigmaSInf}, {"SigmaCircInf", s.SigmaCircInf}, {"SigmaCInf", s.SigmaCInf}, {"AGi", s.AGi},
        {"YGi", s.YGi}, {"JGi", s.JGi}, {"yt", s.yt}, {"TauMax", s.TauMax}, {"Tres", s.Tres},
        {"LarghezzaTauMax", s.LarghezzaTauMax}, {"AreaStaffa", s.AreaStaffa}, {"DiamFerroPiegato", s.DiamFerroPiegato},
    };
    for (const auto& [nome, v] : numeri) j[nome] = Numero(v);
    j["SchedaCorrente"] = s.SchedaCorrente;
    j["TipoSezione"] = s.TipoSezione;
    j["TipoVerifica"] = s.TipoVerifica;
    return j;
}

std::string Esito(const Programma& p, bool inserito) {
    if (p.FormMain.UltimoEsito == EsitoComando::Rifiutato) return "rifiutata";
    if (!inserito || p.FormMain.UltimoEsito != EsitoComando::Completato) return "errore";
    return "ok";
}

ojson RisultatoVerifica(const Programma& p, bool inserito) {
    const TFormMain& f = p.FormMain;
    ojson j;
    j["esito"] = Esito(p, inserito);
    j["messaggi"] = p.dialoghi.messaggi;
    j["stato"] = StatoJson(f.Stato);
    j["pannello"] = {{"Edit_AsseNeutro", Campo(f.Edit_AsseNeutro)},
                     {"Label_UdMAsseNeutro", f.Label_UdMAsseNeutro.Caption},
                     {"Edit_Rigo1", Campo(f.Edit_Rigo1)},
                     {"Edit_Rigo2", Campo(f.Edit_Rigo2)},
                     {"Edit_Rigo3", Campo(f.Edit_Rigo3)},
                     {"Edit_Rigo4", Campo(f.Edit_Rigo4)}};
    return j;
}

ojson RisultatoProgetto(const Programma& p, bool inserito) {
    const TFormMain& f = p.FormMain;
    ojson j;
    j["esito"] = Esito(p, inserito);
    j["messaggi"] = p.dialoghi.messaggi;
    j["stato"] = StatoJson(f.Stato);
    j["armature"] = {{"Edit_ArmSuperiore", f.Edit_ArmSuperiore.Text},
                     {"Edit_ArmInferiore", f.Edit_ArmInferiore.Text},
                     {"Edit_ArmLong", f.Edit_ArmLong.Text}};
    return j;
}

std::vector<CasoLetto> LeggiCasi(std::istream& ingresso) {
    const std::string testo((std::istreambuf_iterator<char>(ingresso)), std::istreambuf_iterator<char>());
    std::vector<CasoLetto> casi;
    auto caso = [](int riga, const nlohmann::json& j) {
        try {
            return CasoLetto{riga, LeggiCaso(j)};
        } catch (const ErroreIngresso& e) {
            throw ErroreIngresso(e.Chiave(), "riga " + std::to_string(riga) +
                                                 (e.Chiave().empty() ? "" : ", chiave \"" + e.Chiave() + "\"") + ": " +
                                                 e.what());
        }
    };
    // A single object, possibly over several lines.
    const nlohmann::json intero = nlohmann::json::parse(testo, nullptr, false);
    if (!intero.is_discarded()) {
        casi.push_back(caso(1, intero));
        return casi;
    }
    std::istringstream righe(testo);
    std::string riga;
    for (int numero = 1; std::getline(righe, riga); ++numero) {
        if (riga.find_first_not_of(" \t\r") == std::string::npos) continue;
        const nlohmann::json j = nlohmann::json::parse(riga, nullptr, false);
        if (j.is_discarded()) throw ErroreIngresso("", "riga " + std::to_string(numero) + ": JSON non valido");
        casi.push_back(caso(numero, j));
    }
    return casi;
}

}  // namespace velmor::cli
