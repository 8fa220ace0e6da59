// velmor-cli: the program's commands run from JSON, for scripts and batches.
#include "cli/caso.h"
#include "cli/uscita.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace velmor;
using namespace velmor::cli;

namespace {

// Discards the drawing: the verification does not need it.
struct CanvasMuto : Canvas {
    int Larghezza() const override { return 375; }
    int Altezza() const override { return 400; }
    void ColorePenna(Colore) override {}
    void SpessorePenna(int) override {}
    void ColorePennello(Colore) override {}
    void ImpostaStilePennello(StilePennello) override {}
    void Rettangolo(int, int, int, int) override {}
    void Poligono(const std::vector<Punto>&) override {}
    void Ellisse(int, int, int, int) override {}
    void SpostaA(int, int) override {}
    void LineaA(int, int) override {}
    void Testo(int, int, const std::string&, int) override {}
    void Riempi(Colore) override {}
};

const char* Uso =
    "Uso: velmor-cli COMANDO [OPZIONI] [FILE|-]\n"
    "\n"
    "Comandi:\n"
    "  verifica [FILE|-]   esegue \"Verifica\" su ogni caso e stampa una riga JSON per caso\n"
    "\n"
    "L'ingresso (FILE, oppure lo standard input se manca o vale \"-\") e' un oggetto JSON oppure\n"
    "un oggetto JSON per riga (JSON Lines). Ogni caso parte da un programma appena avviato: si\n"
    "sceglie la normativa, la classe, l'acciaio e la combinazione; si aprono e confermano con OK\n"
    "\"Opzioni PTF\" e, con TA, \"Opzioni T\"; si sceglie il tipo di verifica; si scrivono la\n"
    "geometria, le azioni e le armature; poi si esegue il comando.\n"
    "\n"
    "Uscita di \"verifica\", una riga per caso:\n"
    "  {\"esito\": \"ok\" | \"rifiutata\" | \"errore\", \"messaggi\": [...], \"stato\": {...},\n"
    "   \"pannello\": {\"Edit_AsseNeutro\": {\"testo\", \"colore\", \"abilitato\"}, \"Label_UdMAsseNeutro\",\n"
    "                \"Edit_Rigo1\" .. \"Edit_Rigo4\": {\"testo\", \"colore\": null|\"rosso\"|\"arancio\", \"abilitato\"}}}\n"
    "  I testi sono nel formato numerico italiano; un numero non finito dello stato vale null.\n"
    "\n"
    "Codici di uscita: 0 tutti i casi eseguiti (una verifica rifiutata e' un esito, non un errore);\n"
    "1 ingresso non valido (il messaggio su stderr indica la riga e la chiave); 2 uso errato.\n\n";

int Verifica(std::istream& ingresso) {
    std::vector<CasoLetto> casi;
    try {
        casi = LeggiCasi(ingresso);
    } catch (const ErroreIngresso& e) {
        std::cerr << "velmor-cli: " << e.what() << "\n";
        return 1;
    }
    for (const CasoLetto& c : casi) {
        CanvasMuto area;
        Programma p(area);
        bool inserito = p.Inserisci(c.caso);
        if (inserito) inserito = p.FormMain.Esegui([&] { p.FormMain.Button_VerificaClick(); });
        std::cout << RisultatoVerifica(p, inserito).dump() << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << Uso;
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << Uso << AiutoChiavi();
        return 0;
    }
    const std::string comando = args[0];
    std::vector<std::string> resto(args.begin() + 1, args.end());
    if (comando != "verifica") {
        std::cerr << "velmor-cli: comando sconosciuto: " << comando << "\n\n" << Uso;
        return 2;
    }
    if (resto.size() > 1) {
        std::cerr << "velmor-cli: troppi argomenti\n\n" << Uso;
        return 2;
    }
    if (resto.empty() || resto[0] == "-") return Verifica(std::cin);
    std::ifstream file(resto[0], std::ios::binary);
    if (!file) {
        std::cerr << "velmor-cli: impossibile aprire il file: " << resto[0] << "\n";
        return 2;
    }
    return Verifica(file);
}
