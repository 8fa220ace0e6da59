// The standard streams as velmor-cli needs them: bytes in and out, as they are.
#pragma once

namespace velmor::cli {

// On Windows, standard input, output and error in binary mode, so that every line ends in "\n"
// as on Linux and no byte of the input is taken for an end of file; elsewhere nothing to do.
void FlussiBinari();

// Whether standard input is a terminal (someone typing, not a file or a pipe).
bool IngressoDaTerminale();

}  // namespace velmor::cli
