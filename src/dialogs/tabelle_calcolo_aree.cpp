// The calculators' controls: rows of "count Ø diameter + count Ø diameter = area", the buttons and
// the status line under them.
#include "dialogs/tabelle_calcolo_aree.h"

#include <array>

namespace velmor {

namespace {

// Every control of a bar row names this group as parent, and Crea gives the group's own row the
// same constant, so the two names agree.
constexpr const char* Gruppo = "GroupBox_CalcolaAreaArmLong";

// Rows for a calculator M, which must have the Sup and Inf members under the names used below. The
// rows hold pointers to members, not controls, so one table can serve whichever window object it
// is applied to.
template <class M>
struct Righe {
    using R = RigaControllo<M>;
    using Gestore = void (M::*)();

    // One row: its title, its separators (under the boxes, so made first), the four boxes that take
    // typing and the area. The first box may sit lower than the others.
    struct Riga {
        // The control's name; the words shown in it are in testo.
        const char* titolo;
        Label M::*l;
        std::array<const char*, 4> nomi;
        std::array<ComboBox M::*, 4> box;
        // The four arrays go by the same index: first count, first diameter, second count, second
        // diameter. The boxes share one type and the handlers another, so the compiler accepts two
        // swapped entries.
        std::array<Gestore, 4> gestori;
        const char* area;
        Edit M::*a;
        const char* simboli;
        Label M::*s;
        const char* testo;                    // the title as the window is made
        std::array<const char*, 4> iniziali;  // the boxes' texts as the window is made
        const char* chiave;                   // the case file's key of the row's four numbers
        int postoNelCaso;
    };

    // Appends seven rows: title, separators, four boxes, area. PerOgniRigaDiBarre starts from the
    // title and takes the next four combo boxes, so the title must stay ahead of its boxes and the
    // boxes in this order.
    static void Aggiungi(Tabella<M>& t, const Riga& r, int yTitolo, int y, int yPrimo) {
        // The title carries the key and the place for all four numbers; the boxes have none of
        // their own. ValoreChiave::Barre is the mark by which PerOgniRigaDiBarre finds the row.
        t.push_back({{.nome = r.titolo,
                      .genere = Genere::Etichetta,
                      .padre = Gruppo,
                      .posto = {8, yTitolo, 290, 15},
                      .chiave = r.chiave,
                      .postoNelCaso = r.postoNelCaso,
                      .valore = ValoreChiave::Barre,
                      .predefinito = Label(r.testo)},
                     r.l});
        // One label runs behind the whole row, and its symbols show in the gaps between the boxes.
        // At 13 high and 4 down, it is centred on boxes 21 high (4 + 13 + 4).
        t.push_back({{.nome = r.simboli,
                      .genere = Genere::Etichetta,
                      .padre = Gruppo,
                      .posto = {51, y + 4, 251, 13},
                      .aspetto = Aspetto::Propria,
                      .predefinito = Label(SimboliRigaAree)},
                     r.s});
        // Counts, then diameters: the first count from 1, the second from 0.
        const std::vector<std::string> voci[4] = {VociPrimoNumero(), VociDiametri(), VociSecondoNumero(),
                                                  VociDiametri()};
        // With boxes 40 wide these leave gaps at 48-63, 103-126 and 166-181, then 221-238 before
        // the area. Moving a box means checking SimboliRigaAree against the gaps.
        constexpr int xs[4] = {8, 63, 126, 181};
        for (std::size_t i = 0; i < 4; ++i)
            t.push_back({{.nome = r.nomi[i],
                          .genere = Genere::Elenco,
                          .padre = Gruppo,
                          .posto = {xs[i], i == 0 ? yPrimo : y, 40, 21},
                          .digitabile = true,
                          .predefinito = BoxConTesto(voci[i], r.iniziali[i])},
                         r.box[i],
                         r.gestori[i]});
        t.push_back({{.nome = r.area, .genere = Genere::Campo, .padre = Gruppo, .posto = {238, y, 40, 21}}, r.a});
    }

    // numero is the first count's starting text, not an index in its list: "2" in the double
    // calculator, "0" in the circular one, where these bars are additional. The other three boxes
    // start alike in both.
    static Riga Superiore(const char* testo, const char* numero, const char* chiave, int posto) {
        return {"Label_ArmSuperiore",
                &M::Label_ArmSuperiore,
                {"ComboBox_NumPrimoDiamSup", "ComboBox_PrimoDiamSup", "ComboBox_NumSecondoDiamSup",
                 "ComboBox_SecondoDiamSup"},
                {&M::ComboBox_NumPrimoDiamSup, &M::ComboBox_PrimoDiamSup, &M::ComboBox_NumSecondoDiamSup,
                 &M::ComboBox_SecondoDiamSup},
                {&M::ComboBox_NumPrimoDiamSupChange, &M::ComboBox_PrimoDiamSupChange,
                 &M::ComboBox_NumSecondoDiamSupChange, &M::ComboBox_SecondoDiamSupChange},
                "Edit_AreaArmLongSup",
                &M::Edit_AreaArmLongSup,
                "Label_SimboliSup",
                &M::Label_SimboliSup,
                testo,
                {numero, "12", "0", "12"},
                chiave,
                posto};
    }

    // Differs from Superiore only in the Inf members, names and handlers; a change to the row's
    // shape has to be made in both.
    static Riga Inferiore(const char* testo, const char* numero, const char* chiave, int posto) {
        return {"Label_ArmInferiore",
                &M::Label_ArmInferiore,
                {"ComboBox_NumPrimoDiamInf", "ComboBox_PrimoDiamInf", "ComboBox_NumSecondoDiamInf",
                 "ComboBox_SecondoDiamInf"},
                {&M::ComboBox_NumPrimoDiamInf, &M::ComboBox_PrimoDiamInf, &M::ComboBox_NumSecondoDiamInf,
                 &M::ComboBox_SecondoDiamInf},
                {&M::ComboBox_NumPrimoDiamInfChange, &M::ComboBox_PrimoDiamInfChange,
                 &M::ComboBox_NumSecondoDiamInfChange, &M::ComboBox_SecondoDiamInfChange},
                "Edit_AreaArmLongInf",
                &M::Edit_AreaArmLongInf,
                "Label_SimboliInf",
                &M::Label_SimboliInf,
                testo,
                {numero, "12", "0", "12"},
                chiave,
                posto};
    }

    // The frame, then the rows, then Abort, OK and the status line of two lines under them.
    static Tabella<M> Crea(const char* finestra, int yPulsanti, std::initializer_list<std::array<int, 3>> posti,
                           std::initializer_list<Riga> righe) {
        Tabella<M> t;
        // The frame starts at 3 and is yPulsanti - 9 high, so it ends 6 above the buttons: with
        // yPulsanti 122, it is 113 high and ends at 116.
        t.push_back({{.nome = Gruppo, .genere = Genere::Gruppo, .padre = finestra, .posto = {3, 3, 308, yPulsanti - 9}},
                     &M::GroupBox_CalcolaAreaArmLong});
        // back() is the frame's row only until the next push, so the caption is set here.
        t.back().predefinito = Label("Calcolo area armature longitudinali");
        // posti and righe advance together, each trio being title's y, boxes' y and first box's y.
        // Only righe is tested for its end, so posti needs at least as many entries.
        auto p = posti.begin();
        for (const Riga& r : righe) {
            Aggiungi(t, r, (*p)[0], (*p)[1], (*p)[2]);
            ++p;
        }
        t.push_back({{.nome = "BitBtn_Abort",
                      .genere = Genere::Pulsante,
                      .padre = finestra,
                      .posto = {68, yPulsanti, 81, 25},
                      .accesso = 'A',
                      .ruolo = Ruolo::Annulla,
                      .predefinito = Button("Abort")},
                     &M::BitBtn_Abort});
        t.push_back({{.nome = "BitBtn_Ok",
                      .genere = Genere::Pulsante,
                      .padre = finestra,
                      .posto = {155, yPulsanti, 81, 25},
                      .accesso = 'O',
                      .ruolo = Ruolo::Conferma,
                      .predefinito = Button("OK")},
                     &M::BitBtn_Ok});
        // Four below the buttons, which are 25 high: with yPulsanti 122 they end at 147 and the
        // status line takes 151 to 179.
        t.push_back({{.nome = "StatusBar",
                      .genere = Genere::Etichetta,
                      .padre = finestra,
                      .posto = {6, yPulsanti + 29, 302, 28},
                      .aspetto = Aspetto::Righe},
                     &M::StatusBar});
        return t;
    }
};

}  // namespace

const Tabella<TForm_CalcoloAreaArmLongDoppia>& TabellaCalcoloAreaDoppia() {
    using T = Righe<TForm_CalcoloAreaArmLongDoppia>;
    // Built on the first call and shared by later ones; it may keep bare const char* because the
    // names, keys and texts are literals.
    static const Tabella<TForm_CalcoloAreaArmLongDoppia> t =
        T::Crea("Form_CalcoloAreaArmLongDoppia", 122, {{20, 37, 37}, {66, 83, 83}},
                {T::Superiore("Armatura superiore:", "2", "BarreSup", 54),
                 T::Inferiore("Armatura inferiore:", "2", "BarreInf", 55)});
    return t;
}

const Tabella<TForm_CalcoloAreaArmLong>& TabellaCalcoloAreaCircolare() {
    using M = TForm_CalcoloAreaArmLong;
    using T = Righe<M>;
    // Written out because this window's third row has members without the Sup or Inf ending that
    // the two helpers expect. Its first count starts at 6.
    const T::Riga circolare{"Label_ArmCirc",
                            &M::Label_ArmCirc,
                            {"ComboBox_NumPrimoDiam", "ComboBox_PrimoDiam", "ComboBox_NumSecondoDiam",
                             "ComboBox_SecondoDiam"},
                            {&M::ComboBox_NumPrimoDiam, &M::ComboBox_PrimoDiam, &M::ComboBox_NumSecondoDiam,
                             &M::ComboBox_SecondoDiam},
                            {&M::ComboBox_NumPrimoDiamChange, &M::ComboBox_PrimoDiamChange,
                             &M::ComboBox_NumSecondoDiamChange, &M::ComboBox_SecondoDiamChange},
                            "Edit_AreaArmLong",
                            &M::Edit_AreaArmLong,
                            "Label_SimboliCirc",
                            &M::Label_SimboliCirc,
                            "Armatura circonferenziale unif. diffusa:",
                            {"6", "12", "0", "12"},
                            "BarreCircolare",
                            58};
    // The second trio puts the lower row's first count at 85, two below its other boxes at 83; the
    // rows at 37 and 139 are level. The circular row comes last here and in its place in the case,
    // 58 after 56 and 57.
    static const Tabella<M> t = T::Crea("Form_CalcoloAreaArmLong", 179, {{20, 37, 37}, {66, 83, 85}, {120, 139, 139}},
                                        {T::Superiore("Armatura aggiuntiva superiore:", "0", "BarreSupCircolare", 56),
                                         T::Inferiore("Armatura aggiuntiva inferiore:", "0", "BarreInfCircolare", 57),
                                         circolare});
    return t;
}

}  // namespace velmor
