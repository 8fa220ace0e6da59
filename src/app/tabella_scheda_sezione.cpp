// The "Sezione generica" tab's controls, one row each, in their tab order: the drawing on the left
// takes the room the window gains, the grids and fields keep their places on its right.
#include "app/tabella_scheda_sezione.h"

#include <string_view>

namespace velmor {

namespace {

using S = TSchedaSezione;
using R = RigaControllo<S>;
using Gestore = void (S::*)();

constexpr const char* P = PaginaSezione;
// A part right of the drawing: it moves with the window's right edge.
constexpr unsigned ADestra = AncoraDestra | AncoraAlto;

R Gruppo(const char* nome, Label S::*m, Posto p) {
    p.ancore = ADestra;
    return {{.nome = nome, .genere = Genere::Gruppo, .padre = P, .posto = p}, m};
}
R Etichetta(const char* nome, const char* padre, Label S::*m, Posto p, Aspetto a = Aspetto::Normale) {
    if (padre == P) p.ancore = ADestra;
    return {{.nome = nome, .genere = Genere::Etichetta, .padre = padre, .posto = p, .aspetto = a}, m};
}
// A number field; azione: Enter runs "Verifica", an empty field reads as zero.
R Campo(const char* nome, const char* padre, Edit S::*m, Posto p, Gestore g, const char* campo, bool azione) {
    if (padre == P) p.ancore = ADestra;
    return {{.nome = nome,
             .genere = Genere::Campo,
             .padre = padre,
             .posto = p,
             .campo = campo,
             .azione = azione,
             .invio = azione ? "Button_VerificaSezione" : nullptr},
            m,
            g};
}
R Risultato(const char* nome, const char* padre, Edit S::*m, Posto p, int ordine) {
    return {
        {.nome = nome, .genere = Genere::Campo, .padre = padre, .posto = p, .uscita = {Pannello::Risultati, ordine}},
        m};
}
R Elenco(const char* nome, const char* padre, ComboBox S::*m, Posto p, Gestore g) {
    return {{.nome = nome, .genere = Genere::Elenco, .padre = padre, .posto = p}, m, g};
}
R Pulsante(const char* nome, const char* padre, Button S::*m, Posto p, char accesso, Gestore g) {
    if (padre == P) p.ancore = ADestra;
    return {{.nome = nome, .genere = Genere::Pulsante, .padre = padre, .posto = p, .accesso = accesso}, m, g};
}
R Tabella_(const char* nome, const char* padre, Griglia S::*m, Posto p, Gestore g) {
    return {{.nome = nome, .genere = Genere::Griglia, .padre = padre, .posto = p}, m, g};
}

Tabella<S> Crea() {
    Tabella<S> t = {
        {{.nome = "Label_DisegnoSezione", .genere = Genere::Etichetta, .padre = P, .posto = {3, 6, 50, 21}},
         &S::Label_DisegnoSezione},
        {{.nome = "ComboBox_DisegnoSezione", .genere = Genere::Elenco, .padre = P, .posto = {55, 6, 120, 21}},
         &S::ComboBox_DisegnoSezione,
         &S::ComboBox_DisegnoSezioneChange},
        {{.nome = "PaintBox_Sezione", .genere = Genere::Disegno, .padre = P, .posto = {3, 31, 330, 245, AncoreTutte}},
         {}},
        Gruppo("GroupBox_SezioneGenerica", &S::GroupBox_SezioneGenerica, {340, 3, 330, 300}),
    };
    const char* g = "GroupBox_SezioneGenerica";
    t.push_back(Etichetta("Label_Regioni", g, &S::Label_Regioni, {8, 16, 300, 16}));
    t.push_back(Tabella_("Griglia_Regioni", g, &S::Griglia_Regioni, {8, 33, 314, 82}, &S::Griglia_RegioniEvento));
    t.push_back(Etichetta("Label_Fori", g, &S::Label_Fori, {8, 118, 300, 16}));
    t.push_back(Tabella_("Griglia_Fori", g, &S::Griglia_Fori, {8, 135, 314, 52}, &S::Griglia_ForiEvento));
    t.push_back(Etichetta("Label_Barre", g, &S::Label_Barre, {8, 190, 300, 16}));
    t.push_back(Tabella_("Griglia_Barre", g, &S::Griglia_Barre, {8, 207, 314, 62}, &S::Griglia_BarreEvento));
    t.push_back(Pulsante("Button_ModelloSezione", g, &S::Button_ModelloSezione, {8, 272, 75, 24}, 'M',
                         &S::Button_ModelloSezioneClick));
    t.push_back(Pulsante("Button_DallaSchedaPTF", g, &S::Button_DallaSchedaPTF, {87, 272, 113, 24}, 'P',
                         &S::Button_DallaSchedaPTFClick));
    t.push_back(Pulsante("Button_Annulla", g, &S::Button_Annulla, {204, 272, 57, 24}, 0, &S::Button_AnnullaClick));
    t.push_back(Pulsante("Button_Ripeti", g, &S::Button_Ripeti, {265, 272, 57, 24}, 0, &S::Button_RipetiClick));
    t.push_back(Etichetta("Label_Proprieta", P, &S::Label_Proprieta, {344, 305, 326, 30}, Aspetto::Righe));

    g = "GroupBox_MaterialiSezione";
    t.push_back(Gruppo(g, &S::GroupBox_MaterialiSezione, {340, 336, 330, 78}));
    t.push_back(Etichetta("Label_ClasseSezione", g, &S::Label_ClasseSezione, {8, 18, 78, 21}));
    t.push_back(Elenco("ComboBox_ClasseSezione", g, &S::ComboBox_ClasseSezione, {86, 18, 80, 21},
                       &S::ComboBox_ClasseSezioneChange));
    t.push_back(Etichetta("Label_AcciaioSezione", g, &S::Label_AcciaioSezione, {172, 18, 50, 21}));
    t.push_back(Elenco("ComboBox_AcciaioSezione", g, &S::ComboBox_AcciaioSezione, {222, 18, 66, 21},
                       &S::ComboBox_AcciaioSezioneChange));
    t.push_back(Pulsante("Button_OpzioniNTCSezione", g, &S::Button_OpzioniNTCSezione, {8, 44, 80, 25}, 'O',
                         &S::Button_OpzioniNTCSezioneClick));
    t.push_back(Etichetta("Label_MaterialiSezione", g, &S::Label_MaterialiSezione, {94, 42, 230, 32}, Aspetto::Righe));

    // Actions: Enter in one runs "Verifica".
    struct RigaAzione {
        const char *etichetta, *edit, *udm, *campo;
        Label S::*l;
        Edit S::*e;
        Label S::*u;
    };
    g = "GroupBox_AzioniSLU";
    t.push_back(Gruppo(g, &S::GroupBox_AzioniSLU, {676, 3, 150, 96}));
    // The pole of the moments, under the actions: G when left empty.
    t.push_back(Etichetta("Label_PoloSez", P, &S::Label_PoloSez, {678, 101, 34, 21}));
    t.push_back(Campo("Edit_x0Sez", P, &S::Edit_x0Sez, {714, 101, 44, 21}, &S::PoloChange, "x0", false));
    t.push_back(Campo("Edit_y0Sez", P, &S::Edit_y0Sez, {762, 101, 44, 21}, &S::PoloChange, "y0", false));
    t.push_back(Etichetta("Label_UdMPoloSez", P, &S::Label_UdMPoloSez, {808, 101, 20, 21}));
    int y = 18;
    for (const RigaAzione& r : {
             RigaAzione{"Label_NEdSez", "Edit_NEdSez", "Label_UdMNEdSez", "NEd", &S::Label_NEdSez, &S::Edit_NEdSez,
                        &S::Label_UdMNEdSez},
             RigaAzione{"Label_MEdxSez", "Edit_MEdxSez", "Label_UdMMEdxSez", "MEdx", &S::Label_MEdxSez,
                        &S::Edit_MEdxSez, &S::Label_UdMMEdxSez},
             RigaAzione{"Label_MEdySez", "Edit_MEdySez", "Label_UdMMEdySez", "MEdy", &S::Label_MEdySez,
                        &S::Edit_MEdySez, &S::Label_UdMMEdySez},
         }) {
        t.push_back(Etichetta(r.etichetta, g, r.l, {8, y, 38, 21}));
        t.push_back(Campo(r.edit, g, r.e, {48, y, 62, 21}, &S::AzioneChange, r.campo, true));
        t.push_back(Etichetta(r.udm, g, r.u, {114, y, 30, 21}));
        y += 25;
    }
    g = "GroupBox_AzioniTensioni";
    t.push_back(Gruppo(g, &S::GroupBox_AzioniTensioni, {676, 125, 150, 200}));
    y = 18;
    for (const RigaAzione& r : {
             RigaAzione{"Label_NSez", "Edit_NSez", "Label_UdMNSez", "N", &S::Label_NSez, &S::Edit_NSez,
                        &S::Label_UdMNSez},
             RigaAzione{"Label_MxSez", "Edit_MxSez", "Label_UdMMxSez", "Mx", &S::Label_MxSez, &S::Edit_MxSez,
                        &S::Label_UdMMxSez},
             RigaAzione{"Label_MySez", "Edit_MySez", "Label_UdMMySez", "My", &S::Label_MySez, &S::Edit_MySez,
                        &S::Label_UdMMySez},
         }) {
        t.push_back(Etichetta(r.etichetta, g, r.l, {8, y, 38, 21}));
        t.push_back(Campo(r.edit, g, r.e, {48, y, 62, 21}, &S::AzioneChange, r.campo, true));
        t.push_back(Etichetta(r.udm, g, r.u, {114, y, 30, 21}));
        y += 25;
    }
    t.push_back(Etichetta("Label_NormativaSezione", g, &S::Label_NormativaSezione, {8, 93, 134, 14}));
    t.push_back(Elenco("ComboBox_NormativaSezione", g, &S::ComboBox_NormativaSezione, {8, 108, 134, 21},
                       &S::ComboBox_NormativaSezioneChange));
    t.push_back(Etichetta("Label_MaterialiTA", g, &S::Label_MaterialiTA, {8, 131, 134, 14}));
    t.push_back(Elenco("ComboBox_ClasseTA", g, &S::ComboBox_ClasseTA, {8, 146, 50, 21}, &S::AzioneChange));
    t.push_back(Elenco("ComboBox_AcciaioTA", g, &S::ComboBox_AcciaioTA, {62, 146, 80, 21}, &S::AzioneChange));
    t.push_back(Elenco("ComboBox_CombinazioneSLESezione", g, &S::ComboBox_CombinazioneSLESezione, {8, 171, 92, 21},
                       &S::AzioneChange));
    t.push_back(Etichetta("Label_nSezione", g, &S::Label_nSezione, {106, 171, 8, 21}));
    t.push_back(Campo("Edit_nSezione", g, &S::Edit_nSezione, {116, 171, 26, 21}, &S::AzioneChange, "n", false));

    t.push_back(Pulsante("Button_VerificaSezione", P, &S::Button_VerificaSezione, {676, 332, 72, 25}, 'V',
                         &S::Button_VerificaSezioneClick));
    t.push_back(Pulsante("Button_StampaSezione", P, &S::Button_StampaSezione, {754, 332, 72, 25}, 'S',
                         &S::Button_StampaSezioneClick));

    // The combinations under the drawing: they follow its bottom edge and widen with it.
    g = "GroupBox_CombinazioniSezione";
    Posto pc{3, 280, 330, 134, AncoraSinistra | AncoraBasso | AncoraDestra};
    t.push_back({{.nome = g, .genere = Genere::Gruppo, .padre = P, .posto = pc}, &S::GroupBox_CombinazioniSezione});
    t.push_back(Tabella_("Griglia_Combinazioni", g, &S::Griglia_Combinazioni, {6, 16, 318, 86},
                         &S::Griglia_CombinazioniEvento));
    t.push_back(Pulsante("Button_VerificaTutteSezione", g, &S::Button_VerificaTutteSezione, {6, 105, 90, 24}, 't',
                         &S::Button_VerificaTutteSezioneClick));
    t.push_back(Etichetta("Label_GovernanteSezione", g, &S::Label_GovernanteSezione, {102, 105, 222, 24}));

    // Results: caption, field, unit.
    int ordine = 0;
    struct RigaRisultato {
        const char *etichetta, *edit, *udm;
        Label S::*l;
        Edit S::*e;
        Label S::*u;
    };
    // One row of a group's results, under the last (a verdict or a text takes the unit's room too).
    const auto riga = [&](const RigaRisultato& r) {
        const std::string_view n = r.edit;
        const bool largo = n == "Edit_LimiteSez" || n == "Edit_SemplificataSez" || n == "Edit_EsitoSez" ||
                           n == "Edit_LimitiTensioniSez" || n == "Edit_EsitoTensioniSez";
        t.push_back(Etichetta(r.etichetta, g, r.l, {5, y, 70, 19}));
        t.push_back(Risultato(r.edit, g, r.e, {75, y, largo ? 84 : 60, 19}, ++ordine));
        t.push_back(Etichetta(r.udm, g, r.u, {largo ? 159 : 137, y, largo ? 0 : 26, 19}));
        y += 19;
    };
    g = "GroupBox_RisultatiSLU";
    t.push_back(Gruppo(g, &S::GroupBox_RisultatiSLU, {830, 3, 164, 286}));
    y = 16;
    for (const RigaRisultato& r : {
             RigaRisultato{"Label_NRdMinSez", "Edit_NRdMinSez", "Label_UdMNRdMinSez", &S::Label_NRdMinSez,
                           &S::Edit_NRdMinSez, &S::Label_UdMNRdMinSez},
             RigaRisultato{"Label_NRdMaxSez", "Edit_NRdMaxSez", "Label_UdMNRdMaxSez", &S::Label_NRdMaxSez,
                           &S::Edit_NRdMaxSez, &S::Label_UdMNRdMaxSez},
             RigaRisultato{"Label_MRdxSez", "Edit_MRdxSez", "Label_UdMMRdxSez", &S::Label_MRdxSez, &S::Edit_MRdxSez,
                           &S::Label_UdMMRdxSez},
             RigaRisultato{"Label_MRdySez", "Edit_MRdySez", "Label_UdMMRdySez", &S::Label_MRdySez, &S::Edit_MRdySez,
                           &S::Label_UdMMRdySez},
             RigaRisultato{"Label_RapportoSez", "Edit_RapportoSez", "Label_UdMRapportoSez", &S::Label_RapportoSez,
                           &S::Edit_RapportoSez, &S::Label_UdMRapportoSez},
             RigaRisultato{"Label_AngoloAsseSez", "Edit_AngoloAsseSez", "Label_UdMAngoloAsseSez",
                           &S::Label_AngoloAsseSez, &S::Edit_AngoloAsseSez, &S::Label_UdMAngoloAsseSez},
             RigaRisultato{"Label_DistanzaAsseSez", "Edit_DistanzaAsseSez", "Label_UdMDistanzaAsseSez",
                           &S::Label_DistanzaAsseSez, &S::Edit_DistanzaAsseSez, &S::Label_UdMDistanzaAsseSez},
             RigaRisultato{"Label_xSez", "Edit_xSez", "Label_UdMxSez", &S::Label_xSez, &S::Edit_xSez,
                           &S::Label_UdMxSez},
             RigaRisultato{"Label_EpsCSez", "Edit_EpsCSez", "Label_UdMEpsCSez", &S::Label_EpsCSez, &S::Edit_EpsCSez,
                           &S::Label_UdMEpsCSez},
             RigaRisultato{"Label_EpsSMinSez", "Edit_EpsSMinSez", "Label_UdMEpsSMinSez", &S::Label_EpsSMinSez,
                           &S::Edit_EpsSMinSez, &S::Label_UdMEpsSMinSez},
             RigaRisultato{"Label_EpsSMaxSez", "Edit_EpsSMaxSez", "Label_UdMEpsSMaxSez", &S::Label_EpsSMaxSez,
                           &S::Edit_EpsSMaxSez, &S::Label_UdMEpsSMaxSez},
             RigaRisultato{"Label_LimiteSez", "Edit_LimiteSez", "Label_UdMLimiteSez", &S::Label_LimiteSez,
                           &S::Edit_LimiteSez, &S::Label_UdMLimiteSez},
             RigaRisultato{"Label_SemplificataSez", "Edit_SemplificataSez", "Label_UdMSemplificataSez",
                           &S::Label_SemplificataSez, &S::Edit_SemplificataSez, &S::Label_UdMSemplificataSez},
             RigaRisultato{"Label_EsitoSez", "Edit_EsitoSez", "Label_UdMEsitoSez", &S::Label_EsitoSez,
                           &S::Edit_EsitoSez, &S::Label_UdMEsitoSez},
         })
        riga(r);
    g = "GroupBox_RisultatiTensioni";
    t.push_back(Gruppo(g, &S::GroupBox_RisultatiTensioni, {830, 292, 164, 116}));
    y = 16;
    for (const RigaRisultato& r : {
             RigaRisultato{"Label_SigmaCSez", "Edit_SigmaCSez", "Label_UdMSigmaCSez", &S::Label_SigmaCSez,
                           &S::Edit_SigmaCSez, &S::Label_UdMSigmaCSez},
             RigaRisultato{"Label_SigmaSMinSez", "Edit_SigmaSMinSez", "Label_UdMSigmaSMinSez", &S::Label_SigmaSMinSez,
                           &S::Edit_SigmaSMinSez, &S::Label_UdMSigmaSMinSez},
             RigaRisultato{"Label_SigmaSMaxSez", "Edit_SigmaSMaxSez", "Label_UdMSigmaSMaxSez", &S::Label_SigmaSMaxSez,
                           &S::Edit_SigmaSMaxSez, &S::Label_UdMSigmaSMaxSez},
             RigaRisultato{"Label_LimitiTensioniSez", "Edit_LimitiTensioniSez", "Label_UdMLimitiTensioniSez",
                           &S::Label_LimitiTensioniSez, &S::Edit_LimitiTensioniSez, &S::Label_UdMLimitiTensioniSez},
             RigaRisultato{"Label_EsitoTensioniSez", "Edit_EsitoTensioniSez", "Label_UdMEsitoTensioniSez",
                           &S::Label_EsitoTensioniSez, &S::Edit_EsitoTensioniSez, &S::Label_UdMEsitoTensioniSez},
         })
        riga(r);
    // The "Duttilità" block in a column that scrolls, under "Verifica" and "Stampa": shut, its
    // check box alone shows.
    t.push_back({{.nome = ScorrimentoDuttilita, .genere = Genere::Scorrimento, .padre = P,
                  .posto = {676, 360, 318, 52, AncoraDestra | AncoraAlto | AncoraBasso}},
                 {}});
    t.push_back({{.nome = ColonnaDuttilita, .genere = Genere::Riquadro, .padre = ScorrimentoDuttilita,
                  .posto = {0, 0, 284, AltezzaBloccoDuttilita}},
                 {}, nullptr, nullptr, &S::AltezzaDuttilita});
    return t;
}

}  // namespace

const Tabella<TSchedaSezione>& TabellaSchedaSezione() {
    static const Tabella<TSchedaSezione> t = Crea();
    return t;
}

std::vector<ControlloLegato> ControlliSchedaSezione(TSchedaSezione& m) {
    std::vector<ControlloLegato> v = Lega(TabellaSchedaSezione(), m);
    Accoda(v, LegaBloccoDuttilita(TabellaBloccoDuttilita(ColonnaDuttilita, "Sez"), m.BloccoDuttilita, m,
                                   &TSchedaSezione::DuttilitaChange));
    return v;
}

}  // namespace velmor
