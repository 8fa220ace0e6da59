#!/usr/bin/env bash
# The Qt-free code on Windows and in WebAssembly: installs the cross compilers and their runners,
# builds velmor-cli and the Qt-free tests with mingw-w64 (run under wine) and with emscripten (run
# under node), runs the tests there, and compares velmor-cli's output on every example and every
# command with the Linux build's, byte for byte: standard output, standard error, exit code and
# the files written. Any difference or failure fails.
#   BUILD_DIR=DIR   the Linux build whose velmor-cli is the reference (default build)
#   MINGW_DIR=DIR   the Windows build (default build-mingw)
#   WASM_DIR=DIR    the WebAssembly build (default build-wasm)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --cross
BUILD_DIR=${BUILD_DIR:-build}
MINGW_DIR=${MINGW_DIR:-build-mingw}
WASM_DIR=${WASM_DIR:-build-wasm}
JOBS=$(nproc)
inizio=$SECONDS

# The Linux reference (already there when scripts/test.sh calls this).
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
fi
cmake --build "$BUILD_DIR" -j"$JOBS" --target velmor-cli

# Qt left out; GoogleTest built from its sources with each compiler.
COMUNI=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMOR_ESCLUDI=qt -DVELMOR_BUILD_TESTS=ON
        -DVELMOR_BUILD_BENCH=OFF -DVELMOR_WERROR=ON)

echo "== Windows (mingw-w64, wine)"
cmake -S . -B "$MINGW_DIR" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" "${COMUNI[@]}"
cmake --build "$MINGW_DIR" -j"$JOBS"
# Wine quiet, headless, in a prefix of its own inside the build; the user's regional settings
# Italian, as the Linux reference's C locale is.
export WINEDEBUG=-all WINEPREFIX="$PWD/$MINGW_DIR/wine" WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
unset WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wine wineboot --init > /dev/null 2>&1
fi
wine reg add 'HKCU\Control Panel\International' /v sDecimal /d , /f > /dev/null 2>&1
wine reg add 'HKCU\Control Panel\International' /v sThousand /d . /f > /dev/null 2>&1
wineserver -w
# Wine itself now and then faults inside its own exception handling while a test starts many
# processes (seen once in velmor_cli_tests, which passed on every rerun): a failed test executable
# runs once more, and a real failure fails both times.
ctest --test-dir "$MINGW_DIR" --output-on-failure --schedule-random -j"$JOBS" --repeat until-pass:2

echo "== WebAssembly (emscripten, node)"
cmake -S . -B "$WASM_DIR" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/emscripten.cmake" "${COMUNI[@]}"
cmake --build "$WASM_DIR" -j"$JOBS" --target velmor-cli velmor_core_tests velmor_graphics_tests
ctest --test-dir "$WASM_DIR" --output-on-failure -j"$JOBS" -R '^velmor_(core|graphics)_tests$'

echo "== velmor-cli: Linux, Windows and WebAssembly, byte for byte"
radice=$PWD
confronto=$(mktemp -d)
trap 'rm -rf "$confronto"' EXIT
# Every command on every example, and the usual mistakes: name|arguments, "@" standing for the
# folder the run writes its files into. Standard input is always examples/casi.jsonl.
casi=()
for esempio in examples/*.json examples/*.velmor examples/*.jsonl; do
  n=$(basename "$esempio")
  casi+=("verifica-$n|verifica $esempio" "progetta-$n|progetta $esempio" "ntc-$n|ntc $esempio"
         "relazione-$n|relazione $esempio" "estesa-$n|relazione --estesa $esempio"
         "rtf-$n|relazione --estesa --rtf @/relazione.rtf $esempio" "disegna-$n|disegna $esempio"
         "svg-$n|disegna --svg @/disegno.svg $esempio" "disegna-ntc-$n|disegna --ntc $esempio")
done
# The generic section's examples through their own command.
for esempio in examples/sezione/*.jsonl; do
  casi+=("sezione-$(basename "$esempio")|sezione $esempio")
done
casi+=("aiuto|--help" "vuoto|" "sconosciuto|calcola examples/pilastro.json" "manca|verifica examples/manca.json"
       "cartella|verifica examples" "rtf-cartella|relazione --rtf examples examples/pilastro.json"
       "stdin|verifica -" "stdin-ntc|ntc")

# esegui <folder> <program...>: each run in <folder>, with the same relative names for all three
# (examples/ and uscita/<name>/), so that a message naming a file reads the same.
# esegui_caso <folder> <case> <program...>: one of them, its files written anew.
esegui_caso() {
  local dir=$1 caso=$2 nome argomenti
  shift 2
  nome=${caso%%|*}
  argomenti=${caso#*|}
  argomenti=${argomenti//@/uscita/$nome}
  rm -rf "$dir/uscita/$nome"
  mkdir -p "$dir/uscita/$nome"
  set +e
  # shellcheck disable=SC2086
  (cd "$dir" && "$@" $argomenti < examples/casi.jsonl > "risultati/$nome.out" 2> "risultati/$nome.err")
  echo $? > "$dir/risultati/$nome.codice"
  set -e
}
esegui() {
  local dir=$1 caso
  shift
  mkdir -p "$dir/risultati"
  ln -s "$radice/examples" "$dir/examples"
  for caso in "${casi[@]}"; do esegui_caso "$dir" "$caso" "$@"; done
}
esegui "$confronto/linux" env LC_ALL=C "$radice/$BUILD_DIR/src/cli/velmor-cli"
esegui "$confronto/windows" wine "$radice/$MINGW_DIR/src/cli/velmor-cli.exe"
# Wine now and then faults in a run of its own (an exit code and output that a rerun does not
# repeat): a Windows case that differs from Linux is run once more before it counts.
for caso in "${casi[@]}"; do
  nome=${caso%%|*}
  for f in out err codice; do
    if ! cmp -s "$confronto/linux/risultati/$nome.$f" "$confronto/windows/risultati/$nome.$f"; then
      esegui_caso "$confronto/windows" "$caso" wine "$radice/$MINGW_DIR/src/cli/velmor-cli.exe"
      break
    fi
  done
done
esegui "$confronto/wasm" node "$radice/$WASM_DIR/src/cli/velmor-cli.js"
wineserver -w
# Byte for byte, but for the full-precision numbers of "ntc" and "sezione" (the N-M domain, the
# Mx-My contour and the ultimate limit state, integrals of powers of the strain; "sezione" to 1e-9): there each C library's pow, log and trigonometry may
# differ in the last bit, so those lines must agree in every key, text and truth value and in every
# number to a relative 1e-12. Every text the program shows (panels, report, drawings) is compared
# byte for byte.
diversi=0
vicini=0
for sistema in windows wasm; do
  for parte in risultati uscita; do
    while IFS= read -r f; do
      a="$confronto/linux/$parte/$f"
      b="$confronto/$sistema/$parte/$f"
      if cmp -s "$a" "$b"; then continue; fi
      case "$f" in
        ntc-*.out | stdin-ntc.out)
          if python3 scripts/confronta_json.py "$a" "$b"; then vicini=$((vicini + 1)); continue; fi ;;
        # The generic section's resistances and curves are root searches to 1e-9 of the axial
        # range: a last bit of a C library's function can move them within that.
        sezione-*.out)
          if python3 scripts/confronta_json.py "$a" "$b" 1e-9; then vicini=$((vicini + 1)); continue; fi ;;
      esac
      echo "velmor-cli on $sistema differs from Linux: $parte/$f" >&2
      diversi=1
    done < <(cd "$confronto/linux/$parte" && find . -type f | sed "s|^\./||" | sort)
    if [ "$(cd "$confronto/linux/$parte" && find . | sort)" != "$(cd "$confronto/$sistema/$parte" && find . | sort)" ]; then
      echo "velmor-cli on $sistema writes other files than on Linux ($parte)" >&2
      diversi=1
    fi
  done
done
[ "$diversi" = 0 ]
echo "ntc and sezione outputs equal to their tolerance but not byte for byte: $vicini of $(( 2 * $(ls "$confronto"/linux/risultati/ntc-*.out "$confronto"/linux/risultati/sezione-*.out | wc -l) + 2 ))"
echo "velmor-cli identical on Linux, Windows and WebAssembly (the ntc numbers to 1e-12, sezione's to 1e-9): ${#casi[@]} runs each"
echo "cross.sh: $((SECONDS - inizio)) s"
