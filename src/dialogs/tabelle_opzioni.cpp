// The options dialogs' controls, one row each, in their tab order: the dialogs keep their size.
#include "dialogs/tabelle_opzioni.h"

#include <utility>

namespace velmor {

namespace {

// The rows of a dialog of type M.
template <class M>
struct Righe {
    using R = RigaControllo<M>;
    using Gestore = void (M::*)();

    // The nome given here is what the controls inside the group must pass as padre.
    static R Gruppo(const char* nome, const char* padre, Label M::*m, const char* titolo, Posto p) {
        return {{.nome = nome, .genere = Genere::Gruppo, .padre = padre, .posto = p, .predefinito = Label(titolo)}, m};
    }
    // corpo comes before aspetto, so a caller that wants only the aspect still has to write the 0,
    // as Label_Info does.
    static R Etichetta(const char* nome, const char* padre, Label M::*m, const char* testo, Posto p, int corpo = 0,
                       Aspetto aspetto = Aspetto::Normale) {
        return {{.nome = nome, .genere = Genere::Etichetta, .padre = padre, .posto = p, .aspetto = aspetto,
                 .corpo = corpo, .predefinito = Label(testo)},
                m};
    }
    // campoCaso: the field's name when a case is read off the dialog; none: the case keeps the
    // value the dialog last stored.
    static R Campo(const char* nome, const char* padre, Edit M::*m, Predefinito d, Posto p, const char* chiave,
                   int postoNelCaso, const char* campoCaso = nullptr) {
        // The default is a Predefinito, not an Edit, so that a row can give either a ready field,
        // such as Spento("60"), or a field with a number and the form to write it in.
        return {{.nome = nome, .genere = Genere::Campo, .padre = padre, .posto = p, .chiave = chiave,
                 .postoNelCaso = postoNelCaso, .campoCaso = campoCaso, .predefinito = std::move(d)},
                m};
    }
    // valore: Numero for a list of diameters, its key holding the item as a number.
    static R Elenco(const char* nome, const char* padre, ComboBox M::*m, ComboBox d, Posto p, const char* chiave,
                    int postoNelCaso, Gestore g = nullptr, const char* campoCaso = nullptr,
                    ValoreChiave valore = ValoreChiave::DelGenere) {
        // The handler comes before campoCaso and valore, so a list with a case name but no event
        // passes nullptr for it. Left at DelGenere, valore follows the kind of control; the four
        // lists of diameters ask for Numero instead.
        return {{.nome = nome, .genere = Genere::Elenco, .padre = padre, .posto = p, .chiave = chiave,
                 .postoNelCaso = postoNelCaso, .valore = valore, .campoCaso = campoCaso,
                 .predefinito = std::move(d)},
                m,
                g};
    }
    static R Casella(const char* nome, const char* padre, CheckBox M::*m, CheckBox d, Posto p, const char* chiave,
                     int postoNelCaso, Gestore g = nullptr) {
        // There is no campoCaso here, so by the rule noted at Campo a case keeps the value last
        // stored for a check box.
        return {{.nome = nome, .genere = Genere::Casella, .padre = padre, .posto = p, .chiave = chiave,
                 .postoNelCaso = postoNelCaso, .predefinito = std::move(d)},
                m,
                g};
    }
    static R Pulsante(const char* nome, const char* padre, Button M::*m, const char* testo, Posto p, char accesso,
                      Ruolo ruolo = Ruolo::Nessuno, Gestore g = nullptr) {
        // Abort and OK are told apart by ruolo and have no handler in these tables; Default is the
        // reverse, with no role and a DefaultClick.
        return {{.nome = nome, .genere = Genere::Pulsante, .padre = padre, .posto = p, .accesso = accesso,
                 .ruolo = ruolo, .predefinito = Button(testo)},
                m,
                g};
    }
};

// A list of those items, one selected; enabled or not.
ComboBox Lista(std::vector<std::string> voci, int indice, bool abilitata = true) {
    // indice counts from 0 and must fall within voci: in DiametriTaglio, 2 selects "12". A
    // disabled list still has its items and selection, so it shows a value before it can be
    // changed.
    ComboBox c;
    c.Riempi(std::move(voci), indice);
    c.Enabled = abilitata;
    return c;
}

// The stirrups' and the bent bars' diameters (mm).
std::vector<std::string> DiametriTaglio() { return {"8", "10", "12", "14", "16", "18", "20", "22", "24", "26"}; }

// A field with its tooltip.
Edit ConSuggerimento(std::string hint) {
    // Sets the tooltip alone; the field's number is given beside it in the Predefinito.
    Edit e;
    e.Hint = std::move(hint);
    return e;
}

// A field shown disabled.
Edit Spento(std::string testo) {
    // Takes the text as it is to appear, with no number form applied.
    Edit e;
    e.Text = std::move(testo);
    e.Enabled = false;
    return e;
}

// The form for the plain decimals: the lateral cover and the three material coefficients.
constexpr auto G = FormaNumero::Generale;
// The form for the two homogenisation fields, n and ξ.
constexpr auto N62 = FormaNumero::Raggruppata;

// The order of the rows is the tab order, while the places in the case are independent of it: the
// second group holds 24 to 27 and the first 28 to 31. Moving a row on screen must therefore leave
// its number and its key alone.
Tabella<TForm_OpzioniPTF> CreaPTF() {
    using F = TForm_OpzioniPTF;
    using T = Righe<F>;
    const char* w = "Form_OpzioniPTF";
    // p and v each serve twice, as the group's own name and as the parent of its controls, so a
    // renamed group keeps its contents.
    const char* p = "GroupBox_OzioniProgetto";
    const char* v = "GroupBox_TipologiaVerifica";
    // In both groups labels start at 11 and are 138 wide, ending at 149, and the lists start at
    // 152; a longer caption has 3 to spare. The first group ends at 156, the second runs from 162
    // to 283 and the buttons follow at 290. The defaults form one state: both hypotheses at item
    // 0, with n at 15 and ξ at 0. Changing one of the four means looking at the others.
    return {
        // Design options.
        T::Gruppo(p, w, &F::GroupBox_OzioniProgetto, "Opzioni per progetto PTF", {8, 8, 344, 148}),
        T::Etichetta("Label_DiamMinArm", p, &F::Label_DiamMinArm, "Diametro minimo armatura:", {11, 22, 138, 21}),
        T::Elenco("ComboBox_DiamMinArm", p, &F::ComboBox_DiamMinArm,
                  Lista({"12", "14", "16", "18", "20", "22", "24", "26", "28", "30"}, 0), {152, 22, 60, 21},
                  "DiamMinArm", 28, nullptr, "Diametro minimo armatura (Opzioni PTF)", ValoreChiave::Numero),
        T::Etichetta("Label_DiamStaffa", p, &F::Label_DiamStaffa, "Diametro staffa:", {11, 50, 138, 21}),
        T::Elenco("ComboBox_DiamStaffa", p, &F::ComboBox_DiamStaffa, Lista({"8", "10", "12", "14", "16"}, 0),
                  {152, 50, 60, 21}, "DiamStaffa", 29, nullptr, "Diametro staffa (Opzioni PTF)", ValoreChiave::Numero),
        T::Etichetta("Label_CoprifLaterale", p, &F::Label_CoprifLaterale, "Copriferro laterale:", {11, 78, 138, 21}),
        T::Campo("Edit_CoprifLaterale", p, &F::Edit_CoprifLaterale, Predefinito(Edit{}, 2.5, G), {152, 78, 60, 21},
                 "CoprifLaterale", 30),
        T::Etichetta("Label_UdMCoprifLaterale", p, &F::Label_UdMCoprifLaterale, "cm", {218, 78, 30, 21}),
        T::Casella("CheckBox_AzioneVerTeoricaFlessione", p, &F::CheckBox_AzioneVerTeoricaFlessione,
                   CheckBox(" Verifica teorica flessione (valida solo per sezione parzializzata)"), {8, 114, 332, 17},
                   "VerTeoricaFlessione", 31, &F::CheckBox_AzioneVerTeoricaFlessioneClick),
        // The hypotheses, then the coefficients each proposes; ξ in a larger face.
        T::Gruppo(v, w, &F::GroupBox_TipologiaVerifica, "Tipologia verifica PTF", {8, 162, 344, 121}),
        T::Etichetta("Label_IpotesiCompCalc", v, &F::Label_IpotesiCompCalc,
                     "Ipotesi comp. calcestruzzo:", {11, 22, 138, 21}),
        T::Elenco("ComboBox_IpotesiCompCalc", v, &F::ComboBox_IpotesiCompCalc,
                  Lista({"Sezione parzializzata", "Sezione reagente a trazione"}, 0), {152, 22, 180, 21},
                  "IpotesiCompCalc", 24, &F::ComboBox_IpotesiCompCalcChange),
        T::Etichetta("Label_IpotesiPeriodo", v, &F::Label_IpotesiPeriodo, "Periodo considerato:", {11, 50, 138, 21}),
        T::Elenco("ComboBox_IpotesiPeriodo", v, &F::ComboBox_IpotesiPeriodo,
                  Lista({"A tempo differito", "Immediatamente al carico"}, 0), {152, 50, 180, 21}, "IpotesiPeriodo", 25,
                  &F::ComboBox_IpotesiPeriodoChange),
        T::Etichetta("Label_CoeffOmog", v, &F::Label_CoeffOmog, "Coeff. di omogeneizzazione:", {11, 84, 140, 21}),
        T::Etichetta("Label_n", v, &F::Label_n, "n", {153, 84, 10, 21}),
        T::Campo("Edit_CoeffOmog", v, &F::Edit_CoeffOmog,
                 Predefinito(ConSuggerimento("Per il calcolo di n a t=0 si considera Ec=9500*(fck+8)^(1/3)"), 15, N62),
                 {164, 84, 60, 21}, "n", 26, "n (Opzioni PTF)"),
        T::Etichetta("Label_CoeffCsi", v, &F::Label_CoeffCsi, "\u03be", {254, 84, 12, 21}, 14),
        T::Campo("Edit_CoeffCsi", v, &F::Edit_CoeffCsi, Predefinito(Edit{}, 0, N62), {268, 84, 60, 21}, "Csi", 27,
                 "\u03be (Opzioni PTF)"),
        T::Pulsante("BitBtn_Abort", w, &F::BitBtn_Abort, "Abort", {50, 290, 81, 25}, 'A', Ruolo::Annulla),
        T::Pulsante("BitBtn_Ok", w, &F::BitBtn_Ok, "OK", {140, 290, 81, 25}, 'O', Ruolo::Conferma),
        T::Pulsante("Default", w, &F::Default, "Default", {230, 290, 81, 25}, 'D', Ruolo::Nessuno, &F::DefaultClick),
    };
}

// The starting state has to agree with itself. The reinforcement list begins at item 0, stirrups
// only, so the percentage taken by the stirrups and the bent bars' diameter begin disabled, though
// already holding 60 and 12. Starting from item 1 would call for both to be enabled here too.
Tabella<TForm_OpzioniT> CreaT() {
    using F = TForm_OpzioniT;
    using T = Righe<F>;
    const char* w = "Form_OpzioniT";
    // Parent of the reinforcement controls only; the check box, the note and the buttons belong to
    // the window and lie below the frame, which ends at 145.
    const char* g = "GroupBox_GeometriaArmature";
    // Only the first list has a handler, since the choice of reinforcement bears on other
    // controls. Both diameter lists come from DiametriTaglio, so a size added there appears in
    // both, and one inserted before "12" shifts what index 2 selects. Their keys hold the diameter
    // itself, not its index, so a stored 12 does not depend on its place in the list.
    return {
        T::Gruppo(g, w, &F::GroupBox_GeometriaArmature, "Geometria armature", {8, 8, 303, 137}),
        T::Etichetta("Label_ArmatureTaglio", g, &F::Label_ArmatureTaglio, "Armatura a taglio", {11, 21, 138, 21}),
        T::Elenco("ComboBox_ArmatureTaglio", g, &F::ComboBox_ArmatureTaglio,
                  Lista({"Solo staffe", "Staffe e ferri piegati"}, 0), {152, 21, 125, 21}, "ArmatureTaglio", 32,
                  &F::ComboBox_ArmatureTaglioChange),
        T::Etichetta("Label_PercAssorbTaglio", g, &F::Label_PercAssorbTaglio, "Perc. assorb. taglio staffe",
                     {11, 48, 138, 21}),
        T::Campo("Edit_PercAssorbTaglio", g, &F::Edit_PercAssorbTaglio, Spento("60"), {152, 48, 125, 21},
                 "PercAssorbTaglio", 33, "Perc. assorb. taglio staffe (Opzioni T)"),
        T::Etichetta("Label_UdMPercAssorbTaglio", g, &F::Label_UdMPercAssorbTaglio, "%", {283, 48, 15, 21}),
        T::Etichetta("Label_DiametroStaffe", g, &F::Label_DiametroStaffe, "Diametro staffe", {11, 75, 138, 21}),
        T::Elenco("ComboBox_DiametroStaffe", g, &F::ComboBox_DiametroStaffe, Lista(DiametriTaglio(), 0),
                  {152, 75, 125, 21}, "DiametroStaffe", 34, nullptr, "Diametro staffe (Opzioni T)",
                  ValoreChiave::Numero),
        T::Etichetta("Label_DiametroFerriPiegati", g, &F::Label_DiametroFerriPiegati, "Diametro ferri piegati",
                     {11, 102, 138, 21}),
        T::Elenco("ComboBox_DiametroFerriPiegati", g, &F::ComboBox_DiametroFerriPiegati,
                  Lista(DiametriTaglio(), 2, false), {152, 102, 125, 21}, "DiametroFerriPiegati", 35, nullptr,
                  "Diametro ferri piegati (Opzioni T)", ValoreChiave::Numero),
        // The check box has no event: its state is all the model needs.
        T::Casella("CheckBox_AsseNeutroT", w, &F::CheckBox_AsseNeutroT, CheckBox("Disegna asse neutro", true),
                   {8, 151, 200, 17}, "AsseNeutroT", 36),
        T::Etichetta("Label_Info", w, &F::Label_Info,
                     "( N.B. La verifica a taglio è condotta per sola sez. parzializzata)", {6, 170, 312, 21}, 0,
                     Aspetto::Corsivo),
        T::Pulsante("BitBtn_Abort", w, &F::BitBtn_Abort, "Abort", {73, 200, 81, 25}, 'A', Ruolo::Annulla),
        T::Pulsante("BitBtn_Ok", w, &F::BitBtn_Ok, "OK", {160, 200, 81, 25}, 'O', Ruolo::Conferma),
    };
}

// The coefficients as the case gives them; the case reads back those last confirmed.
Tabella<TForm_OpzioniNTC> CreaNTC() {
    using F = TForm_OpzioniNTC;
    using T = Righe<F>;
    const char* w = "Form_OpzioniNTC";
    // Both the group's name and its controls' parent, so the two change together.
    const char* g = "GroupBox_Coefficienti";
    // The starting values are read from a fresh ntc::OpzioniNTC, so they follow that struct's
    // defaults with no second copy to maintain here. None of the fields passes a campoCaso, which
    // is what makes the case use the confirmed values. The buttons pass 0 for the access letter,
    // unlike those of the other two dialogs.
    return {
        T::Gruppo(g, w, &F::GroupBox_Coefficienti, "Coefficienti dei materiali", {8, 8, 314, 107}),
        T::Etichetta("Label_GammaC", g, &F::Label_GammaC, "Coeff. parziale calcestruzzo \u03b3c:", {11, 22, 215, 21}),
        T::Campo("Edit_GammaC", g, &F::Edit_GammaC, Predefinito(Edit{}, ntc::OpzioniNTC{}.gamma_c, G),
                 {232, 22, 70, 21}, "gamma_c", 39),
        T::Etichetta("Label_GammaS", g, &F::Label_GammaS, "Coeff. parziale acciaio \u03b3s:", {11, 49, 215, 21}),
        T::Campo("Edit_GammaS", g, &F::Edit_GammaS, Predefinito(Edit{}, ntc::OpzioniNTC{}.gamma_s, G),
                 {232, 49, 70, 21}, "gamma_s", 40),
        T::Etichetta("Label_AlphaCC", g, &F::Label_AlphaCC,
                     "Coeff. effetti di lungo termine \u03b1cc:", {11, 76, 215, 21}),
        T::Campo("Edit_AlphaCC", g, &F::Edit_AlphaCC, Predefinito(Edit{}, ntc::OpzioniNTC{}.alpha_cc, G),
                 {232, 76, 70, 21}, "alpha_cc", 41),
        T::Pulsante("BitBtn_Abort", w, &F::BitBtn_Abort, "Annulla", {40, 125, 81, 25}, 0, Ruolo::Annulla),
        T::Pulsante("BitBtn_Ok", w, &F::BitBtn_Ok, "OK", {126, 125, 81, 25}, 0, Ruolo::Conferma),
        T::Pulsante("Default", w, &F::Default, "Default", {212, 125, 81, 25}, 0, Ruolo::Nessuno, &F::DefaultClick),
    };
}

}  // namespace

// Like the two below, gives a read-only table that outlives its callers, so references and
// pointers to its rows stay valid until the program ends.
const Tabella<TForm_OpzioniNTC>& TabellaOpzioniNTC() {
    // A static local: CreaNTC runs on the first call only, and the language makes that
    // initialisation happen once even if threads arrive together.
    static const Tabella<TForm_OpzioniNTC> t = CreaNTC();
    return t;
}

const Tabella<TForm_OpzioniPTF>& TabellaOpzioniPTF() {
    // The first call can come from another file's start-up code, since the table is made on demand
    // and does not wait for this file's globals.
    static const Tabella<TForm_OpzioniPTF> t = CreaPTF();
    return t;
}

const Tabella<TForm_OpzioniT>& TabellaOpzioniT() {
    // The rows hold defaults, not the state of an open dialog: what the user picks lives in the
    // TForm_OpzioniT object that the member pointers are applied to.
    static const Tabella<TForm_OpzioniT> t = CreaT();
    return t;
}

}  // namespace velmor
