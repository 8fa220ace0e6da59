// The output window: the editable report view with its tool bar, menu and status bar; save as
// RTF, printer setup, print, font; and its small about box.
#pragma once

#include "core/stato/dialoghi.h"
#include "dialogs/dati_output.h"
#include "qt/relazione_qt.h"

#include <QDialog>
#include <QMainWindow>
#include <QPrinter>

#include <memory>

class QAction;
class QLabel;
class QTextEdit;

namespace velmor::qt {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* padre = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;
};

class FinestraDatiOutput : public QMainWindow {
    Q_OBJECT
public:
    explicit FinestraDatiOutput(Dialoghi& dialoghi, QWidget* padre = nullptr);
    ~FinestraDatiOutput() override;

    // The model of its caption and status text (the window keeps one of its own until then).
    void Collega(TForm_DatiOutput& modello);
    // Copies caption and status text from the model.
    void Aggiorna();

    // What the report writer writes into.
    RelazioneQt& RelazioneVista() { return relazione_; }
    QTextEdit& RichEdit() { return *richEdit_; }
    QString TestoStato() const;

    // Shows the window with the model's caption, or brings it to the front.
    void Mostra();

    // The commands of the menu and the tool bar.
    void SalvaConNomeClick();
    void ImpostaStampanteClick();
    void StampaClick();
    void EsciClick();
    void CarattereClick();
    void Informazioni1Click();

    // The work behind the dialogs: false (and the reason in a message box) when it failed; the
    // status bar changes only on success.
    bool SalvaSu(const QString& percorso);
    bool StampaSu(QPrinter& stampante);

    // The view's base format: its font, window-text colour, regular, on the baseline.
    Formato FormatoVista() const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    Dialoghi& dialoghi_;
    TForm_DatiOutput proprio_;
    TForm_DatiOutput* m_ = &proprio_;
    QTextEdit* richEdit_;
    QLabel* stato_;
    RelazioneQt relazione_;
    std::unique_ptr<QPrinter> stampante_;
    bool centrata_ = false;
};

}  // namespace velmor::qt
