// The main window's controls, one row each, in their tab order. The first tab's controls keep their
// places right of the drawing, which takes the room the window gains.
#include "app/tabella_form_main.h"

#include "core/materiali/materiali.h"
#include "core/stato/didascalie.h"

#include <string_view>
#include <utility>

namespace velmor {

namespace {

using F = TFormMain;
using R = RigaControllo<F>;
using Gestore = void (F::*)();

// Parent of the groups and of the controls that lie directly on the first tab. It has to match the
// name given to that page in Crea, since rows find their parent by name.
constexpr const char* TA = "TabSheet_SchedaTA";
// A part of the first tab beside the drawing: it moves with the window's right edge.
constexpr unsigned ADestra = AncoraDestra | AncoraAlto;

// A page has no parent and no place of its own here: its row carries just a name, a title and the
// member that holds them.
R Pagina(const char* nome, Label F::*m, const char* titolo) {
    return {{.nome = nome, .genere = Genere::Pagina, .predefinito = Label(titolo)}, m};
}

R Gruppo(const char* nome, Label F::*m, const char* titolo, Posto p, char accesso = 0) {
    // p is a copy, so its anchors can be set here. They replace whatever the caller gave, and a
    // group therefore keeps its distance from the right edge without each call having to say so.
    p.ancore = ADestra;
    return {{.nome = nome, .genere = Genere::Gruppo, .padre = TA, .posto = p, .accesso = accesso,
             .predefinito = Label(titolo)},
            m};
}

// A list filled with those items, one selected.
template <class V>
ComboBox Lista(const V& voci, int indice, bool abilitata = true) {
    // Works for any container with begin and end. The items are copied into the list, and indice
    // has to be a valid position among them.
    ComboBox c;
    c.Riempi({voci.begin(), voci.end()}, indice);
    c.Enabled = abilitata;
    return c;
}

// A field that only shows: a limit or a result.
Edit SoloLettura(std::string hint = {}) {
    Edit e;
    // The user can't type in such a field, but the program still writes its text, as it does for
    // the limits and the results.
    e.ReadOnly = true;
    e.Hint = std::move(hint);
    return e;
}

// The allowable stresses' symbols: a Greek letter larger, its subscripts smaller.
constexpr int Greco = 13, Pedice = 9;

// Most labels leave out the last two arguments and keep the default face. The name in
// primaDelSecondo is for a symbol placed by another label's text instead of by its own x.
R Etichetta(const char* nome, const char* padre, Label F::*m, const char* testo, Posto p, int corpo = 0,
            const char* primaDelSecondo = nullptr) {
    return {{.nome = nome, .genere = Genere::Etichetta, .padre = padre, .posto = p, .corpo = corpo,
             .primaDelSecondo = primaDelSecondo, .predefinito = Label(testo)},
            m};
}

// A number field of the case, with its names in the messages.
struct Numero {
    // The key of the value in a case, such as "bo" or "Asup". Left null, as for the result fields,
    // the field takes no part in the case.
    const char* chiave;
    // The two names are kept apart because they can differ for one field: "Momento M" here and "M"
    // in campoCaso, or "Larghezza ala" and "Larghezza Ala".
    const char* campo;
    const char* campoCaso;
    // The numbers used in this table run from 3 for the section's shape to 23 for the kind of
    // print. They follow the case, not the screen: the combination is number 12, though its list
    // is added before those for 10 and 11.
    int posto;  // in the case file
};

// The defaults describe a field that merely shows a result: no handler, no key, no action. An
// input passes its handler and its Numero, and a design action also passes true.
R Campo(const char* nome, const char* padre, Edit F::*m, Predefinito d, Posto p, Gestore g = nullptr, Numero n = {},
        bool azione = false) {
    // For an action, invio names the button that Enter presses. It is a plain string, so it must
    // stay equal to the name in the button's own row further down.
    return {{.nome = nome,
             .genere = Genere::Campo,
             .padre = padre,
             .posto = p,
             .chiave = n.chiave,
             .postoNelCaso = n.posto,
             .campo = n.campo,
             .campoCaso = n.campoCaso,
             .azione = azione,
             .invio = azione ? "Button_Verifica" : nullptr,
             .predefinito = std::move(d)},
            m,
            g};
}

// Unlike a number field, a list carries no names for messages: its value is picked from its items,
// so a key and a place in the case are enough.
R Elenco(const char* nome, const char* padre, ComboBox F::*m, ComboBox d, Posto p, Gestore g, const char* chiave,
         int postoNelCaso) {
    return {{.nome = nome, .genere = Genere::Elenco, .padre = padre, .posto = p, .chiave = chiave,
             .postoNelCaso = postoNelCaso, .predefinito = std::move(d)},
            m,
            g};
}

R Pulsante(const char* nome, const char* padre, Button F::*m, Button d, Posto p, char accesso, Gestore g) {
    // No parent means a button lying on the tab itself, which then follows the window's right edge
    // like the groups. Inside a group the button keeps the anchors of its place and moves with the
    // group.
    if (!padre) p.ancore = ADestra;
    return {{.nome = nome, .genere = Genere::Pulsante, .padre = padre ? padre : TA, .posto = p, .accesso = accesso,
             .predefinito = std::move(d)},
            m,
            g};
}

// A radio button whose caption is its key's value.
R Opzione(const char* nome, const char* padre, RadioButton F::*m, RadioButton d, Posto p, char accesso,
          const char* chiave, int postoNelCaso, Gestore g = nullptr) {
    // The buttons of one choice are given the same key and the same place in the case, because
    // together they stand for a single value there.
    return {{.nome = nome, .genere = Genere::Opzione, .padre = padre, .posto = p, .accesso = accesso, .chiave = chiave,
             .postoNelCaso = postoNelCaso, .predefinito = std::move(d)},
            m,
            g};
}

// The format G for geometry and reinforcement isn't to be confused with g, the current group's
// name in Crea.
constexpr auto G = FormaNumero::Generale;
// The grouped format is used for the actions and the allowable stresses.
constexpr auto N62 = FormaNumero::Raggruppata;

// The table is put together in the order of the rows, so moving a push_back moves the control in
// the tab order as well. The page and the first group come first, then each group is added ahead
// of its own controls.
Tabella<F> Crea() {
    Tabella<F> t = {
        Pagina("TabSheet_SchedaTA", &F::TabSheet_SchedaTA, "PTF / Taglio - Calcolo lineare"),
        Pagina("TabSheet_SchedaCombinazioni", &F::TabSheet_SchedaCombinazioni, "Combinazioni"),
        Pagina("TabSheet_SchedaNTC", &F::TabSheet_SchedaNTC, "Verifiche NTC 2018"),
        Pagina("TabSheet_SchedaSezione", &F::TabSheet_SchedaSezione, "Sezione generica"),
        Pagina("TabSheet_SchedaInformazioni", &F::TabSheet_SchedaInformazioni, "Informazioni"),
        {{.nome = "PaintBox", .genere = Genere::Disegno, .padre = TA, .posto = {3, 8, 375, 400, AncoreTutte}}, {}},

        // Section geometry.
        Gruppo("GroupBox_GeometriaSezione", &F::GroupBox_GeometriaSezione, "Geometria sezione", {390, 3, 294, 191},
               'G'),
    };
    // g holds the name of the group being filled and is set again before the next one. A control
    // added ahead of that change would go to the former group, with its place measured from there.
    const char* g = "GroupBox_GeometriaSezione";
    // Places inside a group are measured from its corner, which is why small numbers such as 11
    // and 21 come back in each group.
    t.push_back(Etichetta("Label_TipoElemento", g, &F::Label_TipoElemento, "Forma della sezione:", {11, 21, 105, 21}));
    t.push_back(Elenco("ComboBox_TipoElemento", g, &F::ComboBox_TipoElemento, Lista(FormeSezione, 0),
                       {120, 21, 161, 21}, &F::ComboBox_TipoElementoChange, "TipoSezione", 3));
    // A caption, a field and its unit, with their texts as the window is made.
    struct RigaCampo {
        // One entry stands for three controls: caption, field and unit. The type is used again for
        // the design actions and for the results, which leave the handler null and the Numero
        // empty.
        const char *etichetta, *edit, *udm;
        Label F::*l;
        Edit F::*e;
        Label F::*u;
        Gestore g;
        Numero n;
        int y;
        const char *testo, *unita;
        // The starting value with its format, or for a result just an empty read-only field.
        Predefinito valore;
    };
    // The five sizes follow one another 27 apart, at 52, 79, 106, 133 and 160, and take the places
    // 4 to 8 in the case. A new size needs a free y, a free place and room in the group: the last
    // row ends at 160 + 21 = 181 of its 191.
    for (const RigaCampo& r : {
             RigaCampo{"Label_LarghezzaAnima", "Edit_LarghAnima", "Label_UdMLarghAnima", &F::Label_LarghezzaAnima,
                       &F::Edit_LarghAnima, &F::Label_UdMLarghAnima, &F::Edit_LarghAnimaChange,
                       {"bo", "Larghezza anima", "Larghezza anima", 4}, 52, "Larghezza anima:", "cm",
                       Predefinito(Edit{}, 12, G)},
             RigaCampo{"Label_AltezzaAnima", "Edit_AltAnima", "Label_UdMAltAnima", &F::Label_AltezzaAnima,
                       &F::Edit_AltAnima, &F::Label_UdMAltAnima, &F::Edit_AltAnimaChange,
                       {"h", "Altezza anima", "Altezza anima", 5}, 79, "Altezza anima:", "cm",
                       Predefinito(Edit{}, 16, G)},
             RigaCampo{"Label_LarghezzaAla", "Edit_LarghAla", "Label_UdMLarghAla", &F::Label_LarghezzaAla,
                       &F::Edit_LarghAla, &F::Label_UdMLarghAla, &F::Edit_LarghAlaChange,
                       {"b", "Larghezza ala", "Larghezza Ala", 6}, 106, "Larghezza Ala", "cm",
                       Predefinito(Edit{}, 50, G)},
             RigaCampo{"Label_SpessoreAla", "Edit_SpessAla", "Label_UdMSpessAla", &F::Label_SpessoreAla,
                       &F::Edit_SpessAla, &F::Label_UdMSpessAla, &F::Edit_SpessAlaChange,
                       {"s", "Spessore ala", "Spessore Ala", 7}, 133, "Spessore Ala", "cm", Predefinito(Edit{}, 4, G)},
             RigaCampo{"Label_Diametro", "Edit_Diametro", "Label_UdMDiametro", &F::Label_Diametro, &F::Edit_Diametro,
                       &F::Label_UdMDiametro, &F::Edit_DiametroChange, {"Diam", "Diametro", "Diametro", 8}, 160,
                       "Diametro:", "cm", Predefinito(Edit{}, 25, G)},
         }) {
        // The three parts share a line without touching: the caption ends at 11 + 138 = 149, the
        // field runs from 152 to 262 and the unit starts at 268.
        t.push_back(Etichetta(r.etichetta, g, r.l, r.testo, {11, r.y, 138, 21}));
        // The entry is const, so its starting value is copied into the row.
        t.push_back(Campo(r.edit, g, r.e, r.valore, {152, r.y, 110, 21}, r.g, r.n));
        t.push_back(Etichetta(r.udm, g, r.u, r.unita, {268, r.y, 22, 21}));
    }

    // Code and materials.
    g = "GroupBox_NormativaMateriali";
    // The group starts at 196, 2 below the end of the geometry group at 3 + 191 = 194, and has the
    // same left edge and width.
    t.push_back(Gruppo(g, &F::GroupBox_NormativaMateriali, "Normativa e materiali", {390, 196, 294, 75}, 'N'));
    t.push_back(Elenco("ComboBox_Normativa", g, &F::ComboBox_Normativa, Lista(Normative, 0), {11, 19, 125, 21},
                       &F::ComboBox_NormativaChange, "Normativa", 9));
    // This list starts disabled, with its first item selected, so it has a valid choice even
    // before it can be used.
    t.push_back(Elenco("ComboBox_CombinazioneAzioni", g, &F::ComboBox_CombinazioneAzioni,
                       Lista(CombinazioniAzioni, 0, false), {141, 19, 140, 21}, &F::ComboBox_CombinazioneAzioniChange,
                       "Combinazione", 12));
    t.push_back(Etichetta("Label_Materiali", g, &F::Label_Materiali, "Calc. e acciaio:", {11, 46, 88, 21}));
    t.push_back(Etichetta("Label_RckCalcestruzzo", g, &F::Label_RckCalcestruzzo, "    Rck", {100, 46, 40, 21}));
    // Items and starting index are asked for the same code, TA1996, so the index fits the list.
    // Changing the code in one call alone could select a wrong class, or none; the steels below
    // are paired in the same way.
    t.push_back(Elenco("ComboBox_RckCalcestruzzo", g, &F::ComboBox_RckCalcestruzzo,
                       Lista(ClassiCalcestruzzo(Normativa::TA1996), IndiceClasseIniziale(Normativa::TA1996)),
                       {141, 46, 68, 21}, &F::ComboBox_RckCalcestruzzoChange, "Classe", 10));
    t.push_back(Elenco("ComboBox_TipoAcciaio", g, &F::ComboBox_TipoAcciaio,
                       Lista(TipiAcciaio(Normativa::TA1996), IndiceAcciaioIniziale(Normativa::TA1996)),
                       {213, 46, 68, 21}, &F::ComboBox_TipoAcciaioChange, "Acciaio", 11));

    // Design actions: Enter in one runs "Verifica".
    g = "GroupBox_AzioneCalcolo";
    // This group and the one for the stresses share a line: it ends at 390 + 105 = 495 and the
    // other begins at 504.
    t.push_back(Gruppo(g, &F::GroupBox_AzioneCalcolo, "Azioni di calcolo", {390, 273, 105, 104}, 'A'));
    // The actions start at zero and use the grouped format, where the sizes use the general one.
    for (const RigaCampo& r : {
             RigaCampo{"Label_Momento", "Edit_Momento", "Label_UdMMomento", &F::Label_Momento, &F::Edit_Momento,
                       &F::Label_UdMMomento, &F::Edit_MomentoChange, {"M", "Momento M", "M", 13}, 21, "M", "kNm",
                       Predefinito(Edit{}, 0, N62)},
             RigaCampo{"Label_AzioneNormale", "Edit_AzioneNormale", "Label_UdMAzioneNormale", &F::Label_AzioneNormale,
                       &F::Edit_AzioneNormale, &F::Label_UdMAzioneNormale, &F::Edit_AzioneNormaleChange,
                       {"N", "Azione normale N", "N", 14}, 48, "N", "kN", Predefinito(Edit{}, 0, N62)},
             RigaCampo{"Label_Taglio", "Edit_Taglio", "Label_UdMTaglio", &F::Label_Taglio, &F::Edit_Taglio,
                       &F::Label_UdMTaglio, &F::Edit_TaglioChange, {"T", "Taglio T", "T", 15}, 75, "T", "kN",
                       Predefinito(Edit{}, 0, N62)},
         }) {
        // The group is just 105 wide, so the columns are narrower than in the geometry: caption
        // from 11 to 24, field from 25 to 71, unit from 77 to 103.
        t.push_back(Etichetta(r.etichetta, g, r.l, r.testo, {11, r.y, 13, 21}));
        // The final true marks the field as an action, which is what ties Enter to the
        // verification.
        t.push_back(Campo(r.edit, g, r.e, r.valore, {25, r.y, 46, 21}, r.g, r.n, true));
        t.push_back(Etichetta(r.udm, g, r.u, r.unita, {77, r.y, 26, 21}));
    }

    // Allowable stresses: a Greek letter, then its subscripts in a smaller face.
    g = "GroupBox_TensioniMateriali";
    // No access key is given, since the group holds nothing to type in: its fields are read-only.
    t.push_back(Gruppo(g, &F::GroupBox_TensioniMateriali, "Tensioni limite nei materiali", {504, 273, 180, 104}));
    // Symbol and subscripts are separate labels because a label has one size of face. The
    // subscripts start at 30, 9 below the letter's 21, so they sit low beside it.
    t.push_back(Etichetta("Label_TACalcCompr", g, &F::Label_TACalcCompr, "\u03c3", {11, 21, 12, 21}, Greco));
    t.push_back(Etichetta("Label_TACalc", g, &F::Label_TACalc, "c,     ctk", {19, 30, 60, 13}, Pedice));
    // The x of 0 is no real place: the f belongs before "ctk", the second subscript in
    // Label_TACalc. The spaces in that label's text leave the room for it, so its text and this
    // row have to be changed together.
    t.push_back(Etichetta("Label_TACalcTeso", g, &F::Label_TACalcTeso, "f", {0, 21, 8, 21}, 0,
                          "Label_TACalc"));
    // The limits start from figures written here, not from the lists above. Whoever changes the
    // class or the steel selected at the start should look at these five values too.
    t.push_back(
        Campo("Edit_TACalcCompr", g, &F::Edit_TACalcCompr, Predefinito(SoloLettura(), 9.75, N62), {81, 21, 41, 21}));
    t.push_back(Campo("Edit_TACalcTeso", g, &F::Edit_TACalcTeso,
                      Predefinito(SoloLettura("per il calcolo si considera fctm=0.30*fck^(2/3)"), 2.15, N62),
                      {130, 21, 41, 21}));
    // The shear limits repeat the scheme of the line above, 27 lower: a large letter, its
    // subscripts in a smaller face, then two read-only fields in the same columns, at 81 and 130.
    t.push_back(Etichetta("Label_TauC0Calcestruzzo", g, &F::Label_TauC0Calcestruzzo, "\u03c4", {11, 48, 12, 21},
                          Greco));
    t.push_back(Etichetta("Label_TACalcTau", g, &F::Label_TACalcTau, "co,    c1", {19, 57, 60, 13}, Pedice));
    // As with the f above, this second τ is placed before "c1" in the text of Label_TACalcTau
    // rather than by its x.
    t.push_back(Etichetta("Label_TauC1calcestruzzo", g, &F::Label_TauC1calcestruzzo, "\u03c4", {0, 48, 12, 21},
                          Greco, "Label_TACalcTau"));
    t.push_back(Campo("Edit_TauC0Calcestruzzo", g, &F::Edit_TauC0Calcestruzzo, Predefinito(SoloLettura(), 0.6, N62),
                      {81, 48, 41, 21}));
    t.push_back(Campo("Edit_TauC1Calcestruzzo", g, &F::Edit_TauC1Calcestruzzo, Predefinito(SoloLettura(), 1.83, N62),
                      {130, 48, 41, 21}));
    t.push_back(Etichetta("Label_TAAcciaio", g, &F::Label_TAAcciaio, "Acciaio:", {11, 75, 66, 21}));
    t.push_back(Campo("Edit_TAAcciaio", g, &F::Edit_TAAcciaio, Predefinito(SoloLettura(), 255, N62), {81, 75, 41, 21}));
    t.push_back(Etichetta("Label_UdMAcciaio", g, &F::Label_UdMAcciaio, "N/mm²", {130, 75, 45, 21}));

    // The null parent puts the button on the tab itself, so its place is in the tab's coordinates:
    // at 382, under the groups that end at 273 + 104 = 377.
    t.push_back(Pulsante("Button_CalcoloAreeArmature", nullptr, &F::Button_CalcoloAreeArmature,
                         Button("Calcolo aree armature"), {390, 382, 294, 26}, 'l',
                         &F::Button_CalcoloAreeArmatureClick));

    // Reinforcement: area and cover on one line.
    g = "GroupBox_GeometriaArmature";
    // The right-hand column begins here, at 690, after the first column's end at 390 + 294 = 684.
    t.push_back(Gruppo(g, &F::GroupBox_GeometriaArmature, "Geometria armature", {690, 3, 294, 106}, 'r'));
    // One line of reinforcement makes five controls. Area and cover have their own handler and
    // their own Numero, because the case keeps them as two values.
    struct RigaArm {
        const char *etichetta, *area, *udmArea, *copr, *udmCopr;
        Label F::*l;
        Edit F::*a;
        Label F::*ua;
        Edit F::*c;
        Label F::*uc;
        Gestore ga, gc;
        Numero na, nc;
        int y;
        const char* testo;
        double areaIniziale, copriferroIniziale;
    };
    // The places in the case alternate: 16, 18 and 20 for the areas, 17, 19 and 21 for the covers.
    // An area and its cover are thus neighbours in the case as they are on the screen.
    for (const RigaArm& r : {
             RigaArm{"Label_ArmSuperiore", "Edit_ArmSuperiore", "Label_UdMArmSuperiore", "Edit_CoprifSup",
                     "Label_UdMCoprifSup", &F::Label_ArmSuperiore, &F::Edit_ArmSuperiore, &F::Label_UdMArmSuperiore,
                     &F::Edit_CoprifSup, &F::Label_UdMCoprifSup, &F::Edit_ArmSuperioreChange, &F::Edit_CoprifSupChange,
                     {"Asup", "Armatura superiore", "Arm. superiore", 16},
                     {"Csup", "Copriferro superiore", "Coprif. superiore", 17}, 21, "Arm. e coprif. superiore:", 2.26,
                     2},
             RigaArm{"Label_ArmInferiore", "Edit_ArmInferiore", "Label_UdMArmInferiore", "Edit_CoprifInf",
                     "Label_UdMCoprifInf", &F::Label_ArmInferiore, &F::Edit_ArmInferiore, &F::Label_UdMArmInferiore,
                     &F::Edit_CoprifInf, &F::Label_UdMCoprifInf, &F::Edit_ArmInferioreChange, &F::Edit_CoprifInfChange,
                     {"Ainf", "Armatura inferiore", "Arm. inferiore", 18},
                     {"Cinf", "Copriferro inferiore", "Coprif. inferiore", 19}, 48, "Arm. e coprif. inferiore:", 2.26,
                     2},
             RigaArm{"Label_ArmLongit", "Edit_ArmLong", "Label_UdMArmLong", "Edit_CoprifLong", "Label_UdMCoprifArmLong",
                     &F::Label_ArmLongit, &F::Edit_ArmLong, &F::Label_UdMArmLong, &F::Edit_CoprifLong,
                     &F::Label_UdMCoprifArmLong, &F::Edit_ArmLongChange, &F::Edit_CoprifLongChange,
                     {"Acir", "Armatura longitudinale diffusa", "Arm. long. unif. diffusa", 20},
                     {"Ccir", "Copriferro armatura diffusa", "Coprif. arm. long. unif. diffusa", 21}, 75,
                     "Arm. long. unif. diffusa:", 6.79, 4},
         }) {
        t.push_back(Etichetta(r.etichetta, g, r.l, r.testo, {11, r.y, 128, 21}));
        // The area is added before the cover, so the Tab key goes along a line before it moves to
        // the next.
        t.push_back(Campo(r.area, g, r.a, Predefinito(Edit{}, r.areaIniziale, G), {140, r.y, 41, 21}, r.ga, r.na));
        t.push_back(Etichetta(r.udmArea, g, r.ua, "cm²", {187, r.y, 30, 21}));
        t.push_back(
            Campo(r.copr, g, r.c, Predefinito(Edit{}, r.copriferroIniziale, G), {222, r.y, 41, 21}, r.gc, r.nc));
        t.push_back(Etichetta(r.udmCopr, g, r.uc, "cm", {268, r.y, 22, 21}));
    }

    // Kind of verification. The radio buttons come first, so the buttons lie above them.
    g = "GroupBox_OpzioniCalcolo";
    t.push_back(Gruppo(g, &F::GroupBox_OpzioniCalcolo, "Opzioni di calcolo", {690, 112, 187, 82}));
    // Both radio buttons carry the key "Verifica" and place 22, so the case holds one value for
    // the pair. Bending is the one selected at the start.
    t.push_back(Opzione("RadioButton_PTFlessione", g, &F::RadioButton_PTFlessione,
                        RadioButton("P.T. Flessione", true), {11, 24, 113, 17}, 'o', "Verifica", 22,
                        &F::ScegliPTFlessione));
    t.push_back(Opzione("RadioButton_Taglio", g, &F::RadioButton_Taglio, RadioButton("Taglio", false),
                        {11, 52, 113, 17}, 'i', "Verifica", 22, &F::ScegliTaglio));
    t.push_back(Pulsante("Button_OpzioniPTF", g, &F::Button_OpzioniPTF, Button("Opzioni PTF"), {103, 20, 75, 25}, 'F',
                         &F::Button_OpzioniPTFClick));
    // Starts disabled because bending is selected; the options for bending, just above, start
    // enabled.
    t.push_back(Pulsante("Button_OpzioniT", g, &F::Button_OpzioniT, Button("Opzioni T", false), {103, 48, 75, 25}, 'T',
                         &F::Button_OpzioniTClick));

    g = "GroupBox_Calcolo";
    t.push_back(Gruppo(g, &F::GroupBox_Calcolo, "Calcolo", {883, 112, 101, 82}));
    t.push_back(Pulsante("Button_Progetta", g, &F::Button_Progetta, Button("Progetta"), {11, 20, 81, 25}, 'P',
                         &F::Button_ProgettaClick));
    // The action fields refer to this button by name for the Enter key, so a new name here has to
    // be repeated in Campo.
    t.push_back(Pulsante("Button_Verifica", g, &F::Button_Verifica, Button("Verifica"), {11, 48, 81, 25}, 'V',
                         &F::Button_VerificaClick));

    // Results.
    g = "GroupBox_RisultatiCalcolo";
    t.push_back(Gruppo(g, &F::GroupBox_RisultatiCalcolo, "Risultati calcolo", {690, 196, 294, 159}));
    // The captions are those of bending, the choice selected at the start. Names such as Rigo1
    // stay neutral because the same rows show other quantities in shear.
    for (const RigaCampo& r : {
             RigaCampo{"Label_AsseNeutro", "Edit_AsseNeutro", "Label_UdMAsseNeutro", &F::Label_AsseNeutro,
                       &F::Edit_AsseNeutro, &F::Label_UdMAsseNeutro, nullptr, {}, 21, "Asse neutro yn:", "cm",
                       SoloLettura()},
             RigaCampo{"Label_Rigo1", "Edit_Rigo1", "Label_UdMRigo1", &F::Label_Rigo1, &F::Edit_Rigo1,
                       &F::Label_UdMRigo1, nullptr, {}, 48, "Sforzo calc. bordo sup.:", "N/mm²", SoloLettura()},
             RigaCampo{"Label_Rigo2", "Edit_Rigo2", "Label_UdMRigo2", &F::Label_Rigo2, &F::Edit_Rigo2,
                       &F::Label_UdMRigo2, nullptr, {}, 75, "Sforzo acciaio bordo sup.:", "N/mm²", SoloLettura()},
             RigaCampo{"Label_Rigo3", "Edit_Rigo3", "Label_UdMRigo3", &F::Label_Rigo3, &F::Edit_Rigo3,
                       &F::Label_UdMRigo3, nullptr, {}, 102, "Sforzo acciaio bordo inf.:", "N/mm²", SoloLettura()},
             RigaCampo{"Label_Rigo4", "Edit_Rigo4", "Label_UdMRigo4", &F::Label_Rigo4, &F::Edit_Rigo4,
                       &F::Label_UdMRigo4, nullptr, {}, 129, "Sforzo calc. bordo inf.:", "N/mm²", SoloLettura()},
         }) {
        t.push_back(Etichetta(r.etichetta, g, r.l, r.testo, {11, r.y, 140, 21}));
        // With no handler and no Numero the row has neither key nor place, so results are not
        // stored with the case.
        t.push_back(Campo(r.edit, g, r.e, r.valore, {152, r.y, 96, 21}));
        t.push_back(Etichetta(r.udm, g, r.u, r.unita, {254, r.y, 38, 21}));
    }

    // Report commands. Short or extended has no event: the model only keeps the choice.
    g = "GroupBox_DatiOutput";
    t.push_back(Gruppo(g, &F::GroupBox_DatiOutput, "Dati di Output", {690, 357, 294, 51}, 'D'));
    // Like the kind of verification, the two buttons share one key and one place, here "Stampa"
    // and 23.
    t.push_back(
        Opzione("RadioButton_StampaBreve", g, &F::RadioButton_StampaBreve,
                RadioButton("Breve", true, false), {11, 23, 54, 17}, 'B', "Stampa", 23));
    t.push_back(
        Opzione("RadioButton_StampaEstesa", g, &F::RadioButton_StampaEstesa,
                RadioButton("Estesa", false, false), {72, 23, 57, 17}, 'E', "Stampa", 23));
    // This button and the next start disabled: at the start there is nothing printed to cancel and
    // no result to print.
    t.push_back(Pulsante("Button_CancellaStampe", g, &F::Button_CancellaStampe,
                         Button("Canc", false, "Cancella le verifiche già stampate"), {150, 19, 60, 25}, 'C',
                         &F::Button_CancellaStampeClick));
    t.push_back(Pulsante("Button_Stampa", g, &F::Button_Stampa, Button("Stampa", false), {215, 19, 70, 25}, 'S',
                         &F::Button_StampaClick));

    // velmor-cli's panels, in the order of its answer: the rows' captions and units after the
    // fields, since they differ between bending and shear.
    const std::pair<Pannello, std::vector<const char*>> pannelli[] = {
        {Pannello::Risultati,
         {"Edit_AsseNeutro", "Label_UdMAsseNeutro", "Edit_Rigo1", "Edit_Rigo2", "Edit_Rigo3", "Edit_Rigo4",
          "Label_Rigo1", "Label_Rigo2", "Label_Rigo3", "Label_Rigo4", "Label_UdMRigo1", "Label_UdMRigo2",
          "Label_UdMRigo3", "Label_UdMRigo4"}},
        {Pannello::Armature, {"Edit_ArmSuperiore", "Edit_ArmInferiore", "Edit_ArmLong"}},
    };
    // Gives each named control its place in a panel's answer, counted from 1 in the list's order
    // and not in the table's: Label_UdMAsseNeutro gets 2 in Risultati and Edit_ArmLong gets 3 in
    // Armature. The names are compared by content; one that matches no row is passed over without
    // an error, so renaming a control means changing it here too.
    for (const auto& [pannello, nomi] : pannelli)
        for (std::size_t i = 0; i < nomi.size(); ++i)
            for (R& r : t)
                if (std::string_view(r.nome) == nomi[i]) r.uscita = {pannello, static_cast<int>(i + 1)};
    // Rows not named above keep their default uscita.
    return t;
}

}  // namespace

const Tabella<TFormMain>& TabellaFormMain() {
    // Crea runs once, at the first call, and the table then lasts as long as the program. It holds
    // pointers to members of TFormMain rather than to a window, so no window has to exist yet.
    static const Tabella<TFormMain> t = Crea();
    return t;
}

}  // namespace velmor
