// A text being typed that does not read as a number: no message box while the user types. The
// field holding it is marked and the window's status line gives the conversion message with the
// field's name; a command run on that text still shows its message box.
#pragma once

#include "controlli/controlli.h"
#include "core/stato/errori.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

// A field that holds a number, with its name for the status line.
struct CampoNumerico {
    std::string nome;
    const std::string* testo;
    std::string* errore;

    CampoNumerico(std::string n, Edit& e) : nome(std::move(n)), testo(&e.Text), errore(&e.Errore) {}
    CampoNumerico(std::string n, ComboBox& c) : nome(std::move(n)), testo(&c.Text), errore(&c.Errore) {}
};

// Runs the handler of a keystroke (or a pick) in the field digitato, one of campi. Every field
// starts unmarked and the line empty; a conversion error ends the handler and marks the field that
// holds the text it could not read: the one typed in when it is that one, else the first so found
// (else the one typed in). Returns false then. Any other error passes on.
template <class F>
bool EseguiDigitazione(const std::vector<CampoNumerico>& campi, const std::string* digitato, Label& riga,
                       F&& gestore) {
    for (const CampoNumerico& c : campi) c.errore->clear();
    riga.Caption.clear();
    try {
        gestore();
        return true;
    } catch (const ErroreConversione& e) {
        const CampoNumerico* segnato = nullptr;
        for (const CampoNumerico& c : campi)
            if (*c.testo == e.Testo() && (!segnato || c.testo == digitato)) segnato = &c;
        if (!segnato)
            for (const CampoNumerico& c : campi)
                if (c.testo == digitato) segnato = &c;
        if (segnato) {
            *segnato->errore = e.what();
            riga.Caption = segnato->nome + ": " + e.what();
        } else {
            riga.Caption = e.what();
        }
        return false;
    }
}

}  // namespace velmor
