#!/usr/bin/env bash
# The program in the browser: builds the window models into WebAssembly with Debian's emscripten
# and makes build-web/velmor.html, one self-contained page (the module, its JavaScript, the view and
# its style inside) that opens from a double click (file://) or from any static server.
#   --test        then runs the page's tests in Debian's chromium (tests/web), against velmor-cli
#   WEB_DIR=DIR   the WebAssembly build (default build-web)
#   BUILD_DIR=DIR the Linux build whose velmor-cli the tests compare with (default build)
#   JOBS=N        build jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --cross
WEB_DIR=${WEB_DIR:-build-web}
inizio=$SECONDS

# WebAssembly's own exceptions (the module is suspended while the user answers), the libraries
# that the page needs and nothing else. -O2: code made for size runs a long "Verifica tutte" about
# twice as slowly, for a module only a fifth smaller.
cmake -S . -B "$WEB_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/emscripten.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O2" \
  -DVELMOR_WEB=ON -DVELMOR_ESCLUDI="qt;cli" -DVELMOR_BUILD_TESTS=OFF -DVELMOR_BUILD_BENCH=OFF -DVELMOR_WERROR=ON > /dev/null
cmake --build "$WEB_DIR" -j"${JOBS:-$(nproc)}" --target velmor_web

# One file: the module compressed, as base64, the scripts and the style in their places; no
# "</script" inside a script.
python3 - "$WEB_DIR" <<'PY'
import base64, gzip, pathlib, sys
uscita = pathlib.Path(sys.argv[1])
pagina = pathlib.Path("src/web/pagina")
def script(testo):
    return testo.replace("</script", "<\\/script")
html = (pagina / "velmor.html").read_text(encoding="utf-8")
parti = {
    "/*@@STILE@@*/": (pagina / "stile.css").read_text(encoding="utf-8"),
    # The module gzip-compressed (the page unpacks it with the browser's DecompressionStream).
    "/*@@MODULO_WASM@@*/": base64.b64encode(
        gzip.compress((uscita / "src/web/velmor_modulo.wasm").read_bytes(), compresslevel=9, mtime=0)).decode("ascii"),
    "/*@@MODULO_JS@@*/": script((uscita / "src/web/velmor_modulo.js").read_text(encoding="utf-8")),
    # The view's files, in this order, make one script: the first opens it, the last closes it.
    "/*@@VISTA@@*/": script("\n".join((pagina / nome).read_text(encoding="utf-8") for nome in (
        "vista.js", "griglie.js", "mostra.js", "modali.js", "file.js", "relazione.js", "avvio.js"))),
}
for segnaposto, testo in parti.items():
    assert html.count(segnaposto) == 1, segnaposto
    html = html.replace(segnaposto, testo)
(uscita / "velmor.html").write_text(html, encoding="utf-8")
print(f"{uscita / 'velmor.html'}: {len(html.encode('utf-8'))} byte")
PY
echo "web.sh: velmor.html in $((SECONDS - inizio)) s"

if [ "${1:-}" = --test ]; then
  BUILD_DIR=${BUILD_DIR:-build}
  if [ ! -x "$BUILD_DIR/src/cli/velmor-cli" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
    cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target velmor-cli
  fi
  # playwright-core as the lock file pins it; the browser is Debian's, never downloaded.
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
  VELMOR_HTML="$PWD/$WEB_DIR/velmor.html" VELMOR_CLI="$PWD/$BUILD_DIR/src/cli/velmor-cli" \
    node --test tests/web/*.test.js
fi
