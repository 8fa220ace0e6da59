// A case: everything the user entered and chose, as a .velmor file and as velmor-cli's input. The
// one mapping between its keys and the window models: the keys checked, the case read from the
// models, and the case entered into a freshly started program the way a user would enter it.
#pragma once

#include "app/finestre.h"
#include "app/form_main.h"
#include "app/scheda_ntc.h"
#include "core/stato/dialoghi.h"
#include "report/documento.h"
#include "report/intestazione.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class Canvas;

inline constexpr const char* FormatoCaso = "velmor-caso";
inline constexpr int VersioneCaso = 1;

// A case that cannot be read or written: the key (empty for the case as a whole) and the reason.
class ErroreCaso : public std::runtime_error {
public:
    ErroreCaso(std::string chiave, const std::string& motivo)
        : std::runtime_error(motivo), chiave_(std::move(chiave)) {}
    const std::string& Chiave() const noexcept { return chiave_; }

private:
    std::string chiave_;
};

// One row of an area calculator: count, diameter (mm), count, diameter (mm).
using RigaBarre = std::array<int, 4>;

// One load combination: its name and its actions M (kNm), N (kN), T (kN).
struct CombinazioneCaso {
    std::string Nome;
    double M = 0, N = 0, T = 0;
    friend bool operator==(const CombinazioneCaso&, const CombinazioneCaso&) = default;
};

// The keys present, by the kind of their value; a key left out keeps a fresh program's value.
struct Caso {
    std::map<std::string, double, std::less<>> numeri;       // geometry, actions, steel, options
    std::map<std::string, std::string, std::less<>> testi;   // captions
    std::map<std::string, bool, std::less<>> scelte;         // check boxes and the answer to the shear question
    std::map<std::string, RigaBarre, std::less<>> barre;     // the area calculators' rows
    std::vector<CombinazioneCaso> combinazioni; // the "Combinazioni" table; empty when the case has none
    IntestazioneRelazione intestazione;         // the report's header; empty when the case has none
    std::optional<ntc::DatiDuttilita> duttilita;  // the NTC tab's "Duttilità" block, when it is on
    // The "Sezione generica" tab: an object of velmor-cli sezione's keys; null when the case has none.
    nlohmann::json sezione;
    friend bool operator==(const Caso&, const Caso&) = default;
};

// Checks every key, type and caption, and "formato" and "versione" when present; raises ErroreCaso
// naming the first bad key.
Caso LeggiCaso(const nlohmann::json& oggetto);

// A case built one key at a time by a reader of flat objects that does without the JSON parser.
// Each call takes its key's value as LeggiCaso would, or declines it (false) where LeggiCaso would
// refuse it: a key unknown or given twice, a value of another kind, a "formato" or "versione" not
// this program's. A declined object is to be read by LeggiCaso, which names the fault. Fine makes
// the checks across keys that LeggiCaso makes, raising ErroreCaso as it does.
class CasoPerChiavi {
public:
    // A number; intero: written as a whole number of at most 18 digits.
    bool Numero(std::string_view chiave, double valore, bool intero);
    bool Testo(std::string_view chiave, std::string_view valore);
    bool Scelta(std::string_view chiave, bool valore);
    // Four whole numbers, each written as one.
    bool Barre(std::string_view chiave, const std::array<long long, 4>& valore);
    Caso Fine();

private:
    int Prendi(std::string_view chiave, int tipi);
    Caso caso_;
    std::vector<bool> lette_;  // the keys taken, by their place in the table of keys
};

// A file's text, one case, read as velmor-cli reads its input (lettura_casi.h): ErroreCaso naming
// the line (and the key) of the first fault.
Caso LeggiTestoCaso(const std::string& testo);

// The help text of the input keys.
std::string AiutoChiavi();

// Every key of the case, in the order of the file.
const std::vector<std::string>& ChiaviCaso();

// Everything the window models hold that a case keeps. A field whose text is not a number raises
// ErroreCaso naming its key and the field.
// Without the combinations table when tabella is false (what one row of it is checked against).
Caso CasoDa(const TFormMain& f, bool tabella = true);

// The text of a case file: "formato", "versione", then one key a line, numbers in their shortest
// exact form.
std::string TestoCaso(const Caso& caso);

// The message boxes while a case is entered: recorded, the questions answered by the case.
// Otherwise, given somewhere to send them, they go there.
class DialoghiCaso : public Dialoghi {
public:
    explicit DialoghiCaso(Dialoghi* inoltro = nullptr) : registra(inoltro == nullptr), inoltro_(inoltro) {}
    std::vector<std::string> messaggi;
    bool rispostaTaglio = true;
    bool rispostaCancella = true;
    bool registra;  // false: every message box goes to inoltro

    void Avviso(const std::string& t) override;
    bool Domanda(const std::string& t) override;
    void Errore(const std::string& t) override;

private:
    Dialoghi* inoltro_;
};

// The other windows while a case is entered: the options dialogs set as the case asks and closed
// with OK. Otherwise, given the program's own windows, they are shown there.
class FinestreCaso : public Finestre {
public:
    explicit FinestreCaso(Finestre* inoltro = nullptr) : inoltro_(inoltro) {}
    const Caso* caso = nullptr;  // set while a case is entered
    Separatori sep = SeparatoriItaliani();  // the program's, for the numbers typed into the dialogs
    bool rifiutata = false;      // a dialog refused the values (its message is among the messages)
    int datiOutputMostrati = 0;
    std::function<void(TForm_CalcoloAreaArmLong&)> calcolatore;
    std::function<void(TForm_CalcoloAreaArmLongDoppia&)> calcolatoreDoppio;

    void MostraOpzioniPTF(TForm_OpzioniPTF& d) override;
    void MostraOpzioniT(TForm_OpzioniT& d) override;
    void MostraOpzioniNTC(TForm_OpzioniNTC& d) override;
    void MostraModelloSezione(TForm_ModelloSezione& d) override;
    void MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& d) override;
    void MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& d) override;
    void MostraDatiOutput() override;
    // The report's figures: figura's picture when given, otherwise the program's own windows'.
    std::function<std::shared_ptr<const Immagine>(const CanvasRegistrato&)> figura;
    std::shared_ptr<const Immagine> Figura(const CanvasRegistrato& disegno) override;

private:
    Finestre* inoltro_;
};

// Where entering a case stopped: the key being entered, if any.
struct EsitoInserimento {
    bool riuscito = true;
    std::string chiave;
};

// Starts the program (creation, first drawing) and enters the case as a user would: code, class,
// steel and combination; "Opzioni PTF" and, with TA, "Opzioni T" opened and confirmed with OK;
// the kind of verification; the shape; the numbers typed, geometry first, then actions, then steel;
// the calculators' rows and the report's kind. f must have been made over dialoghi and finestre.
// Stops at the first handler that ends on an error or a refusal (its message is among the
// messages; finestre.rifiutata tells a refusal).
EsitoInserimento InserisciCaso(TFormMain& f, DialoghiCaso& dialoghi, FinestreCaso& finestre, const Caso& caso);

// Then the "Verifiche NTC 2018" tab: shown, its class and steel picked, its options confirmed with
// OK, MEd and NEd typed. Stops as InserisciCaso does.
EsitoInserimento InserisciCasoNTC(TFormMain& f, FinestreCaso& finestre, const Caso& caso);

// A whole program for one case, Italian separators, the messages recorded.
class ProgrammaCaso {
public:
    explicit ProgrammaCaso(Canvas& area);
    // The report may belong to a longer run (several cases under one header).
    ProgrammaCaso(Canvas& area, Relazione& relazione);
    // With the drawing area of the NTC 2018 tab.
    ProgrammaCaso(Canvas& area, Canvas& areaNTC);
    DialoghiCaso dialoghi;
    FinestreCaso finestre;
    DocumentoRelazione relazione;
    TFormMain FormMain;

    // false when something ended it early (its message is among the messages, finestre.rifiutata
    // tells a refusal from an error).
    bool Inserisci(const Caso& caso);
    // Then the NTC 2018 tab; same outcome as Inserisci.
    bool InserisciNTC(const Caso& caso);

    // Back to the program as it was made, ready for another case: every window's controls and
    // data, the messages, the dialogs' settings and the program's own report. A report given by
    // the owner is left as it is, and so are the drawing areas (the owner's too). Whatever the
    // owner hooked on the windows afterwards (a progress callback) is dropped.
    void Ricomincia();
};

}  // namespace velmor
