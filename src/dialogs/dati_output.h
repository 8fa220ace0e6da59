// Model of the output window: its caption and the text of its status bar. The report itself is
// the Relazione the window shows.
#pragma once

#include <string>

namespace velmor {

struct TForm_DatiOutput {
    std::string Caption = "Dati di Output";
    std::string StatusBar;
};

}  // namespace velmor
