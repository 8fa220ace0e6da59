#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, only those that are missing.
#   (no option)  what building and running Velmor need (librsvg for velmor-cli's report figures)
#   --test       the test tools too: GoogleTest, Google Benchmark, clang for the sanitizer build and
#                the fuzzers, LibreOffice to read the RTF back, poppler's pdftotext and pdftoppm to
#                read its PDF, rsvg-convert, a virtual display,
#                valgrind and bc for scripts/misura.sh
#   --cross      the cross compilers and their runners: mingw-w64 (Windows, x86_64) with wine,
#                emscripten (WebAssembly) with node; scripts/cross.sh uses them; Debian's
#                chromium for the browser page's tests (scripts/web.sh)
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n nlohmann-json3-dev
  fonts-liberation2 librsvg2-dev
)
if [ "${1:-}" = --test ]; then
  PACKAGES+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
    libreoffice-writer-nogui librsvg2-bin poppler-utils
    clang-14 libclang-rt-14-dev llvm-14
    valgrind bc
  )
elif [ "${1:-}" = --cross ]; then
  PACKAGES+=(
    googletest
    g++-mingw-w64-x86-64-posix wine wine64
    emscripten nodejs chromium
  )
elif [ $# -gt 0 ]; then
  echo "uso: $0 [--test|--cross]" >&2
  exit 2
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# npm for the browser page's test tools: nodejs of another origin brings its own.
if [ "${1:-}" = --cross ] && ! command -v npm > /dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
