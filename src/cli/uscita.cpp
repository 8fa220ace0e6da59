// JSON out of the models.
#include "cli/uscita.h"

#include "app/citazione.h"
#include "app/tabella_form_main.h"
#include "cli/scrittura_json.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace velmor::cli {

using ojson = nlohmann::ordered_json;

namespace {

ojson Numero(double v) { return std::isfinite(v) ? ojson(v) : ojson(nullptr); }

}  // namespace

namespace {

// Every field of the state by its name, in the order of the output.
void ScriviStato(ScritturaJson& w, const TStatoCalcolo& s) {
    w.ApriOggetto();
    static constexpr std::pair<std::string_view, int TStatoCalcolo::*> interi[] = {
        {"ScalaDisegno", &TStatoCalcolo::ScalaDisegno}, {"OrigineXDisegno", &TStatoCalcolo::OrigineXDisegno},
        {"OrigineYDisegno", &TStatoCalcolo::OrigineYDisegno}, {"DisegnaZonaTesa", &TStatoCalcolo::DisegnaZonaTesa},
        {"DisegnaTaglio", &TStatoCalcolo::DisegnaTaglio}, {"Rck", &TStatoCalcolo::Rck}, {"fck", &TStatoCalcolo::fck},
        {"NumVerifica", &TStatoCalcolo::NumVerifica},
    };
    for (const auto& [nome, v] : interi) {
        w.Chiave(nome);
        w.Intero(s.*v);
    }
    static constexpr std::pair<std::string_view, double TStatoCalcolo::*> numeri[] = {
        {"bo", &TStatoCalcolo::bo}, {"h", &TStatoCalcolo::h}, {"b", &TStatoCalcolo::b}, {"s", &TStatoCalcolo::s},
        {"Diam", &TStatoCalcolo::Diam}, {"M", &TStatoCalcolo::M}, {"N", &TStatoCalcolo::N}, {"T", &TStatoCalcolo::T},
        {"SigmaC", &TStatoCalcolo::SigmaC}, {"SigmaCr", &TStatoCalcolo::SigmaCr}, {"fctk", &TStatoCalcolo::fctk},
        {"TauC0", &TStatoCalcolo::TauC0}, {"TauC1", &TStatoCalcolo::TauC1}, {"Ec", &TStatoCalcolo::Ec},
        {"fyk", &TStatoCalcolo::fyk}, {"SigmaS", &TStatoCalcolo::SigmaS}, {"Es", &TStatoCalcolo::Es},
        {"Asup", &TStatoCalcolo::Asup}, {"Ainf", &TStatoCalcolo::Ainf}, {"Csup", &TStatoCalcolo::Csup},
        {"Cinf", &TStatoCalcolo::Cinf}, {"ArmCompressa", &TStatoCalcolo::ArmCompressa},
        {"ArmTesa", &TStatoCalcolo::ArmTesa}, {"Acir", &TStatoCalcolo::Acir}, {"Ccir", &TStatoCalcolo::Ccir},
        {"CoprifCompresso", &TStatoCalcolo::CoprifCompresso}, {"AltezzaUtile", &TStatoCalcolo::AltezzaUtile},
        {"Raggio", &TStatoCalcolo::Raggio}, {"RaggioArmCirc", &TStatoCalcolo::RaggioArmCirc},
        {"Acalc", &TStatoCalcolo::Acalc}, {"Atot", &TStatoCalcolo::Atot}, {"Csi", &TStatoCalcolo::Csi},
        {"Aic", &TStatoCalcolo::Aic}, {"n", &TStatoCalcolo::n}, {"yGC", &TStatoCalcolo::yGC},
        {"yG", &TStatoCalcolo::yG}, {"yn", &TStatoCalcolo::yn}, {"Jic", &TStatoCalcolo::Jic},
        {"ex", &TStatoCalcolo::ex}, {"w1", &TStatoCalcolo::w1}, {"w2", &TStatoCalcolo::w2},
        {"AltezzaTotale", &TStatoCalcolo::AltezzaTotale}, {"ynDisegno", &TStatoCalcolo::ynDisegno},
        {"SigmaCSup", &TStatoCalcolo::SigmaCSup}, {"SigmaSSup", &TStatoCalcolo::SigmaSSup},
        {"SigmaCircSup", &TStatoCalcolo::SigmaCircSup}, {"SigmaSInf", &TStatoCalcolo::SigmaSInf},
        {"SigmaCircInf", &TStatoCalcolo::SigmaCircInf}, {"SigmaCInf", &TStatoCalcolo::SigmaCInf},
        {"AGi", &TStatoCalcolo::AGi}, {"YGi", &TStatoCalcolo::YGi}, {"JGi", &TStatoCalcolo::JGi},
        {"yt", &TStatoCalcolo::yt}, {"TauMax", &TStatoCalcolo::TauMax}, {"Tres", &TStatoCalcolo::Tres},
        {"LarghezzaTauMax", &TStatoCalcolo::LarghezzaTauMax}, {"AreaStaffa", &TStatoCalcolo::AreaStaffa},
        {"DiamFerroPiegato", &TStatoCalcolo::DiamFerroPiegato},
    };
    for (const auto& [nome, v] : numeri) {
        w.Chiave(nome);
        w.Numero(s.*v);
    }
    w.Chiave("SchedaCorrente");
    w.Testo(s.SchedaCorrente);
    w.Chiave("TipoSezione");
    w.Testo(std::string(s.TipoSezione.Testo()));
    w.Chiave("TipoVerifica");
    w.Testo(std::string(s.TipoVerifica.Testo()));
    w.ChiudiOggetto();
}

const char* Colore(ColoreCampo c) {
    switch (c) {
        case ColoreCampo::Rosso: return "rosso";
        case ColoreCampo::Arancio: return "arancio";
        case ColoreCampo::Finestra: break;
    }
    return nullptr;
}

void Campo(ScritturaJson& w, const char* nome, const Edit& e) {
    w.Chiave(nome);
    w.ApriOggetto();
    w.Chiave("testo");
    w.Testo(e.Text);
    w.Chiave("colore");
    if (const char* c = Colore(e.Color)) w.Testo(c);
    else w.Nullo();
    w.Chiave("abilitato");
    w.Booleano(e.Enabled);
    w.ChiudiOggetto();
}

void Testa(ScritturaJson& w, const Programma& p, bool inserito) {
    w.Chiave("esito");
    w.Testo(Esito(p, inserito));
    w.Chiave("messaggi");
    w.Testi(p.dialoghi.messaggi);
    w.Chiave("stato");
    ScriviStato(w, p.FormMain.Stato);
}

}  // namespace

ojson StatoJson(const TStatoCalcolo& s) {
    std::string t;
    ScritturaJson w(t);
    ScriviStato(w, s);
    return ojson::parse(t);
}

std::string Esito(const Programma& p, bool inserito) {
    if (p.FormMain.UltimoEsito == EsitoComando::Rifiutato) return "rifiutata";
    if (!inserito || p.FormMain.UltimoEsito != EsitoComando::Completato) return "errore";
    return "ok";
}

void ScriviVerifica(std::string& riga, const Programma& p, bool inserito) {
    const TFormMain& f = p.FormMain;
    ScritturaJson w(riga);
    w.ApriOggetto();
    Testa(w, p, inserito);
    w.Chiave("pannello");
    w.ApriOggetto();
    static const auto righe = RigheDelPannello(TabellaFormMain(), Pannello::Risultati);
    for (const RigaControllo<TFormMain>* r : righe) {
        if (const Edit* e = Controllo<Edit>(*r, f)) {
            Campo(w, r->nome, *e);
        } else if (const Label* l = Controllo<Label>(*r, f)) {
            w.Chiave(r->nome);
            w.Testo(l->Caption);
        }
    }
    w.ChiudiOggetto();
    w.ChiudiOggetto();
}

ojson RisultatoVerifica(const Programma& p, bool inserito) {
    std::string t;
    ScriviVerifica(t, p, inserito);
    return ojson::parse(t);
}

ojson DominioJson(const std::vector<ntc::PuntoNM>& dominio) {
    ojson j = ojson::array();
    for (const ntc::PuntoNM& q : dominio) j.push_back({Numero(q.N), Numero(q.M)});
    return j;
}

ojson RisultatoNTC(const Programma& p, bool inserito, bool dominio) {
    const TSchedaNTC& t = *p.FormMain.SchedaNTC;
    ojson j;
    j["esito"] = Esito(p, inserito);
    j["messaggi"] = p.dialoghi.messaggi;
    const std::optional<velmor::RisultatoNTC>& r = t.Risultato();
    std::optional<ntc::MaterialiNTC> m;
    // Refused coefficients give no materials: those of the previous ones would not be the case's.
    if (r) m = r->verifica.materiali;
    else if (!p.finestre.rifiutata) {
        try {
            m = t.Materiali();
        } catch (const std::exception&) {
        }
    }
    j["materiali"] = nullptr;
    if (m)
        j["materiali"] = {{"fck", Numero(m->fck)},       {"fcd", Numero(m->fcd)},       {"fctm", Numero(m->fctm)},
                          {"Ecm", Numero(m->Ecm)},       {"eps_c2", Numero(m->eps_c2)}, {"eps_cu", Numero(m->eps_cu)},
                          {"fyd", Numero(m->fyd)},       {"eps_ud", Numero(m->eps_ud)}};
    j["slu_flessione"] = nullptr;
    if (dominio) j["dominio"] = nullptr;
    j["slu_taglio"] = nullptr;
    j["sle_fessurazione"] = nullptr;
    j["motivi"] = nullptr;
    if (!r) return j;
    // Beside each block, why it is null or has no verdict.
    const VerificaNTC& v = r->verifica;
    // The window shows a check without actions in its verdict field; here it is a message too.
    for (const auto& [senza, testo] : {std::pair{v.FlessioneSenzaAzioni(), MessaggioFlessioneSenzaAzioni},
                                       std::pair{v.TaglioSenzaAzioni(), MessaggioTaglioSenzaAzioni},
                                       std::pair{v.FessurazioneSenzaAzioni(), MessaggioFessSenzaAzioni}})
        if (senza) j["messaggi"].push_back(testo);
    auto motivo = [](const std::string& errore, bool senzaAzioni, const char* nessuna) {
        return !errore.empty() ? ojson(errore) : senzaAzioni ? ojson(nessuna) : ojson(nullptr);
    };
    j["motivi"] = {{"slu_flessione", motivo(v.erroreFlessione, v.FlessioneSenzaAzioni(), MessaggioFlessioneSenzaAzioni)},
                   {"slu_taglio", motivo(v.erroreTaglio, v.TaglioSenzaAzioni(), MessaggioTaglioSenzaAzioni)},
                   {"sle_fessurazione",
                    motivo(v.erroreFessurazione, v.FessurazioneSenzaAzioni(), MessaggioFessSenzaAzioni)}};
    auto facoltativo = [](const std::optional<double>& v) { return v ? Numero(*v) : ojson(nullptr); };
    if (const auto& t = r->verifica.taglio) {
        auto staffe = [&](double v) { return t->con_staffe ? Numero(v) : ojson(nullptr); };
        auto bielle = [&](double v) { return t->con_staffe && !t->bielle_esaurite ? Numero(v) : ojson(nullptr); };
        j["slu_taglio"] = {{"d", Numero(t->d)},
                           {"bw", Numero(t->bw)},
                           {"sigma_cp", Numero(t->sigma_cp)},
                           {"VRdc", Numero(t->VRdc)},
                           {"cot_theta", bielle(t->cot_theta)},
                           {"VRsd", bielle(t->VRsd)},
                           {"VRcd", bielle(t->VRcd)},
                           {"VRd", staffe(t->VRd)},
                           {"rapporto", staffe(t->rapporto)},
                           {"motivo_VRd", t->motivo_VRd.empty() ? ojson(nullptr) : ojson(t->motivo_VRd)},
                           {"armature_necessarie", t->armature_necessarie},
                           {"verificata", r->verifica.TaglioSenzaAzioni() ? ojson(nullptr) : ojson(t->verificata)}};
    }
    if (const auto& c = r->verifica.fessurazione) {
        j["sle_fessurazione"] = {{"sigma_t", Numero(c->sigma_t)},
                                 {"fctm_12", Numero(c->fctm_12)},
                                 {"fessurata", c->fessurata},
                                 {"Mcr", Numero(c->Mcr)},
                                 {"sigma_s", facoltativo(c->sigma_s)},
                                 {"x", facoltativo(c->x)},
                                 {"h_c_eff", facoltativo(c->h_c_eff)},
                                 {"rho_eff", facoltativo(c->rho_eff)},
                                 {"sr_max", facoltativo(c->sr_max)},
                                 {"eps_sm_cm", facoltativo(c->eps_sm_cm)},
                                 {"wk", Numero(c->wk)},
                                 {"w_lim", Numero(c->w_lim)},
                                 {"nota", c->nota.empty() ? ojson(nullptr) : ojson(c->nota)},
                                 {"verificata", r->verifica.FessurazioneSenzaAzioni() ? ojson(nullptr)
                                                                                       : ojson(c->verificata)}};
    }
    if (!r->verifica.erroreFlessione.empty()) return j;
    const ntc::SezioneNTC& z = r->verifica.sezione;
    const ntc::EsitoFlessioneNTC& e = r->verifica.flessione;
    ojson s;
    s["NRd_min"] = Numero(e.NRd_min);
    s["NRd_max"] = Numero(e.NRd_max);
    s["MRd"] = facoltativo(e.MRd);
    s["rapporto"] = facoltativo(e.rapporto);
    const ntc::ConfigurazioneUltima* g = e.governante && e.MRd ? &*e.governante : nullptr;
    // A side without steel has no steel strain or stress.
    const bool cerchio = z.forma == FormaSezione::Circolare;
    const bool sup = z.Asup != 0 || (cerchio && z.Acir != 0);
    const bool inf = z.Ainf != 0 || (cerchio && z.Acir != 0);
    auto di = [&](bool esiste, double v) { return g && esiste ? Numero(v) : ojson(nullptr); };
    s["x"] = di(true, g ? g->x : 0);
    s["x_d"] = di(g && g->d > 0, g && g->d > 0 ? g->x / g->d : 0);
    s["eps_c_sup"] = di(true, g ? g->piano.eps_sup : 0);
    s["eps_c_inf"] = di(true, g ? g->piano.eps_inf : 0);
    s["eps_s_sup"] = di(sup, g ? g->eps_s_sup : 0);
    s["eps_s_inf"] = di(inf, g ? g->eps_s_inf : 0);
    s["sigma_s_sup"] = di(sup, g ? g->sigma_s_sup : 0);
    s["sigma_s_inf"] = di(inf, g ? g->sigma_s_inf : 0);
    s["limite"] = g ? ojson(g->limite == ntc::Limite::Calcestruzzo ? "calcestruzzo" : "acciaio") : ojson(nullptr);
    s["verificata"] = r->verifica.FlessioneSenzaAzioni() ? ojson(nullptr) : ojson(e.verificata);
    j["slu_flessione"] = s;
    if (dominio) j["dominio"] = DominioJson(r->dominio);
    return j;
}

void ScriviProgetto(std::string& riga, const Programma& p, bool inserito) {
    const TFormMain& f = p.FormMain;
    ScritturaJson w(riga);
    w.ApriOggetto();
    Testa(w, p, inserito);
    w.Chiave("armature");
    w.ApriOggetto();
    static const auto righe = RigheDelPannello(TabellaFormMain(), Pannello::Armature);
    for (const RigaControllo<TFormMain>* r : righe) {
        w.Chiave(r->nome);
        w.Testo(Controllo<Edit>(*r, f)->Text);
    }
    w.ChiudiOggetto();
    w.ChiudiOggetto();
}

ojson RisultatoProgetto(const Programma& p, bool inserito) {
    std::string t;
    ScriviProgetto(t, p, inserito);
    return ojson::parse(t);
}

}  // namespace velmor::cli
