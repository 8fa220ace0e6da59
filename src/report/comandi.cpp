// "Stampa" and "Canc" over the report view.
#include "report/comandi.h"

#include <string>

namespace velmor {

void StampaVerifica(Relazione& relazione, TStatoCalcolo& stato, const ControlliRelazione& controlli,
                    const Separatori& sep, const IntestazioneRelazione& intestazione) {
    ControllaVerifica(stato, controlli);
    NuovaVoce(relazione, stato, intestazione);
    ScriviVerifica(relazione, stato, controlli, sep);
}

void NuovaVoce(Relazione& relazione, TStatoCalcolo& stato, const IntestazioneRelazione& intestazione) {
    stato.NumVerifica += 1;
    if (stato.NumVerifica == 1) {
        // The header leaves blue bold 12 pt in force: the first entry starts in it.
        const std::string regola(79, '-');
        relazione.AggiungiRiga(regola);
        relazione.ImpostaColore(colori_testo::Blu);
        relazione.ImpostaGrassetto(true);
        relazione.ImpostaDimensione(12);
        relazione.AggiungiRiga(std::string(20, ' ') + "Velmor");
        relazione.AggiungiRiga(regola);
        ScriviIntestazione(relazione, intestazione);
    }
}

bool CancellaStampe(Relazione& relazione, TStatoCalcolo& stato, Dialoghi& dialoghi) {
    if (!dialoghi.Domanda(DomandaCancellaStampe)) return false;
    relazione.Svuota();
    relazione.Riepilogo.clear();
    relazione.NumFigura = 0;
    stato.NumVerifica = 0;
    return true;
}

}  // namespace velmor
