// Fuzzer of velmor-cli's input path: JSON text in, every command run through the CLI's own code
// (verifica, progetta, ntc, disegna to SVG, relazione to text and RTF), every output checked; the
// quick reader of flat lines against the JSON parser alone.
#include "cli/comandi.h"
#include "cli/uscita.h"
#include "controlli_fuzz.h"
#include "report/rtf.h"
#include "report/testo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace velmor;
using namespace velmor::cli;

namespace {

// The state (the output line prints all of it), the panel, the messages and the drawing.
void ControllaCaso(const char* comando, const Programma& p, const CanvasRegistrato& area) {
    const TFormMain& f = p.FormMain;
    const std::string dove = std::string(comando);
    fuzz::ControllaStato(dove, f.Stato);
    for (const Edit* e : {&f.Edit_AsseNeutro, &f.Edit_Rigo1, &f.Edit_Rigo2, &f.Edit_Rigo3, &f.Edit_Rigo4,
                          &f.Edit_TACalcCompr, &f.Edit_TACalcTeso, &f.Edit_TauC0Calcestruzzo,
                          &f.Edit_TauC1Calcestruzzo, &f.Edit_TAAcciaio, &f.Edit_ArmSuperiore, &f.Edit_ArmInferiore,
                          &f.Edit_ArmLong})
        fuzz::ControllaTesto(dove + ", pannello", e->Text);
    const TSchedaNTC& t = *f.SchedaNTC;
    for (const auto& righe : {t.Righe(), t.RigheTaglio(), t.RigheFessurazione()})
        for (const TSchedaNTC::Riga* r : righe) fuzz::ControllaTesto(dove + ", scheda NTC", r->campo.Text);
    for (const Label* l : {&t.Label_RiepilogoSezione, &t.Label_NotaTaglio, &t.Label_NotaFessurazione})
        fuzz::ControllaTesto(dove + ", scheda NTC", l->Caption);
    for (const std::string& m : p.dialoghi.messaggi) fuzz::ControllaTesto(dove + ", messaggi", m);
    fuzz::ControllaDisegno(dove + ", disegno", area);
}

// The cases of an input and the error that stopped it.
std::pair<std::vector<CasoLetto>, std::string> Lettura(const std::string& testo, ModoLettura modo) {
    std::istringstream in(testo);
    LettoreCasi lettore(in, modo);
    std::vector<CasoLetto> casi;
    try {
        while (auto c = lettore.Prossimo()) casi.push_back(std::move(*c));
    } catch (const ErroreIngresso& e) {
        return {std::move(casi), e.Chiave() + "|" + e.what()};
    }
    return {std::move(casi), ""};
}

// Both readings give the same cases (numbers to the bit, a zero's sign included) and the same error.
void ControllaLettura(const std::string& testo) {
    const auto [rapidi, erroreRapido] = Lettura(testo, ModoLettura::Rapido);
    const auto [casi, errore] = Lettura(testo, ModoLettura::SoloParser);
    if (erroreRapido != errore) fuzz::Reperto("lettura", "errori diversi: " + erroreRapido + " / " + errore);
    if (rapidi.size() != casi.size()) fuzz::Reperto("lettura", "numero di casi diverso");
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const Caso& a = rapidi[i].caso;
        const Caso& b = casi[i].caso;
        bool uguali = rapidi[i].riga == casi[i].riga && a.numeri.size() == b.numeri.size() && a.testi == b.testi &&
                      a.scelte == b.scelte && a.barre == b.barre && a.combinazioni == b.combinazioni;
        for (auto x = a.numeri.begin(), y = b.numeri.begin(); uguali && x != a.numeri.end(); ++x, ++y)
            uguali = x->first == y->first && x->second == y->second &&
                     std::signbit(x->second) == std::signbit(y->second);
        if (!uguali) fuzz::Reperto("lettura", "caso " + std::to_string(i + 1) + " letto diversamente");
    }
}

fuzz::Cronometro cronometro;

Osservatore Osserva(const char* comando) {
    cronometro.Riparti();
    return [comando](const Programma& p, const CanvasRegistrato& area) {
        cronometro.Controlla(comando);
        ControllaCaso(comando, p, area);
        cronometro.Riparti();
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string testo(reinterpret_cast<const char*>(dati), dimensione);
    // A few cases per input: each runs a whole program five times.
    if (std::count(testo.begin(), testo.end(), '\n') > 4) return -1;
    ControllaLettura(testo);

    std::ostringstream uscita, errori;
    {
        std::istringstream in(testo);
        ComandoVerifica(in, uscita, errori, Osserva("verifica"));
    }
    {
        std::istringstream in(testo);
        ComandoProgetta(in, uscita, errori, Osserva("progetta"));
    }
    {
        std::istringstream in(testo);
        std::ostringstream righe;
        ComandoNTC(in, righe, errori, Osserva("ntc"));
        fuzz::ControllaTesto("ntc", righe.str());
    }
    {
        // Short or extended report, with or without the summary, by the input's length, so that
        // every form is fuzzed at the cost of one.
        OpzioniRelazione opzioni;
        opzioni.estesa = dimensione % 2 == 1;
        opzioni.riepilogo = dimensione % 4 >= 2;
        std::istringstream in(testo);
        DocumentoRelazione relazione;
        ComandoRelazione(in, opzioni, relazione, errori, Osserva("relazione"));
        fuzz::ControllaRelazione("relazione", relazione);
    }
    {
        std::istringstream in(testo);
        std::string svg;
        nlohmann::ordered_json riga;
        if (ComandoDisegna(in, svg, riga, errori, Osserva("disegna")) == 0) fuzz::ControllaTesto("disegna, SVG", svg);
    }
    return 0;
}
