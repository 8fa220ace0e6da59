// Fuzzer of velmor-cli's input path: JSON text in, every command run through the CLI's own code
// (verifica, progetta, ntc, disegna to SVG, relazione to text and RTF), every output checked; the
// the reading of cases through all of them.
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
