// The grids on the page: their cells, headings and current cell shown, the page's inputs in them.
#include "web/interno.h"

namespace velmor::web {

using nlohmann::ordered_json;

// A grid's cell goes to the page as its text alone, or as {"t", "s": its colour, "g": bold} when it
// has a colour or weight of its own.

namespace {

// The result becomes a cell's "s" value. Nessuno maps to an empty string, but the caller leaves
// "s" out for it. With no default case, a value outside the enumerators falls through to the last
// return.
const char* NomeSfondo(SfondoCella s) {
    switch (s) {
        case SfondoCella::Nessuno: return "";
        case SfondoCella::Rosso: return "rosso";
        case SfondoCella::Arancio: return "arancio";
        case SfondoCella::Governante: return "governante";
    }
    return "";
}

}  // namespace

// The combinations' table: the typed columns editable, the verdicts wide and left-aligned, the
// numbers right-aligned.
GrigliaWeb GrigliaCombinazioni(TSchedaCombinazioni& m, const std::function<void(const std::function<void()>&)>& esegui) {
    GrigliaWeb g;
    // The lambdas hold the model by reference, so it must outlive the returned grid.
    g.versione = [&m] { return m.Versione; };
    g.stato = [&m](bool tutto) {
        // The short answer carries just the current row and the version. Headings, widths and
        // cells are built when tutto is true, since building them walks the whole table.
        ordered_json j = {{"corrente", m.RigaCorrente}, {"versione", m.Versione}};
        if (!tutto) return j;
        ordered_json larghezze = ordered_json::array(), destra = ordered_json::array();
        for (int c = 0; c < ColonneTabellaCombinazioni; ++c) {
            // Column 0 is 90 wide and left-aligned, the two verdict columns 180 and left-aligned,
            // the others 70 and right-aligned.
            const bool esito = c == ColonnaEsitoCombinazioni || c == ColonnaEsitoNTCCombinazioni;
            larghezze.push_back(c == 0 ? 90 : esito ? 180 : 70);
            destra.push_back(c > 0 && !esito);
        }
        ordered_json righe = ordered_json::array();
        for (std::size_t r = 0; r < m.Righe.size(); ++r) {
            ordered_json celle = ordered_json::array();
            for (const CellaCombinazioni& c : m.CelleRiga(r)) {
                if (c.Sfondo == SfondoCella::Nessuno && !c.Grassetto) {
                    celle.push_back(c.Testo);
                    continue;
                }
                ordered_json cella = {{"t", c.Testo}};
                if (c.Sfondo != SfondoCella::Nessuno) cella["s"] = NomeSfondo(c.Sfondo);
                if (c.Grassetto) cella["g"] = true;
                celle.push_back(std::move(cella));
            }
            righe.push_back(std::move(celle));
        }
        j["intestazioni"] = m.Intestazioni();
        j["larghezze"] = std::move(larghezze);
        j["destra"] = std::move(destra);
        j["modificabili"] = ColonneIngressoCombinazioni;
        j["righe"] = std::move(righe);
        return j;
    };
    // esegui is copied here because the parameter is a reference that may be gone when an input
    // arrives. The inner lambdas capture riga, colonna and testo by reference, so esegui must run
    // them before it returns. An action not listed does nothing.
    g.evento = [&m, esegui](const std::string& azione, int riga, int colonna, const std::string& testo) {
        if (azione == "cella") esegui([&] { m.CellaChange(riga, colonna, testo); });
        else if (azione == "corrente") esegui([&] { m.RigaCorrenteChange(riga); });
        else if (azione == "doppio") esegui([&] { m.RigaDoppioClick(riga); });
        else if (azione == "incolla") esegui([&] { m.Incolla(testo); });
        else if (azione == "aggiungi") esegui([&] { m.Button_AggiungiRigaClick(); });
        else if (azione == "rimuovi") esegui([&] { m.Button_RimuoviRigaClick(); });
    };
    return g;
}

// Unlike the combinations' table, this grid has one handler for its edits: the input is first
// stored in g.Evento, then gestore runs through esegui.
GrigliaWeb GrigliaControllo(Griglia& g, std::function<void()> gestore,
                            std::function<void(const std::function<void()>&)> esegui) {
    GrigliaWeb w;
    w.versione = [&g] { return g.Versione; };
    w.stato = [&g](bool tutto) {
        ordered_json j = {{"corrente", g.Riga}, {"colonna", g.Colonna}, {"versione", g.Versione}, {"e", g.Enabled}};
        if (!tutto) return j;
        const int n = static_cast<int>(g.Colonne.size());
        ordered_json righe = ordered_json::array();
        for (const auto& r : g.Righe) {
            ordered_json celle = ordered_json::array();
            for (int c = 0; c < n; ++c) {
                const CellaGriglia vuota;
                // The headings set the number of columns. With 4 headings, a row of 2 cells is
                // filled out with 2 default cells, and cells past the fourth are not sent.
                const CellaGriglia& m = c < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(c)] : vuota;
                if (m.Color == ColoreCampo::Finestra && !m.Grassetto) {
                    celle.push_back(m.Testo);
                    continue;
                }
                ordered_json cella = {{"t", m.Testo}};
                if (m.Color != ColoreCampo::Finestra) cella["s"] = NomeColore(m.Color);
                if (m.Grassetto) cella["g"] = true;
                celle.push_back(std::move(cella));
            }
            righe.push_back(std::move(celle));
        }
        j["intestazioni"] = g.Colonne;
        // The columns share the grid's width whatever it is, as the desktop stretches them, none
        // narrower than this.
        j["larghezzaMinima"] = 24;
        j["destra"] = std::vector<bool>(g.Colonne.size(), false);
        // This is a count of columns, and a negative ColonneIngresso opens them all. With 5
        // columns, -1 gives 5, 3 gives 3 and 9 gives 5.
        j["modificabili"] = g.ColonneIngresso < 0 ? n : std::min(n, g.ColonneIngresso);
        j["doppioModifica"] = true;
        j["righe"] = std::move(righe);
        return j;
    };
    w.evento = [&g, gestore = std::move(gestore), esegui = std::move(esegui)](const std::string& azione, int r, int c,
                                                                             const std::string& testo) {
        using T = EventoGriglia::Tipo;
        // A disabled grid ignores even a move of the current cell.
        if (!g.Enabled) return;
        if (azione == "corrente") {
            // The current cell moved: kept, as the desktop keeps it, no handler run.
            g.Riga = r >= 0 && r < static_cast<int>(g.Righe.size()) ? r : -1;
            // A column below 0 becomes 0, while a row out of range becomes -1, meaning none: with
            // 3 rows, r = 3 and c = -1 store -1 and 0.
            g.Colonna = std::max(0, c);
            return;
        }
        T tipo = T::Nessuno;
        if (azione == "cella") tipo = T::Cella;
        else if (azione == "incolla") tipo = T::Incolla;
        else if (azione == "aggiungi") tipo = T::Inserisci;
        else if (azione == "rimuovi") tipo = T::Elimina;
        else if (azione == "annulla") tipo = T::Annulla;
        else if (azione == "ripeti") tipo = T::Ripeti;
        // An unknown action, or a grid with no handler, stops before g.Evento is touched.
        if (tipo == T::Nessuno || !gestore) return;
        // This test covers single-cell edits; a paste reaches the handler with its row and column
        // unchecked.
        if (tipo == T::Cella && !g.Modificabile(c)) return;
        // The handler takes no arguments, so the event must be stored before it runs. Its text is
        // kept for an edit or a paste and is empty for the other kinds.
        g.Evento = {tipo, r, c, tipo == T::Cella || tipo == T::Incolla ? testo : std::string()};
        esegui(gestore);
    };
    return w;
}

}  // namespace velmor::web
