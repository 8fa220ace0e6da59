// The program's pictures, drawn in code: the hard hat, and the output window's diskette, printer
// and capital A.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace velmor::qt {

QPixmap Caschetto(int lato = 32);
QPixmap Dischetto(int lato = 16);
QPixmap Stampante(int lato = 16);
QPixmap LetteraA(int lato = 16);
// The window icon: the hard hat at the usual sizes.
QIcon IconaProgramma();

}  // namespace velmor::qt
