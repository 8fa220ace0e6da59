// Load combinations: the table of the "Combinazioni" tab (typed, pasted, imported), each row run
// through the first tab's verification or the NTC 2018 tab's, and the governing row.
#pragma once

#include "controlli/controlli.h"
#include "controlli/legame.h"
#include "controlli/tabella.h"
#include "core/formato/formato.h"
#include "core/stato/dialoghi.h"
#include "core/stato/stato_calcolo.h"
#include "core/taglio/taglio.h"
#include "report/scrivi_verifica.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmor {

class Finestre;
class Relazione;
class TFormMain;
class TSchedaNTC;
struct Caso;
enum class EsitoComando;

// One row as the user typed it: the name and M (kNm), N (kN), T (kN) in the program's separators.
struct Combinazione {
    std::string Nome, M, N, T;
    friend bool operator==(const Combinazione&, const Combinazione&) = default;
};

// A pasted block or an imported file that cannot become rows: every bad cell named in one message.
class ErroreCombinazioni : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The table's column headings, as the tab and the messages name them.
inline constexpr const char* ColonneCombinazioni[] = {"Nome", "M (kNm)", "N (kN)", "T (kN)"};

// The rows of a block copied from a spreadsheet: cells separated by tabs or semicolons (in a CSV
// file with neither, by commas), numbers with a decimal comma or point, an optional header line.
// A line holds Nome, M, N, T, or only M, N, T (then the row is named after its number). Blank
// lines are skipped; an empty action reads as zero, as in the first tab. The numbers come back in
// the program's separators. Raises ErroreCombinazioni naming each bad cell by line and column.
// Rows without a name are called C<n>, n counting from primo.
std::vector<Combinazione> LeggiBloccoCombinazioni(const std::string& testo, const Separatori& sep, bool csv = false,
                                                  std::size_t primo = 1);

// What decides the governing row of the first tab's verification.
struct ValutazionePTF {
    bool calcolata = false;  // the verification completed
    bool taglio = false;
    double rapporto = 0;     // bending: the largest stress over its limit
    GiudizioTaglio giudizio = GiudizioTaglio::SenzaArmature;
    double TauMax = 0;       // N/mm²
};

// Read from a program whose "Verifica" has just run.
ValutazionePTF ValutaPTF(const TFormMain& f);

// The governing row: in bending the largest ratio, in shear the worst verdict, then the largest
// TauMax; the first of equals. None when no row completed.
std::optional<std::size_t> GovernantePTF(const std::vector<ValutazionePTF>& righe);

// What decides the governing row of the NTC 2018 check.
struct ValutazioneNTC {
    bool calcolata = false;
    bool flessioneCalcolata = false;       // the bending block computed (the section has a domain)
    std::optional<double> MRd, rapporto;   // kNm; MEd/MRd
    std::optional<double> MRdPos, MRdNeg;  // kNm: the resistances at NEd on either side
    std::optional<double> VRd, rapportoV;  // kN; VEd/VRd (VRd,c without stirrups)
    bool flessioneVerificata = false, taglioVerificato = false;
    bool fuoriDominio = false;             // NEd outside NRd,min … NRd,max: no MRd at all
    bool senzaAzioni = false;              // MEd = NEd = VEd = 0: no verdict
    double NEd = 0, MEd = 0;
    // The ductility block, when it is on: μχ at the row's NEd and whether it meets the demand.
    bool conDuttilita = false;
    std::optional<double> mu;
    std::optional<bool> duttilitaVerificata;
};

ValutazioneNTC ValutaNTC(const TSchedaNTC& t);

// The largest of the two ratios; a design axial force outside the domain governs before any ratio.
std::optional<std::size_t> GovernanteNTC(const std::vector<ValutazioneNTC>& righe);

// The case the table's rows are run on: everything but the table (each row is run alone), copied
// once for the whole table.
Caso CasoSenzaTabella(const Caso& base);
// A row's actions written over the first tab's (M, N, T) or over the NTC 2018 tab's (MEd, NEd, VEd).
void ImpostaAzioni(Caso& caso, double M, double N, double T, bool ntc);
// The case of one combination: both of the above.
Caso CasoCombinazione(const Caso& base, double M, double N, double T, bool ntc);

// A row's outcome on the first tab: the results panel as it was left, with its colours.
struct EsitoCombinazione {
    EsitoComando esito{};
    std::vector<std::string> messaggi;
    ValutazionePTF valutazione;
    Edit AsseNeutro, Rigo1, Rigo2, Rigo3, Rigo4;
    std::string UdMAsseNeutro;
    TStatoCalcolo stato;          // for the report
    ControlliRelazione controlli;
};

// A row's outcome on the NTC 2018 tab.
struct EsitoCombinazioneNTC {
    EsitoComando esito{};
    std::vector<std::string> messaggi;
    ValutazioneNTC valutazione;
};

// The text of a row's NTC verdict in the table: "Verificata", "Non verificata" or "Nessuna azione di
// calcolo" for the ultimate limit states, then the row's messages, each on one line, after " / ";
// the messages alone when the check did not run.
std::string TestoEsitoNTC(const EsitoCombinazioneNTC& e);

// The verdict of a row in shear, as the table and the governing line name it.
const char* TestoGiudizioTaglio(GiudizioTaglio g);

// The text of a row's first-tab verdict in the table: in shear the verdict, then the row's
// messages, each on one line, after " / ".
std::string TestoEsitoPTF(const EsitoCombinazione& e);

// The table's columns: the four typed ones, the first tab's five results and its verdict, the NTC
// 2018 tab's four results and its verdict, then μχ of its ductility block.
inline constexpr int ColonneIngressoCombinazioni = 4;
inline constexpr int ColonnaEsitoCombinazioni = 9;
inline constexpr int ColonnaEsitoNTCCombinazioni = 14;
inline constexpr int ColonnaDuttilitaCombinazioni = 15;
inline constexpr int ColonneTabellaCombinazioni = 16;

// A cell's background: the first tab's result colours, red for a failed check, the governing row.
enum class SfondoCella { Nessuno, Rosso, Arancio, Governante };

// One cell of the table as the tab shows it.
struct CellaCombinazioni {
    std::string Testo;
    SfondoCella Sfondo = SfondoCella::Nessuno;
    bool Grassetto = false;
    friend bool operator==(const CellaCombinazioni&, const CellaCombinazioni&) = default;
};

// The "Combinazioni" tab: the table, its commands and the results of the last "Verifica tutte".
// Asked before a CSV file replaces a table that has rows.
inline constexpr const char* DomandaSostituireCombinazioni =
    "La tabella contiene gi\u00e0 delle combinazioni: sostituirle con quelle del file?";

class TSchedaCombinazioni {
public:
    TSchedaCombinazioni(TFormMain& principale, Dialoghi& dialoghi, Finestre& finestre, Relazione& relazione,
                        const Separatori& sep);
    ~TSchedaCombinazioni();
    // The tab as it is made: its controls, no rows, no results. A view's hooks stay.
    void Ricomincia();

    Label GroupBox_Combinazioni{"Combinazioni di carico"};
    std::vector<Combinazione> Righe;
    int RigaCorrente = -1;  // the selected row, -1 for none
    // Every control as the tab's table makes it.
    Button Button_AggiungiRiga;
    Button Button_RimuoviRiga;
    Button Button_ImportaCSV;
    Button Button_VerificaTutte;
    Button Button_StampaCombinazioni;
    Label Label_Governante;     // the first tab's governing row
    Label Label_GovernanteNTC;  // the NTC 2018 tab's
    Label Label_Avanzamento;    // how far a long "Verifica tutte" has gone, while it runs

    // Results of the last "Verifica tutte" of each kind, one per row; empty when there are none.
    std::vector<EsitoCombinazione> Risultati;
    std::optional<std::size_t> Governante;
    std::vector<EsitoCombinazioneNTC> RisultatiNTC;
    std::optional<std::size_t> GovernanteNTC;

    // Called after each row of a "Verifica tutte" with the rows done and the rows in all, so that
    // a window keeps painting itself during a long table (it must not change the tab meanwhile).
    std::function<void(std::size_t, std::size_t)> Avanzamento;
    // The progress line's text for the rows done of the rows in all.
    static std::string TestoAvanzamento(std::size_t fatte, std::size_t tutte);
    // Raised by every change of the rows or the results: a view redraws its table when it moves.
    unsigned Versione = 0;

    // A new empty row after the selected one (at the end without one); it becomes the selected row.
    void Button_AggiungiRigaClick();
    // The selected row removed.
    void Button_RimuoviRigaClick();
    // A cell typed in place (colonna 0 Nome, 1 M, 2 N, 3 T).
    void CellaChange(int riga, int colonna, const std::string& testo);
    void RigaCorrenteChange(int riga);
    // A pasted block appended at the end of the table; a bad one is refused with one message and the
    // table stays as it was. Returns whether the rows were added.
    bool Incolla(const std::string& testo);
    // A CSV file's text replaces the table; refused as a paste is. Over a table with rows, the user
    // is asked first (DomandaSostituireCombinazioni); a No keeps the table.
    bool ImportaCSV(const std::string& testo);
    // Every row through the first tab's verification as it is now set.
    void Button_VerificaTutteClick();
    // Every row through the NTC 2018 tab's check; its drawing then shows every row's point.
    void VerificaTutteNTC();
    // The row's actions copied into the first tab, which is shown and runs "Verifica".
    void RigaDoppioClick(int riga);
    // One report entry with the table and its results.
    void Button_StampaCombinazioniClick();

    // The tab shown: results that no longer belong to the program's data are dropped.
    void Aggiorna();
    // Results dropped (the table or the data changed).
    void AzzeraRisultati();

    // The table as a case keeps it: the actions read as numbers. A bad text raises ErroreCaso
    // naming the row and the column.
    struct RigaNumeri {
        std::string Nome;
        double M = 0, N = 0, T = 0;
    };
    std::vector<RigaNumeri> RigheNumeri() const;

    // The table as the tab shows it: the headings (the first tab's results named for bending or
    // shear), and each cell of a row with its text, background and weight.
    std::vector<std::string> Intestazioni() const;
    std::vector<CellaCombinazioni> CelleRiga(std::size_t riga) const;

private:
    void AbilitaComandi();
    std::optional<Caso> CasoCorrente(std::string& errore) const;
    std::string TestoGovernante() const;
    std::string TestoGovernanteNTC() const;

    Legame<TFormMain> principale;
    Legame<Dialoghi> dialoghi;
    Legame<Finestre> finestre;
    Legame<Relazione> relazione;
    Separatori sep;
    std::shared_ptr<const Caso> casoRisultati;     // the data the first tab's results belong to
    std::shared_ptr<const Caso> casoRisultatiNTC;  // and the NTC ones
};

// The tab's controls: its buttons, the lines of the governing rows and of the progress, the table.
const Tabella<TSchedaCombinazioni>& TabellaSchedaCombinazioni();

}  // namespace velmor
