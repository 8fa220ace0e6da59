// Model of the generic section's "Modello..." dialog: a shape of the generators with its
// dimensions and a layout of bars, previewed as it is typed; OK builds the section.
#pragma once

#include "controlli/controlli.h"
#include "controlli/legame.h"
#include "controlli/tabella.h"
#include "core/formato/formato.h"
#include "core/sezione/geometria.h"
#include "core/stato/dialoghi.h"
#include "graphics/canvas_finestra.h"

#include <string>
#include <vector>

namespace velmor {

// The shapes, in the order of the drop-down list.
enum class FormaModello {
    Rettangolare,
    T,
    TRovescia,
    L,
    C,
    DoppiaT,
    Cassone,
    Circolare,
    CircolareCava,
    Parete,
};

// How the bars are laid along the outline: n per side (corners included), at most a spacing
// apart (a bar at every corner), or n on the ring of a circle.
enum class DisposizioneBarre { PerLato, Passo, Anello };

// Everything the dialog asks, read off its fields: dimensions in cm, Ø in mm.
struct DatiModello {
    FormaModello forma = FormaModello::Rettangolare;
    std::vector<double> dimensioni;  // as many as the shape takes, in the order of its fields
    DisposizioneBarre disposizione = DisposizioneBarre::PerLato;
    double barre = 3;        // bars per side or on the ring, or the largest spacing, cm
    double copriferro = 4;   // to the bars' centres, cm
    double diametro = 16;    // mm
    bool barreFori = false;  // bars along the holes too (box, hollow circle)
};

// The shapes' captions in the list, and the captions of their dimensions' fields.
const std::vector<std::string>& FormeModello();
std::vector<std::string> DimensioniModello(FormaModello f);
// A shape's own dimensions, proposed when it is picked.
DatiModello ModelloPredefinito(FormaModello f);

// The section the data make: the shape's outline (lower left corner of its box at the origin)
// and its bars (those along a hole only when asked). ErroreCalcolo with an Italian message naming
// the field for a dimension that is not positive or does not fit (a web wider than the flange, a
// wall thicker than half the box, a cover that leaves no room for the bars, ...).
sezione::Sezione CostruisciModello(const DatiModello& d, const Separatori& sep = {});

class TForm_ModelloSezione {
public:
    TForm_ModelloSezione(Dialoghi& dialoghi, const Separatori& sep);

    std::string Caption = "Modello di sezione";
    Label GroupBox_Forma{"Forma e dimensioni"};
    Label Label_Forma{"Forma:"};
    ComboBox ComboBox_Forma;
    Label Label_Dim1{""}, Label_Dim2{""}, Label_Dim3{""}, Label_Dim4{""};
    Edit Edit_Dim1, Edit_Dim2, Edit_Dim3, Edit_Dim4;
    Label GroupBox_Barre{"Armatura"};
    Label Label_Disposizione{"Disposizione:"};
    ComboBox ComboBox_Disposizione;
    Label Label_NumeroBarre{""};
    Edit Edit_NumeroBarre;
    Label Label_Copriferro{"Copriferro c [cm]:"};
    Edit Edit_Copriferro;
    Label Label_Diametro{"Diametro \u00d8 [mm]:"};
    Edit Edit_Diametro;
    CheckBox CheckBox_BarreFori{"Barre anche lungo il foro"};
    Label Label_Messaggio{""};  // why the preview is empty
    Button BitBtn_Abort{"Annulla"};
    Button BitBtn_Ok{"OK"};

    // The fields of the shape shown, the preview drawn.
    void FormCreate();
    // Another shape: its fields with their captions and its own default dimensions.
    void ComboBox_FormaChange();
    void ComboBox_DisposizioneChange();
    // Any keystroke in a field or click on the box: the preview drawn again (an unreadable or bad
    // value leaves it empty, its message beside it).
    void CampoChange();
    // Reads the fields and builds the section; a text that is not a number or a bad dimension is
    // refused with its message naming the field and the dialog stays open (false).
    bool BitBtn_OkClick();
    void BitBtn_AbortClick();
    void FormClose();

    // The data read off the fields: ErroreCalcolo naming the field for a text that is not a number.
    DatiModello Dati() const;
    // The fields showing d (its shape's fields, its values), the preview drawn.
    void Mostra(const DatiModello& d);
    // The section last built with OK, and its data.
    const sezione::Sezione& Sezione() const { return sezione_; }
    const DatiModello& Confermati() const { return confermati_; }
    // Whether an OK was accepted since the owner last cleared it.
    bool Confermato = false;
    // The preview, redrawn at every change.
    const CanvasRegistrato& Anteprima() const { return anteprima_; }

    static constexpr int LarghezzaAnteprima = 240, AltezzaAnteprima = 240;

private:
    // The captions, enabled states and lists of the shape's fields.
    void Campi(FormaModello f);
    void Disegna();

    Legame<Dialoghi> dialoghi;
    Separatori sep;
    DatiModello confermati_;
    sezione::Sezione sezione_;
    CanvasFinestra anteprima_{LarghezzaAnteprima, AltezzaAnteprima};
};

// The dialog's table of controls (the preview is the drawing "PaintBox_Anteprima").
const Tabella<TForm_ModelloSezione>& TabellaModelloSezione();

}  // namespace velmor
