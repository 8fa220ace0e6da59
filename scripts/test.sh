#!/usr/bin/env bash
# Installs what is missing, builds and runs every test with warnings as errors; builds everything
# again as a packager does (Release, -O3) in build-release and runs its tests; then builds the
# libraries and their tests again with AddressSanitizer + UndefinedBehaviorSanitizer (clang), runs
# the tests there and gives each fuzzer a short run from the seed corpus; last, scripts/cross.sh
# builds velmor-cli and the Qt-free tests for Windows and WebAssembly, runs them and compares
# velmor-cli's outputs with this build's; then scripts/web.sh builds the browser page and runs its
# tests in Debian's chromium against this build's velmor-cli. Any warning, failure, sanitizer
# report, finding or difference fails.
#   VELMOR_RELEASE=0   skips the Release build
#   REL_DIR=DIR        the Release build directory (default build-release)
#   VELMOR_SANITIZE=0  skips the sanitizer build and the fuzzing
#   FUZZ_SECONDS=N     seconds per fuzzer (default 75)
#   SAN_DIR=DIR        the sanitizer build directory (default build-asan)
#   VELMOR_CROSS=0     skips the Windows and WebAssembly builds
#   VELMOR_WEB=0       skips the browser page (scripts/web.sh --test)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test
./scripts/build.sh -DVELMOR_WERROR=ON
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --schedule-random -j"$(nproc)"

if [ "${VELMOR_RELEASE:-1}" != 0 ]; then
  REL_DIR=${REL_DIR:-build-release}
  BUILD_DIR="$REL_DIR" BUILD_TYPE=Release ./scripts/build.sh -DVELMOR_WERROR=ON
  ctest --test-dir "$REL_DIR" --output-on-failure --schedule-random -j"$(nproc)"
fi

if [ "${VELMOR_SANITIZE:-1}" != 0 ]; then
  SAN_DIR=${SAN_DIR:-build-asan}
  # Every library and test, the Qt views included (Qt itself is not instrumented); the warnings
  # are g++'s business in the build above.
  cmake -S . -B "$SAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVELMOR_SANITIZE=ON -DVELMOR_FUZZ=ON -DVELMOR_WERROR=OFF -DVELMOR_BUILD_BENCH=OFF -DVELMOR_ESCLUDI=
  cmake --build "$SAN_DIR" -j"$(nproc)"
  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" ctest --test-dir "$SAN_DIR" --output-on-failure --schedule-random -j"$(nproc)"
  FUZZ_DIR="$SAN_DIR" ./scripts/fuzz.sh "${FUZZ_SECONDS:-75}"
fi

if [ "${VELMOR_CROSS:-1}" != 0 ]; then
  ./scripts/cross.sh
fi

if [ "${VELMOR_WEB:-1}" != 0 ]; then
  BUILD_DIR="${BUILD_DIR:-build}" ./scripts/web.sh --test
fi
