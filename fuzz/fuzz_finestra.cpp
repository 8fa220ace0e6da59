// Fuzzer of the window models: random texts typed into random edits, random picks and clicks on the
// main window, its NTC 2018 tab and, while they are open, on the options dialogs and the area
// calculators; the report printed and emptied. After every action the shown texts, the drawing and the report are checked.
#include "app/form_main.h"
#include "app/tabella_form_main.h"
#include "dialogs/tabelle_calcolo_aree.h"
#include "dialogs/tabelle_opzioni.h"
#include "controlli_fuzz.h"
#include "core/formato/formato.h"
#include "graphics/canvas_registrato.h"
#include "report/documento.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

using namespace velmor;

namespace {

// The separators of the user's locale: Italian, English, French (a narrow no-break space groups
// the thousands), Swiss German (an apostrophe).
const Separatori Locali[] = {{",", "."}, {".", ","}, {",", "\u202f"}, {".", "\u2019"}};
Separatori Sep = Locali[0];

// VELMOR_FUZZ_TRACCIA=1 prints every action, to turn a finding into a test.
void Traccia(const std::string& s) {
    static const bool attiva = std::getenv("VELMOR_FUZZ_TRACCIA") != nullptr;
    if (attiva) std::fprintf(stderr, "  %s\n", s.c_str());
}

// Texts a user may type. No letters but e, E and x: whatever reads as a non-finite number in the
// program's output was written by the program, not typed.
const char* const Interessanti[] = {
    "",       "-",       "0",         "-0",         "1",          "-1",        "0,001",   "1E-300", "1E300",
    "1,7976931348623157E308",        "-1E308",     "4,94E-324",  "5000",      "5000,001", "200",    "200,01",
    "25",     "30",      "50",        "2,26",       "1E-5",       "4",         "16",      ",",      "1e309",
    "  12  ", "1.000",   "100",       "-100",       "0,5",        "15",        "2147483647", "-2147483648",
    "2147483648", "99999999999", "1000", "12", "60", "101", "-0,0001",
};

std::string TestoCasuale(FuzzedDataProvider& d) {
    switch (d.ConsumeIntegralInRange<int>(0, 4)) {
        case 0: return Interessanti[d.ConsumeIntegralInRange<std::size_t>(0, std::size(Interessanti) - 1)];
        case 1: {
            const double v = d.ConsumeFloatingPoint<double>();
            return std::isfinite(v) ? FormaEsatta(v, Sep) : "0";
        }
        case 2: return FormaEsatta(d.ConsumeFloatingPointInRange<double>(-1e4, 1e4), Sep);
        case 3: return std::to_string(d.ConsumeIntegralInRange<int>(-20, 200));
        default: {
            static const char alfabeto[] = "0123456789,.-+eEx \t\xc3\xa9";
            std::string s;
            const int n = d.ConsumeIntegralInRange<int>(0, 12);
            for (int i = 0; i < n; ++i) s.push_back(alfabeto[d.ConsumeIntegralInRange<std::size_t>(0, sizeof alfabeto - 2)]);
            return s;
        }
    }
}

std::string Testo(FuzzedDataProvider& d) {
    std::string t = TestoCasuale(d);
    Traccia("  testo \"" + t + "\"");
    return t;
}

// Picks another item of a combo box, as a user would; false when nothing changes.
bool Scegli(FuzzedDataProvider& d, ComboBox& c) {
    if (c.Items.empty() || !c.Enabled) return false;
    const int i = d.ConsumeIntegralInRange<int>(0, static_cast<int>(c.Items.size()) - 1);
    if (i == c.ItemIndex) return false;
    c.Seleziona(i);
    Traccia("  sceglie \"" + c.Text + "\"");
    return true;
}

struct DialoghiFuzz : Dialoghi {
    FuzzedDataProvider* dati = nullptr;
    void Avviso(const std::string& t) override {
        Traccia("  avviso: " + t);
        fuzz::ControllaTesto("avviso", t);
    }
    bool Domanda(const std::string& t) override {
        fuzz::ControllaTesto("domanda", t);
        const bool si = dati->ConsumeBool();
        Traccia("  domanda: " + t + (si ? " -> Si" : " -> No"));
        return si;
    }
    void Errore(const std::string& t) override {
        Traccia("  errore: " + t);
        fuzz::ControllaTesto("errore", t);
    }
};

// A dialog's own event: an error ends the event and the dialog stays open.
void Evento(Dialoghi& dialoghi, const std::function<void()>& gestore) {
    try {
        gestore();
    } catch (const std::exception& e) {
        dialoghi.Errore(e.what());
    }
}

struct FinestreFuzz : Finestre {
    FuzzedDataProvider* dati = nullptr;
    DialoghiFuzz* dialoghi = nullptr;

    // A dialog worked through its table: a field typed into, an item picked (or, where the box takes
    // typing, a text typed), a box checked, a button pressed, each followed by its handler; OK
    // (ok: whether the dialog closes) or Abort end it. Every field's text is checked after each step.
    template <class M>
    void Dialogo(M& f, const Tabella<M>& tabella, const char* nome, int passi, const std::function<bool()>& ok,
                 const std::function<void()>& abort) {
        FuzzedDataProvider& d = *dati;
        std::vector<const RigaControllo<M>*> azioni;
        for (const RigaControllo<M>& r : tabella)
            if (r.genere == Genere::Campo || r.genere == Genere::Elenco || r.genere == Genere::Casella ||
                (r.genere == Genere::Pulsante && (r.gestore || r.ruolo != Ruolo::Nessuno)))
                azioni.push_back(&r);
        for (int passo = 0; passo < passi && d.remaining_bytes() > 0; ++passo) {
            bool chiusa = false;
            Evento(*dialoghi, [&] {
                const RigaControllo<M>& r = *azioni[d.ConsumeIntegralInRange<std::size_t>(0, azioni.size() - 1)];
                Traccia(std::string(nome) + ", " + r.nome);
                if (Edit* e = Controllo<Edit>(r, f)) {
                    if (!e->Enabled || e->ReadOnly) return;
                    e->Text = Testo(d);
                } else if (ComboBox* c = Controllo<ComboBox>(r, f)) {
                    if (r.digitabile && d.ConsumeBool()) {
                        c->ItemIndex = -1;
                        c->Text = Testo(d);
                    } else if (!Scegli(d, *c)) {
                        return;
                    }
                } else if (CheckBox* k = Controllo<CheckBox>(r, f)) {
                    k->Checked = !k->Checked;
                } else if (r.ruolo == Ruolo::Conferma) {
                    chiusa = ok();
                    return;
                } else if (r.ruolo == Ruolo::Annulla) {
                    abort();
                    chiusa = true;
                    return;
                }
                if (r.gestore) (f.*r.gestore)();
            });
            for (const RigaControllo<M>& r : tabella)
                if (const Edit* e = Controllo<Edit>(r, f)) fuzz::ControllaTesto(nome, e->Text);
            if (chiusa) break;
        }
    }

    void MostraOpzioniPTF(TForm_OpzioniPTF& f) override {
        Dialogo(f, TabellaOpzioniPTF(), "Opzioni PTF", 8, [&] { return f.BitBtn_OkClick(); },
                [&] { f.BitBtn_AbortClick(); });
        Evento(*dialoghi, [&] { f.FormClose(); });
    }

    void MostraOpzioniT(TForm_OpzioniT& f) override {
        Dialogo(
            f, TabellaOpzioniT(), "Opzioni T", 6,
            [&] {
                f.BitBtn_OkClick();
                return true;
            },
            [&] { f.BitBtn_AbortClick(); });
        Evento(*dialoghi, [&] { f.FormClose(); });
    }

    void MostraOpzioniNTC(TForm_OpzioniNTC& f) override {
        Dialogo(f, TabellaOpzioniNTC(), "Opzioni NTC", 6, [&] { return f.BitBtn_OkClick(); },
                [&] { f.BitBtn_AbortClick(); });
        Evento(*dialoghi, [&] { f.FormClose(); });
    }

    // A calculator: OK only sets the close result, for the main window to copy the areas.
    template <class M>
    void Calcolatore(M& f, const Tabella<M>& tabella) {
        Evento(*dialoghi, [&] { f.FormActivate(); });
        Dialogo(
            f, tabella, "calcolo aree", 8,
            [&] {
                f.ModalResult = RisultatoCalcolatore::Ok;
                return true;
            },
            [&] { f.BitBtn_AbortClick(); });
    }

    void MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& f) override {
        Calcolatore(f, TabellaCalcoloAreaCircolare());
    }

    void MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& f) override {
        Calcolatore(f, TabellaCalcoloAreaDoppia());
    }

    void MostraDatiOutput() override {}
};

using RigaMain = RigaControllo<TFormMain>;

// What a user can act on in the main window, from its table: the fields typed into and the lists
// picked from (each with its handler), the radio buttons, the push buttons.
struct Azioni {
    std::vector<const RigaMain*> campi, scelte, opzioni, pulsanti;
};

const Azioni& AzioniFinestra() {
    static const Azioni a = [] {
        Azioni v;
        for (const RigaMain& r : TabellaFormMain()) {
            if (r.genere == Genere::Campo && r.gestore) v.campi.push_back(&r);
            if (r.genere == Genere::Elenco && r.gestore) v.scelte.push_back(&r);
            if (r.genere == Genere::Opzione) v.opzioni.push_back(&r);
            if (r.genere == Genere::Pulsante && r.gestore) v.pulsanti.push_back(&r);
        }
        return v;
    }();
    return a;
}

template <class T>
const T* Una(FuzzedDataProvider& d, const std::vector<T*>& v) {
    const std::size_t i = d.ConsumeIntegralInRange<std::size_t>(0, v.size() - 1);
    Traccia(std::string("  ") + v[i]->nome);
    return v[i];
}

using GestoreNTC = void (TSchedaNTC::*)();

struct CampoNTC {
    Edit TSchedaNTC::*edit;
    GestoreNTC gestore;
};

const CampoNTC CampiNTC[] = {
    {&TSchedaNTC::Edit_MEd, &TSchedaNTC::Edit_MEdChange},       {&TSchedaNTC::Edit_NEd, &TSchedaNTC::Edit_NEdChange},
    {&TSchedaNTC::Edit_VEd, &TSchedaNTC::AzioneChange},         {&TSchedaNTC::Edit_BracciStaffe, &TSchedaNTC::AzioneChange},
    {&TSchedaNTC::Edit_PassoStaffe, &TSchedaNTC::AzioneChange}, {&TSchedaNTC::Edit_MSLE, &TSchedaNTC::AzioneChange},
    {&TSchedaNTC::Edit_NSLE, &TSchedaNTC::AzioneChange},        {&TSchedaNTC::Edit_DiamBarre, &TSchedaNTC::AzioneChange},
};

struct SceltaNTC {
    ComboBox TSchedaNTC::*combo;
    GestoreNTC gestore;
};

const SceltaNTC ScelteNTC[] = {
    {&TSchedaNTC::ComboBox_ClasseNTC, &TSchedaNTC::ComboBox_ClasseNTCChange},
    {&TSchedaNTC::ComboBox_AcciaioNTC, &TSchedaNTC::ComboBox_AcciaioNTCChange},
    {&TSchedaNTC::ComboBox_DiamStaffe, &TSchedaNTC::AzioneChange},
    {&TSchedaNTC::ComboBox_CombinazioneSLE, &TSchedaNTC::AzioneChange},
    {&TSchedaNTC::ComboBox_Ambiente, &TSchedaNTC::AzioneChange},
};

void ControllaFinestra(const TFormMain& f, const CanvasRegistrato& area, const DocumentoRelazione& relazione) {
    fuzz::ControllaStato("stato", f.Stato);
    // Every field of the main window, the results and the allowable stresses with those typed into.
    for (const RigaMain& r : TabellaFormMain())
        if (const Edit* e = Controllo<Edit>(r, f)) fuzz::ControllaTesto(r.padre, e->Text);
    const TSchedaNTC& t = *f.SchedaNTC;
    for (const auto& righe : {t.Righe(), t.RigheTaglio(), t.RigheFessurazione()})
        for (const TSchedaNTC::Riga* r : righe) fuzz::ControllaTesto("scheda NTC", r->campo.Text);
    for (const Edit* e : {&t.Edit_fcd, &t.Edit_fctm, &t.Edit_Ecm, &t.Edit_fyd, &t.Edit_EpsC2, &t.Edit_EpsCu, &t.Edit_EpsUd})
        fuzz::ControllaTesto("scheda NTC, materiali", e->Text);
    for (const Label* l : {&t.Label_RiepilogoSezione, &t.Label_NotaTaglio, &t.Label_NotaFessurazione})
        fuzz::ControllaTesto("scheda NTC", l->Caption);
    fuzz::ControllaDisegno("disegno", area);
    for (const std::string& riga : relazione.Testi()) fuzz::ControllaTesto("relazione", riga);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* byte, std::size_t dimensione) {
    FuzzedDataProvider d(byte, dimensione);
    Sep = Locali[d.ConsumeIntegralInRange<std::size_t>(0, std::size(Locali) - 1)];
    DialoghiFuzz dialoghi;
    dialoghi.dati = &d;
    FinestreFuzz finestre;
    finestre.dati = &d;
    finestre.dialoghi = &dialoghi;
    CanvasRegistrato area;
    DocumentoRelazione relazione;
    TFormMain f(dialoghi, finestre, area, relazione, Sep);
    f.Avvia();
    f.Esegui([&] { f.PaintBoxPaint(); });

    // A few clicks of push buttons per input: one shear verification of the deepest section allowed
    // takes a good part of a second under the sanitizers.
    int comandi = 0;
    fuzz::Cronometro cronometro;
    for (int azioni = 0; azioni < 40 && d.remaining_bytes() > 0; ++azioni) {
        area.Svuota();
        int azione = d.ConsumeIntegralInRange<int>(0, 21);
        if (((azione >= 5 && azione <= 13) || azione == 18) && ++comandi > 4) azione = 21;
        Traccia("finestra, azione " + std::to_string(azione));
        const Azioni& possibili = AzioniFinestra();
        switch (azione) {
            case 0:
            case 1: {
                const RigaMain& r = *Una(d, possibili.campi);
                Edit& e = *Controllo<Edit>(r, f);
                if (!e.Enabled) break;
                e.Text = Testo(d);
                f.Esegui([&] { (f.*r.gestore)(); });
                break;
            }
            case 2: {
                const RigaMain& r = *Una(d, possibili.scelte);
                if (Scegli(d, *Controllo<ComboBox>(r, f))) f.Esegui([&] { (f.*r.gestore)(); });
                break;
            }
            case 3:
            case 4: {
                // A click on a radio button: its handler, or the choice alone kept among its partners.
                const RigaMain& r = *Una(d, possibili.opzioni);
                RadioButton& o = *Controllo<RadioButton>(r, f);
                if (!o.Enabled || o.Checked) break;
                if (r.gestore) {
                    f.Esegui([&] { (f.*r.gestore)(); });
                    break;
                }
                for (const RigaMain* q : possibili.opzioni)
                    if (q->padre == r.padre) Controllo<RadioButton>(*q, f)->Checked = q == &r;
                break;
            }
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
            case 11:
            case 12:
            case 13: {
                const RigaMain& r = *Una(d, possibili.pulsanti);
                if (Controllo<Button>(r, f)->Enabled) f.Esegui([&] { (f.*r.gestore)(); });
                break;
            }
            case 14:
                f.PageControl_SchedeVerifica = 1 - f.PageControl_SchedeVerifica;
                f.Esegui([&] { f.PageControl_SchedeVerificaChange(); });
                break;
            // The NTC 2018 tab: its fields, its boxes, its options, Verifica and Stampa.
            case 15: {
                const std::size_t i = d.ConsumeIntegralInRange<std::size_t>(0, std::size(CampiNTC) - 1);
                Traccia("  campo NTC " + std::to_string(i));
                ((*f.SchedaNTC).*CampiNTC[i].edit).Text = Testo(d);
                f.Esegui([&] { ((*f.SchedaNTC).*CampiNTC[i].gestore)(); });
                break;
            }
            case 16: {
                const std::size_t i = d.ConsumeIntegralInRange<std::size_t>(0, std::size(ScelteNTC) - 1);
                Traccia("  casella NTC " + std::to_string(i));
                if (Scegli(d, (*f.SchedaNTC).*ScelteNTC[i].combo))
                    f.Esegui([&] { ((*f.SchedaNTC).*ScelteNTC[i].gestore)(); });
                break;
            }
            case 17: f.Esegui([&] { f.SchedaNTC->Button_OpzioniNTCClick(); }); break;
            case 18: f.Esegui([&] { f.SchedaNTC->Button_VerificaNTCClick(); }); break;
            case 19:
                if (f.SchedaNTC->Button_StampaNTC.Enabled) f.Esegui([&] { f.SchedaNTC->Button_StampaNTCClick(); });
                break;
            default: f.Esegui([&] { f.PaintBoxPaint(); }); break;
        }
        cronometro.Controlla("finestra, azione " + std::to_string(azione));
        ControllaFinestra(f, area, relazione);
        cronometro.Riparti();
    }
    fuzz::ControllaRelazione("relazione", relazione);
    return 0;
}
