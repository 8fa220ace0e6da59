// A main window for the benchmarks: no message boxes, dialogs closed with OK, the drawing area a
// recording canvas emptied before every measured step, as the view's display list is.
#pragma once

#include "app/form_main.h"
#include "app/tabella_form_main.h"
#include "core/formato/formato.h"
#include "graphics/canvas_registrato.h"
#include "report/documento.h"

#include <string>
#include <string_view>
#include <utility>

namespace velmor::bench {

struct DialoghiMuti : Dialoghi {
    void Avviso(const std::string&) override {}
    bool Domanda(const std::string&) override { return true; }
    void Errore(const std::string&) override {}
};

struct FinestreOk : Finestre {
    void MostraOpzioniPTF(TForm_OpzioniPTF& f) override {
        f.BitBtn_OkClick();
        f.FormClose();
    }
    void MostraOpzioniT(TForm_OpzioniT& f) override {
        f.BitBtn_OkClick();
        f.FormClose();
    }
    void MostraCalcoloAreaArmLong(TForm_CalcoloAreaArmLong& f) override { f.BitBtn_AbortClick(); }
    void MostraCalcoloAreaArmLongDoppia(TForm_CalcoloAreaArmLongDoppia& f) override { f.BitBtn_AbortClick(); }
    void MostraDatiOutput() override {}
};

// A started program with the given shape (its caption) and the usual 30 × 50 beam, T flange
// 80 × 10, circle Ø 50, 10 cm² at each edge, 20 cm² ring, M = 100 kNm, T = 150 kN.
struct Finestra {
    DialoghiMuti dialoghi;
    FinestreOk finestre;
    CanvasRegistrato area;
    DocumentoRelazione relazione;
    TFormMain f{dialoghi, finestre, area, relazione, SeparatoriItaliani()};

    explicit Finestra(std::string_view forma, bool taglio = false) {
        f.Avvia();
        f.PaintBoxPaint();
        for (std::size_t i = 0; i < f.ComboBox_TipoElemento.Items.size(); ++i)
            if (f.ComboBox_TipoElemento.Items[i] == forma) f.ComboBox_TipoElemento.Seleziona(static_cast<int>(i));
        f.ComboBox_TipoElementoChange();
        for (const auto& [chiave, testo] :
             {std::pair{"bo", "30"}, {"h", "50"}, {"b", "80"}, {"s", "10"}, {"Diam", "50"}, {"M", "100"}, {"T", "150"},
              {"Asup", "10"}, {"Csup", "4"}, {"Ainf", "10"}, {"Cinf", "4"}, {"Acir", "20"}})
            Digita(chiave, testo);
        if (taglio) f.ScegliTaglio();
        area.Svuota();
    }

    void Digita(Edit& e, std::string testo, void (TFormMain::*gestore)()) {
        e.Text = std::move(testo);
        (f.*gestore)();
    }
    // Into the field of that case key, found in the window's table.
    void Digita(const char* chiave, std::string testo) {
        const RigaControllo<TFormMain>& r = *RigaDiChiave(TabellaFormMain(), chiave);
        Digita(*Controllo<Edit>(r, f), std::move(testo), r.gestore);
    }
};

}  // namespace velmor::bench
