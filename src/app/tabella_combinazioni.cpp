// The combinations tab's controls, and its table as it is shown: headings, texts, backgrounds and
// bold rows.
#include "app/combinazioni.h"

#include "app/form_main.h"
#include "report/scrivi_ntc.h"

#include <algorithm>
#include <string>

namespace velmor {

namespace {

// Five headings in the order CelleRiga copies the fields: the neutral axis, then Rigo1 to Rigo4.
const char* const IntestazioniFlessione[] = {"yn (cm)", "\u03c3c sup.", "\u03c3s sup.", "\u03c3s inf.", "\u03c3c inf."};
// The same five fields hold other quantities in shear. The count has to equal the bending list's,
// or the columns after them would shift.
const char* const IntestazioniTaglio[] = {"yn (cm)", "Tres (kN)", "\u03c4max", "Staffe", "Ferri piegati"};
// The order follows the NTC cells in CelleRiga: moment and its ratio, shear and its ratio,
// verdict, ductility.
const char* const IntestazioniNTC[] = {"MRd (kNm)", "MEd/MRd", "VRd (kN)", "VEd/VRd", "Esito NTC 2018", "\u03bc\u03c7"};

// A row's messages, each on one line, one after the other.
std::string Unisci(const std::vector<std::string>& messaggi) {
    std::string t;
    for (std::size_t i = 0; i < messaggi.size(); ++i) {
        std::string riga = messaggi[i];
        // A line break inside a message becomes a space, so the text fits one table row: "a",
        // break, "b" followed by "c" reads "a b / c".
        std::replace(riga.begin(), riga.end(), '\n', ' ');
        t += (i == 0 ? "" : " / ") + riga;
    }
    return t;
}

SfondoCella SfondoDi(ColoreCampo c) {
    switch (c) {
        case ColoreCampo::Rosso: return SfondoCella::Rosso;
        case ColoreCampo::Arancio: return SfondoCella::Arancio;
        // The plain window colour means no highlight, so it leaves the switch and gets no
        // background.
        case ColoreCampo::Finestra: break;
    }
    return SfondoCella::Nessuno;
}

}  // namespace

const char* TestoGiudizioTaglio(GiudizioTaglio g) {
    switch (g) {
        case GiudizioTaglio::SenzaArmature: return "TauMax<=TauC0";
        case GiudizioTaglio::ArmatureNecessarie: return "TauC0<TauMax<=TauC1";
        case GiudizioTaglio::Insufficiente: break;
    }
    // Insufficiente leaves the switch for this return, which also gives the function a value on
    // every path. The texts are literals, so the pointer stays valid.
    return "TauMax>TauC1";
}

std::string TestoEsitoPTF(const EsitoCombinazione& e) {
    std::string t = Unisci(e.messaggi);
    // The shear judgement is shown only for a completed shear check; in other cases the messages
    // stand alone.
    if (e.esito == EsitoComando::Completato && e.valutazione.taglio) {
        const std::string g = TestoGiudizioTaglio(e.valutazione.giudizio);
        // The judgement goes ahead of the messages, with the separator left out when there are
        // none.
        t = t.empty() ? g : g + " / " + t;
    }
    return t;
}

std::string TestoEsitoNTC(const EsitoCombinazioneNTC& e) {
    const ValutazioneNTC& v = e.valutazione;
    std::string t;
    // Without a calculation there is no verdict, and the messages alone say why. Otherwise a row
    // without actions is named before the verdict, which needs both bending and shear to pass;
    // ductility doesn't enter it and has its own column.
    if (v.calcolata)
        t = v.senzaAzioni                                 ? NessunaAzione
            : v.flessioneVerificata && v.taglioVerificato ? "Verificata"
                                                          : "Non verificata";
    for (const std::string& m : e.messaggi) {
        std::string riga = m;
        std::replace(riga.begin(), riga.end(), '\n', ' ');
        t += (t.empty() ? "" : " / ") + riga;
    }
    return t;
}

std::vector<std::string> TSchedaCombinazioni::Intestazioni() const {
    // The first result decides the headings for the whole table. Before any check has run there is
    // none, and the bending headings are used.
    const bool taglio = !Risultati.empty() && Risultati.front().valutazione.taglio;
    // The headings follow the order in which CelleRiga places its cells: input, the five fields,
    // the outcome, then the NTC part. A change in one needs the same change in the other.
    std::vector<std::string> v(std::begin(ColonneCombinazioni), std::end(ColonneCombinazioni));
    for (const char* c : taglio ? IntestazioniTaglio : IntestazioniFlessione) v.emplace_back(c);
    v.emplace_back("Esito");
    for (const char* c : IntestazioniNTC) v.emplace_back(c);
    return v;
}

std::vector<CellaCombinazioni> TSchedaCombinazioni::CelleRiga(std::size_t r) const {
    // The row has its full number of cells from the start, and whatever isn't filled below stays
    // blank.
    std::vector<CellaCombinazioni> celle(ColonneTabellaCombinazioni);
    // An index past the last row throws std::out_of_range here, before any result is looked up.
    const Combinazione& c = Righe.at(r);
    celle[0].Testo = c.Nome;
    celle[1].Testo = c.M;
    celle[2].Testo = c.N;
    celle[3].Testo = c.T;
    const bool governante = Governante && *Governante == r;
    const bool governanteNTC = GovernanteNTC && *GovernanteNTC == r;
    // The results can be fewer than the rows, as while a run is under way; a row without one shows
    // just its input.
    if (r < Risultati.size()) {
        const EsitoCombinazione& e = Risultati[r];
        // After a refused check the five fields are left blank, and the outcome cell alone tells
        // what happened, on red.
        if (e.esito == EsitoComando::Completato) {
            // The result carries the fields with their text and colour, so the table shows them as
            // written, without formatting or judging the numbers again.
            const Edit* campi[] = {&e.AsseNeutro, &e.Rigo1, &e.Rigo2, &e.Rigo3, &e.Rigo4};
            for (int k = 0; k < 5; ++k) {
                CellaCombinazioni& cella = celle[static_cast<std::size_t>(ColonneIngressoCombinazioni + k)];
                cella.Testo = campi[k]->Text;
                cella.Sfondo = SfondoDi(campi[k]->Color);
            }
        }
        CellaCombinazioni& esito = celle[ColonnaEsitoCombinazioni];
        esito.Testo = TestoEsitoPTF(e);
        if (e.esito != EsitoComando::Completato) esito.Sfondo = SfondoCella::Rosso;
        // The bold covers the input and the first check up to its outcome; the NTC columns have a
        // governing row of their own.
        if (governante)
            for (int k = 0; k <= ColonnaEsitoCombinazioni; ++k) celle[static_cast<std::size_t>(k)].Grassetto = true;
    }
    if (r < RisultatiNTC.size()) {
        const EsitoCombinazioneNTC& e = RisultatiNTC[r];
        const ValutazioneNTC& v = e.valutazione;
        // The NTC part begins just after the outcome of the first check; its cells are counted
        // from here.
        const std::size_t c0 = ColonnaEsitoCombinazioni + 1;
        // A value that was not obtained shows as "--", which keeps it apart from a zero.
        const auto numero = [this](const std::optional<double>& x, int d) {
            return x ? FormaRaggruppata(*x, 6, d, sep) : std::string("--");
        };
        if (v.calcolata) {
            celle[c0].Testo = numero(v.MRd, 2);
            celle[c0 + 1].Testo = numero(v.rapporto, 3);
            celle[c0 + 2].Testo = numero(v.VRd, 2);
            celle[c0 + 3].Testo = numero(v.rapportoV, 3);
            // Red needs a bending check that was made and failed, so a row where it wasn't made
            // isn't marked as failing.
            if (v.flessioneCalcolata && !v.flessioneVerificata) celle[c0 + 1].Sfondo = SfondoCella::Rosso;
            // In the same way, the shear ratio turns red only when there is a resistance to
            // compare with.
            if (v.VRd && !v.taglioVerificato) celle[c0 + 3].Sfondo = SfondoCella::Rosso;
        }
        // μχ with the ductility block on: "--" where the curve could not be drawn, red below the demand.
        if (v.calcolata && v.conDuttilita) {
            CellaCombinazioni& mu = celle[ColonnaDuttilitaCombinazioni];
            mu.Testo = numero(v.mu, 2);
            if (!v.mu || (v.duttilitaVerificata && !*v.duttilitaVerificata)) mu.Sfondo = SfondoCella::Rosso;
        }
        CellaCombinazioni& esito = celle[ColonnaEsitoNTCCombinazioni];
        esito.Testo = TestoEsitoNTC(e);
        if (e.esito != EsitoComando::Completato) esito.Sfondo = SfondoCella::Rosso;
        // The name and the five NTC cells up to the verdict go bold; μχ stays plain.
        if (governanteNTC)
            for (std::size_t k : {std::size_t{0}, c0, c0 + 1, c0 + 2, c0 + 3, c0 + 4}) celle[k].Grassetto = true;
    }
    // The governing rows' names stand out.
    if (governante || governanteNTC) celle[0].Sfondo = SfondoCella::Governante;
    return celle;
}

std::string TSchedaCombinazioni::TestoAvanzamento(std::size_t fatte, std::size_t tutte) {
    // With 3 rows done out of 12 the text is "Verifica in corso: 3 di 12".
    return "Verifica in corso: " + std::to_string(fatte) + " di " + std::to_string(tutte);
}

namespace {

using C = TSchedaCombinazioni;
using RC = RigaControllo<C>;

// The parent's name for each control of this table, so their places are measured inside this
// panel.
constexpr const char* Radice = "Panel_Combinazioni";
// Across the tab: it stretches with the page.
constexpr unsigned InLargo = AncoraSinistra | AncoraDestra | AncoraAlto;

// Buttons with their access keys, none shared with the window's menu.
RC Pulsante(const char* nome, Button C::*m, Button d, int x, int larghezza, char accesso, void (C::*g)(),
            Ruolo ruolo = Ruolo::Nessuno) {
    // The buttons share one line, 6 from the top and 26 high, so a caller gives just x and width:
    // one at 6, 110 wide, ends at 116 and the next starts at 120.
    return {{.nome = nome, .genere = Genere::Pulsante, .padre = Radice, .posto = {x, 6, larghezza, 26},
             .accesso = accesso, .ruolo = ruolo, .predefinito = std::move(d)},
            m,
            g};
}

// A label without handler, key or starting text.
RC Riga(const char* nome, Label C::*m, Posto p) {
    return {{.nome = nome, .genere = Genere::Etichetta, .padre = Radice, .posto = p}, m};
}

}  // namespace

const Tabella<TSchedaCombinazioni>& TabellaSchedaCombinazioni() {
    // Built at the first call and kept for the program's life, so the reference returned stays
    // valid. The rows hold pointers to members, not to an object, so the table needs no tab to
    // exist.
    static const Tabella<C> t = {
        // As the tab is made: no rows to remove, check or print.
        Pulsante("Button_AggiungiRiga", &C::Button_AggiungiRiga, Button("Aggiungi riga"), 6, 110, 'A',
                 &C::Button_AggiungiRigaClick),
        Pulsante("Button_RimuoviRiga", &C::Button_RimuoviRiga, Button("Rimuovi riga", false), 120, 110, 'R',
                 &C::Button_RimuoviRigaClick),
        // A file chosen by the view, its text then imported.
        Pulsante("Button_ImportaCSV", &C::Button_ImportaCSV, Button("Importa CSV..."), 234, 110, 'I', nullptr,
                 Ruolo::ScegliFile),
        Pulsante("Button_VerificaTutte", &C::Button_VerificaTutte, Button("Verifica tutte", false), 370, 130, 'V',
                 &C::Button_VerificaTutteClick),
        Pulsante("Button_StampaCombinazioni", &C::Button_StampaCombinazioni, Button("Stampa", false), 504, 110, 'S',
                 &C::Button_StampaCombinazioniClick),
        {{.nome = "Label_Avanzamento", .genere = Genere::Etichetta, .padre = Radice, .posto = {620, 6, 364, 26},
          .avanzamento = true},
         &C::Label_Avanzamento},
        Riga("Label_Governante", &C::Label_Governante, {6, 36, 978, 18, InLargo}),
        Riga("Label_GovernanteNTC", &C::Label_GovernanteNTC, {6, 54, 978, 18, InLargo}),
        // The rows typed in place, their results beside them: it takes the room the page gains.
        {{.nome = "TableWidget_Combinazioni", .genere = Genere::Griglia, .padre = Radice,
          .posto = {6, 76, 978, 330, AncoreTutte}},
         {}},
    };
    return t;
}

}  // namespace velmor
