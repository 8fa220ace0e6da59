// The running program: the message boxes, the windows, the drawing area's display list, the
// output window and the main window model, made in their order and wired to each other.
#pragma once

#include "app/form_main.h"
#include "core/formato/formato.h"
#include "graphics/canvas_finestra.h"
#include "qt/dialoghi_qt.h"
#include "qt/finestre_qt.h"
#include "qt/menu_file_qt.h"

#include <memory>
#include <string>

namespace velmor {
class Relazione;
}

namespace velmor::qt {

class FinestraDatiOutput;
class FinestraMain;

// The main window model over its parts.
std::unique_ptr<TFormMain> NuovoModello(Dialoghi& dialoghi, Finestre& finestre, Canvas& area, Relazione& relazione,
                                        const Separatori& sep);
// With the NTC 2018 tab's drawing area too.
std::unique_ptr<TFormMain> NuovoModello(Dialoghi& dialoghi, Finestre& finestre, Canvas& area, Canvas& areaNTC,
                                        Relazione& relazione, const Separatori& sep);

class Programma {
public:
    explicit Programma(const Separatori& sep);
    ~Programma();

    // The creation handlers in their order, then the main window on screen.
    void Avvia();
    // The case named on the command line, opened once the window's first drawing has run.
    void ApriAllAvvio(const std::string& percorso);

    TFormMain& Modello() { return *modello_; }
    FinestraMain& Vista() { return *vista_; }
    FinestraDatiOutput& DatiOutput() { return *datiOutput_; }
    MenuFile& File() { return *file_; }

private:
    DialoghiQt dialoghi_;
    FinestreQt finestre_;
    // Between the model and the message boxes and dialogs: a case being opened fills the dialogs
    // itself and keeps its messages back.
    DialoghiCaso dialoghiCaso_{&dialoghi_};
    FinestreCaso finestreCaso_{&finestre_};
    CanvasFinestra disegno_;
    CanvasFinestra disegnoNTC_;
    std::unique_ptr<FinestraDatiOutput> datiOutput_;
    std::unique_ptr<TFormMain> modello_;
    std::unique_ptr<FinestraMain> vista_;
    DialoghiFileQt dialoghiFile_;
    RecentiQt recenti_;
    std::unique_ptr<MenuFile> file_;
};

}  // namespace velmor::qt
