// The "File" menu on screen: the menu bar over the main window, its shortcuts, the question with
// Sì / No / Annulla, the file dialogs on "*.velmor", and the recent files kept in QSettings.
#pragma once

#include "app/menu_file.h"

#include <QObject>
#include <QString>

class QMenu;
class QWidget;

namespace velmor::qt {

class FinestraMain;

class DialoghiFileQt : public DialoghiFile {
public:
    // The window the dialogs and message boxes stand over.
    void ImpostaPadre(QWidget* padre) { padre_ = padre; }
    Risposta SalvareModifiche() override;
    std::string FileDaAprire() override;
    std::string FileDaSalvare(const std::string& proposto) override;
    void Errore(const std::string& testo) override;
    bool SostituireSolaLettura(const std::string& domanda) override;

private:
    QWidget* padre_ = nullptr;
};

// The recent-file list: the one setting the program keeps.
class RecentiQt : public ArchivioRecenti {
public:
    std::vector<std::string> Leggi() override;
    void Scrivi(const std::vector<std::string>& percorsi) override;
};

// Builds the menu over the window and runs its commands through the model, showing the window
// again after each.
class MenuFileQt : public QObject {
    Q_OBJECT
public:
    MenuFileQt(FinestraMain& vista, MenuFile& menu);

    // The File menu, its recent entries rebuilt each time it opens.
    QMenu& Menu() { return *menu_; }

private:
    void Esegui(bool (MenuFile::*comando)());
    void RiempiRecenti();

    FinestraMain& vista_;
    MenuFile& modello_;
    QMenu* menu_ = nullptr;
};

}  // namespace velmor::qt
