#!/usr/bin/env bash
# Runs each libFuzzer target for a bounded time, starting from the seed corpus in fuzz/corpus.
# Usage: scripts/fuzz.sh [SECONDS_PER_FUZZER]   (default 60; the build directory is $FUZZ_DIR,
# default build-asan, configured with VELMOR_SANITIZE and VELMOR_FUZZ as scripts/test.sh does).
# New inputs go to a temporary directory, findings to $FUZZ_OUT (default build-asan/fuzz-findings);
# the seed corpus is never written. Exits non-zero on the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_FUZZER=${1:-60}
FUZZ_DIR=${FUZZ_DIR:-build-asan}
FUZZ_OUT=${FUZZ_OUT:-$FUZZ_DIR/fuzz-findings}
mkdir -p "$FUZZ_OUT"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every target: name, then its own options. A command slower than 2.5 s here (about 1 s in the
# normal build) is a finding of the fuzzers themselves; -timeout catches an input that hangs.
declare -A OPZIONI=(
  [cli]="-dict=fuzz/cli.dict -max_len=2048"
  [finestra]="-max_len=1024"
)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for nome in cli finestra; do
  mkdir -p "$work/$nome"
  echo "== fuzz $nome: ${SECONDS_PER_FUZZER} s"
  # shellcheck disable=SC2086
  if ! "$FUZZ_DIR/fuzz/velmor_fuzz_$nome" ${OPZIONI[$nome]} -timeout=10 -rss_limit_mb=2048 \
      -max_total_time="$SECONDS_PER_FUZZER" -print_final_stats=1 -artifact_prefix="$FUZZ_OUT/$nome-" \
      "$work/$nome" "fuzz/corpus/$nome" > "$work/$nome.log" 2>&1; then
    tail -n 80 "$work/$nome.log"
    echo "fuzz $nome: finding saved under $FUZZ_OUT" >&2
    exit 1
  fi
  grep -a -E '^stat::(number_of_executed_units|new_units_added|slowest_unit_time_sec)' "$work/$nome.log" || true
done
