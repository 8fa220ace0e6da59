// Takes pictures of the program's windows for the documentation: the default window, the worked
// beam after "Verifica", its load combinations, the NTC 2018 tab (scrolled to its shear and crack checks at the
// smallest size, whole at 1280 × 800), the first tab at that size, the information tab, the generic section
// and the report. Usage: velmor-schermate OUTDIR
#include "app/caso_sezione.h"
#include "qt/finestra_dati_output.h"
#include "qt/finestra_main.h"
#include "qt/programma.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <iostream>
#include <string>
#include <utility>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "Uso: velmor-schermate CARTELLA\n";
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    velmor::qt::Programma programma(velmor::SeparatoriItaliani());
    programma.Avvia();
    QTimer::singleShot(300, [&] {
        auto& f = programma.Modello();
        auto& vista = programma.Vista();
        vista.grab().save(cartella.filePath("finestra.png"));
        // The worked beam: 30 × 50, 10 cm² at each edge, M = 100.
        for (auto [edit, testo] : {std::pair<velmor::Edit*, std::string>{&f.Edit_LarghAnima, "30"},
                                   {&f.Edit_AltAnima, "50"},
                                   {&f.Edit_ArmSuperiore, "10"},
                                   {&f.Edit_ArmInferiore, "10"},
                                   {&f.Edit_CoprifSup, "4"},
                                   {&f.Edit_CoprifInf, "4"},
                                   {&f.Edit_Momento, "100"}})
            edit->Text = testo;
        vista.Esegui([&] { f.Edit_MomentoChange(); });
        vista.Esegui([&] { f.Button_VerificaClick(); });
        vista.grab().save(cartella.filePath("verifica.png"));
        vista.Esegui([&] { f.Button_StampaClick(); });
        programma.DatiOutput().grab().save(cartella.filePath("relazione.png"));
        auto* schede = vista.findChild<QTabWidget*>(QStringLiteral("PageControl_SchedeVerifica"));
        auto mostra = [&](const char* scheda) {
            if (auto* w = vista.findChild<QWidget*>(QString::fromLatin1(scheda))) schede->setCurrentWidget(w);
        };
        if (schede) {
            // The same beam under a table of combinations pasted from a spreadsheet.
            mostra("TabSheet_SchedaCombinazioni");
            auto& tab = *f.SchedaCombinazioni;
            vista.Esegui([&] {
                tab.Incolla("Nome\tM (kNm)\tN (kN)\tT (kN)\nComb. 1\t80\t0\t60\nComb. 2\t100\t50\t75\n"
                            "Comb. 3\t-60\t20\t40\nComb. 4\t125\t-30\t90\nComb. 5\t90\t300\t60\n"
                            "Sisma\t-110\t10\t100\n");
            });
            vista.Esegui([&] { tab.Button_VerificaTutteClick(); });
            vista.Esegui([&] { tab.VerificaTutteNTC(); });
            mostra("TabSheet_SchedaCombinazioni");
            vista.grab().save(cartella.filePath("combinazioni.png"));
            // The same beam checked at the ultimate limit state, with an axial force.
            mostra("TabSheet_SchedaNTC");
            auto& ntc = *f.SchedaNTC;
            ntc.Edit_MEd.Text = "150";
            vista.Esegui([&] { ntc.Edit_MEdChange(); });
            ntc.Edit_NEd.Text = "400";
            vista.Esegui([&] { ntc.Edit_NEdChange(); });
            // Shear with the default stirrups, and the quasi-permanent moment for the crack width.
            ntc.Edit_VEd.Text = "180";
            ntc.Edit_MSLE.Text = "100";
            ntc.ComboBox_CombinazioneSLE.Seleziona(1);
            vista.Esegui([&] { ntc.AzioneChange(); });
            vista.Esegui([&] { ntc.Button_VerificaNTCClick(); });
            // At the smallest size the results column scrolls to the shear and crack checks.
            auto* colonna = vista.findChild<QScrollArea*>(QStringLiteral("ScrollBox_RisultatiNTC"));
            auto* taglio = vista.findChild<QWidget*>(QStringLiteral("GroupBox_TaglioNTC"));
            if (colonna && taglio) {
                colonna->verticalScrollBar()->setValue(taglio->y());
                vista.grab().save(cartella.filePath("ntc_taglio.png"));
                colonna->verticalScrollBar()->setValue(colonna->verticalScrollBar()->maximum());
                vista.grab().save(cartella.filePath("ntc_fessurazione.png"));
                colonna->verticalScrollBar()->setValue(0);
            }
            // The ductility block: hoops Ø8 at 10 cm round a core 22 × 42, a demand for q0 = 3.
            auto& d = ntc.BloccoDuttilita;
            d.CheckBox_Duttilita.Checked = true;
            vista.Esegui([&] { d.CheckBox_DuttilitaClick(); });
            d.ComboBox_Confinamento.Seleziona(2);
            vista.Esegui([&] { d.ComboBox_ConfinamentoChange(); });
            for (auto [e, t] : {std::pair{&d.Edit_DistanzeBarre, "22; 22; 42; 42"}, {&d.Edit_b0, "22"}, {&d.Edit_h0, "42"},
                                {&d.Edit_q0, "3"}, {&d.Edit_T1, "0,8"}, {&d.Edit_TC, "0,5"}}) {
                e->Text = t;
                vista.Esegui([&] { d.DatoChange(); });
            }
            vista.Esegui([&] { ntc.Button_VerificaNTCClick(); });
            auto* duttilita = vista.findChild<QWidget*>(QStringLiteral("GroupBox_Duttilita"));
            if (colonna && duttilita) {
                QApplication::processEvents();
                colonna->verticalScrollBar()->setValue(colonna->verticalScrollBar()->maximum());
                vista.grab().save(cartella.filePath("ntc_duttilita.png"));
                colonna->verticalScrollBar()->setValue(0);
            }
            d.CheckBox_Duttilita.Checked = false;
            vista.Esegui([&] { d.CheckBox_DuttilitaClick(); });
            vista.Esegui([&] { ntc.Button_VerificaNTCClick(); });
            // The window enlarged to 1280 × 800: the three checks side by side, the first tab's
            // drawing larger with the controls at its right.
            const QSize minima = vista.size();
            vista.resize(1280, 800);
            QApplication::processEvents();
            vista.grab().save(cartella.filePath("ntc.png"));
            mostra("TabSheet_SchedaTA");
            vista.Esegui([&] { f.Button_VerificaClick(); });
            QApplication::processEvents();
            vista.grab().save(cartella.filePath("finestra_grande.png"));
            vista.resize(minima);
            QApplication::processEvents();
            mostra("TabSheet_SchedaInformazioni");
            vista.grab().save(cartella.filePath("informazioni.png"));
            // The generic section: the L column of the examples, checked, with its combinations.
            mostra("TabSheet_SchedaSezione");
            auto& sez = *f.SchedaSezione;
            vista.Esegui([&] {
                sez.ImpostaCaso(velmor::LeggiCasoSezione(nlohmann::json::parse(
                    R"({"modello": {"tipo": "L", "b": 60, "h": 60, "ta": 25, "tb": 25, "diametro": 16,
                        "copriferro": 4, "passo": 15}, "ClasseNTC": "C30/37", "NEd": 1200, "MEdx": 140,
                        "MEdy": 95, "N": 800, "Mx": 60, "My": 40,
                        "Combinazioni": [{"Nome": "SLU 1", "NEd": 1200, "MEdx": 140, "MEdy": 95},
                                         {"Nome": "SLU 2", "NEd": 600, "MEdx": -160, "MEdy": 40},
                                         {"Nome": "Sisma +X", "NEd": 900, "MEdx": 30, "MEdy": 210}]})")));
            });
            vista.Esegui([&] { sez.Button_VerificaTutteSezioneClick(); });
            vista.Esegui([&] { sez.Button_VerificaSezioneClick(); });
            QApplication::processEvents();
            vista.grab().save(cartella.filePath("sezione.png"));
            // Its Mx–My contour at NEd with every combination's point.
            sez.ComboBox_DisegnoSezione.Seleziona(1);
            vista.Esegui([&] { sez.ComboBox_DisegnoSezioneChange(); });
            QApplication::processEvents();
            vista.grab().save(cartella.filePath("sezione_dominio.png"));
            // Its ductility block at NEd in the plane of MEdx, MEdy, unconfined, a demand for q0 = 3;
            // the window taller for the whole block to show.
            sez.ComboBox_DisegnoSezione.Seleziona(0);
            vista.Esegui([&] { sez.ComboBox_DisegnoSezioneChange(); });
            auto& ds = sez.BloccoDuttilita;
            ds.CheckBox_Duttilita.Checked = true;
            vista.Esegui([&] { ds.CheckBox_DuttilitaClick(); });
            for (auto [e, t] : {std::pair{&ds.Edit_q0, "3"}, {&ds.Edit_T1, "0,8"}, {&ds.Edit_TC, "0,5"}}) {
                e->Text = t;
                vista.Esegui([&] { ds.DatoChange(); });
            }
            vista.Esegui([&] { sez.Button_VerificaSezioneClick(); });
            const QSize prima = vista.size();
            vista.resize(1280, 1100);
            QApplication::processEvents();
            vista.grab().save(cartella.filePath("sezione_duttilita.png"));
            vista.resize(prima);
            QApplication::processEvents();
        }
        QApplication::exit(0);  // no closing of the windows: nothing to ask the user
    });
    return QApplication::exec();
}
