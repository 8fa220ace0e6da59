// The standard streams in binary mode on Windows.
#include "cli/flussi.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstdio>

namespace velmor::cli {

void FlussiBinari() {
#ifdef _WIN32
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
#endif
}

bool IngressoDaTerminale() {
#ifdef _WIN32
    return ::_isatty(::_fileno(stdin)) != 0;
#elif defined(__EMSCRIPTEN__)
    return false;  // its runtime shows every standard input as a terminal: nothing can be told
#else
    return ::isatty(STDIN_FILENO) != 0;
#endif
}

}  // namespace velmor::cli
