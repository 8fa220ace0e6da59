// The program's parts for the tests of the Qt views: scripted message boxes, the main window shown
// and drawn, and what a user does in it.
#pragma once

#include "graphics/canvas_finestra.h"
#include "qt/finestra_dati_output.h"
#include "qt/finestra_main.h"
#include "qt/finestre_qt.h"
#include "qt/programma.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmor::prova {

// Message boxes that record what they would show and answer from a script.
struct DialoghiScritti : Dialoghi {
    std::vector<std::string> avvisi, domande, errori;
    std::deque<bool> risposte;
    void Avviso(const std::string& t) override { avvisi.push_back(t); }
    bool Domanda(const std::string& t) override {
        domande.push_back(t);
        if (risposte.empty()) return false;
        const bool r = risposte.front();
        risposte.pop_front();
        return r;
    }
    void Errore(const std::string& t) override { errori.push_back(t); }
};

// The program's parts, with scripted message boxes (or the real ones), the window shown and drawn.
template <class D = DialoghiScritti>
struct BancoQt {
    D dialoghi;
    qt::FinestreQt finestre{dialoghi};
    CanvasFinestra disegno{375, 400};
    CanvasFinestra disegnoNTC{375, 400};
    qt::FinestraDatiOutput datiOutput{dialoghi};
    std::unique_ptr<TFormMain> m;
    std::unique_ptr<qt::FinestraMain> vista;

    BancoQt() {
        m = qt::NuovoModello(dialoghi, finestre, disegno, disegnoNTC, datiOutput.RelazioneVista(),
                             SeparatoriItaliani());
        finestre.ImpostaDatiOutput(&datiOutput);
        datiOutput.Collega(m->Form_DatiOutput);
        m->Avvia();
        vista = std::make_unique<qt::FinestraMain>(*m, disegno, disegnoNTC);
        QSignalSpy disegnata(vista.get(), &qt::FinestraMain::Disegnata);
        vista->show();
        if (disegnata.isEmpty()) disegnata.wait(5000);
    }

    template <class W>
    W* Trova(const char* nome) {
        return vista->findChild<W*>(QString::fromLatin1(nome));
    }
    // Selects the whole text and types another, key by key.
    void Digita(const char* nome, const QString& testo) {
        auto* e = Trova<QLineEdit>(nome);
        QVERIFY(e);
        e->selectAll();
        QTest::keyClicks(e, testo);
    }
    void Clic(const char* nome) {
        auto* b = Trova<QPushButton>(nome);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString Testo(const char* nome) { return Trova<QLineEdit>(nome)->text(); }
};

// Runs azione on the modal dialog that opens next, once it is up.
inline void SulDialogoModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [azione] {
        QWidget* d = QApplication::activeModalWidget();
        QVERIFY(d);
        azione(d);
    });
}

}  // namespace velmor::prova
