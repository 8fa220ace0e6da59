// Views of the two bar-area calculators: rows of "count Ø diameter + count Ø diameter = area".
#pragma once

#include "dialogs/calcolo_area_arm.h"
#include "dialogs/calcolo_area_arm_doppia.h"
#include "controlli/digitazione.h"
#include "controlli/tabella.h"
#include "qt/vista_dialogo.h"

#include <array>
#include <functional>
#include <vector>

namespace velmor::qt {

class VistaCalcoloArea : public VistaDialogo {
    Q_OBJECT
public:
    // ok and abort set the model's close result; attiva runs its activation handler.
    VistaCalcoloArea(Dialoghi& dialoghi, QWidget* padre, int altezza, std::function<void()> ok,
                     std::function<void()> abort, std::function<void()> attiva);

    // Runs modally: the activation handler first, then the user.
    int EseguiModale();

protected:
    // The widgets of the calculator named nome from its table; stato: the model's status line;
    // campi: its boxes with their names.
    void Costruisci(const std::string& titolo, const char* nome, const std::vector<ControlloLegato>& controlli,
                    Label& stato, std::function<std::vector<CampoNumerico>()> campi);

private:
    // A box typed in or picked from: a text that does not read goes to the status line.
    void EseguiDigitazione(const std::string* digitato, const std::function<void()>& gestore);

    std::function<void()> ok_, abort_, attiva_;
    Label* stato_ = nullptr;
    std::function<std::vector<CampoNumerico>()> campi_;
};

class VistaCalcoloAreaDoppia : public VistaCalcoloArea {
    Q_OBJECT
public:
    VistaCalcoloAreaDoppia(TForm_CalcoloAreaArmLongDoppia& modello, Dialoghi& dialoghi, QWidget* padre = nullptr);

    TForm_CalcoloAreaArmLongDoppia& Modello() { return m_; }

private:
    TForm_CalcoloAreaArmLongDoppia& m_;
};

class VistaCalcoloAreaCircolare : public VistaCalcoloArea {
    Q_OBJECT
public:
    VistaCalcoloAreaCircolare(TForm_CalcoloAreaArmLong& modello, Dialoghi& dialoghi, QWidget* padre = nullptr);

    TForm_CalcoloAreaArmLong& Modello() { return m_; }

private:
    TForm_CalcoloAreaArmLong& m_;
};

}  // namespace velmor::qt
