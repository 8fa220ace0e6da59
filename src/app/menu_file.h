// Model of the main window's "File" menu: new, open, save, save as, the recent files and the
// question before a case with unsaved changes is dropped; the window's title with the file's name
// and the unsaved mark.
#pragma once

#include "app/caso_file.h"
#include "app/form_main.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

// What the "File" menu asks of the user.
class DialoghiFile {
public:
    enum class Risposta { Si, No, Annulla };
    virtual ~DialoghiFile() = default;
    // DomandaSalvareModifiche with "Sì", "No", "Annulla".
    virtual Risposta SalvareModifiche() = 0;
    // The file dialogs on "*.velmor": the chosen path, empty when the user cancels.
    virtual std::string FileDaAprire() = 0;
    virtual std::string FileDaSalvare(const std::string& proposto) = 0;
    // A file that could not be opened or saved.
    virtual void Errore(const std::string& testo) = 0;
    // DomandaSolaLettura with "Sì", "No" (No the default): true to replace the read-only file.
    virtual bool SostituireSolaLettura(const std::string& domanda) = 0;
};

// The question before a read-only file is replaced by a save.
std::string DomandaSolaLettura(const std::string& percorso);

// Where the recent-file list is kept between runs: the one setting of the program.
class ArchivioRecenti {
public:
    virtual ~ArchivioRecenti() = default;
    virtual std::vector<std::string> Leggi() = 0;
    virtual void Scrivi(const std::vector<std::string>& percorsi) = 0;
};

inline constexpr const char* DomandaSalvareModifiche = "Salvare le modifiche?";
inline constexpr const char* TitoloProgramma = TFormMain::TitoloIniziale;
inline constexpr const char* EstensioneCaso = ".velmor";

// The main window's model and the message boxes and windows it was made over: the File menu puts
// it back to its fresh state in place, so that every view bound to its controls goes on showing it.
struct FinestraCaso {
    TFormMain& modello;
    DialoghiCaso& dialoghi;
    FinestreCaso& finestre;
};

// The text of a case file; raises ErroreCaso (no key) with the reason in Italian when it cannot be
// read: missing, a folder, not a regular file, unreadable, larger than a case can be.
std::string LeggiFileCaso(const std::string& percorso);

class MenuFile {
public:
    static constexpr std::size_t MassimoRecenti = 8;

    // The window's model must have been made over finestra's parts and started.
    MenuFile(FinestraCaso finestra, DialoghiFile& dialoghi, ArchivioRecenti& archivio);

    // Each command returns true when done; false when the user cancelled or the file could not be
    // opened or saved (the message shown), the window then exactly as before.
    bool Nuovo();
    bool Apri();                              // asks for the file
    bool Apri(const std::string& percorso);   // a recent file, or the one named at start
    bool Salva();
    bool SalvaConNome();
    // Closing the window (and "Esci"): false when the user keeps it open.
    bool PuoChiudere();

    const std::string& Percorso() const { return percorso_; }
    const std::vector<std::string>& Recenti() const { return recenti_; }
    // Any input that differs from the case last opened, saved or started anew.
    bool Modificato() const;
    // "Velmor v.1.0", or "Velmor v.1.0 - trave.velmor", with " *" while there are unsaved changes.
    std::string Titolo() const;
    // The model's caption from Titolo; whether there are unsaved changes (the case's text is
    // compared once).
    bool AggiornaTitolo();

private:
    bool ChiediSalvataggio();
    bool Carica(const std::string& percorso);
    bool SalvaSu(const std::string& percorso);
    // The window is now the file at percorso (opened or saved): its name in the title and at the
    // head of the recent files, its changes counted from here.
    void Associa(const std::string& percorso);
    void Ricorda(const std::string& percorso);
    std::string Istantanea() const;
    std::string Titolo(bool modificato) const;
    template <class F>
    void Ricomincia(F&& avvia);

    FinestraCaso f_;
    DialoghiFile& dialoghi_;
    ArchivioRecenti& archivio_;
    std::string percorso_;
    std::string riferimento_;
    std::vector<std::string> recenti_;
};

}  // namespace velmor
