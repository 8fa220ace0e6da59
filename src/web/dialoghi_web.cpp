// The message boxes, the file dialogs and the modal dialogs as the page shows them; the output
// window's commands.
#include "web/interno.h"

#include "dialogs/carattere.h"
#include "dialogs/modello_sezione.h"
#include "dialogs/tabelle_calcolo_aree.h"
#include "dialogs/tabelle_opzioni.h"
#include "report/riepilogo.h"
#include "report/rtf.h"

#include <cstdlib>

namespace velmor::web {

using nlohmann::ordered_json;

// Takes over a C string handed out by the page: copies it, then releases it with free, so each
// pointer may be passed here only once. Null becomes an empty string, which the callers read as no
// answer.
std::string Preso(char* s) {
    if (!s) return {};
    std::string r(s);
    std::free(s);
    return r;
}

// Builds the page's table once, on first use, from the desktop dialog's table: each row keeps its
// data, gets a place in a two-column layout and is tied to the matching member of IntestazioneWeb.
// The two buttons are added at the end.
const Tabella<IntestazioneWeb>& TabellaIntestazioneWeb() {
    using I = IntestazioneWeb;
    static const Tabella<I> t = [] {
        Tabella<I> v;
        int y = 12;
        for (const RigaControllo<TForm_Intestazione>& r : TabellaIntestazione()) {
            RigaControllo<I> w;
            // Copies only the part that does not depend on the form's type; the member pointer and
            // the place are set separately below.
            static_cast<DatiControllo&>(w) = r;
            std::visit(
                [&](auto m) {
                    using P = decltype(m);
                    // Only labels and edit boxes are carried over; a row of another kind would
                    // keep an unset member.
                    if constexpr (std::is_same_v<P, Label TForm_Intestazione::*>) w.membro = static_cast<Label I::*>(m);
                    else if constexpr (std::is_same_v<P, Edit TForm_Intestazione::*>) w.membro = static_cast<Edit I::*>(m);
                },
                r.membro);
            const bool campo = r.genere == Genere::Campo;
            // Fields start at 104 and stop 12 short of the right edge, hence the 116 taken from
            // the width. Labels go at 12, on the same y.
            w.posto = campo ? Posto{104, y, LargoIntestazione - 116, 21} : Posto{12, y, 88, 21};
            // Only a field moves down to the next line, so in the source table each label has to
            // come before its field to share its line.
            if (campo) y += AltoRigaIntestazione;
            v.push_back(std::move(w));
        }
        // Reads y by reference after the loop, when it already lies below the last field; 8 more
        // pixels separate the buttons from it.
        auto pulsante = [&](const char* nome, Button I::*m, int x, Ruolo ruolo) {
            RigaControllo<I> b;
            b.nome = nome;
            b.genere = Genere::Pulsante;
            b.padre = "Form_Intestazione";
            b.posto = {x, y + 8, 80, 25};
            b.ruolo = ruolo;
            b.membro = m;
            v.push_back(std::move(b));
        };
        // Counted from the right edge: 92 is a button of 80 plus a margin of 12, and 184 is twice
        // that, which leaves 12 pixels between the two buttons.
        pulsante("BitBtn_Ok", &I::BitBtn_Ok, LargoIntestazione - 184, Ruolo::Conferma);
        pulsante("BitBtn_Annulla", &I::BitBtn_Annulla, LargoIntestazione - 92, Ruolo::Annulla);
        return v;
    }();
    return t;
}

// Relies on the last row being a button: its top, its height of 25 and a bottom margin of 12. A
// row added after the buttons would change the result.
int AltezzaIntestazione() { return TabellaIntestazioneWeb().back().posto.y + 25 + 12; }

// ---- Message boxes ------------------------------------------------------------------------------

void DialoghiWeb::Avviso(const std::string& testo) { vw_js_messaggio("avviso", testo.c_str()); }

// The page answers with the index of the button, 0 being the yes; any other number counts as a no.
bool DialoghiWeb::Domanda(const std::string& testo) { return vw_js_messaggio("domanda", testo.c_str()) == 0; }

void DialoghiWeb::Errore(const std::string& testo) { vw_js_messaggio("errore", testo.c_str()); }

// Any answer other than 0 or 1 counts as Annulla, so an unexpected one neither saves nor discards
// the changes.
DialoghiFile::Risposta DialoghiFileWeb::SalvareModifiche() {
    switch (vw_js_messaggio("salvare", DomandaSalvareModifiche)) {
        case 0: return Risposta::Si;
        case 1: return Risposta::No;
        default: return Risposta::Annulla;
    }
}

bool DialoghiFileWeb::SostituireSolaLettura(const std::string& domanda) {
    return vw_js_messaggio("solalettura", domanda.c_str()) == 0;
}

std::string DialoghiFileWeb::FileDaAprire() { return Preso(vw_js_file_da_aprire()); }

// Only the file's name is proposed, without its folders: "lavori/trave.dat" is offered as
// "trave.dat". The temporary string lives until the call returns, so its pointer is valid for the
// page.
std::string DialoghiFileWeb::FileDaSalvare(const std::string& proposto) {
    return Preso(vw_js_file_da_salvare(std::filesystem::path(proposto).filename().string().c_str()));
}

void DialoghiFileWeb::Errore(const std::string& testo) { vw_js_messaggio("errore", testo.c_str()); }

std::vector<std::string> RecentiWeb::Leggi() {
    std::vector<std::string> v;
    // Parsing is told not to throw: an empty or damaged text gives a discarded value, which is not
    // an array, and the list comes back empty. Entries that are not strings are skipped one by
    // one.
    const auto j = nlohmann::json::parse(Preso(vw_js_recenti_leggi()), nullptr, false);
    if (j.is_array())
        for (const auto& p : j)
            if (p.is_string()) v.push_back(p.get<std::string>());
    return v;
}

// Stores the list as a JSON array of strings, the form that Leggi accepts.
void RecentiWeb::Scrivi(const std::vector<std::string>& percorsi) {
    vw_js_recenti_scrivi(Testo(ordered_json(percorsi)).c_str());
}

// ---- Modal dialogs ------------------------------------------------------------------------------

bool FinestreWeb::Esegui(const std::function<void()>& gestore) {
    // Turns an exception of a handler into an error box and a false result, so that it does not
    // travel on into the page's event code. Only types derived from std::exception are caught.
    try {
        gestore();
        return true;
    } catch (const std::exception& e) {
        dialoghi_.Errore(e.what());
        return false;
    }
}

namespace {

// The common part of the dialogs. The window keeps references to the model, in its bound controls
// and in its title, so the model has to live until the window is closed; the title is read anew at
// each call.
template <class M>
std::unique_ptr<FinestraWeb> Dialogo(const char* nome, const Tabella<M>& tabella, M& modello) {
    auto f = std::make_unique<FinestraWeb>();
    f->nome = nome;
    f->controlli = Lega(tabella, modello);
    f->titolo = [&modello] { return modello.Caption; };
    f->testoSenzaGestore = true;
    return f;
}

}  // namespace

void FinestreWeb::MostraOpzioniPTF(TForm_OpzioniPTF& d) {
    auto f = Dialogo("Form_OpzioniPTF", TabellaOpzioniPTF(), d);
    f->esegui = [this](const std::function<void()>& g) { Esegui(g); };
    // A refused csi keeps the dialog open.
    f->conferma = [this, &d] {
        // Only a false from BitBtn_OkClick keeps the dialog open; if it throws, the value stays
        // true and the dialog closes after the error box.
        bool chiudi = true;
        Esegui([&] { chiudi = d.BitBtn_OkClick(); });
        return chiudi;
    };
    // The comma drops Esegui's result and returns true: cancelling closes the dialog even when its
    // handler reports an error.
    f->annulla = [this, &d] { return Esegui([&] { d.BitBtn_AbortClick(); }), true; };
    p_.Modale(std::move(f));
    // Runs after Modale has returned, whichever button closed the dialog.
    Esegui([&] { d.FormClose(); });
}

void FinestreWeb::MostraOpzioniT(TForm_OpzioniT& d) {
    auto f = Dialogo("Form_OpzioniT", TabellaOpzioniT(), d);
    f->esegui = [this](const std::function<void()>& g) { Esegui(g); };
    // This OK has no refusal: the dialog closes whatever the handler does, after an error box if
    // it threw.
    f->conferma = [this, &d] { return Esegui([&] { d.BitBtn_OkClick(); }), true; };
    f->annulla = [this, &d] { return Esegui([&] { d.BitBtn_AbortClick(); }), true; };
    p_.Modale(std::move(f));
    Esegui([&] { d.FormClose(); });
}

void FinestreWeb::MostraOpzioniNTC(TForm_OpzioniNTC& d) {
    auto f = Dialogo("Form_OpzioniNTC", TabellaOpzioniNTC(), d);
    f->esegui = [this](const std::function<void()>& g) { Esegui(g); };
    // A refused value keeps the dialog open; the model has said why.
    f->conferma = [this, &d] {
        // Starts at false, so an exception keeps the dialog open just as a refused value does.
        bool chiudi = false;
        Esegui([&] { chiudi = d.BitBtn_OkClick(); });
        return chiudi;
    };
    f->annulla = [this, &d] { return Esegui([&] { d.BitBtn_AbortClick(); }), true; };
    p_.Modale(std::move(f));
    Esegui([&] { d.FormClose(); });
}

void FinestreWeb::MostraModelloSezione(TForm_ModelloSezione& d) {
    auto f = Dialogo("Form_ModelloSezione", TabellaModelloSezione(), d);
    f->esegui = [this](const std::function<void()>& g) { Esegui(g); };
    // Ties the paint box of that name to the model's own preview by address; the model owns the
    // drawing.
    f->disegni["PaintBox_Anteprima"] = &d.Anteprima();
    // A refused field keeps the dialog open; the model has said why.
    f->conferma = [this, &d] {
        bool chiudi = false;
        Esegui([&] { chiudi = d.BitBtn_OkClick(); });
        return chiudi;
    };
    f->annulla = [this, &d] { return Esegui([&] { d.BitBtn_AbortClick(); }), true; };
    // Runs before the window is shown, through Esegui: if it fails, the error box appears and the
    // dialog still opens.
    Esegui([&] { d.FormCreate(); });
    p_.Modale(std::move(f));
    Esegui([&] { d.FormClose(); });
}

namespace {

// The calculators: a box typed in or picked from with a text that does not read goes to the
// status line; OK only checks the boxes and sets the close result.
template <class M>
std::unique_ptr<FinestraWeb> Calcolatore(const char* nome, const Tabella<M>& tabella, M& m,
                                         const std::function<bool(const std::function<void()>&)>& esegui) {
    auto f = Dialogo(nome, tabella, m);
    f->stato = &m.StatusBar;
    // The runner is captured by copy here and in the callbacks below, because the parameter is a
    // reference and the window outlives this function.
    f->esegui = [esegui](const std::function<void()>& g) { esegui(g); };
    f->digitaElenco = [esegui, &m](const ControlloLegato& c, const std::function<void()>& g) {
        // The address of the box's text tells EseguiDigitazione which field is being edited. This
        // callback fits combo boxes only: std::get throws for any other control.
        const std::string* testo = &std::get<ComboBox*>(c.controllo)->Text;
        esegui([&] { velmor::EseguiDigitazione(m.CampiNumerici(), testo, m.StatusBar, g); });
    };
    // Closes when Conferma returns without throwing. Here a refusal is an exception, shown by the
    // runner, and not a false result as in the options dialogs.
    f->conferma = [esegui, &m] { return esegui([&] { m.Conferma(); }); };
    f->annulla = [esegui, &m] { return esegui([&] { m.BitBtn_AbortClick(); }), true; };
    // Activates the form before the page shows it; the null pointer says that no box is being
    // typed in.
    esegui([&] { velmor::EseguiDigitazione(m.CampiNumerici(), nullptr, m.StatusBar, [&] { m.FormActivate(); }); });
    return f;
}

}  // namespace

void FinestreWeb::MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& d) {
    p_.Modale(Calcolatore("Form_CalcoloAreaArmLong", TabellaCalcoloAreaCircolare(), d,
                          [this](const std::function<void()>& g) { return Esegui(g); }));
}

void FinestreWeb::MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& d) {
    p_.Modale(Calcolatore("Form_CalcoloAreaArmLongDoppia", TabellaCalcoloAreaDoppia(), d,
                          [this](const std::function<void()>& g) { return Esegui(g); }));
}

void FinestreWeb::MostraDatiOutput() { vw_js_dati_output(); }

// ---- The output window's commands ---------------------------------------------------------------

void ComandiDatiOutputWeb::SalvaConNomeClick() {
    // Whatever path comes back, only the file name is kept, since the browser decides the folder
    // of a download. An empty name ends the command and leaves DaSalvare as it was.
    std::string nome = std::filesystem::path(Preso(vw_js_file_da_salvare("relazione.rtf"))).filename().string();
    if (nome.empty()) return;
    // "relazione" becomes "relazione.rtf", while a name that already has an extension keeps it.
    // The content is RTF in either case.
    if (std::filesystem::path(nome).extension().empty()) nome += ".rtf";
    TForm_DatiOutput& d = p_.Modello().Form_DatiOutput;
    vw_js_scarica(nome.c_str(), Rtf(p_.Documento().Righe(), p_.FormatoVista(), d.Intestazione).c_str(),
                  "application/rtf");
    // Cleared only after the download has been handed to the page, so a cancelled save still
    // counts as unsaved.
    d.DaSalvare = false;
}

// The browser chooses the printer in its own print dialog.
void ComandiDatiOutputWeb::ImpostaStampanteClick() {
    dialoghi_.Avviso("Nel browser la stampante si sceglie nella finestra di stampa (Stampa).");
}

void ComandiDatiOutputWeb::StampaClick() { vw_js_stampa(); }

void ComandiDatiOutputWeb::EsciClick() { vw_js_chiudi_dati_output(); }

// The dialog opens on the format at the selection, or the view's; OK with a change has the page
// apply it by the desktop's rules, the selection kept in either case.
void ComandiDatiOutputWeb::CarattereClick() {
    // The parse does not throw: a missing or unreadable answer gives a discarded value, and the
    // view's format is passed along to stand in for it.
    const Formato attuale =
        FormatoJson(ordered_json::parse(Preso(vw_js_carattere_attuale()), nullptr, false), p_.FormatoVista());
    // A local that the window's callbacks reach by reference. This holds because Modale returns
    // only once the dialog is closed, and the choice is read from it afterwards.
    TForm_Carattere m(dialoghi_, attuale);
    auto f = std::make_unique<FinestraWeb>();
    f->nome = "Form_Carattere";
    f->controlli = Lega(TabellaCarattere(), m);
    f->titolo = [&m] { return m.Caption; };
    f->testoSenzaGestore = true;
    f->esegui = [](const std::function<void()>& g) { g(); };
    // A size refused keeps the dialog open; the model has said why.
    f->conferma = [&m] { return m.BitBtn_OkClick(); };
    f->annulla = [&m] { return m.BitBtn_AnnullaClick(), true; };
    p_.Modale(std::move(f));
    // Called even without a change, with an empty text, so the page can restore the selection in
    // both cases. The temporary string lasts until the call ends.
    vw_js_carattere_applica(m.Cambiato() ? Testo(JsonFormato(m.Scelto())).c_str() : "");
}

void ComandiDatiOutputWeb::IntestazioneClick() {
    // The model works on the output window's own form, so OK changes that form directly; FormShow
    // comes before the controls are bound and shown.
    IntestazioneWeb m(p_.Modello().Form_DatiOutput);
    m.FormShow();
    auto f = std::make_unique<FinestraWeb>();
    f->nome = "Form_Intestazione";
    f->controlli = Lega(TabellaIntestazioneWeb(), m);
    f->titolo = [] { return std::string("Intestazione"); };
    f->testoSenzaGestore = true;
    f->esegui = [](const std::function<void()>& g) { g(); };
    f->conferma = [&m] { return m.BitBtn_OkClick(), true; };
    f->annulla = [&m] { return m.BitBtn_AnnullaClick(), true; };
    p_.Modale(std::move(f));
}

void ComandiDatiOutputWeb::RiepilogoClick() { ScriviRiepilogo(p_.Documento(), p_.Separatori_()); }

void ComandiDatiOutputWeb::Informazioni1Click() {
    TAboutBox box;
    auto f = std::make_unique<FinestraWeb>();
    f->nome = "AboutBox";
    f->controlli = Lega(TabellaAboutBox(), box);
    f->titolo = [] { return std::string("Dati Output"); };
    // There is nothing to accept or undo in this box, so both buttons simply close it.
    f->esegui = [](const std::function<void()>& g) { g(); };
    f->conferma = [] { return true; };
    f->annulla = [] { return true; };
    p_.Modale(std::move(f));
}

// Sends the drawing to the page as SVG and gets back a PNG in a single block. The result is null
// for a drawing without area or when the page returns nothing, so callers have to test it.
std::shared_ptr<const Immagine> FinestreWeb::Figura(const CanvasRegistrato& disegno) {
    const int w = disegno.Larghezza(), h = disegno.Altezza();
    if (w <= 0 || h <= 0) return nullptr;
    unsigned char* png = vw_js_figura(Svg(disegno).c_str(), w, h);
    if (!png) return nullptr;
    // The first four bytes hold the length, lowest byte first: 16, 39, 0, 0 means 16 + 39 × 256 =
    // 10000. The last byte is widened before the shift, because from 128 up it would run into the
    // sign of an int.
    const std::size_t n = png[0] | (png[1] << 8) | (png[2] << 16) | (std::size_t(png[3]) << 24);
    auto i = std::make_shared<Immagine>();
    // Copied by length and not as a C string, since PNG data contains zero bytes. The block is
    // ours to free once the copy is made.
    i->png.assign(reinterpret_cast<const char*>(png + 4), n);
    i->larghezza = w;
    i->altezza = h;
    std::free(png);
    return i;
}

}  // namespace velmor::web
