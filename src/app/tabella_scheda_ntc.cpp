// The NTC 2018 tab's controls, one row each, in their tab order: the summary, the materials, the
// actions and the commands in a column beside the drawing, then the three checks one under the
// other in a column that scrolls, shear and cracking each with its own inputs above its results.
#include "app/tabella_scheda_ntc.h"

#include "core/ntc/fessurazione_ntc.h"
#include "core/ntc/materiali_ntc.h"
#include "core/ntc/taglio_ntc.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

namespace velmor {

namespace {

using S = TSchedaNTC;
using R = RigaControllo<S>;
using Gestore = void (S::*)();

constexpr const char* Pagina = "TabSheet_SchedaNTC";
constexpr const char* Sezione = "GroupBox_SezioneNTC";
constexpr const char* Scorrimento = "ScrollBox_RisultatiNTC";
constexpr const char* Colonna = "Panel_RisultatiNTC";
constexpr const char* Verifica = "Button_VerificaNTC";

// A result block's width, and the gap between blocks.
constexpr int Largo = 280, Spazio = 6;

R Gruppo(const char* nome, const char* padre, Label S::*m, const char* titolo, Posto p) {
    return {{.nome = nome, .genere = Genere::Gruppo, .padre = padre, .posto = p, .predefinito = Label(titolo)}, m};
}

template <class C>
R Etichetta(const char* nome, const char* padre, C m, const char* testo, Posto p, Aspetto a = Aspetto::Normale) {
    return {{.nome = nome, .genere = Genere::Etichetta, .padre = padre, .posto = p, .aspetto = a,
             .predefinito = Label(testo)},
            m};
}

// A field that only shows: a design value or a result.
Edit SoloLettura() {
    Edit e;
    e.ReadOnly = true;
    return e;
}

// A list filled with those items, one selected.
template <class V>
ComboBox Lista(const V& voci, int indice) {
    ComboBox c;
    c.Riempi({voci.begin(), voci.end()}, indice);
    return c;
}

// The concrete classes' list, on the first class of a case.
ComboBox Classi() {
    const auto& c = ntc::ClassiCalcestruzzo;
    return Lista(c, static_cast<int>(std::find(c.begin(), c.end(), ntc::ClasseIniziale) - c.begin()));
}

// A number of the case: its key and its place in the case file, its name in a message, whether an
// empty field reads as zero (an action: Enter in it runs "Verifica"), what a list's key holds.
struct Numero {
    const char* chiave = nullptr;
    int posto = 0;
    const char* campo = nullptr;
    bool azione = false;
    ValoreChiave valore = ValoreChiave::DelGenere;
};

R Campo(const char* nome, const char* padre, Edit S::*m, Predefinito d, Posto p, Gestore g = nullptr,
        Numero n = {}) {
    return {{.nome = nome,
             .genere = Genere::Campo,
             .padre = padre,
             .posto = p,
             .chiave = n.chiave,
             .postoNelCaso = n.posto,
             .campoCaso = n.campo,
             .azione = n.azione,
             .invio = n.azione ? Verifica : nullptr,
             .predefinito = std::move(d)},
            m,
            g};
}

R Elenco(const char* nome, const char* padre, ComboBox S::*m, ComboBox d, Posto p, Gestore g, Numero n) {
    return {{.nome = nome, .genere = Genere::Elenco, .padre = padre, .posto = p, .chiave = n.chiave,
             .postoNelCaso = n.posto, .valore = n.valore, .campoCaso = n.campo, .predefinito = std::move(d)},
            m,
            g};
}

// Buttons with their access keys, none shared with the window's menu.
R Pulsante(const char* nome, const char* padre, Button S::*m, Button d, Posto p, char accesso, Gestore g) {
    return {{.nome = nome, .genere = Genere::Pulsante, .padre = padre, .posto = p, .accesso = accesso,
             .predefinito = std::move(d)},
            m,
            g};
}

// An action's field: zero, in the results' form.
Predefinito Zero() { return {Edit{}, 0, FormaNumero::Raggruppata}; }
constexpr auto G = FormaNumero::Generale;

// The result rows of the three blocks, one after the other, as the table names them: the label,
// field and unit of each are the parts 3i, 3i + 1 and 3i + 2.
std::vector<S::Riga S::*>& RigheRisultati() {
    static std::vector<S::Riga S::*> righe;
    return righe;
}

ControlloVivo ParteRiga(S& m, int i) {
    S::Riga& r = m.*RigheRisultati()[static_cast<std::size_t>(i / 3)];
    switch (i % 3) {
        case 0: return &r.etichetta;
        case 1: return &r.campo;
        default: return &r.udm;
    }
}

// A block's result rows, each with the name from which its label's, field's and unit's, and the
// label's and unit's texts.
struct RigaRisultato {
    const char* nome;
    S::Riga S::*riga;
    const char *etichetta, *udm;
};
struct Blocco {
    const char* gruppo;
    Label S::*titolo;
    const char* testo;
    std::vector<RigaRisultato> righe;
};

// A block's rows from y on, one every 24 pixels: the verdict, its last row, may be a sentence and
// takes the unit's place too. Returns the y under them.
int Righe(Tabella<S>& t, const Blocco& b, int y, int& indice) {
    for (std::size_t i = 0; i < b.righe.size(); ++i, indice += 3, y += 24) {
        const RigaRisultato& r = b.righe[i];
        const std::string n = r.nome;
        RigheRisultati().push_back(r.riga);
        // The names live as long as the table.
        static std::deque<std::string> nomi;
        auto nome = [&](const std::string& s) { return nomi.emplace_back(s).c_str(); };
        const bool esito = i + 1 == b.righe.size();
        t.push_back(
            Etichetta(nome("Label_" + n), b.gruppo, ParteDi<S>{ParteRiga, indice}, r.etichetta, {8, y, 122, 21}));
        t.push_back({{.nome = nome("Edit_" + n), .genere = Genere::Campo, .padre = b.gruppo,
                      .posto = {132, y, esito ? Largo - 132 - 6 : 96, 21}, .predefinito = SoloLettura()},
                     ParteDi<S>{ParteRiga, indice + 1}});
        if (!esito)
            t.push_back(Etichetta(nome("Label_UdM" + n), b.gruppo, ParteDi<S>{ParteRiga, indice + 2}, r.udm,
                                  {233, y, 44, 21}));
    }
    return y;
}

// A note under a block, on as many lines as it needs. Returns the y under it.
int Nota(Tabella<S>& t, const char* nome, const char* gruppo, Label S::*m, int y) {
    t.push_back(Etichetta(nome, gruppo, m, "", {8, y, Largo - 14, 44}, Aspetto::Righe));
    return y + 46;
}

Tabella<S> Crea() {
    Tabella<S> t;
    t.push_back({{.nome = "PaintBoxNTC", .genere = Genere::Disegno, .padre = Pagina, .posto = {3, 8, 375, 400}}, {}});

    // The section of the first tab, read-only.
    t.push_back(Gruppo(Sezione, Pagina, &S::GroupBox_SezioneNTC,
                       "Sezione (dalla scheda \"PTF / Taglio - Calcolo lineare\")", {390, 3, 594, 44}));
    t.push_back(Etichetta("Label_RiepilogoSezione", Sezione, &S::Label_RiepilogoSezione, "", {11, 17, 574, 21}));

    // Materials and their design values.
    const char* g = "GroupBox_MaterialiNTC";
    t.push_back(Gruppo(g, Pagina, &S::GroupBox_MaterialiNTC, "Materiali NTC 2018", {390, 50, 294, 192}));
    t.push_back(Etichetta("Label_ClasseNTC", g, &S::Label_ClasseNTC, "Calcestruzzo:", {11, 21, 80, 21}));
    t.push_back(Elenco("ComboBox_ClasseNTC", g, &S::ComboBox_ClasseNTC, Classi(), {95, 21, 80, 21},
                       &S::ComboBox_ClasseNTCChange, {"ClasseNTC", 37}));
    t.push_back(Etichetta("Label_AcciaioNTC", g, &S::Label_AcciaioNTC, "Acciaio:", {11, 48, 80, 21}));
    t.push_back(Elenco("ComboBox_AcciaioNTC", g, &S::ComboBox_AcciaioNTC, Lista(ntc::Acciai, 0), {95, 48, 80, 21},
                       &S::ComboBox_AcciaioNTCChange, {"AcciaioNTC", 38}));
    t.push_back(Pulsante("Button_OpzioniNTC", g, &S::Button_OpzioniNTC, Button("Opzioni NTC"), {185, 20, 98, 25}, 'O',
                         &S::Button_OpzioniNTCClick));
    // The design values, written by the tab from the materials.
    struct Valore {
        const char *etichetta, *edit, *udm;
        Label S::*l;
        Edit S::*e;
        Label S::*u;
        int x, y;
        const char *testo, *unita;
    };
    constexpr const char* Tensione = "N/mm²";
    constexpr const char* Millesimi = "‰";
    for (const Valore& v : {
             Valore{"Label_fcd", "Edit_fcd", "Label_UdMfcd", &S::Label_fcd, &S::Edit_fcd, &S::Label_UdMTensioni, 11, 82,
                    "fcd", Tensione},
             Valore{"Label_fctm", "Edit_fctm", "Label_UdMfctm", &S::Label_fctm, &S::Edit_fctm, &S::Label_UdMTensioni,
                    11, 109, "fctm", Tensione},
             Valore{"Label_Ecm", "Edit_Ecm", "Label_UdMEcm", &S::Label_Ecm, &S::Edit_Ecm, &S::Label_UdMTensioni,
                    11, 136, "Ecm", Tensione},
             Valore{"Label_fyd", "Edit_fyd", "Label_UdMfyd", &S::Label_fyd, &S::Edit_fyd, &S::Label_UdMTensioni,
                    11, 163, "fyd", Tensione},
             Valore{"Label_EpsC2", "Edit_EpsC2", "Label_UdMEpsC2", &S::Label_EpsC2, &S::Edit_EpsC2,
                    &S::Label_UdMDeformazioni, 153, 82, "\u03b5c2", Millesimi},
             Valore{"Label_EpsCu", "Edit_EpsCu", "Label_UdMEpsCu", &S::Label_EpsCu, &S::Edit_EpsCu,
                    &S::Label_UdMDeformazioni, 153, 109, "\u03b5cu", Millesimi},
             Valore{"Label_EpsUd", "Edit_EpsUd", "Label_UdMEpsUd", &S::Label_EpsUd, &S::Edit_EpsUd,
                    &S::Label_UdMDeformazioni, 153, 136, "\u03b5ud", Millesimi},
         }) {
        t.push_back(Etichetta(v.etichetta, g, v.l, v.testo, {v.x, v.y, 32, 21}));
        t.push_back(Campo(v.edit, g, v.e, SoloLettura(), {v.x + 34, v.y, 58, 21}));
        t.push_back(Etichetta(v.udm, g, v.u, v.unita, {v.x + 96, v.y, 38, 21}));
    }

    // Design actions.
    g = "GroupBox_AzioniNTC";
    t.push_back(Gruppo(g, Pagina, &S::GroupBox_AzioniNTC, "Azioni di calcolo SLU", {390, 245, 294, 104}));
    struct Azione {
        const char *etichetta, *edit, *udm;
        Label S::*l;
        Edit S::*e;
        Label S::*u;
        Gestore g;
        Numero n;
        int y;
        const char *testo, *unita;
    };
    for (const Azione& a : {
             Azione{"Label_MEd", "Edit_MEd", "Label_UdMMEd", &S::Label_MEd, &S::Edit_MEd, &S::Label_UdMMEd,
                    &S::Edit_MEdChange, {"MEd", 42, "MEd (Verifiche NTC 2018)", true}, 21, "MEd", "kNm"},
             Azione{"Label_NEd", "Edit_NEd", "Label_UdMNEd", &S::Label_NEd, &S::Edit_NEd, &S::Label_UdMNEd,
                    &S::Edit_NEdChange, {"NEd", 43, "NEd (Verifiche NTC 2018)", true}, 48, "NEd", "kN"},
             Azione{"Label_VEd", "Edit_VEd", "Label_UdMVEd", &S::Label_VEd, &S::Edit_VEd, &S::Label_UdMVEd,
                    &S::AzioneChange, {"VEd", 44, "VEd (Verifiche NTC 2018)", true}, 75, "VEd", "kN"},
         }) {
        t.push_back(Etichetta(a.etichetta, g, a.l, a.testo, {11, a.y, 35, 21}));
        t.push_back(Campo(a.edit, g, a.e, Zero(), {50, a.y, 90, 21}, a.g, a.n));
        t.push_back(Etichetta(a.udm, g, a.u, a.unita, {146, a.y, 30, 21}));
    }

    // The commands: every row of the "Combinazioni" table too, and the governing one named.
    t.push_back(Pulsante(Verifica, Pagina, &S::Button_VerificaNTC, Button("Verifica"), {390, 358, 144, 28}, 'V',
                         &S::Button_VerificaNTCClick));
    t.push_back(Pulsante("Button_StampaNTC", Pagina, &S::Button_StampaNTC, Button("Stampa", false),
                         {540, 358, 144, 28}, 'S', &S::Button_StampaNTCClick));
    t.push_back(Pulsante("Button_VerificaTutteNTC", Pagina, &S::Button_VerificaTutteNTC, Button("Verifica tutte"),
                         {390, 388, 144, 22}, 't', &S::Button_VerificaTutteNTCClick));
    t.push_back(Etichetta("Label_CombinazioniNTC", Pagina, &S::Label_CombinazioniNTC, "", {540, 388, 144, 21}));

    // The checks in a column that scrolls; here one under the other, as at the smallest size.
    t.push_back({{.nome = Scorrimento, .genere = Genere::Scorrimento, .padre = Pagina, .posto = {688, 50, 302, 360}},
                 {}});
    const std::size_t colonna = t.size();
    t.push_back({{.nome = Colonna, .genere = Genere::Riquadro, .padre = Scorrimento}, {}});
    int indice = 0;

    const Blocco flessione{"GroupBox_RisultatiNTC",
                           &S::GroupBox_RisultatiNTC,
                           "SLU pressoflessione retta",
                           {{"NRdMin", &S::Rigo_NRdMin, "NRd,min:", "kN"},
                            {"NRdMax", &S::Rigo_NRdMax, "NRd,max:", "kN"},
                            {"MRd", &S::Rigo_MRd, "MRd:", "kNm"},
                            {"Rapporto", &S::Rigo_Rapporto, "MEd/MRd:", ""},
                            {"x", &S::Rigo_x, "Asse neutro x:", "cm"},
                            {"xd", &S::Rigo_xd, "x/d:", ""},
                            {"EpsCSup", &S::Rigo_EpsCSup, "\u03b5c bordo sup.:", "‰"},
                            {"EpsCInf", &S::Rigo_EpsCInf, "\u03b5c bordo inf.:", "‰"},
                            {"EpsSSup", &S::Rigo_EpsSSup, "\u03b5s acciaio sup.:", "‰"},
                            {"EpsSInf", &S::Rigo_EpsSInf, "\u03b5s acciaio inf.:", "‰"},
                            {"SigmaSSup", &S::Rigo_SigmaSSup, "\u03c3s acciaio sup.:", "N/mm²"},
                            {"SigmaSInf", &S::Rigo_SigmaSInf, "\u03c3s acciaio inf.:", "N/mm²"},
                            {"Limite", &S::Rigo_Limite, "Limite:", ""},
                            {"Esito", &S::Rigo_Esito, "Esito:", ""}}};
    t.push_back(Gruppo(flessione.gruppo, Colonna, flessione.titolo, flessione.testo, {0, 0, Largo, 358}));
    Righe(t, flessione, 19, indice);

    int y0 = 358 + Spazio;
    const Blocco taglio{"GroupBox_TaglioNTC",
                        &S::GroupBox_TaglioNTC,
                        "SLU taglio",
                        {{"dTaglio", &S::Rigo_d, "d:", "cm"},
                         {"bw", &S::Rigo_bw, "bw:", "cm"},
                         {"SigmaCp", &S::Rigo_SigmaCp, "\u03c3cp:", "N/mm\u00b2"},
                         {"VRdc", &S::Rigo_VRdc, "VRd,c:", "kN"},
                         {"CotTheta", &S::Rigo_CotTheta, "cot \u03b8:", ""},
                         {"VRsd", &S::Rigo_VRsd, "VRsd:", "kN"},
                         {"VRcd", &S::Rigo_VRcd, "VRcd:", "kN"},
                         {"VRd", &S::Rigo_VRd, "VRd:", "kN"},
                         {"RapportoV", &S::Rigo_RapportoV, "VEd/VRd:", ""},
                         {"EsitoTaglio", &S::Rigo_EsitoTaglio, "Esito:", ""}}};
    g = taglio.gruppo;
    const std::size_t gruppoTaglio = t.size();
    t.push_back(Gruppo(g, Colonna, taglio.titolo, taglio.testo, {0, y0, Largo, 0}));
    t.push_back(Etichetta("Label_DiamStaffe", g, &S::Label_DiamStaffe, "\u00d8", {8, 19, 16, 21}));
    // Stirrups of 8 mm, two legs, every 20 cm.
    t.push_back(Elenco("ComboBox_DiamStaffe", g, &S::ComboBox_DiamStaffe, Lista(ntc::DiametriStaffe, 1),
                       {26, 19, 50, 21}, &S::AzioneChange,
                       {"StaffeDiam", 45, "Staffe: diametro (Verifiche NTC 2018)", false, ValoreChiave::Numero}));
    t.push_back(Etichetta("Label_UdMDiamStaffe", g, &S::Label_UdMDiamStaffe, "mm", {80, 19, 26, 21}));
    t.push_back(Etichetta("Label_BracciStaffe", g, &S::Label_BracciStaffe, "Bracci", {112, 19, 42, 21}));
    t.push_back(Campo("Edit_BracciStaffe", g, &S::Edit_BracciStaffe, Predefinito(Edit{}, 2, G), {156, 19, 30, 21},
                      &S::AzioneChange, {"StaffeBracci", 46, "Staffe: bracci (Verifiche NTC 2018)"}));
    t.push_back(Etichetta("Label_PassoStaffe", g, &S::Label_PassoStaffe, "Passo", {8, 44, 42, 21}));
    t.push_back(Campo("Edit_PassoStaffe", g, &S::Edit_PassoStaffe, Predefinito(Edit{}, 20, G), {52, 44, 50, 21},
                      &S::AzioneChange, {"StaffePasso", 47, "Staffe: passo (Verifiche NTC 2018)"}));
    t.push_back(Etichetta("Label_UdMPassoStaffe", g, &S::Label_UdMPassoStaffe, "cm", {106, 44, 26, 21}));
    int y = Nota(t, "Label_NotaTaglio", g, &S::Label_NotaTaglio, Righe(t, taglio, 74, indice));
    t[gruppoTaglio].posto.altezza = y + 4;

    const int y1 = y0 + y + 4 + Spazio;
    const Blocco fessurazione{"GroupBox_FessurazioneNTC",
                              &S::GroupBox_FessurazioneNTC,
                              "SLE fessurazione",
                              {{"SigmaT", &S::Rigo_SigmaT, "\u03c3t:", "N/mm\u00b2"},
                               {"Fctm12", &S::Rigo_Fctm12, "fctm/1,2:", "N/mm\u00b2"},
                               {"Fessurata", &S::Rigo_Fessurata, "Fessurata:", ""},
                               {"Mcr", &S::Rigo_Mcr, "Mcr:", "kNm"},
                               {"SigmaS", &S::Rigo_SigmaS, "\u03c3s:", "N/mm\u00b2"},
                               {"xFess", &S::Rigo_xFess, "x:", "cm"},
                               {"Hceff", &S::Rigo_Hceff, "hc,eff:", "cm"},
                               {"RhoEff", &S::Rigo_RhoEff, "\u03c1eff:", ""},
                               {"SrMax", &S::Rigo_SrMax, "sr,max:", "mm"},
                               {"EpsSmCm", &S::Rigo_EpsSmCm, "\u03b5sm\u2212\u03b5cm:", "\u2030"},
                               {"wk", &S::Rigo_wk, "wk:", "mm"},
                               {"wlim", &S::Rigo_wlim, "wlim:", "mm"},
                               {"EsitoFess", &S::Rigo_EsitoFess, "Esito:", ""}}};
    g = fessurazione.gruppo;
    const std::size_t gruppoFess = t.size();
    t.push_back(Gruppo(g, Colonna, fessurazione.titolo, fessurazione.testo, {0, y1, Largo, 0}));
    t.push_back(Etichetta("Label_MSLE", g, &S::Label_MSLE, "M", {8, 19, 16, 21}));
    t.push_back(Campo("Edit_MSLE", g, &S::Edit_MSLE, Zero(), {26, 19, 70, 21}, &S::AzioneChange,
                      {"M_SLE", 48, "M SLE (Verifiche NTC 2018)", true}));
    t.push_back(Etichetta("Label_UdMMSLE", g, &S::Label_UdMMSLE, "kNm", {100, 19, 30, 21}));
    t.push_back(Etichetta("Label_NSLE", g, &S::Label_NSLE, "N", {140, 19, 16, 21}));
    t.push_back(Campo("Edit_NSLE", g, &S::Edit_NSLE, Zero(), {158, 19, 70, 21}, &S::AzioneChange,
                      {"N_SLE", 49, "N SLE (Verifiche NTC 2018)", true}));
    t.push_back(Etichetta("Label_UdMNSLE", g, &S::Label_UdMNSLE, "kN", {233, 19, 30, 21}));
    t.push_back(Etichetta("Label_CombinazioneSLE", g, &S::Label_CombinazioneSLE, "Combinazione:", {8, 44, 90, 21}));
    t.push_back(Elenco("ComboBox_CombinazioneSLE", g, &S::ComboBox_CombinazioneSLE, Lista(ntc::CombinazioniSLE, 0),
                       {100, 44, 128, 21}, &S::AzioneChange, {"CombinazioneSLE", 50}));
    t.push_back(Etichetta("Label_Ambiente", g, &S::Label_Ambiente, "Ambiente:", {8, 69, 90, 21}));
    t.push_back(Elenco("ComboBox_Ambiente", g, &S::ComboBox_Ambiente, Lista(ntc::Ambienti, 0), {100, 69, 128, 21},
                       &S::AzioneChange, {"Ambiente", 51}));
    t.push_back(Etichetta("Label_DiamBarre", g, &S::Label_DiamBarre, "\u00d8 barre tese", {8, 94, 90, 21}));
    t.push_back(Campo("Edit_DiamBarre", g, &S::Edit_DiamBarre, Predefinito(Edit{}, 16, G), {100, 94, 50, 21},
                      &S::AzioneChange, {"DiamBarre", 52, "Diametro barre tese (Verifiche NTC 2018)"}));
    t.push_back(Etichetta("Label_UdMDiamBarre", g, &S::Label_UdMDiamBarre, "mm", {154, 94, 30, 21}));
    y = Nota(t, "Label_NotaFessurazione", g, &S::Label_NotaFessurazione, Righe(t, fessurazione, 124, indice));
    t[gruppoFess].posto.altezza = y + 4;

    t[colonna].posto = {0, 0, Largo + 2, y1 + y + 4 + 2};
    return t;
}

bool In(const DatiControllo& r, const char* padre) { return r.padre && std::strcmp(r.padre, padre) == 0; }

}  // namespace

const Tabella<TSchedaNTC>& TabellaSchedaNTC() {
    static const Tabella<TSchedaNTC> t = Crea();
    return t;
}

std::vector<ControlloLegato> ControlliSchedaNTC(TSchedaNTC& m) {
    std::vector<ControlloLegato> v = Lega(TabellaSchedaNTC(), m);
    // The blocks of their own, each bound to its own model, under the three checks.
    Accoda(v, LegaBloccoDuttilita(TabellaBloccoDuttilita(), m.BloccoDuttilita, m, &TSchedaNTC::AzzeraRisultati));
    return v;
}

std::vector<ControlloLegato> ControlliSchedaNTC(const TSchedaNTC& m) {
    return ControlliSchedaNTC(const_cast<TSchedaNTC&>(m));
}

std::vector<PostoDi> DisponiSchedaNTC(const std::vector<ControlloLegato>& controlli, int dw, int dh) {
    // A block's column is its width and the gap; the scroll bar's room; the inputs' column's height.
    constexpr int LargoColonna = Largo + Spazio, Barra = 16, AltezzaIngressi = 366;
    std::vector<const ControlloLegato*> blocchi;
    std::vector<const DatiControllo*> ingressi;
    const DatiControllo *disegno = nullptr, *sezione = nullptr, *scorrimento = nullptr, *colonna = nullptr;
    for (const ControlloLegato& c : controlli) {
        const DatiControllo& r = *c.riga;
        if (In(r, Colonna)) blocchi.push_back(&c);
        else if (!In(r, Pagina) && !In(r, Scorrimento)) continue;
        else if (r.genere == Genere::Disegno) disegno = &r;
        else if (r.genere == Genere::Scorrimento) scorrimento = &r;
        else if (r.genere == Genere::Riquadro) colonna = &r;
        else if (std::strcmp(r.nome, Sezione) == 0) sezione = &r;
        else ingressi.push_back(&r);
    }
    std::vector<PostoDi> posti;
    // The blocks in at most n columns, each filled down to altezza: the height they take.
    auto impila = [&](int n, int altezza, bool disponi) {
        int c = 0, y = 0, alto = 0;
        for (const ControlloLegato* b : blocchi) {
            // A block's height as its model has it now (one shut to its check box is short).
            const int h = AltezzaDi(*b);
            if (y > 0 && y + h > altezza && c + 1 < n) ++c, y = 0;
            if (disponi) posti.push_back({b->riga->nome, {c * LargoColonna, y, b->riga->posto.larghezza, h}});
            y += h + Spazio;
            alto = std::max(alto, y - Spazio);
        }
        if (disponi) posti.push_back({colonna->nome, {0, 0, (c + 1) * LargoColonna - 4, alto + 2}});
        return alto + 2;
    };
    auto muovi = [&](const DatiControllo& r, int x, int y) {
        posti.push_back({r.nome, {x, y, r.posto.larghezza, r.posto.altezza}});
    };
    const int larga = 990 + dw, alta = 412 + dh, altezzaRisultati = 360 + dh;
    auto larghezza = [](int n) { return n * LargoColonna + Barra; };
    // Beside the inputs' column: the fewest columns that hold every block, the room left to the drawing.
    int n = 1;
    while (n < 3 && larghezza(n + 1) <= 302 + dw && impila(n, altezzaRisultati, false) > altezzaRisultati) ++n;
    const bool entrano = impila(n, altezzaRisultati, false) <= altezzaRisultati;
    // Otherwise, with the height for it, the inputs go under the drawing and three columns take the rest.
    const int sinistra = larga - larghezza(3) - 9;
    const bool sotto = !entrano && sinistra >= 294 && alta - 8 - AltezzaIngressi >= 250 &&
                       impila(3, alta - 54, false) <= alta - 54;
    if (sotto) {
        const int yIngressi = alta - AltezzaIngressi + 6;
        posti.push_back({disegno->nome, {3, 8, sinistra - 6, yIngressi - 14}});
        for (const DatiControllo* r : ingressi) muovi(*r, r->posto.x - 387, r->posto.y - 50 + yIngressi);
        posti.push_back({sezione->nome, {sinistra + 3, 3, larga - sinistra - 3, 44}});
        posti.push_back({scorrimento->nome, {sinistra + 3, 50, larga - sinistra - 3, alta - 52}});
        impila(3, alta - 54, true);
        return posti;
    }
    const int resto = entrano ? 302 + dw - larghezza(n) : 0;
    posti.push_back({disegno->nome, {3, 8, 375 + resto, 400 + dh}});
    for (const DatiControllo* r : ingressi) muovi(*r, r->posto.x + resto, r->posto.y);
    posti.push_back({sezione->nome, {390 + resto, 3, 594 + dw - resto, 44}});
    posti.push_back({scorrimento->nome, {688 + resto, 50, 302 + dw - resto, altezzaRisultati}});
    impila(n, altezzaRisultati, true);
    return posti;
}

}  // namespace velmor
