// velmor-cli: the program's commands run from JSON, for scripts and batches.
#include "cli/caso.h"
#include "cli/comandi.h"
#include "cli/flussi.h"
#include "cli/sezione_cli.h"
#include "report/rtf.h"
#include "report/testo.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::cli;

namespace {

const char* Uso =
    "Uso: velmor-cli COMANDO [OPZIONI] [FILE|-]\n"
    "\n"
    "Comandi:\n"
    "  verifica [FILE|-]   esegue \"Verifica\" su ogni caso e stampa una riga JSON per caso\n"
    "  progetta [FILE|-]   esegue \"Progetta\" su ogni caso e stampa una riga JSON per caso con i\n"
    "                      testi che i campi delle armature mostrano dopo il comando\n"
    "  relazione [--estesa] [--rtf OUT] [FILE|-]\n"
    "                      esegue \"Verifica\" e \"Stampa\" su ogni caso (numerati 1, 2, ... sotto\n"
    "                      un'unica intestazione) e stampa la relazione come testo, oppure la\n"
    "                      salva in formato RTF nel file OUT; un caso non verificato non entra\n"
    "                      nella relazione e il motivo va sullo standard error\n"
    "  ntc [FILE|-]        esegue \"Verifica\" della scheda \"Verifiche NTC 2018\" su ogni caso e\n"
    "                      stampa una riga JSON per caso\n"
    "  disegna [--ntc] [--svg OUT] [FILE|-]\n"
    "                      esegue \"Verifica\" su un solo caso e scrive l'area di disegno come la\n"
    "                      finestra la dipinge (sezione, quote, zona compressa o tratteggio,\n"
    "                      diagramma delle tau; con --ntc il dominio N-M della scheda NTC 2018 con\n"
    "                      il punto di progetto) in SVG: nel file OUT, stampando allora la riga\n"
    "                      JSON della verifica, oppure sullo standard output\n"
    "  sezione [FILE|-]    sezione generica (regioni di calcestruzzo con fori, barre ovunque):\n"
    "                      proprieta', verifica SLU a pressoflessione deviata e tensioni in\n"
    "                      esercizio; una riga JSON per caso (chiavi e uscita in fondo)\n"
    "\n"
    "L'ingresso (FILE, oppure lo standard input se manca o vale \"-\") e' un oggetto JSON oppure\n"
    "un oggetto JSON per riga (JSON Lines). Ogni caso parte da un programma appena avviato: si\n"
    "sceglie la normativa, la classe, l'acciaio e la combinazione; si aprono e confermano con OK\n"
    "\"Opzioni PTF\" e, con TA, \"Opzioni T\"; si sceglie il tipo di verifica; si scrivono la\n"
    "geometria, le azioni e le armature; poi si esegue il comando. Con JSON Lines ogni caso riceve\n"
    "la sua risposta appena letto, prima che arrivi il successivo.\n"
    "\n"
    "Uscita di \"progetta\": {\"esito\", \"messaggi\", \"stato\", \"armature\": {\"Edit_ArmSuperiore\",\n"
    "  \"Edit_ArmInferiore\", \"Edit_ArmLong\"}}; esito \"rifiutata\" quando il progetto si interrompe.\n"
    "\n"
    "Uscita di \"verifica\", una riga per caso:\n"
    "  {\"esito\": \"ok\" | \"rifiutata\" | \"errore\", \"messaggi\": [...], \"stato\": {...},\n"
    "   \"pannello\": {\"Edit_AsseNeutro\": {\"testo\", \"colore\", \"abilitato\"}, \"Label_UdMAsseNeutro\",\n"
    "                \"Edit_Rigo1\" .. \"Edit_Rigo4\": {\"testo\", \"colore\": null|\"rosso\"|\"arancio\", \"abilitato\"},\n"
    "                \"Label_Rigo1\" .. \"Label_Rigo4\", \"Label_UdMRigo1\" .. \"Label_UdMRigo4\"}}\n"
    "  I testi sono nel formato numerico italiano; un numero non finito dello stato vale null.\n"
    "\n"
    "Uscita di \"ntc\", una riga per caso (kN, kNm, cm, N/mm²; deformazioni come numeri puri,\n"
    "0.0035 e non 3,5 per mille; compressione e momento che comprime il bordo sup. positivi):\n"
    "  {\"esito\": \"ok\" | \"rifiutata\" | \"errore\", \"messaggi\": [...],\n"
    "   \"materiali\": {\"fck\", \"fcd\", \"fctm\", \"Ecm\", \"eps_c2\", \"eps_cu\", \"fyd\", \"eps_ud\"},\n"
    "   \"slu_flessione\": {\"NRd_min\", \"NRd_max\", \"MRd\", \"rapporto\", \"x\", \"x_d\", \"eps_c_sup\",\n"
    "                     \"eps_c_inf\", \"eps_s_sup\", \"eps_s_inf\", \"sigma_s_sup\", \"sigma_s_inf\",\n"
    "                     \"limite\": \"calcestruzzo\" | \"acciaio\", \"verificata\": true | false},\n"
    "   \"dominio\": [[N, M], ...],\n"
    "   \"slu_taglio\": {\"d\", \"bw\", \"sigma_cp\", \"VRdc\", \"cot_theta\", \"VRsd\", \"VRcd\", \"VRd\",\n"
    "                  \"rapporto\", \"armature_necessarie\": true | false, \"verificata\": true | false},\n"
    "   \"sle_fessurazione\": {\"sigma_t\", \"fctm_12\", \"fessurata\": true | false, \"Mcr\", \"sigma_s\",\n"
    "                        \"x\", \"h_c_eff\", \"rho_eff\", \"sr_max\", \"eps_sm_cm\", \"wk\", \"w_lim\",\n"
    "                        \"verificata\": true | false}}\n"
    "  null dove il valore non esiste: con NEd fuori da [NRd_min, NRd_max] non c'e' MRd (MRd, rapporto,\n"
    "  x, x_d, deformazioni, tensioni e limite null, verificata false, il motivo fra i messaggi);\n"
    "  rapporto null quando MEd e MRd hanno segno diverso; deformazione e tensione dell'acciaio null\n"
    "  sul lato senza armatura; slu_flessione e dominio null quando la verifica non e' stata eseguita,\n"
    "  materiali null quando i coefficienti sono stati rifiutati. \"dominio\" e' il poligono chiuso\n"
    "  (l'ultimo punto ripete il primo) di tutte le configurazioni ultime.\n"
    "  Ogni blocco e' null quando la verifica non e' stata eseguita o non si e' potuta calcolare (il\n"
    "  motivo fra i messaggi; gli altri blocchi restano). slu_taglio: cot_theta, VRsd, VRcd, VRd e\n"
    "  rapporto null senza staffe (passo o bracci 0), dove decide VRd,c. sle_fessurazione: sigma_s,\n"
    "  x, h_c_eff, rho_eff, sr_max e eps_sm_cm null con la sezione non fessurata (wk 0) o quando la\n"
    "  sezione parzializzata non tende l'acciaio; x null anche con la sola trazione assiale;\n"
    "  sr_max, wk e w_lim in mm, eps_sm_cm numero puro.\n"
    "\n"
    "Un caso con \"Combinazioni\" ([{\"Nome\", \"M\", \"N\", \"T\"}, ...]) da' con \"verifica\" e \"ntc\"\n"
    "una sola riga: {\"combinazioni\": [{\"Nome\", \"risultato\"}, ...], \"governante\": indice da 0\n"
    "| null}; ogni risultato e' la riga che darebbe lo stesso caso con le sole M, N, T della\n"
    "combinazione (in \"ntc\" come MEd, NEd, VEd). Governa, nella flessione, il massimo rapporto fra\n"
    "una tensione e il suo limite; nel taglio l'esito peggiore, poi TauMax; in \"ntc\" il massimo fra\n"
    "MEd/MRd e VEd/VRd (VRd,c senza staffe), prima ancora un NEd fuori dal dominio. \"progetta\",\n"
    "\"relazione\" e \"disegna\" usano le azioni M, N, T del caso.\n"
    "\n"
    "Codici di uscita: 0 tutti i casi eseguiti (una verifica rifiutata e' un esito, non un errore);\n"
    "1 ingresso non valido (il messaggio su stderr indica la riga e la chiave; i casi precedenti\n"
    "hanno gia' avuto la loro risposta); 2 uso errato, file non leggibile o non scrivibile.\n\n";

// Every case verified and printed into one report: as text on standard output, or saved as RTF.
int Relazione_(std::istream& ingresso, bool estesa, const std::string& rtf) {
    DocumentoRelazione relazione;
    if (const int codice = ComandoRelazione(ingresso, estesa, relazione, std::cerr); codice != 0) return codice;
    if (rtf.empty()) {
        std::cout << TestoSemplice(relazione);
        return 0;
    }
    try {
        SalvaRtf(relazione, rtf);
    } catch (const std::exception& e) {
        std::cerr << "velmor-cli: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

// One case, verified, and its drawing area as SVG: on standard output, or into the file named and
// then the verification's JSON line on standard output.
int Disegna(std::istream& ingresso, const std::string& svg, bool ntc) {
    std::string documento;
    nlohmann::ordered_json riga;
    if (const int codice = ComandoDisegna(ingresso, documento, riga, std::cerr, {}, ntc); codice != 0) return codice;
    if (svg.empty()) {
        std::cout << documento;
        // Only the picture goes out: a verification that did not end is told on standard error.
        if (riga["esito"] != "ok") {
            std::cerr << "velmor-cli: esito \"" << riga["esito"].get<std::string>() << "\"";
            for (const auto& m : riga["messaggi"]) std::cerr << ": " << m.get<std::string>();
            std::cerr << "\n";
        }
        return 0;
    }
    try {
        SalvaSicuro(documento, svg);
    } catch (const std::exception& e) {
        std::cerr << "velmor-cli: " << e.what() << "\n";
        return 2;
    }
    std::cout << riga.dump() << "\n";
    return 0;
}

// The input named by the last argument, or standard input.
struct Ingresso {
    std::ifstream file;
    std::istream* flusso = &std::cin;
    bool Apri(const std::vector<std::string>& resto) {
        if (resto.empty() || resto[0] == "-") return true;
        std::error_code ec;
        if (std::filesystem::is_directory(resto[0], ec)) {
            std::cerr << "velmor-cli: impossibile aprire il file: " << resto[0] << " (è una cartella)\n";
            return false;
        }
        file.open(resto[0], std::ios::binary);
        if (!file) {
            std::cerr << "velmor-cli: impossibile aprire il file: " << resto[0] << "\n";
            return false;
        }
        flusso = &file;
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    FlussiBinari();
    // Streams of their own, not tied to C's: the input is read in blocks, and how much of it is at
    // hand decides when an answer is flushed.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << Uso;
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << Uso << AiutoChiavi() << "\n" << AiutoSezione();
        return 0;
    }
    const std::string comando = args[0];
    std::vector<std::string> resto(args.begin() + 1, args.end());
    // Options of the command, then at most one input.
    std::string svg, rtf;
    bool estesa = false, ntc = false;
    std::vector<std::string> file;
    for (std::size_t i = 0; i < resto.size(); ++i) {
        const bool conFile =
            (comando == "disegna" && resto[i] == "--svg") || (comando == "relazione" && resto[i] == "--rtf");
        if (conFile && i + 1 == resto.size()) {
            std::cerr << "velmor-cli: manca il nome del file dopo " << resto[i] << "\n\n" << Uso;
            return 2;
        }
        if (conFile && resto[i + 1].empty()) {
            std::cerr << "velmor-cli: nome del file vuoto dopo " << resto[i] << "\n\n" << Uso;
            return 2;
        }
        if (comando == "disegna" && resto[i] == "--svg" && i + 1 < resto.size()) {
            svg = resto[++i];
        } else if (comando == "relazione" && resto[i] == "--rtf" && i + 1 < resto.size()) {
            rtf = resto[++i];
        } else if (comando == "disegna" && resto[i] == "--ntc") {
            ntc = true;
        } else if (comando == "relazione" && resto[i] == "--estesa") {
            estesa = true;
        } else if (resto[i].size() > 1 && resto[i][0] == '-' && resto[i] != "-") {
            std::cerr << "velmor-cli: opzione sconosciuta: " << resto[i] << "\n\n" << Uso;
            return 2;
        } else {
            file.push_back(resto[i]);
        }
    }
    if (file.size() > 1) {
        std::cerr << "velmor-cli: troppi argomenti\n\n" << Uso;
        return 2;
    }
    Ingresso in;
    int codice = 2;
    try {
        if (comando == "verifica") codice = in.Apri(file) ? ComandoVerifica(*in.flusso, std::cout, std::cerr) : 2;
        else if (comando == "disegna") codice = in.Apri(file) ? Disegna(*in.flusso, svg, ntc) : 2;
        else if (comando == "ntc") codice = in.Apri(file) ? ComandoNTC(*in.flusso, std::cout, std::cerr) : 2;
        else if (comando == "progetta") codice = in.Apri(file) ? ComandoProgetta(*in.flusso, std::cout, std::cerr) : 2;
        else if (comando == "sezione") codice = in.Apri(file) ? ComandoSezione(*in.flusso, std::cout, std::cerr) : 2;
        else if (comando == "relazione") codice = in.Apri(file) ? Relazione_(*in.flusso, estesa, rtf) : 2;
        else {
            std::cerr << "velmor-cli: comando sconosciuto: " << comando << "\n\n" << Uso;
            return 2;
        }
    } catch (const std::ios_base::failure&) {
        std::cerr << "velmor-cli: impossibile leggere l'ingresso" << (file.empty() ? "" : ": " + file[0]) << "\n";
        return 2;
    }
    // What was printed must have reached its destination.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "velmor-cli: impossibile scrivere sullo standard output\n";
        return 2;
    }
    return codice;
}
