// A main window for the tests: messages recorded, questions answered from a script, dialogs
// driven by a scripted user, drawings discarded.
#pragma once

#include "app/form_main.h"
#include "app/tabella_form_main.h"
#include "graphics/canvas.h"
#include "graphics/canvas_registrato.h"
#include "report/documento.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmor::prova {

struct DialoghiRegistrati : Dialoghi {
    std::vector<std::string> avvisi, domande, errori;
    std::deque<bool> risposte;  // Yes/No answers, in order; Yes when none is left
    void Avviso(const std::string& t) override { avvisi.push_back(t); }
    bool Domanda(const std::string& t) override {
        domande.push_back(t);
        if (risposte.empty()) return true;
        const bool r = risposte.front();
        risposte.pop_front();
        return r;
    }
    void Errore(const std::string& t) override { errori.push_back(t); }
    void Svuota() {
        avvisi.clear();
        domande.clear();
        errori.clear();
    }
};

// The user in front of a modal dialog: whatever the test scripts, then the dialog closes.
struct FinestreScritte : Finestre {
    std::function<void(TForm_OpzioniPTF&)> utentePTF = [](TForm_OpzioniPTF& f) { f.BitBtn_OkClick(); };
    std::function<void(TForm_OpzioniT&)> utenteT = [](TForm_OpzioniT& f) { f.BitBtn_OkClick(); };
    std::function<void(TForm_OpzioniNTC&)> utenteNTC = [](TForm_OpzioniNTC& f) { f.BitBtn_OkClick(); };
    int datiOutputMostrati = 0;
    std::function<void(TForm_ModelloSezione&)> utenteModello = [](TForm_ModelloSezione& f) { f.BitBtn_AbortClick(); };
    void MostraModelloSezione(TForm_ModelloSezione& f) override {
        f.FormCreate();
        utenteModello(f);
        f.FormClose();
    }
    void MostraOpzioniNTC(TForm_OpzioniNTC& f) override {
        utenteNTC(f);
        f.FormClose();
    }
    void MostraOpzioniPTF(TForm_OpzioniPTF& f) override {
        utentePTF(f);
        f.FormClose();
    }
    void MostraOpzioniT(TForm_OpzioniT& f) override {
        utenteT(f);
        f.FormClose();
    }
    std::function<void(TForm_CalcoloAreaArmLong&)> utenteCerchio = [](TForm_CalcoloAreaArmLong& f) {
        f.BitBtn_AbortClick();
    };
    std::function<void(TForm_CalcoloAreaArmLongDoppia&)> utenteDoppia = [](TForm_CalcoloAreaArmLongDoppia& f) {
        f.BitBtn_AbortClick();
    };
    void MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& f) override {
        f.FormActivate();
        utenteCerchio(f);
    }
    void MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& f) override {
        f.FormActivate();
        utenteDoppia(f);
    }
    void MostraDatiOutput() override { ++datiOutputMostrati; }
    // The drawings as pictures for the report: none unless the test renders them.
    std::function<std::shared_ptr<const Immagine>(const CanvasRegistrato&)> figura;
    std::shared_ptr<const Immagine> Figura(const CanvasRegistrato& d) override { return figura ? figura(d) : nullptr; }
};

// Paints nothing yet counts as shown, so the drawing routines run in full.
struct CanvasMuto : CanvasNascosto {
    bool Mostrato() const override { return true; }
};

struct Finestra {
    DialoghiRegistrati dialoghi;
    FinestreScritte finestre;
    CanvasMuto canvas;
    CanvasRegistrato canvasNTC;
    DocumentoRelazione relazione;
    TFormMain f{dialoghi, finestre, canvas, canvasNTC, relazione};

    Finestra() {
        f.Avvia();
        f.PaintBoxPaint();
    }

    // The user types a whole text into an edit: its change handler runs once.
    bool Digita(Edit& e, const std::string& testo, void (TFormMain::*gestore)()) {
        e.Text = testo;
        return f.Esegui([&] { (f.*gestore)(); });
    }
    // The same, into the field of that case key, found in the window's table.
    bool Digita(const char* chiave, const std::string& testo) {
        const RigaControllo<TFormMain>& r = *RigaDiChiave(TabellaFormMain(), chiave);
        return Digita(*Controllo<Edit>(r, f), testo, r.gestore);
    }
    // The user picks an item of a combo box.
    bool Scegli(ComboBox& c, const std::string& voce, void (TFormMain::*gestore)()) {
        for (std::size_t i = 0; i < c.Items.size(); ++i) {
            if (c.Items[i] == voce) {
                c.Seleziona(static_cast<int>(i));
                return f.Esegui([&] { (f.*gestore)(); });
            }
        }
        return false;
    }
    bool Verifica() { return f.Esegui([&] { f.Button_VerificaClick(); }); }

    // The worked rectangle: 30 × 50, 10 cm² at each edge under covers of 4 cm.
    void Rettangolo30x50() {
        for (const auto& [chiave, testo] :
             {std::pair{"bo", "30"}, {"h", "50"}, {"Asup", "10"}, {"Csup", "4"}, {"Ainf", "10"}, {"Cinf", "4"}})
            Digita(chiave, testo);
    }
};

}  // namespace velmor::prova
