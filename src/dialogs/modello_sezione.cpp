// The section model dialog: shapes and their fields, the bars' layout, the checks of the sizes,
// the preview, and the table of its controls.
#include "dialogs/modello_sezione.h"

#include "core/sezione/generatori.h"
#include "core/stato/errori.h"
#include "graphics/sezione_disegno.h"

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

using sezione::Barra;
using sezione::Contorno;
using PuntoCm = sezione::Punto;
using sezione::Regione;

// Turns a chosen shape, its sizes and a bar layout into a section with its bars, and keeps a
// preview of it in step with the fields. Dati reads the texts and CostruisciModello checks the
// values and builds the section; Mostra goes the other way, from data to fields. The table of
// shapes ties both ways together with its captions, defaults and order of sizes. Refused input
// travels as ErroreCalcolo, which the preview shows as a message and OK as a notice. The data last
// confirmed is kept apart from the fields, so that closing can restore it.
constexpr double DimensioneMassima = 100000;  // cm
// Limit for the spacing layout, tested on an estimate before any bar is generated.
constexpr int BarreMassime = 10000;

// One shape: campi and predefinite run in parallel, in the order in which CostruisciModello reads
// the sizes as m[0], m[1] and so on. The dialog has four size edits, so a shape can have at most
// four fields.
struct Forma {
    FormaModello forma;
    const char* nome;
    // The fields' captions; the name a message gives a field is its caption without the unit.
    std::vector<const char*> campi;
    std::vector<double> predefinite;
};

// The order of the rows is the order of the shape list, and FormaScelta turns the list's index
// back into a row. A new shape needs a row here and a case in CostruisciModello.
const std::vector<Forma>& Forme() {
    static const std::vector<Forma> f = {
        {FormaModello::Rettangolare, "Rettangolare", {"Larghezza b", "Altezza h"}, {30, 50}},
        {FormaModello::T, "a T", {"Larghezza ala b", "Spessore ala s", "Larghezza anima bo", "Altezza anima h"},
         {80, 15, 30, 45}},
        {FormaModello::TRovescia, "a T rovescia",
         {"Larghezza ala b", "Spessore ala s", "Larghezza anima bo", "Altezza anima h"}, {80, 15, 30, 45}},
        {FormaModello::L, "a L", {"Larghezza b", "Altezza h", "Spessore verticale ta", "Spessore orizzontale tb"},
         {60, 60, 25, 25}},
        {FormaModello::C, "a C (U)", {"Larghezza b", "Altezza h", "Spessore anima tw", "Spessore ali tf"},
         {60, 80, 25, 20}},
        {FormaModello::DoppiaT, "a doppia T", {"Larghezza ali b", "Altezza h", "Spessore anima tw", "Spessore ali tf"},
         {60, 100, 25, 20}},
        {FormaModello::Cassone, "a cassone",
         {"Larghezza b", "Altezza h", "Spessore pareti laterali t", "Spessore solette tf"}, {200, 150, 30, 30}},
        {FormaModello::Circolare, "Circolare", {"Diametro D"}, {50}},
        {FormaModello::CircolareCava, "Circolare cava", {"Diametro esterno D", "Diametro interno Di"}, {120, 80}},
        {FormaModello::Parete, "Parete con pilastri",
         {"Lunghezza L", "Spessore parete t", "Lato pilastri bc", "Spessore pilastri hc"}, {400, 25, 50, 50}},
    };
    return f;
}

const Forma& DiForma(FormaModello f) {
    for (const Forma& x : Forme())
        if (x.forma == f) return x;
    // A shape without a row falls back to the first one, so the reference returned is valid for
    // any value.
    return Forme().front();
}

bool Circolare(FormaModello f) { return f == FormaModello::Circolare || f == FormaModello::CircolareCava; }
// The shapes whose holes can carry bars of their own; for the others the request for bars around
// holes is dropped.
bool ConForo(FormaModello f) { return f == FormaModello::Cassone || f == FormaModello::CircolareCava; }

FormaModello FormaScelta(const ComboBox& c) {
    // With nothing selected the index is -1, which clamps to 0, the rectangle.
    const int i = std::clamp(c.ItemIndex, 0, static_cast<int>(Forme().size()) - 1);
    return Forme()[static_cast<std::size_t>(i)].forma;
}

// For the circular shapes the list's index is ignored. For the others 1 is the spacing, and
// anything else, -1 included, the count per side.
DisposizioneBarre DisposizioneScelta(FormaModello f, const ComboBox& c) {
    if (f == FormaModello::Circolare || f == FormaModello::CircolareCava) return DisposizioneBarre::Anello;
    return c.ItemIndex == 1 ? DisposizioneBarre::Passo : DisposizioneBarre::PerLato;
}

const char* CampoBarre(DisposizioneBarre d) {
    switch (d) {
        case DisposizioneBarre::PerLato: return "Barre per lato";
        case DisposizioneBarre::Passo: return "Passo massimo";
        case DisposizioneBarre::Anello: return "Barre sull'anello";
    }
    return "";
}

// The order is fixed by DisposizioneScelta and Mostra: 0 is the count per side, 1 the spacing.
const std::vector<std::string>& VociPoligono() {
    static const std::vector<std::string> v{"Barre per lato", "Passo massimo"};
    return v;
}
const std::vector<std::string>& VociCerchio() {
    static const std::vector<std::string> v{"Barre sull'anello"};
    return v;
}

// Being noreturn lets the reading lambda in Dati end its catch block without returning a value.
[[noreturn]] void Rifiuta(const std::string& campo, const std::string& perche) {
    throw ErroreCalcolo(campo + ": " + perche);
}

// n bars per side, the corners included: the corners at the cover as the generator places them,
// then evenly between.
std::vector<Barra> PerLato(const std::vector<PuntoCm>& poligono, double c, int n, double diametro, bool dentro) {
    // Spacing 0 is used to get the corner bars alone; the loop below takes them as consecutive
    // corners and closes the outline with the modulo.
    const std::vector<Barra> angoli = sezione::BarreLati(poligono, c, 0, diametro, dentro);
    std::vector<Barra> v;
    for (std::size_t i = 0; i < angoli.size(); ++i) {
        const Barra& a = angoli[i];
        const Barra& b = angoli[(i + 1) % angoli.size()];
        // Stops before the far corner, which the next side places as its first bar, so no corner
        // is doubled. With n = 3 a side gets f = 0 and 0.5, and a rectangle 4 * 2 = 8 bars. Below
        // n = 2 the loop would place nothing.
        for (int k = 0; k + 1 < n; ++k) {
            const double f = static_cast<double>(k) / (n - 1);
            v.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.area});
        }
    }
    return v;
}

// Places the bars along one contour. CostruisciModello passes dentro as true for the outer outline
// and false for a hole, since the bars lie on opposite sides of the two lines.
std::vector<Barra> Lungo(const Contorno& k, const DatiModello& d, bool dentro) {
    const int n = static_cast<int>(d.barre);
    if (!k.EPoligono()) return sezione::BarreLatiCerchio(k, d.copriferro, n, d.diametro, dentro);
    // For this layout d.barre is a length, so it is passed whole: 12.5 must not become the 12 held
    // in n.
    if (d.disposizione == DisposizioneBarre::Passo)
        return sezione::BarreLati(k.vertici, d.copriferro, d.barre, d.diametro, dentro);
    return PerLato(k.vertici, d.copriferro, n, d.diametro, dentro);
}

}  // namespace

const std::vector<std::string>& FormeModello() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> n;
        for (const Forma& f : Forme()) n.push_back(f.nome);
        return n;
    }();
    return v;
}

std::vector<std::string> DimensioniModello(FormaModello f) {
    std::vector<std::string> v;
    for (const char* c : DiForma(f).campi) v.push_back(std::string(c) + " [cm]:");
    return v;
}

DatiModello ModelloPredefinito(FormaModello f) {
    DatiModello d;
    d.forma = f;
    d.dimensioni = DiForma(f).predefinite;
    // A circular shape must leave the default layout here, because CostruisciModello accepts it
    // with a ring only.
    if (Circolare(f)) {
        d.disposizione = DisposizioneBarre::Anello;
        d.barre = f == FormaModello::Circolare ? 10 : 16;
    }
    return d;
}

// Checks and builds in stages: the number and range of the sizes, whether the parts fit together,
// the bars' count or spacing, the cover, the diameter. The first failure throws, so a caller gets
// either a complete section or an exception. The separators serve only to write numbers in the
// messages.
sezione::Sezione CostruisciModello(const DatiModello& d, const Separatori& sep) {
    const Forma& f = DiForma(d.forma);
    // Guards the fixed indexes into m used by the cases below.
    if (d.dimensioni.size() != f.campi.size()) throw ErroreCalcolo("Forma \"" + std::string(f.nome) + "\": vuole " +
                                                                   std::to_string(f.campi.size()) + " dimensioni");
    for (std::size_t i = 0; i < f.campi.size(); ++i) {
        // Written as a negated comparison so that NaN is refused too; testing for <= 0 would let
        // it through.
        if (!(d.dimensioni[i] > 0)) Rifiuta(f.campi[i], "deve essere maggiore di zero");
        if (!(d.dimensioni[i] <= DimensioneMassima))
            Rifiuta(f.campi[i], "non può superare " + FormaRaggruppata(DimensioneMassima, 15, 0, sep) + " cm");
    }
    const std::vector<double>& m = d.dimensioni;
    // Whether the parts fit, and the thinnest part the bars must sit in at their cover.
    std::vector<double> spessori;
    Regione r;
    switch (d.forma) {
        case FormaModello::Rettangolare:
            r = sezione::Rettangolo(m[0], m[1]);
            spessori = {m[0], m[1]};
            break;
        case FormaModello::T:
        case FormaModello::TRovescia:
            // Equality is allowed: a web as wide as the flange simply gives a rectangle.
            if (m[2] > m[0]) Rifiuta(f.campi[2], "non può superare la larghezza dell'ala b");
            r = d.forma == FormaModello::T ? sezione::SezioneT(m[0], m[1], m[2], m[3])
                                           : sezione::SezioneTRovescia(m[0], m[1], m[2], m[3]);
            spessori = {m[1], m[2]};
            break;
        case FormaModello::L:
            // Strict, unlike the T: a vertical part as wide as b would leave nothing of the L's
            // horizontal arm.
            if (!(m[2] < m[0])) Rifiuta(f.campi[2], "deve essere minore della larghezza b");
            if (!(m[3] < m[1])) Rifiuta(f.campi[3], "deve essere minore dell'altezza h");
            r = sezione::SezioneL(m[0], m[1], m[2], m[3]);
            spessori = {m[2], m[3]};
            break;
        case FormaModello::C:
        case FormaModello::DoppiaT:
            // The C needs a web narrower than b, or its flanges would not project; the double T
            // also accepts a web equal to b.
            if (d.forma == FormaModello::C ? !(m[2] < m[0]) : m[2] > m[0])
                Rifiuta(f.campi[2], d.forma == FormaModello::C ? "deve essere minore della larghezza b"
                                                                : "non può superare la larghezza delle ali b");
            // Two flanges must leave some web between them: with h = 100, tf = 50 is refused
            // because they would meet.
            if (!(2 * m[3] < m[1])) Rifiuta(f.campi[3], "deve essere minore di metà dell'altezza h");
            r = d.forma == FormaModello::C ? sezione::SezioneC(m[0], m[1], m[2], m[3])
                                           : sezione::DoppiaT(m[0], m[1], m[2], m[3]);
            spessori = {m[2], m[3]};
            break;
        case FormaModello::Cassone:
            // The two side walls must leave a hole between them, and the slabs likewise in height:
            // with b = 200, t must be below 100.
            if (!(2 * m[2] < m[0])) Rifiuta(f.campi[2], "deve essere minore di metà della larghezza b");
            if (!(2 * m[3] < m[1])) Rifiuta(f.campi[3], "deve essere minore di metà dell'altezza h");
            r = sezione::Cassone(m[0], m[1], m[2], m[3]);
            spessori = {m[2], m[3]};
            break;
        case FormaModello::Circolare:
            r = sezione::CerchioPieno(m[0]);
            spessori = {m[0]};
            break;
        case FormaModello::CircolareCava:
            if (!(m[1] < m[0])) Rifiuta(f.campi[1], "deve essere minore del diametro esterno D");
            r = sezione::CoronaCircolare(m[0], m[1]);
            // The wall of the ring: diameters 120 and 80 give (120 - 80) / 2 = 20.
            spessori = {(m[0] - m[1]) / 2};
            break;
        case FormaModello::Parete:
            if (!(2 * m[2] < m[0])) Rifiuta(f.campi[2], "deve essere minore di metà della lunghezza L");
            // Pillars as thick as the wall are accepted; thinner ones are not.
            if (m[3] < m[1]) Rifiuta(f.campi[3], "non può essere minore dello spessore della parete t");
            r = sezione::PareteConPilastri(m[0], m[1], m[2], m[3]);
            spessori = {m[1], m[2], m[3]};
            break;
    }

    // The bars: their count or spacing, the cover within the thinnest part (half of it with bars on
    // both faces of a wall), the bar within the cover.
    const bool fori = d.barreFori && ConForo(d.forma);
    const char* campo = CampoBarre(d.disposizione);
    const bool cerchio = !r.contorno.EPoligono();
    // The layout and the outline must agree on being circular. Lungo picks the ring from the
    // outline without looking at the layout, so a mismatch in data that does not come from the
    // dialog has to be stopped here.
    if (cerchio != (d.disposizione == DisposizioneBarre::Anello))
        Rifiuta("Disposizione", cerchio ? "una sezione circolare ha le barre sull'anello"
                                        : "le barre sull'anello sono solo delle sezioni circolari");
    double lati = 0;  // the outline's length, for the spacing's count
    for (std::size_t i = 0; i < r.contorno.vertici.size(); ++i) {
        const PuntoCm a = r.contorno.vertici[i], b = r.contorno.vertici[(i + 1) % r.contorno.vertici.size()];
        lati += std::hypot(b.x - a.x, b.y - a.y);
    }
    // With bars around the hole too, the estimate counts the outer outline twice. The hole lies
    // inside it and is shorter, so this errs on the high side.
    const double giri = fori ? 2 : 1;
    switch (d.disposizione) {
        case DisposizioneBarre::PerLato:
            // The range keeps the later conversion to int well defined, and the comparison with
            // floor refuses a fraction such as 2.5.
            if (!(d.barre >= 2 && d.barre <= 100) || d.barre != std::floor(d.barre))
                Rifiuta(campo, "deve essere un numero intero da 2 a 100");
            break;
        case DisposizioneBarre::Passo:
            if (!(d.barre > 0)) Rifiuta(campo, "deve essere maggiore di zero");
            // Estimates length / spacing plus one bar per vertex, to allow for rounding on the
            // sides. A 30 x 50 rectangle at 15 cm gives 160 / 15 + 4, about 14.7. Testing before
            // generating keeps a tiny spacing from asking for an enormous list.
            if (!(giri * (lati / d.barre + static_cast<double>(r.contorno.vertici.size())) <= BarreMassime))
                Rifiuta(campo, "darebbe più di " + FormaRaggruppata(BarreMassime, 15, 0, sep) + " barre");
            break;
        case DisposizioneBarre::Anello:
            if (!(d.barre >= 1 && d.barre <= 1000) || d.barre != std::floor(d.barre))
                Rifiuta(campo, "deve essere un numero intero da 1 a 1000");
            break;
    }
    const double sottile = *std::min_element(spessori.begin(), spessori.end());
    // Bars from both faces of the thinnest part meet at its middle; a ring alone in a hollow
    // circle's wall needs only the wall.
    const bool anelloSolo = d.forma == FormaModello::CircolareCava && !fori;
    // A 30 x 50 rectangle allows a cover below 15. A hollow circle with a wall of 20 allows one
    // below 20 with a single ring, below 10 with a ring on both faces.
    const double spazio = anelloSolo ? sottile : sottile / 2;
    if (!(d.copriferro > 0)) Rifiuta("Copriferro c", "deve essere maggiore di zero");
    if (!(d.copriferro < spazio))
        Rifiuta("Copriferro c", "deve essere minore di " + FormaGenerale(spazio, sep) +
                                    (anelloSolo ? " cm, lo spessore della corona" : " cm, metà della parte più sottile"));
    if (!(d.diametro > 0)) Rifiuta("Diametro \u00d8", "deve essere maggiore di zero");
    // Dividing by 20 both halves the diameter and turns millimetres into centimetres: a 16 mm bar
    // has a radius of 0.8 cm, so the cover must be more than that.
    if (!(d.diametro / 20 < d.copriferro))
        Rifiuta("Diametro \u00d8", "la barra non sta nel copriferro (\u00d8/2 deve essere minore di c)");

    // The outline's bars come first in the section, followed by those of the holes.
    sezione::Sezione s{{r}, Lungo(r.contorno, d, true)};
    if (fori)
        for (const Contorno& h : r.fori) {
            const std::vector<Barra> b = Lungo(h, d, false);
            s.barre.insert(s.barre.end(), b.begin(), b.end());
        }
    // What the calculation will ask of it.
    sezione::Prepara(s, true);
    return s;
}

TForm_ModelloSezione::TForm_ModelloSezione(Dialoghi& d, const Separatori& s)
    : dialoghi(d), sep(s), confermati_(ModelloPredefinito(FormaModello::Rettangolare)) {
    // The list must be filled before Mostra, which selects an entry in it.
    ComboBox_Forma.Riempi(FormeModello(), 0);
    Mostra(confermati_);
    // Gives the form a section before any OK. This call is outside a try block, so the rectangle's
    // defaults must pass the checks.
    sezione_ = CostruisciModello(confermati_, sep);
}

// Adapts captions and enabled state to a shape. It empties the fields the shape does not use but
// leaves the texts of the others, which Mostra then writes.
void TForm_ModelloSezione::Campi(FormaModello f) {
    const std::vector<std::string> c = DimensioniModello(f);
    Label* etichette[4] = {&Label_Dim1, &Label_Dim2, &Label_Dim3, &Label_Dim4};
    Edit* campi[4] = {&Edit_Dim1, &Edit_Dim2, &Edit_Dim3, &Edit_Dim4};
    for (std::size_t i = 0; i < 4; ++i) {
        const bool usato = i < c.size();
        etichette[i]->Caption = usato ? c[i] : "";
        campi[i]->Enabled = usato;
        if (!usato) campi[i]->Text.clear();
    }
    CheckBox_BarreFori.Enabled = ConForo(f);
    // A shape without holes disables the box, so a tick left from the previous shape could no
    // longer be removed by the user.
    if (!ConForo(f)) CheckBox_BarreFori.Checked = false;
}

// Writes a whole set of data into the controls and redraws. It does not touch the confirmed data,
// so it serves both to restore it and to propose a new shape.
void TForm_ModelloSezione::Mostra(const DatiModello& d) {
    const auto& forme = Forme();
    const auto it = std::find_if(forme.begin(), forme.end(), [&](const Forma& f) { return f.forma == d.forma; });
    ComboBox_Forma.Seleziona(static_cast<int>(it - forme.begin()));
    Campi(d.forma);
    Edit* campi[4] = {&Edit_Dim1, &Edit_Dim2, &Edit_Dim3, &Edit_Dim4};
    for (std::size_t i = 0; i < 4 && i < d.dimensioni.size(); ++i) campi[i]->Text = FormaGenerale(d.dimensioni[i], sep);
    if (Circolare(d.forma)) {
        // The entries are replaced along with the selection, because circular and polygonal shapes
        // offer different layouts and index 0 means a ring here.
        ComboBox_Disposizione.Riempi(VociCerchio(), 0);
    } else {
        ComboBox_Disposizione.Riempi(VociPoligono(), d.disposizione == DisposizioneBarre::Passo ? 1 : 0);
    }
    Label_NumeroBarre.Caption = std::string(CampoBarre(d.disposizione)) +
                                (d.disposizione == DisposizioneBarre::Passo ? " [cm]:" : ":");
    Edit_NumeroBarre.Text = FormaGenerale(d.barre, sep);
    Edit_Copriferro.Text = FormaGenerale(d.copriferro, sep);
    Edit_Diametro.Text = FormaGenerale(d.diametro, sep);
    CheckBox_BarreFori.Checked = d.barreFori && ConForo(d.forma);
    // Comes last because drawing reads the fields back through Dati; earlier it would mix old and
    // new texts.
    Disegna();
}

// Reads the controls without judging the values, which is left to CostruisciModello. It throws at
// the first field that is not a number.
DatiModello TForm_ModelloSezione::Dati() const {
    DatiModello d;
    const Forma& f = DiForma(FormaScelta(ComboBox_Forma));
    d.forma = f.forma;
    // Turns a conversion error into an ErroreCalcolo naming the field, so the preview and OK have
    // one kind of error to catch.
    const auto leggi = [&](const Edit& e, const std::string& campo) {
        try {
            return LeggiNumero(e.Text, sep);
        } catch (const ErroreConversione&) {
            Rifiuta(campo, "\"" + e.Text + "\" non è un numero");
        }
    };
    const Edit* campi[4] = {&Edit_Dim1, &Edit_Dim2, &Edit_Dim3, &Edit_Dim4};
    // Stops at the number of fields the shape has; the unused edits are empty and would not read.
    for (std::size_t k = 0; k < f.campi.size(); ++k) d.dimensioni.push_back(leggi(*campi[k], f.campi[k]));
    // The layout must be known before the next field is read, since its name in a message depends
    // on it.
    d.disposizione = DisposizioneScelta(f.forma, ComboBox_Disposizione);
    d.barre = leggi(Edit_NumeroBarre, CampoBarre(d.disposizione));
    d.copriferro = leggi(Edit_Copriferro, "Copriferro c");
    d.diametro = leggi(Edit_Diametro, "Diametro \u00d8");
    d.barreFori = CheckBox_BarreFori.Checked && ConForo(f.forma);
    return d;
}

void TForm_ModelloSezione::Disegna() {
    try {
        // Works from the texts on screen, not from the confirmed data. The section is built before
        // the drawing function is entered, so refused input draws no part of it.
        DisegnaSezioneGenerica(anteprima_, CostruisciModello(Dati(), sep), nullptr, nullptr, sep);
        Label_Messaggio.Caption.clear();
    } catch (const ErroreCalcolo& e) {
        // Puts the background in place of the last good drawing, which would no longer match the
        // fields.
        grafico::Sfondo(anteprima_);
        Label_Messaggio.Caption = e.what();
    }
}

void TForm_ModelloSezione::FormCreate() { Mostra(confermati_); }

void TForm_ModelloSezione::ComboBox_FormaChange() {
    const FormaModello f = FormaScelta(ComboBox_Forma);
    // The new shape's own sizes; the bars' cover and diameter kept, their count its own.
    DatiModello d = ModelloPredefinito(f);
    Campi(f);
    // Takes over the cover and diameter already typed. A text that does not read is passed over
    // silently, and the new shape's default stays for that field.
    for (const auto& [e, v] : {std::pair{&Edit_Copriferro, &d.copriferro}, std::pair{&Edit_Diametro, &d.diametro}}) {
        try {
            *v = LeggiNumero(e->Text, sep);
        } catch (const ErroreConversione&) {
        }
    }
    // Going from the rectangle to the hollow circle, for example, shows 120 and 80 with 16 bars on
    // the ring.
    Mostra(d);
}

// Changes the caption and the number only; sizes, cover and diameter keep their texts.
void TForm_ModelloSezione::ComboBox_DisposizioneChange() {
    const DisposizioneBarre d = DisposizioneScelta(FormaScelta(ComboBox_Forma), ComboBox_Disposizione);
    Label_NumeroBarre.Caption = std::string(CampoBarre(d)) + (d == DisposizioneBarre::Passo ? " [cm]:" : ":");
    // A count and a spacing are different things: each layout proposes its own.
    Edit_NumeroBarre.Text = FormaGenerale(d == DisposizioneBarre::Passo ? 15.0 : 3.0, sep);
    Disegna();
}

// Shared by the size and bar edits and the box for bars around holes, which the table binds to it.
void TForm_ModelloSezione::CampoChange() { Disegna(); }

bool TForm_ModelloSezione::BitBtn_OkClick() {
    try {
        const DatiModello d = Dati();
        // Built before confermati_ is assigned: if reading or building throws, the section and
        // data confirmed earlier both stay as they were.
        sezione_ = CostruisciModello(d, sep);
        confermati_ = d;
    } catch (const ErroreCalcolo& e) {
        dialoghi->Avviso(e.what());
        return false;
    }
    Confermato = true;
    return true;
}

// Puts the confirmed data back in the fields and leaves Confermato and the section alone.
void TForm_ModelloSezione::BitBtn_AbortClick() { Mostra(confermati_); }

// After an OK the confirmed data is already the new one, so this just rewrites it; on any other
// closing it drops the unconfirmed texts.
void TForm_ModelloSezione::FormClose() { Mostra(confermati_); }

namespace {

// Lists the controls with their parent, place and handler. Places count from the parent's corner:
// the first label of both groups stands at {11, 22}, though the groups start at different heights.
Tabella<TForm_ModelloSezione> CreaTabella() {
    using F = TForm_ModelloSezione;
    using R = RigaControllo<F>;
    const char* w = "Form_ModelloSezione";
    const char* g = "GroupBox_Forma";
    const char* a = "GroupBox_Barre";
    auto gruppo = [](const char* nome, const char* padre, Label F::*m, Posto p) -> R {
        return {{.nome = nome, .genere = Genere::Gruppo, .padre = padre, .posto = p}, m};
    };
    auto etichetta = [](const char* nome, const char* padre, Label F::*m, Posto p,
                        Aspetto aspetto = Aspetto::Normale) -> R {
        return {{.nome = nome, .genere = Genere::Etichetta, .padre = padre, .posto = p, .aspetto = aspetto}, m};
    };
    // Every edit made here gets CampoChange, so a new field refreshes the preview without further
    // wiring.
    auto campo = [](const char* nome, const char* padre, Edit F::*m, Posto p) -> R {
        return {{.nome = nome, .genere = Genere::Campo, .padre = padre, .posto = p}, m, &F::CampoChange};
    };
    // The handler is a parameter because the two lists react differently: a new shape reloads the
    // fields, a new layout changes only the bars' number and its caption.
    auto elenco = [](const char* nome, const char* padre, ComboBox F::*m, Posto p, void (F::*h)()) -> R {
        return {{.nome = nome, .genere = Genere::Elenco, .padre = padre, .posto = p}, m, h};
    };
    auto pulsante = [](const char* nome, Button F::*m, Posto p, Ruolo ruolo) -> R {
        return {{.nome = nome, .genere = Genere::Pulsante, .padre = "Form_ModelloSezione", .posto = p, .ruolo = ruolo},
                m};
    };
    return {
        gruppo(g, w, &F::GroupBox_Forma, {8, 8, 290, 162}),
        etichetta("Label_Forma", g, &F::Label_Forma, {11, 22, 130, 21}),
        elenco("ComboBox_Forma", g, &F::ComboBox_Forma, {146, 22, 134, 21}, &F::ComboBox_FormaChange),
        etichetta("Label_Dim1", g, &F::Label_Dim1, {11, 50, 190, 21}),
        campo("Edit_Dim1", g, &F::Edit_Dim1, {206, 50, 74, 21}),
        etichetta("Label_Dim2", g, &F::Label_Dim2, {11, 77, 190, 21}),
        campo("Edit_Dim2", g, &F::Edit_Dim2, {206, 77, 74, 21}),
        etichetta("Label_Dim3", g, &F::Label_Dim3, {11, 104, 190, 21}),
        campo("Edit_Dim3", g, &F::Edit_Dim3, {206, 104, 74, 21}),
        etichetta("Label_Dim4", g, &F::Label_Dim4, {11, 131, 190, 21}),
        campo("Edit_Dim4", g, &F::Edit_Dim4, {206, 131, 74, 21}),
        gruppo(a, w, &F::GroupBox_Barre, {8, 176, 290, 156}),
        etichetta("Label_Disposizione", a, &F::Label_Disposizione, {11, 22, 130, 21}),
        elenco("ComboBox_Disposizione", a, &F::ComboBox_Disposizione, {146, 22, 134, 21},
               &F::ComboBox_DisposizioneChange),
        etichetta("Label_NumeroBarre", a, &F::Label_NumeroBarre, {11, 50, 190, 21}),
        campo("Edit_NumeroBarre", a, &F::Edit_NumeroBarre, {206, 50, 74, 21}),
        etichetta("Label_Copriferro", a, &F::Label_Copriferro, {11, 77, 190, 21}),
        campo("Edit_Copriferro", a, &F::Edit_Copriferro, {206, 77, 74, 21}),
        etichetta("Label_Diametro", a, &F::Label_Diametro, {11, 104, 190, 21}),
        campo("Edit_Diametro", a, &F::Edit_Diametro, {206, 104, 74, 21}),
        {{.nome = "CheckBox_BarreFori", .genere = Genere::Casella, .padre = a, .posto = {11, 131, 269, 17}},
         &F::CheckBox_BarreFori,
         &F::CampoChange},
        {{.nome = "PaintBox_Anteprima",
          .genere = Genere::Disegno,
          .padre = w,
          .posto = {306, 14, F::LarghezzaAnteprima, F::AltezzaAnteprima}},
         {}},
        etichetta("Label_Messaggio", w, &F::Label_Messaggio, {306, 260, 240, 40}, Aspetto::Righe),
        pulsante("BitBtn_Abort", &F::BitBtn_Abort, {372, 307, 81, 25}, Ruolo::Annulla),
        pulsante("BitBtn_Ok", &F::BitBtn_Ok, {465, 307, 81, 25}, Ruolo::Conferma),
    };
}

}  // namespace

const Tabella<TForm_ModelloSezione>& TabellaModelloSezione() {
    // Built at the first call and then shared; it holds pointers to members rather than to a
    // particular dialog, so one table serves every instance.
    static const Tabella<TForm_ModelloSezione> t = CreaTabella();
    return t;
}

}  // namespace velmor
