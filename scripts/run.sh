#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmor. With arguments, runs velmor-cli with them,
# e.g. ./scripts/run.sh verifica examples/trave_flessione.json
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh >&2
./scripts/build.sh >&2
BUILD_DIR=${BUILD_DIR:-build}
if [ $# -gt 0 ]; then
  exec "$BUILD_DIR/src/cli/velmor-cli" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Nessun display: Velmor parte su un display virtuale (xvfb-run)." >&2
  exec xvfb-run -a "$BUILD_DIR/src/qt/velmor"
fi
exec "$BUILD_DIR/src/qt/velmor"
