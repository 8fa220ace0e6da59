// The output window: the editable report view with its tool bar, menu and status bar; save as
// RTF, printer setup, print, font; and its small about box.
#pragma once

#include "core/stato/dialoghi.h"
#include "dialogs/dati_output.h"
#include "qt/legame.h"
#include "qt/relazione_qt.h"

#include <QDialog>
#include <QMainWindow>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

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

private:
    TAboutBox m_;
    Legame legame_;
};

// A copy of a report laid out for a printer's page: as wide as its widest line where that exceeds
// the printable width, painted at scala so that every line holds whole on the page.
struct Impaginazione {
    std::unique_ptr<QTextDocument> copia;
    double scala = 1;
    QSizeF pagina;  // one page of the copy, in its own units
};
// sopra and sotto: device pixels of the printable area kept for the page's header and footer.
Impaginazione ImpaginaPerStampa(const QTextDocument& documento, QPrinter& stampante, int sopra = 0, int sotto = 0);

class FinestraDatiOutput : public QMainWindow, public ComandiDatiOutput {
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

    // Shows the window with the model's caption, or brings it to the front (restored when it was
    // minimised), scrolled to what was written since it was last shown.
    void Mostra();

    // Before the program ends: a report not saved since its last change asks "Salvare la
    // relazione?"; Sì saves it through the save dialog, No throws it away, Annulla keeps the
    // program. True when the program may end.
    bool ChiudiRelazione();

    // The commands of the menu and the tool bar.
    void SalvaConNomeClick() override;
    void ImpostaStampanteClick() override;
    void StampaClick() override;
    void EsciClick() override;
    void CarattereClick() override;
    void Informazioni1Click() override;
    // "Intestazione...": the header's fields, through their dialog; "Riepilogo": the table of
    // every check written so far, appended; "Figure": whether "Stampa" appends the drawings.
    void IntestazioneClick() override;
    void RiepilogoClick() override;

    // The save dialog, then the save: true once the report is saved.
    bool SalvaConNome();

    // The work behind the dialogs: false (and the reason in a message box) when it failed; the
    // status bar changes only on success.
    bool SalvaSu(const QString& percorso);
    bool StampaSu(QPrinter& stampante);

    // The printer of "Stampa": A4, with the side margins of the saved file until the user sets up
    // the page himself.
    QPrinter& StampanteRelazione();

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
    TComandiDatiOutput comandi_{*this, proprio_};
    Legame legame_;
    RelazioneQt relazione_;
    std::unique_ptr<QPrinter> stampante_;
    QTextCursor nuovo_;  // where the text not yet shown begins
    bool centrata_ = false;
    bool impostataDallUtente_ = false;
};

}  // namespace velmor::qt
