// velmor-cli's load combinations: each row in a program as just made, as velmor-cli runs a case.
#include "cli/combinazioni_cli.h"

#include "app/combinazioni.h"
#include "cli/uscita.h"

#include <optional>
#include <vector>

namespace velmor::cli {

using ojson = nlohmann::ordered_json;

namespace {

ojson Riga(const Caso& caso, std::vector<ojson>& risultati, const std::optional<std::size_t>& governante) {
    ojson righe = ojson::array();
    for (std::size_t i = 0; i < risultati.size(); ++i)
        righe.push_back({{"Nome", caso.combinazioni[i].Nome}, {"risultato", std::move(risultati[i])}});
    ojson j;
    j["combinazioni"] = std::move(righe);
    j["governante"] = governante ? ojson(*governante) : ojson(nullptr);
    return j;
}

}  // namespace

ojson VerificaCombinazioni(const Caso& caso, const Osservatore& osserva) {
    std::vector<ojson> risultati;
    std::vector<ValutazionePTF> valutazioni;
    CanvasRegistrato area;
    Programma p(area);
    for (const CombinazioneCaso& r : caso.combinazioni) {
        p.Ricomincia();  // the row in the program as just made, on a fresh drawing area
        area.Svuota();
        bool inserito = p.Inserisci(CasoCombinazione(caso, r.M, r.N, r.T, false));
        if (inserito) inserito = p.FormMain.Esegui([&] { p.FormMain.Button_VerificaClick(); });
        if (osserva) osserva(p, area);
        risultati.push_back(RisultatoVerifica(p, inserito));
        valutazioni.push_back(ValutaPTF(p.FormMain));
    }
    return Riga(caso, risultati, GovernantePTF(valutazioni));
}

ojson NTCCombinazioni(const Caso& caso, const Osservatore& osserva) {
    std::vector<ojson> risultati;
    std::vector<ValutazioneNTC> valutazioni;
    CanvasRegistrato area;
    Programma p(area);
    TFormMain& f = p.FormMain;
    for (const CombinazioneCaso& r : caso.combinazioni) {
        p.Ricomincia();
        area.Svuota();
        const Caso riga = CasoCombinazione(caso, r.M, r.N, r.T, true);
        const bool inserito =
            p.Inserisci(riga) && p.InserisciNTC(riga) && f.Esegui([&] { f.SchedaNTC->Button_VerificaNTCClick(); });
        if (osserva) osserva(p, area);
        risultati.push_back(RisultatoNTC(p, inserito));
        valutazioni.push_back(ValutaNTC(*f.SchedaNTC));
    }
    return Riga(caso, risultati, GovernanteNTC(valutazioni));
}

}  // namespace velmor::cli
