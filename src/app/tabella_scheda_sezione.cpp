// The "Sezione generica" tab's controls, one row each, in their tab order: the drawing on the left
// takes the room the window gains, the grids and fields keep their places on its right.
#include "app/tabella_scheda_sezione.h"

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
    return {{.nome = nome, .genere = Genere::Campo, .padre = padre, .posto = p, .uscita = {Pannello::Risultati, ordine}}, m};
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
        {{.nome = "PaintBox_Sezione", .genere = Genere::Disegno, .padre = P, .posto = {3, 8, 330, 400, AncoreTutte}}, {}},
        Gruppo("GroupBox_GeometriaSezione", &S::GroupBox_GeometriaSezione, {340, 3, 330, 300}),
    };
    const char* g = "GroupBox_GeometriaSezione";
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
    int y = 18;
    for (const RigaAzione& r : {
             RigaAzione{"Label_NEd", "Edit_NEd", "Label_UdMNEd", "NEd", &S::Label_NEd, &S::Edit_NEd, &S::Label_UdMNEd},
             RigaAzione{"Label_MEdx", "Edit_MEdx", "Label_UdMMEdx", "MEdx", &S::Label_MEdx, &S::Edit_MEdx, &S::Label_UdMMEdx},
             RigaAzione{"Label_MEdy", "Edit_MEdy", "Label_UdMMEdy", "MEdy", &S::Label_MEdy, &S::Edit_MEdy, &S::Label_UdMMEdy},
         }) {
        t.push_back(Etichetta(r.etichetta, g, r.l, {8, y, 38, 21}));
        t.push_back(Campo(r.edit, g, r.e, {48, y, 62, 21}, &S::AzioneChange, r.campo, true));
        t.push_back(Etichetta(r.udm, g, r.u, {114, y, 30, 21}));
        y += 25;
    }
    g = "GroupBox_AzioniTensioni";
    t.push_back(Gruppo(g, &S::GroupBox_AzioniTensioni, {676, 102, 150, 200}));
    y = 18;
    for (const RigaAzione& r : {
             RigaAzione{"Label_N", "Edit_N", "Label_UdMN", "N", &S::Label_N, &S::Edit_N, &S::Label_UdMN},
             RigaAzione{"Label_Mx", "Edit_Mx", "Label_UdMMx", "Mx", &S::Label_Mx, &S::Edit_Mx, &S::Label_UdMMx},
             RigaAzione{"Label_My", "Edit_My", "Label_UdMMy", "My", &S::Label_My, &S::Edit_My, &S::Label_UdMMy},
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

    t.push_back(Pulsante("Button_VerificaSezione", P, &S::Button_VerificaSezione, {676, 305, 72, 25}, 'V',
                         &S::Button_VerificaSezioneClick));
    t.push_back(Pulsante("Button_StampaSezione", P, &S::Button_StampaSezione, {754, 305, 72, 25}, 'S',
                         &S::Button_StampaSezioneClick));

    g = "GroupBox_CombinazioniSezione";
    t.push_back(Gruppo(g, &S::GroupBox_CombinazioniSezione, {676, 332, 150, 82}));
    t.push_back(Tabella_("Griglia_Combinazioni", g, &S::Griglia_Combinazioni, {6, 16, 138, 36},
                         &S::Griglia_CombinazioniEvento));
    t.push_back(Pulsante("Button_VerificaTutteSezione", g, &S::Button_VerificaTutteSezione, {6, 54, 80, 23}, 't',
                         &S::Button_VerificaTutteSezioneClick));
    t.push_back(Etichetta("Label_GovernanteSezione", g, &S::Label_GovernanteSezione, {88, 54, 58, 23}, Aspetto::Righe));

    // Results: caption, field, unit.
    int ordine = 0;
    struct RigaRisultato {
        const char *etichetta, *edit, *udm;
        Label S::*l;
        Edit S::*e;
        Label S::*u;
    };
    g = "GroupBox_RisultatiSLU";
    t.push_back(Gruppo(g, &S::GroupBox_RisultatiSLU, {832, 3, 166, 300}));
    y = 16;
    for (const RigaRisultato& r : {
             RigaRisultato{"Label_NRdMin", "Edit_NRdMin", "Label_UdMNRdMin", &S::Label_NRdMin, &S::Edit_NRdMin, &S::Label_UdMNRdMin},
             RigaRisultato{"Label_NRdMax", "Edit_NRdMax", "Label_UdMNRdMax", &S::Label_NRdMax, &S::Edit_NRdMax, &S::Label_UdMNRdMax},
             RigaRisultato{"Label_MRdx", "Edit_MRdx", "Label_UdMMRdx", &S::Label_MRdx, &S::Edit_MRdx, &S::Label_UdMMRdx},
             RigaRisultato{"Label_MRdy", "Edit_MRdy", "Label_UdMMRdy", &S::Label_MRdy, &S::Edit_MRdy, &S::Label_UdMMRdy},
             RigaRisultato{"Label_Rapporto", "Edit_Rapporto", "Label_UdMRapporto", &S::Label_Rapporto, &S::Edit_Rapporto, &S::Label_UdMRapporto},
             RigaRisultato{"Label_AngoloAsse", "Edit_AngoloAsse", "Label_UdMAngoloAsse", &S::Label_AngoloAsse, &S::Edit_AngoloAsse, &S::Label_UdMAngoloAsse},
             RigaRisultato{"Label_DistanzaAsse", "Edit_DistanzaAsse", "Label_UdMDistanzaAsse", &S::Label_DistanzaAsse, &S::Edit_DistanzaAsse, &S::Label_UdMDistanzaAsse},
             RigaRisultato{"Label_x", "Edit_x", "Label_UdMx", &S::Label_x, &S::Edit_x, &S::Label_UdMx},
             RigaRisultato{"Label_EpsC", "Edit_EpsC", "Label_UdMEpsC", &S::Label_EpsC, &S::Edit_EpsC, &S::Label_UdMEpsC},
             RigaRisultato{"Label_EpsSMin", "Edit_EpsSMin", "Label_UdMEpsSMin", &S::Label_EpsSMin, &S::Edit_EpsSMin, &S::Label_UdMEpsSMin},
             RigaRisultato{"Label_EpsSMax", "Edit_EpsSMax", "Label_UdMEpsSMax", &S::Label_EpsSMax, &S::Edit_EpsSMax, &S::Label_UdMEpsSMax},
             RigaRisultato{"Label_Limite", "Edit_Limite", "Label_UdMLimite", &S::Label_Limite, &S::Edit_Limite, &S::Label_UdMLimite},
             RigaRisultato{"Label_Semplificata", "Edit_Semplificata", "Label_UdMSemplificata", &S::Label_Semplificata, &S::Edit_Semplificata, &S::Label_UdMSemplificata},
             RigaRisultato{"Label_Esito", "Edit_Esito", "Label_UdMEsito", &S::Label_Esito, &S::Edit_Esito, &S::Label_UdMEsito},
         }) {
        t.push_back(Etichetta(r.etichetta, g, r.l, {6, y, 66, 19}));
        t.push_back(Risultato(r.edit, g, r.e, {72, y, 62, 19}, ++ordine));
        t.push_back(Etichetta(r.udm, g, r.u, {136, y, 28, 19}));
        y += 20;
    }
    g = "GroupBox_RisultatiTensioni";
    t.push_back(Gruppo(g, &S::GroupBox_RisultatiTensioni, {832, 305, 166, 109}));
    y = 16;
    for (const RigaRisultato& r : {
             RigaRisultato{"Label_SigmaC", "Edit_SigmaC", "Label_UdMSigmaC", &S::Label_SigmaC, &S::Edit_SigmaC, &S::Label_UdMSigmaC},
             RigaRisultato{"Label_SigmaSMin", "Edit_SigmaSMin", "Label_UdMSigmaSMin", &S::Label_SigmaSMin, &S::Edit_SigmaSMin, &S::Label_UdMSigmaSMin},
             RigaRisultato{"Label_SigmaSMax", "Edit_SigmaSMax", "Label_UdMSigmaSMax", &S::Label_SigmaSMax, &S::Edit_SigmaSMax, &S::Label_UdMSigmaSMax},
             RigaRisultato{"Label_LimitiTensioni", "Edit_LimitiTensioni", "Label_UdMLimitiTensioni", &S::Label_LimitiTensioni, &S::Edit_LimitiTensioni, &S::Label_UdMLimitiTensioni},
             RigaRisultato{"Label_EsitoTensioni", "Edit_EsitoTensioni", "Label_UdMEsitoTensioni", &S::Label_EsitoTensioni, &S::Edit_EsitoTensioni, &S::Label_UdMEsitoTensioni},
         }) {
        t.push_back(Etichetta(r.etichetta, g, r.l, {6, y, 66, 19}));
        t.push_back(Risultato(r.edit, g, r.e, {72, y, 62, 19}, ++ordine));
        t.push_back(Etichetta(r.udm, g, r.u, {136, y, 28, 19}));
        y += 20;
    }
    return t;
}

}  // namespace

const Tabella<TSchedaSezione>& TabellaSchedaSezione() {
    static const Tabella<TSchedaSezione> t = Crea();
    return t;
}

}  // namespace velmor
