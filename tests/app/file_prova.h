// The File menu's own dialogs for the tests: questions answered and file names given from a
// script, what was asked recorded; the recent files kept in memory.
#pragma once

#include "app/menu_file.h"

#include <deque>
#include <string>
#include <vector>

namespace velmor::prova {

struct DialoghiFileScritti : DialoghiFile {
    std::deque<Risposta> risposte;  // Annulla when none is left
    std::deque<std::string> nomi;   // the file dialogs' answers; cancelled when none is left
    std::vector<std::string> domande, errori, proposti;
    Risposta SalvareModifiche() override {
        domande.push_back(DomandaSalvareModifiche);
        if (risposte.empty()) return Risposta::Annulla;
        const Risposta r = risposte.front();
        risposte.pop_front();
        return r;
    }
    std::string Nome() {
        if (nomi.empty()) return {};
        std::string n = nomi.front();
        nomi.pop_front();
        return n;
    }
    std::string FileDaAprire() override { return Nome(); }
    std::string FileDaSalvare(const std::string& proposto) override {
        proposti.push_back(proposto);
        return Nome();
    }
    void Errore(const std::string& t) override { errori.push_back(t); }
    std::deque<bool> sostituire;  // No when none is left
    std::vector<std::string> domandeSolaLettura;
    bool SostituireSolaLettura(const std::string& d) override {
        domandeSolaLettura.push_back(d);
        if (sostituire.empty()) return false;
        const bool r = sostituire.front();
        sostituire.pop_front();
        return r;
    }
};

struct ArchivioInMemoria : ArchivioRecenti {
    std::vector<std::string> percorsi;
    std::vector<std::string> Leggi() override { return percorsi; }
    void Scrivi(const std::vector<std::string>& p) override { percorsi = p; }
};

}  // namespace velmor::prova
