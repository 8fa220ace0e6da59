// Model of the "Sezione generica" tab: any section as regions, holes and bars edited as grids (with
// paste, undo and redo), the NTC materials, the ultimate check under NEd, MEdx, MEdy, the stresses
// under N, Mx, My, a table of combinations, the drawing and the report entry.
#pragma once

#include "app/blocco_duttilita.h"
#include "app/caso_sezione.h"
#include "controlli/controlli.h"
#include "controlli/legame.h"
#include "core/formato/formato.h"
#include "core/sezione/geometria.h"
#include "core/sezione/sle_sezione.h"
#include "core/sezione/slu_sezione.h"
#include "core/stato/dialoghi.h"
#include "dialogs/modello_sezione.h"
#include "dialogs/opzioni_ntc.h"
#include "graphics/sezione_disegno.h"
#include "report/scrivi_sezione.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

class Canvas;
class Finestre;
class Relazione;
class TFormMain;

// The grids' columns, as the tab and its messages name them.
inline constexpr const char* ColonneRegioni[] = {"Regione", "x (cm)", "y (cm)", "D (cm)"};
inline constexpr const char* ColonneFori[] = {"Regione", "Foro", "x (cm)", "y (cm)", "D (cm)"};
inline constexpr const char* ColonneBarre[] = {"x (cm)", "y (cm)", "\u00d8 (mm)"};
inline constexpr const char* ColonneCombinazioniSezione[] = {"Nome",       "NEd (kN)",   "MEdx (kNm)", "MEdy (kNm)",
                                                             "MRdx (kNm)", "MRdy (kNm)", "MEd/MRd",    "Esito"};
inline constexpr int ColonneIngressoCombinazioniSezione = 4;
// With the "Duttilit\u00e0" block on, the grid has one more column: the rows' \u03bc\u03c7.
inline constexpr const char* ColonnaDuttilitaCombinazioniSezione = "\u03bc\u03c7";

// The section of the grids: a region is the rows of one number (an empty number: the row
// above's), a polygon of their vertices in order, or a circle when its one row gives D; a hole the
// same, by region and hole. Bars: x, y, Ø. Rows left wholly empty are skipped. ErroreCalcolo
// naming the grid, the row (from 1) and the column of a text that is not a number, a number of
// region or hole that is not a whole positive one, a hole of a region that does not exist, a circle
// sharing its number with other rows.
// dove, when given, receives the rows (from 0) of every vertex and bar.
struct RigheSezione {
    std::vector<std::vector<std::size_t>> regioni;            // by region: its vertices' rows (a circle's one)
    std::vector<std::vector<std::vector<std::size_t>>> fori;  // by region and hole
    std::vector<std::size_t> barre;
};
sezione::Sezione SezioneDelleGriglie(const Griglia& regioni, const Griglia& fori, const Griglia& barre,
                                     const Separatori& sep, RigheSezione* dove = nullptr);

// The grids' rows of a section: regions and holes numbered from 1, circles on one row with D,
// bars with Ø from their area.
void GriglieDellaSezione(const sezione::Sezione& s, Griglia& regioni, Griglia& fori, Griglia& barre,
                         const Separatori& sep);

// The last check of the tab, what the panel, the drawing and the report read. Emptied by every change.
struct RisultatoSezione {
    CasoSezione caso;  // what was checked
    VerificaSezione verifica;
};

// One combination's outcome in the tab's table. With the "Duttilit\u00e0" block on, the curve at
// the row's actions too (or why there is none); it weighs nothing in choosing the governing row.
struct EsitoCombinazioneSezione {
    std::optional<sezione::EsitoSLU> slu;
    std::string errore;
    std::optional<ntc::EsitoDuttilita> duttilita;
    std::string erroreDuttilita;
};

// Which combination governs: an error or NEd outside the domain, then a failed check without a
// ratio, then the largest ratio; the first of equals. None for no rows.
double PesoCombinazioneSezione(const EsitoCombinazioneSezione& e);
std::optional<std::size_t> GovernanteSezione(const std::vector<EsitoCombinazioneSezione>& righe);

class TSchedaSezione {
public:
    // The drawing area may be absent (a batch run draws nothing).
    TSchedaSezione(TFormMain& principale, Dialoghi& dialoghi, Finestre& finestre, Canvas* areaDisegno,
                   Relazione& relazione, const Separatori& sep);

    TForm_OpzioniNTC Form_OpzioniNTC;
    TForm_ModelloSezione Form_ModelloSezione;

    // Which drawing the area shows: the section, the Mx–My contour at NEd, the meridian N–M curve.
    Label Label_DisegnoSezione{"Disegno:"};
    ComboBox ComboBox_DisegnoSezione;

    Label GroupBox_SezioneGenerica{"Sezione"};
    Label Label_Regioni{"Regioni (vertici o cerchio):"};
    Griglia Griglia_Regioni;
    Label Label_Fori{"Fori:"};
    Griglia Griglia_Fori;
    Label Label_Barre{"Barre:"};
    Griglia Griglia_Barre;
    Button Button_ModelloSezione{"Modello..."};
    Button Button_DallaSchedaPTF{"Dalla scheda PTF"};
    Button Button_Annulla{"Annulla", false, "Annulla l'ultima modifica della sezione (Ctrl+Z)"};
    Button Button_Ripeti{"Ripeti", false, "Ripete la modifica annullata (Ctrl+Y)"};
    Label Label_Proprieta;  // area, centroid and steel of the section as typed, or why it cannot be read

    Label GroupBox_MaterialiSezione{"Materiali NTC 2018"};
    Label Label_ClasseSezione{"Calcestruzzo:"};
    ComboBox ComboBox_ClasseSezione;
    Label Label_AcciaioSezione{"Acciaio:"};
    ComboBox ComboBox_AcciaioSezione;
    Button Button_OpzioniNTCSezione{"Opzioni NTC"};
    Label Label_MaterialiSezione;  // fcd, fyd and the strains of the materials

    Label GroupBox_AzioniSLU{"Azioni di calcolo SLU"};
    Label Label_NEdSez{"NEd"};
    Edit Edit_NEdSez;
    Label Label_UdMNEdSez{"kN"};
    Label Label_MEdxSez{"MEdx"};
    Edit Edit_MEdxSez;
    Label Label_UdMMEdxSez{"kNm"};
    Label Label_MEdySez{"MEdy"};
    Edit Edit_MEdySez;
    Label Label_UdMMEdySez{"kNm"};
    // The pole of every moment, when not G of the concrete.
    Label Label_PoloSez{"Polo:"};
    Edit Edit_x0Sez;
    Edit Edit_y0Sez;
    Label Label_UdMPoloSez{"cm"};

    Label GroupBox_AzioniTensioni{"Verifica delle tensioni"};
    Label Label_NSez{"N"};
    Edit Edit_NSez;
    Label Label_UdMNSez{"kN"};
    Label Label_MxSez{"Mx"};
    Edit Edit_MxSez;
    Label Label_UdMMxSez{"kNm"};
    Label Label_MySez{"My"};
    Edit Edit_MySez;
    Label Label_UdMMySez{"kNm"};
    Label Label_NormativaSezione{"Normativa:"};
    ComboBox ComboBox_NormativaSezione;
    Label Label_MaterialiTA{"Rck / acciaio:"};
    ComboBox ComboBox_ClasseTA;
    ComboBox ComboBox_AcciaioTA;
    Label Label_CombinazioneSLESezione{"Combinazione:"};
    ComboBox ComboBox_CombinazioneSLESezione;
    Label Label_nSezione{"n"};
    Edit Edit_nSezione;

    Button Button_VerificaSezione{"Verifica"};
    Button Button_StampaSezione{"Stampa", false};

    Label GroupBox_CombinazioniSezione{"Combinazioni"};
    Griglia Griglia_Combinazioni;
    Button Button_VerificaTutteSezione{"Verifica tutte"};
    Label Label_GovernanteSezione;

    // The results: caption, read-only field, unit.
    Label GroupBox_RisultatiSLU{"SLU pressoflessione deviata"};
    Label Label_NRdMinSez{"NRd,min:"};
    Edit Edit_NRdMinSez;
    Label Label_UdMNRdMinSez{"kN"};
    Label Label_NRdMaxSez{"NRd,max:"};
    Edit Edit_NRdMaxSez;
    Label Label_UdMNRdMaxSez{"kN"};
    Label Label_MRdxSez{"MRdx:"};
    Edit Edit_MRdxSez;
    Label Label_UdMMRdxSez{"kNm"};
    Label Label_MRdySez{"MRdy:"};
    Edit Edit_MRdySez;
    Label Label_UdMMRdySez{"kNm"};
    Label Label_RapportoSez{"MEd/MRd:"};
    Edit Edit_RapportoSez;
    Label Label_UdMRapportoSez{""};
    Label Label_AngoloAsseSez{"Angolo asse:"};
    Edit Edit_AngoloAsseSez;
    Label Label_UdMAngoloAsseSez{"\u00b0"};
    Label Label_DistanzaAsseSez{"Dist. da G:"};
    Edit Edit_DistanzaAsseSez;
    Label Label_UdMDistanzaAsseSez{"cm"};
    Label Label_xSez{"x:"};
    Edit Edit_xSez;
    Label Label_UdMxSez{"cm"};
    Label Label_EpsCSez{"\u03b5c:"};
    Edit Edit_EpsCSez;
    Label Label_UdMEpsCSez{"\u2030"};
    Label Label_EpsSMinSez{"\u03b5s min:"};
    Edit Edit_EpsSMinSez;
    Label Label_UdMEpsSMinSez{"\u2030"};
    Label Label_EpsSMaxSez{"\u03b5s max:"};
    Edit Edit_EpsSMaxSez;
    Label Label_UdMEpsSMaxSez{"\u2030"};
    Label Label_LimiteSez{"Limite:"};
    Edit Edit_LimiteSez;
    Label Label_UdMLimiteSez{""};
    Label Label_SemplificataSez{"[4.1.19]:"};
    Edit Edit_SemplificataSez;
    Label Label_UdMSemplificataSez{""};
    Label Label_EsitoSez{"Esito:"};
    Edit Edit_EsitoSez;
    Label Label_UdMEsitoSez{""};
    Label GroupBox_RisultatiTensioni{"Tensioni"};
    Label Label_SigmaCSez{"\u03c3c,max:"};
    Edit Edit_SigmaCSez;
    Label Label_UdMSigmaCSez{"N/mm\u00b2"};
    Label Label_SigmaSMinSez{"\u03c3s min:"};
    Edit Edit_SigmaSMinSez;
    Label Label_UdMSigmaSMinSez{"N/mm\u00b2"};
    Label Label_SigmaSMaxSez{"\u03c3s max:"};
    Edit Edit_SigmaSMaxSez;
    Label Label_UdMSigmaSMaxSez{"N/mm\u00b2"};
    Label Label_LimitiTensioniSez{"Limiti \u03c3c/\u03c3s:"};
    Edit Edit_LimitiTensioniSez;
    Label Label_UdMLimitiTensioniSez{"N/mm\u00b2"};
    Label Label_EsitoTensioniSez{"Esito:"};
    Edit Edit_EsitoTensioniSez;
    Label Label_UdMEsitoTensioniSez{""};

    // The moment–curvature curve at NEd in the plane of MEdx, MEdy.
    TBloccoDuttilita BloccoDuttilita;
    int AltezzaDuttilita() const { return BloccoDuttilita.Altezza(); }

private:
    template <class S>
    static auto RigheSLUDi(S& s) {
        return std::vector{&s.Edit_NRdMinSez,       &s.Edit_NRdMaxSez,     &s.Edit_MRdxSez,         &s.Edit_MRdySez,
                           &s.Edit_RapportoSez,     &s.Edit_AngoloAsseSez, &s.Edit_DistanzaAsseSez, &s.Edit_xSez,
                           &s.Edit_EpsCSez,         &s.Edit_EpsSMinSez,    &s.Edit_EpsSMaxSez,      &s.Edit_LimiteSez,
                           &s.Edit_SemplificataSez, &s.Edit_EsitoSez};
    }
    template <class S>
    static auto RigheTensioniDi(S& s) {
        return std::vector{&s.Edit_SigmaCSez, &s.Edit_SigmaSMinSez, &s.Edit_SigmaSMaxSez, &s.Edit_LimitiTensioniSez,
                           &s.Edit_EsitoTensioniSez};
    }

public:
    // The result fields of each group, in their order on the panel.
    std::vector<Edit*> RigheSLU() { return RigheSLUDi(*this); }
    std::vector<Edit*> RigheTensioni() { return RigheTensioniDi(*this); }
    std::vector<const Edit*> RigheSLU() const { return RigheSLUDi(*this); }
    std::vector<const Edit*> RigheTensioni() const { return RigheTensioniDi(*this); }

    // Event handlers. A grid's handler reads its event (Griglia::Evento).
    void ComboBox_DisegnoSezioneChange();
    void Griglia_RegioniEvento();
    void Griglia_ForiEvento();
    void Griglia_BarreEvento();
    void Griglia_CombinazioniEvento();
    void Button_ModelloSezioneClick();
    void Button_DallaSchedaPTFClick();
    void Button_AnnullaClick();
    void Button_RipetiClick();
    void ComboBox_ClasseSezioneChange();
    void ComboBox_AcciaioSezioneChange();
    void Button_OpzioniNTCSezioneClick();
    void ComboBox_NormativaSezioneChange();
    // Any action, n, or a material of the stresses' check: the check's results emptied.
    void AzioneChange();
    // The pole typed: every result and the combinations' go.
    void PoloChange();
    // An input of the "Duttilit\u00e0" block, once the block has emptied its own results: the
    // check's and the combinations' go (their \u03bc\u03c7 was of other data), the grid's columns follow the box.
    void DuttilitaChange();
    void Button_VerificaSezioneClick();
    void Button_VerificaTutteSezioneClick();
    void Button_StampaSezioneClick();
    // The mouse on the section's drawing, in its pixels: a press on a bar or a vertex takes it and
    // the release puts it where the mouse is, as one edit that can be undone; a double click where
    // there is none adds a bar there, of the last bar's diameter (16 mm without one).
    void PaintBox_SezioneMouseDown(int x, int y);
    void PaintBox_SezioneMouseUp(int x, int y);
    void PaintBox_SezioneDblClick(int x, int y);

    // The section replaced as one edit that can be undone (the "Modello..." dialog's, the first tab's).
    void SostituisciSezione(const sezione::Sezione& s);
    // The case the tab holds: its section read off the grids, its actions, materials and
    // combinations. ErroreCalcolo naming a grid's bad cell or a field whose text is no number.
    // conDuttilita: the "Duttilità" block's object too, when the block is on.
    CasoSezione Caso(bool conDuttilita = true) const;
    // A case's data into the tab (a case file opened): the undo history starts again.
    void ImpostaCaso(const CasoSezione& caso);
    // The tab as a case file keeps it (velmor-cli sezione's keys); none while it holds what it held
    // when made. ErroreCaso naming "SezioneGenerica" and the cell or field that cannot be read.
    std::optional<nlohmann::json> JsonCaso() const;

    // Back to the tab as it was made: its first section and inputs, the dialogs as new, no edit to
    // undo, no result.
    void Ricomincia();
    // Results (the combinations' too) and drawing emptied.
    void AzzeraRisultati();
    // The check's results alone (an action changed).
    void AzzeraVerifica();
    // The section's summary and drawing after a change.
    void Aggiorna();
    void Disegna();
    void Disegna(Canvas& area) const;

    const std::optional<RisultatoSezione>& Risultato() const { return risultato; }
    const std::vector<EsitoCombinazioneSezione>& RisultatiCombinazioni() const { return combinazioni; }
    std::optional<std::size_t> GovernanteCombinazioni() const { return governante; }
    // The materials of the combo boxes and the confirmed options.
    ntc::MaterialiNTC Materiali() const;

private:
    // The section's grids as one state, for undo and redo.
    struct StatoGriglie {
        std::vector<std::vector<std::string>> regioni, fori, barre;
        bool operator==(const StatoGriglie&) const = default;
        std::size_t Celle() const { return (regioni.size() * 4 + fori.size() * 5 + barre.size() * 3); }
    };
    StatoGriglie Griglie() const;
    void Ripristina(const StatoGriglie& s);
    // The event of one of the section's grids applied, as an edit that can be undone.
    void EventoSezione(Griglia& g, int quale);  // 0 regions, 1 holes, 2 bars
    void Registra(const StatoGriglie& prima);
    void AbilitaAnnulla();
    void AbilitaMateriali();
    // The actions and n as the tab is made.
    void AzioniIniziali();
    void MostraRisultati();
    void MostraCombinazioni();
    // The combinations' results go, with the governing row's check that the drawings show.
    void AzzeraCombinazioni();
    std::string N62(double v) const { return FormaRaggruppata(v, 6, 2, sep); }
    std::string Millesimi(double eps) const { return FormaRaggruppata(eps * 1000, 6, 2, sep); }

    Legame<TFormMain> principale;
    Legame<Dialoghi> dialoghi;
    Legame<Finestre> finestre;
    Legame<Canvas> areaDisegno;  // none: the tab draws nothing
    Legame<Relazione> relazione;
    Separatori sep;
    std::vector<StatoGriglie> annullabili, ripetibili;
    std::optional<RisultatoSezione> risultato;
    std::vector<EsitoCombinazioneSezione> combinazioni;
    std::optional<std::size_t> governante;
    nlohmann::json casoIniziale;  // the case of the tab as made
    std::vector<CombinazioneSezione> righeCombinazioni;  // the rows the combinations' results belong to
    std::optional<sezione::EsitoSLU> esitoGovernante;    // the governing row's check with its curves
    std::optional<sezione::Contorno> nucleoCaso;  // the confined core's outline of the case opened, kept
    mutable ScalaSezione scala;                          // the section's frame as last drawn
    std::optional<ElementoSezione> preso;                // the bar or vertex the mouse holds
};

}  // namespace velmor
