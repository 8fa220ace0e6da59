#!/usr/bin/env bash
# What velmor-cli prints for the examples and the random cases of tests/golden, compared byte for
# byte with the outputs kept in tests/golden/attesi (or, with --update, written there anew).
#   scripts/golden.sh [--update] [--cli PATH/velmor-cli]
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
cli="$radice/build/src/cli/velmor-cli"
aggiorna=0
while [ $# -gt 0 ]; do
  case "$1" in
    --update) aggiorna=1 ;;
    --cli) cli="$2"; shift ;;
    *) echo "uso: $0 [--update] [--cli PATH]" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$cli" ] || { echo "golden.sh: velmor-cli non trovato: $cli" >&2; exit 2; }
attesi="$radice/tests/golden/attesi"
uscite="$(mktemp -d)"
trap 'rm -rf "$uscite"' EXIT
# The same separators whatever the machine's locale.
export LC_ALL=C LANG=C
unset LC_NUMERIC || true

# One command on one input: standard output as it stands, standard error and the exit code beside it.
esegui() {  # nome, file d'ingresso, comando e opzioni...
  local nome="$1" ingresso="$2"
  shift 2
  local codice=0
  "$cli" "$@" - <"$ingresso" >"$uscite/$nome.out" 2>"$uscite/$nome.err" || codice=$?
  echo "uscita $codice" >>"$uscite/$nome.err"
}

# "disegna" takes one case: each line of a JSON Lines file on its own, the outputs one after the other.
disegna_righe() {  # nome, file, opzioni...
  local nome="$1" ingresso="$2"
  shift 2
  : >"$uscite/$nome.out"
  : >"$uscite/$nome.err"
  local n=0 riga codice
  while IFS= read -r riga || [ -n "$riga" ]; do
    n=$((n + 1))
    codice=0
    printf '%s\n' "$riga" | "$cli" disegna "$@" - >>"$uscite/$nome.out" 2>>"$uscite/$nome.err" || codice=$?
    echo "riga $n: uscita $codice" >>"$uscite/$nome.err"
    # Random cases: the first ones are drawn, enough for every shape and mode.
    if [ "$n" -ge "${RIGHE_DISEGNATE:-1000000}" ]; then break; fi
  done <"$ingresso"
  return 0
}

ingressi=("$radice"/examples/*.json "$radice"/examples/*.velmor "$radice"/examples/*.jsonl
          "$radice"/tests/golden/casi_casuali.jsonl)
for f in "${ingressi[@]}"; do
  base="$(basename "$f")"
  esegui "$base.verifica" "$f" verifica
  esegui "$base.progetta" "$f" progetta
  esegui "$base.relazione" "$f" relazione
  esegui "$base.relazione-estesa" "$f" relazione --estesa
  esegui "$base.ntc" "$f" ntc
  case "$base" in
    *.jsonl)
      RIGHE_DISEGNATE=$([ "$base" = casi_casuali.jsonl ] && echo 20 || echo 1000000)
      RIGHE_DISEGNATE=$RIGHE_DISEGNATE disegna_righe "$base.disegna" "$f"
      RIGHE_DISEGNATE=$RIGHE_DISEGNATE disegna_righe "$base.disegna-ntc" "$f" --ntc ;;
    *)
      esegui "$base.disegna" "$f" disegna
      esegui "$base.disegna-ntc" "$f" disegna --ntc ;;
  esac
done

# The generic section's examples, through their own command.
for f in "$radice"/examples/sezione/*.jsonl; do
  esegui "sezione_$(basename "$f").sezione" "$f" sezione
  disegna_righe "sezione_$(basename "$f").disegna-sezione" "$f" --sezione
done

if [ "$aggiorna" = 1 ]; then
  rm -rf "$attesi"
  mkdir -p "$attesi"
  cp "$uscite"/* "$attesi"/
  echo "golden.sh: $(ls "$attesi" | wc -l) file scritti in $attesi"
  exit 0
fi
diversi=0
for atteso in "$attesi"/*; do
  nome="$(basename "$atteso")"
  if ! cmp -s "$atteso" "$uscite/$nome"; then
    echo "golden.sh: diverso: $nome" >&2
    diff <(head -c 200000 "$atteso") <(head -c 200000 "$uscite/$nome" 2>/dev/null) | head -20 >&2 || true
    diversi=$((diversi + 1))
  fi
done
for uscita in "$uscite"/*; do
  [ -e "$attesi/$(basename "$uscita")" ] || { echo "golden.sh: nuovo, non atteso: $(basename "$uscita")" >&2; diversi=$((diversi + 1)); }
done
[ "$diversi" = 0 ] || { echo "golden.sh: $diversi uscite diverse da quelle attese" >&2; exit 1; }
echo "golden.sh: tutte le $(ls "$attesi" | wc -l) uscite uguali byte per byte"
