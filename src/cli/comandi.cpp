// The commands of velmor-cli: each case entered into a program as just made, the command run, the result out.
#include "cli/comandi.h"

#include "cli/combinazioni_cli.h"
#include "cli/uscita.h"
#include "cli/figura_svg.h"
#include "graphics/canvas_svg.h"
#include "report/riepilogo.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmor::cli {

namespace {

// The start of a message about the input: the program, and the file when there is one.
std::string Prefisso(const std::string& nome) { return "velmor-cli: " + (nome.empty() ? "" : nome + ": "); }

bool LeggiTutti(std::istream& ingresso, std::vector<CasoLetto>& casi, std::ostream& errori, const std::string& nome) {
    try {
        casi = LeggiCasi(ingresso);
        return true;
    } catch (const ErroreIngresso& e) {
        errori << Prefisso(nome) << e.what() << "\n";
        return false;
    }
}

// One program for the whole run, put back to its fresh state before each case, so that a case is
// answered as a program started for it would answer. Its drawing area is recorded only when an
// observer will look at it; otherwise nobody sees it and nothing is painted.
class Sessione {
public:
    Sessione(const Osservatore& osserva, Relazione* relazione) : osserva_(osserva), relazione_(relazione) {}

    // The program as it is when just made.
    Programma& Nuovo() {
        if (!p_) {
            Canvas& area = osserva_ ? static_cast<Canvas&>(registrato_) : nascosto_;
            if (relazione_) p_.emplace(area, *relazione_);
            else p_.emplace(area);
        } else {
            p_->Ricomincia();
            registrato_.Svuota();
        }
        return *p_;
    }
    void Osserva(const Programma& p) const {
        if (osserva_) osserva_(p, registrato_);
    }

private:
    const Osservatore& osserva_;
    Relazione* relazione_;
    CanvasRegistrato registrato_;
    CanvasNascosto nascosto_;
    std::optional<Programma> p_;
};

// Each case as it is read, run by esegui in the run's session. A bad case stops the run there (the
// cases before it have had their answers): 1.
template <class Esegui>
int PerOgniCasoLetto(std::istream& ingresso, const std::ostream* uscita, std::ostream& errori,
                     const Osservatore& osserva, const std::string& nome, Esegui esegui,
                     Relazione* relazione = nullptr) {
    LettoreCasi lettore(ingresso);
    Sessione sessione(osserva, relazione);
    // Output that can no longer be written ends the run (the caller tells it).
    while (!uscita || *uscita) {
        std::optional<CasoLetto> c;
        try {
            c = lettore.Prossimo();
        } catch (const ErroreIngresso& e) {
            errori << Prefisso(nome) << e.what() << "\n";
            return 1;
        }
        if (!c) return 0;
        esegui(*c, sessione);
    }
    return 0;
}

// The answer is on its way as soon as the input has nothing more at hand: a slow pipe gets each
// answer before the next case arrives, a file's cases go out in large writes.
void Consegna(std::istream& ingresso, std::ostream& uscita) {
    if (ingresso.rdbuf()->in_avail() <= 0) uscita.flush();
}

// Each case entered into a fresh program, one command clicked, one JSON line out.
template <class Risultato>
int PerOgniCaso(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const Osservatore& osserva,
                const std::string& nome, void (TFormMain::*pulsante)(), Risultato risultato,
                bool combinazioni = false) {
    std::string riga;
    return PerOgniCasoLetto(ingresso, &uscita, errori, osserva, nome,
                            [&](const CasoLetto& c, Sessione& sessione) {
        if (combinazioni && !c.caso.combinazioni.empty()) {
            VerificaCombinazioni(c.caso, uscita, osserva);
            Consegna(ingresso, uscita);
            return;
        }
        Programma& p = sessione.Nuovo();
        bool inserito = p.Inserisci(c.caso);
        if (inserito) inserito = p.FormMain.Esegui([&] { (p.FormMain.*pulsante)(); });
        sessione.Osserva(p);
        riga.clear();
        risultato(riga, p, inserito);
        riga += '\n';
        uscita.write(riga.data(), static_cast<std::streamsize>(riga.size()));
        Consegna(ingresso, uscita);
    });
}

}  // namespace

int ComandoVerifica(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const Osservatore& osserva,
                    const std::string& nome) {
    return PerOgniCaso(ingresso, uscita, errori, osserva, nome, &TFormMain::Button_VerificaClick, ScriviVerifica, true);
}

int ComandoProgetta(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const Osservatore& osserva,
                    const std::string& nome) {
    return PerOgniCaso(ingresso, uscita, errori, osserva, nome, &TFormMain::Button_ProgettaClick, ScriviProgetto);
}

int ComandoNTC(std::istream& ingresso, std::ostream& uscita, std::ostream& errori, const Osservatore& osserva,
               const std::string& nome) {
    return PerOgniCasoLetto(ingresso, &uscita, errori, osserva, nome,
                            [&](const CasoLetto& c, Sessione& sessione) {
        if (!c.caso.combinazioni.empty()) {
            NTCCombinazioni(c.caso, uscita, osserva);
            Consegna(ingresso, uscita);
            return;
        }
        Programma& p = sessione.Nuovo();
        TFormMain& f = p.FormMain;
        const bool inserito = p.Inserisci(c.caso) && p.InserisciNTC(c.caso) &&
                              f.Esegui([&] { f.SchedaNTC->Button_VerificaNTCClick(); });
        sessione.Osserva(p);
        uscita << RisultatoNTC(p, inserito).dump() << "\n";
        Consegna(ingresso, uscita);
    });
}

int ComandoRelazione(std::istream& ingresso, const OpzioniRelazione& opzioni, DocumentoRelazione& relazione,
                     std::ostream& errori, const Osservatore& osserva, IntestazioneRelazione* intestazione,
                     const std::string& nome) {
    int numero = 0;
    const int codice = PerOgniCasoLetto(ingresso, nullptr, errori, osserva, nome,
                                        [&](const CasoLetto& c, Sessione& sessione) {
        Programma& p = sessione.Nuovo();
        TFormMain& f = p.FormMain;
        p.finestre.figura = opzioni.figure ? FiguraSvg : nullptr;
        bool ok = p.Inserisci(c.caso) && f.Esegui([&] { f.Button_VerificaClick(); }) && f.Button_Stampa.Enabled;
        if (ok) {
            f.Stato.NumVerifica = numero;  // the same report across the cases
            // --estesa asks for the extended entry; otherwise the case's own choice (short unless it says).
            if (opzioni.estesa) {
                f.RadioButton_StampaBreve.Checked = false;
                f.RadioButton_StampaEstesa.Checked = true;
            }
            ok = f.Esegui([&] { f.Button_StampaClick(); });
            if (ok && numero == 0 && intestazione) *intestazione = f.Form_DatiOutput.Intestazione;
            numero = f.Stato.NumVerifica;
        }
        sessione.Osserva(p);
        if (!ok) {
            errori << Prefisso(nome) << "riga " << c.riga << ": verifica non scritta nella relazione";
            for (const auto& m : p.dialoghi.messaggi) errori << "; " << m;
            errori << "\n";
        }
    }, &relazione);
    if (codice == 0 && opzioni.riepilogo) ScriviRiepilogo(relazione, SeparatoriItaliani());
    return codice;
}

int ComandoDisegna(std::istream& ingresso, std::string& svg, nlohmann::ordered_json& riga, std::ostream& errori,
                   const Osservatore& osserva, bool ntc, const std::string& nome, bool duttilita) {
    std::vector<CasoLetto> casi;
    if (!LeggiTutti(ingresso, casi, errori, nome)) return 1;
    if (casi.size() != 1) {
        errori << Prefisso(nome) << "disegna vuole un solo caso, ne ha ricevuti " << casi.size() << "\n";
        return 1;
    }
    CanvasRegistrato area, areaNTC;
    Programma p(area, areaNTC);
    TFormMain& f = p.FormMain;
    ntc = ntc || duttilita;
    Caso caso = casi[0].caso;
    if (duttilita && !caso.duttilita) caso.duttilita = ntc::DatiDuttilita{};
    bool inserito = p.Inserisci(caso);
    if (ntc) {
        inserito = inserito && p.InserisciNTC(caso) && f.Esegui([&] { f.SchedaNTC->Button_VerificaNTCClick(); });
    } else if (inserito) {
        inserito = f.Esegui([&] { f.Button_VerificaClick(); });
    }
    CanvasRegistrato curva(areaNTC.Larghezza(), areaNTC.Altezza());
    if (duttilita) f.SchedaNTC->BloccoDuttilita.Disegna(curva);
    const CanvasRegistrato& disegno = duttilita ? curva : ntc ? areaNTC : area;
    if (osserva) osserva(p, disegno);
    CanvasSvg documento(disegno.Larghezza(), disegno.Altezza());
    disegno.Riproduci(documento);
    svg = documento.Documento();
    riga = ntc ? RisultatoNTC(p, inserito) : RisultatoVerifica(p, inserito);
    return 0;
}

}  // namespace velmor::cli
