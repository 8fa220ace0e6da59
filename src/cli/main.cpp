// velmor-cli: the program's commands run from JSON, for scripts and batches.
#include "cli/caso.h"
#include "cli/comandi.h"
#include "cli/figura_svg.h"
#include "cli/flussi.h"
#include "cli/lettura.h"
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
    "  relazione [--estesa] [--riepilogo] [--figure] [--rtf OUT] [FILE|-]\n"
    "                      esegue \"Verifica\" e \"Stampa\" su ogni caso (numerati 1, 2, ... sotto\n"
    "                      un'unica intestazione) e stampa la relazione come testo, oppure la\n"
    "                      salva in formato RTF nel file OUT (pagine A4 numerate \"Pagina N di M\",\n"
    "                      in testa i campi \"Intestazione\" del primo caso); un caso non verificato\n"
    "                      non entra nella relazione e il motivo va sullo standard error.\n"
    "                      --riepilogo aggiunge in fondo la tabella di tutte le verifiche (valore,\n"
    "                      limite, rapporto, esito, paragrafo NTC; in rosso le non verificate).\n"
    "                      --figure aggiunge dopo ogni verifica il disegno dell'area come figura\n"
    "                      numerata (\"Figura N - ...\"): immagine PNG nel file RTF, nel testo la\n"
    "                      sua didascalia; solo dove velmor-cli e' costruito con librsvg, altrimenti\n"
    "                      nessuna figura e un avviso sullo standard error. Senza queste opzioni la\n"
    "                      relazione e' quella di sempre\n"
    "  ntc [FILE|-]        esegue \"Verifica\" della scheda \"Verifiche NTC 2018\" su ogni caso e\n"
    "                      stampa una riga JSON per caso\n"
    "  disegna [--ntc | --sezione] [--svg OUT] [FILE|-]\n"
    "                      esegue \"Verifica\" su un solo caso e scrive l'area di disegno come la\n"
    "                      finestra la dipinge (sezione, quote, zona compressa o tratteggio,\n"
    "                      diagramma delle tau; con --ntc il dominio N-M della scheda NTC 2018 con\n"
    "                      il punto di progetto) in SVG: nel file OUT, stampando allora la riga\n"
    "                      JSON della verifica, oppure sullo standard output. Con --sezione il caso\n"
    "                      e' uno di \"sezione\" (le stesse chiavi) e i disegni quelli della scheda\n"
    "                      \"Sezione generica\": la sezione in scala con assi, G e barre numerate\n"
    "                      (con le tensioni: asse neutro, zona compressa, sigma c,max e le barre\n"
    "                      piu' sollecitate; altrimenti la configurazione ultima) e, con le azioni\n"
    "                      SLU, accanto il contorno Mx-My a NEd con MRd e i punti delle\n"
    "                      combinazioni (la governante cerchiata) e il meridiano N-M con il punto;\n"
    "                      la riga JSON e' quella che stampa \"sezione\"\n"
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
    "                     \"limite\": \"calcestruzzo\" | \"acciaio\", \"verificata\": true | false | null},\n"
    "   \"dominio\": [[N, M], ...],\n"
    "   \"slu_taglio\": {\"d\", \"bw\", \"sigma_cp\", \"VRdc\", \"cot_theta\", \"VRsd\", \"VRcd\", \"VRd\",\n"
    "                  \"rapporto\", \"motivo_VRd\", \"armature_necessarie\": true | false,\n"
    "                  \"verificata\": true | false | null},\n"
    "   \"sle_fessurazione\": {\"sigma_t\", \"fctm_12\", \"fessurata\": true | false, \"Mcr\", \"sigma_s\",\n"
    "                        \"x\", \"h_c_eff\", \"rho_eff\", \"sr_max\", \"eps_sm_cm\", \"wk\", \"w_lim\",\n"
    "                        \"nota\", \"verificata\": true | false | null},\n"
    "   \"motivi\": {\"slu_flessione\", \"slu_taglio\", \"sle_fessurazione\"}}\n"
    "  null dove il valore non esiste: con NEd fuori da [NRd_min, NRd_max] non c'e' MRd (MRd, rapporto,\n"
    "  x, x_d, deformazioni, tensioni e limite null, verificata false, il motivo fra i messaggi);\n"
    "  rapporto null quando MEd e MRd hanno segno diverso; deformazione e tensione dell'acciaio null\n"
    "  sul lato senza armatura; slu_flessione e dominio null quando la verifica non e' stata eseguita,\n"
    "  materiali null quando i coefficienti sono stati rifiutati. \"dominio\" e' il poligono chiuso\n"
    "  (l'ultimo punto ripete il primo) di tutte le configurazioni ultime.\n"
    "  Ogni blocco e' null quando la verifica non e' stata eseguita o non si e' potuta calcolare (il\n"
    "  motivo fra i messaggi e in motivi; gli altri blocchi restano, esito resta \"ok\"). motivi da' per\n"
    "  ogni blocco il motivo per cui e' null o non ha esito (verificata null), altrimenti null; motivi\n"
    "  e' null quando il comando non e' stato eseguito. slu_taglio: cot_theta, VRsd, VRcd, VRd e\n"
    "  rapporto null senza staffe (passo o bracci 0), dove decide VRd,c. Con le staffe VRd e' la\n"
    "  resistenza a cui si riferiscono l'esito e il rapporto: min(VRsd, VRcd), oppure VRd,c quando\n"
    "  VEd non supera VRd,c (non servono armature a taglio di calcolo) o quando sigma_cp raggiunge fcd\n"
    "  (bielle senza resistenza residua: cot_theta, VRsd e VRcd null); motivo_VRd dice allora perche'\n"
    "  decide VRd,c, altrimenti e' null. sle_fessurazione: sigma_s, x, h_c_eff, rho_eff, sr_max e\n"
    "  eps_sm_cm null con la sezione non fessurata (wk 0); quando la sezione parzializzata e' tutta\n"
    "  compressa o lascia compressa l'armatura del lato teso, wk 0 e nota dice perche' (sigma_s\n"
    "  negativo e x dati nel secondo caso, gli altri null); nota null altrimenti; x null anche con la\n"
    "  sola trazione assiale; sr_max, wk e w_lim in mm, eps_sm_cm numero puro.\n"
    "  Una verifica con tutte le azioni nulle non ha esito: verificata null e fra i messaggi\n"
    "  \"Nessuna azione di calcolo per la verifica ...\" (flessione: MEd = NEd = 0; taglio:\n"
    "  MEd = NEd = VEd = 0; fessurazione: M_SLE = N_SLE = 0).\n"
    "\n"
    "Un caso con \"Combinazioni\" ([{\"Nome\", \"M\", \"N\", \"T\"}, ...]) da' con \"verifica\" e \"ntc\"\n"
    "una sola riga: {\"combinazioni\": [{\"Nome\", \"risultato\"}, ...], \"governante\": indice da 0\n"
    "| null}; ogni risultato e' la riga che darebbe lo stesso caso con le sole M, N, T della\n"
    "combinazione (in \"ntc\" come MEd, NEd, VEd). In \"ntc\" il dominio, lo stesso per tutte le\n"
    "combinazioni, e' dato una volta sola, \"dominio\" prima di \"governante\" (null se nessuna\n"
    "combinazione lo ha), e manca dai risultati. La riga esce combinazione per combinazione mentre\n"
    "si calcolano: memoria e tempo crescono solo linearmente con la tabella. Governa, nella flessione, il massimo rapporto fra\n"
    "una tensione e il suo limite; nel taglio l'esito peggiore, poi TauMax; in \"ntc\" il massimo fra\n"
    "MEd/MRd e VEd/VRd (VRd,c senza staffe), prima ancora un NEd fuori dal dominio. \"progetta\",\n"
    "\"relazione\" e \"disegna\" usano le azioni M, N, T del caso.\n"
    "\n"
    "Codici di uscita: 0 tutti i casi eseguiti (una verifica rifiutata e' un esito, non un errore);\n"
    "1 ingresso non valido (il messaggio su stderr indica la riga e la chiave; i casi precedenti\n"
    "hanno gia' avuto la loro risposta); 2 uso errato, file non leggibile o non scrivibile.\n\n";

// What one case may be, and how the input is waited for.
std::string Limiti() {
    return "Limiti di lettura, gli stessi dei file .velmor aperti dal programma: " + TestoLimiti() +
           ";\n"
           "una riga piu' lunga e' rifiutata appena supera il limite, con il suo numero. L'ingresso si\n"
           "legge finche' non finisce: da un terminale si chiude con Ctrl+D; una pipe con nome (FIFO)\n"
           "senza chi vi scrive attende per sempre.\n\n";
}

// Every case verified and printed into one report: as text on standard output, or saved as RTF.
int Relazione_(std::istream& ingresso, const OpzioniRelazione& opzioni, const std::string& rtf,
               const std::string& nome) {
    DocumentoRelazione relazione;
    IntestazioneRelazione intestazione;
    if (opzioni.figure && !FigureDisponibili())
        std::cerr << "velmor-cli: figure non disponibili: velmor-cli e' costruito senza librsvg\n";
    if (const int codice = ComandoRelazione(ingresso, opzioni, relazione, std::cerr, {}, &intestazione, nome);
        codice != 0)
        return codice;
    if (rtf.empty()) {
        std::cout << TestoSemplice(relazione);
        return 0;
    }
    try {
        SalvaRtf(relazione, rtf, intestazione);
    } catch (const std::exception& e) {
        std::cerr << "velmor-cli: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

// One case, verified, and its drawing area as SVG: on standard output, or into the file named and
// then the verification's JSON line on standard output.
int Disegna(std::istream& ingresso, const std::string& svg, bool ntc, bool sezione, const std::string& nome) {
    std::string documento;
    nlohmann::ordered_json riga;
    if (const int codice = sezione ? ComandoDisegnaSezione(ingresso, documento, riga, std::cerr, nome)
                                   : ComandoDisegna(ingresso, documento, riga, std::cerr, {}, ntc, nome);
        codice != 0)
        return codice;
    if (svg.empty()) {
        std::cout << documento;
        // Only the picture goes out: a verification that did not end is told on standard error (a
        // table of combinations has no one outcome).
        if (riga.contains("esito") && riga["esito"] != "ok") {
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
    std::string nome;  // the file's name as given; empty for standard input
    bool Apri(const std::vector<std::string>& resto) {
        if (resto.empty() || resto[0] == "-") {
            // Someone at a terminal may not know that the cases are awaited there.
            if (IngressoDaTerminale())
                std::cerr << "velmor-cli: lettura dei casi dallo standard input (un oggetto JSON per riga; "
                             "Ctrl+D per terminare, Ctrl+C per interrompere)\n";
            return true;
        }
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
        nome = resto[0];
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
        std::cout << Uso << Limiti() << AiutoChiavi() << "\n" << AiutoSezione();
        return 0;
    }
    const std::string comando = args[0];
    std::vector<std::string> resto(args.begin() + 1, args.end());
    // Options of the command, then at most one input.
    std::string svg, rtf;
    bool ntc = false, sezione = false;
    OpzioniRelazione opzioniRelazione;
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
        } else if (comando == "disegna" && resto[i] == "--sezione") {
            sezione = true;
        } else if (comando == "relazione" && resto[i] == "--estesa") {
            opzioniRelazione.estesa = true;
        } else if (comando == "relazione" && resto[i] == "--riepilogo") {
            opzioniRelazione.riepilogo = true;
        } else if (comando == "relazione" && resto[i] == "--figure") {
            opzioniRelazione.figure = true;
        } else if (resto[i].size() > 1 && resto[i][0] == '-' && resto[i] != "-") {
            std::cerr << "velmor-cli: opzione sconosciuta: " << resto[i] << "\n\n" << Uso;
            return 2;
        } else {
            file.push_back(resto[i]);
        }
    }
    if (ntc && sezione) {
        std::cerr << "velmor-cli: --ntc e --sezione non vanno insieme\n\n" << Uso;
        return 2;
    }
    if (file.size() > 1) {
        std::cerr << "velmor-cli: troppi argomenti\n\n" << Uso;
        return 2;
    }
    Ingresso in;
    int codice = 2;
    try {
        const bool noto = comando == "verifica" || comando == "disegna" || comando == "ntc" ||
                          comando == "progetta" || comando == "relazione" || comando == "sezione";
        if (noto && !in.Apri(file)) codice = 2;
        else if (comando == "verifica") codice = ComandoVerifica(*in.flusso, std::cout, std::cerr, {}, in.nome);
        else if (comando == "disegna") codice = Disegna(*in.flusso, svg, ntc, sezione, in.nome);
        else if (comando == "ntc") codice = ComandoNTC(*in.flusso, std::cout, std::cerr, {}, in.nome);
        else if (comando == "progetta") codice = ComandoProgetta(*in.flusso, std::cout, std::cerr, {}, in.nome);
        else if (comando == "sezione") codice = ComandoSezione(*in.flusso, std::cout, std::cerr, in.nome);
        else if (comando == "relazione") codice = Relazione_(*in.flusso, opzioniRelazione, rtf, in.nome);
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
