// The windows' tables, what their controls show and the report, as JSON for the page.
#include "web/interno.h"

#include "app/tabella_form_main.h"
#include "dialogs/carattere.h"
#include "dialogs/modello_sezione.h"
#include "dialogs/tabelle_calcolo_aree.h"
#include "dialogs/tabelle_opzioni.h"
#include "graphics/canvas_svg.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace velmor::web {

using nlohmann::ordered_json;

// The text is compact, on one line, with non-ASCII characters left as UTF-8. With the replace
// handler a malformed UTF-8 byte becomes U+FFFD; the default handler would throw, and a single bad
// byte in a caption or a report run would cost the page the whole answer.
std::string Testo(const ordered_json& j) { return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

// Replays the recorded drawing onto an SVG canvas of the same width and height, so coordinates
// carry over unscaled.
std::string Svg(const CanvasRegistrato& disegno) {
    CanvasSvg svg(disegno.Larghezza(), disegno.Altezza());
    disegno.Riproduci(svg);
    return svg.Documento();
}

// The empty name stands for the field's ordinary colour. With no default case, compilers can warn
// when an enumerator is added here without a name.
const char* NomeColore(ColoreCampo c) {
    switch (c) {
        case ColoreCampo::Finestra: return "";
        case ColoreCampo::Rosso: return "rosso";
        case ColoreCampo::Arancio: return "arancio";
    }
    return "";
}

namespace {

// These names are a contract with the page, so renaming one means changing the page too. A kind
// that falls to the default still has its row sent by RigaJson, with an empty "genere".
const char* NomeGenere(Genere g) {
    switch (g) {
        case Genere::Pagina: return "pagina";
        case Genere::Gruppo: return "gruppo";
        case Genere::Etichetta: return "etichetta";
        case Genere::Campo: return "campo";
        case Genere::Elenco: return "elenco";
        case Genere::Pulsante: return "pulsante";
        case Genere::Opzione: return "opzione";
        case Genere::Casella: return "casella";
        case Genere::Disegno: return "disegno";
        case Genere::Scorrimento: return "scorrimento";
        case Genere::Riquadro: return "riquadro";
        case Genere::Cornice: return "cornice";
        case Genere::Griglia: return "griglia";
        case Genere::Menu: return "menu";
        case Genere::Voce: return "voce";
        case Genere::Separatore: return "separatore";
        case Genere::Strumento: return "strumento";
        default: return "";  // a kind the page does not make yet: left out
    }
}

const char* NomeAspetto(Aspetto a) {
    switch (a) {
        case Aspetto::Normale: return "";
        case Aspetto::Corsivo: return "corsivo";
        case Aspetto::Righe: return "righe";
        case Aspetto::Propria: return "propria";
        case Aspetto::Grassetto: return "grassetto";
        case Aspetto::ACapo: return "acapo";
        case Aspetto::Collegamento: return "collegamento";
        case Aspetto::Incassato: return "incassato";
        default: return "";
    }
}

// Declared ahead because the second Righe, an ordinary function, calls it before its definition.
ordered_json RigaJson(const DatiControllo& r);

// A drawing area that its model draws on a canvas of the area's size is marked "misura": the page
// tells the model the area's size.
template <class M>
ordered_json Righe(const Tabella<M>& tabella) {
    // Started as an explicit array so that an empty table gives [] and not null.
    ordered_json v = ordered_json::array();
    for (const RigaControllo<M>& r : tabella) {
        v.push_back(RigaJson(r));
        if (r.disegna) v.back()["misura"] = true;
    }
    return v;
}

// The same JSON for rows already bound to a model: the static data is reached through the pointer
// in riga, so the page reads both sorts of table alike.
ordered_json Righe(const std::vector<ControlloLegato>& controlli) {
    ordered_json v = ordered_json::array();
    for (const ControlloLegato& c : controlli) {
        v.push_back(RigaJson(*c.riga));
        if (c.disegna) v.back()["misura"] = true;
    }
    return v;
}

// The first four keys are sent for every row; the others appear when they differ from zero, null,
// false or the normal look, so the page must take a missing key as that default. A null padre
// becomes an empty string, since a JSON string cannot be built from a null pointer. The numbers in
// "posto" are read by position: x, y, width, height, anchors.
ordered_json RigaJson(const DatiControllo& r) {
    ordered_json j = {{"nome", r.nome},
                      {"genere", NomeGenere(r.genere)},
                      {"padre", r.padre ? r.padre : ""},
                      {"posto", {r.posto.x, r.posto.y, r.posto.larghezza, r.posto.altezza, r.posto.ancore}}};
    // A bare char would be stored as a number, 'S' as 83, so it is first made a one-letter string.
    if (r.accesso) j["accesso"] = std::string(1, r.accesso);
    if (r.invio) j["invio"] = r.invio;
    if (r.aspetto != Aspetto::Normale) j["aspetto"] = NomeAspetto(r.aspetto);
    if (r.corpo) j["corpo"] = r.corpo;
    if (r.primaDelSecondo) j["primaDelSecondo"] = r.primaDelSecondo;
    if (r.ruolo == Ruolo::Conferma) j["ruolo"] = "conferma";
    if (r.ruolo == Ruolo::Annulla) j["ruolo"] = "annulla";
    if (r.ruolo == Ruolo::ScegliFile) j["ruolo"] = "sceglifile";
    if (r.avanzamento) j["avanzamento"] = true;
    if (r.scorciatoia) j["scorciatoia"] = r.scorciatoia;
    if (r.icona) j["icona"] = r.icona;
    if (r.digitabile) j["digitabile"] = true;
    if (r.chiave) j["chiave"] = r.chiave;
    return j;
}

// The visitor receives the bound pointer, and if constexpr compiles for each type just the branch
// whose fields it has. The explicit return type lets null and the objects come out of one lambda.
// Pointers are followed unchecked, so a bound control must exist. A null result makes Stato leave
// the control out; grids end in the last branch, their contents being sent under "griglie".
ordered_json StatoControllo(const ControlloVivo& v) {
    return std::visit(
        [](auto p) -> ordered_json {
            using P = decltype(p);
            if constexpr (std::is_same_v<P, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<P, Label*>) {
                return {{"c", p->Caption}};
            } else if constexpr (std::is_same_v<P, Edit*>) {
                return {{"t", p->Text}, {"e", p->Enabled}, {"ro", p->ReadOnly}, {"col", NomeColore(p->Color)},
                        {"h", p->Hint}, {"err", p->Errore}};
            } else if constexpr (std::is_same_v<P, ComboBox*>) {
                // Index and text are both sent, because in a list that takes typing the text need
                // not be one of the items.
                return {{"v", p->Items}, {"i", p->ItemIndex}, {"t", p->Text}, {"e", p->Enabled},
                        {"err", p->Errore}};
            } else if constexpr (std::is_same_v<P, Button*>) {
                return {{"c", p->Caption}, {"e", p->Enabled}, {"h", p->Hint}};
            } else if constexpr (std::is_same_v<P, RadioButton*> || std::is_same_v<P, CheckBox*>) {
                return {{"c", p->Caption}, {"k", p->Checked}, {"e", p->Enabled}};
            } else {
                return nullptr;  // a kind of control this view does not show yet
            }
        },
        v);
}

// Base64 with padding, three bytes to four digits. The two bytes "Ma" (4D 61) give v = 4D6100
// hexadecimal, cut into 19, 22, 4 and a last group with no data: "TWE=".
std::string Base64(const std::string& dati) {
    static constexpr char cifre[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    // The exact final length, a started group counting as whole: 4 bytes give (4 + 2) / 3 * 4 = 8
    // characters.
    r.reserve((dati.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < dati.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, dati.size() - i);
        unsigned v = 0;
        // Missing bytes count as zero, keeping the shifts the same for a short last group. The
        // cast to unsigned char matters where char is signed: a byte from 80 hexadecimal up would
        // otherwise extend its sign over the bytes already in v.
        for (std::size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<unsigned char>(dati[i + k]) : 0u);
        // n bytes fill n + 1 digits, hence k <= n; the remaining places are padding.
        for (std::size_t k = 0; k < 4; ++k) r += k <= n ? cifre[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return r;
}

}  // namespace

// The tabs' tables come from parti_, so Parte must have been called for them before the page asks
// for this.
std::string ProgrammaWeb::Tabelle() const {
    // Each window's size at first (the main window's: its tabs'); the calculators' with their
    // status line, two lines of text, under the buttons.
    ordered_json j;
    j["FormMain"] = {{"larghezza", 996}, {"altezza", 440}, {"righe", Righe(TabellaFormMain())}};
    for (const auto& f : parti_) {
        // This assignment replaces the whole entry, so the optional keys below have to come after
        // it. A tab carries no size of its own, only the name of its host window.
        j[f->nome] = {{"ospite", "FormMain"}, {"righe", Righe(f->controlli)}};
        if (f->disponi) j[f->nome]["disponi"] = true;
        if (!f->radice.empty()) j[f->nome]["radice"] = {{"nome", f->radice}, {"pagina", f->paginaRadice}};
        // The first push_back turns the missing value into an array; a tab without mouse areas
        // therefore has no "mouse" key.
        for (const auto& [nome, m] : f->mouse) j[f->nome]["mouse"].push_back(nome);
    }
    j["DatiOutput"] = {{"righe", Righe(TabellaComandiDatiOutput())}};
    j["Form_Intestazione"] = {
        {"larghezza", LargoIntestazione}, {"altezza", AltezzaIntestazione()}, {"righe", Righe(TabellaIntestazioneWeb())}};
    j["Form_Carattere"] = {{"larghezza", LargoCarattere}, {"altezza", AltoCarattere}, {"righe", Righe(TabellaCarattere())}};
    j["AboutBox"] = {{"larghezza", 262}, {"altezza", 103}, {"righe", Righe(TabellaAboutBox())}};
    j["Form_OpzioniPTF"] = {{"larghezza", 361}, {"altezza", 323}, {"righe", Righe(TabellaOpzioniPTF())}};
    j["Form_OpzioniT"] = {{"larghezza", 318}, {"altezza", 230}, {"righe", Righe(TabellaOpzioniT())}};
    j["Form_OpzioniNTC"] = {{"larghezza", 330}, {"altezza", 160}, {"righe", Righe(TabellaOpzioniNTC())}};
    j["Form_ModelloSezione"] = {{"larghezza", 554}, {"altezza", 340}, {"righe", Righe(TabellaModelloSezione())}};
    j["Form_CalcoloAreaArmLong"] = {
        {"larghezza", 314}, {"altezza", 210 + 30}, {"righe", Righe(TabellaCalcoloAreaCircolare())}};
    j["Form_CalcoloAreaArmLongDoppia"] = {
        {"larghezza", 314}, {"altezza", 154 + 30}, {"righe", Righe(TabellaCalcoloAreaDoppia())}};
    return Testo(j);
}

// Not a plain read: it brings the model up to date and records which grid cells have been handed
// over. Its answer must reach the page, since cells from a discarded one are not sent again until
// the grid's version changes. An unknown window gives the JSON text null.
std::string ProgrammaWeb::Stato(const std::string& nome) {
    FinestraWeb* f = Trova(nome);
    if (!f) return "null";
    // Has to run before anything is read below, or the answer would mix old and new state.
    if (f->primaDiMostrare) f->primaDiMostrare();
    ordered_json c = ordered_json::object();
    ordered_json disegni = ordered_json::object();
    ordered_json nascosti = ordered_json::object();
    for (const ControlloLegato& l : f->controlli) {
        if (l.riga->genere == Genere::Disegno) {
            // A drawing of the area's own model (a block's chart), or one of the window's or
            // the program's.
            if (l.disegna) {
                // At the size the page gave the area, its row's until then.
                const auto m = f->misure.find(l.riga->nome);
                // If the row says 200 × 100 and the page has given 320 × 150, the model draws at
                // 320 × 150, with no scaling afterwards.
                const auto [w, h] = m != f->misure.end() ? m->second
                                                         : std::pair{l.riga->posto.larghezza, l.riga->posto.altezza};
                CanvasRegistrato proprio(w, h);
                l.disegna(proprio);
                disegni[l.riga->nome] = Svg(proprio);
            } else {
                const CanvasRegistrato* d = nullptr;
                // The window's own drawings are searched first and !d keeps the first match, so
                // they take precedence over a program drawing of the same name. An area found in
                // neither map is left out.
                for (const auto* m : {&f->disegni, &disegni_})
                    if (const auto i = m->find(l.riga->nome); !d && i != m->end()) d = i->second;
                if (d) disegni[l.riga->nome] = Svg(*d);
            }
            continue;
        }
        // A group its model makes shorter hides the controls left below its height.
        if (l.altezza) {
            // Compares the lower edge of each direct child with the group's present height. At
            // height 100, a child at y 80 and 25 high ends at 105 and is hidden; one at y 75 ends
            // at 100 and stays. False is written as well as true, so the page can show a control
            // again when the group grows back. The string_view makes the test compare names, not
            // addresses.
            const int h = l.altezza();
            for (const ControlloLegato& k : f->controlli)
                if (k.riga->padre && std::string_view(k.riga->padre) == l.riga->nome)
                    nascosti[k.riga->nome] = k.riga->posto.y + k.riga->posto.altezza > h;
        }
        ordered_json s = StatoControllo(l.controllo);
        if (!s.is_null()) c[l.riga->nome] = std::move(s);
    }
    // A grid's cells only when they have changed since the page was last given them.
    ordered_json griglie = ordered_json::object();
    for (auto& [nome, g] : f->griglie) {
        const unsigned v = g.versione();
        // Without inviata, a grid whose version is still 0 would match the initial mostrata, and
        // its cells would not be sent the first time.
        griglie[nome] = g.stato(!g.inviata || v != g.mostrata);
        g.mostrata = v;
        g.inviata = true;
    }
    // Calling an empty std::function throws, so a window without a title function gets an empty
    // title.
    ordered_json j = {{"titolo", f->titolo ? f->titolo() : std::string()},
                      {"stato", f->stato ? f->stato->Caption : std::string()},
                      {"controlli", std::move(c)},
                      {"disegni", std::move(disegni)},
                      {"griglie", std::move(griglie)},
                      {"nascosti", std::move(nascosti)}};
    if (f == &principale_) {
        j["pagina"] = modello_->PageControl_SchedeVerifica;
        // What closing the page would lose: the case's changes, a report not saved.
        j["modificato"] = modificato_;  // as the title above, just brought up to date
        j["relazioneDaSalvare"] = modello_->Form_DatiOutput.DaSalvare;
    }
    return Testo(j);
}

ordered_json JsonFormato(const Formato& f) {
    // Exactly "#", six hexadecimal digits and the terminator: red 255, green 128, blue 0 gives
    // "#ff8000".
    char colore[8];
    std::snprintf(colore, sizeof colore, "#%02x%02x%02x", f.colore.r, f.colore.g, f.colore.b);
    ordered_json j = {{"f", f.font}, {"g", f.grassetto}, {"c", colore}, {"d", f.dimensione}, {"o", f.offsetVerticale}};
    if (f.corsivo) j["it"] = true;
    if (f.sottolineato) j["ul"] = true;
    if (f.barrato) j["st"] = true;
    return j;
}

// Reads back what JsonFormato writes. An attribute that is missing or of the wrong type keeps the
// base's value: a size of 12.5 is not an integer and is ignored, as is an empty font name.
// Anything but an object gives the base unchanged.
Formato FormatoJson(const ordered_json& p, const Formato& base) {
    Formato f = base;
    if (!p.is_object()) return f;
    if (p.contains("f") && p["f"].is_string() && !p["f"].get<std::string>().empty()) f.font = p["f"].get<std::string>();
    if (p.contains("d") && p["d"].is_number_integer()) f.dimensione = p["d"].get<int>();
    if (p.contains("g") && p["g"].is_boolean()) f.grassetto = p["g"].get<bool>();
    if (p.contains("o") && p["o"].is_number_integer()) f.offsetVerticale = p["o"].get<int>();
    if (p.contains("it") && p["it"].is_boolean()) f.corsivo = p["it"].get<bool>();
    if (p.contains("ul") && p["ul"].is_boolean()) f.sottolineato = p["ul"].get<bool>();
    if (p.contains("st") && p["st"].is_boolean()) f.barrato = p["st"].get<bool>();
    if (p.contains("c") && p["c"].is_string()) {
        // The colour is taken when all three pairs are read. "#f80" yields f8 and 0 and then runs
        // out, so the count is 2 and the base colour stays.
        unsigned r = 0, g = 0, b = 0;
        if (std::sscanf(p["c"].get<std::string>().c_str(), "#%2x%2x%2x", &r, &g, &b) == 3)
            f.colore = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    }
    return f;
}

// The report's lines of runs: text with its format, a picture by its place among the pictures.
std::string ProgrammaWeb::Relazione() const {
    ordered_json righe = ordered_json::array();
    // Pictures are numbered through the whole report, not per line: two in the first line are 0
    // and 1, the next one further down is 2. RelazioneModificata counts in the same order, so the
    // two loops must stay in step.
    int immagini = 0;
    for (const Riga& riga : relazione_.Righe()) {
        ordered_json pezzi = ordered_json::array();
        for (const Pezzo& p : riga) {
            if (p.immagine) {
                pezzi.push_back({{"png", Base64(p.immagine->png)}, {"l", p.immagine->larghezza}, {"i", immagini++}});
                continue;
            }
            ordered_json pezzo = {{"t", p.testo}};
            // Merges the format's keys beside the text; none of them is "t", so the text is not
            // overwritten.
            pezzo.update(JsonFormato(p.formato));
            pezzi.push_back(std::move(pezzo));
        }
        // A line with no runs is still sent, as an empty array, which keeps blank lines in place.
        righe.push_back(std::move(pezzi));
    }
    return Testo(righe);
}

// The report as the user edited it on the page, read back as lines of runs: a run's attribute
// the page does not give is the report's default, a picture one of those shown; and the view's
// font, which the page's font command may have changed.
void ProgrammaWeb::RelazioneModificata(const std::string& testo) {
    // Collected before the lines are replaced: the page sends back only a picture's number, and
    // the shared pointers keep the pictures alive once the old lines are gone.
    std::vector<std::shared_ptr<const Immagine>> immagini;
    for (const Riga& riga : relazione_.Righe())
        for (const Pezzo& p : riga)
            if (p.immagine) immagini.push_back(p.immagine);
    const Formato& base = relazione_.FormatoPredefinito();
    const ordered_json j = ordered_json::parse(testo);
    // Without a "vista" the view goes back to the report's default format, not to the one it had.
    vista_ = FormatoJson(j.value("vista", ordered_json::object()), base);
    std::vector<Riga> righe;
    // A missing "righe" throws here, as malformed text does in the parse above; the report is
    // replaced only after the loop, so its old lines are then still in place.
    for (const auto& pezzi : j.at("righe")) {
        Riga& riga = righe.emplace_back();
        for (const auto& p : pezzi) {
            if (p.contains("i")) {
                // Read as signed, so that a negative number fails the range test instead of
                // wrapping to a huge index. A number outside the list drops the picture; a number
                // given twice puts the same shared picture in both places.
                const auto i = p["i"].get<long long>();
                if (i >= 0 && i < static_cast<long long>(immagini.size()))
                    riga.push_back({"", base, immagini[static_cast<std::size_t>(i)]});
                continue;
            }
            const Formato f = FormatoJson(p, base);
            AccodaPezzo(riga, p.value("t", std::string()), f);
        }
    }
    relazione_.SostituisciRighe(std::move(righe));
    // Stato passes this on as "relazioneDaSalvare". The model is held by pointer and may not have
    // been created yet.
    if (modello_) modello_->Form_DatiOutput.DaSalvare = true;
}

}  // namespace velmor::web
