// NTC 2018 tab view: widgets at their places, each bound to its model control.
#include "qt/scheda_ntc.h"

#include "qt/blocco_duttilita_qt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmor::qt {

std::function<void(int, int)> CostruisciSchedaNTC(QWidget* scheda, QWidget* areaDisegno, TSchedaNTC& m,
                                                  Legame& legame, const Esecutore& esegui) {
    using Gestore = void (TSchedaNTC::*)();
    auto gestore = [&m](Gestore g) -> std::function<void()> {
        if (!g) return {};
        return [&m, g] { (m.*g)(); };
    };
    auto gruppo = [&](const char* nome, int x, int y, int w, int h, const Label& titolo, QWidget* p = nullptr) {
        return Piazza(new QGroupBox(Qs(titolo.Caption), p ? p : scheda), nome, x, y, w, h);
    };
    auto etichetta = [&](QWidget* p, const char* nome, int x, int y, int w, const Label& l) {
        auto* e = Piazza(new QLabel(p), nome, x, y, w, 21);
        e->setTextFormat(Qt::PlainText);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        legame.Aggiungi(e, l);
        return e;
    };
    auto edit = [&](QWidget* p, const char* nome, int x, int y, int w, Edit& e, Gestore g) {
        auto* l = Piazza(new QLineEdit(p), nome, x, y, w, 21);
        legame.Aggiungi(l, e);
        if (g) AllaDigitazione(l, e, gestore(g), esegui);
        return l;
    };
    auto combo = [&](QWidget* p, const char* nome, int x, int y, int w, ComboBox& c, Gestore g) {
        auto* b = Piazza(new QComboBox(p), nome, x, y, w, 21);
        legame.Aggiungi(b, c);
        AllaScelta(b, c, gestore(g), esegui);
        return b;
    };
    // Buttons with their access keys, none shared with the window's menu.
    auto pulsante = [&](QWidget* p, const char* nome, int x, int y, int w, int h, const Button& b, Gestore g,
                        char accesso) {
        auto* q = Piazza(new QPushButton(p), nome, x, y, w, h);
        legame.Aggiungi(q, b, accesso);
        AlClic(q, gestore(g), esegui);
        return q;
    };

    // The section of the first tab, read-only.
    auto* sez = gruppo("GroupBox_SezioneNTC", 390, 3, 594, 44, m.GroupBox_SezioneNTC);
    etichetta(sez, "Label_RiepilogoSezione", 11, 17, 574, m.Label_RiepilogoSezione);

    // Materials and their design values.
    auto* mat = gruppo("GroupBox_MaterialiNTC", 390, 50, 294, 192, m.GroupBox_MaterialiNTC);
    etichetta(mat, "Label_ClasseNTC", 11, 21, 80, m.Label_ClasseNTC);
    combo(mat, "ComboBox_ClasseNTC", 95, 21, 80, m.ComboBox_ClasseNTC, &TSchedaNTC::ComboBox_ClasseNTCChange);
    etichetta(mat, "Label_AcciaioNTC", 11, 48, 80, m.Label_AcciaioNTC);
    combo(mat, "ComboBox_AcciaioNTC", 95, 48, 80, m.ComboBox_AcciaioNTC, &TSchedaNTC::ComboBox_AcciaioNTCChange);
    pulsante(mat, "Button_OpzioniNTC", 185, 20, 98, 25, m.Button_OpzioniNTC, &TSchedaNTC::Button_OpzioniNTCClick, 'O');
    struct Valore {
        const char *etichetta, *edit, *udm;
        Label& l;
        Edit& e;
        Label& u;
        int x, y;
    };
    for (const Valore& v : {
             Valore{"Label_fcd", "Edit_fcd", "Label_UdMfcd", m.Label_fcd, m.Edit_fcd, m.Label_UdMTensioni, 11, 82},
             Valore{"Label_fctm", "Edit_fctm", "Label_UdMfctm", m.Label_fctm, m.Edit_fctm, m.Label_UdMTensioni, 11, 109},
             Valore{"Label_Ecm", "Edit_Ecm", "Label_UdMEcm", m.Label_Ecm, m.Edit_Ecm, m.Label_UdMTensioni, 11, 136},
             Valore{"Label_fyd", "Edit_fyd", "Label_UdMfyd", m.Label_fyd, m.Edit_fyd, m.Label_UdMTensioni, 11, 163},
             Valore{"Label_EpsC2", "Edit_EpsC2", "Label_UdMEpsC2", m.Label_EpsC2, m.Edit_EpsC2, m.Label_UdMDeformazioni,
                    153, 82},
             Valore{"Label_EpsCu", "Edit_EpsCu", "Label_UdMEpsCu", m.Label_EpsCu, m.Edit_EpsCu, m.Label_UdMDeformazioni,
                    153, 109},
             Valore{"Label_EpsUd", "Edit_EpsUd", "Label_UdMEpsUd", m.Label_EpsUd, m.Edit_EpsUd, m.Label_UdMDeformazioni,
                    153, 136},
         }) {
        etichetta(mat, v.etichetta, v.x, v.y, 32, v.l);
        edit(mat, v.edit, v.x + 34, v.y, 58, v.e, nullptr);
        etichetta(mat, v.udm, v.x + 96, v.y, 38, v.u);
    }

    // Design actions and the commands.
    auto* az = gruppo("GroupBox_AzioniNTC", 390, 245, 294, 104, m.GroupBox_AzioniNTC);
    etichetta(az, "Label_MEd", 11, 21, 35, m.Label_MEd);
    edit(az, "Edit_MEd", 50, 21, 90, m.Edit_MEd, &TSchedaNTC::Edit_MEdChange);
    etichetta(az, "Label_UdMMEd", 146, 21, 30, m.Label_UdMMEd);
    etichetta(az, "Label_NEd", 11, 48, 35, m.Label_NEd);
    edit(az, "Edit_NEd", 50, 48, 90, m.Edit_NEd, &TSchedaNTC::Edit_NEdChange);
    etichetta(az, "Label_UdMNEd", 146, 48, 30, m.Label_UdMNEd);
    etichetta(az, "Label_VEd", 11, 75, 35, m.Label_VEd);
    edit(az, "Edit_VEd", 50, 75, 90, m.Edit_VEd, &TSchedaNTC::AzioneChange);
    etichetta(az, "Label_UdMVEd", 146, 75, 30, m.Label_UdMVEd);
    auto* verifica = pulsante(scheda, "Button_VerificaNTC", 390, 358, 144, 28, m.Button_VerificaNTC,
                              &TSchedaNTC::Button_VerificaNTCClick, 'V');
    pulsante(scheda, "Button_StampaNTC", 540, 358, 144, 28, m.Button_StampaNTC, &TSchedaNTC::Button_StampaNTCClick, 'S');
    // Every row of the "Combinazioni" table, and the governing one named.
    pulsante(scheda, "Button_VerificaTutteNTC", 390, 388, 144, 22, m.Button_VerificaTutteNTC,
             &TSchedaNTC::Button_VerificaTutteNTCClick, 't');
    etichetta(scheda, "Label_CombinazioniNTC", 540, 388, 144, m.Label_CombinazioniNTC);

    // The three checks one under the other, in a column that scrolls: bending, then shear and
    // cracking each with its own inputs above its results.
    auto* scorri = Piazza(new QScrollArea(scheda), "ScrollBox_RisultatiNTC", 688, 50, 302, 360);
    scorri->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorri->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scorri->setFrameShape(QFrame::NoFrame);
    auto* colonna = new QWidget;
    colonna->setObjectName(QStringLiteral("Panel_RisultatiNTC"));
    constexpr int Largo = 280;
    auto righe = [&](QWidget* g, int y, const std::vector<TSchedaNTC::Riga*>& rr, const std::vector<const char*>& nomi) {
        for (std::size_t i = 0; i < rr.size(); ++i) {
            TSchedaNTC::Riga* r = rr[i];
            const QByteArray n(nomi[i]);
            etichetta(g, ("Label_" + n).constData(), 8, y, 122, r->etichetta);
            // The verdict, the block's last row, may be a sentence: it takes the unit's place too.
            const bool esito = i + 1 == rr.size();
            edit(g, ("Edit_" + n).constData(), 132, y, esito ? Largo - 132 - 6 : 96, r->campo, nullptr);
            if (!esito) etichetta(g, ("Label_UdM" + n).constData(), 233, y, 44, r->udm);
            y += 24;
        }
        return y;
    };
    auto nota = [&](QWidget* g, const char* nome, int y, const Label& l) {
        auto* e = etichetta(g, nome, 8, y, Largo - 14, l);
        e->setWordWrap(true);
        e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        e->resize(Largo - 14, 44);
        return y + 46;
    };

    auto* ris = gruppo("GroupBox_RisultatiNTC", 0, 0, Largo, 358, m.GroupBox_RisultatiNTC, colonna);
    righe(ris, 19, m.Righe(),
          {"NRdMin", "NRdMax", "MRd", "Rapporto", "x", "xd", "EpsCSup", "EpsCInf", "EpsSSup", "EpsSInf", "SigmaSSup",
           "SigmaSInf", "Limite", "Esito"});

    const int y0 = 364;
    auto* tg = gruppo("GroupBox_TaglioNTC", 0, y0, Largo, 100, m.GroupBox_TaglioNTC, colonna);
    etichetta(tg, "Label_DiamStaffe", 8, 19, 16, m.Label_DiamStaffe);
    combo(tg, "ComboBox_DiamStaffe", 26, 19, 50, m.ComboBox_DiamStaffe, &TSchedaNTC::AzioneChange);
    etichetta(tg, "Label_UdMDiamStaffe", 80, 19, 26, m.Label_UdMDiamStaffe);
    etichetta(tg, "Label_BracciStaffe", 112, 19, 42, m.Label_BracciStaffe);
    edit(tg, "Edit_BracciStaffe", 156, 19, 30, m.Edit_BracciStaffe, &TSchedaNTC::AzioneChange);
    etichetta(tg, "Label_PassoStaffe", 8, 44, 42, m.Label_PassoStaffe);
    edit(tg, "Edit_PassoStaffe", 52, 44, 50, m.Edit_PassoStaffe, &TSchedaNTC::AzioneChange);
    etichetta(tg, "Label_UdMPassoStaffe", 106, 44, 26, m.Label_UdMPassoStaffe);
    int y = righe(tg, 74, m.RigheTaglio(),
                  {"dTaglio", "bw", "SigmaCp", "VRdc", "CotTheta", "VRsd", "VRcd", "VRd", "RapportoV", "EsitoTaglio"});
    y = nota(tg, "Label_NotaTaglio", y, m.Label_NotaTaglio);
    tg->resize(Largo, y + 4);

    const int y1 = y0 + tg->height() + 6;
    auto* fs = gruppo("GroupBox_FessurazioneNTC", 0, y1, Largo, 100, m.GroupBox_FessurazioneNTC, colonna);
    etichetta(fs, "Label_MSLE", 8, 19, 16, m.Label_MSLE);
    edit(fs, "Edit_MSLE", 26, 19, 70, m.Edit_MSLE, &TSchedaNTC::AzioneChange);
    etichetta(fs, "Label_UdMMSLE", 100, 19, 30, m.Label_UdMMSLE);
    etichetta(fs, "Label_NSLE", 140, 19, 16, m.Label_NSLE);
    edit(fs, "Edit_NSLE", 158, 19, 70, m.Edit_NSLE, &TSchedaNTC::AzioneChange);
    etichetta(fs, "Label_UdMNSLE", 233, 19, 30, m.Label_UdMNSLE);
    etichetta(fs, "Label_CombinazioneSLE", 8, 44, 90, m.Label_CombinazioneSLE);
    combo(fs, "ComboBox_CombinazioneSLE", 100, 44, 128, m.ComboBox_CombinazioneSLE, &TSchedaNTC::AzioneChange);
    etichetta(fs, "Label_Ambiente", 8, 69, 90, m.Label_Ambiente);
    combo(fs, "ComboBox_Ambiente", 100, 69, 128, m.ComboBox_Ambiente, &TSchedaNTC::AzioneChange);
    etichetta(fs, "Label_DiamBarre", 8, 94, 90, m.Label_DiamBarre);
    edit(fs, "Edit_DiamBarre", 100, 94, 50, m.Edit_DiamBarre, &TSchedaNTC::AzioneChange);
    etichetta(fs, "Label_UdMDiamBarre", 154, 94, 30, m.Label_UdMDiamBarre);
    y = righe(fs, 124, m.RigheFessurazione(),
              {"SigmaT", "Fctm12", "Fessurata", "Mcr", "SigmaS", "xFess", "Hceff", "RhoEff", "SrMax", "EpsSmCm", "wk",
               "wlim", "EsitoFess"});
    y = nota(fs, "Label_NotaFessurazione", y, m.Label_NotaFessurazione);
    fs->resize(Largo, y + 4);

    QWidget* dutt = CostruisciBloccoDuttilita(colonna, m.BloccoDuttilita, legame, esegui);
    dutt->move(0, y1 + fs->height() + 6);
    colonna->resize(Largo + 2, dutt->y() + dutt->height() + 2);
    scorri->setWidget(colonna);

    // Enter in an action field runs "Verifica", as its button would.
    for (const char* nome : {"Edit_MEd", "Edit_NEd", "Edit_VEd", "Edit_MSLE", "Edit_NSLE"}) {
        if (auto* e = scheda->findChild<QLineEdit*>(QString::fromLatin1(nome))) {
            QObject::connect(e, &QLineEdit::returnPressed, verifica, [verifica] {
                if (verifica->isEnabled()) verifica->click();
            });
        }
    }

    // The smallest page is 990 × 412. Left of the results: the drawing, then the inputs' column
    // (every widget of the tab other than the drawing and the results), each at its first place.
    std::vector<std::pair<QWidget*, QPoint>> ingressi;
    for (QWidget* w : scheda->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != areaDisegno && w != scorri && w != sez) ingressi.emplace_back(w, w->pos());
    const std::vector<QWidget*> blocchi{ris, tg, fs, dutt};
    constexpr int Colonna = Largo + 6, Barra = 16, AltezzaIngressi = 366;
    // The blocks in at most n columns, each filled down to altezza: the height they take.
    auto impila = [blocchi, colonna](int n, int altezza, bool sposta) {
        int c = 0, y = 0, alto = 0;
        for (QWidget* b : blocchi) {
            if (y > 0 && y + b->height() > altezza && c + 1 < n) ++c, y = 0;
            if (sposta) b->move(c * Colonna, y);
            y += b->height() + 6;
            alto = std::max(alto, y - 6);
        }
        if (sposta) colonna->resize((c + 1) * Colonna - 4, alto + 2);
        return alto + 2;
    };
    return [=](int dw, int dh) {
        const int larga = 990 + dw, alta = 412 + dh, altezzaRisultati = 360 + dh;
        auto larghezza = [](int n) { return n * Colonna + Barra; };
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
            areaDisegno->setGeometry(3, 8, sinistra - 6, yIngressi - 14);
            for (auto [w, p] : ingressi) w->move(p.x() - 387, p.y() - 50 + yIngressi);
            sez->setGeometry(sinistra + 3, 3, larga - sinistra - 3, 44);
            scorri->setGeometry(sinistra + 3, 50, larga - sinistra - 3, alta - 52);
            impila(3, alta - 54, true);
            return;
        }
        const int resto = entrano ? 302 + dw - larghezza(n) : 0;
        areaDisegno->setGeometry(3, 8, 375 + resto, 400 + dh);
        for (auto [w, p] : ingressi) w->move(p.x() + resto, p.y());
        sez->setGeometry(390 + resto, 3, 594 + dw - resto, 44);
        scorri->setGeometry(688 + resto, 50, 302 + dw - resto, altezzaRisultati);
        impila(n, altezzaRisultati, true);
    };
}

}  // namespace velmor::qt
