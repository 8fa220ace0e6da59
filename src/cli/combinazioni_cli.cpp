// velmor-cli's load combinations: each row in a program as just made, as velmor-cli runs a case.
#include "cli/combinazioni_cli.h"

#include "app/combinazioni.h"
#include "app/scheda_ntc.h"
#include "cli/uscita.h"

#include <optional>
#include <string>
#include <vector>

namespace velmor::cli {

using ojson = nlohmann::ordered_json;

namespace {

// The line's parts around each row's result.
class Righe {
public:
    explicit Righe(std::ostream& uscita) : uscita_(uscita) { uscita_ << "{\"combinazioni\":["; }
    void Riga(const std::string& nome, const std::string& risultato) {
        pezzo_.clear();
        pezzo_ += primo_ ? "{\"Nome\":" : ",{\"Nome\":";
        pezzo_ += ojson(nome).dump();
        pezzo_ += ",\"risultato\":";
        pezzo_ += risultato;
        pezzo_ += '}';
        uscita_.write(pezzo_.data(), static_cast<std::streamsize>(pezzo_.size()));
        primo_ = false;
    }
    // dominio: the table's one domain, as a JSON text, when the line has one.
    void Fine(const std::optional<std::size_t>& governante, const std::string* dominio = nullptr) {
        uscita_ << "]";
        if (dominio) uscita_ << ",\"dominio\":" << *dominio;
        uscita_ << ",\"governante\":" << (governante ? std::to_string(*governante) : "null") << "}\n";
    }

private:
    std::ostream& uscita_;
    std::string pezzo_;
    bool primo_ = true;
};

}  // namespace

void VerificaCombinazioni(const Caso& caso, std::ostream& uscita, const Osservatore& osserva) {
    std::vector<ValutazionePTF> valutazioni;
    valutazioni.reserve(caso.combinazioni.size());
    // The drawing area recorded only for someone who looks at it.
    CanvasRegistrato area;
    CanvasNascosto nascosto;
    Programma p(osserva ? static_cast<Canvas&>(area) : nascosto);
    Caso riga = CasoSenzaTabella(caso);
    Righe righe(uscita);
    std::string risultato;
    for (const CombinazioneCaso& r : caso.combinazioni) {
        p.Ricomincia();  // the row in the program as just made, on a fresh drawing area
        area.Svuota();
        ImpostaAzioni(riga, r.M, r.N, r.T, false);
        bool inserito = p.Inserisci(riga);
        if (inserito) inserito = p.FormMain.Esegui([&] { p.FormMain.Button_VerificaClick(); });
        if (osserva) osserva(p, area);
        risultato.clear();
        ScriviVerifica(risultato, p, inserito);
        righe.Riga(r.Nome, risultato);
        valutazioni.push_back(ValutaPTF(p.FormMain));
    }
    righe.Fine(GovernantePTF(valutazioni));
}

void NTCCombinazioni(const Caso& caso, std::ostream& uscita, const Osservatore& osserva) {
    std::vector<ValutazioneNTC> valutazioni;
    valutazioni.reserve(caso.combinazioni.size());
    CanvasRegistrato registrato;
    CanvasNascosto nascosto;
    Programma p(osserva ? static_cast<Canvas&>(registrato) : nascosto);
    TFormMain& f = p.FormMain;
    Caso riga = CasoSenzaTabella(caso);
    const DominioCondiviso condiviso;  // the rows share the section, so its domain
    // The domain is the section's, the same for every row: written once for the table, from the
    // first row that has one, and left out of each row's result.
    ojson dominio = nullptr;
    Righe righe(uscita);
    for (const CombinazioneCaso& r : caso.combinazioni) {
        p.Ricomincia();
        registrato.Svuota();
        ImpostaAzioni(riga, r.M, r.N, r.T, true);
        const bool inserito =
            p.Inserisci(riga) && p.InserisciNTC(riga) && f.Esegui([&] { f.SchedaNTC->Button_VerificaNTCClick(); });
        if (osserva) osserva(p, registrato);
        const std::optional<velmor::RisultatoNTC>& fatto = f.SchedaNTC->Risultato();
        if (dominio.is_null() && fatto && fatto->verifica.erroreFlessione.empty()) dominio = DominioJson(fatto->dominio);
        righe.Riga(r.Nome, RisultatoNTC(p, inserito, false).dump());
        valutazioni.push_back(ValutaNTC(*f.SchedaNTC));
    }
    const std::string testoDominio = dominio.dump();
    righe.Fine(GovernanteNTC(valutazioni), &testoDominio);
}

}  // namespace velmor::cli
