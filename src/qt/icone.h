// The program's pictures, drawn in code: the hard hat, and the output window's diskette, printer
// and capital A.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace velmor::qt {

QPixmap Caschetto(int lato = 32);
QPixmap Dischetto(int lato = 16);
QPixmap Stampante(int lato = 16);
QPixmap LetteraA(int lato = 16);
// The picture of that name (a table's row names it) at lato × lato; none for a name it does not know.
QPixmap Figura(std::string_view nome, int lato);
// The window icon: the hard hat at the usual sizes.
QIcon IconaProgramma();

}  // namespace velmor::qt
