# Toolchain: WebAssembly with Debian's emscripten; the programs run under node. Exceptions are
# C++'s own (-fexceptions), node compiles the module synchronously as a command-line program needs
# (WASM_ASYNC_COMPILATION=0), and NODERAWFS gives the program the machine's files.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The browser's page (VELMOR_WEB) instead: WebAssembly's own exceptions, which let the module be
# suspended while the user answers a dialog (JavaScript Promise Integration), an optimized
# module, no files of the machine.
if(VELMOR_WEB)
  string(APPEND CMAKE_CXX_FLAGS_INIT " -fwasm-exceptions")
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fwasm-exceptions")
else()
  string(APPEND CMAKE_CXX_FLAGS_INIT " -fexceptions")
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
         " -fexceptions -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
endif()
# The linker's JavaScript optimizer needs acorn, which Debian keeps in /usr/share/nodejs: Debian's
# node looks there by itself, another node only when told.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
endif()
