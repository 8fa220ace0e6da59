// The message boxes a command may raise: warning (OK), question (Yes/No), error.
#pragma once

#include <string>

namespace velmor {

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // Modal warning with a single OK button; the command goes on unless it says otherwise.
    virtual void Avviso(const std::string& testo) = 0;
    // Modal Yes/No question; true means Yes.
    virtual bool Domanda(const std::string& testo) = 0;
    // A conversion or calculation error that ended the running command.
    virtual void Errore(const std::string& testo) = 0;
};

}  // namespace velmor
