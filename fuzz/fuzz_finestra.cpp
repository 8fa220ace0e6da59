// Fuzzer of the window models: random texts typed into random edits, random picks and clicks on the
// main window, its NTC 2018 tab and, while they are open, on the options dialogs and the area
// calculators; the report printed and emptied. After every action the shown texts, the drawing and the report are checked.
#include "app/form_main.h"
#include "app/tabella_form_main.h"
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

    void MostraOpzioniPTF(TForm_OpzioniPTF& f) override {
        FuzzedDataProvider& d = *dati;
        for (int passo = 0; passo < 8 && d.remaining_bytes() > 0; ++passo) {
            bool chiusa = false;
            Evento(*dialoghi, [&] {
                const int azione = d.ConsumeIntegralInRange<int>(0, 10);
                Traccia("Opzioni PTF, azione " + std::to_string(azione));
                switch (azione) {
                    case 0: f.Edit_CoeffOmog.Text = Testo(d); break;
                    case 1: f.Edit_CoeffCsi.Text = Testo(d); break;
                    case 2: if (f.Edit_CoprifLaterale.Enabled) f.Edit_CoprifLaterale.Text = Testo(d); break;
                    case 3: if (Scegli(d, f.ComboBox_IpotesiCompCalc)) f.ComboBox_IpotesiCompCalcChange(); break;
                    case 4: if (Scegli(d, f.ComboBox_IpotesiPeriodo)) f.ComboBox_IpotesiPeriodoChange(); break;
                    case 5: Scegli(d, f.ComboBox_DiamMinArm); break;
                    case 6: Scegli(d, f.ComboBox_DiamStaffa); break;
                    case 7:
                        f.CheckBox_AzioneVerTeoricaFlessione.Checked = !f.CheckBox_AzioneVerTeoricaFlessione.Checked;
                        f.CheckBox_AzioneVerTeoricaFlessioneClick();
                        break;
                    case 8: f.DefaultClick(); break;
                    case 9: chiusa = f.BitBtn_OkClick(); break;
                    default:
                        f.BitBtn_AbortClick();
                        chiusa = true;
                        break;
                }
            });
            for (const Edit* e : {&f.Edit_CoeffOmog, &f.Edit_CoeffCsi, &f.Edit_CoprifLaterale})
                fuzz::ControllaTesto("Opzioni PTF", e->Text);
            if (chiusa) break;
        }
        Evento(*dialoghi, [&] { f.FormClose(); });
    }

    void MostraOpzioniT(TForm_OpzioniT& f) override {
        FuzzedDataProvider& d = *dati;
        for (int passo = 0; passo < 6 && d.remaining_bytes() > 0; ++passo) {
            bool chiusa = false;
            Evento(*dialoghi, [&] {
                const int azione = d.ConsumeIntegralInRange<int>(0, 6);
                Traccia("Opzioni T, azione " + std::to_string(azione));
                switch (azione) {
                    case 0: if (Scegli(d, f.ComboBox_ArmatureTaglio)) f.ComboBox_ArmatureTaglioChange(); break;
                    case 1: if (f.Edit_PercAssorbTaglio.Enabled) f.Edit_PercAssorbTaglio.Text = Testo(d); break;
                    case 2: Scegli(d, f.ComboBox_DiametroStaffe); break;
                    case 3: Scegli(d, f.ComboBox_DiametroFerriPiegati); break;
                    case 4: f.CheckBox_AsseNeutroT.Checked = !f.CheckBox_AsseNeutroT.Checked; break;
                    case 5:
                        f.BitBtn_OkClick();
                        chiusa = true;
                        break;
                    default:
                        f.BitBtn_AbortClick();
                        chiusa = true;
                        break;
                }
            });
            if (chiusa) break;
        }
        Evento(*dialoghi, [&] { f.FormClose(); });
    }

    void MostraOpzioniNTC(TForm_OpzioniNTC& f) override {
        FuzzedDataProvider& d = *dati;
        for (int passo = 0; passo < 6 && d.remaining_bytes() > 0; ++passo) {
            bool chiusa = false;
            Evento(*dialoghi, [&] {
                const int azione = d.ConsumeIntegralInRange<int>(0, 5);
                Traccia("Opzioni NTC, azione " + std::to_string(azione));
                switch (azione) {
                    case 0: f.Edit_GammaC.Text = Testo(d); break;
                    case 1: f.Edit_GammaS.Text = Testo(d); break;
                    case 2: f.Edit_AlphaCC.Text = Testo(d); break;
                    case 3: f.DefaultClick(); break;
                    case 4: chiusa = f.BitBtn_OkClick(); break;
                    default:
                        f.BitBtn_AbortClick();
                        chiusa = true;
                        break;
                }
            });
            if (chiusa) break;
        }
        Evento(*dialoghi, [&] { f.FormClose(); });
    }

    // The top and bottom rows' boxes, alike in both calculators.
    template <typename F>
    static std::vector<std::pair<ComboBox*, void (F::*)()>> CaselleSupInf(F& f) {
        return {{&f.ComboBox_NumPrimoDiamSup, &F::ComboBox_NumPrimoDiamSupChange},
                {&f.ComboBox_PrimoDiamSup, &F::ComboBox_PrimoDiamSupChange},
                {&f.ComboBox_NumSecondoDiamSup, &F::ComboBox_NumSecondoDiamSupChange},
                {&f.ComboBox_SecondoDiamSup, &F::ComboBox_SecondoDiamSupChange},
                {&f.ComboBox_NumPrimoDiamInf, &F::ComboBox_NumPrimoDiamInfChange},
                {&f.ComboBox_PrimoDiamInf, &F::ComboBox_PrimoDiamInfChange},
                {&f.ComboBox_NumSecondoDiamInf, &F::ComboBox_NumSecondoDiamInfChange},
                {&f.ComboBox_SecondoDiamInf, &F::ComboBox_SecondoDiamInfChange}};
    }

    // A calculator: its boxes picked or typed into, each change recomputing its row; OK or Abort.
    template <typename F>
    void Calcolatore(F& f, const std::vector<std::pair<ComboBox*, void (F::*)()>>& caselle,
                     const std::vector<Edit*>& aree) {
        FuzzedDataProvider& d = *dati;
        Evento(*dialoghi, [&] { f.FormActivate(); });
        for (int passo = 0; passo < 8 && d.remaining_bytes() > 0; ++passo) {
            bool chiusa = false;
            Evento(*dialoghi, [&] {
                const int azione = d.ConsumeIntegralInRange<int>(0, 4);
                Traccia("calcolatore, azione " + std::to_string(azione));
                if (azione <= 2) {
                    const std::size_t i = d.ConsumeIntegralInRange<std::size_t>(0, caselle.size() - 1);
                    Traccia("  casella " + std::to_string(i));
                    const auto& [casella, gestore] = caselle[i];
                    if (azione == 0) {
                        if (!Scegli(d, *casella)) return;
                    } else {
                        casella->ItemIndex = -1;
                        casella->Text = Testo(d);
                    }
                    (f.*gestore)();
                } else if (azione == 3) {
                    f.ModalResult = RisultatoCalcolatore::Ok;
                    chiusa = true;
                } else {
                    f.BitBtn_AbortClick();
                    chiusa = true;
                }
            });
            for (const Edit* e : aree) fuzz::ControllaTesto("calcolo aree", e->Text);
            if (chiusa) break;
        }
    }

    void MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& f) override {
        using F = TForm_CalcoloAreaArmLong;
        auto caselle = CaselleSupInf(f);
        caselle.insert(caselle.end(), {{&f.ComboBox_NumPrimoDiam, &F::ComboBox_NumPrimoDiamChange},
                                       {&f.ComboBox_PrimoDiam, &F::ComboBox_PrimoDiamChange},
                                       {&f.ComboBox_NumSecondoDiam, &F::ComboBox_NumSecondoDiamChange},
                                       {&f.ComboBox_SecondoDiam, &F::ComboBox_SecondoDiamChange}});
        Calcolatore<F>(f, caselle, {&f.Edit_AreaArmLongSup, &f.Edit_AreaArmLongInf, &f.Edit_AreaArmLong});
    }

    void MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& f) override {
        using F = TForm_CalcoloAreaArmLongDoppia;
        Calcolatore<F>(f, CaselleSupInf(f), {&f.Edit_AreaArmLongSup, &f.Edit_AreaArmLongInf});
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
